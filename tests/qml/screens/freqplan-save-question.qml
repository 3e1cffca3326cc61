import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-save-question": the question on closing after
// a new result, with the captions "Save" and "Don't save".
FrequencyPlanShot {
    function show() {
        showPlan()
        plan.calculateClicked()
        appController._fpFinishRun(true)
        appController.finishedExecuteStopCalc()
        plan.applyClicked()
        plan.closeRequested(false)
        shotItem = plan.pendingBox.contentItem
    }
}
