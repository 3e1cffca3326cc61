import QtQuick 2.15
import "../harness"

// Screenshot state "exclusions-long-list-end": fourteen manual rows, the
// list scrolled to its end, the last row whole above the Add and Delete
// buttons, one row selected.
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
        var rows = []
        for (var i = 0; i < 14; ++i)
            rows.push(appController._exRow(i + 1, "E", "Stage " + (i + 1), 470 + 8 * i, 476 + 8 * i))
        appController.exProject = rows
        windowExclusion.visible = true
        exclusion.exclusionIDArray = "14:"
        exclusion.idFirstShift = 14
        exclusion.indexFirstShift = 13
        find(exclusion, "lvFrequencyList").positionViewAtEnd()
    }
}
