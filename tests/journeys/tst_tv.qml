import QtQuick 2.15
import QtTest 1.15

// The TV Channel Setting window lists TV channels by their numbers, for a
// country or city of every area of the built-in presets.
JourneyCase {
    name: "TV"

    property var presets: []

    function initTestCase() {
        var text = program.readFile(":/data/Preset_TVChannelSetting.json")
        verify(text.length > 0, "the built-in presets are read")
        presets = JSON.parse(text).tv_channel_setting
        startProgram()
        clickText("Frequency Coordination")
    }

    function presetNumbers(area, country) {
        for (var i = 0; i < presets.length; ++i) {
            if (presets[i].area === area && presets[i].region === country)
                return presets[i].tv_ch_list.map(function (c) { return String(c.tvch_no) })
        }
        return null
    }

    // Opens a chooser and picks the entry with that text.
    function choose(kind, text) {
        clickName("txt" + kind + "Combobox")
        var popup = waitForName("lvComboboxPopup" + kind)
        clickText(text, popup)
        waitFor(function () { return find("txt" + kind + "Combobox", null, true).text === text }, kind + " chosen")
    }

    function test_numbers_data() {
        return [
            { tag: "Asia", area: "Asia", country: "China" },
            { tag: "Europe", area: "Europe", country: "--" },
            { tag: "Israel", area: "Israel", country: "--" },
            { tag: "Middle East", area: "Middle East", country: "--" },
            { tag: "North America, a U.S. city", area: "North America", country: "U.S.", state: "California",
              city: "ARCATA" },
            { tag: "North America, Canada", area: "North America", country: "Canada" },
            { tag: "Russia", area: "Russia", country: "--" },
            { tag: "Others", area: "Others", country: "7MHz band country" }
        ]
    }

    function test_numbers(data) {
        clickName("btnTVChannelSetting")
        var list = waitForName("lvTVChannelSettingList")
        waitForRendering(program.windowOf(list).contentItem)
        choose("Area", data.area)
        choose("Country", data.country)
        if (data.state) {
            choose("State", data.state)
            choose("City", data.city)
        }
        waitFor(function () { return list.count > 0 }, "channels are listed")
        var expected = data.state ? null : presetNumbers(data.area, data.country)
        if (expected)
            compare(list.count, expected.length)
        var shown = []
        for (var i = 0; i < Math.min(list.count, 5); ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var row = waitForName("channelRow" + i, list)
            shown.push(find("txtTvCh_No", row).text)
        }
        for (var k = 0; k < shown.length; ++k)
            verify(/^\d+$/.test(shown[k]), "a channel number: " + shown[k])
        if (expected)
            compare(shown, expected.slice(0, shown.length))
        // Closing without applying asks first.
        clickName("closeTVChannelSetting")
        clickName("btnOK")
        waitFor(function () { return !isShown(list) }, "the window closes")
    }
}
