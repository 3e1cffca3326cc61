import QtQuick 2.15
import QtTest 1.15

// The TV Channel Setting window's Save and Apply follow what the window
// shows and the project does not use or hold yet: a window opened and
// closed untouched asks nothing; a typed name or a chosen city offers both;
// Apply leaves Save offered until the project is saved, and a saved file
// holds what was typed.
CoordinationJourney {
    name: "TvWindowState"

    readonly property string applyQuestion: "Do you want to close window without applying?"

    function openTv() {
        clickName("btnTVChannelSetting")
        var list = waitForName("lvTVChannelSettingList")
        waitForRendering(program.windowOf(list).contentItem)
        waitForStill(list, "the TV Channel Setting window settled")
        return list
    }

    function button(name) { return find(name, null, true) }

    function offered() {
        return { apply: button("applyTVChannelSetting").enabled, save: button("saveTVChannelSetting").enabled }
    }

    // Closes with the Close button; fails when a question comes.
    function closeWithoutQuestion(list) {
        clickName("closeTVChannelSetting")
        waitFor(function () { return !isShown(list) || findText(applyQuestion) !== null
                              || findText("Are you sure to close this window without saving?") !== null },
                "the window closes or asks")
        compare(findText(applyQuestion), null, "no question")
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
    }

    function typeName(text) {
        var field = find("txtDeviceName", null, true)
        focusOn(field)
        typeInto(field, text, true)
        waitFor(function () { return field.text === text }, "the name is typed")
    }

    function test_a_untouched_window_asks_nothing() {
        startProgram()
        clickText("Frequency Coordination")
        var list = openTv()
        compare(offered(), { apply: false, save: false }, "nothing to apply or save")
        closeWithoutQuestion(list)
        // Opened again, still nothing.
        list = openTv()
        compare(offered(), { apply: false, save: false }, "nothing to apply or save after reopening")
        closeWithoutQuestion(list)
    }

    function test_b_a_typed_name_is_offered_to_apply_and_save() {
        if (!program.running)
            startProgram()
        clickText("Frequency Coordination")
        var list = openTv()
        typeName("Main stage")
        compare(offered(), { apply: true, save: true }, "a typed name can be applied and saved")
        clickName("applyTVChannelSetting")
        waitFor(function () { return !offered().apply }, "Apply is done")
        compare(offered(), { apply: false, save: true }, "applied, not saved")
        // Closing now loses nothing: no question.
        closeWithoutQuestion(list)

        list = openTv()
        compare(find("txtDeviceName", null, true).text, "Main stage", "the applied name is kept")
        compare(offered(), { apply: false, save: true }, "still waiting to be saved")
        var path = program.tempPath("Named.splproj")
        clickName("saveTVChannelSetting")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "saved: " + path)
        waitFor(function () { return !offered().save }, "Save is done")
        compare(JSON.parse(program.readFile(path)).tv_channel_setting[0].name, "Main stage", "the file holds the name")
        compare(offered(), { apply: false, save: false }, "nothing left to apply or save")
        closeWithoutQuestion(list)
    }

    // A city chosen and thrown away: the window asks, and opens again on
    // what was applied, with nothing to apply or save.
    function test_c_a_city_is_offered_and_can_be_thrown_away() {
        if (!program.running)
            startProgram()
        clickText("Frequency Coordination")
        var list = openTv()
        chooseTv("Area", "North America")
        chooseTv("Country", "U.S.")
        chooseTv("State", "California")
        chooseTv("City", "BAKERSFIELD")
        waitFor(function () { return list.count > 0 }, "channels are listed")
        compare(offered(), { apply: true, save: true }, "a chosen city can be applied and saved")
        clickName("closeTVChannelSetting")
        answerMessage("OK", applyQuestion)
        waitFor(function () { return !isShown(list) }, "the TV Channel Setting window closes")
        list = openTv()
        compare(find("txtCityCombobox", null, true).text, "", "no city chosen")
        compare(offered(), { apply: false, save: false }, "nothing to apply or save")
        closeWithoutQuestion(list)
    }

    // Export writes what the window shows: a name typed without Return
    // included; an import of that file shows it again.
    function test_c_export_writes_the_typed_name() {
        if (!program.running)
            startProgram()
        clickText("Frequency Coordination")
        var list = openTv()
        typeName("TVN")
        var path = program.tempPath("tv export.json")
        clickName("exportTVChannelSetting")
        typeIntoFileDialog(path)
        waitFor(function () { return program.fileExists(path) }, "exported: " + path)
        answerMessage("OK")
        var section = JSON.parse(program.readFile(path)).tv_channel_setting
        compare(Array.isArray(section) ? section[0].name : section.name, "TVN", "the file holds the typed name")

        typeName("Other")
        clickName("importTVChannelSetting")
        typeIntoFileDialog(path)
        waitFor(function () { return find("txtDeviceName", null, true).text === "TVN" },
                "the imported name is shown (the field shows \"" + find("txtDeviceName", null, true).text + "\")")
    }
}
