import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"
import Spectrall.Test 1.0
import "harness"

// The Device List tab's frame: sections and folding, row geometry and lazy
// loading, the root's own state handlers, automatic-match scrolling.
DeviceListTestCase {
    name: "DeviceListTab"

    function test_sectionsInOrderWithTranslatedHeaders() {
        makeTab()
        var names = ["Battery Charger", "In-Ear Monitor", "Wireless Microphone"]
        var previousY = -1
        for (var i = 0; i < names.length; ++i) {
            var s = section(names[i])
            verify(s.y > previousY, names[i] + " is out of order")
            previousY = s.y
        }
        harness.settingQML.category_battery_charger_language = "Ladegerät"
        compare(findIn(section("Battery Charger"), "txtCategoryHeader").text, "Ladegerät")
        compare(findIn(section("In-Ear Monitor"), "txtCategoryHeader").text, "In-Ear Monitor")
    }

    function test_headerHeightAndFolding_data() {
        return [
            { tag: "microphone", name: "Wireless Microphone", flag: "isShowMicrophoneCategory" },
            { tag: "charger", name: "Battery Charger", flag: "isShowChargerCategory" },
            { tag: "in-ear", name: "In-Ear Monitor", flag: "isShowInEarCategory" },
            { tag: "other name follows in-ear", name: "Something Else", flag: "isShowInEarCategory" }
        ]
    }

    function test_headerHeightAndFolding(data) {
        makeTab()
        var flk = findIn(tab, "flkdeviceList")
        compare(flk.getCategoryHeaderHeight(data.name), 56)
        tab[data.flag] = false
        compare(flk.getCategoryHeaderHeight(data.name), 30)
        tab[data.flag] = true
        compare(flk.getCategoryHeaderHeight(data.name), 56)
    }

    function test_foldToggleFlipsFlagByNameAndSurvivesReload() {
        makeTab()
        var charger = section("Battery Charger")
        var toggle = findIn(charger, "maToggleCategory")
        var img = findIn(charger, "imgToogleCategory")
        compare(img.source, "qrc:/resource/SortUpIcon_Selected.png")
        tab.isAutoMatching = true
        mouseClick(toggle)
        compare(tab.isShowChargerCategory, false)
        compare(tab.isShowInEarCategory, true)
        compare(tab.isShowMicrophoneCategory, true)
        compare(tab.isAutoMatching, false)
        compare(img.source, "qrc:/resource/SortDownIcon_Selected.png")
        compare(charger.height, 30)
        // A reload with a new grouping: the new section is folded too.
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        compare(section("Battery Charger").height, 30)
        verify(section("In-Ear Monitor").height > 30)
        // While a box of the tab is shown the toggle takes no click.
        tab.isDlMsgShowing = true
        mouseClick(findIn(section("Battery Charger"), "maToggleCategory"))
        compare(tab.isShowChargerCategory, false)
    }

    function test_rowHeights_data() {
        return [
            { tag: "collapsed", isSimple: true, channels: 3, height: 30 },
            { tag: "expanded, 3 channels", isSimple: false, channels: 3, height: 130 },
            { tag: "expanded, no channel", isSimple: false, channels: 0, height: 55 }
        ]
    }

    function test_rowHeights(data) {
        makeTab([{ categoryName: "Wireless Microphone", devices: [
                           { id: 5, isSimple: data.isSimple, channels: data.channels } ] }])
        compare(delegateOf(5).height, data.height)
        var row = rowOf(5)
        verify(row !== null)
        compare(row.height, data.height)
        compare(findIn(row, "channel").visible, !data.isSimple)
    }

    function manyUnits(count) {
        var devices = []
        for (var i = 1; i <= count; ++i)
            devices.push({ id: i, deviceID: i, isSimple: true })
        return [{ categoryName: "Wireless Microphone", devices: devices }]
    }

    function test_lazyLoadingFollowsViewport() {
        makeTab(manyUnits(60))
        var flk = findIn(tab, "flkdeviceList")
        verify(rowOf(1) !== null)
        compare(rowOf(60), null)
        var heightBefore = delegateOf(60).height
        flk.contentY = flk.contentHeight - flk.height
        settleRows()
        verify(rowOf(60) !== null)
        compare(rowOf(1), null)
        compare(delegateOf(60).height, heightBefore)
        flk.contentY = 0
        waitForRendering(tab)
        compare(rowOf(60), null)
    }

    // A long section is handed to its list a batch per turn: the first rows
    // stand at once, the others follow in order, and the section ends up
    // whole, its last row built once scrolled to.
    function test_longSectionFillsInBatches() {
        makeTab(manyUnits(3))
        function shell(id) { return find(tab, "deviceMainParentRec_" + id) }
        setCategories(manyUnits(300))
        tab.loadCategoryModel(false, false)
        verify(shell(1) !== null)
        verify(shell(30) !== null)
        compare(shell(300), null)
        tryVerify(function () { return shell(300) !== null }, 10000, "the last row follows")
        compare(findIn(tab, "lvDeviceList_Wireless Microphone").count, 300)
        var ids = [1, 2, 60, 61, 62, 150, 299, 300]
        for (var i = 1; i < ids.length; ++i)
            verify(shell(ids[i]).y > shell(ids[i - 1]).y, "row " + ids[i] + " after row " + ids[i - 1])
        var flk = findIn(tab, "flkdeviceList")
        flk.contentY = flk.contentHeight - flk.height
        settleRows()
        verify(rowOf(300) !== null)
        compare(rowOf(1), null)
    }

    // Rows that come into view together are made over several turns once a
    // turn has spent rowBuildSliceMs on them: with no time allowed, one row
    // in the turn of the reload, the others in the turns after, until every
    // row in view stands as with time enough. The rows held back wait for
    // the window's next frame: what a turn made is painted, and input
    // answered, before the next rows are made.
    function test_rowsInViewMadeOverTurns() {
        function built() {
            var count = 0
            for (var i = 1; i <= 40; ++i)
                count += rowOf(i) !== null ? 1 : 0
            return count
        }
        makeTab(manyUnits(40))
        var inView = built()
        verify(inView > 2, inView + " rows in view")
        tab.rowBuildSliceMs = 0
        var builtAtFrames = []
        function onFrame() { builtAtFrames.push(built()) }
        var window = tab.Window.window
        window.afterAnimating.connect(onFrame)
        setCategories(manyUnits(40))
        tab.loadCategoryModel(false, false)
        compare(built(), 1, "rows made in the turn of the reload")
        verify(tab.rowsHeldBack())
        tryVerify(function () { return built() === inView }, 10000, "every row in view follows")
        window.afterAnimating.disconnect(onFrame)
        verify(!tab.rowsHeldBack())
        compare(rowOf(40), null)
        verify(builtAtFrames.length > 0)
        compare(builtAtFrames[0], 1, "rows made before the first frame after the reload")
    }

    // Units first..last of one section, or of the two sections named.
    function unitRange(first, last, secondName) {
        var devices = []
        var others = []
        for (var i = first; i <= last; ++i) {
            var unit = { id: i, deviceID: i, isSimple: true }
            if (secondName !== undefined && i % 2 === 0)
                others.push(unit)
            else
                devices.push(unit)
        }
        var sections = [{ categoryName: "Battery Charger", devices: devices }]
        if (secondName !== undefined)
            sections.push({ categoryName: secondName, devices: others })
        return sections
    }

    function shellsOf(sectionName) {
        var list = find(tab, "lvDeviceList_" + sectionName)
        if (list === null)
            return []
        var shells = findAllWhere(list.contentItem, function (o) {
            return typeof o.objectName === "string" && o.objectName.indexOf("deviceMainParentRec_") === 0
        })
        shells.sort(function (a, b) { return a.y - b.y })
        return shells.map(function (o) { return Number(o.objectName.substring("deviceMainParentRec_".length)) })
    }

    // An opened (or new) project shows its sections and the shells of their
    // rows in the frame after the turn that took it in; the content of the
    // rows in view follows in the turns after that frame, until every row
    // in view stands.
    function test_openedProjectShowsSectionsBeforeRows() {
        makeTab(manyUnits(40))
        function built() {
            var count = 0
            for (var i = 101; i <= 140; ++i)
                count += rowOf(i) !== null ? 1 : 0
            return count
        }
        var builtAtFrames = []
        function onFrame() { builtAtFrames.push(built()) }
        var window = tab.Window.window
        setCategories(unitRange(101, 140))
        window.afterAnimating.connect(onFrame)
        appController.refreshProjectChanged()
        compare(built(), 0, "rows made in the turn of the open")
        verify(delegateOf(101) !== null, "the first row's shell stands")
        verify(tab.rowsHeldBack())
        settleRows()
        window.afterAnimating.disconnect(onFrame)
        verify(builtAtFrames.length > 0)
        compare(builtAtFrames[0], 0, "rows made before the first frame after the open")
        verify(built() > 2, built() + " rows in view")
        compare(rowOf(140), null)
        for (var id = 1; id <= 40; ++id)
            compare(find(tab, "deviceMainParentRec_" + id), null, "row " + id + " of the project before")
    }

    // The shells of a long section are handed to its list a batch per
    // frame: the first frame after the load shows the first batch of each
    // section, no frame more than one batch beyond the frame before.
    // The section ends up with every unit once, in order.
    function test_longSectionOneBatchPerFrame_data() {
        return [
            { tag: "reload", open: false },
            { tag: "open", open: true }
        ]
    }

    function test_longSectionOneBatchPerFrame(data) {
        makeTab(manyUnits(3))
        var shellCounts = []
        // A section's list is made once the list of sections reaches it.
        function countOf(name) {
            var list = find(tab, "lvDeviceList_" + name)
            return list === null ? 0 : list.count
        }
        function onFrame() { shellCounts.push(countOf("Battery Charger") + countOf("In-Ear Monitor")) }
        var window = tab.Window.window
        setCategories(unitRange(1, 400, "In-Ear Monitor"))
        window.afterAnimating.connect(onFrame)
        if (data.open)
            appController.refreshProjectChanged()
        else
            tab.loadCategoryModel(false, false)
        tryVerify(function () { return shellsOf("In-Ear Monitor").length === 200
                                       && shellsOf("Battery Charger").length === 200 }, 20000,
                  "every unit's row follows")
        window.afterAnimating.disconnect(onFrame)
        var batch = 2 * findIn(tab, "lvDeviceList_Battery Charger").rowBatch
        verify(shellCounts.length > 0)
        verify(shellCounts[0] <= batch, shellCounts[0] + " rows in the first frame after the load")
        for (var i = 1; i < shellCounts.length; ++i)
            verify(shellCounts[i] - shellCounts[i - 1] <= batch,
                   "frame " + i + ": " + shellCounts[i - 1] + " then " + shellCounts[i] + " rows")
        var odd = [], even = []
        for (var id = 1; id <= 400; ++id)
            (id % 2 === 0 ? even : odd).push(id)
        compare(shellsOf("Battery Charger"), odd)
        compare(shellsOf("In-Ear Monitor"), even)
    }

    // A second load while the rows of the first are still being handed over
    // (a project opened or a new one made): the list ends up with the units
    // of the second alone, each once, in order; scrolling meanwhile leaves
    // the rows in view made.
    function test_secondLoadWhileRowsFollow_data() {
        return [
            { tag: "open after open", first: true, second: true, scroll: false },
            { tag: "open after reload", first: false, second: true, scroll: false },
            { tag: "reload after open, scrolled", first: true, second: false, scroll: true }
        ]
    }

    function test_secondLoadWhileRowsFollow(data) {
        makeTab(manyUnits(3))
        function load(open) {
            if (open)
                appController.refreshProjectChanged()
            else
                tab.loadCategoryModel(false, false)
        }
        setCategories(unitRange(1, 300))
        load(data.first)
        wait(0)
        verify(findIn(tab, "lvDeviceList_Battery Charger").count < 300, "the first load's rows still follow")
        setCategories(unitRange(1001, 1150))
        load(data.second)
        var flk = findIn(tab, "flkdeviceList")
        if (data.scroll)
            flk.contentY = flk.contentHeight / 2
        var expected = []
        for (var id = 1001; id <= 1150; ++id)
            expected.push(id)
        tryVerify(function () { return shellsOf("Battery Charger").length === 150 }, 20000, "the second load's rows")
        wait(50)
        compare(findIn(tab, "lvDeviceList_Battery Charger").count, 150)
        compare(shellsOf("Battery Charger"), expected)
        compare(find(tab, "deviceMainParentRec_1"), null)
        compare(find(tab, "deviceMainParentRec_300"), null)
        if (data.scroll) {
            flk.contentY = flk.contentHeight - flk.height
            settleRows()
            verify(rowOf(1150) !== null, "the last row, scrolled to, is made")
        } else {
            settleRows()
            verify(rowOf(1001) !== null, "the first row is made")
        }
    }

    // A reload builds the content of the rows it shows and of no other: a
    // row is built only once its list has placed it and its category.
    function test_reloadBuildsOnlyTheRowsShown_data() {
        return [
            { tag: "long first section", first: 40, second: 3 },
            { tag: "long second section", first: 2, second: 40 },
            { tag: "both long", first: 40, second: 40 }
        ]
    }

    function test_reloadBuildsOnlyTheRowsShown(data) {
        var chargers = []
        for (var i = 1; i <= data.first; ++i)
            chargers.push({ id: 100 + i, deviceID: i, modelName: "KLV-PWR6N", bandName: "", isSimple: true })
        var microphones = []
        for (var j = 1; j <= data.second; ++j)
            microphones.push({ id: 200 + j, deviceID: 100 + j, isSimple: false })
        var description = [{ categoryName: "Battery Charger", devices: chargers },
                           { categoryName: "Wireless Microphone", devices: microphones }]
        makeTab(description)
        // A reload with new records, as after opening a project.
        setCategories(description)
        appController._clearCalls()
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        var shown = 0
        for (var k = 1; k <= data.first; ++k)
            shown += rowOf(100 + k) !== null ? 1 : 0
        for (var m = 1; m <= data.second; ++m)
            shown += rowOf(200 + m) !== null ? 1 : 0
        verify(shown > 0)
        // Each built row reads the dragged unit once.
        compare(appController._callsTo("getDraggingUnit").length, shown, "rows built")
    }

    function test_foldedSectionUnloadsItsRows() {
        makeTab()
        verify(rowOf(21) !== null)
        tab.isShowInEarCategory = false
        compare(rowOf(21), null)
        compare(rowOf(22), null)
        verify(rowOf(11) !== null)
        compare(delegateOf(21).height, 30)
        tab.isShowInEarCategory = true
        verify(rowOf(21) !== null)
    }

    function test_rowsKeptLoadedOutOfView_data() {
        return [
            { tag: "shift anchor", anchor: true, menu: false },
            { tag: "open link menu", anchor: false, menu: true }
        ]
    }

    function test_rowsKeptLoadedOutOfView(data) {
        makeTab(manyUnits(60))
        var flk = findIn(tab, "flkdeviceList")
        if (data.anchor)
            tab.idFirstShift = 2
        if (data.menu) {
            tab.idSelecting = 2
            tab.tempMenuUserActualSetting = harness
        }
        flk.contentY = flk.contentHeight - flk.height
        waitForRendering(tab)
        verify(rowOf(2) !== null)
        compare(rowOf(3), null)
        // A fold does not unload it either.
        tab.isShowMicrophoneCategory = false
        verify(rowOf(2) !== null)
        tab.idFirstShift = -1
        tab.tempMenuUserActualSetting = null
        compare(rowOf(2), null)
    }

    // A link question stands for a unit whose row is not made (below the
    // view, or in a list made anew): the row, made alone once it comes into
    // view, opens the question's menu and stays made while the menu stands;
    // its making does not read back into whether it is wanted (a binding
    // loop on the row's loadWanted, a QML warning).
    function test_rowMadeUnderALinkQuestionOpensItsMenu() {
        makeTab(manyUnits(60))
        var flk = findIn(tab, "flkdeviceList")
        flk.contentY = delegateOf(50).mapToItem(flk.contentItem, 0, 0).y - flk.height - 5
        settleRows()
        compare(rowOf(50), null)
        tab.idSelecting = 50
        section("Wireless Microphone").categoryDrag = "Wireless Microphone"
        harness.isDropMatchUnit = true
        settleRows()
        // One row's height further: the row of the question alone comes in.
        flk.contentY += 20
        settleRows()
        verify(rowOf(50) !== null)
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null }, waitTimeout, "the link menu opens")
        var menu = tab.tempMenuUserActualSetting
        tryVerify(function () { return menu.visible }, waitTimeout, "the link menu shown")
        flk.contentY = 0
        settleRows()
        verify(rowOf(50) !== null, "the row of the question stays made")
        menu.close()
        harness.isDropMatchUnit = false
        tab.idSelecting = -1
        tab.tempMenuUserActualSetting = null
        settleRows()
        compare(rowOf(50), null)
    }

    function test_deviceSortedFlipsReloadSortedList() {
        makeTab()
        tab.deviceSorted = !tab.deviceSorted
        tab.deviceSorted = !tab.deviceSorted
        compare(appController._callsTo("deviceListCategory"), [[true], [true]])
    }

    function test_autoMatchingEndClearsPendingMatchesOnce() {
        makeTab()
        tab.isAutoMatching = false
        compare(appController._callsTo("clearAutoMatchList").length, 0)
        tab.isAutoMatching = true
        compare(appController._callsTo("clearAutoMatchList").length, 0)
        tab.isAutoMatching = false
        compare(appController._callsTo("clearAutoMatchList").length, 1)
    }

    function test_showingTheTab() {
        makeTab()
        tab.visible = false
        tab.isFocusChannelNameOrFreq = true
        harness.settingQML.currentTabSelect = 2
        tab.visible = true
        compare(tab.isFocusChannelNameOrFreq, false)
        compare(harness.settingQML.currentTabSelect, 0)
        verify(tab.activeFocus)
    }

    function test_languageChangeRereadsTexts() {
        makeTab()
        switchLanguage("japanese")
        compare(tab.subIdentify, qsTranslate("MFDeviceListTab", "Identify"))
        compare(tab.subBtnAddTag, qsTranslate("MFDeviceListTab", "Add"))
        switchLanguage("english")
        compare(tab.subIdentify, "Identify")
        compare(tab.subRbNo, "Software (Exclude Network Settings)")
        compare(tab.subBtnAddTag, "Add")
        compare(tab.subCH, "    Rx")
        compare(findIn(section("Battery Charger"), "headerColumnIdentify").text, "Identify")
    }

    function test_scaleKeepsDraggedColumnWidths() {
        makeTab()
        var id = findIn(section("Battery Charger"), "headerColumnId")
        id.seperatorMoved(20)
        compare(tab.widthColumnId, 200)
        KitTheme.widthScale = 1.5
        compare(tab.widthColumnId, 200)
        compare(tab.widthColumnModelName, 255)
        compare(tab.minWidthColumnId, 210)
        KitTheme.widthScale = 1
    }

    function test_autoMatchScroll_data() {
        return [
            { tag: "short list: to the end", count: 6, target: 5 },
            { tag: "long list: the row on top", count: 60, target: 20 }
        ]
    }

    function test_autoMatchScroll(data) {
        makeTab(manyUnits(data.count))
        var flk = findIn(tab, "flkdeviceList")
        var itemY = findIn(delegateOf(data.target), "deviceMainItem").itemYInFlickable
        var order = []
        function note(name) { return function () { order.push(name) } }
        tab.autoMatchingDeviceIdChanged.connect(note("id"))
        tab.isAutoMatchingChanged.connect(note("isAutoMatching"))
        tab.needMovePosAutoMatchingPopup(9, data.target, "Wireless Microphone")
        if (data.count < 10)
            compare(flk.contentY, Math.max(0, flk.contentHeight - flk.height))
        else
            compare(flk.contentY, itemY)
        compare(tab.autoMatchingDeviceId, data.target)
        compare(tab.autoMatchingUnmatchDeviceDrapId, 9)
        compare(tab.autoMatchingDeviceType, "Wireless Microphone")
        compare(tab.isAutoMatching, true)
        compare(order[order.length - 1], "isAutoMatching")
        // The hand-over prepares the link on the unit's section.
        compare(harness.settingQML.selectingDeviceIndex, data.target - 1)
        compare(section("Wireless Microphone").categoryDrag, "Wireless Microphone")
        var list = findIn(tab, "lvDeviceList_Wireless Microphone")
        compare(list.idDeviceDrag, 9)
        compare(list.idDeviceDragReceive, data.target)
        compare(harness.isDropMatchUnit, true)
    }

    function test_autoMatchForUnknownUnitChangesNothing() {
        makeTab()
        tab.needMovePosAutoMatchingPopup(9, 77, "Wireless Microphone")
        compare(tab.isAutoMatching, false)
        compare(tab.autoMatchingDeviceId, -1)
    }
}
