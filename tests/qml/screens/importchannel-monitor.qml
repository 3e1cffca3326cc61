import QtQuick 2.15
import "../harness"

// Screenshot state "importchannel-monitor": for a monitor page, the maker's
// devices with the charger expanded.
ToolWindowsShot {
    property var window: null

    function show() { window = showImport(2) }

    // The fold mark of a unit row ("Close_Unit.png" while folded).
    function foldMark(item) {
        if (item.source !== undefined && /_Unit\.png$/.test(String(item.source)))
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = foldMark(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // The charger's row exists once the list has laid out its delegates.
    function ready() {
        var row = window ? find(window, "itemUnitList2") : null
        var mark = row ? foldMark(row) : null
        if (!mark)
            return false
        if (/Close_Unit\.png$/.test(String(mark.source)))
            row.toggleExpanded()
        return /Open_Unit\.png$/.test(String(mark.source))
    }
}
