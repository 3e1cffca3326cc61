import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The spectrum chart's layers in the Frequency Coordination tab: each
// controller signal refreshes its own layer (and only that one) from the
// controller's list, without a project refresh.
SpectrallTestCase {
    id: testCase
    name: "CustomFrequencyDisplay"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: hostComponent; CoordinationHost {} }

    property var tab: null
    property var strip: null

    readonly property var layerItems: ["recDisplayFrequencyRangeOfDevice", "recExclusionFrequencyRange",
        "recInclutionFrequencyRange", "lineFrequencyPlan", "recTVChannelFrequencyRange", "recUserScanFrequencyRange"]

    function init() {
        appController._reset()
        appController._situation = "a new project, Frequency Coordination tab"
        var host = createTemporaryObject(hostComponent, testCase)
        verify(host !== null)
        tab = host.tab
        strip = find(find(tab, "frequencyDisplayMain"), "recSubItems")
        waitForRendering(tab)
    }

    function layerCounts() {
        return layerItems.map(function (name) { return findAll(strip, name).length })
    }

    function test_signalRefreshesItsLayer_data() {
        var R = CoordinationRecords
        return [
            { tag: "units", signal: "unitChanged", list: "modelBandList", layer: 0,
              record: function () { return R.channel({ modelName: "M", bandName: "B", freqStart: 470, freqEnd: 608 }) } },
            { tag: "channel list", signal: "channelOfChannelListChanged", list: "modelBandList", layer: 0,
              record: function () { return R.channel({ modelName: "M", bandName: "B", freqStart: 470, freqEnd: 608 }) } },
            { tag: "exclusions", signal: "exclusionMapChanged", list: "exclusionList", layer: 1,
              record: function () { return R.exclusion({ freqStart: 500, freqEnd: 600, frequencyType: 1, checked: true }) } },
            { tag: "inclusions", signal: "inclusionMapChanged", list: "inclusionList", layer: 2,
              record: function () { return R.inclusion({ freqStart: 700, freqEnd: 720, freqType: 1, checked: true }) } },
            { tag: "frequency plan", signal: "frequencyPlanMapChanged", list: "getListFreqItemChoosenOfFreqPlan", layer: 3,
              record: function () { return R.frequencyItem({ frequency: 512.0625, channelName: "Ch1", lock: true }) } },
            { tag: "TV channels", signal: "tvChannelSettingMapChanged", list: "getListFreqRangeOfTVChannel", layer: 4,
              record: function () { return R.tvChannel({ freStart: 470, freEnd: 476, select: true }) } },
            { tag: "RF scans", signal: "userScanMapChanged", list: "userScanList", layer: 5,
              record: function () { return R.userScan({ freqStart: 470e6, freqEnd: 608e6, type: 1, checked: true }) } },
        ]
    }

    function test_signalRefreshesItsLayer(data) {
        var expected = layerCounts()
        verify(expected[data.layer] !== 3)
        var returns = {}
        returns[data.list] = [data.record(), data.record(), data.record()]
        appController.returns = returns
        appController[data.signal]()
        expected[data.layer] = 3
        compare(layerCounts(), expected)
        // The items stand at the record's place on the strip.
        var item = findAll(strip, layerItems[data.layer])[0]
        verify(item.x > 0 && item.x < strip.width, "on the strip: " + item.x)
    }
}
