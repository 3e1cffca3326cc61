import QtQuick 2.15
import "../harness"

// Screenshot state "inclusions-tvch-menu": the TV channel drop-down of the
// first row open on the free channels of the current setting.
InclusionsScene {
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
        appController._inReset()
        appController.inProject = [appController._inRow(1, "Stage", 470.125, 478.5),
                                   appController._inRow(2, "Foyer", 500.0, 510.0)]
        var channels = []
        for (var ch = 21; ch <= 28; ++ch)
            channels.push(appController._inTVChannel(ch, 470 + (ch - 21) * 6, 476 + (ch - 21) * 6, ch === 23))
        appController.inTVChannels = channels
        appController.inclusionListRunningInitial()
        windowInclusions.visible = true
        var cell = find(inclusion, "recInclusionListColumnTVCH")
        var menu = null
        for (var i = 0; i < cell.data.length; ++i) {
            if (cell.data[i].objectName === "menuSpecificTVCh")
                menu = cell.data[i]
        }
        inclusion.tvChannelCellClicked(appController.inWorking[0], 0, menu)
    }
}
