import QtQuick 2.15
import QtTest 1.15

// The Group/Channel cells of the channel list show what the Device List
// shows for the unit's channels, the groups of the Lark series by their
// names: channels brought in through Import Channel, of a Lark and a Wren,
// tuned to a cell of the unit's group/channel table or to none.
CoordinationJourney {
    name: "LarkGroups"

    property string lark: ""
    property string wren: ""

    // The unit's channel tuned to (group, channel) as the unit reports
    // them ("00": none).
    function tune(unit, ch, group, channel) {
        var rx = emulator.answer(unit, "gprrx", String(ch))
        rx[2] = group
        rx[3] = channel
        emulator.setAnswer(unit, "gprrx", String(ch), rx)
    }

    // The Device List's group and channel texts of the unit's channel rows,
    // top to bottom.
    function deviceListCells(unit) {
        var row = unitRow(unit)
        var top = function (item) { return item.mapToItem(null, 0, 0).y }
        var shown = function (name) {
            return findAll(name, row).filter(function (t) { return isShown(t) })
                    .sort(function (a, b) { return top(a) - top(b) })
        }
        var groups = shown("txtDisplayItemColumnGroup")
        var channels = shown("txtDisplayItemColumnChannel")
        var cells = []
        for (var i = 0; i < groups.length; ++i)
            cells.push(String(groups[i].text) + "/" + String(channels[i].text))
        return cells
    }

    // The channel list's Group/Channel cells of the unit's channels, by Rx.
    function channelListCells(model) {
        var cells = {}
        var rows = findAll("recChannelListItem", mainWindow)
        for (var i = 0; i < rows.length; ++i) {
            var record = rows[i].channelRecord
            var text = find("txtChannelDetailGroupChannel", rows[i])
            if (record && text && record.modelName === model)
                cells[record.rx] = String(text.text)
        }
        return [cells["1"], cells["2"]]
    }

    function test_a_imported_channels_show_the_units_cells() {
        startProgram()
        lark = startUnit("KLV-QD6630", { channels: 2 })
        tune(lark, 1, "03", "12")
        tune(lark, 2, "00", "00")
        wren = startUnit("KLV-Q7740", { channels: 2 })
        tune(wren, 1, "02", "05")
        tune(wren, 2, "00", "00")
        linkUnitByDrop(lark)
        linkUnitByDrop(wren)
        // The Device List shows the Lark's third group by its name.
        waitFor(function () { return String(deviceListCells(lark)) === "BC/12,--/--" },
                "the Device List shows the Lark's cells: " + deviceListCells(lark))
        waitFor(function () { return String(deviceListCells(wren)) === "02/05,--/--" },
                "the Device List shows the Wren's cells: " + deviceListCells(wren))

        importAllChannels(4)
        waitFor(function () { return channelListCells("KLV-Q7740").every(function (c) { return c !== undefined }) },
                "the Wren's channels listed")
        compare(channelListCells("KLV-QD6630"), ["BC/12", "--/--"], "the Lark's cells in the channel list")
        compare(channelListCells("KLV-Q7740"), ["02/05", "--/--"], "the Wren's cells in the channel list")
    }

    function linkUnitByDrop(unit) {
        clickText("Device List")
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return unitRow(unit) !== null }, "listed: " + unit, 60000)
        waitForUnitAnswers(unit)
    }
}
