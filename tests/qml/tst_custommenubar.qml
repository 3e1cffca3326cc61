import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The menu bar inside a stand-in main window, driven with the mouse: which
// entries are enabled in each tab, mode and selection, the highlight and the
// submenus, what each entry does (controller calls and dialog hosts, in
// order), the file dialogs, the channel list report and the language change.
SpectrallTestCase {
    id: testCase
    name: "CustomMenuBar"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: mainComponent; StubMainWindow {} }

    property var main: null
    property var bar: null

    // Calls that only read state; left out of the action logs.
    readonly property var readers: ["checkLimitMode", "numberDeviceOnDeviceList", "checkOnlyMonitor", "isUsingEnglish", "isSimilarModelBand",
        "isDevicesEnable", "getPathOfFileOpenOrSave", "getCurrentScreenIndex", "recalculateScreenGeometry",
        "getPosXOfSelectedScreen", "getPosYOfSelectedScreen", "getWidthOfSelectedScreen",
        "getHeightOfSelectedScreen", "openNewWindows", "removeWindows", "getValidFreqRangeMsg", "getAppVer",
        "getAppCopyrights", "getMultiPointChecked", "resetAllMultiPointOfChannels",
        // the Monitor tab's page views lay their page out when shown or resized
        "getPageAreaRealW", "getPageAreaRealH", "calTemporaryPos", "updatePageRealSize", "getGroup",
        "isProjectChanged", "askProjectChanged",
        // the Device List reads its units again when an import changed them
        "deviceListCategory", "deviceListCategorySpecial", "getTypeOfDeviceFromID", "getTagList"]

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
    }

    function cleanup() {
        // Menus are popups of the window: close what a failed test left open.
        if (bar)
            ["fileMenu", "editMenu", "toolsMenu", "systemMenu", "windowMenu", "helpMenu"].forEach(function (h) {
                var header = find(main, h)
                if (header)
                    header.menu.close()
            })
        main = null
        bar = null
    }

    function makeMain(limit, onlyMonitor, tab) {
        appController._setModes(limit, onlyMonitor)
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        bar = find(main, "customMenuBar")
        if (tab !== undefined && tab !== main.tab.currentIndex)
            main.tab.currentIndex = tab
        waitForRendering(main)
        appController._clearCalls()
        return main
    }

    function header(name) { return find(main, name) }

    function entryOf(menu, name) {
        for (var i = 0; i < menu.count; ++i) {
            var item = menu.itemAt(i)
            if (item && item.objectName === name)
                return item
        }
        return null
    }

    function actions() {
        return appController._calls().filter(function (n) { return readers.indexOf(n) < 0 })
    }

    function openMenu(headerName) {
        var h = header(headerName)
        mouseClick(h)
        tryVerify(function () { return h.menu.opened }, 2000, headerName + " opens")
        waitForRendering(h.menu.contentItem)
        return h.menu
    }

    // Clicks through a path of entries: the header, then entries by name
    // (an entry with a submenu opens it by hover).
    function clickPath(path) {
        var menu = openMenu(path[0])
        for (var i = 1; i < path.length; ++i) {
            var entry = entryOf(menu, path[i])
            verify(entry !== null, "entry " + path[i])
            if (i < path.length - 1) {
                mouseMove(entry, entry.width / 2, entry.height / 2)
                tryVerify(function () { return entry.ownSubMenu.opened }, 2000, path[i] + " opens its submenu")
                menu = entry.ownSubMenu
            } else {
                mouseClick(entry)
            }
        }
    }

    function isHighlighted(entry) {
        return Qt.colorEqual(find(entry, "recBackground").color, "#d3e0ee")
    }

    // ---- (c) Which entries are enabled ----

    // Each rule gives an entry's enabled state from the situation s: tab,
    // limit, onlyMonitor, devices (a unit selection), similar/devicesEnable/
    // english (the controller's answers), channels, groups (selections).
    // dims: "label" = enabledText follows enabled; "entry" = the entry's own
    // opacity is 0.3 in limit mode; "always" = never dimmed.
    readonly property var enableRules: [
        { menu: "fileMenu", entry: "fileNewZone", dims: "always", rule: function (s) { return true } },
        { menu: "fileMenu", entry: "fileOpenZone", dims: "always", rule: function (s) { return true } },
        { menu: "fileMenu", entry: "fileSave", dims: "always", rule: function (s) { return true } },
        { menu: "fileMenu", entry: "fileSaveAs", dims: "always", rule: function (s) { return true } },
        { menu: "fileMenu", entry: "cusImport", dims: "entry", rule: function (s) { return !s.limit } },
        { menu: "fileMenu", sub: "cusImport", entry: "fileImportDLTL", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "fileMenu", sub: "cusImport", entry: "fileImportDP", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "fileMenu", entry: "cusExport", dims: "entry", rule: function (s) { return !s.limit } },
        { menu: "fileMenu", sub: "cusExport", entry: "fileExportDLTL", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "fileMenu", sub: "cusExport", entry: "fileExportDP", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "fileMenu", sub: "cusExport", entry: "fileExportDLR", dims: "label",
          rule: function (s) { return s.tab === 1 } },
        { menu: "fileMenu", entry: "fileProperties", dims: "always", rule: function (s) { return true } },
        { menu: "fileMenu", entry: "fileExit", dims: "always", rule: function (s) { return true } },
        { menu: "editMenu", entry: "cusDevice", dims: "always", rule: function (s) { return true } },
        { menu: "editMenu", sub: "cusDevice", entry: "editDeviceAdd", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "editMenu", sub: "cusDevice", entry: "editDeviceDelete", dims: "label",
          rule: function (s) { return s.tab === 0 && s.devices !== "" } },
        { menu: "editMenu", sub: "cusDevice", entry: "editDeviceASO", dims: "label",
          rule: function (s) { return s.tab === 0 } },
        { menu: "editMenu", sub: "cusDevice", entry: "editDeviceProfiles", dims: "always",
          rule: function (s) { return true } },
        { menu: "editMenu", entry: "cusChannel", dims: "always", rule: function (s) { return true } },
        { menu: "editMenu", sub: "cusChannel", entry: "editChannelIFDL", dims: "label",
          rule: function (s) { return s.tab === 1 } },
        { menu: "editMenu", sub: "cusChannel", entry: "editChannelAdd", dims: "label",
          rule: function (s) { return s.tab === 1 } },
        { menu: "editMenu", sub: "cusChannel", entry: "editChannelDelete", dims: "label",
          rule: function (s) { return (s.tab === 1 && s.channels !== "") || (s.tab === 2 && s.groups !== "") } },
        { menu: "toolsMenu", entry: "toolsWalkTest", dims: "always", rule: function (s) { return true } },
        { menu: "toolsMenu", entry: "toolsCableLoss", dims: "always", rule: function (s) { return true } },
        { menu: "toolsMenu", entry: "toolsMaxChannel", dims: "label", rule: function (s) { return s.tab === 1 } },
        { menu: "systemMenu", entry: "systemDeviceSettings", dims: "label",
          rule: function (s) { return !s.limit && s.similar && s.devicesEnable } },
        { menu: "systemMenu", entry: "systemLanguage", dims: "language", rule: function (s) { return !s.limit } },
        { menu: "systemMenu", sub: "systemLanguage", entry: "englishLanguage", dims: "label",
          rule: function (s) { return !s.english } },
        { menu: "systemMenu", sub: "systemLanguage", entry: "japaneseLanguage", dims: "label",
          rule: function (s) { return s.english } },
        { menu: "systemMenu", entry: "systemReducedFunctionalityMode", dims: "label",
          rule: function (s) { return s.limit || s.onlyMonitor } },
        { menu: "helpMenu", entry: "helpHelp", dims: "always", rule: function (s) { return true } },
        { menu: "helpMenu", entry: "helpSPLU", dims: "entry", rule: function (s) { return !s.limit } },
        { menu: "helpMenu", entry: "helpPreferences", dims: "always", rule: function (s) { return true } },
        { menu: "helpMenu", entry: "helpAbout", dims: "always", rule: function (s) { return true } }
    ]

    function findEntry(rule) {
        var menu = header(rule.menu).menu
        if (rule.sub !== undefined)
            menu = entryOf(menu, rule.sub).ownSubMenu
        return entryOf(menu, rule.entry)
    }

    function test_enableMatrix_data() {
        var modes = [
            { tag: "full", limit: false, onlyMonitor: false },
            { tag: "limit", limit: true, onlyMonitor: false },
            { tag: "monitor-only", limit: true, onlyMonitor: true }
        ]
        var selections = [
            { tag: "nothing selected", devices: "", channels: "", groups: "", similar: false, devicesEnable: false,
              english: true },
            { tag: "units, channels and groups selected", devices: "3:5:", channels: "7:8", groups: "2",
              similar: true, devicesEnable: true, english: false },
            { tag: "units of different models", devices: "3:5:", channels: "", groups: "2", similar: false,
              devicesEnable: true, english: true },
            { tag: "units not enabled", devices: "3:", channels: "7", groups: "", similar: true,
              devicesEnable: false, english: true }
        ]
        var rows = []
        modes.forEach(function (m) {
            selections.forEach(function (sel) {
                rows.push({ tag: m.tag + ", " + sel.tag, limit: m.limit, onlyMonitor: m.onlyMonitor,
                            devices: sel.devices, channels: sel.channels, groups: sel.groups, similar: sel.similar,
                            devicesEnable: sel.devicesEnable, english: sel.english })
            })
        })
        return rows
    }

    // Every fixed entry on every tab for one mode and selection; the header
    // states too (Edit, Tools and Window are off in limit mode).
    function test_enableMatrix(data) {
        appController.returns = { isSimilarModelBand: data.similar, isDevicesEnable: data.devicesEnable,
                                  isUsingEnglish: data.english }
        makeMain(data.limit, data.onlyMonitor)
        main.settingQML.arrayDeviceIDDelete = data.devices
        main.settingQML.channelArrayId = data.channels
        main.settingQML.monitorArrayId = data.groups
        var off = ["editMenu", "toolsMenu", "windowMenu"]
        ;["fileMenu", "editMenu", "toolsMenu", "systemMenu", "windowMenu", "helpMenu"].forEach(function (h) {
            var expectOn = !(data.limit && off.indexOf(h) >= 0)
            compare(header(h).enabled, expectOn, h)
            compare(find(header(h), "txtTitle").opacity, expectOn ? 1 : 0.3, h + " title")
        })
        var wrong = []
        for (var tab = 0; tab < 3; ++tab) {
            main.settingQML.currentTabSelect = tab
            var s = { tab: tab, limit: data.limit, onlyMonitor: data.onlyMonitor, devices: data.devices,
                      channels: data.channels, groups: data.groups, similar: data.similar,
                      devicesEnable: data.devicesEnable, english: data.english }
            enableRules.forEach(function (r) {
                var entry = findEntry(r)
                var expected = r.rule(s)
                var labelOpacity = find(entry, "txtLabel").opacity
                var expectedEntryOpacity = 1
                var expectedLabelOpacity = 1
                if (r.dims === "label")
                    expectedLabelOpacity = expected ? 1 : 0.3
                else if (r.dims === "entry")
                    expectedEntryOpacity = data.limit ? 0.3 : 1
                else if (r.dims === "language")
                    expectedEntryOpacity = (data.limit || data.onlyMonitor) ? 0.3 : 1
                var got = [entry.enabled, labelOpacity, entry.opacity]
                var want = [expected, expectedLabelOpacity, expectedEntryOpacity]
                if (JSON.stringify(got) !== JSON.stringify(want))
                    wrong.push("tab " + tab + " " + r.entry + ": [enabled, label, entry opacity] "
                               + JSON.stringify(got) + " expected " + JSON.stringify(want))
            })
        }
        compare(wrong, [])
        compare(entryOf(header("fileMenu").menu, "cusImport").imgSubVisible, !data.limit)
        compare(entryOf(header("fileMenu").menu, "cusExport").imgSubVisible, !data.limit)
    }

    // ---- (d) Highlight and submenus ----

    function test_highlightAndSubmenus() {
        makeMain(false, false, 0)
        var menu = openMenu("fileMenu")
        var entries = ["fileNewZone", "fileOpenZone", "fileSave", "cusImport", "cusExport"].map(function (n) {
            return entryOf(menu, n)
        })
        compare(entries.filter(isHighlighted).length, 0, "opens with nothing highlighted")
        mouseMove(entries[0], 20, entries[0].height / 2)
        compare(entries.map(isHighlighted), [true, false, false, false, false])
        mouseMove(entries[3], 20, entries[3].height / 2)
        compare(entries.map(isHighlighted), [false, false, false, true, false])
        var importSub = entries[3].ownSubMenu
        tryVerify(function () { return importSub.opened }, 2000, "hover opens the submenu")
        // Into the submenu: the entry stays highlighted, the submenu entry too.
        var deviceList = entryOf(importSub, "fileImportDLTL")
        compare(isHighlighted(deviceList), false)
        mouseMove(deviceList, 20, deviceList.height / 2)
        compare(isHighlighted(deviceList), true)
        compare(isHighlighted(entries[3]), true)
        // Another entry of the File menu closes the submenu.
        mouseMove(entries[2], 20, entries[2].height / 2)
        tryVerify(function () { return !importSub.visible }, 2000, "the submenu closes")
        compare(entries.map(isHighlighted), [false, false, true, false, false])
        // Reopened: nothing highlighted again, in the menu and the submenu.
        menu.close()
        tryVerify(function () { return !menu.visible })
        menu = openMenu("fileMenu")
        compare(entries.filter(isHighlighted).length, 0, "reopens with nothing highlighted")
        mouseClick(entries[3])
        tryVerify(function () { return importSub.opened }, 2000, "a click opens the submenu")
        compare(isHighlighted(deviceList), false)
        menu.close()
    }

    // A disabled entry takes no hover: the earlier highlight stays.
    function test_disabledTakesNoHover() {
        makeMain(true, false, 0)
        var menu = openMenu("fileMenu")
        var save = entryOf(menu, "fileSave")
        var importEntry = entryOf(menu, "cusImport")
        mouseMove(save, 20, save.height / 2)
        mouseMove(importEntry, 20, importEntry.height / 2)
        compare(isHighlighted(save), true)
        compare(isHighlighted(importEntry), false)
        compare(importEntry.ownSubMenu.visible, false)
        mouseClick(importEntry)
        compare(importEntry.ownSubMenu.visible, false)
        verify(menu.visible, "a click on a disabled entry leaves the menu open")
        menu.close()
    }

    // Headers: hover colours; in limit mode the switched-off headers neither
    // colour nor open.
    function test_headers() {
        makeMain(true, false, 0)
        var file = header("fileMenu")
        var edit = header("editMenu")
        var system = header("systemMenu")
        mouseMove(file, 5, 5)
        compare(String(file.color), "#7da7b2")
        mouseMove(system, 5, 5)
        compare(String(file.color), "#00000000")
        compare(String(system.color), "#536066")
        mouseMove(edit, 5, 5)
        compare(String(edit.color), "#00000000")
        mouseClick(edit)
        wait(50)
        compare(edit.menu.visible, false)
        appController._setModes(false, false)
        appController.preferenceChanged()
        mouseMove(file, 5, 5)
        mouseMove(edit, 5, 5)
        compare(String(edit.color), "#536066")
        mouseClick(edit)
        tryVerify(function () { return edit.menu.opened })
        edit.menu.close()
        compare([file.width, system.width, header("windowMenu").width, header("helpMenu").width], [50, 65, 65, 50])
    }

    // ---- (e) What each entry does ----

    function test_actions_data() {
        var open = function (host) { return [host + ".visible", host + ".raise", host + ".requestActivate"] }
        return [
            { tag: "New Project", path: ["fileMenu", "fileNewZone"], returns: { isProjectChanged: true },
              log: ["updateStatusNewProject",
                "windowDeviceProfiles.close", "windowDeviceSetting.close", "windowInclusions.close",
                "windowExclusion.close", "frequencyPlanWindow.close", "windowTags.close",
                "windowTVChannelSetting.close", "windowMonitorSetting.close", "windowPreferencesScreen.close",
                "windowProjectProperties.close"].concat(open("windowConfirmSaveProject")),
              check: function () { return main.windowConfirmSaveProject.functionCall === 0 } },
            { tag: "New Project, nothing changed", path: ["fileMenu", "fileNewZone"],
              returns: { isProjectChanged: false }, log: ["updateStatusNewProject",
                "windowDeviceProfiles.close", "windowDeviceSetting.close", "windowInclusions.close",
                "windowExclusion.close", "frequencyPlanWindow.close", "windowTags.close",
                "windowTVChannelSetting.close", "windowMonitorSetting.close", "windowPreferencesScreen.close",
                "windowProjectProperties.close", "windowConfirmSaveProject.accepted"] },
            { tag: "Project Properties", path: ["fileMenu", "fileProperties"], log: open("windowProjectProperties") },
            { tag: "Exit", path: ["fileMenu", "fileExit"], returns: { isProjectChanged: true }, log: ["saveTagList"].concat(
                open("windowConfirmSaveWhenNewProject")),
              check: function () { return main.isClose === true } },
            { tag: "Exit, nothing changed", path: ["fileMenu", "fileExit"], returns: { isProjectChanged: false },
              log: ["saveTagList", "windowConfirmSaveWhenNewProject.accepted"] },
            { tag: "Save with a project file", path: ["fileMenu", "fileSave"],
              returns: { getPathOfProjectFile: "/tmp/a.splproj" }, log: ["getPathOfProjectFile", "saveProject"] },
            { tag: "Device Add", path: ["editMenu", "cusDevice", "editDeviceAdd"], log: open("windowAddUnit"),
              check: function () { return main.windowAddUnit.unitOrChannel === 1 } },
            { tag: "Device Delete", path: ["editMenu", "cusDevice", "editDeviceDelete"], devices: "4:9:",
              log: open("windowMessage"),
              check: function () { return main.windowMessage.arrayIDDeviceDelete === "4:9:" } },
            { tag: "All Sync. Off", path: ["editMenu", "cusDevice", "editDeviceASO"],
              log: ["unmatchAllDeviceMatching"] },
            { tag: "Profiles on Monitor", tab: 2, path: ["editMenu", "cusDevice", "editDeviceProfiles"],
              log: open("windowDeviceProfiles") },
            { tag: "Import from Device List", tab: 1, path: ["editMenu", "cusChannel", "editChannelIFDL"],
              log: open("windowAddChannel"),
              check: function () { return main.windowAddChannel.currentTab_index === 1 } },
            { tag: "Channel Add", tab: 1, path: ["editMenu", "cusChannel", "editChannelAdd"],
              log: open("windowAddUnit"), check: function () { return main.windowAddUnit.unitOrChannel === 2 } },
            { tag: "Timed Walk Test", path: ["toolsMenu", "toolsWalkTest"], log: open("walkTestWindow") },
            { tag: "Cable Loss", path: ["toolsMenu", "toolsCableLoss"], log: open("windowCableLossCalculation") },
            { tag: "Max Channel Calculation", tab: 1, path: ["toolsMenu", "toolsMaxChannel"],
              log: open("windowQuickCheck") },
            { tag: "Device Settings", path: ["systemMenu", "systemDeviceSettings"], devices: "4:9:",
              log: ["collectionInfoDeviceSetting"].concat(open("windowDeviceSetting")) },
            { tag: "Device Settings of units not enabled", path: ["systemMenu", "systemDeviceSettings"],
              devices: "4:", returns: { isDevicesEnable: function (s) {
                  // Enabled by the remembered selection, refused once gathered.
                  return appController._callsTo("collectionInfoDeviceSetting").length === 0 } },
              log: ["collectionInfoDeviceSetting"] },
            { tag: "Device Settings on another tab", tab: 2, path: ["systemMenu", "systemDeviceSettings"],
              devices: "4:", log: [] },
            { tag: "Change to edit mode", limit: true, path: ["systemMenu", "systemReducedFunctionalityMode"],
              log: ["getLimitFunctionPassChecked", "switchToFullMode"] },
            { tag: "Change to edit mode with password", limit: true,
              returns: { getLimitFunctionPassChecked: true },
              path: ["systemMenu", "systemReducedFunctionalityMode"],
              log: ["getLimitFunctionPassChecked"].concat(open("windowLimitFunctionPassword")) },
            { tag: "Help", path: ["helpMenu", "helpHelp"], log: [] },
            { tag: "Spectrall Updates", path: ["helpMenu", "helpSPLU"], log: ["windowSpectrallUpdates.visible"] },
            { tag: "Preferences", path: ["helpMenu", "helpPreferences"], log: open("windowPreferencesScreen"),
              check: function () { return main.windowPreferencesScreen.isClose === false } },
            { tag: "About", path: ["helpMenu", "helpAbout"], log: open("windowAbout") }
        ]
    }

    function test_actions(data) {
        if (data.returns)
            appController.returns = data.returns
        makeMain(data.limit === true, false, data.tab === undefined ? 0 : data.tab)
        if (data.devices) {
            main.settingQML.arrayDeviceIDDelete = data.devices
            main.settingQML.iDDeviceSettingSelectedArray = data.devices
        }
        main.windowPreferencesScreen.isClose = true
        main.windowConfirmSaveProject.functionCall = 5
        appController._clearCalls()
        clickPath(data.path)
        // A question about the project comes once the controller has answered
        // whether it changed, after the call.
        tryVerify(function () { return actions().length >= data.log.length }, 2000)
        compare(actions(), data.log)
        if (data.check)
            verify(data.check(), "the entry set what its host reads")
        // Every menu on the way is closed.
        var menu = header(data.path[0]).menu
        tryVerify(function () { return !menu.visible }, 2000, "the top menu closes")
        for (var i = 1; i < data.path.length - 1; ++i) {
            var sub = entryOf(menu, data.path[i]).ownSubMenu
            tryVerify(function () { return !sub.visible }, 2000, "the submenu closes")
            menu = sub
        }
    }

    // ---- (f) Save and Open with their file dialogs ----

    function test_saveWithoutProjectFile() {
        makeMain(false, false, 0)
        clickPath(["fileMenu", "fileSave"])
        var dialog = dialogOf(header("fileMenu").menu, "fileSave", "cusSaveProject")
        compare(actions(), ["getPathOfProjectFile"])
        chooseFile(dialog, "file:///tmp/Stage.splproj")
        compare(actions(), ["getPathOfProjectFile", "exportProject", "savePathOfFiles"])
        compare(appController._callsTo("exportProject")[0][0].toString(), "file:///tmp/Stage.splproj")
        compare(appController._callsTo("exportProject")[0][1], true)
    }

    // Accepts a file dialog as if the user had chosen the file: the
    // selection of an open dialog is what acceptance reads.
    function chooseFile(dialog, url) {
        dialog.currentFile = url
        dialog.file = url
        dialog.accept()
    }

    function dialogOf(menu, entryName, dialogName) {
        var entry = entryOf(menu, entryName)
        var found = null
        var data = entry.data || []
        for (var i = 0; i < data.length; ++i) {
            if (data[i] && data[i].objectName === dialogName)
                found = data[i]
        }
        return found
    }

    // The file is chosen first. With units in the list, only OK on the
    // question that follows clears the open project and imports the file;
    // with none, the file is opened at once.
    function test_openProject_data() {
        return [
            { tag: "units in the list, OK", units: 3, answer: "btnOK", asks: true, imports: true },
            { tag: "unchanged project: no question", units: 3, unchanged: true, answer: "", asks: false, imports: true },
            { tag: "empty device list", units: 0, answer: "", asks: false, imports: true },
            { tag: "units in the list, Cancel", units: 3, answer: "btnCancel", asks: true, imports: false },
            { tag: "file dialog cancelled", units: 3, answer: "", asks: false, imports: false }
        ]
    }

    function test_openProject(data) {
        appController.returns = { numberDeviceOnDeviceList: data.units, isProjectChanged: data.unchanged !== true }
        makeMain(false, false, 0)
        clickPath(["fileMenu", "fileOpenZone"])
        compare(actions(), ["updateStatusNewProject"])
        var dialog = dialogOf(header("fileMenu").menu, "fileOpenZone", "cmbImport")
        verify(dialog !== null)
        compare(dialog.nameFilters, ["Spectrall Project (*.splproj)"])
        compare(dialog.folder.toString(), "file:///tmp")
        if (!data.imports && !data.asks) {
            dialog.reject()
            compare(actions(), ["updateStatusNewProject"])
            compare(main.isShowModalWindow, 0)
            return
        }
        chooseFile(dialog, "file:///tmp/Show.splproj")
        // The question, or the import, comes once the controller has
        // answered whether the project changed, after the call.
        if (data.asks)
            tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000)
        else
            tryVerify(function () { return actions().length > 1 }, 2000)
        var box = bar.confirmDlObj
        if (data.asks) {
            verify(box !== null && box.visible)
            compare(box.title, "Close Project")
            compare([box.width, box.height], [400, 250], "the one size of the question")
            compare(main.isShowModalWindow, 1)
            compare(actions(), ["updateStatusNewProject"], "nothing is cleared before the answer")
            mouseClick(find(box.contentItem, data.answer))
        } else {
            verify(box === null || !box.visible, "no question when nothing would be lost")
        }
        compare(main.isShowModalWindow, 0)
        if (data.imports) {
            // The file replaces the project only once it was read whole.
            compare(actions(), ["updateStatusNewProject", "importProject", "savePathOfFiles"])
            compare(appController._callsTo("importProject")[0][0].toString(), "file:///tmp/Show.splproj")
        } else {
            compare(actions(), ["updateStatusNewProject"])
        }
    }

    // The device-list and model-profile dialogs hand the file to the controller.
    function test_fileDialogs_data() {
        return [
            { tag: "import device list", sub: "cusImport", entry: "fileImportDLTL", dialog: "fdlgImport",
              call: "importDeviceListInfo", args: [], exportType: false },
            { tag: "import model profiles", sub: "cusImport", entry: "fileImportDP", dialog: "fdlgImportMP",
              call: "importModelProfile", args: [true], exportType: false },
            { tag: "export device list", sub: "cusExport", entry: "fileExportDLTL", dialog: "fdlgExport",
              call: "exportDeviceList", args: [false], exportType: true },
            { tag: "export model profiles", sub: "cusExport", entry: "fileExportDP", dialog: "fdlgExportMP",
              call: "exportModelProfile", args: [false, true], exportType: true }
        ]
    }

    function test_fileDialogs(data) {
        makeMain(false, false, 0)
        var sub = entryOf(header("fileMenu").menu, data.sub).ownSubMenu
        var dialog = dialogOf(sub, data.entry, data.dialog)
        verify(dialog !== null)
        compare(dialog.exportType, data.exportType)
        compare(dialog.nameFilters, ["Comma Delimited (*.json)", "All files (*)"])
        dialog.file = "file:///tmp/units.json"
        dialog.accept()
        compare(actions(), [data.call, "savePathOfFiles"])
        var args = appController._callsTo(data.call)[0]
        compare(args[0].toString(), "file:///tmp/units.json")
        compare(args.slice(1), data.args)
        appController._clearCalls()
        dialog.reject()
        compare(actions(), [])
    }

    // ---- (g) Channel list report ----

    function reportDialog() {
        var sub = entryOf(header("fileMenu").menu, "cusExport").ownSubMenu
        return dialogOf(sub, "fileExportDLR", "fdlgChannelListReport")
    }

    // The channel list's records, as the controller hands them to the report.
    function rows(n) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push(CoordinationRecords.channel({ channelName: "CH" + i }))
        return list
    }

    function test_reportPdf_data() {
        return [
            { tag: "three pages", file: "file:///tmp/report.pdf", rows: 80, pages: 3, path: "/tmp/report.pdf" },
            { tag: "one page", file: "file:///tmp/report.pdf", rows: 10, pages: 1, path: "/tmp/report.pdf" },
            { tag: "upper-case extension", file: "file:///tmp/Report.PDF", rows: 10, pages: 1,
              path: "/tmp/Report.PDF" },
            { tag: "no extension, PDF filter", file: "file:///tmp/report", rows: 40, pages: 2,
              path: "/tmp/report.pdf" }
        ]
    }

    function test_reportPdf(data) {
        appController.returns = { channelListForReport: rows(data.rows) }
        makeMain(false, false, 1)
        var dialog = reportDialog()
        compare(dialog.nameFilters, ["PDF (Portable Document Format) (*.pdf)", "CSV (Comma Delimited) (*.csv)"])
        compare(find(bar, "channelListReport"), null, "the page is laid out for the first PDF report only")
        dialog.file = data.file
        dialog.accept()
        // The pages after the first are rendered once the first one's image
        // has come back.
        var report = find(bar, "channelListReport")
        verify(report !== null)
        // Every page the report lays out after the first, in order.
        var pagesLaidOut = []
        var notePage = function () { pagesLaidOut.push(report.currentPage) }
        report.currentPageChanged.connect(notePage)
        compare(main.waitingReportPDF.visible, true)
        compare(report.visible, true)
        tryVerify(function () { return appController._callsTo("printPdf").length === 1 }, 5000, "printPdf is called")
        var args = appController._callsTo("printPdf")[0]
        compare(args[0].length, data.pages)
        for (var i = 0; i < data.pages; ++i)
            verify(args[0][i] !== undefined && args[0][i] !== null, "page image " + i)
        compare(args.slice(1), [data.path, false, data.pages])
        report.currentPageChanged.disconnect(notePage)
        var expectedPages = []
        for (var p = 1; p < data.pages; ++p)
            expectedPages.push(p)
        compare(pagesLaidOut, expectedPages, "pages rendered in order")
        compare(appController._callsTo("savePathOfFiles").length, 1)
        appController.printPDFReportFinished(true)
        compare(report.visible, false)
        compare(bar.channelImageList, [])
        compare(bar.channelImageGrabList, [])
        // A second report starts from empty lists and page 0.
        appController._clearCalls()
        dialog.accept()
        tryVerify(function () { return appController._callsTo("printPdf").length === 1 }, 5000)
        compare(appController._callsTo("printPdf")[0][0].length, data.pages)
        appController.printPDFReportFinished(true)
    }

    // Every page image of a report is the page as laid out for it: the full
    // page size, on a white sheet, with one line of text per row the page
    // holds, in the order of the list.
    function test_reportPdfPageImages() {
        var list = []
        for (var i = 0; i < 60; ++i)
            list.push(CoordinationRecords.channel({ modelName: "KLV-Q7740", bandName: "ZA1", networkDeviceID: i + 1,
                                                    channelName: "CH" + i, frequency: 470.125 + i, group: "1",
                                                    channel: String(i + 1), inclusionGroup: "-1" }))
        appController.returns = { channelListForReport: list }
        makeMain(false, false, 1)
        var dialog = reportDialog()
        dialog.file = "file:///tmp/pages.pdf"
        dialog.accept()
        var report = find(bar, "channelListReport")
        tryVerify(function () { return appController._callsTo("printPdf").length === 1 }, 5000, "printPdf is called")
        var images = appController._callsTo("printPdf")[0][0]
        var pages = report.numberOfPage
        var first = report.rowOnFirstPage
        verify(pages >= 2, "more than one page")
        compare(images.length, pages)
        var scale = bar.reportImageScale
        // The Device ID column: the numbers 1, 2, ... one per row.
        var x0 = (30 + 1 + 123 + 10) * scale
        var x1 = (30 + 1 + 123 + 70 - 2) * scale
        for (var p = 0; p < pages; ++p) {
            var size = WalkTestPrintProbe.imageSize(images[p])
            compare(size.width, report.width * scale, "page " + (p + 1) + " width")
            compare(size.height, report.height * scale, "page " + (p + 1) + " height")
            compare(WalkTestPrintProbe.pixel(images[p], 2, 2), "#ffffff", "page " + (p + 1) + " is a white sheet")
            var held = p === 0 ? first : Math.min(42, list.length - first - 42 * (p - 1))
            // Text only: the table frame's horizontal lines are thin.
            var bands = WalkTestPrintProbe.inkBands(images[p], x0, x1).filter(function (band) {
                return band[1] - band[0] > 2 * scale
            })
            if (p === 0)
                verify(bands.length >= held, "page 1 shows its " + held + " rows")
            else
                compare(bands.length, held, "page " + (p + 1) + " shows its rows")
            // The rows follow each other one row height apart.
            for (var b = 1; b < bands.length && p > 0; ++b)
                compare(bands[b][0] - bands[b - 1][0], report.heightRow * scale, "page " + (p + 1) + " row " + b)
        }
        appController.printPDFReportFinished(true)
    }

    function test_reportCsv_data() {
        return [
            { tag: "csv name", file: "file:///tmp/report.csv", filter: 0, written: "file:///tmp/report.csv" },
            { tag: "other extension", file: "file:///tmp/report.txt", filter: 0, written: "file:///tmp/report.txt" },
            { tag: "no extension, CSV filter", file: "file:///tmp/report", filter: 1,
              written: "file:///tmp/report.csv" }
        ]
    }

    function test_reportCsv(data) {
        makeMain(false, false, 1)
        var dialog = reportDialog()
        dialog.selectedNameFilter.index = data.filter
        dialog.file = data.file
        dialog.accept()
        compare(actions(), ["waitingReportPDF.visible", "exportChannelListReport", "savePathOfFiles"])
        compare(appController._callsTo("exportChannelListReport")[0][0].toString(), data.written)
        compare(appController._callsTo("printPdf"), [])
        // The fake controller ends the CSV report inside the call, as the
        // real one does; no page is laid out for it.
        compare(find(bar, "channelListReport"), null)
    }

    // A report that is not written is reported to the user; the end of
    // another window's print is not the menu bar's to report.
    function test_reportFailure_data() {
        return [
            { tag: "PDF not written", file: "file:///tmp/no/report.pdf", own: true },
            { tag: "CSV not written", file: "file:///tmp/no/report.csv", own: true },
            { tag: "another window's print", file: "", own: false }
        ]
    }

    function test_reportFailure(data) {
        appController.returns = { channelListForReport: rows(3), exportChannelListReport: false }
        makeMain(false, false, 1)
        if (data.own) {
            var dialog = reportDialog()
            dialog.file = data.file
            dialog.accept()
            if (data.file.indexOf(".pdf") > 0) {
                tryVerify(function () { return appController._callsTo("printPdf").length === 1 }, 5000)
                appController.printPDFReportFinished(false)
            }
        } else {
            appController.printPDFReportFinished(false)
        }
        var box = bar.confirmDlObj
        if (!data.own) {
            verify(box === null || !box.visible, "no message")
            return
        }
        verify(box !== null && box.visible, "the failure is shown")
        compare(box.title, "File Error")
        compare(box.message, "Can't open file!")
        mouseClick(find(box.contentItem, "btnOK"))
        // A later report that is written shows nothing.
        appController.returns = { channelListForReport: rows(3) }
        reportDialog().file = "file:///tmp/report.csv"
        reportDialog().accept()
        verify(!bar.confirmDlObj || !bar.confirmDlObj.visible, "no second message")
    }

    // ---- (h) Language ----

    // The language question, then, for a project with changes, Save, Don't
    // Save or Cancel: Don't Save restarts at once, Save once the file is
    // written (through Save As for a project never saved), and nothing
    // restarts when the save is cancelled or not written.
    function test_changeLanguage_data() {
        return [
            { tag: "OK, Don't Save", answers: ["btnOK", "btnOK"], calls: [["JP"]] },
            { tag: "Cancel", answers: ["btnCancel"], calls: [] },
            { tag: "OK, then Cancel on saving", answers: ["btnOK", "btnCancel"], calls: [] },
            { tag: "unchanged project: OK", unchanged: true, answers: ["btnOK"], calls: [["JP"]] },
            { tag: "OK, Save: restarts once written", answers: ["btnOK", "btnThird"], path: "/tmp/a.splproj",
              saved: "written", saves: 1, calls: [["JP"]] },
            { tag: "OK, Save: not written, no restart", answers: ["btnOK", "btnThird"], path: "/tmp/a.splproj",
              saved: "failed", saves: 1, calls: [] },
            { tag: "OK, Save of a new project through Save As", answers: ["btnOK", "btnThird"], path: "",
              saved: "saved as", saves: 0, calls: [["JP"]] },
            { tag: "OK, Save, Save As cancelled", answers: ["btnOK", "btnThird"], path: "",
              saved: "cancelled", saves: 0, calls: [] }
        ]
    }

    function test_changeLanguage(data) {
        appController.returns = { isProjectChanged: data.unchanged !== true,
                                  getPathOfProjectFile: data.path !== undefined ? data.path : "" }
        makeMain(false, false, 0)
        clickPath(["systemMenu", "systemLanguage", "japaneseLanguage"])
        for (var i = 0; i < data.answers.length; ++i) {
            tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000, "question " + i)
            var box = bar.confirmDlObj
            verify(box !== null && box.visible, "question " + i)
            compare(box.title, "Language Changes")
            if (i === 1) {
                compare(box.message, "The project has changes that are not saved. Save them before Spectrall restarts?")
                compare([find(box.contentItem, "btnThird").label, find(box.contentItem, "btnOK").label,
                         find(box.contentItem, "btnCancel").label], ["Save", "Don't Save", "Cancel"])
            }
            compare(main.isShowModalWindow, 1, "one open box counts once")
            mouseClick(find(box.contentItem, data.answers[i]))
            compare(box.visible, false)
        }
        compare(appController._callsTo("saveProject").length, data.saves || 0)
        if (data.saved === "written") {
            compare(appController._callsTo("changleLangure"), [], "no restart before the file is written")
            appController.projectFileSaved(data.path)
        } else if (data.saved === "failed") {
            appController.projectFileNotSaved(data.path, 0, "")
            appController.projectFileSaved(data.path) // a later save of the user's
        } else if (data.saved === "saved as" || data.saved === "cancelled") {
            var dialog = dialogOf(header("fileMenu").menu, "fileSave", "cusSaveProject")
            if (data.saved === "cancelled") {
                dialog.reject()
                appController.projectFileSaved("/tmp/Later.splproj") // a later save of the user's
            } else {
                chooseFile(dialog, "file:///tmp/Stage.splproj")
                compare(appController._callsTo("exportProject").length, 1)
                appController.projectFileSaved("/tmp/Stage.splproj")
            }
        }
        if (data.calls.length > 0)
            tryVerify(function () { return appController._callsTo("changleLangure").length > 0 }, 2000)
        compare(main.isShowModalWindow, 0)
        compare(appController._callsTo("changleLangure"), data.calls)
        tryVerify(function () { return bar.confirmDlObj === null || !bar.confirmDlObj.visible }, 2000,
                  "an answered box is put away")
    }

    // A tag name typed in Tags and not yet added is named by the question.
    function test_changeLanguageNamesTypedText() {
        appController.returns = { isProjectChanged: false }
        makeMain(false, false, 0)
        main.windowTags._typedText = "Bass"
        clickPath(["systemMenu", "systemLanguage", "japaneseLanguage"])
        tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000)
        var box = bar.confirmDlObj
        verify(box.message.indexOf("Tags (\"Bass\")") >= 0, box.message)
        mouseClick(find(box.contentItem, "btnCancel"))
        compare(appController._callsTo("changleLangure"), [], "kept typing")
    }

    // Save finds the file changed by another program: Overwrite writes it
    // anyway, Save As opens the file dialog, Cancel leaves both alone.
    function test_fileChangedOnDisk_data() {
        return [
            { tag: "Overwrite", answer: "btnOK", overwrites: 1, saveAs: false },
            { tag: "Save As", answer: "btnThird", overwrites: 0, saveAs: true },
            { tag: "Cancel", answer: "btnCancel", overwrites: 0, saveAs: false }
        ]
    }

    function test_fileChangedOnDisk(data) {
        makeMain(false, false, 0)
        appController.projectFileChangedOnDisk("/tmp/Stage.splproj")
        tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000)
        var box = bar.confirmDlObj
        compare(box.title, "File Changed")
        verify(box.message.indexOf("/tmp/Stage.splproj") >= 0, box.message)
        compare([find(box.contentItem, "btnThird").label, find(box.contentItem, "btnOK").label,
                 find(box.contentItem, "btnCancel").label], ["Save As", "Overwrite", "Cancel"])
        mouseClick(find(box.contentItem, data.answer))
        compare(appController._callsTo("overwriteProject").length, data.overwrites)
        compare(appController._callsTo("saveProject").length, 0)
        var dialog = dialogOf(header("fileMenu").menu, "fileSaveAs", "cusSaveAs")
        compare(dialog.visible, data.saveAs, "Save As's dialog")
        if (data.saveAs)
            dialog.reject()
        tryVerify(function () { return main.isShowModalWindow === 0 }, 2000)
    }

    // A project handed over by a second start: the window comes forward and
    // the file opens as one chosen in File > Open (asked about first when the
    // project has units and changes; another kind of file refused); while a
    // box or dialog is open it waits for it to go.
    function test_projectHandedOver_data() {
        return [
            { tag: "no units", units: 0, file: "file:///tmp/Stage.splproj", imports: true },
            { tag: "units, changes, OK", units: 2, changed: true, answer: "btnOK", file: "file:///tmp/Stage.splproj", imports: true },
            { tag: "units, changes, Cancel", units: 2, changed: true, answer: "btnCancel", file: "file:///tmp/Stage.splproj", imports: false },
            { tag: "units, no changes", units: 2, changed: false, file: "file:///tmp/Stage.splproj", imports: true },
            { tag: "another kind of file", units: 0, file: "file:///tmp/notes.txt", imports: false, refused: true },
            { tag: "while a dialog is open", units: 0, file: "file:///tmp/Stage.splproj", imports: true, modal: true }
        ]
    }

    function test_projectHandedOver(data) {
        appController.returns = { numberDeviceOnDeviceList: data.units, isProjectChanged: data.changed === true }
        makeMain(false, false, 0)
        if (data.modal)
            main.isShowModalWindow = 1
        main.visibility = 3 // minimised
        appController.projectHandedOver(data.file)
        compare(appController._callsTo("main.showNormal").length, 1, "shown again")
        compare(appController._callsTo("main.raise").length, 1, "raised")
        compare(appController._callsTo("main.requestActivate").length, 1, "activated")
        if (data.modal) {
            compare(appController._callsTo("importProject"), [], "waits for the dialog")
            main.isShowModalWindow = 0
        }
        if (data.answer !== undefined) {
            tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000)
            compare(bar.confirmDlObj.message, "Are you sure to close current project without saving?")
            mouseClick(find(bar.confirmDlObj.contentItem, data.answer))
        }
        if (data.refused) {
            tryVerify(function () { return bar.confirmDlObj !== null && bar.confirmDlObj.visible }, 2000)
            verify(bar.confirmDlObj.message.indexOf("*.splproj") >= 0, bar.confirmDlObj.message)
            mouseClick(find(bar.confirmDlObj.contentItem, "btnOK"))
        }
        if (data.imports)
            tryVerify(function () { return appController._callsTo("importProject").length > 0 }, 2000)
        compare(appController._callsTo("importProject"), data.imports ? [[data.file]] : [])
        compare(appController._callsTo("savePathOfFiles"), [], "the dialogs' folder stays")
    }

    function test_mainWindowAsked() {
        makeMain(false, false, 0)
        appController.mainWindowAsked()
        compare(appController._callsTo("main.showNormal").length, 0, "not minimised")
        compare(appController._callsTo("main.raise").length, 1)
        compare(appController._callsTo("main.requestActivate").length, 1)
    }

    // ---- Edit > Channel > Delete ----

    function test_deleteChannels_data() {
        return [
            { tag: "channels, OK", tab: 1, channels: "3:4", answer: "btnOK",
              log: ["deleteMultiChannels"], args: [["3:4"]], channelsAfter: "" },
            { tag: "channels, selection changed while asking", tab: 1, channels: "3:4", changeTo: "9",
              answer: "btnOK", log: ["deleteMultiChannels"], args: [["3:4"]], channelsAfter: "" },
            { tag: "channels, Cancel", tab: 1, channels: "3:4", answer: "btnCancel", log: [], args: [],
              channelsAfter: "3:4" },
            { tag: "groups, OK", tab: 2, groups: "5:6", answer: "btnOK", log: ["getCurrentPageIdOfMonitor",
              "deleteGroupArr"], args: [[1, "5:6"]], groupsAfter: "" },
            { tag: "groups on page 0", tab: 2, groups: "5:6", page: 0, answer: "", log: ["getCurrentPageIdOfMonitor"],
              args: [], groupsAfter: "5:6" }
        ]
    }

    function test_deleteChannels(data) {
        if (data.page !== undefined)
            appController.returns = { getCurrentPageIdOfMonitor: data.page }
        makeMain(false, false, data.tab)
        main.settingQML.channelArrayId = data.channels || ""
        main.settingQML.monitorArrayId = data.groups || ""
        main.settingQML.idChannelSelected = 3
        clickPath(["editMenu", "cusChannel", "editChannelDelete"])
        if (data.answer !== "") {
            var box = bar.confirmDlObj
            compare(box.title, "Delete channel")
            compare(main.isShowModalWindow, 1)
            if (data.changeTo)
                main.settingQML.channelArrayId = data.changeTo
            mouseClick(find(box.contentItem, data.answer))
        }
        compare(main.isShowModalWindow, 0)
        compare(actions(), data.log)
        var call = data.tab === 1 ? "deleteMultiChannels" : "deleteGroupArr"
        compare(appController._callsTo(call), data.args)
        if (data.channelsAfter !== undefined) {
            compare(main.settingQML.channelArrayId, data.channelsAfter)
            compare(main.settingQML.idChannelSelected, data.channelsAfter === "" ? -1 : 3)
        }
        if (data.groupsAfter !== undefined)
            compare(main.settingQML.monitorArrayId, data.groupsAfter)
    }

    // ---- (i) Window menu ----

    function test_windowMenu_data() {
        return [
            { tag: "Unsynced Devices on Device List", tab: 0, name: "Unsynced Devices",
              log: ["requestRefreshUnmatchedDevice", "windowUnmatchedDetectedDevice.visible",
                    "windowUnmatchedDetectedDevice.raise", "windowUnmatchedDetectedDevice.requestActivate"] },
            { tag: "Frequency Plan", tab: 1, name: "Frequency Plan", host: "frequencyPlanWindow" },
            { tag: "Start Calculate", tab: 1, name: "Start Calculate", host: "frequencyPlanWindow" },
            { tag: "Add Channel", tab: 1, name: "Add Channel", host: "windowAddUnit" },
            { tag: "Add Device", tab: 0, name: "Add Device", host: "windowAddUnit" },
            { tag: "Import Channel", tab: 2, name: "Import Channel", host: "windowAddChannel" },
            { tag: "Monitor setting", tab: 2, name: "Monitor setting", host: "windowMonitorSetting" },
            { tag: "Cable Loss", tab: 0, name: "Cable Loss Calculation Tool", host: "windowCableLossCalculation" },
            { tag: "a name without a window", tab: 2, name: "Alert", log: [] }
        ]
    }

    function test_windowMenu(data) {
        makeMain(false, false, data.tab)
        compare(appController.openingWindows, ["Unsynced Devices"])
        if (data.name !== "Unsynced Devices")
            appController.openNewWindows(data.name)
        appController.openNewWindows("Tags")
        appController._clearCalls()
        var menu = openMenu("windowMenu")
        var names = []
        for (var i = 0; i < menu.count; ++i)
            names.push(menu.itemAt(i).textNew)
        compare(names, appController.openingWindows)
        compare(menu.itemAt(0).textNew, "Unsynced Devices")
        compare(menu.itemAt(0).enabled, data.tab === 0)
        var entry = menu.itemAt(names.indexOf(data.name))
        mouseClick(entry)
        var expected = data.log !== undefined ? data.log
                                              : [data.host + ".visible", data.host + ".raise",
                                                 data.host + ".requestActivate"]
        compare(actions(), expected)
        tryVerify(function () { return !menu.visible })
    }

    // The unmatched-devices entry is off on other tabs and does nothing there.
    function test_windowMenuUnsyncedOffTab() {
        makeMain(false, false, 1)
        var menu = openMenu("windowMenu")
        var entry = menu.itemAt(0)
        compare(entry.enabled, false)
        compare(find(entry, "txtLabel").opacity, 0.3)
        entry.clickedEntry()
        compare(actions(), [])
        menu.close()
    }

    // ---- Translation and start ----

    function test_labelsAndStart() {
        appController.openingWindows = ["Tags"]
        makeMain(false, false, 0)
        compare(appController.openingWindows, ["Tags"], "a listed name is not added again")
        compare(["fileMenu", "editMenu", "toolsMenu", "systemMenu", "windowMenu", "helpMenu"].map(function (h) {
            return find(header(h), "txtTitle").text
        }), ["File", "Edit", "Tools", "System", "Window", "Help"])
        var file = header("fileMenu").menu
        compare(entryOf(file, "fileExportDLR") === null, true, "report entry sits in the submenu")
        switchLanguage("japanese")
        compare(entryOf(file, "fileNewZone").textNew, qsTranslate("CustomMenuBar", "New Project"))
        compare(find(header("fileMenu"), "txtTitle").text, qsTranslate("CustomMenuBar", "File"))
        switchLanguage("english")
        compare(entryOf(file, "fileNewZone").textNew, "New Project")
        compare(entryOf(entryOf(file, "cusExport").ownSubMenu, "fileExportDLR").textNew, "Channel List Report")
    }

    // A change of language reaches the menu bar through its own handler,
    // which calls its changeTranslator (each asks the controller to
    // retranslate once: the shared Setting, the tab view, the menu bar and the Monitor tab made with it).
    function test_languageChangeHandler() {
        makeMain(false, false)
        appController._clearCalls()
        appController.languageChanged()
        compare(appController._callsTo("retranslate").length, 4)
    }
}
