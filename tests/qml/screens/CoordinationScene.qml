import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"
import Spectrall.Model 1.0

// A screenshot scene of the Frequency Coordination tab in its test host
// (1280 x 800 unless the scene is given another size). A scene sets the fake controller's answers in prepare(),
// which runs before the host is made, and changes what it shows in
// adjust(), which runs after the first refresh.
Item {
    id: scene
    width: 1280
    height: 800

    property var host: null
    property var tab: host ? host.tab : null
    // The channel list's height a scene of the chart shows; below 0, the
    // tab's own first split.
    property real listHeight: 185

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

    // Twelve channels with mixed states and tags, and the project's tags.
    function cannedChannels(count) {
        var R = CoordinationRecords
        var tags = [R.tag({ tagID: 1, tagName: "Stage", tagColor: "#e53935", tagSelectedChannel: true }),
                    R.tag({ tagID: 2, tagName: "IEM", tagColor: "#1e88e5" }),
                    R.tag({ tagID: 3, tagName: "Choir", tagColor: "#43a047" }),
                    R.tag({ tagID: 4, tagName: "Backup", tagColor: "#fdd835" }),
                    R.tag({ tagID: 5, tagName: "Hosts", tagColor: "#8e24aa" })]
        var names = ["Vocal 1", "Vocal 2", "Guitar", "Bass", "Keys", "Host A", "Host B", "Choir L", "Choir R",
                     "Drums", "Spare 1", "Spare 2"]
        var out = []
        for (var i = 0; i < (count || 12); ++i) {
            out.push(R.channel({
                id: i + 1, modelName: i % 3 === 0 ? "KLV-QD6630" : "KLV-Q7740", bandName: i % 2 ? "A" : "B",
                channelName: names[i % names.length], frequency: i === 5 ? -1 : 470.125 + i * 1.275,
                colorBGFreq: i === 2 ? Channel.FrequencyEdited : i === 3 ? Channel.FrequencyWritten
                           : i === 4 ? Channel.FrequencyNotWritten : Channel.FrequencyAtRest,
                matchedStatus: i % 4 !== 1, lockCalc: i % 5 === 0, group: i % 6 === 0 ? "-1" : String(i % 4),
                channel: String(i + 1), rx: String(1 + i % 2), networkDeviceID: 100 + i, txPower: i % 3 ? 50 : 10,
                stability: i % 3, priority: i % 3, mp: 0,
                inclusionGroupID: i === 1 ? 11 : 0, inclusionGroup: i === 1 ? "Stage" : "-1",
                tags: tags.slice(0, i % 6)
            }))
        }
        var r = appController.returns
        r.channelList = out
        r.getTagList = tags
        r.isCheckChanelList = true
        r.inclusionList = [R.inclusion({ id: 11, name: "Stage" }), R.inclusion({ id: 12, name: "Foyer" })]
        var noGroup = R.multiPoint({ MPCode: 0, name: "Select MP", color: "#7f7f7f" })
        r.getMpInfoOfMultiPointLstByCode = function (code) { return noGroup }
        return out
    }

    // The channel list made high enough to show its rows, as far as the
    // splitter lets a user drag it (on a small screen, to the chart's least).
    function channelList() {
        var list = find(tab, "subFCChannelTab")
        for (var wanted = 470; wanted > list.height; wanted -= 5) {
            if (tab.moveSplitter(list.height - wanted))
                break
        }
        host.settingQML.currentTabSelect = 1
        return list
    }

    // The built row at a position of the list.
    function listRow(list, index) {
        var found = null
        function visit(o) {
            if (found || !o)
                return
            if (o.objectName === "recChannelListItem" && o.itemIndex === index) {
                found = o
                return
            }
            var kids = o.children || []
            for (var i = 0; i < kids.length; ++i)
                visit(kids[i])
        }
        visit(find(list, "lvChannelList"))
        return found
    }

    Component { id: hostComponent; CoordinationHost {} }

    function show() {
        appController._reset()
        prepare()
        host = hostComponent.createObject(scene, { width: scene.width, height: scene.height })
        if (listHeight >= 0)
            tab.channelListGrowth = listHeight - tab.channelListFirstHeight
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
