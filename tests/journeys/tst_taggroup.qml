import QtQuick 2.15
import QtTest 1.15

// A Monitor group made from the tag chosen on the page takes the tag's name
// and colour whole, also when the name holds a ";".
LinkingJourney {
    name: "TagGroup"

    function test_a_group_takes_the_tag_name_whole() {
        startProgram()
        var unit = addLinkedUnit("KLV-Q7740")
        var tagName = "Vox;1"
        makeTag(tagName)
        // Both channels carry the tag, so that the page keeps them when the
        // tag is chosen there.
        for (var channel = 0; channel < 2; ++channel) {
            var icons = []
            // The row is made anew when a tag is added: its buttons are looked for again.
            waitFor(function () {
                icons = findAll("maIconAddChannelTag", unitRow(unit)).filter(function (i) { return isShown(i) })
                return icons.length === 2
            }, "a tag button on each channel")
            icons.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
            clickStill(icons[channel], "the tag button of channel " + (channel + 1))
            clickName("maAddChannelTagLine")
            waitFor(function () {
                return findAllText(tagName, unitRow(unit)).filter(function (t) { return isShown(t) }).length === channel + 1
            }, "the tag shown on channel " + (channel + 1))
        }

        showMonitorPage()
        var adding = addToMonitorPage(unit)
        waitFor(function () { return groupPanels().length === 2 }, "a tile per channel on the page: " + pageShown())
        if (isShown(adding))
            clickName("closeBtn")

        var page = find("monitorWindowView")
        var chip = null
        waitFor(function () {
            chip = find("tagChip0", page, true)
            return chip !== null && chip.tagName === tagName
        }, "the tag offered on the page")
        click(chip)
        waitFor(function () { return !isShown(find("recTagItemBackground", chip)) }, "the tag chosen on the page")
        waitFor(function () { return groupPanels().length === 2 }, "the page keeps the tagged channels: " + pageShown())

        var panels = groupPanels()
        click(find("groupMouse", panels[0]))
        click(find("groupMouse", panels[1]), undefined, undefined, Qt.LeftButton, Qt.ControlModifier)
        clickName("groupBtnArea", page)
        var nameField = waitForName("ftInputG")
        waitFor(function () { return isShown(nameField) }, "the new group's name asked")
        compare(nameField.text, tagName, "the group is offered the tag's name")
        clickName("btnOKG")
        waitFor(function () { return /^Vox;1: /.test(pageShown()) }, "one group named after the tag: " + pageShown())
    }
}
