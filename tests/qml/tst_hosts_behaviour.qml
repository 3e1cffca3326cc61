import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// What the dialog hosts do beyond showing and counting: footer hints, the
// device settings host's choice and size, the closing check, the project
// questions, the device reports and the particulars of the tool and
// settings hosts.
DialogsMain {
    name: "HostsBehaviour"

    function init() { createMain() }
    function cleanup() {
        destroyMain()
        KitTheme.widthScale = 1
        KitTheme.heightScale = 1
    }

    function footer() { return obj("txtFooterHintText1").text }

    function test_footerHints_data() {
        return [
            { tag: "add device", host: "windowAddUnit", mode: 1, hint: "Select device and add to device list." },
            { tag: "add channel", host: "windowAddUnit", mode: 2, hint: "before" },
            { tag: "tags", host: "windowTags", hint: "Select a Tag to edit name or color." },
            { tag: "unsynced devices", host: "windowUnmatchedDetectedDevice",
              hint: "Please drag&drop to device list to sync with app." },
        ]
    }

    function test_footerHints(data) {
        var host = obj(data.host)
        if (data.mode !== undefined)
            host.unitOrChannel = data.mode
        setting().setNaviWindow("before")
        showIn(host)
        compare(footer(), data.hint)
        host.visible = false
        // Hiding puts back the default, which no hidden host supplies.
        compare(footer(), data.mode === 2 ? "before" : "")
        if (data.mode !== 2)
            verify(!main.isNaviWindow)
    }

    // The delete question shows the shared text, and follows it; clicks
    // beside it go nowhere.
    function test_deleteQuestionHost() {
        var host = obj("windowMessage")
        var message = obj("txtMessageContent", obj("deleteUnitMessage"))
        showIn(host)
        compare(message.text, setting().mtValidDeleteItemMsg)
        setting().mtValidDeleteItemMsg = "Wirklich löschen?"
        compare(message.text, "Wirklich löschen?")
        host.visible = false
        verify(obj("windowMessageClickCatcher").enabled)
        compare(host.width, 350)
        compare(host.height, 220)
    }

    // ---- Device settings ----
    function test_deviceSettingChoosesDialog_data() {
        return [
            { tag: "charger first", devices: ["Battery Charger", "Receiver"], charger: true },
            { tag: "receiver first", devices: ["Receiver", "Battery Charger"], charger: false },
        ]
    }

    // Only the chosen dialog loads: each dialog lists the gathered devices
    // on its System tab.
    function test_deviceSettingChoosesDialog(data) {
        var devices = gathered(data.devices)
        appController.returns = { getDeviceSetting: devices }
        var host = obj("windowDeviceSetting")
        showIn(host)
        var chargerPages = obj("rpDeviceSettingSystem", obj("dlSettingForChargerDev"))
        compare(chargerPages.count, data.charger ? data.devices.length : 0, "the charger dialog's columns")
        if (data.charger)
            verify(chargerPages.model[0] === devices[0], "the charger dialog edits the first record")
        compare(obj("rpDeviceSettingSystem", obj("dlSettingForReceiverDev")).count,
                data.charger ? 0 : data.devices.length, "the receiver dialog's device columns")
        compare(obj("dlSettingForChargerDev").visible, data.charger)
        compare(obj("dlSettingForReceiverDev").visible, !data.charger)
        compare(main.isDeviceDL, !data.charger)
        host.visible = false
        verify(!obj("dlSettingForChargerDev").visible && !obj("dlSettingForReceiverDev").visible)
        verify(!main.isDeviceDL)
    }

    function test_deviceSettingSize_data() {
        return [
            { tag: "large screen", screen: { x: 0, y: 0, width: 1920, height: 1040 }, w: 1000, h: 840, x: 460, y: 100 },
            { tag: "small screen", screen: { x: 0, y: 0, width: 1366, height: 728 }, w: 1000, h: 728, x: 183, y: 0 },
            { tag: "second screen", screen: { x: 1920, y: 0, width: 1280, height: 800 }, index: 1,
              w: 1000, h: 800, x: 2060, y: 0 },
        ]
    }

    function test_deviceSettingSize(data) {
        appController.returns = { getDeviceSetting: gathered(["Receiver"]) }
        appController.selectedScreen = data.screen
        appController.screenIndex = data.index === undefined ? 0 : data.index
        var host = obj("windowDeviceSetting")
        showIn(host)
        compare(host.width, data.w)
        compare(host.height, data.h)
        compare(host.x, data.x)
        compare(host.y, data.y)
        compare(main.currentScreenIndex, appController.screenIndex)
        // A screen change re-sizes, shown or not, and never moves.
        appController.selectedScreen = { x: 0, y: 0, width: 800, height: 600 }
        main.mainScreenChanged()
        compare(host.width, 800)
        compare(host.height, 600)
        compare(host.x, data.x)
        compare(host.y, data.y)
    }

    function test_deviceSettingWithoutDevices() {
        var host = obj("windowDeviceSetting")
        showIn(host)
        verify(!host.visible)
        compare(main.isShowModalWindow, 0)
        compare(appController.openingWindows, [])
        compare(findChild(main, "dlSettingForChargerDev"), null, "the charger dialog is not even built")
        compare(findChild(main, "dlSettingForReceiverDev"), null, "the receiver dialog is not even built")
    }

    // The dialogs of these hosts are built on the first opening, and that
    // opening runs the dialog's own showing step as every later one does.
    function test_dialogBuiltOnFirstOpening_data() {
        return [
            { tag: "max channels", host: "windowQuickCheck", content: "idDLQuickCheck",
              showing: "getManufactureQuickcheck" },
            { tag: "device profiles", host: "windowDeviceProfiles", content: "idDLDeviceProfiles",
              showing: "getManufacture" },
            { tag: "preferences", host: "windowPreferencesScreen", content: "idDLPrefrecesScreen",
              showing: "getPreferenceInfor" },
            { tag: "monitor setting", host: "windowMonitorSetting", content: "idDLMonitorSetting",
              showing: "getCurrentPageIdOfMonitor" },
            { tag: "device setting", host: "windowDeviceSetting", content: "dlSettingForReceiverDev",
              showing: "getDeviceSetting" },
            { tag: "cable loss", host: "windowCableLossCalculation", content: "idDLCableLossCalculation" },
            { tag: "about", host: "windowAbout", content: "dlAbout" },
            { tag: "tags", host: "windowTags", content: "idSWAddTag", showing: "getTagList" },
            { tag: "select rx", host: "selectRxWindow", content: "idFCSelectRx", showing: "storeTempRxDeviceForWalkTest" },
            { tag: "walk test", host: "walkTestWindow", content: "idDLWalkTest", showing: "getListAntennaAOfWalkTest" },
            { tag: "import channel", host: "windowAddChannel", content: "acAddChannel", showing: "selectAllDevices" },
            { tag: "project properties", host: "windowProjectProperties", content: "idDLProjectProperties",
              showing: "projectpropertiesRunningInitial" },
            { tag: "tv channels", host: "windowTVChannelSetting", content: "idFCTVChannelSetting",
              showing: "getCurrentTVChannelSetting" },
            { tag: "frequency plan", host: "frequencyPlanWindow", content: "idFCFrequencyPlan",
              showing: "frequencyPlanRunningListInitial" },
            { tag: "rf scan", host: "userScanWindow", content: "idFCUserScan",
              showing: "userScanListRunningReceiverInitial" },
            { tag: "updates", host: "windowSpectrallUpdates", content: "idDLSpectrallUpdates",
              showing: "startCheckLatestVersion" },
            { tag: "edit-lock prompt", host: "windowLimitFunctionPassword", content: "dlLimitFunctionPwd" },
            { tag: "inclusions", host: "windowInclusions", content: "idInclusion", showing: "inclusionListRunning" },
            { tag: "exclusions", host: "windowExclusion", content: "idFCExclusion",
              showing: "exclusionListRunningInitial" },
            { tag: "add unit", host: "windowAddUnit", content: "recAddUnit", showing: "inclusionList" },
        ]
    }

    function test_dialogBuiltOnFirstOpening(data) {
        appController.returns = { getDeviceSetting: gathered(["Receiver"]) }
        compare(findChild(main, data.content), null, "not built before the first opening")
        appController._clearCalls()
        var host = obj(data.host)
        showIn(host)
        var content = obj(data.content)
        verify(content.visible, "shown with its window")
        if (data.showing)
            verify(appController._calls().indexOf(data.showing) >= 0, "the showing step ran: " + data.showing)
        host.visible = false
        verify(!content.visible)
        appController._clearCalls()
        showIn(host)
        compare(obj(data.content), content, "built once and kept")
        if (data.showing)
            verify(appController._calls().indexOf(data.showing) >= 0, "the showing step ran again")
        host.visible = false
    }

    // A new project starts without the walk-test results of the one before,
    // whether the walk test was ever opened or not, and clears them once.
    function test_newProjectClearsWalkTestResults_data() {
        return [
            { tag: "never opened", opened: false },
            { tag: "opened before", opened: true },
        ]
    }

    function test_newProjectClearsWalkTestResults(data) {
        if (data.opened) {
            showIn(obj("walkTestWindow"))
            obj("walkTestWindow").visible = false
        }
        appController._clearCalls()
        appController.refreshProjectWhenNewProject()
        compare(appController._callsTo("clearAllWalkTestResult").length, 1)
    }

    // What a dialog built on its first opening did outside itself while
    // hidden is still done, by its host until it is built and by the dialog
    // afterwards, once. A row sets the stored preferences (prefs) and the
    // fake controller (prepare) before the main window is made, then the
    // controller's records (setup) and the modes, acts (act) and checks.
    function test_hiddenDialogDuties_data() {
        var projectProperties = { host: "windowProjectProperties", content: "idDLProjectProperties" }
        var rows = [
            { tag: "project properties, start", prefs: { editFunction: 0, deviceList: 0, monitor: 1, bgColor: 1 },
              neverOpened: true,
              check: function (t) {
                  t.compare(appController._callsTo("setBgColorOfMonitor"), [[true]])
                  t.compare(t.obj("windowMonitorSetting").bgColor, 1)
                  t.compare(appController._callsTo("updateOnlyMonitorMode").length, 1)
                  t.compare(t.calledNames(["getBootUpChecked", "getBootUpMonitorPageID"]),
                            ["getBootUpChecked", "getBootUpMonitorPageID"])
              } },
            { tag: "project properties, start, multi-point off", prefs: { editFunction: 1, deviceList: 1, monitor: 1 },
              neverOpened: true, prepare: function () { appController.multiPointChecked = false },
              check: function (t) {
                  t.compare(t.setting().isMultiPointEnable, false, "the multi-point columns follow the preference")
              } },
            { tag: "project properties, project opened", prefs: { deviceList: 1, monitor: 1, bgColor: 1 },
              act: function () {
                  appController.ProjectPropertiesRunning = { projectname: "Opened Show" }
                  appController.refreshProjectChanged()
              },
              check: function (t) {
                  var calls = appController._calls()
                  t.verify(calls.indexOf("projectpropertiesRunningInitial") >= 0)
                  t.compare(t.setting().projectName, " - Opened Show")
                  var bg = appController._callsTo("setBgColorOfMonitor")
                  t.verify(bg.length > 0 && bg.every(function (a) { return a[0] === true }), JSON.stringify(bg))
                  t.compare(appController._callsTo("updateOnlyMonitorMode").length, 0)
              } },
            { tag: "project properties, only-monitor project opened", prefs: { deviceList: 0, monitor: 1, bgColor: 0 },
              act: function () { appController.refreshProjectChanged() },
              check: function (t) {
                  t.verify(appController._callsTo("updateOnlyMonitorMode").length > 0)
                  t.compare(t.obj("windowMonitorSetting").bgColor, 0)
              } },
            { tag: "project properties, full mode", prefs: { editFunction: 0, deviceList: 1, monitor: 1, bgColor: 1 },
              act: function () { appController.refreshSwitchToFullMode() },
              check: function (t) {
                  var calls = appController._calls()
                  var fresh = calls.indexOf("getPreferenceInfor")
                  t.verify(fresh >= 0 && fresh < calls.indexOf("savePreferenceInfo"))
                  t.compare(appController._callsTo("savePreferenceInfo").length, 1)
                  t.verify(calls.indexOf("refreshUILimitMode") > calls.indexOf("savePreferenceInfo"))
                  t.compare(appController._callsTo("setBgColorOfMonitor"), [[false]])
                  var p = appController.preferenceCopy
                  t.compare([p.editFunction, p.monitor, p.deviceList, p.bgColor], [1, 0, 0, 0])
                  t.compare(t.obj("windowMonitorSetting").bgColor, 0)
              } },
            { tag: "project properties, only-monitor background", prefs: { editFunction: 0, deviceList: 0, monitor: 1, bgColor: 1 },
              onlyMonitor: true,
              act: function (t) {
                  t.obj("windowMonitorSetting").bgColor = 0
                  appController.refreshBgColorOfOnlyMonitor()
              },
              check: function (t) {
                  t.compare(appController._callsTo("setBgColorOfMonitor"), [[true]])
                  t.compare(t.obj("windowMonitorSetting").bgColor, 1)
              } },
        ]
        rows.forEach(function (row) {
            for (var k in projectProperties)
                row[k] = projectProperties[k]
        })
        // The TV channel setting's place is chosen again in the controller,
        // which takes the stored setting of that place.
        var tv = function (tag, place, act, selects) {
            return { tag: "tv channels, " + tag, host: "windowTVChannelSetting", content: "idFCTVChannelSetting",
                     prefs: {},
                     setup: function () {
                         appController._tvReset()
                         var record = appController.tvCurrent
                         record.areaNameTVChannel = place[0]
                         record.countryNameTVChannel = place[1]
                         record.stateNameTVChannel = place[2]
                         record.cityNameTVChannel = place[3]
                     },
                     act: act,
                     check: function (t) {
                         var names = ["selectArea", "selectCountry", "selectState", "selectCity"]
                         var made = appController.callLog.filter(function (c) { return names.indexOf(c.name) >= 0 })
                         t.compare(made.map(function (c) { return c.name + " " + c.args[0] }), selects)
                     } }
        }
        var projectOpened = function () { appController.refreshProjectChanged() }
        var settingChanged = function () { appController.tvChannelSettingChanged() }
        rows.push(tv("project opened, U.S. city", ["North America", "U.S.", "CA", "SAN DIEGO"], projectOpened,
                     ["selectArea North America", "selectCountry U.S.", "selectState CA", "selectCity SAN DIEGO"]))
        rows.push(tv("project opened, U.S. state", ["North America", "U.S.", "CA", ""], projectOpened,
                     ["selectArea North America", "selectCountry U.S.", "selectState CA"]))
        rows.push(tv("setting changed, country", ["Europe", "Germany", "", ""], settingChanged,
                     ["selectArea Europe", "selectCountry Germany"]))
        rows.push(tv("setting changed, no place", ["", "", "", ""], settingChanged, []))
        // The running plan of an opened project is its last history (the
        // first when it has none); a unit added from another tab than the
        // Device List ends the Add dialog's wait.
        var plan = function (tag, setup, act, check) {
            return { tag: "frequency plan, " + tag, host: "frequencyPlanWindow", content: "idFCFrequencyPlan",
                     prefs: {}, setup: setup, act: act, check: check,
                     teardown: function () { appController._fpReset() } }
        }
        var histories = function (count) {
            return function () {
                appController._fpReset()
                for (var i = 0; i < count; ++i)
                    appController.fpWorking.push(appController._fpHistory("History#" + (i + 1), 2, 0))
            }
        }
        var runningPlan = function (index) {
            return function (t) { t.compare(appController._callsTo("setIndexHistoryCalculateOfRunning"), [[index]]) }
        }
        rows.push(plan("project opened, three histories", histories(3), projectOpened, runningPlan(2)))
        rows.push(plan("project opened, no history", histories(0), projectOpened, runningPlan(0)))
        rows.push(plan("unit added on coordination", function (t) {
            t.setting().currentTabSelect = 1
            // The wait is the Add dialog's, which has been opened for it.
            t.showIn(t.obj("windowAddUnit"))
            t.obj("windowAddUnit").visible = false
            t.showIn(t.obj("waitingAddUnit"))
        }, function () { appController.unitChanged() }, function (t) { t.verify(!t.obj("waitingAddUnit").visible) }))
        // An opened project's threshold reaches the coordination chart,
        // which shows the RF scan's threshold too.
        rows.push({ tag: "rf scan, project opened", host: "userScanWindow", content: "idFCUserScan", prefs: {},
                    setup: function (t) {
                        t.setting().thresholdValue = -85
                        t.setting().thresholdValueReal = -85
                    },
                    act: function () {
                        appController.scan.threshold = -64
                        appController.refreshProjectChanged()
                    },
                    check: function (t) {
                        t.compare([t.setting().thresholdValue, t.setting().thresholdValueReal], [-64, -64])
                    },
                    teardown: function () { appController._resetUserScan() } })
        // The working exclusions are made again from the project's; an
        // opened project starts with the TV channels and RF scan results
        // unshown.
        var exclusions = function (tag, act, switches) {
            return { tag: "exclusions, " + tag, host: "windowExclusion", content: "idFCExclusion", prefs: {},
                     act: act,
                     check: function (t) {
                         t.compare(appController._callsTo("exclusionListRunningInitial").length, 1)
                         t.compare(appController._callsTo("updateCheckUserScan_TVChannel_Global"), switches)
                     } }
        }
        rows.push(exclusions("project opened", projectOpened, [[false, false]]))
        rows.push(exclusions("project's list changed", function () { appController.exclusionItemChanged() }, []))
        // The working inclusions likewise, and nothing is left pending.
        var inclusions = function (tag, act) {
            return { tag: "inclusions, " + tag, host: "windowInclusions", content: "idInclusion", prefs: {},
                     setup: function (t) { t.setting().inclusionHadChange = true },
                     act: act,
                     check: function (t) {
                         t.compare(appController._callsTo("inclusionListRunningInitial").length, 1)
                         t.compare(t.setting().inclusionHadChange, false)
                     } }
        }
        rows.push(inclusions("project opened", projectOpened))
        rows.push(inclusions("project's list changed", function () { appController.inclusionItemChanged() }))
        // A change of the library forgets the remembered library choice from
        // the changed level down while nothing is chosen in Add Unit.
        var library = function (tag, signalName, kept) {
            var levels = ["Manufacture", "Model", "Band"]
            return { tag: "add unit, " + tag, host: "windowAddUnit", content: "recAddUnit", prefs: {},
                     setup: function (t) {
                         var s = t.setting()
                         levels.forEach(function (l, i) {
                             s["index" + l + "Selected"] = i
                             s["id" + l + "Selected"] = 10 + i
                             s["name" + l + "Selected"] = l
                         })
                     },
                     act: function () { appController[signalName]() },
                     check: function (t) {
                         var s = t.setting()
                         var left = levels.map(function (l) {
                             return [s["index" + l + "Selected"], s["id" + l + "Selected"], s["name" + l + "Selected"]]
                         })
                         t.compare(left, levels.map(function (l, i) {
                             return i < kept ? [i, 10 + i, l] : [-1, -1, ""]
                         }))
                     } }
        }
        rows.push(library("manufacturers changed", "manufactureListChanged", 0))
        rows.push(library("models changed", "modelListChanged", 1))
        rows.push(library("bands changed", "bandListChanged", 2))
        var table = []
        rows.forEach(function (row) {
            table.push(row)
            if (row.neverOpened)
                return
            var opened = {}
            for (var key in row)
                opened[key] = row[key]
            opened.tag = row.tag + ", opened before"
            opened.opened = true
            table.push(opened)
        })
        return table
    }

    function test_hiddenDialogDuties(data) {
        var p = appController.preferenceCopy
        var kept = {}
        var keptTV = appController.tvCurrent
        for (var f in data.prefs)
            kept[f] = p[f]
        try {
            destroyMain()
            for (var g in data.prefs)
                p[g] = data.prefs[g]
            createMain(data.prepare)
            if (data.setup)
                data.setup(this)
            if (data.onlyMonitor) {
                appController._setModes(false, true)
                appController.preferenceChanged()
            }
            if (data.opened) {
                showIn(obj(data.host))
                obj(data.host).visible = false
                // The opening read the records afresh: set them again.
                for (var h in data.prefs)
                    p[h] = data.prefs[h]
                if (data.setup)
                    data.setup(this)
            }
            if (data.act) {
                appController._clearCalls()
                data.act(this)
            }
            if (!data.opened)
                compare(findChild(main, data.content), null, "the dialog is never built")
            data.check(this)
        } finally {
            for (var k in kept)
                p[k] = kept[k]
            appController.ProjectPropertiesRunning = { projectname: "New Project" }
            appController.tvCurrent = keptTV
            if (data.teardown)
                data.teardown()
        }
    }

    // Opened for the first time after a project was opened, the RF scan
    // shows what it shows when it was opened before the project came.
    function test_rfScanFirstOpeningAfterProject_data() {
        return [
            { tag: "never opened", opened: false },
            { tag: "opened before", opened: true },
        ]
    }

    function test_rfScanFirstOpeningAfterProject(data) {
        try {
            rfScanFirstOpeningAfterProject(data.opened)
        } finally {
            appController._resetUserScan()
            appController._resetScanWalk()
        }
    }

    function rfScanFirstOpeningAfterProject(openedBefore) {
        var host = obj("userScanWindow")
        if (openedBefore) {
            showIn(host)
            // Unticked by hand in that project; the next one starts ticked.
            obj("idFCUserScan").checkAll = false
            host.visible = false
        }
        appController.projectDevices = [{ id: 1, deviceID: 7, modelName: "RX-2", bandName: "G5", ipAddress: "127.0.0.7",
                                           deviceType: "Receiver", matchedStatus: true, selectedRxUserScan: false,
                                           channelsList: [{ id: 11, rx: "1", channelName: "Lead", frequency: 470.1,
                                                            selectRxUserScan: true },
                                                          { id: 12, rx: "2", channelName: "Choir", frequency: 471.3,
                                                            selectRxUserScan: false }] }]
        appController.scan.working = [{ id: 1, bandName: "Band A", type: 0, im: false, modelProfile: "",
                                        checked: false, freqStart: 470125000, freqEnd: -1, freqBandType: true }]
        appController.scan.threshold = -64
        appController.refreshProjectChanged()
        showIn(host)
        var content = obj("idFCUserScan")
        verify(content.visible)
        compare([setting().thresholdValue, setting().thresholdValueReal], [-64, -64])
        verify(host.isSelectedRxForAFScan, "the project's chosen receiver is seen")
        compare(obj("userChannelContentLV", content).count, 1)
        verify(content.checkAll)
        host.visible = false
    }

    // The answer of a version check that came while the Updates window was
    // shut (the automatic check at start) is what its first opening shows,
    // with no new check.
    function test_updatesOpeningAfterCheck_data() {
        return [
            { tag: "update found", answer: "isLatestVersionSignal", args: ["9.9.9"], view: "found" },
            { tag: "update found, opened before", answer: "isLatestVersionSignal", args: ["9.9.9"], view: "found",
              opened: true },
            { tag: "up to date", answer: "isNotLatestVersionSignal", args: [], view: "uptodate" },
            { tag: "up to date, opened before", answer: "isNotLatestVersionSignal", args: [], view: "uptodate",
              opened: true },
        ]
    }

    function test_updatesOpeningAfterCheck(data) {
        var host = obj("windowSpectrallUpdates")
        if (data.opened) {
            showIn(host)
            host.visible = false
        }
        appController[data.answer].apply(appController, data.args)
        appController._clearCalls()
        showIn(host)
        var content = obj("idDLSpectrallUpdates")
        compare(content.viewState, data.view)
        compare(content.status, 1)
        compare(appController._callsTo("startCheckLatestVersion").length, 0, "no new check")
        host.visible = false
    }

    // The stored start-up page is announced once, at start: the first
    // opening of Project Properties does not take the user to it again.
    function test_projectPropertiesOpeningAnnouncesNoStartPage() {
        appController._clearCalls()
        showIn(obj("windowProjectProperties"))
        verify(obj("idDLProjectProperties").visible)
        compare(calledNames(["getBootUpChecked", "getBootUpMonitorPageID"]), [])
        obj("windowProjectProperties").visible = false
    }

    // The Tags window folds its own window to the title bar and back, and
    // its title bar moves that window.
    function test_tagsWindowFoldsAndMoves() {
        var host = obj("windowTags")
        showIn(host)
        var content = obj("idSWAddTag")
        var full = host.height
        verify(full > 100)
        mouseClick(findChild(content, "maShowContent"))
        compare(host.height, findChild(content, "titleBar").height)
        mouseClick(findChild(content, "maShowContent"))
        compare(host.height, full)
        // The title bar moves the window it is given (its drag: tst_swaddtag).
        compare(content.parentWindow, host)
        host.visible = false
    }

    // ---- Closing check ----
    // Contents are driven through their own protocol: pend() gives them
    // something to ask about, box() is the question they put up (both get
    // the content and this case) and answer() gives the answer that closes
    // (it gets the box and the host); a content without a question (ran)
    // does its closing step at once and closes by itself.
    function test_closingCheck_data() {
        return [
            { tag: "frequency plan", host: "frequencyPlanWindow", content: "idFCFrequencyPlan",
              pend: function (c) { c.needSave = true }, box: function (c) { return c.pendingBox },
              answer: function (b) { b.rejected() } },
            { tag: "inclusions", host: "windowInclusions", content: "idInclusion",
              pend: function (c, t) { t.setting().inclusionHadChange = true }, box: function (c) { return c.pendingBox },
              answer: function (b) { b.accepted() } },
            { tag: "exclusions", host: "windowExclusion", content: "idFCExclusion",
              pend: function (c) { c.needApply = true }, box: function (c) { return c.pendingBox },
              answer: function (b) { b.accepted() } },
            { tag: "rf scan", host: "userScanWindow", content: "idFCUserScan", armsOnShowOnly: true,
              pend: function (c) { c.needApply = true },
              box: function (c) { return c.openBoxes.length > 0 ? c.openBoxes[0] : null },
              answer: function (b) { b.accepted() } },
            { tag: "tv channels", host: "windowTVChannelSetting", content: "idFCTVChannelSetting",
              pend: function (c) { c.isChanged = true }, box: function (c) { return c.pendingBox },
              answer: function (b) { b.accepted() } },
            { tag: "walk test", host: "walkTestWindow", content: "idDLWalkTest",
              pend: function (c, t) {
                  c.flagStart = true
                  c.timeStart = 5
              },
              ran: function () { return appController._callsTo("stopBodyWalkTesk").length === 1 } },
            { tag: "max channels", host: "windowQuickCheck", content: "idDLQuickCheck",
              pend: function (c, t) { c.calculating = true },
              box: function (c, t) { return t.findChild(c, "interruptBox") },
              answer: function (b) { b.accepted() } },
            { tag: "device profiles", host: "windowDeviceProfiles", content: "idDLDeviceProfiles",
              pend: function (c) { c.isDelete = true }, box: function (c) { return c.pendingBox },
              answer: function (b) { b.accepted() } },
            { tag: "updates", host: "windowSpectrallUpdates", content: "idDLSpectrallUpdates",
              ran: function () { return appController._callsTo("cancelCheckVersion").length === 1 } },
            { tag: "preferences", host: "windowPreferencesScreen", content: "idDLPrefrecesScreen",
              pend: function (c) { c.isChanged = true }, box: function (c) { return c.confirmDlObj },
              answer: function (b) { b.accepted() } },
            { tag: "project properties", host: "windowProjectProperties", content: "idDLProjectProperties",
              pend: function (c) { c.isChanged = true }, box: function (c) { return c.confirmDlObj },
              answer: function (b) { b.accepted() } },
            // The open add-monitor menu holds the window; the user shuts it
            // and closes again.
            { tag: "monitor setting", host: "windowMonitorSetting", content: "idDLMonitorSetting",
              pend: function (c, t) { t.obj("menuAddMonitorPopup", c).open() },
              box: function (c, t) {
                  return t.obj("windowMonitorSetting").visible ? t.obj("menuAddMonitorPopup", c) : null
              },
              answer: function (b, host) { b.close(); host.close() } },
            { tag: "device setting", host: "windowDeviceSetting", content: "dlSettingForReceiverDev",
              pend: function (c) { c.needApplySystem = true },
              box: function (c) { return c.openBoxes.length > 0 ? c.openBoxes[0] : null },
              answer: function (b) { b.accepted() } },
            { tag: "device setting, charger", host: "windowDeviceSetting", content: "dlSettingForChargerDev",
              devices: ["Battery Charger"],
              pend: function (c) { c.needApplyNetwork = true },
              box: function (c) { return c.openBoxes.length > 0 ? c.openBoxes[0] : null },
              answer: function (b) { b.accepted() } },
        ]
    }

    // Whether the content took up the close: its question or the effect of
    // its immediate step.
    function contentAsked(data, content) {
        if (data.box) {
            var box = data.box(content, this)
            return box !== null && box !== undefined && box.visible === true
        }
        return data.ran()
    }

    function test_closingCheck(data) {
        appController.returns = { getDeviceSetting: gathered(data.devices ? data.devices : ["Receiver"]) }
        var host = obj(data.host)
        showIn(host)
        var content = obj(data.content)
        verify(host.isCheckOnClosing)
        if (data.pend)
            data.pend(content, this)
        appController._clearCalls()
        host.close()
        verify(contentAsked(data, content), "the close is handed to the content")
        if (data.ran) {
            verify(!host.visible, "the content's immediate step closes the host")
        } else {
            verify(host.visible, "the close is refused while the check is armed")
            // The content's closing step clears the flag and closes the host.
            data.answer(data.box(content, this), host)
            verify(!host.visible)
        }
        // Hiding arms the check again, except for the scan (whatever order
        // the content's step cleared and hid in).
        showIn(host)
        host.isCheckOnClosing = false
        host.visible = false
        compare(host.isCheckOnClosing, !data.armsOnShowOnly, "hiding arms the check again, except for the scan")
        showIn(host)
        verify(host.isCheckOnClosing)
        if (data.pend)
            data.pend(content, this)
        appController._clearCalls()
        host.isCheckOnClosing = false
        host.close()
        verify(!host.visible, "a cleared check lets the close through")
        verify(!contentAsked(data, content), "without asking the content")
    }

    // A content's close signal closes its host only once the check is clear.
    function test_contentCloseSignal_data() {
        return [
            { tag: "inclusions", host: "windowInclusions", content: "idInclusion", armed: true, closes: false },
            { tag: "inclusions, cleared", host: "windowInclusions", content: "idInclusion", armed: false, closes: true },
            { tag: "device profiles", host: "windowDeviceProfiles", content: "idDLDeviceProfiles", armed: true, closes: false },
            { tag: "device profiles, cleared", host: "windowDeviceProfiles", content: "idDLDeviceProfiles", armed: false, closes: true },
            { tag: "select rx", host: "selectRxWindow", content: "idFCSelectRx", armed: true, closes: true },
        ]
    }

    function test_contentCloseSignal(data) {
        var host = obj(data.host)
        showIn(host)
        if (host.isCheckOnClosing !== undefined)
            host.isCheckOnClosing = data.armed
        obj(data.content).close()
        compare(host.visible, !data.closes)
    }

    function test_selectRxClosesAtOnce() {
        var host = obj("selectRxWindow")
        showIn(host)
        host.close()
        verify(!host.visible)
    }

    // The program's exit closes every host without asking any content.
    function test_exitClosesWithoutAsking() {
        var names = ["frequencyPlanWindow", "windowProjectProperties", "windowDeviceProfiles", "walkTestWindow"]
        names.forEach(function (n) { showIn(obj(n)) })
        appController._clearCalls()
        main.closeDialogWindows()
        names.forEach(function (n) { verify(!obj(n).visible, n) })
        verify(appController._calls().every(function (c) { return c.indexOf("onClosing") < 0 }))
        compare(main.isShowModalWindow, 0)
    }

    // ---- Project questions ----
    function test_exitQuestionReturnKeepsRunning() {
        appController.returns = { isProjectChanged: true }
        main.close()
        var confirm = obj("windowConfirmSaveWhenNewProject")
        tryVerify(function () { return confirm.visible }, 2000)
        showHost(confirm)
        tryVerify(function () { return obj("btnCancel", confirm).activeFocus }, 2000)
        keyClick(Qt.Key_Return)
        verify(!confirm.visible)
        verify(main.visible)
        verify(main.isNeedCheckOnClose || !main.isClosingChoosen)
    }

    function test_exitQuestionOK() {
        main.close()
        var confirm = obj("windowConfirmSaveWhenNewProject")
        compare([confirm.width, confirm.height], [400, 250], "the one size of the close question")
        mouseClick(obj("btnOK", confirm))
        verify(!main.isNeedCheckOnClose)
        verify(main.isClosingChoosen)
        verify(!main.visible)
    }

    function test_newProjectCancelChangesNothing() {
        setting().projectName = " - Old"
        setting().iDDeviceSettingSelectedArray = "1:2:"
        var question = obj("windowConfirmSaveProject")
        question.functionCall = 0
        showIn(question)
        appController._clearCalls()
        mouseClick(obj("btnCancel", question))
        verify(!question.visible)
        compare(calledNames(["requestNewProject", "refreshNewProjectChanged", "importProject"]), [])
        compare(setting().projectName, " - Old")
        compare(setting().iDDeviceSettingSelectedArray, "1:2:")
    }

    // ---- Device reports ----
    function test_deviceReports() {
        var fail = obj("windowDLMessageUpdateFail")
        appController.deviceError(4)
        verify(fail.visible)
        compare(fail.message, "Input parameters are invalid")
        appController.deviceError(-1)
        compare(fail.message, "This device is offline")
        appController.deviceError(0)
        verify(fail.visible)
        compare(fail.message, "Update failed")
        appController.deviceBusy()
        verify(obj("windowDLMessageBusy").visible)
        // While the receiver settings dialog reports by itself.
        main.isDeviceDL = true
        appController.deviceError(4)
        appController.deviceBusy()
        verify(!fail.visible)
        verify(!obj("windowDLMessageBusy").visible)
    }

    // ---- Tool and settings hosts ----
    function test_frequencyPlanCaption_data() {
        return [ { tag: "start", indexUse: 0, caption: "Start Calculate" },
                 { tag: "plan", indexUse: 1, caption: "Frequency Plan" },
                 { tag: "other", indexUse: 5, caption: "Frequency Plan" } ]
    }

    function test_frequencyPlanCaption(data) {
        var host = obj("frequencyPlanWindow")
        host.indexUse = 0
        host.indexUse = data.indexUse
        showIn(host)
        compare(appController.openingWindows, [data.caption])
    }

    function test_inclusionsUnscaled() {
        KitTheme.widthScale = 1.5
        KitTheme.heightScale = 1.5
        var host = obj("windowInclusions")
        compare(host.width, 698)
        compare(host.height, 438)
        var frame = obj("inclusionFrame")
        compare(frame.x, 3)
        compare(frame.width, 692)
        compare(frame.height, 435)
    }

    // On a screen change every sizing content refits its host without
    // moving it: stand-ins note the call (with false), real contents fit the
    // host's height to the new screen at the same place. The exclusions'
    // host keeps its size.
    function test_mainScreenChangedRefits() {
        var refits = [
            { host: "frequencyPlanWindow", content: "idFCFrequencyPlan", fn: "FCFrequencyPlan.updateWindowsSize",
              opened: true },
            { host: "userScanWindow", content: "idFCUserScan", fn: "FCUserScan.updateWindowsSize", opened: true },
            { host: "windowTVChannelSetting", content: "idFCTVChannelSetting", fn: "FCTVChannelSetting.updateWindowsSize",
              opened: true },
            { host: "walkTestWindow", content: "idDLWalkTest", fn: "DLWalkTest.updateWindowsSize", opened: true },
            { host: "windowDeviceProfiles", content: "idDLDeviceProfiles", fn: "DLDeviceProfiles.updateWindowsSize",
              opened: true },
            { host: "windowPreferencesScreen", content: "idDLPrefrecesScreen", fn: "DLPreferencesScreen.updateWindowsSize",
              opened: true },
            { host: "windowProjectProperties", content: "idDLProjectProperties", fn: "DLProjectProperties.updateWindowsSize",
              opened: true },
            { host: "windowAddChannel", content: "acAddChannel", fn: "SWImportChannel.updateWindowsSize", opened: true },
            { host: "windowMonitorSetting", content: "idDLMonitorSetting", fn: "DLMonitorSetting.updateWindowsSize",
              opened: true }
        ]
        // A dialog built on its first opening refits once it exists.
        refits.forEach(function (r) {
            if (r.opened) {
                showIn(obj(r.host))
                obj(r.host).visible = false
            }
        })
        var before = {}
        refits.forEach(function (r) { before[r.host] = [obj(r.host).x, obj(r.host).y] })
        var exclusionHeight = obj("windowExclusion").height
        appController.selectedScreen = { x: 0, y: 0, width: 1920, height: 400 }
        appController._clearCalls()
        main.mainScreenChanged()
        refits.forEach(function (r) {
            var host = obj(r.host)
            if (obj(r.content).finish !== undefined) {
                compare(appController._callsTo(r.fn).filter(function (a) { return a[0] === false }).length >= 1, true, r.fn)
            } else {
                compare(host.height, 400, r.host + " fits the screen")
                compare([host.x, host.y], before[r.host], r.host + " stays in place")
            }
        })
        compare(appController._callsTo("FCExclusion.updateWindowsSize"), [])
        compare(obj("windowExclusion").height, exclusionHeight)
    }

    function test_monitorSettingPlacement_data() {
        return [
            { tag: "large", screen: { x: 0, y: 0, width: 1920, height: 1040 }, w: 400, h: 700, x: 760, y: 170 },
            { tag: "low", screen: { x: 0, y: 0, width: 1366, height: 600 }, w: 400, h: 600, x: 483, y: 0 },
            { tag: "narrow and offset", screen: { x: 100, y: 50, width: 300, height: 900 }, w: 300, h: 700, x: 100, y: 150 },
        ]
    }

    function test_monitorSettingPlacement(data) {
        appController.selectedScreen = data.screen
        var host = obj("windowMonitorSetting")
        showIn(host)
        compare(host.width, data.w)
        compare(host.height, data.h)
        compare(host.x, data.x)
        compare(host.y, data.y)
    }

    // The preferences give the focus back to the monitor on every close,
    // also when the content keeps the window open to ask first.
    function test_preferencesCloseFocusesMonitor() {
        var host = obj("windowPreferencesScreen")
        showIn(host)
        // Unapplied edits: the content asks before closing.
        obj("idDLPrefrecesScreen").isChanged = true
        appController._clearCalls()
        host.close()
        verify(host.visible)
        compare(appController._callsTo("signalChangeIsFocusOnMonitor").length, 1)
    }

    function test_alertCloseCleansUp() {
        var host = obj("windowDLWarningIndicator")
        main.showPopupWarning()
        verify(!host.dl.isWrite)
        appController._clearCalls()
        host.close()
        // The alert list's closing step: hidden, and new alerts let in again.
        verify(!host.visible)
        verify(host.dl.isWrite)
    }
}
