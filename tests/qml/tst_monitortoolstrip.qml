import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import Spectrall.Test 1.0
import "harness"

// The monitor page view's tool strip and group edit pop-up: page menu, sort,
// tag filter, grouping, edit pop-up, delete and add buttons, alert and
// settings indicators, busy image and the blocking area.
SpectrallTestCase {
    id: testCase
    name: "MonitorToolStrip"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: scopeComponent; MonitorScope {} }

    property var scope: null
    property var view: null
    readonly property var script: ({})
    readonly property int page: 7

    function init() {
        KitTheme.widthScale = 1
        KitTheme.heightScale = 1
        appController._reset()
        // The controller's answers on a new project's Monitor tab.
        appController._situation = "a new project, Monitor tab"
        appController._resetMonitor()
        for (var k in script)
            delete script[k]
        appController.returns = {
            getFirstTagSelected: function () { return script.first !== undefined ? script.first : "" },
            needCalPosMonitorChannels: function () { return script.needLayout === true }
        }
        scope = createTemporaryObject(scopeComponent, testCase)
        scope.settingQML.monitorArrayId = ""
    }

    function o(item, name) {
        return scope.find(item, name)
    }

    function group(id, tiles, props) {
        var list = []
        for (var i = 0; i < tiles; ++i)
            list.push(MonitorTabRecords.tile({ deviceType: "Wireless Microphone", channelName: "CH" + i }))
        var p = { id: id, groupName: "G" + id, groupColor: "#335566", numCol: tiles, numRow: 1,
                  xTmpPos: 20 + 300 * (id % 3), yTmpPos: 20 }
        for (var k in props)
            p[k] = props[k]
        return MonitorTabRecords.group(p, list)
    }

    function makeView(groups, pagesChecked, tags) {
        var pages = appController.monitorPages
        pages[page] = { name: "Stage", groups: groups || [], realW: 0, realH: 0 }
        appController.monitorPages = pages
        if (pagesChecked)
            appController.monitorPagesChecked = pagesChecked
        if (tags)
            appController.tagRecords = tags
        view = scope.make("CustomMonitorWindow.qml", { isMonitorModeScreen: false, isOnlyMonitor: false })
        view.currentPageID = page
        waitForRendering(scope)
        tryVerify(function () { return appController._callsTo("getGroup").length > 0 })
        // What the start set off has run: no reload timer fires later into
        // the call log.
        waitUntil(function () {
            return !o(view, "timerReloadMonitorPage").running && !o(view, "timerReloadMonitorPageChangeW").running
        }, "the view's reload timers have run")
        appController._clearCalls()
        return view
    }

    // ---- Edit pop-up ----
    function test_editPopup() {
        scope.isLimitMode = true
        var g = group(3, 2, { groupName: "Drums", groupColor: "#ff8800" })
        makeView([g])
        var panel = o(view, "groupItem3")
        mouseClick(o(panel, "editGroupArea"))
        verify(!view.isCreateGroup)
        compare(view.currentGroupID, 3)
        compare(String(scope.colorWindowTags.colorMain), "#ff8800")
        compare(scope.isShowModalWindow, 1)
        var popup = o(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        compare(o(view, "ftInputG").text, "Drums")
        o(view, "ftInputG").text = "  Kit  "
        mouseClick(o(view, "btnOKG"))
        compare(appController._callsTo("editGroup"), [[page, 3, "Kit", "#ff8800"]])
        compare(scope.isShowModalWindow, 0)
        verify(o(view, "recMonitorListArea").activeFocus)
    }

    function test_editPopupBlankAndClose() {
        var g = group(3, 2)
        makeView([g])
        view.prepareEditGroup(g)
        o(view, "ftInputG").text = "   "
        mouseClick(o(view, "btnOKG"))
        compare(appController._callsTo("editGroup").length, 0)
        view.prepareEditGroup(g)
        compare(scope.isShowModalWindow, 1)
        scope.colorWindowTags.colorMain = "#00ff00"
        keyClick(Qt.Key_Escape)
        verify(o(view, "menuEditGroupPopup").opened, "Escape keeps it open")
        view.closeEditPopup()
        compare(scope.isShowModalWindow, 0)
        compare(appController._callsTo("editGroup").length, 0)
        compare(g.groupColor, "#335566")
    }

    // After a refused edit the next opening shows the next group's name.
    function test_editPopupNameAtOpening() {
        var a = group(3, 2, { groupName: "Alpha" })
        var b = group(4, 2, { groupName: "Beta", yTmpPos: 300 })
        makeView([a, b])
        view.prepareEditGroup(a)
        var field = o(view, "ftInputG")
        field.text = "ééééééééééé"
        compare(appController.getTextLengthInBytes(field.text) <= 30, true)
        view.closeEditPopup()
        view.prepareEditGroup(b)
        compare(field.text, "Beta")
        view.closeEditPopup()
    }

    function test_byteLimit_data() {
        return [
            { tag: "30 ASCII", text: "abcdefghijabcdefghijabcdefghij", kept: "abcdefghijabcdefghijabcdefghij" },
            { tag: "31 ASCII refused by length", text: "abcdefghijabcdefghijabcdefghijk", kept: "abcdefghijabcdefghijabcdefghij" },
            { tag: "ten three-byte characters", text: "ああああああああああ", kept: "ああああああああああ" }
        ]
    }

    function test_byteLimit(data) {
        makeView([group(3, 2)])
        view.prepareEditGroup(appController.monitorPages[page].groups[0])
        var field = o(view, "ftInputG")
        field.text = ""
        field.forceActiveFocus()
        for (var i = 0; i < data.text.length; ++i)
            field.insert(field.length, data.text[i])
        compare(field.text, data.kept)
        field.insert(field.length, "あ")
        if (data.tag === "ten three-byte characters")
            compare(field.text, data.kept, "the eleventh three-byte character is undone")
        view.closeEditPopup()
    }

    // ---- Grouping ----
    function test_groupButton_data() {
        return [
            { tag: "one selected", selection: "5:", opens: false },
            { tag: "no tag", selection: "5:7:9:", opens: true, name: "Group Name", colour: "#111619" },
            { tag: "tag", selection: "5:7:9:", first: "Vocals;#ff0000", opens: true, name: "Vocals", colour: "#ff0000" },
            // A tag name with a ";" in it (the recording holds none) reaches the group whole.
            { tag: "tag name with a semicolon", selection: "5:7:9:", first: "Vox;1;#fab44b", opens: true,
              name: "Vox;1", colour: "#fab44b", unrecorded: true }
        ]
    }

    function test_groupButton(data) {
        if (data.unrecorded)
            appController._allowAnswerUnlikeController("getFirstTagSelected")
        makeView([group(5, 1), group(7, 1), group(9, 1, { yTmpPos: 300 })])
        script.first = data.first
        scope.settingQML.monitorArrayId = data.selection
        compare(String(o(view, "txtBtnGroup").color), data.opens ? "#ffffff" : "#646c71")
        mouseClick(o(view, "groupBtnArea"))
        compare(o(view, "menuEditGroupPopup").opened, data.opens)
        compare(scope.isShowModalWindow, data.opens ? 1 : 0)
        if (!data.opens)
            return
        verify(view.isCreateGroup)
        compare(view.currentGroupID, -1)
        compare(o(view, "ftInputG").text, data.name)
        compare(String(scope.colorWindowTags.colorMain), data.colour)
        o(view, "ftInputG").text = "N"
        mouseClick(o(view, "btnOKG"))
        compare(appController._callsTo("groupChannelArr"), [[page, "5:7:9:", "N", data.colour]])
        compare(scope.settingQML.monitorArrayId, "")
        compare(scope.isShowModalWindow, 0)
    }

    function test_groupSelectionShrinks() {
        makeView([group(5, 1), group(7, 1)])
        scope.settingQML.monitorArrayId = "5:7:"
        view.prepareCreateGroup(true)
        scope.settingQML.monitorArrayId = "5:"
        mouseClick(o(view, "btnOKG"))
        compare(appController._callsTo("groupChannelArr").length, 0)
    }

    // The page reloaded while the pop-up is open (channels added, another
    // group changed): OK still groups what was picked and is still there.
    function test_groupSelectionThroughReload_data() {
        return [
            { tag: "both kept", after: [5, 7, 9], calls: [[page, "5:7:", "N", "#111619"]] },
            { tag: "one gone", after: [5, 9], calls: [] }
        ]
    }

    function test_groupSelectionThroughReload(data) {
        makeView([group(5, 1), group(7, 1), group(9, 1, { yTmpPos: 300 })])
        scope.settingQML.monitorArrayId = "5:7:"
        view.prepareCreateGroup(true)
        var pages = appController.monitorPages
        pages[page].groups = pages[page].groups.filter(function (g) { return data.after.indexOf(g.id) >= 0 })
        appController.monitorPages = pages
        appController.groupChanged()
        waitUntil(function () { return !o(view, "timerReloadMonitorPage").running }, "the reload has run")
        compare(o(view, "rpGetGroupList").count, data.after.length)
        verify(o(view, "menuEditGroupPopup").opened)
        o(view, "ftInputG").text = "N"
        mouseClick(o(view, "btnOKG"))
        compare(appController._callsTo("groupChannelArr"), data.calls)
        compare(scope.settingQML.monitorArrayId, data.calls.length > 0 ? "" : "5:")
    }

    function test_groupButtonLimited() {
        scope.isLimitMode = true
        makeView([group(5, 1), group(7, 1)])
        compare(o(view, "groupBtn").opacity, 0.3)
        verify(!o(view, "groupBtn").enabled)
    }

    function test_ungroup() {
        var g = group(5, 2, { groupName: "Pair", groupColor: "#123456" })
        makeView([g])
        scope.settingQML.monitorArrayId = "5:"
        view.ungroupGroup(g)
        compare(view.currentGroupID, 5)
        compare(view.currentGroupName, "Pair")
        compare(scope.settingQML.monitorArrayId, "")
        compare(appController._callsTo("unGroup"), [[page, 5]])
    }

    // ---- Page menu ----
    function test_pageListHeight_data() {
        return [ { tag: "10 pages", n: 10, h: 250 }, { tag: "11 pages", n: 11, h: 250 }, { tag: "none", n: 0, h: 0 } ]
    }

    function test_pageListHeight(data) {
        var list = []
        for (var i = 0; i < data.n; ++i)
            list.push(MonitorTabRecords.page(i + 1, "Page " + (i + 1), true))
        makeView([], list)
        compare(o(view, "lvMonitorPopup").height, data.h)
    }

    function test_choosePage_data() {
        return [
            { tag: "orientation differs", needLayout: true, layout: "calTemporaryPos" },
            { tag: "same orientation", needLayout: false, layout: "updatePageRealSize" }
        ]
    }

    function test_choosePage(data) {
        script.needLayout = data.needLayout
        makeView([group(5, 1)], [MonitorTabRecords.page(page, "Stage", true), MonitorTabRecords.page(8, "Foyer", true)])
        scope.settingQML.monitorArrayId = "5:"
        mouseClick(o(view, "btnMonitorArea"))
        tryVerify(function () { return o(view, "menuMonitorPopup").opened })
        var list = o(view, "lvMonitorPopup")
        tryVerify(function () { return list.itemAtIndex(1) !== null })
        mouseClick(list.itemAtIndex(1))
        var calls = appController._calls()
        compare(calls.slice(0, 3), ["needCalPosMonitorChannels", "setCurrentPageIdOfMonitor", data.layout])
        compare(appController._callsTo("needCalPosMonitorChannels"), [[0, 8, false]])
        compare(appController._callsTo("setCurrentPageIdOfMonitor"), [[8]])
        compare(o(view, "txtMonitorChoosen").text, "Foyer")
        compare(view.currentPageID, 8)
        compare(scope.settingQML.monitorArrayId, "")
        tryVerify(function () { return !o(view, "menuMonitorPopup").opened })
        verify(o(view, "recMonitorListArea").activeFocus)
    }

    function test_pageZeroText() {
        makeView([])
        view.currentPageID = 0
        compare(o(view, "txtMonitorChoosen").text, "---")
    }

    // ---- Sort ----
    function test_sort() {
        makeView([group(5, 1)])
        view.chooseSortKey(3, "Frequency")
        compare(appController._callsTo("sortMonitorChannel"), [[page, 3, true]])
        compare(scope.isShowModalWindow, 0)
        view.chooseSortKey(3, "Frequency")
        compare(appController._callsTo("sortMonitorChannel").length, 1, "same key: no sort")
        compare(o(view, "txtSortChoosen").text, "Frequency")
        mouseClick(o(view, "imgAscendingArea"))
        verify(o(view, "monitorSort_waitingImage").visible)
        compare(scope.isShowModalWindow, 1)
        tryVerify(function () { return !o(view, "monitorSort_waitingImage").visible })
        compare(view.isAscending, false)
        compare(appController._callsTo("sortMonitorChannel")[1], [page, 3, false])
        compare(scope.isShowModalWindow, 0)
        appController.refreshProjectChanged()
        compare(o(view, "txtSortChoosen").text, "Frequency", "kept over a project reload")
    }

    // The busy image goes also when the sort refresh returns early.
    function test_sortInactiveView() {
        makeView([group(5, 1)])
        view.isOnlyMonitor = true
        mouseClick(o(view, "imgAscendingArea"))
        compare(scope.isShowModalWindow, 1)
        tryVerify(function () { return view.isAscending === false })
        tryVerify(function () { return !o(view, "monitorSort_waitingImage").visible })
        compare(scope.isShowModalWindow, 0)
        compare(appController._callsTo("sortMonitorChannel").length, 0)
    }

    function test_sortLimited() {
        scope.isLimitMode = true
        makeView([group(5, 1)])
        compare(o(view, "sort").opacity, 0.3)
        verify(!o(view, "sort").enabled)
    }

    // ---- Tag filter ----
    function test_tagChip() {
        var tags = [MonitorTabRecords.tag(1, "Vocals", "#ff0000"), MonitorTabRecords.tag(2, "Drums", "#00ff00")]
        makeView([group(5, 1)], null, tags)
        scope.settingQML.monitorArrayId = "5:"
        mouseClick(o(view, "tagChip1"))
        verify(tags[1].tagSelectedMonitorWindow)
        verify(!o(o(view, "tagChip1"), "recTagItemBackground").visible)
        compare(appController._calls().filter(function (n) { return n !== "getPageAreaRealW" && n !== "getPageAreaRealH" }),
                ["getFirstTagSelected", "chgFilterTagsMonitorWindow", "calTemporaryPos", "getGroup"])
        compare(scope.settingQML.monitorArrayId, "")
        appController._clearCalls()
        mouseClick(o(view, "rbTagsOr"))
        compare(appController._callsTo("setAndFilterTagsMonitorWindow"), [[false]])
        compare(appController._callsTo("chgFilterTagsMonitorWindow").length, 1)
        verify(!view.andFilterTag)
        mouseClick(o(view, "rbTagsOr"))
        compare(appController._callsTo("chgFilterTagsMonitorWindow").length, 2, "a click on the checked one filters again")
    }

    function test_addTag_data() {
        return [ { tag: "full", limit: false, opened: true }, { tag: "limited", limit: true, opened: false } ]
    }

    function test_addTag(data) {
        scope.isLimitMode = data.limit
        makeView([])
        mouseClick(o(view, "selectTag"))
        compare(appController._calls().filter(function (n) { return n.indexOf("windowTags.") === 0 }),
                data.opened ? ["windowTags.visible", "windowTags.raise", "windowTags.requestActivate"] : [])
    }

    function test_tagGround_data() {
        return [
            { tag: "full", only: false, bg: 1, colour: "#1b2328" },
            { tag: "monitor-only dark", only: true, bg: 0, colour: "#1b2328" },
            { tag: "monitor-only light", only: true, bg: 1, colour: "#455c67" }
        ]
    }

    function test_tagGround(data) {
        makeView([])
        view.isOnlyMonitor = data.only
        view.bgColor = data.bg
        compare(String(o(view, "recTag").color), data.colour)
    }

    // ---- Delete and add buttons ----
    function test_buttons_data() {
        return [
            { tag: "page and selection", limit: false, page: 7, sel: "3:", del: true, add: true, cover: false },
            { tag: "no selection", limit: false, page: 7, sel: "", del: false, add: true, cover: true },
            { tag: "no page", limit: false, page: 0, sel: "3:", del: false, add: false, cover: true },
            { tag: "limited", limit: true, page: 7, sel: "3:", del: false, add: false, cover: true }
        ]
    }

    function test_buttons(data) {
        scope.isLimitMode = data.limit
        makeView([])
        view.currentPageID = data.page
        scope.settingQML.monitorArrayId = data.sel
        compare(o(view, "btnDeleteChannel").enabled, data.del)
        compare(o(view, "btnDeleteChannel").opacity, data.del ? 1 : 0.3)
        compare(o(view, "btnAddChannel").enabled, data.add)
        compare(o(view, "deleteGreyCover").visible, data.cover)
        if (data.cover)
            compare(o(view, "deleteGreyCover").opacity, data.limit ? 1 : 0.3)
    }

    function test_deleteQuestion() {
        makeView([group(3, 1), group(7, 1)])
        scope.settingQML.monitorArrayId = "3:7:"
        mouseClick(o(view, "deleteChannelArea"))
        var dialog = view.deleteQuestion
        verify(dialog !== null)
        compare(dialog.title, "Delete channel")
        compare(scope.isShowModalWindow, 1)
        dialog.rejected()
        compare(scope.settingQML.monitorArrayId, "3:7:")
        compare(scope.isShowModalWindow, 0)
        mouseClick(o(view, "deleteChannelArea"))
        scope.settingQML.monitorArrayId = "9:"
        view.deleteQuestion.accepted()
        compare(appController._callsTo("deleteGroupArr"), [[page, "3:7:"]])
        compare(scope.settingQML.monitorArrayId, "")
        compare(scope.isShowModalWindow, 0)
    }

    function test_addChannel() {
        makeView([])
        mouseClick(o(view, "addChannelArea"))
        compare(scope.windowAddChannel.currentPage, page)
        compare(scope.windowAddChannel.currentTab_index, 2)
        compare(appController._calls().filter(function (n) { return n.indexOf("windowAddChannel.") === 0 }),
                ["windowAddChannel.visible", "windowAddChannel.raise", "windowAddChannel.requestActivate"])
    }

    function test_buttonScale() {
        KitTheme.widthScale = 0.4
        KitTheme.heightScale = 0.4
        makeView([])
        compare(o(view, "btnDeleteChannel").width, 20)
        compare(o(view, "deleteChannel").width, 25)
    }

    // ---- Indicators ----
    function test_alert_data() {
        return [ { tag: "full", limit: false, label: true },
                 { tag: "limited: still viewable, no label", limit: true, label: false } ]
    }

    function test_alert(data) {
        scope.isLimitMode = data.limit
        makeView([])
        verify(!o(view, "recAlertText").visible)
        appController.alertWarningChanged("x")
        compare(o(view, "recAlertText").visible, data.label)
        mouseClick(o(view, "alertArea"))
        compare(appController._callsTo("showPopupWarning").length, 1)
        verify(!o(view, "recAlertText").visible)
        mouseClick(o(view, "alertArea"))
        compare(appController._callsTo("showPopupWarning").length, 1, "nothing waiting: nothing opens")
    }

    // The lit badge stays on the tool strip: it covers neither the page
    // area nor the Group and settings buttons, and points at the alert button.
    function test_alertBadgePlace_data() {
        return [ { tag: "scale 1", scale: 1 }, { tag: "scale 0.6", scale: 0.6 }, { tag: "scale 1.5", scale: 1.5 } ]
    }

    function test_alertBadgePlace(data) {
        KitTheme.widthScale = data.scale
        KitTheme.heightScale = data.scale
        makeView([])
        appController.alertWarningChanged("x")
        var badge = o(view, "recAlertText")
        verify(badge.visible)
        function box(name) {
            var item = o(view, name)
            var p = item.mapToItem(view, 0, 0)
            return { x: p.x, y: p.y, w: item.width, h: item.height }
        }
        var b = box("recAlertText")
        function apart(a, c) { return a.x + a.w <= c.x || c.x + c.w <= a.x || a.y + a.h <= c.y || c.y + c.h <= a.y }
        verify(b.y + b.h <= box("pagesArea").y, "badge reaches " + (b.y + b.h) + ", page area at " + box("pagesArea").y)
        verify(b.x >= 0 && b.y >= 0 && b.x + b.w <= view.width, JSON.stringify(b))
        verify(apart(b, box("groupBtn")), "over the Group button")
        verify(apart(b, box("recMonitorSetting")), "over the settings button")
        var button = box("recAlertBtn")
        verify(b.x < button.x + button.w / 2 && button.x + button.w / 2 < b.x + b.w, "points at the alert button")
    }

    function test_alertHover() {
        makeView([])
        mouseMove(o(view, "alertArea"), 5, 5)
        compare(String(o(view, "imgAlert").source), "qrc:/resource/AlertIcon.png")
        mouseMove(view, 600, 600)
        view.isDisplayIconWarning = true
        mouseMove(o(view, "alertArea"), 5, 5)
        tryCompare(o(view, "imgAlert"), "source", "qrc:/resource/AlertIcon_Selected.png")
        mouseMove(view, 600, 600)
        tryCompare(o(view, "imgAlert"), "source", "qrc:/resource/AlertIcon.png")
    }

    function test_monitorSetting_data() {
        return [ { tag: "full", limit: false, opens: true }, { tag: "limited", limit: true, opens: false } ]
    }

    function test_monitorSetting(data) {
        scope.isLimitMode = data.limit
        makeView([])
        mouseClick(o(view, "monitorSettingArea"))
        compare(appController._calls().filter(function (n) { return n.indexOf("windowMonitorSetting.") === 0 }),
                data.opens ? ["windowMonitorSetting.visible", "windowMonitorSetting.raise",
                              "windowMonitorSetting.requestActivate"] : [])
        if (data.opens)
            compare(scope.windowMonitorSetting.currentPageId, page)
    }

    function test_blockingArea() {
        var g = group(3, 1)
        makeView([g])
        view.prepareEditGroup(g)
        tryVerify(function () { return o(view, "menuEditGroupPopup").opened })
        verify(o(view, "editPopupBlocker").visible)
        mouseClick(o(view, "groupItem3"), 10, 10)
        compare(scope.settingQML.monitorArrayId, "")
        view.closeEditPopup()
    }

    // A dragged pop-up opens again where it was left.
    function test_editPopupDrag() {
        var g = group(3, 2)
        makeView([g])
        view.prepareEditGroup(g)
        var popup = o(view, "menuEditGroupPopup")
        tryVerify(function () { return popup.opened })
        var x0 = popup.x, y0 = popup.y
        var title = o(view, "editGroupTitle")
        mousePress(title, 50, 10)
        mouseMove(title, 90, 30)
        mouseRelease(title, 90, 30)
        verify(popup.x !== x0 || popup.y !== y0)
        var x1 = popup.x, y1 = popup.y
        view.closeEditPopup()
        view.prepareEditGroup(g)
        compare(popup.x, x1)
        compare(popup.y, y1)
        view.closeEditPopup()
        compare(scope.isShowModalWindow, 0)
    }
}
