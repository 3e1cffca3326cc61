import QtQuick 2.15
import QtTest 1.15

// A journey that works with linked units: found units are added to the
// Device List by a drop on its empty area.
JourneyCase {
    // The row of a found unit in Unsynced Devices, by its address.
    function foundRow(unit) {
        var rows = findAll("device")
        for (var i = 0; i < rows.length; ++i) {
            if (isShown(rows[i]) && findText(unit, rows[i]) !== null && find("maDeviceRow", rows[i]) !== null)
                return find("maDeviceRow", rows[i])
        }
        return null
    }

    // Unsynced Devices has every answer of the unit and has rebuilt its
    // list since: no reply of the unit pending, none of its timers (the
    // gathering of reloads, the display, the wait after a refresh) running.
    function foundListSettled(unit) {
        if (program.pendingReplies(unit) !== 0)
            return false
        var timers = ["reloadGatherTimer", "timerDisplayDLUDD", "timerWaitGetDevInfo"]
        for (var i = 0; i < timers.length; ++i) {
            var all = findAll(timers[i])
            for (var k = 0; k < all.length; ++k) {
                if (all[k].running)
                    return false
            }
        }
        return true
    }

    // Waits for the found unit's row and for Unsynced Devices to settle (it
    // rebuilds its list as the unit's details come in).
    function waitForFoundRow(unit) {
        var row = null
        waitFor(function () { row = foundRow(unit); return row !== null }, "found in Unsynced Devices: " + unit, 60000)
        waitFor(function () { return foundListSettled(unit) }, "Unsynced Devices settled: " + unit)
        waitForRendering(mainWindow.contentItem, 2000)
        waitFor(function () { row = foundRow(unit); return row !== null }, "found in Unsynced Devices: " + unit, 60000)
        return row
    }

    // The Device List row of a unit, by its address.
    function unitRow(unit) {
        var rows = findAll("recItemColumnStatusIcon")
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i].parent
            while (row && String(row.objectName).indexOf("deviceMain_") !== 0)
                row = row.parent
            if (row && isShown(row) && findText(unit, row) !== null)
                return row
        }
        return null
    }

    // Whether the unit's row is made and shows it offline: its model and
    // band in grey; isNotGrey, made and shown online. Without the row both
    // are false.
    function isGrey(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("textItemColumnModelBand", row).color) === "#969696"
    }

    function isNotGrey(unit) {
        var row = unitRow(unit)
        return row !== null && String(find("textItemColumnModelBand", row).color) !== "#969696"
    }

    function showTab(title) {
        clickText(title, mainWindow)
    }

    // The tiles of the Monitor's online view that show the unit, in screen order.
    function onlineTiles(unit) {
        var cells = findAll("channelLoader", find("onlineDeviceMonitor"))
        return cells.filter(function (c) { return c.ipAddressValue === unit && isShown(c) })
    }

    // ---- Online Device(s) ----

    // The scrolling part of Online Device(s).
    function onlineView() {
        return find("flickMonitorList", find("onlineDeviceMonitor"))
    }

    // The group of Online Device(s) that holds a tile of onlineTiles(). It
    // keeps its place while the page gives up its tiles far from the view.
    function onlineGroupOf(tile) {
        for (var p = tile; p !== null; p = p.parent) {
            if (String(p.objectName).indexOf("groupItem") === 0)
                return p
        }
        return null
    }

    // The monitor record a tile of onlineTiles() shows; it outlives the tile.
    function onlineRecordOf(tile) {
        for (var p = tile; p !== null; p = p.parent) {
            if (p.record !== undefined)
                return p.record
        }
        return null
    }

    // Whether the item lies a whole view or more above what Online Device(s) shows.
    function aViewAboveOnline(item) {
        var view = onlineView()
        return item.mapToItem(view, 0, item.height).y <= -view.height
    }

    // The panel on the tile of the receiver's channel, while the tile has one.
    function onlinePanel(unit, channel) {
        var tiles = onlineTiles(unit)
        return tiles.length >= channel ? find("idVerticalChannel", tiles[channel - 1], true) : null
    }

    // The number in the name of a meter's or battery's picture
    // ("...audio_rx_meter_7.png": 7).
    function pictureNumber(item) {
        var m = /_([0-9]+)\.png$/.exec(String(item.source))
        return m ? Number(m[1]) : -1
    }

    // What the channel's panel shows: name, audio level, peak mark (0: none),
    // battery bars (-1: no battery shown), mute sign, simple form; null
    // while the tile has no panel.
    function onlinePanelShows(unit, channel) {
        var p = onlinePanel(unit, channel)
        if (p === null)
            return null
        var simple = find("recSimpleRF", p).visible
        var meter = find(simple ? "recSimpleAFValue" : "recAudioLevelBar", p)
        var peak = find("rfPeakImage", meter)
        var battery = find("rectBatteryStatus", p)
        return {
            name: String(find("txtChannelName", p).text),
            level: pictureNumber(find("rfimage", meter)),
            peak: peak.visible ? pictureNumber(peak) : 0,
            battery: battery.visible ? pictureNumber(find("imgBatteryStatus", p)) : -1,
            muted: find(simple ? "recMuteReceiver" : "recMuteReceiverBar", p).visible,
            simple: simple
        }
    }

    function waitForOnlineStill() {
        var view = onlineView()
        waitFor(function () { return !view.moving && !view.flicking }, "Online Device(s) stands still")
        waitForRendering(mainWindow.contentItem, 2000)
    }

    // The wheel turned over Online Device(s) until it moves no further.
    function scrollOnlineToTheEnd() {
        var view = onlineView()
        for (var turns = 0; turns < 100 && !view.atYEnd; ++turns) {
            var before = view.contentY
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
            // The next turn once this one has moved the page.
            cameTrue(function () { return view.contentY !== before || view.atYEnd }, 2000)
        }
        verify(view.atYEnd, "the wheel brings Online Device(s) to its end")
        waitForOnlineStill()
    }

    // A click on the top end of the scroll bar's groove: Online Device(s)
    // glides to its top.
    function scrollOnlineToTheTop() {
        var clickers = findAll("clicker", find("onlineDeviceMonitor")).filter(function (c) {
            return isShown(c) && c.height > c.width
        })
        compare(clickers.length, 1, "the scroll bar of Online Device(s)")
        click(clickers[0], clickers[0].width / 2, 0)
        var view = onlineView()
        waitFor(function () { return view.atYBeginning }, "Online Device(s) back at its top")
        waitForOnlineStill()
    }

    // How many lines of the Log panel hold the text.
    function logLines(text) {
        return findAll("txtLogMessage").filter(function (line) { return String(line.text).indexOf(text) >= 0 }).length
    }

    // The lines of the alert log files that hold the text.
    function logFileLines(text) {
        var found = 0
        var files = program.listFolder("Logs")
        for (var i = 0; i < files.length; ++i) {
            var lines = program.readFile("Logs/" + files[i]).split("\n")
            for (var k = 0; k < lines.length; ++k)
                found += lines[k].indexOf(text) >= 0 ? 1 : 0
        }
        return found
    }

    // ---- Monitor pages ----

    function showMonitorPage() {
        clickText("Monitor", mainWindow)
        waitFor(function () { return isShown(find("tabMonitor")) }, "Monitor tab shown")
        if (find("monitorWindowView", null, true) === null)
            clickName("monitorTabHeader0")
        waitFor(function () { return find("monitorWindowView", null, true) !== null }, "page view shown")
    }

    // The group panels on the page shown, left to right.
    function groupPanels() {
        var panels = findAll("txtGroupName", find("monitorWindowView")).map(function (t) {
            var panel = t
            while (panel && !/^groupItem[0-9]+$/.test(String(panel.objectName)))
                panel = panel.parent
            return panel
        }).filter(function (p) { return p !== null && isShown(p) })
        // In the page's order: its rows from the top, each from the left
        // (a row the page's width cannot hold goes on below).
        panels.sort(function (a, b) {
            var pa = a.mapToItem(null, 0, 0)
            var pb = b.mapToItem(null, 0, 0)
            return pa.y !== pb.y ? pa.y - pb.y : pa.x - pb.x
        })
        return panels
    }

    // Whether the middle of the panel, where a drag takes it or drops on
    // it, lies inside the page's shown part.
    function panelMiddleShown(panel) {
        var page = find("monitorWindowView")
        var area = find("groupMouse", panel)
        var middle = area.mapToItem(page, area.width / 2, area.height / 2)
        return middle.x >= 0 && middle.y >= 0 && middle.x < page.width && middle.y < page.height
    }

    // A drag of the panel by the pointer onto the middle of target,
    // in the coordinates of the page (which stays put while the panel moves).
    function dragPanelOnto(panel, target) {
        var page = find("monitorWindowView")
        var area = find("groupMouse", panel)
        var start = area.mapToItem(page, area.width / 2, area.height / 2)
        var end = target.mapToItem(page, target.width / 2, target.height / 2)
        mousePress(page, start.x, start.y)
        var steps = 12
        for (var i = 1; i <= steps; ++i)
            mouseMove(page, start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps, 20)
        mouseRelease(page, end.x, end.y)
        wait(50)
    }

    // The page shown, panel by panel: the group's name (where it holds more
    // than one tile) and its tiles' units and frequencies.
    function pageShown() {
        return groupPanels().map(function (p) {
            var tiles = findAll("channelLoader", p).filter(function (t) { return isShown(t) })
            return (tiles.length > 1 ? find("txtGroupName", p).text : "") + ": " + tiles.map(function (t) {
                return t.ipAddressValue + " " + t.frequencyChannel
            }).join(", ")
        }).join("; ")
    }

    // Brings the unit's channels onto the Monitor page shown: the unit
    // ticked in the adding window, Add. Returns the adding window (it may
    // stay open).
    function addToMonitorPage(unit) {
        clickName("addChannelArea", find("monitorWindowView"))
        var adding = waitForName("deviceList")
        var units = []
        waitFor(function () {
            units = findAll("textIPAddress", adding).filter(function (t) { return t.text === unit })
            return units.length > 0
        }, "the unit is offered: " + unit)
        verify(units.length === 1, "the unit is offered once")
        var item = units[0]
        while (item && String(item.objectName).indexOf("itemUnitList") !== 0)
            item = item.parent
        // A tick before the window has settled is lost.
        waitForStill(item, "the unit in the adding window")
        click(find("imgItemSelected", item))
        clickName("addBtn")
        return adding
    }

    // A part of the unit's Device List row, once the row is made and shown.
    // The rows of a rebuilt list come over several frames; without the row a
    // search by name would find the first unit's part instead.
    function unitRowPart(objectName, unit, timeout) {
        var part = null
        waitFor(function () {
            var row = unitRow(unit)
            part = row !== null ? find(objectName, row, true) : null
            return part !== null
        }, objectName + " in the row of " + unit, timeout || 60000)
        return part
    }

    function waitForUnitRow(unit) {
        var row = null
        waitFor(function () { row = unitRow(unit); return row !== null }, "listed in the Device List: " + unit, 60000)
        return row
    }

    function isLinked(row) {
        return row !== null && String(find("imgItemMatchedStatus", row).source) !== "qrc:/resource/UnPlugIcon.png"
    }

    // Chooses the unit's row and opens its Device Settings; returns the
    // first channel's name field once the dialog stands still.
    function openDeviceSettings(unit) {
        click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
        chooseMenu("System", "Device Settings")
        var field = waitForName("txtInChannelNameS", null, 60000)
        waitForStill(field, "Device Settings")
        return field
    }

    function closeDeviceSettings() {
        clickName("closeBtn")
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
    }

    // The receiver column of channel index + 1 in Device Settings' System tab.
    function settingsColumn(index) {
        var fields = findAll("txtInFrequencyS")
        for (var i = 0; i < fields.length; ++i) {
            var column = fields[i]
            while (column && column.columnIndex === undefined)
                column = column.parent
            if (column && column.columnIndex === index && isShown(fields[i]))
                return column
        }
        return null
    }

    // Chooses a row of the Device List and deletes its unit: the delete
    // button, then OK to the question.
    // The Device List's scrolling part (Unsynced Devices has one of that name too).
    function deviceListView() {
        var views = findAll("flkdeviceList").filter(function (v) { return program.windowOf(v) === mainWindow })
        compare(views.length, 1, "the Device List's scrolling part")
        return views[0]
    }

    // Whether the item lies whole inside the view's shown part.
    function insideView(item, view) {
        var y = item.mapToItem(view, 0, 0).y
        return isShown(item) && y >= 0 && y + item.height <= view.height
    }

    // The unit's row, while its unit line is inside the shown part of the list.
    function rowInView(unit) {
        var row = unitRow(unit)
        return row !== null && insideView(find("recItemColumnStatusIcon", row), deviceListView()) ? row : null
    }

    function waitForListStill(view) {
        waitFor(function () { return !view.moving && !view.flicking }, "the list stands still")
        waitForRendering(mainWindow.contentItem, 2000)
    }

    // The wheel turned over the Device List, from its top down, until the
    // unit's row is in view; returns the row (null: not found).
    function seekRow(unit) {
        var view = deviceListView()
        if (rowInView(unit) !== null)
            return rowInView(unit)
        for (var turns = 0; turns < 100 && !view.atYBeginning; ++turns) {
            mouseWheel(view, view.width / 2, view.height / 2, 0, 120)
            waitForListStill(view)
        }
        waitForListStill(view)
        for (turns = 0; turns < 200 && rowInView(unit) === null && !view.atYEnd; ++turns) {
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
            waitForListStill(view)
        }
        return rowInView(unit)
    }

    // The row brought whole into the list's shown part, clicked once it
    // stands still, and Delete chosen only when the row clicked is the one
    // chosen: a list filled up to its end moves its rows as a unit is added.
    function deleteUnitRow(row) {
        var line = find("recItemColumnStatusIcon", row)
        var view = deviceListView()
        for (var turns = 0; turns < 200 && !insideView(line, view); ++turns) {
            var below = line.mapToItem(view, 0, 0).y > 0
            mouseWheel(view, view.width / 2, view.height / 2, 0, below ? -120 : 120)
            waitForListStill(view)
        }
        verify(insideView(line, view), "the row to delete is in view")
        waitForStill(row, "the row to delete")
        click(row, 240, 12)
        var chosen = find("recHighlightDeviceSettingDeviceMain", row, true)
        waitFor(function () { return chosen.visible }, "the row clicked is the one chosen")
        waitFor(function () { return find("deleteUnit", mainWindow).enabled }, "a unit is chosen")
        clickName("maDeleteUnit", mainWindow)
        var box = waitForName("deleteUnitMessage")
        clickText("OK", box)
    }

    // ---- Multipoint groups in the Device List ----

    // Multipoint is switched on by a project that has it on (Project
    // Properties only shows the setting): the empty project is saved, the
    // setting turned on in the file, and the file opened.
    function switchMultipointOn() {
        var plain = program.tempPath("Plain.splproj")
        chooseMenu("File", "Save As")
        typeIntoFileDialog(plain)
        waitFor(function () { return mainWindow.title === "Spectrall - Plain" }, "saved as Plain")
        waitFor(function () { return !appController.projectFileBusy }, "the save has ended")
        var text = program.readFile(plain)
        var on = text.replace(/("mp_receiver_info"\s*:\s*\{\s*"enabled"\s*:\s*)0/, "$11")
        verify(on !== text, "the project file has the multipoint setting")
        var path = program.tempPath("MultiOn.splproj")
        program.writeFile(path, on)
        chooseMenu("File", "Open Project")
        typeIntoFileDialog(path)
        waitFor(function () { return appController.getMultiPointChecked() }, "the project with multipoint on open")
        waitFor(function () { return !appController.projectFileBusy }, "the open has ended")
    }

    // Pins the level of a unit's first channel (both antennas).
    function pin(unit, dbm) {
        var meter = dbm >= -65 ? 10 : 3
        emulator.setLevels(unit, 1, { antennaAdBm: dbm, antennaBdBm: dbm, antennaA: meter, antennaB: meter })
    }

    // The Multi Point cells of a unit's row, by channel (top to bottom).
    function multipointCells(unit) {
        var row = unitRow(unit)
        if (row === null)
            return []
        var cells = findAll("cbbMultipointChannelOfDL", row).filter(function (c) { return isShown(c) })
        cells.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return cells
    }

    function groupShown(unit, channel) {
        var cells = multipointCells(unit)
        return cells.length >= channel ? String(find("txtDisplay", cells[channel - 1]).text) : ""
    }

    // Every Multi Point cell of the units, "unit chN: name" each.
    function groupsShown(units) {
        var shown = []
        units.forEach(function (u) {
            multipointCells(u).forEach(function (c, i) {
                shown.push(u + " ch" + (i + 1) + ": " + find("txtDisplay", c).text)
            })
        })
        return shown.join(", ")
    }

    // Opens the channel's Multi Point cell and picks the group. (The rows
    // are rebuilt as the units' answers and levels come in: a cell that
    // went away meanwhile is looked for again and opened again.)
    function chooseGroup(unit, channel, groupName) {
        for (var attempt = 0; attempt < 5 && groupShown(unit, channel) !== groupName; ++attempt) {
            var cell = null
            waitFor(function () {
                var cells = multipointCells(unit)
                cell = cells.length >= channel ? cells[channel - 1] : null
                return cell !== null && cell.enabled
            }, "the Multi Point cell of " + unit + " ch" + channel)
            click(find("recDisplay", cell))
            var entry = null
            cameTrue(function () {
                try {
                    var list = find("lvComboboxPopup", cell)
                    if (!list || !isShown(list) || !list.model)
                        return false
                    for (var i = 0; i < list.count; ++i) {
                        if (list.model[i] && list.model[i].name === groupName)
                            entry = list.itemAtIndex(i)
                    }
                    return entry !== null && isShown(entry)
                } catch (e) {
                    entry = null
                    return false
                }
            }, 10000)
            if (entry === null)
                continue
            try {
                click(entry)
            } catch (e) {
                continue
            }
            cameTrue(function () { return groupShown(unit, channel) === groupName }, 5000)
        }
        compare(groupShown(unit, channel), groupName, unit + " ch" + channel + " in " + groupName)
    }

    // ---- "Update successful" after a link ----

    readonly property string updateSuccessful: "Update successful"

    // A link that keeps the device's settings but not its frequencies writes
    // each channel's frequency, and each write the unit accepts is told with
    // "Update successful" unless that box is up already: an answer that comes
    // after the user has closed it opens it again. As a user does, answers
    // the box, and once the units' answers are in, every one still shown.
    function answerFrequencyWrites(unit) {
        answerMessage("OK", updateSuccessful)
        answerLateUpdateBoxes([unit])
    }

    // Once the units' answers are in: answers each "Update successful" box
    // still shown (one at a time), then none is left. Returns how many.
    function answerLateUpdateBoxes(units) {
        units.forEach(function (u) { waitForUnitAnswers(u) })
        var boxes = 0
        for (; boxes < 16 && findText(updateSuccessful) !== null; ++boxes)
            answerMessage("OK", updateSuccessful)
        verify(findText(updateSuccessful) === null, "no \"" + updateSuccessful + "\" box left")
        return boxes
    }

    // Starts a unit and adds it, linked, to the Device List by a drop on the
    // list's empty area.
    function addLinkedUnit(model, options) {
        clickText("Device List")
        var unit = startUnit(model, options)
        platformDragTo(waitForFoundRow(unit), waitForName("blankDropArea"), 20, 20)
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked: " + unit, 60000)
        // The row is rebuilt while the unit's details come in after a link.
        waitForUnitAnswers(unit)
        return unit
    }

    // Starts a unit, adds it linked, then unlinks it and links it again on
    // its own row keeping the program's settings: the way a unit is told to
    // send its levels (what the Monitor shows and alerts come from).
    function addUnitSendingLevels(model, options) {
        var unit = addLinkedUnit(model, options)
        rightClick(unitRowPart("imgItemMatchedStatus", unit))
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        clickName("maRefresh")
        platformDragTo(waitForFoundRow(unit), unitRow(unit))
        clickName("control01", waitForName("linkMenuContent"))
        answerMessage("OK", "Are you Sure?")
        waitFor(function () { return isLinked(unitRow(unit)) }, "linked again: " + unit, 60000)
        waitFor(function () { return emulator.levelInterval(unit) > 0 }, "told to send levels: " + unit, 60000)
        return unit
    }

    // A tag made in the Device List's Tags window.
    function makeTag(name) {
        clickText("Device List", mainWindow)
        clickName("maSelectTag")
        var tags = waitForName("idSWAddTag")
        var input = waitForName("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, name)
        clickName("addTag", tags)
        waitFor(function () { return findText(name, find("tagList", tags)) !== null }, "the tag is made")
        clickName("maClose", tags)
        waitFor(function () { return find("textInput", tags, true) === null }, "Tags window closed")
    }
}
