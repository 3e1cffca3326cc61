import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-running": a run on the chosen history, the busy
// indicator in the row after its last result, the caption "Stop".
FrequencyPlanShot {
    function show() {
        showPlan()
        plan.calculateClicked()
    }
}
