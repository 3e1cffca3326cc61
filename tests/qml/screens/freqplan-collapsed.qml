import QtQuick 2.15
import "../harness"

// Screenshot state "freqplan-collapsed": the window rolled up to its title
// bar, the picture cut to what is left of the window (the bar).
FrequencyPlanShot {
    property rect shotRect: Qt.rect(0, 0, 0, 0)

    function show() {
        showPlan()
        plan.toggleMinimized()
    }

    function findIn(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findIn(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function ready() {
        var bar = findIn(plan, "titleBar")
        if (!bar || bar.height <= 0)
            return false
        var top = bar.mapToItem(null, 0, 0)
        shotRect = Qt.rect(top.x, top.y, bar.width, bar.height)
        return true
    }
}
