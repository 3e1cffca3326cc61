import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The calendar hands the chosen date to its user as day, month and year texts.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 400
    height: 400

    // The shared value the calendar reads.
    QtObject {
        id: settingQML
        property real valueOfKeyEnter: 16777220
    }

    Item {
        id: host
        width: 300
        height: 300
    }

    Component {
        id: calendarComponent
        CustomCalendar {}
    }

    SignalSpy { id: clickedSpy; signalName: "calendarClicked" }

    SpectrallTestCase {
        id: tc
        name: "CustomCalendar"
        when: windowShown

        function create() {
            var calendar = createTemporaryObject(calendarComponent, host)
            verify(calendar !== null)
            clickedSpy.target = calendar
            clickedSpy.clear()
            return calendar
        }

        function test_chosenDateTexts_data() {
            return [
                { tag: "March 5th, 2019", date: new Date(2019, 2, 5), keys: [], day: "5", month: "3", year: "2019" },
                { tag: "arrow to the next day", date: new Date(2019, 2, 5), keys: [Qt.Key_Right], day: "6", month: "3", year: "2019" },
                { tag: "January gives 1", date: new Date(2020, 0, 31), keys: [], day: "31", month: "1", year: "2020" },
                { tag: "a week down crosses the month", date: new Date(2019, 11, 28), keys: [Qt.Key_Down], day: "4", month: "1", year: "2020" }
            ]
        }

        function test_chosenDateTexts(data) {
            var calendar = create()
            var inner = calendar.baseCalendar
            inner.selectedDate = data.date
            inner.forceActiveFocus()
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(clickedSpy.count, 0)
            keyClick(Qt.Key_Return)
            compare(clickedSpy.count, 1)
            compare(calendar.dateSel, data.day)
            compare(calendar.monthSel, data.month)
            compare(calendar.yearSel, data.year)
        }

        function test_keypadEnterDoesNotChoose() {
            var calendar = create()
            calendar.baseCalendar.selectedDate = new Date(2019, 2, 5)
            calendar.baseCalendar.forceActiveFocus()
            keyClick(Qt.Key_Enter)
            compare(clickedSpy.count, 0)
            compare(calendar.dateSel, "")
        }

        function test_dateLimits_data() {
            return [
                { tag: "before 2000", date: new Date(1999, 5, 1), expected: new Date(2000, 0, 1) },
                { tag: "after 2100", date: new Date(2101, 5, 1), expected: new Date(2100, 0, 1) }
            ]
        }

        function test_dateLimits(data) {
            var calendar = create()
            calendar.baseCalendar.selectedDate = data.date
            var chosen = calendar.baseCalendar.selectedDate
            compare([chosen.getFullYear(), chosen.getMonth(), chosen.getDate()],
                    [data.expected.getFullYear(), data.expected.getMonth(), data.expected.getDate()])
        }
    }
}
