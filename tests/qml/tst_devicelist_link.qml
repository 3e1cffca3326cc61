import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Found devices dragged onto the Device List tab: the drag text, the
// decisions of a row and of the blank strip, the previews, the link menu
// and the unlink menu.
DeviceListTestCase {
    name: "DeviceListLink"

    readonly property string matching: "9:new:R1(A):192.168.0.5:Wireless Microphone:mac5:5"

    function units() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 1, modelName: "KLV-PWR6N", bandName: "", isSimple: true } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 4, modelName: "R1", bandName: "A", ipAddress: "192.168.0.5", deviceID: 5, macAddress: "mac5", isSimple: true },
                  { id: 6, modelName: "R1", bandName: "A", ipAddress: "192.168.0.6", deviceID: 6, matchedStatus: true, isSimple: true },
                  { id: 8, modelName: "R2", bandName: "B", ipAddress: "192.168.0.8", deviceID: 8, isSimple: true } ] }
        ]
    }

    function makeLinkTab(powered) {
        makeTab(units())
        var found = DeviceListRecords.categories([{ categoryName: "Battery Charger", devices: [
                { id: 900, modelName: "KLV-PWR6N", bandName: "X", ipAddress: "10.0.0.9", deviceID: 5,
                  devicePowerStatus: powered !== false } ] }])[0].subDevice[0]
        appController.draggingUnit = found
        appController.previewDeviceChanged()
        harness.settingQML.isMovingDeviceToDevTab = true
        appController._clearCalls()
        return tab
    }

    function test_parser_data() {
        return [
            { tag: "canonical", text: "9:new:R1(A):1.2.3.4:Wireless Microphone:aa-bb:5",
              result: { id: 9, kind: "new", modelBand: "R1(A)", ip: "1.2.3.4", category: "Wireless Microphone", mac: "aa-bb", deviceId: "5" } },
            { tag: "colon in the model", text: "9:matched:AB:C(X):1.2.3.4:In-Ear Monitor:m:7",
              result: { id: 9, kind: "matched", modelBand: "AB:C(X)", ip: "1.2.3.4", category: "In-Ear Monitor", mac: "m", deviceId: "7" } },
            { tag: "six fields", text: "9:new:R1(A):1.2.3.4:Wireless Microphone:5", result: null },
            { tag: "unknown kind", text: "9:foo:R1(A):1.2.3.4:Wireless Microphone:m:5", result: null },
            { tag: "unknown category", text: "9:new:R1(A):1.2.3.4:Speaker:m:5", result: null },
            { tag: "id not a number", text: "x:new:R1(A):1.2.3.4:Wireless Microphone:m:5", result: null },
            { tag: "device ID not a number", text: "9:new:R1(A):1.2.3.4:Wireless Microphone:m:5a", result: null }
        ]
    }

    function test_parser(data) {
        makeTab([])
        compare(tab.parseDragText(data.text), data.result)
    }

    function test_foreignTextIsIgnored() {
        makeLinkTab()
        compare(tab.rowDrop(rowOf(4), "hello:world", Qt.CopyAction, false), false)
        compare(appController._calls().filter(function (n) { return n !== "isDraggingDevicePowerON" }), [])
    }

    function test_guards_data() {
        return [
            { tag: "modal window open", count: 1, moving: true, text: matching },
            { tag: "not our drag", count: 0, moving: false, text: matching },
            { tag: "no text", count: 0, moving: true, text: "" }
        ]
    }

    function test_guards(data) {
        makeLinkTab()
        harness.isShowModalWindow = data.count
        harness.settingQML.isMovingDeviceToDevTab = data.moving
        tab.rowDragMove(rowOf(4), data.text)
        compare(tab.rowDrop(rowOf(4), data.text, Qt.CopyAction, false), false)
        compare(appController._calls(), [])
        compare(harness.isDropMatchUnit, false)
        compare(tab.idSelecting, -1)
        compare(delegateOf(4).previewShown, false)
    }

    function test_drop_data() {
        return [
            { tag: "another category", unit: 1, preview: false, add: [[9, -1]], link: false },
            { tag: "another category, the device a unit of the project", unit: 1, preview: false, add: [[9, -1]],
              link: false, same: 3 },
            { tag: "preview shown", unit: 8, preview: true, add: [[9, 8]], link: false },
            { tag: "preview shown, the device a unit of the project", unit: 8, preview: true, add: [[9, 8]],
              link: false, same: 3 },
            { tag: "matching unlinked unit", unit: 4, preview: false, add: [], link: true },
            { tag: "linked unit", unit: 6, preview: false, add: [], link: false }
        ]
    }

    function test_drop(data) {
        makeLinkTab()
        var same = {}
        if (data.same !== undefined)
            same[9] = data.same
        appController.unitsOfFoundDevices = same
        compare(tab.rowDrop(rowOf(data.unit), matching, Qt.CopyAction, data.preview), true)
        appController.unitsOfFoundDevices = ({})
        compare(appController._callsTo("dragAddNewDeviceToDeviceList"), data.add)
        // A device the project holds is linked on its unit, which is chosen;
        // no new unit is taken for the choice.
        if (data.add.length)
            compare(appController._callsTo("getMaxIDOfDeviceList").length, data.same === undefined ? 1 : 0)
        if (data.same !== undefined) {
            compare(harness.settingQML.iDDeviceSettingSelectedArray, data.same + ":")
            compare(harness.settingQML.arrayDeviceIDDelete, data.same + ":")
        }
        compare(harness.isDropMatchUnit, data.link)
        compare(tab.idSelecting, data.link ? 4 : -1)
        compare(appController._callsTo("mfBaseScreen.raise").length, 1)
        compare(appController._callsTo("mfBaseScreen.requestActivate").length, 1)
        if (data.link) {
            var list = findIn(tab, "lvDeviceList_Wireless Microphone")
            compare(list.idDeviceDrag, 9)
            compare(list.idDeviceDragReceive, 4)
            tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
            compare(harness.lockUnmatchedDetected, false)
        }
    }

    function test_otherActionsAreIgnored() {
        makeLinkTab()
        compare(tab.rowDrop(rowOf(1), matching, Qt.LinkAction, false), false)
        compare(appController._callsTo("dragAddNewDeviceToDeviceList"), [])
        compare(appController._callsTo("mfBaseScreen.raise"), [])
    }

    function test_offlineDevice() {
        makeLinkTab(false)
        compare(tab.rowDrop(rowOf(1), matching, Qt.CopyAction, false), false)
        var box = tab.lastBox
        compare(box.title, "Warning")
        compare(box.message, "This device is offline")
        compare(tab.isShowingDlg, true)
        compare(tab.isDlMsgShowing, true)
        compare(harness.isShowModalWindow, 1)
        box.accepted()
        compare(tab.isShowingDlg, false)
        compare(tab.isDlMsgShowing, false)
        compare(harness.isShowModalWindow, 0)
        compare(appController._callsTo("dragAddNewDeviceToDeviceList"), [])
    }

    function test_moving_data() {
        return [
            { tag: "another category", unit: 1, cursor: [[false]], highlight: false, preview: false },
            { tag: "linkable", unit: 4, cursor: [[true]], highlight: true, preview: false },
            { tag: "not linkable", unit: 8, cursor: [[false]], highlight: false, preview: true }
        ]
    }

    function test_moving(data) {
        makeLinkTab()
        tab.isAutoMatching = true
        appController._clearCalls()
        var row = rowOf(data.unit)
        tab.rowDragMove(row, matching)
        compare(appController._callsTo("changeDragCursorToHand"), data.cursor)
        compare(findIn(row, "recHighlightDeviceMain").visible, data.highlight)
        compare(delegateOf(data.unit).previewShown, data.preview)
        compare(tab.isAutoMatching, false)
    }

    // The preview lies over the row: neither the row nor the rows after it
    // move while a found device is carried over them.
    function test_passesNeverGrowTheRow() {
        makeLinkTab()
        var holder = delegateOf(8)
        var preview = findIn(rowOf(8), "devicePreview")
        for (var i = 0; i < 10; ++i) {
            tab.rowDragEnter(rowOf(8), matching)
            tab.rowDragMove(rowOf(8), matching)
            compare(preview.visible, true)
            compare(holder.height, 30)
            compare(rowOf(8).height, 30)
            compare(preview.mapToItem(rowOf(8), 0, 0).y, 0, "over the device line")
            tab.rowDragExit(rowOf(8))
            compare(preview.visible, false)
        }
        compare(holder.height, 30)
        compare(rowOf(8).height, 30)
    }

    function test_rowPreviewTexts() {
        makeLinkTab()
        var found = appController.draggingUnit
        found.ipAddress = ""
        tab.rowDragMove(rowOf(8), matching)
        var preview = findIn(rowOf(8), "devicePreview")
        compare(preview.visible, true)
        compare(findIn(preview, "textPreviewModelBand").text, "KLV-PWR6N(X)")
        compare(findIn(preview, "textItemColumnIDTemp").text, "5")
        compare(findIn(preview, "textPreviewIPAddress").text, "")
    }

    // The preview looks like a folded device line: the fold picture, an
    // identify cell as wide as the line's, the model text in the line's size
    // and place.
    function test_rowPreviewCells() {
        makeLinkTab()
        tab.rowDragMove(rowOf(8), matching)
        var preview = findIn(rowOf(8), "devicePreview")
        var toggle = findIn(preview, "imgItemLedToogleTempInside")
        compare(String(toggle.source), "qrc:/resource/Close_Unit.png")
        compare(toggle.status, Image.Ready)
        verify(toggle.visible && toggle.paintedWidth > 0)
        compare(findIn(preview, "previewIdentifyCell").width, findIn(rowOf(8), "recItemColumnIdentify").width)
        var model = findIn(preview, "textPreviewModelBand")
        var lineModel = findIn(rowOf(8), "textItemColumnModelBand")
        compare(model.font.pixelSize, lineModel.font.pixelSize)
        compare(model.mapToItem(tab, 0, 0).x, findIn(rowOf(8), "recItemColumnModelName").mapToItem(tab, 0, 0).x)
        var status = findIn(preview, "imgItemMatchedStatusTempInside")
        compare(status.parent.width - status.x - status.width, 20)
    }

    // The preview in the blank area below the list: its cells start where
    // the device lines' do, its status picture 20 px from its cell's right.
    function test_blankPreviewCells() {
        makeLinkTab()
        var preview = findIn(tab, "devicePreviewInFillBlank")
        tab.blankDragEnter(matching)
        compare(preview.visible, true)
        compare(findIn(preview, "textBlankPreviewModelBand").mapToItem(tab, 0, 0).x,
                findIn(rowOf(8), "recItemColumnModelName").mapToItem(tab, 0, 0).x)
        var status = findIn(preview, "imgItemMatchedStatusTempOutside")
        compare(status.parent.width - status.x - status.width, 20)
        tab.blankDragExit()
    }

    // Both previews show the unit as the line it becomes: each text in the
    // size of the line's text below it, the fold picture where the line's is.
    function test_previewsLikeTheLines_data() {
        return [
            { tag: "over a row", preview: "devicePreview", toggle: "imgItemLedToogleTempInside",
              texts: ["textPreviewModelBand", "textItemColumnIDTemp", "textPreviewIPAddress"] },
            { tag: "blank area", preview: "devicePreviewInFillBlank", toggle: "imgBlankPreviewToggle",
              texts: ["textBlankPreviewModelBand", "textItemColumnIDTempOutsideFB", "textBlankPreviewIPAddress"] }
        ]
    }

    function test_previewsLikeTheLines(data) {
        makeLinkTab()
        var preview
        if (data.preview === "devicePreview") {
            tab.rowDragMove(rowOf(8), matching)
            preview = findIn(rowOf(8), "devicePreview")
        } else {
            tab.blankDragEnter(matching)
            preview = findIn(tab, "devicePreviewInFillBlank")
        }
        compare(preview.visible, true)
        var lineTexts = ["textItemColumnModelBand", "textItemColumnID", "textItemColumnIPAddress"]
        for (var i = 0; i < data.texts.length; ++i) {
            compare(findIn(preview, data.texts[i]).font.pixelSize, findIn(rowOf(8), lineTexts[i]).font.pixelSize,
                    data.texts[i] + " beside " + lineTexts[i])
        }
        var toggle = findIn(preview, data.toggle)
        var lineToggle = findIn(rowOf(8), "imgItemToggleControl")
        compare(toggle.mapToItem(tab, 0, 0).x, lineToggle.mapToItem(tab, 0, 0).x)
        compare([toggle.paintedWidth, toggle.paintedHeight], [lineToggle.width, lineToggle.height])
        if (data.preview === "devicePreview")
            tab.rowDragExit(rowOf(8))
        else
            tab.blankDragExit()
    }

    function test_blankStrip_data() {
        return [
            { tag: "new", text: matching, preview: true },
            { tag: "matched", text: "9:matched:R1(A):192.168.0.5:Wireless Microphone:mac5:5", preview: false }
        ]
    }

    function test_blankStrip(data) {
        makeLinkTab()
        var preview = findIn(tab, "devicePreviewInFillBlank")
        tab.blankDragEnter(data.text)
        compare(preview.visible, data.preview)
        compare(appController._callsTo("changeDragCursorToHand"), data.preview ? [[false]] : [])
        if (data.preview)
            compare(findIn(preview, "textBlankPreviewModelBand").text, "KLV-PWR6N")
        tab.blankDragExit()
        compare(preview.visible, false)
    }

    function test_blankDrop_data() {
        return [ { tag: "powered", powered: true }, { tag: "offline", powered: false } ]
    }

    function test_blankDrop(data) {
        makeLinkTab(data.powered)
        compare(tab.blankDrop(matching, Qt.MoveAction), true)
        compare(appController._callsTo("dragAddNewDeviceToDeviceList"), data.powered ? [[9, -1]] : [])
        compare(appController._callsTo("mfBaseScreen.raise").length, 1)
        if (!data.powered) {
            compare(tab.isDlMsgShowing, true)
            tab.lastBox.accepted()
            compare(harness.isShowModalWindow, 0)
            compare(tab.isDlMsgShowing, false)
        }
    }

    function prepareLink(unit) {
        tab.rowDrop(rowOf(unit === undefined ? 4 : unit), matching, Qt.CopyAction, false)
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
        var menu = tab.tempMenuUserActualSetting
        tryVerify(function () { return menu.visible })
        return menu
    }

    function test_linkMenuLooks() {
        makeLinkTab()
        var menu = prepareLink()
        // The three choices, and the Cancel entry below them.
        compare(menu.height, 120 + 25)
        compare(findIn(menu.contentItem, "control01").checked, true)
        compare(findIn(menu.contentItem, "control02").visible, true)
        harness.windowMessage.visible = true
        compare(menu.contentItem.enabled, false)
        harness.windowMessage.visible = false
        menu.close()
    }

    // Left by Cancel, the menu links nothing and the row forgets the drop. A press beside it leaves it standing, the link still to be
    // chosen.
    function test_linkMenuLeft_data() {
        return [
            { tag: "a press outside", leave: "outside", closes: false },
            { tag: "Cancel", leave: "cancel", closes: true }
        ]
    }

    function test_linkMenuLeft(data) {
        makeLinkTab()
        var menu = prepareLink()
        if (data.leave === "outside")
            mouseClick(tab, 2, tab.height - 2)
        else
            mouseClick(findIn(menu.contentItem, "linkCancel"))
        if (data.closes) {
            tryCompare(menu, "visible", false)
            compare(tab.idSelecting, -1)
            compare(harness.isDropMatchUnit, false)
            compare(harness.lockUnmatchedDetected, true)
        } else {
            wait(50)
            compare(menu.visible, true, "the question still stands")
            compare(tab.idSelecting, 4)
            compare(harness.isDropMatchUnit, true)
            compare(harness.lockUnmatchedDetected, false)
        }
        compare(tab.lastBox, null, "no question")
        compare(appController._callsTo("updateAutoMatchedDevice"), [])
        if (menu.visible)
            menu.close()
    }

    // A question of hundreds of units stands whole in its window: the units
    // scroll in a list, the choices and Cancel inside the window.
    function test_automaticMatchOfManyUnitsFitsTheWindow() {
        makeLinkTab()
        var many = []
        for (var i = 0; i < 300; ++i)
            many.push({ id: 4, modelName: "R1", bandName: "A", ipAddress: "192.168.1." + i, deviceType: "Wireless Microphone" })
        appController.returns = { autoMatchUnits: many }
        appController.autoMatchDeviceSignal(9, 4, "Wireless Microphone")
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
        var menu = tab.tempMenuUserActualSetting
        tryVerify(function () { return menu.opened })
        var win = menu.contentItem.Window.window
        ;["control", "control01", "control02", "linkCancel"].forEach(function (name) {
            var item = findIn(menu.contentItem, name)
            var p = item.mapToItem(null, 0, 0)
            verify(p.y >= 0 && p.y + item.height <= win.height + 0.5 && p.x >= 0 && p.x + item.width <= win.width + 0.5,
                   name + " at " + p.x + "," + p.y + " inside the window of " + win.width + "x" + win.height)
        })
        var list = findIn(menu.contentItem, "linkMenuUnitList")
        verify(list !== null, "the units in a list")
        compare(list.count, 300)
        verify(list.contentHeight > list.height, "the list scrolls")
        menu.close()
    }

    // Each choice's text is painted inside the menu with the margin the
    // ring has at the left, whatever its language.
    function test_linkMenuTextsKeepTheMargin() {
        makeLinkTab()
        var menu = prepareLink()
        var names = ["control", "control01", "control02"]
        var starts = []
        names.forEach(function (name) {
            var choice = findIn(menu.contentItem, name)
            var text = choice.contentItem
            var room = text.width - text.leftPadding - text.rightPadding
            var free = text.horizontalAlignment === Text.AlignHCenter ? (room - text.contentWidth) / 2
                     : text.horizontalAlignment === Text.AlignRight ? room - text.contentWidth : 0
            var start = text.mapToItem(menu.contentItem, 0, 0).x + text.leftPadding + free
            starts.push(start)
            var margin = choice.indicator.mapToItem(menu.contentItem, 0, 0).x
            verify(start >= margin + choice.indicator.width,
                   name + ": '" + text.text + "' starts at " + start + " over its ring")
            verify(start + text.contentWidth <= menu.width - margin,
                   name + ": '" + text.text + "' ends at " + (start + text.contentWidth) + " in " + menu.width
                   + " less the margin " + margin)
        })
        // Short or long, the choices' texts begin in one line.
        compare(starts[0], starts[1], "'Device' starts where the other choices start")
        compare(starts[2], starts[1])
        menu.close()
    }

    function test_chargerLinkMenu() {
        makeTab([{ categoryName: "Battery Charger", devices: [
                       { id: 3, modelName: "KLV-PWR6N", bandName: "", deviceID: 5, ipAddress: "192.168.0.5", macAddress: "mac5", isSimple: true } ] }])
        harness.settingQML.isMovingDeviceToDevTab = true
        appController.draggingUnit = DeviceListRecords.categories([{ categoryName: "Battery Charger", devices: [
                { id: 901, modelName: "KLV-PWR6N", devicePowerStatus: true } ] }])[0].subDevice[0]
        tab.rowDrop(rowOf(3), "9:new:KLV-PWR6N:192.168.0.5:Battery Charger:mac5:5", Qt.CopyAction, false)
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
        var menu = tab.tempMenuUserActualSetting
        compare(menu.height, 95 + 25)
        compare(findIn(menu.contentItem, "control02").visible, false)
        menu.close()
    }

    function test_confirmedChoice_data() {
        return [
            { tag: "device", control: "control", choice: 0 },
            { tag: "software", control: "control01", choice: 1 },
            { tag: "device without frequencies", control: "control02", choice: 2 }
        ]
    }

    function test_confirmedChoice(data) {
        makeLinkTab()
        var menu = prepareLink()
        // A reload that arrives while the menu is open waits for it.
        appController.deviceOfDeviceListChanged()
        compare(appController._callsTo("deviceListCategory"), [])
        mouseClick(findIn(menu.contentItem, data.control))
        var box = tab.lastBox
        compare(box.title, "Sync Devices")
        compare(box.message, "Are you Sure?")
        box.accepted()
        compare(appController._callsTo("updateAutoMatchedDevice"), [[4, 9, true, data.choice, false, ""]])
        compare(selection(), "4:")
        compare(tab.idFirstShift, 4)
        compare(tab.idSelecting, -1)
        compare(harness.isDropMatchUnit, false)
        tryCompare(menu, "visible", false)
        compare(harness.lockUnmatchedDetected, true)
        compare(harness.isShowModalWindow, 0)
        compare(appController._callsTo("deviceListCategory"), [[false]])
    }

    function test_cancelKeepsTheMenu() {
        makeLinkTab()
        var menu = prepareLink()
        mouseClick(findIn(menu.contentItem, "control"))
        tab.lastBox.rejected()
        compare(menu.visible, true)
        compare(findIn(menu.contentItem, "control").checked, true)
        compare(appController._callsTo("updateAutoMatchedDevice"), [])
        compare(tab.isDlMsgShowing, false)
    }

    function test_choiceWhileAWindowIsOpen() {
        makeLinkTab()
        var menu = prepareLink()
        tab.lastBox = null
        harness.isShowModalWindow = 1
        mouseClick(findIn(menu.contentItem, "control02"))
        compare(tab.lastBox, null)
        harness.isShowModalWindow = 0
    }

    function test_automaticMatch() {
        makeLinkTab()
        appController.autoMatchDeviceSignal(9, 4, "Wireless Microphone")
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
        var menu = tab.tempMenuUserActualSetting
        mouseClick(findIn(menu.contentItem, "control01"))
        tab.lastBox.accepted()
        compare(appController._callsTo("updateAutoMatchedDevice"), [[4, 9, true, 1, true, "Wireless Microphone"]])
        compare(appController._callsTo("clearAutoMatchList").length, 1)
    }

    // The question of an automatic match names every unit it answers for,
    // those queued while it is open too, and offers what fits any of them.
    function test_automaticMatchNamesTheUnitsItAnswersFor() {
        makeLinkTab()
        var charger = { id: 1, modelName: "KLV-PWR6N", bandName: "", ipAddress: "10.0.0.1", deviceType: "Battery Charger" }
        var receiver = { id: 4, modelName: "R1", bandName: "A", ipAddress: "192.168.0.5", deviceType: "Wireless Microphone" }
        appController.returns = { autoMatchUnits: [charger] }
        appController.autoMatchDeviceSignal(900, 1, "Battery Charger")
        tryVerify(function () { return tab.tempMenuUserActualSetting !== null })
        var menu = tab.tempMenuUserActualSetting
        var named = function () {
            return findAll(menu.contentItem, "linkMenuUnit").filter(function (t) { return t.visible }).map(function (t) {
                return t.text
            })
        }
        compare(named(), ["KLV-PWR6N  10.0.0.1"])
        compare(findIn(menu.contentItem, "control02").visible, false)
        appController.returns = { autoMatchUnits: [charger, receiver] }
        appController.autoMatchListChanged()
        compare(named(), ["KLV-PWR6N  10.0.0.1", "R1(A)  192.168.0.5"])
        var keep = findIn(menu.contentItem, "control02")
        compare(keep.visible, true)
        // Every part of the question lies inside it.
        var units = findIn(menu.contentItem, "linkMenuUnits")
        var unitsBottom = units.mapToItem(menu.contentItem, 0, units.height).y
        verify(unitsBottom <= findIn(menu.contentItem, "control").mapToItem(menu.contentItem, 0, 0).y,
               "the units above the choices")
        verify(keep.mapToItem(menu.contentItem, 0, keep.height).y
               <= findIn(menu.contentItem, "linkCancel").mapToItem(menu.contentItem, 0, 0).y, "the choices above Cancel")
        verify(units.implicitWidth + units.x <= menu.width, "the units' texts inside the question")
        mouseClick(keep)
        tab.lastBox.accepted()
        compare(appController._callsTo("updateAutoMatchedDevice"), [[1, 900, true, 2, true, "Battery Charger"]])
    }

    // A question opened by a drop answers for the row's unit alone.
    function test_dropNamesNoOtherUnit() {
        makeLinkTab()
        appController.returns = { autoMatchUnits: [{ id: 8, modelName: "R2", bandName: "B", ipAddress: "192.168.0.8",
                                                     deviceType: "Wireless Microphone" }] }
        var menu = prepareLink()
        compare(findAll(menu.contentItem, "linkMenuUnit").filter(function (t) { return t.visible }).length, 0)
        compare(findIn(menu.contentItem, "linkMenuUnits").visible, false)
    }

    function test_unlink() {
        makeLinkTab()
        var status = findIn(rowOf(6), "recItemColumnStatusIcon")
        mouseClick(status, 10, 10, Qt.RightButton)
        var menu = rowOf(6).unlinkMenu
        verify(menu !== null)
        compare(selection(), "")
        mouseClick(findIn(menu, "btnUnMatchPopup"))
        compare(appController._callsTo("unmatchDevice"), [[6]])
        compare(selection(), "6:")
        compare(tab.idFirstShift, 6)
        // An unlinked unit has no such menu.
        mouseClick(findIn(rowOf(4), "recItemColumnStatusIcon"), 10, 10, Qt.RightButton)
        compare(rowOf(4).unlinkMenu, null)
    }

    // Unlink as the user gives it, then only what the controller emitted for
    // it: the unit is back among the found devices that Unsynced Devices lists.
    function test_unlinkListedInUnsyncedDevices() {
        makeLinkTab()
        harness.sideSource = "qrc:/DLUnmatchedDetectedDevice.qml"
        tryVerify(function () { return harness.side !== null })
        var udd = harness.side
        var host = harness.windowUnmatchedDetectedDevice
        udd.visible = Qt.binding(function () { return host.visible })
        host.visible = true
        waitForRendering(udd)
        compare(find(udd, "udDevice_60"), null)
        // The controller's found devices once the unit is unlinked.
        appController.unmatchedCategories = DeviceListRecords.categories([{ categoryName: "Wireless Microphone", devices: [
                { id: 60, deviceID: 6, modelName: "R1", bandName: "A", ipAddress: "192.168.0.6", macAddress: "mac6",
                  channels: [ { rx: "A", frequency: 0 } ] } ] }])
        mouseClick(findIn(rowOf(6), "recItemColumnStatusIcon"), 10, 10, Qt.RightButton)
        mouseClick(findIn(rowOf(6).unlinkMenu, "btnUnMatchPopup"))
        compare(appController._callsTo("unmatchDevice"), [[6]])
        tryVerify(function () { return find(udd, "udDevice_60") !== null }, 5000,
                  "the unit is listed among the found devices")
        host.visible = false
        harness.sideSource = ""
    }

    function test_unlinkMenuClosesOnListMovement() {
        makeLinkTab()
        mouseClick(findIn(rowOf(6), "recItemColumnStatusIcon"), 10, 10, Qt.RightButton)
        verify(rowOf(6).unlinkMenu !== null)
        findIn(tab, "flkdeviceList").movementStarted()
        tryVerify(function () { return rowOf(6).unlinkMenu === null })
    }
}
