import QtQuick 2.15

// One column of the model profile chooser: a title over a framed list of library entries
// (manufacturers, models or bands); the entry at `currentChoice` is shown highlighted.
Item {
    id: chooserList

    property alias title: txtTitle.text
    property alias listObjectName: lvEntries.objectName
    property alias model: lvEntries.model
    property alias count: lvEntries.count
    property real listMargins: 2 * KitTheme.widthScale
    property int currentChoice: -1
    // Field of an entry that the row shows, and the name of a row (its index appended).
    property string textRole: ""
    property string rowObjectName: ""

    // The highlighted entry was built or became highlighted; `picked` is a click on a row.
    signal adopted(var entry)
    signal picked(int index, var entry)

    Text {
        id: txtTitle
        color: KitTheme.secondaryTextColor
        font.bold: true
        font.pixelSize: KitTheme.normalFontSize
    }

    Rectangle {
        id: recFrame
        y: txtTitle.height + 5 * KitTheme.heightScale
        width: parent.width
        height: parent.height - y
        color: "transparent"
        border.width: 1
        border.color: KitTheme.windowBorderColor
        radius: 5

        ListView {
            id: lvEntries
            anchors.fill: parent
            anchors.margins: chooserList.listMargins
            clip: true
            delegate: KitMenuEntry {
                objectName: chooserList.rowObjectName + index
                highlighted: index === chooserList.currentChoice
                width: lvEntries.width
                height: 24 * KitTheme.heightScale
                baseColor: highlighted ? KitTheme.menuHoverColor : "transparent"
                hoverColor: baseColor
                bodyRadius: 0
                focusPolicy: Qt.NoFocus
                onHighlightedChanged: adopt()
                Component.onCompleted: adopt()
                function adopt() {
                    if (highlighted)
                        chooserList.adopted(modelData)
                }
                text: modelData[chooserList.textRole]
                ownLabel: true
                textColor: highlighted ? KitTheme.chosenTextColor : baseTextColor
                textLeftPadding: 10 * KitTheme.widthScale
                onClicked: chooserList.picked(index, modelData)
            }
        }

        CustomScrollbar {
            flickable: lvEntries
            handleSize: 13
        }
    }
}
