import QtQuick 2.15
import QtQuick.Controls 2.15

// The house drop-down: a framed field that shows the entry chosen (label)
// with the open arrow at its right end; a click opens the list of entries
// (model) right under the field and as wide as it. A row turns blue-grey
// under the pointer; a click on a row emits picked(index, entry), and the
// owner writes the label and closes the list (close()). Escape or a click
// outside closes the list too. A disabled field takes no clicks.
//
// The field is the control itself (a Rectangle: colour, border and radius
// are set on it). The list shows every entry unless visibleEntries limits
// it; an entry is shown by its textRole, or as it is without one.
// list.currentIndex is a plain number the owner keeps (-1 at first): the
// list neither marks the row nor scrolls to it.
Rectangle {
    id: kitDropDown

    property alias text: kitDropDownLabel.text
    property alias textObjectName: kitDropDownLabel.objectName
    property real labelX: 10 * KitTheme.widthScale
    property alias arrowSource: kitDropDownArrow.source
    property real arrowSize: 10 * KitTheme.widthScale
    property real arrowRightMargin: 5 * KitTheme.widthScale
    // false: a click emits clicked() only, and the owner opens the list.
    property bool opensOnClick: true
    // true: hovered says whether the pointer is over the field (the owner
    // colours the field by it).
    property bool tracksHover: false
    readonly property alias hovered: kitDropDownArea.containsMouse

    property alias model: kitDropDownList.model
    property string textRole: ""
    property real entryHeight: KitTheme.baseSmallButtonHeight
    // 0: the list is as high as all its entries.
    property int visibleEntries: 0
    property real listHeight: entryHeight * (visibleEntries > 0 ? Math.min(visibleEntries, kitDropDownList.count)
                                                                : kitDropDownList.count)
    // The list's place in the pop-up, and the pop-up's height and look.
    property real listY: 0
    property real popupHeight: listY + listHeight + (lastEntryText !== "" ? lastEntryHeight : 0)
    property color popupColor: "transparent"
    property real popupRadius: 0
    property color entryColor: KitTheme.listEntryColor
    property color entryHoverColor: KitTheme.listHoverColor
    property color entryTextColor: KitTheme.listTextColor
    property real entryTextX: 10 * KitTheme.widthScale
    // true: a row's text sits in the row's middle (entryTextX unused).
    property bool entryTextCentred: false
    // true: a centred text sits in the middle of what the scroll bar's
    // handle leaves of the row while the bar shows.
    property bool entryTextClearOfScrollBar: false
    property real entryFontSize: KitTheme.normalFontSize
    // When not empty, every row shows this instead of its entry; picked()
    // still reports the entry.
    property string entryStandIn: ""
    // Each row's objectName is entryObjectName followed by its index; its text and
    // pointer area are named entryTextObjectName and entryAreaObjectName.
    property string entryObjectName: ""
    property string entryTextObjectName: ""
    property string entryAreaObjectName: ""
    // true: the rows take the keyboard focus as buttons do (Tab and
    // Shift+Tab go round them while the list is open) and Space on a row
    // chooses it as a button's click does (picked on the release); a row is
    // then a Button to accessibility, named by the text it shows.
    property bool entriesTakeFocus: false
    // When not empty, a row of its own under the list shows this text, looks
    // and takes the focus as the entries' rows do, and emits
    // lastEntryPicked() when chosen; it is named lastEntryObjectName.
    property string lastEntryText: ""
    property real lastEntryHeight: entryHeight
    property string lastEntryObjectName: ""
    property bool scrollBarShown: false
    property real scrollBarHandleSize: 10 * KitTheme.widthScale
    // With true the bar shows only while the rows overflow the list.
    property bool scrollBarAsNeeded: false
    property color scrollBarBackColor: KitTheme.listScrollBarColor

    property alias menuObjectName: kitDropDownMenu.objectName
    property alias listObjectName: kitDropDownList.objectName
    property alias areaObjectName: kitDropDownArea.objectName
    readonly property alias label: kitDropDownLabel
    readonly property alias arrow: kitDropDownArrow
    readonly property alias menu: kitDropDownMenu
    readonly property alias list: kitDropDownList
    readonly property bool opened: kitDropDownMenu.opened

    signal clicked()
    signal picked(int index, var entry)
    signal lastEntryPicked()

    function open() {
        kitDropDownMenu.open()
    }

    function close() {
        kitDropDownMenu.close()
    }

    // Tab and Shift+Tab while the list is open and its rows take the focus:
    // the focus goes to the next or previous row by index (from -1: none has
    // it yet), round from the last row to the first, the row of its own
    // last; the row is brought into view first, so that rows not yet made
    // are reached too and the focused row is always the one seen.
    function focusKeyPressed(from, event) {
        if (!entriesTakeFocus || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            return
        var backward = event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
        if (!backward && event.key !== Qt.Key_Tab)
            return
        event.accepted = true
        var rows = kitDropDownList.count + (kitDropDownLastEntry.visible ? 1 : 0)
        if (rows === 0)
            return
        var to = from < 0 ? (backward ? rows - 1 : 0) : (from + (backward ? rows - 1 : 1)) % rows
        if (to === kitDropDownList.count) {
            kitDropDownLastEntry.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        kitDropDownList.positionViewAtIndex(to, ListView.Contain)
        var row = kitDropDownList.itemAtIndex(to)
        if (row)
            row.forceActiveFocus(backward ? Qt.BacktabFocusReason : Qt.TabFocusReason)
    }

    // A row's keys: Tab and Shift+Tab (above), Space down on a row that
    // takes the focus, and whether its release chooses the row (Space went
    // down on it and it kept the focus since).
    function entryKeyPressed(entry, event, index) {
        focusKeyPressed(index, event)
        if (entriesTakeFocus && event.key === Qt.Key_Space) {
            entry.spacePressed = true
            event.accepted = true
        }
    }

    function entryKeyReleased(entry, event) {
        if (!entriesTakeFocus || event.key !== Qt.Key_Space || !entry.spacePressed)
            return false
        entry.spacePressed = false
        event.accepted = true
        return true
    }

    // What a row shows for entry.
    function entryText(entry) {
        return textRole === "" ? entry : entry[textRole]
    }

    width: 150 * KitTheme.widthScale
    height: KitTheme.baseSmallButtonHeight
    color: KitTheme.listFrameColor
    border.color: KitTheme.frameColor
    border.width: 1 * KitTheme.widthScale
    radius: 2 * KitTheme.widthScale

    Accessible.role: Accessible.ComboBox
    Accessible.name: kitDropDownLabel.text

    KitLabel {
        id: kitDropDownLabel
        x: kitDropDown.labelX
        anchors.verticalCenter: parent.verticalCenter
    }

    Image {
        id: kitDropDownArrow
        anchors.right: parent.right
        anchors.rightMargin: kitDropDown.arrowRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: kitDropDown.arrowSize
        height: kitDropDown.arrowSize
        fillMode: Image.PreserveAspectFit
        source: "qrc:/resource/Open_Unit.png"
    }

    MouseArea {
        id: kitDropDownArea
        anchors.fill: parent
        // Read by name, the area says itself whether the field takes clicks.
        enabled: kitDropDown.enabled
        hoverEnabled: kitDropDown.tracksHover
        onClicked: {
            kitDropDown.clicked()
            if (kitDropDown.opensOnClick)
                kitDropDownMenu.open()
        }
    }

    Menu {
        id: kitDropDownMenu
        x: 0
        y: kitDropDown.height
        width: kitDropDown.width
        padding: 0
        background: Item {}

        contentItem: Rectangle {
            // Holds the keys while the list is open and no row has them.
            focus: kitDropDown.entriesTakeFocus
            Keys.onPressed: kitDropDown.focusKeyPressed(-1, event)
            implicitWidth: kitDropDown.width
            implicitHeight: kitDropDown.popupHeight
            color: kitDropDown.popupColor
            radius: kitDropDown.popupRadius
            clip: true

            ListView {
                id: kitDropDownList

                property int currentIndex: -1

                y: kitDropDown.listY
                width: parent.width
                height: kitDropDown.listHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                delegate: Rectangle {
                    id: kitDropDownEntry

                    // Space went down on this row and has not come up yet.
                    property bool spacePressed: false

                    function pick() {
                        kitDropDown.picked(index, modelData)
                    }

                    objectName: kitDropDown.entryObjectName + index
                    width: kitDropDownList.width
                    height: kitDropDown.entryHeight
                    color: kitDropDownEntryArea.containsMouse ? kitDropDown.entryHoverColor : kitDropDown.entryColor
                    activeFocusOnTab: kitDropDown.entriesTakeFocus

                    Accessible.role: Accessible.Button
                    Accessible.name: kitDropDownEntryText.text
                    Accessible.ignored: !kitDropDown.entriesTakeFocus
                    Accessible.onPressAction: {
                        if (kitDropDown.entriesTakeFocus)
                            pick()
                    }

                    Keys.onPressed: kitDropDown.entryKeyPressed(kitDropDownEntry, event, index)
                    Keys.onReleased: {
                        if (kitDropDown.entryKeyReleased(kitDropDownEntry, event))
                            pick()
                    }
                    // Focus gone before the release: no choice, as a button.
                    onActiveFocusChanged: {
                        if (!activeFocus)
                            spacePressed = false
                    }

                    Text {
                        id: kitDropDownEntryText

                        readonly property bool clearOfBar: kitDropDown.entryTextCentred
                                                           && kitDropDown.entryTextClearOfScrollBar
                        objectName: kitDropDown.entryTextObjectName
                        anchors.centerIn: kitDropDown.entryTextCentred && !clearOfBar ? parent : undefined
                        x: clearOfBar ? 0 : kitDropDown.entryTextX
                        width: clearOfBar ? parent.width - (kitDropDownScrollBar.visible ? kitDropDown.scrollBarHandleSize : 0)
                                          : kitDropDown.entryTextCentred ? implicitWidth : parent.width - x
                        height: kitDropDown.entryTextCentred && !clearOfBar ? implicitHeight : parent.height
                        horizontalAlignment: clearOfBar ? Text.AlignHCenter : Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        text: kitDropDown.entryStandIn !== "" ? kitDropDown.entryStandIn
                                                              : kitDropDown.entryText(modelData)
                        color: kitDropDown.entryTextColor
                        font.pixelSize: kitDropDown.entryFontSize
                    }

                    MouseArea {
                        id: kitDropDownEntryArea
                        objectName: kitDropDown.entryAreaObjectName
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: kitDropDownEntry.pick()
                    }
                }
            }

            Rectangle {
                id: kitDropDownLastEntry

                property bool spacePressed: false

                objectName: kitDropDown.lastEntryObjectName
                visible: kitDropDown.lastEntryText !== ""
                y: kitDropDown.listY + kitDropDown.listHeight
                width: parent.width
                height: kitDropDown.lastEntryHeight
                color: kitDropDownLastEntryArea.containsMouse ? kitDropDown.entryHoverColor : kitDropDown.entryColor
                activeFocusOnTab: kitDropDown.entriesTakeFocus && visible

                Accessible.role: Accessible.Button
                Accessible.name: kitDropDown.lastEntryText
                Accessible.ignored: !kitDropDown.entriesTakeFocus || !visible
                Accessible.onPressAction: {
                    if (kitDropDown.entriesTakeFocus)
                        kitDropDown.lastEntryPicked()
                }

                Keys.onPressed: kitDropDown.entryKeyPressed(kitDropDownLastEntry, event, kitDropDownList.count)
                Keys.onReleased: {
                    if (kitDropDown.entryKeyReleased(kitDropDownLastEntry, event))
                        kitDropDown.lastEntryPicked()
                }
                onActiveFocusChanged: {
                    if (!activeFocus)
                        spacePressed = false
                }

                Text {
                    x: kitDropDown.entryTextX
                    width: parent.width - x
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: kitDropDown.lastEntryText
                    color: kitDropDown.entryTextColor
                    font.pixelSize: kitDropDown.entryFontSize
                }

                MouseArea {
                    id: kitDropDownLastEntryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: kitDropDown.lastEntryPicked()
                }
            }

            CustomScrollbar {
                id: kitDropDownScrollBar
                visible: kitDropDown.scrollBarShown
                         && (!kitDropDown.scrollBarAsNeeded
                             || (kitDropDownList.height >= kitDropDownScrollBar.width
                                 && kitDropDownList.visibleArea.heightRatio < 1))
                anchors.right: parent.right
                height: parent.height
                flickable: kitDropDownList
                handleSize: kitDropDown.scrollBarHandleSize
                colorBackScrollBar: kitDropDown.scrollBarBackColor
            }
        }
    }
}
