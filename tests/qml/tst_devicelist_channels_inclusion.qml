import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The inclusion group cell of a channel row and its menu.
DeviceListTestCase {
    name: "DeviceListChannelInclusion"

    function units() {
        return [{ categoryName: "Wireless Microphone", devices: [ { id: 7, channels: 2 } ] }]
    }

    function cell() { return findIn(findIn(rowOf(7), "rowItemUnitListDetailContent_1"), "recItemColumnInclusionGroup") }
    function record() { return DeviceListRecords.unit(7).channelsList[0] }

    function openMenu() {
        mouseClick(findIn(cell(), "maInclusionGroup"))
        return loadedMenu(cell(), "loaderMenuItemColumnInclusionGroup")
    }

    function test_choiceWritesIdThenName() {
        makeTab(units())
        record().inclusionGroup = "-1"
        record().inclusionGroupID = 0
        compare(findIn(cell(), "txtDisplayItemColumnInclusionGroup").text, "--")
        var seen = []
        record().channelChanged.connect(function () { seen.push([record().inclusionGroupID, record().inclusionGroup]) })
        var menu = openMenu()
        compare(selection(), "7:")
        mouseClick(findIn(menu.contentItem, "inclusionEntry_2"))
        compare(seen, [[2, "-1"], [2, "Stage B"]])
        compare(findIn(cell(), "txtDisplayItemColumnInclusionGroup").text, "Stage B")
        compare(findIn(cell(), "loaderMenuItemColumnInclusionGroup").item, null)
    }

    function test_blankEntryAndSameChoice() {
        makeTab(units())
        record().inclusionGroupID = 1
        record().inclusionGroup = "Stage A"
        var menu = openMenu()
        mouseClick(findIn(menu.contentItem, "maBlankInclusion"))
        compare(record().inclusionGroupID, 0)
        compare(record().inclusionGroup, "-1")
        // Choosing what is shown writes nothing.
        var writes = 0
        record().channelChanged.connect(function () { ++writes })
        waitUntilGone(menu)
        mouseClick(findIn(openMenu().contentItem, "maBlankInclusion"))
        compare(writes, 0)
    }

    function test_reloadFollowsTheRecord() {
        makeTab(units())
        mouseClick(findIn(openMenu().contentItem, "inclusionEntry_1"))
        var display = findIn(cell(), "recItemColumnInclusionGroupDisplay")
        record().inclusionGroupID = 5
        record().inclusionGroup = "Other"
        compare(display.inslusionID, 1)
        tab.needUpdateInclusionGroup = !tab.needUpdateInclusionGroup
        compare(display.inslusionID, 5)
        compare(display.inclusionName, "Other")
    }

    function test_limitModeSelectsOnly() {
        makeTab(units())
        harness.isLimitMode = true
        mouseClick(findIn(cell(), "maInclusionGroup"))
        compare(findIn(cell(), "loaderMenuItemColumnInclusionGroup").item, null)
        compare(selection(), "7:")
    }

    function test_listMovementClosesTheMenu() {
        makeTab(units())
        openMenu()
        findIn(tab, "flkdeviceList").movementStarted()
        tryCompare(findIn(cell(), "loaderMenuItemColumnInclusionGroup"), "item", null)
    }
}
