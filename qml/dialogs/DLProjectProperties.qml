import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Project Properties dialog, held for the life of the program by the host
// windowProjectProperties. It edits the controller's preference edit copy
// (General and Monitor tabs) and the running project properties (Show tab);
// Apply hands both back to the controller. Creating it already gives the
// monitor window the stored background and announces a stored monitor-only
// mode and start-up page.
Rectangle {
    id: recProjectProperties

    readonly property string mtGeneralTabButton: qsTr("General")
    readonly property string mtMonitorTabButton: qsTr("Monitor")
    readonly property string mtShowTabButton: qsTr("Show")
    readonly property string mtApplyButton: qsTr("Apply")
    readonly property string mtCloseButton: settingQML.ttCloseScreen
    readonly property string mtDialogTitle: qsTr("Error !")
    readonly property string mtErrorPasswordLength: qsTr("Password must have from 4 to 8 characters")
    readonly property string mtlblUserAccess: qsTr("User Access")
    readonly property string mttxtPassword: qsTr("Password")
    readonly property string mtlblAccessPermission: qsTr("Access Permission")
    readonly property string mttxtEditFunction: qsTr("Edit Function")
    readonly property string mttxtDeviceList: qsTr("Device List")
    readonly property string mttxtMonitor: qsTr("Monitor ")
    readonly property string mtrbBGBlack: qsTr("Black")
    readonly property string mtrbBGWhite: qsTr("White")
    readonly property string mtlblBootUpWindow: qsTr("Default Monitor Window")
    readonly property string mttxtBootUp: qsTr("Monitor Page Name")
    readonly property string mtlblMultiPoint: qsTr("Multi-Point Receiver")
    readonly property string mttxtMultiPoint: qsTr("Enable Multi-Point Receiver Function")
    readonly property string mtlblAlertLoggingDescription: qsTr("Alerts & Logging Description")
    readonly property string mtlblDescription: qsTr("Description")
    readonly property string mtlblAlert: qsTr("Alert")
    readonly property string mtlblLogging: qsTr("Logging")
    readonly property string mtlblThrehold: qsTr("Threshold")
    readonly property string mttxtLowBattery: qsTr("Low Battery (bars)")
    readonly property string mtlblBars: qsTr("bars")
    readonly property string mttxtLowRFSignal: qsTr("Low RF Signal")
    readonly property string mtlblDBm: qsTr("dBm")
    readonly property string mttxtTxMute: qsTr("TX Mute")
    readonly property string mttxtRxMute: qsTr("RX Mute")
    readonly property string mttxtAntennaOvercurrent: qsTr("Antenna Overcurrent")
    readonly property string mttxtAfOverload: qsTr("AF Overload")
    readonly property string mttxtInterferenceAlert: qsTr("Interference Alert")
    readonly property string mttxtSwBackupFreq: qsTr("Switch to Backup Frequency")
    readonly property string mttxtReboot: qsTr("Reboot")
    readonly property string mttxtPower: qsTr("Power ON/OFF (RX)")
    readonly property string mttxtDeviceDetection: qsTr("Device Detection")
    readonly property string mttxtChangeFreq: qsTr("Change Frequency")
    readonly property string mttxtChargingStatus: qsTr("Charging Status")
    readonly property string mttxtTempAlert: qsTr("Temp Alert")
    readonly property string mtlblEventLoggingSetting: qsTr("Event Logging Setting")
    readonly property string mtlblMaxFileSize: qsTr("Maximum File Size (MB)")
    readonly property string mtlblMaxFileDuration: qsTr("Maximum File Duration (hrs)")
    readonly property string mtlblMaxDays: qsTr("Maximum Days to Keep Files")
    readonly property string mtProjectInfoCategory: qsTr("Project Information")
    readonly property string mtProjectName: qsTr("Project Name")
    readonly property string mtCustomerName: qsTr("Customer Name")
    readonly property string mtPointOfContacCategory: qsTr("Point of Contact")
    readonly property string mtPOCName: qsTr("Name")
    readonly property string mtPOCAddress: qsTr("Address")
    readonly property string mtPOCPhone1: qsTr("Phone 1")
    readonly property string mtPOCPhone2: qsTr("Phone 2")
    readonly property string mtPOCFax: qsTr("Fax")
    readonly property string mtPOCEmail: qsTr("Email")
    readonly property string mtNotes: qsTr("Notes")
    readonly property string mtVenueInformation: qsTr("Venue Information")
    readonly property string mtVenueName: qsTr("Name ")
    readonly property string mtVenueStreetAddress: qsTr("Street Address")
    readonly property string mtVenueCity: qsTr("City")
    readonly property string mtVenueState: qsTr("State")
    readonly property string mtVenuePostalCode: qsTr("Postal Code")
    readonly property string mtVenueCountry: qsTr("Country")
    readonly property string mtVenuePhone: qsTr("Phone")
    readonly property string mtVenueFax: qsTr("Fax")
    readonly property string mtVenueEmail: qsTr("Email")
    property string subGeneralTabButton: mtGeneralTabButton
    property string subMonitorTabButton: mtMonitorTabButton
    property string subShowTabButton: mtShowTabButton
    property string subApplyButton: mtApplyButton
    property string subCloseButton: mtCloseButton
    property string subDialogTitle: mtDialogTitle
    property string subErrorPasswordLength: mtErrorPasswordLength
    property string subUserAccess: mtlblUserAccess
    property string subPassword: mttxtPassword
    property string subAccessPermission: mtlblAccessPermission
    property string subEditFunction: mttxtEditFunction
    property string subDeviceList: mttxtDeviceList
    property string subMonitor: mttxtMonitor
    property string subBlackRadioButton: mtrbBGBlack
    property string subWhiteRadioButton: mtrbBGWhite
    property string subBootUpWindow: mtlblBootUpWindow
    property string subBootUp: mttxtBootUp
    property string sublblMultiPoint: mtlblMultiPoint
    property string subtxtMultiPoint: mttxtMultiPoint
    property string subAlertLoggingDescription: mtlblAlertLoggingDescription
    property string subDescription: mtlblDescription
    property string subAlert: mtlblAlert
    property string subLogging: mtlblLogging
    property string subThrehold: mtlblThrehold
    property string subLowBattery: mttxtLowBattery
    property string subBars: mtlblBars
    property string subLowRFSignal: mttxtLowRFSignal
    property string subDBm: mtlblDBm
    property string subTxMute: mttxtTxMute
    property string subRxMute: mttxtRxMute
    property string subAntennaOvercurrent: mttxtAntennaOvercurrent
    property string subAfOverload: mttxtAfOverload
    property string subInterferenceAlert: mttxtInterferenceAlert
    property string subSwBackupFreq: mttxtSwBackupFreq
    property string subReboot: mttxtReboot
    property string subPower: mttxtPower
    property string subDeviceDetection: mttxtDeviceDetection
    property string subChangeFreq: mttxtChangeFreq
    property string subChargingStatus: mttxtChargingStatus
    property string subTempAlert: mttxtTempAlert
    property string subEventLoggingSetting: mtlblEventLoggingSetting
    property string subMaxFileSize: mtlblMaxFileSize
    property string subMaxFileDuration: mtlblMaxFileDuration
    property string subMaxDays: mtlblMaxDays
    property string subProjectInfoCategory: mtProjectInfoCategory
    property string subProjectName: mtProjectName
    property string subCustomerName: mtCustomerName
    property string subPointOfContacCategory: mtPointOfContacCategory
    property string subPOCName: mtPOCName
    property string subPOCAddress: mtPOCAddress
    property string subPOCPhone1: mtPOCPhone1
    property string subPOCPhone2: mtPOCPhone2
    property string subPOCFax: mtPOCFax
    property string subPOCEmail: mtPOCEmail
    property string subNotes: mtNotes
    property string subVenueInformation: mtVenueInformation
    property string subVenueName: mtVenueName
    property string subVenueStreetAddress: mtVenueStreetAddress
    property string subVenueCity: mtVenueCity
    property string subVenueState: mtVenueState
    property string subVenuePostalCode: mtVenuePostalCode
    property string subVenueCountry: mtVenueCountry
    property string subVenuePhone: mtVenuePhone
    property string subVenueFax: mtVenueFax
    property string subVenueEmail: mtVenueEmail
    readonly property string strConfirmDlgTitle: qsTr("Close Project Properties")
    readonly property string strConfirmApplySetting: settingQML.mtConfirmApplyingMsg

    property var modelData: appController.getPreferenceInfor()
    property var projectPropertiesRunning: appController.ProjectPropertiesRunning
    property bool isChanged: false
    // A box of this dialog is open (at first: a box over the dialog).
    property bool isLockScreen: isShowModalWindow >= 2
    property bool isLimitMode: appController.checkLimitMode()
    property bool isAndRadio: false
    property bool isMinimized: false
    property bool passwordchecked: false
    property int currPwdLength: 0
    property var monitorArray
    property var maxFileSizeArray
    property var maxFileDurationArray
    property var maxDaysKeepFilesArray
    property string cl: "white"

    readonly property real heightOfContent: 600 * heightScale
    property int distanceTextBox: 255 * widthScale
    property int distanceTitle: 30 * heightScale
    property int distanceText: 10 * widthScale
    property int buttonCloseHeight: 20 * heightScale
    property int buttonHeight: 10 * heightScale
    property int distanceMarginHeight: 23 * heightScale
    readonly property real marginLeft: 26 * widthScale
    readonly property real marginSubLeft: 45 * widthScale
    readonly property real heightItemOffset: 10 * heightScale
    readonly property real normalInputTextHeight: 22 * heightScale
    readonly property real widthButtonDefault: 60 * widthScale

    // While set, the check boxes' handlers leave the edit copy alone (a
    // state shown without being an edit).
    property bool quietControls: false
    // The password field was typed into since its text was last handed on.
    property bool passwordTyped: false
    property bool restoringText: false
    // The message box open at the moment, if any.
    property var confirmDlObj: null

    readonly property var alertBoxes: [
        { alert: "checkboxLowBatteryAlert", log: "checkboxLowBatteryLog", alertField: "lowBatteryAlert", logField: "lowBatteryLogging" },
        { alert: "checkboxLowRFSignalAlert", log: "checkboxLowRFSignalLog", alertField: "lowRFSignalAlert", logField: "lowRFSignalLogging" },
        { alert: "checkboxTxMuteAlert", log: "checkboxTxMuteLog", alertField: "txMuteAlert", logField: "txMuteLogging" },
        { alert: "checkboxRxMuteAlert", log: "checkboxRxMuteLog", alertField: "rxMuteAlert", logField: "rxMuteLogging" },
        { alert: "checkboxAntennaOvercurrentAlert", log: "checkboxAntennaOvercurrentLog", alertField: "antennaAlert", logField: "antennaLogging" },
        { alert: "checkboxAfOverloadAlert", log: "checkboxAfOverloadLog", alertField: "afOverloadAlert", logField: "afOverloadLogging" },
        { alert: "checkboxInterAlertAlert", log: "checkboxInterAlertLog", alertField: "interfenceAlertAlert", logField: "interfenceAlertLogging" },
        { alert: "checkboxSwBackupFreqAlert", log: "checkboxSwBackupFreqLog", alertField: "switchBackupFrequencyAlert", logField: "switchBackupFrequencyLogging" },
        { alert: "checkboxRebootAlert", log: "checkboxRebootLog", alertField: "rebootAlert", logField: "rebootLogging" },
        { alert: "checkboxPowerAlert", log: "checkboxPowerLog", alertField: "powerAlert", logField: "powerLogging" },
        { alert: "checkboxDeviceDetectAlert", log: "checkboxDeviceDetectLog", alertField: "deviceDetectionAlert", logField: "deviceDetectionLogging" },
        { alert: "checkboxChangeFreqAlert", log: "checkboxChangeFreqLog", alertField: "changeFrequencyAlert", logField: "changeFrequencyLogging" },
        { alert: "checkboxChargingStatusAlert", log: "checkboxChargingStatusLog", alertField: "chargingStatusAlert", logField: "chargingStatusLogging" },
        { alert: "checkboxTempAlertAlert", log: "checkboxTempAlertLog", alertField: "tempAlertAlert", logField: "tempAlertLogging" }
    ]

    color: "transparent"
    radius: 3 * widthScale

    // ---- Texts
    function changeTranslator() {
        console.log("------------------ run changeTranslator function ---------------------")
        txtHeaderTitle.text = settingQML.windowName_ProjectProperties
        subGeneralTabButton = qsTr(mtGeneralTabButton)
        subMonitorTabButton = qsTr(mtMonitorTabButton)
        subShowTabButton = qsTr(mtShowTabButton)
        subApplyButton = qsTr(mtApplyButton)
        subCloseButton = qsTr(mtCloseButton)
        subDialogTitle = qsTr(mtDialogTitle)
        subErrorPasswordLength = qsTr(mtErrorPasswordLength)
        subUserAccess = qsTr(mtlblUserAccess)
        subPassword = qsTr(mttxtPassword)
        subAccessPermission = qsTr(mtlblAccessPermission)
        subEditFunction = qsTr(mttxtEditFunction)
        subDeviceList = qsTr(mttxtDeviceList)
        subMonitor = qsTr(mttxtMonitor)
        subBlackRadioButton = qsTr(mtrbBGBlack)
        subWhiteRadioButton = qsTr(mtrbBGWhite)
        subBootUpWindow = qsTr(mtlblBootUpWindow)
        subBootUp = qsTr(mttxtBootUp)
        sublblMultiPoint = qsTr(mtlblMultiPoint)
        subtxtMultiPoint = qsTr(mttxtMultiPoint)
        subAlertLoggingDescription = qsTr(mtlblAlertLoggingDescription)
        subDescription = qsTr(mtlblDescription)
        subAlert = qsTr(mtlblAlert)
        subLogging = qsTr(mtlblLogging)
        subThrehold = qsTr(mtlblThrehold)
        subLowBattery = qsTr(mttxtLowBattery)
        subBars = qsTr(mtlblBars)
        subLowRFSignal = qsTr(mttxtLowRFSignal)
        subDBm = qsTr(mtlblDBm)
        subTxMute = qsTr(mttxtTxMute)
        subRxMute = qsTr(mttxtRxMute)
        subAntennaOvercurrent = qsTr(mttxtAntennaOvercurrent)
        subAfOverload = qsTr(mttxtAfOverload)
        subInterferenceAlert = qsTr(mttxtInterferenceAlert)
        subSwBackupFreq = qsTr(mttxtSwBackupFreq)
        subReboot = qsTr(mttxtReboot)
        subPower = qsTr(mttxtPower)
        subDeviceDetection = qsTr(mttxtDeviceDetection)
        subChangeFreq = qsTr(mttxtChangeFreq)
        subChargingStatus = qsTr(mttxtChargingStatus)
        subTempAlert = qsTr(mttxtTempAlert)
        subEventLoggingSetting = qsTr(mtlblEventLoggingSetting)
        subMaxFileSize = qsTr(mtlblMaxFileSize)
        subMaxFileDuration = qsTr(mtlblMaxFileDuration)
        subMaxDays = qsTr(mtlblMaxDays)
        subProjectInfoCategory = qsTr(mtProjectInfoCategory)
        subProjectName = qsTr(mtProjectName)
        subCustomerName = qsTr(mtCustomerName)
        subPointOfContacCategory = qsTr(mtPointOfContacCategory)
        subPOCName = qsTr(mtPOCName)
        subPOCAddress = qsTr(mtPOCAddress)
        subPOCPhone1 = qsTr(mtPOCPhone1)
        subPOCPhone2 = qsTr(mtPOCPhone2)
        subPOCFax = qsTr(mtPOCFax)
        subPOCEmail = qsTr(mtPOCEmail)
        subNotes = qsTr(mtNotes)
        subVenueInformation = qsTr(mtVenueInformation)
        subVenueName = qsTr(mtVenueName)
        subVenueStreetAddress = qsTr(mtVenueStreetAddress)
        subVenueCity = qsTr(mtVenueCity)
        subVenueState = qsTr(mtVenueState)
        subVenuePostalCode = qsTr(mtVenuePostalCode)
        subVenueCountry = qsTr(mtVenueCountry)
        subVenuePhone = qsTr(mtVenuePhone)
        subVenueFax = qsTr(mtVenueFax)
        subVenueEmail = qsTr(mtVenueEmail)
    }

    // ---- Loading
    function initialization() {
        rootPreferencess.firstLoadWindown = !rootPreferencess.firstLoadWindown
    }

    function isMonitorOnlyState() {
        return !checkBoxEditFunction.checked && !checkBoxUnitList.checked && checkBoxMonitor.checked
    }

    function setBootUpBoxQuietly(checked) {
        quietControls = true
        checkBoxBootUpWindow.checked = checked
        quietControls = false
    }

    function showBackground(white) {
        if (white)
            rbBGWhite.checked = true
        else
            rbBGBlack.checked = true
        isAndRadio = white
        windowMonitorSetting.bgColor = white ? 1 : 0
        appController.setBgColorOfMonitor(white)
    }

    // Fills the General and Monitor tabs from a fresh edit copy. The stored
    // values are read first: the rules the boxes run while they are set
    // change the copy, and each step must show what was stored.
    function loadControls() {
        modelData = appController.getPreferenceInfor()
        monitorArray = appController.getPrefernecePageList()
        var stored = {
            editFunction: modelData.editFunction, deviceList: modelData.deviceList, monitor: modelData.monitor,
            bgColor: modelData.bgColor, monitorPageChk: modelData.monitorPageChk
        }

        clearPasswordField()
        checkBoxPassword.checked = modelData.password !== 0

        if (stored.editFunction === 0) {
            rectBoxUnitList.enabled = true
            rectBoxMonitor.enabled = true
            checkBoxEditFunction.checked = false
        } else {
            rectBoxEditFunction.enabled = true
            checkBoxEditFunction.checked = true
            rectBoxUnitList.enabled = false
            rectBoxMonitor.enabled = false
            checkBoxUnitList.checked = false
            checkBoxMonitor.checked = false
        }

        if (stored.monitor !== 0 && stored.deviceList !== 0) {
            checkBoxMonitor.checked = true
            checkBoxUnitList.checked = true
        } else if (stored.monitor === 1 && stored.deviceList === 0) {
            checkBoxMonitor.checked = true
            checkBoxUnitList.checked = false
            appController.updateOnlyMonitorMode()
        }

        modelData.bgColor = stored.bgColor
        showBackground(stored.bgColor === 1)

        // The start-up page counts only in the monitor-only state; otherwise
        // the box shows cleared and the copy keeps its flag.
        if (isMonitorOnlyState())
            checkBoxBootUpWindow.checked = stored.monitorPageChk !== 0
        else
            setBootUpBoxQuietly(false)
        modelData.monitorPageChk = stored.monitorPageChk
        checkBoxMultiPoint.checked = modelData.multiPoint !== 0

        for (var i = 0; i < alertBoxes.length; ++i) {
            var row = alertBoxes[i]
            findBox(row.alert).checked = modelData[row.alertField] !== 0
            findBox(row.log).checked = modelData[row.logField] !== 0
        }
        spinboxLowBattery.value = modelData.lowBatteryThreshold
        spinboxLowRFSignal.value = modelData.lowRFSignalThreshold

        maxFileSizeArray = appController.getPreferenceMaxFileSize()
        maxFileDurationArray = appController.getPreferenceMaxFileDuration()
        maxDaysKeepFilesArray = appController.getPreferenceMaxDaysKeepFiles()
        recMonitorTab.currentValueMaxSize = modelData.maxFileSize
        recMonitorTab.currentValueMaxDuration = modelData.maxFileDuration
        recMonitorTab.currentValueMaxDayKeepFiles = modelData.maxFileDaysToKeepFiles
        txtMaxFileSizeSelectedItem.text = String(modelData.maxFileSize)
        txtMaxFileDurationSelectedItem.text = String(modelData.maxFileDuration)
        txtMaxDaysSelectedItem.text = String(modelData.maxFileDaysToKeepFiles)
    }

    function findBox(name) {
        var boxes = [
            checkboxLowBatteryAlert, checkboxLowBatteryLog, checkboxLowRFSignalAlert, checkboxLowRFSignalLog,
            checkboxTxMuteAlert, checkboxTxMuteLog, checkboxRxMuteAlert, checkboxRxMuteLog,
            checkboxAntennaOvercurrentAlert, checkboxAntennaOvercurrentLog, checkboxAfOverloadAlert,
            checkboxAfOverloadLog, checkboxInterAlertAlert, checkboxInterAlertLog, checkboxSwBackupFreqAlert,
            checkboxSwBackupFreqLog, checkboxRebootAlert, checkboxRebootLog, checkboxPowerAlert, checkboxPowerLog,
            checkboxDeviceDetectAlert, checkboxDeviceDetectLog, checkboxChangeFreqAlert, checkboxChangeFreqLog,
            checkboxChargingStatusAlert, checkboxChargingStatusLog, checkboxTempAlertAlert, checkboxTempAlertLog
        ]
        for (var i = 0; i < boxes.length; ++i) {
            if (boxes[i].objectName === name)
                return boxes[i]
        }
        return null
    }

    function bootUpPageText(pageId) {
        return pageId === -1 ? "" : appController.getCurrentPageNameOfMonitor(pageId)
    }

    function opened() {
        isAndRadio = false
        modelData = appController.getPreferenceInfor()
        txtBootUpSelectedItem.text = bootUpPageText(modelData.monitorPageID)
        appController.projectpropertiesRunningInitial()
        projectPropertiesRunning = appController.ProjectPropertiesRunning
        initialization()
        isChanged = false
    }

    function visibilityChanged() {
        if (visible)
            opened()
        else
            clearPasswordField()
        settingQML.isMultiPointEnable = appController.getMultiPointChecked()
        updateWindowsSize(true)
    }

    function updateWindowsSize(needUpdatePos) {
        if (isMinimized) {
            windowProjectProperties.height = titleBar.height
            return
        }
        var screen = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
        var left = appController.getPosXOfSelectedScreen(screen)
        var top = appController.getPosYOfSelectedScreen(screen)
        var w = appController.getWidthOfSelectedScreen(screen)
        var h = appController.getHeightOfSelectedScreen(screen)
        windowProjectProperties.width = w <= 710 * widthScale ? w : 710 * widthScale
        var windowHeight = h <= 710 * heightScale ? h : 710 * heightScale
        if (isMacOS)
            windowHeight -= macOSTitleBarHeight
        windowProjectProperties.height = windowHeight
        if (needUpdatePos === true) {
            windowProjectProperties.x = left + w / 2 - windowProjectProperties.width / 2
            windowProjectProperties.y = top + h / 2 - windowProjectProperties.height / 2
        }
    }

    // ---- Controller reactions
    function readModes() {
        isLimitMode = appController.checkLimitMode()
        mfBaseScreen.isOnlyMonitor = appController.checkOnlyMonitor()
    }

    function projectChanged() {
        txtBootUpSelectedItem.text = ""
        modelData = appController.getPreferenceInfor()
        initialization()
        readModes()
        appController.projectpropertiesRunningInitial()
        projectPropertiesRunning = appController.ProjectPropertiesRunning
        initialization()
        // The title shows the project just loaded.
        settingQML.projectName = settingQML.projectTitle(appController.ProjectPropertiesRunning.projectname)
        isChanged = false
    }

    // Leaving the limit mode: the stored preferences with the edit function
    // on, taken from a fresh copy so that abandoned edits are not stored.
    function switchedToFullMode() {
        modelData = appController.getPreferenceInfor()
        modelData.editFunction = 1
        modelData.monitor = 0
        modelData.deviceList = 0
        modelData.bgColor = 0
        windowMonitorSetting.bgColor = 0
        appController.setBgColorOfMonitor(false)
        appController.savePreferenceInfo()
        appController.refreshUILimitMode()
    }

    function modeChanged() {
        isLimitMode = appController.checkLimitMode()
        if (modelData.editFunction !== 0 || modelData.deviceList !== 0)
            modelData.bgColor = 0
    }

    function bgColorOfOnlyMonitor() {
        if (!mfBaseScreen.isOnlyMonitor)
            return
        windowMonitorSetting.bgColor = isAndRadio ? 1 : 0
        appController.setBgColorOfMonitor(isAndRadio)
    }

    function limitModeChanged() {
        bar.currentIndex = isLimitMode ? 2 : 0
    }

    // ---- Message boxes
    function showMessage(name, title, message, withCancel, onAccepted, onRejected) {
        isLockScreen = true
        var box = confirmDialog.createObject(recProjectProperties.parent, {
                                                 objectName: name, title: title, message: message,
                                                 btnCancelVisible: withCancel
                                             })
        confirmDlObj = box
        box.accepted.connect(function () {
            isLockScreen = false
            confirmDlObj = null
            box.visible = false
            box.destroy()
            if (onAccepted)
                onAccepted()
        })
        box.rejected.connect(function () {
            isLockScreen = false
            confirmDlObj = null
            box.visible = false
            box.destroy()
            if (onRejected)
                onRejected()
        })
        return box
    }

    // ---- Apply and closing
    function passwordAcceptable() {
        if (!passwordchecked)
            return true
        if (currPwdLength >= 4)
            return true
        return txtPasswordSetting.text === "" && appController.hasEditLockPassword()
    }

    function hideDialog() {
        windowProjectProperties.isCheckOnClosing = false
        windowProjectProperties.visible = false
        clearPasswordField()
    }

    function apply() {
        applyMouseArea.forceActiveFocus()
        if (isLockScreen)
            return
        if (!passwordAcceptable()) {
            showMessage("passwordLengthBox", subDialogTitle, subErrorPasswordLength, false)
            return
        }
        if (!checkBoxUnitList.checked && checkBoxMonitor.checked)
            modelData.monitor = 1
        windowMonitorSetting.bgColor = isAndRadio ? 1 : 0
        appController.setBgColorOfMonitor(isAndRadio)
        if (!appController.savePreferenceInfo()) {
            showMessage("updateFailBox", subDialogTitle, settingQML.mtUpdateFail, false)
            return
        }
        appController.saveProjectProperties(false)
        settingQML.projectName = settingQML.projectTitle(projectPropertiesRunning.projectname)
        isChanged = false
        settingQML.isMultiPointEnable = appController.getMultiPointChecked()
        appController.refreshUILimitMode()
        if (checkBoxMonitor.checked)
            hideDialog()
    }

    function discardAndHide() {
        appController.projectpropertiesRunningInitial()
        projectPropertiesRunning = appController.ProjectPropertiesRunning
        isChanged = false
        hideDialog()
    }

    function askBeforeClosing() {
        showMessage("confirmCloseBox", strConfirmDlgTitle, strConfirmApplySetting, true, discardAndHide)
    }

    function closeClicked() {
        if (!isChanged)
            hideDialog()
        else if (!isLockScreen)
            askBeforeClosing()
    }

    function onClosing() {
        if (isChanged) {
            if (!isLockScreen)
                askBeforeClosing()
        } else {
            hideDialog()
            isChanged = false
        }
    }

    function toggleMinimized() {
        if (isMinimized) {
            isMinimized = false
            updateWindowsSize(true)
            imgTooglePreference.source = "qrc:/resource/Double_Up.png"
            applyBtn.visible = true
            closeBtn.visible = true
        } else {
            isMinimized = true
            updateWindowsSize(false)
            imgTooglePreference.source = "qrc:/resource/Double_Down.png"
            applyBtn.visible = false
            closeBtn.visible = false
        }
    }

    // ---- General tab
    // Empties the password field without touching the edit copy.
    function clearPasswordField() {
        txtPasswordSetting.text = ""
        currPwdLength = 0
        passwordTyped = false
    }

    function passwordBoxChanged(checked) {
        passwordchecked = checked
        if (quietControls)
            return
        isChanged = true
        modelData.password = checked ? 1 : 0
    }

    function passwordTextChanged() {
        currPwdLength = txtPasswordSetting.text.trim().length
        if (txtPasswordSetting.text !== "") {
            passwordTyped = true
            isChanged = true
        }
    }

    function passwordEditingFinished() {
        console.log("txtPasswordSetting.onEditingFinished")
        if (isLockScreen || !checkBoxPassword.checked)
            return
        var text = txtPasswordSetting.text
        if (text.trim().length < 4) {
            showMessage("passwordLengthBox", subDialogTitle, subErrorPasswordLength, false, function () {
                txtPasswordSetting.forceActiveFocus()
            })
            return
        }
        if (!passwordTyped)
            return
        passwordTyped = false
        appController.setEditLockPassword(text)
        isChanged = true
    }

    function resetBackgroundToBlack() {
        rbBGBlack.checked = true
        modelData.bgColor = 0
        isAndRadio = false
    }

    function editFunctionChanged(checked) {
        var value = checked ? 1 : 0
        if (value !== modelData.editFunction) {
            isChanged = true
            modelData.editFunction = value
        }
        if (!checked) {
            rectBoxUnitList.enabled = true
            checkBoxUnitList.checked = true
            rectBoxMonitor.enabled = true
            checkBoxMonitor.checked = true
            modelData.monitor = 1
        } else {
            rectBoxUnitList.enabled = false
            rectBoxMonitor.enabled = false
            checkBoxMonitor.checked = false
            checkBoxUnitList.checked = false
        }
        resetBackgroundToBlack()
    }

    function deviceListChanged(checked) {
        isChanged = true
        modelData.deviceList = checked ? 1 : 0
        if (checked) {
            checkBoxMonitor.checked = true
            modelData.monitor = 1
            resetBackgroundToBlack()
        }
    }

    function monitorChanged(checked) {
        isChanged = true
        modelData.monitor = checked ? 1 : 0
        if (!checked && checkBoxUnitList.checked)
            checkBoxUnitList.checked = false
    }

    function chooseBackground(white) {
        isChanged = true
        modelData.bgColor = white ? 1 : 0
        isAndRadio = white
    }

    function bootUpBoxChanged(checked) {
        if (quietControls)
            return
        modelData.monitorPageChk = checked ? 1 : 0
        isChanged = true
    }

    function openBootUpMenu() {
        console.log("page list: " + appController.getPrefernecePageList())
        menuBootUpWindow.open()
    }

    function chooseBootUpPage(page, index) {
        console.log("choose monitor " + page + " with index = " + index)
        txtBootUpSelectedItem.text = page.pageName
        recGeneralTab.bootupindex = page.id
        modelData.monitorPageID = page.id
        isChanged = true
        menuBootUpWindow.close()
    }

    function multiPointChanged(checked) {
        modelData.multiPoint = checked ? 1 : 0
        isChanged = true
    }

    // ---- Monitor tab
    function setPreferenceFlag(field, checked) {
        isChanged = true
        modelData[field] = checked ? 1 : 0
    }

    function setPreferenceField(field, value) {
        if (modelData[field] === value)
            return
        isChanged = true
        modelData[field] = value
    }

    function chooseLogLimit(key, item, menu) {
        var number = parseInt(item, 10)
        var current = key === "size" ? recMonitorTab.currentValueMaxSize
                    : key === "duration" ? recMonitorTab.currentValueMaxDuration
                    : recMonitorTab.currentValueMaxDayKeepFiles
        if (number !== current) {
            if (key === "size") {
                txtMaxFileSizeSelectedItem.text = item
                recMonitorTab.currentValueMaxSize = number
            } else if (key === "duration") {
                txtMaxFileDurationSelectedItem.text = item
                recMonitorTab.currentValueMaxDuration = number
            } else {
                txtMaxDaysSelectedItem.text = item
                recMonitorTab.currentValueMaxDayKeepFiles = number
            }
            isChanged = true
        }
        menu.close()
    }

    // ---- Show tab
    function showField(field) {
        var record = projectPropertiesRunning
        if (!record || record[field] === undefined || record[field] === null)
            return ""
        return String(record[field])
    }

    // A stored value longer than the limit is shown whole.
    function lengthLimit(limit, value) {
        return Math.max(limit, value.length)
    }

    // Stores an input's trimmed text, only when the user changed it since
    // the input took the focus (a long or foreign stored value stays as it
    // is unless the field is edited).
    function commitShowField(input, field) {
        if (!projectPropertiesRunning || input.readOnly)
            return
        if (input.text === input.focusText)
            return
        var trimmed = input.text.trim()
        input.focusText = input.text
        if (trimmed !== showField(field)) {
            projectPropertiesRunning[field] = trimmed
            isChanged = true
        }
    }

    // Puts an earlier text back as an edit, so that the input keeps
    // following its record field.
    function restoreText(input, text) {
        restoringText = true
        input.remove(0, input.length)
        input.insert(0, text)
        restoringText = false
    }

    // Checks of a multi-line input after each change the user makes: ASCII
    // only (the cursor goes back to where the refused insertion began) and
    // at most its limit in bytes.
    function checkMultiLine(input) {
        if (restoringText)
            return
        if (!input.activeFocus) {
            input.preText = input.text
            return
        }
        if (!/^[\x00-\x7F]*$/.test(input.text)) {
            var length = input.text.length
            var cursor = input.cursorPosition
            restoreText(input, input.preText)
            input.cursorPosition = Math.max(0, cursor - (length - input.text.length))
            console.log("refused text, cursor " + input.cursorPosition + " was " + cursor)
        }
        if (appController.getTextLengthInBytes(input.text) > input.maxLength) {
            restoreText(input, input.preText)
            input.cursorPosition = 0
        }
        input.preText = input.text
    }

    onVisibleChanged: visibilityChanged()
    onIsLimitModeChanged: limitModeChanged()

    Component.onCompleted: {
        changeTranslator()
        initialization()
        appController.getBootUpChecked()
        appController.getBootUpMonitorPageID()
        isChanged = false
    }

    Connections {
        target: appController
        function onLanguageChanged() { recProjectProperties.changeTranslator() }
        function onRefreshProjectChanged() { recProjectProperties.projectChanged() }
        function onRefreshOpenProjectChanged() { recProjectProperties.readModes() }
        function onRefreshProjectWhenNewProject() { recProjectProperties.readModes() }
        function onRefreshSwitchToFullMode() { recProjectProperties.readModes() }
        function onRefreshSwitchModeChange() { recProjectProperties.modeChanged() }
        function onRefreshBgColorOfOnlyMonitor() { recProjectProperties.bgColorOfOnlyMonitor() }
    }

    Connections {
        target: appController
        function onRefreshSwitchToFullMode() { recProjectProperties.switchedToFullMode() }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 350 * widthScale
        }
    }

    Rectangle {
        id: rootPreferencess
        objectName: "rootPreferencess"
        property bool firstLoadWindown: false
        anchors.fill: parent
        color: "#3D474C"

        onFirstLoadWindownChanged: recProjectProperties.loadControls()

        Rectangle {
            id: titleBar
            objectName: "titleBar"
            width: parent.width
            height: isMacOS ? 0 : baseButtonHeight + rootPreferencess.radius
            visible: !isMacOS
            color: "#202A32"

            MouseArea {
                id: dragArea
                objectName: "dragArea"
                property point clickPos: Qt.point(0, 0)
                anchors.fill: parent
                onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
                    var dx = mouse.x - clickPos.x
                    var dy = mouse.y - clickPos.y
                    windowProjectProperties.x = windowProjectProperties.x + dx
                    windowProjectProperties.y = windowProjectProperties.y + dy
                }
                onReleased: recProjectProperties.updateWindowsSize(false)
            }

            Rectangle {
                width: parent.width
                height: baseButtonHeight
                y: rootPreferencess.radius
                color: "#202A32"

                Text {
                    id: txtHeaderTitle
                    objectName: "txtHeaderTitle"
                    x: 10 * widthScale
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                }

                Image {
                    id: imgTooglePreference
                    objectName: "imgTooglePreference"
                    width: 15 * widthScale
                    height: 15 * heightScale
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: imgDeviceSettingCloseButton.left
                    anchors.rightMargin: 5 * widthScale
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    source: "qrc:/resource/Double_Up.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: recProjectProperties.toggleMinimized()
                    }
                }

                Image {
                    id: imgDeviceSettingCloseButton
                    objectName: "imgDeviceSettingCloseButton"
                    height: parent.height
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/CloseIcon.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: recProjectProperties.onClosing()
                    }
                }
            }
        }

        Rectangle {
            id: recMain
            objectName: "recMain"
            y: titleBar.y + titleBar.height
            width: parent.width
            height: parent.height - (titleBar.y + titleBar.height) - rootPreferencess.radius
            color: "#3D474C"
            enabled: !isLockScreen

            TabBar {
                id: bar
                objectName: "bar"
                x: recMain.border.width
                y: recMain.border.width
                width: recMain.width - 2 * recMain.border.width
                height: 30 * heightScale
                spacing: 0
                font.pixelSize: normalFontSize
                background: Rectangle { color: "transparent" }

                TabButton {
                    id: preferenceGeneralTabButton
                    objectName: "preferenceGeneralTabButton"
                    height: bar.height
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1.0
                    background: Rectangle { color: preferenceGeneralTabButton.checked ? "#3D474C" : "#2A373E" }
                    contentItem: Label {
                        text: subGeneralTabButton
                        font: preferenceGeneralTabButton.font
                        color: preferenceGeneralTabButton.checked ? "#ffffff" : "#606569"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                TabButton {
                    id: preferenceMonitorTabButton
                    objectName: "preferenceMonitorTabButton"
                    height: bar.height
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1.0
                    background: Rectangle { color: preferenceMonitorTabButton.checked ? "#3D474C" : "#2A373E" }
                    contentItem: Label {
                        text: subMonitorTabButton
                        font: preferenceMonitorTabButton.font
                        color: preferenceMonitorTabButton.checked ? "#ffffff" : "#606569"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                TabButton {
                    id: showProjectInfoTabButton
                    objectName: "showProjectInfoTabButton"
                    height: bar.height
                    background: Rectangle { color: showProjectInfoTabButton.checked ? "#3D474C" : "#2A373E" }
                    contentItem: Label {
                        text: subShowTabButton
                        font: showProjectInfoTabButton.font
                        color: showProjectInfoTabButton.checked ? "#ffffff" : "#606569"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            StackLayout {
                id: contentPreferenceTab
                objectName: "contentPreferenceTab"
                x: 0
                y: bar.y + bar.height
                width: recMain.width - 2 * recMain.border.width
                height: recMain.height - bar.height - 2 * recMain.border.width
                currentIndex: bar.currentIndex

                // ---- General
                Item {
                    id: generalItem
                    objectName: "generalItem"

                    Flickable {
                        id: flkGeneralItem
                        objectName: "flkGeneralItem"
                        anchors.fill: parent
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentHeight: isMinimized ? 0 : recGeneralTab.height

                        Rectangle {
                            id: recGeneralTab
                            objectName: "recGeneralTab"
                            property int bootupindex: 0
                            width: flkGeneralItem.width
                            height: heightOfContent - titleBar.height
                            color: "transparent"
                            clip: true

                            onBootupindexChanged: modelData.monitorPageID = bootupindex

                            Rectangle {
                                id: recPassWordSetting
                                anchors.fill: parent
                                color: "#3D474C"
                                radius: 3 * widthScale

                                Item {
                                    id: generalDescription
                                    objectName: "generalDescription"
                                    width: parent.width * 0.9
                                    height: parent.height * 0.7
                                    anchors.horizontalCenter: parent.horizontalCenter

                                    Text {
                                        id: lblUserAccess
                                        objectName: "lblUserAccess"
                                        x: 0
                                        y: buttonHeight
                                        text: subUserAccess
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                    }
                                    Rectangle {
                                        id: rectBoxPassword
                                        x: lblUserAccess.x + 20 * widthScale
                                        y: lblUserAccess.y + lblUserAccess.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        CustomCheckbox {
                                            id: checkBoxPassword
                                            objectName: "checkBoxPassword"
                                            anchors.centerIn: parent
                                            onCheckedChanged: recProjectProperties.passwordBoxChanged(checked)
                                        }
                                    }
                                    Text {
                                        id: txtPassword
                                        objectName: "txtPassword"
                                        x: rectBoxPassword.x + rectBoxPassword.width + 14 * widthScale
                                        anchors.verticalCenter: rectBoxPassword.verticalCenter
                                        text: subPassword
                                        color: "white"
                                        font.pixelSize: boldFontSize
                                    }
                                    Rectangle {
                                        id: recPassword
                                        objectName: "recPassword"
                                        x: txtPassword.x + txtPassword.width + 100 * widthScale
                                        anchors.verticalCenter: txtPassword.verticalCenter
                                        width: 150 * widthScale
                                        height: baseSmallButtonHeight
                                        color: "transparent"
                                        border.color: "white"
                                        border.width: 1 * widthScale
                                        clip: true
                                        visible: checkBoxPassword.checked
                                        enabled: checkBoxPassword.checked
                                        CustomGiveFocusOnCompleteTextInput {
                                            id: txtPasswordSetting
                                            objectName: "txtPasswordSetting"
                                            anchors.fill: parent
                                            anchors.leftMargin: 5 * widthScale
                                            verticalAlignment: TextInput.AlignVCenter
                                            horizontalAlignment: TextInput.AlignLeft
                                            color: baseTextColor
                                            font.pixelSize: normalFontSize
                                            echoMode: TextInput.Password
                                            maximumLength: 8
                                            validator: RegExpValidator { regExp: /[0-9a-zA-Z]+/ }
                                            onTextChanged: recProjectProperties.passwordTextChanged()
                                            onEditingFinished: recProjectProperties.passwordEditingFinished()
                                        }
                                    }
                                    Text {
                                        id: lblAccessPermission
                                        objectName: "lblAccessPermission"
                                        x: 0
                                        y: txtPassword.y + txtPassword.height + distanceMarginHeight
                                        text: subAccessPermission
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                    }
                                    Rectangle {
                                        id: rectBoxEditFunction
                                        objectName: "rectBoxEditFunction"
                                        x: lblAccessPermission.x + 20 * widthScale
                                        y: lblAccessPermission.y + lblAccessPermission.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        CustomCheckbox {
                                            id: checkBoxEditFunction
                                            objectName: "checkBoxEditFunction"
                                            anchors.centerIn: parent
                                            onCheckedChanged: recProjectProperties.editFunctionChanged(checked)
                                        }
                                    }
                                    Text {
                                        id: txtEditFunction
                                        objectName: "txtEditFunction"
                                        x: txtPassword.x
                                        anchors.verticalCenter: rectBoxEditFunction.verticalCenter
                                        text: subEditFunction
                                        color: "white"
                                        font.pixelSize: boldFontSize
                                    }
                                    Rectangle {
                                        id: rectBoxUnitList
                                        objectName: "rectBoxUnitList"
                                        x: rectBoxEditFunction.x
                                        y: rectBoxEditFunction.y + rectBoxEditFunction.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        CustomCheckbox {
                                            id: checkBoxUnitList
                                            objectName: "checkBoxUnitList"
                                            anchors.centerIn: parent
                                            onCheckedChanged: recProjectProperties.deviceListChanged(checked)
                                        }
                                        Rectangle {
                                            id: recDisableUnitListCheckbox
                                            objectName: "recDisableUnitListCheckbox"
                                            anchors.fill: parent
                                            color: "gray"
                                            opacity: 0.7
                                            visible: !rectBoxUnitList.enabled
                                            MouseArea { anchors.fill: parent }
                                        }
                                    }
                                    Text {
                                        id: txtDeviceList
                                        objectName: "txtDeviceList"
                                        x: txtPassword.x
                                        anchors.verticalCenter: rectBoxUnitList.verticalCenter
                                        text: subDeviceList
                                        color: rectBoxUnitList.enabled ? "white" : "#69737c"
                                        font.pixelSize: boldFontSize
                                    }
                                    Rectangle {
                                        id: rectBoxMonitor
                                        objectName: "rectBoxMonitor"
                                        x: rectBoxEditFunction.x
                                        y: rectBoxUnitList.y + rectBoxUnitList.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        CustomCheckbox {
                                            id: checkBoxMonitor
                                            objectName: "checkBoxMonitor"
                                            anchors.centerIn: parent
                                            enabled: false
                                            onCheckedChanged: recProjectProperties.monitorChanged(checked)
                                        }
                                        Rectangle {
                                            id: recDisableMonitorCheckbox
                                            objectName: "recDisableMonitorCheckbox"
                                            anchors.fill: parent
                                            color: "gray"
                                            opacity: 0.7
                                            visible: !rectBoxMonitor.enabled
                                        }
                                    }
                                    Text {
                                        id: txtMonitor
                                        objectName: "txtMonitor"
                                        x: txtPassword.x
                                        anchors.verticalCenter: rectBoxMonitor.verticalCenter
                                        text: subMonitor
                                        color: rectBoxMonitor.enabled ? "white" : "#69737c"
                                        font.pixelSize: boldFontSize
                                    }

                                    Rectangle {
                                        id: recBGColorSetting
                                        objectName: "recBGColorSetting"
                                        x: lblAccessPermission.x + 10 * widthScale
                                        y: txtMonitor.y + txtMonitor.height + distanceMarginHeight / 2
                                        width: parent.width / 2
                                        height: 20 * widthScale
                                        color: "transparent"
                                        enabled: rectBoxMonitor.enabled && !checkBoxUnitList.checked

                                        Column {
                                            anchors.fill: parent
                                            RadioButton {
                                                id: rbBGBlack
                                                objectName: "rbBGBlack"
                                                x: txtMonitor.x + txtMonitor.width - 50 * widthScale
                                                height: recBGColorSetting.height
                                                checked: true
                                                opacity: recBGColorSetting.enabled ? 1 : 0.3
                                                text: subBlackRadioButton
                                                font.pixelSize: normalFontSize
                                                indicator: Rectangle {
                                                    implicitWidth: 15 * heightScale
                                                    implicitHeight: 15 * heightScale
                                                    x: rbBGBlack.leftPadding
                                                    y: rbBGBlack.height / 2 - height / 2
                                                    radius: width / 2
                                                    color: "transparent"
                                                    border.color: cl
                                                    border.width: 1 * widthScale
                                                    Rectangle {
                                                        width: parent.height * 2 / 5
                                                        height: width
                                                        anchors.centerIn: parent
                                                        radius: height / 2
                                                        color: cl
                                                        visible: rbBGBlack.checked
                                                    }
                                                }
                                                contentItem: Text {
                                                    leftPadding: rbBGBlack.indicator.width + rbBGBlack.spacing
                                                    text: rbBGBlack.text
                                                    font: rbBGBlack.font
                                                    color: baseTextColor
                                                    opacity: rbBGBlack.enabled ? 1 : 0.3
                                                    verticalAlignment: Text.AlignVCenter
                                                }
                                                onClicked: recProjectProperties.chooseBackground(false)
                                            }
                                            RadioButton {
                                                id: rbBGWhite
                                                objectName: "rbBGWhite"
                                                x: txtMonitor.x + txtMonitor.width - 50 * widthScale
                                                height: recBGColorSetting.height
                                                opacity: recBGColorSetting.enabled ? 1 : 0.3
                                                text: subWhiteRadioButton
                                                font.pixelSize: normalFontSize
                                                indicator: Rectangle {
                                                    implicitWidth: 15 * heightScale
                                                    implicitHeight: 15 * heightScale
                                                    x: rbBGWhite.leftPadding
                                                    y: rbBGWhite.height / 2 - height / 2
                                                    radius: width / 2
                                                    color: "transparent"
                                                    border.color: cl
                                                    border.width: 1 * widthScale
                                                    Rectangle {
                                                        width: parent.height * 2 / 5
                                                        height: width
                                                        anchors.centerIn: parent
                                                        radius: height / 2
                                                        color: cl
                                                        visible: rbBGWhite.checked
                                                    }
                                                }
                                                contentItem: Text {
                                                    leftPadding: rbBGWhite.indicator.width + rbBGWhite.spacing
                                                    text: rbBGWhite.text
                                                    font: rbBGWhite.font
                                                    color: baseTextColor
                                                    opacity: rbBGWhite.enabled ? 1 : 0.3
                                                    verticalAlignment: Text.AlignVCenter
                                                }
                                                onClicked: recProjectProperties.chooseBackground(true)
                                            }
                                        }
                                    }

                                    Text {
                                        id: lblBootUpWindow
                                        objectName: "lblBootUpWindow"
                                        x: 0
                                        y: recBGColorSetting.y + recBGColorSetting.height + 1.5 * distanceMarginHeight
                                        text: subBootUpWindow
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                    }
                                    Rectangle {
                                        id: rectBoxBootUpWindow
                                        objectName: "rectBoxBootUpWindow"
                                        x: lblBootUpWindow.x + 20 * widthScale
                                        y: lblBootUpWindow.y + lblBootUpWindow.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        enabled: rectBoxMonitor.enabled && checkBoxMonitor.checked && !checkBoxUnitList.checked
                                        CustomCheckbox {
                                            id: checkBoxBootUpWindow
                                            objectName: "checkBoxBootUpWindow"
                                            anchors.centerIn: parent
                                            onCheckedChanged: recProjectProperties.bootUpBoxChanged(checked)
                                        }
                                        Rectangle {
                                            id: recDisableBootUpWindowCheckbox
                                            objectName: "recDisableBootUpWindowCheckbox"
                                            anchors.fill: parent
                                            color: "gray"
                                            opacity: 0.7
                                            visible: !rectBoxBootUpWindow.enabled && !isLockScreen
                                        }
                                    }
                                    Text {
                                        id: txtBootUp
                                        objectName: "txtBootUp"
                                        x: txtPassword.x
                                        anchors.verticalCenter: rectBoxBootUpWindow.verticalCenter
                                        text: subBootUp
                                        color: rectBoxBootUpWindow.enabled ? "white" : "#69737c"
                                        font.pixelSize: boldFontSize
                                    }
                                    Rectangle {
                                        id: recBootUpSelectedItem
                                        objectName: "recBootUpSelectedItem"
                                        x: recPassword.x
                                        anchors.verticalCenter: rectBoxBootUpWindow.verticalCenter
                                        width: recPassword.width
                                        height: baseSmallButtonHeight
                                        enabled: checkBoxBootUpWindow.checked && rectBoxBootUpWindow.enabled
                                        color: enabled ? "#3D474C" : "gray"
                                        border.color: "white"
                                        border.width: 1 * widthScale
                                        radius: 2 * widthScale
                                        Text {
                                            id: txtBootUpSelectedItem
                                            objectName: "txtBootUpSelectedItem"
                                            x: 10 * widthScale
                                            anchors.verticalCenter: parent.verticalCenter
                                            color: baseTextColor
                                            font.pixelSize: normalFontSize
                                        }
                                        Rectangle {
                                            id: recDropdownButton
                                            anchors.right: parent.right
                                            width: 20 * widthScale
                                            height: parent.height
                                            color: "transparent"
                                            radius: 2 * widthScale
                                            Image {
                                                id: imgDropdownButton
                                                anchors.centerIn: parent
                                                width: parent.width / 2
                                                height: width
                                                fillMode: Image.PreserveAspectFit
                                                source: "qrc:/resource/Open_Unit.png"
                                            }
                                        }
                                        MouseArea {
                                            anchors.fill: parent
                                            onClicked: recProjectProperties.openBootUpMenu()
                                        }
                                    }
                                    Menu {
                                        id: menuBootUpWindow
                                        objectName: "menuBootUpWindow"
                                        x: recPassword.x
                                        y: recBootUpSelectedItem.y + recBootUpSelectedItem.height
                                        width: contentItem.width
                                        height: contentItem.height
                                        padding: 0
                                        background: Rectangle { color: "transparent" }
                                        contentItem: Rectangle {
                                            id: recComboboxBootUpWindow
                                            width: recPassword.width
                                            height: lvComboboxBootUp.height
                                            color: "transparent"
                                            clip: true
                                            ListView {
                                                id: lvComboboxBootUp
                                                objectName: "lvComboboxBootUp"
                                                width: parent.width
                                                height: baseSmallButtonHeight * count
                                                boundsBehavior: Flickable.StopAtBounds
                                                model: recProjectProperties.monitorArray ? recProjectProperties.monitorArray : []
                                                delegate: Rectangle {
                                                    objectName: "bootUpRow" + index
                                                    width: lvComboboxBootUp.width
                                                    height: baseSmallButtonHeight
                                                    color: bootUpRowArea.containsMouse ? "#7da7b2" : "#ffffff"
                                                    Text {
                                                        x: 10 * widthScale
                                                        width: parent.width - 10 * widthScale
                                                        height: parent.height
                                                        verticalAlignment: Text.AlignVCenter
                                                        text: modelData.pageName
                                                        color: "#6d6d6d"
                                                        font.pixelSize: normalFontSize
                                                    }
                                                    MouseArea {
                                                        id: bootUpRowArea
                                                        anchors.fill: parent
                                                        hoverEnabled: true
                                                        onClicked: recProjectProperties.chooseBootUpPage(modelData, index)
                                                    }
                                                }
                                            }
                                        }
                                    }

                                    Text {
                                        id: lblMultiPoint
                                        objectName: "lblMultiPoint"
                                        x: 0
                                        y: txtBootUp.y + txtBootUp.height + distanceMarginHeight
                                        text: sublblMultiPoint
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                        opacity: 0.3
                                    }
                                    Rectangle {
                                        id: rectBoxMultiPoint
                                        objectName: "rectBoxMultiPoint"
                                        x: lblMultiPoint.x + 20 * widthScale
                                        y: lblMultiPoint.y + lblMultiPoint.height + distanceMarginHeight
                                        width: 15 * widthScale
                                        height: 15 * heightScale
                                        color: "transparent"
                                        opacity: 0.3
                                        enabled: false
                                        CustomCheckbox {
                                            id: checkBoxMultiPoint
                                            objectName: "checkBoxMultiPoint"
                                            anchors.centerIn: parent
                                            onCheckedChanged: recProjectProperties.multiPointChanged(checked)
                                        }
                                    }
                                    Text {
                                        id: txtMultiPoint
                                        objectName: "txtMultiPoint"
                                        x: txtPassword.x
                                        anchors.verticalCenter: rectBoxMultiPoint.verticalCenter
                                        text: subtxtMultiPoint
                                        color: "white"
                                        font.pixelSize: boldFontSize
                                        opacity: 0.3
                                    }
                                }
                            }
                        }
                    }
                    CustomScrollbar {
                        anchors.right: parent.right
                        height: parent.height
                        flickable: flkGeneralItem
                        handleSize: 10 * widthScale
                    }
                }

                // ---- Monitor
                Item {
                    id: monitorItem
                    objectName: "monitorItem"

                    Flickable {
                        id: flkMonitorItem
                        objectName: "flkMonitorItem"
                        anchors.fill: parent
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentHeight: isMinimized ? 0 : recMonitorTab.height

                        Rectangle {
                            id: recMonitorTab
                            objectName: "recMonitorTab"
                            property int rowHeight: 20 * heightScale
                            property int distanceRowHeight: 6 * heightScale
                            property int currentValueMaxSize: 0
                            property int currentValueMaxDuration: 0
                            property int currentValueMaxDayKeepFiles: 0
                            width: monitorItem.width
                            height: heightOfContent - titleBar.height
                            color: "transparent"
                            clip: true

                            onCurrentValueMaxSizeChanged: recProjectProperties.setPreferenceField("maxFileSize", currentValueMaxSize)
                            onCurrentValueMaxDurationChanged: recProjectProperties.setPreferenceField("maxFileDuration", currentValueMaxDuration)
                            onCurrentValueMaxDayKeepFilesChanged: recProjectProperties.setPreferenceField("maxFileDaysToKeepFiles", currentValueMaxDayKeepFiles)

                            Rectangle {
                                id: recMonitor
                                anchors.fill: parent
                                color: "#3D474C"

                                Item {
                                    id: logDescription
                                    width: parent.width * 0.9
                                    height: parent.height * 0.72
                                    anchors.horizontalCenter: parent.horizontalCenter

                                    Text {
                                        id: lblAlertAndLoggingDescription
                                        objectName: "lblAlertAndLoggingDescription"
                                        y: 10 * heightScale
                                        height: 30 * heightScale
                                        verticalAlignment: Text.AlignVCenter
                                        text: subAlertLoggingDescription
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                    }

                                    Item {
                                        id: rectListItem
                                        width: parent.width * 0.9
                                        height: parent.height * 0.9
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: lblAlertAndLoggingDescription.y + lblAlertAndLoggingDescription.height + recMonitorTab.distanceRowHeight

                                        Column {
                                            width: parent.width
                                            spacing: recMonitorTab.distanceRowHeight

                                            Row {
                                                width: parent.width
                                                Text {
                                                    width: parent.width / 3
                                                    text: subDescription
                                                    color: "white"
                                                    font.bold: true
                                                    font.pixelSize: boldFontSize
                                                }
                                                Text {
                                                    width: parent.width / 6
                                                    horizontalAlignment: Text.AlignHCenter
                                                    text: subAlert
                                                    color: "white"
                                                    font.bold: true
                                                    font.pixelSize: boldFontSize
                                                }
                                                Text {
                                                    width: parent.width / 6
                                                    horizontalAlignment: Text.AlignHCenter
                                                    text: subLogging
                                                    color: "white"
                                                    font.bold: true
                                                    font.pixelSize: boldFontSize
                                                }
                                                Text {
                                                    width: parent.width / 3
                                                    horizontalAlignment: Text.AlignHCenter
                                                    text: subThrehold
                                                    color: "white"
                                                    font.bold: true
                                                    font.pixelSize: boldFontSize
                                                }
                                            }

                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtLowBattery
                                objectName: "txtLowBattery"
                                width: parent.width / 3
                                text: subLowBattery
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxLowBatteryAlert
                                    objectName: "checkboxLowBatteryAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowBatteryAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxLowBatteryLog
                                    objectName: "checkboxLowBatteryLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowBatteryLogging", checked)
                                }
                            }
                            Item {
                                width: parent.width / 3
                                height: recMonitorTab.rowHeight + 5 * heightScale
                                anchors.verticalCenter: parent.verticalCenter
                                CustomSpinbox {
                                    id: spinboxLowBattery
                                    objectName: "spinboxLowBattery"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    height: parent.height
                                    min: 0
                                    max: 2
                                    onValueChanged: recProjectProperties.setPreferenceField("lowBatteryThreshold", value)
                                }
                                Text {
                                    id: lbSpinboxLowBattery
                                    objectName: "lbSpinboxLowBattery"
                                    anchors.left: spinboxLowBattery.right
                                    anchors.leftMargin: 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: subBars
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtLowRfSignal
                                objectName: "txtLowRfSignal"
                                width: parent.width / 3
                                text: subLowRFSignal
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxLowRFSignalAlert
                                    objectName: "checkboxLowRFSignalAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowRFSignalAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxLowRFSignalLog
                                    objectName: "checkboxLowRFSignalLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowRFSignalLogging", checked)
                                }
                            }
                            Item {
                                width: parent.width / 3
                                height: recMonitorTab.rowHeight + 5 * heightScale
                                anchors.verticalCenter: parent.verticalCenter
                                CustomSpinbox {
                                    id: spinboxLowRFSignal
                                    objectName: "spinboxLowRFSignal"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    height: parent.height
                                    min: -96
                                    max: -78
                                    value: -90
                                    onValueChanged: recProjectProperties.setPreferenceField("lowRFSignalThreshold", value)
                                }
                                Text {
                                    id: lbSpinboxRFSignal
                                    objectName: "lbSpinboxRFSignal"
                                    anchors.left: spinboxLowRFSignal.right
                                    anchors.leftMargin: 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: subDBm
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtTxMute
                                objectName: "txtTxMute"
                                width: parent.width / 3
                                text: subTxMute
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxTxMuteAlert
                                    objectName: "checkboxTxMuteAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("txMuteAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxTxMuteLog
                                    objectName: "checkboxTxMuteLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("txMuteLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtRxMute
                                objectName: "txtRxMute"
                                width: parent.width / 3
                                text: subRxMute
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxRxMuteAlert
                                    objectName: "checkboxRxMuteAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rxMuteAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxRxMuteLog
                                    objectName: "checkboxRxMuteLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rxMuteLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtAntennaOvercurrent
                                objectName: "txtAntennaOvercurrent"
                                width: parent.width / 3
                                text: subAntennaOvercurrent
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxAntennaOvercurrentAlert
                                    objectName: "checkboxAntennaOvercurrentAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("antennaAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxAntennaOvercurrentLog
                                    objectName: "checkboxAntennaOvercurrentLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("antennaLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtAfOverload
                                objectName: "txtAfOverload"
                                width: parent.width / 3
                                text: subAfOverload
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxAfOverloadAlert
                                    objectName: "checkboxAfOverloadAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("afOverloadAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxAfOverloadLog
                                    objectName: "checkboxAfOverloadLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("afOverloadLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtInterAlert
                                objectName: "txtInterAlert"
                                width: parent.width / 3
                                text: subInterferenceAlert
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxInterAlertAlert
                                    objectName: "checkboxInterAlertAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("interfenceAlertAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxInterAlertLog
                                    objectName: "checkboxInterAlertLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("interfenceAlertLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtSwBackupFreq
                                objectName: "txtSwBackupFreq"
                                width: parent.width / 3
                                text: subSwBackupFreq
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxSwBackupFreqAlert
                                    objectName: "checkboxSwBackupFreqAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("switchBackupFrequencyAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxSwBackupFreqLog
                                    objectName: "checkboxSwBackupFreqLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("switchBackupFrequencyLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtReboot
                                objectName: "txtReboot"
                                width: parent.width / 3
                                text: subReboot
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxRebootAlert
                                    objectName: "checkboxRebootAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rebootAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxRebootLog
                                    objectName: "checkboxRebootLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rebootLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtPower
                                objectName: "txtPower"
                                width: parent.width / 3
                                text: subPower
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxPowerAlert
                                    objectName: "checkboxPowerAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("powerAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxPowerLog
                                    objectName: "checkboxPowerLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("powerLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtDeviceDetect
                                objectName: "txtDeviceDetect"
                                width: parent.width / 3
                                text: subDeviceDetection
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxDeviceDetectAlert
                                    objectName: "checkboxDeviceDetectAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("deviceDetectionAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxDeviceDetectLog
                                    objectName: "checkboxDeviceDetectLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("deviceDetectionLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtChangeFreq
                                objectName: "txtChangeFreq"
                                width: parent.width / 3
                                text: subChangeFreq
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxChangeFreqAlert
                                    objectName: "checkboxChangeFreqAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("changeFrequencyAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxChangeFreqLog
                                    objectName: "checkboxChangeFreqLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("changeFrequencyLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtChargingStatus
                                objectName: "txtChargingStatus"
                                width: parent.width / 3
                                text: subChargingStatus
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxChargingStatusAlert
                                    objectName: "checkboxChargingStatusAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("chargingStatusAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxChargingStatusLog
                                    objectName: "checkboxChargingStatusLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("chargingStatusLogging", checked)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            height: recMonitorTab.rowHeight
                            Text {
                                id: txtTempAlert
                                objectName: "txtTempAlert"
                                width: parent.width / 3
                                text: subTempAlert
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxTempAlertAlert
                                    objectName: "checkboxTempAlertAlert"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("tempAlertAlert", checked)
                                }
                            }
                            Item {
                                width: parent.width / 6
                                height: parent.height
                                CustomCheckbox {
                                    id: checkboxTempAlertLog
                                    objectName: "checkboxTempAlertLog"
                                    anchors.centerIn: parent
                                    onCheckedChanged: recProjectProperties.setPreferenceFlag("tempAlertLogging", checked)
                                }
                            }
                        }
                                        }
                                    }
                                }

                                Item {
                                    id: logSetting
                                    width: parent.width * 0.9
                                    height: parent.height * 0.6
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: logDescription.y + logDescription.height

                                    Text {
                                        id: lblEventLoggingSetting
                                        objectName: "lblEventLoggingSetting"
                                        y: 20 * heightScale
                                        text: subEventLoggingSetting
                                        color: "white"
                                        font.bold: true
                                        font.underline: true
                                        font.pixelSize: largeFontSize
                                    }

                    Text {
                        id: lblMaxFileSize
                        objectName: "lblMaxFileSize"
                        x: lblEventLoggingSetting.x + 20 * widthScale
                        y: lblEventLoggingSetting.y + lblEventLoggingSetting.height + distanceMarginHeight
                        text: subMaxFileSize
                        color: "white"
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: recMaxFileSizeSelectedItem
                        objectName: "recMaxFileSizeSelectedItem"
                        x: lblMaxFileSize.x + distanceTextBox
                        y: lblMaxFileSize.y + lblMaxFileSize.height / 2 - height / 2
                        width: 150 * widthScale
                        height: baseSmallButtonHeight
                        color: "#3D474C"
                        border.color: "white"
                        border.width: 1 * widthScale
                        radius: 2 * widthScale
                        Text {
                            id: txtMaxFileSizeSelectedItem
                            objectName: "txtMaxFileSizeSelectedItem"
                            x: distanceText
                            anchors.verticalCenter: parent.verticalCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                        }
                        Rectangle {
                            id: recMaxFileSizeDropdownButton
                            anchors.right: parent.right
                            width: 20 * widthScale
                            height: parent.height
                            color: "transparent"
                            radius: 2 * widthScale
                            Image {
                                id: imgFileSizeDropdownButton
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: width
                                fillMode: Image.PreserveAspectFit
                                source: "qrc:/resource/Open_Unit.png"
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menuMaxFileSize.open()
                        }
                    }
                    Menu {
                        id: menuMaxFileSize
                        objectName: "menuMaxFileSize"
                        x: recMaxFileSizeSelectedItem.x
                        y: recMaxFileSizeSelectedItem.y + recMaxFileSizeSelectedItem.height
                        width: contentItem.width
                        height: contentItem.height
                        padding: 0
                        background: Rectangle { color: "transparent" }
                        contentItem: Rectangle {
                            id: recComboboxMaxFileSize
                            width: 150 * widthScale
                            height: lvComboboxMaxFileSize.height
                            color: "transparent"
                            clip: true
                            ListView {
                                id: lvComboboxMaxFileSize
                                objectName: "lvComboboxMaxFileSize"
                                width: parent.width
                                height: baseSmallButtonHeight * Math.min(5, count)
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                model: recProjectProperties.maxFileSizeArray
                                delegate: Rectangle {
                                    objectName: "lvComboboxMaxFileSizeRow" + index
                                    width: lvComboboxMaxFileSize.width
                                    height: baseSmallButtonHeight
                                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                                    Text {
                                        x: distanceText
                                        width: parent.width - distanceText
                                        height: parent.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: modelData
                                        color: "#6d6d6d"
                                        font.pixelSize: normalFontSize
                                    }
                                    MouseArea {
                                        id: rowArea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onClicked: recProjectProperties.chooseLogLimit("size", modelData, menuMaxFileSize)
                                    }
                                }
                            }
                            CustomScrollbar {
                                id: csMaxSizeList
                                anchors.right: parent.right
                                height: parent.height
                                flickable: lvComboboxMaxFileSize
                                handleSize: 10 * widthScale
                            }
                        }
                    }
                    Text {
                        id: lblMaxFileDuration
                        objectName: "lblMaxFileDuration"
                        x: lblEventLoggingSetting.x + 20 * widthScale
                        y: lblMaxFileSize.y + lblMaxFileSize.height + distanceMarginHeight
                        text: subMaxFileDuration
                        color: "white"
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: recMaxFileDurationSelectedItem
                        objectName: "recMaxFileDurationSelectedItem"
                        x: lblMaxFileDuration.x + distanceTextBox
                        y: lblMaxFileDuration.y + lblMaxFileDuration.height / 2 - height / 2
                        width: 150 * widthScale
                        height: baseSmallButtonHeight
                        color: "#3D474C"
                        border.color: "white"
                        border.width: 1 * widthScale
                        radius: 2 * widthScale
                        Text {
                            id: txtMaxFileDurationSelectedItem
                            objectName: "txtMaxFileDurationSelectedItem"
                            x: distanceText
                            anchors.verticalCenter: parent.verticalCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                        }
                        Rectangle {
                            id: recMaxFileDurationDropdownButton
                            anchors.right: parent.right
                            width: 20 * widthScale
                            height: parent.height
                            color: "transparent"
                            radius: 2 * widthScale
                            Image {
                                id: imgFileDurationDropdownButton
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: width
                                fillMode: Image.PreserveAspectFit
                                source: "qrc:/resource/Open_Unit.png"
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menuMaxFileDuration.open()
                        }
                    }
                    Menu {
                        id: menuMaxFileDuration
                        objectName: "menuMaxFileDuration"
                        x: recMaxFileDurationSelectedItem.x
                        y: recMaxFileDurationSelectedItem.y + recMaxFileDurationSelectedItem.height
                        width: contentItem.width
                        height: contentItem.height
                        padding: 0
                        background: Rectangle { color: "transparent" }
                        contentItem: Rectangle {
                            id: recComboboxMaxFileDuration
                            width: 150 * widthScale
                            height: lvComboboxMaxFileDuration.height
                            color: "transparent"
                            clip: true
                            ListView {
                                id: lvComboboxMaxFileDuration
                                objectName: "lvComboboxMaxFileDuration"
                                width: parent.width
                                height: baseSmallButtonHeight * Math.min(5, count)
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                model: recProjectProperties.maxFileDurationArray
                                delegate: Rectangle {
                                    objectName: "lvComboboxMaxFileDurationRow" + index
                                    width: lvComboboxMaxFileDuration.width
                                    height: baseSmallButtonHeight
                                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                                    Text {
                                        x: distanceText
                                        width: parent.width - distanceText
                                        height: parent.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: modelData
                                        color: "#6d6d6d"
                                        font.pixelSize: normalFontSize
                                    }
                                    MouseArea {
                                        id: rowArea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onClicked: recProjectProperties.chooseLogLimit("duration", modelData, menuMaxFileDuration)
                                    }
                                }
                            }
                            CustomScrollbar {
                                id: csMaxFileDuration
                                anchors.right: parent.right
                                height: parent.height
                                flickable: lvComboboxMaxFileDuration
                                handleSize: 10 * widthScale
                            }
                        }
                    }
                    Text {
                        id: lblMaxDaysDuration
                        objectName: "lblMaxDaysDuration"
                        x: lblEventLoggingSetting.x + 20 * widthScale
                        y: lblMaxFileDuration.y + lblMaxFileDuration.height + distanceMarginHeight
                        text: subMaxDays
                        color: "white"
                        font.pixelSize: boldFontSize
                    }
                    Rectangle {
                        id: recMaxDaysSelectedItem
                        objectName: "recMaxDaysSelectedItem"
                        x: lblMaxDaysDuration.x + distanceTextBox
                        y: lblMaxDaysDuration.y + lblMaxDaysDuration.height / 2 - height / 2
                        width: 150 * widthScale
                        height: baseSmallButtonHeight
                        color: "#3D474C"
                        border.color: "white"
                        border.width: 1 * widthScale
                        radius: 2 * widthScale
                        Text {
                            id: txtMaxDaysSelectedItem
                            objectName: "txtMaxDaysSelectedItem"
                            x: distanceText
                            anchors.verticalCenter: parent.verticalCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                        }
                        Rectangle {
                            id: recMaxDaysDropdownButton
                            anchors.right: parent.right
                            width: 20 * widthScale
                            height: parent.height
                            color: "transparent"
                            radius: 2 * widthScale
                            Image {
                                id: imgDaysDropdownButton
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: width
                                fillMode: Image.PreserveAspectFit
                                source: "qrc:/resource/Open_Unit.png"
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menuMaxDays.open()
                        }
                    }
                    Menu {
                        id: menuMaxDays
                        objectName: "menuMaxDays"
                        x: recMaxDaysSelectedItem.x
                        y: recMaxDaysSelectedItem.y + recMaxDaysSelectedItem.height
                        width: contentItem.width
                        height: contentItem.height
                        padding: 0
                        background: Rectangle { color: "transparent" }
                        contentItem: Rectangle {
                            id: recComboboxMaxDays
                            width: 150 * widthScale
                            height: lvComboboxMaxDays.height
                            color: "transparent"
                            clip: true
                            ListView {
                                id: lvComboboxMaxDays
                                objectName: "lvComboboxMaxDays"
                                width: parent.width
                                height: baseSmallButtonHeight * Math.min(5, count)
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                model: recProjectProperties.maxDaysKeepFilesArray
                                delegate: Rectangle {
                                    objectName: "lvComboboxMaxDaysRow" + index
                                    width: lvComboboxMaxDays.width
                                    height: baseSmallButtonHeight
                                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                                    Text {
                                        x: distanceText
                                        width: parent.width - distanceText
                                        height: parent.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: modelData
                                        color: "#6d6d6d"
                                        font.pixelSize: normalFontSize
                                    }
                                    MouseArea {
                                        id: rowArea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onClicked: recProjectProperties.chooseLogLimit("days", modelData, menuMaxDays)
                                    }
                                }
                            }
                            CustomScrollbar {
                                id: csMaxDays
                                anchors.right: parent.right
                                height: parent.height
                                flickable: lvComboboxMaxDays
                                handleSize: 10 * widthScale
                            }
                        }
                    }
                                }
                            }
                        }
                    }
                    CustomScrollbar {
                        anchors.right: parent.right
                        height: parent.height
                        flickable: flkMonitorItem
                        handleSize: 10 * widthScale
                    }
                }

                // ---- Show
                Item {
                    id: showProjectInfoItem
                    objectName: "showProjectInfoItem"

                    Flickable {
                        id: flkShowProjectInfoItem
                        objectName: "flkShowProjectInfoItem"
                        width: parent.width
                        height: parent.height - 50 * heightScale
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentHeight: isMinimized ? 0 : recProjectPropertiesContent.height

                        Rectangle {
                            id: recProjectPropertiesContent
                            objectName: "recProjectPropertiesContent"
                            width: showProjectInfoItem.width
                            height: heightOfContent - titleBar.height
                            color: "transparent"
                            clip: true

                            Item {
                                id: recProjectInformation
                                width: parent.width / 2
                                height: parent.height

                    Text {
                        id: txtProjectInformation
                        objectName: "txtProjectInformation"
                        x: marginLeft
                        y: 9 * heightScale
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subProjectInfoCategory
                        color: baseTextColor
                        font.pixelSize: largeFontSize
                        font.underline: true
                    }
                    Text {
                        id: txtProjectName
                        objectName: "txtProjectName"
                        x: marginSubLeft
                        y: txtProjectInformation.y + txtProjectInformation.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subProjectName
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInProjectName
                        objectName: "recTxtInProjectName"
                        x: parent.width - 19 * widthScale - width
                        y: txtProjectName.y + (txtProjectName.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInProjectName
                            objectName: "txtInProjectName"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("projectname"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("projectname")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInProjectName, "projectname")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInProjectName, "projectname")
                        }
                    }
                    Text {
                        id: txtCustomerName
                        objectName: "txtCustomerName"
                        x: marginSubLeft
                        y: txtProjectName.y + txtProjectName.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subCustomerName
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInCustomerName
                        objectName: "recTxtInCustomerName"
                        x: parent.width - 19 * widthScale - width
                        y: txtCustomerName.y + (txtCustomerName.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInCustomerName
                            objectName: "txtInCustomerName"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("customername"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("customername")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInCustomerName, "customername")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInCustomerName, "customername")
                        }
                    }
                    Text {
                        id: txtPointOfContact
                        objectName: "txtPointOfContact"
                        x: marginLeft
                        y: txtCustomerName.y + txtCustomerName.height + heightItemOffset + 1 * heightScale
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPointOfContacCategory
                        color: baseTextColor
                        font.pixelSize: largeFontSize
                        font.underline: true
                    }
                    Text {
                        id: txtPOCName
                        objectName: "txtPOCName"
                        x: marginSubLeft
                        y: txtPointOfContact.y + txtPointOfContact.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCName
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCName
                        objectName: "recTxtInPOCName"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCName.y + (txtPOCName.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPOCName
                            objectName: "txtInPOCName"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("pocname"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("pocname")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPOCName, "pocname")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPOCName, "pocname")
                        }
                    }
                    Text {
                        id: txtPOCAddress
                        objectName: "txtPOCAddress"
                        x: marginSubLeft
                        y: txtPOCName.y + txtPOCName.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCAddress
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCAddress
                        objectName: "recTxtInPOCAddress"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCAddress.y + (txtPOCAddress.height - height / 3) / 2
                        width: 160 * widthScale
                        height: 3 * normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        ScrollView {
                            id: scrViewPOC
                            anchors.fill: parent
                            TextArea {
                                id: txtInPOCAddress
                                objectName: "txtInPOCAddress"
                                readonly property int maxLength: 50
                                property string preText: ""
                                property string focusText: ""
                                wrapMode: TextEdit.Wrap
                                verticalAlignment: TextEdit.AlignTop
                                topPadding: 5 * widthScale
                                bottomPadding: 5 * widthScale
                                leftPadding: 5 * widthScale
                                rightPadding: 5 * widthScale
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                background: null
                                readOnly: isLimitMode
                                enabled: !isLockScreen
                                text: recProjectProperties.showField("pocaddress")
                                Component.onCompleted: preText = text
                                onTextChanged: recProjectProperties.checkMultiLine(txtInPOCAddress)
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        focusText = text
                                    else
                                        recProjectProperties.commitShowField(txtInPOCAddress, "pocaddress")
                                }
                            }
                        }
                    }
                    Text {
                        id: txtPOCPhone1
                        objectName: "txtPOCPhone1"
                        x: marginSubLeft
                        y: txtPOCAddress.y + 2 * txtPOCAddress.height + 2 * heightItemOffset + 2 * heightScale
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCPhone1
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCPhone1
                        objectName: "recTxtInPOCPhone1"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCPhone1.y + (txtPOCPhone1.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPOCPhone1
                            objectName: "txtInPOCPhone1"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocphone1"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("pocphone1")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPOCPhone1, "pocphone1")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPOCPhone1, "pocphone1")
                        }
                    }
                    Text {
                        id: txtPOCPhone2
                        objectName: "txtPOCPhone2"
                        x: marginSubLeft
                        y: txtPOCPhone1.y + txtPOCPhone1.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCPhone2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCPhone2
                        objectName: "recTxtInPOCPhone2"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCPhone2.y + (txtPOCPhone2.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPOCPhone2
                            objectName: "txtInPOCPhone2"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocphone2"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("pocphone2")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPOCPhone2, "pocphone2")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPOCPhone2, "pocphone2")
                        }
                    }
                    Text {
                        id: txtPOCFax
                        objectName: "txtPOCFax"
                        x: marginSubLeft
                        y: txtPOCPhone2.y + txtPOCPhone2.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCFax
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCFax
                        objectName: "recTxtInPOCFax"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCFax.y + (txtPOCFax.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPOCFax
                            objectName: "txtInPOCFax"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocfax"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("pocfax")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPOCFax, "pocfax")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPOCFax, "pocfax")
                        }
                    }
                    Text {
                        id: txtPOCEmail
                        objectName: "txtPOCEmail"
                        x: marginSubLeft
                        y: txtPOCFax.y + txtPOCFax.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subPOCEmail
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPOCEmail
                        objectName: "recTxtInPOCEmail"
                        x: parent.width - 19 * widthScale - width
                        y: txtPOCEmail.y + (txtPOCEmail.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPOCEmail
                            objectName: "txtInPOCEmail"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(50, recProjectProperties.showField("pocemail"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("pocemail")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPOCEmail, "pocemail")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPOCEmail, "pocemail")
                        }
                    }
                    Text {
                        id: txtNotes
                        objectName: "txtNotes"
                        x: marginLeft
                        y: txtPOCEmail.y + txtPOCEmail.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subNotes
                        color: baseTextColor
                        font.pixelSize: largeFontSize
                        font.underline: true
                    }
                    Rectangle {
                        id: recTxtInNotes
                        objectName: "recTxtInNotes"
                        x: marginSubLeft
                        y: txtNotes.y + txtNotes.height + heightItemOffset + 5 * heightScale
                        width: 293 * widthScale
                        height: 2 * normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        ScrollView {
                            id: scrViewNotes
                            anchors.fill: parent
                            TextArea {
                                id: txtInNotes
                                objectName: "txtInNotes"
                                readonly property int maxLength: 100
                                property string preText: ""
                                property string focusText: ""
                                wrapMode: TextEdit.Wrap
                                verticalAlignment: TextEdit.AlignTop
                                topPadding: 5 * widthScale
                                bottomPadding: 5 * widthScale
                                leftPadding: 5 * widthScale
                                rightPadding: 5 * widthScale
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                background: null
                                readOnly: isLimitMode
                                enabled: !isLockScreen
                                text: recProjectProperties.showField("notes")
                                Component.onCompleted: preText = text
                                onTextChanged: recProjectProperties.checkMultiLine(txtInNotes)
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        focusText = text
                                    else
                                        recProjectProperties.commitShowField(txtInNotes, "notes")
                                }
                            }
                        }
                    }
                            }

                            Item {
                                id: recVenueInformation
                                x: recProjectInformation.width - 20 * widthScale
                                width: parent.width / 2
                                height: parent.height - 2 * baseTextHeight

                    Text {
                        id: txtVenueInformation
                        objectName: "txtVenueInformation"
                        x: marginLeft
                        y: txtProjectInformation.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueInformation
                        color: baseTextColor
                        font.pixelSize: largeFontSize
                        font.underline: true
                    }
                    Text {
                        id: txtVenueName
                        objectName: "txtVenueName"
                        x: marginSubLeft
                        y: txtProjectName.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueName
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueName
                        objectName: "recTxtInVenueName"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueName.y + (txtVenueName.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueName
                            objectName: "txtInVenueName"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("venuename"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuename")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueName, "venuename")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueName, "venuename")
                        }
                    }
                    Text {
                        id: txtVenueStreetAddress
                        objectName: "txtVenueStreetAddress"
                        x: marginSubLeft
                        y: txtCustomerName.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueStreetAddress
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueStreetAddress
                        objectName: "recTxtInVenueStreetAddress"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueStreetAddress.y + (txtVenueStreetAddress.height - height / 3) / 2
                        width: 160 * widthScale
                        height: 3 * normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        ScrollView {
                            id: scrViewVenue
                            anchors.fill: parent
                            TextArea {
                                id: txtInVenueStreetAddress
                                objectName: "txtInVenueStreetAddress"
                                readonly property int maxLength: 20
                                property string preText: ""
                                property string focusText: ""
                                wrapMode: TextEdit.Wrap
                                verticalAlignment: TextEdit.AlignTop
                                topPadding: 5 * widthScale
                                bottomPadding: 5 * widthScale
                                leftPadding: 5 * widthScale
                                rightPadding: 5 * widthScale
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                background: null
                                readOnly: isLimitMode
                                enabled: !isLockScreen
                                text: recProjectProperties.showField("venuestreetaddress")
                                Component.onCompleted: preText = text
                                onTextChanged: recProjectProperties.checkMultiLine(txtInVenueStreetAddress)
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        focusText = text
                                    else
                                        recProjectProperties.commitShowField(txtInVenueStreetAddress, "venuestreetaddress")
                                }
                            }
                        }
                    }
                    Text {
                        id: txtVenueCity
                        objectName: "txtVenueCity"
                        x: marginSubLeft
                        y: txtPOCName.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueCity
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueCity
                        objectName: "recTxtInVenueCity"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueCity.y + (txtVenueCity.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueCity
                            objectName: "txtInVenueCity"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuecity"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuecity")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueCity, "venuecity")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueCity, "venuecity")
                        }
                    }
                    Text {
                        id: txtVenueState
                        objectName: "txtVenueState"
                        x: marginSubLeft
                        y: txtPOCAddress.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueState
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueState
                        objectName: "recTxtInVenueState"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueState.y + (txtVenueState.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueState
                            objectName: "txtInVenueState"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuestate"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuestate")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueState, "venuestate")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueState, "venuestate")
                        }
                    }
                    Text {
                        id: txtVenuePostalCode
                        objectName: "txtVenuePostalCode"
                        x: marginSubLeft
                        y: txtVenueState.y + txtVenueState.height + heightItemOffset
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenuePostalCode
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInPostalCode
                        objectName: "recTxtInPostalCode"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenuePostalCode.y + (txtVenuePostalCode.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInPostalCode
                            objectName: "txtInPostalCode"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(10, recProjectProperties.showField("venuepostalcode"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuepostalcode")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInPostalCode, "venuepostalcode")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInPostalCode, "venuepostalcode")
                        }
                    }
                    Text {
                        id: txtVenueCountry
                        objectName: "txtVenueCountry"
                        x: marginSubLeft
                        y: txtPOCPhone1.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueCountry
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueCountry
                        objectName: "recTxtInVenueCountry"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueCountry.y + (txtVenueCountry.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueCountry
                            objectName: "txtInVenueCountry"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("venuecountry"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuecountry")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueCountry, "venuecountry")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueCountry, "venuecountry")
                        }
                    }
                    Text {
                        id: txtVenuePhone
                        objectName: "txtVenuePhone"
                        x: marginSubLeft
                        y: txtPOCPhone2.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenuePhone
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenuePhone
                        objectName: "recTxtInVenuePhone"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenuePhone.y + (txtVenuePhone.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenuePhone
                            objectName: "txtInVenuePhone"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuephone"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuephone")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenuePhone, "venuephone")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenuePhone, "venuephone")
                        }
                    }
                    Text {
                        id: txtVenueFax
                        objectName: "txtVenueFax"
                        x: marginSubLeft
                        y: txtPOCFax.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueFax
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueFax
                        objectName: "recTxtInVenueFax"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueFax.y + (txtVenueFax.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueFax
                            objectName: "txtInVenueFax"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuefax"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venuefax")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueFax, "venuefax")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueFax, "venuefax")
                        }
                    }
                    Text {
                        id: txtVenueEmail
                        objectName: "txtVenueEmail"
                        x: marginSubLeft
                        y: txtPOCEmail.y
                        height: baseButtonHeight
                        verticalAlignment: Text.AlignVCenter
                        text: subVenueEmail
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }
                    Rectangle {
                        id: recTxtInVenueEmail
                        objectName: "recTxtInVenueEmail"
                        x: parent.width - 19 * widthScale - width
                        y: txtVenueEmail.y + (txtVenueEmail.height - height) / 2
                        width: 160 * widthScale
                        height: normalInputTextHeight
                        color: "transparent"
                        border.color: "white"
                        border.width: 1 * widthScale
                        clip: true
                        CustomGiveFocusOnCompleteTextInput {
                            id: txtInVenueEmail
                            objectName: "txtInVenueEmail"
                            property string focusText: ""
                            anchors.fill: parent
                            anchors.leftMargin: 5 * widthScale
                            verticalAlignment: TextInput.AlignVCenter
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            readOnly: isLimitMode
                            enabled: !isLockScreen
                            maximumLength: recProjectProperties.lengthLimit(50, recProjectProperties.showField("venueemail"))
                            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                            text: recProjectProperties.showField("venueemail")
                            onActiveFocusChanged: {
                                if (activeFocus)
                                    focusText = text
                                else
                                    recProjectProperties.commitShowField(txtInVenueEmail, "venueemail")
                            }
                            onEditingFinished: recProjectProperties.commitShowField(txtInVenueEmail, "venueemail")
                        }
                    }
                            }
                        }
                    }
                    CustomScrollbar {
                        anchors.right: parent.right
                        height: flkShowProjectInfoItem.height
                        flickable: flkShowProjectInfoItem
                        handleSize: 10 * widthScale
                    }
                }
            }
        }

        Rectangle {
            id: applyBtn
            objectName: "applyBtn"
            z: 1
            width: 80 * widthScale
            height: 26 * heightScale
            anchors.right: closeBtn.left
            anchors.rightMargin: distanceText
            anchors.top: closeBtn.top
            color: applyMouseArea.containsMouse ? "#536066" : "transparent"
            radius: 3 * widthScale
            border.width: widthScale
            border.color: isChanged ? baseTextColor : "#69737c"
            enabled: isChanged
            Text {
                id: txtApply
                objectName: "txtApply"
                anchors.centerIn: parent
                text: subApplyButton
                font.pixelSize: normalFontSize
                color: isChanged ? baseTextColor : "#69737c"
            }
            MouseArea {
                id: applyMouseArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: recProjectProperties.apply()
            }
        }

        Rectangle {
            id: closeBtn
            objectName: "closeBtn"
            z: 1
            width: 80 * widthScale
            height: 26 * heightScale
            anchors.right: parent.right
            anchors.rightMargin: buttonCloseHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonCloseHeight
            color: closeMouseArea.containsMouse ? "#536066" : "transparent"
            radius: 3 * widthScale
            border.width: widthScale
            border.color: "white"
            Text {
                id: txtClose
                objectName: "txtClose"
                anchors.centerIn: parent
                text: subCloseButton
                font.pixelSize: normalFontSize
                color: baseTextColor
            }
            MouseArea {
                id: closeMouseArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: recProjectProperties.closeClicked()
            }
        }
    }

    // Keeps the dialog still while a box stands over it.
    Rectangle {
        id: inputBlocker
        objectName: "inputBlocker"
        anchors.fill: parent
        z: 10
        color: "transparent"
        visible: isShowModalWindow >= 2
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: inputBlocker.visible
        }
    }
}
