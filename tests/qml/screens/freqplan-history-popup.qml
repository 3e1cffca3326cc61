import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-history-popup": the history drop-down open.
FrequencyPlanShot {
    function show() {
        showPlan()
        plan.historyClicked({ accepted: true })
    }
}
