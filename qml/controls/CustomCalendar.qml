import QtQuick 2.15
import QtQuick.Controls 1.4

// A month calendar that hands the chosen day, month and year to its user as
// texts; Enter confirms the date chosen with the arrow keys.
Rectangle {
    id: customCalendar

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
