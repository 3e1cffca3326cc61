import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// Texts of the coordination channel list and legend that must show whole in
// their boxes. CTest runs this file in English and again in Japanese, whose
// names are longer.
FcListTestCase {
    name: "FcListTextFit"

    function choiceTexts(menu, kind) {
        var view = find(menu.contentItem, "lvItemColumn" + kind)
        var rows = []
        for (var i = 0; i < view.count; ++i) {
            view.currentIndex = i
            rows.push(view.currentItem)
        }
        return rows
    }

    function test_choiceNamesWhole_data() {
        return [
            { tag: "stability", kind: "Stability", values: [0, 1, 2], prop: "stability" },
            { tag: "priority", kind: "Priority", values: [0, 1, 2], prop: "priority" }
        ]
    }

    function test_choiceNamesWhole(data) {
        makeHost(3)
        data.values.forEach(function (v, i) { channels[i][data.prop] = v })
        var flk = find(list, "flkchannelList")
        flk.contentX = data.kind === "Priority" ? flk.contentWidth - flk.width : 0
        waitForRendering(list)
        data.values.forEach(function (v, i) {
            var cell = find(row(i), "recChannelDetailColumn" + data.kind)
            var chip = find(row(i), "recItemColumn" + data.kind + "Display")
            var label = find(row(i), "txt" + data.kind + "Display")
            verify(label.paintedWidth <= chip.width, label.text + ": " + label.paintedWidth + " in " + chip.width)
            verify(chip.x + chip.width <= cell.width, label.text + ": the chip ends at " + (chip.x + chip.width) + " in " + cell.width)
        })
        mouseClick(find(row(0), "ma" + data.kind + "Display"))
        var menu = find(row(0), "menuItemColumn" + data.kind)
        tryCompare(menu, "opened", true)
        var chipWidth = find(row(0), "recItemColumn" + data.kind + "Display").width
        choiceTexts(menu, data.kind).forEach(function (choice) {
            var text = find(choice, "txtChannelChoice")
            compare(text.parent.width, chipWidth, text.text + ": the pill is as wide as the chip")
            verify(text.paintedWidth <= text.parent.width, text.text + ": " + text.paintedWidth + " in " + text.parent.width)
            verify(text.parent.x + text.parent.width <= choice.width, text.text + ": the pill ends inside the menu")
        })
        menu.close()
    }

    function test_legendTitlesWhole_data() {
        return ["SpectrumAnalyzer", "TVChSetting", "Exclusions", "Inclusion", "Threshold", "FrequencyPlan", "ModelBand"]
            .map(function (key) { return { tag: key, key: key } })
    }

    // The name and the fold arrow of each legend title show inside the
    // panel, the arrow clear of the name.
    function test_legendTitlesWhole(data) {
        makeHost(1)
        var panel = find(host.tab, "lvFreqDeispSetting")
        var name = find(host.tab, "txt" + data.key + "Title")
        var arrow = find(host.tab, "img" + data.key + "Title")
        verify(name.x + name.width <= arrow.x, name.text + ": the arrow after the name")
        var end = arrow.mapToItem(panel, arrow.width, 0).x
        verify(end <= panel.width, name.text + ": the arrow ends at " + end + " in " + panel.width)
    }
}
