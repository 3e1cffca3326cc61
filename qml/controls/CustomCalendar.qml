import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A month calendar that hands the chosen day, month and year to its user as
// texts; Enter confirms the date chosen with the arrow keys. Its texts grow
// and shrink with its size, so that the month's name shows whole and the day
// numbers stay legible in a small pop-up.
Rectangle {
    id: customCalendar
    readonly property Setting settingQML: SharedContext.setting

    property string dateSel: ""
    property string monthSel: ""
    property string yearSel: ""
    property Item baseCalendar: calendarInCustomCalendar

    signal calendarClicked()

    anchors.fill: parent
    color: "transparent"

    Calendar {
        id: calendarInCustomCalendar
        objectName: "calendarInCustomCalendar"

        property date dateS

        anchors.fill: parent
        minimumDate: new Date(2000, 0, 1)
        maximumDate: new Date(2100, 0, 1)

        style: CalendarStyle {
            id: calendarStyle

            // The navigation bar and the weekday row take what the day grid
            // leaves: about one eighth and one tenth of the height.
            readonly property real barHeight: Math.round(control.height / 8)
            readonly property real weekdayHeight: Math.round(control.height / 10)

            gridColor: KitTheme.calendarGridColor

            navigationBar: Rectangle {
                height: calendarStyle.barHeight
                color: KitTheme.calendarColor

                KitTextButton {
                    id: txtPreviousMonth
                    objectName: "txtCalendarPreviousMonth"
                    width: parent.height
                    height: parent.height
                    text: "\u2039"
                    textColor: KitTheme.calendarTextColor
                    fontSize: parent.height * 0.8
                    labelFills: true
                    borderColor: "transparent"
                    hoverColor: "transparent"
                    onClicked: control.showPreviousMonth()
                }
                Text {
                    objectName: "txtCalendarTitle"
                    anchors.left: txtPreviousMonth.right
                    anchors.right: txtNextMonth.left
                    height: parent.height
                    text: styleData.title
                    color: KitTheme.calendarTitleColor
                    // As large as the bar allows, smaller for a long month name.
                    font.pixelSize: parent.height * 0.6
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                KitTextButton {
                    id: txtNextMonth
                    objectName: "txtCalendarNextMonth"
                    anchors.right: parent.right
                    width: parent.height
                    height: parent.height
                    text: "\u203a"
                    textColor: KitTheme.calendarTextColor
                    fontSize: parent.height * 0.8
                    labelFills: true
                    borderColor: "transparent"
                    hoverColor: "transparent"
                    onClicked: control.showNextMonth()
                }
            }

            dayOfWeekDelegate: Rectangle {
                implicitHeight: calendarStyle.weekdayHeight
                color: KitTheme.calendarHeaderColor
                Text {
                    objectName: "txtCalendarWeekday"
                    anchors.fill: parent
                    text: control.locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat)
                    color: KitTheme.calendarTextColor
                    font.pixelSize: calendarStyle.weekdayHeight * 0.6
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            dayDelegate: Rectangle {
                color: styleData.selected ? KitTheme.calendarChosenColor : "transparent"
                Text {
                    objectName: "txtCalendarDay"
                    anchors.centerIn: parent
                    text: styleData.date.getDate()
                    font.pixelSize: Math.max(8, Math.min(parent.height, parent.width) * 0.55)
                    color: !styleData.valid ? KitTheme.calendarInvalidColor
                                            : styleData.selected ? KitTheme.baseTextColor
                                                                 : styleData.visibleMonth ? KitTheme.calendarTextColor : KitTheme.calendarOtherMonthColor
                }
            }
        }

        onClicked: {
            dateS = selectedDate
            customCalendar.dateSel = String(selectedDate.getDate())
            customCalendar.monthSel = String(selectedDate.getMonth() + 1)
            customCalendar.yearSel = String(selectedDate.getFullYear())
            customCalendar.calendarClicked()
        }
        Keys.onPressed: {
            if (event.key === settingQML.valueOfKeyEnter)
                clicked(selectedDate)
        }
    }
}
