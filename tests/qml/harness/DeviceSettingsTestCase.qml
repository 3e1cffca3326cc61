import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0

// Shared steps of the receiver settings dialog's Quick Tests: a fresh scene
// (DeviceSettingsMainWindow) per test, real Device/Channel records handed out
// by the fake controller's getDeviceSetting(), lookups by objectName and the
// answers to the dialog's boxes.
SpectrallTestCase {
    id: base

    when: windowShown
    visible: true
    width: 1000
    height: 840

    property var scene: null
    property var dlg: scene ? scene.dialog : null
    property var host: scene ? scene.host : null
    property var records: []

    property Component sceneComponent: Component {
        DeviceSettingsMainWindow {}
    }

    // Names of the fake's answers a test of this screen scripts unlike the
    // real controller's (see FakeAppControllerCore._checkShape).
    property var allowedUnlikeController: []

    // Records of the previous test go before each test (a test making its
    // records before its scene keeps them).
    function init() {
        scene = null
        foundByName = {}
        records = []
        DeviceSettingsRecords.clear()
    }

    // A receiver record: model, band and one channel per entry of `channels`
    // (a map of Channel properties each).
    function makeDevice(model, band, channels, extra) {
        var properties = { deviceType: "Receiver", modelName: model, bandName: band }
        for (var key in extra)
            properties[key] = extra[key]
        return DeviceSettingsRecords.device(properties, channels)
    }

    // A scene with `devices` gathered for ids `ids`; `returns` adds scripted
    // answers of the fake controller. Does not open the dialog.
    function makeScene(devices, ids, returns) {
        appController._reset()
        allowedUnlikeController.forEach(function (name) { appController._allowAnswerUnlikeController(name) })
        records = devices
        var scripted = {
            getDeviceSetting: function () { return base.records },
            getModelNameOfDevice: function () { return devices.length > 0 ? devices[devices.length - 1].modelName : "" },
            getBandNameOfDevice: function () { return devices.length > 0 ? devices[devices.length - 1].bandName : "" }
        }
        for (var key in returns)
            scripted[key] = returns[key]
        appController.returns = scripted
        // The group and channel getters answer for the receiver the dialog shows.
        var last = devices.length > 0 ? devices[devices.length - 1].modelName : ""
        appController._situation = last === "KLV-Q7740" ? "device settings of the Wren"
                                                        : (last === "KLV-QD6630" ? "device settings of the Lark" : "")
        scene = createTemporaryObject(sceneComponent, base)
        verify(scene !== null)
        scene.settingQML.arrayDeviceIDDelete = ids
        scene.settingQML.iDDeviceSettingSelectedArray = ids
        return scene
    }

    // A scene opened as the host opens it, with the call log cleared.
    function openScene(devices, ids, returns) {
        makeScene(devices, ids, returns)
        scene.open()
        appController._clearCalls()
        return scene
    }

    function lark(channels) {
        return makeDevice("KLV-QD6630", "QX5", channels || [{ frequency: 606.1, channelName: "VOX" },
                                                           { frequency: 612.5, channelName: "GTR" }])
    }

    function wren(channels) {
        return makeDevice("KLV-Q7740", "QX5", channels || [{ frequency: 520.125, channelName: "MC1" },
                                                           { frequency: 530.25, channelName: "MC2" }])
    }

    // Every object below `item`: items, the windows and pop-ups declared in
    // them, and the pop-ups' content.
    function visitAll(item, visit) {
        walkObjects(item, function (o) {
            visit(o)
            return false
        })
    }

    function findIn(item, name) {
        var all = findAllIn(item, name)
        return all.length > 0 ? all[0] : null
    }

    function findAllIn(item, name, into) {
        var list = into || []
        visitAll(item, function (o) {
            if (o.objectName === name)
                list.push(o)
        })
        return list
    }

    // The first object of each name in the dialog, kept while that object
    // stays in it: a walk of the whole dialog takes long, and the tests look
    // the same names up again and again.
    property var foundByName: ({})

    function isInDialog(o) {
        for (var p = o; p; p = p.parent) {
            if (p === dlg)
                return true
        }
        return false
    }

    function find(name) {
        var kept = foundByName[name]
        if (kept && kept.objectName === name && isInDialog(kept))
            return kept
        // One walk notes the first object of every name.
        var index = {}
        visitAll(dlg, function (o) {
            if (o.objectName && index[o.objectName] === undefined)
                index[o.objectName] = o
        })
        foundByName = index
        var found = index[name] || null
        verify(found !== null, "no " + name)
        return found
    }

    // The n-th (0-based) object of that name: the TX tab's columns repeat their ids.
    function findNth(name, n) {
        var all = findAllIn(dlg, name)
        verify(all.length > n, "only " + all.length + " of " + name)
        return all[n]
    }

    function clickTab(index) {
        var buttons = ["systemTabButton", "networkTabButton", "groupChannelTabButton", "txTabButton"]
        mouseClick(find(buttons[index]))
        // The TX columns are laid out side by side at the next polish.
        findAllIn(dlg, "rowTxColumns").forEach(function (row) { waitForItemPolished(row) })
    }

    function boxes() {
        return dlg.openBoxes
    }

    // A box's window is its red frame and no more: as wide and as high, at
    // its corner, and every mouse area of the box lies inside the frame, so
    // no band of the window around the box takes a click.
    function verifyBoxIsItsWindow(box) {
        var frame = findIn(box.contentItem, "rowMessage").parent.parent
        // The window's content follows its size once the platform has shown it.
        tryVerify(function () { return box.contentItem.width === box.width && box.contentItem.height === box.height },
                  5000, "the window is laid out")
        var at = frame.mapToItem(box.contentItem, 0, 0)
        compare([at.x, at.y, frame.width, frame.height], [0, 0, box.width, box.height], "the frame fills the window")
        var areas = findAllWhere(box.contentItem, function (o) {
            return o.hasOwnProperty("acceptedButtons") && o.hasOwnProperty("pressAndHoldInterval")
        })
        verify(areas.length > 0, "the box has mouse areas")
        areas.forEach(function (area) {
            if (!area.visible || !area.enabled)
                return
            var p = area.mapToItem(frame, 0, 0)
            verify(p.x >= 0 && p.y >= 0 && p.x + area.width <= frame.width + 0.5 && p.y + area.height <= frame.height + 0.5,
                   "a mouse area outside the frame: " + [p.x, p.y, area.width, area.height] + " in "
                   + [frame.width, frame.height])
        })
    }

    function lastBox() {
        var list = dlg.openBoxes
        verify(list.length > 0, "no box is up")
        return list[list.length - 1]
    }

    // Answers the newest box with its OK (true) or Cancel (false) button.
    function answer(ok) {
        var box = lastBox()
        var button = findIn(box.contentItem, ok ? "btnOK" : "btnCancel")
        verify(button !== null && button.visible, ok ? "no OK" : "no Cancel")
        mouseClick(button)
        return box
    }

    function applyCalls() {
        return appController._callsTo("applyDeviceSettingRequest")
    }

    function flags() {
        return [dlg.needApplySystem, dlg.needApplyNetwork, dlg.needApplyGroupChannel, dlg.needApplyTx]
    }

    function setFlags(values) {
        dlg.needApplySystem = values[0]
        dlg.needApplyNetwork = values[1]
        dlg.needApplyGroupChannel = values[2]
        dlg.needApplyTx = values[3]
    }

    // Picks entry `index` of a drop-down the way a user does: open, click.
    function pick(combo, index) {
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened })
        var list = combo.popup.contentItem
        tryVerify(function () { return list.itemAtIndex(index) !== null })
        mouseClick(list.itemAtIndex(index))
        tryVerify(function () { return !combo.popup.visible })
    }
}
