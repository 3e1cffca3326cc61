import QtQuick 2.15
import "../harness"

// Screenshot state "exclusions-list": manual, TV channel and RF scan rows,
// both switches on, a Shift selection of two manual rows.
ExclusionsScene {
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

    function show() {
        appController._exReset()
        appController.exProject = [appController._exRow(1, "E", "Studio A", 470.125, 478.5),
                                   appController._exRow(2, "E", "Intercom", 520.0, 520.0),
                                   appController._exRow(3, "E", "Broadcast van", 606.25, 614.0)]
        appController.exProject[1].frequencyType = 0
        appController.exDerived = [appController._exRow(21, "T", "TV Ch 21", 470.0, 476.0),
                                   appController._exRow(2, "S", "Scan 2", 550.0, 552.5)]
        windowExclusion.visible = true
        exclusion.switchClicked(find(exclusion, "imgShowTVChannelSetting"))
        exclusion.switchClicked(find(exclusion, "imgShowUserScanResult"))
        exclusion.exclusionIDArray = "1:2:"
        exclusion.idFirstShift = 1
        exclusion.indexFirstShift = 0
    }
}
