import QtQuick 2.15
import QtTest 1.15

// Watching linked units in the Monitor tab: receiver tiles show the levels,
// battery and mute the units report; a charger tile shows the charger's
// model, label, address and bays, and its identify LED flashes the charger;
// a charger label changed in the Device List, in Device Settings, or on the
// charger before it is linked again reads the same there, on the tile and in
// the charger; a charger read again tells of a bay only when the bay changed.
LinkingJourney {
    name: "Monitor"

    property string receiver: ""
    property string charger: ""

    function initTestCase() {
        program.setUnitTiming(500, 0, 200, 1000)
    }

    // ---- What the user sees ----

    function isUnitLinked(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("imgItemMatchedStatus", row).source) !== "qrc:/resource/UnPlugIcon.png"
    }

    // ---- Acting ----

    function addByDrop(unit) {
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitForUnitRow(unit)
        waitFor(function () { return isUnitLinked(unit) }, "linked: " + unit, 60000)
    }

    // Added, unlinked, and linked again on its own row keeping the program's
    // settings: the way a unit is told to send its levels.
    function linkKeepingSoftware(unit) {
        addByDrop(unit)
        // The row is rebuilt while the unit's details come in after a link.
        waitForUnitAnswers(unit)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isUnitLinked(unit) }, "unlinked: " + unit)
        // The user asks Unsynced Devices to look again.
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        var menu = waitForName("linkMenuContent")
        clickName("control01", menu)
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isUnitLinked(unit) }, "linked again: " + unit, 60000)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels: " + unit, 60000)
    }

    function tile(unit, index) {
        var tiles = onlineTiles(unit)
        return tiles.length > index ? tiles[index] : null
    }

    // The label cell of the charger's first bay in the Device List.
    function labelCell(unit) {
        var row = unitRow(unit)
        return row !== null ? find("itemColumnLabelName", row, true) : null
    }

    // ---- The journey ----

    function test_a_receiver_tiles_show_what_the_unit_reports() {
        startProgram()
        receiver = startUnit("KLV-Q7740")
        linkKeepingSoftware(receiver)
        emulator.setLevels(receiver, 1, { rxLevel: 12, antennaA: 7, antennaB: 3, battery: 2, mute: false })
        emulator.setLevels(receiver, 2, { mute: true })
        showTab("Monitor")
        clickText("Online Device(s)")
        waitFor(function () { return onlineTiles(receiver).length === 2 }, "two tiles of " + receiver)
        var first = find("idVerticalChannel", tile(receiver, 0))
        var second = find("idVerticalChannel", tile(receiver, 1))
        waitFor(function () {
            return first.audioValue === 12 && first.rxValueA === 7 && first.rxValueB === 3
                && first.remainBattery === 2 && first.audioMute === 0
        }, "levels and battery of channel 1")
        waitFor(function () { return second.audioMute === 1 && second.audioValue === 0 }, "channel 2 muted")
        emulator.setLevels(receiver, 2, { mute: false, rxLevel: 9 })
        waitFor(function () { return second.audioMute === 0 && second.audioValue === 9 }, "channel 2 unmuted")
    }

    function test_b_charger_tile_shows_the_charger() {
        charger = startUnit("KLV-PWR6N")
        showTab("Device List")
        addByDrop(charger)
        showTab("Monitor")
        waitFor(function () { return onlineTiles(charger).length === 2 }, "a tile per bay of " + charger)
        var panel = find("idBatterycharge", tile(charger, 0))
        verify(isShown(panel), "charger tile shown")
        waitFor(function () { return find("txtModelName", panel).text === "KLV-PWR6N" }, "model name")
        waitFor(function () { return find("txtUserDefine", panel).text === "CHARGER1" }, "label")
        compare(panel.ipAddressValue, charger)
        compare(panel.chargerNo, 1)
        click(find("btnLED", panel))
        waitFor(function () { return emulator.count(charger, "rdflp") === 1 }, "identify sent")
        waitFor(function () { return emulator.ledState(charger, "1") === "1" }, "charger flashing")
    }

    // The label of the charger as the Device List, the tile and the charger
    // itself hold it.
    function labelsAgree(unit, label) {
        waitFor(function () { return emulator.chargerLabel(unit) === label }, "label held by the charger: " + label)
        showTab("Device List")
        waitFor(function () { return labelCell(unit) !== null && labelCell(unit).text === label },
                "label in the Device List: " + label + " (shown: " + (labelCell(unit) ? labelCell(unit).text : "") + ")")
        showTab("Monitor")
        // A tile builds its panel once it knows its unit's kind.
        waitFor(function () {
            var panel = tile(unit, 0) ? find("idBatterycharge", tile(unit, 0)) : null
            var name = panel ? find("txtUserDefine", panel) : null
            return name !== null && name.text === label
        }, "label on the tile: " + label)
        showTab("Device List")
    }

    function test_c_charger_label_reads_the_same_everywhere() {
        showTab("Device List")
        waitForUnitAnswers(charger) // the row is rebuilt while the charger's details come in
        typeInto(labelCell(charger), "BAY1", true)
        pressKey(Qt.Key_Return)
        answerMessage("OK", "Do you want to update this?")
        labelsAgree(charger, "BAY1")
    }

    function test_d_charger_label_from_device_settings_reads_the_same_everywhere() {
        showTab("Device List")
        // The user folds the charger's bays away and opens them again.
        click(unitRowPart("imgItemToggleControl", charger))
        waitFor(function () { return labelCell(charger) === null }, "bays folded away")
        click(unitRowPart("imgItemToggleControl", charger))
        waitFor(function () { return labelCell(charger) !== null }, "bays shown")
        var before = emulator.count(charger, "snmlb")
        rightClick(unitRowPart("textItemColumnModelBand", charger))
        clickName("btnDeviceSettingPopup")
        var dialog = waitForName("dlSettingForChargerDev")
        typeInto(waitForName("txtChargerLabelName", dialog), "BAY2", true)
        clickText("Apply", dialog)
        waitFor(function () { return emulator.count(charger, "snmlb") > before }, "label written to the charger")
        click(find("imgDeviceSettingCloseButton", dialog))
        waitFor(function () { return !isShown(dialog) }, "Device Settings closed")
        labelsAgree(charger, "BAY2")
    }

    // The label is changed on the charger itself, and the user links the
    // charger again taking the device's settings: the Device List, the tile
    // and the charger read the same label.
    function test_e_charger_label_taken_from_the_charger_reads_the_same_everywhere() {
        showTab("Device List")
        emulator.setAnswer(charger, "gnmlb", "", ["\"STAGE\""])
        compare(emulator.chargerLabel(charger), "STAGE")
        rightClick(unitRowPart("imgItemMatchedStatus", charger))
        clickText("Unlink")
        waitFor(function () { return unitRow(charger) !== null && !isUnitLinked(charger) }, "unlinked: " + charger)
        chooseMenu("Window", "Unsynced Devices")
        emulator.clearReceived(receiver)
        emulator.clearReceived(charger)
        clickName("maRefresh")
        // Every unit on the network is read again, the linked receiver too
        // (it is merged again at once); the lists settle once both are read.
        waitFor(function () { return emulator.count(receiver, "gilog") > 0 }, "receiver read again", 60000)
        waitFor(function () { return emulator.count(charger, "gnmlb") > 0 }, "charger read again", 60000)
        // Dropped on the left end of its row, clear of Unsynced Devices.
        platformDragTo(waitForFoundRow(charger), unitRow(charger), 30, 10)
        clickName("control", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isUnitLinked(charger) }, "linked again: " + charger, 60000)
        labelsAgree(charger, "STAGE")
    }

    // The label is changed on the linked charger and the user asks Unsynced
    // Devices to look again: the charger is read and merged again, and the
    // tile follows its bay at once, like the Device List.
    function test_f_charger_label_read_again_on_refresh_reads_the_same_everywhere() {
        showTab("Device List")
        emulator.setAnswer(charger, "gnmlb", "", ["\"PODIUM\""])
        chooseMenu("Window", "Unsynced Devices")
        emulator.clearReceived(charger)
        clickName("maRefresh")
        waitFor(function () { return emulator.count(charger, "gnmlb") > 0 }, "charger read again", 60000)
        waitFor(function () { return labelCell(charger) !== null && labelCell(charger).text === "PODIUM" },
                "label in the Device List: PODIUM", 60000)
        waitFor(function () { return !isShown(find("waitingGetDataLockedScreen")) }, "Unsynced Devices no longer busy")
        clickName("maCloseUDDBtn")
        showTab("Monitor")
        waitFor(function () { return tile(charger, 0) !== null }, "the charger's tile shown")
        waitFor(function () {
            var panel = tile(charger, 0) !== null ? find("idBatterycharge", tile(charger, 0)) : null
            return panel !== null && find("txtUserDefine", panel).text === "PODIUM"
        }, "label on the tile as soon as the tab shows: PODIUM", 1000)
        showTab("Device List")
        labelsAgree(charger, "PODIUM")
    }

    // The linked charger is read again when the user opens Unsynced Devices
    // and asks it to look again: no bay changed, so no charging alert comes,
    // in the Log panel or the alert log file. A bay that changes is told once.
    function test_g_charger_alerts_only_when_a_bay_changes() {
        var texts = ["Charge start", "Charge complete"]
        showTab("Monitor")
        var shown = texts.map(logLines)
        var written = texts.map(logFileLines)
        verify(shown[0] > 0 && written[0] > 0, "the link told of the charging bays")
        showTab("Device List")
        for (var round = 0; round < 2; ++round) {
            emulator.clearReceived(charger)
            chooseMenu("Window", "Unsynced Devices")
            clickName("maRefresh")
            waitFor(function () { return emulator.count(charger, "gnmlb") > 0 }, "charger read again", 60000)
            waitFor(function () { return foundListSettled(charger) }, "Unsynced Devices settled")
            waitFor(function () { return !isShown(find("waitingGetDataLockedScreen")) }, "Unsynced Devices no longer busy")
            clickName("maCloseUDDBtn")
        }
        showTab("Monitor")
        compare(texts.map(logLines), shown, "no new charging alert in the Log panel")
        compare(texts.map(logFileLines), written, "no new charging alert in the alert log file")

        // The empty first bay of charger unit 2 takes a transmitter.
        var status = emulator.answer(charger, "gschg", "2")
        verify(status[5] === "1" && status[6] === "0", "bay 1 of unit 2 is empty: " + status)
        status[6] = "1"
        status[8] = "0"
        status[9] = "50"
        status[10] = "60"
        emulator.setAnswer(charger, "gschg", "2", status)
        emulator.notify(charger, "nschg", status)
        waitFor(function () { return logLines(texts[0]) === shown[0] + 1 }, "the bay that changed is told")
        waitFor(function () { return logFileLines(texts[0]) === written[0] + 1 }, "and written to the log file")
        compare(logLines(texts[1]), shown[1], "no other bay is told")
        showTab("Device List")
    }
}
