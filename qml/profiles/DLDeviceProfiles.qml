import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Device Profiles editor: the library lists of manufacturers, models and
// bands, the two pages of the chosen band's profile, the command buttons and
// the Add TX Power popup. Created once by each of its hosts, which declare
// parentWindow on the instance.
Rectangle {
    id: recMainDeviceProfiles
    objectName: "recMainDeviceProfiles"

    // ---- Selection and editing state ----
    property int selectingIndexManufacture: settingQML.indexManufactureSelected
    property int selectingIndexModel: settingQML.indexModelSelected
    property int selectingIndexBand: settingQML.indexBandSelected
    property int idManufacture: -1
    property int idModel: -1
    property int idBand: -1
    property bool isNewModel: false
    property bool newTempModel: false
    property bool dataChanged: false
    property bool isDelete: false
    property string newManufactureName: ""
    property real moreRobustStart: 0
    property real moreRobustEnd: 0
    property real standardStart: 0
    property real standardEnd: 0
    property real moreFrequencyStart: 0
    property real moreFrequencyEnd: 0
    property bool txPowerUpdate: false
    property bool modulationType: false
    property bool rfMode: false
    property bool deviceTypeUpdate: false
    property bool changeTextFilter: false
    property bool isEdittingFrequency: false
    property bool isShowingDlg: false
    property bool isDontLostFocus: false
    property bool isAddRow: true
    property bool isOpenFromMenu: false
    // One more modal layer than the editor's own is open (or more: a box
    // above the popup, or above the Add Unit host).
    property bool isLockScreen: isOpenFromMenu ? isShowModalWindow >= 2 : isShowModalWindow >= 3
    property var arrayFrequencyRange: []
    property int isserialmode: 0
    property real dCurrFreqStep: settingQML.defaultFreqStep
    property bool isMinimized: false

    // The box that waits for its answer (null when none), and the import's
    // failure watch.
    property var pendingBox: null
    property bool isImporting: false
    property bool importFailed: false

    // ---- Layout ----
    property int marginLeft: 14 * widthScale
    property int marginRight: 14 * widthScale
    property real minwidthSpecFreqType: 80 * widthScale
    property real widthSpecFreqType: 80 * widthScale
    property real minwidthSpecFreqStart: 100 * widthScale
    property real widthSpecFreqStart: 100 * widthScale
    property real minwidthSpecFreqEnd: 120 * widthScale
    property real widthSpecFreqEnd: 120 * widthScale
    property real minwidthTXPowerHeader: 100 * widthScale
    property real widthTXPowerHeader: 100 * widthScale
    property real minwidthIntermodHeader: 350 * widthScale
    property real widthIntermodHeader: 350 * widthScale
    property real minwidthNumberInter: 25 * widthScale
    property real widthNumberInter: 25 * widthScale
    property real minwidthNameInter: 110 * widthScale
    property real widthNameInter: 110 * widthScale
    property real minwidthMoreRobustInter: 90 * widthScale
    property real widthMoreRobustInter: 90 * widthScale
    property real minwidthStandardInter: 90 * widthScale
    property real widthStandardInter: 90 * widthScale
    property real minwidthMoreFrequencyInter: 130 * widthScale
    property real widthMoreFrequencyInter: 130 * widthScale

    // ---- Texts ----
    readonly property string mtFilter: qsTr("Filter")
    readonly property string mtMoreRobustLabel: qsTr("More Robust")
    readonly property string mtStandardLabel: qsTr("Standard")
    readonly property string mtMoreFrequencyLabel: qsTr("More Frequency")
    readonly property string mtChannelSpacing: qsTr("Channel Spacing")
    readonly property string mtChannelMoreRobust: qsTr("More Robust")
    readonly property string mtChannelStandard: qsTr("Standard")
    readonly property string mtChannelMoreFrequency: qsTr("More Frequency")
    readonly property string mtIntermodulation: qsTr("Intermodulation Spacing")
    readonly property string mtMoreRobustInter: qsTr("More Robust")
    readonly property string mtStandardInter: qsTr("Standard")
    readonly property string mtMoreFrequencyInter: qsTr("More Frequency")
    readonly property string mtAddTXPowerTitle: qsTr("Add TX Power")
    readonly property string mtValueIntermodTXPower: qsTr("Intermod source")
    readonly property string mtValueTXPower: qsTr("TX Power")
    readonly property string mtBtnOKAddTXPower: qsTr("OK")
    property string subFilter: mtFilter
    property string subMoreRobustLabel: mtMoreRobustLabel
    property string subStandardLabel: mtStandardLabel
    property string subMoreFrequencyLabel: mtMoreFrequencyLabel
    property string subChannelSpacing: mtChannelSpacing
    property string subChannelMoreRobust: mtChannelMoreRobust
    property string subChannelStandard: mtChannelStandard
    property string subChannelMoreFrequency: mtChannelMoreFrequency
    property string subIntermodulation: mtIntermodulation
    property string subMoreRobustInter: mtMoreRobustInter
    property string subStandardInter: mtStandardInter
    property string subMoreFrequencyInter: mtMoreFrequencyInter
    property string subAddTXPowerTitle: mtAddTXPowerTitle
    property string subValueIntermodTXPower: mtValueIntermodTXPower
    property string subValueTXPower: mtValueTXPower
    property string subBtnOKAddTXPower: mtBtnOKAddTXPower

    // The Filter/Intermodulation page's repeater of the working copy.
    property alias rpFilterIntermodulation: filterIntermodulation.repeater

    readonly property string checkIconSource: "qrc:/resource/CheckIcon.png"
    readonly property string uncheckIconSource: "qrc:/resource/UncheckBoxIcon.png"

    signal close()

    color: "#3D474C"
    clip: true
    radius: 3 * widthScale
    visible: windowDeviceProfiles.visible

    onVisibleChanged: opening()
    Component.onCompleted: changeTranslator()

    // ---- Opening, fitting, closing ----

    function opening() {
        console.log("onVisibleChangedonVisibleChangedonVisibleChangedonVisibleChanged")
        if (!visible)
            return
        updateWindowsSize(true)
        newTempModel = false
        clearData()
        // A hidden instance missed the library's changes: list it anew.
        lvDeviceList.model = appController.getManufacture()
        collectData()
        if (settingQML.nameModelSelected == settingQML.modelChagerKLV_PWR6N)
            emptyChargerFields()
    }

    function emptyChargerFields() {
        txtInBandDetail.text = ""
        txtInStepSizeDetail.text = ""
        txtTXPowerCombobox.text = ""
        txtModulationTypeCombobox.text = ""
        txtInRxDetail.text = ""
    }

    function updateWindowsSize(needUpdatePos) {
        console.log("updateWindowsSizeupdateWindowsSizeupdateWindowsSize")
        if (!parentWindow)
            return
        if (isMinimized === true) {
            parentWindow.height = titleBar.height
            return
        }
        var screen = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + recMainDeviceProfiles.width / 2,
                                                mfBaseScreen.y + recMainDeviceProfiles.height / 2)
        var left = appController.getPosXOfSelectedScreen(screen)
        var top = appController.getPosYOfSelectedScreen(screen)
        var available = appController.getWidthOfSelectedScreen(screen)
        var availableHeight = appController.getHeightOfSelectedScreen(screen)
        var cap = 850 * heightScale
        var newHeight = availableHeight > cap ? cap : availableHeight
        if (isMacOS)
            newHeight -= macOSTitleBarHeight
        parentWindow.height = newHeight
        recMainDeviceProfiles.height = parentWindow.height
        if (needUpdatePos === true) {
            parentWindow.x = left + available / 2 - parentWindow.width / 2
            parentWindow.y = top + availableHeight / 2 - parentWindow.height / 2
        }
    }

    function funcChangeData() {
        recMainDeviceProfiles.forceActiveFocus()
    }

    function onClosing() {
        // A box of the editor is a window of its own: it is answered first.
        if (isShowingDlg)
            return
        if (saveBtn.enabled === true) {
            askConfirm(qsTr("Close device profile"), settingQML.mtConfirmSavingMsg, closeSteps, null)
            return
        }
        closeSteps()
    }

    function closeSteps() {
        parentWindow.isCheckOnClosing = false
        close()
        dataChanged = false
        isDelete = false
        isNewModel = false
        newTempModel = false
        specFreqItem.currentIndex = -1
        specFreqItem.idSpec = -1
        appController.cancelModelProfile()
        clearData()
        resetDataTemp()
        isShowingDlg = false
    }

    // ---- Boxes ----

    // A confirmation; both answers hide and destroy it and clear isShowingDlg.
    function askConfirm(title, message, onAccepted, onRejected) {
        isShowingDlg = true
        var box = confirmDialogDeviceProfiles.createObject(recMainDeviceProfiles)
        pendingBox = box
        box.title = title
        if (message !== "")
            box.message = message
        box.accepted.connect(function () {
            finishBox(box)
            if (onAccepted)
                onAccepted()
            isShowingDlg = false
        })
        box.rejected.connect(function () {
            finishBox(box)
            if (onRejected)
                onRejected()
            isShowingDlg = false
        })
        return box
    }

    function finishBox(box) {
        if (pendingBox === box)
            pendingBox = null
        box.visible = false
        box.destroy()
    }

    function showReport(component, title, message, noCancel) {
        var box = component.createObject(recMainDeviceProfiles)
        pendingBox = box
        box.title = title
        box.message = message
        if (noCancel)
            box.btnCancelVisible = false
        box.accepted.connect(function () { finishBox(box) })
        return box
    }

    // ---- Opening state, clearing ----

    function collectData() {
        // The remembered entries are looked up by id: the library may have
        // changed since they were chosen.
        var manuIndex = appController.getIndexManufactureFromIDInModelProfile(settingQML.idManufactureSelected)
        var modelIndex = manuIndex === -1 ? -1
                       : appController.getIndexModelFromIDInModelProfile(settingQML.idManufactureSelected, settingQML.idModelSelected)
        var bandIndex = modelIndex === -1 ? -1
                      : appController.getIndexBandFromIDInModelProfile(settingQML.idManufactureSelected, settingQML.idModelSelected,
                                                                        settingQML.idBandSelected)
        selectingIndexManufacture = manuIndex
        selectingIndexModel = modelIndex
        selectingIndexBand = bandIndex
        idManufacture = manuIndex === -1 ? -1 : settingQML.idManufactureSelected
        idModel = modelIndex === -1 ? -1 : settingQML.idModelSelected
        idBand = bandIndex === -1 ? -1 : settingQML.idBandSelected
        txtInManuDetail.text = manuIndex === -1 ? "" : settingQML.nameManufactureSelected
        txtInModelDetail.text = modelIndex === -1 ? "" : settingQML.nameModelSelected
        txtInBandDetail.text = bandIndex === -1 ? "" : settingQML.nameBandSelected
        isserialmode = appController.getDeviceSeries(settingQML.nameModelSelected)
        lvModelList.model = appController.getModel(idManufacture)
        lvBandList.model = appController.getBand(idManufacture, idModel)
        lvDeviceList.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
        lvModelList.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
        lvBandList.positionViewAtIndex(selectingIndexBand, ListView.Beginning)
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
    }

    function clearBandLevel() {
        selectingIndexBand = -1
        idBand = -1
        txtInBandDetail.text = ""
        txtInRxDetail.text = ""
        txtInStepSizeDetail.text = ""
        txtTXPowerCombobox.text = ""
        txtDeviceTypeCombobox.text = ""
        txtModulationTypeCombobox.text = ""
        txtRfModeCombobox.text = ""
        lvTXPower.idTxPowerChoosen = -1
        specFreqItem.idSpec = -1
        lvTXPower.model = 0
        specFreqItem.model = 0
    }

    function clearData() {
        isNewModel = false
        selectingIndexManufacture = -1
        selectingIndexModel = -1
        idManufacture = -1
        idModel = -1
        txtInManuDetail.text = ""
        txtInModelDetail.text = ""
        clearBandLevel()
        lvModelList.model = 0
        lvBandList.model = 0
        changeTextFilter = false
    }

    function clearDataManufacture() {
        selectingIndexModel = -1
        idModel = -1
        txtInModelDetail.text = ""
        clearBandLevel()
        lvBandList.model = 0
    }

    function clearDataModel() {
        clearBandLevel()
    }

    function resetDataTemp() {
        moreRobustStart = 0
        moreRobustEnd = 0
        standardStart = 0
        standardEnd = 0
        moreFrequencyStart = 0
        moreFrequencyEnd = 0
        changeTextFilter = false
    }

    // ---- Enabling rules ----

    function chkEnableSaveBtn() {
        if ((isNewModel === true || selectingIndexManufacture !== -1) && dataChanged) {
            var manu = txtInManuDetail.text.trim()
            var model = txtInModelDetail.text.trim()
            var band = txtInBandDetail.text.trim()
            var filled = txtDeviceTypeCombobox.text.trim() == settingQML.category_battery_charger_language
                    ? manu !== "" && model !== ""
                    : manu !== "" && model !== "" && band !== ""
            if (filled)
                return true
        }
        return isDelete
    }

    function checkEnableAddSpecFreqButton() {
        console.log(" +++++++++++++++++++++++++ run checkEnableAddSpecFreqButton begin +++++++++++++++++++++++++ with isNewModel = ",
                    isNewModel)
        var answer = false
        if (txtInModelDetail.text.trim() == settingQML.modelChagerKLV_PWR6N) {
            answer = false
        } else if (isNewModel === true) {
            console.log("___________________ with isNewModel = ", isNewModel)
            answer = txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
                    && specFreqItem.count < settingQML.maxNumberOfSpecificFreq
                    && appController.checkValidSpecificFrequencyModelProfiles(idManufacture, idModel, idBand)
        } else {
            console.log("selectingIndexManufacture = ", selectingIndexManufacture,
                        " txtInManuDetail.text.trim() = ", txtInManuDetail.text.trim(),
                        " txtInModelDetail.text.trim() = ", txtInModelDetail.text.trim(),
                        " txtInBandDetail.text.trim() = ", txtInBandDetail.text.trim(),
                        " and specFreqItem.count = ", specFreqItem.count)
            if (selectingIndexManufacture !== -1 && txtInManuDetail.text.trim() !== ""
                    && selectingIndexModel !== -1 && txtInModelDetail.text.trim() !== ""
                    && selectingIndexBand !== -1 && specFreqItem.count < settingQML.maxNumberOfSpecificFreq)
                return appController.checkValidSpecificFrequencyModelProfiles(idManufacture, idModel, idBand)
        }
        if (!answer)
            console.log("----------------- run checkEnableAddSpecFreqButton = false----------------")
        return answer
    }

    // ---- Specific-frequency mirror and overlap checks ----

    function isSet(value) { return value !== -1 }
    function within(value, entry) { return value >= entry.freqS && value <= entry.freqE }

    function updateArrayFrequencyRange(freqS, freqE, type) {
        var entry
        if (type === 0)
            entry = { freqS: freqS, freqE: freqS }
        else if (isSet(freqS) && !isSet(freqE))
            entry = { freqS: freqS, freqE: freqS }
        else if (isSet(freqE) && !isSet(freqS))
            entry = { freqS: freqE, freqE: freqE }
        else
            entry = { freqS: freqS, freqE: freqE }
        arrayFrequencyRange.push(entry)
    }

    function checkValidOfInputRange(freqSInput, freqEInput, index) {
        var count = arrayFrequencyRange.length
        for (var i = 0; i < count; ++i) {
            var entry = arrayFrequencyRange[i]
            if (i === index || !isSet(entry.freqS) || !isSet(entry.freqE))
                continue
            if (isSet(freqSInput) && isSet(freqEInput)) {
                if (within(freqSInput, entry) || within(freqEInput, entry)
                        || (freqSInput < entry.freqS && freqEInput > entry.freqE))
                    return false
            } else if (isSet(freqSInput)) {
                if (within(freqSInput, entry))
                    return false
            } else if (within(freqEInput, entry)) {
                return false
            }
        }
        return true
    }

    function checkValidOfFreqStart(freqSInput, freqS, freqE, type) {
        var ownEnd = type === 0 ? freqS : freqE
        var ownSet = isSet(freqS) && isSet(ownEnd)
        for (var i = 0; i < arrayFrequencyRange.length; ++i) {
            var entry = arrayFrequencyRange[i]
            if (ownSet && entry.freqS === freqS && entry.freqE === ownEnd)
                continue
            if (within(freqSInput, entry))
                return false
        }
        return true
    }

    function checkValidOfFreqEnd(freqSInput, freqEInput, freqS, freqE) {
        var ownSet = isSet(freqS) && isSet(freqE)
        for (var i = 0; i < arrayFrequencyRange.length; ++i) {
            var entry = arrayFrequencyRange[i]
            if (ownSet && entry.freqS === freqS && entry.freqE === freqE)
                continue
            if (within(freqEInput, entry) || (freqEInput > entry.freqE && freqSInput < entry.freqS))
                return false
        }
        return true
    }

    function updateValueForFreqEndInArray(freqS, freqE, freqEInput) {
        if (!isSet(freqS) || !isSet(freqE))
            return
        for (var i = 0; i < arrayFrequencyRange.length; ++i) {
            if (arrayFrequencyRange[i].freqS === freqS && arrayFrequencyRange[i].freqE === freqE) {
                arrayFrequencyRange[i].freqE = freqEInput
                return
            }
        }
    }

    function updateValueForFreqStartInArray(freqS, freqE, type, freqSInput) {
        if (!isSet(freqS))
            return
        for (var i = 0; i < arrayFrequencyRange.length; ++i) {
            var entry = arrayFrequencyRange[i]
            if (type === 0 && entry.freqS === freqS && entry.freqE === freqS) {
                entry.freqS = freqSInput
                entry.freqE = freqSInput
                return
            }
            if (type !== 0 && entry.freqS === freqS && entry.freqE === freqE) {
                entry.freqS = freqSInput
                return
            }
        }
    }

    // ---- Device types ----

    function getDeviceType(deviceType) {
        if (deviceType === settingQML.category_wireless_microphones)
            return settingQML.category_wireless_microphones_language
        if (deviceType === settingQML.category_battery_charger)
            return settingQML.category_battery_charger_language
        if (deviceType === settingQML.category_in_ear_monitor)
            return settingQML.category_in_ear_monitor_language
        return ""
    }

    function getDeviceTypeOriginal(deviceType) {
        if (deviceType === settingQML.category_wireless_microphones_language)
            return settingQML.category_wireless_microphones
        if (deviceType === settingQML.category_battery_charger_language)
            return settingQML.category_battery_charger
        if (deviceType === settingQML.category_in_ear_monitor_language)
            return settingQML.category_in_ear_monitor
        return ""
    }

    // ---- Language ----

    function changeTranslator() {
        txtHeaderTitle.text = settingQML.windowName_DeviceProfiles
        txtManufacturer.text = qsTr("Manufacturer")
        txtModel.text = qsTr("Model")
        txtBand.text = qsTr("Band")
        detailProfilesTabButton.text = qsTr("Detail Profiles")
        filterIntermodulationTabButton.text = qsTr("Filter/Intermodulation")
        txtDetailInformation.text = qsTr("Detail Information")
        txtManuDetailLabel.text = qsTr("Manufacturer")
        txtModelDetailLabel.text = qsTr("Model")
        txtBandDetailLabel.text = qsTr("Band")
        txtRxDetailLabel.text = qsTr("Rx")
        txtStepSizeDetailLabel.text = qsTr("Step Size")
        txtTXPowerDetailLabel.text = qsTr("TX Power")
        txtDeviceTypeDetailLabel.text = qsTr("Device Type")
        txtModulationTypeDetailLabel.text = qsTr("Modulation Type")
        txtTXPower.text = qsTr("TX Power")
        txtClose.text = settingQML.ttCloseScreen
        txtSave.text = qsTr("Save")
        txtClear.text = qsTr("Clear")
        txtNewDevice.text = qsTr("New Model")
        txtImport.text = qsTr("Import")
        txtExport.text = qsTr("Export")
        txtDelete.text = qsTr("Delete")
        headerTXPower.text = qsTr("TX Power")
        headerIntermod.text = qsTr("Intermod source")
        txtSpecFreq.text = qsTr("Frequency")
        headerSpecFreqType.text = qsTr("Type")
        headerSpecFreqStart.text = qsTr("Start")
        headerSpecFreqEnd.text = qsTr("End")
        txtRfModeDetailLabel.text = qsTr("RF Mode")
        subFilter = qsTr(mtFilter)
        subMoreRobustLabel = qsTr(mtMoreRobustLabel)
        subStandardLabel = qsTr(mtStandardLabel)
        subMoreFrequencyLabel = qsTr(mtMoreFrequencyLabel)
        subChannelSpacing = qsTr(mtChannelSpacing)
        subChannelMoreRobust = qsTr(mtChannelMoreRobust)
        subChannelStandard = qsTr(mtChannelStandard)
        subChannelMoreFrequency = qsTr(mtChannelMoreFrequency)
        subIntermodulation = qsTr(mtIntermodulation)
        subMoreRobustInter = qsTr(mtMoreRobustInter)
        subStandardInter = qsTr(mtStandardInter)
        subMoreFrequencyInter = qsTr(mtMoreFrequencyInter)
        subAddTXPowerTitle = qsTr(mtAddTXPowerTitle)
        subValueIntermodTXPower = qsTr(mtValueIntermodTXPower)
        subValueTXPower = qsTr(mtValueTXPower)
        subBtnOKAddTXPower = qsTr(mtBtnOKAddTXPower)
    }

    // ---- Library lists: taking the selection, clicks, refills ----

    function pageReload() {
        appController.cancelModelProfile()
        appController.collectionInfoOfModelProfile(idManufacture, idModel, idBand)
        reloadPages()
    }

    function reloadPages() {
        specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
        rpFilterIntermodulation.model = appController.getModelProfile()
        lvTXPower.model = appController.getTXPowerList()
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
    }

    function manufactureTaken(record) {
        idManufacture = record.manufactureID
        txtInManuDetail.text = record.manufactureName
    }

    function modelTaken(record) {
        idModel = record.modelID
        txtInModelDetail.text = record.modelName
    }

    function bandTaken(record) {
        idBand = record.bandID
        txtInBandDetail.text = record.bandName
        txtInRxDetail.text = record.rx
        txtInStepSizeDetail.text = String(record.stepSize)
        txtTXPowerCombobox.text = record.txPower === settingQML.blankValueInt ? "" : record.txPower + " mW"
        txtTXPowerCombobox.txValue = record.txPower
        txtDeviceTypeCombobox.text = getDeviceType(record.deviceType)
        txtModulationTypeCombobox.modulationValue = record.modulationType
        txtModulationTypeCombobox.text = record.modulationType === 0 ? "Digital" : "Analog"
        txtRfModeCombobox.rfModevalue = record.rfMode
        var names = appController.getRfModeLst()
        txtRfModeCombobox.text = record.rfMode >= 0 && record.rfMode < names.length ? names[record.rfMode] : ""
        pageReload()
    }

    function manufactureClicked(index, record) {
        console.log("dataChanged = ", dataChanged)
        resetDataTemp()
        clearData()
        appController.cancelModelProfile()
        newTempModel = true
        isNewModel = false
        dataChanged = false
        selectingIndexManufacture = index
        idManufacture = record.manufactureID
        lvModelList.model = appController.getModel(idManufacture)
        appController.newModel()
        reloadPagesOfNewModel()
    }

    function reloadPagesOfNewModel() {
        specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
        rpFilterIntermodulation.model = appController.getModelProfile()
        lvTXPower.model = appController.getTXPowerList()
        rpFilterIntermodulation.getManufactureName()
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
    }

    function modelClicked(index, record) {
        newTempModel = false
        console.log("dataChanged = ", dataChanged)
        clearDataModel()
        if (index !== selectingIndexModel && isNewModel === false)
            dataChanged = false
        selectingIndexModel = index
        idModel = record.modelID
        lvBandList.model = appController.getBand(idManufacture, idModel)
        isNewModel = false
        isserialmode = appController.getDeviceSeries(record.modelName)
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
    }

    function bandClicked(index, record) {
        newTempModel = false
        console.log("dataChanged = ", dataChanged)
        specFreqItem.idSpec = -1
        lvTXPower.idTxPowerChoosen = -1
        if (index !== selectingIndexBand && isNewModel === false)
            dataChanged = false
        selectingIndexBand = index
        idBand = record.bandID
        isNewModel = false
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
        if (txtInModelDetail.text.trim() == settingQML.modelChagerKLV_PWR6N)
            emptyChargerFields()
    }

    function chooseFirstModel() {
        selectingIndexModel = 0
        idModel = appController.getIdOfModelFromIndexInModelProfile(idManufacture, selectingIndexModel)
        txtInModelDetail.text = appController.getModelNameFromIdModelInModelProfile(idManufacture, idModel)
        lvModelList.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
    }

    function chooseFirstBand() {
        selectingIndexBand = 0
        idBand = appController.getIdOfBandFromIndexInModelProfile(idManufacture, idModel, selectingIndexBand)
        txtInBandDetail.text = appController.getBandNameFromIdBandInModelProfile(idManufacture, idModel, idBand)
        lvBandList.positionViewAtIndex(selectingIndexBand, ListView.Beginning)
    }

    function reloadAfterDeletion(trace) {
        appController.cancelModelProfile()
        if (trace !== "")
            console.log(trace)
        appController.collectionInfoOfModelProfile(idManufacture, idModel, idBand)
        reloadPages()
    }

    function manufactureListChanged() {
        console.log("run onManufactureListChanged with isDelete = ", isDelete)
        clearData()
        lvDeviceList.model = appController.getManufacture()
        if (lvDeviceList.count > 0) {
            selectingIndexManufacture = 0
            idManufacture = appController.getIDOfManufactureFromIndexInModelProfile(selectingIndexManufacture)
            txtInManuDetail.text = appController.getManuNameFromIdManuInModelProfile(idManufacture)
            lvDeviceList.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
            lvModelList.model = appController.getModel(idManufacture)
            chooseFirstModel()
            lvBandList.model = appController.getBand(idManufacture, idModel)
            chooseFirstBand()
            reloadAfterDeletion("hahahahahaha cancelModelProfile 1111111111111111")
        }
        repairRemembered(0)
    }

    function modelListChanged() {
        console.log("Call onModelListChanged with isDelete = ", isDelete)
        var manuIndex = selectingIndexManufacture, manuId = idManufacture, manuText = txtInManuDetail.text
        clearData()
        lvDeviceList.model = appController.getManufacture()
        selectingIndexManufacture = manuIndex
        idManufacture = manuId
        txtInManuDetail.text = manuText
        lvModelList.model = appController.getModel(manuId)
        if (lvModelList.count > 0) {
            chooseFirstModel()
            lvBandList.model = appController.getBand(idManufacture, idModel)
            chooseFirstBand()
            reloadAfterDeletion("hahahahahaha cancelModelProfile 22222222222222222222")
        }
        repairRemembered(1)
    }

    function bandListChanged() {
        console.log("call onBandListChanged with isDelete = ", isDelete)
        var manuIndex = selectingIndexManufacture, manuId = idManufacture, manuText = txtInManuDetail.text
        var modelIndex = selectingIndexModel, modelId = idModel, modelText = txtInModelDetail.text
        clearData()
        lvDeviceList.model = appController.getManufacture()
        lvModelList.model = appController.getModel(manuId)
        lvBandList.model = appController.getBand(manuId, modelId)
        selectingIndexManufacture = manuIndex
        idManufacture = manuId
        txtInManuDetail.text = manuText
        selectingIndexModel = modelIndex
        idModel = modelId
        txtInModelDetail.text = modelText
        lvDeviceList.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
        lvModelList.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
        if (lvBandList.count > 0) {
            chooseFirstBand()
            reloadAfterDeletion("")
        }
        repairRemembered(2)
    }

    // level 0 manufacturer, 1 model, 2 band
    function repairRemembered(level) {
        var s = settingQML
        var gone = false
        if (level === 0)
            gone = s.indexManufactureSelected != -1
                    && appController.getIndexManufactureFromIDInModelProfile(s.idManufactureSelected) == -1
        else if (level === 1)
            gone = s.indexModelSelected != -1
                    && appController.getIndexModelFromIDInModelProfile(s.idManufactureSelected, s.idModelSelected) == -1
        else
            gone = s.indexModelSelected != -1
                    && appController.getIndexBandFromIDInModelProfile(s.idManufactureSelected, s.idModelSelected,
                                                                       s.idBandSelected) == -1
        if (!gone)
            return
        if (level === 0) {
            s.indexManufactureSelected = selectingIndexManufacture
            s.idManufactureSelected = idManufacture
            s.nameManufactureSelected = txtInManuDetail.text
        }
        if (level <= 1) {
            s.indexModelSelected = selectingIndexModel
            s.idModelSelected = idModel
            s.nameModelSelected = txtInModelDetail.text.trim()
        }
        s.indexBandSelected = selectingIndexBand
        s.idBandSelected = idBand
        s.nameBandSelected = txtInBandDetail.text.trim()
    }

    // ---- Commands ----

    function closeClicked() {
        isDontLostFocus = true
        closeBtn.forceActiveFocus()
        onClosing()
        isDontLostFocus = false
    }

    function saveClicked() {
        saveBtn.forceActiveFocus()
        if (isShowingDlg)
            return
        askConfirm(txtSave.text, "", function () {
            dataChanged = false
            var m = txtInManuDetail.text.trim(), n = txtInModelDetail.text.trim(), b = txtInBandDetail.text.trim()
            if (newTempModel === true) {
                appController.saveModelProfile(newTempModel, false, m, n, b)
                console.log("save in case edit model")
            } else {
                console.log("save in case new model")
                appController.saveModelProfile(isNewModel, true, m, n, b)
            }
            isDelete = false
            isNewModel = false
            specFreqItem.idSpec = -1
            newTempModel = false
        }, function () {
            newTempModel = false
        })
    }

    function clearClicked() {
        isDontLostFocus = true
        maClearBtn.forceActiveFocus()
        if (!isShowingDlg) {
            newTempModel = false
            askConfirm(txtClear.text, "", function () {
                clearData()
                resetDataTemp()
                appController.cancelModelProfile()
                isNewModel = false
                dataChanged = true
                selectingIndexBand = -1
                selectingIndexModel = -1
                selectingIndexManufacture = -1
            }, null)
        }
        isDontLostFocus = false
    }

    function newModelClicked() {
        isDontLostFocus = true
        newDeviceBtn.forceActiveFocus()
        if (!isShowingDlg) {
            resetDataTemp()
            clearData()
            isNewModel = true
            newTempModel = false
            dataChanged = true
            appController.cancelModelProfile()
            appController.newModel()
            specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
            rpFilterIntermodulation.model = appController.getModelProfile()
            lvTXPower.model = appController.getTXPowerList()
            rpFilterIntermodulation.getManufactureName()
            txtInManuDetail.text = newManufactureName
            txtInModelDetail.text = "New Model"
            txtInBandDetail.text = qsTr("New Band")
            addSpecFreq.enabled = checkEnableAddSpecFreqButton()
        }
        isDontLostFocus = false
    }

    function deleteClicked() {
        isDontLostFocus = true
        deleteBtn.forceActiveFocus()
        if (selectingIndexBand !== -1 && !isShowingDlg) {
            askConfirm(qsTr("Delete model"), settingQML.mtValidDeleteItemMsg, function () {
                appController.cancelModelProfile()
                isDelete = true
                appController.deleteDeviceInModelProfile(idManufacture, idModel, idBand)
                specFreqItem.idSpec = -1
            }, null)
        }
        isDontLostFocus = false
    }

    function importClicked() {
        isDontLostFocus = true
        importBtn.forceActiveFocus()
        if (!isShowingDlg) {
            // Unsaved edits are given up only on the user's word.
            if (saveBtn.enabled === true)
                askConfirm(qsTr("Close device profile"), settingQML.mtConfirmSavingMsg, function () { dldpImport.open() }, null)
            else
                dldpImport.open()
        }
        isDontLostFocus = false
    }

    function importAccepted(fileUrl, folderUrl) {
        console.log("You choose: " + fileUrl)
        importFailed = false
        isImporting = true
        appController.importModelProfile(fileUrl, false)
        isImporting = false
        // A file that failed leaves the editor as it was.
        if (!importFailed) {
            clearData()
            isNewModel = false
            dataChanged = true
            appController.cancelModelProfile()
            lvDeviceList.model = appController.getManufacture()
        }
        appController.savePathOfFiles(folderUrl)
    }

    function exportClicked() {
        exportBtn.forceActiveFocus()
        if (!isShowingDlg)
            dldpExport.open()
    }

    function exportAccepted(fileUrl, folderUrl) {
        var target = settingQML.fileUrlWithExtension(fileUrl, ".json")
        console.log("You choose: " + target)
        if (newTempModel === true)
            appController.exportModelProfile(target, true, false)
        else
            appController.exportModelProfile(target, isNewModel, false)
        appController.savePathOfFiles(folderUrl)
    }

    function fileError(idScreenCapt, codeError) {
        if (idScreenCapt !== settingQML.idModelProfiles)
            return
        if (isImporting)
            importFailed = true
        var message = ""
        if (codeError === settingQML.fileErrorOpen)
            message = qsTr("Can't open file!")
        else if (codeError === settingQML.fileErrorEmpty)
            message = settingQML.msDataEmpty
        else if (codeError === settingQML.fileWrongExtension)
            message = settingQML.msPrintWalkTest
        else if (codeError === settingQML.fileErrorData)
            message = settingQML.msWrongDataImport
        if (message !== "")
            showReport(confirmDialogDeviceProfiles, settingQML.ttFileError, message, true)
    }

    function fileSuccess(idScreenCapt, codeSuccess) {
        if (idScreenCapt === settingQML.idModelProfiles && codeSuccess === settingQML.fileExportSuccess)
            showReport(messageDialog, settingQML.ttDoneMsg, settingQML.mtExportSuccesMsgs, false)
    }

    // ---- Detail Profiles page: fields, drop-downs, TX powers ----

    // A name set from outside is shown whole; typed text stays within the
    // field's limit (characters, and bytes for the manufacturer).
    function nameTextChanged(field, byteCheck) {
        if (!field.activeFocus) {
            field.lastText = field.text
            return
        }
        var tooLong = field.text.length > field.maxLength
                || (byteCheck && appController.getTextLengthInBytes(field.text) > field.maxLength)
        if (tooLong) {
            field.text = field.lastText
            return
        }
        field.lastText = field.text
    }

    function nameEditFinished(field, snapshot) {
        detailEditFinished(snapshot, field.text)
    }

    function detailEditFinished(snapshot, text) {
        if (snapshot !== text.trim())
            dataChanged = true
        storeDetails()
    }

    function storeDetails() {
        var stepText = txtInStepSizeDetail.text.trim()
        var txText = txtTXPowerCombobox.text.trim()
        var step = stepText !== "" ? Number(stepText) : 0
        var tx = txText !== "" ? Number(txText.split(" ")[0]) : 0
        // The band keeps the stored key of its device type, not the shown text.
        appController.saveDetailProfilesInfo(txtInManuDetail.text.trim(), txtInModelDetail.text.trim(), step, tx,
                                             txtInBandDetail.text.trim(), txtInRxDetail.text.trim(),
                                             getDeviceTypeOriginal(txtDeviceTypeCombobox.text.trim()))
    }

    function txPowerChosen(value) {
        dataChanged = true
        if (value === settingQML.blankValueInt) {
            txtTXPowerCombobox.text = ""
            txtTXPowerCombobox.txValue = settingQML.blankValueInt
        } else {
            txtTXPowerCombobox.text = value + qsTr(" mW")
            txtTXPowerCombobox.txValue = value
        }
        txPowerUpdate = !txPowerUpdate
        menuTXPower.close()
    }

    function modulationChosen(index, text) {
        dataChanged = true
        txtModulationTypeCombobox.text = text
        txtModulationTypeCombobox.modulationValue = index
        modulationType = !modulationType
        menuModulationType.close()
    }

    function rfModeChosen(index, text) {
        dataChanged = true
        txtRfModeCombobox.text = text
        txtRfModeCombobox.rfModevalue = index
        rfMode = !rfMode
        menuRfMode.close()
    }

    function deviceTypeChosen(row) {
        dataChanged = true
        txtDeviceTypeCombobox.text = getDeviceType(row.deviceName)
        if (isNewModel === true && row.deviceName === settingQML.category_battery_charger) {
            appController.deleteAllTxPower()
            appController.deleteAllSpecificFrequency()
            txtInBandDetail.text = ""
            txtInStepSizeDetail.text = ""
            txtTXPowerCombobox.text = ""
            txtModulationTypeCombobox.text = ""
            txtInRxDetail.text = ""
        }
        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
        storeDetails()
        moreRobustStart = row.robustStart
        moreRobustEnd = row.robustEnd
        standardStart = row.standardStart
        standardEnd = row.standardEnd
        moreFrequencyStart = row.moreFrequencyStart
        moreFrequencyEnd = row.moreFrequencyEnd
        // Band blocks write the type and the defaults into the band.
        deviceTypeUpdate = !deviceTypeUpdate
        menuDeviceType.close()
    }

    function txPowerRowChosen(index, record) {
        lvTXPower.currentIndex = index
        lvTXPower.idTxPowerChoosen = record.id
    }

    function intermodFlagClicked(index, record, shownChecked) {
        txPowerRowChosen(index, record)
        record.intermodCheck = !shownChecked
        dataChanged = true
    }

    function deleteTxPowerClicked() {
        funcChangeData()
        if (isShowingDlg)
            return
        askConfirm(qsTr("Delete TXPower"), settingQML.mtValidDeleteItemMsg, function () {
            dataChanged = true
            appController.deleteTxPower(lvTXPower.idTxPowerChoosen)
            lvTXPower.idTxPowerChoosen = -1
            lvTXPower.currentIndex = -1
        }, null)
    }

    // ---- Specific frequencies ----

    function specRowChosen(index, record) {
        specFreqItem.currentIndex = index
        specFreqItem.idSpec = record.id
    }

    function specTypeChanged(typeCell, record, endField, value) {
        if (typeCell.isChangeType) {
            dataChanged = true
            typeCell.isChangeType = false
        }
        record.type = value
        if (value === 0) {
            updateValueForFreqEndInArray(record.freqStart, record.freqEnd, record.freqStart)
            record.freqEnd = -1
            endField.text = ""
        }
    }

    // The check of a Start (isStart) or End field of a specific-frequency row.
    function checkSpecificValue(isStart, field, otherField, record, index) {
        field.text = field.text.trim()
        var key = txtInModelDetail.text.trim() + "_" + txtInBandDetail.text.trim()
        if (isShowingDlg !== false)
            return
        var entry = arrayFrequencyRange[index]
        var v = field.text === "" ? -1 : Number(field.text)
        var other = isStart ? record.freqEnd : record.freqStart
        if (v === -1) {
            if (isStart)
                record.freqStart = -1
            else
                record.freqEnd = -1
            if (entry) {
                if (other === -1) {
                    entry.freqS = -1
                    entry.freqE = -1
                } else if (isStart) {
                    entry.freqS = other
                } else {
                    entry.freqE = other
                }
            }
            return
        }
        v = isStart ? appController.correctFreqByStep(v, record.type !== 0, true, key)
                    : appController.correctFreqByStep(v, true, false, key)
        v = settingQML.formatFrequencyWithStep25KHz(Number(v).toFixed(3))
        field.text = settingQML.formatStrFrequency(v)
        var refused = !appController.checkValidValueOfFrequency(record.id, v, key)
        if (!refused && other !== -1 && otherField.text.trim() !== "") {
            refused = isStart ? v >= other : v <= other
            if (!refused)
                refused = !(isStart ? appController.checkCorrectInputRange(v, other, key)
                                    : appController.checkCorrectInputRange(other, v, key))
        }
        if (!refused && v !== (isStart ? record.freqStart : record.freqEnd))
            refused = !(isStart ? checkValidOfInputRange(v, record.freqEnd, index)
                                : checkValidOfInputRange(record.freqStart, v, index))
        if (refused) {
            isAddRow = false
            isShowingDlg = true
            var box = messageDialog.createObject(recMainDeviceProfiles)
            pendingBox = box
            box.message = isStart ? settingQML.mtValidFreqStart : settingQML.mtValidFreqEnd
            box.title = settingQML.mtValidRangeFreq
            box.accepted.connect(function () {
                field.text = isStart ? field.prevTextStart : field.prevTextEnd
                finishBox(box)
                isShowingDlg = false
                isAddRow = true
            })
        } else {
            field.text = settingQML.formatStrFrequency(v)
            var value = Number(field.text)
            if (isStart) {
                field.prevTextStart = field.text
                record.freqStart = value
                if (entry) {
                    entry.freqS = value
                    if (record.freqEnd === -1)
                        entry.freqE = value
                }
            } else {
                field.prevTextEnd = field.text
                record.freqEnd = value
                if (entry) {
                    entry.freqE = value
                    if (record.freqStart === -1)
                        entry.freqS = value
                }
            }
        }
        dataChanged = true
    }

    function addSpecificClicked() {
        if (!isAddRow)
            return
        dataChanged = true
        appController.addSpecificFrequency(-1, -1, -1, -1)
        addSpecFreq.enabled = false
    }

    function deleteSpecificClicked() {
        isDontLostFocus = true
        funcChangeData()
        if (isAddRow && !isShowingDlg) {
            askConfirm(qsTr("Delete specific frequency"), settingQML.mtValidDeleteItemMsg, function () {
                dataChanged = true
                appController.deleteSpecificFrequency(specFreqItem.idSpec)
                specFreqItem.idSpec = -1
                specFreqItem.currentIndex = -1
            }, null)
        }
        isDontLostFocus = false
    }

    // ---- Add TX Power popup ----

    function openAddTxPower() {
        if (isShowingDlg)
            return
        isShowingDlg = true
        menuAddTXPower.visible = true
    }

    function addTxPowerVisibleChanged() {
        ftInputTXPower.text = ""
        imgIntermodSourceMenu.source = uncheckIconSource
        if (menuAddTXPower.visible)
            isShowModalWindow = isShowModalWindow + 1
        else
            isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }

    function intermodBoxClicked() {
        dataChanged = true
        imgIntermodSourceMenu.source = imgIntermodSourceMenu.source == checkIconSource ? "" : checkIconSource
    }

    function addTxPowerOk() {
        var value = ftInputTXPower.text.trim()
        if (value !== "") {
            dataChanged = true
            appController.addTxPower(value, imgIntermodSourceMenu.source == checkIconSource)
        }
        menuAddTXPower.visible = false
        isShowingDlg = false
    }

    function addTxPowerClose() {
        menuAddTXPower.visible = false
        isShowingDlg = false
    }

    function dragAddTxPower(dx, dy) {
        var popup = menuAddTXPower
        var nx = popup.x + dx, ny = popup.y + dy
        if (nx < recMainDeviceProfiles.x)
            nx = recMainDeviceProfiles.x
        else if (nx + popup.width > recMainDeviceProfiles.x + recMainDeviceProfiles.width)
            nx = recMainDeviceProfiles.x + recMainDeviceProfiles.width - popup.width
        if (ny < recMainDeviceProfiles.y)
            ny = recMainDeviceProfiles.y
        else if (ny + popup.height > recMainDeviceProfiles.y + recMainDeviceProfiles.height)
            ny = recMainDeviceProfiles.y + recMainDeviceProfiles.height - popup.height
        popup.x = nx
        popup.y = ny
    }

    // ---- Controller signals (only while shown: a hidden instance catches
    // up at its next opening) ----
    Connections {
        target: appController
        function onLanguageChanged() { changeTranslator() }
    }

    Connections {
        target: appController
        enabled: recMainDeviceProfiles.visible
        function onManufactureListChanged() { manufactureListChanged() }
        function onModelListChanged() { modelListChanged() }
        function onBandListChanged() { bandListChanged() }
        function onModelProfileChanged() { lvDeviceList.model = appController.getManufacture() }
        function onTxPowerChanged() {
            lvTXPower.model = appController.getTXPowerList()
            lvTXPower.currentIndex = lvTXPower.count - 1
            lvTXPower.idTxPowerChoosen = appController.getMaxIDInTXPowerList()
        }
        function onSpecificFrequencyListChanged() {
            specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
            specFreqItem.currentIndex = specFreqItem.count - 1
            specFreqItem.idSpec = appController.getMaxIDInSpecificFrequencyList()
            addSpecFreq.enabled = checkEnableAddSpecFreqButton()
        }
        function onErrorFromFileManager(idScreenCapt, codeError) { fileError(idScreenCapt, codeError) }
        function onProcessSuccess(idScreenCapt, codeSuccess) { fileSuccess(idScreenCapt, codeSuccess) }
    }

    // ---- Frame ----

    MouseArea {
        id: maTitleDrag
        objectName: "maTitleDrag"
        property point clickPos: Qt.point(0, 0)
        property bool systemMove: false
        x: titleBar.x
        y: titleBar.y
        width: titleBar.width
        height: titleBar.height
        enabled: !isMacOS
        onPressed: {
            clickPos = Qt.point(mouse.x, mouse.y)
            systemMove = parentWindow && typeof parentWindow.startSystemMove === "function"
                    && parentWindow.startSystemMove() === true
        }
        onPositionChanged: {
            if (systemMove)
                return
            appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
            parentWindow.x = parentWindow.x + mouse.x - clickPos.x
            parentWindow.y = parentWindow.y + mouse.y - clickPos.y
        }
        onReleased: updateWindowsSize(false)
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        width: parent.width
        height: isMacOS ? 0 : baseButtonHeight + recMainDeviceProfiles.radius
        visible: !isMacOS
        radius: recMainDeviceProfiles.radius
        color: "#202A32"

        Rectangle {
            y: recMainDeviceProfiles.radius
            width: parent.width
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
                id: imgMonitorSettingCloseButton
                objectName: "imgMonitorSettingCloseButton"
                height: parent.height
                width: height
                x: parent.width - width
                y: parent.height / 2 - height / 2
                source: "qrc:/resource/CloseIcon.png"
                fillMode: Image.PreserveAspectFit

                MouseArea {
                    id: maCloseIcon
                    anchors.fill: parent
                    onClicked: {
                        isDontLostFocus = true
                        maCloseIcon.forceActiveFocus()
                        onClosing()
                        isDontLostFocus = false
                    }
                }
            }
        }
    }

    Flickable {
        id: flkContent
        objectName: "flkContent"
        clip: true
        interactive: true
        boundsBehavior: Flickable.StopAtBounds
        x: 0
        y: titleBar.y + titleBar.height
        width: parent.width
        height: parent.height - titleBar.height - 80 * heightScale
        contentWidth: width
        contentHeight: deviceLibrary.height + recTabbar.height + 45 * heightScale

        Rectangle {
            id: deviceLibrary
            objectName: "deviceLibrary"
            color: "transparent"
            x: 0
            y: 30 * heightScale
            width: parent.width
            height: 160 * heightScale

            Rectangle {
                id: recManufacturer
                color: "transparent"
                x: marginLeft
                width: (parent.width - marginLeft - 20 * widthScale - marginRight) / 3
                height: parent.height

                Rectangle {
                    width: parent.width
                    height: baseSmallButtonHeight
                    color: "#5e6d72"
                    Text {
                        id: txtManufacturer
                        objectName: "txtManufacturer"
                        anchors.centerIn: parent
                        color: baseTextColor
                        font.pixelSize: boldFontSize
                    }
                }

                Rectangle {
                    id: recDeviceList
                    y: baseSmallButtonHeight + 5 * heightScale
                    width: parent.width
                    height: parent.height - baseSmallButtonHeight - 5 * heightScale
                    color: "transparent"
                    radius: 5 * widthScale
                    border.color: "#202A32"
                    border.width: 1 * widthScale

                    ListView {
                        id: lvDeviceList
                        objectName: "lvDeviceList"
                        anchors.fill: parent
                        anchors.margins: 2 * widthScale
                        clip: true
                        model: appController.getManufacture()
                        delegate: Rectangle {
                            objectName: "manufactureRow" + index
                            width: lvDeviceList.width
                            height: 24 * heightScale
                            color: index === selectingIndexManufacture ? "#D3E0EE" : "transparent"
                            onColorChanged: if (recMainDeviceProfiles.visible && index === selectingIndexManufacture) manufactureTaken(modelData)
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 10 * widthScale
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: normalFontSize
                                color: index === selectingIndexManufacture ? "#202A32" : baseTextColor
                                text: modelData.manufactureName
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: manufactureClicked(index, modelData)
                            }
                        }
                    }

                    CustomScrollbar {
                        flickable: lvDeviceList
                        handleSize: 15 * widthScale
                    }
                }
            }

            Rectangle {
                id: recModel
                color: "transparent"
                x: recManufacturer.x + recManufacturer.width + 10 * widthScale
                width: recManufacturer.width
                height: parent.height

                Rectangle {
                    width: parent.width
                    height: baseSmallButtonHeight
                    color: "#5e6d72"
                    Text {
                        id: txtModel
                        objectName: "txtModel"
                        anchors.centerIn: parent
                        color: baseTextColor
                        font.pixelSize: boldFontSize
                    }
                }

                Rectangle {
                    id: recModelList
                    y: baseSmallButtonHeight + 5 * heightScale
                    width: parent.width
                    height: parent.height - baseSmallButtonHeight - 5 * heightScale
                    color: "transparent"
                    radius: 5 * widthScale
                    border.color: "#202A32"
                    border.width: 1 * widthScale

                    ListView {
                        id: lvModelList
                        objectName: "lvModelList"
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        model: appController.getModel(idManufacture)
                        delegate: Rectangle {
                            objectName: "modelRow" + index
                            width: lvModelList.width
                            height: 24 * heightScale
                            color: index === selectingIndexModel ? "#D3E0EE" : "transparent"
                            onColorChanged: if (recMainDeviceProfiles.visible && index === selectingIndexModel) modelTaken(modelData)
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 10 * widthScale
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: normalFontSize
                                color: index === selectingIndexModel ? "#202A32" : baseTextColor
                                text: modelData.modelName
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: modelClicked(index, modelData)
                            }
                        }
                    }

                    CustomScrollbar {
                        flickable: lvModelList
                        handleSize: 15 * widthScale
                    }
                }
            }

            Rectangle {
                id: recBand
                color: "transparent"
                x: recModel.x + recModel.width + 10 * widthScale
                width: recManufacturer.width
                height: parent.height

                Rectangle {
                    width: parent.width
                    height: baseSmallButtonHeight
                    color: "#5e6d72"
                    Text {
                        id: txtBand
                        objectName: "txtBand"
                        anchors.centerIn: parent
                        color: baseTextColor
                        font.pixelSize: boldFontSize
                    }
                }

                Rectangle {
                    id: recBandList
                    y: baseSmallButtonHeight + 5 * heightScale
                    width: parent.width
                    height: parent.height - baseSmallButtonHeight - 5 * heightScale
                    color: "transparent"
                    radius: 5 * widthScale
                    border.color: "#202A32"
                    border.width: 1 * widthScale

                    ListView {
                        id: lvBandList
                        objectName: "lvBandList"
                        anchors.fill: parent
                        anchors.margins: 2 * widthScale
                        clip: true
                        model: appController.getBand(idManufacture, idModel)
                        delegate: Rectangle {
                            objectName: "bandRow" + index
                            width: lvBandList.width
                            height: 24 * heightScale
                            color: index === selectingIndexBand ? "#D3E0EE" : "transparent"
                            onColorChanged: if (recMainDeviceProfiles.visible && index === selectingIndexBand) bandTaken(modelData)
                            Text {
                                id: txtBandName
                                anchors.fill: parent
                                anchors.leftMargin: 10 * widthScale
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: normalFontSize
                                color: index === selectingIndexBand ? "#202A32" : baseTextColor
                                text: modelData.bandName === "" ? "---" : modelData.bandName
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: bandClicked(index, modelData)
                            }
                        }
                    }

                    CustomScrollbar {
                        flickable: lvBandList
                        handleSize: 15 * widthScale
                    }
                }
            }
        }

        Rectangle {
            id: recTabbar
            objectName: "recTabbar"
            color: "transparent"
            clip: true
            border.width: 1 * widthScale
            border.color: "#202A32"
            x: 14 * widthScale
            width: flkContent.width - 2 * x
            y: deviceLibrary.y + deviceLibrary.height + 15 * heightScale
            height: 520 * heightScale

            TabBar {
                id: bar
                objectName: "bar"
                x: recTabbar.border.width
                y: recTabbar.border.width
                width: recTabbar.width - 2 * recTabbar.border.width
                height: 30 * heightScale
                spacing: 0
                background: Rectangle { color: "transparent" }

                TabButton {
                    id: detailProfilesTabButton
                    objectName: "detailProfilesTabButton"
                    height: bar.height
                    font.pixelSize: boldFontSize
                    background: Rectangle { color: detailProfilesTabButton.checked ? "transparent" : "#2A373E" }
                    contentItem: Label {
                        text: detailProfilesTabButton.text
                        font: detailProfilesTabButton.font
                        color: detailProfilesTabButton.checked ? "#ffffff" : "#606569"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                TabButton {
                    id: filterIntermodulationTabButton
                    objectName: "filterIntermodulationTabButton"
                    height: bar.height
                    font.pixelSize: boldFontSize
                    background: Rectangle { color: filterIntermodulationTabButton.checked ? "transparent" : "#2A373E" }
                    contentItem: Label {
                        text: filterIntermodulationTabButton.text
                        font: filterIntermodulationTabButton.font
                        color: filterIntermodulationTabButton.checked ? "#ffffff" : "#606569"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            StackLayout {
                id: stackPages
                currentIndex: bar.currentIndex
                x: 0
                y: bar.y + bar.height
                width: recTabbar.width - 2 * recTabbar.border.width
                height: recTabbar.height - bar.height - 2 * recTabbar.border.width

                // ---- Page 0: Detail Profiles ----
                Item {
                    Rectangle {
                        id: detailProfiles
                        objectName: "detailProfiles"
                        anchors.fill: parent
                        color: "transparent"
                        clip: true

                        Text {
                            id: txtDetailInformation
                            objectName: "txtDetailInformation"
                            x: 2 * marginLeft
                            y: 30 * heightScale
                            color: baseTextColor
                            font.pixelSize: boldFontSize
                        }

                        Rectangle {
                            id: recManuDetail
                            objectName: "recManuDetail"
                            color: "transparent"
                            x: 2 * marginLeft
                            y: txtDetailInformation.y + txtDetailInformation.height + 10 * heightScale
                            width: (parent.width - 2 * x - 20 * widthScale) / 3
                            height: 2 * baseSmallButtonHeight
                            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: "#5e6d72"; Text { id: txtManuDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize } }
                            Rectangle {
                                id: recTextInputMenu
                                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                                color: "transparent"; border.color: "white"; border.width: 1 * widthScale; radius: 2 * widthScale; clip: true
                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtInManuDetail
                                    objectName: "txtInManuDetail"
                                    property string tmpManufacture: ""
                                    property int maxLength: 30
                                    property string loadedText: ""
                                    property bool edited: false
                                    property string lastText: ""
                                    anchors.fill: parent; anchors.leftMargin: 5 * widthScale
                                    color: baseTextColor; font.pixelSize: normalFontSize; verticalAlignment: TextInput.AlignVCenter
                                    validator: RegularExpressionValidator { regularExpression: /^[\x00-\x7F]*$/ }
                                    onActiveFocusChanged: if (activeFocus) tmpManufacture = text.trim()
                                    onTextChanged: nameTextChanged(txtInManuDetail, true)
                                    onEditingFinished: nameEditFinished(txtInManuDetail, tmpManufacture)
                                }
                            }
                        }

                        Rectangle {
                            id: recModelDetail
                            objectName: "recModelDetail"
                            color: "transparent"
                            x: recManuDetail.x + recManuDetail.width + 10 * widthScale
                            y: recManuDetail.y
                            width: recManuDetail.width
                            height: 2 * baseSmallButtonHeight
                            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: "#5e6d72"; Text { id: txtModelDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize } }
                            Rectangle {
                                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                                color: "transparent"; border.color: "white"; border.width: 1 * widthScale; radius: 2 * widthScale; clip: true
                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtInModelDetail
                                    objectName: "txtInModelDetail"
                                    property string tmpModelName: ""
                                    property int maxLength: 16
                                    property string loadedText: ""
                                    property bool edited: false
                                    property string lastText: ""
                                    anchors.fill: parent; anchors.leftMargin: 5 * widthScale
                                    color: baseTextColor; font.pixelSize: normalFontSize; verticalAlignment: TextInput.AlignVCenter
                                    validator: RegularExpressionValidator { regularExpression: /^[\x00-\x7F]*$/ }
                                    onActiveFocusChanged: if (activeFocus) tmpModelName = text.trim()
                                    onTextChanged: nameTextChanged(txtInModelDetail, false)
                                    onEditingFinished: {
                                        console.log("tmpModelname = ", tmpModelName)
                                        nameEditFinished(txtInModelDetail, tmpModelName)
                                    }
                                }
                            }
                        }

                        Rectangle {
                            id: recBandDetail
                            objectName: "recBandDetail"
                            color: "transparent"
                            x: recModelDetail.x + recModelDetail.width + 10 * widthScale
                            y: recManuDetail.y
                            width: recManuDetail.width
                            height: 2 * baseSmallButtonHeight
                            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
                            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: "#5e6d72"; Text { id: txtBandDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize } }
                            Rectangle {
                                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                                color: "transparent"; border.color: "white"; border.width: 1 * widthScale; radius: 2 * widthScale; clip: true
                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtInBandDetail
                                    objectName: "txtInBandDetail"
                                    property string tmpBandName: ""
                                    property int maxLength: 16
                                    property string loadedText: ""
                                    property bool edited: false
                                    property string lastText: ""
                                    anchors.fill: parent; anchors.leftMargin: 5 * widthScale
                                    color: baseTextColor; font.pixelSize: normalFontSize; verticalAlignment: TextInput.AlignVCenter
                                    validator: RegularExpressionValidator { regularExpression: /^([0-9a-zA-Z ]+)$/ }
                                    onActiveFocusChanged: if (activeFocus) tmpBandName = text.trim()
                                    onTextChanged: nameTextChanged(txtInBandDetail, false)
                                    onEditingFinished: nameEditFinished(txtInBandDetail, tmpBandName)
                                }
                            }
                        }

                        Rectangle {
                            id: recRxDetail
                            objectName: "recRxDetail"
                            color: "transparent"
                            x: recManuDetail.x
                            y: recManuDetail.y + recManuDetail.height + baseSmallButtonHeight + 5 * heightScale
                            width: 50 * widthScale
                            height: 2 * baseSmallButtonHeight
                            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
                            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: "#5e6d72"; Text { id: txtRxDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize } }
                            Rectangle {
                                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                                color: "transparent"; border.color: "white"; border.width: 1 * widthScale; radius: 2 * widthScale; clip: true
                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtInRxDetail
                                    objectName: "txtInRxDetail"
                                    property string tmpRx: ""
                                    anchors.fill: parent; anchors.leftMargin: 5 * widthScale
                                    color: baseTextColor; font.pixelSize: normalFontSize; verticalAlignment: TextInput.AlignVCenter
                                    validator: RegularExpressionValidator { regularExpression: /^[1-4]$/ }
                                    onActiveFocusChanged: if (activeFocus) tmpRx = text.trim()
                                    onEditingFinished: if (!isShowingDlg) detailEditFinished(tmpRx, text)
                                }
                            }
                        }

                        Rectangle {
                            id: recStepSizeDetail
                            objectName: "recStepSizeDetail"
                            color: "transparent"
                            x: recRxDetail.x + recRxDetail.width + 2 * widthScale
                            y: recRxDetail.y
                            width: 120 * widthScale
                            height: 2 * baseSmallButtonHeight
                            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
                            Rectangle { width: parent.width; height: baseSmallButtonHeight; color: "#5e6d72"; Text { id: txtStepSizeDetailLabel; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize } }
                            Rectangle {
                                y: baseSmallButtonHeight; width: parent.width; height: baseSmallButtonHeight
                                color: "transparent"; border.color: "white"; border.width: 1 * widthScale; radius: 2 * widthScale; clip: true
                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtInStepSizeDetail
                                    objectName: "txtInStepSizeDetail"
                                    property string tmpStepSize: text.trim()
                                    x: 5 * widthScale
                                    width: parent.width - 5 * widthScale
                                    height: parent.height
                                    color: baseTextColor; font.pixelSize: normalFontSize; verticalAlignment: TextInput.AlignVCenter
                                    validator: RegularExpressionValidator { regularExpression: /^([1-9][0-9]{0,2}|1000)$/ }
                                    onActiveFocusChanged: if (activeFocus) tmpStepSize = text.trim()
                                    onTextChanged: if (activeFocus && text.trim() !== "") dCurrFreqStep = Number(text.trim())
                                    onEditingFinished: if (!isShowingDlg) detailEditFinished(tmpStepSize, text)
                                }
                                Text {
                                    id: txtInStepSizeDetailUnit
                                    objectName: "txtInStepSizeDetailUnit"
                                    z: 1
                                    x: txtInStepSizeDetail.x + txtInStepSizeDetail.contentWidth + 3 * widthScale
                                    y: (parent.height - height) / 2
                                    text: txtInStepSizeDetail.text.trim() !== "" ? qsTr("kHz") : ""
                                    color: baseTextColor
                                    font.pixelSize: normalFontSize
                                }
                            }
                        }

                        DLDeviceProfilesDropDown {
                            id: recTXPowerDetail
                            objectName: "recTXPowerDetail"
                            x: recStepSizeDetail.x + recStepSizeDetail.width + 2 * widthScale
                            y: recRxDetail.y
                            width: 125 * widthScale
                            menu: menuTXPower
                            Text { id: txtTXPowerDetailLabel; parent: recTXPowerDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize }
                            Text {
                                id: txtTXPowerCombobox
                                objectName: "txtTXPowerCombobox"
                                property real txValue: settingQML.blankValueInt
                                parent: recTXPowerDetail.box
                                anchors.left: parent.left; anchors.leftMargin: 5 * widthScale
                                y: parent.height / 2 - height / 2
                                color: baseTextColor; font.pixelSize: normalFontSize
                            }
                            Menu {
                                id: menuTXPower
                                objectName: "menuTXPower"
                                y: 2 * baseSmallButtonHeight
                                background: Rectangle { color: "transparent" }
                                contentItem: Rectangle {
                                    id: recComboboxPopupTXPower
                                    color: "transparent"; clip: true
                                    implicitWidth: recTXPowerDetail.width
                                    implicitHeight: lvComboboxPopupTXPower.height
                                    ListView {
                                        id: lvComboboxPopupTXPower
                                        objectName: "lvComboboxPopupTXPower"
                                        width: parent.width
                                        // At most eight rows; longer lists scroll.
                                        height: baseSmallButtonHeight * Math.min(count, 8)
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: lvTXPower.model
                                        delegate: DLDeviceProfilesDropDownRow {
                                            width: lvComboboxPopupTXPower.width
                                            objectName: "txPowerChoice" + index
                                            text: modelData.txPower === settingQML.blankValueInt ? "" : modelData.txPower + qsTr(" mW")
                                            onChosen: txPowerChosen(modelData.txPower)
                                        }
                                    }
                                    CustomScrollbar { flickable: lvComboboxPopupTXPower; handleSize: 10 * widthScale }
                                }
                            }
                        }

                        DLDeviceProfilesDropDown {
                            id: recDeviceTypeDetail
                            objectName: "recDeviceTypeDetail"
                            x: recTXPowerDetail.x + recTXPowerDetail.width + 2 * widthScale
                            y: recRxDetail.y
                            menu: menuDeviceType
                            opensWhen: idManufacture === -1 || newTempModel === true
                            onAboutToOpen: lvComboboxPopupDeviceType.model = appController.getDeviceMaster()
                            Text { id: txtDeviceTypeDetailLabel; parent: recDeviceTypeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize }
                            Text {
                                id: txtDeviceTypeCombobox
                                objectName: "txtDeviceTypeCombobox"
                                parent: recDeviceTypeDetail.box
                                anchors.left: parent.left; anchors.leftMargin: 5 * widthScale
                                y: parent.height / 2 - height / 2
                                color: baseTextColor; font.pixelSize: normalFontSize
                            }
                            Menu {
                                id: menuDeviceType
                                objectName: "menuDeviceType"
                                y: 2 * baseSmallButtonHeight
                                background: Rectangle { color: "transparent" }
                                contentItem: Rectangle {
                                    id: recComboboxPopupDeviceType
                                    color: "transparent"; clip: true
                                    implicitWidth: recDeviceTypeDetail.width
                                    implicitHeight: lvComboboxPopupDeviceType.height
                                    ListView {
                                        id: lvComboboxPopupDeviceType
                                        objectName: "lvComboboxPopupDeviceType"
                                        width: parent.width
                                        height: baseSmallButtonHeight * Math.min(count, 8)
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: 0
                                        delegate: DLDeviceProfilesDropDownRow {
                                            width: lvComboboxPopupDeviceType.width
                                            objectName: "deviceTypeChoice" + index
                                            text: getDeviceType(modelData.deviceName)
                                            onChosen: deviceTypeChosen(modelData)
                                        }
                                    }
                                }
                            }
                        }

                        DLDeviceProfilesDropDown {
                            id: recModulationTypeDetail
                            objectName: "recModulationTypeDetail"
                            x: recDeviceTypeDetail.x + recDeviceTypeDetail.width + 2 * widthScale
                            y: recRxDetail.y
                            menu: menuModulationType
                            enabled: txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language
                            opensWhen: idManufacture === -1 || newTempModel === true
                            Text { id: txtModulationTypeDetailLabel; parent: recModulationTypeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize }
                            Text {
                                id: txtModulationTypeCombobox
                                objectName: "txtModulationTypeCombobox"
                                property int modulationValue: 0
                                parent: recModulationTypeDetail.box
                                anchors.left: parent.left; anchors.leftMargin: 5 * widthScale
                                y: parent.height / 2 - height / 2
                                color: baseTextColor; font.pixelSize: normalFontSize
                            }
                            Menu {
                                id: menuModulationType
                                objectName: "menuModulationType"
                                y: 2 * baseSmallButtonHeight
                                background: Rectangle { color: "transparent" }
                                contentItem: Rectangle {
                                    id: recComboboxPopupModulationType
                                    color: "transparent"; clip: true
                                    implicitWidth: recModulationTypeDetail.width
                                    implicitHeight: lvComboboxPopupModulationType.height
                                    ListView {
                                        id: lvComboboxPopupModulationType
                                        width: parent.width
                                        height: baseSmallButtonHeight * count
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: ["Digital", "Analog"]
                                        delegate: DLDeviceProfilesDropDownRow {
                                            width: lvComboboxPopupModulationType.width
                                            objectName: "modulationChoice" + index
                                            text: modelData
                                            onChosen: modulationChosen(index, modelData)
                                        }
                                    }
                                }
                            }
                        }

                        DLDeviceProfilesDropDown {
                            id: recRfModeDetail
                            objectName: "recRfModeDetail"
                            x: recRxDetail.x
                            y: recModulationTypeDetail.y + recModulationTypeDetail.height + baseSmallButtonHeight + 5 * heightScale
                            menu: menuRfMode
                            opensWhen: isserialmode === settingQML.deviceLarkSeries
                            dimmed: !opensWhen
                            Text { id: txtRfModeDetailLabel; parent: recRfModeDetail.labelCell; anchors.centerIn: parent; color: baseTextColor; font.pixelSize: normalFontSize }
                            Text {
                                id: txtRfModeCombobox
                                objectName: "txtRfModeCombobox"
                                property int rfModevalue: 0
                                parent: recRfModeDetail.box
                                anchors.left: parent.left; anchors.leftMargin: 5 * widthScale
                                y: parent.height / 2 - height / 2
                                color: recRfModeDetail.dimmed ? "#69737c" : baseTextColor
                                font.pixelSize: normalFontSize
                            }
                            Menu {
                                id: menuRfMode
                                objectName: "menuRfMode"
                                y: 2 * baseSmallButtonHeight
                                background: Rectangle { color: "transparent" }
                                contentItem: Rectangle {
                                    id: recComboboxPopupRfMode
                                    color: "transparent"; clip: true
                                    implicitWidth: recRfModeDetail.width
                                    implicitHeight: lvComboboxPopupRfMode.height
                                    ListView {
                                        id: lvComboboxPopupRfMode
                                        width: parent.width
                                        height: baseSmallButtonHeight * count
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: appController.getRfModeLst()
                                        delegate: DLDeviceProfilesDropDownRow {
                                            width: lvComboboxPopupRfMode.width
                                            objectName: "rfModeChoice" + index
                                            text: modelData
                                            onChosen: rfModeChosen(index, modelData)
                                        }
                                    }
                                }
                            }
                        }

                        Text {
                            id: txtSpecFreq
                            objectName: "txtSpecFreq"
                            x: recManuDetail.x
                            y: recRfModeDetail.y + recRfModeDetail.height + baseSmallButtonHeight
                            color: baseTextColor
                            font.pixelSize: boldFontSize
                        }

                        Rectangle {
                            id: recSpecFreq
                            objectName: "recSpecFreq"
                            x: 2 * marginLeft
                            y: txtSpecFreq.y + txtSpecFreq.height + 5 * heightScale
                            width: 300 * widthScale
                            height: 160 * heightScale
                            color: "transparent"
                            border.color: "#222d33"
                            border.width: 1 * widthScale
                            clip: true

                            Rectangle {
                                id: specFreqHeader
                                x: parent.border.width; y: parent.border.width
                                width: parent.width - 2 * parent.border.width
                                height: baseSmallRowHeight
                                color: "#5e6d72"
                                clip: true
                                Row {
                                    height: parent.height
                                    CustomResizeHeader { id: headerSpecFreqType; objectName: "headerSpecFreqType"; width: widthSpecFreqType; minimumWidth: minwidthSpecFreqType; itemColor: "#adbec4"; colorText: baseTextColor; onSeperatorMoved: widthSpecFreqType = settingQML.resizedColumnWidth(widthSpecFreqType, minimumWidth, movement) }
                                    CustomResizeHeader { id: headerSpecFreqStart; objectName: "headerSpecFreqStart"; width: widthSpecFreqStart; minimumWidth: minwidthSpecFreqStart; itemColor: "#adbec4"; colorText: baseTextColor; onSeperatorMoved: widthSpecFreqStart = settingQML.resizedColumnWidth(widthSpecFreqStart, minimumWidth, movement) }
                                    CustomResizeHeader { id: headerSpecFreqEnd; objectName: "headerSpecFreqEnd"; width: widthSpecFreqEnd; minimumWidth: minwidthSpecFreqEnd; itemColor: "#adbec4"; colorText: baseTextColor; onSeperatorMoved: widthSpecFreqEnd = settingQML.resizedColumnWidth(widthSpecFreqEnd, minimumWidth, movement) }
                                }
                            }

                            Flickable {
                                id: lvSpecFreq
                                objectName: "lvSpecFreq"
                                x: parent.border.width
                                y: specFreqHeader.height
                                width: parent.width - 2 * parent.border.width
                                height: parent.height - specFreqHeader.height - 2 * parent.border.width
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                contentHeight: columnSpecFreq.implicitHeight

                                Column {
                                    id: columnSpecFreq

                                    Repeater {
                                        id: specFreqItem
                                        objectName: "specFreqItem"
                                        property int idSpec: -1
                                        property int currentIndex: -1
                                        // What the last Start field did on losing the focus: "revert" or "check".
                                        property string lastFocusOut: ""
                                        model: appController.getSpecificFrequencyModelProfiles()
                                        delegate: Rectangle {
                                            id: specRow
                                            objectName: "specRow" + index
                                            width: lvSpecFreq.width - 1 * widthScale
                                            height: baseRowHeight
                                            color: "transparent"
                                            Component.onCompleted: {
                                                if (index === 0)
                                                    arrayFrequencyRange = []
                                                updateArrayFrequencyRange(modelData.freqStart, modelData.freqEnd, modelData.type)
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                                onClicked: specRowChosen(index, modelData)
                                            }

                                            Row {
                                                height: parent.height
                                                clip: true

                                                Rectangle {
                                                    id: recContentSpecificType
                                                    objectName: "recContentSpecificType"
                                                    property int valueType: modelData.type
                                                    property bool isChangeType: false
                                                    width: widthSpecFreqType
                                                    height: parent.height
                                                    color: "transparent"

                                                    Text {
                                                        id: txtTypeSpecificType
                                                        objectName: "txtTypeSpecificType"
                                                        x: 10 * widthScale
                                                        width: parent.width - x
                                                        height: parent.height
                                                        verticalAlignment: Text.AlignVCenter
                                                        color: baseTextColor
                                                        font.pixelSize: normalFontSize
                                                        text: recContentSpecificType.valueType === -1 ? ""
                                                            : (recContentSpecificType.valueType === 0 ? settingQML.turningTypeSingle : settingQML.turningTypeRange)
                                                    }

                                                    MouseArea {
                                                        id: maSpecificType
                                                        objectName: "maSpecificType"
                                                        property int valueTypeTemp: recContentSpecificType.valueType
                                                        anchors.fill: parent
                                                        onClicked: {
                                                            maSpecificType.forceActiveFocus()
                                                            specRowChosen(index, modelData)
                                                            if (modelData.isCreate === true)
                                                                menuSpecificType.open()
                                                        }
                                                        onValueTypeTempChanged: specTypeChanged(recContentSpecificType, modelData, txtInFreqEndSpecific, valueTypeTemp)
                                                    }

                                                    Menu {
                                                        id: menuSpecificType
                                                        objectName: "menuSpecificType"
                                                        y: recContentSpecificType.height
                                                        background: Rectangle { color: "transparent" }
                                                        contentItem: Rectangle {
                                                            id: recComboboxPopupSpecificType
                                                            color: "transparent"; clip: true
                                                            implicitWidth: widthSpecFreqType
                                                            implicitHeight: lvComboboxPopupSpecificType.height
                                                            ListView {
                                                                id: lvComboboxPopupSpecificType
                                                                width: parent.width
                                                                height: baseSmallButtonHeight * count
                                                                boundsBehavior: Flickable.StopAtBounds
                                                                model: [settingQML.turningTypeSingle, settingQML.turningTypeRange]
                                                                delegate: DLDeviceProfilesDropDownRow {
                                                                    width: lvComboboxPopupSpecificType.width
                                                                    objectName: "specTypeChoice" + index
                                                                    text: modelData
                                                                    onChosen: {
                                                                        recContentSpecificType.isChangeType = true
                                                                        recContentSpecificType.valueType = index
                                                                        menuSpecificType.close()
                                                                        addSpecFreq.enabled = checkEnableAddSpecFreqButton()
                                                                    }
                                                                }
                                                            }
                                                        }
                                                    }
                                                }

                                                Item {
                                                    width: widthSpecFreqStart
                                                    height: parent.height
                                                    CustomGiveFocusOnCompleteTextInput {
                                                        id: txtInFreqStartSpecific
                                                        objectName: "txtInFreqStartSpecific" + index
                                                        property string prevTextStart: ""
                                                        function checkFreqStartSpecificValue() {
                                                            specFreqItem.lastFocusOut = "check"
                                                            checkSpecificValue(true, txtInFreqStartSpecific, txtInFreqEndSpecific, modelData, index)
                                                        }
                                                        x: 10 * widthScale
                                                        width: parent.width - x
                                                        height: parent.height
                                                        maximumLength: 10
                                                        verticalAlignment: TextInput.AlignVCenter
                                                        color: baseTextColor
                                                        font.pixelSize: normalFontSize
                                                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                                        text: settingQML.formatStrFrequency(modelData.freqStart)
                                                        onActiveFocusChanged: {
                                                            if (activeFocus) {
                                                                prevTextStart = text
                                                                specRowChosen(index, modelData)
                                                            } else if (isDontLostFocus) {
                                                                text = prevTextStart
                                                                specFreqItem.lastFocusOut = "revert"
                                                            } else {
                                                                checkFreqStartSpecificValue()
                                                            }
                                                        }
                                                        onEditingFinished: {
                                                            if (!isDontLostFocus)
                                                                checkFreqStartSpecificValue()
                                                            addSpecFreq.enabled = checkEnableAddSpecFreqButton()
                                                        }
                                                        onTextChanged: if (activeFocus) isEdittingFrequency = text !== prevTextStart
                                                    }
                                                }

                                                Item {
                                                    objectName: "recEndSpecific"
                                                    width: widthSpecFreqEnd
                                                    height: parent.height
                                                    enabled: modelData.type === 1
                                                    CustomGiveFocusOnCompleteTextInput {
                                                        id: txtInFreqEndSpecific
                                                        objectName: "txtInFreqEndSpecific" + index
                                                        property string prevTextEnd: ""
                                                        function checkFreqEndSpecificValue() {
                                                            checkSpecificValue(false, txtInFreqEndSpecific, txtInFreqStartSpecific, modelData, index)
                                                        }
                                                        x: 10 * widthScale
                                                        width: parent.width - x
                                                        height: parent.height
                                                        maximumLength: 10
                                                        verticalAlignment: TextInput.AlignVCenter
                                                        color: baseTextColor
                                                        font.pixelSize: normalFontSize
                                                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
                                                        text: settingQML.formatStrFrequency(modelData.freqEnd)
                                                        onActiveFocusChanged: {
                                                            if (activeFocus) {
                                                                prevTextEnd = text
                                                                specRowChosen(index, modelData)
                                                            } else if (isDontLostFocus) {
                                                                text = prevTextEnd
                                                            } else {
                                                                checkFreqEndSpecificValue()
                                                            }
                                                        }
                                                        onEditingFinished: {
                                                            if (!isDontLostFocus)
                                                                checkFreqEndSpecificValue()
                                                            addSpecFreq.enabled = checkEnableAddSpecFreqButton()
                                                        }
                                                        onTextChanged: if (activeFocus) isEdittingFrequency = text !== prevTextEnd
                                                    }
                                                }
                                            }

                                            Rectangle {
                                                anchors.bottom: parent.bottom
                                                width: parent.width
                                                height: 1 * heightScale
                                                color: "#5F6265"
                                            }

                                            Rectangle {
                                                id: recSpecFreqSelected
                                                objectName: "recSpecFreqSelected"
                                                anchors.fill: parent
                                                color: "#4cffffff"
                                                visible: specFreqItem.currentIndex === index && specFreqItem.idSpec !== -1
                                            }
                                        }
                                    }
                                }
                            }

                            CustomScrollbar {
                                id: scrollbarLVSpecFreq
                                flickable: lvSpecFreq
                                handleSize: 15 * widthScale
                                colorBackScrollBar: "#3D474C"
                            }

                            CustomRoundButton {
                                id: deleteSpecFreq
                                objectName: "deleteSpecFreq"
                                z: 1
                                x: parent.width - side - 50 * widthScale
                                y: parent.height - side - side / 2
                                faceColor: "#EF5350"
                                iconSource: "qrc:/resource/MinusIcon.png"
                                buttonName: "btnDeleteSpecFreq"
                                takesFocus: false
                                enabled: specFreqItem.idSpec > 0
                                onActivated: deleteSpecificClicked()
                            }

                            CustomRoundButton {
                                id: addSpecFreq
                                objectName: "addSpecFreq"
                                z: 1
                                x: deleteSpecFreq.x - side - 5 * widthScale
                                y: deleteSpecFreq.y
                                faceColor: "#009587"
                                iconSource: "qrc:/resource/PlusIcon.png"
                                buttonName: "btnAddSpecFreq"
                                enabled: checkEnableAddSpecFreqButton()
                                onActivated: addSpecificClicked()
                            }
                        }

                        Text {
                            id: txtTXPower
                            objectName: "txtTXPower"
                            x: recSpecFreq.x + recSpecFreq.width + 50 * widthScale
                            y: txtSpecFreq.y
                            color: baseTextColor
                            font.pixelSize: boldFontSize
                        }

                        Rectangle {
                            id: recTXPowerFather
                            objectName: "recTXPowerFather"
                            x: txtTXPower.x
                            y: txtTXPower.y + txtTXPower.height + 5 * heightScale
                            width: 235 * widthScale
                            height: 160 * heightScale
                            color: "transparent"
                            border.color: "#222d33"
                            border.width: 1 * widthScale

                            ListView {
                                id: lvTXPower
                                objectName: "lvTXPower"
                                property int idTxPowerChoosen: -1
                                x: parent.border.width
                                y: txPowerHeader.height
                                width: parent.width - 2 * parent.border.width
                                height: parent.height - txPowerHeader.height - 2 * parent.border.width
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                currentIndex: -1
                                model: appController.getTXPowerList()
                                delegate: Rectangle {
                                    id: txPowerRow
                                    objectName: "txPowerRow" + index
                                    width: lvTXPower.width - 1 * widthScale
                                    height: baseRowHeight
                                    color: "transparent"
                                    MouseArea {
                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        onClicked: txPowerRowChosen(index, modelData)
                                    }
                                    Row {
                                        height: parent.height
                                        clip: true
                                        Item {
                                            id: recFirstLV
                                            width: widthTXPowerHeader
                                            height: parent.height
                                            Text {
                                                id: txtListTXPowerLV
                                                objectName: "txtListTXPowerLV"
                                                x: 10 * widthScale
                                                width: parent.width - x
                                                height: parent.height
                                                verticalAlignment: Text.AlignVCenter
                                                font.pixelSize: normalFontSize
                                                color: baseTextColor
                                                text: modelData.txPower === settingQML.blankValueInt ? "" : modelData.txPower + " mW"
                                            }
                                        }
                                        Item {
                                            id: recSecondLV
                                            width: widthIntermodHeader
                                            height: parent.height
                                            Image {
                                                id: imgIntermodSource
                                                objectName: "imgIntermodSource"
                                                x: 10 * widthScale
                                                width: 14 * widthScale
                                                height: 14 * heightScale
                                                anchors.verticalCenter: parent.verticalCenter
                                                fillMode: Image.PreserveAspectFit
                                                source: modelData.intermodCheck === true ? checkIconSource : ""
                                            }
                                            MouseArea {
                                                objectName: "maIntermodSource"
                                                anchors.fill: parent
                                                acceptedButtons: Qt.LeftButton
                                                onClicked: intermodFlagClicked(index, modelData, imgIntermodSource.source == checkIconSource)
                                            }
                                        }
                                    }
                                    Rectangle {
                                        id: recTXPowerSelected
                                        objectName: "recTXPowerSelected"
                                        anchors.fill: parent
                                        color: "#4cffffff"
                                        visible: lvTXPower.currentIndex === index && lvTXPower.idTxPowerChoosen !== -1
                                    }
                                }
                            }

                            Rectangle {
                                id: txPowerHeader
                                x: parent.border.width; y: parent.border.width
                                width: parent.width - 2 * parent.border.width
                                height: baseSmallRowHeight
                                color: "#5e6d72"
                                clip: true
                                Row {
                                    height: parent.height
                                    CustomResizeHeader { id: headerTXPower; objectName: "headerTXPower"; width: widthTXPowerHeader; minimumWidth: minwidthTXPowerHeader; itemColor: "#adbec4"; colorText: baseTextColor; onSeperatorMoved: widthTXPowerHeader = settingQML.resizedColumnWidth(widthTXPowerHeader, minimumWidth, movement) }
                                    CustomResizeHeader { id: headerIntermod; objectName: "headerIntermod"; width: widthIntermodHeader; minimumWidth: minwidthIntermodHeader; itemColor: "#adbec4"; colorText: baseTextColor; onSeperatorMoved: widthIntermodHeader = settingQML.resizedColumnWidth(widthIntermodHeader, minimumWidth, movement) }
                                }
                                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#5F6265" }
                            }

                            CustomScrollbar {
                                id: scrollbarLV
                                flickable: lvTXPower
                                handleSize: 15 * widthScale
                                colorBackScrollBar: "#3D474C"
                            }

                            CustomRoundButton {
                                id: deleteTXPower
                                objectName: "deleteTXPower"
                                x: parent.width - side - 50 * widthScale
                                y: parent.height - side - side / 2
                                faceColor: "#EF5350"
                                iconSource: "qrc:/resource/MinusIcon.png"
                                buttonName: "btnDeleteTXPower"
                                takesFocus: false
                                enabled: lvTXPower.idTxPowerChoosen > 0
                                onActivated: deleteTxPowerClicked()
                            }

                            CustomRoundButton {
                                id: addTXPower
                                objectName: "addTXPower"
                                x: deleteTXPower.x - side - 5 * widthScale
                                y: deleteTXPower.y
                                faceColor: "#009587"
                                iconSource: "qrc:/resource/PlusIcon.png"
                                buttonName: "btnAddTXPower"
                                enabled: txtInModelDetail.text.trim() !== settingQML.modelChagerKLV_PWR6N
                                         && ((isNewModel === true && txtDeviceTypeCombobox.text.trim() !== settingQML.category_battery_charger_language)
                                             || (isNewModel === false && selectingIndexManufacture !== -1 && txtInManuDetail.text.trim() !== ""
                                                 && txtInModelDetail.text.trim() !== "" && txtInBandDetail.text.trim() !== ""))
                                         && lvTXPower.count < settingQML.maxNumberOfTXPower
                                onActivated: openAddTxPower()
                            }
                        }
                    }
                }

                // ---- Page 1: Filter/Intermodulation ----
                DLDeviceProfilesFilter {
                    id: filterIntermodulation
                    objectName: "filterIntermodulation"
                }
            }
        }
    }

    CustomScrollbar {
        flickable: flkContent
        handleSize: 10 * widthScale
    }

    // ---- Command buttons ----

    Button {
        id: closeBtn
        objectName: "closeBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: parent.width - marginRight - width
        y: parent.height - marginRight - height
        background: Rectangle {
            id: bgCloseBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: "white"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgCloseBtn.color = "#536066"
                onExited: bgCloseBtn.color = "transparent"
                onClicked: closeClicked()
            }
        }
        contentItem: Text {
            id: txtClose
            objectName: "txtClose"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: baseTextColor
        }
    }

    Button {
        id: saveBtn
        objectName: "saveBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: parent.width - marginRight - width
        y: closeBtn.y - height - 10 * heightScale
        enabled: chkEnableSaveBtn()
        background: Rectangle {
            id: bgSaveBtn
            objectName: "bgSaveBtn"
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: saveBtn.enabled === true ? "white" : "#69737c"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                enabled: parent.enabled
                onEntered: bgSaveBtn.color = "#536066"
                onExited: bgSaveBtn.color = "transparent"
                onClicked: saveClicked()
            }
        }
        contentItem: Text {
            id: txtSave
            objectName: "txtSave"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: saveBtn.enabled === true ? baseTextColor : "#69737c"
        }
    }

    Button {
        id: clearBtn
        objectName: "clearBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: saveBtn.x - width - 10 * widthScale
        y: closeBtn.y - height - 10 * heightScale
        enabled: selectingIndexManufacture !== -1 || isNewModel
        background: Rectangle {
            id: bgClearBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: clearBtn.enabled === true ? "white" : "#69737c"
            MouseArea {
                id: maClearBtn
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgClearBtn.color = "#536066"
                onExited: bgClearBtn.color = "transparent"
                onClicked: clearClicked()
            }
        }
        contentItem: Text {
            id: txtClear
            objectName: "txtClear"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: clearBtn.enabled === true ? baseTextColor : "#69737c"
        }
    }

    Button {
        id: newDeviceBtn
        objectName: "newDeviceBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: marginLeft
        y: parent.height - marginLeft - height
        background: Rectangle {
            id: bgNewDeviceBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: "white"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgNewDeviceBtn.color = "#536066"
                onExited: bgNewDeviceBtn.color = "transparent"
                onClicked: newModelClicked()
            }
        }
        contentItem: Text {
            id: txtNewDevice
            objectName: "txtNewDevice"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: baseTextColor
        }
    }

    Button {
        id: deleteBtn
        objectName: "deleteBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: importBtn.x + importBtn.width + 10 * widthScale
        y: parent.height - marginLeft - height
        enabled: selectingIndexBand !== -1
        background: Rectangle {
            id: bgDeleteBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: deleteBtn.enabled === true ? "white" : "#69737c"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgDeleteBtn.color = "#536066"
                onExited: bgDeleteBtn.color = "transparent"
                onClicked: deleteClicked()
            }
        }
        contentItem: Text {
            id: txtDelete
            objectName: "txtDelete"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: deleteBtn.enabled === true ? baseTextColor : "#69737c"
        }
    }

    Button {
        id: importBtn
        objectName: "importBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: marginLeft
        y: newDeviceBtn.y - height - 10 * heightScale
        background: Rectangle {
            id: bgImportBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: "white"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgImportBtn.color = "#536066"
                onExited: bgImportBtn.color = "transparent"
                onClicked: importClicked()
            }
        }
        contentItem: Text {
            id: txtImport
            objectName: "txtImport"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: baseTextColor
        }

        CustomExportDialog {
            id: dldpImport
            objectName: "dldpImport"
            exportType: false
            nameFilters: ["JSON (*.json)", "All files (*)"]
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: importAccepted(String(files[0]), String(folder))
            onRejected: console.log("Canceled")
        }
    }

    Button {
        id: exportBtn
        objectName: "exportBtn"
        width: 80 * widthScale
        height: 26 * heightScale
        x: importBtn.x + importBtn.width + 10 * widthScale
        y: newDeviceBtn.y - height - 10 * heightScale
        background: Rectangle {
            id: bgExportBtn
            color: "transparent"
            radius: 3 * widthScale
            border.width: 1 * widthScale
            border.color: "white"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgExportBtn.color = "#536066"
                onExited: bgExportBtn.color = "transparent"
                onClicked: exportClicked()
            }
        }
        contentItem: Text {
            id: txtExport
            objectName: "txtExport"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: baseTextColor
        }

        CustomExportDialog {
            id: dldpExport
            objectName: "dldpExport"
            nameFilters: ["JSON (*.json)", "All files (*)"]
            defaultSuffix: "json"
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: exportAccepted(String(files[0]), String(folder))
            onRejected: console.log("Canceled")
        }
    }

    // ---- Lock layer ----
    Rectangle {
        id: recLockScreen
        objectName: "recLockScreen"
        anchors.fill: parent
        color: "transparent"
        visible: isLockScreen
        onVisibleChanged: console.log("Now, lock screens:", visible)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recLockScreen.visible
            onClicked: console.log("lock onClicked 1")
            onDoubleClicked: console.log("lock onDoubleClicked 1")
        }
    }

    // ---- Add TX Power popup ----
    Rectangle {
        id: menuAddTXPower
        objectName: "menuAddTXPower"
        visible: false
        width: 275 * widthScale
        height: 175 * heightScale
        x: parent.width / 2 - width / 2
        y: parent.height / 2 - height / 2
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        onVisibleChanged: addTxPowerVisibleChanged()

        // Inset by the frame, which stays visible around it.
        Rectangle {
            anchors.fill: parent
            anchors.margins: menuAddTXPower.border.width
            color: "#3d474c"
            radius: 2 * widthScale

            MouseArea {
                id: maAddTXPowerTitle
                objectName: "maAddTXPowerTitle"
                property var clickPos: Qt.point(0, 0)
                x: addTXPowerTitle.x
                y: addTXPowerTitle.y
                width: addTXPowerTitle.width
                height: addTXPowerTitle.height
                onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                onPositionChanged: dragAddTxPower(mouse.x - clickPos.x, mouse.y - clickPos.y)
            }

            Rectangle {
                id: addTXPowerTitle
                width: parent.width
                height: 25 * heightScale
                radius: 2 * widthScale
                anchors.top: parent.top
                color: "#202A32"

                Text {
                    id: txtAddTXPowerTitle
                    objectName: "txtAddTXPowerTitle"
                    x: 5 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: subAddTXPowerTitle
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Image {
                    id: imgAddTXPowerClose
                    objectName: "imgAddTXPowerClose"
                    height: parent.height
                    width: height
                    x: parent.width - width - 5 * widthScale
                    source: "qrc:/resource/CloseIcon.png"
                    fillMode: Image.PreserveAspectFit
                    MouseArea {
                        anchors.fill: parent
                        onClicked: addTxPowerClose()
                    }
                }
            }

            Rectangle {
                id: recFtInputTXPower
                color: "transparent"
                clip: true
                border.color: "white"
                border.width: 1 * widthScale
                radius: 2 * widthScale
                x: 100 * widthScale
                y: addTXPowerTitle.height + 20 * heightScale
                width: 160 * widthScale
                height: 25 * heightScale

                CustomGiveFocusOnCompleteTextInput {
                    id: ftInputTXPower
                    objectName: "ftInputTXPower"
                    anchors.fill: parent
                    anchors.leftMargin: 5 * widthScale
                    text: ""
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    verticalAlignment: TextInput.AlignVCenter
                    validator: RegularExpressionValidator { regularExpression: /^([1-9][0-9]{0,2}|1000)$/ }
                }
            }

            Text {
                id: txtValueTXPower
                x: recFtInputTXPower.x - width - 5 * widthScale
                anchors.verticalCenter: recFtInputTXPower.verticalCenter
                text: subValueTXPower
                color: baseTextColor
                font.pixelSize: normalFontSize
            }

            Rectangle {
                id: recCheckBoxIntermod
                objectName: "recCheckBoxIntermod"
                color: "transparent"
                border.color: "white"
                border.width: 1 * widthScale
                x: 100 * widthScale
                y: recFtInputTXPower.y + recFtInputTXPower.height + 10 * heightScale
                height: 14 * heightScale
                width: height

                Image {
                    id: imgIntermodSourceMenu
                    objectName: "imgIntermodSourceMenu"
                    source: ""
                    height: parent.height * 4 / 5
                    width: height
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    MouseArea {
                        anchors.fill: parent
                        onClicked: intermodBoxClicked()
                    }
                }
            }

            Text {
                id: txtValueIntermodTXPower
                x: recCheckBoxIntermod.x - width - 5 * widthScale
                anchors.verticalCenter: recCheckBoxIntermod.verticalCenter
                text: subValueIntermodTXPower
                color: baseTextColor
                font.pixelSize: normalFontSize
            }

            Button {
                id: btnOKAddTXPower
                objectName: "btnOKAddTXPower"
                width: 60 * widthScale
                height: 25 * heightScale
                x: recFtInputTXPower.x + recFtInputTXPower.width - width
                y: parent.height - height - 10 * heightScale
                background: Rectangle {
                    color: "transparent"
                    radius: 2 * widthScale
                    border.color: baseTextColor
                    border.width: 1 * widthScale
                }
                contentItem: Text {
                    id: txtBtnOKAddTXPower
                    text: subBtnOKAddTXPower
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: addTxPowerOk()
            }
        }
    }

    Component {
        id: confirmDialogDeviceProfiles
        DLConfirm {
            dialogWidth: 400 * widthScale
        }
    }

    Component {
        id: messageDialog
        DLMessage { }
    }
}
