import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0

// The fixture of the channel list tests of the Frequency Coordination tab:
// a CoordinationHost with numbered channels, the list's built rows by view
// position and a click on a row. makeHost(count, returns) here makes that
// host (the base's makeHost(component, properties) is not used by these
// tests).
SpectrallTestCase {
    id: testCase
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: hostComponent; CoordinationHost {} }

    property var host: null
    property var list: null
    property var channels: []

    function init() {
        appController._reset()
        // The controller's answers on a new project's Frequency Coordination tab.
        appController._situation = "a new project, Frequency Coordination tab"
    }

    function makeChannels(count, props) {
        var out = []
        for (var i = 0; i < count; ++i) {
            var p = { id: i + 1, modelName: "M", bandName: "B", txPower: 0, rx: "1", networkDeviceID: i + 10 }
            for (var k in (props || {}))
                p[k] = props[k]
            out.push(CoordinationRecords.channel(p))
        }
        return out
    }

    function makeHost(count, returns) {
        channels = makeChannels(count)
        var r = returns || {}
        if (r.channelList === undefined)
            r.channelList = channels
        appController.returns = r
        host = createTemporaryObject(hostComponent, testCase)
        verify(host !== null)
        list = find(host.tab, "subFCChannelTab")
        host.tab.channelListGrowth += 600 - list.height
        compare(list.height, 600)
        host.settingQML.currentTabSelect = 1
        waitForRendering(host.tab)
        appController._clearCalls()
        return list
    }

    // The built rows, by view position.
    function builtRows() {
        return findAll(find(list, "lvChannelList"), "recChannelListItem").map(function (r) { return r.itemIndex })
                                                                          .sort(function (a, b) { return a - b })
    }

    function row(index) {
        var rows = findAll(find(list, "lvChannelList"), "recChannelListItem")
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].itemIndex === index)
                return rows[i]
        }
        return null
    }

    function clickRow(index, modifiers, button) {
        mouseClick(row(index), 30, 10, button || Qt.LeftButton, modifiers || Qt.NoModifier)
    }
}
