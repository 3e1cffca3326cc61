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

        // The month's and the days' names are those of the interface
        // language (the Japanese run of this file shows them in Japanese),
        // each whole in its place.
        function test_namesInTheInterfaceLanguage() {
            var japanese = qsTranslate("MFDeviceListTab", "    Frequency") !== "    Frequency"
            var calendar = create()
            calendar.baseCalendar.visibleMonth = 2
            calendar.baseCalendar.visibleYear = 2019
            waitForRendering(calendar)
            var title = findWhere(calendar, function (o) { return o.objectName === "txtCalendarTitle" && o.visible })
            // In English the system's formats stay.
            var locale = Qt.locale()
            compare(title.text, (japanese ? "3月" : locale.standaloneMonthName(2)) + " 2019")
            verify(title.paintedWidth <= title.width, title.text + ": " + title.paintedWidth + " in " + title.width)
            var days = findAllWhere(calendar, function (o) { return o.objectName === "txtCalendarWeekday" && o.visible })
                .sort(function (a, b) { return a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x })
                .map(function (o) { return o.text })
            compare(days.length, 7)
            var expected = japanese ? ["日", "月", "火", "水", "木", "金", "土"]
                                    : [0, 1, 2, 3, 4, 5, 6].map(function (d) { return locale.dayName(d, Locale.ShortFormat) })
            var rotation = expected.indexOf(days[0])
            verify(rotation >= 0, "a weekday in the language: " + days.join(" "))
            compare(days, expected.slice(rotation).concat(expected.slice(0, rotation)))
        }

        // The arrows of the bar turn the month shown, across the year too.
        function test_monthArrows_data() {
            return [
                { tag: "previous into last year", arrow: "txtCalendarPreviousMonth", month: 0, year: 2020, shownMonth: 11, shownYear: 2019 },
                { tag: "next into next year", arrow: "txtCalendarNextMonth", month: 11, year: 2019, shownMonth: 0, shownYear: 2020 }
            ]
        }

        function test_monthArrows(data) {
            var calendar = create()
            var inner = calendar.baseCalendar
            inner.selectedDate = new Date(data.year, data.month, 15)
            waitForRendering(calendar)
            var arrow = findWhere(calendar, function (o) { return o.objectName === data.arrow && o.visible })
            verify(arrow, data.arrow)
            mouseClick(arrow)
            compare([inner.visibleMonth, inner.visibleYear], [data.shownMonth, data.shownYear])
            compare(clickedSpy.count, 0)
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
