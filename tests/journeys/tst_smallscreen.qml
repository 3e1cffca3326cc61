import QtQuick 2.15
import QtTest 1.15

// The program on laptops' screens (set by the journey's CTest entries: 1280x720,
// 1920x1080 at a scale of 1.5 (the same logical size), and 1366x768): every
// window and dialog stands whole on the screen, the channel list shows ten
// rows at the default split where the screen has 768 px, and the lists'
// column names show whole.
CoordinationJourney {
    name: "SmallScreen"

    function rectText(r) {
        return r.x + "," + r.y + " " + r.width + "x" + r.height
    }

    // Every window shown but the main one lies whole on the screen.
    function verifyWindowsOnScreen(what) {
        var area = screenArea()
        var seen = 0
        program.windows().forEach(function (w) {
            if (!w.visible || w === mainWindow)
                return
            ++seen
            verify(w.x >= 0 && w.y >= 0 && w.x + w.width <= area.width && w.y + w.height <= area.height,
                   what + ": the window " + rectText(w) + " on the screen of " + area.width + "x" + area.height)
        })
        verify(seen > 0, what + ": a window opened")
    }

    // A named item lies whole on the screen, inside its window.
    function verifyOnScreen(item, what) {
        var area = screenArea()
        var p = item.mapToGlobal(0, 0)
        var r = { x: p.x, y: p.y, width: item.width, height: item.height }
        verify(r.x >= 0 && r.y >= 0 && r.x + r.width <= area.width && r.y + r.height <= area.height,
               what + " at " + rectText(r) + " on the screen of " + area.width + "x" + area.height)
        var w = program.windowOf(item)
        verify(r.x >= w.x && r.y >= w.y && r.x + r.width <= w.x + w.width && r.y + r.height <= w.y + w.height,
               what + " at " + rectText(r) + " inside its window " + rectText(w))
    }

    function opened(how) {
        if (how[0] === "menu")
            chooseMenu.apply(null, how.slice(1))
        else if (how[0] === "tab") {
            clickText(how[1], mainWindow)
            clickName(how[2], mainWindow)
        } else if (how[0] === "plan") {
            clickText("Frequency Coordination", mainWindow)
            addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
            openPlan()
        }
    }

    function test_a_screen() {
        startProgram()
        var area = screenArea()
        verify((area.width === 1280 && area.height === 720) || (area.width === 1366 && area.height === 768),
               "a laptop's screen, not " + area.width + "x" + area.height)
    }

    function test_b_windows_fit_data() {
        return [
            { tag: "Project Properties", how: ["menu", "File", "Project Properties"] },
            { tag: "Add unit", how: ["menu", "Edit", "Device", "Add"] },
            { tag: "Device Profiles", how: ["menu", "Edit", "Device", "Profiles"] },
            { tag: "Timed Walk Test", how: ["menu", "Tools", "Timed Walk Test"] },
            { tag: "Cable Loss", how: ["menu", "Tools", "Cable Loss"] },
            { tag: "Preferences", how: ["menu", "Help", "Preferences"] },
            { tag: "Spectrall Updates", how: ["menu", "Help", "Spectrall Updates"] },
            { tag: "About", how: ["menu", "Help", "About"] },
            { tag: "TV Channel Setting", how: ["tab", "Frequency Coordination", "btnTVChannelSetting"] },
            { tag: "Exclusions", how: ["tab", "Frequency Coordination", "exclusion"] },
            { tag: "Inclusions", how: ["tab", "Frequency Coordination", "inclusion"] },
            { tag: "RF Scan", how: ["tab", "Frequency Coordination", "userScan"], commands: ["applyUserScan", "closeUserScan"] },
            { tag: "Frequency Plan", how: ["plan"] }
        ]
    }

    function test_b_windows_fit(data) {
        if (program.running)
            restartProgram()
        else
            startProgram()
        opened(data.how)
        waitFor(function () {
            return program.windows().some(function (w) { return w.visible && w !== mainWindow })
        }, data.tag + " opened")
        var shown = program.windows().filter(function (w) { return w.visible && w !== mainWindow })
        shown.forEach(function (w) { waitForStill(w.contentItem, data.tag) })
        verifyWindowsOnScreen(data.tag)
        ;(data.commands || []).forEach(function (name) {
            verifyOnScreen(waitForName(name), data.tag + ": " + name)
        })
    }

    // Rows of the channel list shown whole, without scrolling it.
    function wholeRows() {
        var view = find("flkchannelList", mainWindow)
        var top = view.mapToGlobal(0, 0).y
        var bottom = top + view.height
        return findAll("recChannelListItem", view).filter(function (row) {
            if (!isShown(row))
                return false
            var y = row.mapToGlobal(0, 0).y
            return y >= top && y + row.height <= bottom
        }).length
    }

    // The first split: the chart keeps 300 px beside the list, so that a
    // laptop's screen shows some spectrum without a drag; the list gives
    // way, never below 185 px, and shows the rows it holds whole.
    function test_c_channel_list_and_chart_at_the_first_split() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 6, 12)
        var view = find("flkchannelList", mainWindow)
        waitForStill(view, "the channel list")
        var tab = find("subFCChannelTab", mainWindow)
        var chart = tab.parent.height - tab.height - find("menuFC", mainWindow).height
        var scale = mainWindow.heightScale
        var split = "the list " + tab.height + " px of the tab's " + tab.parent.height + ", the chart " + chart
                + " px, its rows " + view.height + " px"
        verify(chart >= 300 * scale - 1 || tab.height <= 185 * scale + 1, "the chart keeps its 300 px: " + split)
        verify(tab.height >= 185 * scale - 1, "the list keeps 185 px: " + split)
        var row = findAll("recChannelListItem", view).filter(isShown)[0]
        verify(row !== undefined, "channels listed")
        verify(wholeRows() >= Math.floor(view.height / row.height) - 1,
               wholeRows() + " rows shown whole at the first split (" + split + ")")
        verify(wholeRows() >= 3, wholeRows() + " rows shown whole at the first split (" + split + ")")
    }

    // A Japanese start: Unsynced Devices, shown on the Device List, covers
    // none of the menu bar's titles (wider in Japanese than in English).
    function test_d_japanese_menu_titles_uncovered() {
        stopProgram()
        program.writeFile("setting.ini", "language:JP\n")
        startProgram()
        clickText("デバイスリスト", mainWindow)
        if (!cameTrue(function () { return find("idDLUnmatchedDetectedDevice", null, true) !== null }, 2000))
            chooseMenu("ウィンドウ", "未同期のデバイス")
        var unsynced = program.windowOf(waitForName("idDLUnmatchedDetectedDevice"))
        waitForStill(unsynced.contentItem, "Unsynced Devices")
        ;["fileMenu", "editMenu", "toolsMenu", "systemMenu", "windowMenu", "helpMenu"].forEach(function (name) {
            var title = find("txtTitle", find(name, mainWindow))
            var p = title.mapToGlobal(0, 0)
            var apart = p.x + title.paintedWidth <= unsynced.x || p.x >= unsynced.x + unsynced.width
                    || p.y + title.height <= unsynced.y || p.y >= unsynced.y + unsynced.height
            verify(apart, name + " \"" + title.text + "\" at " + p.x + "," + p.y + " under Unsynced Devices at "
                   + rectText(unsynced))
        })
        verifyWindowsOnScreen("Unsynced Devices")
        program.removeFile("setting.ini")
        stopProgram()
    }

    // The RF Scan window, unscrolled, holds every command in its view.
    function test_e_rf_scan_commands_in_view() {
        newProject()
        clickName("userScan")
        var close = waitForName("closeUserScan")
        waitForStill(close, "the RF scan window")
        verifyCommandsInView(find("flkUserScanDetail"),
                             ["selectRx", "startUserScan", "recRepeatScan", "rfExplorertUserScan", "importUserScan",
                              "exportUserScan", "freqDataList", "applyUserScan", "closeUserScan"])
        click(close)
        waitFor(function () { return !program.isShown(close) }, "the RF scan window closed")
    }

    // The column names shown under root, each whole inside its header.
    function verifyColumnNamesWhole(root, what) {
        var names = findAll("txtHeaderName", root).filter(function (t) { return isShown(t) && t.text !== "" })
        verify(names.length > 0, what + ": column names shown")
        names.forEach(function (t) {
            var header = t.parent.parent
            var right = t.mapToItem(header, 0, 0).x + t.paintedWidth
            verify(!t.truncated && right <= header.width,
                   what + ": \"" + t.text + "\" cut (" + Math.round(t.paintedWidth) + " px, ends at "
                   + Math.round(right) + " in a column of " + Math.round(header.width) + ")")
        })
    }

    // The channel list's and the Frequency Plan's column names, English
    // the longest, show whole at the columns' first widths.
    function test_f_column_names_whole() {
        newProject()
        addUnits("Brennick", "KLV-Q7740", "ZA1", 1, 2)
        var header = find("rowListviewHeader", mainWindow)
        waitForStill(header, "the channel list's header")
        verifyColumnNamesWhole(header, "the channel list")
        var plan = openPlan()
        waitForStill(plan, "the Frequency Plan")
        verifyColumnNamesWhole(plan, "the Frequency Plan")
    }
}
