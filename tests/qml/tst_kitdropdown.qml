import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import "qrc:/"

// The kit's drop-down: a click opens the list right under the field, a click
// on a row reports the entry, Escape or a click outside closes the list, a
// disabled field does not open, the list is as high as its entries or as
// many as it may show, the index the owner keeps stays where it is put, and
// rows asked to take the focus are reached by Tab and chosen by Space, a row
// of its own may follow the entries, and the field may say it is hovered.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: dropDownComponent
        KitDropDown {
            x: 20
            y: 20
            width: 150
            text: "Short"
            textObjectName: "txtChosen"
            menuObjectName: "menuChoices"
            listObjectName: "lvChoices"
            entryObjectName: "choiceRow"
            entryAreaObjectName: "maChoice"
            areaObjectName: "maField"
            model: ["Short", "Long", "Very long", "Custom"]
        }
    }

    SignalSpy { id: pickedSpy; signalName: "picked" }
    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: lastEntrySpy; signalName: "lastEntryPicked" }

    TestCase {
        name: "KitDropDown"
        when: windowShown

        function make(props) {
            var dropDown = createTemporaryObject(dropDownComponent, root, props || {})
            verify(dropDown !== null)
            pickedSpy.target = dropDown
            clickedSpy.target = dropDown
            lastEntrySpy.target = dropDown
            pickedSpy.clear()
            clickedSpy.clear()
            lastEntrySpy.clear()
            waitForRendering(dropDown)
            return dropDown
        }

        function openList(dropDown) {
            mouseClick(dropDown)
            tryVerify(function () { return dropDown.opened }, 5000)
            return findChild(dropDown, "menuChoices")
        }

        function row(dropDown, index) {
            var found = null
            tryVerify(function () {
                found = findChild(findChild(dropDown, "lvChoices"), "choiceRow" + index)
                return found !== null && found.visible
            }, 5000)
            return found
        }

        function test_open() {
            var dropDown = make()
            var menu = openList(dropDown)
            compare(menu.objectName, "menuChoices")
            var list = findChild(dropDown, "lvChoices")
            var corner = list.mapToItem(root, 0, 0)
            compare(corner.x, dropDown.x)
            compare(corner.y, dropDown.y + dropDown.height)
            compare(list.width, dropDown.width)
            compare(clickedSpy.count, 1)
            compare(findChild(dropDown, "txtChosen").text, "Short")
            compare(dropDown.Accessible.name, "Short")
        }

        // The row under the pointer turns blue-grey; a click on it reports
        // its index and entry, by the entry itself or by its textRole. A
        // stand-in shows on every row but the entry is still reported; a
        // text starts at entryTextX or sits in the row's middle.
        function test_pick_data() {
            return [
                { tag: "plain entries", index: 2, role: "", model: ["Short", "Long", "Very long"],
                  shown: "Very long", reported: "Very long" },
                { tag: "by text role", index: 1, role: "name",
                  model: [{ name: "RG58", k: 1 }, { name: "RG8", k: 2 }], shown: "RG8", reported: "RG8" },
                { tag: "stand-in", index: 1, role: "", model: ["01", "02"], standIn: "--",
                  shown: "--", reported: "02" },
                { tag: "centred", index: 0, role: "", model: ["04", "05"], centred: true,
                  shown: "04", reported: "04" }
            ]
        }

        function test_pick(data) {
            var dropDown = make({ model: data.model, textRole: data.role, entryStandIn: data.standIn || "",
                                  entryTextCentred: data.centred === true })
            openList(dropDown)
            var entry = row(dropDown, data.index)
            mouseMove(entry, 5, 5)
            compare(Qt.colorEqual(entry.color, "#7da7b2"), true)
            compare(Qt.colorEqual(row(dropDown, 0).color, "#ffffff"), data.index !== 0)
            mouseClick(findChild(entry, "maChoice"))
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], data.index)
            compare(dropDown.entryText(pickedSpy.signalArguments[0][1]), data.reported)
            var text = entry.children[0]
            compare(text.text, data.shown)
            if (data.centred) {
                compare(text.width, text.implicitWidth)
                fuzzyCompare(text.x + text.width / 2, entry.width / 2, 1)
                fuzzyCompare(text.y + text.height / 2, entry.height / 2, 1)
            } else {
                compare([text.x, text.width, text.height], [10, entry.width - 10, entry.height])
            }
            // The owner closes the list.
            verify(dropDown.opened)
            dropDown.close()
            tryVerify(function () { return !dropDown.opened }, 5000)
        }

        // Rows that take the focus: Tab and Shift+Tab go round them, Space
        // chooses the focused one on its release, and nothing else does:
        // not Return, not Space before a row has the focus, not a Space
        // whose row lost the focus before the release. Without the option
        // Tab reaches no row. A focused row is a Button to accessibility,
        // named by what it shows.
        function test_keys_data() {
            // Space goes down on the first row; Tab goes round to it again
            // before Space comes up.
            var press = [{ press: Qt.Key_Space }, { click: Qt.Key_Tab }, { click: Qt.Key_Tab },
                         { click: Qt.Key_Tab }, { click: Qt.Key_Tab }, { release: Qt.Key_Space }]
            return [
                { tag: "Tab, Space", keys: [Qt.Key_Tab, Qt.Key_Space], focused: 0, picked: 0 },
                { tag: "Tab twice, Space", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space], focused: 1, picked: 1 },
                { tag: "Shift+Tab, Space", keys: [Qt.Key_Backtab, Qt.Key_Space], focused: 3, picked: 3 },
                { tag: "round past the last", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab,
                                                     Qt.Key_Tab, Qt.Key_Space], focused: 0, picked: 0 },
                { tag: "stand-in named as shown", standIn: "--", keys: [Qt.Key_Tab, Qt.Key_Space],
                  focused: 0, picked: 0 },
                { tag: "Return", keys: [Qt.Key_Tab, Qt.Key_Return, Qt.Key_Enter], focused: 0, picked: -1 },
                { tag: "Space with no row focused", keys: [Qt.Key_Space], focused: -1, picked: -1 },
                { tag: "focus gone before the release", keys: [Qt.Key_Tab].concat(press), focused: 0,
                  picked: -1 },
                { tag: "rows without the option", off: true, keys: [Qt.Key_Tab, Qt.Key_Space], focused: -1,
                  picked: -1 },
                { tag: "Shift+Tab to the row of its own", last: true, keys: [Qt.Key_Backtab, Qt.Key_Space],
                  focused: 4, picked: 4 },
                { tag: "Tab past the entries to the row of its own", last: true,
                  keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Space], focused: 4,
                  picked: 4 },
                { tag: "round past the row of its own", last: true,
                  keys: [Qt.Key_Backtab, Qt.Key_Tab, Qt.Key_Space], focused: 0, picked: 0 },
                { tag: "row of its own without the option", last: true, off: true,
                  keys: [Qt.Key_Backtab, Qt.Key_Space], focused: -1, picked: -1 }
            ]
        }

        function test_keys(data) {
            var dropDown = make({ entriesTakeFocus: data.off !== true, entryStandIn: data.standIn || "",
                                  lastEntryText: data.last ? "New" : "", lastEntryObjectName: "newRow" })
            openList(dropDown)
            row(dropDown, 3)
            var lastRow = findChild(dropDown.menu.contentItem, "newRow")
            // Rows 0 to 3 are the entries', 4 the row of its own.
            function rowAt(r) { return r < 4 ? row(dropDown, r) : lastRow }
            for (var i = 0; i < data.keys.length; ++i) {
                var key = data.keys[i]
                if (key.press !== undefined)
                    keyPress(key.press)
                else if (key.release !== undefined)
                    keyRelease(key.release)
                else
                    keyClick(key.click !== undefined ? key.click : key)
            }
            var focused = -1
            for (var r = 0; r < 5; ++r) {
                if (rowAt(r).activeFocus)
                    focused = r
            }
            compare(focused, data.focused)
            if (focused >= 0) {
                var entry = rowAt(focused)
                compare(root.Window.activeFocusItem, entry)
                compare(entry.Accessible.role, Accessible.Button)
                compare(entry.Accessible.name, focused === 4 ? "New" : data.standIn || dropDown.model[focused])
            }
            compare(pickedSpy.count, data.picked < 0 || data.picked === 4 ? 0 : 1)
            compare(lastEntrySpy.count, data.picked === 4 ? 1 : 0)
            if (data.picked >= 0 && data.picked < 4)
                compare(pickedSpy.signalArguments[0][0], data.picked)
            dropDown.close()
            tryVerify(function () { return !dropDown.opened }, 5000)
        }

        // A list longer than it shows: Tab and Shift+Tab go along every
        // entry in order, those not yet made included, round from the last
        // to the first; the focused row is brought into view, and Space
        // chooses the row the user sees focused.
        function test_keysInALongList_data() {
            var tabs = []
            for (var t = 0; t < 8; ++t)
                tabs.push(Qt.Key_Tab)
            return [
                { tag: "Shift+Tab to the last entry", keys: [Qt.Key_Backtab], focused: 39 },
                { tag: "Tab past the rows in view", keys: tabs, focused: 7 },
                { tag: "Tab from the last entry round to the first", keys: [Qt.Key_Backtab, Qt.Key_Tab],
                  focused: 0 },
                { tag: "Shift+Tab back from the rows in view", keys: tabs.concat([Qt.Key_Backtab]), focused: 6 },
                { tag: "Shift+Tab past the row of its own", last: true, keys: [Qt.Key_Backtab, Qt.Key_Backtab],
                  focused: 39 },
                { tag: "Tab from the last entry to the row of its own", last: true,
                  keys: [Qt.Key_Backtab, Qt.Key_Backtab, Qt.Key_Tab], focused: 40 }
            ]
        }

        function test_keysInALongList(data) {
            var entries = []
            for (var e = 0; e < 40; ++e)
                entries.push("Ch" + (e + 1))
            var dropDown = make({ model: entries, entriesTakeFocus: true, listHeight: 100, entryHeight: 20,
                                  popupHeight: 100 + (data.last ? 20 : 0), lastEntryText: data.last ? "New" : "",
                                  lastEntryObjectName: "newRow" })
            openList(dropDown)
            row(dropDown, 0)
            var list = findChild(dropDown, "lvChoices")
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            var focused = root.Window.activeFocusItem
            if (data.focused === 40) {
                compare(focused, findChild(dropDown.menu.contentItem, "newRow"))
            } else {
                verify(focused !== null)
                compare(focused.objectName, "choiceRow" + data.focused)
                var top = focused.y - list.contentY
                verify(top >= 0 && top + focused.height <= list.height,
                       "the focused row is in view: " + top + " in " + list.height)
                keyClick(Qt.Key_Space)
                compare(pickedSpy.count, 1)
                compare(pickedSpy.signalArguments[0][0], data.focused)
            }
            dropDown.close()
            tryVerify(function () { return !dropDown.opened }, 5000)
        }

        // A row of its own under the entries: as high as asked, the pop-up
        // taller by it, the entries' look, a click on it emits
        // lastEntryPicked() and not picked(); without its text there is none.
        function test_lastEntry_data() {
            return [
                { tag: "none", text: "", popup: 100 },
                { tag: "as high as an entry", text: "New", popup: 125, height: 25 },
                { tag: "its own height", text: "New", lastHeight: 26, popup: 126, height: 26 }
            ]
        }

        function test_lastEntry(data) {
            var props = { lastEntryText: data.text, lastEntryObjectName: "newRow", entryTextX: 2 }
            if (data.lastHeight)
                props.lastEntryHeight = data.lastHeight
            var dropDown = make(props)
            openList(dropDown)
            var first = row(dropDown, 0)
            compare(dropDown.menu.height, data.popup)
            var lastRow = findChild(dropDown.menu.contentItem, "newRow")
            compare(lastRow.visible, data.text !== "")
            if (data.text === "")
                return
            var list = findChild(dropDown, "lvChoices")
            compare([lastRow.y, lastRow.width, lastRow.height], [list.y + list.height, list.width, data.height])
            compare([lastRow.children[0].text, lastRow.children[0].x], ["New", first.children[0].x])
            mouseMove(lastRow, 5, 5)
            verify(Qt.colorEqual(lastRow.color, "#7da7b2"))
            mouseClick(lastRow)
            compare([lastEntrySpy.count, pickedSpy.count], [1, 0])
            dropDown.close()
            tryVerify(function () { return !dropDown.opened }, 5000)
        }

        // Asked to, the field says whether the pointer is over it.
        function test_hovered_data() {
            return [
                { tag: "tracked", tracks: true, over: true },
                { tag: "not tracked", tracks: false, over: false }
            ]
        }

        function test_hovered(data) {
            var dropDown = make({ tracksHover: data.tracks })
            mouseMove(root, 390, 390)
            verify(!dropDown.hovered)
            mouseMove(dropDown, 5, 5)
            compare(dropDown.hovered, data.over)
            mouseMove(root, 390, 390)
            verify(!dropDown.hovered)
        }

        function test_closeOutside_data() {
            return [
                { tag: "Escape", escape: true },
                { tag: "Escape on a focused row", escape: true, rowFocused: true },
                { tag: "click outside", escape: false }
            ]
        }

        function test_closeOutside(data) {
            var dropDown = make({ entriesTakeFocus: data.rowFocused === true })
            openList(dropDown)
            if (data.rowFocused) {
                row(dropDown, 0)
                keyClick(Qt.Key_Tab)
                verify(row(dropDown, 0).activeFocus)
            }
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 390, 390)
            tryVerify(function () { return !dropDown.opened }, 5000)
            compare(pickedSpy.count, 0)
        }

        // Disabled: no click, and the field's pointer area, read by name,
        // says so; an owner that opens the list itself hears the click and
        // the list stays shut until it does.
        function test_clickWithoutOpening_data() {
            return [
                { tag: "disabled", enabled: false, opensOnClick: true, clicks: 0 },
                { tag: "the owner opens", enabled: true, opensOnClick: false, clicks: 1 }
            ]
        }

        function test_clickWithoutOpening(data) {
            var dropDown = make({ enabled: data.enabled, opensOnClick: data.opensOnClick })
            compare(findChild(dropDown, "maField").enabled, data.enabled)
            mouseClick(dropDown)
            wait(50)
            verify(!dropDown.opened)
            compare(clickedSpy.count, data.clicks)
        }

        // The list is as high as all its entries, or as the number it may
        // show; the scroll bar is there only where asked for.
        function test_listHeight_data() {
            return [
                { tag: "all", visible: 0, height: 100 },
                { tag: "at most three", visible: 3, height: 75 },
                { tag: "at most five of four", visible: 5, height: 100 }
            ]
        }

        function test_listHeight(data) {
            var dropDown = make({ visibleEntries: data.visible })
            openList(dropDown)
            var list = findChild(dropDown, "lvChoices")
            compare(list.height, data.height)
            compare(dropDown.menu.height, data.height)
        }

        // Asked for, the bar is always there, or only while the rows
        // overflow the list; its groove takes the colour given. A centred
        // text kept clear of the bar sits in the middle of what the handle
        // leaves of the row while the bar shows, of the whole row without.
        function test_scrollBar_data() {
            return [
                { tag: "not asked for", shown: false, asNeeded: false, entries: 6, barShown: false },
                { tag: "always, rows fit", shown: true, asNeeded: false, entries: 2, barShown: true },
                { tag: "as needed, rows fit", shown: true, asNeeded: true, entries: 3, barShown: false },
                { tag: "as needed, rows overflow", shown: true, asNeeded: true, entries: 6, barShown: true },
                { tag: "text clear, bar shown", shown: true, asNeeded: true, entries: 6, barShown: true,
                  clear: true, textWidth: 140 },
                { tag: "text clear, no bar", shown: true, asNeeded: true, entries: 3, barShown: false,
                  clear: true, textWidth: 150 }
            ]
        }

        function test_scrollBar(data) {
            var entries = []
            for (var i = 0; i < data.entries; ++i)
                entries.push("Entry " + i)
            var dropDown = make({ model: entries, visibleEntries: 3, scrollBarShown: data.shown,
                                  scrollBarAsNeeded: data.asNeeded, scrollBarBackColor: "#606569",
                                  entryTextCentred: data.clear === true, entryTextClearOfScrollBar: data.clear === true })
            openList(dropDown)
            var entry = row(dropDown, 0)
            var groove = findChild(dropDown.menu.contentItem, "backScrollbar")
            verify(groove !== null)
            compare(groove.parent.visible, data.barShown)
            verify(Qt.colorEqual(groove.color, "#606569"))
            if (data.clear) {
                var text = entry.children[0]
                compare([text.x, text.width, text.height], [0, data.textWidth, entry.height])
                compare(text.horizontalAlignment, Text.AlignHCenter)
            }
        }

        // The owner's index: -1 at first, kept when the entries change, and
        // the list neither scrolls to it nor takes it over.
        function test_ownerIndex() {
            var entries = []
            for (var i = 0; i < 12; ++i)
                entries.push("Entry " + i)
            var dropDown = make({ model: entries, visibleEntries: 3 })
            var list = findChild(dropDown, "lvChoices")
            compare(list.currentIndex, -1)
            openList(dropDown)
            row(dropDown, 0)
            list.currentIndex = 10
            wait(50)
            compare(list.contentY, 0)
            list.model = entries.slice(0, 11)
            compare(list.currentIndex, 10)
            compare(list.contentY, 0)
        }
    }
}
