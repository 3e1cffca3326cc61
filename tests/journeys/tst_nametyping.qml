import QtQuick 2.15
import QtTest 1.15

// Names typed with characters a field cannot keep (accented letters, a
// dash, a star, Japanese; more characters than it holds): the field takes
// what it can keep and says at once why the rest was refused, beside it;
// what it kept is what the unit gets.
LinkingJourney {
    name: "NameTyping"

    property string unit: ""
    readonly property string mixed: "\u00c4\u00d6\u00dc\u540d\u524d\u30c6\u30b9\u30c8\u201312\u2606345"

    readonly property string channelNameNotice:
        "A channel name takes at most 8 characters: letters A-Z, digits, blanks and # _ + & - ."
    readonly property string pageNameNotice:
        "A page name takes at most 30 characters, ASCII only: no accented letters, symbols or Japanese."

    // Types key by key; the characters no key names come as a keyboard
    // layout or an input method gives them.
    function typeMixed(field, text) {
        typeInto(field, "", true)
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            if (c.charCodeAt(0) < 128)
                keyClick(c)
            else
                verify(program.typeCharacters(c), "typed " + c)
        }
    }

    function test_a_channel_name() {
        startProgram()
        unit = addLinkedUnit("KLV-QD6630", { channels: 1 })
        var field = null
        waitFor(function () { field = find("itemColumnChannelName", find("tabDevice"), true); return field !== null },
                "the channel name shown")
        typeMixed(field, mixed)
        compare(String(field.text), "12345", "the characters a channel name can hold are kept")
        // Told which characters a channel name takes.
        waitForText(channelNameNotice)
        pressKey(Qt.Key_Return)
        answerMessage("OK", "Do you want to update this?")
        waitFor(function () { return emulator.channelName(unit, 1) === "12345" }, "the unit holds the name shown")
    }

    function test_b_monitor_page_name_data() {
        return [
            { tag: "characters beyond ASCII", typed: mixed, kept: "12345" },
            { tag: "40 characters", typed: "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd",
              kept: "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123" }
        ]
    }

    function test_b_monitor_page_name(data) {
        clickText("Monitor")
        clickName("monitorSettingArea", find("monitorWindowView"))
        var settings = waitForName("idDLMonitorSetting")
        waitForStill(settings, "Monitor Settings")
        clickName("addMoinitor", settings)
        var input = waitForName("ftInput", settings)
        focusOn(input)
        typeMixed(input, data.typed)
        compare(String(input.text), data.kept, "what a page name can hold is kept")
        // Told what a page name takes.
        waitForText(pageNameNotice)
        pressKey(Qt.Key_Return)
        waitFor(function () { return findText(data.kept, find("lvMonitorPageNameList", settings)) !== null },
                "Monitor Settings list the new page: " + data.kept)
        clickName("imgMonitorSettingCloseButton", settings)
        if (cameTrue(function () { return findText("Do you want to save the changes?") !== null }, 1000))
            answerMessage("OK", "Do you want to save the changes?")
        waitFor(function () { return !isShown(settings) }, "Monitor Settings closed")
    }
}
