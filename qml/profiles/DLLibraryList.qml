import QtQuick 2.15

// A framed list of device library entries (manufacturers, models or bands)
// with the entry at currentChoice highlighted: one column of the library
// pickers. A click on a row emits picked(); a row that becomes highlighted
// emits highlighted() (a row built highlighted does not) with the row, whose
// entry() the owner reads only when it wants it: the entries behind a list
// that was refilled while hidden may be gone.
Rectangle {
    id: libraryList
    readonly property Setting settingQML: SharedContext.setting

    property alias list: lvEntries
    property alias listObjectName: lvEntries.objectName
    property alias model: lvEntries.model
    property alias count: lvEntries.count
    property alias boundsBehavior: lvEntries.boundsBehavior
    // Rows of the owner's own make in place of the plain ones below.
    property alias delegate: lvEntries.delegate
    property real listMargins: 2 * KitTheme.widthScale
    property real handleSize: 15 * KitTheme.widthScale
    property int currentChoice: -1
    // The entry's field a row shows, and what it shows for an empty one.
    property string textRole: ""
    property string emptyText: ""
    property int rowElide: Text.ElideNone
    // Names of a row (its index appended) and of its label, for findChild.
    property string rowObjectName: ""
    property string rowTextObjectName: ""
    // The hint the navigation bar shows while the pointer is over a row;
    // none when empty.
    property string naviText: ""

    signal picked(int index, var entry)
    signal highlighted(int index, Item row)

    color: "transparent"
    radius: 5 * KitTheme.widthScale
    border.width: 1 * KitTheme.widthScale
    border.color: KitTheme.windowBorderColor

    ListView {
        id: lvEntries
        anchors.fill: parent
        anchors.margins: libraryList.listMargins
        clip: true
        delegate: KitMenuEntry {
            id: libraryRow
            objectName: libraryList.rowObjectName + index
            readonly property bool chosen: index === libraryList.currentChoice
            width: lvEntries.width
            height: 24 * KitTheme.heightScale
            baseColor: chosen ? KitTheme.menuHoverColor : "transparent"
            hoverColor: baseColor
            bodyRadius: 0
            focusPolicy: Qt.NoFocus
            hoverEnabled: libraryList.naviText !== ""
            onChosenChanged: if (chosen) libraryList.highlighted(index, libraryRow)

            function entry() {
                return modelData
            }

            text: libraryList.emptyText !== "" && modelData[libraryList.textRole] === ""
                  ? libraryList.emptyText : modelData[libraryList.textRole]
            ownLabel: true
            textObjectName: libraryList.rowTextObjectName
            textColor: libraryRow.chosen ? KitTheme.chosenTextColor : baseTextColor
            textLeftPadding: 10 * KitTheme.widthScale
            textElide: libraryList.rowElide
            onHoveredChanged: {
                if (hovered)
                    settingQML.setNaviWindow(libraryList.naviText)
                else if (hoverEnabled)
                    settingQML.setNaviddefault()
            }
            onClicked: libraryList.picked(index, modelData)
        }
    }

    CustomScrollbar {
        flickable: lvEntries
        handleSize: libraryList.handleSize
    }
}
