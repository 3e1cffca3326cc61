import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform

// The receiver Device Settings dialog: System, Network, Group/Channel and TX
// tabs over the devices gathered by the controller, with the Apply, Reset,
// Import and Export flows. One instance lives in the main window's host
// window windowDeviceSetting; it is hidden between uses.
DLDeviceSettingFrame {
    id: rootDeviceSetting
    objectName: "rootDeviceSetting"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    signal keyPressed(var event)
    signal keyRelease(var event)

    // ---- Layout ----
    property real heightversion: 13 * KitTheme.widthScale
    property int inputPadding: 5

    // ---- Column widths of the Group/Channel table ----
    property real widthChGrGroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue01GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue02GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue03GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue04GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue05GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue06GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue07GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue08GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue09GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValue10GroupChannelHeader: 80 * KitTheme.widthScale
    property real widthValueGroupChannelEndHeader: 80 * KitTheme.widthScale - 20
    property real minwidthChGrGroupChannelHeader: 80 * KitTheme.widthScale
    property real minwidthValueGroupChannelHeader: 80 * KitTheme.widthScale

    // ---- Devices being edited ----
    property string deviceSettingIDArray: settingQML.arrayDeviceIDDelete
    property string modelName: ""
    property string bandName: ""
    property string version: ""
    property string fwversion: ""
    property string dspversion: ""
    property string fpgaversion: ""
    property string mode: ""
    property int idLastDevice: -1
    property string modelNameLastDevice: ""
    property string bandNameLastDevice: ""
    property int isserialmode: 0
    property int numChannelsOfDeice: isserialmode == settingQML.deviceWrenSeries
                                     ? settingQML.numberOfChannelSeriWren : settingQML.numberOfChannelSeriLark
    property real freqRX: 0
    property real freqTX: settingQML.blankValueInt * 1
    property string channelNameTX: ""
    property int indexCh: -1

    // ---- Group and channel of the two receivers and their backups ----
    property string strGroup1: settingQML.defaultBlankSymbol
    property string strChannel1: settingQML.defaultBlankSymbol
    property string strGroup2: settingQML.defaultBlankSymbol
    property string strChannel2: settingQML.defaultBlankSymbol
    property string strGroupBK1: settingQML.defaultBlankSymbol
    property string strChannelBK1: settingQML.defaultBlankSymbol
    property string strGroupBK2: settingQML.defaultBlankSymbol
    property string strChannelBK2: settingQML.defaultBlankSymbol
    property real dFrequency1: -1
    property real dFrequency2: -1
    property real dFrequencyBK1: -1
    property real dFrequencyBK2: -1

    // ---- Unapplied changes and the apply flow ----
    property bool needApplySystem: false
    property bool needApplyNetwork: false
    property bool needApplyGroupChannel: false
    property bool needApplyTx: false
    // The apply flags and the table marks the last Apply sent, until the
    // dialog is opened again.
    property var appliedFlags: null
    property var appliedMarks: null
    // An import is being read; the controller's table signal tells that the
    // file was taken.
    property bool readingImport: false
    property bool importTaken: false
    property bool wasApplyed: false
    property bool flagImport: false
    property bool isImportGroupChannel: false
    property bool flagResetGroupChannel: false
    property bool flagEditGroupChannel: false
    property int indexRXReset: -1
    property bool isChangeModeOrPin: false
    property int countChangeMode: 0
    property int indexNotification: 0
    property int indexRemoteAudioLevel: 0
    property bool isShowWarning: false
    // What an Apply press sends: taken when Apply is pressed, so that an
    // answer given later sends the edits that were there at the press.
    property var pendingApply: null
    // The apply flags as they were before the values followed their units
    // (DeviceList::followEditedUnits); the re-read that follows marks nothing.
    property var followFlags: null
    // The last Apply found a unit offline: it is sent again, as it was,
    // once every unit is back online (closing the dialog drops it).
    property bool waitingForUnits: false

    // ---- Written by the other tabs ----
    property bool needApply: false
    property string tmpIpAddress: ""
    property string tmpSubNetMask: ""

    // ---- Dialog state ----
    property bool isDlgMsgShowing: false
    // The host window counts as one modal window: any further one locks the dialog.
    property bool isLockScreen: mfBaseScreen.isShowModalWindow >= 2
    property int prevIndexTab: 0
    property bool isChangeInfoSystem: false
    property bool isChangeInfoNetwork: false
    property bool isChangeIndexGroupChannel: false
    property int countEncrease: 2
    property bool isShowingDlg: false

    // ---- Keys and row selection ----
    property real valKey: -1
    property bool keyToogle: false
    property real keyTemp: -1
    property bool isCtrA: false
    property string channelIndexArray: ""
    property int indexFirstShift: -1
    property int indexR_Cl: 0
    // The group/channel cell that takes key entry, by row and group (group 0: none).
    property int keyTargetRow: -1
    property int keyTargetGroup: 0

    // ---- Choice lists and defaults ----
    property var infoReceiverOut: ({})
    property var infoSquelchAuto: []
    property var infoSquelchManual: ({})
    property var infoGainSquelchManual: []
    property var infoLock: []
    property var infoAFMeter: ["RX", "TX"]
    property var infoAntenaOut: []
    property var infoBrightness: []
    property var infoUserAccess: []
    property var infoUserPIN: ({})
    property var infoMixOut: []
    property var infoRFmode: []
    property var infoReceiverOutputType: []
    property var infoAES256: []
    property var infoDefaultFrequenceTX: []
    property var infoDefaultChannelNameTX: []
    property var infoDefaultGainTX: []
    property var infoDefaultSensTX: []
    property var infoDefaultMicInstTX: []
    property var infoDefaultRFPowerTX: []
    property var infoDefaultHPFTX: []
    property var infoDefaultLockTX: []
    property var infoDefaultBatteryTX: []
    property var infoGroupSeriLark: settingQML.getInfoGroupOfSeriLark()

    // ---- Short words ----
    readonly property string mtRxNo: qsTr("RX")
    readonly property string mtGroupS: qsTr("Group")
    readonly property string mtChannelS: qsTr("Channel")
    readonly property string mtAutoThresholdS: qsTr("Auto Threshold")
    readonly property string mtManualThresholdS: qsTr("Manual Threshold Level")
    readonly property string mtONS: qsTr("ON")
    readonly property string mtOFFS: qsTr("OFF")
    readonly property string mtResetS: qsTr("Reset")
    readonly property string mtModelS: qsTr("Model")
    readonly property string mtBandS: qsTr("Band")
    readonly property string mtFWVersionS: qsTr("FW Ver")
    readonly property string mtMCUVersionS: qsTr("MCU Ver")
    readonly property string mtDSPVersionS: qsTr("DSP Ver")
    readonly property string mtFPGAVersionS: qsTr("FPGA Ver")
    readonly property string mtModS: qsTr("Mod")
    // The shown texts.
    property string subRxNo: qsTr(mtRxNo)
    property string subGroupS: qsTr(mtGroupS)
    property string subChannelS: qsTr(mtChannelS)
    property string subAutoThresholdS: qsTr(mtAutoThresholdS)
    property string subManualThresholdS: qsTr(mtManualThresholdS)
    property string subONS: qsTr(mtONS)
    property string subOFFS: qsTr(mtOFFS)
    property string subResetS: qsTr(mtResetS)
    property string subModelS: qsTr(mtModelS)
    property string subBandS: qsTr(mtBandS)
    property string subFWVersionS: qsTr(mtFWVersionS)
    property string subMCUVersionS: qsTr(mtMCUVersionS)
    property string subDSPVersionS: qsTr(mtDSPVersionS)
    property string subFPGAVersionS: qsTr(mtFPGAVersionS)
    property string subModS: qsTr(mtModS)

    // ---- Group/Channel table ----
    property var arrCheckGroupImage: ["", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]
    property var arrSourceCheck: groupChannelContent.checkImages
    property var arrFreq: []
    property var arrIndexGroup: []
    property var arrIndexChannel: []

    // Inner parts of the pages that the dialog's functions drive.
    readonly property Item rpDeviceSettingSystem: sytemContent.columnRepeater
    readonly property Item rpNetworkContent: networkContent.columnRepeater
    readonly property Item lvGroupChannel: groupChannelContent.table
    readonly property Item rpTXContent: txContent.columnRepeater

    closeIconEnabled: !isDlgMsgShowing
    closeBlocked: isDlgMsgShowing
    tabsLocked: isLockScreen
    closeTabFallback: rootDeviceSetting
    applyEnabled: bar.currentIndex == 0 ? needApplySystem
                                        : bar.currentIndex == 1 ? needApplyNetwork
                                                                : bar.currentIndex == 2 ? needApplyGroupChannel
                                                                                        : needApplyTx
    applyShown: !(groupChannelTabButton.checked == true && isserialmode == settingQML.deviceLarkSeries)
    tabs: [
        DLDeviceSettingTabButton {
            id: systemTabButton
            text: qsTr("System")
            objectName: "systemTabButton"
            height: bar.height
        },
        DLDeviceSettingTabButton {
            id: networkTabButton
            text: qsTr("Network")
            objectName: "networkTabButton"
            height: bar.height
            enabled: !(settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) > 1)
            fadedWhenDisabled: true
        },
        DLDeviceSettingTabButton {
            id: groupChannelTabButton
            text: qsTr("Group/Channel")
            objectName: "groupChannelTabButton"
            height: bar.height
        },
        DLDeviceSettingTabButton {
            id: txTabButton
            text: qsTr("TX")
            objectName: "txTabButton"
            height: bar.height
        }
    ]
    pages: [
        // System tab: a label column and one column per receiver channel.
        DLDeviceSettingSystemPage {
            id: sytemContent
        },
        // Network tab: a label column and one column per device.
        DLDeviceSettingNetworkPage {
            id: networkContent
        },
        // Group/Channel tab: the group x channel frequency table, which scrolls
        // sideways under its header and group enable row.
        DLDeviceSettingGroupChannelPage {
            id: groupChannelContent
        },
        // TX tab: one column per receiver channel.
        DLDeviceSettingTxPage {
            id: txContent
        }
    ]

    onCloseIconClicked: onCloing()
    onTitleDragReleased: fitHostToScreen()
    onClosePressed: closeButtonTriggered()
    onApplyPressed: applyTriggered()
    onTabShown: currentTabChanged()
    Keys.onPressed: keyPressed(event)
    Keys.onReleased: keyRelease(event)
    onVisibleChanged: {
        isChangeModeOrPin = false
        waitingForUnits = false
        if (!visible)
            releaseColumns()
    }

    // ---- Opening and closing ----

    // Fills the dialog from the gathered devices; the host calls it on opening.
    function loadPage() {
        if (!visible)
            return
        // Marks of the previous opening's table edits describe nothing any more.
        resetApplyMarks()
        appliedFlags = null
        appliedMarks = null
        reloadPage()
    }

    // Hidden, the dialog holds no columns: the records they show are let go
    // by the gatherings that follow (those of the charger's dialog among
    // them). loadPage builds them anew.
    function releaseColumns() {
        rpDeviceSettingSystem.model = []
        rpNetworkContent.model = []
        rpTXContent.model = []
    }

    // loadPage without forgetting the table marks: the reloads while the
    // dialog is open.
    function reloadPage() {
        if (!visible)
            return
        getValueDefault()
        getCheckGroupImage()
        reloaGroupChannel()
        channelIndexArray = ""
        indexFirstShift = -1
        lvGroupChannel.currentIndex = -1
        rpDeviceSettingSystem.model = appController.getDeviceSetting()
        rpNetworkContent.model = appController.getDeviceSetting()
        rpTXContent.model = appController.getDeviceSetting()
        // Building the columns runs their change handlers: nothing is edited yet.
        needApplySystem = false
        needApplyNetwork = false
        needApplyGroupChannel = false
        needApplyTx = false
    }

    // More than one device is edited: the Network tab's device-wide rows are locked.
    function severalDevicesEdited() {
        return settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) > 1
    }

    function anyApplyPending() {
        return needApplySystem === true || needApplyNetwork === true
                || needApplyGroupChannel === true || needApplyTx === true
    }

    function clearApplyFlags() {
        needApplySystem = false
        needApplyNetwork = false
        needApplyGroupChannel = false
        needApplyTx = false
    }

    function hideHost() {
        windowDeviceSetting.isCheckOnClosing = false
        windowDeviceSetting.visible = false
    }

    // Asks before unapplied changes are thrown away; `closeFirst` tells
    // whether the tab goes back to System before the window hides (the Close
    // button) or after (the close icon and the host's close request).
    function askCloseWithoutApplying(closeFirst) {
        var box = openConfirm(rootDeviceSetting, {
                                  title: settingQML.ttCloseDeviceSetting,
                                  message: settingQML.mtConfirmApplyingMsg
                              })
        box.accepted.connect(function () {
            console.debug("DLDeviceSetting: close without applying")
            appController.checkInfoGroupChannelOfDevices(settingQML.iDDeviceSettingSelectedArray)
            flagImport = false
            if (closeFirst)
                bar.currentIndex = 0
            isChangeModeOrPin = false
            countChangeMode = 0
            closeBox(box)
            clearApplyFlags()
            hideHost()
            isDlgMsgShowing = false
            if (!closeFirst)
                bar.currentIndex = 0
        })
        box.rejected.connect(function () {
            closeBox(box)
            isDlgMsgShowing = false
        })
    }

    function onCloing() {
        if (isDlgMsgShowing)
            return
        if (anyApplyPending()) {
            askCloseWithoutApplying(false)
            return
        }
        isChangeModeOrPin = false
        countChangeMode = 0
        isDlgMsgShowing = false
        hideHost()
        bar.currentIndex = 0
    }

    // ---- Boxes ----

    function openConfirm(parentItem, properties) {
        isDlgMsgShowing = true
        return createBox(confirmDialog, parentItem, properties)
    }

    function openMessage(parentItem, properties) {
        isDlgMsgShowing = true
        return createBox(messageDialog, parentItem, properties)
    }

    // ---- Defaults and choice lists ----

    function getValueDefault() {
        idLastDevice = appController.getIDOfLastDevice(deviceSettingIDArray)
        modelNameLastDevice = appController.getModelNameOfDevice(idLastDevice)
        bandNameLastDevice = appController.getBandNameOfDevice(idLastDevice)
        infoReceiverOut = defaultSettingModel.getDefaultInfoOfReceiverOut(modelNameLastDevice)
        infoSquelchAuto = []
        infoSquelchManual = defaultSettingModel.getDefaultInfoSquelchManual(modelNameLastDevice)
        infoGainSquelchManual = defaultSettingModel.getDefaultInfoGainSqualchManual(modelNameLastDevice)
        infoLock = defaultSettingModel.getDefaultInfoReceiverLock(modelNameLastDevice)
        infoAFMeter = defaultSettingModel.getDefaultInfoAFMeter()
        infoAntenaOut = defaultSettingModel.getDefaultInfoAntenaOutput()
        infoBrightness = defaultSettingModel.getDefaultBrightness()
        infoUserAccess = defaultSettingModel.getDefaultUserAccess(modelNameLastDevice)
        infoDefaultFrequenceTX = defaultSettingModel.getDefaultFrequenceTX(modelNameLastDevice, freqRX)
        infoDefaultChannelNameTX = defaultSettingModel.getDefaultChannelNameTX(modelNameLastDevice, "")
        infoDefaultGainTX = defaultSettingModel.getDefaultGainTX(modelNameLastDevice)
        infoDefaultSensTX = defaultSettingModel.getDefaultSensTX(modelNameLastDevice)
        infoDefaultMicInstTX = defaultSettingModel.getDefaultMicInstTX(bandNameLastDevice)
        infoDefaultRFPowerTX = defaultSettingModel.getDefaultRFPowerTX(bandNameLastDevice)
        infoDefaultHPFTX = defaultSettingModel.getDefaultHPFTX(modelNameLastDevice)
        infoDefaultLockTX = defaultSettingModel.getDefaultLockTX(modelNameLastDevice)
        infoDefaultBatteryTX = defaultSettingModel.getDefaultBatteryTX(modelNameLastDevice)
        infoMixOut = defaultSettingModel.getDefaultInfoMixOut(modelNameLastDevice)
        infoRFmode = defaultSettingModel.getDefaultInfoRFmode(modelNameLastDevice)
        infoReceiverOutputType = defaultSettingModel.getDefaultInfoReceiverOutputType(modelNameLastDevice)
        infoAES256 = defaultSettingModel.getDefaultInfoAES256(modelNameLastDevice)
        infoUserPIN = defaultSettingModel.getDefaultInfoOfUserPIN(modelNameLastDevice)
        isserialmode = appController.getDeviceSeries(modelNameLastDevice)
    }

    // ---- Group/Channel table ----

    function isLarkTable() {
        return isserialmode == settingQML.deviceLarkSeries
    }

    function cellOf(text) {
        if (text === "")
            return { color: settingQML.color_Freq_Empty, text: "" }
        var f = Number(text)
        if (f === 0 || f === settingQML.blankValueInt)
            return { color: settingQML.color_Freq_Empty, text: "" }
        if (f >= settingQML.minFreqValueSeriWren && f < settingQML.minMidFreqValueSeriWren)
            return { color: settingQML.color_Freq_Low, text: text }
        if (f >= settingQML.minMidFreqValueSeriWren && f <= settingQML.maxMidFreqValueSeriWren)
            return { color: settingQML.color_Freq_Mid, text: text }
        return { color: settingQML.color_Freq_High, text: text }
    }

    function blankCells() {
        var cells = []
        for (var j = 0; j < 17; ++j)
            cells.push({ color: settingQML.color_Freq_Empty, text: "" })
        return cells
    }

    function funcApplyGroupChannel() {
        rootDeviceSetting.forceActiveFocus()
    }

    function getCheckGroupImage() {
        var groups = isLarkTable() ? settingQML.numberOfGroupSeriLark : settingQML.numberOfGroupSeriWren
        for (var i = 0; i < groups; ++i) {
            arrCheckGroupImage[i] = appController.getEnableValueChannel(i) === true ? settingQML.pictureCheck : ""
            arrSourceCheck[i].source = arrCheckGroupImage[i]
        }
    }

    function reloaGroupChannel() {
        // Detached first: a view still building rows of the old model would
        // be left with rows that no longer exist.
        lvGroupChannel.model = 0
        groupchannelModel.clear()
        var lark = isLarkTable()
        var channels = lark ? settingQML.numberOfChannelSeriLark : settingQML.numberOfChannelSeriWren
        var groups = lark ? settingQML.numberOfGroupSeriLark : settingQML.numberOfGroupSeriWren
        console.debug("DLDeviceSetting: group/channel table " + channels + " x " + groups)
        for (var i = 0; i < channels; ++i) {
            var cells = blankCells()
            for (var j = 0; j < groups; ++j) {
                var value = appController.getValueGroupChannelCell(j, i)
                if (value !== "")
                    cells[j] = cellOf(String(value).split("_")[0])
            }
            groupchannelModel.append({ index: i, info: cells })
        }
        lvGroupChannel.model = groupchannelModel
        lvGroupChannel.currentIndex = -1
        setGroupChannelKeyTarget(-1, 0)
        channelIndexArray = ""
        indexFirstShift = -1
    }

    function applyGroupChannelMatrix() {
        var lark = isserialmode == settingQML.deviceLarkSeries
        var groups = lark ? 17 : 10
        var channels = lark ? 40 : 60
        arrFreq = []
        arrIndexGroup = []
        arrIndexChannel = []
        for (var i = 0; i < channels && i < groupchannelModel.count; ++i) {
            var info = groupchannelModel.get(i).info
            for (var j = 0; j < groups; ++j) {
                var t = info.get(j).text
                if (t !== "") {
                    arrFreq.push(t)
                    arrIndexGroup.push(j)
                    arrIndexChannel.push(i)
                }
            }
        }
        appController.applyGroupChannelFromScreen(arrFreq, arrIndexGroup, arrIndexChannel)
    }

    function resetGroupChannel() {
        lvGroupChannel.model = 0
        groupchannelModel.clear()
        var channels = isserialmode != settingQML.deviceLarkSeries ? 60 : 40
        for (var i = 0; i < channels; ++i)
            groupchannelModel.append({ index: i, info: blankCells() })
        lvGroupChannel.model = groupchannelModel
        lvGroupChannel.currentIndex = -1
        setGroupChannelKeyTarget(-1, 0)
    }

    // ---- Group/Channel table: columns, enable marks, rows, cells ----

    // A header edge moved by `movement`: the column widens freely and
    // narrows down to its minimum.
    function resizeGroupChannelColumn(name, minimum, movement) {
        var width = rootDeviceSetting[name]
        if (movement > 0)
            rootDeviceSetting[name] = width + movement
        else if (width > minimum)
            rootDeviceSetting[name] = width + movement < minimum ? minimum : width + movement
    }

    // A click on the enable mark of group `group` (1-based) switches the
    // group on or off in the working table; an edit in progress ends first.
    // A click on group 1 also makes the next apply send the whole working
    // table.
    function toggleGroupEnable(group) {
        funcApplyGroupChannel()
        var image = arrSourceCheck[group - 1]
        if (String(image.source) === settingQML.pictureCheck) {
            image.source = ""
            appController.setEnableValueChannel(group - 1, false)
        } else {
            image.source = settingQML.pictureCheck
            appController.setEnableValueChannel(group - 1, true)
        }
        needApplyGroupChannel = true
        if (group === 1)
            isImportGroupChannel = true
    }

    function clearRowSelection() {
        channelIndexArray = ""
        indexFirstShift = -1
    }

    function setGroupChannelKeyTarget(row, group) {
        keyTargetRow = row
        keyTargetGroup = group
        indexR_Cl = group > 0 ? row + group : 0
    }

    // Keys that reach the dialog act on the target cell only while the
    // Group/Channel tab is shown.
    function isGroupChannelKeyTarget(row, group) {
        return groupChannelContent.tabIndex === 2 && keyTargetGroup > 0
                && keyTargetRow === row && keyTargetGroup === group
    }

    // Click on the channel number of row `row`: plain selects the row,
    // Ctrl adds or removes it, Shift selects the run from the anchor row.
    function clickChannelIndex(row, modifiers) {
        setGroupChannelKeyTarget(-1, 0)
        console.debug("DLDeviceSetting: channel index click on row " + row)
        if (modifiers & Qt.ControlModifier) {
            if (settingQML.checkExistIn_ArrayID(channelIndexArray, row)) {
                channelIndexArray = channelIndexArray.split(":").filter(function (item) {
                    return item !== "" && item !== String(row)
                }).map(function (item) { return item + ":" }).join("")
                if (channelIndexArray === "") {
                    lvGroupChannel.currentIndex = -1
                    indexFirstShift = -1
                } else {
                    indexFirstShift = Number(settingQML.getLastIdChoosen(channelIndexArray))
                }
            } else {
                channelIndexArray = channelIndexArray + row + ":"
                lvGroupChannel.currentIndex = row
                indexFirstShift = row
            }
        } else if (modifiers & Qt.ShiftModifier) {
            if (indexFirstShift === -1) {
                indexFirstShift = row
                channelIndexArray = row + ":"
            } else if (row === indexFirstShift) {
                channelIndexArray = row + ":"
            } else {
                channelIndexArray = settingQML.getListShiftChannelIndexInGroupOfDeviceSetting(indexFirstShift, row,
                                                                                              numChannelsOfDeice)
            }
            lvGroupChannel.currentIndex = row
        } else {
            channelIndexArray = row + ":"
            lvGroupChannel.currentIndex = row
            indexFirstShift = row
            isCtrA = false
        }
    }

    // A new current row: the cell of the remembered column there takes the
    // focus when a cell's key or click moved the row.
    function focusCurrentColumn() {
        var how = lvGroupChannel.navigatedByKey ? "key" : (lvGroupChannel.navigatedToCellByMouse ? "mouse" : "other")
        console.debug("DLDeviceSetting: current row " + lvGroupChannel.currentIndex + " by " + how
                      + ", column " + lvGroupChannel.currentColumn)
        var row = lvGroupChannel.currentItem
        var cell = row && row.columnList ? row.columnList[lvGroupChannel.currentColumn] : null
        if (cell && (lvGroupChannel.navigatedByKey || lvGroupChannel.navigatedToCellByMouse))
            cell.forceActiveFocus()
        lvGroupChannel.navigatedByKey = false
        lvGroupChannel.navigatedToCellByMouse = false
    }

    // Model name and band of the first edited receiver: the tuning plan.
    function modelBandKey() {
        var list = rpDeviceSettingSystem.model
        if (!list || !list.length || !list[0])
            return ""
        return appController.modelBandKey(String(list[0].modelName), String(list[0].bandName))
    }

    // A typed frequency placed on the receiver's plan and the 25 kHz grid,
    // with three decimals; "" for an empty text or a lone point.
    function correctGroupChannelText(text) {
        var typed = String(text).trim()
        if (typed === "")
            return ""
        var value = Number(typed)
        if (isNaN(value))
            return ""
        // The 25 kHz grid point is kept: no second correction.
        return settingQML.formatStrFrequency(appController.normalizedFrequency(value, false, false,
                                                                               modelBandKey(), false))
    }

    // Fill of a committed cell text by band; outside the bands the cell
    // keeps `previous`.
    function groupChannelCellColor(text, previous) {
        var f = text === "" ? 0 : Number(text)
        if (f === 0)
            return settingQML.color_Freq_Empty
        if (f >= settingQML.minFreqValueSeriWren && f < settingQML.minMidFreqValueSeriWren)
            return settingQML.color_Freq_Low
        if (f >= settingQML.minMidFreqValueSeriWren && f <= settingQML.maxMidFreqValueSeriWren)
            return settingQML.color_Freq_Mid
        if (f > settingQML.maxMidFreqValueSeriWren && f <= settingQML.maxFreqValueSeriWren)
            return settingQML.color_Freq_High
        return previous
    }

    // ---- Reloads that keep the unapplied edits ----

    // True when the gathered list cannot be shown here: empty, or chargers.
    function isChargerList() {
        var list = appController.getDeviceSetting()
        if (!list || list.length === 0)
            return true
        return list[0].deviceType === settingQML.category_battery_charger
    }

    function saveApplyFlags() {
        return [needApplySystem, needApplyNetwork, needApplyGroupChannel, needApplyTx]
    }

    function restoreApplyFlags(flags) {
        needApplySystem = flags[0]
        needApplyNetwork = flags[1]
        needApplyGroupChannel = flags[2]
        needApplyTx = flags[3]
    }

    // ---- Keys ----

    onKeyPressed: {
        console.debug("DLDeviceSetting: key " + event.key)
        valKey = event.key
        keyToogle = !keyToogle
        keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, true, false)
        if (event.key == settingQML.valueOfKeyControl)
            return
        if (event.key == settingQML.valueOfKeyA && (event.modifiers & Qt.ControlModifier)) {
            console.debug("DLDeviceSetting: select every row")
            channelIndexArray = settingQML.getAllIndexChannelInGroupOfDeviceSetting(numChannelsOfDeice)
            if (channelIndexArray !== "") {
                isCtrA = true
                indexFirstShift = 0
                lvGroupChannel.currentIndex = 0
            }
        }
    }

    onKeyRelease: {
        if (event.key == settingQML.valueOfKeyControl)
            console.debug("DLDeviceSetting: Control released")
        keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, false, false)
    }

    // ---- Texts ----

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Apply ----

    function resetApplyMarks() {
        indexRXReset = -1
        isImportGroupChannel = false
        flagResetGroupChannel = false
        flagEditGroupChannel = false
    }

    // An Apply that did not get through: what it sent is offered again.
    function keepFailedApply() {
        if (appliedFlags === null)
            return
        var flags = saveApplyFlags()
        restoreApplyFlags(flags.map(function (pending, i) { return pending || appliedFlags[i] }))
        restoreApplyMarks(appliedMarks)
    }

    // The table marks of an Apply that did not get through, put back
    // beside any taken since.
    function restoreApplyMarks(marks) {
        if (marks === null)
            return
        isImportGroupChannel = isImportGroupChannel || marks.isImport
        flagResetGroupChannel = flagResetGroupChannel || marks.isReset
        if (indexRXReset === -1)
            indexRXReset = marks.indexRXReset
    }

    // Sends what the last Apply press took; the six-argument form unless a
    // multipoint choice is given. The table marks are used up by the send;
    // the caller clears its tab's flag before, so that a refusal that comes
    // back at once can offer the Apply again.
    function sendApply(isRebootDevice, needChgFreOfMp) {
        var p = pendingApply
        if (p === null)
            return
        // Kept until the units answer: a unit that has gone leaves the
        // user's values in the dialog, ready to be applied again, with the
        // table marks that make the next Apply send the table shown.
        appliedFlags = p.flags
        appliedMarks = { isImport: p.isImport, isReset: p.isReset, indexRXReset: p.indexRXReset }
        p.reboot = isRebootDevice
        p.needChgFreOfMp = needChgFreOfMp
        resetApplyMarks()
        if (needChgFreOfMp === undefined)
            appController.applyDeviceSettingRequest(p.ids, p.tab, p.indexRXReset, p.isImport, p.isReset,
                                                    isRebootDevice)
        else
            appController.applyDeviceSettingRequest(p.ids, p.tab, p.indexRXReset, p.isImport, p.isReset,
                                                    isRebootDevice, needChgFreOfMp)
    }

    // An Apply that found a unit offline: the user is told which unit and
    // what was not written; the values stay, ready to go when it is back.
    function tellNotWritten() {
        windowDLMessageUpdateFailDV.title = settingQML.ttNotWritten
        windowDLMessageUpdateFailDV.message = settingQML.msNotWrittenOffline
                .arg(appController.offlineUnitsOfSettings(deviceSettingIDArray))
                .arg(settingQML.settingChangesText(appController.unappliedSettingChanges(pendingApply.tab)))
        windowDLMessageUpdateFailDV.visible = true
        waitingForUnits = true
    }

    // Every unit back online: the Apply that found one offline goes now,
    // as it was pressed.
    function sendWhenUnitsBack() {
        if (!waitingForUnits || !visible || pendingApply === null)
            return
        var list = appController.getDeviceSetting()
        if (!list || list.length === 0 || !list[0].devicePowerStatus)
            return
        waitingForUnits = false
        var p = pendingApply
        var flags = saveApplyFlags()
        flags[p.tab] = false
        restoreApplyFlags(flags)
        console.debug("DLDeviceSetting: every unit is back, the Apply of tab " + p.tab + " is sent")
        sendApply(p.reboot, p.needChgFreOfMp)
    }

    // ---- Drag of the host window ----

    // After a drop: a window dropped on another screen takes at most its
    // default size, measured on the screen under its own centre, and is kept
    // inside that screen's available area.
    function fitHostToScreen() {
        var idx = appController.getCurrentScreenIndex(Math.floor(windowDeviceSetting.x),
                                                      Math.floor(windowDeviceSetting.width))
        appController.recalculateScreenGeometry(Math.floor(windowDeviceSetting.x + windowDeviceSetting.width / 2),
                                                Math.floor(windowDeviceSetting.y + windowDeviceSetting.height / 2))
        var screenX = appController.getPosXOfSelectedScreen(idx)
        var screenY = appController.getPosYOfSelectedScreen(idx)
        var screenW = appController.getWidthOfSelectedScreen(idx)
        var screenH = appController.getHeightOfSelectedScreen(idx)
        if (currentScreenIndex !== idx) {
            windowDeviceSetting.width = screenW > 1000 * KitTheme.widthScale ? 1000 * KitTheme.widthScale : screenW
            var h = screenH > 840 * KitTheme.heightScale ? 840 * KitTheme.heightScale : screenH
            windowDeviceSetting.height = KitTheme.isMacOS ? h - macOSTitleBarHeight : h
            currentScreenIndex = idx
        }
        var maxX = screenX + screenW - windowDeviceSetting.width
        var maxY = screenY + screenH - windowDeviceSetting.height
        var keptX = Math.max(screenX, Math.min(windowDeviceSetting.x, maxX))
        var keptY = Math.max(screenY, Math.min(windowDeviceSetting.y, maxY))
        if (keptX !== windowDeviceSetting.x)
            windowDeviceSetting.x = keptX
        if (keptY !== windowDeviceSetting.y)
            windowDeviceSetting.y = keptY
    }

    // ---- Tab change ----

    function currentTabChanged() {
        console.debug("DLDeviceSetting: tab " + bar.currentIndex + ", flagImport " + flagImport
                      + ", previous tab " + prevIndexTab)
        if (flagImport === true && prevIndexTab === 2) {
            flagImport = false
            appController.collectGroupChannelTableOfDeviceSetting(settingQML.iDDeviceSettingSelectedArray,
                                                                  strGroup1, strChannel1, dFrequency1,
                                                                  strGroup2, strChannel2, dFrequency2,
                                                                  strGroupBK1, strChannelBK1, dFrequencyBK1,
                                                                  strGroupBK2, strChannelBK2, dFrequencyBK2)
        }
        prevIndexTab = bar.currentIndex
        if (bar.currentIndex === 0 && wasApplyed === true) {
            appController.updateIndexGroupChannelUsing()
            // One refresh per Group/Channel apply.
            wasApplyed = false
        }
    }

    // ---- Close button ----

    function closeButtonTriggered() {
        console.debug("DLDeviceSetting: Close pressed")
        if (anyApplyPending()) {
            console.debug("DLDeviceSetting: unapplied changes, asking")
            askCloseWithoutApplying(true)
            return
        }
        bar.currentIndex = 0
        isDlgMsgShowing = false
        hideHost()
        isChangeModeOrPin = false
        countChangeMode = 0
    }

    // ---- Apply ----

    function applyTriggered() {
        // A question of the dialog is still open: its answer finishes the apply.
        if (isDlgMsgShowing || isShowingDlg)
            return
        recApplyBtn.forceActiveFocus()
        if (flagEditGroupChannel === true) {
            applyGroupChannelMatrix()
            isImportGroupChannel = true
            flagEditGroupChannel = false
        }
        pendingApply = {
            ids: deviceSettingIDArray,
            tab: bar.currentIndex,
            indexRXReset: indexRXReset,
            isImport: isImportGroupChannel,
            isReset: flagResetGroupChannel,
            flags: saveApplyFlags()
        }
        if (bar.currentIndex == 1) {
            applyNetworkTab()
        } else if (bar.currentIndex === 3) {
            applyTxTab()
        } else if (bar.currentIndex == 0) {
            applySystemTab()
        } else {
            needApplyGroupChannel = false
            flagImport = false
            wasApplyed = true
            sendApply(false)
        }
    }

    function applyNetworkTab() {
        if ((indexNotification == 1 || indexRemoteAudioLevel == 1) && isShowWarning === true) {
            isShowWarning = false
            var notice = openMessage(rootDeviceSetting, {
                                         message: settingQML.noticeNotificationOffMsg,
                                         title: settingQML.ttNoticeNotificationOff
                                     })
            notice.accepted.connect(function () {
                closeBox(notice)
                isDlgMsgShowing = false
                if (appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray) === true) {
                    askReboot()
                } else {
                    needApplyNetwork = false
                    sendApply(false)
                }
            })
            return
        }
        needApplyNetwork = false
        if (appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray) === true)
            askReboot()
        else
            sendApply(false)
    }

    function askReboot() {
        var box = openConfirm(rootDeviceSetting, {
                                  title: settingQML.ttRestartDevice,
                                  message: settingQML.msRestartDevice,
                                  defaultFocusOK: false,
                                  // The box fills its window: no empty band beside it.
                                  dialogWidth: 550 * KitTheme.widthScale
                              })
        box.accepted.connect(function () {
            closeBox(box)
            needApplyNetwork = false
            isDlgMsgShowing = false
            sendApply(true)
        })
        box.rejected.connect(function () {
            closeBox(box)
            isDlgMsgShowing = false
            if (bar.currentIndex == 1)
                needApplyNetwork = true
        })
    }

    function applyTxTab() {
        var box = openConfirm(rootDeviceSetting, {
                                  dialogWidth: 500 * KitTheme.widthScale,
                                  message: settingQML.msgSynchronousTX,
                                  title: settingQML.ttConfirmApplyTxTab
                              })
        needApplyTx = false
        box.accepted.connect(function () {
            closeBox(box)
            needApplyTx = false
            isDlgMsgShowing = false
            sendApply(false)
        })
        box.rejected.connect(function () {
            closeBox(box)
            isDlgMsgShowing = false
            if (bar.currentIndex === 3)
                needApplyTx = true
        })
    }

    function applySystemTab() {
        if (settingQML.isMultiPointEnable === true) {
            var arrayID = deviceSettingIDArray.split(":")
            var needChangeFreMPCount = appController.checkFreqBeforeApplyDeviceSetting(
                        deviceSettingIDArray, bar.currentIndex, indexRXReset, isImportGroupChannel, false)
            console.debug("DLDeviceSetting: multipoint check " + needChangeFreMPCount)
            if (arrayID.length > 0 && needChangeFreMPCount === true) {
                // The box is a modal window: it counts itself in the main window's modal count.
                var box = openConfirm(mfBaseScreen, {
                                          title: settingQML.ttChangeFrequency,
                                          message: settingQML.msChangeFreqRelateMultipoint,
                                          dialogWidth: 550 * KitTheme.widthScale
                                      })
                isShowingDlg = true
                box.accepted.connect(function () {
                    closeBox(box)
                    isShowingDlg = false
                    isDlgMsgShowing = false
                    changeFrequencyWithGroupCH(needChangeFreMPCount)
                })
                box.rejected.connect(function () {
                    closeBox(box)
                    isShowingDlg = false
                    isDlgMsgShowing = false
                })
                return
            }
        }
        changeFrequencyWithGroupCH(false)
    }

    function changeFrequencyWithGroupCH(needChgFreOfMp) {
        if (bar.currentIndex != 0)
            return
        if (isserialmode == settingQML.deviceLarkSeries) {
            console.debug("DLDeviceSetting: sync question due " + isChangeModeOrPin)
            if (isChangeModeOrPin == true) {
                var box = openConfirm(rootDeviceSetting, {
                                          dialogWidth: 500 * KitTheme.widthScale,
                                          message: settingQML.msgSynchronousTX,
                                          title: settingQML.ttConfirmApplySystemTab
                                      })
                box.accepted.connect(function () {
                    closeBox(box)
                    needApplySystem = false
                    isDlgMsgShowing = false
                    isChangeModeOrPin = false
                    sendApply(false, needChgFreOfMp)
                })
                box.rejected.connect(function () {
                    closeBox(box)
                    isDlgMsgShowing = false
                })
                return
            }
        }
        needApplySystem = false
        sendApply(false, needChgFreOfMp)
    }

    // ---- Reset, import, export ----

    function resetTriggered() {
        appController.resetGroupChannel()
        flagResetGroupChannel = true
        needApplyGroupChannel = true
        channelIndexArray = ""
        indexFirstShift = -1
    }

    // The controller's last folder (a local path) as a folder URL for the file dialogs.
    function lastFolderUrl() {
        var path = String(appController.getPathOfFileOpenOrSave())
        if (path === "")
            return Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        if (path.indexOf("file:") === 0)
            return path
        return "file://" + (path.charAt(0) === "/" ? "" : "/") + path
    }

    function importGroupChannelFile(fileUrl) {
        appController.getPreDataBeforeImportGroupChannel(strGroup1, strChannel1, dFrequency1,
                                                         strGroup2, strChannel2, dFrequency2,
                                                         strGroupBK1, strChannelBK1, dFrequencyBK1,
                                                         strGroupBK2, strChannelBK2, dFrequencyBK2)
        importTaken = false
        readingImport = true
        appController.importGroupChannelFromCSV(fileUrl, false)
        readingImport = false
        appController.savePathOfFiles(fdlgImport.folder)
        // A file that was not taken is reported by the controller and
        // changes nothing here.
        if (!importTaken)
            return
        flagImport = true
        isImportGroupChannel = true
        needApplyGroupChannel = true
    }

    function exportGroupChannelFile(fileUrl) {
        appController.exportGroupChannelToCSV(settingQML.exportFileUrl(settingQML.idGroupChannel, fileUrl, ".csv"))
        appController.savePathOfFiles(fdlgExport.folder)
    }

    // ---- TX tab ----

    function takeVersionsOf(device) {
        modelName = device.modelName
        bandName = device.bandName
        version = device.deviceMCUVer
        fpgaversion = device.deviceFPGAVer
        dspversion = device.deviceDSPVer
        fwversion = device.deviceFWVer
        mode = device.mode
    }

    DeviceSettingDefaultModel {
        id: defaultSettingModel
    }

    ListModel {
        id: groupchannelModel
    }

    Connections {
        target: appController

        function onProcessSuccess(idScreenCapt, codeSuccess) {
            if (idScreenCapt !== settingQML.idGroupChannel)
                return
            var message = codeSuccess === settingQML.fileExportSuccess ? settingQML.mtExportSuccesMsgs : ""
            if (message === "")
                return
            var box = openMessage(rootDeviceSetting, { message: settingQML.exportSuccessText(settingQML.idGroupChannel),
                                                       title: settingQML.ttDoneMsg })
            box.accepted.connect(function () {
                closeBox(box)
                isDlgMsgShowing = false
            })
        }

        function onErrorFromFileManager(idScreenCapt, codeError) {
            var message = ""
            if (idScreenCapt === settingQML.idGroupChannel) {
                if (codeError === settingQML.fileErrorOpen)
                    message = settingQML.msCantOpenFile
                if (codeError === settingQML.fileErrorEmpty)
                    message = settingQML.msDataEmpty
                if (codeError === settingQML.fileErrorData)
                    message = settingQML.msWrongDataImport
            }
            if (message === "")
                return
            var box = openConfirm(rootDeviceSetting, { title: settingQML.ttFileError, message: message,
                                                       btnCancelVisible: false })
            box.accepted.connect(function () {
                closeBox(box)
                isDlgMsgShowing = false
            })
        }

        // The reloads below keep every unapplied-change flag: rebuilding the
        // columns runs their change handlers, which mark nothing the user did.
        function onInfoDeviceChanged() {
            if (isChargerList() || !rootDeviceSetting.visible)
                return
            var flags = saveApplyFlags()
            rpDeviceSettingSystem.model = appController.getDeviceSetting()
            rpNetworkContent.model = appController.getDeviceSetting()
            rpTXContent.model = appController.getDeviceSetting()
            getCheckGroupImage()
            reloaGroupChannel()
            isChangeInfoNetwork = !isChangeInfoNetwork
            isChangeInfoSystem = !isChangeInfoSystem
            restoreApplyFlags(flags)
        }

        function onGroupChannelChanged() {
            if (readingImport)
                importTaken = true
            if (isChargerList())
                return
            getCheckGroupImage()
            reloaGroupChannel()
            lvGroupChannel.currentIndex = -1
            channelIndexArray = ""
            indexFirstShift = -1
        }

        function onIndexGroupChannelChange() {
            if (isChargerList() || !rootDeviceSetting.visible)
                return
            var flags = saveApplyFlags()
            rpDeviceSettingSystem.model = appController.getDeviceSetting()
            isChangeIndexGroupChannel = !isChangeIndexGroupChannel
            countEncrease = 0
            restoreApplyFlags(flags)
        }

        function onMultipointApplied() {
            appController.collectionInfoDeviceSetting(deviceSettingIDArray)
            if (isChargerList())
                return
            var flags = saveApplyFlags()
            rpDeviceSettingSystem.model = appController.getDeviceSetting()
            restoreApplyFlags(flags)
        }

        function onDeviceBusy() {
            console.debug("DLDeviceSetting: device busy")
            if (isDeviceDL === true)
                windowDLMessageUpdateBusyDV.visible = true
        }

        function onDeviceError(a) {
            console.debug("DLDeviceSetting: device error " + a)
            if (isDeviceDL === false)
                return
            if (a == settingQML.deviceErrorOffline && pendingApply !== null) {
                tellNotWritten()
                return
            }
            windowDLMessageUpdateFailDV.title = settingQML.mtUpdateFail
            windowDLMessageUpdateFailDV.message = a == 4 ? settingQML.mtUpdateFailInvalid
                                                         : a == settingQML.deviceErrorOffline
                                                           ? settingQML.msDeviceOffline
                                                           : settingQML.mtConfirmSendFailMsg
            windowDLMessageUpdateFailDV.visible = true
        }

        function onDeviceSettingFollowing() {
            followFlags = saveApplyFlags()
        }

        function onDeviceSettingFollowed(changed, tableChanged) {
            var flags = followFlags
            followFlags = null
            if (changed && rootDeviceSetting.visible && !isChargerList()) {
                // The fields that read their record once are read again.
                isChangeInfoSystem = !isChangeInfoSystem
                isChangeInfoNetwork = !isChangeInfoNetwork
                if (tableChanged) {
                    getCheckGroupImage()
                    reloaGroupChannel()
                }
            }
            if (flags !== null)
                restoreApplyFlags(flags)
            if (changed)
                sendWhenUnitsBack()
        }

        function onReloadGroupChannel() {
            console.debug("DLDeviceSetting: reload after the group/channel table was rebuilt")
            var system = needApplySystem
            var network = needApplyNetwork
            var tx = needApplyTx
            reloadPage()
            needApplySystem = system
            needApplyNetwork = network
            needApplyTx = tx
        }

        function onUpdateFail() {
            console.debug("DLDeviceSetting: update failed")
            if (appliedFlags !== null) {
                // The last Apply did not reach every unit (each silent command
                // reports it, a refusal before anything was sent comes back
                // at once): nothing is gathered again, the values typed stay
                // and Apply is offered again.
                keepFailedApply()
                return
            }
            // Closed, the dialog gathers nothing: its columns still hold the
            // records of its last showing, and a gathering retires them. It
            // gathers anew when it opens.
            if (!rootDeviceSetting.visible)
                return
            appController.collectionInfoDeviceSetting(settingQML.iDDeviceSettingSelectedArray)
            reloadPage()
        }
    }

    DLDeviceSettingButton {
        id: resetBtn
        caption: qsTr("Reset")
        objectName: "resetBtn"
        textObjectName: "txtReset"
        x: recApplyBtn.x - width - 15 * KitTheme.widthScale
        y: recApplyBtn.y
        visible: groupChannelTabButton.checked == true && isserialmode != settingQML.deviceLarkSeries
        KeyNavigation.tab: recApplyBtn
        onActivated: resetTriggered()
    }

    DLDeviceSettingButton {
        id: importBtn
        caption: qsTr("Import")
        objectName: "importBtn"
        textObjectName: "txtImport"
        areaObjectName: "maImportBtn"
        anchors.left: parent.left
        anchors.leftMargin: marginLeft * 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: marginLeft * 2
        visible: groupChannelTabButton.checked == true && isserialmode == settingQML.deviceWrenSeries
        blocked: isDlgMsgShowing
        KeyNavigation.tab: exportBtn
        onActivated: {
            importBtn.forceActiveFocus()
            fdlgImport.open()
        }

        CustomExportDialog {
            id: fdlgImport
            exportType: false
            folder: lastFolderUrl()
            onAccepted: importGroupChannelFile(fdlgImport.file)
            onRejected: console.debug("DLDeviceSetting: import cancelled")
        }
    }

    DLDeviceSettingButton {
        id: exportBtn
        caption: qsTr("Export")
        objectName: "exportBtn"
        textObjectName: "txtExport"
        areaObjectName: "maExportBtn"
        x: importBtn.x + importBtn.width + 10 * KitTheme.widthScale
        y: importBtn.y
        visible: importBtn.visible
        blocked: isDlgMsgShowing
        KeyNavigation.tab: resetBtn
        onActivated: fdlgExport.open()

        CustomExportDialog {
            id: fdlgExport
            exportType: true
            folder: lastFolderUrl()
            onAccepted: exportGroupChannelFile(fdlgExport.file)
            onRejected: console.debug("DLDeviceSetting: export cancelled")
        }
    }

    // Lock shield: while a further modal window stands above the dialog it
    // takes every click and the keyboard focus.
    Rectangle {
        id: recLockShield
        objectName: "recLockShield"
        z: 2
        color: "transparent"
        anchors.fill: parent
        visible: isLockScreen
        onVisibleChanged: {
            console.debug("DLDeviceSetting: lock shield " + visible)
            forceActiveFocus()
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: parent.visible
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: console.debug("DLDeviceSetting: click on the lock shield")
            onDoubleClicked: console.debug("DLDeviceSetting: double click on the lock shield")
        }
    }

    DLMessage {
        id: windowDLMessageUpdateFailDV
        objectName: "windowDLMessageUpdateFailDV"
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal
        title: settingQML.mtUpdateFail
        message: settingQML.mtConfirmSendFailMsg
        onVisibleChanged: {
            if (visible)
                isDlgMsgShowing = true
        }
        onAccepted: {
            visible = false
            isDlgMsgShowing = false
        }
    }

    DLMessage {
        id: windowDLMessageUpdateBusyDV
        objectName: "windowDLMessageUpdateBusyDV"
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal
        title: settingQML.ttError
        message: settingQML.dlg_content_device_busy
        onVisibleChanged: {
            if (visible)
                isDlgMsgShowing = true
        }
        onAccepted: {
            visible = false
            isDlgMsgShowing = false
        }
    }
}
