import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Device Profiles editor: the library lists of manufacturers, models and
// bands, the two pages of the chosen band's profile, the command buttons and
// the Add TX Power popup. Created once by each of its hosts, which declare
// parentWindow on the instance. The library lists are drawn by
// DLDeviceProfilesLibrary, the command buttons by DLDeviceProfilesCommands and
// the popup by DLDeviceProfilesAddTxPower; the editor keeps their names.
Rectangle {
    id: recMainDeviceProfiles
    objectName: "recMainDeviceProfiles"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // ---- Selection and editing state ----
    // Set from the remembered selection on creation and on each opening.
    // The Close button's frame.
    readonly property Item bgCloseBtn: closeBtn.background
    // The library lists and their headings, drawn by DLDeviceProfilesLibrary.
    readonly property DLLibraryList recDeviceList: deviceLibrary.recDeviceList
    readonly property DLLibraryList recModelList: deviceLibrary.recModelList
    readonly property DLLibraryList recBandList: deviceLibrary.recBandList
    readonly property Text txtManufacturer: deviceLibrary.txtManufacturer
    readonly property Text txtModel: deviceLibrary.txtModel
    readonly property Text txtBand: deviceLibrary.txtBand
    // The command buttons and their file dialogs, drawn by DLDeviceProfilesCommands.
    readonly property KitTextButton closeBtn: profileCommands.closeBtn
    readonly property KitTextButton saveBtn: profileCommands.saveBtn
    readonly property KitTextButton clearBtn: profileCommands.clearBtn
    readonly property KitTextButton newDeviceBtn: profileCommands.newDeviceBtn
    readonly property KitTextButton deleteBtn: profileCommands.deleteBtn
    readonly property KitTextButton importBtn: profileCommands.importBtn
    readonly property KitTextButton exportBtn: profileCommands.exportBtn
    readonly property CustomExportDialog dldpImport: profileCommands.dldpImport
    readonly property CustomExportDialog dldpExport: profileCommands.dldpExport
    property int selectingIndexManufacture: -1
    property int selectingIndexModel: -1
    property int selectingIndexBand: -1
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
    // Whether the specific-frequency Add button takes a new row; worked out
    // again after each change that can alter it.
    property bool canAddSpecFreq: false
    property bool isOpenFromMenu: false
    // One more modal layer than the editor's own is open (or more: a box
    // above the popup, or above the Add Unit host).
    property bool isLockScreen: isOpenFromMenu ? mfBaseScreen.isShowModalWindow >= 2 : mfBaseScreen.isShowModalWindow >= 3
    property var arrayFrequencyRange: []
    property int isserialmode: 0
    property real dCurrFreqStep: settingQML.defaultFreqStep
    property bool isMinimized: false

    // The box that waits for its answer (null when none), and the import's
    // failure watch.
    property alias pendingBox: boxes.pending
    property bool isImporting: false
    property bool importFailed: false

    // ---- Layout ----
    property int marginLeft: 14 * KitTheme.widthScale
    property int marginRight: 14 * KitTheme.widthScale
    property real minwidthSpecFreqType: 80 * KitTheme.widthScale
    property real widthSpecFreqType: 80 * KitTheme.widthScale
    property real minwidthSpecFreqStart: 100 * KitTheme.widthScale
    property real widthSpecFreqStart: 100 * KitTheme.widthScale
    property real minwidthSpecFreqEnd: 120 * KitTheme.widthScale
    property real widthSpecFreqEnd: 120 * KitTheme.widthScale
    property real minwidthTXPowerHeader: 100 * KitTheme.widthScale
    property real widthTXPowerHeader: 100 * KitTheme.widthScale
    property real minwidthIntermodHeader: 350 * KitTheme.widthScale
    property real widthIntermodHeader: 350 * KitTheme.widthScale
    property real minwidthNumberInter: 25 * KitTheme.widthScale
    property real widthNumberInter: 25 * KitTheme.widthScale
    property real minwidthNameInter: 110 * KitTheme.widthScale
    property real widthNameInter: 110 * KitTheme.widthScale
    property real minwidthMoreRobustInter: 90 * KitTheme.widthScale
    property real widthMoreRobustInter: 90 * KitTheme.widthScale
    property real minwidthStandardInter: 90 * KitTheme.widthScale
    property real widthStandardInter: 90 * KitTheme.widthScale
    property real minwidthMoreFrequencyInter: 130 * KitTheme.widthScale
    property real widthMoreFrequencyInter: 130 * KitTheme.widthScale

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
    // The shown texts.
    property string subFilter: qsTr(mtFilter)
    property string subMoreRobustLabel: qsTr(mtMoreRobustLabel)
    property string subStandardLabel: qsTr(mtStandardLabel)
    property string subMoreFrequencyLabel: qsTr(mtMoreFrequencyLabel)
    property string subChannelSpacing: qsTr(mtChannelSpacing)
    property string subChannelMoreRobust: qsTr(mtChannelMoreRobust)
    property string subChannelStandard: qsTr(mtChannelStandard)
    property string subChannelMoreFrequency: qsTr(mtChannelMoreFrequency)
    property string subIntermodulation: qsTr(mtIntermodulation)
    property string subMoreRobustInter: qsTr(mtMoreRobustInter)
    property string subStandardInter: qsTr(mtStandardInter)
    property string subMoreFrequencyInter: qsTr(mtMoreFrequencyInter)
    property string subAddTXPowerTitle: qsTr(mtAddTXPowerTitle)
    property string subValueIntermodTXPower: qsTr(mtValueIntermodTXPower)
    property string subValueTXPower: qsTr(mtValueTXPower)
    property string subBtnOKAddTXPower: qsTr(mtBtnOKAddTXPower)

    // The Filter/Intermodulation page's repeater of the working copy.
    property alias rpFilterIntermodulation: filterIntermodulation.repeater

    property alias txtHeaderTitle: titleBar.txtHeaderTitle
    // The Detail Profiles page's fields, read and set by the steps below.
    property alias addSpecFreq: detailProfilesPage.addSpecFreq
    property alias lvTXPower: detailProfilesPage.lvTXPower
    property alias menuDeviceType: detailProfilesPage.menuDeviceType
    property alias menuModulationType: detailProfilesPage.menuModulationType
    property alias menuRfMode: detailProfilesPage.menuRfMode
    property alias menuTXPower: detailProfilesPage.menuTXPower
    property alias specFreqItem: detailProfilesPage.specFreqItem
    property alias txtDetailInformation: detailProfilesPage.txtDetailInformation
    property alias txtDeviceTypeCombobox: detailProfilesPage.txtDeviceTypeCombobox
    property alias txtInBandDetail: detailProfilesPage.txtInBandDetail
    property alias txtInManuDetail: detailProfilesPage.txtInManuDetail
    property alias txtInModelDetail: detailProfilesPage.txtInModelDetail
    property alias txtInRxDetail: detailProfilesPage.txtInRxDetail
    property alias txtInStepSizeDetail: detailProfilesPage.txtInStepSizeDetail
    property alias txtModulationTypeCombobox: detailProfilesPage.txtModulationTypeCombobox
    property alias txtRfModeCombobox: detailProfilesPage.txtRfModeCombobox
    property alias txtSpecFreq: detailProfilesPage.txtSpecFreq
    property alias txtTXPower: detailProfilesPage.txtTXPower
    property alias txtTXPowerCombobox: detailProfilesPage.txtTXPowerCombobox
    property alias headerIntermod: detailProfilesPage.headerIntermod
    property alias headerSpecFreqEnd: detailProfilesPage.headerSpecFreqEnd
    property alias headerSpecFreqStart: detailProfilesPage.headerSpecFreqStart
    property alias headerSpecFreqType: detailProfilesPage.headerSpecFreqType
    property alias headerTXPower: detailProfilesPage.headerTXPower
    // The names of the TX power and specific frequency columns, which the
    // Detail Profiles page's header rows show.
    property string nameTXPowerHeader: qsTr("TX Power")
    property string nameIntermodHeader: qsTr("Intermod source")
    property string nameSpecFreqType: qsTr("Type")
    property string nameSpecFreqStart: qsTr("Start")
    property string nameSpecFreqEnd: qsTr("End")
    property alias txtBandDetailLabel: detailProfilesPage.txtBandDetailLabel
    property alias txtDeviceTypeDetailLabel: detailProfilesPage.txtDeviceTypeDetailLabel
    property alias txtManuDetailLabel: detailProfilesPage.txtManuDetailLabel
    property alias txtModelDetailLabel: detailProfilesPage.txtModelDetailLabel
    property alias txtModulationTypeDetailLabel: detailProfilesPage.txtModulationTypeDetailLabel
    property alias txtRfModeDetailLabel: detailProfilesPage.txtRfModeDetailLabel
    property alias txtRxDetailLabel: detailProfilesPage.txtRxDetailLabel
    property alias txtStepSizeDetailLabel: detailProfilesPage.txtStepSizeDetailLabel
    property alias txtTXPowerDetailLabel: detailProfilesPage.txtTXPowerDetailLabel

    signal close()

    color: KitTheme.panelColor
    clip: true
    radius: 3 * KitTheme.widthScale
    visible: windowDeviceProfiles.visible

    onVisibleChanged: opening()
    Component.onCompleted: {
        selectingIndexManufacture = settingQML.indexManufactureSelected
        selectingIndexModel = settingQML.indexModelSelected
        selectingIndexBand = settingQML.indexBandSelected
        canAddSpecFreq = checkEnableAddSpecFreqButton()
    }

    // ---- Opening, fitting, closing ----

    function opening() {
        console.log("onVisibleChangedonVisibleChangedonVisibleChangedonVisibleChanged")
        if (!visible)
            return
        updateWindowsSize(true)
        newTempModel = false
        clearData()
        // A hidden instance missed the library's changes: list it anew.
        recDeviceList.model = appController.getManufacture()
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

    // The window's size, which the host window takes: 670 wide, at most 850
    // of the screen it was last fitted to tall, only the title bar's height
    // while collapsed.
    readonly property real windowWidth: 670 * KitTheme.widthScale
    readonly property real windowHeight: isMinimized ? titleBar.height : screenFit.fittedHeight(850 * KitTheme.heightScale)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the main window's screen again and, with
    // needUpdatePos, centres it there.
    function updateWindowsSize(needUpdatePos) {
        console.log("updateWindowsSizeupdateWindowsSizeupdateWindowsSize")
        if (!parentWindow || isMinimized === true)
            return
        var area = screenFit.read(recMainDeviceProfiles)
        if (needUpdatePos === true)
            screenFit.centre(parentWindow, area)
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
        // A deletion not saved is given up with the other edits: the library
        // is the database's again.
        if (isDelete)
            appController.reloadModelProfilesFromDatabase()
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
    KitBoxOpener {
        id: boxes
    }

    // The box keeps its own message when none is given: it is made without
    // one, and puts its own in as it completes.
    function askConfirm(title, message, onAccepted, onRejected) {
        isShowingDlg = true
        var properties = { title: title }
        if (message !== "")
            properties.message = message
        return boxes.openWith(confirmDialogDeviceProfiles, recMainDeviceProfiles, properties, function () {
            if (onAccepted)
                onAccepted()
            isShowingDlg = false
        }, function () {
            if (onRejected)
                onRejected()
            isShowingDlg = false
        })
    }

    // Puts a box away as an answer does, without its reaction.
    function finishBox(box) {
        boxes.finish(box)
    }

    function showReport(component, title, message, noCancel) {
        var box = boxes.open(component, recMainDeviceProfiles, title, message, null, null)
        if (noCancel)
            box.btnCancelVisible = false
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
        recModelList.model = appController.getModel(idManufacture)
        recBandList.model = appController.getBand(idManufacture, idModel)
        recDeviceList.list.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
        recModelList.list.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
        recBandList.list.positionViewAtIndex(selectingIndexBand, ListView.Beginning)
        canAddSpecFreq = checkEnableAddSpecFreqButton()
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
        recModelList.model = 0
        recBandList.model = 0
        changeTextFilter = false
    }

    function clearDataManufacture() {
        selectingIndexModel = -1
        idModel = -1
        txtInModelDetail.text = ""
        clearBandLevel()
        recBandList.model = 0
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
        return appController.frequencyRangeFree(arrayFrequencyRange, freqSInput, freqEInput, index)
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
        appController.retranslate()
    }

    // ---- Library lists: taking the selection, clicks, refills ----

    function pageReload() {
        appController.cancelModelProfile()
        appController.collectionInfoOfModelProfile(idManufacture, idModel, idBand)
        reloadPages()
    }

    function reloadPages() {
        specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
        filterIntermodulation.workingCopy = appController.getModelProfile()
        lvTXPower.model = appController.getTXPowerList()
        canAddSpecFreq = checkEnableAddSpecFreqButton()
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
        recModelList.model = appController.getModel(idManufacture)
        appController.newModel()
        reloadPagesOfNewModel()
    }

    function reloadPagesOfNewModel() {
        specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
        filterIntermodulation.workingCopy = appController.getModelProfile()
        lvTXPower.model = appController.getTXPowerList()
        rpFilterIntermodulation.getManufactureName()
        canAddSpecFreq = checkEnableAddSpecFreqButton()
    }

    function modelClicked(index, record) {
        newTempModel = false
        console.log("dataChanged = ", dataChanged)
        clearDataModel()
        if (index !== selectingIndexModel && isNewModel === false)
            dataChanged = false
        selectingIndexModel = index
        idModel = record.modelID
        recBandList.model = appController.getBand(idManufacture, idModel)
        isNewModel = false
        isserialmode = appController.getDeviceSeries(record.modelName)
        canAddSpecFreq = checkEnableAddSpecFreqButton()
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
        canAddSpecFreq = checkEnableAddSpecFreqButton()
        if (txtInModelDetail.text.trim() == settingQML.modelChagerKLV_PWR6N)
            emptyChargerFields()
    }

    function chooseFirstModel() {
        selectingIndexModel = 0
        idModel = appController.getIdOfModelFromIndexInModelProfile(idManufacture, selectingIndexModel)
        txtInModelDetail.text = appController.getModelNameFromIdModelInModelProfile(idManufacture, idModel)
        recModelList.list.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
    }

    function chooseFirstBand() {
        selectingIndexBand = 0
        idBand = appController.getIdOfBandFromIndexInModelProfile(idManufacture, idModel, selectingIndexBand)
        txtInBandDetail.text = appController.getBandNameFromIdBandInModelProfile(idManufacture, idModel, idBand)
        recBandList.list.positionViewAtIndex(selectingIndexBand, ListView.Beginning)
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
        recDeviceList.model = appController.getManufacture()
        if (recDeviceList.count > 0) {
            selectingIndexManufacture = 0
            idManufacture = appController.getIDOfManufactureFromIndexInModelProfile(selectingIndexManufacture)
            txtInManuDetail.text = appController.getManuNameFromIdManuInModelProfile(idManufacture)
            recDeviceList.list.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
            recModelList.model = appController.getModel(idManufacture)
            chooseFirstModel()
            recBandList.model = appController.getBand(idManufacture, idModel)
            chooseFirstBand()
            reloadAfterDeletion("hahahahahaha cancelModelProfile 1111111111111111")
        }
        repairRemembered(0)
    }

    function modelListChanged() {
        console.log("Call onModelListChanged with isDelete = ", isDelete)
        var manuIndex = selectingIndexManufacture, manuId = idManufacture, manuText = txtInManuDetail.text
        clearData()
        recDeviceList.model = appController.getManufacture()
        selectingIndexManufacture = manuIndex
        idManufacture = manuId
        txtInManuDetail.text = manuText
        recModelList.model = appController.getModel(manuId)
        if (recModelList.count > 0) {
            chooseFirstModel()
            recBandList.model = appController.getBand(idManufacture, idModel)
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
        recDeviceList.model = appController.getManufacture()
        recModelList.model = appController.getModel(manuId)
        recBandList.model = appController.getBand(manuId, modelId)
        selectingIndexManufacture = manuIndex
        idManufacture = manuId
        txtInManuDetail.text = manuText
        selectingIndexModel = modelIndex
        idModel = modelId
        txtInModelDetail.text = modelText
        recDeviceList.list.positionViewAtIndex(selectingIndexManufacture, ListView.Beginning)
        recModelList.list.positionViewAtIndex(selectingIndexModel, ListView.Beginning)
        if (recBandList.count > 0) {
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

    function profileName(saved) {
        return saved.manufacture + " / " + saved.model + " / " + saved.band
    }

    // A new model saved under the names of a profile the library holds: a
    // built-in band is refused, the user's own one is replaced only when the
    // question naming it is answered OK.
    function saveClicked() {
        saveBtn.forceActiveFocus()
        if (isShowingDlg)
            return
        var message = ""
        if (newTempModel === true || isNewModel === true) {
            var saved = appController.getProfileSavedOver(txtInManuDetail.text.trim(), txtInModelDetail.text.trim(),
                                                          txtInBandDetail.text.trim())
            if (saved && saved.band !== undefined) {
                if (saved.builtIn === true) {
                    isShowingDlg = true
                    boxes.open(messageDialog, recMainDeviceProfiles, saveBtn.text,
                               qsTr("%1 is a built-in profile and cannot be replaced. Give the new band a name of its own.")
                               .arg(profileName(saved)), function () { isShowingDlg = false },
                               function () { isShowingDlg = false })
                    return
                }
                message = qsTr("This replaces the profile %1. What the new model leaves empty is kept. Replace it?")
                        .arg(profileName(saved))
            }
        }
        askConfirm(saveBtn.text, message, function () {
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
            Qt.callLater(tellChannelsOutside, m, n, b)
        }, function () {
            newTempModel = false
        })
    }

    // After a save: the listed channels the saved band no longer holds are
    // named; they keep their frequencies until a plan moves them into it.
    function tellChannelsOutside(manufacture, model, band) {
        var outside = appController.channelsOutsideModelProfile(manufacture, model, band) || []
        if (outside.length === 0 || isShowingDlg)
            return
        isShowingDlg = true
        boxes.open(messageDialog, recMainDeviceProfiles, saveBtn.text,
                   qsTr("These channels lie outside the band %1 as saved: %2. They keep their frequencies until a plan moves them into the band.")
                   .arg(manufacture + " / " + model + " / " + band).arg(outside.join(", ")),
                   function () { isShowingDlg = false }, function () { isShowingDlg = false })
    }

    function clearClicked() {
        isDontLostFocus = true
        clearBtn.forceActiveFocus()
        if (!isShowingDlg) {
            newTempModel = false
            askConfirm(clearBtn.text, "", function () {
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
            filterIntermodulation.workingCopy = appController.getModelProfile()
            lvTXPower.model = appController.getTXPowerList()
            rpFilterIntermodulation.getManufactureName()
            txtInManuDetail.text = newManufactureName
            txtInModelDetail.text = "New Model"
            txtInBandDetail.text = qsTr("New Band")
            canAddSpecFreq = checkEnableAddSpecFreqButton()
        }
        isDontLostFocus = false
    }

    function deleteClicked() {
        isDontLostFocus = true
        deleteBtn.forceActiveFocus()
        if (selectingIndexBand !== -1 && !isShowingDlg) {
            // A band in use is deleted only once the user knows what uses it.
            var users = appController.usersOfModelProfile(idManufacture, idModel, idBand)
            var message = users.length === 0 ? settingQML.mtValidDeleteItemMsg
                        : qsTr("This band is in use by %1. A plan gives them no frequency while their band is missing.")
                          .arg(users.join(", ")) + "\n" + settingQML.mtValidDeleteItemMsg
            askConfirm(qsTr("Delete model"), message, function () {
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
                askConfirm(qsTr("Close device profile"), settingQML.mtConfirmSavingMsg, function () {
                    // The edits are given up: an import, which writes the
                    // library to the database, must not write a deletion
                    // the user did not save.
                    if (isDelete) {
                        appController.reloadModelProfilesFromDatabase()
                        isDelete = false
                    }
                    dldpImport.open()
                }, null)
            else
                dldpImport.open()
        }
        isDontLostFocus = false
    }

    function importAccepted(fileUrl, folderUrl) {
        console.log("You choose: " + fileUrl)
        var refused = dldpImport.refusedKind(fileUrl)
        if (refused !== "") {
            showReport(confirmDialogDeviceProfiles, settingQML.ttFileError, settingQML.msWrongFileKind.arg(refused), true)
            return
        }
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
            recDeviceList.model = appController.getManufacture()
        }
        appController.savePathOfFiles(folderUrl)
    }

    function exportClicked() {
        exportBtn.forceActiveFocus()
        if (!isShowingDlg)
            dldpExport.open()
    }

    function exportAccepted(fileUrl, folderUrl) {
        var target = settingQML.exportFileUrl(settingQML.idModelProfiles, fileUrl, ".json")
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
            showReport(messageDialog, settingQML.ttDoneMsg, settingQML.exportSuccessText(settingQML.idModelProfiles), false)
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
        canAddSpecFreq = checkEnableAddSpecFreqButton()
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
    // An emptied start or end: the range keeps the other end, or none.
    function clearSpecificValue(isStart, record, entry, other) {
        if (isStart)
            record.freqStart = -1
        else
            record.freqEnd = -1
        if (!entry)
            return
        if (other === -1) {
            entry.freqS = -1
            entry.freqE = -1
        } else if (isStart) {
            entry.freqS = other
        } else {
            entry.freqE = other
        }
    }

    // A refused value: the box says why (message, or that the start or end
    // is invalid), and its OK puts the old text back.
    function refuseSpecificValue(isStart, field, message) {
        isAddRow = false
        isShowingDlg = true
        if (!message)
            message = isStart ? settingQML.mtValidFreqStart : settingQML.mtValidFreqEnd
        boxes.open(messageDialog, recMainDeviceProfiles, settingQML.mtValidRangeFreq, message, function () {
            field.text = isStart ? field.prevTextStart : field.prevTextEnd
            isShowingDlg = false
            isAddRow = true
        }, null)
    }

    // A taken value goes into the record and its range (both ends while the
    // other one is unset).
    function takeSpecificValue(isStart, field, record, entry, v) {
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

    function checkSpecificValue(isStart, field, otherField, record, index) {
        field.text = field.text.trim()
        var key = appController.modelBandKey(txtInModelDetail.text, txtInBandDetail.text)
        if (isShowingDlg !== false)
            return
        var entry = arrayFrequencyRange[index]
        var v = field.text === "" ? -1 : Number(field.text)
        var other = isStart ? record.freqEnd : record.freqStart
        if (v === -1) {
            clearSpecificValue(isStart, record, entry, other)
            return
        }
        // A value past what the unit tunes is refused with that range, not
        // moved onto its edge behind the user's back.
        var outOfReach = appController.frequencyRefusal(v, key, NaN, NaN)
        if (outOfReach !== "") {
            refuseSpecificValue(isStart, field, outOfReach)
            dataChanged = true
            return
        }
        // The 25 kHz grid point is kept: no second correction.
        v = isStart ? appController.normalizedFrequency(v, record.type !== 0, true, key, false)
                    : appController.normalizedFrequency(v, true, false, key, false)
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
        if (refused)
            refuseSpecificValue(isStart, field)
        else
            takeSpecificValue(isStart, field, record, entry, v)
        dataChanged = true
    }

    function addSpecificClicked() {
        if (!isAddRow)
            return
        dataChanged = true
        appController.addSpecificFrequency(-1, -1, -1, -1)
        canAddSpecFreq = false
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

    function openAddTxPower() { menuAddTXPower.openPopup() }
    function addTxPowerVisibleChanged() { menuAddTXPower.shownChanged() }
    function intermodBoxClicked() { menuAddTXPower.intermodBoxClicked() }
    function addTxPowerOk() { menuAddTXPower.accept() }
    function addTxPowerClose() { menuAddTXPower.closePopup() }
    function dragAddTxPower(dx, dy) { menuAddTXPower.dragBy(dx, dy) }

    // ---- Controller signals (only while shown: a hidden instance catches
    // up at its next opening) ----

    Connections {
        target: appController
        enabled: recMainDeviceProfiles.visible
        function onManufactureListChanged() { manufactureListChanged() }
        function onModelListChanged() { modelListChanged() }
        function onBandListChanged() { bandListChanged() }
        function onModelProfileChanged() { recDeviceList.model = appController.getManufacture() }
        function onTxPowerChanged() {
            lvTXPower.model = appController.getTXPowerList()
            lvTXPower.currentIndex = lvTXPower.count - 1
            lvTXPower.idTxPowerChoosen = appController.getMaxIDInTXPowerList()
        }
        function onSpecificFrequencyListChanged() {
            specFreqItem.model = appController.getSpecificFrequencyModelProfiles()
            specFreqItem.currentIndex = specFreqItem.count - 1
            specFreqItem.idSpec = appController.getMaxIDInSpecificFrequencyList()
            canAddSpecFreq = checkEnableAddSpecFreqButton()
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
        enabled: !KitTheme.isMacOS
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

    DLWindowTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_DeviceProfiles
        closeObjectName: "imgMonitorSettingCloseButton"
        radius: recMainDeviceProfiles.radius
        onCloseClicked: {
            isDontLostFocus = true
            titleBar.closeArea.forceActiveFocus()
            onClosing()
            isDontLostFocus = false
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
        height: parent.height - titleBar.height - 80 * KitTheme.heightScale
        contentWidth: width
        contentHeight: deviceLibrary.height + recTabbar.height + 45 * KitTheme.heightScale

        DLDeviceProfilesLibrary {
            id: deviceLibrary
            txtManufacturer.text: qsTr("Manufacturer")
            txtModel.text: qsTr("Model")
            txtBand.text: qsTr("Band")
            objectName: "deviceLibrary"
        }

        Rectangle {
            id: recTabbar
            objectName: "recTabbar"
            color: "transparent"
            clip: true
            border.width: 1 * KitTheme.widthScale
            border.color: KitTheme.windowBorderColor
            x: 14 * KitTheme.widthScale
            width: flkContent.width - 2 * x
            y: deviceLibrary.y + deviceLibrary.height + 15 * KitTheme.heightScale
            height: 520 * KitTheme.heightScale

            TabBar {
                id: bar
                objectName: "bar"
                x: recTabbar.border.width
                y: recTabbar.border.width
                width: recTabbar.width - 2 * recTabbar.border.width
                height: 30 * KitTheme.heightScale
                spacing: 0
                background: Rectangle { color: "transparent" }

                TabButton {
                    id: detailProfilesTabButton
                    text: qsTr("Detail Profiles")
                    objectName: "detailProfilesTabButton"
                    height: bar.height
                    font.pixelSize: boldFontSize
                    background: Rectangle { color: detailProfilesTabButton.checked ? "transparent" : KitTheme.tabColor }
                    contentItem: Label {
                        text: detailProfilesTabButton.text
                        font: detailProfilesTabButton.font
                        color: detailProfilesTabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                TabButton {
                    id: filterIntermodulationTabButton
                    text: qsTr("Filter/Intermodulation")
                    objectName: "filterIntermodulationTabButton"
                    height: bar.height
                    font.pixelSize: boldFontSize
                    background: Rectangle { color: filterIntermodulationTabButton.checked ? "transparent" : KitTheme.tabColor }
                    contentItem: Label {
                        text: filterIntermodulationTabButton.text
                        font: filterIntermodulationTabButton.font
                        color: filterIntermodulationTabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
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
                DLDeviceProfilesDetailPage {
                    id: detailProfilesPage
                    txtDetailInformation.text: qsTr("Detail Information")
                    txtManuDetailLabel.text: qsTr("Manufacturer")
                    txtModelDetailLabel.text: qsTr("Model")
                    txtBandDetailLabel.text: qsTr("Band")
                    txtRxDetailLabel.text: qsTr("Rx")
                    txtStepSizeDetailLabel.text: qsTr("Step Size")
                    txtTXPowerDetailLabel.text: qsTr("TX Power")
                    txtDeviceTypeDetailLabel.text: qsTr("Device Type")
                    txtModulationTypeDetailLabel.text: qsTr("Modulation Type")
                    txtTXPower.text: qsTr("TX Power")
                    txtSpecFreq.text: qsTr("Frequency")
                    txtRfModeDetailLabel.text: qsTr("RF Mode")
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
        handleSize: 10 * KitTheme.widthScale
    }

    // ---- Command buttons ----
    DLDeviceProfilesCommands {
        id: profileCommands
        closeBtn.text: settingQML.ttCloseScreen
        saveBtn.text: qsTr("Save")
        clearBtn.text: qsTr("Clear")
        newDeviceBtn.text: qsTr("New Model")
        importBtn.text: qsTr("Import")
        exportBtn.text: qsTr("Export")
        deleteBtn.text: qsTr("Delete")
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
            onClicked: {}
            onDoubleClicked: {}
        }
    }

    // ---- Add TX Power popup ----
    DLDeviceProfilesAddTxPower {
        id: menuAddTXPower
        objectName: "menuAddTXPower"
    }

    Component {
        id: confirmDialogDeviceProfiles
        DLConfirm {
            dialogWidth: 400 * KitTheme.widthScale
        }
    }

    Component {
        id: messageDialog
        DLMessage { }
    }
}
