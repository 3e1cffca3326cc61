import QtQuick 2.15
import QtTest 1.15

// What linked emulated units show in the Monitor before a test pins any of
// their values, as real units would show it: the transmitters' battery in
// bars, audio levels that move without ever raising "AF overload" until a
// unit reports an overload, and a charger's bays charging, charged and empty.
LinkingJourney {
    name: "EmulatedUnits"

    property string receiver: ""
    property string charger: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    function isUnitLinked(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("imgItemMatchedStatus", row).source) !== "qrc:/resource/UnPlugIcon.png"
    }

    function tile(unit, index) {
        var tiles = onlineTiles(unit)
        return tiles.length > index ? tiles[index] : null
    }

    function addByDrop(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitForUnitRow(unit)
        waitFor(function () { return isUnitLinked(unit) }, "linked: " + unit, 20000)
    }

    // Linked again on its own row keeping the program's settings: the way a
    // unit is told to send its levels.
    function linkKeepingSoftware(unit) {
        addByDrop(unit)
        waitFor(function () { return emulator.count(unit, "gilog") > 0 }, "details read: " + unit, 20000)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isUnitLinked(unit) }, "unlinked: " + unit)
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isUnitLinked(unit) }, "linked again: " + unit, 20000)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels: " + unit, 20000)
    }

    function test_a_receiver_tiles_show_battery_bars_and_moving_levels() {
        startProgram()
        receiver = startUnit("KLV-Q7740")
        linkKeepingSoftware(receiver)
        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(receiver).length === 2 }, "two tiles of " + receiver)
        var first = find("idVerticalChannel", tile(receiver, 0))
        var second = find("idVerticalChannel", tile(receiver, 1))
        waitFor(function () { return first.remainBattery === 4 && second.remainBattery === 3 },
                "battery bars 4 and 3 (shown: " + first.remainBattery + ", " + second.remainBattery + ")")
        // A whole swing of the audio level: it moves over the meter and stays
        // below the overload step, and no overload is logged.
        var seen = {}
        waitFor(function () {
            if (first.audioValue >= 16 || second.audioValue >= 16)
                return true
            seen[first.audioValue] = true
            return Object.keys(seen).length >= 8
        }, "the level swings", 20000)
        verify(first.audioValue < 16 && second.audioValue < 16, "no overload level")
        compare(logLines("AF overload"), 0)
    }

    function test_b_overload_only_when_the_unit_reports_one() {
        emulator.setLevels(receiver, 2, { txLevel: 16, rxLevel: 16 })
        waitFor(function () { return logLines("AF overload") === 1 }, "one AF overload logged", 20000)
        emulator.setLevels(receiver, 2, { txLevel: null, rxLevel: null })
    }

    function test_c_charger_tiles_show_their_bays() {
        charger = startUnit("KLV-PWR6N")
        showTab("Device List")
        addByDrop(charger)
        showTab("Monitor")
        waitFor(function () { return onlineTiles(charger).length === 2 }, "a tile per charger unit of " + charger)
        var bayTexts = function (index) {
            var panel = tile(charger, index) ? find("idBatterycharge", tile(charger, index)) : null
            return panel ? findAll("txtLIONBatteryChargePort1", panel).filter(function (t) { return isShown(t) })
                                                                  .map(function (t) { return t.text }).join(" / ")
                         : ""
        }
        waitFor(function () { return bayTexts(0) === "Charging... / Complete!" },
                "bays of charger unit 1 (shown: " + bayTexts(0) + ")")
        waitFor(function () { return bayTexts(1) === "No Tx / Charging..." },
                "bays of charger unit 2 (shown: " + bayTexts(1) + ")")
    }
}
