import QtQuick 2.15
import QtTest 1.2

// The common part of the Device Profiles tests: a fresh scene with both
// editors over the small library for every test function, and helpers that
// remember a selection, open an editor and find and click its items.
SpectrallTestCase {
    id: testCase
    when: windowShown

    property var scene: null
    property var ed: null
    property var host: null
    property var setting: null

    property Component sceneComponent: Component { ProfilesScene { } }
    property ProfilesLibrary lib: ProfilesLibrary { }

    function init() {
        appController._reset()
        // The controller's answers on the Device Profiles window opened on
        // a new project with nothing chosen (remember() chooses a band).
        appController._situation = "a new project, Device Profiles window"
        appController._pfUse(lib.library)
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 1080 }
        scene = createTemporaryObject(sceneComponent, testCase.parent)
        ed = scene.menuEditor
        host = scene.windowDeviceProfiles
        setting = scene.settingQML
    }

    function cleanup() {
        [scene.menuEditor, scene.addUnitEditor].forEach(function (editor) {
            if (editor.pendingBox)
                editor.finishBox(editor.pendingBox)
        })
    }

    // The remembered selection at these list positions (-1: nothing).
    function remember(manuIndex, modelIndex, bandIndex, library) {
        var m = manuIndex >= 0 ? (library || lib.library)[manuIndex] : null
        var mo = m && modelIndex >= 0 ? m[2][modelIndex] : null
        var b = mo && bandIndex >= 0 ? mo[2][bandIndex] : null
        setting.indexManufactureSelected = m ? manuIndex : -1
        setting.idManufactureSelected = m ? m[0] : -1
        setting.nameManufactureSelected = m ? m[1] : ""
        setting.indexModelSelected = mo ? modelIndex : -1
        setting.idModelSelected = mo ? mo[0] : -1
        setting.nameModelSelected = mo ? mo[1] : ""
        setting.indexBandSelected = b ? bandIndex : -1
        setting.idBandSelected = b ? b[0] : -1
        setting.nameBandSelected = b ? b[1] : ""
    }

    function open(editor) {
        var target = editor || ed
        appController._clearCalls()
        if (target === scene.menuEditor)
            scene.windowDeviceProfiles.visible = true
        else
            scene.windowAddUnit_DeviceProfiles.visible = true
        waitForRendering(target)
    }

    function find(name, editor) {
        var item = findChild(editor || ed, name)
        verify(item !== null, "no object " + name)
        return item
    }

    function click(item) { mouseClick(item, item.width / 2, item.height / 2) }
    function clickName(name) { click(find(name)) }

    function row(listName, index) {
        var list = find(listName)
        list.positionViewAtIndex(index, ListView.Beginning)
        var item = null
        tryVerify(function () {
            item = findChild(list, (listName === "lvDeviceList" ? "manufactureRow" : listName === "lvModelList" ? "modelRow" : "bandRow") + index)
            return item !== null
        })
        return item
    }

    function field(name) { return find(name).text }

    // Answers the box that waits: true OK, false Cancel.
    function answer(ok, editor) {
        var target = editor || ed
        var box = target.pendingBox
        verify(box !== null, "no box is open")
        if (ok)
            box.accepted()
        else
            box.rejected()
    }
}
