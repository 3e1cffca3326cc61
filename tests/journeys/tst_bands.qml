import QtQuick 2.15
import QtTest 1.15

// Every built-in model and band works: a unit of each is added on the Device
// List tab and its channels imported into the channel list; each band then
// stands in the chart and in the Model(Band) legend, and Max Channel
// Calculation takes it and finds room for at least one channel.
CoordinationJourney {
    name: "Bands"

    function bandsOfProfile() {
        var elements = JSON.parse(profileText).model_profile
        var bands = []
        for (var i = 0; i < elements.length; ++i) {
            var d = elements[i].detail_profiles
            if (d.type !== "Battery Charger")
                bands.push({ tag: d.model + " " + d.band, manufacturer: d.manufacturer, model: d.model, band: d.band,
                             rx: d.rx })
        }
        return bands
    }

    function addDeviceUnit(entry) {
        clickName("maAddUnit", mainWindow)
        var win = waitForName("windowAddUnit")
        waitForRendering(win.contentItem)
        clickText(entry.manufacturer, find("lvDeviceList", win))
        clickText(entry.model, find("lvModelList", win))
        clickText(entry.band, find("lvBandList", win))
        clickName("maAddUnit", win)
        var waiting = find("waitingAddUnit", win)
        waitFor(function () { return !waiting.visible }, "the unit is added", 20000)
        clickName("btnCancel", win)
        waitFor(function () { return !isShown(win) }, "the Add Unit window closes")
    }

    function test_a_units_of_every_band() {
        startProgram()
        var bands = bandsOfProfile()
        verify(bands.length >= 10, "the profile file holds the built-in bands")
        var channels = 0
        for (var i = 0; i < bands.length; ++i) {
            addDeviceUnit(bands[i])
            channels += bands[i].rx
        }
        clickText("Frequency Coordination")
        clickName("maImportChannel")
        var list = waitForName("deviceList")
        waitForRendering(program.windowOf(list).contentItem)
        clickName("btnSelectAllDevice")
        clickName("addBtn")
        waitFor(function () { return channelRows().length === channels }, "every unit's channels are listed")
        if (isShown(list))
            clickName("closeBtn", program.windowOf(list))
    }

    function test_b_band_data() {
        return bandsOfProfile()
    }

    function test_b_band(data) {
        var key = data.model + "(" + data.band + ")"
        // The Model(Band) legend holds an entry of the band.
        var legend = find("rptModelBandList", mainWindow)
        var listed = []
        for (var l = 0; l < legend.count; ++l)
            listed.push(find("txtModelBandName", legend.itemAt(l)).text)
        verify(listed.indexOf(key) >= 0, key + " in the legend: " + listed)
        var repeater = find("repeaterFrequencyRange", mainWindow)
        var drawn = false
        for (var i = 0; i < repeater.count; ++i) {
            var entry = repeater.model[i]
            if (entry.modelName === data.model && entry.bandName === data.band)
                drawn = isShown(repeater.itemAt(i)) && repeater.itemAt(i).width > 0
        }
        verify(drawn, "the band's range is drawn in the chart")

        clickName("maxChannel")
        var win = program.windowOf(waitForName("txtInputMaximumChannels"))
        waitForRendering(win.contentItem)
        clickText(data.manufacturer, find("lvDeviceList", win))
        clickText(data.model, find("lvModelList", win))
        clickText(data.band, find("lvBandList", win))
        var calculate = find("calculate", win)
        waitFor(function () { return calculate.enabled }, "Calculate can be used")
        verify(find("recFreqFrom", win).enabled && find("recFreqTo", win).enabled, "From and To can be edited")
        click(find("txtCalculate", win))
        var result = find("txtInputMaximumChannels", win)
        waitFor(function () { return Number(result.text) >= 1 }, "at least one channel fits", 60000)
        clickName("closeBtn", win)
        waitFor(function () { return !isShown(result) }, "the window closes")
    }
}
