import QtQuick 2.15
import QtTest 1.15

// Tag names that differ only by blanks at their ends are the same name: the
// Tags window refuses each of them with the "Duplicate name" box, whether it
// is added or given to another tag, and keeps one chip of the name.
JourneyCase {
    name: "TagNames"

    function tagsWindow() {
        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        waitForName("textInput", tags)
        return tags
    }

    // The names the Tags window's chips show, in their order.
    function chipNames(tags) {
        return findAll("txtTagText", find("tagList", tags)).filter(function (t) { return isShown(t) })
                .map(function (t) { return "[" + t.text + "]" }).join(" ")
    }

    function typeName(tags, text) {
        var input = find("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, text, true)
        compare(input.text, text, "typed into the tag field")
    }

    function refusedAsDuplicate(what) {
        answerMessage("OK", "Same name already in use")
        waitForNoText("Same name already in use")
        verify(findText("Duplicate name") === null, what + ": the box is gone")
    }

    function test_a_added_names_with_blanks_are_duplicates() {
        startProgram()
        var tags = tagsWindow()
        typeName(tags, "Drums")
        clickName("addTag", tags)
        waitFor(function () { return chipNames(tags) === "[Drums]" }, "the tag is made: " + chipNames(tags))

        var padded = [" Drums", "Drums ", "  Drums  "]
        for (var i = 0; i < padded.length; ++i) {
            typeName(tags, padded[i])
            clickName("addTag", tags)
            waitForText("Duplicate name", null)
            refusedAsDuplicate("\"" + padded[i] + "\"")
            compare(chipNames(tags), "[Drums]", "one tag after adding \"" + padded[i] + "\"")
        }
    }

    function test_b_renamed_to_a_name_with_blanks_is_a_duplicate() {
        var tags = waitForName("idSWAddTag")
        typeName(tags, "Keys")
        clickName("addTag", tags)
        waitFor(function () { return chipNames(tags) === "[Drums] [Keys]" }, "the second tag is made: " + chipNames(tags))

        var chip = findText("Keys", find("tagList", tags))
        while (chip && String(chip.objectName).indexOf("tag_") !== 0)
            chip = chip.parent
        click(find("maTag", chip))
        waitFor(function () { return find("textInput", tags).text === "Keys" }, "the tag is chosen")
        typeName(tags, " Drums ")
        clickName("okTag", tags)
        waitForText("Duplicate name", null)
        refusedAsDuplicate("renamed to \" Drums \"")
        compare(chipNames(tags), "[Drums] [Keys]", "the tags keep their names")
    }
}
