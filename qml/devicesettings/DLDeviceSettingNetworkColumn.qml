import QtQuick 2.15
import QtQuick.Controls 2.15

// One device column of the Network tab, shared by the receiver and the charger
// settings dialogs: the IP rows (Device ID, mode, address, mask, gateway) and
// the network services rows (remote port, notifications, multicast, syslog,
// discovery, time server, time zone, daylight saving, MAC address). It is the
// delegate of the dialog's Repeater `rpNetworkContent`; `modelData` is the
// column's Device record, which the rows write in place.
//
// The receiver places it as it is; the charger sets `chargerMode` to true.
//
// Names the column takes from its dialog's scope (the dialog declares them):
//   rootDeviceSettingCharger  charger root, parent of the rows' message boxes (charger mode)
//   bar                       tab bar; currentIndex 1 is the Network tab
//   closeBtn, recApplyBtn     Close / Apply buttons with nextTabTarget / backTabTarget
//   needApplyNetwork          bool, set for the user's edits
//   isShowingDlg              bool, a box of the rows is open (charger mode)
//   isChangeInfoNetwork       bool, a flip re-reads the record (the charger never flips it)
//   indexNotification         int, 0 while Notification is ON, 1 while OFF
//   deviceSettingIDArray      the edited ids, for the matched-device check of the mode pick
//   heightItem                row height
//   messageDialog             Component of the DLMessage boxes
//   recNetworkContentArea     the tab's content area (column geometry)
//   row labels of recNetworkName: txtDeviceIDN, txtModeN, txtIPAddressN, txtSubnetMaskN,
//     txtGatewayAddressN, txtPortNumberN, txtNotificationN, txtChargeRateNotificationN and
//     txtChargeTimeNotificationN (charger), txtMulticastIPAddressN, txtMulticastPortNumberN,
//     txtEnableSysLogN, txtEnableAllowDiscoveryN, txtEnableNTPSettingN, txtServerAddressN,
//     txtPortNumberNTPSettingN, txtTimeZoneN, txtDaylightSavingTimeN, txtStartDateTimeN,
//     txtEndDateTimeN, txtMacAddressN
//   receiver only: rootDeviceSetting (openMessage, closeBox), isDlgMsgShowing,
//     indexRemoteAudioLevel, isShowWarning, txtAudioLevelNotificationN
//   main window: widthScale, heightScale, normalFontSize, baseTextColor, settingQML;
//     the controller appController

