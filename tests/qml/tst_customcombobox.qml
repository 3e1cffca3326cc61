import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import Spectrall.Test 1.0
import "harness"

// The multipoint selector of a channel row: the label of the current group,
// choosing a group from the drop-down and renaming a group in place.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 400
    height: 300

    // The shared state the selector writes.
    readonly property Setting settingQML: SharedContext.setting

    // The shared fake with the controller's multipoint group list.
    FakeAppController {
        id: appController
        property var groups: []
        function getMultiPointDataLst() {
            return _call("getMultiPointDataLst", arguments, groups)
        }
        function getMpInfoOfMultiPointLstByCode(code) {
            var found = null
            for (var i = 0; i < groups.length; ++i) {
                if (groups[i].MPCode === code)
                    found = groups[i]
            }
            return _call("getMpInfoOfMultiPointLstByCode", arguments, found)
        }
        function sortMultiPointDataLst(key) {
            return _call("sortMultiPointDataLst", arguments, undefined)
        }
    }

    Component {
        id: selectorComponent
        CustomCombobox {
            x: 20
            y: 20
            indexFatherDevice: 4
        }
    }

    SignalSpy { id: indexSpy; signalName: "indexChanged" }

    property var selector: null

    SpectrallTestCase {
        id: tc
        name: "CustomCombobox"
        when: windowShown

        function init() {
            appController._reset()
            appController._situation = "a new project, Frequency Coordination tab"
            var list = []
            var rows = [[0, "None", "transparent"], [3, "MP-A", "#ff0000"], [5, "MP-B", "#00ff00"], [7, "MP-C", "#0000ff"]]
            for (var i = 0; i < rows.length; ++i)
                list.push(CoordinationRecords.multiPoint({ MPCode: rows[i][0], name: rows[i][1], color: rows[i][2] }))
            appController.groups = list
            settingQML.selectingDeviceIndex = -1
            selector = createTemporaryObject(selectorComponent, root, { cbbMPValue: 3 })
            selector.lvMultiPoint.model = list
            indexSpy.target = selector
            indexSpy.clear()
        }

        function part(name) {
            var item = findChild(selector, name)
            verify(item !== null, name)
            return item
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_labelFollowsTheGroupCode() {
            compare(part("txtDisplay").text, "MP-A")
            verify(Qt.colorEqual(part("recDisplay").color, "#ff0000"))
            selector.cbbMPValue = 7
            compare(part("txtDisplay").text, "MP-C")
            verify(Qt.colorEqual(part("recDisplay").color, "#0000ff"))
        }

        function test_choosingAnEntry() {
            mouseClick(part("recDisplay"))
            var menu = part("menuCombobox")
            tryCompare(menu, "opened", true)
            compare(settingQML.selectingDeviceIndex, 4)
            var list = part("lvComboboxPopup")
            compare(list.count, 4)
            // The third entry.
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            mouseClick(list.itemAtIndex(2))
            compare(indexSpy.count, 1)
            compare(indexSpy.signalArguments[0][0], 2)
            compare(indexSpy.signalArguments[0][1], 5)
            tryCompare(menu, "visible", false)
        }

        // The list icon beside the label opens the list while the selector
        // is enabled.
        function test_iconOpensTheList_data() {
            return [
                { tag: "enabled", enabled: true, opens: true },
                { tag: "disabled", enabled: false, opens: false }
            ]
        }

        function test_iconOpensTheList(data) {
            selector.iconLeftVisible = true
            selector.enabled = data.enabled
            mouseClick(part("imgCbbLeftIcon"))
            var menu = part("menuCombobox")
            if (data.opens) {
                tryCompare(menu, "opened", true)
                menu.close()
                tryCompare(menu, "visible", false)
            } else {
                // A click opens the menu in its own handling: nothing later.
                compare(menu.visible, false)
                compare(menu.opened, false)
            }
        }

        function test_listMovingClosesTheMenu() {
            mouseClick(part("recDisplay"))
            var menu = part("menuCombobox")
            tryCompare(menu, "opened", true)
            selector.lvAreaMoving = true
            tryCompare(menu, "visible", false)
            compare(indexSpy.count, 0)
        }

        function test_rename_data() {
            return [
                { tag: "new name", code: 3, typed: "Stage", name: "MP-A", renamed: "Stage", sorted: true },
                { tag: "blanks are trimmed", code: 3, typed: "  Band ", name: "MP-A", renamed: "Band", sorted: true },
                { tag: "at most lengthText characters", code: 5, typed: "ABCDEFGHIJ", name: "MP-B", renamed: "ABCDEFGH", sorted: true },
                { tag: "same name changes nothing", code: 3, typed: "MP-A", name: "MP-A", renamed: "MP-A", sorted: false },
                { tag: "another group's name changes nothing", code: 3, typed: "MP-C", name: "MP-A", renamed: "MP-A", sorted: false }
            ]
        }

        function test_rename(data) {
            selector.cbbMPValue = data.code
            var label = part("recDisplay")
            mouseDoubleClickSequence(label)
            var input = part("txtDisplayInput")
            tryCompare(input, "visible", true)
            tryCompare(input, "activeFocus", true)
            compare(input.text, data.name)
            input.selectAll()
            typeText(data.typed)
            keyClick(Qt.Key_Return)
            compare(input.visible, false)
            compare(part("txtDisplay").visible, true)
            var record = appController.getMpInfoOfMultiPointLstByCode(data.code)
            compare(record.name, data.renamed)
            compare(part("txtDisplay").text, data.renamed)
            compare(appController._callsTo("sortMultiPointDataLst"), data.sorted ? [[0]] : [])
        }

        function test_noRenameWithoutGroup() {
            selector.cbbMPValue = 0
            mouseDoubleClickSequence(part("recDisplay"))
            wait(50)
            compare(part("txtDisplayInput").visible, false)
            compare(part("txtDisplay").visible, true)
        }
    }
}
