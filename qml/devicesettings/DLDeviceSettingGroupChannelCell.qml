import QtQuick 2.15

// One frequency cell of the receiver dialog's group/channel table (a row
// delegate of lvGroupChannel in DLDeviceSetting holds 17 of them). The
// rectangle holds the focus while the cell is selected (arrow keys, Delete),
// the input inside it while the cell is edited; a double click starts an
// edit, Return or leaving the input commits it.
Rectangle {
    id: cell
    readonly property Setting settingQML: SharedContext.setting

    // Group 1 ... 17 of the cell; the model element and the controller use
    // the 0-based column.
    property int groupNumber: 1
    readonly property int columnNumber: groupNumber - 1
    // The row: the 0-based channel index.
    property int rowIndex: -1
    // The row's list of 17 cell elements ({ text, color }).
    property var cellInfo: null
    // Neighbours for Left and Right (groups 1 to 10 only).
    property Item leftTarget: null
    property Item rightTarget: null
    property bool keyPressedIndicator: keyToogle
    property alias input: txtCell
    property alias prevGroup: txtCell.prevGroup

    readonly property bool larkTable: isserialmode == settingQML.deviceLarkSeries
    readonly property bool withKeys: groupNumber <= settingQML.numberOfGroupSeriWren
    readonly property var element: cellInfo && cellInfo.count > columnNumber ? cellInfo.get(columnNumber) : null
    readonly property string modelText: element ? String(element.text) : ""
    readonly property string modelColor: element ? String(element.color) : settingQML.color_Freq_Empty

    // What the cell shows for a model text: "" and "0" are empty, a number
    // with three decimals otherwise.
    function shownText(t) {
        if (!withKeys && !larkTable)
            return ""
        if (t === "0" || t === "")
            return ""
        return parseFloat(t).toFixed(3)
    }

    function modelElement() {
        return groupchannelModel.get(rowIndex).info.get(columnNumber)
    }

    // Writes the cell's text and colour into the row model and the working
    // table and marks the tab changed.
    function store(text, fill) {
        flagEditGroupChannel = true
        var target = modelElement()
        target.text = text
        target.color = fill
        appController.setFrequencyValueForGroupChannel(columnNumber, rowIndex,
                                                       text === "" ? settingQML.blankValueInt : Number(text))
        needApplyGroupChannel = true
    }

    // Delete on the selected cell (or on the cell named by the dialog's key
    // target): the cell becomes empty in the view, the model and the table.
    function clearFrequency() {
        txtCell.text = ""
        cell.color = settingQML.color_Freq_Empty
        store("", settingQML.color_Freq_Empty)
    }

    // End of an edit: the typed text goes onto the model-band's plan; an
    // unchanged value writes nothing.
    function commitEdit() {
        var corrected = rootDeviceSetting.correctGroupChannelText(txtCell.text)
        if (corrected === txtCell.prevGroup) {
            if (txtCell.text !== corrected)
                txtCell.text = corrected
            return
        }
        txtCell.text = corrected
        txtCell.holdGroup(corrected)
        var fill = rootDeviceSetting.groupChannelCellColor(corrected, modelColor)
        cell.color = fill
        store(corrected, fill)
    }

    function select() {
        rootDeviceSetting.setGroupChannelKeyTarget(rowIndex, groupNumber)
        cell.forceActiveFocus()
        lvGroupChannel.navigatedToCellByMouse = true
        lvGroupChannel.currentColumn = columnNumber
        lvGroupChannel.currentIndex = rowIndex
        rootDeviceSetting.clearRowSelection()
    }

    function startEdit(x, y) {
        rootDeviceSetting.setGroupChannelKeyTarget(rowIndex, groupNumber)
        txtCell.forceActiveFocus()
        txtCell.cursorPosition = txtCell.positionAt(x, y)
        lvGroupChannel.currentIndex = rowIndex
        rootDeviceSetting.clearRowSelection()
    }

    // Up or Down: the list moves its current row and then focuses the cell
    // of this column there.
    function moveRow(event) {
        lvGroupChannel.navigatedByKey = true
        lvGroupChannel.currentColumn = columnNumber
        event.accepted = false
    }

    // A key that reached the dialog: Delete empties the cell that takes key
    // entry, while the Group/Channel tab is shown.
    function takeDialogKey() {
        if (lvGroupChannel.currentIndex !== rowIndex)
            return
        if (!rootDeviceSetting.isGroupChannelKeyTarget(rowIndex, groupNumber))
            return
        if (recGroupChannel.processKeys(valKey, groupNumber, rowIndex, txtCell.text) === ""
                && valKey == settingQML.valueOfKeyDelete)
            clearFrequency()
    }

    color: modelText === "0" ? settingQML.color_Freq_Empty : modelColor
    border.color: (cell.activeFocus || txtCell.activeFocus) ? settingQML.focusedButtonBoderColor
                                                           : settingQML.normalCellBoderColor
    enabled: !larkTable
    visible: withKeys || larkTable

    Keys.enabled: withKeys
    Keys.onDeletePressed: clearFrequency()
    Keys.onUpPressed: moveRow(event)
    Keys.onDownPressed: moveRow(event)
    KeyNavigation.left: leftTarget
    KeyNavigation.right: rightTarget

    onActiveFocusChanged: {
        // Arrow keys carry the key entry along with the focus.
        if (activeFocus)
            rootDeviceSetting.setGroupChannelKeyTarget(rowIndex, groupNumber)
    }
    onKeyPressedIndicatorChanged: takeDialogKey()

    CustomGiveFocusOnCompleteTextInput {
        id: txtCell
        objectName: "txtCellGrCh" + (cell.groupNumber < 10 ? "0" : "") + cell.groupNumber

        property bool selected: false
        // The text when the edit began (then the last committed text); the
        // shown text until an edit begins.
        property string heldGroup: ""
        property bool groupHeld: false
        property string prevGroup: groupHeld ? heldGroup : text

        function holdGroup(value) {
            heldGroup = value
            groupHeld = true
        }

        z: 1
        anchors.fill: parent
        padding: 10 * KitTheme.widthScale
        color: baseTextColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: KitTheme.normalFontSize
        text: cell.shownText(cell.modelText)
        validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }

        // The arrows neither move the cursor nor select while editing.
        Keys.onPressed: {
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Right || event.key === Qt.Key_Up
                    || event.key === Qt.Key_Down)
                event.accepted = true
        }
        KeyNavigation.left: txtCell
        KeyNavigation.right: txtCell
        KeyNavigation.up: txtCell
        KeyNavigation.down: txtCell

        onEditingFinished: cell.commitEdit()
        onActiveFocusChanged: {
            if (activeFocus) {
                holdGroup(text)
                lvGroupChannel.currentIndex = cell.rowIndex
                rootDeviceSetting.clearRowSelection()
            } else {
                deselect()
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: cell.select()
            onDoubleClicked: cell.startEdit(mouse.x, mouse.y)
        }
    }
}
