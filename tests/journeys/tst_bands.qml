import QtQuick 2.15
import QtTest 1.15

// Every built-in model and band works: a unit of each is added on the Device
// List tab and its channels imported into the channel list; each band then
// stands in the chart and in the Model(Band) legend, where the user opens the
// section, scrolls to the entry and widens the Name column to read it, and
// Max Channel Calculation takes it and finds room for at least one channel.
// Every unit carries a tag: with it chosen in the channel list's tag filter
// each band keeps its channels.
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
        waitFor(function () { return !waiting.visible }, "the unit is added", 60000)
        clickName("btnCancel", win)
        waitFor(function () { return !isShown(win) }, "the Add Unit window closes")
    }

    // The Device List rows of the units on screen.
    function deviceRows() {
        var rows = []
        var icons = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < icons.length; ++i) {
            var row = icons[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && rows.indexOf(row) < 0)
                rows.push(row)
        }
        return rows
    }

    // A tag made in the Tags window and given to every unit of the Device
    // List, which the user scrolls with the wheel for the rows below (the
    // headers of the list stay on top while it scrolls).
    function tagEveryUnit(tag, units) {
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        focusOn(input)
        typeInto(input, tag)
        clickName("addTag", tags)
        waitFor(function () { return findText(tag, find("tagList", tags)) !== null }, "the tag is made")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
        var view = find("flkdeviceList", mainWindow)
        var tagged = []
        // The rows are built anew after each change: they are looked up again each time.
        var nextRow = function () {
            var rows = deviceRows()
            for (var r = 0; r < rows.length; ++r) {
                var icon = find("maIconAdd", rows[r], true)
                if (icon === null || tagged.indexOf(rows[r].objectName) >= 0)
                    continue
                var top = icon.mapToItem(view, 0, 0).y
                var clear = view.contentY === 0 ? 0 : view.height / 3
                // Low rows are taken once the list cannot scroll further.
                var atEnd = view.contentY + view.height >= view.contentHeight - 1
                if (top >= clear && top + icon.height <= (atEnd ? view.height : view.height * 2 / 3))
                    return rows[r]
            }
            return null
        }
        for (var turn = 0; turn < 60 && tagged.length < units; ++turn) {
            var row = nextRow()
            if (row === null) {
                mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
                // A click while the list still moves only stops it.
                waitFor(function () { return !view.moving && !view.flicking }, "the list comes to rest")
                wait(200)
                continue
            }
            var name = row.objectName
            click(find("maIconAdd", row, true))
            clickName("maAddTagLine")
            waitFor(function () {
                return deviceRows().some(function (d) { return d.objectName === name && findText(tag, d) !== null })
            }, "the tag shown on " + name)
            tagged.push(name)
            wait(300)
        }
        compare(tagged.length, units, "every unit tagged")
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
        tagEveryUnit("Stage", bands.length)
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
        // The user opens the Model(Band) section of the legend and scrolls
        // the legend until the band's entry is in view.
        var toggle = find("imgModelBandTitle", mainWindow)
        if (String(toggle.source).indexOf("Double_Down") >= 0)
            click(toggle)
        waitFor(function () { return isShown(find("recModelBandContent", mainWindow)) }, "the Model(Band) section is open")
        var panel = find("lvFreqDeispSetting", mainWindow)
        var entry = function () {
            var names = findAll("txtModelBandName", mainWindow)
            for (var n = 0; n < names.length; ++n) {
                if (names[n].text === key && isShown(names[n]))
                    return names[n]
            }
            return null
        }
        verify(entry() !== null, key + " in the legend")
        var inView = function () {
            var top = entry().mapToItem(panel, 0, 0).y
            return top >= 0 && top + entry().height <= panel.height
        }
        for (var turn = 0; turn < 40 && !inView(); ++turn) {
            var below = entry().mapToItem(panel, 0, 0).y > 0
            mouseWheel(panel, panel.width / 2, panel.height / 2, 0, below ? -120 : 120)
            wait(50)
        }
        verify(inView(), key + " scrolled into view of the legend")
        // The Name column is narrow: the user drags its split line to the right.
        if (entry().truncated) {
            var split = find("titleSplitLineMouse", mainWindow)
            mousePress(split, split.width / 2, split.height / 2)
            for (var step = 1; step <= 10; ++step)
                mouseMove(split, split.width / 2 + step * 15, split.height / 2)
            mouseRelease(split, split.width / 2 + 150, split.height / 2)
        }
        verify(!entry().truncated, key + " is shown in full")
        var repeater = find("repeaterFrequencyRange", mainWindow)
        var drawn = false
        for (var i = 0; i < repeater.count; ++i) {
            var entry = repeater.model[i]
            if (entry.modelName === data.model && entry.bandName === data.band)
                drawn = isShown(repeater.itemAt(i)) && repeater.itemAt(i).width > 0
        }
        verify(drawn, "the band's range is drawn in the chart")

        // With the tag chosen in the channel list's filter, the band's channels stay listed.
        var chip = null
        findAll("btnTagItem", mainWindow).forEach(function (b) { if (isShown(b) && findText("Stage", b) !== null) chip = b })
        verify(chip !== null, "the tag is offered in the filter")
        click(chip)
        var ofBand = function () {
            return channelRows().filter(function (c) { return c.modelName === data.model && c.bandName === data.band }).length
        }
        waitFor(function () { return ofBand() === data.rx }, "the band's channels pass the tag filter: " + ofBand())
        click(chip)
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