Rectangle {
    id: recNetworkContent
    objectName: "recNetworkContent"
    readonly property Setting settingQML: SharedContext.setting

    // The charger dialog's variant of the rows.
    property bool chargerMode: false

    property real controlWidth: KitTheme.widthScale * 120
    property int tabIndex: bar.currentIndex
    // The 53 time zones, every half hour from UTC -12:00 to UTC +14:00.
    readonly property var timeZones: {
        var zones = []
        for (var k = 0; k <= 52; ++k) {
            var minutes = -12 * 60 + k * 30
            var size = Math.abs(minutes)
            var hours = Math.floor(size / 60)
            zones.push("UTC " + (minutes < 0 ? "-" : "+") + (hours < 10 ? "0" : "") + hours + ":"
                       + (size % 60 === 0 ? "00" : "30"))
        }
        return zones
    }

    // Several devices edited at once: the device-wide rows stay grey (receiver).
    function severalDevicesEdited() {
        return !chargerMode && settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) > 1
    }

    KitBoxOpener {
        id: boxes
    }

    // A message box of the rows, shown at once; the dialog counts it as open
    // until its answer.
    function openBox(properties) {
        if (chargerMode) {
            isShowingDlg = true
            return boxes.make(messageDialog, rootDeviceSettingCharger, properties)
        }
        return rootDeviceSetting.openMessage(rootDeviceSetting, properties)
    }

    // An answered box is hidden and destroyed.
    function closeBox(box) {
        if (chargerMode)
            boxes.finish(box)
        else
            rootDeviceSetting.closeBox(box)
    }

    function boxAnswered() {
        if (chargerMode)
            isShowingDlg = false
        else
            isDlgMsgShowing = false
    }

    // The Device ID text check: digits up to 255, written at once.
    function checkDeviceId() {
        var field = txtInDeviceIDN
        if (field.text.trim() * 1 > 255) {
            // Before any ID got through, the shown one stays.
            if (field.idAccepted)
                field.text = field.idPrev
        } else {
            if (field.text.trim() === "00")
                field.text = "0"
            field.idPrev = field.text.trim()
            field.idAccepted = true
        }
        modelData.deviceID = field.text.trim() * 1
        // Only what the user types marks the tab, not the display.
        if (field.activeFocus)
            markNetwork()
    }

    // The receiver shows a blank ID as an empty field, the charger as "-1".
    function deviceIdText() {
        return (modelData.deviceID == -1 && !chargerMode) ? "" : String(modelData.deviceID)
    }

    // The octet fields of the address rows.
    readonly property Item txtInIPAddress0N: recTxtInIPAddress0N.field
    readonly property Item txtInIPAddress1N: recTxtInIPAddress1N.field
    readonly property Item txtInIPAddress2N: recTxtInIPAddress2N.field
    readonly property Item txtInIPAddress3N: recTxtInIPAddress3N.field
    readonly property Item txtInSubnetMask0N: recTxtInSubnetMask0N.field
    readonly property Item txtInSubnetMask1N: recTxtInSubnetMask1N.field
    readonly property Item txtInSubnetMask2N: recTxtInSubnetMask2N.field
    readonly property Item txtInSubnetMask3N: recTxtInSubnetMask3N.field
    readonly property Item txtInGatewayAddress0N: recTxtInGatewayAddress0N.field
    readonly property Item txtInGatewayAddress1N: recTxtInGatewayAddress1N.field
    readonly property Item txtInGatewayAddress2N: recTxtInGatewayAddress2N.field
    readonly property Item txtInGatewayAddress3N: recTxtInGatewayAddress3N.field
    readonly property Item txtInMulticastIP0N: recTxtInMulticastIP0N.field
    readonly property Item txtInMulticastIP1N: recTxtInMulticastIP1N.field
    readonly property Item txtInMulticastIP2N: recTxtInMulticastIP2N.field
    readonly property Item txtInMulticastIP3N: recTxtInMulticastIP3N.field
    readonly property Item txtInServerAddress0N: recTxtInServerAddress0N.field
    readonly property Item txtInServerAddress1N: recTxtInServerAddress1N.field
    readonly property Item txtInServerAddress2N: recTxtInServerAddress2N.field
    readonly property Item txtInServerAddress3N: recTxtInServerAddress3N.field

    // The parts of the daylight-saving date cells.
    readonly property QtObject menuCalendarStarDate: recComboboxStartDateN.menu
    readonly property Item customCalendarStartDateItem: recComboboxStartDateN.calendar
    readonly property Item txtComboboxStartDateN: recComboboxStartDateN.face
    readonly property Item maCalendarStarDateN: recComboboxStartDateN.area
    readonly property QtObject menuCalendarEndDate: recComboboxEndDateN.menu
    readonly property Item customeCalendarEndDateItem: recComboboxEndDateN.calendar
    readonly property Item txtComboboxEndDateN: recComboboxEndDateN.face
    readonly property Item maCalendarEndDate: recComboboxEndDateN.area

    // The time fields of the daylight-saving rows.
    readonly property Item txtComboboxStartTimeN: recComboboxStartTimeN.field
    readonly property Item txtComboboxEndTimeN: recComboboxEndTimeN.field

    // Address changes made by the dialog itself (mode pick, box answer)
    // are written like the user's typing.
    property bool octetProgrammatic: false

    function octetFields(kind) {
        if (kind === "ip")
            return [txtInIPAddress0N, txtInIPAddress1N, txtInIPAddress2N, txtInIPAddress3N]
        if (kind === "mask")
            return [txtInSubnetMask0N, txtInSubnetMask1N, txtInSubnetMask2N, txtInSubnetMask3N]
        if (kind === "mc")
            return [txtInMulticastIP0N, txtInMulticastIP1N, txtInMulticastIP2N, txtInMulticastIP3N]
        if (kind === "srv")
            return [txtInServerAddress0N, txtInServerAddress1N, txtInServerAddress2N,
                    txtInServerAddress3N]
        return [txtInGatewayAddress0N, txtInGatewayAddress1N, txtInGatewayAddress2N,
                txtInGatewayAddress3N]
    }

    // The display rules of the three address rows; `reread` gives the
    // fallbacks of a re-read.
    function octetText(kind, i, s, store, reread) {
        var n = s.length
        if (kind === "gw" && String(store).trim() === "")
            return ""
        if (i === 0) {
            if (s[0] === settingQML.strBlank)
                return (kind === "ip" || (kind === "srv" && !chargerMode)) ? "0" : ""
            return s[0]
        }
        if (i < 3)
            return n > i ? s[i] : "0"
        if (kind === "ip" || kind === "srv") {
            if (n > 3)
                return (s[0] === "0" && s[1] === "0" && s[2] === "0" && s[3] === "0") ? "1" : s[3]
            return "1"
        }
        if (kind === "mc")
            return n > 3 ? s[3] : "1"
        return n > 3 ? s[3] : (reread ? "0" : "1")
    }

    function writeAddress(kind) {
        var fields = octetFields(kind)
        if (kind === "gw") {
            modelData.ipGatewayAddress = fields.map(function (f) { return f.text }).join(".")
            return
        }
        var value = fields.map(function (f) { return (f.text.trim() * 1).toString() }).join(".")
        if (kind === "ip")
            modelData.ipAddress = value
        else if (kind === "mc")
            modelData.remoteMulticastIPAddress = value
        else if (kind === "srv")
            modelData.ntpServerAddress = value
        else
            modelData.ipSubnetMask = value
    }

    function openAllZeroBox(kind) {
        var titles = { ip: settingQML.ttValidIPAddress, mask: settingQML.ttValidSubnetmask,
                       gw: settingQML.ttValidGateway, mc: settingQML.ttValidMulticastIpAddress,
                       srv: settingQML.ttValidNTPServerAppdress }
        var messages = { ip: settingQML.mtValidIpAddressMsg, mask: settingQML.mtValidSubnetmaskMsg,
                         gw: settingQML.mtValidGatewayMsg, mc: settingQML.mtValidMulticastIPAddressMsg,
                         srv: settingQML.mtValidNTPServerAddressMsg }
        var box = openBox({ message: messages[kind], title: titles[kind] })
        box.accepted.connect(function () {
            closeBox(box)
            octetProgrammatic = true
            octetFields(kind)[3].text = "1"
            octetProgrammatic = false
            // Also when the 4th octet already showed 1.
            writeAddress(kind)
            boxAnswered()
        })
    }

    // The octet check of one address field. The display and the re-read
    // only show the record; what the user types (and what the dialog
    // writes for him) is checked and written back.
    function octetCheck(kind, own) {
        var fields = octetFields(kind)
        var field = fields[own]
        if (field === null || (!field.activeFocus && !octetProgrammatic))
            return
        var value = field.text.trim() * 1
        if (value > 255) {
            field.text = field.prevValue
        } else {
            var allZero = fields.every(function (f) { return f !== null && f.text.trim() === "0" })
            if (allZero && field.activeFocus)
                openAllZeroBox(kind)
            // The field keeps what was typed from now on, not the record.
            field.text = (allZero && (kind === "ip" || kind === "srv")) ? field.text : String(value)
            field.prevValue = field.text.trim()
        }
        writeAddress(kind)
        markNetwork()
    }

    function multicastPortText() {
        return modelData.remoteMulticastPortNumber === settingQML.blankValueInt
                ? "17000" : String(modelData.remoteMulticastPortNumber)
    }

    // The multicast port commit: Return, Tab, end of editing, focus loss.
    function commitMulticastPort() {
        var field = txtInMulticastPortN
        field.text = field.text.trim()
        if (field.text === "") {
            modelData.remoteMulticastPortNumber = Number(field.multiCastPortNPrev)
        } else {
            var value = field.text * 1
            if (value > settingQML.maxPort) {
                modelData.remoteMulticastPortNumber = settingQML.maxPort
            } else if (settingQML.minPort > value) {
                modelData.remoteMulticastPortNumber = settingQML.minPort
            } else {
                modelData.remoteMulticastPortNumber = value
                field.multiCastPortNPrev = String(value)
                field.text = String(value)
            }
        }
        field.text = String(modelData.remoteMulticastPortNumber)
        markNetwork()
    }

    function ntpPortText() {
        return modelData.ntpPortNumber === settingQML.blankValueInt
                ? "123" : String(modelData.ntpPortNumber)
    }

    // What the user types into the NTP port: above 65535 a box, else stored
    // (0 or empty as 123). The display and the re-read store nothing.
    function ntpPortChanged() {
        var field = txtInNTPPortNumberN
        if (!field.activeFocus)
            return
        var port = field.text.trim() * 1
        if (port > settingQML.maxPort) {
            var box = openBox({ message: settingQML.mtValidPortRangeMsg, title: settingQML.ttValidPortRange })
            box.accepted.connect(function () {
                closeBox(box)
                field.text = field.ntpPortNPrev
                modelData.ntpPortNumber = field.ntpPortNPrev * 1 === 0 ? 123 : field.ntpPortNPrev * 1
                boxAnswered()
            })
        } else {
            field.ntpPortNPrev = field.text.trim()
        }
        modelData.ntpPortNumber = port === 0 ? 123 : port
    }

    function ntpPortFinished() {
        var field = txtInNTPPortNumberN
        var port = field.text.trim() * 1
        modelData.ntpPortNumber = port === 0 ? 123 : port
        if (field.text.trim() === "")
            field.text = "123"
        markNetwork()
    }

    function showMode() {
        recComboboxModeN.face.text = modelData.ipMode === settingQML.blankValueInt ? "" : recComboboxModeN.combo.currentText
    }

    function modePicked(index) {
        modelData.ipMode = index
        showMode()
        var matched = appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray)
        if (index === 0 && matched === false)
            modelData.ipAddress = ""
        if (index === 1) {
            modelData.ipAddress = octetFields("ip").map(function (f) { return (f.text.trim() * 1).toString() }).join(".")
            if (String(modelData.ipGatewayAddress).trim().length === 0) {
                var gateway = octetFields("gw")
                var parts = ["192", "168", "0", "1"]
                octetProgrammatic = true
                for (var i = 0; i < 4; ++i)
                    gateway[i].text = parts[i]
                octetProgrammatic = false
            }
        }
        if (bar.currentIndex == 1)
            needApplyNetwork = true
    }


    // ---- Daylight-saving dates and times ----

    // Hours 0-23 (two-digit hours only up to 03 and from 10), a colon and minutes.
    readonly property var timePattern: /([0-9]{0,1}|[0-2]{0,1}[0-3]{0,1}|[1]{1}[4-9]{1}):([0-9]|[0-5][0-9])/

    function daylightSavingOn() {
        return modelData.ntpEnable === true && modelData.ntpDaylightSavingTime === true
    }

    // The field's display form of the stored time: a blank start shows
    // nothing, a blank end "00:00".
    function timeText(which) {
        var stored = which === "start" ? modelData.ntpStartTime : modelData.ntpEndTime
        if (stored === settingQML.strBlank)
            return which === "start" ? "" : "00:00"
        return stored
    }

    // Completes a typed time to whole hours: "" / ":" / "0:0" -> "00:00",
    // "1" -> "1:00", ":45" -> "00:00", "12:34" -> "12:00".
    function completeTime(text) {
        if (text === "" || text === ":" || text === "0:0")
            text = "00:00"
        if (text.indexOf(":") === 0)
            text = "00" + text
        if (text.indexOf(":") === text.length - 1)
            text = text + "00"
        if (/([0-2][0-3]):/.test(text)) {
            if (!/:[0-9]/.test(text))
                text = text + "00"
        } else if (/[0-9]:/.test(text)) {
            if (!/:[0-9]/.test(text))
                text = text + "00"
        } else if (/([0-2][0-3]|[0-9])/.test(text)) {
            text = text + ":00"
        } else if (/[0-9]/.test(text)) {
            text = text + ":00"
        }
        var pieces = text.split(":")
        if (pieces.length > 1)
            text = pieces[0] + ":00"
        return text
    }

    // The commit of a time field (Return, Tab, focus loss): an unchanged
    // entry writes nothing.
    function commitTime(field, which) {
        field.text = field.text.trim()
        if (field.text === field.preValue)
            return
        field.text = completeTime(field.text)
        if (which === "start")
            modelData.ntpStartTime = field.text.trim()
        else
            modelData.ntpEndTime = field.text.trim()
        markNetwork()
    }

    function timeFocusChanged(field, which) {
        if (field.focus)
            field.select(field.text.length, field.text.length)
        else
            commitTime(field, which)
    }

    // Typing marks the tab; the display of the record does not.
    function timeTextChanged(field) {
        if (field.activeFocus)
            markNetwork()
    }

    // A day picked in a calendar: stored as "M/D".
    function datePicked(which) {
        var start = which === "start"
        var calendar = start ? customCalendarStartDateItem : customeCalendarEndDateItem
        var face = start ? txtComboboxStartDateN : txtComboboxEndDateN
        face.text = calendar.monthSel + "/" + calendar.dateSel
        if (start)
            modelData.ntpStartDate = face.text.trim()
        else
            modelData.ntpEndDate = face.text.trim()
        markNetwork()
        if (start) {
            menuCalendarStarDate.close()
            maCalendarStarDateN.forceActiveFocus()
        } else {
            menuCalendarEndDate.close()
            maCalendarEndDate.forceActiveFocus()
        }
    }

    // The focus frame of a choice face or date cell; Return hides it until
    // the next press (the charger's choice faces always show it).
    function focusFrameShown(control) {
        return control.activeFocus && !control.needToHideFocus
    }

    // Tab on Close enters the column, Shift+Tab on Apply comes back to its last field.
    function setTabTarget() {
        closeBtn.nextTabTarget = txtInDeviceIDN
        recApplyBtn.backTabTarget = txtComboboxEndTimeN
    }

    // The ON/OFF and list selectors. The receiver marks the Network tab for
    // every change of the shown entry while the tab is current (opening the
    // dialog clears it afterwards); the charger only for the user's pick.
    readonly property color choiceBackground: chargerMode ? KitTheme.panelColor : KitTheme.listHoverColor

    function choiceChanged() {
        if (!chargerMode && bar.currentIndex == 1)
            needApplyNetwork = true
    }

    function choicePicked() {
        if (chargerMode)
            needApplyNetwork = true
    }

    // Notification OFF also turns off the notifications it governs (the
    // audio level, on a charger the charge rate and time) and greys them.
    function notificationChanged() {
        var combo = recComboboxNotificationN.combo
        recComboboxNotificationN.face.text = combo.currentText
        choiceChanged()
        if (combo.currentIndex === 0) {
            modelData.remoteNotification = true
            indexNotification = 0
            if (!chargerMode)
                isShowWarning = false
            return
        }
        modelData.remoteNotification = false
        if (chargerMode) {
            recComboboxChargeTimeNotificationN.face.text = combo.currentText
            recComboboxChargeRateNotificationN.face.text = combo.currentText
            modelData.remoteChargeRateNotification = false
            modelData.remoteChargeTimeNotification = false
        } else {
            recComboboxAudioLevelNotificationN.face.text = combo.currentText
            modelData.remoteAudioLevel = false
            isShowWarning = true
        }
        indexNotification = 1
    }

    // The charger's selector faces show the focus frame also after Return.
    function choiceFrameShown(combo) {
        return combo.activeFocus && (chargerMode || !combo.needToHideFocus)
    }

    // Marks the Network tab as changed by the user.
    function markNetwork() {
        if (chargerMode || bar.currentIndex == 1)
            needApplyNetwork = true
    }

    x: recNetworkContentArea.width / 3
    y: 0
    width: recNetworkContentArea.width * 2 / 3
    height: recNetworkContentArea.height
    color: "transparent"

    onTabIndexChanged: {
        if (tabIndex === 1)
            setTabTarget()
    }
    // A column built while the Network tab is shown takes the targets at once.
    Component.onCompleted: {
        if (tabIndex === 1)
            setTabTarget()
    }

    DLDeviceSettingFieldFrame {
        id: recTxtInDeviceIDN
        objectName: "recTxtInDeviceIDN"
        x: 0
        y: recNetworkName.txtDeviceIDN.y
        width: recNetworkContent.controlWidth
        color: severalDevicesEdited() ? KitTheme.inactiveColor : "transparent"
        enabled: !severalDevicesEdited()

        CustomGiveFocusOnCompleteTextInput {
            id: txtInDeviceIDN
            objectName: "txtInDeviceIDN"

            property bool checkChangeInfoNetwork: isChangeInfoNetwork
            // The last ID the check let through.
            property string idPrev: ""
            property bool idAccepted: false

            text: recNetworkContent.deviceIdText()
            anchors.fill: parent
            anchors.leftMargin: KitTheme.widthScale * 5
            font.pixelSize: KitTheme.normalFontSize
            color: baseTextColor
            verticalAlignment: TextInput.AlignVCenter
            validator: RegExpValidator { regExp: /^[0-9]*$/ }
            KeyNavigation.tab: recComboboxModeN.combo
            onTextChanged: recNetworkContent.checkDeviceId()
            onCheckChangeInfoNetworkChanged: text = recNetworkContent.deviceIdText()
        }
    }


    DLDeviceSettingComboField {
        id: recComboboxModeN
        objectName: "recComboboxModeN"
        comboObjectName: "cbbModeN"
        faceObjectName: "txtComboboxModeN"
        x: 0
        y: recNetworkName.txtModeN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        color: severalDevicesEdited() ? KitTheme.inactiveColor : "transparent"
        enabled: !severalDevicesEdited()
        faceColor: severalDevicesEdited() ? KitTheme.inactiveColor : KitTheme.panelColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: txtInIPAddress0N
        model: ["Auto", "Static"]
        currentIndex: modelData.ipMode
        faceFollows: false
        onPicked: recNetworkContent.showMode()
        // Only a pick by the user changes the address.
        onChosen: recNetworkContent.modePicked(entry)
    }

    DLDeviceSettingOctetBox {
        id: recTxtInIPAddress0N
        objectName: "recTxtInIPAddress0N"
        fieldObjectName: "txtInIPAddress0N"
        column: recNetworkContent
        kind: "ip"
        octet: 0
        address: modelData.ipAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInIPAddress1N
        x: 0
        y: recNetworkName.txtIPAddressN.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInIPAddress1N
        objectName: "recTxtInIPAddress1N"
        fieldObjectName: "txtInIPAddress1N"
        column: recNetworkContent
        kind: "ip"
        octet: 1
        address: modelData.ipAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInIPAddress2N
        x: recTxtInIPAddress0N.x + recTxtInIPAddress0N.width + KitTheme.widthScale * 10
        y: recTxtInIPAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInIPAddress2N
        objectName: "recTxtInIPAddress2N"
        fieldObjectName: "txtInIPAddress2N"
        column: recNetworkContent
        kind: "ip"
        octet: 2
        address: modelData.ipAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInIPAddress3N
        x: recTxtInIPAddress1N.x + recTxtInIPAddress1N.width + KitTheme.widthScale * 10
        y: recTxtInIPAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInIPAddress3N
        objectName: "recTxtInIPAddress3N"
        fieldObjectName: "txtInIPAddress3N"
        column: recNetworkContent
        kind: "ip"
        octet: 3
        address: modelData.ipAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInSubnetMask0N
        x: recTxtInIPAddress2N.x + recTxtInIPAddress2N.width + KitTheme.widthScale * 10
        y: recTxtInIPAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInSubnetMask0N
        objectName: "recTxtInSubnetMask0N"
        fieldObjectName: "txtInSubnetMask0N"
        column: recNetworkContent
        kind: "mask"
        octet: 0
        address: modelData.ipSubnetMask
        reread: isChangeInfoNetwork
        nextTabTarget: txtInSubnetMask1N
        x: 0
        y: recNetworkName.txtSubnetMaskN.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInSubnetMask1N
        objectName: "recTxtInSubnetMask1N"
        fieldObjectName: "txtInSubnetMask1N"
        column: recNetworkContent
        kind: "mask"
        octet: 1
        address: modelData.ipSubnetMask
        reread: isChangeInfoNetwork
        nextTabTarget: txtInSubnetMask2N
        x: recTxtInSubnetMask0N.x + recTxtInSubnetMask0N.width + KitTheme.widthScale * 10
        y: recTxtInSubnetMask0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInSubnetMask2N
        objectName: "recTxtInSubnetMask2N"
        fieldObjectName: "txtInSubnetMask2N"
        column: recNetworkContent
        kind: "mask"
        octet: 2
        address: modelData.ipSubnetMask
        reread: isChangeInfoNetwork
        nextTabTarget: txtInSubnetMask3N
        x: recTxtInSubnetMask1N.x + recTxtInSubnetMask1N.width + KitTheme.widthScale * 10
        y: recTxtInSubnetMask0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInSubnetMask3N
        objectName: "recTxtInSubnetMask3N"
        fieldObjectName: "txtInSubnetMask3N"
        column: recNetworkContent
        kind: "mask"
        octet: 3
        address: modelData.ipSubnetMask
        reread: isChangeInfoNetwork
        nextTabTarget: txtInGatewayAddress0N
        x: recTxtInSubnetMask2N.x + recTxtInSubnetMask2N.width + KitTheme.widthScale * 10
        y: recTxtInSubnetMask0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInGatewayAddress0N
        objectName: "recTxtInGatewayAddress0N"
        fieldObjectName: "txtInGatewayAddress0N"
        column: recNetworkContent
        kind: "gw"
        octet: 0
        address: modelData.ipGatewayAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInGatewayAddress1N
        x: 0
        y: recNetworkName.txtGatewayAddressN.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInGatewayAddress1N
        objectName: "recTxtInGatewayAddress1N"
        fieldObjectName: "txtInGatewayAddress1N"
        column: recNetworkContent
        kind: "gw"
        octet: 1
        address: modelData.ipGatewayAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInGatewayAddress2N
        x: recTxtInGatewayAddress0N.x + recTxtInGatewayAddress0N.width + KitTheme.widthScale * 10
        y: recTxtInGatewayAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInGatewayAddress2N
        objectName: "recTxtInGatewayAddress2N"
        fieldObjectName: "txtInGatewayAddress2N"
        column: recNetworkContent
        kind: "gw"
        octet: 2
        address: modelData.ipGatewayAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInGatewayAddress3N
        x: recTxtInGatewayAddress1N.x + recTxtInGatewayAddress1N.width + KitTheme.widthScale * 10
        y: recTxtInGatewayAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingOctetBox {
        id: recTxtInGatewayAddress3N
        objectName: "recTxtInGatewayAddress3N"
        fieldObjectName: "txtInGatewayAddress3N"
        column: recNetworkContent
        kind: "gw"
        octet: 3
        address: modelData.ipGatewayAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInPortNumberN
        x: recTxtInGatewayAddress2N.x + recTxtInGatewayAddress2N.width + KitTheme.widthScale * 10
        y: recTxtInGatewayAddress0N.y
        enabled: modelData.ipMode === 1 && recComboboxModeN.enabled
    }

    DLDeviceSettingFieldFrame {
        id: recTxtInPortNumberN
        objectName: "recTxtInPortNumberN"
        x: 0
        y: recNetworkName.txtPortNumberN.y
        width: recNetworkContent.controlWidth
        color: KitTheme.inactiveColor

        DLDeviceSettingPortField {
            id: txtInPortNumberN
            objectName: "txtInPortNumberN"
            nextTabTarget: recComboboxNotificationN.combo
            enabled: false
            // Units whose ports differ show "1".
            text: modelData.remotePortNumber === settingQML.blankValueInt ? "1" : String(modelData.remotePortNumber)
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxNotificationN
        objectName: "recComboboxNotificationN"
        comboObjectName: "cbbNotificationN"
        faceObjectName: "txtComboboxNotificationN"
        x: 0
        y: recNetworkName.txtNotificationN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        color: "transparent"
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: chargerMode ? recComboboxChargeRateNotificationN.combo : recComboboxAudioLevelNotificationN.combo
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.remoteNotification === true ? 0 : 1
        faceFollows: false
        onPicked: recNetworkContent.notificationChanged()
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingComboField {
        id: recComboboxAudioLevelNotificationN
        objectName: "recComboboxAudioLevelNotificationN"
        comboObjectName: "cbbAudioLevelnotificationN"
        faceObjectName: "txtComboboxAudioLevelNotificationN"
        x: 0
        y: chargerMode ? 0 : recNetworkName.txtAudioLevelNotificationN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        visible: !chargerMode
        color: modelData.remoteNotification === true ? "transparent" : KitTheme.inactiveColor
        enabled: !chargerMode && modelData.remoteNotification === true
        faceColor: modelData.remoteNotification === true ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: txtInMulticastIP0N
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.remoteAudioLevel === true ? 0 : 1
        faceFollows: false
        onPicked: {
            if (chargerMode)
                return
            face.text = combo.currentText
            recNetworkContent.choiceChanged()
            if (entry === 0) {
                modelData.remoteAudioLevel = true
                indexRemoteAudioLevel = 0
                isShowWarning = false
            } else {
                modelData.remoteAudioLevel = false
                indexRemoteAudioLevel = 1
                isShowWarning = true
            }
        }
        onChosen: recNetworkContent.choicePicked()
    }

    // The charger's two charge notifications, in place of the audio level.
    DLDeviceSettingComboField {
        id: recComboboxChargeRateNotificationN
        objectName: "recComboboxChargeRateNotificationN"
        comboObjectName: "cbbChargeRateNotificationN"
        faceObjectName: "txtComboboxChargeRateNotificationN"
        x: 0
        y: chargerMode ? recNetworkName.txtChargeRateNotificationN.y : 0
        width: recNetworkContent.controlWidth
        height: heightItem
        visible: chargerMode
        color: modelData.remoteNotification === true ? "transparent" : KitTheme.inactiveColor
        enabled: chargerMode && modelData.remoteNotification === true
        faceColor: modelData.remoteNotification === true ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: recComboboxChargeTimeNotificationN.combo
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.remoteChargeRateNotification === true ? 0 : 1
        faceFollows: false
        onPicked: {
            if (!chargerMode)
                return
            face.text = combo.currentText
            recNetworkContent.choiceChanged()
            modelData.remoteChargeRateNotification = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingComboField {
        id: recComboboxChargeTimeNotificationN
        objectName: "recComboboxChargeTimeNotificationN"
        comboObjectName: "cbbChargeTimeNotificationN"
        faceObjectName: "txtComboboxChargeTimeNotificationN"
        x: 0
        y: chargerMode ? recNetworkName.txtChargeTimeNotificationN.y : 0
        width: recNetworkContent.controlWidth
        height: heightItem
        visible: chargerMode
        color: modelData.remoteNotification === true ? "transparent" : KitTheme.inactiveColor
        enabled: chargerMode && modelData.remoteNotification === true
        faceColor: modelData.remoteNotification === true ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: txtInMulticastIP0N
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.remoteChargeTimeNotification === true ? 0 : 1
        faceFollows: false
        onPicked: {
            if (!chargerMode)
                return
            face.text = combo.currentText
            recNetworkContent.choiceChanged()
            modelData.remoteChargeTimeNotification = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingOctetBox {
        id: recTxtInMulticastIP0N
        objectName: "recTxtInMulticastIP0N"
        fieldObjectName: "txtInMulticastIP0N"
        column: recNetworkContent
        kind: "mc"
        octet: 0
        address: modelData.remoteMulticastIPAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInMulticastIP1N
        x: 0
        y: recNetworkName.txtMulticastIPAddressN.y
        enabled: modelData.remoteNotification === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInMulticastIP1N
        objectName: "recTxtInMulticastIP1N"
        fieldObjectName: "txtInMulticastIP1N"
        column: recNetworkContent
        kind: "mc"
        octet: 1
        address: modelData.remoteMulticastIPAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInMulticastIP2N
        x: recTxtInMulticastIP0N.x + recTxtInMulticastIP0N.width + KitTheme.widthScale * 10
        y: recTxtInMulticastIP0N.y
        enabled: modelData.remoteNotification === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInMulticastIP2N
        objectName: "recTxtInMulticastIP2N"
        fieldObjectName: "txtInMulticastIP2N"
        column: recNetworkContent
        kind: "mc"
        octet: 2
        address: modelData.remoteMulticastIPAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInMulticastIP3N
        x: recTxtInMulticastIP1N.x + recTxtInMulticastIP1N.width + KitTheme.widthScale * 10
        y: recTxtInMulticastIP0N.y
        enabled: modelData.remoteNotification === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInMulticastIP3N
        objectName: "recTxtInMulticastIP3N"
        fieldObjectName: "txtInMulticastIP3N"
        column: recNetworkContent
        kind: "mc"
        octet: 3
        address: modelData.remoteMulticastIPAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInMulticastPortN
        x: recTxtInMulticastIP2N.x + recTxtInMulticastIP2N.width + KitTheme.widthScale * 10
        y: recTxtInMulticastIP0N.y
        enabled: modelData.remoteNotification === true
    }

    DLDeviceSettingFieldFrame {
        id: recTxtInMulticastPortN
        objectName: "recTxtInMulticastPortN"
        x: 0
        y: recNetworkName.txtMulticastPortNumberN.y
        width: recNetworkContent.controlWidth
        enabled: modelData.remoteNotification === true
        color: enabled ? "transparent" : KitTheme.inactiveColor

        DLDeviceSettingPortField {
            id: txtInMulticastPortN
            objectName: "txtInMulticastPortN"

            property bool checkChangeInfoNetwork: isChangeInfoNetwork
            // The port shown when the column was built: an emptied field goes back to it.
            property string multiCastPortNPrev: ""

            signal keyPressed(var event)

            nextTabTarget: recComboboxSyslogEnableN.combo
            text: recNetworkContent.multicastPortText()
            Component.onCompleted: multiCastPortNPrev = text
            Keys.onPressed: {
                keyPressed(event)
                event.accepted = false
            }
            onKeyPressed: {
                if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab)
                    recNetworkContent.commitMulticastPort()
            }
            onEditingFinished: recNetworkContent.commitMulticastPort()
            onFocusChanged: {
                if (focus === false)
                    recNetworkContent.commitMulticastPort()
            }
            onCheckChangeInfoNetworkChanged: text = recNetworkContent.multicastPortText()
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxSyslogEnableN
        objectName: "recComboboxSyslogEnableN"
        comboObjectName: "cbbSyslogEnableN"
        faceObjectName: "txtComboboxSyslogEnableN"
        x: 0
        y: recNetworkName.txtEnableSysLogN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        color: "transparent"
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: recComboboxAllowDiscoveryEnableN.combo
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.syslogEnable === true ? 0 : 1
        onPicked: {
            recNetworkContent.choiceChanged()
            modelData.syslogEnable = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingComboField {
        id: recComboboxAllowDiscoveryEnableN
        objectName: "recComboboxAllowDiscoveryEnableN"
        comboObjectName: "cbbAllowDiscoveryEnableN"
        faceObjectName: "txtComboboxAllowDiscoveryEnableN"
        x: 0
        y: recNetworkName.txtEnableAllowDiscoveryN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        color: "transparent"
        enabled: false
        faceColor: KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: recComboboxNTPEnableN.combo
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.allowDiscoveryEnable === true ? 0 : 1
        onPicked: {
            recNetworkContent.choiceChanged()
            modelData.allowDiscoveryEnable = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingComboField {
        id: recComboboxNTPEnableN
        objectName: "recComboboxNTPEnableN"
        comboObjectName: "cbbNTPEnableN"
        faceObjectName: "txtComboboxNTPEnableN"
        x: 0
        y: recNetworkName.txtEnableNTPSettingN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        color: "transparent"
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: txtInServerAddress0N
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.ntpEnable === true ? 0 : 1
        onPicked: {
            recNetworkContent.choiceChanged()
            modelData.ntpEnable = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingOctetBox {
        id: recTxtInServerAddress0N
        objectName: "recTxtInServerAddress0N"
        fieldObjectName: "txtInServerAddress0N"
        column: recNetworkContent
        kind: "srv"
        octet: 0
        address: modelData.ntpServerAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInServerAddress1N
        x: 0
        y: recNetworkName.txtServerAddressN.y
        enabled: modelData.ntpEnable === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInServerAddress1N
        objectName: "recTxtInServerAddress1N"
        fieldObjectName: "txtInServerAddress1N"
        column: recNetworkContent
        kind: "srv"
        octet: 1
        address: modelData.ntpServerAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInServerAddress2N
        x: recTxtInServerAddress0N.x + recTxtInServerAddress0N.width + KitTheme.widthScale * 10
        y: recTxtInServerAddress0N.y
        enabled: modelData.ntpEnable === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInServerAddress2N
        objectName: "recTxtInServerAddress2N"
        fieldObjectName: "txtInServerAddress2N"
        column: recNetworkContent
        kind: "srv"
        octet: 2
        address: modelData.ntpServerAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInServerAddress3N
        x: recTxtInServerAddress1N.x + recTxtInServerAddress1N.width + KitTheme.widthScale * 10
        y: recTxtInServerAddress0N.y
        enabled: modelData.ntpEnable === true
    }

    DLDeviceSettingOctetBox {
        id: recTxtInServerAddress3N
        objectName: "recTxtInServerAddress3N"
        fieldObjectName: "txtInServerAddress3N"
        column: recNetworkContent
        kind: "srv"
        octet: 3
        address: modelData.ntpServerAddress
        reread: isChangeInfoNetwork
        nextTabTarget: txtInNTPPortNumberN
        x: recTxtInServerAddress2N.x + recTxtInServerAddress2N.width + KitTheme.widthScale * 10
        y: recTxtInServerAddress0N.y
        enabled: modelData.ntpEnable === true
    }

    DLDeviceSettingFieldFrame {
        id: recTxtInNTPPortNumberN
        objectName: "recTxtInNTPPortNumberN"
        x: 0
        y: recNetworkName.txtPortNumberNTPSettingN.y
        width: recNetworkContent.controlWidth
        enabled: modelData.ntpEnable === true
        color: enabled ? "transparent" : KitTheme.inactiveColor

        DLDeviceSettingPortField {
            id: txtInNTPPortNumberN
            objectName: "txtInNTPPortNumberN"

            property bool checkChangeInfoNetwork: isChangeInfoNetwork
            property string ntpPortNPrev: "0"

            nextTabTarget: recComboboxTimeZoneN.combo
            text: recNetworkContent.ntpPortText()
            Component.onCompleted: ntpPortNPrev = text
            onTextChanged: recNetworkContent.ntpPortChanged()
            onEditingFinished: recNetworkContent.ntpPortFinished()
            onCheckChangeInfoNetworkChanged: text = recNetworkContent.ntpPortText()
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxTimeZoneN
        objectName: "recComboboxTimeZoneN"
        comboObjectName: "cbbTimeZoneN"
        faceObjectName: "txtComboboxTimeZoneN"
        x: 0
        y: recNetworkName.txtTimeZoneN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        enabled: modelData.ntpEnable === true
        color: enabled ? "transparent" : KitTheme.inactiveColor
        faceColor: modelData.ntpEnable === true ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: recComboboxDayLightSavingTimeN.combo
        model: recNetworkContent.timeZones
        currentIndex: modelData.ntpTimeZone
        onPicked: {
            modelData.ntpTimeZone = entry
            recNetworkContent.choiceChanged()
        }
        onChosen: recNetworkContent.choicePicked()
    }

    DLDeviceSettingComboField {
        id: recComboboxDayLightSavingTimeN
        objectName: "recComboboxDayLightSavingTimeN"
        comboObjectName: "cbbDayLightSavingTimeN"
        faceObjectName: "txtComboboxDayLightSavingTimeN"
        x: 0
        y: recNetworkName.txtDaylightSavingTimeN.y
        width: recNetworkContent.controlWidth
        height: heightItem
        enabled: modelData.ntpEnable === true
        color: enabled ? "transparent" : KitTheme.inactiveColor
        faceColor: modelData.ntpEnable === true ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: recNetworkContent.choiceBackground
        frameShown: recNetworkContent.choiceFrameShown(combo)
        tabTarget: maCalendarStarDateN
        model: [settingQML.srcStringOn, settingQML.srcStringOff]
        currentIndex: modelData.ntpDaylightSavingTime === true ? 0 : 1
        onPicked: {
            recNetworkContent.choiceChanged()
            modelData.ntpDaylightSavingTime = entry === 0
        }
        onChosen: recNetworkContent.choicePicked()
    }

    // The daylight-saving start and end rows: a date cell that drops a
    // calendar and a time field beside it. They work only while the time
    // server and daylight saving are both on.
    DLDeviceSettingDateBox {
        id: recComboboxStartDateN
        objectName: "recComboboxStartDateN"
        menuObjectName: "menuCalendarStarDate"
        calendarObjectName: "customCalendarStartDateItem"
        displayObjectName: "recDisplayStartDateN"
        faceObjectName: "txtComboboxStartDateN"
        areaObjectName: "maCalendarStarDateN"
        column: recNetworkContent
        which: "start"
        date: modelData.ntpStartDate
        nextTabTarget: txtComboboxStartTimeN
        x: 0
        y: recNetworkName.txtStartDateTimeN.y
        enabled: recNetworkContent.daylightSavingOn()
    }

    DLDeviceSettingTimeBox {
        id: recComboboxStartTimeN
        objectName: "recComboboxStartTimeN"
        fieldObjectName: "txtComboboxStartTimeN"
        column: recNetworkContent
        which: "start"
        nextTabTarget: maCalendarEndDate
        x: recComboboxStartDateN.x + recComboboxStartDateN.width + KitTheme.widthScale * 10
        y: recNetworkName.txtStartDateTimeN.y
        enabled: recNetworkContent.daylightSavingOn()
    }

    DLDeviceSettingDateBox {
        id: recComboboxEndDateN
        objectName: "recComboboxEndDateN"
        menuObjectName: "menuCalendarEndDate"
        calendarObjectName: "customeCalendarEndDateItem"
        displayObjectName: "recDisplayEndDateN"
        faceObjectName: "txtComboboxEndDateN"
        areaObjectName: "maCalendarEndDate"
        column: recNetworkContent
        which: "end"
        date: modelData.ntpEndDate
        nextTabTarget: txtComboboxEndTimeN
        x: 0
        y: recNetworkName.txtEndDateTimeN.y
        enabled: recNetworkContent.daylightSavingOn()
    }

    DLDeviceSettingTimeBox {
        id: recComboboxEndTimeN
        objectName: "recComboboxEndTimeN"
        fieldObjectName: "txtComboboxEndTimeN"
        column: recNetworkContent
        which: "end"
        nextTabTarget: recApplyBtn
        x: recComboboxEndDateN.x + recComboboxEndDateN.width + KitTheme.widthScale * 10
        y: recNetworkName.txtEndDateTimeN.y
        enabled: recNetworkContent.daylightSavingOn()
    }

    KitLabel {
        id: txtMacAddressValueN
        objectName: "txtMacAddressValueN"
        x: 0
        y: recNetworkName.txtMacAddressN.y
        height: heightItem
        text: (modelData.macAddress === settingQML.strBlank && !chargerMode) ? "" : modelData.macAddress
    }
}
