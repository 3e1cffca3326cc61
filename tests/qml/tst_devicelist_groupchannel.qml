import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The group and channel boxes of a channel row and their menus: texts,
// entries, choices for linked and unlinked units, the confirmation and its
// answers, limit mode and rows rebuilt under the box.
DeviceListTestCase {
    name: "DeviceListGroupChannel"

    // Unit 7: groups 1, 3 and 5 of its table hold cells, group 2 is on
    // but empty.
    function units(linked, modelName, group, channel) {
        return [{ categoryName: "Wireless Microphone", devices: [
                      { id: 7, modelName: modelName === undefined ? "R1" : modelName, matchedStatus: linked === true,
                        enabledGroups: [0, 1, 2, 4],
                        cells: [[0, 0, 470.0], [2, 6, 471.125], [2, 0, 470.5], [2, 3, 470.75], [4, 0, 480.25]],
                        channels: [ { id: 1, rx: "A", frequency: 470.5,
                                      group: group === undefined ? "03" : group,
                                      channel: channel === undefined ? "01" : channel },
                                    { id: 2, rx: "B", frequency: 475.0 } ] } ] }]
    }

    function cell() { return findIn(findIn(rowOf(7), "rowItemUnitListDetailContent_1"), "recItemColumnGroupChannel") }
    function record() { return DeviceListRecords.unit(7).channelsList[0] }
    function groupShown() { return findIn(cell(), "txtDisplayItemColumnGroup").text }
    function channelShown() { return findIn(cell(), "txtDisplayItemColumnChannel").text }
    function frequencyShown() { return findIn(findIn(rowOf(7), "rowItemUnitListDetailContent_1"), "itemColumnFrequency").text }

    function openGroupMenu() {
        mouseClick(findIn(cell(), "recItemColumnGroup"))
        return loadedMenu(cell(), "loaderMenuItemColumnGroup")
    }

    function openChannelMenu() {
        mouseClick(findIn(cell(), "recItemColumnChannel"))
        return loadedMenu(cell(), "loaderMenuItemColumnChannel")
    }

    // The texts of the entries a menu shows, top to bottom.
    function shownEntries(menu, prefix, textName) {
        var list = findIn(menu.contentItem, prefix === "groupEntry_" ? "lvItemColumnGroup" : "lvItemColumnChannel")
        var out = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var entry = list.contentItem.children[i]
            if (String(entry.objectName).indexOf(prefix) === 0 && entry.visible)
                out.push({ y: entry.y, text: findIn(entry, textName).text })
        }
        out.sort(function (a, b) { return a.y - b.y })
        return out.map(function (e) { return e.text })
    }

    function pickChannel(number) {
        var menu = openChannelMenu()
        mouseClick(findIn(menu.contentItem, "channelEntry_" + number))
    }

    function test_texts_data() {
        return [
            { tag: "smaller series", model: "KLV-QD6630", group: "03", channel: "07", groupText: "BC", channelText: "07", enabled: true },
            { tag: "larger series", model: "R1", group: "03", channel: "07", groupText: "03", channelText: "07", enabled: true },
            { tag: "no group", model: "R1", group: "-1", channel: "-1", groupText: "--", channelText: "--", enabled: false },
            { tag: "no channel", model: "KLV-QD6630", group: "12", channel: "-1", groupText: "B1", channelText: "--", enabled: true },
            // Marked by the Device Settings dialog as gone from the unit's table.
            { tag: "gone, smaller series", model: "KLV-QD6630", group: "--", channel: "--", groupText: "--", channelText: "--", enabled: false },
            { tag: "gone, larger series", model: "R1", group: "--", channel: "--", groupText: "--", channelText: "--", enabled: false },
            { tag: "group code, smaller series", model: "KLV-QD6630", group: "BC", channel: "07", groupText: "BC", channelText: "07", enabled: true }
        ]
    }

    function test_texts(data) {
        makeTab(units(false, data.model, data.group, data.channel))
        compare(groupShown(), data.groupText)
        compare(channelShown(), data.channelText)
        compare(findIn(cell(), "recItemColumnChannel").enabled, data.enabled)
    }

    function test_groupMenuEntries_data() {
        return [
            { tag: "smaller series", model: "KLV-QD6630", entries: ["BA", "BC", "BE"] },
            { tag: "larger series", model: "R1", entries: ["01", "03", "05"] }
        ]
    }

    function test_groupMenuEntries(data) {
        makeTab(units(false, data.model))
        var menu = openGroupMenu()
        compare(selection(), "7:")
        verify(findIn(menu.contentItem, "recItemColumnGroupBlank").visible)
        compare(shownEntries(menu, "groupEntry_", "groupEntryText"), data.entries)
        // Opening never writes the record.
        compare(record().group, "03")
        compare(record().channel, "01")
    }

    function test_groupChoice_data() {
        return [
            { tag: "unlinked, the same group", linked: false, pick: 2, group: "03", channel: "01", shown: ["03", "01"] },
            { tag: "unlinked, another group", linked: false, pick: 4, group: "05", channel: "-1", shown: ["05", "--"] },
            { tag: "linked, another group", linked: true, pick: 4, group: "03", channel: "01", shown: ["05", "--"] }
        ]
    }

    function test_groupChoice(data) {
        makeTab(units(data.linked))
        mouseClick(findIn(openGroupMenu().contentItem, "groupEntry_" + data.pick))
        compare(findIn(cell(), "loaderMenuItemColumnGroup").item, null)
        compare(record().group, data.group)
        compare(record().channel, data.channel)
        compare([groupShown(), channelShown()], data.shown)
        compare(tab.lastBox, null)
        compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), [])
        compare(frequencyShown(), "470.500")
    }

    function test_blankGroupEntry() {
        makeTab(units(false))
        mouseClick(findIn(openGroupMenu().contentItem, "maItemColumnGroupBlank"))
        compare(findIn(cell(), "loaderMenuItemColumnGroup").item, null)
        compare(record().group, "-1")
        compare(record().channel, "-1")
        compare([groupShown(), channelShown()], ["--", "--"])
        verify(!findIn(cell(), "recItemColumnChannel").enabled)
        compare(tab.lastBox, null)
    }

    function test_channelMenuEntries() {
        makeTab(units(false))
        var menu = openChannelMenu()
        compare(selection(), "7:")
        verify(!findIn(menu.contentItem, "recItemColumnChannelBlank").visible)
        compare(shownEntries(menu, "channelEntry_", "channelEntryText"), ["01", "04", "07"])
    }

    function test_channelChoice_data() {
        return [
            { tag: "linked, yes", linked: true, yes: true, call: [[7, 1, "03", "07", 471.125]], record: ["03", "01", 470.5] },
            { tag: "linked, no", linked: true, yes: false, call: [], record: ["03", "01", 470.5] },
            { tag: "unlinked, yes", linked: false, yes: true, call: [], record: ["03", "07", 471.125] },
            { tag: "unlinked, no", linked: false, yes: false, call: [], record: ["03", "01", 470.5] }
        ]
    }

    function test_channelChoice(data) {
        makeTab(units(data.linked))
        pickChannel(7)
        var box = tab.lastBox
        verify(box !== null)
        compare(box.title, "Change Channel")
        compare(box.message, "Do you want to update this?")
        // The row shows the choice while asking; the record holds the old one.
        compare(channelShown(), "07")
        compare(frequencyShown(), "471.125")
        compare([record().group, record().channel, record().frequency], ["03", "01", 470.5])
        if (data.yes)
            box.accepted()
        else
            box.rejected()
        compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), data.call)
        compare([record().group, record().channel, record().frequency], data.record)
        compare(channelShown(), record().channel)
        compare(frequencyShown(), record().frequency.toFixed(3))
        compare(harness.isShowModalWindow, 0)
        compare(tab.isDlMsgShowing, false)
        if (data.linked && data.yes) {
            // The unit's success reply writes the record.
            record().frequency = 471.125
            record().channel = "07"
            compare([channelShown(), frequencyShown()], ["07", "471.125"])
        }
    }

    function test_pendingGroupOfALinkedUnit_data() {
        return [ { tag: "yes", yes: true }, { tag: "no", yes: false } ]
    }

    // A group chosen for a linked unit is offered by the channel menu and
    // reaches the unit with the channel.
    function test_pendingGroupOfALinkedUnit(data) {
        makeTab(units(true))
        mouseClick(findIn(openGroupMenu().contentItem, "groupEntry_4"))
        compare(shownEntries(openChannelMenu(), "channelEntry_", "channelEntryText"), ["01"])
        mouseClick(findIn(findIn(cell(), "loaderMenuItemColumnChannel").item.menu.contentItem, "channelEntry_1"))
        compare([groupShown(), channelShown(), frequencyShown()], ["05", "01", "480.250"])
        if (data.yes) {
            tab.lastBox.accepted()
            compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), [[7, 1, "05", "01", 480.25]])
            compare([groupShown(), channelShown()], ["03", "01"])
        } else {
            tab.lastBox.rejected()
            compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), [])
            // The chosen group stays pending, without a channel.
            compare([groupShown(), channelShown(), frequencyShown()], ["05", "--", "470.500"])
        }
        compare([record().group, record().channel, record().frequency], ["03", "01", 470.5])
    }

    // Picking the channel shown asks nothing, and nothing later asks for it.
    function test_shownChannelThenAnotherGroup() {
        makeTab(units(true))
        pickChannel(1)
        compare(tab.lastBox, null)
        compare(findIn(cell(), "loaderMenuItemColumnChannel").item, null)
        mouseClick(findIn(openGroupMenu().contentItem, "groupEntry_0"))
        compare(tab.lastBox, null)
        compare(appController._callsTo("changeChannelFrequency"), [])
        compare([groupShown(), channelShown()], ["01", "--"])
    }

    function test_blankChannelOfALinkedUnit() {
        makeTab(units(true))
        cell().chooseBlankChannel()
        compare(channelShown(), "--")
        tab.lastBox.accepted()
        compare(appController._callsTo("changeChannelFrequency"), [[7, 1, 470.5]])
        compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), [])
        compare(record().channel, "01")
    }

    function test_rowsRebuiltUnderTheBox_data() {
        return [ { tag: "linked", linked: true }, { tag: "unlinked", linked: false } ]
    }

    function test_rowsRebuiltUnderTheBox(data) {
        makeTab(units(data.linked))
        pickChannel(4)
        var box = tab.lastBox
        setCategories(units(data.linked))
        tab.loadCategoryModel(false, false)
        waitForRendering(tab)
        box.accepted()
        if (data.linked) {
            compare(appController._callsTo("changeChannelFrequencyFollowGroupChannel"), [[7, 1, "03", "04", 470.75]])
        } else {
            compare([record().channel, record().frequency], ["04", 470.75])
            compare(channelShown(), "04")
        }
        compare(tab.isDlMsgShowing, false)
        compare(harness.isShowModalWindow, 0)
    }

    function test_limitModeSelectsOnly() {
        makeTab(units(false))
        harness.isLimitMode = true
        mouseClick(findIn(cell(), "recItemColumnGroup"))
        compare(findIn(cell(), "loaderMenuItemColumnGroup").item, null)
        compare(selection(), "7:")
        tab.clearSelection()
        mouseClick(findIn(cell(), "recItemColumnChannel"))
        compare(findIn(cell(), "loaderMenuItemColumnChannel").item, null)
        compare(selection(), "7:")
        compare(findIn(rowOf(7), "rowItemUnitListDetailContent_1").indexOfSelectedGroup, 2)
        verify(findIn(rowOf(7), "rowItemUnitListDetailContent_1").enableGroup)
    }

    function test_listMovementClosesTheMenus_data() {
        return [ { tag: "group", loader: "loaderMenuItemColumnGroup" }, { tag: "channel", loader: "loaderMenuItemColumnChannel" } ]
    }

    function test_listMovementClosesTheMenus(data) {
        makeTab(units(false))
        if (data.tag === "group")
            openGroupMenu()
        else
            openChannelMenu()
        findIn(tab, "flkdeviceList").movementStarted()
        tryCompare(findIn(cell(), data.loader), "item", null)
    }

    function test_chargerHasNoColumn() {
        makeTab([{ categoryName: "Battery Charger", devices: [ { id: 7, modelName: "KLV-PWR6N", bandName: "", channels: 2 } ] }])
        verify(!cell().visible)
    }
}
