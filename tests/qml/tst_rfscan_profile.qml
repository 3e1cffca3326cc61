import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The model-profile chooser of the RF Scan window's result list: three
// linked lists, OK writes "manufacturer-model-band" into the row it was
// opened for.
SpectrallTestCase {
    id: testCase
    name: "RfScanProfile"
    when: windowShown
    visible: true
    width: 900
    height: 840

    Component { id: sceneComponent; UserScanScene {} }

    property var scene: null
    property var win: null

    function init() {
        appController._reset()
        // The controller's answers on the RF scan window opened on a new project.
        appController._situation = "a new project, RF scan window"
        appController._resetUserScan()
        appController._resetScanWalk()
        appController.mpLibrary = [
            { manufactureID: 1, manufactureName: "M", models: [{ modelID: 11, modelName: "Mod", bands: ["B", "C"] },
                                                                { modelID: 12, modelName: "Empty", bands: [] }] },
            { manufactureID: 2, manufactureName: "N", models: [] }
        ]
        appController.scan.working = [appController._makeUserScan({ id: 1, modelProfile: "Generic Device" }),
                                      appController._makeUserScan({ id: 2, modelProfile: "Generic Device" })]
        scene = createTemporaryObject(sceneComponent, testCase)
        win = scene.window
        scene.userScanWindow.visible = true
        waitForRendering(win)
    }

    function cleanup() {
        find(win, "menuSelectModelProfile").close()
        scene.userScanWindow.visible = false
        scene = null
        win = null
    }

    function menu() { return find(win, "menuSelectModelProfile") }
    function openFor(row) {
        var item = find(win, "userChannelContentLV").itemAtIndex(row)
        mouseClick(find(item, "recChannelListColumnModelProfile"))
        var rowMenu = find(item, "menuClickModelProfile")
        tryVerify(function () { return rowMenu.opened })
        mouseClick(find(rowMenu.contentItem, "itemSelectModelProfile"))
        tryVerify(function () { return menu().opened })
        win.needApply = false
    }
    function listRow(list, index) { return find(menu().contentItem, list).itemAtIndex(index) }
    function ok() { mouseClick(find(menu().contentItem, "okSelectModelProfile")) }

    function test_choices_data() {
        return [
            { tag: "fresh menu, OK", clicks: [], written: "" },
            { tag: "manufacturer: first model and band", clicks: [["lvDeviceList", 0]], written: "M-Mod-B" },
            { tag: "band chosen", clicks: [["lvDeviceList", 0], ["lvBandList", 1]], written: "M-Mod-C" },
            { tag: "model without bands", clicks: [["lvDeviceList", 0], ["lvModelList", 1]], written: "" },
            { tag: "manufacturer without models", clicks: [["lvDeviceList", 1]], written: "" }
        ]
    }
    function test_choices(data) {
        openFor(1)
        verify(win.isShowingModelProfileScreen)
        for (var i = 0; i < data.clicks.length; ++i)
            mouseClick(listRow(data.clicks[i][0], data.clicks[i][1]))
        ok()
        tryVerify(function () { return !menu().visible })
        verify(!win.isShowingModelProfileScreen)
        compare(appController.scan.working[1].modelProfile, data.written === "" ? "Generic Device" : data.written)
        compare(appController.scan.working[0].modelProfile, "Generic Device")
        compare(win.needApply, data.written !== "")
    }

    function test_reopenKeepsChoice() {
        openFor(0)
        mouseClick(listRow("lvDeviceList", 0))
        ok()
        compare(appController.scan.working[0].modelProfile, "M-Mod-B")
        openFor(1)
        ok()
        compare(appController.scan.working[1].modelProfile, "M-Mod-B")
        // The same profile again writes nothing.
        openFor(1)
        ok()
        verify(!win.needApply)
    }

    // Opening the row menu on a row whose profile differs from the last
    // chosen text marks the window changed; the first item only closes.
    function test_rowMenu() {
        openFor(0)
        mouseClick(listRow("lvDeviceList", 0))
        ok()
        win.needApply = false
        var item = find(win, "userChannelContentLV").itemAtIndex(1)
        mouseClick(find(item, "recChannelListColumnModelProfile"))
        verify(win.needApply)
        compare(appController.scan.working[1].modelProfile, "Generic Device")
        var rowMenu = find(item, "menuClickModelProfile")
        tryVerify(function () { return rowMenu.opened })
        mouseClick(find(rowMenu.contentItem, "itemCurrentProfile"))
        tryVerify(function () { return !rowMenu.visible })
        verify(!menu().visible)
    }

    // The row menu opens under the profile cell but never past the list's
    // right edge, whatever the column's width.
    function test_rowMenuInsideTheList_data() {
        return [
            { tag: "column at its width", widen: 0 },
            { tag: "widened column", widen: 400 },
            { tag: "column wider than the list", widen: 2000 }
        ]
    }
    function test_rowMenuInsideTheList(data) {
        win.columnModelProfileWidth += data.widen
        waitForRendering(win)
        var list = find(win, "userChannelContentLV")
        var item = list.itemAtIndex(1)
        mouseClick(find(item, "recChannelListColumnModelProfile"), 5, 5)
        var rowMenu = find(item, "menuClickModelProfile")
        tryVerify(function () { return rowMenu.opened })
        var topLeft = rowMenu.contentItem.mapToItem(list, 0, 0)
        verify(topLeft.x >= 0, "menu starts at " + topLeft.x)
        verify(topLeft.x + rowMenu.width <= list.width,
               "menu ends at " + (topLeft.x + rowMenu.width) + ", list at " + list.width)
        rowMenu.close()
        tryVerify(function () { return !rowMenu.visible })
    }

    function test_noAutoClose() {
        openFor(0)
        keyClick(Qt.Key_Escape)
        verify(menu().visible)
        mouseClick(find(win, "closeUserScan"))
        verify(menu().visible)
        verify(scene.userScanWindow.visible)
        mouseClick(find(menu().contentItem, "cancelSelectModelProfile"))
        tryVerify(function () { return !menu().visible })
    }
}
