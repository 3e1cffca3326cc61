import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "qrc:/"
import "harness"
import Spectrall.Shell 1.0

// The Device List's selection on its own, over a category list that changes
// under it: clicks with modifiers, Ctrl+A, the Delete keys, and what a
// re-sort, an added unit or a reset does to the selection and its anchor.
// The test case stands in for the main window (settingQML and the names
// Setting takes from its scope).
SpectrallTestCase {
    id: testCase
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    name: "DLSelection"

    property real widthScale: 1
    property real heightScale: 1
    property bool isNaviWindow: false
    function checkNaviWindow() {}

    Text { id: txtFooterHintText1 }
    property alias txtFooterHintText1: txtFooterHintText1

    readonly property Setting settingQML: SharedContext.setting

    property int deleteAskedCount: 0

    DLSelection {
        id: sel
        onDeleteAsked: testCase.deleteAskedCount++
    }

    // [11 12 13] [21 22] [31] by default; a list of id lists otherwise.
    function list(ids) {
        var names = ["Battery Charger", "In-Ear Monitor", "Wireless Microphone"]
        var groups = ids === undefined ? [[11, 12, 13], [21, 22], [31]] : ids
        var description = []
        for (var c = 0; c < groups.length; ++c) {
            var devices = []
            for (var i = 0; i < groups[c].length; ++i)
                devices.push({ id: groups[c][i], isSimple: true })
            description.push({ categoryName: names[c], devices: devices })
        }
        return DeviceListRecords.categories(description)
    }

    function show(ids) {
        appController.deviceCategories = list(ids)
        sel.categories = appController.deviceListCategory(false)
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        DeviceListRecords.clear()
        deleteAskedCount = 0
        show()
        sel.resetSelection()
        sel.keyTemp = -1
        sel.isCtrA = false
        sel.isOutCtrA = false
        sel.isCtrMouse = false
    }

    // Keys as the list gets them: Control and Shift stay down, the keys after
    // them carrying them as modifiers, until "-" lets them go. A modifier's
    // own press does not carry itself yet.
    function keys(values) {
        var held = Qt.NoModifier
        for (var i = 0; i < values.length; ++i) {
            if (values[i] === "-") {
                if (held & Qt.ShiftModifier) {
                    held &= ~Qt.ShiftModifier
                    sel.keyReleased(settingQML.valueOfKeyShift, held)
                }
                if (held & Qt.ControlModifier) {
                    held &= ~Qt.ControlModifier
                    sel.keyReleased(settingQML.valueOfKeyControl, held)
                }
                continue
            }
            sel.processKeys(settingQML["valueOfKey" + values[i]], held)
            if (values[i] === "Control")
                held |= Qt.ControlModifier
            else if (values[i] === "Shift")
                held |= Qt.ShiftModifier
        }
    }

    // Steps: [id, modifiers] a left click (the index is the unit's place in
    // its category, as the row knows it); "k:Control,A" keys ("-" releases
    // the modifier); "list:[[..],..]" the list shown anew (sorted, a unit
    // added) and the anchor looked up again, as the tab does after a reload;
    // "added:N" the unit the controller added last; "held:Control" a modifier
    // remembered though its release reached another window; "reset".
    function run(steps) {
        for (var i = 0; i < steps.length; ++i) {
            var s = steps[i]
            if (Array.isArray(s)) {
                var category = sel.getIndexCategoryBaseName(appController.getTypeOfDeviceFromID(s[0]))
                sel.rowLeftClick(s[0], sel.getIndexOfDeviceBaseID(s[0], category), s[1])
            } else if (s.indexOf("k:") === 0) {
                keys(s.substring(2).split(","))
            } else if (s.indexOf("held:") === 0) {
                sel.keyTemp = settingQML["valueOfKey" + s.substring(5)]
            } else if (s.indexOf("list:") === 0) {
                show(JSON.parse(s.substring(5)))
                sel.refreshAnchor()
            } else if (s.indexOf("added:") === 0) {
                sel.takeAddedUnit(Number(s.substring(6)))
                sel.refreshAnchor()
            } else if (s === "reset") {
                sel.resetSelection()
            }
        }
    }

    function test_selection_data() {
        var C = Qt.ControlModifier, S = Qt.ShiftModifier
        return [
            { tag: "click", steps: [[12, 0]], sel: "12:", anchor: 12, at: 1 },
            { tag: "click replaces", steps: [[12, 0], [31, 0]], sel: "31:", anchor: 31, at: 0 },
            { tag: "ctrl-click adds across categories", steps: [[12, 0], [21, C]], sel: "12:21:", anchor: 21, at: 0 },
            { tag: "ctrl-click takes one out", steps: [[12, 0], [21, C], [31, C], [21, C]], sel: "12:31:", anchor: 21, at: 0 },
            { tag: "ctrl-click empties", steps: [[12, 0], [12, C]], sel: "", anchor: -1, at: -1 },
            { tag: "shift range across categories", steps: [[12, 0], [22, S]], sel: "12:13:21:22:", anchor: 12, at: 1 },
            { tag: "shift range upwards", steps: [[31, 0], [13, S]], sel: "13:21:22:31:", anchor: 31, at: 0 },
            { tag: "shift range from a ctrl-click", steps: [[11, 0], [22, C], [31, S]], sel: "22:31:", anchor: 22, at: 1 },
            { tag: "select all", steps: ["k:Control,A,-"], sel: "11:12:13:21:22:31:", anchor: 11, at: 0 },
            { tag: "select all keeps the anchor", steps: [[21, 0], "k:Control,A,-"], sel: "11:12:13:21:22:31:", anchor: 21, at: 0 },
            { tag: "A without ctrl", steps: [[21, 0], "k:A"], sel: "21:", anchor: 21, at: 0 },
            { tag: "A after a Control whose release went elsewhere", steps: [[21, 0], "held:Control", "k:A"],
              sel: "21:", anchor: 21, at: 0 },
            { tag: "Down after a Shift whose release went elsewhere", steps: [[12, 0], "held:Shift", "k:Down"],
              sel: "12:", anchor: 12, at: 1 },
            { tag: "select all over an empty list", steps: ["list:[[],[],[]]", "k:Control,A,-"], sel: "", anchor: -1, at: -1 },
            { tag: "shift down after select all", steps: [[12, 0], "k:Control,A,-", "k:Shift,Down,-"], sel: "12:13:", anchor: 12, at: 1 },
            { tag: "re-sort keeps the selection, the anchor follows",
              steps: [[11, 0], [12, S], "list:[[13,12,11],[21,22],[31]]"], sel: "11:12:", anchor: 11, at: 2 },
            { tag: "shift range after a re-sort runs in the new order",
              steps: [[12, 0], "list:[[13,12,11],[22,21],[31]]", [21, S]], sel: "12:11:22:21:", anchor: 12, at: 1 },
            { tag: "a unit added becomes the selection",
              steps: [[12, 0], [21, C], "list:[[11,12,13,14],[21,22],[31]]", "added:14"], sel: "14:", anchor: 14, at: 3 },
            { tag: "an added unit not listed leaves nothing selected",
              steps: [[12, 0], "added:99"], sel: "", anchor: 12, at: 1 },
            { tag: "reset", steps: [[12, 0], [22, S], "reset"], sel: "", anchor: -1, at: -1 }
        ]
    }

    function test_selection(data) {
        run(data.steps)
        compare(settingQML.arrayDeviceIDDelete, data.sel)
        compare(settingQML.iDDeviceSettingSelectedArray, data.sel)
        compare(sel.idFirstShift, data.anchor)
        compare(sel.indexFirstShift, data.at)
    }

    function test_deleteKeys_data() {
        return [
            { tag: "delete", key: "Delete", asked: 1 },
            { tag: "backspace", key: "BackSpace", asked: 1 },
            { tag: "another key", key: "O", asked: 0 }
        ]
    }

    function test_deleteKeys(data) {
        run([[12, 0], [21, Qt.ControlModifier]])
        keys([data.key])
        compare(deleteAskedCount, data.asked)
        compare(settingQML.arrayDeviceIDDelete, "12:21:")
    }

    // The menus act on the selection a right click leaves.
    function test_rightClick_data() {
        return [
            { tag: "inside the selection keeps it", on: 21, sel: "12:21:", anchor: 21 },
            { tag: "outside the selection replaces it", on: 31, sel: "31:", anchor: 31 }
        ]
    }

    function test_rightClick(data) {
        run([[12, 0], [21, Qt.ControlModifier]])
        appController.returns = { isSimilarModelBand: true, isDevicesEnable: true }
        verify(sel.rowRightClick(data.on))
        compare(settingQML.iDDeviceSettingSelectedArray, data.sel)
        compare(appController._callsTo("isDevicesEnable"), [[data.sel]])
        compare(sel.idFirstShift, data.anchor)
    }
}
