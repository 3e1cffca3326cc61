import QtQuick 2.15

// A screenshot scene of the Device Profiles editor opened from the menu
// (670 x 850) over the small library of the tests.
ProfilesScene {
    id: shot
    // The window itself is the shot, so that open menus are on it.
    property var shotItem: null
    width: 670
    property ProfilesLibrary lib: ProfilesLibrary { }

    function showBand(manuIndex, modelIndex, bandIndex) {
        appController._reset()
        appController._pfUse(lib.library)
        appController.selectedScreen = screenshotFit ? screenshotStage.screenArea() : { x: 0, y: 0, width: 1920, height: 1080 }
        appController.pfTxOf = { "20/1/1": [[1, 10, false], [2, 25, true], [3, 50, false]] }
        appController.pfSpecOf = { "20/1/1": [[1, 0, 500, -1], [2, 1, 600, 650], [3, 1, 700.5, 702.25]] }
        var m = manuIndex >= 0 ? lib.library[manuIndex] : null
        var mo = m && modelIndex >= 0 ? m[2][modelIndex] : null
        var b = mo && bandIndex >= 0 ? mo[2][bandIndex] : null
        settingQML.indexManufactureSelected = m ? manuIndex : -1
        settingQML.idManufactureSelected = m ? m[0] : -1
        settingQML.nameManufactureSelected = m ? m[1] : ""
        settingQML.indexModelSelected = mo ? modelIndex : -1
        settingQML.idModelSelected = mo ? mo[0] : -1
        settingQML.nameModelSelected = mo ? mo[1] : ""
        settingQML.indexBandSelected = b ? bandIndex : -1
        settingQML.idBandSelected = b ? b[0] : -1
        settingQML.nameBandSelected = b ? b[1] : ""
        windowDeviceProfiles.visible = true
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
}
