import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-collapsed": the window rolled up to its title bar.
FrequencyPlanShot {
    function show() {
        showPlan()
        plan.toggleMinimized()
    }
}
