import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// A screenshot scene of the Frequency Coordination tab in its test host
// (1280 x 800). A scene sets the fake controller's answers in prepare(),
// which runs before the host is made, and changes what it shows in
// adjust(), which runs after the first refresh.
Item {
    id: scene
    width: 1280
    height: 800

    property var host: null
    property var tab: host ? host.tab : null

    function prepare() {}
    function adjust() {}

    // One record of each layer and a short scan trace.
    function cannedData() {
        var R = CoordinationRecords
        var freqs = [], levels = []
        for (var i = 0; i <= 400; ++i) {
            var f = 470 + i * 0.5
            freqs.push(Math.round(f * 1000000))
            levels.push(Math.round(-105 + 25 * Math.abs(Math.sin(i / 9)) + (i % 40 === 0 ? 40 : 0)))
        }
        appController.returns = {
            isCheckChanelList: true,
            getUserScanStep: 0.5,
            getListFrequencyUserScan: freqs,
            getListANTUserScan: levels,
            modelBandList: [R.channel({ modelName: "KLV-Q7740", bandName: "A", freqStart: 470, freqEnd: 608 }),
                            R.channel({ modelName: "KLV-QD6630", bandName: "B", freqStart: 606, freqEnd: 668,
                                        colorName: "#4caf50" })],
            exclusionList: [R.exclusion({ exclusionName: "Studio B", freqStart: 520, freqEnd: 530, frequencyType: 1,
                                          checked: true })],
            inclusionList: [R.inclusion({ name: "Stage", freqStart: 560, freqEnd: 575, freqType: 1, checked: true })],
            getListInclusionChecked: [R.inclusion({ name: "Stage", freqStart: 560, freqEnd: 575, freqType: 1,
                                                    checked: true })],
            getListFreqRangeOfTVChannel: [R.tvChannel({ tvChNo: 38, freStart: 606, freEnd: 614, select: true })],
            userScanList: [R.userScan({ bandName: "Scan 1", type: 1, freqStart: 470e6, freqEnd: 670e6, checked: true })],
            getListFreqItemChoosenOfFreqPlan: [R.frequencyItem({ frequency: 512.0625, channelName: "Vocal 1", lock: true }),
                                               R.frequencyItem({ frequency: 585.5, channelName: "Vocal 2" })]
        }
    }

    Component { id: hostComponent; CoordinationHost {} }

    function show() {
        appController.reset()
        prepare()
        host = hostComponent.createObject(scene)
        tab.refreshProject()
        adjust()
    }

    // By objectName, through data (children, popups) and content items,
    // each object once.
    function find(root, name, seen) {
        seen = seen || new Set()
        if (!root || seen.has(root))
            return null
        seen.add(root)
        if (root.objectName === name)
            return root
        var kids = root.data || root.children || []
        for (var i = 0; i < kids.length; ++i) {
            var found = find(kids[i], name, seen)
            if (found)
                return found
        }
        return root.contentItem ? find(root.contentItem, name, seen) : null
    }
}
