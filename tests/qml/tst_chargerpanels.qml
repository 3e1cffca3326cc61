import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "harness"

// The charger panels, vertical (CustomMonitorBatteryCharger) and horizontal
// (CustomHorizontalBatteryCharger): every case runs for both documents
// (tags "V ..." and "H ...") unless a row names one.
SpectrallTestCase {
    id: testCase
    name: "ChargerPanels"
    when: windowShown
    visible: true
    width: 900
    height: 700

    MonitorTestScope { id: scope }

    SignalSpy { id: ledSpy; signalName: "editLedStatus" }
    SignalSpy { id: labelSpy; signalName: "editChargerLabel" }

    readonly property var docs: ["CustomMonitorBatteryCharger", "CustomHorizontalBatteryCharger"]

    function both(rows) {
        var out = []
        for (var d = 0; d < docs.length; ++d) {
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].doc !== undefined && rows[i].doc !== docs[d])
                    continue
                var row = Object.assign({}, rows[i])
                row.doc = docs[d]
                row.vertical = d === 0
                row.tag = (d === 0 ? "V " : "H ") + rows[i].tag
                out.push(row)
            }
        }
        return out
    }

    function makePanel(doc, properties) {
        var panel = scope.create(doc, Object.assign({ x: 10, y: 10, modelName: "KLV-PWR6N" }, properties || {}))
        verify(panel !== null)
        return panel
    }

    function child(item, name) {
        var found = find(item, name)
        verify(found !== null, "no " + name)
        return found
    }

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
        scope.windowMonitorSetting.bgColor = 0
        ledSpy.clear()
        labelSpy.clear()
    }

    function cleanup() {
        for (var i = scope.children.length - 1; i >= 0; --i)
            scope.children[i].destroy()
        wait(0)
    }

    // ---- Port state ----

    function test_portState_data() {
        return both([
            { tag: "charging", port: [1, 0, 0], text: "Charging...", v: "Batt_Charging", h: "Batt_Charging_hori", lv: "CHG_Charging_WhiteBack", lh: "CHG_Charging_hori_White" },
            { tag: "complete", port: [1, 0, 1], text: "Complete!", v: "Batt_Complete", h: "Batt_Complete_hori", lv: "CHG_Complete_WhiteBack", lh: "CHG_Complete_hori_White" },
            { tag: "complete 7", port: [1, 0, 7], text: "Complete!", v: "Batt_Complete", h: "Batt_Complete_hori", lv: "CHG_Complete_WhiteBack", lh: "CHG_Complete_hori_White" },
            { tag: "error with Tx", port: [1, 2, 0], text: "Charging Error", v: "Batt_ChargingErr", h: "Batt_ChargingError_hori", lv: "CHG_Error_WhiteBack", lh: "CHG_Error_hori_White" },
            { tag: "error empty", port: [0, 1, 0], text: "Charging Error", v: "Batt_ChargingErr", h: "Batt_ChargingError_hori", lv: "CHG_Error_WhiteBack", lh: "CHG_Error_hori_White" },
            { tag: "empty err 2", port: [0, 2, 1], text: "No Tx", v: "Batt_NoTx", h: "Batt_NoTx_hori", lv: "CHG_NoTx_WhiteBack", lh: "CHG_NoTx_hori_White" },
            { tag: "port status 5", port: [5, 0, 0], text: "No Tx", v: "Batt_NoTx", h: "Batt_NoTx_hori", lv: "CHG_NoTx_WhiteBack", lh: "CHG_NoTx_hori_White" }
        ])
    }

    function test_portState(data) {
        var schemes = [{ only: false, bg: 1, light: false }, { only: true, bg: 0, light: false }, { only: true, bg: 1, light: true }]
        for (var s = 0; s < schemes.length; ++s) {
            appController._setModes(schemes[s].only, schemes[s].only)
            scope.windowMonitorSetting.bgColor = schemes[s].bg
            var port = MonitorPanelsRecords.createPort(3, data.port[0], data.port[1], data.port[2])
            var panel = makePanel(data.doc, { portInfo: [port] })
            compare(child(panel, "txtLIONBatteryChargePort1").text, data.text)
            compare(child(panel, "txtLIONPort1Label").text, "03")
            var image = child(panel, "imgLIONBatteryStatusPort1")
            var picture = schemes[s].light ? (data.vertical ? data.lv : data.lh) : (data.vertical ? data.v : data.h)
            compare(String(image.source), "qrc:/resource/" + picture + ".png", "scheme " + s)
            compare(image.status, Image.Ready)
            panel.destroy()
        }
    }

    function test_portRecordChangeUpdatesItsRow_data() { return both([{ tag: "record" }]) }
    function test_portRecordChangeUpdatesItsRow(data) {
        var port = MonitorPanelsRecords.createPort(1, 1, 0, 0)
        var panel = makePanel(data.doc, { portInfo: [port] })
        compare(child(panel, "txtLIONBatteryChargePort1").text, "Charging...")
        port.chargerStatus = 1
        compare(child(panel, "txtLIONBatteryChargePort1").text, "Complete!")
        port.portStatus = 0
        compare(child(panel, "txtLIONBatteryChargePort1").text, "No Tx")
    }

    // ---- Texts and colours ----

    function test_texts_data() {
        return both([
            { tag: "primary", primary: true, model: "KLV-PWR6N", linked: 2, no: 7, modelText: "KLV-PWR6N", linkText: "2 Charger linked", noText: "No. 07" },
            { tag: "primary none linked", primary: true, model: "KLV-PWR6N", linked: 0, no: 1, modelText: "KLV-PWR6N", linkText: "0 Charger linked", noText: "No. 01" },
            { tag: "linked", primary: false, model: "KLV-PWR6N", linked: 2, no: 123, modelText: "KLV-PWR6", linkText: " ", noText: "No. 123" },
            { tag: "linked other model", primary: false, model: "XYZ", linked: 2, no: 2, modelText: "", linkText: " ", noText: "No. 02" }
        ])
    }

    function test_texts(data) {
        var panel = makePanel(data.doc, { isPrimaryCharger: data.primary, modelName: data.model,
                                          numOfConnectedCharger: data.linked, chargerNo: data.no, chargerName: "Rack A" })
        compare(child(panel, "txtModelName").text, data.modelText)
        compare(child(panel, "txtConnectionNo").text, data.linkText)
        compare(child(panel, "txtChargerNo").text, data.noText)
        compare(child(panel, "txtUserDefine").text, "Rack A")
    }

    // The model name stands whole inside its header, clear of the LED; a
    // name too long even when set smaller ends in "…" inside it.
    function test_headerNameInside_data() {
        return both([
            { tag: "model name", model: "KLV-PWR6N", whole: true },
            { tag: "long model name", model: "KLV-PWR6N-EXTENDED-RACK-UNIT", whole: false }
        ])
    }

    function test_headerNameInside(data) {
        var panel = makePanel(data.doc, { isPrimaryCharger: true, modelName: data.model })
        waitForRendering(panel)
        var name = child(panel, "txtModelName")
        var led = child(panel, "btnLED")
        // The bar that holds the LED and the name.
        var header = led.parent
        var left = name.mapToItem(header, 0, 0).x
        verify(left >= led.x + led.width, "name starts at " + left)
        verify(left + name.paintedWidth <= header.width, "name ends at " + (left + name.paintedWidth) + " of " + header.width)
        compare(name.truncated, !data.whole)
    }

    function test_notificationsOffGreyTexts_data() { return both([{ tag: "off" }]) }
    function test_notificationsOffGreyTexts(data) {
        var port = MonitorPanelsRecords.createPort(1, 1, 0, 0)
        var panel = makePanel(data.doc, { isPrimaryCharger: true, portInfo: [port], remoteNotification: false })
        var names = ["txtModelName", "txtUserDefine", "txtChargerNo", "txtConnectionNo", "txtLIONPort1Label",
                     "txtLIONBatteryChargePort1"]
        if (data.vertical)
            names = names.concat(["id", "ipAddress", "subnetMask", "macAddress"])
        names.forEach(function (n) { verify(Qt.colorEqual(child(panel, n).color, "#969696"), n) })
        if (data.vertical)
            ["txtID", "txtIpAddress", "txtSubnetMask", "txtMacAddress"].forEach(function (n) {
                verify(Qt.colorEqual(child(panel, n).color, "#B8C4CA"), n)
            })
        panel.remoteNotification = true
        verify(Qt.colorEqual(child(panel, "txtModelName").color, "white"))
    }

    function test_schemes_data() {
        return both([
            { tag: "full mode", only: false, bg: 1, main: "#31404C", model: "#202A32", text: "#ffffff" },
            { tag: "monitor-only dark", only: true, bg: 0, main: "#31404C", model: "#212121", text: "white" },
            { tag: "monitor-only light", only: true, bg: 1, main: "#9e9e9e", model: "#eeeeee", text: "black" },
            { tag: "monitor-only other choice", only: true, bg: 3, main: "#9e9e9e", model: "#eeeeee", text: "black" }
        ])
    }

    function test_schemes(data) {
        appController._setModes(data.only, data.only)
        scope.windowMonitorSetting.bgColor = data.bg
        var panel = makePanel(data.doc)
        verify(Qt.colorEqual(panel.color, data.main))
        verify(Qt.colorEqual(panel.modelColor, data.model))
        verify(Qt.colorEqual(child(panel, "txtChargerNo").color, data.text))
        // The bay number stays readable on its black header.
        panel.portInfo = [MonitorPanelsRecords.createPort(2, 1, 0, 0)]
        verify(Qt.colorEqual(child(panel, "txtLIONPort1Label").color, data.text === "black" ? "white" : data.text))
    }

    function test_popupValues() {
        var panel = makePanel(docs[0], { deviceId: 42, ipAddressValue: "", subnetMaskValue: "255.255.0.0",
                                         macAddressValue: "00:11:22:33:44:55" })
        compare(child(panel, "id").text, "42")
        compare(child(panel, "ipAddress").text, " ")
        compare(child(panel, "subnetMask").text, "255.255.0.0")
        compare(child(panel, "macAddress").text, "00:11:22:33:44:55")
        compare(child(panel, "txtIpAddress").text, "IP Address")
        switchLanguage("japanese")
        compare(child(panel, "txtIpAddress").text, qsTranslate("DLDeviceSetting", "IP Address"))
        switchLanguage("english")
        compare(child(panel, "txtIpAddress").text, "IP Address")
    }

    // Every caption and value of the pop-up is painted inside its face with
    // a margin on each side, the longest address as well.
    function test_popupTextsKeepTheirMargin() {
        var panel = makePanel(docs[0], { deviceId: 12, ipAddressValue: "127.0.0.4", subnetMaskValue: "255.255.255.0",
                                         macAddressValue: "02:00:00:00:00:04", popupStatus: true })
        var face = child(panel, "popupScreen").children[0]
        var names = ["txtID", "id", "txtIpAddress", "ipAddress", "txtSubnetMask", "subnetMask", "txtMacAddress",
                     "macAddress"]
        names.forEach(function (name) {
            var text = child(panel, name)
            var p = text.mapToItem(face, 0, 0)
            var where = name + " '" + text.text + "' at " + p.x + ".." + (p.x + text.contentWidth) + ", "
                        + p.y + ".." + (p.y + text.contentHeight) + " in " + face.width + "x" + face.height
            verify(p.x >= 3 && p.x + text.contentWidth <= face.width - 3, where)
            verify(p.y >= 2 && p.y + text.contentHeight <= face.height - 2, where)
        })
    }

    // ---- Actions ----

    function test_led_data() {
        return both([
            { tag: "lit", led: true, limit: false, emits: true, ring: "#ffffff" },
            { tag: "dark", led: false, limit: false, emits: true, ring: "#ffffff" },
            { tag: "limit mode", led: true, limit: true, emits: false, ring: "#69737c" }
        ])
    }

    function test_led(data) {
        appController._setModes(data.limit, false)
        var panel = makePanel(data.doc, { ledStatus: data.led })
        ledSpy.target = panel
        var led = child(panel, "btnLED")
        verify(Qt.colorEqual(led.border.color, data.ring))
        mouseClick(led)
        compare(ledSpy.count, data.emits ? 1 : 0)
        if (data.emits)
            compare(ledSpy.signalArguments[0][0], data.led)
        verify(Qt.colorEqual(child(panel, "ledFill").color, data.led ? "#ffee58" : "transparent"))
    }

    function test_refreshSignals_data() {
        return both([
            { tag: "preferenceChanged", signal: "preferenceChanged" },
            { tag: "refreshProjectWhenNewProject", signal: "refreshProjectWhenNewProject" },
            { tag: "refreshOpenProjectChanged", signal: "refreshOpenProjectChanged" },
            { tag: "refreshSwitchToFullMode", signal: "refreshSwitchToFullMode" }
        ])
    }

    function test_refreshSignals(data) {
        appController._setModes(true, false)
        var panel = makePanel(data.doc)
        appController._setModes(false, false)
        appController._clearCalls()
        appController[data.signal]()
        compare(appController._calls().filter(function (n) { return n.indexOf("check") === 0 }),
                ["checkLimitMode", "checkOnlyMonitor"])
        compare(panel.isLimitMode, false)
        verify(Qt.colorEqual(child(panel, "btnLED").border.color, "#ffffff"))
    }

    function test_popupToggle() {
        var panel = makePanel(docs[0])
        var popup = child(panel, "popupScreen")
        verify(!popup.visible)
        mouseClick(child(panel, "modelNameMouseArea"))
        verify(panel.popupStatus)
        verify(popup.visible)
        compare(popup.x, panel.width)
        mouseClick(child(panel, "modelNameMouseArea"))
        verify(!panel.popupStatus)
        panel.setDisplayPopupIP(true)
        panel.setDisplayPopupIP(false)
        mouseClick(child(panel, "modelNameMouseArea"))
        verify(panel.popupStatus)
    }

    function test_horizontalHasNoPopup() {
        var panel = makePanel(docs[1])
        mouseClick(child(panel, "modelNameMouseArea"))
        verify(!panel.popupStatus)
        panel.setDisplayPopupIP(true)
        verify(panel.popupStatus)
        compare(find(panel, "popupScreen"), null)
    }

    // The label is display text: nothing the user does raises a label change.
    function test_noLabelEdit_data() { return both([{ tag: "label" }]) }
    function test_noLabelEdit(data) {
        var panel = makePanel(data.doc, { chargerName: "Rack A" })
        labelSpy.target = panel
        var label = child(panel, "txtUserDefine")
        mouseClick(label)
        mouseDoubleClick(label)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Tab)
        verify(!label.activeFocus)
        compare(label.text, "Rack A")
        compare(labelSpy.count, 0)
        panel.rollbackChargerlabel()
        compare(label.text, "Rack A")
        panel.chargerName = "Rack B"
        compare(label.text, "Rack B")
    }

    // ---- Port gating and size ----

    function test_portRows_data() {
        return both([{ tag: "four ports", count: 4 }, { tag: "none", count: 0 }])
    }

    function test_portRows(data) {
        var ports = []
        for (var i = 0; i < data.count; ++i)
            ports.push(MonitorPanelsRecords.createPort(i + 1, 1, 0, i % 2))
        var panel = makePanel(data.doc, { portInfo: data.count > 0 ? ports : 0 })
        compare(findAll(panel, "recLIONPortNo1").length, data.count)
        compare(findAll(panel, "recPortNo1").length, 0)
        if (data.vertical) {
            var empty = makePanel(data.doc, { portInfo: 0 })
            if (data.count > 0)
                verify(panel.height > empty.height)
            compare(panel.width, 110)
        } else {
            compare(panel.width, 125 + 85 * data.count)
            compare(panel.height, 110)
        }
    }

    // The NiMH rows carry invented values; no host can show them.
    function test_nimhRowsNeverShown() {
        var panel = makePanel(docs[0], { portInfo: [MonitorPanelsRecords.createPort(1, 1, 0, 0)] })
        compare(panel.batt_type, panel.def_BATT_TYPE_LION)
        compare(child(panel, "lstNiMHBatteryPort").count, 0)
        verify(child(panel, "recInfoUser").visible)
    }
}
