import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The stability and priority cells of the channel list: chip click,
// choices, the confirmation for several selected channels.
FcListTestCase {
    name: "FcListMenus"

    function openMenu(kind, rowIndex) {
        // The last columns lie beyond the window: scroll the list sideways.
        var flk = find(list, "flkchannelList")
        flk.contentX = kind === "Stability" ? 0 : flk.contentWidth - flk.width
        waitForRendering(list)
        mouseClick(find(row(rowIndex), "ma" + kind + "Display"))
        var menu = find(row(rowIndex), "menuItemColumn" + kind)
        tryCompare(menu, "opened", true)
        return menu
    }

    function choose(menu, kind, position) {
        var choices = []
        var list = find(menu.contentItem, "lvItemColumn" + kind)
        for (var i = 0; i < list.count; ++i) {
            list.currentIndex = i
            choices.push(list.currentItem)
        }
        mouseClick(choices[position])
    }

    function test_chipSelectsAndOpens() {
        makeHost(5)
        clickRow(0)
        var menu = openMenu("Stability", 3)
        compare(host.settingQML.channelArrayId, "4:")
        compare(list.indexFirstShift, 3)
        compare(find(list, "lvChannelList").currentIndex, 3)
        compare(menu.y, find(row(3), "recChannelDetailColumnStability").height, "the menu lies under the cell")
        compare(menu.x, 0)
    }

    function test_singleChoice_data() {
        return [
            { tag: "More Channels", kind: "Stability", position: 2, call: "changeStabilityForSelectedItems", value: 2 },
            { tag: "Robust", kind: "Stability", position: 0, call: "changeStabilityForSelectedItems", value: 0 },
            { tag: "Low", kind: "Priority", position: 0, call: "changePriorityForSelectedItems", value: 2 },
            { tag: "Middle", kind: "Priority", position: 1, call: "changePriorityForSelectedItems", value: 1 },
            { tag: "High", kind: "Priority", position: 2, call: "changePriorityForSelectedItems", value: 0 }
        ]
    }

    function test_singleChoice(data) {
        makeHost(3)
        var menu = openMenu(data.kind, 1)
        choose(menu, data.kind, data.position)
        compare(appController._callsTo(data.call), [["2:", data.value]])
        compare(list.menuConfirmation, null, "one channel: no confirmation")
        compare(data.kind === "Stability" ? channels[1].stability : channels[1].priority, data.value,
                "the row's channel takes the value at once")
    }

    function test_severalSelected_data() {
        return [{ tag: "OK", answer: "accepted" }, { tag: "Cancel", answer: "rejected" }]
    }

    function test_severalSelected(data) {
        makeHost(5)
        clickRow(1)
        clickRow(3, Qt.ShiftModifier)
        compare(host.settingQML.channelArrayId, "2:3:4:")
        var menu = openMenu("Stability", 2)
        compare(host.settingQML.channelArrayId, "2:3:4:", "a selected row keeps the selection")
        choose(menu, "Stability", 2)
        compare(channels[2].stability, 2, "the clicked row shows the choice at once")
        var box = list.menuConfirmation
        compare([box.title, box.message], ["Change Stability", "Do you want to change stability for all selected items?"])
        compare(list.isDlgMsgShowing, true)
        // A reload while the box is open resets the selection; the answer keeps what was asked.
        appController.channelOfChannelListChanged()
        box[data.answer]()
        compare(appController._callsTo("changeStabilityForSelectedItems"),
                data.answer === "accepted" ? [["2:3:4:", 2]] : [])
        compare(channels[2].stability, data.answer === "accepted" ? 2 : 1)
        compare([channels[1].stability, channels[3].stability], [1, 1], "other rows untouched by the panel")
        compare(list.isDlgMsgShowing, false)
    }

    function test_stabilityTexts() {
        makeHost(0)
        channels = [CoordinationRecords.channel({ id: 1, stability: -1 }), CoordinationRecords.channel({ id: 2, stability: 2 }),
                    CoordinationRecords.channel({ id: 3, priority: 0 })]
        appController.returns.channelList = channels
        appController.infoChannelOfChanged()
        waitForRendering(list)
        compare([0, 1].map(function (i) { return find(row(i), "txtStabilityDisplay").text }), ["--", "More Channels"])
        compare([0, 2].map(function (i) { return find(row(i), "txtPriorityDisplay").text }), ["Middle", "High"])
    }

    function test_menuClosesOnMovement() {
        makeHost(100)
        var menu = openMenu("Priority", 0)
        find(list, "flkchannelList").movementStarted()
        tryCompare(menu, "visible", false)
        menu = openMenu("Stability", 1)
        mouseDrag(find(list, "flkchannelList"), 100, 200, 0, -150, Qt.LeftButton, Qt.NoModifier, 20)
        tryCompare(menu, "visible", false)
    }

    function test_hoverColour() {
        makeHost(2)
        var menu = openMenu("Stability", 0)
        var listView = find(menu.contentItem, "lvItemColumnStability")
        listView.currentIndex = 1
        var choice = listView.currentItem
        mouseMove(choice, 5, 5)
        compare(String(choice.color), "#7da7b2")
        mouseMove(choice, -50, -50)
        compare(String(choice.color), "#ffffff")
        menu.close()
    }

    // ---- Inclusion group ----

    function inclusionChoices(menu) {
        var father = find(menu.contentItem, "lvItemColumnInclusionGroupFather")
        waitForRendering(father)
        return { blank: find(father, "recBlankInclusion"), rows: findAll(father, "recInclusionChoice") }
    }

    function test_inclusionChoices() {
        var inclusions = [CoordinationRecords.inclusion({ id: 11, name: "Stage" }),
                          CoordinationRecords.inclusion({ id: 12, name: "Foyer" })]
        makeHost(3, { inclusionList: inclusions })
        compare(find(row(0), "txtDisplayItemColumnInclusionGroup").text, "--")
        var menu = openMenu("InclusionGroup", 0)
        compare(appController._callsTo("inclusionList").length, 1, "read again when the menu opens")
        var choices = inclusionChoices(menu)
        compare(choices.rows.length, 2)
        mouseClick(choices.rows[1])
        compare(appController._callsTo("changeInclusionForSelectedItems"), [["1:", 12, "Foyer"]])
        compare([channels[0].inclusionGroupID, channels[0].inclusionGroup], [12, "Foyer"])
        compare(find(row(0), "txtDisplayItemColumnInclusionGroup").text, "Foyer")
        // An inclusion added meanwhile is listed at the next opening; the blank entry clears.
        appController.returns.inclusionList = inclusions.concat([CoordinationRecords.inclusion({ id: 13, name: "Bar" })])
        menu = openMenu("InclusionGroup", 0)
        choices = inclusionChoices(menu)
        compare(choices.rows.length, 3)
        mouseClick(choices.blank)
        compare(appController._callsTo("changeInclusionForSelectedItems")[1], ["1:", 0, "-1"])
        compare([channels[0].inclusionGroupID, channels[0].inclusionGroup], [0, "-1"])
    }

    function test_inclusionSeveralCancel() {
        makeHost(4, { inclusionList: [CoordinationRecords.inclusion({ id: 11, name: "Stage" })] })
        clickRow(0)
        clickRow(2, Qt.ShiftModifier)
        var menu = openMenu("InclusionGroup", 1)
        mouseClick(inclusionChoices(menu).rows[0])
        compare(channels[1].inclusionGroup, "Stage")
        var box = list.menuConfirmation
        compare([box.title, box.message], ["Change Inclusion", "Do you want to change inclusion for all selected items?"])
        box.rejected()
        compare([channels[1].inclusionGroupID, channels[1].inclusionGroup], [0, "-1"])
        compare(appController._callsTo("changeInclusionForSelectedItems"), [])
    }
}
