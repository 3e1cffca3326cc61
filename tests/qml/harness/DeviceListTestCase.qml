import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0

// Base of the Device List tab's Quick Tests: builds a DeviceListHarness
// with category records from a description, and reaches the tab's rows.
SpectrallTestCase {
    id: testCase
    when: windowShown
    visible: true
    width: 1280
    height: 800

    property var harness: null
    property var tab: null

    Component {
        id: harnessComponent
        DeviceListHarness {}
    }

    // [A1 A2 A3][B1 B2][C1]: units 11 12 13 / 21 22 / 31.
    function threeCategories() {
        return [
            { categoryName: "Battery Charger", devices: [
                  { id: 11, deviceID: 1, modelName: "KLV-PWR6N", bandName: "", isSimple: true },
                  { id: 12, deviceID: 2, modelName: "KLV-PWR6N", bandName: "", isSimple: true },
                  { id: 13, deviceID: 3, modelName: "KLV-PWR6N", bandName: "", isSimple: true } ] },
            { categoryName: "In-Ear Monitor", devices: [
                  { id: 21, deviceID: 4, modelName: "KLV-IEM", bandName: "B", isSimple: true },
                  { id: 22, deviceID: 5, modelName: "KLV-IEM", bandName: "B", isSimple: true } ] },
            { categoryName: "Wireless Microphone", devices: [
                  { id: 31, deviceID: 6, modelName: "R1", bandName: "A", isSimple: true } ] }
        ]
    }

    function setCategories(description) {
        appController.deviceCategories = DeviceListRecords.categories(description)
    }

    // Makes the harness with the categories loaded as a reload would.
    function makeTab(description) {
        appController._reset()
        // The controller's answers on the Device List tab with units found and linked.
        appController._situation = "Device List tab"
        appController.tagRecords = []
        appController.andFilter = true
        appController.maxIdCounter = 1
        DeviceListRecords.clear()
        setCategories(description === undefined ? threeCategories() : description)
        harness = createTemporaryObject(harnessComponent, testCase)
        verify(harness !== null)
        tryVerify(function () { return harness.tab !== null })
        tab = harness.tab
        tab.loadCategoryModel(false, false)
        settleRows()
        appController._clearCalls()
        return tab
    }

    function findIn(root, name) { return findRequired(root, name) }

    // After a reload or a scroll: the frame drawn and every row in view
    // made (rows beyond a turn's share are made after the next frame), the
    // turn that made the last of them over.
    function settleRows() {
        waitForRendering(tab)
        tryVerify(function () { return !tab.rowsHeldBack() && !tab.rowBuildTurn.open }, waitTimeout,
                  "the rows in view are made")
    }

    // The pop-up menu that the Loader loaderName below root made on a click,
    // once it is up and laid out: its place and the rows of its lists are
    // set at the polish after it opened.
    function loadedMenu(root, loaderName) {
        var loader = findIn(root, loaderName)
        tryVerify(function () {
            if (loader.item === null || !loader.item.menu.visible)
                return false
            var menu = loader.item.menu
            var items = [menu.contentItem.parent].concat(findAllWhere(menu.contentItem, function (o) {
                return o.contentY !== undefined && o.flick !== undefined
            }))
            return items.every(function (item) { return !isPolishScheduled(item) })
        }, waitTimeout, loaderName + " shows its menu")
        return loader.item.menu
    }

    // The closed menu that waitUntilGone() waits for.
    property var closedMenu: null

    // Waits until a menu that closed is destroyed: until then its pop-up
    // still lies over its cell and takes the clicks meant for the cell.
    function waitUntilGone(menu) {
        closedMenu = menu
        tryVerify(function () { return closedMenu === null }, waitTimeout, "the closed menu is gone")
    }

    function rowOf(id) { return find(tab, "deviceMain_" + id) }
    function delegateOf(id) { return findIn(tab, "deviceMainParentRec_" + id) }
    function section(name) { return findIn(tab, "categoryItem_" + name) }
    function setting() { return harness.settingQML }
    function selection() { return harness.settingQML.arrayDeviceIDDelete }
    function published() { return harness.settingQML.iDDeviceSettingSelectedArray }

    // A click on a row where no cell takes it (over the model text).
    function clickRow(id, modifiers, button) {
        var row = rowOf(id)
        verify(row !== null, "row " + id + " is not loaded")
        mouseClick(row, tab.widthColumnToggle + tab.widthColumnIdentify * 1.2 + tab.widthColumnStatusIcon + 20,
                   harness.baseRowHeight / 2, button === undefined ? Qt.LeftButton : button,
                   modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function listFocus() {
        var list = findIn(tab, "lvDeviceListCategory")
        list.forceActiveFocus()
        verify(list.activeFocus)
        return list
    }
}
