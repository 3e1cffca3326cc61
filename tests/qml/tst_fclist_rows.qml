import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The channel list of the Frequency Coordination tab: controller wiring,
// rows built only where they are seen, the display cells, the column header,
// the selection by mouse and the tag filter bar.
FcListTestCase {
    name: "FcListRows"

    // ---- Wiring ----

    function test_signalTable_data() {
        return [
            // check: reads of isCheckChanelList, the tab's own handler of unitChanged included
            { tag: "unitChanged on this tab", signal: "unitChanged", tab: 1, reload: true, reset: true, check: 2 },
            { tag: "unitChanged on another tab", signal: "unitChanged", tab: 0, reload: false, reset: false, check: 1 },
            { tag: "channelOfChannelListChanged", signal: "channelOfChannelListChanged", tab: 1, reload: true, reset: true,
              check: 1 },
            { tag: "deviceOfUnmatchedDeviceDetectedChanged", signal: "deviceOfUnmatchedDeviceDetectedChanged", tab: 1,
              reload: true, reset: false, check: 1 },
            { tag: "infoChannelOfChanged", signal: "infoChannelOfChanged", tab: 1, reload: true, reset: false, check: 0 },
            { tag: "inclusionItemChanged", signal: "inclusionItemChanged", tab: 1, reload: true, reset: false, check: 1 }
        ]
    }

    function test_signalTable(data) {
        makeHost(3)
        host.settingQML.currentTabSelect = data.tab
        clickRow(1)
        compare(host.settingQML.channelArrayId, "2:")
        var flag = list.needUpdateChannelInfo
        appController._clearCalls()
        appController[data.signal]()
        compare(appController._callsTo("channelList").length, data.reload ? 1 : 0, "list reloaded")
        compare(appController._callsTo("isCheckChanelList").length, data.check, "channel flag read")
        compare(host.settingQML.channelArrayId, data.reset ? "" : "2:", "selection")
        compare(list.idFirstShift, data.reset ? -1 : 2, "anchor id")
        if (data.signal === "unitChanged")
            compare(list.needUpdateChannelInfo, data.tab === 1 ? !flag : flag)
        if (data.signal === "inclusionItemChanged")
            compare(appController._calls()[0], "updateInclusionOfChannelList")
    }

    function test_anchorFoundAgain() {
        makeHost(3, { getIndexChannelFromChannelID: function (id) { return id === 2 ? 0 : -1 } })
        clickRow(1)
        appController.deviceOfUnmatchedDeviceDetectedChanged()
        compare(appController._callsTo("getIndexChannelFromChannelID"), [[2]])
        compare(list.indexFirstShift, 0)
        compare(host.settingQML.channelArrayId, "2:")
    }

    // A check's outcome is told either way: a hit asks for a plan, a clean
    // set says nothing was found.
    function test_coordinationNeededMessage_data() {
        return [
            { tag: "hit", signal: "needExcecuteCoordinationSignal",
              message: "Please calculate Frequency Coordination" },
            { tag: "nothing found", signal: "frequencyCheckFoundNothing",
              message: "No interference found" }
        ]
    }

    function test_coordinationNeededMessage(data) {
        makeHost(1)
        appController[data.signal]()
        compare(list.isDlgMsgShowing, true)
        var box = list.coordinationMessage
        verify(box !== null)
        compare([box.title, box.message], ["Frequency Check Result", data.message])
        box.accepted()
        compare(list.isDlgMsgShowing, false)
        compare(box.visible, false)
        tryVerify(function () { return list.coordinationMessage === null }, 10000, "destroyed after OK")
    }

    function test_refreshSetsCombine_data() {
        return [{ tag: "and", value: true, and: true }, { tag: "or", value: false, and: false }]
    }

    function test_refreshSetsCombine(data) {
        makeHost(2)
        appController.returns.getFilterTagChannelListSpecial = data.value
        list.refreshProject()
        compare(find(list, "rbTagsAnd").checked, data.and)
        compare(find(list, "rbTagsOr").checked, !data.and)
    }

    // ---- Rows ----

    function test_rowsBuiltWhereSeen() {
        makeHost(200)
        var flk = find(list, "flkchannelList")
        var h = list.heightChannel
        var visibleRows = Math.ceil(flk.height / h)
        compare(builtRows(), Array.apply(null, Array(visibleRows)).map(function (x, i) { return i }))
        // Scrolled so that row 10 ends exactly on the window's top edge.
        flk.contentY = 11 * h
        waitForRendering(list)
        var rows = builtRows()
        compare(rows[0], 0, "row 0 stays built")
        verify(rows.indexOf(10) < 0, "a row ending on the top edge is not built")
        verify(rows.indexOf(11) >= 0)
        var last = 11 + Math.ceil(flk.height / h) - 1
        verify(rows.indexOf(last) >= 0)
        verify(rows.indexOf(last + 1) < 0, "a row starting on the bottom edge is not built")
        compare(rows.length, 1 + (last - 11 + 1))
    }

    // Scrolled to its end, the list shows its last row whole above the
    // round buttons that float over its bottom right, however many rows
    // there are (a list just too long for the buttons included).
    function test_lastRowClearOfButtons_data() {
        return [
            { tag: "14 rows, about the list's height", count: 14 },
            { tag: "15 rows, one more", count: 15 },
            { tag: "60 rows", count: 60 }
        ]
    }

    function test_lastRowClearOfButtons(data) {
        makeHost(data.count)
        var flk = find(list, "flkchannelList")
        flk.contentY = flk.contentHeight - flk.height
        waitForRendering(list)
        var last = row(data.count - 1)
        verify(last !== null, "the last row is built")
        var lastBottom = last.mapToItem(list, 0, last.height).y
        var flkBottom = flk.mapToItem(list, 0, flk.height).y
        verify(lastBottom <= flkBottom, "last row ends at " + lastBottom + ", the list at " + flkBottom)
        var buttonsTop = ["deleteChannel", "addChannel", "importChannel"].map(function (n) {
            return find(list, n).mapToItem(list, 0, 0).y
        })
        verify(lastBottom <= Math.min.apply(Math, buttonsTop),
               "last row ends at " + lastBottom + ", the buttons start at " + buttonsTop)
    }

    // Wherever the list is scrolled, and however low the panel, the round
    // buttons cover no part of a row that the list shows.
    function test_buttonsCoverNoRow_data() {
        return [
            { tag: "tall list, top", count: 30, height: 600, at: 0 },
            { tag: "tall list, middle", count: 30, height: 600, at: 0.5 },
            { tag: "tall list, end", count: 30, height: 600, at: 1 },
            { tag: "low list, top", count: 30, height: 185, at: 0 },
            { tag: "low list, end", count: 30, height: 185, at: 1 },
            { tag: "low list, one row", count: 1, height: 185, at: 0 }
        ]
    }

    function test_buttonsCoverNoRow(data) {
        makeHost(data.count)
        host.tab.channelListGrowth += data.height - list.height
        compare(list.height, data.height)
        var flk = find(list, "flkchannelList")
        flk.contentY = Math.round((flk.contentHeight - flk.height) * data.at)
        waitForRendering(list)
        var view = flk.mapToItem(list, 0, 0, flk.width, flk.height)
        var buttons = ["deleteChannel", "addChannel", "importChannel"].map(function (n) {
            var b = find(list, n)
            return b.mapToItem(list, 0, 0, b.width, b.height)
        })
        var shown = 0
        findAll(find(list, "lvChannelList"), "recChannelListItem").forEach(function (r) {
            var box = r.mapToItem(list, 0, 0, r.width, r.height)
            var left = Math.max(box.x, view.x), right = Math.min(box.x + box.width, view.x + view.width)
            var top = Math.max(box.y, view.y), bottom = Math.min(box.y + box.height, view.y + view.height)
            if (right <= left || bottom <= top)
                return
            ++shown
            buttons.forEach(function (b, i) {
                var apart = right <= b.x || b.x + b.width <= left || bottom <= b.y || b.y + b.height <= top
                verify(apart, "row " + r.itemIndex + " (" + [left, top, right, bottom] + ") under button " + i
                              + " (" + [b.x, b.y, b.x + b.width, b.y + b.height] + ")")
            })
        })
        verify(shown > 0, "the list shows a row")
    }

    // A model and band name longer than its column ends in "…" before the
    // lock icon of the frequency column; a short one shows whole.
    function test_modelNameClearOfLock_data() {
        return [
            { tag: "short", model: "M", band: "B", elided: false },
            { tag: "long", model: "Analog IEM", band: "470-608", elided: true }
        ]
    }

    function test_modelNameClearOfLock(data) {
        makeHost(1, { channelList: [CoordinationRecords.channel({ id: 1, modelName: data.model, bandName: data.band,
                                                                  txPower: 0 })] })
        list.widthColumnModelName = 125
        waitForRendering(list)
        var text = find(row(0), "txtChannelDetailModelName")
        var lock = find(row(0), "imgChannelDetailColumnFrequency")
        compare(text.truncated, data.elided)
        var textRight = text.mapToItem(list, 0, 0).x + text.paintedWidth
        verify(textRight <= lock.mapToItem(list, 0, 0).x, "the name ends at " + textRight + ", the lock starts at "
               + lock.mapToItem(list, 0, 0).x)
    }

    function test_anchorRowStaysBuilt() {
        makeHost(200)
        clickRow(2)
        var flk = find(list, "flkchannelList")
        flk.contentY = 50 * list.heightChannel
        waitForRendering(list)
        verify(builtRows().indexOf(2) >= 0, "the anchor's row stays")
        list.freeAreaClicked()
        waitForRendering(list)
        verify(builtRows().indexOf(2) < 0, "dropped once the anchor is cleared")
    }

    function test_displayCells() {
        channels = []
        makeHost(0)
        var records = [CoordinationRecords.channel({ id: 7, modelName: "M", bandName: "B", txPower: 0, matchedStatus: true,
                                                     networkDeviceID: 12, rx: "2" }),
                       CoordinationRecords.channel({ id: 17, modelName: "KLV", bandName: "A", txPower: 50,
                                                     matchedStatus: false }),
                       // Of a band without TX power rows.
                       CoordinationRecords.channel({ id: 18, modelName: "Own", bandName: "A1", txPower: -1 })]
        appController.returns.channelList = records
        appController.infoChannelOfChanged()
        waitForRendering(list)
        compare(find(row(0), "txtChannelDetailModelName").text, "M(B)")
        compare(find(row(0), "txtChannelDetailTxPower").text, "0mW")
        compare(find(row(1), "txtChannelDetailTxPower").text, "50mW")
        compare(find(row(2), "txtChannelDetailTxPower").text, "--")
        compare(find(row(0), "txtChannelDetailID").text, "12")
        compare(find(row(0), "txtChannelDetailRx").text, "2")
        compare(String(find(row(0), "imgItemMatchedStatus").source), "qrc:/resource/PlugIcon.png")
        compare(String(find(row(1), "imgItemMatchedStatus").source), "qrc:/resource/UnPlugIcon.png")
        // Ids are matched whole: "17:" selects 17, not 7.
        host.settingQML.channelArrayId = "17:"
        compare([find(row(0), "recRowItem").visible, find(row(1), "recRowItem").visible], [false, true])
        host.settingQML.channelArrayId = "17:7:"
        compare([find(row(0), "recRowItem").visible, find(row(1), "recRowItem").visible], [true, true])
    }

    function test_groupChannelText_data() {
        return [
            { tag: "both blank", group: "-1", channel: "-1", series: 2, text: "--/--" },
            { tag: "blank group", group: "-1", channel: "5", series: 2, text: "--/5" },
            { tag: "blank channel", group: "2", channel: "-1", series: 2, text: "2/--" },
            { tag: "Wren", group: "3", channel: "12", series: 2, text: "3/12" },
            { tag: "empty texts", group: "", channel: "", series: 2, text: "--/--" },
            // A Lark's group is counted from 1 and shown by its name, as the
            // Device List shows it.
            { tag: "Lark", group: "3", channel: "12", series: 1, text: "BC/12" },
            { tag: "Lark, two digits", group: "03", channel: "12", series: 1, text: "BC/12" },
            { tag: "Lark, last group", group: "17", channel: "1", series: 1, text: "B6/1" },
            { tag: "Lark, group by name", group: "B2", channel: "7", series: 1, text: "B2/7" },
            { tag: "Lark, blank", group: "", channel: "", series: 1, text: "--/--" },
            { tag: "Lark, no such group", group: "18", channel: "4", series: 1, text: "--/4" }
        ]
    }

    function test_groupChannelText(data) {
        makeHost(0, { getDeviceSeries: data.series })
        var record = CoordinationRecords.channel({ id: 1, modelName: "M", bandName: "B", group: data.group,
                                                   channel: data.channel, channelName: "ABCDEFGHIJ" })
        appController.returns.channelList = [record]
        appController.infoChannelOfChanged()
        waitForRendering(list)
        compare(find(row(0), "txtChannelDetailGroupChannel").text, data.text)
        compare(find(row(0), "txtChannelDetailChannelName").text, "ABCDEFGH", "cut after eight characters")
        // The cells take no click: it selects the row.
        mouseClick(find(row(0), "txtChannelDetailGroupChannel"))
        compare(host.settingQML.channelArrayId, "1:")
    }

    // ---- Header ----

    // Separator drags of the Inclusion Group column (275, minimum 255).
    function test_resizeRule_data() {
        return [
            { tag: "wider", width: 275, min: 255, move: 30, result: 305 },
            { tag: "stops at the minimum", width: 275, min: 255, move: -50, result: 255 },
            { tag: "narrower", width: 275, min: 255, move: -10, result: 265 },
            { tag: "at the minimum", width: 255, min: 255, move: -5, result: 255 }
        ]
    }

    function test_resizeRule(data) {
        makeHost(1)
        compare(list.resizedWidth(data.width, data.min, data.move), data.result)
    }

    function test_headerDrag() {
        makeHost(3)
        var header = find(list, "headerColumnInclusionGroup")
        compare(header.width, 275)
        header.seperatorMoved(-50)
        compare(list.widthColumnInclusionGroup, 255)
        header.seperatorMoved(40)
        compare(list.widthColumnInclusionGroup, 295)
        compare(header.width, 295, "the header follows")
        waitForRendering(list)
        compare(find(row(0), "rowChannelDetail").children[10].width, 295, "the cells follow")
    }

    function test_sortHeaders_data() {
        return [
            { tag: "Model Name (Band)", header: "headerColumnModelName", index: 4 },
            { tag: "Channel Name", header: "headerColumnChannelName", index: 1 },
            { tag: "Multi Point", header: "headerColumnMultiPoint", index: 3 },
            { tag: "ID", header: "headerColumnId", index: 5 },
            { tag: "TX Power", header: "headerColumnTxPower", index: 6 },
            { tag: "Stability", header: "headerColumnStability", index: 7 },
            { tag: "Frequency", header: "headerColumnFrequency", index: 2 }
        ]
    }

    function test_sortHeaders(data) {
        makeHost(3)
        var header = find(list, data.header)
        mouseClick(header, 20, header.height / 2)
        mouseClick(find(list, "headerColumnId") === header ? find(list, "headerColumnRx") : find(list, "headerColumnId"),
                   10, 5)
        mouseClick(header, 20, header.height / 2)
        var own = appController._callsTo("sortChannelList").filter(function (a) { return a[0] === data.index })
        compare(own, [[data.index, true], [data.index, false]])
    }

    function test_frequencySortAfterEdit() {
        makeHost(3)
        list.editFrequency = true
        var header = find(list, "headerColumnFrequency")
        mouseClick(header, 20, header.height / 2)
        compare(appController._callsTo("sortChannelList"), [])
        compare(list.editFrequency, false)
        mouseClick(header, 20, header.height / 2)
        compare(appController._callsTo("sortChannelList"), [[2, false]])
    }

    function test_headersWithoutSort() {
        makeHost(3);
        ["headerColumnStatusIcon", "headerColumnGroupChannel", "headerColumnRx", "headerColumnInclusionGroup",
         "headerColumnPriority", "headerColumnChannelTag"].forEach(function (name) {
            var header = find(list, name)
            mouseClick(header, 20, header.height / 2)
        })
        compare(appController._calls(), [])
    }

    function test_multiPointHidden() {
        makeHost(3)
        host.settingQML.isMultiPointEnable = false
        waitForRendering(list)
        compare(find(list, "headerColumnMultiPoint").visible, false)
        var group = find(list, "headerColumnGroupChannel"), id = find(list, "headerColumnId")
        compare(id.x, group.x + group.width)
        host.settingQML.isMultiPointEnable = true
    }

    function test_texts() {
        makeHost(1)
        compare(["txtTagsLabel", "rbTagsAnd", "rbTagsOr", "txtBtnAddTag", "channelListHeader", "headerColumnModelName",
                 "headerColumnFrequency", "headerColumnChannelName", "headerColumnGroupChannel", "headerColumnMultiPoint",
                 "headerColumnId", "headerColumnRx", "headerColumnTxPower", "headerColumnStability",
                 "headerColumnInclusionGroup", "headerColumnPriority", "headerColumnChannelTag", "headerColumnStatusIcon"]
                .map(function (n) { return find(list, n).text }),
                ["#tags", "and", "or", "Add", "Channels", "Model Name (Band)", "Frequency", "Channel Name", "Group/Channel",
                 "Multi Point", "ID", "Rx", "TX Power", "Stability", "Inclusion Group", "Priority", "Channel Tags", ""])
    }

    // ---- Selection ----

    function test_selection() {
        makeHost(10)
        var s = host.settingQML
        clickRow(4)
        compare([s.channelArrayId, list.idFirstShift, list.indexFirstShift], ["5:", 5, 4])
        // Ctrl+click a, b, c; then b, then a.
        clickRow(1, Qt.ControlModifier)
        clickRow(2, Qt.ControlModifier)
        compare(s.channelArrayId, "5:2:3:")
        clickRow(4, Qt.ControlModifier)
        compare(s.channelArrayId, "2:3:")
        clickRow(1, Qt.ControlModifier)
        compare(s.channelArrayId, "3:")
        compare(list.idFirstShift, 2, "the last Ctrl+click is the anchor")
        clickRow(2, Qt.ControlModifier)
        compare([s.channelArrayId, s.idChannelSelected, find(list, "lvChannelList").currentIndex], ["", -1, -1])
        compare(list.idFirstShift, 3, "the row stays anchor")
        // Shift ranges from the anchor on row 3.
        clickRow(3)
        clickRow(7, Qt.ShiftModifier)
        compare(s.channelArrayId, "4:5:6:7:8:")
        clickRow(1, Qt.ShiftModifier)
        compare(s.channelArrayId, "2:3:4:")
        clickRow(3, Qt.ShiftModifier)
        compare(s.channelArrayId, "4:")
        // Ctrl+Shift acts as Ctrl.
        clickRow(6, Qt.ControlModifier | Qt.ShiftModifier)
        compare(s.channelArrayId, "4:7:")
        // A right click changes nothing; the free area clears.
        clickRow(0, Qt.NoModifier, Qt.RightButton)
        compare(s.channelArrayId, "4:7:")
        mouseClick(find(list, "maFreeArea"), 20, 5, Qt.RightButton)
        compare([s.channelArrayId, list.idFirstShift, list.indexFirstShift, list.idLastUpOrDown], ["", -1, -1, -1])
    }

    function test_shiftWithoutAnchor() {
        makeHost(5)
        list.isCtrA = true
        clickRow(2, Qt.ShiftModifier)
        compare(host.settingQML.channelArrayId, "3:")
        compare(list.idFirstShift, 3)
        compare(list.isCtrA, true)
    }

    // With a tag filter the view shows ids 2, 5 and 9: ranges count those rows only.
    function test_shiftRangeOnFilteredView() {
        makeHost(10)
        var shown = [channels[1], channels[4], channels[8]]
        appController.returns.channelList = shown
        appController.infoChannelOfChanged()
        waitForRendering(list)
        clickRow(0)
        clickRow(2, Qt.ShiftModifier)
        compare(host.settingQML.channelArrayId, "2:5:9:")
        compare(appController._callsTo("getListShiftChannelId"), [])
    }

    // ---- Tag bar ----

    function test_tagBar() {
        var tags = [CoordinationRecords.tag({ tagID: 1, tagName: "Stage", tagColor: "#ff0000", tagSelectedChannel: false }),
                    CoordinationRecords.tag({ tagID: 2, tagName: "IEM", tagColor: "#00ff00", tagSelectedChannel: true })]
        makeHost(2, { getTagList: tags })
        var chips = findAll(list, "btnTagItem")
        compare(chips.length, 2)
        compare(findAll(list, "recTagItemBackground").map(function (v) { return v.visible }), [true, false])
        mouseClick(chips[0])
        compare(tags[0].tagSelectedChannel, true)
        compare(appController._calls(), ["channelList"])
        appController._clearCalls()
        mouseClick(find(list, "rbTagsOr"))
        compare(appController._calls(), ["setAndFilterTagsChannelList", "channelList"])
        compare(appController._callsTo("setAndFilterTagsChannelList"), [[false]])
        appController._clearCalls()
        mouseClick(find(list, "rbTagsAnd"))
        compare(appController._callsTo("setAndFilterTagsChannelList"), [[true]])
        appController._clearCalls()
        mouseClick(find(list, "btnAddTag"))
        compare(appController._calls(), ["windowTags.visible", "windowTags.raise", "windowTags.requestActivate"])
        // Tab leads from the radio buttons to Add, and Space brings the
        // (already shown) tags window up again.
        appController._clearCalls()
        find(list, "rbTagsOr").forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(find(list, "btnAddTag").activeFocus)
        keyClick(Qt.Key_Space)
        compare(appController._calls(), ["windowTags.raise", "windowTags.requestActivate"])
        appController.returns.getTagList = [tags[0]]
        appController.tagListChanged()
        compare(findAll(list, "btnTagItem").length, 1)
    }

    // The overlay covers the panel while one of its own boxes is open,
    // whatever other modal windows are counted.
    function test_lockOverlay_data() {
        return [{ tag: "modal count 2", count: 2, dialog: false, blocked: false },
                { tag: "own box", count: 0, dialog: true, blocked: true },
                { tag: "own box and another window", count: 3, dialog: true, blocked: true }]
    }

    function test_lockOverlay(data) {
        makeHost(3)
        host.isShowModalWindow = data.count
        list.isDlgMsgShowing = data.dialog
        clickRow(1)
        compare(host.settingQML.channelArrayId, data.blocked ? "" : "2:")
        list.isDlgMsgShowing = false
        host.isShowModalWindow = 0
    }
}
