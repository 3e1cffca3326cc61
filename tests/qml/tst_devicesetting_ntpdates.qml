import QtQuick 2.15
import QtTest 1.2
import "harness"

// The daylight-saving start and end rows of the receiver settings dialog's
// Network tab: the date cells with their calendar pop-ups and the time fields.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingNtpDates"

    function unit(extra) {
        var properties = { ntpEnable: true, ntpDaylightSavingTime: true, remoteNotification: true,
                           remoteAudioLevel: true }
        for (var key in extra)
            properties[key] = extra[key]
        return makeDevice("KLV-Q7740", "QX5", [{ frequency: 520 }], properties)
    }

    function openNetwork(device) {
        openScene([device], "5:", { checkExistsMatchingItemInDeviceSetting: false })
        clickTab(1)
        appController._clearCalls()
        return device
    }

    // The names of one row's objects.
    function row(which) {
        return which === "start"
                ? { area: "maCalendarStarDateN", menu: "menuCalendarStarDate", calendar: "customCalendarStartDateItem",
                    face: "txtComboboxStartDateN", box: "recDisplayStartDateN", time: "txtComboboxStartTimeN",
                    property: "ntpStartDate" }
                : { area: "maCalendarEndDate", menu: "menuCalendarEndDate", calendar: "customeCalendarEndDateItem",
                    face: "txtComboboxEndDateN", box: "recDisplayEndDateN", time: "txtComboboxEndTimeN",
                    property: "ntpEndDate" }
    }

    // Opens the row's calendar with the keyboard and picks `date` with Return.
    function pickDate(which, date) {
        var names = row(which)
        var area = find(names.area)
        area.forceActiveFocus()
        keyClick(Qt.Key_Space)
        var menu = find(names.menu)
        tryVerify(function () { return menu.opened })
        var calendar = find(names.calendar).baseCalendar
        tryVerify(function () { return calendar.activeFocus })
        calendar.selectedDate = date
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !menu.visible })
    }

    function test_datePick_data() {
        return [
            { tag: "start 5 March", which: "start", date: new Date(2026, 2, 5), text: "3/5" },
            { tag: "start 29 February", which: "start", date: new Date(2024, 1, 29), text: "2/29" },
            { tag: "end 31 December", which: "end", date: new Date(2026, 11, 31), text: "12/31" },
            { tag: "end 1 October", which: "end", date: new Date(2030, 9, 1), text: "10/1" }
        ]
    }

    function test_datePick(data) {
        var device = openNetwork(unit({ ntpStartDate: "3/27", ntpEndDate: "10/30" }))
        var names = row(data.which)
        pickDate(data.which, data.date)
        compare(find(names.face).text, data.text)
        compare(device[names.property], data.text)
        verify(dlg.needApplyNetwork)
        // The focus is back on the cell and Tab goes on to its time field.
        verify(find(names.area).activeFocus)
        keyClick(Qt.Key_Tab)
        verify(find(names.time).activeFocus)
    }

    function test_dateShown_data() {
        return [
            { tag: "blank", stored: "-1", shown: "" },
            { tag: "day", stored: "10/30", shown: "10/30" }
        ]
    }

    function test_dateShown(data) {
        openNetwork(unit({ ntpStartDate: data.stored, ntpEndDate: data.stored }))
        compare(find("txtComboboxStartDateN").text, data.shown)
        compare(find("txtComboboxEndDateN").text, data.shown)
        compare(dlg.needApplyNetwork, false)
    }

    function test_pickingTheStoredDayStillMarks() {
        var device = openNetwork(unit({ ntpStartDate: "3/5" }))
        var changes = 0
        device.deviceChanged.connect(function () { ++changes })
        pickDate("start", new Date(2026, 2, 5))
        compare(device.ntpStartDate, "3/5")
        compare(changes, 0)
        verify(dlg.needApplyNetwork)
    }

    // The calendar opens on the stored day, shows the month's whole name
    // (the longest, September, too) and day numbers a user can read in its
    // small pop-up; Return at once picks the stored day again.
    function test_calendarOpensOnStoredDate_data() {
        return [
            { tag: "start 3/27", which: "start", stored: "3/27", month: 2, day: 27 },
            { tag: "end 9/30", which: "end", stored: "9/30", month: 8, day: 30 },
            { tag: "end 12/5", which: "end", stored: "12/5", month: 11, day: 5 }
        ]
    }

    function test_calendarOpensOnStoredDate(data) {
        var fields = {}
        fields[row(data.which).property] = data.stored
        var device = openNetwork(unit(fields))
        var names = row(data.which)
        mouseClick(find(names.area))
        var menu = find(names.menu)
        tryVerify(function () { return menu.opened })
        var calendar = find(names.calendar)
        var inner = calendar.baseCalendar
        compare([inner.selectedDate.getMonth(), inner.selectedDate.getDate()], [data.month, data.day])
        compare(inner.visibleMonth, data.month)
        waitForRendering(calendar)
        var title = findIn(calendar, "txtCalendarTitle")
        verify(title !== null)
        verify(title.text.indexOf(Qt.locale().standaloneMonthName(data.month)) === 0, title.text)
        verify(title.contentWidth <= title.width, "title " + title.contentWidth + " wide in " + title.width)
        compare(title.truncated, false)
        var days = findAllWhere(calendar, function (o) { return o.objectName === "txtCalendarDay" })
        compare(days.length, 42)
        var weekday = findIn(calendar, "txtCalendarWeekday")
        verify(days[0].font.pixelSize >= 9, "day numbers " + days[0].font.pixelSize + " px")
        verify(days[0].font.pixelSize >= weekday.fontInfo.pixelSize,
               "day numbers " + days[0].font.pixelSize + " px under weekdays of " + weekday.fontInfo.pixelSize)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !menu.visible })
        compare(device[names.property], data.stored)
    }

    function test_closingWithoutPickWritesNothing() {
        var device = openNetwork(unit({ ntpStartDate: "3/27" }))
        find("maCalendarStarDateN").forceActiveFocus()
        keyClick(Qt.Key_Space)
        var menu = find("menuCalendarStarDate")
        tryVerify(function () { return menu.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !menu.visible })
        compare(device.ntpStartDate, "3/27")
        compare(dlg.needApplyNetwork, false)
    }

    function test_dateFocusFrame() {
        openNetwork(unit({}))
        var area = find("maCalendarStarDateN")
        var box = find("recDisplayStartDateN")
        area.forceActiveFocus()
        compare(String(box.border.color), "#3399ff")
        keyClick(Qt.Key_Return)
        compare(String(box.border.color), "#ffffff")
        compare(find("menuCalendarStarDate").visible, false)
        // Space opens the calendar and gives the frame back.
        keyClick(Qt.Key_Space)
        compare(area.needToHideFocus, false)
        var menu = find("menuCalendarStarDate")
        tryVerify(function () { return menu.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !menu.visible })
    }

    function test_dateClickOpensCalendar() {
        openNetwork(unit({}))
        mouseClick(find("maCalendarEndDate"))
        var menu = find("menuCalendarEndDate")
        tryVerify(function () { return menu.opened })
        compare([menu.width, menu.height], [200, 200])
        verify(find("customeCalendarEndDateItem").baseCalendar.activeFocus)
        menu.close()
        tryVerify(function () { return !menu.visible })
    }

    function test_enabling_data() {
        return [
            { tag: "both on", ntp: true, dst: true, enabled: true },
            { tag: "daylight saving off", ntp: true, dst: false, enabled: false },
            { tag: "time server off", ntp: false, dst: true, enabled: false }
        ]
    }

    function test_enabling(data) {
        openNetwork(unit({ ntpEnable: data.ntp, ntpDaylightSavingTime: data.dst }))
        var cells = ["recComboboxStartDateN", "recComboboxStartTimeN", "recComboboxEndDateN", "recComboboxEndTimeN"]
        compare(cells.map(function (n) { return find(n).enabled }), [data.enabled, data.enabled, data.enabled,
                                                                     data.enabled])
        compare(String(find("recDisplayStartDateN").color), data.enabled ? "#3d474c" : "#606569")
        compare(String(find("recComboboxEndTimeN").color), data.enabled ? "#3d474c" : "#606569")
        mouseClick(find("maCalendarStarDateN"))
        if (data.enabled) {
            tryCompare(find("menuCalendarStarDate"), "visible", true)
        } else {
            wait(20)
            compare(find("menuCalendarStarDate").visible, false, "a disabled date opens no calendar")
        }
        find("menuCalendarStarDate").close()
    }

    // Types `text` into the field after selecting all it holds ("" clears it).
    function typeTime(name, text) {
        var field = find(name)
        field.forceActiveFocus()
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        return field
    }

    function test_timeCommit_data() {
        return [
            { tag: "hour and Return", typed: "1", key: Qt.Key_Return, shown: "1:00", stored: "1:00" },
            { tag: "minutes dropped on Tab", typed: "12:34", key: Qt.Key_Tab, shown: "12:00", stored: "12:00" },
            { tag: "minutes only", typed: ":45", key: Qt.Key_Return, shown: "00:00", stored: "0:00" },
            { tag: "0:0", typed: "0:0", key: Qt.Key_Return, shown: "00:00", stored: "0:00" },
            { tag: "0", typed: "0", key: Qt.Key_Return, shown: "0:00", stored: "0:00" },
            { tag: "two-digit hour", typed: "03", key: Qt.Key_Tab, shown: "03:00", stored: "3:00" },
            { tag: "hour and colon", typed: "23:", key: Qt.Key_Return, shown: "23:00", stored: "23:00" },
            { tag: "cleared", typed: "", key: Qt.Key_Tab, shown: "00:00", stored: "0:00" }
        ]
    }

    function test_timeCommit(data) {
        var device = openNetwork(unit({ ntpStartTime: "2:00" }))
        var field = typeTime("txtComboboxStartTimeN", data.typed)
        keyClick(data.key)
        compare(field.text, data.shown)
        compare(device.ntpStartTime, data.stored)
        verify(dlg.needApplyNetwork)
        if (data.key === Qt.Key_Tab)
            verify(find("maCalendarEndDate").activeFocus)
        else
            verify(find("recComboboxStartTimeN").activeFocus)
    }

    function test_timeRefused_data() {
        return [
            { tag: "04 to 09 as two digits", typed: "05", shown: "0" },
            { tag: "24", typed: "24", shown: "2" },
            { tag: "minutes above 59", typed: "12:60", shown: "12:6" },
            { tag: "letters", typed: "a1", shown: "1" },
            { tag: "sixth character", typed: "12:345", shown: "12:34" },
            { tag: "a lone 4", typed: "4", shown: "4" }
        ]
    }

    function test_timeRefused(data) {
        openNetwork(unit({}))
        compare(typeTime("txtComboboxEndTimeN", data.typed).text, data.shown)
    }

    function test_blankTimes_data() {
        return [
            { tag: "start", name: "txtComboboxStartTimeN", shown: "" },
            { tag: "end", name: "txtComboboxEndTimeN", shown: "00:00" }
        ]
    }

    function test_blankTimes(data) {
        var device = openNetwork(unit({ ntpStartTime: "-1", ntpEndTime: "-1" }))
        var field = find(data.name)
        compare(field.text, data.shown)
        field.forceActiveFocus()
        find("closeBtn").forceActiveFocus()
        compare([device.ntpStartTime, device.ntpEndTime], ["-1", "-1"])
        compare(dlg.needApplyNetwork, false)
    }

    function test_unchangedTimeWritesNothing() {
        var device = openNetwork(unit({ ntpEndTime: "4:00" }))
        var field = find("txtComboboxEndTimeN")
        field.forceActiveFocus()
        compare(field.cursorPosition, field.text.length)
        keyClick(Qt.Key_Return)
        find("closeBtn").forceActiveFocus()
        compare(device.ntpEndTime, "4:00")
        compare(dlg.needApplyNetwork, false)
    }

    function test_keypadEnterCommitsOnLeaving() {
        var device = openNetwork(unit({ ntpStartTime: "2:00" }))
        var field = typeTime("txtComboboxStartTimeN", "1")
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        verify(field.activeFocus)
        compare(device.ntpStartTime, "2:00")
        find("closeBtn").forceActiveFocus()
        compare(field.text, "1:00")
        compare(device.ntpStartTime, "1:00")
    }

    function test_halfTypedTimeCommittedByApply() {
        var device = openNetwork(unit({ ntpEndTime: "2:00" }))
        typeTime("txtComboboxEndTimeN", "5")
        verify(dlg.needApplyNetwork)
        mouseClick(find("recApplyBtn"))
        compare(device.ntpEndTime, "5:00")
        compare(applyCalls().length, 1)
    }

    function test_tabChainThroughTheRows() {
        openNetwork(unit({}))
        dlg.needApplyNetwork = true
        find("cbbDayLightSavingTimeN").forceActiveFocus()
        var chain = ["maCalendarStarDateN", "txtComboboxStartTimeN", "maCalendarEndDate", "txtComboboxEndTimeN",
                     "recApplyBtn"]
        for (var i = 0; i < chain.length; ++i) {
            keyClick(Qt.Key_Tab)
            verify(find(chain[i]).activeFocus, chain[i])
        }
    }
}
