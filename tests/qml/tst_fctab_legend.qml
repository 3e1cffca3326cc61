import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The legend panel of the Frequency Coordination tab: layer check boxes,
// opening and re-fitting the sections, their row texts, and the Model(Band)
// table with its check boxes, colour swatches and column border.
SpectrallTestCase {
    id: testCase
    name: "FcTabLegend"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: hostComponent; CoordinationHost {} }

    property var host: null
    property var tab: null

    function init() {
        appController._reset()
        // The controller's answers on a new project's Frequency Coordination tab.
        appController._situation = "a new project, Frequency Coordination tab"
    }

    function makeHost(returns) {
        appController.returns = returns || {}
        host = createTemporaryObject(hostComponent, testCase)
        verify(host !== null)
        tab = host.tab
        // The chart as tall as beside a list of 185 px.
        tab.channelListGrowth = 185 - tab.channelListFirstHeight
        waitForRendering(tab)
        appController._clearCalls()
        return host
    }

    // Columns lay out their children before the next frame.
    function clickArrow(name) {
        mouseClick(find(tab, name))
        waitForRendering(tab)
    }

    // ---- Layer check boxes ----

    function test_layerCheckBoxes_data() {
        return [
            { tag: "Spectrum Analyzer", mark: "imgSpectrumAllCheck", flag: "enableSpectrumAnalyzer" },
            { tag: "TV", mark: "imgChbxTVChSettingAllCheck", flag: "enableTVChannelSetting", chart: true },
            { tag: "Exclusions", mark: "imgChbxExclusionsAllCheck", flag: "enableExclusion", chart: true },
            { tag: "Inclusions", mark: "imgChbxInclusionsAllCheck", flag: "enableInclusion", chart: true },
            { tag: "Threshold", mark: "imgChbxThresholdAllCheck", flag: "enableThreshold", chart: true },
            { tag: "Frequency Plan", mark: "imgChbxFrequencyPlanAllCheck", flag: "enableFrequencyPlan", chart: true },
            { tag: "Model(Band)", mark: "imgChbxModelBandAllCheck", flag: "enableModelBand", chart: true }
        ]
    }

    function test_layerCheckBoxes(data) {
        makeHost()
        var mark = find(tab, data.mark)
        compare(String(mark.source), "qrc:/resource/CheckIcon.png")
        mouseClick(mark)
        compare(tab[data.flag], false)
        compare(String(mark.source), "")
        if (data.chart)
            compare(find(tab, "frequencyDisplayMain")[data.flag], false, "the chart's copy follows")
        mouseClick(mark)
        compare(tab[data.flag], true)
        // Only the mark's square reacts: a click on the box's border next to
        // it changes nothing.
        var box = mark.parent
        verify(mark.x > 0, "the mark leaves a border of " + mark.x)
        mouseClick(box, 0, box.height / 2)
        compare(tab[data.flag], true)
        compare(appController._calls(), [], "no controller call")
    }

    // ---- Sections ----

    function test_titles() {
        makeHost()
        compare(["txtSpectrumAnalyzerTitle", "txtTVChSettingTitle", "txtExclusionsTitle", "txtInclusionTitle",
                 "txtThresholdTitle", "txtFrequencyPlanTitle", "txtModelBandTitle"].map(function (n) {
                     return find(tab, n).text }),
                ["Spectrum Analyzer", "TV Channel Setting", "Exclusions", "Inclusions", "Threshold", "Frequency Plan",
                 "Model(Band)"])
    }

    function test_openEmptyAndSpectrum() {
        makeHost()
        var exclusions = find(tab, "recExclusions")
        compare(exclusions.height, 20)
        clickArrow("imgExclusionsTitle")
        compare(exclusions.height, 22, "an empty list opens to its title and separator")
        compare(String(find(tab, "imgExclusionsTitle").source), "qrc:/resource/Double_Up.png")
        clickArrow("imgSpectrumAnalyzerTitle")
        compare(find(tab, "recSpectrumAnalyzer").height, 100)
        compare(find(tab, "recTVChSetting").y, 105, "the next section moves down")
        clickArrow("imgExclusionsTitle")
        compare(exclusions.height, 20)
    }

    // An open section re-fits to its new list when its flag flips; a closed
    // one keeps its title height.
    function test_refitOnFlip() {
        var R = CoordinationRecords
        makeHost()
        clickArrow("imgExclusionsTitle")
        appController.returns = {
            exclusionList: [R.exclusion({ exclusionName: "A", freqStart: 470, freqEnd: 480, checked: true }),
                            R.exclusion({ exclusionName: "B", freqStart: 500, freqEnd: -1, checked: true })],
            getListInclusionChecked: [R.inclusion({ name: "I", freqStart: 470, freqEnd: 480, checked: true })]
        }
        appController.exclusionMapChanged()
        compare(find(tab, "recExclusions").height, 62)
        appController.inclusionMapChanged()
        compare(find(tab, "recInclusion").height, 20, "closed: kept")
        // A new model without a flip leaves the open height.
        appController.returns = { exclusionList: [] }
        tab.refreshProject()
        compare(find(tab, "recExclusions").height, 62)
        compare(findAll(find(tab, "lvExclusionsFather"), "recExclusionsSub").filter(function (r) {
            return r.visible }).length, 0)
    }

    function test_rowTexts() {
        var R = CoordinationRecords
        makeHost({
            exclusionList: [R.exclusion({ exclusionName: "Ex", freqStart: 470.125, freqEnd: 476, checked: true })],
            getListInclusionChecked: [R.inclusion({ name: "In", freqStart: -1, freqEnd: 480, checked: true })],
            userScanList: [R.userScan({ bandName: "Sc", type: 0, freqStart: 470.1e6, freqEnd: 480e6, checked: true })],
            getListFreqRangeOfTVChannel: [R.tvChannel({ tvChNo: 21, freStart: 470, freEnd: 478, select: true }),
                                          R.tvChannel({ tvChNo: 22, freStart: 478, freEnd: 486, select: false })],
            getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 512.0625, channelName: "Ch1" }),
                                               R.frequencyItem({ frequency: -1, channelName: "Ch2" })]
        })
        tab.refreshProject()
        compare(find(tab, "txtExclusionsContent").text, "Ex")
        compare(find(tab, "txtExclusionsFrequency").text, "470.125-476.000 MHz")
        compare(find(tab, "txtInclusionFrequency").text, "480.000 MHz")
        compare(find(tab, "txtUserScanFrequency").text, "470.100 MHz")
        var tvRows = findAll(find(tab, "lvTVChannelSettingFather"), "recTVChannelSettingFatherSub")
        compare(tvRows.map(function (r) { return r.height }), [20, 0])
        var planRows = findAll(find(tab, "lvFrequencyPlanFather"), "recFrequencyPlanFatherSub")
        compare(planRows.map(function (r) { return r.height }), [20, 0], "a plan item without frequency takes no room")
        compare(find(tab, "frequencyPlanFatherSubChannelName").text, "Ch1")
        // Open sections: TV counts the ticked channels only, the plan its laid-out rows.
        clickArrow("imgTVChSettingTitle")
        compare(find(tab, "recTVChSetting").height, 42)
        clickArrow("imgFrequencyPlanTitle")
        compare(find(tab, "recFrequencyPlan").height, 42)
    }

    // After a flip the open plan section follows its list by itself.
    function test_planFollowsList() {
        var R = CoordinationRecords
        makeHost()
        clickArrow("imgFrequencyPlanTitle")
        appController.returns = { getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 500 })] }
        appController.frequencyPlanMapChanged()
        compare(find(tab, "recFrequencyPlan").height, 42)
        appController.returns = { getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 500 }),
                                                                     R.frequencyItem({ frequency: 501 })] }
        tab.refreshProject()
        tryCompare(find(tab, "recFrequencyPlan"), "height", 62)
        clickArrow("imgFrequencyPlanTitle")
        compare(find(tab, "recFrequencyPlan").height, 20)
        appController.frequencyPlanMapChanged()
        compare(find(tab, "recFrequencyPlan").height, 20, "closed: the flip changes nothing")
    }

    function test_rangeText_data() {
        return [
            { tag: "both", s: 470.125, e: 476, text: "470.125-476.000 MHz" },
            { tag: "start only", s: 470, e: -1, text: "470.000 MHz" },
            { tag: "end only", s: -1, e: 480, text: "480.000 MHz" },
            { tag: "none", s: -1, e: -1, text: "" },
            { tag: "0 as unset", s: 0, e: 636, text: "636.000 MHz" }
        ]
    }

    function test_rangeText(data) {
        makeHost()
        compare(tab.rangeText(data.s, data.e, " MHz"), data.text)
    }

    function test_scanText_data() {
        return [
            { tag: "single", type: 0, s: 470.1e6, e: 480e6, text: "470.100 MHz" },
            { tag: "single unset", type: 0, s: -1, e: 480e6, text: "" },
            { tag: "range", type: 1, s: 470e6, e: 698e6, text: "470.000-698.000 MHz" },
            { tag: "range end only", type: 1, s: -1, e: 698e6, text: "698.000 MHz" },
            { tag: "range none", type: 2, s: 0, e: -1, text: "" }
        ]
    }

    function test_scanText(data) {
        makeHost()
        compare(tab.scanText(data.type, data.s, data.e), data.text)
    }

    function test_scrollBars() {
        makeHost()
        compare(find(tab, "freqDeispSettingHorScrollBar").visible, true, "200 wide panel, 290 wide content")
        var vertical = find(tab, "freqDeispSettingVerScrollBar")
        compare(vertical.visible, false)
        host.height = 500
        tab.channelListGrowth = 185 - tab.channelListFirstHeight
        clickArrow("imgSpectrumAnalyzerTitle")
        tryCompare(vertical, "visible", true)
    }

    // ---- Model(Band) ----

    function modelBandRecords() {
        var R = CoordinationRecords
        return [R.channel({ modelName: "KLV", bandName: "A", freqStart: 470, freqEnd: 636 }),
                R.channel({ modelName: "KLV", bandName: "B", freqStart: 0, freqEnd: 636 }),
                R.channel({ modelName: "QD", bandName: "C", freqStart: 470, freqEnd: -1 })]
    }

    function test_modelBandRows() {
        var records = modelBandRecords()
        makeHost({ modelBandList: records })
        var section = find(tab, "recModelBand")
        compare(section.height, 20)
        clickArrow("imgModelBandTitle")
        compare(section.height, 98)
        compare(findAll(section, "txtModelBandRange").map(function (t) { return t.text }),
                ["470.000-636.000 MHz", "636.000 MHz", "470.000 MHz"])
        compare(findAll(section, "txtModelBandName").map(function (t) { return t.text }), ["KLV(A)", "KLV(B)", "QD(C)"])
        // Row check box: flips the record, twice back.
        var box = findAll(section, "recModelBandContentCheck")[1]
        mouseClick(box)
        compare(records[1].checkedfrequency, false)
        compare(findAll(section, "recModelBandContentCheckSub")[1].visible, false)
        mouseClick(box)
        compare(records[1].checkedfrequency, true)
        // A new list with one more row grows the open section at once.
        appController.returns = { modelBandList: records.concat([CoordinationRecords.channel(
                                      { modelName: "X", bandName: "Y", freqStart: 500, freqEnd: 600 })]) }
        appController.channelOfChannelListChanged()
        waitForRendering(tab)
        compare(section.height, 118)
        clickArrow("imgModelBandTitle")
        compare(section.height, 20)
    }

    function test_swatchAndPicker() {
        var records = modelBandRecords()
        makeHost({ modelBandList: records })
        clickArrow("imgModelBandTitle")
        var picker = host.colorWindowTags
        var freqSwatch = findAll(tab, "recModelBandFreContentColor")[0]
        mouseClick(freqSwatch)
        compare(records[0].colorFrequency, "#ffffff", "white is written back as #ffffff")
        compare(appController._calls(), ["windowColor.visible", "windowColor.raise", "windowColor.requestActivate"])
        compare([picker.registerWindow, picker.indexOfWindow], [2, 0])
        host.windowColor.close()
        compare(picker.registerWindow, 0, "closing the colour window clears the registration")

        var nameSwatch = findAll(tab, "recModelBandNameContentColor")[1]
        mouseClick(nameSwatch)
        compare(records[1].colorName, "#9464f4")
        compare(String(picker.colorMain), "#9464f4", "the picker starts from the swatch's colour")
        picker.colorMain = "#ff0000"
        compare(records[1].colorName, "#ff0000")
        compare(String(nameSwatch.color), "#ff0000")
        compare(String(findAll(tab, "txtModelBandName")[1].color), "#ff0000")
        picker.colorMain = "#00ff00"
        compare(records[1].colorName, "#00ff00")
        compare(records[0].colorName, "#9464f4", "other rows keep theirs")
        host.windowColor.close()
        // Another screen sets the picker's colour later: no record changes.
        picker.colorMain = "#123456"
        compare(records.map(function (r) { return r.colorName }), ["#9464f4", "#00ff00", "#9464f4"])
        compare(records.map(function (r) { return r.colorFrequency }), ["#ffffff", "white", "white"])
    }

    function test_splitMarkLimits() {
        makeHost({ modelBandList: modelBandRecords() })
        clickArrow("imgModelBandTitle")
        var mark = find(tab, "tilteSplitLine")
        var header = find(tab, "titleLeftRec")
        var name = find(tab, "txtTitleName"), range = find(tab, "txtTitleFrequencyRange")
        var bound = mark.x
        mouseDrag(mark, 1, 2, -300, 0, Qt.LeftButton, Qt.NoModifier, 20)
        compare(mark.x, find(tab, "titleName").x + name.x + name.width)
        fuzzy(findAll(tab, "recModelBandNameContentColor")[0].parent.width, find(tab, "titleName").width, 0.001)
        mouseDrag(mark, 1, 2, 400, 0, Qt.LeftButton, Qt.NoModifier, 20)
        compare(mark.x, header.width - range.width - 5)
        verify(mark.x > bound)
    }

    function fuzzy(actual, expected, tolerance, msg) {
        verify(Math.abs(actual - expected) <= tolerance, (msg || "") + ": " + actual + " is not " + expected)
    }
}
