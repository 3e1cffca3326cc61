import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

DeviceListTestCase {
    name: "DLProbe"
    function units() {
        return [
            { categoryName: "Wireless Microphone", devices: [
                  { id: 7, matchedStatus: false, channels: [
                        { id: 1, rx: "A", frequency: 480.0, defaultFreqStart: 470.0, defaultFreqEnd: 608.0, mp: 0 } ] } ] }
        ]
    }
    function field() { return findIn(findIn(rowOf(7), "rowItemUnitListDetailContent_1"), "itemColumnFrequency") }
    function test_probe_data() {
        return [ { tag: "same", renew: false, away: false }, { tag: "same away", renew: false, away: true },
                 { tag: "renew", renew: true, away: false }, { tag: "renew away", renew: true, away: true },
                 { tag: "unitChanged", sig: "unitChanged", renew: false, away: false },
                 { tag: "unitChanged away", sig: "unitChanged", renew: false, away: true },
                 { tag: "infoDevice renew away", sig: "infoDeviceChanged", renew: true, away: true } ]
    }
    function test_probe(data) {
        makeTab(units())
        appController.returns = { correctFreqByStep: function (f) { return Math.round(f * 40) / 40 } }
        var f = field()
        f.forceActiveFocus()
        f.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("5"); keyClick("2")
        if (data.away) setWindowActive(f, false)
        if (data.renew) setCategories(units())
        appController[data.sig || "deviceOfDeviceListChanged"]()
        waitForRendering(tab)
        var g = field()
        console.warn("DLP", data.tag, "same field", g === f, "text", g.text, "focus", g.focus, g.activeFocus, "box", tab.lastBox !== null)
        if (data.away) setWindowActive(g, true)
        console.warn("DLP2", data.tag, "focus", g.focus, g.activeFocus, g.text)
    }
}
