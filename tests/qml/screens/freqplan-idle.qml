import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-idle": three histories, the second result of
// the first chosen, its channels with both risk icons and a lock.
FrequencyPlanShot {
    function show() { showPlan() }
}
