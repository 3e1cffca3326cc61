import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Project Properties dialog, built on the first opening of the host
// windowProjectProperties and kept from then on. It edits the controller's
// preference edit copy (General and Monitor tabs) and the running project
// properties (Show tab); Apply hands both back to the controller. Each
// loading gives the monitor window the stored background and announces a
// stored monitor-only mode; the host announces the start-up page at start.
Rectangle {
    id: recProjectProperties
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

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
    // The shown texts.
    property string subGeneralTabButton: qsTr(mtGeneralTabButton)
    property string subMonitorTabButton: qsTr(mtMonitorTabButton)
    property string subShowTabButton: qsTr(mtShowTabButton)
    property string subApplyButton: qsTr(mtApplyButton)
    property string subCloseButton: qsTr(mtCloseButton)
    property string subDialogTitle: qsTr(mtDialogTitle)
    property string subErrorPasswordLength: qsTr(mtErrorPasswordLength)
    property string subUserAccess: qsTr(mtlblUserAccess)
    property string subPassword: qsTr(mttxtPassword)
    property string subAccessPermission: qsTr(mtlblAccessPermission)
    property string subEditFunction: qsTr(mttxtEditFunction)
    property string subDeviceList: qsTr(mttxtDeviceList)
    property string subMonitor: qsTr(mttxtMonitor)
    property string subBlackRadioButton: qsTr(mtrbBGBlack)
    property string subWhiteRadioButton: qsTr(mtrbBGWhite)
    property string subBootUpWindow: qsTr(mtlblBootUpWindow)
    property string subBootUp: qsTr(mttxtBootUp)
    property string sublblMultiPoint: qsTr(mtlblMultiPoint)
    property string subtxtMultiPoint: qsTr(mttxtMultiPoint)
    property string subAlertLoggingDescription: qsTr(mtlblAlertLoggingDescription)
    property string subDescription: qsTr(mtlblDescription)
    property string subAlert: qsTr(mtlblAlert)
    property string subLogging: qsTr(mtlblLogging)
    property string subThrehold: qsTr(mtlblThrehold)
    property string subLowBattery: qsTr(mttxtLowBattery)
    property string subBars: qsTr(mtlblBars)
    property string subLowRFSignal: qsTr(mttxtLowRFSignal)
    property string subDBm: qsTr(mtlblDBm)
    property string subTxMute: qsTr(mttxtTxMute)
    property string subRxMute: qsTr(mttxtRxMute)
    property string subAntennaOvercurrent: qsTr(mttxtAntennaOvercurrent)
    property string subAfOverload: qsTr(mttxtAfOverload)
    property string subInterferenceAlert: qsTr(mttxtInterferenceAlert)
    property string subSwBackupFreq: qsTr(mttxtSwBackupFreq)
    property string subReboot: qsTr(mttxtReboot)
    property string subPower: qsTr(mttxtPower)
    property string subDeviceDetection: qsTr(mttxtDeviceDetection)
    property string subChangeFreq: qsTr(mttxtChangeFreq)
    property string subChargingStatus: qsTr(mttxtChargingStatus)
    property string subTempAlert: qsTr(mttxtTempAlert)
    property string subEventLoggingSetting: qsTr(mtlblEventLoggingSetting)
    property string subMaxFileSize: qsTr(mtlblMaxFileSize)
    property string subMaxFileDuration: qsTr(mtlblMaxFileDuration)
    property string subMaxDays: qsTr(mtlblMaxDays)
    property string subProjectInfoCategory: qsTr(mtProjectInfoCategory)
    property string subProjectName: qsTr(mtProjectName)
    property string subCustomerName: qsTr(mtCustomerName)
    property string subPointOfContacCategory: qsTr(mtPointOfContacCategory)
    property string subPOCName: qsTr(mtPOCName)
    property string subPOCAddress: qsTr(mtPOCAddress)
    property string subPOCPhone1: qsTr(mtPOCPhone1)
    property string subPOCPhone2: qsTr(mtPOCPhone2)
    property string subPOCFax: qsTr(mtPOCFax)
    property string subPOCEmail: qsTr(mtPOCEmail)
    property string subNotes: qsTr(mtNotes)
    property string subVenueInformation: qsTr(mtVenueInformation)
    property string subVenueName: qsTr(mtVenueName)
    property string subVenueStreetAddress: qsTr(mtVenueStreetAddress)
    property string subVenueCity: qsTr(mtVenueCity)
    property string subVenueState: qsTr(mtVenueState)
    property string subVenuePostalCode: qsTr(mtVenuePostalCode)
    property string subVenueCountry: qsTr(mtVenueCountry)
    property string subVenuePhone: qsTr(mtVenuePhone)
    property string subVenueFax: qsTr(mtVenueFax)
    property string subVenueEmail: qsTr(mtVenueEmail)
    readonly property string strConfirmDlgTitle: qsTr("Close Project Properties")
    readonly property string strConfirmApplySetting: settingQML.mtConfirmApplyingMsg

    // Edit copies, taken at completion and again at each open and project change.
    property var modelData
    property var projectPropertiesRunning
    property bool isChanged: false
    // A box of this dialog is open (at first: a box over the dialog).
    property bool isLockScreen: mfBaseScreen.isShowModalWindow >= 2
    // The limited mode as the controller has it, read again (readModes())
    // on every change of mode the controller announces.
    property int limitModeReads: 0
    property bool isLimitMode: (limitModeReads, appController.checkLimitMode())
    property bool isAndRadio: false
    property bool isMinimized: false
    property bool passwordchecked: false
    property int currPwdLength: 0
    property var monitorArray
    property var maxFileSizeArray
    property var maxFileDurationArray
    property var maxDaysKeepFilesArray
    property string cl: KitTheme.entryColor

    readonly property real heightOfContent: 600 * KitTheme.heightScale
    property int distanceTextBox: 255 * KitTheme.widthScale
    property int distanceTitle: 30 * KitTheme.heightScale
    property int distanceText: 10 * KitTheme.widthScale
    property int buttonCloseHeight: 20 * KitTheme.heightScale
    property int buttonHeight: 10 * KitTheme.heightScale
    property int distanceMarginHeight: 23 * KitTheme.heightScale
    readonly property real marginLeft: 26 * KitTheme.widthScale
    readonly property real marginSubLeft: 45 * KitTheme.widthScale
    readonly property real heightItemOffset: 10 * KitTheme.heightScale
    readonly property real normalInputTextHeight: 22 * KitTheme.heightScale
    readonly property real widthButtonDefault: 60 * KitTheme.widthScale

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
    radius: 3 * KitTheme.widthScale

    // ---- Texts
    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Loading
    function initialization() {
        rootPreferencess.firstLoadWindown = !rootPreferencess.firstLoadWindown
    }

    function isMonitorOnlyState() {
        return !generalItem.checkBoxEditFunction.checked && !generalItem.checkBoxUnitList.checked && generalItem.checkBoxMonitor.checked
    }

    function setBootUpBoxQuietly(checked) {
        quietControls = true
        generalItem.checkBoxBootUpWindow.checked = checked
        quietControls = false
    }

    function showBackground(white) {
        if (white)
            generalItem.rbBGWhite.checked = true
        else
            generalItem.rbBGBlack.checked = true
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

        loadGeneralControls(stored)
        loadMonitorControls()
    }

    // The General tab from the stored values (see loadControls).
    function loadGeneralControls(stored) {
        clearPasswordField()
        generalItem.checkBoxPassword.checked = modelData.password !== 0

        if (stored.editFunction === 0) {
            generalItem.rectBoxUnitList.enabled = true
            generalItem.rectBoxMonitor.enabled = true
            generalItem.checkBoxEditFunction.checked = false
        } else {
            generalItem.rectBoxEditFunction.enabled = true
            generalItem.checkBoxEditFunction.checked = true
            generalItem.rectBoxUnitList.enabled = false
            generalItem.rectBoxMonitor.enabled = false
            generalItem.checkBoxUnitList.checked = false
            generalItem.checkBoxMonitor.checked = false
        }

        if (stored.monitor !== 0 && stored.deviceList !== 0) {
            generalItem.checkBoxMonitor.checked = true
            generalItem.checkBoxUnitList.checked = true
        } else if (stored.monitor === 1 && stored.deviceList === 0) {
            generalItem.checkBoxMonitor.checked = true
            generalItem.checkBoxUnitList.checked = false
            appController.updateOnlyMonitorMode()
        }

        modelData.bgColor = stored.bgColor
        showBackground(stored.bgColor === 1)

        // The start-up page counts only in the monitor-only state; otherwise
        // the box shows cleared and the copy keeps its flag.
        if (isMonitorOnlyState())
            generalItem.checkBoxBootUpWindow.checked = stored.monitorPageChk !== 0
        else
            setBootUpBoxQuietly(false)
        modelData.monitorPageChk = stored.monitorPageChk
        generalItem.checkBoxMultiPoint.checked = modelData.multiPoint !== 0
    }

    // The Monitor tab from the edit copy.
    function loadMonitorControls() {
        for (var i = 0; i < alertBoxes.length; ++i) {
            var row = alertBoxes[i]
            findBox(row.alert).checked = modelData[row.alertField] !== 0
            findBox(row.log).checked = modelData[row.logField] !== 0
        }
        monitorItem.spinboxLowBattery.value = modelData.lowBatteryThreshold
        monitorItem.spinboxLowRFSignal.value = modelData.lowRFSignalThreshold

        maxFileSizeArray = appController.getPreferenceMaxFileSize()
        maxFileDurationArray = appController.getPreferenceMaxFileDuration()
        maxDaysKeepFilesArray = appController.getPreferenceMaxDaysKeepFiles()
        monitorItem.recMonitorTab.currentValueMaxSize = modelData.maxFileSize
        monitorItem.recMonitorTab.currentValueMaxDuration = modelData.maxFileDuration
        monitorItem.recMonitorTab.currentValueMaxDayKeepFiles = modelData.maxFileDaysToKeepFiles
        monitorItem.txtMaxFileSizeSelectedItem.text = String(modelData.maxFileSize)
        monitorItem.txtMaxFileDurationSelectedItem.text = String(modelData.maxFileDuration)
        monitorItem.txtMaxDaysSelectedItem.text = String(modelData.maxFileDaysToKeepFiles)
    }

    function findBox(name) {
        return monitorItem.findBox(name)
    }

    function bootUpPageText(pageId) {
        return pageId === -1 ? "" : appController.getCurrentPageNameOfMonitor(pageId)
    }

    function opened() {
        isAndRadio = false
        modelData = appController.getPreferenceInfor()
        generalItem.txtBootUpSelectedItem.text = bootUpPageText(modelData.monitorPageID)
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

    // The window's size, which the host window takes: at most 710 x 710 of
    // the screen it was last fitted to, only the title bar's height while
    // folded.
    readonly property real windowWidth: screenFit.fittedWidth(710 * KitTheme.widthScale)
    readonly property real windowHeight: isMinimized ? titleBar.height : screenFit.fittedHeight(710 * KitTheme.heightScale)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the screen of the main window again and, with
    // needUpdatePos, centres it on that screen; a folded window stays as it is.
    function updateWindowsSize(needUpdatePos) {
        if (isMinimized)
            return
        var area = screenFit.read(recProjectProperties)
        if (needUpdatePos === true)
            screenFit.centre(windowProjectProperties, area)
    }

    // ---- Controller reactions
    function readModes() {
        limitModeReads++
    }

    function projectChanged() {
        generalItem.txtBootUpSelectedItem.text = ""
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
        readModes()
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
    KitBoxOpener {
        id: boxes
        owner: recProjectProperties
        keptIn: ["confirmDlObj"]
        onFinished: isLockScreen = false
    }

    function showMessage(name, title, message, withCancel, onAccepted, onRejected) {
        isLockScreen = true
        var box = boxes.openWith(confirmDialog, recProjectProperties.parent, {
                                     objectName: name, title: title, message: message,
                                     btnCancelVisible: withCancel
                                 }, onAccepted, onRejected)
        confirmDlObj = box
        return box
    }

    // ---- Apply and closing
    function passwordAcceptable() {
        if (!passwordchecked)
            return true
        if (currPwdLength >= 4)
            return true
        return generalItem.txtPasswordSetting.text === "" && appController.hasEditLockPassword()
    }

    function hideDialog() {
        windowProjectProperties.isCheckOnClosing = false
        windowProjectProperties.visible = false
        clearPasswordField()
    }

    // A field of the dialog holds text typed since it took the keys, not
    // yet handed to the dialog (noteEdit follows it).
    property bool fieldEditOpen: false

    function noteEdit(input) {
        if (input.activeFocus)
            fieldEditOpen = input.text !== input.focusText
    }

    // Ends the edit in progress: the field with the keys hands its text on
    // as it does when it is left.
    function finishEdit() {
        closeBtn.forceActiveFocus()
    }

    function apply() {
        finishEdit()
        if (isLockScreen)
            return
        if (!passwordAcceptable()) {
            showMessage("passwordLengthBox", subDialogTitle, subErrorPasswordLength, false)
            return
        }
        if (!generalItem.checkBoxUnitList.checked && generalItem.checkBoxMonitor.checked)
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
        if (generalItem.checkBoxMonitor.checked)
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
        finishEdit()
        if (!isChanged)
            hideDialog()
        else if (!isLockScreen)
            askBeforeClosing()
    }

    function onClosing() {
        finishEdit()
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
            applyBtn.visible = true
            closeBtn.visible = true
        } else {
            isMinimized = true
            updateWindowsSize(false)
            applyBtn.visible = false
            closeBtn.visible = false
        }
    }

    // ---- General tab
    // Empties the password field without touching the edit copy.
    function clearPasswordField() {
        generalItem.txtPasswordSetting.text = ""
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
        currPwdLength = generalItem.txtPasswordSetting.text.trim().length
        if (generalItem.txtPasswordSetting.text !== "") {
            passwordTyped = true
            isChanged = true
        }
    }

    function passwordEditingFinished() {
        console.log("txtPasswordSetting.onEditingFinished")
        if (isLockScreen || !generalItem.checkBoxPassword.checked)
            return
        var text = generalItem.txtPasswordSetting.text
        if (text.trim().length < 4) {
            showMessage("passwordLengthBox", subDialogTitle, subErrorPasswordLength, false, function () {
                generalItem.txtPasswordSetting.forceActiveFocus()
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
        generalItem.rbBGBlack.checked = true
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
            generalItem.rectBoxUnitList.enabled = true
            generalItem.checkBoxUnitList.checked = true
            generalItem.rectBoxMonitor.enabled = true
            generalItem.checkBoxMonitor.checked = true
            modelData.monitor = 1
        } else {
            generalItem.rectBoxUnitList.enabled = false
            generalItem.rectBoxMonitor.enabled = false
            generalItem.checkBoxMonitor.checked = false
            generalItem.checkBoxUnitList.checked = false
        }
        resetBackgroundToBlack()
    }

    function deviceListChanged(checked) {
        isChanged = true
        modelData.deviceList = checked ? 1 : 0
        if (checked) {
            generalItem.checkBoxMonitor.checked = true
            modelData.monitor = 1
            resetBackgroundToBlack()
        }
    }

    function monitorChanged(checked) {
        isChanged = true
        modelData.monitor = checked ? 1 : 0
        if (!checked && generalItem.checkBoxUnitList.checked)
            generalItem.checkBoxUnitList.checked = false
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
        generalItem.menuBootUpWindow.open()
    }

    function chooseBootUpPage(page, index) {
        console.log("choose monitor " + page + " with index = " + index)
        generalItem.txtBootUpSelectedItem.text = page.pageName
        generalItem.recGeneralTab.bootupindex = page.id
        modelData.monitorPageID = page.id
        isChanged = true
        generalItem.menuBootUpWindow.close()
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
        var current = key === "size" ? monitorItem.recMonitorTab.currentValueMaxSize
                    : key === "duration" ? monitorItem.recMonitorTab.currentValueMaxDuration
                    : monitorItem.recMonitorTab.currentValueMaxDayKeepFiles
        if (number !== current) {
            if (key === "size") {
                monitorItem.txtMaxFileSizeSelectedItem.text = item
                monitorItem.recMonitorTab.currentValueMaxSize = number
            } else if (key === "duration") {
                monitorItem.txtMaxFileDurationSelectedItem.text = item
                monitorItem.recMonitorTab.currentValueMaxDuration = number
            } else {
                monitorItem.txtMaxDaysSelectedItem.text = item
                monitorItem.recMonitorTab.currentValueMaxDayKeepFiles = number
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
        fieldEditOpen = false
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
        modelData = appController.getPreferenceInfor()
        projectPropertiesRunning = appController.ProjectPropertiesRunning
        initialization()
        isChanged = false
    }

    Connections {
        target: appController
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
            dialogWidth: 350 * KitTheme.widthScale
        }
    }

    Rectangle {
        id: rootPreferencess
        objectName: "rootPreferencess"
        property bool firstLoadWindown: false
        anchors.fill: parent
        color: KitTheme.panelColor

        onFirstLoadWindownChanged: recProjectProperties.loadControls()

        DLWindowTitleBar {
            id: titleBar
            txtHeaderTitle.text: settingQML.windowName_ProjectProperties
            squareCloseIcon: false
            closeObjectName: "imgDeviceSettingCloseButton"
            foldable: true
            folded: recProjectProperties.isMinimized
            foldObjectName: "imgTooglePreference"
            onFoldClicked: recProjectProperties.toggleMinimized()
            onCloseClicked: recProjectProperties.onClosing()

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
        }

        Rectangle {
            id: recMain
            objectName: "recMain"
            y: titleBar.y + titleBar.height
            width: parent.width
            height: parent.height - (titleBar.y + titleBar.height) - rootPreferencess.radius
            color: KitTheme.panelColor
            enabled: !isLockScreen

            TabBar {
                id: bar
                objectName: "bar"
                x: recMain.border.width
                y: recMain.border.width
                width: recMain.width - 2 * recMain.border.width
                height: 30 * KitTheme.heightScale
                spacing: 0
                font.pixelSize: KitTheme.normalFontSize
                background: Rectangle { color: "transparent" }

                TabButton {
                    id: preferenceGeneralTabButton
                    objectName: "preferenceGeneralTabButton"
                    height: bar.height
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1.0
                    background: Rectangle { color: preferenceGeneralTabButton.checked ? KitTheme.panelColor : KitTheme.tabColor }
                    contentItem: Label {
                        text: subGeneralTabButton
                        font: preferenceGeneralTabButton.font
                        color: preferenceGeneralTabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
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
                    background: Rectangle { color: preferenceMonitorTabButton.checked ? KitTheme.panelColor : KitTheme.tabColor }
                    contentItem: Label {
                        text: subMonitorTabButton
                        font: preferenceMonitorTabButton.font
                        color: preferenceMonitorTabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                TabButton {
                    id: showProjectInfoTabButton
                    objectName: "showProjectInfoTabButton"
                    height: bar.height
                    background: Rectangle { color: showProjectInfoTabButton.checked ? KitTheme.panelColor : KitTheme.tabColor }
                    contentItem: Label {
                        text: subShowTabButton
                        font: showProjectInfoTabButton.font
                        color: showProjectInfoTabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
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
                DLProjectPropertiesGeneralTab {
                    id: generalItem
                    objectName: "generalItem"
                }

                // ---- Monitor
                DLProjectPropertiesMonitorTab {
                    id: monitorItem
                    objectName: "monitorItem"
                }

                // ---- Show
                DLProjectPropertiesShowTab {
                    id: showProjectInfoItem
                    objectName: "showProjectInfoItem"
                }
            }
        }

        KitTextButton {
            id: applyBtn
            objectName: "applyBtn"
            z: 1
            anchors.right: closeBtn.left
            anchors.rightMargin: distanceText
            anchors.top: closeBtn.top
            enabled: isChanged || fieldEditOpen
            text: subApplyButton
            textObjectName: "txtApply"
            onClicked: recProjectProperties.apply()
        }

        KitTextButton {
            id: closeBtn
            objectName: "closeBtn"
            z: 1
            anchors.right: parent.right
            anchors.rightMargin: buttonCloseHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: buttonCloseHeight
            text: subCloseButton
            textObjectName: "txtClose"
            onClicked: recProjectProperties.closeClicked()
        }
    }

    // Keeps the dialog still while a box stands over it.
    Rectangle {
        id: inputBlocker
        objectName: "inputBlocker"
        anchors.fill: parent
        z: 10
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow >= 2
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: inputBlocker.visible
        }
    }
}
