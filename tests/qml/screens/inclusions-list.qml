import QtQuick 2.15
import "../harness"

// Screenshot state "inclusions-list": four inclusions, one on a TV channel,
// one single frequency, two selected.
InclusionsScene {
    function show() {
        appController._inReset()
        appController.inProject = [appController._inRow(1, "Stage", 470.125, 478.5),
                                   appController._inRow(2, "Foyer", 500.0, 510.0),
                                   appController._inRow(3, "Bar", 606.25, 606.25),
                                   appController._inRow(4, "Outdoor", 520.0, 526.0)]
        appController.inProject[2].freqType = 0
        appController.inProject[3].tvCh = 25
        appController.inProject[3].note = "TV channel 25"
        appController.inclusionListRunningInitial()
        windowInclusions.visible = true
        inclusion.inclusionIDArray = "1:2:"
    }
}
