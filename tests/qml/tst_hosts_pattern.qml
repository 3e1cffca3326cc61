import QtQuick 2.15
import QtTest 1.2
import "harness"

// The dialog hosts of the main window: a counted host raises the modal
// count and a caption enters the window list once, both undone on hiding;
// the two non-modal hosts count nothing.
DialogsMain {
    name: "HostsPattern"

    function init() { createMain() }
    function cleanup() { destroyMain() }

    function test_hostPattern_data() {
        return [
            { tag: "unsynced devices", host: "windowUnmatchedDetectedDevice", counts: 0, caption: "Unsynced Devices" },
            { tag: "add unit", host: "windowAddUnit", counts: 1, caption: "Add Device" },
            { tag: "delete question", host: "windowMessage", counts: 1, caption: "" },
            { tag: "tags", host: "windowTags", counts: 0, caption: "Tags" },
            { tag: "colour", host: "windowColor", counts: 1, caption: "" },
            { tag: "import channel", host: "windowAddChannel", counts: 1, caption: "Import Channel" },
            { tag: "device setting", host: "windowDeviceSetting", counts: 1, caption: "Device Setting",
              devices: ["Receiver"] },
            { tag: "exit question", host: "windowConfirmSaveWhenNewProject", counts: 1, caption: "" },
            { tag: "project question", host: "windowConfirmSaveProject", counts: 1, caption: "" },
            { tag: "update failed", host: "windowDLMessageUpdateFail", counts: 1, caption: "" },
            { tag: "busy", host: "windowDLMessageBusy", counts: 1, caption: "" },
            { tag: "frequency plan", host: "frequencyPlanWindow", counts: 1, caption: "Frequency Plan" },
            { tag: "inclusions", host: "windowInclusions", counts: 1, caption: "Inclusions" },
            { tag: "exclusions", host: "windowExclusion", counts: 1, caption: "Exclusions" },
            { tag: "rf scan", host: "userScanWindow", counts: 1, caption: "RF Scan" },
            { tag: "tv channels", host: "windowTVChannelSetting", counts: 1, caption: "TV Channel Setting" },
            { tag: "select rx", host: "selectRxWindow", counts: 1, caption: "Select Rx" },
            { tag: "max channels", host: "windowQuickCheck", counts: 1, caption: "Max Channel Calculation" },
            { tag: "cable loss", host: "windowCableLossCalculation", counts: 1, caption: "Cable Loss Calculation Tool" },
            { tag: "walk test", host: "walkTestWindow", counts: 1, caption: "Timed Walk Test" },
            { tag: "alerts", host: "windowDLWarningIndicator", counts: 1, caption: "Alert" },
            { tag: "device profiles", host: "windowDeviceProfiles", counts: 1, caption: "Device Profiles" },
            { tag: "updates", host: "windowSpectrallUpdates", counts: 1, caption: "Spectrall Updates" },
            { tag: "about", host: "windowAbout", counts: 1, caption: "About" },
            { tag: "preferences", host: "windowPreferencesScreen", counts: 1, caption: "Preferences Screen" },
            { tag: "project properties", host: "windowProjectProperties", counts: 1, caption: "Project Properties" },
            { tag: "monitor setting", host: "windowMonitorSetting", counts: 1, caption: "Monitor setting" },
            { tag: "edit-lock prompt", host: "windowLimitFunctionPassword", counts: 1, caption: "" },
        ]
    }

    function test_hostPattern(data) {
        if (data.devices)
            appController.returns = { getDeviceSetting: gathered(data.devices) }
        var host = obj(data.host)
        var before = main.isShowModalWindow
        appController._clearCalls()
        showIn(host)
        showIn(host)
        compare(main.isShowModalWindow, before + data.counts)
        compare(obj("modalLockLayer").visible, main.isShowModalWindow !== 0)
        var opened = appController._callsTo("openNewWindows").filter(function (a) { return a[0] !== "" })
        compare(opened, data.caption === "" ? [] : [[data.caption]])
        compare(appController.openingWindows, data.caption === "" ? [] : [data.caption])
        host.visible = false
        compare(main.isShowModalWindow, before)
        compare(appController.openingWindows, [])
        if (data.caption !== "")
            compare(appController._callsTo("removeWindows").filter(function (a) { return a[0] !== "" }), [[data.caption]])
    }

    // Every host stays on top of the main window and is read by the name it
    // has always had on the main window, wherever it is declared.
    function test_hostOwnedByMain_data() { return test_hostPattern_data() }
    function test_hostOwnedByMain(data) {
        var host = obj(data.host)
        compare(host.transientParent, main)
        compare(main[data.host], host)
    }

    // Centred on the available area of the main window's screen.
    function test_addUnitPlacement() {
        var host = obj("windowAddUnit")
        showIn(host)
        compare(host.width, 700)
        compare(host.height, 464)
        compare(host.x, 610)
        compare(host.y, 288)
    }

    // Hosts listed in the Window menu while shown: each caption once, in
    // the order opened, gone when hidden.
    function test_windowListOrder() {
        showIn(obj("windowAbout"))
        showIn(obj("windowTags"))
        showIn(obj("frequencyPlanWindow"))
        compare(appController.openingWindows, ["About", "Tags", "Frequency Plan"])
        obj("windowTags").visible = false
        compare(appController.openingWindows, ["About", "Frequency Plan"])
    }
}
