import QtQuick 2.15

// A time field of the Network column's daylight-saving rows ("HH:MM"). The
// column shows the record's time (timeText) and completes, checks and
// stores what is typed (commitTime, timeFocusChanged, timeTextChanged).
Rectangle {
    id: timeBox
    readonly property Setting settingQML: SharedContext.setting

    // The column that owns the row (recNetworkContent).
    property Item column
    // "start" or "end", handed to the column's time functions.
    property string which
    property Item nextTabTarget
    // The text field, reached by the column and by findChild under `fieldObjectName`.
    readonly property alias field: txtTime
    property alias fieldObjectName: txtTime.objectName

    width: column.controlWidth
    height: heightItem
    radius: KitTheme.widthScale * 2
    border.width: KitTheme.widthScale * 1
    border.color: KitTheme.frameColor
    color: enabled ? KitTheme.panelColor : KitTheme.inactiveColor

    CustomGiveFocusOnCompleteTextInput {
        id: txtTime

        property Item nextTabTarget: timeBox.nextTabTarget
        property string preValue: timeBox.column.timeText(timeBox.which)

        signal keyPressed(var event)

        anchors.fill: parent
        anchors.leftMargin: KitTheme.widthScale * 5
        text: timeBox.column.timeText(timeBox.which)
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 5
        validator: RegExpValidator { regExp: timeBox.column.timePattern }
        KeyNavigation.tab: nextTabTarget
        Keys.onPressed: keyPressed(event)
        onKeyPressed: {
            if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab)
                timeBox.column.commitTime(txtTime, timeBox.which)
        }
        onFocusChanged: timeBox.column.timeFocusChanged(txtTime, timeBox.which)
        onTextChanged: timeBox.column.timeTextChanged(txtTime)
    }
}
