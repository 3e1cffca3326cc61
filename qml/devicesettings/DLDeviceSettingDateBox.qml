import QtQuick 2.15
import QtQuick.Controls 2.15

// A date cell of the Network column's daylight-saving rows: the date shown
// in a frame that drops a calendar. The column stores the picked day
// (datePicked) and decides when the cell works.
Rectangle {
    id: dateBox
    readonly property Setting settingQML: SharedContext.setting

    // The column that owns the row (recNetworkContent).
    property Item column
    // "start" or "end", handed to the column's datePicked().
    property string which
    // The record's date ("M/D"), blank shown empty.
    property string date
    property Item nextTabTarget

    // The inner parts, reached by the column and by findChild under their names.
    readonly property alias menu: menuCalendar
    // The calendar is made when its menu first opens; null until then.
    readonly property Item calendar: calendarLoader.item
    readonly property alias face: txtFace
    readonly property alias area: maCalendar
    property alias menuObjectName: menuCalendar.objectName
    property string calendarObjectName: ""
    property alias displayObjectName: recDisplay.objectName
    property alias faceObjectName: txtFace.objectName
    property alias areaObjectName: maCalendar.objectName

    // The calendar opens on the stored day (of the year it shows, at first
    // this year); a blank or unreadable date leaves it where it was.
    function showStoredDate() {
        var parts = String(date).split("/")
        var month = parseInt(parts[0], 10)
        var day = parseInt(parts[1], 10)
        if (parts.length !== 2 || !(month >= 1 && month <= 12) || !(day >= 1 && day <= 31))
            return
        var inner = calendarLoader.item.baseCalendar
        var year = inner.selectedDate.getFullYear()
        // A day the month lacks (2/29 in a common year) falls on its last day.
        var last = new Date(year, month, 0).getDate()
        inner.selectedDate = new Date(year, month - 1, Math.min(day, last))
    }

    width: column.controlWidth
    height: heightItem
    color: enabled ? "transparent" : KitTheme.inactiveColor

    Menu {
        id: menuCalendar
        x: 0
        y: recDisplay.height
        width: KitTheme.widthScale * 200
        height: KitTheme.heightScale * 200
        background: Rectangle {
            color: baseTextColor
        }
        contentItem: Loader {
            id: calendarLoader
            active: false
            sourceComponent: CustomCalendar {
                objectName: dateBox.calendarObjectName
                onCalendarClicked: dateBox.column.datePicked(dateBox.which)
            }
        }
        onAboutToShow: {
            calendarLoader.active = true
            dateBox.showStoredDate()
        }
        onOpened: calendarLoader.item.baseCalendar.forceActiveFocus()
    }

    Rectangle {
        id: recDisplay
        width: parent.width
        height: parent.height
        radius: KitTheme.widthScale * 2
        color: dateBox.column.daylightSavingOn() ? KitTheme.panelColor : KitTheme.inactiveColor
        border.width: KitTheme.widthScale * 1
        border.color: dateBox.column.focusFrameShown(maCalendar)
                      ? settingQML.focusedButtonBoderColor : KitTheme.frameColor

        KitLabel {
            id: txtFace
            anchors.left: parent.left
            anchors.leftMargin: KitTheme.widthScale * 10
            y: parent.height / 2 - height / 2
            text: dateBox.date === settingQML.strBlank ? "" : dateBox.date
        }

        Rectangle {
            anchors.right: parent.right
            width: KitTheme.widthScale * 20
            height: parent.height
            radius: KitTheme.widthScale * 2
            color: "transparent"

            Image {
                source: "qrc:/resource/Open_Unit.png"
                width: parent.width / 2
                height: width
                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
            }
        }

        MouseArea {
            id: maCalendar

            property bool needToHideFocus: false
            property Item nextTabTarget: dateBox.nextTabTarget

            anchors.fill: parent
            KeyNavigation.tab: nextTabTarget
            onClicked: menuCalendar.open()
            Keys.onSpacePressed: {
                menuCalendar.open()
                needToHideFocus = false
            }
            Keys.onPressed: {
                if (event.key === settingQML.valueOfKeyEnter)
                    needToHideFocus = true
            }
            onPressedChanged: needToHideFocus = false
            onActiveFocusChanged: {
                if (!activeFocus)
                    needToHideFocus = false
            }
        }
    }
}
