import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Qt.labs.platform 1.1 as Platform

// The receiver Device Settings dialog: System, Network, Group/Channel and TX
// tabs over the devices gathered by the controller, with the Apply, Reset,
// Import and Export flows. One instance lives in the main window's host
// window windowDeviceSetting; it is hidden between uses.
Rectangle {
    id: rootDeviceSetting
    objectName: "rootDeviceSetting"

    signal keyPressed(var event)
    signal keyRelease(var event)

    // ---- Layout ----
    property real marginLeft: 14 * widthScale
    property real marginRight: 14 * widthScale
    property real heightItem: 23 * widthScale
    property real heightversion: 13 * widthScale
    property int inputPadding: 5

    // ---- Column widths of the Group/Channel table ----
    property real widthChGrGroupChannelHeader: 80 * widthScale
    property real widthValue01GroupChannelHeader: 80 * widthScale
    property real widthValue02GroupChannelHeader: 80 * widthScale
    property real widthValue03GroupChannelHeader: 80 * widthScale
    property real widthValue04GroupChannelHeader: 80 * widthScale
    property real widthValue05GroupChannelHeader: 80 * widthScale
    property real widthValue06GroupChannelHeader: 80 * widthScale
    property real widthValue07GroupChannelHeader: 80 * widthScale
    property real widthValue08GroupChannelHeader: 80 * widthScale
    property real widthValue09GroupChannelHeader: 80 * widthScale
    property real widthValue10GroupChannelHeader: 80 * widthScale
    property real widthValueGroupChannelEndHeader: 80 * widthScale - 20
    property real minwidthChGrGroupChannelHeader: 80 * widthScale
    property real minwidthValueGroupChannelHeader: 80 * widthScale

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
    // The apply flags the last Apply sent, until the dialog is opened again.
    property var appliedFlags: null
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

    // ---- Written by the other tabs ----
    property bool needApply: false
    property string tmpIpAddress: ""
    property string tmpSubNetMask: ""

    // ---- Dialog state ----
    property bool isDlgMsgShowing: false
    // The host window counts as one modal window: any further one locks the dialog.
    property bool isLockScreen: isShowModalWindow >= 2
    property int prevIndexTab: 0
    property bool isChangeInfoSystem: false
    property bool isChangeInfoNetwork: false
    property bool isChangeIndexGroupChannel: false
    property int countEncrease: 2
    property bool isShowingDlg: false
    // The message and question boxes of the dialog that are up, oldest first.
    property var openBoxes: []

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
    property string subRxNo: mtRxNo
    property string subGroupS: mtGroupS
    property string subChannelS: mtChannelS
    property string subAutoThresholdS: mtAutoThresholdS
    property string subManualThresholdS: mtManualThresholdS
    property string subONS: mtONS
    property string subOFFS: mtOFFS
    property string subResetS: mtResetS
    property string subModelS: mtModelS
    property string subBandS: mtBandS
    property string subFWVersionS: mtFWVersionS
    property string subMCUVersionS: mtMCUVersionS
    property string subDSPVersionS: mtDSPVersionS
    property string subFPGAVersionS: mtFPGAVersionS
    property string subModS: mtModS

    // ---- Group/Channel table ----
    property var arrCheckGroupImage: ["", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]
    property var arrSourceCheck: [imgGroupChannelValue01, imgGroupChannelValue02, imgGroupChannelValue03,
        imgGroupChannelValue04, imgGroupChannelValue05, imgGroupChannelValue06, imgGroupChannelValue07,
        imgGroupChannelValue08, imgGroupChannelValue09, imgGroupChannelValue10, imgGroupChannelValue11,
        imgGroupChannelValue12, imgGroupChannelValue13, imgGroupChannelValue14, imgGroupChannelValue15,
        imgGroupChannelValue16, imgGroupChannelValue17]
    property var arrFreq: []
    property var arrIndexGroup: []
    property var arrIndexChannel: []

    anchors.fill: parent
    visible: false
    color: "#3D474C"
    radius: 3 * widthScale

    Component.onCompleted: changeTranslator()
    Keys.onPressed: keyPressed(event)
    Keys.onReleased: keyRelease(event)
    onVisibleChanged: isChangeModeOrPin = false

    // ---- Opening and closing ----

    // Fills the dialog from the gathered devices; the host calls it on opening.
    function loadPage() {
        if (!visible)
            return
        // Marks of the previous opening's table edits describe nothing any more.
        resetApplyMarks()
        appliedFlags = null
        reloadPage()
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
        var box = confirmDialog.createObject(parentItem, properties)
        openBoxes = openBoxes.concat([box])
        return box
    }

    function openMessage(parentItem, properties) {
        isDlgMsgShowing = true
        var box = messageDialog.createObject(parentItem, properties)
        openBoxes = openBoxes.concat([box])
        return box
    }

    // An answered box is hidden (which gives its modal count back) and destroyed.
    function closeBox(box) {
        openBoxes = openBoxes.filter(function (b) { return b !== box })
        box.visible = false
        box.destroy()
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
            arrCheckGroupImage[i] = appController.getEnableValueChannel(i) === true ? "qrc:/resource/CheckIcon.png" : ""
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
    function toggleGroupEnable(group) {
        funcApplyGroupChannel()
        var image = arrSourceCheck[group - 1]
        if (String(image.source) === "qrc:/resource/CheckIcon.png") {
            image.source = ""
            appController.setEnableValueChannel(group - 1, false)
        } else {
            image.source = "qrc:/resource/CheckIcon.png"
            appController.setEnableValueChannel(group - 1, true)
        }
        needApplyGroupChannel = true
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
        return String(list[0].modelName).trim() + "_" + String(list[0].bandName).trim()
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
        var onPlan = appController.correctFreqByStep(value, false, false, modelBandKey())
        return settingQML.formatStrFrequency(settingQML.formatFrequencyWithStep25KHz(Number(onPlan).toFixed(3)))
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
        if (event.key == settingQML.valueOfKeyControl) {
            keyTemp = settingQML.valueOfKeyControl
            return
        }
        if (event.key == settingQML.valueOfKeyA && keyTemp == settingQML.valueOfKeyControl) {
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
        if (event.key == settingQML.valueOfKeyControl) {
            console.debug("DLDeviceSetting: Control released")
            keyTemp = -1
        }
    }

    // ---- Texts ----

    function changeTranslator() {
        txtHeaderTitle.text = settingQML.windowName_DeviceSetting
        systemTabButton.text = qsTr("System")
        networkTabButton.text = qsTr("Network")
        groupChannelTabButton.text = qsTr("Group/Channel")
        txTabButton.text = qsTr("TX")
        txtClose.text = settingQML.ttCloseScreen
        txtApply.text = qsTr("Apply")

        txtFrequencyS.text = qsTr("Frequency")
        txtChannelNameS.text = qsTr("Channel Name")
        txtReceiverLelvelS.text = qsTr("Receiver Output Level")
        txtSquelchS.text = qsTr("Squelch")
        txtReceiverLockS.text = qsTr("Receiver Lock")
        txtBackupFrequencyS.text = qsTr("Backup Frequency")
        txtAFMeterS.text = qsTr("AF Meter")
        txtAntennaPowerS.text = qsTr("Antenna Power")
        txtDisplayBrightnessS.text = qsTr("Display Brightness")
        txtUserAccessS.text = qsTr("User Access")
        txtResetFactoryS.text = qsTr("Reset to default value")
        txtVersionS.text = qsTr("Version")

        subRxNo = qsTr(mtRxNo)
        subGroupS = qsTr(mtGroupS)
        subChannelS = qsTr(mtChannelS)
        subAutoThresholdS = qsTr(mtAutoThresholdS)
        subManualThresholdS = qsTr(mtManualThresholdS)
        subONS = qsTr(mtONS)
        subOFFS = qsTr(mtOFFS)
        subResetS = qsTr(mtResetS)
        subModelS = qsTr(mtModelS)
        subBandS = qsTr(mtBandS)
        subFWVersionS = qsTr(mtFWVersionS)
        subMCUVersionS = qsTr(mtMCUVersionS)
        subDSPVersionS = qsTr(mtDSPVersionS)
        subFPGAVersionS = qsTr(mtFPGAVersionS)
        subModS = qsTr(mtModS)

        txtMixOut.text = qsTr("Mix Out")
        txtReceiverType.text = qsTr("Receiver Output Type")
        txtRFMode.text = qsTr("RF mode")
        txtUserPin.text = qsTr("User PIN")
        txtAES256.text = qsTr("AES256")

        txtDeviceIDFatherN.text = qsTr("Device ID")
        txtDeviceIDN.text = qsTr("Device ID")
        txtIPSettingN.text = qsTr("IP Setting")
        txtModeN.text = qsTr("Mode")
        txtIPAddressN.text = qsTr("IP Address")
        txtSubnetMaskN.text = qsTr("Subnet Mask")
        txtGatewayAddressN.text = qsTr("Gateway Address")
        txtRemoteControlN.text = qsTr("Remote Control")
        txtPortNumberN.text = qsTr("Port Number")
        txtNotificationN.text = qsTr("Notification")
        txtAudioLevelNotificationN.text = qsTr("Audio Level Notification")
        txtMulticastIPAddressN.text = qsTr("Multicast IP Address")
        txtMulticastPortNumberN.text = qsTr("Multicast Port Number")
        txtSyslogN.text = qsTr("Syslog")
        txtEnableSysLogN.text = qsTr("Enable")
        txtAllowDiscoveryN.text = qsTr("Allow Discovery")
        txtEnableAllowDiscoveryN.text = qsTr("Enable")
        txtNTPSettingN.text = qsTr("NTP Setting")
        txtEnableNTPSettingN.text = qsTr("Enable")
        txtServerAddressN.text = qsTr("Server Address")
        txtPortNumberNTPSettingN.text = qsTr("Port Number")
        txtTimeZoneN.text = qsTr("Time Zone")
        txtDaylightSavingTimeN.text = qsTr("Daylight Saving Time")
        txtStartDateTimeN.text = qsTr("Start Date & Time")
        txtEndDateTimeN.text = qsTr("End Date & Time")
        txtMacAddressFatherN.text = qsTr("Mac Address")
        txtMacAddressN.text = qsTr("Mac Address")

        headerCHGrGroupChannel.text = qsTr("CH/Gr")
        headerEnableGroupChannel.text = qsTr("Enable")

        txtReset.text = qsTr("Reset")
        txtImport.text = qsTr("Import")
        txtExport.text = qsTr("Export")

        txtFrequencyT.text = qsTr("Frequency")
        txtChannelNameT.text = qsTr("Channel Name")
        txtMicInstT.text = qsTr("Input")
        txtRFPowerT.text = qsTr("RF Power")
        txtGainT.text = qsTr("Gain")
        txtSensT.text = qsTr("Sens.")
        txtHPFT.text = qsTr("HPF")
        txtLockT.text = qsTr("Lock")
        txtBatteryT.text = qsTr("Battery")
    }

    // ---- Apply ----

    function resetApplyMarks() {
        indexRXReset = -1
        isImportGroupChannel = false
        flagResetGroupChannel = false
        flagEditGroupChannel = false
    }

    // Sends what the last Apply press took; the six-argument form unless a
    // multipoint choice is given. The table marks are used up by the send.
    function sendApply(isRebootDevice, needChgFreOfMp) {
        var p = pendingApply
        if (p === null)
            return
        // Kept until the units answer: a unit that has gone leaves the
        // user's values in the dialog, ready to be applied again.
        appliedFlags = saveApplyFlags()
        if (needChgFreOfMp === undefined)
            appController.applyDeviceSettingRequest(p.ids, p.tab, p.indexRXReset, p.isImport, p.isReset,
                                                    isRebootDevice)
        else
            appController.applyDeviceSettingRequest(p.ids, p.tab, p.indexRXReset, p.isImport, p.isReset,
                                                    isRebootDevice, needChgFreOfMp)
        resetApplyMarks()
    }

    // ---- Drag of the host window ----

    function moveHostBy(dx, dy) {
        var newX = windowDeviceSetting.x + dx
        var newY = windowDeviceSetting.y + dy
        windowDeviceSetting.x = newX
        windowDeviceSetting.y = newY
    }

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
            windowDeviceSetting.width = screenW > 1000 * widthScale ? 1000 * widthScale : screenW
            var h = screenH > 840 * heightScale ? 840 * heightScale : screenH
            windowDeviceSetting.height = isMacOS ? h - macOSTitleBarHeight : h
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
            isReset: flagResetGroupChannel
        }
        if (bar.currentIndex == 1) {
            applyNetworkTab()
        } else if (bar.currentIndex === 3) {
            applyTxTab()
        } else if (bar.currentIndex == 0) {
            applySystemTab()
        } else {
            sendApply(false)
            needApplyGroupChannel = false
            flagImport = false
            wasApplyed = true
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
                    sendApply(false)
                    needApplyNetwork = false
                }
            })
            return
        }
        if (appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray) === true)
            askReboot()
        else
            sendApply(false)
        needApplyNetwork = false
    }

    function askReboot() {
        var box = openConfirm(rootDeviceSetting, {
                                  title: settingQML.ttRestartDevice,
                                  message: settingQML.msRestartDevice,
                                  defaultFocusOK: false,
                                  width: 550 * widthScale
                              })
        box.accepted.connect(function () {
            closeBox(box)
            sendApply(true)
            needApplyNetwork = false
            isDlgMsgShowing = false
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
                                  dialogWidth: 500 * widthScale,
                                  message: settingQML.msgSynchronousTX,
                                  title: settingQML.ttConfirmApplyTxTab
                              })
        needApplyTx = false
        box.accepted.connect(function () {
            closeBox(box)
            sendApply(false)
            needApplyTx = false
            isDlgMsgShowing = false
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
                                          dialogWidth: 550 * widthScale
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
                                          dialogWidth: 500 * widthScale,
                                          message: settingQML.msgSynchronousTX,
                                          title: settingQML.ttConfirmApplySystemTab
                                      })
                box.accepted.connect(function () {
                    closeBox(box)
                    sendApply(false, needChgFreOfMp)
                    needApplySystem = false
                    isDlgMsgShowing = false
                    isChangeModeOrPin = false
                })
                box.rejected.connect(function () {
                    closeBox(box)
                    isDlgMsgShowing = false
                })
                return
            }
        }
        sendApply(false, needChgFreOfMp)
        needApplySystem = false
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
        flagImport = true
        appController.getPreDataBeforeImportGroupChannel(strGroup1, strChannel1, dFrequency1,
                                                         strGroup2, strChannel2, dFrequency2,
                                                         strGroupBK1, strChannelBK1, dFrequencyBK1,
                                                         strGroupBK2, strChannelBK2, dFrequencyBK2)
        appController.importGroupChannelFromCSV(fileUrl, false)
        appController.savePathOfFiles(fdlgImport.folder)
        // Marked whatever the file held: a refused file is reported by the controller.
        isImportGroupChannel = true
        needApplyGroupChannel = true
    }

    function exportGroupChannelFile(fileUrl) {
        appController.exportGroupChannelToCSV(fileUrl)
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
            var box = openMessage(rootDeviceSetting, { message: settingQML.mtExportSuccesMsgs,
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
            if (isChargerList())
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
            if (isChargerList())
                return
            getCheckGroupImage()
            reloaGroupChannel()
            lvGroupChannel.currentIndex = -1
            channelIndexArray = ""
            indexFirstShift = -1
        }

        function onLanguageChanged() {
            changeTranslator()
        }

        function onIndexGroupChannelChange() {
            if (isChargerList())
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
            windowDLMessageUpdateFailDV.message = a == 4 ? settingQML.mtUpdateFailInvalid
                                                         : settingQML.mtConfirmSendFailMsg
            windowDLMessageUpdateFailDV.visible = true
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
                // reports it): nothing is gathered again, the values typed
                // stay and Apply is offered again.
                var flags = saveApplyFlags()
                restoreApplyFlags(flags.map(function (pending, i) { return pending || appliedFlags[i] }))
                return
            }
            appController.collectionInfoDeviceSetting(settingQML.iDDeviceSettingSelectedArray)
            reloadPage()
        }
    }

    // Drag area of the title bar: moves the host window.
    MouseArea {
        id: maDragWindow
        objectName: "maDragWindow"

        property var clickPos: Qt.point(0, 0)
        property bool systemMove: false

        anchors.fill: titleBar
        onPressed: {
            clickPos = Qt.point(mouse.x, mouse.y)
            // Where the platform moves windows itself (Wayland), let it.
            systemMove = typeof windowDeviceSetting.startSystemMove === "function"
                    && windowDeviceSetting.startSystemMove() === true
        }
        onPositionChanged: {
            if (!systemMove)
                moveHostBy(mouse.x - clickPos.x, mouse.y - clickPos.y)
        }
        onReleased: {
            systemMove = false
            fitHostToScreen()
        }
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        width: parent.width
        height: isMacOS ? 0 : baseButtonHeight + rootDeviceSetting.radius
        visible: !isMacOS
        radius: rootDeviceSetting.radius
        color: "#202A32"

        Rectangle {
            y: titleBar.radius
            width: titleBar.width
            height: baseButtonHeight
            color: "#202A32"

            Text {
                id: txtHeaderTitle
                objectName: "txtHeaderTitle"
                x: 10 * widthScale
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: normalFontSize
            }

            Image {
                id: imgDeviceSettingCloseButton
                objectName: "imgDeviceSettingCloseButton"
                source: "qrc:/resource/CloseIcon.png"
                height: parent.height
                fillMode: Image.PreserveAspectFit
                x: parent.width - width
                y: parent.height / 2 - height / 2

                MouseArea {
                    anchors.fill: parent
                    enabled: !isDlgMsgShowing
                    onClicked: onCloing()
                }
            }
        }
    }

    Rectangle {
        id: recTabbar
        objectName: "recTabbar"
        x: 14 * widthScale
        y: titleBar.y + titleBar.height + 14 * heightScale
        width: rootDeviceSetting.width - 2 * x
        height: rootDeviceSetting.height - y - x
        z: 0
        color: "transparent"
        clip: true
        border.color: "#202A32"
        border.width: 1 * widthScale
        enabled: !isLockScreen

        TabBar {
            id: bar
            objectName: "bar"
            x: recTabbar.border.width
            y: recTabbar.border.width
            width: recTabbar.width - 2 * recTabbar.border.width
            height: 30 * heightScale
            spacing: 0
            background: Rectangle {
                color: "transparent"
            }

            TabButton {
                id: systemTabButton
                objectName: "systemTabButton"
                height: bar.height
                font.pixelSize: normalFontSize
                background: Rectangle {
                    color: systemTabButton.checked ? "transparent" : "#2A373E"
                }
                contentItem: Label {
                    text: systemTabButton.text
                    font: systemTabButton.font
                    color: systemTabButton.checked ? "#ffffff" : "#606569"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            TabButton {
                id: networkTabButton
                objectName: "networkTabButton"
                height: bar.height
                font.pixelSize: normalFontSize
                enabled: !(settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) > 1)
                background: Rectangle {
                    color: networkTabButton.checked ? "transparent" : "#2A373E"
                    opacity: networkTabButton.enabled ? 1.0 : 0.3
                }
                contentItem: Label {
                    text: networkTabButton.text
                    font: networkTabButton.font
                    color: networkTabButton.checked ? "#ffffff" : "#606569"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            TabButton {
                id: groupChannelTabButton
                objectName: "groupChannelTabButton"
                height: bar.height
                font.pixelSize: normalFontSize
                background: Rectangle {
                    color: groupChannelTabButton.checked ? "transparent" : "#2A373E"
                }
                contentItem: Label {
                    text: groupChannelTabButton.text
                    font: groupChannelTabButton.font
                    color: groupChannelTabButton.checked ? "#ffffff" : "#606569"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            TabButton {
                id: txTabButton
                objectName: "txTabButton"
                height: bar.height
                font.pixelSize: normalFontSize
                background: Rectangle {
                    color: txTabButton.checked ? "transparent" : "#2A373E"
                }
                contentItem: Label {
                    text: txTabButton.text
                    font: txTabButton.font
                    color: txTabButton.checked ? "#ffffff" : "#606569"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        StackLayout {
            id: stackDeviceSetting
            objectName: "stackDeviceSetting"
            currentIndex: bar.currentIndex
            x: 0
            y: bar.y + bar.height
            width: recTabbar.width - 2 * recTabbar.border.width
            height: recTabbar.height - bar.height - 2 * recTabbar.border.width
            onCurrentIndexChanged: currentTabChanged()

            // System tab: a label column and one column per receiver channel.
            Item {
                id: sytemContent
                objectName: "sytemContent"

                Flickable {
                    id: flkSystemTab
                    objectName: "flkSystemTab"
                    width: parent.width
                    height: parent.height - heightScale * 40
                    contentWidth: width
                    contentHeight: heightScale * 747
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: height < contentHeight
                    clip: true

                    Rectangle {
                        color: "transparent"
                        anchors.fill: parent

                    Rectangle {
                        id: rxName
                        objectName: "rxName"
                        x: 0
                        y: 0
                        width: parent.width / 5
                        height: parent.height - recVersion.height
                        color: "transparent"

                        Text {
                            id: txtFrequencyS
                            objectName: "txtFrequencyS"
                            x: marginLeft
                            y: 60 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtChannelNameS
                            objectName: "txtChannelNameS"
                            x: marginLeft
                            y: txtFrequencyS.y + 2 * heightItem + 10 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtReceiverLelvelS
                            objectName: "txtReceiverLelvelS"
                            x: marginLeft
                            y: txtChannelNameS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtSquelchS
                            objectName: "txtSquelchS"
                            x: marginLeft
                            y: txtReceiverLelvelS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceWrenSeries
                        }

                        Text {
                            id: txtBackupFrequencyS
                            objectName: "txtBackupFrequencyS"
                            x: marginLeft
                            y: isserialmode == settingQML.deviceWrenSeries ? txtSquelchS.y + 2 * heightItem + 10 * heightScale
                                                                                   : txtReceiverLelvelS.y + heightItem + 10 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtAFMeterS
                            objectName: "txtAFMeterS"
                            x: marginLeft
                            y: txtBackupFrequencyS.y + 2 * heightItem + 10 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtReceiverLockS
                            objectName: "txtReceiverLockS"
                            x: marginLeft
                            y: txtAFMeterS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtAntennaPowerS
                            objectName: "txtAntennaPowerS"
                            x: marginLeft
                            y: txtReceiverLockS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtDisplayBrightnessS
                            objectName: "txtDisplayBrightnessS"
                            x: marginLeft
                            y: txtAntennaPowerS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtUserAccessS
                            objectName: "txtUserAccessS"
                            x: marginLeft
                            y: txtDisplayBrightnessS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }

                        Text {
                            id: txtMixOut
                            objectName: "txtMixOut"
                            x: marginLeft
                            y: txtUserAccessS.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceLarkSeries
                        }

                        Text {
                            id: txtReceiverType
                            objectName: "txtReceiverType"
                            x: marginLeft
                            y: txtMixOut.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceLarkSeries
                        }

                        Text {
                            id: txtRFMode
                            objectName: "txtRFMode"
                            x: marginLeft
                            y: txtReceiverType.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceLarkSeries
                        }

                        Text {
                            id: txtUserPin
                            objectName: "txtUserPin"
                            x: marginLeft
                            y: txtRFMode.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceLarkSeries
                        }

                        Text {
                            id: txtAES256
                            objectName: "txtAES256"
                            x: marginLeft
                            y: txtUserPin.y + heightItem + 5 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                            visible: isserialmode == settingQML.deviceLarkSeries
                        }

                        Text {
                            id: txtResetFactoryS
                            objectName: "txtResetFactoryS"
                            x: marginLeft
                            y: isserialmode == settingQML.deviceLarkSeries ? txtAES256.y + heightItem + 30 * heightScale
                                                                                   : txtUserAccessS.y + heightItem + 30 * heightScale
                            height: heightItem
                            color: baseTextColor
                            font.pixelSize: normalFontSize
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    Rectangle {
                        id: rxContent
                        objectName: "rxContent"
                        x: parent.width / 5
                        y: 0
                        width: parent.width * 4 / 5
                        height: parent.height - recVersion.height
                        color: "transparent"

                        Row {
                            objectName: "rowSystemColumns"
                            height: parent.height

                            Repeater {
                                id: rpDeviceSettingSystem
                                objectName: "rpDeviceSettingSystem"

                                delegate: Repeater {
                                    id: rpDeviceSettingSystemSub
                                    objectName: "rpDeviceSettingSystemSub"

                                    property int tabIndex: bar.currentIndex
                                    property int indexAntenaInit: modelData.antenaPower
                                    property int indexBrightnessInit: modelData.displayBrightness
                                    property int indexUserAccessInit: modelData.userAccess
                                    property int indexReceiverLockInit: modelData.receiverLock
                                    property int indexMixOutInit: modelData.mixOut
                                    property int indexAntena: 0
                                    property int indexBrightness: 0
                                    property int indexUserAccess: 0
                                    property int indexReceiverLock: 0
                                    property int indexMixOut: 0
                                    property bool checkChangeIndexGroupChannel: isChangeIndexGroupChannel
                                    // The device record, for the handlers below.
                                    property var deviceRecord: modelData

                                    // One Tab chain through the device's columns, row by row,
                                    // from the Close button to the Apply button.
                                    function setTabTarget() {
                                        var columns = []
                                        for (var c = 0; c < count; ++c) {
                                            if (itemAt(c) === null)
                                                return
                                            columns.push(itemAt(c))
                                        }
                                        if (columns.length === 0)
                                            return
                                        var rows = [
                                            ["freqInputProperty", "btnGroupSProperty", "btnChannelSProperty"],
                                            ["txtInChannelNameSProperty"],
                                            ["txtInReceiverLevelProperty"],
                                            ["cbbAutoThresholdSProperty", "txtInManualThresholdSProperty"],
                                            ["txtInFrequencyBackupSProperty", "btnGroupBackupSProperty",
                                             "btnChannelBackupSProperty"],
                                            ["cbbAFMeterSProperty"],
                                            null, // the device-wide options, first column only
                                            ["cbbReceiverOutputTypeProperty"],
                                            ["cbbRFModeProperty"],
                                            ["txtInUserPinProperty"],
                                            ["cbbAES256Property"],
                                            ["resetButtonProperty"]
                                        ]
                                        var deviceWide = ["cbbReceiverLockSProperty", "cbbAntennaSProperty",
                                                          "cbbDisplayBrightnessSProperty", "cbbUserAccessSProperty",
                                                          "cbbMixOutProperty"]
                                        var chain = []
                                        for (var r = 0; r < rows.length; ++r) {
                                            if (rows[r] === null) {
                                                deviceWide.forEach(function (name) { chain.push(columns[0][name]) })
                                                continue
                                            }
                                            for (var j = 0; j < columns.length; ++j) {
                                                for (var k = 0; k < rows[r].length; ++k)
                                                    chain.push(columns[j][rows[r][k]])
                                            }
                                        }
                                        for (var i = 0; i + 1 < chain.length; ++i)
                                            chain[i].nextTabTarget = chain[i + 1]
                                        chain[chain.length - 1].nextTabTarget = recApplyBtn
                                        recApplyBtn.backTabTarget = chain[chain.length - 1]
                                        closeBtn.nextTabTarget = chain[0]
                                    }

                                    model: modelData.channelsList
                                    onIndexAntenaChanged: deviceRecord.antenaPower = indexAntena
                                    onIndexBrightnessChanged: deviceRecord.displayBrightness = indexBrightness
                                    onIndexUserAccessChanged: deviceRecord.userAccess = indexUserAccess
                                    onIndexReceiverLockChanged: deviceRecord.receiverLock = indexReceiverLock
                                    onIndexMixOutChanged: deviceRecord.mixOut = indexMixOut
                                    onTabIndexChanged: {
                                        if (tabIndex === 0)
                                            setTabTarget()
                                    }
                                    onCheckChangeIndexGroupChannelChanged: {
                                        if (countEncrease < 2) {
                                            model = deviceRecord.channelsList
                                            countEncrease = countEncrease + 1
                                        } else {
                                            countEncrease = 0
                                        }
                                    }
                                    Component.onCompleted: setTabTarget()

                                    delegate: Rectangle {
                                        id: rxContentItem

                                        property real marginControl: width * 2 / 5
                                        property string group: modelData.group
                                        property string channel: modelData.channel
                                        property string groupBK: modelData.groupBackup
                                        property string channelBK: modelData.channelBackup
                                        property real freqVal: modelData.frequency
                                        property real freqValBK: modelData.frequencyBackup
                                        property string userPIN: modelData.userPIN
                                        property string aES256: "" + modelData.aES256
                                        property string rfMode: "" + modelData.rfMode
                                        property string receiverOutputType: "" + modelData.receiverOutputType
                                        property string newGroup: group
                                        property string newChannel: channel
                                        property real newFreqVal: freqVal
                                        property real newFreqValBK: freqValBK
                                        property string newGroupBK: groupBK
                                        property string newChannelBK: channelBK
                                        property bool indexGChChange: countEncrease !== 0
                                        // The channel record, for the functions below.
                                        property var channelRecord: modelData
                                        property int columnIndex: index
                                        // Texts of the level fields when they took the focus: a
                                        // focus pass without typing commits nothing.
                                        property string levelTextAtFocus: ""
                                        property string thresholdTextAtFocus: ""
                                        property int thresholdSlot: 1
                                        property var deviceRepeater: rpDeviceSettingSystemSub
                                        // RF mode and user PIN as the column was built: a user change
                                        // away from them asks for a transmitter sync.
                                        property int builtRfMode: -2
                                        property string builtUserPin: ""

                                        property Item freqInputProperty: txtInFrequencyS
                                        property Item btnGroupSProperty: btnGroupS
                                        property Item btnChannelSProperty: btnChannelS
                                        property Item txtInChannelNameSProperty: txtInChannelNameS
                                        property Item txtInReceiverLevelProperty: txtInReceiverLevel
                                        property Item rbAutoThresholdProperty: rbAutoThreshold
                                        property Item rbManualThresholdProperty: rbManualThreshold
                                        property Item cbbAutoThresholdSProperty: cbbAutoThresholdS
                                        property Item txtInManualThresholdSProperty: txtInManualThresholdS
                                        property Item rbBKFrequencyONProperty: rbBKFrequencyON
                                        property Item rbBKFrequencyOFFProperty: rbBKFrequencyOFF
                                        property Item txtInFrequencyBackupSProperty: txtInFrequencyBackupS
                                        property Item btnGroupBackupSProperty: btnGroupBackupS
                                        property Item btnChannelBackupSProperty: btnChannelBackupS
                                        property Item cbbAFMeterSProperty: cbbAFMeterS
                                        property Item cbbReceiverLockSProperty: cbbReceiverLockS
                                        property Item cbbAntennaSProperty: cbbAntennaS
                                        property Item cbbDisplayBrightnessSProperty: cbbDisplayBrightnessS
                                        property Item cbbUserAccessSProperty: cbbUserAccessS
                                        property Item cbbMixOutProperty: cbbMixOut
                                        property Item cbbReceiverOutputTypeProperty: cbbReceiverOutputType
                                        property Item cbbRFModeProperty: cbbRFMode
                                        property Item txtInUserPinProperty: txtInUserPin
                                        property Item cbbAES256Property: cbbAES256
                                        property Item resetButtonProperty: rxResetBtn

                                        // ---- Group and channel texts ----

                                        function isBlankMark(value) {
                                            var text = String(value)
                                            return text === "" || text === settingQML.strBlank
                                                    || text === settingQML.defaultBlankSymbol
                                                    || text === settingQML.strInitGroupChannelOfDevice
                                        }

                                        function isLark() {
                                            return isserialmode === settingQML.deviceLarkSeries
                                        }

                                        // The face of a stored group: a Lark group by its name.
                                        function groupFace(value) {
                                            if (isBlankMark(value))
                                                return settingQML.defaultBlankSymbol
                                            if (isLark()) {
                                                var name = settingQML.arrayGroupOfSeriLark[Number(value) - 1]
                                                return name === undefined ? String(value) : name
                                            }
                                            return String(value)
                                        }

                                        function channelFace(value) {
                                            return isBlankMark(value) ? settingQML.defaultBlankSymbol : String(value)
                                        }

                                        // 0-based group index of a menu entry or group face.
                                        function groupIndexOf(entry) {
                                            var text = String(entry).trim()
                                            if (isLark())
                                                return infoGroupSeriLark.hasOwnProperty(text) ? infoGroupSeriLark[text] : -1
                                            var number = Number(text)
                                            return isNaN(number) ? -1 : number - 1
                                        }

                                        // The group as the record stores it.
                                        function pendingGroupOf(entry) {
                                            return isLark() ? String(groupIndexOf(entry) + 1) : String(entry).trim()
                                        }

                                        function listOf(answer) {
                                            if (answer === undefined || answer === null || answer === "")
                                                return []
                                            var list = []
                                            for (var i = 0; i < answer.length; ++i)
                                                list.push(String(answer[i]))
                                            return list
                                        }

                                        function takeFrequencyForRoot() {
                                            indexCh = columnIndex
                                            freqTX = newFreqVal === -1 ? 0 : (newFreqVal === 0 ? -1 : newFreqVal)
                                        }

                                        // ---- Frequency entry ----

                                        function commitFrequency() {
                                            if (isDlgMsgShowing)
                                                return
                                            var field = txtInFrequencyS
                                            var t = field.text.trim()
                                            if (t === settingQML.defaultBlankSymbol || t === "") {
                                                if (t === "")
                                                    field.text = field.prevTextStart
                                                return
                                            }
                                            var devices = rpDeviceSettingSystem.model
                                            var first = devices && devices.length > 0 ? devices[0] : null
                                            var modelBand = first ? String(first.modelName).trim() + "_"
                                                                    + String(first.bandName).trim() : ""
                                            var v = appController.correctFreqByStep(Number(t), false, true, modelBand)
                                            v = settingQML.formatFrequencyWithStep25KHz(Number(v).toFixed(3))
                                            // The 25 kHz snap can leave a band edge that is off that grid.
                                            v = appController.correctFreqByStep(Number(v), false, true, modelBand)
                                            field.text = settingQML.formatStrFrequency(Number(v))
                                            newFreqVal = Number(field.text.trim())
                                            var g = txtGroupSChoosen.text.trim()
                                            if (isLark())
                                                channelRecord.group = g === settingQML.defaultBlankSymbol
                                                        ? settingQML.strBlank : String(groupIndexOf(g) + 1)
                                            else
                                                channelRecord.group = g
                                            channelRecord.channel = txtChannelSChoosen.text.trim()
                                            if (Number(field.text.trim()) !== Number(field.prevTextStart)) {
                                                txtGroupSChoosen.text = settingQML.defaultBlankSymbol
                                                txtChannelSChoosen.text = settingQML.defaultBlankSymbol
                                                btnChannelS.enabled = false
                                                channelRecord.group = settingQML.strBlank
                                                channelRecord.channel = settingQML.strBlank
                                                newGroup = settingQML.strBlank
                                                newChannel = settingQML.strBlank
                                            } else {
                                                if (isBlankMark(channelRecord.group))
                                                    channelRecord.group = settingQML.strBlank
                                                if (isBlankMark(channelRecord.channel))
                                                    channelRecord.channel = settingQML.strBlank
                                            }
                                            needApplySystem = true
                                            field.prevTextStart = field.text
                                            takeFrequencyForRoot()
                                        }

                                        // ---- Group selector ----

                                        function reloadGroupList() {
                                            lvGroupSPopup.model = listOf(appController.getListGroupOfDeviceSetting())
                                        }

                                        function clearChannelForBlankGroup() {
                                            newGroup = settingQML.strBlank
                                            newChannel = settingQML.strBlank
                                            lvChannelSPopup.model = [settingQML.defaultBlankSymbol]
                                            btnChannelS.enabled = false
                                            lvChannelSPopup.currentIndex = 0
                                            txtChannelSChoosen.text = settingQML.defaultBlankSymbol
                                        }

                                        function chooseGroup(position, entry) {
                                            lvGroupSPopup.currentIndex = position
                                            txtGroupSChoosen.text = entry
                                            if (position === 0) {
                                                clearChannelForBlankGroup()
                                            } else {
                                                newGroup = pendingGroupOf(entry)
                                                lvChannelSPopup.model = listOf(appController.getListChannelOfGroup(groupIndexOf(entry)))
                                                btnChannelS.enabled = true
                                                newChannel = settingQML.strBlank
                                                lvChannelSPopup.currentIndex = 0
                                                txtChannelSChoosen.text = settingQML.defaultBlankSymbol
                                            }
                                            needApplySystem = true
                                            menuGroupSPopup.close()
                                        }

                                        function stepGroup(delta) {
                                            btnGroupS.needToHideFocus = false
                                            var target = lvGroupSPopup.currentIndex + delta
                                            // At either end of the list nothing is chosen.
                                            if (target < 0 || target > lvGroupSPopup.count - 1)
                                                return
                                            lvGroupSPopup.currentIndex = target
                                            processNewGroupIndex()
                                        }

                                        function processNewGroupIndex() {
                                            var position = lvGroupSPopup.currentIndex
                                            var entries = lvGroupSPopup.model
                                            if (position < 0 || position >= entries.length)
                                                return
                                            var entry = entries[position]
                                            txtGroupSChoosen.text = entry
                                            if (position === 0) {
                                                clearChannelForBlankGroup()
                                            } else {
                                                var g = groupIndexOf(entry)
                                                newGroup = pendingGroupOf(entry)
                                                lvChannelSPopup.model = listOf(appController.getListChannelOfGroup(g))
                                                btnChannelS.enabled = true
                                                lvChannelSPopup.currentIndex = 0
                                                newChannel = String(appController.getMinChannelOfGroup(g))
                                                txtChannelSChoosen.text = newChannel
                                                newFreqVal = appController.getValueFrequencyOfGroupChannel(g, Number(newChannel) - 1)
                                                txtInFrequencyS.text = settingQML.formatStrFrequency(newFreqVal)
                                                processNewChannelIndex()
                                            }
                                            needApplySystem = true
                                        }

                                        // ---- Channel selector ----

                                        function sameEntries(a, b) {
                                            if (!a || !b || a.length !== b.length)
                                                return false
                                            for (var i = 0; i < a.length; ++i) {
                                                if (String(a[i]) !== String(b[i]))
                                                    return false
                                            }
                                            return true
                                        }

                                        function reloadChannelList() {
                                            var entries
                                            if (lvGroupSPopup.currentIndex === 0) {
                                                entries = [settingQML.defaultBlankSymbol]
                                            } else {
                                                var g = groupIndexOf(txtGroupSChoosen.text)
                                                entries = g < 0 ? [] : listOf(appController.getListChannelOfGroup(g))
                                            }
                                            if (!sameEntries(entries, lvChannelSPopup.model)) {
                                                lvChannelSPopup.model = entries
                                                lvChannelSPopup.currentIndex = entries.length > 0 ? 0 : -1
                                            }
                                        }

                                        function takeChannel(entry) {
                                            newChannel = String(entry).trim()
                                            var g = Number(newGroup) - 1
                                            var c = Number(newChannel) - 1
                                            txtInFrequencyS.text = settingQML.formatStrFrequency(
                                                        appController.getValueFrequencyOfGroupChannel(g, c))
                                            txtInFrequencyS.prevTextStart = txtInFrequencyS.text
                                            newFreqVal = Number(txtInFrequencyS.text.trim())
                                            needApplySystem = true
                                            takeFrequencyForRoot()
                                        }

                                        function processNewChannelIndex() {
                                            var position = lvChannelSPopup.currentIndex
                                            var entries = lvChannelSPopup.model
                                            if (!entries || position < 0 || position >= entries.length)
                                                return
                                            txtChannelSChoosen.text = entries[position]
                                            takeChannel(entries[position])
                                        }

                                        function stepChannel(delta) {
                                            btnChannelS.needToHideFocus = false
                                            var target = lvChannelSPopup.currentIndex + delta
                                            if (target >= 0 && target <= lvChannelSPopup.count - 1)
                                                lvChannelSPopup.currentIndex = target
                                            processNewChannelIndex()
                                        }

                                        function chooseChannel(entry) {
                                            txtChannelSChoosen.text = entry
                                            takeChannel(entry)
                                            menuChannelSPopup.close()
                                        }

                                        // ---- Channel name ----

                                        function commitChannelName() {
                                            var upper = txtInChannelNameS.text.toUpperCase()
                                            if (txtInChannelNameS.text !== upper)
                                                txtInChannelNameS.text = upper
                                            channelRecord.channelName = upper
                                            if (upper === "")
                                                channelRecord.channelName = settingQML.strBlank
                                            needApplySystem = true
                                            indexCh = columnIndex
                                            channelNameTX = upper
                                        }

                                        // ---- Output level ----

                                        function isWren() {
                                            return isserialmode === settingQML.deviceWrenSeries
                                        }

                                        function isOddLevel(value) {
                                            return isNaN(value) || value % 2 !== 0
                                        }

                                        function commitLevel() {
                                            var field = txtInReceiverLevel
                                            if (field.text === levelTextAtFocus)
                                                return
                                            var value = Number(field.text.trim())
                                            // An emptied field stores 0 and shows it; the text no longer
                                            // follows the record once the user has set it.
                                            if (isNaN(value) || (isWren() && isOddLevel(value)) || field.text.trim() === "")
                                                field.text = "0"
                                            else
                                                field.text = field.text.trim()
                                            channelRecord.receiverLevel = Number(field.text.trim())
                                            needApplySystem = true
                                            levelTextAtFocus = field.text
                                        }

                                        function stepLevel(up) {
                                            var field = txtInReceiverLevel
                                            var value = Number(field.text)
                                            if (isWren() && isOddLevel(value)) {
                                                field.text = "0"
                                                return
                                            }
                                            if (isNaN(value))
                                                return
                                            var limit = up ? infoReceiverOut.max : infoReceiverOut.min
                                            if (up ? value < limit : value > limit) {
                                                field.text = String(up ? value + infoReceiverOut.step : value - infoReceiverOut.step)
                                                channelRecord.receiverLevel = Number(field.text.trim())
                                                needApplySystem = true
                                                if (isWren())
                                                    needApply = true
                                                if (!field.activeFocus)
                                                    levelTextAtFocus = field.text
                                            }
                                        }

                                        // ---- Squelch ----

                                        function writeThresholdLevel(level) {
                                            channelRecord.manualThresholdLevel = level
                                            channelRecord.manualThresholdValue = level === 0 ? 0 : 2 * level - 1
                                            // The tab shows the manual threshold: that is what is sent.
                                            channelRecord.squelchAuto = false
                                        }

                                        function twoDigits(number) {
                                            return number < 10 ? "0" + number : String(number)
                                        }

                                        function clampThreshold(field) {
                                            var number = Number(field.text.trim())
                                            if (field.text.trim() !== "" && number > 0 && number <= 16) {
                                                if (number > infoSquelchManual.max)
                                                    field.text = String(infoSquelchManual.max)
                                                else if (number < infoSquelchManual.min)
                                                    field.text = String(infoSquelchManual.min)
                                            }
                                        }

                                        function commitThreshold() {
                                            var field = txtInManualThresholdS
                                            if (field.text === thresholdTextAtFocus)
                                                return
                                            var t = field.text.trim()
                                            var number = Number(t)
                                            if (t !== "" && number > 0 && number <= 16) {
                                                clampThreshold(field)
                                            } else if (t !== settingQML.srcStringOff) {
                                                field.maximumLength = field.preValue === settingQML.srcStringOff ? 3 : 2
                                                field.text = field.preValue
                                                // Nothing usable was typed into a field that showed nothing.
                                                if (field.text.trim() === "") {
                                                    thresholdTextAtFocus = field.text
                                                    return
                                                }
                                            }
                                            t = field.text.trim()
                                            var level = t === settingQML.srcStringOff ? 0 : Number(t)
                                            if (level === 0) {
                                                field.maximumLength = 3
                                                field.text = settingQML.srcStringOff
                                            } else {
                                                field.text = twoDigits(level)
                                            }
                                            writeThresholdLevel(level)
                                            needApplySystem = true
                                            thresholdTextAtFocus = field.text
                                        }

                                        function thresholdKey(event) {
                                            var field = txtInManualThresholdS
                                            var t = field.text.trim()
                                            if (t === settingQML.srcStringOff && event.key == settingQML.valueOfKeyBackSpace) {
                                                field.text = ""
                                            } else if (event.key == settingQML.valueOfKeyF || event.key == settingQML.valueOfKeyO) {
                                                field.maximumLength = 3
                                                field.text = settingQML.srcStringOff
                                            } else if (event.key >= settingQML.valueOfKeyZero && event.key <= settingQML.valueOfKeyNine) {
                                                var number = Number(t)
                                                if (t !== "" && number > 0 && number <= 16) {
                                                    clampThreshold(field)
                                                } else {
                                                    field.maximumLength = 3
                                                    field.text = ""
                                                }
                                            }
                                        }

                                        function markerSlot(text) {
                                            var t = text.trim()
                                            if (t === settingQML.srcStringOff)
                                                return 1
                                            var number = Number(t)
                                            // Neither "OFF" nor a number: the marker keeps its place.
                                            return isNaN(number) ? thresholdSlot : number + 1
                                        }

                                        function readoutOf(text) {
                                            var t = text.trim()
                                            if (t === settingQML.srcStringOff)
                                                return settingQML.srcStringOff
                                            var number = Number(t)
                                            if (channelRecord.manualThresholdLevel === settingQML.blankValueInt || number === 0
                                                    || ["OF", "O", "FF", "F"].indexOf(t) >= 0 || isNaN(number))
                                                return "dBm"
                                            var entry = infoGainSquelchManual[number - 1]
                                            return entry === undefined ? "dBm" : entry + "dBm"
                                        }

                                        function incrThreshold() {
                                            var field = txtInManualThresholdS
                                            if (field.text === settingQML.srcStringOff) {
                                                field.maximumLength = 2
                                                writeThresholdLevel(1)
                                                field.text = "01"
                                            } else {
                                                var number = Number(field.text.trim())
                                                if (number < infoSquelchManual.max) {
                                                    field.text = twoDigits(number + infoSquelchManual.step)
                                                    writeThresholdLevel(Number(field.text.trim()))
                                                }
                                            }
                                            needApplySystem = true
                                            if (!field.activeFocus)
                                                thresholdTextAtFocus = field.text
                                        }

                                        function decrThreshold() {
                                            var field = txtInManualThresholdS
                                            var number = Number(field.text.trim())
                                            if (number > 1) {
                                                field.maximumLength = 2
                                                field.text = twoDigits(number - infoSquelchManual.step)
                                                writeThresholdLevel(Number(field.text.trim()))
                                            } else {
                                                field.maximumLength = 3
                                                field.text = settingQML.srcStringOff
                                                writeThresholdLevel(0)
                                            }
                                            needApplySystem = true
                                            if (!field.activeFocus)
                                                thresholdTextAtFocus = field.text
                                        }

                                        // ---- Backup frequency ----

                                        function switchBackupOn() {
                                            channelRecord.backupFrequency = true
                                            rbBKFrequencyON.checked = true
                                            var face = txtGroupBackupSChoosen.text
                                            var hasGroup = face !== settingQML.defaultBlankSymbol && face !== ""
                                            if (hasGroup)
                                                lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(Number(face.trim()) - 1))
                                            btnGroupBackupS.enabled = true
                                            btnChannelBackupS.enabled = false
                                            if (hasGroup)
                                                btnChannelBackupS.enabled = true
                                            needApplySystem = true
                                        }

                                        function switchBackupOff() {
                                            rbBKFrequencyOFF.checked = true
                                            rbBKFrequencyON.checked = false
                                            channelRecord.backupFrequency = false
                                            btnGroupBackupS.enabled = false
                                            btnChannelBackupS.enabled = false
                                            needApplySystem = true
                                        }

                                        function modelBandOfFirstDevice() {
                                            var devices = rpDeviceSettingSystem.model
                                            var first = devices && devices.length > 0 ? devices[0] : null
                                            return first ? String(first.modelName).trim() + "_" + String(first.bandName).trim() : ""
                                        }

                                        function correctedFrequencyText(text) {
                                            var modelBand = modelBandOfFirstDevice()
                                            var v = appController.correctFreqByStep(Number(text), false, true, modelBand)
                                            v = settingQML.formatFrequencyWithStep25KHz(Number(v).toFixed(3))
                                            v = appController.correctFreqByStep(Number(v), false, true, modelBand)
                                            return settingQML.formatStrFrequency(Number(v))
                                        }

                                        function commitFrequencyBackup() {
                                            if (isDlgMsgShowing)
                                                return
                                            var field = txtInFrequencyBackupS
                                            var t = field.text.trim()
                                            if (t === settingQML.defaultBlankSymbol || t === "") {
                                                field.text = field.prevTextStart
                                            } else {
                                                field.text = correctedFrequencyText(t)
                                                newGroupBK = txtGroupBackupSChoosen.text.trim()
                                                newChannelBK = txtChannelBackupSChoosen.text.trim()
                                                if (field.text.trim() !== field.prevTextStart.trim()) {
                                                    txtGroupBackupSChoosen.text = settingQML.defaultBlankSymbol
                                                    txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
                                                    btnChannelBackupS.enabled = false
                                                    newGroupBK = settingQML.strBlank
                                                    newChannelBK = settingQML.strBlank
                                                    field.prevTextStart = field.text
                                                } else {
                                                    if (newGroupBK === settingQML.defaultBlankSymbol || newGroupBK === "")
                                                        newGroupBK = settingQML.strBlank
                                                    if (newChannelBK === settingQML.defaultBlankSymbol || newChannelBK === "")
                                                        newChannelBK = settingQML.strBlank
                                                }
                                                needApplySystem = true
                                            }
                                            var shown = field.text.trim()
                                            newFreqValBK = (shown === "" || shown === settingQML.defaultBlankSymbol)
                                                    ? settingQML.frequencyBlank : Number(shown)
                                        }

                                        // The backup groups are numbers ("03" is index 2).
                                        function backupGroupIndexOf(entry) {
                                            var number = Number(String(entry).trim())
                                            return isNaN(number) ? -1 : number - 1
                                        }

                                        function reloadBackupGroupList() {
                                            var entries = listOf(appController.getListGroupOfDeviceSetting())
                                            var changed = !sameEntries(entries, lvGroupBackupSPopup.model)
                                            lvGroupBackupSPopup.model = entries
                                            // First load: start on the group the face shows.
                                            if (lvGroupBackupSPopup.currentIndex < 0 || changed)
                                                lvGroupBackupSPopup.currentIndex = Math.max(0, entries.indexOf(txtGroupBackupSChoosen.text))
                                        }

                                        function clearBackupChannel() {
                                            newGroupBK = settingQML.strBlank
                                            newChannelBK = settingQML.strBlank
                                            lvChannelBackupSPopup.model = [settingQML.defaultBlankSymbol]
                                            btnChannelBackupS.enabled = false
                                            lvChannelBackupSPopup.currentIndex = 0
                                            txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
                                        }

                                        function chooseBackupGroup(position, entry) {
                                            lvGroupBackupSPopup.currentIndex = position
                                            txtGroupBackupSChoosen.text = entry
                                            menuGroupBackupSPopup.close()
                                            if (position === 0) {
                                                clearBackupChannel()
                                            } else {
                                                newGroupBK = String(entry).trim()
                                                lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(backupGroupIndexOf(entry)))
                                                btnChannelBackupS.enabled = true
                                                lvChannelBackupSPopup.currentIndex = 0
                                                newChannelBK = settingQML.strBlank
                                                txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
                                            }
                                            needApplySystem = true
                                        }

                                        function stepBackupGroup(delta) {
                                            btnGroupBackupS.needToHideFocus = false
                                            var target = lvGroupBackupSPopup.currentIndex + delta
                                            if (target < 0 || target > lvGroupBackupSPopup.count - 1)
                                                return
                                            lvGroupBackupSPopup.currentIndex = target
                                            processNewBackupGroupIndex()
                                        }

                                        function processNewBackupGroupIndex() {
                                            var position = lvGroupBackupSPopup.currentIndex
                                            var entries = lvGroupBackupSPopup.model
                                            if (!entries || position < 0 || position >= entries.length)
                                                return
                                            var entry = entries[position]
                                            txtGroupBackupSChoosen.text = entry
                                            if (position === 0) {
                                                clearBackupChannel()
                                            } else {
                                                var g = backupGroupIndexOf(entry)
                                                newGroupBK = String(entry).trim()
                                                lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(g))
                                                btnChannelBackupS.enabled = true
                                                lvChannelBackupSPopup.currentIndex = 0
                                                newChannelBK = String(appController.getMinChannelOfGroup(g))
                                                txtChannelBackupSChoosen.text = newChannelBK
                                                newFreqValBK = backupFrequencyOf(appController.getValueFrequencyOfGroupChannel(g, Number(newChannelBK) - 1))
                                                txtInFrequencyBackupS.text = settingQML.formatStrFrequency(newFreqValBK)
                                            }
                                            needApplySystem = true
                                        }

                                        // A cell without a frequency leaves the backup without one (-1, not 0 MHz).
                                        function backupFrequencyOf(value) {
                                            var number = Number(value)
                                            return (isNaN(number) || number <= 0) ? settingQML.frequencyBlank : number
                                        }

                                        function reloadBackupChannelList() {
                                            var entries = lvGroupBackupSPopup.currentIndex === 0
                                                    ? [settingQML.defaultBlankSymbol]
                                                    : listOf(appController.getListChannelOfGroup(backupGroupIndexOf(txtGroupBackupSChoosen.text)))
                                            if (!sameEntries(entries, lvChannelBackupSPopup.model)) {
                                                lvChannelBackupSPopup.model = entries
                                                lvChannelBackupSPopup.currentIndex = entries.length > 0 ? 0 : -1
                                            }
                                        }

                                        function takeBackupChannel(entry) {
                                            newChannelBK = String(entry).trim()
                                            var f = appController.getValueFrequencyOfGroupChannel(Number(newGroupBK) - 1, Number(newChannelBK) - 1)
                                            txtInFrequencyBackupS.text = settingQML.formatStrFrequency(f)
                                            newFreqValBK = backupFrequencyOf(txtInFrequencyBackupS.text.trim() === "" ? -1 : txtInFrequencyBackupS.text.trim())
                                            needApplySystem = true
                                        }

                                        function processNewBackupChannelIndex() {
                                            var position = lvChannelBackupSPopup.currentIndex
                                            var entries = lvChannelBackupSPopup.model
                                            if (!entries || position < 0 || position >= entries.length)
                                                return
                                            txtChannelBackupSChoosen.text = entries[position]
                                            takeBackupChannel(entries[position])
                                        }

                                        function stepBackupChannel(delta) {
                                            btnChannelBackupS.needToHideFocus = false
                                            var target = lvChannelBackupSPopup.currentIndex + delta
                                            if (target >= 0 && target <= lvChannelBackupSPopup.count - 1)
                                                lvChannelBackupSPopup.currentIndex = target
                                            processNewBackupChannelIndex()
                                        }

                                        function chooseBackupChannel(position, entry) {
                                            lvChannelBackupSPopup.currentIndex = position
                                            txtChannelBackupSChoosen.text = entry
                                            menuChannelBackupSPopup.close()
                                            takeBackupChannel(entry)
                                        }

                                        // ---- User PIN ----

                                        function normaliseUserPin() {
                                            var field = txtInUserPin
                                            field.text = field.text.trim()
                                            var n = Number(field.text)
                                            if (!isNaN(n)) {
                                                if (n === 0)
                                                    field.text = "0000"
                                                else if (n < 10)
                                                    field.text = "000" + n
                                                else if (n < 100)
                                                    field.text = "00" + n
                                                else if (n < 1000)
                                                    field.text = "0" + n
                                            }
                                            if (channelRecord.userPIN !== field.text.trim()) {
                                                channelRecord.userPIN = field.text.trim()
                                                needApplySystem = true
                                            }
                                            // A PIN other than the one the column was built with asks
                                            // for a transmitter sync on a Lark System apply.
                                            if (field.text.trim() !== builtUserPin)
                                                isChangeModeOrPin = true
                                        }

                                        // ---- Reset to default ----

                                        function resetReceiver() {
                                            var receiver = Number(txtRXNumber.text.trim()) - 1
                                            appController.resetRX(receiver)
                                            needApplySystem = true
                                            indexRXReset = indexRXReset !== -1 ? 2 : receiver
                                            var lowest = settingQML.formatStrFrequency(
                                                        Number(appController.getMinValidFreq(modelBandOfFirstDevice())))
                                            newGroup = settingQML.strBlank
                                            newChannel = settingQML.strBlank
                                            channelRecord.group = settingQML.strBlank
                                            channelRecord.channel = settingQML.strBlank
                                            newFreqVal = Number(lowest)
                                            txtInFrequencyS.text = lowest
                                            txtGroupSChoosen.text = settingQML.defaultBlankSymbol
                                            txtChannelSChoosen.text = settingQML.defaultBlankSymbol
                                            channelRecord.channelName = ""
                                            txtInChannelNameS.text = ""
                                            channelRecord.receiverLevel = 0
                                            txtInReceiverLevel.text = "0"
                                            channelRecord.manualThresholdLevel = 1
                                            channelRecord.manualThresholdValue = 1
                                            txtInManualThresholdS.maximumLength = 2
                                            txtInManualThresholdS.text = "01"
                                            channelRecord.backupFrequency = false
                                            rbBKFrequencyON.checked = false
                                            rbBKFrequencyOFF.checked = true
                                            newGroupBK = settingQML.strBlank
                                            newChannelBK = settingQML.strBlank
                                            channelRecord.groupBackup = settingQML.strBlank
                                            channelRecord.channelBackup = settingQML.strBlank
                                            newFreqValBK = Number(lowest)
                                            channelRecord.frequencyBackup = Number(lowest)
                                            txtInFrequencyBackupS.text = lowest
                                            txtGroupBackupSChoosen.text = settingQML.defaultBlankSymbol
                                            txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
                                            channelRecord.afMeter = 0
                                            txtComboboxAFMeterS.text = infoAFMeter[0]
                                            deviceRepeater.indexReceiverLock = 0
                                            deviceRepeater.indexAntena = 0
                                            deviceRepeater.indexBrightness = 1
                                            deviceRepeater.indexUserAccess = 0
                                            deviceRepeater.indexMixOut = 0
                                            channelRecord.aES256 = 0
                                            txtComboboxAES256.text = infoAES256[0]
                                            channelRecord.rfMode = 0
                                            txtComboboxRFMode.text = infoRFmode[0]
                                            channelRecord.receiverOutputType = 1
                                            txtComboboxReceiverOutputType.text = infoReceiverOutputType[1]
                                            // The controller's reset has just written the template's PIN.
                                            txtInUserPin.text = channelRecord.userPIN
                                        }

                                        // ---- Refresh after a group/channel index change ----

                                        function refreshGroupChannelTexts() {
                                            txtGroupSChoosen.text = groupFace(channelRecord.group)
                                            txtChannelSChoosen.text = channelFace(channelRecord.channel)
                                            txtGroupBackupSChoosen.text = channelFace(channelRecord.groupBackup)
                                            txtChannelBackupSChoosen.text = channelFace(channelRecord.channelBackup)
                                        }

                                        color: "#3D474C"
                                        width: rxContent.width / 2
                                        height: rxContent.height

                                        onNewGroupChanged: channelRecord.group = newGroup
                                        onNewChannelChanged: channelRecord.channel = newChannel
                                        onNewGroupBKChanged: channelRecord.groupBackup = newGroupBK
                                        onNewChannelBKChanged: channelRecord.channelBackup = newChannelBK
                                        onNewFreqValChanged: channelRecord.frequency = newFreqVal
                                        onNewFreqValBKChanged: channelRecord.frequencyBackup = newFreqValBK
                                        onIndexGChChangeChanged: refreshGroupChannelTexts()
                                        Component.onCompleted: {
                                            builtRfMode = modelData.rfMode
                                            builtUserPin = String(modelData.userPIN)
                                        }

                                        Text {
                                            id: txtRXS
                                            objectName: "txtRXS"
                                            text: subRxNo
                                            font.bold: true
                                            font.pixelSize: largeFontSize
                                            color: baseTextColor
                                            height: heightItem
                                            verticalAlignment: Text.AlignVCenter
                                            x: recTxtInFrequencyS.x + recTxtInFrequencyS.width / 2 - width / 2
                                            y: 25 * heightScale
                                        }

                                        Text {
                                            id: txtRXNumber
                                            objectName: "txtRXNumber"
                                            text: index + 1
                                            font.bold: true
                                            font.pixelSize: largeFontSize
                                            color: baseTextColor
                                            height: heightItem
                                            verticalAlignment: Text.AlignVCenter
                                            x: txtRXS.x + txtRXS.width
                                            y: txtRXS.y
                                        }

                                        // ---- Frequency ----

                                        Rectangle {
                                            id: recTxtInFrequencyS
                                            objectName: "recTxtInFrequencyS"
                                            color: "transparent"
                                            clip: true
                                            border.color: "white"
                                            border.width: widthScale * 1
                                            radius: widthScale * 2
                                            x: rxContentItem.marginControl
                                            y: txtFrequencyS.y
                                            width: widthScale * 150
                                            height: heightItem

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInFrequencyS
                                                objectName: "txtInFrequencyS"

                                                property string prevTextStart: ""
                                                property Item nextTabTarget: parent

                                                anchors.fill: parent
                                                anchors.leftMargin: widthScale * 5
                                                verticalAlignment: TextInput.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                                maximumLength: 10
                                                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                                                text: modelData.frequency === settingQML.frequencyBlank
                                                      ? settingQML.defaultBlankSymbol
                                                      : settingQML.formatStrFrequency(modelData.frequency)
                                                KeyNavigation.tab: nextTabTarget
                                                onActiveFocusChanged: {
                                                    if (activeFocus) {
                                                        text = text.replace(settingQML.defaultBlankSymbol, "")
                                                        prevTextStart = text
                                                    }
                                                }
                                                onTextChanged: {
                                                    if (text.trim() === "00")
                                                        text = "0"
                                                }
                                                onEditingFinished: rxContentItem.commitFrequency()
                                            }
                                        }

                                        Text {
                                            id: frequencyUnitS
                                            text: "MHz"
                                            x: recTxtInFrequencyS.x + recTxtInFrequencyS.width + widthScale * 5
                                            y: txtFrequencyS.y
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        // ---- Group ----

                                        Text {
                                            id: txtgroupS
                                            objectName: "txtgroupS"
                                            text: subGroupS
                                            x: rxContentItem.marginControl
                                            y: recTxtInFrequencyS.y + recTxtInFrequencyS.height + heightScale * 5
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        Rectangle {
                                            id: btnGroupS
                                            objectName: "btnGroupS"

                                            property Item nextTabTarget: rxContentItem
                                            property bool needToHideFocus: false

                                            function triggered() {
                                                needToHideFocus = false
                                                menuGroupSPopup.open()
                                            }

                                            function processNewIndex() {
                                                rxContentItem.processNewGroupIndex()
                                            }

                                            x: txtgroupS.x + txtgroupS.width + widthScale * 5
                                            y: txtgroupS.y
                                            width: widthScale * 40
                                            height: heightItem
                                            color: "transparent"
                                            radius: widthScale * 2
                                            border.width: widthScale * 1
                                            border.color: (activeFocus && !needToHideFocus) || menuGroupSPopup.activeFocus
                                                          ? settingQML.focusedButtonBoderColor : baseTextColor
                                            KeyNavigation.tab: nextTabTarget
                                            Keys.onPressed: {
                                                if (event.key === Qt.Key_Return) {
                                                    needToHideFocus = true
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Space) {
                                                    triggered()
                                                    needToHideFocus = false
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Up) {
                                                    rxContentItem.stepGroup(-1)
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Down) {
                                                    rxContentItem.stepGroup(1)
                                                    event.accepted = true
                                                }
                                            }
                                            onActiveFocusChanged: {
                                                if (activeFocus) {
                                                    rxContentItem.reloadGroupList()
                                                    // Stepping starts from the group the face shows.
                                                    if (lvGroupSPopup.currentIndex < 0)
                                                        lvGroupSPopup.currentIndex = Math.max(0, lvGroupSPopup.model.indexOf(txtGroupSChoosen.text))
                                                } else {
                                                    needToHideFocus = false
                                                }
                                            }

                                            Text {
                                                id: txtGroupSChoosen
                                                objectName: "txtGroupSChoosen"
                                                anchors.fill: parent
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: 12 * heightScale
                                                text: rxContentItem.groupFace(rxContentItem.group)
                                            }

                                            Image {
                                                source: "qrc:/resource/Open_Unit.png"
                                                height: parent.height / 3 + 3 * heightScale
                                                width: height
                                                anchors.right: parent.right
                                                anchors.rightMargin: 4 * widthScale
                                                anchors.verticalCenter: parent.verticalCenter
                                                fillMode: Image.PreserveAspectFit
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: btnGroupS.triggered()
                                            }

                                            Menu {
                                                id: menuGroupSPopup
                                                objectName: "menuGroupSPopup"
                                                x: 0
                                                y: btnGroupS.height
                                                padding: 0
                                                focus: true
                                                background: Item {}
                                                onVisibleChanged: rxContentItem.reloadGroupList()

                                                contentItem: Rectangle {
                                                    id: recGroupSPopup
                                                    implicitWidth: lvGroupSPopup.width
                                                    implicitHeight: lvGroupSPopup.height + 6
                                                    clip: true
                                                    color: "#ffffff"
                                                    radius: 3 * widthScale

                                                    ListView {
                                                        id: lvGroupSPopup
                                                        objectName: "lvGroupSPopup"

                                                        // The entry last chosen or stepped to.
                                                        property int currentIndex: -1

                                                        y: 3 * heightScale
                                                        width: btnGroupS.width
                                                        height: 5 * btnGroupS.height
                                                        boundsBehavior: Flickable.StopAtBounds
                                                        clip: true
                                                        model: []
                                                        delegate: Rectangle {
                                                            width: btnGroupS.width
                                                            height: btnGroupS.height
                                                            color: maGroupSItem.containsMouse ? "#7da7b2" : "#ffffff"

                                                            Text {
                                                                id: txtGroupSItem
                                                                objectName: "txtGroupSItem"
                                                                anchors.centerIn: parent
                                                                text: modelData
                                                                color: "#212c33"
                                                                font.pixelSize: normalFontSize
                                                            }

                                                            MouseArea {
                                                                id: maGroupSItem
                                                                anchors.fill: parent
                                                                hoverEnabled: true
                                                                onClicked: rxContentItem.chooseGroup(index, modelData)
                                                            }
                                                        }
                                                    }

                                                    CustomScrollbar {
                                                        id: scGroupS
                                                        flickable: lvGroupSPopup
                                                        handleSize: 5 * widthScale
                                                        colorBackScrollBar: "#606569"
                                                    }
                                                }
                                            }
                                        }

                                        // ---- Channel ----

                                        Text {
                                            id: txtChannelS
                                            objectName: "txtChannelS"
                                            text: subChannelS
                                            x: btnGroupS.x + btnGroupS.width + 4 * widthScale
                                            y: txtgroupS.y
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        Rectangle {
                                            id: btnChannelS
                                            objectName: "btnChannelS"

                                            property Item nextTabTarget: rxContentItem
                                            property bool needToHideFocus: false

                                            function processNewIndex() {
                                                rxContentItem.processNewChannelIndex()
                                            }

                                            x: txtChannelS.x + txtChannelS.width + 5 * widthScale
                                            y: txtChannelS.y
                                            width: 40 * widthScale
                                            height: heightItem
                                            enabled: lvGroupSPopup.currentIndex > 0
                                                     || txtGroupSChoosen.text !== settingQML.defaultBlankSymbol
                                            color: enabled ? "transparent" : "#606569"
                                            radius: 2 * widthScale
                                            border.width: widthScale * 1
                                            border.color: (activeFocus && !needToHideFocus) || menuChannelSPopup.activeFocus
                                                          ? settingQML.focusedButtonBoderColor : baseTextColor
                                            KeyNavigation.tab: nextTabTarget
                                            Keys.onPressed: {
                                                if (event.key === Qt.Key_Return) {
                                                    needToHideFocus = true
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Up) {
                                                    rxContentItem.stepChannel(-1)
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Down) {
                                                    rxContentItem.stepChannel(1)
                                                    event.accepted = true
                                                }
                                            }
                                            onActiveFocusChanged: {
                                                if (activeFocus)
                                                    rxContentItem.reloadChannelList()
                                                else
                                                    needToHideFocus = false
                                            }

                                            Text {
                                                id: txtChannelSChoosen
                                                objectName: "txtChannelSChoosen"

                                                property bool checkChangeInfoSystem: isChangeInfoSystem

                                                anchors.fill: parent
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: 12 * heightScale
                                                text: rxContentItem.channelFace(rxContentItem.channel)
                                                onCheckChangeInfoSystemChanged: {
                                                    var pending = rxContentItem.newChannel
                                                    text = (pending === "" || pending === settingQML.defaultBlankSymbol
                                                            || pending === settingQML.strInitGroupChannelOfDevice
                                                            || rxContentItem.channel === settingQML.strBlank)
                                                            ? settingQML.defaultBlankSymbol : pending
                                                }
                                            }

                                            Image {
                                                source: "qrc:/resource/Open_Unit.png"
                                                height: parent.height / 3 + 3 * heightScale
                                                width: height
                                                anchors.right: parent.right
                                                anchors.rightMargin: 4 * widthScale
                                                anchors.verticalCenter: parent.verticalCenter
                                                fillMode: Image.PreserveAspectFit
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: {
                                                    btnChannelS.needToHideFocus = false
                                                    menuChannelSPopup.open()
                                                }
                                            }

                                            Menu {
                                                id: menuChannelSPopup
                                                objectName: "menuChannelSPopup"
                                                x: 0
                                                y: btnChannelS.height
                                                padding: 0
                                                focus: true
                                                background: Item {}
                                                onVisibleChanged: rxContentItem.reloadChannelList()

                                                contentItem: Rectangle {
                                                    id: recChannelSPopup
                                                    implicitWidth: lvChannelSPopup.width
                                                    implicitHeight: lvChannelSPopup.height + 6
                                                    clip: true
                                                    color: "transparent"

                                                    Rectangle {
                                                        anchors.fill: parent
                                                        color: "#ffffff"
                                                        radius: 3 * widthScale
                                                    }

                                                    ListView {
                                                        id: lvChannelSPopup
                                                        objectName: "lvChannelSPopup"

                                                        // The entry the Up and Down keys start from.
                                                        property int currentIndex: -1

                                                        y: 3 * heightScale
                                                        width: 40 * widthScale
                                                        height: 5 * btnChannelS.height
                                                        boundsBehavior: Flickable.StopAtBounds
                                                        clip: true
                                                        model: []
                                                        delegate: Rectangle {
                                                            width: btnChannelS.width
                                                            height: btnChannelS.height
                                                            color: maChannelSItem.containsMouse ? "#7da7b2" : "#ffffff"

                                                            Text {
                                                                id: txtChannelSItem
                                                                objectName: "txtChannelSItem"
                                                                anchors.centerIn: parent
                                                                text: btnChannelS.enabled ? modelData : settingQML.defaultBlankSymbol
                                                                color: "#212c33"
                                                                font.pixelSize: normalFontSize
                                                            }

                                                            MouseArea {
                                                                id: maChannelSItem
                                                                anchors.fill: parent
                                                                hoverEnabled: true
                                                                onClicked: rxContentItem.chooseChannel(txtChannelSItem.text)
                                                            }
                                                        }
                                                    }

                                                    CustomScrollbar {
                                                        id: scChannelS
                                                        flickable: lvChannelSPopup
                                                        handleSize: 5 * widthScale
                                                    }
                                                }
                                            }
                                        }

                                        // ---- Channel name ----

                                        Rectangle {
                                            id: recTxtInChannelNameS
                                            objectName: "recTxtInChannelNameS"
                                            color: "transparent"
                                            border.color: "white"
                                            border.width: widthScale * 1
                                            radius: widthScale * 2
                                            clip: true
                                            x: rxContentItem.marginControl
                                            y: txtChannelNameS.y
                                            width: widthScale * 150
                                            height: heightItem

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInChannelNameS
                                                objectName: "txtInChannelNameS"

                                                property bool checkChangeInfoSystem: isChangeInfoSystem
                                                property Item nextTabTarget: parent

                                                signal keyPressed(var event)

                                                anchors.fill: parent
                                                anchors.margins: inputPadding
                                                verticalAlignment: TextInput.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                                maximumLength: 8
                                                validator: RegExpValidator { regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){8}$/ }
                                                KeyNavigation.tab: nextTabTarget
                                                Keys.onPressed: {
                                                    keyPressed(event)
                                                    event.accepted = false
                                                }
                                                Component.onCompleted: text = modelData.channelName === settingQML.strBlank ? "" : modelData.channelName
                                                onCheckChangeInfoSystemChanged: text = modelData.channelName === settingQML.strBlank ? "" : modelData.channelName
                                                onTextChanged: rxContentItem.commitChannelName()
                                                onKeyPressed: {
                                                    if (event.key == settingQML.valueOfKeyEnter) {
                                                        rxContentItem.commitChannelName()
                                                        recTxtInChannelNameS.forceActiveFocus()
                                                    }
                                                }
                                            }
                                        }

                                        // ---- Receiver output level ----

                                        Rectangle {
                                            id: recReceiverLevel
                                            objectName: "recReceiverLevel"

                                            property bool levelActive: infoReceiverOut.min !== infoReceiverOut.max

                                            function increaseReceiverLevel() {
                                                rxContentItem.stepLevel(true)
                                            }

                                            function decrReceiveLevel() {
                                                rxContentItem.stepLevel(false)
                                            }

                                            x: rxContentItem.marginControl
                                            y: txtReceiverLelvelS.y
                                            width: widthScale * 150
                                            height: heightItem
                                            radius: widthScale * 2
                                            border.color: "white"
                                            border.width: widthScale * 1
                                            enabled: levelActive
                                            color: levelActive ? "transparent" : "#606569"

                                            Rectangle {
                                                objectName: "btnLevelUp"
                                                z: 1
                                                anchors.top: parent.top
                                                anchors.right: parent.right
                                                width: widthScale * 20
                                                height: parent.height / 2
                                                radius: widthScale * 2
                                                border.color: "white"
                                                border.width: widthScale * 1
                                                color: "transparent"

                                                Image {
                                                    anchors.centerIn: parent
                                                    width: parent.width * 2 / 3
                                                    height: parent.height * 2 / 3
                                                    source: "qrc:/resource/Triangle_Up.png"
                                                    fillMode: Image.PreserveAspectFit
                                                }

                                                Timer {
                                                    id: tmIncrRecvOutputLevel
                                                    interval: settingQML.intervalSpeed
                                                    repeat: true
                                                    onTriggered: recReceiverLevel.increaseReceiverLevel()
                                                }

                                                MouseArea {
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    onPressed: tmIncrRecvOutputLevel.start()
                                                    onReleased: tmIncrRecvOutputLevel.stop()
                                                    onExited: tmIncrRecvOutputLevel.stop()
                                                    onEntered: {
                                                        if (pressed)
                                                            tmIncrRecvOutputLevel.start()
                                                    }
                                                    onClicked: {
                                                        recReceiverLevel.forceActiveFocus()
                                                        recReceiverLevel.increaseReceiverLevel()
                                                    }
                                                }
                                            }

                                            Rectangle {
                                                objectName: "btnLevelDown"
                                                z: 1
                                                anchors.bottom: parent.bottom
                                                anchors.right: parent.right
                                                width: widthScale * 20
                                                height: parent.height / 2
                                                radius: heightScale * 2
                                                border.color: "white"
                                                border.width: widthScale * 1
                                                color: "transparent"
                                                enabled: recReceiverLevel.levelActive

                                                Image {
                                                    anchors.centerIn: parent
                                                    width: parent.width * 2 / 3
                                                    height: parent.height * 2 / 3
                                                    source: "qrc:/resource/Triangle.png"
                                                    fillMode: Image.PreserveAspectFit
                                                }

                                                Timer {
                                                    id: tmDecrRecvOutputLevel
                                                    interval: settingQML.intervalSpeed
                                                    repeat: true
                                                    onTriggered: recReceiverLevel.decrReceiveLevel()
                                                }

                                                MouseArea {
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    onPressed: tmDecrRecvOutputLevel.start()
                                                    onReleased: tmDecrRecvOutputLevel.stop()
                                                    onExited: tmDecrRecvOutputLevel.stop()
                                                    onEntered: {
                                                        if (pressed)
                                                            tmDecrRecvOutputLevel.start()
                                                    }
                                                    onClicked: {
                                                        recReceiverLevel.forceActiveFocus()
                                                        recReceiverLevel.decrReceiveLevel()
                                                    }
                                                }
                                            }

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInReceiverLevel
                                                objectName: "txtInReceiverLevel"

                                                property Item nextTabTarget: parent

                                                x: widthScale * 10
                                                width: parent.width - x - widthScale * 20 + widthScale * 4
                                                height: parent.height
                                                z: 0
                                                color: "white"
                                                verticalAlignment: TextInput.AlignVCenter
                                                font.pixelSize: normalFontSize
                                                maximumLength: 3
                                                enabled: recReceiverLevel.levelActive
                                                validator: IntValidator {
                                                    bottom: infoReceiverOut.min !== undefined ? infoReceiverOut.min : -2147483647
                                                    top: infoReceiverOut.max !== undefined ? infoReceiverOut.max : 2147483647
                                                }
                                                text: modelData.receiverLevel === settingQML.blankValueInt ? "" : modelData.receiverLevel
                                                KeyNavigation.tab: nextTabTarget
                                                Keys.onUpPressed: recReceiverLevel.increaseReceiverLevel()
                                                Keys.onDownPressed: recReceiverLevel.decrReceiveLevel()
                                                onTextChanged: {
                                                    var value = Number(text.trim())
                                                    if (value > infoReceiverOut.max)
                                                        text = String(infoReceiverOut.max)
                                                    else if (value < infoReceiverOut.min)
                                                        text = String(infoReceiverOut.min)
                                                }
                                                onActiveFocusChanged: {
                                                    if (activeFocus)
                                                        rxContentItem.levelTextAtFocus = text
                                                    else
                                                        rxContentItem.commitLevel()
                                                }
                                                onEditingFinished: rxContentItem.commitLevel()
                                            }
                                        }

                                        Text {
                                            id: txtReceiverLevelUnit
                                            text: "dB"
                                            x: recReceiverLevel.x + recReceiverLevel.width + widthScale * 5
                                            y: txtReceiverLelvelS.y
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        // ---- Squelch (Wren series) ----

                                        Rectangle {
                                            objectName: "recSquelchMode"
                                            x: -5 * widthScale
                                            y: txtSquelchS.y
                                            width: rxContentItem.width / 2
                                            height: 2 * heightItem
                                            color: "transparent"
                                            visible: isserialmode === settingQML.deviceWrenSeries

                                            Column {
                                                RadioButton {
                                                    id: rbAutoThreshold
                                                    objectName: "rbAutoThreshold"

                                                    property Item nextTabTarget: parent
                                                    property bool valInfoAutoThreshold: infoSquelchAuto.min !== infoSquelchAuto.max
                                                    property color ringBorder: "#606569"
                                                    property color dotColor: "#ffffff"

                                                    function applyUsable() {
                                                        enabled = valInfoAutoThreshold
                                                        ringBorder = valInfoAutoThreshold ? "#ffffff" : "#606569"
                                                        dotColor = valInfoAutoThreshold ? "#ffffff" : "#606569"
                                                    }

                                                    // Ends 4 short of the field right of it.
                                                    width: Math.min(implicitWidth, rxContentItem.marginControl + 5 * widthScale - 4 * widthScale)
                                                    height: heightItem
                                                    enabled: false
                                                    checked: false
                                                    text: subAutoThresholdS
                                                    font.pixelSize: normalFontSize
                                                    KeyNavigation.tab: nextTabTarget
                                                    onValInfoAutoThresholdChanged: applyUsable()
                                                    onClicked: {
                                                        modelData.squelchAuto = true
                                                        needApplySystem = true
                                                    }
                                                    indicator: Rectangle {
                                                        id: rec1AutoThresold
                                                        z: 1
                                                        implicitWidth: 18 * heightScale
                                                        implicitHeight: 18 * heightScale
                                                        x: rbAutoThreshold.leftPadding
                                                        y: rbAutoThreshold.height / 2 - height / 2
                                                        radius: height / 2
                                                        border.width: 2 * widthScale
                                                        border.color: rbAutoThreshold.ringBorder
                                                        color: rbAutoThreshold.activeFocus ? settingQML.focusedButtonBoderColor : "transparent"

                                                        Rectangle {
                                                            id: rec2AutoThreshold
                                                            z: 1
                                                            width: parent.height * 2 / 5
                                                            height: width
                                                            radius: width / 2
                                                            anchors.centerIn: parent
                                                            color: rbAutoThreshold.dotColor
                                                            visible: rbAutoThreshold.checked
                                                        }
                                                    }
                                                    contentItem: Text {
                                                        z: 1
                                                        text: rbAutoThreshold.text
                                                        font: rbAutoThreshold.font
                                                        // Stops short of the field right of it; a long label is set smaller.
                                                        fontSizeMode: Text.HorizontalFit
                                                        minimumPixelSize: Math.round(normalFontSize * 0.75)
                                                        elide: Text.ElideRight
                                                        color: baseTextColor
                                                        opacity: rbAutoThreshold.enabled ? 1.0 : 0.3
                                                        leftPadding: rbAutoThreshold.indicator.width + rbAutoThreshold.spacing
                                                        horizontalAlignment: Text.AlignHCenter
                                                        verticalAlignment: Text.AlignVCenter
                                                    }
                                                }

                                                RadioButton {
                                                    id: rbManualThreshold
                                                    objectName: "rbManualThreshold"

                                                    property Item nextTabTarget: parent
                                                    property bool valInfoManualThreshold: infoSquelchManual.min !== infoSquelchManual.max
                                                    property color ringBorder: "#ffffff"
                                                    property color dotColor: pressed ? "#ffffff" : "#606569"

                                                    function applyUsable() {
                                                        enabled = valInfoManualThreshold
                                                        ringBorder = valInfoManualThreshold ? "#ffffff" : "#606569"
                                                        dotColor = valInfoManualThreshold ? "#ffffff" : "#606569"
                                                    }

                                                    // Ends 4 short of the field right of it.
                                                    width: Math.min(implicitWidth, rxContentItem.marginControl + 5 * widthScale - 4 * widthScale)
                                                    height: heightItem
                                                    enabled: valInfoManualThreshold
                                                    checked: !rbAutoThreshold.checked
                                                    text: subManualThresholdS
                                                    font.pixelSize: normalFontSize
                                                    KeyNavigation.tab: nextTabTarget
                                                    onValInfoManualThresholdChanged: applyUsable()
                                                    Component.onCompleted: {
                                                        if (valInfoManualThreshold)
                                                            applyUsable()
                                                    }
                                                    onClicked: {
                                                        modelData.squelchAuto = false
                                                        needApplySystem = true
                                                    }
                                                    indicator: Rectangle {
                                                        id: rec1ManualThresold
                                                        z: 1
                                                        implicitWidth: 18 * heightScale
                                                        implicitHeight: 18 * heightScale
                                                        x: rbManualThreshold.leftPadding
                                                        y: rbManualThreshold.height / 2 - height / 2 + 5 * heightScale
                                                        radius: height / 2
                                                        border.width: 2 * widthScale
                                                        border.color: rbManualThreshold.ringBorder
                                                        color: rbManualThreshold.activeFocus ? settingQML.focusedButtonBoderColor : "#606569"

                                                        Rectangle {
                                                            id: rec2ManualThreshold
                                                            z: 1
                                                            width: parent.height * 2 / 5
                                                            height: width
                                                            radius: width / 2
                                                            anchors.centerIn: parent
                                                            color: rbManualThreshold.dotColor
                                                            visible: rbManualThreshold.checked
                                                        }
                                                    }
                                                    contentItem: Text {
                                                        z: 1
                                                        text: rbManualThreshold.text
                                                        font: rbManualThreshold.font
                                                        // Stops short of the field right of it; a long label is set smaller.
                                                        fontSizeMode: Text.HorizontalFit
                                                        minimumPixelSize: Math.round(normalFontSize * 0.75)
                                                        elide: Text.ElideRight
                                                        color: baseTextColor
                                                        opacity: rbManualThreshold.enabled ? 1.0 : 0.3
                                                        leftPadding: rbManualThreshold.indicator.width + rbManualThreshold.spacing
                                                        topPadding: 10 * widthScale
                                                        horizontalAlignment: Text.AlignHCenter
                                                        verticalAlignment: Text.AlignVCenter
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxAutoThresholdS
                                            objectName: "recComboboxAutoThresholdS"
                                            x: rxContentItem.marginControl
                                            y: txtSquelchS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            visible: isserialmode === settingQML.deviceWrenSeries
                                            enabled: rbAutoThreshold.checked && infoSquelchAuto !== ""
                                            color: enabled ? "transparent" : "#606569"

                                            CustomComboboxToMenu {
                                                id: cbbAutoThresholdS
                                                objectName: "cbbAutoThresholdS"

                                                property Item nextTabTarget: parent

                                                model: infoSquelchAuto
                                                currentIndex: modelData.autoThreshold
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    radius: 2 * widthScale
                                                    color: infoSquelchAuto !== "" ? "#7da7b2" : "#606569"
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxAutoThresholdS.text = currentText
                                                    modelData.autoThreshold = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                id: recDropDownSquelchAuto
                                                anchors.fill: parent
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbAutoThresholdS.activeFocus && !cbbAutoThresholdS.needToHideFocus
                                                              ? settingQML.focusedButtonBoderColor : "white"
                                                color: recComboboxAutoThresholdS.enabled ? "#3D474C" : "#606569"

                                                Text {
                                                    id: txtComboboxAutoThresholdS
                                                    anchors.left: parent.left
                                                    anchors.leftMargin: 10 * widthScale
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recManualThresholdS
                                            objectName: "recManualThresholdS"

                                            function incrThreshold() {
                                                rxContentItem.incrThreshold()
                                            }

                                            function decrThreshold() {
                                                rxContentItem.decrThreshold()
                                            }

                                            x: rxContentItem.marginControl
                                            y: txtSquelchS.y + heightItem + 5 * heightScale
                                            width: 150 * widthScale
                                            height: heightItem
                                            radius: 2 * widthScale
                                            border.color: "white"
                                            border.width: 1 * widthScale
                                            visible: isserialmode === settingQML.deviceWrenSeries
                                            enabled: !rbAutoThreshold.checked
                                            color: enabled ? "transparent" : "#606569"

                                            Rectangle {
                                                objectName: "btnThresholdUp"
                                                z: 1
                                                anchors.top: parent.top
                                                anchors.right: parent.right
                                                width: 20 * widthScale
                                                height: parent.height / 2
                                                radius: 2 * widthScale
                                                border.color: "white"
                                                border.width: 1 * widthScale

                                                Image {
                                                    anchors.centerIn: parent
                                                    width: parent.width * 2 / 3
                                                    height: parent.height * 2 / 3
                                                    source: "qrc:/resource/Triangle_Up.png"
                                                    fillMode: Image.PreserveAspectFit
                                                }

                                                Timer {
                                                    id: tmIncrThreshold
                                                    interval: settingQML.intervalSpeed
                                                    repeat: true
                                                    onTriggered: recManualThresholdS.incrThreshold()
                                                }

                                                MouseArea {
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    onPressed: tmIncrThreshold.start()
                                                    onReleased: tmIncrThreshold.stop()
                                                    onExited: tmIncrThreshold.stop()
                                                    onEntered: {
                                                        if (pressed)
                                                            tmIncrThreshold.start()
                                                    }
                                                    onClicked: recManualThresholdS.incrThreshold()
                                                }
                                            }

                                            Rectangle {
                                                objectName: "btnThresholdDown"
                                                z: 1
                                                anchors.bottom: parent.bottom
                                                anchors.right: parent.right
                                                width: 20 * widthScale
                                                height: parent.height / 2
                                                radius: 2 * heightScale
                                                border.color: "white"
                                                border.width: 1 * widthScale

                                                Image {
                                                    anchors.centerIn: parent
                                                    width: parent.width * 2 / 3
                                                    height: parent.height * 2 / 3
                                                    source: "qrc:/resource/Triangle.png"
                                                    fillMode: Image.PreserveAspectFit
                                                }

                                                Timer {
                                                    id: tmDecrThreshold
                                                    interval: settingQML.intervalSpeed
                                                    repeat: true
                                                    onTriggered: recManualThresholdS.decrThreshold()
                                                }

                                                MouseArea {
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    onPressed: tmDecrThreshold.start()
                                                    onReleased: tmDecrThreshold.stop()
                                                    onExited: tmDecrThreshold.stop()
                                                    onEntered: {
                                                        if (pressed)
                                                            tmDecrThreshold.start()
                                                    }
                                                    onClicked: recManualThresholdS.decrThreshold()
                                                }
                                            }

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInManualThresholdS
                                                objectName: "txtInManualThresholdS"

                                                property var preValue: text.trim()
                                                property Item nextTabTarget: parent
                                                readonly property int recordLevel: modelData.manualThresholdLevel

                                                signal keyPressed(var event)

                                                x: 10 * widthScale
                                                width: parent.width - 26 * widthScale
                                                height: parent.height
                                                z: 0
                                                color: "white"
                                                font.pixelSize: normalFontSize
                                                verticalAlignment: TextInput.AlignVCenter
                                                validator: IntValidator {
                                                    bottom: infoSquelchManual.min !== undefined ? infoSquelchManual.min : 0
                                                    top: infoSquelchManual.max !== undefined ? infoSquelchManual.max : 16
                                                }
                                                text: recordLevel === 0 ? settingQML.srcStringOff
                                                                        : (recordLevel < 0 ? "" : rxContentItem.twoDigits(recordLevel))
                                                maximumLength: recordLevel === 0 ? 3 : 2
                                                KeyNavigation.tab: nextTabTarget
                                                Keys.onUpPressed: recManualThresholdS.incrThreshold()
                                                Keys.onDownPressed: recManualThresholdS.decrThreshold()
                                                Keys.onPressed: {
                                                    if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
                                                        return
                                                    keyPressed(event)
                                                    event.accepted = false
                                                }
                                                onKeyPressed: rxContentItem.thresholdKey(event)
                                                onTextChanged: rxContentItem.clampThreshold(txtInManualThresholdS)
                                                onActiveFocusChanged: {
                                                    if (activeFocus) {
                                                        preValue = text.trim()
                                                        rxContentItem.thresholdTextAtFocus = text
                                                    } else {
                                                        rxContentItem.commitThreshold()
                                                    }
                                                }
                                                onEditingFinished: rxContentItem.commitThreshold()
                                            }
                                        }

                                        Rectangle {
                                            id: recGainThresholdManual
                                            objectName: "recGainThresholdManual"
                                            x: recManualThresholdS.x + recManualThresholdS.width + 5 * widthScale
                                            y: recComboboxAutoThresholdS.y
                                            width: 20 * widthScale
                                            height: 55 * heightScale
                                            border.color: "white"
                                            color: infoGainSquelchManual !== "" ? "transparent" : "#606569"
                                            visible: isserialmode === settingQML.deviceWrenSeries
                                        }

                                        Rectangle {
                                            id: recThresholdMarker
                                            objectName: "recThresholdMarker"

                                            property int slot: rxContentItem.markerSlot(txtInManualThresholdS.text)

                                            x: recGainThresholdManual.x + 1
                                            y: recGainThresholdManual.y + recGainThresholdManual.height - slot * height
                                            width: 18
                                            height: recGainThresholdManual.height / 17
                                            color: "#C5D1D6"
                                            visible: isserialmode === settingQML.deviceWrenSeries
                                            onSlotChanged: rxContentItem.thresholdSlot = slot
                                        }

                                        Text {
                                            id: txtGainThresholdManual
                                            objectName: "txtGainThresholdManual"
                                            x: recGainThresholdManual.x + recGainThresholdManual.width + 2 * widthScale
                                            y: recGainThresholdManual.y + recGainThresholdManual.height - height
                                            // Ends clear of the page's scroll bar; a long reading is set smaller.
                                            width: Math.max(0, rxContentItem.width - x - 16 * widthScale)
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: Math.round(normalFontSize * 0.75)
                                            elide: Text.ElideRight
                                            color: "white"
                                            font.pixelSize: normalFontSize
                                            text: rxContentItem.readoutOf(txtInManualThresholdS.text)
                                            visible: isserialmode === settingQML.deviceWrenSeries
                                        }

                                        // ---- Backup frequency (Wren series) ----

                                        Rectangle {
                                            objectName: "recBackupSwitch"
                                            x: -5 * widthScale
                                            y: txtBackupFrequencyS.y
                                            width: rxContentItem.width / 2
                                            height: 2 * heightItem
                                            color: "transparent"
                                            visible: isserialmode === settingQML.deviceWrenSeries

                                            Column {
                                                RadioButton {
                                                    id: rbBKFrequencyON
                                                    objectName: "rbBKFrequencyON"

                                                    property Item nextTabTarget: parent

                                                    height: heightItem
                                                    text: subONS
                                                    font.pixelSize: normalFontSize
                                                    checked: modelData.backupFrequency === true
                                                    KeyNavigation.tab: nextTabTarget
                                                    onClicked: rxContentItem.switchBackupOn()
                                                    indicator: Rectangle {
                                                        implicitWidth: 18 * heightScale
                                                        implicitHeight: 18 * heightScale
                                                        x: rbBKFrequencyON.leftPadding
                                                        y: rbBKFrequencyON.height / 2 - height / 2
                                                        radius: height / 2
                                                        border.width: 2 * widthScale
                                                        border.color: "#ffffff"
                                                        color: rbBKFrequencyON.activeFocus ? settingQML.focusedButtonBoderColor : "transparent"

                                                        Rectangle {
                                                            width: parent.height * 2 / 5
                                                            height: width
                                                            radius: width / 2
                                                            anchors.centerIn: parent
                                                            color: "#ffffff"
                                                            visible: rbBKFrequencyON.checked
                                                        }
                                                    }
                                                    contentItem: Text {
                                                        text: rbBKFrequencyON.text
                                                        font: rbBKFrequencyON.font
                                                        color: baseTextColor
                                                        opacity: rbBKFrequencyON.enabled ? 1.0 : 0.3
                                                        leftPadding: rbBKFrequencyON.indicator.width + rbBKFrequencyON.spacing
                                                        horizontalAlignment: Text.AlignHCenter
                                                        verticalAlignment: Text.AlignVCenter
                                                    }
                                                }

                                                RadioButton {
                                                    id: rbBKFrequencyOFF
                                                    objectName: "rbBKFrequencyOFF"

                                                    property Item nextTabTarget: parent

                                                    height: heightItem
                                                    text: subOFFS
                                                    font.pixelSize: normalFontSize
                                                    checked: !rbBKFrequencyON.checked
                                                    KeyNavigation.tab: nextTabTarget
                                                    onClicked: rxContentItem.switchBackupOff()
                                                    indicator: Rectangle {
                                                        implicitWidth: 18 * heightScale
                                                        implicitHeight: 18 * heightScale
                                                        x: rbBKFrequencyOFF.leftPadding
                                                        y: rbBKFrequencyOFF.height / 2 - height / 2 + 5 * heightScale
                                                        radius: height / 2
                                                        border.width: 2 * widthScale
                                                        border.color: "#ffffff"
                                                        color: rbBKFrequencyOFF.activeFocus ? settingQML.focusedButtonBoderColor : "transparent"

                                                        Rectangle {
                                                            width: parent.height * 2 / 5
                                                            height: width
                                                            radius: width / 2
                                                            anchors.centerIn: parent
                                                            color: "#ffffff"
                                                            visible: rbBKFrequencyOFF.checked
                                                        }
                                                    }
                                                    contentItem: Text {
                                                        text: rbBKFrequencyOFF.text
                                                        font: rbBKFrequencyOFF.font
                                                        color: baseTextColor
                                                        opacity: rbBKFrequencyOFF.enabled ? 1.0 : 0.3
                                                        leftPadding: rbBKFrequencyOFF.indicator.width + rbBKFrequencyOFF.spacing
                                                        topPadding: 10 * widthScale
                                                        horizontalAlignment: Text.AlignHCenter
                                                        verticalAlignment: Text.AlignVCenter
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recTxtInFrequencyBackupS
                                            objectName: "recTxtInFrequencyBackupS"
                                            clip: true
                                            border.color: "white"
                                            border.width: widthScale * 1
                                            radius: widthScale * 2
                                            x: rxContentItem.marginControl
                                            y: txtBackupFrequencyS.y
                                            width: widthScale * 150
                                            height: heightItem
                                            color: rbBKFrequencyON.checked ? "transparent" : "#606569"
                                            enabled: isserialmode === settingQML.deviceWrenSeries && rbBKFrequencyON.checked

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInFrequencyBackupS
                                                objectName: "txtInFrequencyBackupS"

                                                property string prevTextStart: ""
                                                property Item nextTabTarget: parent

                                                anchors.fill: parent
                                                anchors.leftMargin: widthScale * 5
                                                verticalAlignment: TextInput.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                                maximumLength: 10
                                                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                                                text: rxContentItem.freqValBK === settingQML.frequencyBlank
                                                      ? settingQML.defaultBlankSymbol
                                                      : settingQML.formatStrFrequency(rxContentItem.freqValBK)
                                                KeyNavigation.tab: nextTabTarget
                                                onActiveFocusChanged: {
                                                    if (activeFocus) {
                                                        prevTextStart = text
                                                        text = text.replace(settingQML.defaultBlankSymbol, "")
                                                    }
                                                }
                                                onTextChanged: {
                                                    if (text.trim() === "00")
                                                        text = "0"
                                                }
                                                onEditingFinished: rxContentItem.commitFrequencyBackup()
                                            }
                                        }

                                        Text {
                                            id: frequencyUnitBackupS
                                            text: qsTr("MHz")
                                            x: recTxtInFrequencyBackupS.x + recTxtInFrequencyBackupS.width + widthScale * 5
                                            y: txtBackupFrequencyS.y
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        Text {
                                            id: txtgroupBackupS
                                            objectName: "txtgroupBackupS"
                                            text: subGroupS
                                            x: rxContentItem.marginControl
                                            y: recTxtInFrequencyBackupS.y + recTxtInFrequencyBackupS.height + heightScale * 5
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        Rectangle {
                                            id: btnGroupBackupS
                                            objectName: "btnGroupBackupS"

                                            property Item nextTabTarget: rxContentItem
                                            property bool needToHideFocus: false

                                            function triggered() {
                                                needToHideFocus = false
                                                menuGroupBackupSPopup.open()
                                            }

                                            function processNewIndex() {
                                                rxContentItem.processNewBackupGroupIndex()
                                            }

                                            x: txtgroupBackupS.x + txtgroupBackupS.width + widthScale * 5
                                            y: txtgroupBackupS.y
                                            width: widthScale * 40
                                            height: heightItem
                                            // The backup switch is offered on the Wren series only.
                                            enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
                                            color: rbBKFrequencyON.checked ? "transparent" : "#606569"
                                            radius: widthScale * 2
                                            border.width: widthScale * 1
                                            border.color: (activeFocus && !needToHideFocus) || menuGroupBackupSPopup.activeFocus
                                                          ? settingQML.focusedButtonBoderColor : baseTextColor
                                            KeyNavigation.tab: nextTabTarget
                                            Keys.onPressed: {
                                                if (event.key === Qt.Key_Return) {
                                                    needToHideFocus = true
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Space) {
                                                    triggered()
                                                    needToHideFocus = false
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Up) {
                                                    rxContentItem.stepBackupGroup(-1)
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Down) {
                                                    rxContentItem.stepBackupGroup(1)
                                                    event.accepted = true
                                                }
                                            }
                                            onActiveFocusChanged: {
                                                if (activeFocus)
                                                    rxContentItem.reloadBackupGroupList()
                                                else
                                                    needToHideFocus = false
                                            }

                                            Text {
                                                id: txtGroupBackupSChoosen
                                                objectName: "txtGroupBackupSChoosen"

                                                property bool checkChangeInfoSystem: isChangeInfoSystem

                                                anchors.fill: parent
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: 12 * heightScale
                                                text: rxContentItem.channelFace(rxContentItem.groupBK)
                                                onCheckChangeInfoSystemChanged: text = rxContentItem.channelFace(rxContentItem.newGroupBK)
                                            }

                                            Image {
                                                source: "qrc:/resource/Open_Unit.png"
                                                height: parent.height / 3 + 3 * heightScale
                                                width: height
                                                anchors.right: parent.right
                                                anchors.rightMargin: 4 * widthScale
                                                anchors.verticalCenter: parent.verticalCenter
                                                fillMode: Image.PreserveAspectFit
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: menuGroupBackupSPopup.open()
                                            }

                                            Menu {
                                                id: menuGroupBackupSPopup
                                                objectName: "menuGroupBackupSPopup"
                                                x: 0
                                                y: btnGroupBackupS.height
                                                padding: 0
                                                focus: true
                                                background: Item {}
                                                onVisibleChanged: rxContentItem.reloadBackupGroupList()

                                                contentItem: Rectangle {
                                                    id: recGroupBackupSPopup
                                                    implicitWidth: lvGroupBackupSPopup.width
                                                    implicitHeight: lvGroupBackupSPopup.height + 6
                                                    clip: true
                                                    color: "#ffffff"
                                                    radius: 3 * widthScale

                                                    ListView {
                                                        id: lvGroupBackupSPopup
                                                        objectName: "lvGroupBackupSPopup"

                                                        // The entry last chosen or stepped to.
                                                        property int currentIndex: -1

                                                        y: 3 * heightScale
                                                        width: btnGroupBackupS.width
                                                        height: 5 * btnGroupBackupS.height
                                                        boundsBehavior: Flickable.StopAtBounds
                                                        clip: true
                                                        model: []
                                                        delegate: Rectangle {
                                                            width: btnGroupBackupS.width
                                                            height: btnGroupBackupS.height
                                                            color: maGroupBackupSItem.containsMouse ? "#7da7b2" : "#ffffff"

                                                            Text {
                                                                id: txtGroupBackupSItem
                                                                anchors.centerIn: parent
                                                                text: modelData
                                                                color: "#212c33"
                                                                font.pixelSize: normalFontSize
                                                            }

                                                            MouseArea {
                                                                id: maGroupBackupSItem
                                                                anchors.fill: parent
                                                                hoverEnabled: true
                                                                onClicked: rxContentItem.chooseBackupGroup(index, modelData)
                                                            }
                                                        }
                                                    }

                                                    CustomScrollbar {
                                                        id: scGroupBackupS
                                                        flickable: lvGroupBackupSPopup
                                                        handleSize: 5 * widthScale
                                                        colorBackScrollBar: "#606569"
                                                    }
                                                }
                                            }
                                        }

                                        Text {
                                            id: txtChannelBackupS
                                            objectName: "txtChannelBackupS"
                                            text: subChannelS
                                            x: btnGroupBackupS.x + btnGroupBackupS.width + 4 * widthScale
                                            y: btnGroupBackupS.y
                                            height: heightItem
                                            color: baseTextColor
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: normalFontSize
                                        }

                                        Rectangle {
                                            id: btnChannelBackupS
                                            objectName: "btnChannelBackupS"

                                            property Item nextTabTarget: rxContentItem
                                            property bool needToHideFocus: false

                                            function processNewIndex() {
                                                rxContentItem.processNewBackupChannelIndex()
                                            }

                                            x: txtChannelBackupS.x + txtChannelBackupS.width + 5 * widthScale
                                            y: txtChannelBackupS.y
                                            width: 40 * widthScale
                                            height: heightItem
                                            enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
                                                     && (lvGroupBackupSPopup.currentIndex > 0
                                                         || txtGroupBackupSChoosen.text !== settingQML.defaultBlankSymbol
                                                         || (rxContentItem.channelBK !== "" && Number(rxContentItem.channelBK) >= 0))
                                            color: enabled ? "transparent" : "#606569"
                                            radius: 2 * widthScale
                                            border.width: widthScale * 1
                                            border.color: (activeFocus && !needToHideFocus) || menuChannelBackupSPopup.activeFocus
                                                          ? settingQML.focusedButtonBoderColor : baseTextColor
                                            KeyNavigation.tab: nextTabTarget
                                            Keys.onPressed: {
                                                if (event.key === Qt.Key_Return) {
                                                    needToHideFocus = true
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Up) {
                                                    rxContentItem.stepBackupChannel(-1)
                                                    event.accepted = true
                                                } else if (event.key === Qt.Key_Down) {
                                                    rxContentItem.stepBackupChannel(1)
                                                    event.accepted = true
                                                }
                                            }
                                            onActiveFocusChanged: {
                                                if (activeFocus)
                                                    rxContentItem.reloadBackupChannelList()
                                                else
                                                    needToHideFocus = false
                                            }

                                            Text {
                                                id: txtChannelBackupSChoosen
                                                objectName: "txtChannelBackupSChoosen"

                                                property bool checkChangeInfoSystem: isChangeInfoSystem

                                                anchors.fill: parent
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: 12 * heightScale
                                                text: rxContentItem.channelFace(rxContentItem.channelBK)
                                                onCheckChangeInfoSystemChanged: text = rxContentItem.channelFace(rxContentItem.channelBK)
                                            }

                                            Image {
                                                source: "qrc:/resource/Open_Unit.png"
                                                height: parent.height / 3 + 3 * heightScale
                                                width: height
                                                anchors.right: parent.right
                                                anchors.rightMargin: 4 * widthScale
                                                anchors.verticalCenter: parent.verticalCenter
                                                fillMode: Image.PreserveAspectFit
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: menuChannelBackupSPopup.open()
                                            }

                                            Menu {
                                                id: menuChannelBackupSPopup
                                                objectName: "menuChannelBackupSPopup"
                                                x: 0
                                                y: btnChannelBackupS.height
                                                padding: 0
                                                focus: true
                                                background: Item {}
                                                onVisibleChanged: rxContentItem.reloadBackupChannelList()

                                                contentItem: Rectangle {
                                                    id: recChannelBackupSPopup
                                                    implicitWidth: lvChannelBackupSPopup.width
                                                    implicitHeight: lvChannelBackupSPopup.height + 6
                                                    clip: true
                                                    color: "transparent"

                                                    Rectangle {
                                                        anchors.fill: parent
                                                        color: "#ffffff"
                                                        radius: 3 * widthScale
                                                    }

                                                    ListView {
                                                        id: lvChannelBackupSPopup
                                                        objectName: "lvChannelBackupSPopup"

                                                        // The entry the Up and Down keys start from.
                                                        property int currentIndex: -1

                                                        y: 3 * heightScale
                                                        width: 40 * widthScale
                                                        height: 5 * btnChannelBackupS.height
                                                        boundsBehavior: Flickable.StopAtBounds
                                                        clip: true
                                                        model: []
                                                        delegate: Rectangle {
                                                            width: btnChannelBackupS.width
                                                            height: btnChannelBackupS.height
                                                            color: maChannelBackupSItem.containsMouse ? "#7da7b2" : "#ffffff"

                                                            Text {
                                                                id: txtChannelBackupSItem
                                                                anchors.centerIn: parent
                                                                text: btnGroupBackupS.enabled ? modelData : settingQML.defaultBlankSymbol
                                                                color: "#212c33"
                                                                font.pixelSize: normalFontSize
                                                            }

                                                            MouseArea {
                                                                id: maChannelBackupSItem
                                                                anchors.fill: parent
                                                                hoverEnabled: true
                                                                onClicked: rxContentItem.chooseBackupChannel(index, txtChannelBackupSItem.text)
                                                            }
                                                        }
                                                    }

                                                    CustomScrollbar {
                                                        id: scChannelBackupS
                                                        flickable: lvChannelBackupSPopup
                                                        handleSize: 5 * widthScale
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxAFMeterS
                                            objectName: "recComboboxAFMeterS"
                                            x: rxContentItem.marginControl
                                            y: txtAFMeterS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: true

                                            CustomComboboxToMenu {
                                                id: cbbAFMeterS
                                                objectName: "cbbAFMeterS"

                                                property Item nextTabTarget: parent

                                                model: infoAFMeter
                                                currentIndex: modelData.afMeter
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxAFMeterS.text = currentText
                                                    rxContentItem.channelRecord.afMeter = currentIndex
                                                    needApplySystem = true
                                                    needToHideFocus = false
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbAFMeterS.activeFocus && !cbbAFMeterS.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxAFMeterS
                                                    objectName: "txtComboboxAFMeterS"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxReceiverLockS
                                            objectName: "recComboboxReceiverLockS"
                                            x: rxContentItem.marginControl
                                            y: txtReceiverLockS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: index === 0

                                            CustomComboboxToMenu {
                                                id: cbbReceiverLockS
                                                objectName: "cbbReceiverLockS"

                                                property Item nextTabTarget: parent

                                                model: infoLock
                                                currentIndex: rxContentItem.deviceRepeater.indexReceiverLockInit
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxReceiverLockS.text = currentText
                                                    rxContentItem.deviceRepeater.indexReceiverLock = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbReceiverLockS.activeFocus && !cbbReceiverLockS.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxReceiverLockS
                                                    objectName: "txtComboboxReceiverLockS"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxAntennaS
                                            objectName: "recComboboxAntennaS"
                                            x: rxContentItem.marginControl
                                            y: txtAntennaPowerS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: index === 0

                                            CustomComboboxToMenu {
                                                id: cbbAntennaS
                                                objectName: "cbbAntennaS"

                                                property Item nextTabTarget: parent

                                                model: infoAntenaOut
                                                currentIndex: rxContentItem.deviceRepeater.indexAntenaInit
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxAntennaS.text = currentText
                                                    rxContentItem.deviceRepeater.indexAntena = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbAntennaS.activeFocus && !cbbAntennaS.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxAntennaS
                                                    objectName: "txtComboboxAntennaS"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxDisplayBrightnessS
                                            objectName: "recComboboxDisplayBrightnessS"
                                            x: rxContentItem.marginControl
                                            y: txtDisplayBrightnessS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: index === 0

                                            CustomComboboxToMenu {
                                                id: cbbDisplayBrightnessS
                                                objectName: "cbbDisplayBrightnessS"

                                                property Item nextTabTarget: parent

                                                model: infoBrightness
                                                currentIndex: rxContentItem.deviceRepeater.indexBrightnessInit
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxDisplayBrightnessS.text = currentText
                                                    rxContentItem.deviceRepeater.indexBrightness = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbDisplayBrightnessS.activeFocus && !cbbDisplayBrightnessS.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxDisplayBrightnessS
                                                    objectName: "txtComboboxDisplayBrightnessS"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxUserAccessS
                                            objectName: "recComboboxUserAccessS"
                                            x: rxContentItem.marginControl
                                            y: txtUserAccessS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: index === 0

                                            CustomComboboxToMenu {
                                                id: cbbUserAccessS
                                                objectName: "cbbUserAccessS"

                                                property Item nextTabTarget: parent

                                                model: infoUserAccess
                                                currentIndex: rxContentItem.deviceRepeater.indexUserAccessInit
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxUserAccessS.text = currentText
                                                    rxContentItem.deviceRepeater.indexUserAccess = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbUserAccessS.activeFocus && !cbbUserAccessS.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxUserAccessS
                                                    objectName: "txtComboboxUserAccessS"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxMixOut
                                            objectName: "recComboboxMixOut"
                                            x: rxContentItem.marginControl
                                            y: txtMixOut.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: isserialmode === settingQML.deviceLarkSeries && index === 0

                                            CustomComboboxToMenu {
                                                id: cbbMixOut
                                                objectName: "cbbMixOut"

                                                property Item nextTabTarget: parent

                                                model: infoMixOut
                                                currentIndex: rxContentItem.deviceRepeater.indexMixOutInit
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxMixOut.text = currentText
                                                    rxContentItem.deviceRepeater.indexMixOut = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbMixOut.activeFocus && !cbbMixOut.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxMixOut
                                                    objectName: "txtComboboxMixOut"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxReceiverOutputType
                                            objectName: "recComboboxReceiverOutputType"
                                            x: rxContentItem.marginControl
                                            y: txtReceiverType.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: isserialmode === settingQML.deviceLarkSeries

                                            CustomComboboxToMenu {
                                                id: cbbReceiverOutputType
                                                objectName: "cbbReceiverOutputType"

                                                property Item nextTabTarget: parent

                                                model: infoReceiverOutputType
                                                currentIndex: modelData.receiverOutputType
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxReceiverOutputType.text = currentText
                                                    rxContentItem.channelRecord.receiverOutputType = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbReceiverOutputType.activeFocus && !cbbReceiverOutputType.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxReceiverOutputType
                                                    objectName: "txtComboboxReceiverOutputType"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxRFMode
                                            objectName: "recComboboxRFMode"
                                            x: rxContentItem.marginControl
                                            y: txtRFMode.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "transparent"
                                            visible: isserialmode === settingQML.deviceLarkSeries

                                            CustomComboboxToMenu {
                                                id: cbbRFMode
                                                objectName: "cbbRFMode"

                                                property Item nextTabTarget: parent

                                                model: infoRFmode
                                                currentIndex: modelData.rfMode
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxRFMode.text = currentText
                                                    rxContentItem.channelRecord.rfMode = currentIndex
                                                    needApplySystem = true
                                                }
                                                // A user pick of a mode other than the one the column was built with
                                                // asks for a transmitter sync on a Lark System apply.
                                                onActivated: {
                                                    if (index !== rxContentItem.builtRfMode)
                                                        isChangeModeOrPin = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#3D474C"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbRFMode.activeFocus && !cbbRFMode.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxRFMode
                                                    objectName: "txtComboboxRFMode"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }

                                        Rectangle {
                                            id: recComboboxAES256
                                            objectName: "recComboboxAES256"
                                            x: rxContentItem.marginControl
                                            y: txtAES256.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            color: "#606569"
                                            visible: isserialmode === settingQML.deviceLarkSeries
                                            enabled: false

                                            CustomComboboxToMenu {
                                                id: cbbAES256
                                                objectName: "cbbAES256"

                                                property Item nextTabTarget: parent

                                                model: infoAES256
                                                currentIndex: modelData.aES256
                                                KeyNavigation.tab: nextTabTarget
                                                background: Rectangle {
                                                    color: "#7da7b2"
                                                    radius: 2 * widthScale
                                                }
                                                onCurrentTextChanged: {
                                                    txtComboboxAES256.text = currentText
                                                    rxContentItem.channelRecord.aES256 = currentIndex
                                                    needApplySystem = true
                                                }
                                            }

                                            Rectangle {
                                                anchors.fill: parent
                                                color: "#606569"
                                                radius: 2 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: cbbAES256.activeFocus && !cbbAES256.needToHideFocus ? settingQML.focusedButtonBoderColor : "white"

                                                Text {
                                                    id: txtComboboxAES256
                                                    objectName: "txtComboboxAES256"
                                                    x: 10 * widthScale
                                                    y: parent.height / 2 - height / 2
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                }

                                                Rectangle {
                                                    width: 20 * widthScale
                                                    height: parent.height
                                                    anchors.right: parent.right
                                                    color: "transparent"
                                                    radius: 2 * widthScale

                                                    Image {
                                                        width: parent.width / 2
                                                        height: width
                                                        anchors.centerIn: parent
                                                        source: "qrc:/resource/Open_Unit.png"
                                                        fillMode: Image.PreserveAspectFit
                                                    }
                                                }
                                            }
                                        }
                                        // ---- User PIN (Lark series) ----

                                        Rectangle {
                                            id: recTxtInUserPin
                                            objectName: "recTxtInUserPin"
                                            x: rxContentItem.marginControl
                                            y: txtUserPin.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            radius: 2 * widthScale
                                            border.width: 1 * widthScale
                                            border.color: "white"
                                            color: "transparent"
                                            clip: true
                                            visible: isserialmode === settingQML.deviceLarkSeries

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtInUserPin
                                                objectName: "txtInUserPin"

                                                property Item nextTabTarget: parent

                                                anchors.fill: parent
                                                padding: inputPadding
                                                verticalAlignment: TextInput.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                                maximumLength: 4
                                                validator: IntValidator {
                                                    bottom: infoUserPIN.min !== undefined ? Number(infoUserPIN.min) : 0
                                                    top: infoUserPIN.max !== undefined ? Number(infoUserPIN.max) : 9999
                                                }
                                                text: rxContentItem.userPIN
                                                KeyNavigation.tab: nextTabTarget
                                                onActiveFocusChanged: {
                                                    if (activeFocus) {
                                                        rxContentItem.channelRecord.userPIN = text.trim()
                                                        needApplySystem = true
                                                    } else {
                                                        rxContentItem.normaliseUserPin()
                                                    }
                                                }
                                                onEditingFinished: {
                                                    console.debug("run onEditingFinished of recTxtInUserPin")
                                                    rxContentItem.normaliseUserPin()
                                                }
                                            }
                                        }

                                        // ---- Reset to default ----

                                        Button {
                                            id: rxResetBtn
                                            objectName: "rxResetBtn"

                                            property Item nextTabTarget: parent

                                            function triggered() {
                                                rxContentItem.resetReceiver()
                                            }

                                            x: rxContentItem.marginControl
                                            y: txtResetFactoryS.y
                                            width: 150 * widthScale
                                            height: heightItem
                                            padding: 0
                                            KeyNavigation.tab: nextTabTarget
                                            Keys.onReturnPressed: triggered()

                                            background: Rectangle {
                                                id: bgRXResetBtn
                                                color: "transparent"
                                                radius: 3 * widthScale
                                                border.width: 1 * widthScale
                                                border.color: rxResetBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

                                                MouseArea {
                                                    anchors.fill: parent
                                                    hoverEnabled: true
                                                    onEntered: bgRXResetBtn.color = "#536066"
                                                    onExited: bgRXResetBtn.color = "transparent"
                                                    onClicked: rxResetBtn.triggered()
                                                }
                                            }

                                            contentItem: Text {
                                                id: txtRxReset
                                                objectName: "txtRxReset"
                                                text: txtRXS.text + txtRXNumber.text + " " + subResetS
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // Version box: model, band and firmware versions of the dialog's last device.
                    Rectangle {
                        id: recVersion
                        objectName: "recVersion"
                        x: 0
                        y: rxName.height
                        width: parent.width
                        height: heightScale * 140
                        color: "transparent"

                        Rectangle {
                            x: 0
                            y: 0
                            width: parent.width / 5
                            height: parent.height
                            color: "transparent"

                            Text {
                                id: txtVersionS
                                objectName: "txtVersionS"
                                x: marginLeft
                                y: 10 * heightScale
                                height: heightversion
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }
                        }

                        Rectangle {
                            id: recInfoVer
                            objectName: "recInfoVer"

                            property real marginControl: width / 5

                            // A value shown as empty when it is one of `blanks`.
                            function versionText(value, blanks) {
                                return blanks.indexOf(value) >= 0 ? "" : value
                            }

                            x: parent.width / 5
                            y: 0
                            width: parent.width * 4 / 5
                            height: parent.height
                            color: "transparent"

                            Text {
                                id: txtModelS
                                objectName: "txtModelS"
                                x: recInfoVer.marginControl
                                y: txtVersionS.y
                                height: heightversion
                                text: subModelS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtModelValueS
                                objectName: "txtModelValueS"
                                x: txtModelS.x + txtModelS.width
                                y: txtModelS.y
                                height: heightversion
                                text: recInfoVer.versionText(modelName, [])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtBandS
                                objectName: "txtBandS"
                                x: recInfoVer.marginControl
                                y: txtModelS.y + txtModelS.height + 5 * heightScale
                                height: heightversion
                                text: subBandS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtBandValueS
                                objectName: "txtBandValueS"
                                x: txtBandS.x + txtBandS.width
                                y: txtBandS.y
                                height: heightversion
                                text: recInfoVer.versionText(bandName, ["-1"])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtFWVersionS
                                objectName: "txtFWVersionS"
                                x: recInfoVer.marginControl
                                y: txtBandS.y + txtBandS.height + 5 * heightScale
                                height: heightversion
                                text: subFWVersionS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtFWVersionValueS
                                objectName: "txtFWVersionValueS"
                                x: txtFWVersionS.x + txtFWVersionS.width
                                y: txtFWVersionS.y
                                height: heightversion
                                text: recInfoVer.versionText(fwversion, ["0", "", "-1"])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtMCUVersionS
                                objectName: "txtMCUVersionS"
                                x: recInfoVer.marginControl
                                y: txtFWVersionS.y + txtFWVersionS.height + 5 * heightScale
                                height: heightversion
                                text: subMCUVersionS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtMCUVersionValueS
                                objectName: "txtMCUVersionValueS"
                                x: txtMCUVersionS.x + txtMCUVersionS.width
                                y: txtMCUVersionS.y
                                height: heightversion
                                text: recInfoVer.versionText(version, [])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtDSPVersionS
                                objectName: "txtDSPVersionS"
                                x: recInfoVer.marginControl
                                y: txtMCUVersionS.y + txtMCUVersionS.height + 5 * heightScale
                                height: heightversion
                                text: subDSPVersionS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtDSPVersionValueS
                                objectName: "txtDSPVersionValueS"
                                x: txtDSPVersionS.x + txtDSPVersionS.width
                                y: txtDSPVersionS.y
                                height: heightversion
                                text: recInfoVer.versionText(dspversion, ["0", "", "-1"])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtFPGAVersionS
                                objectName: "txtFPGAVersionS"
                                x: recInfoVer.marginControl
                                y: txtDSPVersionS.y + txtDSPVersionS.height + 5 * heightScale
                                height: heightversion
                                text: subFPGAVersionS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtFPGAVersionValueS
                                objectName: "txtFPGAVersionValueS"
                                x: txtFPGAVersionS.x + txtFPGAVersionS.width
                                y: txtFPGAVersionS.y
                                height: heightversion
                                text: recInfoVer.versionText(fpgaversion, ["0", "", "-1"])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            visible: isserialmode === settingQML.deviceLarkSeries
                            }

                            Text {
                                id: txtModS
                                objectName: "txtModS"
                                x: recInfoVer.marginControl
                                y: isserialmode === settingQML.deviceLarkSeries ? txtFPGAVersionS.y + txtFPGAVersionS.height + 5 * heightScale
                                                                                       : txtFWVersionS.y + txtFWVersionS.height + 5 * heightScale
                                height: heightversion
                                text: subModS + " : "
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtModValueS
                                objectName: "txtModValueS"
                                x: txtModS.x + txtModS.width
                                y: txtModS.y
                                height: heightversion
                                text: recInfoVer.versionText(mode, [])
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                    }
                }

                CustomScrollbar {
                    flickable: flkSystemTab
                    handleSize: widthScale * 10
                }
            }

            // Network tab: a label column and one column per device.
            Item {
                id: networkContent
                objectName: "networkContent"

                Flickable {
                    id: flkNetworkTab
                    objectName: "flkNetworkTab"
                    width: parent.width
                    height: parent.height - heightScale * 40
                    contentHeight: heightScale * 747
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: height < contentHeight
                    clip: true

                    Rectangle {
                        id: recNetworkContentArea
                        color: "transparent"
                        anchors.fill: parent

                        Rectangle {
                            id: recNetworkName
                            objectName: "recNetworkName"

                            property real marginChild: width * 2 / 5

                            x: 0
                            y: 0
                            width: parent.width / 3
                            height: parent.height
                            color: "transparent"

                            Text {
                                id: txtDeviceIDFatherN
                                objectName: "txtDeviceIDFatherN"
                                x: marginLeft
                                y: heightScale * 25
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtDeviceIDN
                                objectName: "txtDeviceIDN"
                                x: recNetworkName.marginChild
                                y: heightScale * 25
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtIPSettingN
                                objectName: "txtIPSettingN"
                                x: marginLeft
                                y: txtDeviceIDFatherN.y + txtDeviceIDFatherN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtModeN
                                objectName: "txtModeN"
                                x: recNetworkName.marginChild
                                y: txtIPSettingN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtIPAddressN
                                objectName: "txtIPAddressN"
                                x: recNetworkName.marginChild
                                y: txtModeN.y + txtModeN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtSubnetMaskN
                                objectName: "txtSubnetMaskN"
                                x: recNetworkName.marginChild
                                y: txtIPAddressN.y + txtIPAddressN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtGatewayAddressN
                                objectName: "txtGatewayAddressN"
                                x: recNetworkName.marginChild
                                y: txtSubnetMaskN.y + txtSubnetMaskN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtRemoteControlN
                                objectName: "txtRemoteControlN"
                                x: marginLeft
                                y: txtGatewayAddressN.y + txtGatewayAddressN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtPortNumberN
                                objectName: "txtPortNumberN"
                                x: recNetworkName.marginChild
                                y: txtRemoteControlN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtNotificationN
                                objectName: "txtNotificationN"
                                x: recNetworkName.marginChild
                                y: txtPortNumberN.y + txtPortNumberN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtAudioLevelNotificationN
                                objectName: "txtAudioLevelNotificationN"
                                x: recNetworkName.marginChild
                                y: txtNotificationN.y + txtNotificationN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtMulticastIPAddressN
                                objectName: "txtMulticastIPAddressN"
                                x: recNetworkName.marginChild
                                y: txtAudioLevelNotificationN.y + txtAudioLevelNotificationN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtMulticastPortNumberN
                                objectName: "txtMulticastPortNumberN"
                                x: recNetworkName.marginChild
                                y: txtMulticastIPAddressN.y + txtMulticastIPAddressN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtSyslogN
                                objectName: "txtSyslogN"
                                x: marginLeft
                                y: txtMulticastPortNumberN.y + txtMulticastPortNumberN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtEnableSysLogN
                                objectName: "txtEnableSysLogN"
                                x: recNetworkName.marginChild
                                y: txtSyslogN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtAllowDiscoveryN
                                objectName: "txtAllowDiscoveryN"
                                x: marginLeft
                                y: txtSyslogN.y + txtSyslogN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtEnableAllowDiscoveryN
                                objectName: "txtEnableAllowDiscoveryN"
                                x: recNetworkName.marginChild
                                y: txtAllowDiscoveryN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtNTPSettingN
                                objectName: "txtNTPSettingN"
                                x: marginLeft
                                y: txtAllowDiscoveryN.y + txtAllowDiscoveryN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtEnableNTPSettingN
                                objectName: "txtEnableNTPSettingN"
                                x: recNetworkName.marginChild
                                y: txtNTPSettingN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtServerAddressN
                                objectName: "txtServerAddressN"
                                x: recNetworkName.marginChild
                                y: txtEnableNTPSettingN.y + txtEnableNTPSettingN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtPortNumberNTPSettingN
                                objectName: "txtPortNumberNTPSettingN"
                                x: recNetworkName.marginChild
                                y: txtServerAddressN.y + txtServerAddressN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtTimeZoneN
                                objectName: "txtTimeZoneN"
                                x: recNetworkName.marginChild
                                y: txtPortNumberNTPSettingN.y + txtPortNumberNTPSettingN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtDaylightSavingTimeN
                                objectName: "txtDaylightSavingTimeN"
                                x: recNetworkName.marginChild
                                y: txtTimeZoneN.y + txtTimeZoneN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtStartDateTimeN
                                objectName: "txtStartDateTimeN"
                                x: recNetworkName.marginChild
                                y: txtDaylightSavingTimeN.y + txtDaylightSavingTimeN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtEndDateTimeN
                                objectName: "txtEndDateTimeN"
                                x: recNetworkName.marginChild
                                y: txtStartDateTimeN.y + txtStartDateTimeN.height + heightScale * 5
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }

                            Text {
                                id: txtMacAddressFatherN
                                objectName: "txtMacAddressFatherN"
                                x: marginLeft
                                y: txtEndDateTimeN.y + txtEndDateTimeN.height + heightScale * 10
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                font.bold: true
                            }

                            Text {
                                id: txtMacAddressN
                                objectName: "txtMacAddressN"
                                x: recNetworkName.marginChild
                                y: txtMacAddressFatherN.y
                                height: heightItem
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }
                        }

                        Repeater {
                            id: rpNetworkContent
                            objectName: "rpNetworkContent"

                            delegate: DLDeviceSettingNetworkColumn { }
                        }
                    }
                }

                CustomScrollbar {
                    flickable: flkNetworkTab
                    handleSize: widthScale * 10
                }
            }

            // Group/Channel tab: the group x channel frequency table, which scrolls
            // sideways under its header and group enable row.
            Item {
                id: groupChannelContent
                objectName: "groupChannelContent"

                property int tabIndex: bar.currentIndex

                onTabIndexChanged: {
                    if (tabIndex === 2) {
                        closeBtn.nextTabTarget = lvGroupChannel
                        recApplyBtn.backTabTarget = resetBtn
                    }
                }

                Rectangle {
                    id: recGroupChannelFrame
                    anchors.fill: parent
                    color: "transparent"
                    clip: true

                    Flickable {
                        id: flkGroupChannel
                        objectName: "flkGroupChannel"
                        x: 14 * widthScale
                        y: 14 * heightScale
                        width: parent.width - 2 * x
                        height: parent.height - y - 80 * heightScale
                        contentWidth: rowHeaderGrCh.implicitWidth
                        contentHeight: height
                        flickableDirection: Flickable.HorizontalFlick
                        interactive: false
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        Rectangle {
                            id: recGroupChannel
                            objectName: "recGroupChannel"

                            // Delete empties the text of the cell that takes key entry;
                            // any other key leaves it as it is.
                            function processKeys(valueOfKey, indexColumn, indexRow, text) {
                                if (valueOfKey == settingQML.valueOfKeyDelete) {
                                    console.debug("DLDeviceSetting: Delete " + valueOfKey + " on group " + indexColumn
                                                  + ", row " + indexRow)
                                    return ""
                                }
                                return text
                            }

                            width: flkGroupChannel.contentWidth
                            height: isLarkTable() ? flkGroupChannel.height + baseSmallRowHeight - 10
                                                  : flkGroupChannel.height - 10
                            color: "transparent"
                            border.color: "#222d33"
                            border.width: widthScale
                            clip: true

                            Rectangle {
                                id: txGroupChannelHeader
                                objectName: "txGroupChannelHeader"
                                x: recGroupChannel.border.width
                                y: recGroupChannel.border.width
                                width: parent.width - 2 * recGroupChannel.border.width
                                height: baseSmallRowHeight
                                z: 1
                                color: "transparent"

                                Row {
                                    id: rowHeaderGrCh
                                    objectName: "rowHeaderGrCh"
                                    width: parent.width
                                    height: parent.height
                                    spacing: 0
                                    clip: true

                                    CustomResizeHeader {
                                        id: headerCHGrGroupChannel
                                        objectName: "headerCHGrGroupChannel"
                                        width: widthChGrGroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthChGrGroupChannelHeader
                                        itemColor: "#adbec4"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthChGrGroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue01GroupChannel
                                        objectName: "headerValue01GroupChannel"
                                        width: widthValue01GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "01" : "BA"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue01GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue02GroupChannel
                                        objectName: "headerValue02GroupChannel"
                                        width: widthValue02GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "02" : "BB"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue02GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue03GroupChannel
                                        objectName: "headerValue03GroupChannel"
                                        width: widthValue03GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "03" : "BC"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue03GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue04GroupChannel
                                        objectName: "headerValue04GroupChannel"
                                        width: widthValue04GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "04" : "BD"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue04GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue05GroupChannel
                                        objectName: "headerValue05GroupChannel"
                                        width: widthValue05GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "05" : "BE"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue05GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue06GroupChannel
                                        objectName: "headerValue06GroupChannel"
                                        width: widthValue06GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "06" : "BF"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue06GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue07GroupChannel
                                        objectName: "headerValue07GroupChannel"
                                        width: widthValue07GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "07" : "BG"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue07GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue08GroupChannel
                                        objectName: "headerValue08GroupChannel"
                                        width: widthValue08GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "08" : "BH"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue08GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue09GroupChannel
                                        objectName: "headerValue09GroupChannel"
                                        width: widthValue09GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "09" : "BI"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue09GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue10GroupChannel
                                        objectName: "headerValue10GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        text: isserialmode == settingQML.deviceWrenSeries ? "10" : "BJ"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue11GroupChannel
                                        objectName: "headerValue11GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "11" : "BK"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue12GroupChannel
                                        objectName: "headerValue12GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "12" : "B1"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue13GroupChannel
                                        objectName: "headerValue13GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "13" : "B2"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue14GroupChannel
                                        objectName: "headerValue14GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "14" : "B3"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue15GroupChannel
                                        objectName: "headerValue15GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "15" : "B4"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue16GroupChannel
                                        objectName: "headerValue16GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "16" : "B5"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValue17GroupChannel
                                        objectName: "headerValue17GroupChannel"
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                        visible: isLarkTable()
                                        text: isserialmode == settingQML.deviceWrenSeries ? "17" : "B6"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthValue10GroupChannelHeader", minimumWidth, movement)
                                    }

                                    CustomResizeHeader {
                                        id: headerValueGroupChanneEnd
                                        objectName: "headerValueGroupChanneEnd"
                                        width: widthValueGroupChannelEndHeader
                                        height: parent.height
                                        minimumWidth: minwidthValueGroupChannelHeader
                                        itemColor: "#adbec4"
                                    }
                                }

                                Rectangle {
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: heightScale
                                    color: settingQML.normalCellBoderColor
                                    z: 1
                                }
                            }

                            // The group enable marks: blank until the dialog loads a
                            // receiver's table (getCheckGroupImage); a click switches a group.
                            Rectangle {
                                id: txGroupChannelEnable
                                objectName: "txGroupChannelEnable"
                                x: recGroupChannel.border.width
                                y: txGroupChannelHeader.y + txGroupChannelHeader.height
                                width: recGroupChannel.width - 2 * recGroupChannel.border.width
                                height: baseSmallRowHeight
                                z: 1
                                color: "transparent"
                                visible: !isLarkTable()

                                Row {
                                    width: parent.width
                                    height: parent.height
                                    spacing: 0
                                    clip: true

                                    CustomResizeHeader {
                                        id: headerEnableGroupChannel
                                        objectName: "headerEnableGroupChannel"
                                        width: widthChGrGroupChannelHeader
                                        height: parent.height
                                        minimumWidth: minwidthChGrGroupChannelHeader
                                        itemColor: "#adbec4"
                                        onSeperatorMoved: resizeGroupChannelColumn("widthChGrGroupChannelHeader", minimumWidth, movement)
                                    }

                                    Rectangle {
                                        width: widthValue01GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue01
                                            objectName: "imgGroupChannelValue01"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue01"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(1)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue02GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue02
                                            objectName: "imgGroupChannelValue02"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue02"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(2)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue03GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue03
                                            objectName: "imgGroupChannelValue03"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue03"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(3)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue04GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue04
                                            objectName: "imgGroupChannelValue04"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue04"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(4)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue05GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue05
                                            objectName: "imgGroupChannelValue05"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue05"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(5)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue06GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue06
                                            objectName: "imgGroupChannelValue06"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue06"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(6)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue07GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue07
                                            objectName: "imgGroupChannelValue07"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue07"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(7)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue08GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue08
                                            objectName: "imgGroupChannelValue08"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue08"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(8)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue09GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue09
                                            objectName: "imgGroupChannelValue09"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue09"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(9)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"

                                        Image {
                                            id: imgGroupChannelValue10
                                            objectName: "imgGroupChannelValue10"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue10"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(10)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue11
                                            objectName: "imgGroupChannelValue11"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue11"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(11)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue12
                                            objectName: "imgGroupChannelValue12"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue12"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(12)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue13
                                            objectName: "imgGroupChannelValue13"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue13"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(13)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue14
                                            objectName: "imgGroupChannelValue14"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue14"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(14)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue15
                                            objectName: "imgGroupChannelValue15"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue15"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(15)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue16
                                            objectName: "imgGroupChannelValue16"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue16"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(16)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                        visible: isLarkTable()

                                        Image {
                                            id: imgGroupChannelValue17
                                            objectName: "imgGroupChannelValue17"
                                            x: 10 * widthScale
                                            y: parent.height / 2 - height / 2
                                            height: 14 * heightScale
                                            width: height
                                            fillMode: Image.PreserveAspectFit
                                            source: ""
                                        }

                                        MouseArea {
                                            objectName: "maGroupChannelValue17"
                                            anchors.fill: parent
                                            onClicked: toggleGroupEnable(17)
                                        }
                                    }

                                    Rectangle {
                                        width: widthValue10GroupChannelHeader
                                        height: parent.height
                                        color: "transparent"
                                    }
                                }

                                Rectangle {
                                    anchors.bottom: parent.bottom
                                    width: parent.width
                                    height: heightScale
                                    color: settingQML.normalCellBoderColor
                                    z: 1
                                }
                            }

                            ListView {
                                id: lvGroupChannel
                                objectName: "lvGroupChannel"

                                // Column of the cell that takes the focus when the current row changes.
                                property int currentColumn: 0
                                property bool navigatedByKey: false
                                property bool navigatedToCellByMouse: false

                                x: recGroupChannel.border.width
                                y: isLarkTable() ? txGroupChannelHeader.y + txGroupChannelHeader.height
                                                 : txGroupChannelEnable.y + txGroupChannelEnable.height
                                width: parent.width - 2 * recGroupChannel.border.width
                                height: parent.height - txGroupChannelEnable.height - txGroupChannelHeader.height
                                        - 2 * recGroupChannel.border.width
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                keyNavigationEnabled: true
                                currentIndex: -1
                                KeyNavigation.tab: importBtn

                                onCurrentIndexChanged: focusCurrentColumn()

                                delegate: Rectangle {
                                    id: rowDelegate

                                    property Item recCellGrCh01Property: recCellGrCh01
                                    property Item recCellGrCh02Property: recCellGrCh02
                                    property Item recCellGrCh03Property: recCellGrCh03
                                    property Item recCellGrCh04Property: recCellGrCh04
                                    property Item recCellGrCh05Property: recCellGrCh05
                                    property Item recCellGrCh06Property: recCellGrCh06
                                    property Item recCellGrCh07Property: recCellGrCh07
                                    property Item recCellGrCh08Property: recCellGrCh08
                                    property Item recCellGrCh09Property: recCellGrCh09
                                    property Item recCellGrCh10Property: recCellGrCh10
                                    property Item recCellGrCh11Property: recCellGrCh11
                                    property Item recCellGrCh12Property: recCellGrCh12
                                    property Item recCellGrCh13Property: recCellGrCh13
                                    property Item recCellGrCh14Property: recCellGrCh14
                                    property Item recCellGrCh15Property: recCellGrCh15
                                    property Item recCellGrCh16Property: recCellGrCh16
                                    property Item recCellGrCh17Property: recCellGrCh17
                                    property var columnList: [recCellGrCh01Property, recCellGrCh02Property, recCellGrCh03Property,
                                        recCellGrCh04Property, recCellGrCh05Property, recCellGrCh06Property, recCellGrCh07Property,
                                        recCellGrCh08Property, recCellGrCh09Property, recCellGrCh10Property, recCellGrCh11Property,
                                        recCellGrCh12Property, recCellGrCh13Property, recCellGrCh14Property, recCellGrCh15Property,
                                        recCellGrCh16Property, recCellGrCh17Property]

                                    width: lvGroupChannel.width - widthScale
                                    height: baseRowHeight
                                    color: "transparent"

                                    Row {
                                        id: rowGroupChannel
                                        objectName: "rowGroupChannel"
                                        width: parent.width
                                        height: parent.height
                                        spacing: 0
                                        clip: true

                                        Rectangle {
                                            id: recGrChIndex
                                            objectName: "recGrChIndex"
                                            width: widthChGrGroupChannelHeader
                                            height: parent.height
                                            color: "transparent"
                                            border.color: settingQML.normalCellBoderColor

                                            Text {
                                                x: 10 * widthScale
                                                width: parent.width - x
                                                height: parent.height
                                                text: index + 1
                                                color: baseTextColor
                                                font.pixelSize: normalFontSize
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                                onClicked: clickChannelIndex(index, mouse.modifiers)
                                            }
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh01
                                            objectName: "recCellGrCh01"
                                            groupNumber: 1
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue01GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh01
                                            rightTarget: recCellGrCh02
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh02
                                            objectName: "recCellGrCh02"
                                            groupNumber: 2
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue02GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh01
                                            rightTarget: recCellGrCh03
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh03
                                            objectName: "recCellGrCh03"
                                            groupNumber: 3
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue03GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh02
                                            rightTarget: recCellGrCh04
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh04
                                            objectName: "recCellGrCh04"
                                            groupNumber: 4
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue04GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh03
                                            rightTarget: recCellGrCh05
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh05
                                            objectName: "recCellGrCh05"
                                            groupNumber: 5
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue05GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh04
                                            rightTarget: recCellGrCh06
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh06
                                            objectName: "recCellGrCh06"
                                            groupNumber: 6
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue06GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh05
                                            rightTarget: recCellGrCh07
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh07
                                            objectName: "recCellGrCh07"
                                            groupNumber: 7
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue07GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh06
                                            rightTarget: recCellGrCh08
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh08
                                            objectName: "recCellGrCh08"
                                            groupNumber: 8
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue08GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh07
                                            rightTarget: recCellGrCh09
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh09
                                            objectName: "recCellGrCh09"
                                            groupNumber: 9
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue09GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh08
                                            rightTarget: recCellGrCh10
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh10
                                            objectName: "recCellGrCh10"
                                            groupNumber: 10
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                            leftTarget: recCellGrCh09
                                            rightTarget: isLarkTable() ? recCellGrCh11 : recCellGrCh10
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh11
                                            objectName: "recCellGrCh11"
                                            groupNumber: 11
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh12
                                            objectName: "recCellGrCh12"
                                            groupNumber: 12
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh13
                                            objectName: "recCellGrCh13"
                                            groupNumber: 13
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh14
                                            objectName: "recCellGrCh14"
                                            groupNumber: 14
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh15
                                            objectName: "recCellGrCh15"
                                            groupNumber: 15
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh16
                                            objectName: "recCellGrCh16"
                                            groupNumber: 16
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        DLDeviceSettingGroupChannelCell {
                                            id: recCellGrCh17
                                            objectName: "recCellGrCh17"
                                            groupNumber: 17
                                            rowIndex: index
                                            cellInfo: info
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                        }

                                        Rectangle {
                                            id: recCellGrChEnd
                                            objectName: "recCellGrChEnd"
                                            width: widthValue10GroupChannelHeader
                                            height: parent.height
                                            enabled: false
                                            color: settingQML.color_Freq_Empty

                                            CustomGiveFocusOnCompleteTextInput {
                                                id: txtCellGrChEnd
                                                z: 1
                                                x: 10 * widthScale
                                                width: parent.width - x
                                                height: parent.height
                                                text: ""
                                                color: baseTextColor
                                                horizontalAlignment: Text.AlignLeft
                                                verticalAlignment: Text.AlignVCenter
                                                font.pixelSize: normalFontSize
                                            }

                                            Rectangle {
                                                z: 1
                                                anchors.right: parent.right
                                                width: widthScale
                                                height: parent.height
                                                color: settingQML.normalCellBoderColor
                                            }
                                        }
                                    }

                                    Rectangle {
                                        id: recGroupChannelSelected
                                        objectName: "recGroupChannelSelected"
                                        anchors.fill: parent
                                        z: 1
                                        color: "#4cffffff"
                                        visible: settingQML.checkExistIn_ArrayID(channelIndexArray, index)
                                    }
                                }
                            }

                            CustomScrollbar {
                                objectName: "sbGroupChannelVertical"
                                flickable: lvGroupChannel
                                handleSize: 15 * widthScale
                                colorBackScrollBar: "#3D474C"
                            }
                        }
                    }

                    CustomHorizontalScrollbar {
                        objectName: "sbGroupChannelHorizontal"
                        flickable: flkGroupChannel
                        handleSize: 10 * heightScale
                    }
                }
            }

            // TX tab: one column per receiver channel.
            Item {
                id: txContent
                objectName: "txContent"

                Flickable {
                    id: flkTxTab
                    objectName: "flkTxTab"
                    anchors.fill: parent
                    flickableDirection: Flickable.VerticalFlick
                    contentWidth: width
                    contentHeight: heightScale * 747
                    interactive: height < contentHeight
                    clip: true

                    Rectangle {
                        color: "transparent"
                        anchors.fill: parent

                        Rectangle {
                            id: recTxName
                            x: 0
                            y: 0
                            color: "transparent"
                            width: parent.width / 10
                            height: parent.height

                            Text {
                                id: txtFrequencyT
                                objectName: "txtFrequencyT"
                                x: marginLeft
                                y: heightScale * 60
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtChannelNameT
                                objectName: "txtChannelNameT"
                                x: marginLeft
                                y: txtFrequencyT.y + txtFrequencyT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtMicInstT
                                objectName: "txtMicInstT"
                                readonly property bool isLark: isserialmode === settingQML.deviceLarkSeries
                                x: marginLeft
                                y: txtChannelNameT.y + txtChannelNameT.height + heightScale * (isLark ? 5 : 0)
                                height: isLark ? heightItem : 0
                                visible: isLark
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtRFPowerT
                                objectName: "txtRFPowerT"
                                x: marginLeft
                                y: txtMicInstT.y + txtMicInstT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtGainT
                                objectName: "txtGainT"
                                x: marginLeft
                                y: txtRFPowerT.y + txtRFPowerT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtSensT
                                objectName: "txtSensT"
                                x: marginLeft
                                y: txtGainT.y + txtGainT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtHPFT
                                objectName: "txtHPFT"
                                x: marginLeft
                                y: txtSensT.y + txtSensT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtLockT
                                objectName: "txtLockT"
                                x: marginLeft
                                y: txtHPFT.y + txtHPFT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }

                            Text {
                                id: txtBatteryT
                                objectName: "txtBatteryT"
                                x: marginLeft
                                y: txtLockT.y + txtLockT.height + heightScale * 5
                                height: heightItem
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                verticalAlignment: Text.AlignVCenter
                            }
                        }

                        Repeater {
                            id: rpTXContent
                            objectName: "rpTXContent"

                            delegate: Rectangle {
                                id: recTxtxContent
                                color: "transparent"
                                x: parent.width / 10
                                y: 0
                                width: parent.width * 2 / 5
                                height: parent.height

                                Component.onCompleted: takeVersionsOf(modelData)

                                Row {
                                    objectName: "rowTxColumns"
                                    anchors.fill: parent

                                    Repeater {
                                        id: rpTxColumns

                                        property int tabIndex: bar.currentIndex

                                        // Links the fields row by row across the receivers, from
                                        // the Close button to the Apply button.
                                        function setTabTarget() {
                                            if (count === 0)
                                                return
                                            for (var c = 0; c < count; ++c) {
                                                if (itemAt(c) === null)
                                                    return
                                            }
                                            var rows = ["cbbFrequencyTXProperty", "cbbChannelNameTXProperty",
                                                        "cbbMicInstTXProperty", "cbbRFPowerTXProperty",
                                                        "cbbGainTXProperty", "cbbSensTXProperty", "cbbHPFTXProperty",
                                                        "cbbLockTXProperty", "cbbBatteryTXProperty"]
                                            var k
                                            if (count === 1) {
                                                // One receiver: straight down its column.
                                                var only = itemAt(0)
                                                for (k = 0; k < 8; ++k)
                                                    only[rows[k]].nextTabTarget = only[rows[k + 1]]
                                                only.cbbBatteryTXProperty.nextTabTarget = recApplyBtn
                                                recApplyBtn.backTabTarget = only.cbbBatteryTXProperty
                                            } else {
                                                for (var i = 0; i < count; ++i) {
                                                    if (i == 0) {
                                                        for (k = 0; k < 9; ++k)
                                                            itemAt(0)[rows[k]].nextTabTarget = itemAt(1)[rows[k]]
                                                    } else {
                                                        for (k = 0; k < 8; ++k)
                                                            itemAt(i)[rows[k]].nextTabTarget = itemAt(0)[rows[k + 1]]
                                                        itemAt(i).cbbBatteryTXProperty.nextTabTarget = recApplyBtn
                                                        recApplyBtn.backTabTarget = itemAt(i).cbbBatteryTXProperty
                                                    }
                                                }
                                            }
                                            closeBtn.nextTabTarget = itemAt(0).cbbFrequencyTXProperty
                                        }

                                        model: modelData.channelsList
                                        onTabIndexChanged: {
                                            if (tabIndex === 3)
                                                setTabTarget()
                                        }
                                        // Columns built while the TX tab is shown get their chain at once.
                                        Component.onCompleted: {
                                            if (tabIndex === 3)
                                                setTabTarget()
                                        }

                                        delegate: Rectangle {
                                            id: txContentItem

                                            property real widthControl: widthScale * 150
                                            property Item cbbFrequencyTXProperty: cbbFrequencyTX
                                            property Item cbbChannelNameTXProperty: cbbChannelNameTX
                                            property Item cbbMicInstTXProperty: cbbMicInstTX
                                            property Item cbbRFPowerTXProperty: cbbRFPowerTX
                                            property Item cbbGainTXProperty: cbbGainTX
                                            property Item cbbSensTXProperty: cbbSensTX
                                            property Item cbbHPFTXProperty: cbbHPFTX
                                            property Item cbbLockTXProperty: cbbLockTX
                                            property Item cbbBatteryTXProperty: cbbBatteryTX

                                            color: "transparent"
                                            width: recTxtxContent.width / 2
                                            height: recTxtxContent.height

                                            Component.onCompleted: freqRX = modelData.frequency

                                            Text {
                                                id: txtTXT
                                                objectName: "txtTXT"
                                                text: subRxNo
                                                font.bold: true
                                                font.pixelSize: largeFontSize
                                                color: baseTextColor
                                                verticalAlignment: Text.AlignVCenter
                                                height: heightItem
                                                y: heightScale * 25
                                                x: parent.width / 2 - width / 2
                                            }

                                            Text {
                                                id: txtTXNumber
                                                objectName: "txtTXNumber"
                                                text: index + 1
                                                font.bold: true
                                                font.pixelSize: largeFontSize
                                                color: baseTextColor
                                                verticalAlignment: Text.AlignVCenter
                                                height: heightItem
                                                x: txtTXT.x + txtTXT.width
                                                y: txtTXT.y
                                            }

                        Rectangle {
                            id: recComboboxFrequencyT
                            objectName: "recComboboxFrequencyT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtFrequencyT.y
                            enabled: infoDefaultFrequenceTX !== ""

                            CustomComboboxToMenu {
                                id: cbbFrequencyTX
                                objectName: "cbbFrequencyTX"
                                property Item nextTabTarget: parent
                                property string valTemp: settingQML.formatStrFrequency(modelData.frequency)
                                property string freqTemp: valTemp == "" ? settingQML.valueTxBlank : valTemp
                                width: parent.width
                                height: parent.height
                                // Without a frequency there is nothing to hand to the transmitter.
                                model: valTemp == "" ? [settingQML.noChangeData] : [settingQML.noChangeData, freqTemp]
                                currentIndex: modelData.frequencyTX
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentIndexChanged: {
                                    if (currentIndex !== modelData.frequencyTX && visible === true)
                                        modelData.frequencyTX = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbFrequencyTX.activeFocus && !cbbFrequencyTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtComboboxFrequencyT
                                    objectName: "txtComboboxFrequencyT"
                                    text: cbbFrequencyTX.currentText
                                    enabled: false
                                    x: widthScale * 10
                                    width: parent.width - x - recOpenCbbFrequencyTX.width
                                    height: parent.height
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                    verticalAlignment: TextInput.AlignVCenter
                                }

                                Rectangle {
                                    id: recOpenCbbFrequencyTX
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxChannelNameT
                            objectName: "recComboboxChannelNameT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtChannelNameT.y
                            enabled: infoDefaultChannelNameTX !== ""

                            CustomComboboxToMenu {
                                id: cbbChannelNameTX
                                objectName: "cbbChannelNameTX"
                                property Item nextTabTarget: parent
                                readonly property bool hasName: modelData.channelName != "" && modelData.channelName != "-1"
                                property string tmpName: hasName ? modelData.channelName : settingQML.valueTxBlank
                                width: parent.width
                                height: parent.height
                                // Without a name there is nothing to hand to the transmitter.
                                model: hasName ? [settingQML.noChangeData, tmpName] : [settingQML.noChangeData]
                                currentIndex: modelData.channelNameTX
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentIndexChanged: {
                                    if (currentIndex !== modelData.channelNameTX && visible === true)
                                        modelData.channelNameTX = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbChannelNameTX.activeFocus && !cbbChannelNameTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtComboboxChannelNameT
                                    objectName: "txtComboboxChannelNameT"
                                    text: cbbChannelNameTX.currentText
                                    enabled: false
                                    x: widthScale * 10
                                    width: parent.width - x - recCbbChannelNamTXDown.width
                                    height: parent.height
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                    verticalAlignment: TextInput.AlignVCenter
                                }

                                Rectangle {
                                    id: recCbbChannelNamTXDown
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxMicInstTX
                            objectName: "recComboboxMicInstTX"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtMicInstT.y
                            enabled: infoDefaultMicInstTX !== ""
                            visible: isserialmode === settingQML.deviceLarkSeries

                            CustomComboboxToMenu {
                                id: cbbMicInstTX
                                objectName: "cbbMicInstTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultMicInstTX
                                currentIndex: modelData.micInstTx
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxMicInstTX.text = currentText
                                    modelData.micInstTx = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbMicInstTX.activeFocus && !cbbMicInstTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxMicInstTX
                                    objectName: "txtComboboxMicInstTX"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxRFPowerT
                            objectName: "recComboboxRFPowerT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtRFPowerT.y
                            enabled: infoDefaultRFPowerTX !== ""

                            CustomComboboxToMenu {
                                id: cbbRFPowerTX
                                objectName: "cbbRFPowerTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultRFPowerTX
                                currentIndex: modelData.rfPower
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxRFPowerT.text = currentText
                                    modelData.rfPower = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbRFPowerTX.activeFocus && !cbbRFPowerTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxRFPowerT
                                    objectName: "txtComboboxRFPowerT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                        text: modelData.rfPower === settingQML.blankValueInt ? "" : modelData.rfPower
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxGainT
                            objectName: "recComboboxGainT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtGainT.y
                            enabled: infoDefaultGainTX !== ""

                            CustomComboboxToMenu {
                                id: cbbGainTX
                                objectName: "cbbGainTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultGainTX
                                currentIndex: modelData.gain
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxGainT.text = currentText === settingQML.noChangeData ? currentText : currentText + "dB"
                                    modelData.gain = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbGainTX.activeFocus && !cbbGainTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxGainT
                                    objectName: "txtComboboxGainT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxSensT
                            objectName: "recComboboxSensT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtSensT.y
                            enabled: infoDefaultSensTX !== ""

                            CustomComboboxToMenu {
                                id: cbbSensTX
                                objectName: "cbbSensTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultSensTX
                                currentIndex: modelData.sens
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxSensT.text = currentText
                                    modelData.sens = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbSensTX.activeFocus && !cbbSensTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxSensT
                                    objectName: "txtComboboxSensT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxHPFT
                            objectName: "recComboboxHPFT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtHPFT.y
                            enabled: infoDefaultHPFTX !== ""

                            CustomComboboxToMenu {
                                id: cbbHPFTX
                                objectName: "cbbHPFTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultHPFTX
                                currentIndex: modelData.hpf
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxHPFT.text = currentText
                                    modelData.hpf = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbHPFTX.activeFocus && !cbbHPFTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxHPFT
                                    objectName: "txtComboboxHPFT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxLockT
                            objectName: "recComboboxLockT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtLockT.y
                            enabled: infoDefaultLockTX !== ""

                            CustomComboboxToMenu {
                                id: cbbLockTX
                                objectName: "cbbLockTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultLockTX
                                currentIndex: modelData.lock
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxLockT.text = currentText
                                    modelData.lock = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbLockTX.activeFocus && !cbbLockTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxLockT
                                    objectName: "txtComboboxLockT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recComboboxBatteryT
                            objectName: "recComboboxBatteryT"
                            color: "transparent"
                            width: txContentItem.widthControl
                            height: heightItem
                            x: parent.width / 2 - width / 2
                            y: txtBatteryT.y
                            enabled: infoDefaultBatteryTX !== ""

                            CustomComboboxToMenu {
                                id: cbbBatteryTX
                                objectName: "cbbBatteryTX"
                                property Item nextTabTarget: parent
                                width: parent.width
                                height: parent.height
                                model: infoDefaultBatteryTX
                                currentIndex: modelData.battery
                                KeyNavigation.tab: nextTabTarget
                                background: Rectangle {
                                    color: "#7da7b2"
                                    radius: widthScale * 2
                                }
                                onCurrentTextChanged: {
                                    txtComboboxBatteryT.text = currentText
                                    modelData.battery = currentIndex
                                    needApplyTx = true
                                }
                            }

                            Rectangle {
                                color: "#3D474C"
                                width: parent.width
                                height: parent.height
                                radius: widthScale * 2
                                border.width: widthScale * 1
                                border.color: cbbBatteryTX.activeFocus && !cbbBatteryTX.needToHideFocus
                                              ? settingQML.focusedButtonBoderColor : "white"

                                Text {
                                    id: txtComboboxBatteryT
                                    objectName: "txtComboboxBatteryT"
                                    anchors.left: parent.left
                                    anchors.leftMargin: widthScale * 10
                                    y: parent.height / 2 - height / 2
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }

                                Rectangle {
                                    color: "transparent"
                                    width: widthScale * 20
                                    height: parent.height
                                    anchors.right: parent.right
                                    radius: widthScale * 2

                                    Image {
                                        source: "qrc:/resource/Open_Unit.png"
                                        width: parent.width / 2
                                        height: width
                                        anchors.centerIn: parent
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                CustomScrollbar {
                    flickable: flkTxTab
                    handleSize: widthScale * 10
                }
            }
        }
    }

    Button {
        id: closeBtn
        objectName: "closeBtn"

        property Item nextTabTarget: parent

        function triggered() {
            closeButtonTriggered()
        }

        width: 80 * widthScale
        height: 26 * heightScale
        z: 1
        padding: 0
        anchors.right: parent.right
        anchors.rightMargin: 6 * marginRight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * marginRight
        KeyNavigation.tab: nextTabTarget
        onActiveFocusChanged: {
            if (activeFocus)
                console.debug("DLDeviceSetting: Close focused, Tab leads to " + nextTabTarget)
        }
        Keys.onReturnPressed: triggered()

        background: Rectangle {
            id: bgCloseBtn

            property bool mouseEntered: false

            color: mouseEntered ? "#536066" : "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: closeBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgCloseBtn.mouseEntered = true
                onExited: bgCloseBtn.mouseEntered = false
                onClicked: {
                    if (isDlgMsgShowing)
                        return
                    closeBtn.forceActiveFocus()
                    closeBtn.triggered()
                }
            }
        }

        contentItem: Text {
            id: txtClose
            objectName: "txtClose"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
    }

    Rectangle {
        id: recApplyBtn
        objectName: "recApplyBtn"

        property Item backTabTarget: closeBtn

        function changeFrequencyWithGroupCH(needChgFreOfMp) {
            rootDeviceSetting.changeFrequencyWithGroupCH(needChgFreOfMp)
        }

        function triggered() {
            applyTriggered()
        }

        z: 1
        color: "transparent"
        width: 80 * widthScale
        height: 26 * heightScale
        x: closeBtn.x - width - 15 * widthScale
        y: closeBtn.y
        radius: 3 * widthScale
        border.width: 1 * widthScale
        border.color: enabled === false ? "#69737c"
                                        : (activeFocus ? settingQML.focusedButtonBoderColor : baseTextColor)
        enabled: bar.currentIndex == 0 ? needApplySystem
                                       : bar.currentIndex == 1 ? needApplyNetwork
                                                               : bar.currentIndex == 2 ? needApplyGroupChannel
                                                                                       : needApplyTx
        visible: !(groupChannelTabButton.checked == true && isserialmode == settingQML.deviceLarkSeries)
        KeyNavigation.tab: closeBtn
        KeyNavigation.backtab: backTabTarget
        Keys.onReturnPressed: triggered()

        MouseArea {
            id: maApplyButton
            objectName: "maApplyButton"
            anchors.fill: parent
            enabled: recApplyBtn.enabled
            hoverEnabled: recApplyBtn.enabled
            onEntered: recApplyBtn.color = "#536066"
            onExited: recApplyBtn.color = "transparent"
            onClicked: recApplyBtn.triggered()
        }

        Text {
            id: txtApply
            objectName: "txtApply"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: recApplyBtn.enabled === false ? "#69737c" : baseTextColor
        }
    }

    Button {
        id: resetBtn
        objectName: "resetBtn"

        function triggered() {
            resetTriggered()
        }

        width: 80 * widthScale
        height: 26 * heightScale
        z: 1
        padding: 0
        x: recApplyBtn.x - width - 15 * widthScale
        y: recApplyBtn.y
        visible: groupChannelTabButton.checked == true && isserialmode != settingQML.deviceLarkSeries
        KeyNavigation.tab: recApplyBtn
        Keys.onReturnPressed: triggered()

        background: Rectangle {
            id: bgResetBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: resetBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgResetBtn.color = "#536066"
                onExited: bgResetBtn.color = "transparent"
                onClicked: {
                    resetBtn.forceActiveFocus()
                    resetBtn.triggered()
                }
            }
        }

        contentItem: Text {
            id: txtReset
            objectName: "txtReset"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
    }

    Button {
        id: importBtn
        objectName: "importBtn"

        function triggered() {
            importBtn.forceActiveFocus()
            fdlgImport.open()
        }

        width: 80 * widthScale
        height: 26 * heightScale
        z: 1
        padding: 0
        anchors.left: parent.left
        anchors.leftMargin: marginLeft * 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: marginLeft * 2
        visible: groupChannelTabButton.checked == true && isserialmode == settingQML.deviceWrenSeries
        KeyNavigation.tab: exportBtn
        Keys.onReturnPressed: triggered()

        background: Rectangle {
            id: bgImportBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: importBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

            CustomExportDialog {
                id: fdlgImport
                exportType: false
                folder: lastFolderUrl()
                onAccepted: importGroupChannelFile(fdlgImport.file)
                onRejected: console.debug("DLDeviceSetting: import cancelled")
            }

            MouseArea {
                objectName: "maImportBtn"
                anchors.fill: parent
                hoverEnabled: true
                enabled: !isDlgMsgShowing
                onEntered: bgImportBtn.color = "#536066"
                onExited: bgImportBtn.color = "transparent"
                onClicked: importBtn.triggered()
            }
        }

        contentItem: Text {
            id: txtImport
            objectName: "txtImport"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
    }

    Button {
        id: exportBtn
        objectName: "exportBtn"

        function triggered() {
            fdlgExport.open()
        }

        width: 80 * widthScale
        height: 26 * heightScale
        z: 1
        padding: 0
        x: importBtn.x + importBtn.width + 10 * widthScale
        y: importBtn.y
        visible: importBtn.visible
        KeyNavigation.tab: resetBtn
        Keys.onReturnPressed: triggered()

        background: Rectangle {
            id: bgExportBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: exportBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

            CustomExportDialog {
                id: fdlgExport
                exportType: true
                folder: lastFolderUrl()
                onAccepted: exportGroupChannelFile(fdlgExport.file)
                onRejected: console.debug("DLDeviceSetting: export cancelled")
            }

            MouseArea {
                objectName: "maExportBtn"
                anchors.fill: parent
                hoverEnabled: true
                enabled: !isDlgMsgShowing
                onEntered: bgExportBtn.color = "#536066"
                onExited: bgExportBtn.color = "transparent"
                onClicked: {
                    exportBtn.forceActiveFocus()
                    exportBtn.triggered()
                }
            }
        }

        contentItem: Text {
            id: txtExport
            objectName: "txtExport"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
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

    Component {
        id: confirmDialog

        DLConfirm {
            dialogWidth: 400 * widthScale
        }
    }

    Component {
        id: messageDialog

        DLMessage {}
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
