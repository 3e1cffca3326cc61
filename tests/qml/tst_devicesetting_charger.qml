import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The charger settings dialog in its host: opening, closing, the apply flow,
// the name label, the Tab chain, the lock overlay, the window drag and the
// texts. getDeviceSetting() hands out one real charger record in the same
// list object on every call, as the controller does; the apply emits
// infoDeviceChanged inside the call.
DeviceSettingsTestCase {
    id: testCase
    name: "DeviceSettingCharger"

    sceneComponent: Component {
        ChargerSettingsMainWindow {}
    }

    readonly property string mac: "00:1B:2C:3D:4E:60"

    // A charger record whose primary charger is named `label`.
    function charger(label, extra) {
        var properties = { deviceType: "Battery Charger", modelName: "KLV-PWR6N", deviceMCUVer: "1.07",
                           macAddress: mac, remoteNotification: true }
        for (var key in extra)
            properties[key] = extra[key]
        return DeviceSettingsRecords.device(properties, [{ chargerNo: 1, chargerName: label === undefined ? "" : label },
                                                         { chargerNo: 2, chargerName: "" }])
    }

    // Opens the dialog as the host does, over `devices` gathered for `ids`.
    function openCharger(devices, ids, returns) {
        var scripted = {
            applyDeviceSettingRequest: function () { appController.infoDeviceChanged() }
        }
        for (var key in returns)
            scripted[key] = returns[key]
        makeScene(devices, ids || "5:", scripted)
        host.deviceSettingIDArray = ids || "5:"
        scene.open()
        appController._clearCalls()
        return dlg
    }

    function labelField() {
        return find("txtChargerLabelName")
    }

    function systemColumn() {
        return find("rpDeviceSettingSystem").itemAt(0)
    }

    function networkColumn() {
        return find("rpNetworkContent").itemAt(0)
    }

    function applyEnabled() {
        return find("recApplyBtn").enabled
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function focusLabelAtEnd() {
        mouseClick(labelField())
        tryVerify(function () { return labelField().activeFocus })
        keyClick(Qt.Key_End)
    }

    function matchChecks() {
        return appController._callsTo("checkExistsMatchingItemInDeviceSetting").length
    }

    // ---- Opening ----

    function test_opening_data() {
        return [
            { tag: "one charger", types: ["charger"], ids: "5:", built: 1, network: true, opacity: 1.0 },
            { tag: "two chargers", types: ["charger"], ids: "5:6:", built: 1, network: false, opacity: 0.3 },
            { tag: "receiver first", types: ["receiver", "charger"], ids: "5:6:", built: 0, network: false,
              opacity: 0.3 },
        ]
    }

    function test_opening(data) {
        var devices = data.types.map(function (t) {
            return t === "charger" ? charger("DOCK A") : makeDevice("KLV-Q7740", "QX5", [{}])
        })
        openCharger(devices, data.ids)
        compare(find("rpDeviceSettingSystem").count, data.built)
        compare(find("rpNetworkContent").count, data.built)
        compare([dlg.needApplySystem, dlg.needApplyNetwork], [false, false])
        verify(!applyEnabled(), "Apply disabled on opening")
        verify(Qt.colorEqual(find("txtApply").color, "#69737c"), "Apply caption greyed")
        compare(find("networkTabButton").enabled, data.network)
        compare(find("networkTabButtonBackground").opacity, data.opacity)
        compare(find("bar").currentIndex, 0)
    }

    // Further loads find the same record: nothing is built anew and nothing
    // is marked; a list without a charger first leaves the pages alone.
    function test_reloadKeepsColumns_data() {
        return [
            { tag: "host's second loadPage", act: function () { dlg.loadPage() } },
            { tag: "infoDeviceChanged", act: function () { appController.infoDeviceChanged() } },
            { tag: "receiver gathered", act: function (t) {
                t.records = [t.makeDevice("KLV-Q7740", "QX5", [{}])]
                t.dlg.loadPage()
            } },
            { tag: "nothing gathered", act: function (t) {
                t.records = []
                t.dlg.loadPage()
            } },
        ]
    }

    function test_reloadKeepsColumns(data) {
        var record = charger("DOCK A")
        openCharger([record])
        var system = systemColumn()
        var network = networkColumn()
        verify(system !== null && network !== null)
        data.act(testCase)
        verify(systemColumn() === system, "System column kept")
        verify(networkColumn() === network, "Network column kept")
        compare(find("rpDeviceSettingSystem").model[0], record)
        compare([dlg.needApplySystem, dlg.needApplyNetwork], [false, false])
    }

    // A hidden dialog loads nothing.
    function test_hiddenDialogLoadsNothing() {
        makeScene([charger("DOCK A")], "5:", {})
        dlg.loadPage()
        compare(appController._callsTo("getDeviceSetting").length, 0)
        compare(find("rpDeviceSettingSystem").count, 0)
    }

    // Hidden (closed, or the receivers' dialog shown in its place), it keeps
    // no column over the record of its last showing: the gatherings that
    // follow let it go, and it opens again over a new one without a script
    // error.
    function test_opensAgainOverANewRecordAfterHidden() {
        openCharger([charger("DOCK A")])
        dlg.visible = false
        host.visible = false
        DeviceSettingsRecords.clear()
        records = [charger("DOCK B")]
        scene.open()
        compare(labelField().text, "DOCK B")
    }

    // ---- Close ----

    function test_close_data() {
        var rows = []
        var ways = ["close image", "Close button", "host close request"]
        ways.forEach(function (way) {
            rows.push({ tag: "nothing pending, " + way, way: way, pending: "" })
            ;["System", "Network"].forEach(function (pending) {
                ;[true, false].forEach(function (ok) {
                    rows.push({ tag: pending + " pending, " + way + ", " + (ok ? "OK" : "Cancel"),
                                way: way, pending: pending, ok: ok })
                })
            })
        })
        return rows
    }

    function requestClose(way) {
        if (way === "close image")
            mouseClick(find("imgDeviceSettingCloseButton"))
        else if (way === "Close button")
            mouseClick(find("closeBtn"))
        else
            dlg.onClosing()
    }

    function test_close(data) {
        openCharger([charger("DOCK A")])
        mouseClick(find("networkTabButton"))
        compare(find("bar").currentIndex, 1)
        dlg.needApplySystem = data.pending === "System"
        dlg.needApplyNetwork = data.pending === "Network"
        host.isCheckOnClosing = true
        requestClose(data.way)
        if (data.pending === "") {
            compare(boxes().length, 0, "no question without pending edits")
            verify(!host.visible)
            verify(!host.isCheckOnClosing)
            compare(find("bar").currentIndex, 0)
            return
        }
        compare(boxes().length, 1)
        var box = lastBox()
        compare(box.title, "Close device setting charger")
        compare(box.message, "Do you want to close window without applying?")
        verify(box.visible)
        verify(host.visible, "the question keeps the dialog open")
        answer(data.ok)
        if (data.ok) {
            verify(!host.visible)
            verify(!host.isCheckOnClosing)
            compare(find("bar").currentIndex, 0)
            compare([dlg.needApplySystem, dlg.needApplyNetwork], [false, false])
        } else {
            verify(host.visible)
            verify(host.isCheckOnClosing)
            compare(find("bar").currentIndex, 1)
            compare([dlg.needApplySystem, dlg.needApplyNetwork],
                    [data.pending === "System", data.pending === "Network"])
        }
        compare(boxes().length, 0)
        tryVerify(function () { return box === null || box.title === undefined }, 2000, "question destroyed")
        compare(appController._callsTo("applyDeviceSettingRequest").length, 0, "closing writes nothing")
    }

    // While a box of the apply is open a click on Close does nothing; its
    // Return key is not held back.
    function test_closeClickIgnoredWhileBoxOpen() {
        openCharger([charger("DOCK A")])
        dlg.isShowingDlg = true
        mouseClick(find("closeBtn"))
        verify(host.visible)
        compare(boxes().length, 0)
        dlg.isShowingDlg = false
        mouseClick(find("closeBtn"))
        verify(!host.visible)
    }

    // ---- Apply ----

    function test_applySystem() {
        openCharger([charger("DOCK A")])
        focusLabelAtEnd()
        typeText("b")
        verify(applyEnabled())
        mouseClick(find("recApplyBtn"))
        compare(applyCalls(), [["5:", 0, -1, false, false, false]])
        compare(matchChecks(), 0, "no match check on the System tab")
        compare(boxes().length, 0)
        verify(!dlg.needApplySystem)
        verify(!applyEnabled())
    }

    function test_applyNetwork_data() {
        return [
            { tag: "ON, matched, OK", off: false, matched: true, ok: true },
            { tag: "ON, matched, Cancel", off: false, matched: true, ok: false },
            { tag: "ON, unmatched", off: false, matched: false },
            { tag: "OFF, matched, OK", off: true, matched: true, ok: true },
            { tag: "OFF, matched, Cancel", off: true, matched: true, ok: false },
            { tag: "OFF, unmatched", off: true, matched: false },
        ]
    }

    function test_applyNetwork(data) {
        openCharger([charger("DOCK A", { remoteNotification: !data.off })], "5:",
                    { checkExistsMatchingItemInDeviceSetting: data.matched })
        mouseClick(find("networkTabButton"))
        dlg.indexNotification = data.off ? 1 : 0
        dlg.needApplyNetwork = true
        appController._clearCalls()
        mouseClick(find("recApplyBtn"))
        if (data.off) {
            compare(boxes().length, 1, "the notice comes first")
            compare(lastBox().title, "Warning status of Notification")
            compare(lastBox().message, "If you turn Notification OFF, \nyou cannot see the latest status of the device.")
            verify(dlg.isShowingDlg)
            compare(matchChecks(), 0)
            compare(applyCalls(), [])
            mouseClick(find("recApplyBtn"))
            compare(boxes().length, 1, "a second Apply shows no second notice")
            answer(true)
        }
        if (data.matched) {
            compare(boxes().length, 1)
            var box = lastBox()
            compare(box.title, "Reboot Device")
            compare(box.message, "You must reboot the device to apply this setting. \nDo you want to reboot it now?")
            // The red frame fills the whole window: no band beside it.
            compare(box.width, 500)
            compare(box.dialogWidth, 500)
            compare(findIn(box.contentItem, "rowMessage").parent.parent.width, 500)
            verifyBoxIsItsWindow(box)
            verify(!box.defaultFocusOK, "Cancel takes the focus")
            verify(findIn(box.contentItem, "btnCancel").focus, "Cancel has the focus")
            verify(dlg.isShowingDlg)
            compare(applyCalls(), [])
            mouseClick(find("recApplyBtn"))
            compare(boxes().length, 1, "a second Apply shows no second question")
            answer(data.ok)
        }
        compare(matchChecks(), 1)
        if (!data.matched || data.ok) {
            compare(applyCalls(), [["5:", 1, -1, false, false, data.matched]])
            verify(!dlg.needApplyNetwork)
            verify(!applyEnabled())
        } else {
            compare(applyCalls(), [], "Cancel sends nothing")
            verify(dlg.needApplyNetwork)
            verify(applyEnabled())
        }
        verify(!dlg.isShowingDlg)
        compare(boxes().length, 0)
        verify(host.visible)
    }

    // The Notification choice picked on the Network tab decides whether
    // Apply warns first; the pick itself is what enables Apply.
    function test_applyAfterNotificationPick_data() {
        return [
            { tag: "OFF picked, unmatched", stored: true, index: 1, matched: false, notice: true },
            { tag: "OFF picked, matched", stored: true, index: 1, matched: true, notice: true },
            { tag: "ON picked, matched", stored: false, index: 0, matched: true, notice: false },
            { tag: "ON picked, unmatched", stored: false, index: 0, matched: false, notice: false },
        ]
    }

    function test_applyAfterNotificationPick(data) {
        openCharger([charger("DOCK A", { remoteNotification: data.stored })], "5:",
                    { checkExistsMatchingItemInDeviceSetting: data.matched })
        mouseClick(find("networkTabButton"))
        verify(!applyEnabled(), "nothing edited yet")
        pick(find("cbbNotificationN"), data.index)
        verify(applyEnabled())
        compare(dlg.indexNotification, data.index)
        appController._clearCalls()
        mouseClick(find("recApplyBtn"))
        if (data.notice) {
            compare(lastBox().title, "Warning status of Notification")
            answer(true)
        }
        if (data.matched) {
            compare(lastBox().title, "Reboot Device")
            answer(true)
        }
        compare(applyCalls(), [["5:", 1, -1, false, false, data.matched]])
        compare(boxes().length, 0)
        verify(!dlg.isShowingDlg)
        verify(!applyEnabled())
    }

    // ---- Name label ----

    function test_nameLabelTyping_data() {
        return [
            { tag: "lower case", stored: "", keys: "abc", shown: "ABC", marks: true },
            { tag: "signs and digits", stored: "", keys: "#_+&-. 9", shown: "#_+&-. 9", marks: true },
            { tag: "17th character", stored: "ABCDEFGHIJKLMNOP", keys: "q", shown: "ABCDEFGHIJKLMNOP", marks: false },
            { tag: "exclamation mark", stored: "AB", keys: "!", shown: "AB", marks: false },
            { tag: "slash", stored: "AB", keys: "/", shown: "AB", marks: false },
        ]
    }

    function test_nameLabelTyping(data) {
        var record = charger(data.stored)
        openCharger([record])
        focusLabelAtEnd()
        typeText(data.keys)
        compare(labelField().text, data.shown)
        compare(record.chargerLabelName, data.shown)
        compare(dlg.needApplySystem, data.marks)
    }

    // A stored label is shown and stored in upper case once the page is
    // built; opening clears the mark this leaves.
    function test_nameLabelStoredLowerCase() {
        var record = charger("lab 1")
        openCharger([record])
        compare(labelField().text, "LAB 1")
        compare(record.chargerLabelName, "LAB 1")
        verify(!dlg.needApplySystem)
    }

    function test_nameLabelReturnUnchanged() {
        var record = charger("DOCK A")
        openCharger([record])
        focusLabelAtEnd()
        keyClick(Qt.Key_Return)
        verify(dlg.needApplySystem)
        verify(applyEnabled())
        verify(find("recChargerLabelName").activeFocus, "the frame takes the focus")
        compare(record.chargerLabelName, "DOCK A")
    }

    function test_nameLabelEmptied() {
        var record = charger("AB")
        openCharger([record])
        focusLabelAtEnd()
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(labelField().text, "")
        compare(record.chargerLabelName, "")
        verify(applyEnabled())
    }

    // ---- Tab chain ----

    function test_systemTabChain() {
        openCharger([charger("DOCK A")])
        var close = find("closeBtn")
        var field = labelField()
        var apply = find("recApplyBtn")
        close.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus, "Close -> name")
        keyClick(Qt.Key_Tab)
        verify(apply.activeFocus, "name -> Apply")
        keyClick(Qt.Key_Tab)
        verify(close.activeFocus, "Apply -> Close")
        apply.forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(field.activeFocus, "Shift+Tab on Apply -> name")
    }

    // Coming back to the System tab points the chain at its field again.
    function test_systemTabTakesChainBack() {
        openCharger([charger("DOCK A")])
        var close = find("closeBtn")
        var apply = find("recApplyBtn")
        close.nextTabTarget = apply
        apply.backTabTarget = close
        mouseClick(find("networkTabButton"))
        mouseClick(find("systemTabButton"))
        verify(close.nextTabTarget === labelField())
        verify(apply.backTabTarget === labelField())
    }

    // ---- Lock overlay ----

    function test_overlay_data() {
        return [
            { tag: "host only", count: 1, locked: false },
            { tag: "one box above", count: 2, locked: true },
            { tag: "two boxes above", count: 3, locked: true },
        ]
    }

    function test_overlay(data) {
        openCharger([charger("DOCK A")])
        scene.isShowModalWindow = data.count
        compare(find("recLockOverlay").visible, data.locked)
        // Tabs.
        mouseClick(find("networkTabButton"))
        compare(find("bar").currentIndex, data.locked ? 0 : 1)
        find("bar").currentIndex = 0
        // Page.
        mouseClick(labelField())
        compare(labelField().activeFocus, !data.locked)
        // Title bar.
        var title = find("titleBar")
        var x0 = host.x
        mousePress(title, 200, 15)
        mouseMove(title, 240, 25, -1, Qt.LeftButton)
        mouseRelease(title, 240, 25)
        compare(host.x, data.locked ? x0 : x0 + 40)
        // Apply and Close lie above the overlay.
        dlg.needApplySystem = true
        mouseClick(find("recApplyBtn"))
        compare(applyCalls().length, 1)
        mouseClick(find("closeBtn"))
        verify(!host.visible)
    }

    // ---- Drag ----

    function test_drag_data() {
        return [
            { tag: "title bar", item: "titleBar", x: 300, y: 12, moves: true },
            { tag: "title text", item: "txtHeaderTitle", x: 45, y: 5, moves: true },
            { tag: "close image", item: "imgDeviceSettingCloseButton", x: 20, y: 5, moves: false },
            { tag: "empty System page", item: "sytemContent", x: 600, y: 400, moves: false },
            { tag: "tab area border", item: "recTabbar", x: 1, y: 300, moves: false },
        ]
    }

    function test_drag(data) {
        openCharger([charger("DOCK A")])
        var item = find(data.item)
        var x0 = host.x
        var y0 = host.y
        // Released away from where it was pressed: no click.
        mousePress(item, data.x, data.y)
        mouseMove(item, data.x - 40, data.y + 40, -1, Qt.LeftButton)
        mouseRelease(item, data.x - 40, data.y + 40)
        compare([host.x, host.y], data.moves ? [x0 - 40, y0 + 40] : [x0, y0])
        verify(host.visible, "a drag closes nothing")
    }

    // ---- Texts ----

    readonly property var texts: [
        ["txtHeaderTitle", "Device Setting"], ["systemTabButton", "System"], ["networkTabButton", "Network"],
        ["txtClose", "Close"], ["txtApply", "Apply"], ["txtDeviceIDFatherN", "Device ID"],
        ["txtDeviceIDN", "Device ID"], ["txtIPSettingN", "IP Setting"], ["txtModeN", "Mode"],
        ["txtIPAddressN", "IP Address"], ["txtSubnetMaskN", "Subnet Mask"],
        ["txtGatewayAddressN", "Gateway Address"], ["txtRemoteControlN", "Remote Control"],
        ["txtPortNumberN", "Port Number"], ["txtNotificationN", "Notification"],
        ["txtChargeRateNotificationN", "Charge Rate Notification"],
        ["txtChargeTimeNotificationN", "Charge Time Notification"],
        ["txtMulticastIPAddressN", "Multicast IP Address"], ["txtMulticastPortNumberN", "Multicast Port Number"],
        ["txtSyslogN", "Syslog"], ["txtEnableSysLogN", "Enable"], ["txtAllowDiscoveryN", "Allow Discovery"],
        ["txtEnableAllowDiscoveryN", "Enable"], ["txtNTPSettingN", "NTP Setting"],
        ["txtEnableNTPSettingN", "Enable"], ["txtServerAddressN", "Server Address"],
        ["txtPortNumberNTPSettingN", "Port Number"], ["txtTimeZoneN", "Time Zone"],
        ["txtDaylightSavingTimeN", "Daylight Saving Time"], ["txtStartDateTimeN", "Start Date & Time"],
        ["txtEndDateTimeN", "End Date & Time"], ["txtMacAddressFatherN", "Mac Address"],
        ["txtMacAddressN", "Mac Address"]
    ]

    function test_texts() {
        compare(texts.length, 33)
        openCharger([charger("DOCK A")])
        texts.forEach(function (t) { compare(find(t[0]).text, t[1], t[0]) })
        switchLanguage("japanese")
        verify(texts.filter(function (t) { return find(t[0]).text !== t[1] }).length > texts.length / 2,
               "most texts are translated")
        switchLanguage("english")
        texts.forEach(function (t) { compare(find(t[0]).text, t[1], t[0] + " after a language change") })
        compare(find("txtLabelNameCaption").text, "Name Label")
        compare(find("txtVersionCaption").text, "Version")
        compare(find("txtModelCaption").text, "Model:")
        compare(find("txtMcuVerCaption").text, "MCU Ver:")
        compare(find("txtModelValue").text, "KLV-PWR6N")
        compare(find("txtMcuVerValue").text, "1.07")
    }

    // The label column: every row below its predecessor by a row and a gap.
    function test_labelRows_data() {
        return [
            { tag: "Device ID", id: "txtDeviceIDN", y: 25 },
            { tag: "Charge Rate", id: "txtChargeRateNotificationN", y: 231 },
            { tag: "Charge Time", id: "txtChargeTimeNotificationN", y: 259 },
            { tag: "Multicast IP", id: "txtMulticastIPAddressN", y: 287 },
            { tag: "Syslog", id: "txtSyslogN", y: 348 },
            { tag: "End Date", id: "txtEndDateTimeN", y: 582 },
            { tag: "Mac Address", id: "txtMacAddressN", y: 615 },
        ]
    }

    function test_labelRows(data) {
        openCharger([charger("DOCK A")])
        compare(find(data.id).y, data.y)
    }
}
