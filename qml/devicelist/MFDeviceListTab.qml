import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus

// The Device List tab: the project's units by category, with their column
// headers, selection by mouse and keys, folding, sorting and the floating
// add and delete buttons. Every part of the tab reads and writes the state
// held on this root by bare name. The selection is DLSelection's, the links
// of found devices DLDeviceListLinking's, the confirmations and stores of a
// channel's cells DLDeviceListChannelEdits', the slicing of row making
// DLDeviceListRowSlicing's and the drop preview below the rows
// DLDeviceListBlankPreview's; the tab keeps their names.
Rectangle {
    id: recContent
    objectName: "recContent"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: KitTheme.tabBodyColor

    // ---- Column geometry ----
    property real minWidthColumnToggle: 40 * KitTheme.widthScale
    property real widthColumnToggle: 40 * KitTheme.widthScale
    property real minWidthColumnStatusIcon: 60 * KitTheme.widthScale
    property real widthColumnStatusIcon: 60 * KitTheme.widthScale
    property real minWidthColumnIdentify: 50 * KitTheme.widthScale
    property real widthColumnIdentify: 50 * KitTheme.widthScale
    property real minWidthColumnId: 140 * KitTheme.widthScale
    property real widthColumnId: 180 * KitTheme.widthScale
    property real minWidthColumnModelName: 170 * KitTheme.widthScale
    property real widthColumnModelName: 170 * KitTheme.widthScale
    property real minWidthColumnIPAddress: 215 * KitTheme.widthScale
    property real widthColumnIPAddress: 280 * KitTheme.widthScale
    property real minWidthColumnMultipointDV: 140 * KitTheme.widthScale
    property real widthColumnMultipointDV: 152 * KitTheme.widthScale
    property real widthColumnItemMultipointDV: 155 * KitTheme.widthScale
    property real minWidthColumnTag: 300 * KitTheme.widthScale
    property real widthColumnTag: 620 * KitTheme.widthScale
    property real minWidthColumnRx: 40 * KitTheme.widthScale
    property real widthColumnRx: 40 * KitTheme.widthScale
    property real minWidthColumnChannel: 96 * KitTheme.widthScale
    property real widthColumnChannel: 96 * 2 * KitTheme.widthScale
    property real minWidthColumnFrequency: 100 * KitTheme.widthScale
    property real widthColumnFrequency: 100 * KitTheme.widthScale
    // A charger's port count column (its header and its rows): 125, wider
    // when its title needs more to stand clear of its separator.
    readonly property real widthColumnChargerPorts: Math.max(125 * KitTheme.widthScale,
                                                             Math.ceil(chargerPortsTitle.advanceWidth + 10 * KitTheme.widthScale))

    TextMetrics {
        id: chargerPortsTitle
        font.pixelSize: KitTheme.normalFontSize * 1.2
        text: qsTranslate("DLDeviceListUnitRow", "    Number of Ports")
    }
    property real minWidthColumnInclusionGroup: 255 * KitTheme.widthScale
    property real widthColumnInclusionGroup: 275 * KitTheme.widthScale
    // The Group/Channel column is at least as wide as its title at the
    // header's text size (its grip included): the Japanese title is longer
    // than the column's 110.
    readonly property real groupChannelTitleWidth: groupChannelTitleMetrics
                                                   ? Math.ceil((groupChannelTitleMetrics.height,
                                                                groupChannelTitleMetrics.advanceWidth(subGroupChannel)))
                                                     + 6 * KitTheme.widthScale
                                                   : 0
    property real minWidthColumnGroupChannel: Math.max(110 * KitTheme.widthScale, groupChannelTitleWidth)
    property real widthColumnGroupChannel: minWidthColumnGroupChannel
    property real minWidthColumnGroup: 135 * KitTheme.widthScale
    property real widthColumnGroup: 135 * KitTheme.widthScale
    property real minWidthColumnMultipoint: 140 * KitTheme.widthScale
    property real widthColumnMultipoint: 160 * KitTheme.widthScale

    // The content widths the header rows report (reportWidthContent...());
    // the tab's own width until a row has reported.
    property bool deviceWidthReported: false
    property real reportedWidthDevice: 0
    property bool channelWidthReported: false
    property real reportedWidthChannle: 0
    readonly property real widthContentDevice: deviceWidthReported ? reportedWidthDevice
                                                                   : (parent ? parent.width : 0) - 10 * KitTheme.widthScale
    readonly property real widthContentChannle: channelWidthReported ? reportedWidthChannle
                                                                     : (parent ? parent.width : 0) - 10 * KitTheme.widthScale
    property real heightFunctionsArea: 80 * KitTheme.heightScale
    readonly property real widthContent: Math.max(widthContentDevice, widthContentChannle)

    // ---- Colours ----
    property color unitBackgroundColor: KitTheme.unitRowColor
    property color unitDetailBackgroundColor: KitTheme.headingColor

    // ---- Selection ----
    // The units selected and how clicks and keys change them; the tab keeps
    // the names of its state.
    DLSelection {
        id: unitSelection
        categories: lvDeviceListCategory.model
        onDeleteAsked: recContent._requestDelete()
    }
    property alias idFirstShift: unitSelection.idFirstShift
    property alias indexFirstShift: unitSelection.indexFirstShift
    property alias typeDeviceFirstShift: unitSelection.typeDeviceFirstShift
    property alias idLastUpOrDown: unitSelection.idLastUpOrDown
    property alias indexLastUpOrDown: unitSelection.indexLastUpOrDown
    property alias typeOfLastDevice: unitSelection.typeOfLastDevice
    property alias keyTemp: unitSelection.keyTemp
    property alias isCtrA: unitSelection.isCtrA
    property alias isOutCtrA: unitSelection.isOutCtrA
    property alias isCtrMouse: unitSelection.isCtrMouse
    property int idSelecting: -1
    property int selectingDeviceIndex: 0
    property int selectingDeviceChannelIndex: 0

    // ---- Category folding ----
    property bool isShowMicrophoneCategory: true
    property bool isShowChargerCategory: true
    property bool isShowInEarCategory: true

    // ---- Editing flags ----
    property bool isFocusChannelNameOrFreq: false
    property bool editChannelName: false
    property bool editFrequency: false
    property bool editLabelName: false
    property bool isFocusTextInput: false
    property real previousFreq: -1
    property real previousFreqLostFocus: settingQML.frequencyBlank
    property bool groupChanged: false

    // ---- Dialog and flow flags ----
    property bool isDlMsgShowing: false
    property bool isShowingDlg: false
    property bool isAddNewDevice: false
    property var tempMenuUserActualSetting: null

    // ---- Refresh toggles ----
    property bool devicePreviewUpdate: false
    property bool deviceSorted: false
    property bool needUpdateInclusionGroup: false
    property bool needUpdateMultiPointData: false

    // ---- Automatic matching ----
    property bool isAutoMatching: false
    // Set by a project opened (or a device list imported): the link
    // questions of its units come with the Device List tab in front, whatever
    // tab is current. Once one is answered or left, a unit offered again
    // later waits for the user to come to the tab.
    property bool linkQuestionsComeForward: false
    property int autoMatchingDeviceId: -1
    property int autoMatchingUnmatchDeviceDrapId: -1
    property string autoMatchingDeviceType: ""

    // Sort direction last requested per category and column key
    // ("<category>|<key>" -> sorted). Section headers are created anew on
    // every reload of the category model, so they take their state from here.
    property var sortStates: ({})

    // A device-list change that arrived while a link menu was open; it is
    // shown once the menu has gone.
    property bool reloadPending: false
    // The frequency or name cell the user last began to edit, and, while the
    // rows are built anew, the edit open in it (with its cell's key): the
    // rebuilt cell of the same channel takes it over.
    property Item editingCell: null
    property var keptEdit: null
    property bool rebuildingRows: false
    // The box the tab showed last (for tests and the screenshots).
    property var lastBox: null

    // ---- Header and menu texts ----
    readonly property string mtIdentify: QT_TR_NOOP("Identify")
    readonly property string mtStatus: QT_TR_NOOP("Status")
    readonly property string mtModelBand: QT_TR_NOOP("Model Name (Band)")
    readonly property string mtID: QT_TR_NOOP("ID")
    readonly property string mtIPAdress: QT_TR_NOOP("IP Address")
    readonly property string mtMultipoint: QT_TR_NOOP("Multipoint")
    readonly property string mtTagsHead: QT_TR_NOOP("Tags")
    readonly property string mtCH: QT_TR_NOOP("    Rx")
    readonly property string mtChannelName: QT_TR_NOOP("    Channel Name")
    readonly property string mtFrequency: QT_TR_NOOP("    Frequency")
    readonly property string mtGroupChannel: QT_TR_NOOP("    Group/Channel")
    readonly property string mtMPName: QT_TR_NOOP("    Multi Point")
    readonly property string mtInclusionGroup: QT_TR_NOOP("    Inclusion Group")
    readonly property string mtTags: QT_TR_NOOP("    Tags")
    readonly property string mtUnMatch: QT_TR_NOOP("Unlink")
    readonly property string mtRbYes: QT_TR_NOOP("Device")
    readonly property string mtRbNo: QT_TR_NOOP("Software (Exclude Network Settings)")
    readonly property string mtRbYesFreq: QT_TR_NOOP("Device (Exclude Frequency Settings)")
    readonly property string mtDeviceSetting: QT_TR_NOOP("Device Setting")
    readonly property string mtBtnAddTag: QT_TR_NOOP("Add")

    // The translated texts of the above.
    property string subIdentify: qsTr(mtIdentify)
    property string subStatus: qsTr(mtStatus)
    property string subModelBand: qsTr(mtModelBand)
    property string subID: qsTr(mtID)
    property string subIPAdress: qsTr(mtIPAdress)
    property string subMultipoint: qsTr(mtMultipoint)
    property string subTagsHead: qsTr(mtTagsHead)
    property string subCH: qsTr(mtCH)
    property string subChannelName: qsTr(mtChannelName)
    property string subFrequency: qsTr(mtFrequency)
    property string subGroupChannel: qsTr(mtGroupChannel)
    property string subMPName: qsTr(mtMPName)
    property string subInclusionGroup: qsTr(mtInclusionGroup)
    property string subTags: qsTr(mtTags)
    property string subUnMatch: qsTr(mtUnMatch)
    property string subRbYes: qsTr(mtRbYes)
    property string subRbNo: qsTr(mtRbNo)
    property string subRbYesFreq: qsTr(mtRbYesFreq)
    property string subDeviceSetting: qsTr(mtDeviceSetting)
    property string subBtnAddTag: qsTr(mtBtnAddTag)

    signal needMovePosAutoMatchingPopup(int idSrc, int idDes, string desType)

    onVisibleChanged: {
        if (visible) {
            isFocusChannelNameOrFreq = false
            settingQML.currentTabSelect = 0
            recContent.forceActiveFocus()
        } else {
            console.debug("run visible false in device list tab")
        }
    }

    onDeviceSortedChanged: {
        loadCategoryModel(false, true)
    }

    onIsAutoMatchingChanged: {
        if (!isAutoMatching) {
            console.debug("#####clearAutoMatchList####")
            linkQuestionsComeForward = false
            appController.clearAutoMatchList()
        }
    }

    FontMetrics {
        id: groupChannelTitleMetrics
        font.pixelSize: KitTheme.normalFontSize * 1.2
    }

    // ---- Content widths ----

    function reportWidthContentDevice(width) {
        reportedWidthDevice = width
        deviceWidthReported = true
    }

    function reportWidthContentChannle(width) {
        reportedWidthChannle = width
        channelWidthReported = true
    }

    // ---- Texts ----
    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Category model ----
    // Assigns the category list from the controller. The list keeps the
    // order chosen by a header when the grouping is rebuilt (a tag, a link),
    // so the headers keep their arrows; a new or opened project forgets them.
    // An edit open in a frequency or name cell goes on through the reload:
    // the rebuilt cell of the same channel takes the typed text, the cursor
    // and the focus. Answers whether an edit goes on.
    function loadCategoryModel(special, haveSort) {
        var edit = openCellEdit()
        keptEdit = edit
        rebuildingRows = true
        lvDeviceListCategory.model = special ? appController.deviceListCategorySpecial(haveSort)
                                             : appController.deviceListCategory(haveSort)
        rebuildingRows = false
        if (edit !== null && EditFocus.isInside(edit.cell, lvDeviceListCategory))
            keptEdit = null
        return edit !== null
    }

    function openCellEdit() {
        var cell = editingCell
        if (!cell || !cell.startEdit || !cell.focus || !EditFocus.isInside(cell, lvDeviceListCategory))
            return null
        var edit = EditFocus.editState(cell)
        edit.cell = cell
        edit.key = cell.editKey
        return edit
    }

    // A cell built anew takes the edit kept for its key once the rows
    // stand (one call per cell: calls of one function would be merged).
    function keepEditLater(cell) {
        Qt.callLater(function () { takeKeptEdit(cell) })
    }

    function takeKeptEdit(cell) {
        var edit = keptEdit
        if (!edit || !cell || cell.editKey !== edit.key)
            return
        keptEdit = null
        editingCell = cell
        EditFocus.resume(cell, edit)
        cell.startEdit = true
        // What was typed counts as typed (a name asks when it is finished).
        if (cell.userEdited !== undefined)
            cell.userEdited = true
    }

    function sortStateOf(categoryName, key) {
        return sortStates[categoryName + "|" + key] === true
    }

    // A click on a sortable header of a section; `sorted` is the header's
    // new value (the click has inverted it).
    function sortHeaderClicked(key, sorted, categoryName) {
        isAutoMatching = false
        isFocusTextInput = false
        sortStates[categoryName + "|" + key] = sorted
        appController.requestSortDeviceOfCategory(key, sorted, categoryName)
        deviceSorted = !deviceSorted
    }

    // ---- Categories and folding ----
    function isCategoryShown(categoryName) {
        if (categoryName === settingQML.category_wireless_microphones)
            return isShowMicrophoneCategory
        if (categoryName === settingQML.category_battery_charger)
            return isShowChargerCategory
        return isShowInEarCategory
    }

    function toggleCategory(categoryName) {
        isAutoMatching = false
        isFocusTextInput = false
        if (categoryName === settingQML.category_wireless_microphones)
            isShowMicrophoneCategory = !isShowMicrophoneCategory
        else if (categoryName === settingQML.category_battery_charger)
            isShowChargerCategory = !isShowChargerCategory
        else
            isShowInEarCategory = !isShowInEarCategory
    }

    function categoryHeaderText(categoryName) {
        if (categoryName === settingQML.category_wireless_microphones)
            return settingQML.category_wireless_microphones_language
        if (categoryName === settingQML.category_battery_charger)
            return settingQML.category_battery_charger_language
        return settingQML.category_in_ear_monitor_language
    }

    // ---- Row looks ----
    function isChargerRow(categoryName) {
        return categoryName === settingQML.category_battery_charger
    }

    // Texts of a channel row: grey in limit mode, dimmed for a linked unit
    // that is off or does not notify.
    function channelTextColor(linked, powered, notification) {
        if (isLimitMode)
            return KitTheme.unavailableColor
        return rowTextColor(linked, powered, notification)
    }

    // A stored channel name as the field shows and compares it: the blank
    // value "-1" is the empty text.
    function shownName(stored) {
        return stored === settingQML.strBlank ? "" : stored
    }

    // ---- Channel cells: texts, confirmations and stored edits ----
    DLDeviceListChannelEdits { id: channelEdits }
    function findChannel(unitId, channelId) { return channelEdits.findChannel(unitId, channelId) }
    function commitChannelName(unitId, channelId, rx, linked, newName) {
        channelEdits.commitChannelName(unitId, channelId, rx, linked, newName)
    }
    function commitChargerLabel(unitId, channelId, linked, newLabel) {
        channelEdits.commitChargerLabel(unitId, channelId, linked, newLabel)
    }
    function askChargerLabel(editor, strText) { return channelEdits.askChargerLabel(editor, strText) }
    function askChannelName(editor, strText) { return channelEdits.askChannelName(editor, strText) }
    function correctedFrequency(typed, modelBandKey, start, end) {
        return channelEdits.correctedFrequency(typed, modelBandKey, start, end)
    }
    function commitFrequency(unitId, channelId, linked, newFrequency, applyToGroup) {
        channelEdits.commitFrequency(unitId, channelId, linked, newFrequency, applyToGroup)
    }
    function askFrequency(editor, corrected, rx, mp) { channelEdits.askFrequency(editor, corrected, rx, mp) }
    function twoDigits(number) { return channelEdits.twoDigits(number) }
    function groupText(group, modelName) { return channelEdits.groupText(group, modelName) }
    function groupEntryText(indexGroup, modelName) { return channelEdits.groupEntryText(indexGroup, modelName) }
    function channelText(channel) { return channelEdits.channelText(channel) }
    function commitGroupChoice(unitId, channelId, group) { channelEdits.commitGroupChoice(unitId, channelId, group) }
    function commitGroupChannel(unitId, channelId, linked, group, channelNumber, frequency) {
        channelEdits.commitGroupChannel(unitId, channelId, linked, group, channelNumber, frequency)
    }
    function askGroupChannel(cell, plain) { return channelEdits.askGroupChannel(cell, plain) }

    // The start of every click on a channel header: it ends an inline edit
    // (and then does not sort) and takes the focus.
    function channelHeaderClicked(header) {
        if (editChannelName === true || editLabelName === true)
            propertyEdit = 1
        else if (editFrequency === true)
            propertyEdit = 2
        else
            propertyEdit = -1
        editChannelName = false
        editFrequency = false
        editLabelName = false
        isFocusTextInput = false
        header.forceActiveFocus()
    }

    function rowTextColor(linked, powered, notification) {
        return (linked && (!powered || !notification)) ? KitTheme.secondaryTextColor : baseTextColor
    }

    function modelBandText(modelName, bandName, categoryName) {
        if (categoryName === settingQML.category_battery_charger)
            return modelName
        return modelName + "(" + bandName + ")"
    }

    function rowHeightFor(isSimple, channelCount) {
        return isSimple ? baseRowHeight : baseRowHeight + baseSmallRowHeight + channelCount * baseSmallRowHeight
    }

    // Whether a row's content is created: while it overlaps the viewport (or
    // lies less than one row above it) in an unfolded category, while it is
    // the Shift anchor, and while its link menu is open.
    function rowLoadWanted(itemY, rowHeight, categoryName, unitId, contentY, viewHeight) {
        if (idFirstShift === unitId)
            return true
        if (idSelecting === unitId && tempMenuUserActualSetting !== null)
            return true
        if (!isCategoryShown(categoryName))
            return false
        return itemY > contentY - rowHeight && contentY + viewHeight > itemY
    }

    // Rows that come into view are made a slice of time at a time.
    DLDeviceListRowSlicing {
        id: rowSlicing
        window: recContent.Window.window
    }
    property alias rowBuildSliceMs: rowSlicing.rowBuildSliceMs
    property alias rowBuildTurn: rowSlicing.rowBuildTurn
    property alias rowBuildRound: rowSlicing.rowBuildRound
    function rowBuildAllowed(round) { return rowSlicing.rowBuildAllowed(round) }
    function rowsHeldBack() { return rowSlicing.rowsHeldBack() }

    // ---- Header resizing ----
    // New width of a column dragged by `movement`: wider without limit,
    // narrower down to its minimum; a column at or below it stays.
    function resizedWidth(current, minimum, movement) {
        if (movement > 0)
            return current + movement
        if (current > minimum)
            return current + movement < minimum ? minimum : current + movement
        return current
    }

    // ---- Selection ----
    function selectAlone(id) { unitSelection.selectAlone(id) }
    function clearSelection() {
        isFocusTextInput = false
        isAutoMatching = false
        unitSelection.clearSelection()
    }
    function resetSelection() { unitSelection.resetSelection() }
    function refreshAnchor() { unitSelection.refreshAnchor() }
    function getIndexCategoryBaseName(nameCategory) { return unitSelection.getIndexCategoryBaseName(nameCategory) }
    function getIndexOfDeviceBaseID(idDeviceIn, indexCategoryIn) { return unitSelection.getIndexOfDeviceBaseID(idDeviceIn, indexCategoryIn) }
    function getIDOfDeviceBaseIndex(indexDeviceIn, indexCategoryIn) { return unitSelection.getIDOfDeviceBaseIndex(indexDeviceIn, indexCategoryIn) }
    function getListShiftDeviceID(firstID, secondID, firstIndexCategory, secondIndexCategory) {
        return unitSelection.getListShiftDeviceID(firstID, secondID, firstIndexCategory, secondIndexCategory)
    }

    function chkMatchingCondition(a_mac_address, a_modelBand, a_ip_address, a_deviceID,
                                  b_mac_address, b_modelBand, b_ip_address, b_deviceID) {
        return unitLinking.chkMatchingCondition(a_mac_address, a_modelBand, a_ip_address, a_deviceID,
                                                b_mac_address, b_modelBand, b_ip_address, b_deviceID)
    }

    // ---- Keyboard ----
    function _requestDelete() {
        if (!deleteUnit.enabled)
            return
        windowMessage.arrayIDDeviceDelete = settingQML.arrayDeviceIDDelete
        windowMessage.visible = true
        windowMessage.raise()
        windowMessage.requestActivate()
    }

    function processKeys(keyValue, modifiers) {
        if (!isFocusTextInput)
            unitSelection.processKeys(keyValue, modifiers)
    }

    function keyReleased(keyValue, modifiers) { unitSelection.keyReleased(keyValue, modifiers) }

    // ---- Mouse selection on a row ----
    function _beginRowClick() {
        isAutoMatching = false
        isFocusTextInput = false
        mfBaseScreen.isDropMatchUnit = false
    }

    function rowLeftClick(id, index, modifiers) {
        _beginRowClick()
        unitSelection.rowLeftClick(id, index, modifiers)
    }

    // A right click on a row; answers whether the Device Setting menu opens.
    function rowRightClick(id) {
        _beginRowClick()
        return unitSelection.rowRightClick(id)
    }

    function rowHint(notification, linked, powered) {
        if (!notification)
            settingQML.setNaviWindow(settingQML.naviDLwhichNotificationIsOff)
        if (linked && !powered)
            settingQML.setNaviWindow(settingQML.naviDLwhichNotificationIsOffline)
    }

    // The Device Setting entry of a row's menu (the caller closes the menu).
    function openDeviceSetting() {
        isAutoMatching = false
        isFocusTextInput = false
        var ids = settingQML.iDDeviceSettingSelectedArray
        if (ids.trim().split(":").length <= 1)
            return
        appController.collectionInfoDeviceSetting(ids)
        windowDeviceSetting.deviceSettingIDArray = ids
        windowDeviceSetting.visible = true
        windowDeviceSetting.raise()
        windowDeviceSetting.requestActivate()
    }

    // ---- Cells ----
    function toggleUnit(device) {
        isAutoMatching = false
        isFocusTextInput = false
        device.isSimple = !device.isSimple
    }

    function identifyUnit(device) {
        isAutoMatching = false
        isFocusTextInput = false
        selectAlone(device.id)
        if (device.matchedStatus)
            appController.requestIdentityDeviceOfDeviceList(device.id)
    }

    function clickBlank() {
        clearSelection()
    }

    // ---- Automatic matching ----
    // Scrolls so that the proposed unit is in view and records the proposal.
    function scrollToAutoMatch(idSrc, idDes, desType, itemYInFlickable) {
        if (flkdeviceList.height > flkdeviceList.contentHeight - itemYInFlickable)
            flkdeviceList.contentY = Math.max(0, flkdeviceList.contentHeight - flkdeviceList.height)
        else
            flkdeviceList.contentY = itemYInFlickable
        autoMatchingDeviceId = idDes
        autoMatchingUnmatchDeviceDrapId = idSrc
        autoMatchingDeviceType = desType
        isAutoMatching = true
    }

    // Hands the proposal over to a section as a prepared link.
    function handOverAutoMatch(section, list) {
        settingQML.selectingDeviceIndex = getIndexOfDeviceBaseID(autoMatchingDeviceId,
                getIndexCategoryBaseName(appController.getTypeOfDeviceFromID(autoMatchingDeviceId)))
        section.categoryDrag = autoMatchingDeviceType
        list.idDeviceDrag = autoMatchingUnmatchDeviceDrapId
        list.idDeviceDragReceive = autoMatchingDeviceId
        mfBaseScreen.isDropMatchUnit = true
    }

    // ---- Reactions to the controller ----
    function onUnitsOfListChanged() {
        if (mfBaseScreen.lockUnmatchedDetected === false) {
            reloadPending = true
            return
        }
        reloadPending = false
        if (settingQML.currentTabSelect === 0) {
            // The list takes the keys, unless an edit goes on in a cell.
            if (!loadCategoryModel(false, false))
                lvDeviceListCategory.forceActiveFocus()
        } else {
            loadCategoryModel(true, false)
        }
        if (isAddNewDevice) {
            isAddNewDevice = false
            // The counter moves on every call: only a listed unit is taken.
            unitSelection.takeAddedUnit(appController.getMaxIDOfDeviceList())
        }
        refreshAnchor()
        console.debug("selection " + settingQML.iDDeviceSettingSelectedArray + " anchor " + idFirstShift)
    }

    function onUnitsAddedOrDeleted() {
        if (settingQML.currentTabSelect !== 0)
            return
        loadCategoryModel(false, false)
        resetSelection()
        if (typeof windowAddUnit.stopAddUnit === "function")
            windowAddUnit.stopAddUnit()
    }

    function onProjectRefreshed() {
        sortStates = ({})
        resetSelection()
        tagList.rpListTag.model = appController.getTagList()
        // The turn that took the project in makes its categories and the
        // shells of their rows; the rows' content follows after the frame
        // that shows them.
        rowSlicing.holdBackTurn()
        loadCategoryModel(true, false)
        tagList.rbTagsAnd.checked = appController.getFilterTagDeviceListSpecial() === true
    }

    function onFilterModeReload() {
        if (isDlMsgShowing)
            return
        loadCategoryModel(false, false)
    }

    function onAutoMatchProposed(idSrc, idDes, desType) {
        if (isAutoMatching)
            return
        if (appController.checkOnlyMonitor())
            return
        // The question stands on the unit's row: after an open, whatever tab
        // is current, the Device List comes forward so that it is seen and
        // answered.
        if (linkQuestionsComeForward && settingQML.currentTabSelect !== settingQML.mf_DeviceListTabCode)
            mfBaseScreen.showDeviceListTab()
        console.debug("autoMatchDeviceSignal " + idSrc + " -> " + idDes)
        idSelecting = idDes
        needMovePosAutoMatchingPopup(idSrc, idDes, desType)
        console.debug("idSelecting " + idSelecting + " isAutoMatching " + isAutoMatching)
    }

    function onDeviceDiscovered() {
        console.debug("onDeviceOfUnmatchedDeviceDetectedFromLibraryChanged MFDeviceListTab")
        if (settingQML.currentTabSelect === 0 && windowUnmatchedDetectedDevice.visible == false)
            windowUnmatchedDetectedDevice.popUpForDiscovery()
    }

    function onFrequencyAnswered(bSuccess) {
        if (!bSuccess)
            return
        previousFreqLostFocus = settingQML.frequencyBlank
        if (isShowingDlg === true)
            return
        isShowingDlg = true
        var box = showConfirm(settingQML.ttSuccess, settingQML.mtUpdateSuccess)
        box.btnCancelVisible = false
        box.warningIconVisible = false
        box.accepted.connect(function () {
            box.visible = false
            isShowingDlg = false
        })
    }

    function onDeviceLimitReached() {
        console.debug("addFailedBecauseOfMaxDeviceReached")
        var box = showMessage(settingQML.ttError, settingQML.strOverLimitAddedDevice)
        box.accepted.connect(function () { box.visible = false })
    }

    // A second device answers with a linked unit's MAC address: it is listed
    // on its own, and the user is told which two devices they are.
    function onDevicesShareMacAddress(macAddress, unitAddress, unitName, otherAddress) {
        var text = settingQML.msDevicesShareMacAddress.arg(macAddress).arg(unitAddress).arg(unitName).arg(otherAddress)
        var box = showMessage(settingQML.ttDevicesShareMacAddress, text)
        box.accepted.connect(function () { box.visible = false })
    }

    // A file named more units or tags than the project holds: one message each.
    function onDevicesLeftOut(count) {
        var text = settingQML.msDevicesLeftOut.arg(count).arg(appController.maxNUMBEROFDEVICE())
        var box = showMessage(settingQML.ttError, text)
        box.accepted.connect(function () { box.visible = false })
    }

    // A project opened without some of its units: Save goes to Save As.
    function onProjectOpenedCut(count) {
        var text = settingQML.msProjectOpenedCut.arg(count).arg(appController.maxNUMBEROFDEVICE())
        var box = showMessage(settingQML.ttError, text)
        box.accepted.connect(function () { box.visible = false })
    }

    function onTagsNotAdded(tagNames) {
        var box = showMessage(settingQML.ttError, settingQML.msTagsNotAdded.arg(tagNames))
        box.accepted.connect(function () { box.visible = false })
    }

    // ---- Boxes ----
    KitBoxOpener {
        id: boxes
    }

    // A confirmation box of the tab, shown at once. The caller connects
    // accepted (and rejected) and hides the box there; the box then frees
    // the tab's buttons and goes away by itself.
    function showConfirm(title, message) {
        var box = boxes.make(confirmDialog, mfBaseScreen)
        box.title = title
        box.message = message
        isDlMsgShowing = true
        lastBox = box
        return box
    }

    function showMessage(title, message) {
        var box = boxes.make(messageDialog, mfBaseScreen)
        box.title = title
        box.message = message
        lastBox = box
        return box
    }

    // ---- Tag filter bar and buttons ----
    function chooseFilterAnd(andMode) {
        isFocusTextInput = false
        appController.setAndFilterTags(andMode)
        tagList.rbTagsAnd.checked = andMode
        if (andMode)
            isAutoMatching = false
    }

    function toggleTagFilter(tag) {
        isAutoMatching = false
        isFocusTextInput = false
        tag.tagSelected = !tag.tagSelected
        loadCategoryModel(false, false)
    }

    function openTagsWindow() {
        isAutoMatching = false
        isFocusTextInput = false
        windowTags.visible = true
        windowTags.raise()
        windowTags.requestActivate()
    }

    function clickDeleteUnit() {
        isAutoMatching = false
        isFocusTextInput = false
        windowMessage.arrayIDDeviceDelete = settingQML.arrayDeviceIDDelete
        windowMessage.visible = true
        windowMessage.raise()
        windowMessage.requestActivate()
    }

    function clickAddUnit() {
        isAutoMatching = false
        isFocusTextInput = false
        windowAddUnit.unitOrChannel = 1
        windowAddUnit.visible = true
        windowAddUnit.raise()
        windowAddUnit.requestActivate()
        btnAddUnit.face.activeMouseHovered = false
    }

    // ---- Tags of a unit ----
    function removeUnitTag(unitId, tagID) {
        isAutoMatching = false
        isFocusTextInput = false
        appController.removeTagForDevice(unitId, tagID)
    }

    function removeChannelTag(unitId, channelId, tagID) {
        isAutoMatching = false
        isFocusTextInput = false
        appController.removeTagForChannel(unitId, channelId, tagID)
    }

    // A pick in a channel's add-tag menu; `shown` is the number of its chips.
    function addChannelTag(unitId, channelId, tagID, shown) {
        isAutoMatching = false
        isFocusTextInput = false
        selectAlone(unitId)
        if (shown < 30)
            appController.addTagForChannel(unitId, channelId, tagID)
    }

    // A pick in a unit's add-tag menu; `shown` is the number of its chips.
    function addUnitTag(unitId, tagID, shown) {
        isAutoMatching = false
        isFocusTextInput = false
        selectAlone(unitId)
        if (shown < 30)
            appController.addTagForDevice(unitId, tagID)
    }

    Connections {
        target: appController
        function onDeviceOfDeviceListChanged() { recContent.onUnitsOfListChanged() }
        function onUnitChanged() { recContent.onUnitsAddedOrDeleted() }
        function onDeleteUnitSuccess() { recContent.resetSelection() }
        function onRefreshProjectChanged() { recContent.onProjectRefreshed() }
        function onSummarizeDeviceByMPChanged() {
            recContent.loadCategoryModel(false, true)
        }
        function onInfoDeviceChanged() {
            recContent.loadCategoryModel(true, false)
        }
        function onRefreshOpenProjectChanged() { recContent.linkQuestionsComeForward = true }
        function onTagListImportChanged() {
            recContent.linkQuestionsComeForward = true
            tagList.rpListTag.model = appController.getTagList()
            recContent.loadCategoryModel(true, false)
        }
        function onTagListChanged() { tagList.rpListTag.model = appController.getTagList() }
        function onReloadDataWhenFilterTagsFalse() { recContent.onFilterModeReload() }
        function onReloadDataWhenFilterTagsTrue() { recContent.onFilterModeReload() }
        function onSortDeviceOfCategorySuccess() {
            recContent.refreshAnchor()
            console.debug("sortDeviceOfCategorySuccess with indexFirstShift = " + recContent.indexFirstShift)
        }
        function onMultiPointChanged() { recContent.needUpdateMultiPointData = !recContent.needUpdateMultiPointData }
        function onPreviewDeviceChanged() { recContent.devicePreviewUpdate = !recContent.devicePreviewUpdate }
        function onInclusionItemChanged() {
            appController.updateInclusionOfDeviceChannel()
            recContent.needUpdateInclusionGroup = !recContent.needUpdateInclusionGroup
        }
        function onAddFailedBecauseOfMaxDeviceReached() { recContent.onDeviceLimitReached() }
        function onDevicesLeftOut(count) { recContent.onDevicesLeftOut(count) }
        function onProjectOpenedCut(count) { recContent.onProjectOpenedCut(count) }
        function onTagsNotAdded(tagNames) { recContent.onTagsNotAdded(tagNames) }
        function onDevicesShareMacAddress(macAddress, unitAddress, unitName, otherAddress) {
            recContent.onDevicesShareMacAddress(macAddress, unitAddress, unitName, otherAddress)
        }
        function onAutoMatchDeviceSignal(idSrc, idDes, desType) { recContent.onAutoMatchProposed(idSrc, idDes, desType) }
        function onDeviceOfUnmatchedDeviceDetectedFromLibraryChanged() { recContent.onDeviceDiscovered() }
    }

    Connections {
        target: mfBaseScreen
        function onLockUnmatchedDetectedChanged() {
            if (mfBaseScreen.lockUnmatchedDetected && recContent.reloadPending)
                recContent.onUnitsOfListChanged()
        }
    }

    // ---- Found devices dragged onto the list, links and unlinks ----
    DLDeviceListLinking { id: unitLinking }
    function parseDragText(text) { return unitLinking.parseDragText(text) }
    function rowDragEnter(row, text) { unitLinking.rowDragEnter(row, text) }
    function rowDragMove(row, text) { unitLinking.rowDragMove(row, text) }
    function rowDragExit(row) { unitLinking.rowDragExit(row) }
    function rowDrop(row, text, action, previewShown) { return unitLinking.rowDrop(row, text, action, previewShown) }
    function blankDragEnter(text) { unitLinking.blankDragEnter(text) }
    function blankDragExit() { unitLinking.blankDragExit() }
    function blankDrop(text, action) { return unitLinking.blankDrop(text, action) }

    // ---- Multipoint ----
    // A group chosen for a channel. A refusal is reported and the shown
    // group goes back to the channel's own.
    function chooseMultipoint(combo, channel, mpCode) {
        if (combo.categoryName === settingQML.category_battery_charger)
            return
        var category = combo.categoryName
        var errCode = appController.changeMultiPoint(combo.idDevice, combo.idChannel, mpCode, category)
        if (errCode !== 0) {
            console.debug("changeMultiPoint refused with " + errCode)
            var messages = {
                1: qsTr("Model/Band of the devices should be the same when setting Multipoint"),
                2: settingQML.msMultipointGroupFull,
                3: qsTr("You cannot set Multipoint when AES setting is ON.")
            }
            if (messages[errCode] === undefined) {
                combo.updateMPName()
                return
            }
            isShowingDlg = true
            isDlMsgShowing = true
            var box = boxes.open(messageDialogBS, mfBaseScreen, qsTr("Error"), messages[errCode], function () {
                isDlMsgShowing = false
                isShowingDlg = false
                try {
                    combo.updateMPName()
                } catch (e) {
                    console.debug("the channel row was rebuilt meanwhile")
                }
            }, null)
            box.dialogWidth = 500 * KitTheme.widthScale
            lastBox = box
            return
        }
        var mpInfo = appController.getMpInfoOfMultiPointLstByCode(channel.mp)
        if (mpInfo) {
            combo.cbbDisplayName = mpInfo.name
            combo.cbbDisplayColor = mpInfo.color
            if (mpInfo.MPCode !== 0) {
                if (mpInfo.MPIsUsed === false)
                    mpInfo.MPfrequence = channel.frequency
                appController.requestChangeFrequenceOfMp(channel.mp, mpInfo.MPfrequence, false)
            }
        }
        appController.requestSummarizeDeviceByMP(category)
    }

    function chooseLinkSetting(choice, menu, unitId, receiveId, dragId) {
        unitLinking.chooseLinkSetting(choice, menu, unitId, receiveId, dragId)
    }
    function unlinkUnit(unitId) { unitLinking.unlinkUnit(unitId) }

    // ---- Layout ----
    DLDeviceListTagBar {
        id: tagList
        txtHeaderTagList.text: qsTr("#tags")
        rbTagsAnd.text: qsTr("and")
        rbTagsOr.text: qsTr("or")
    }

    Rectangle {
        id: deviceList
        objectName: "deviceList"
        x: 5 * KitTheme.widthScale
        y: tagList.y + tagList.height
        width: parent.width - 2 * x
        height: parent.height - tagList.height
        color: "transparent"
        clip: true
        border.width: 1 * KitTheme.widthScale
        border.color: KitTheme.groupBorderColor
        radius: 3 * KitTheme.widthScale

        CustomScrollbar {
            id: csUnitList
            objectName: "csUnitList"
            z: 2
            flickable: flkdeviceList
            handleSize: 15 * KitTheme.widthScale
            isMoveByStep: true
            anchors.bottomMargin: handleSize
        }

        Flickable {
            id: flkdeviceList
            objectName: "flkdeviceList"
            width: deviceList.width
            height: deviceList.height
            contentWidth: widthContent
            contentHeight: lvDeviceListCategory.contentHeight + baseSmallRowHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            function getCategoryHeaderHeight(categoryName) {
                return baseRowHeight + (isCategoryShown(categoryName) ? baseSmallRowHeight + 1 * KitTheme.heightScale : 0)
            }

            ListView {
                id: lvDeviceListCategory
                objectName: "lvDeviceListCategory"
                property string modelBandDrag: ""
                property string ipAdressDrag: ""
                property bool newDeviceDrag: false
                signal keyRelease(var event)

                x: deviceList.border.width
                y: deviceList.border.width
                width: widthContent
                height: Math.max(contentHeight, deviceList.height - 2 * y)
                interactive: false
                // No highlight is drawn: the view's own one (an empty item)
                // would otherwise be resized towards the current category at
                // the highlight speed, a frame of the window after another
                // for as long as a long list takes.
                highlightFollowsCurrentItem: false
                focus: true

                Keys.onPressed: processKeys(event.key, event.modifiers)
                Keys.onReleased: keyRelease(event)
                onKeyRelease: keyReleased(event.key, event.modifiers)
                // A modifier released while the focus is elsewhere never
                // reaches the list: forget it when the list loses the keys.
                onActiveFocusChanged: {
                    if (!activeFocus)
                        keyTemp = -1
                }

                Connections {
                    target: Qt.application
                    function onStateChanged() {
                        if (Qt.application.state !== Qt.ApplicationActive)
                            recContent.keyTemp = -1
                    }
                }

                delegate: DLDeviceListCategory {
                    listFlickable: flkdeviceList
                }

                Rectangle {
                    id: recFillBlankForLVDeviceList
                    objectName: "recFillBlankForLVDeviceList"
                    y: lvDeviceListCategory.contentHeight
                    width: widthContent
                    height: lvDeviceListCategory.count > 0 ? lvDeviceListCategory.height - lvDeviceListCategory.contentHeight
                                                          : lvDeviceListCategory.height
                    color: "transparent"

                    DLDeviceListBlankPreview {
                        id: devicePreviewInFillBlank
                    }

                    DropArea {
                        objectName: "blankDropArea"
                        anchors.fill: parent
                        keys: ["text/plain"]
                        onEntered: blankDragEnter(drag.hasText ? drag.text : "")
                        onExited: blankDragExit()
                        onDropped: {
                            if (blankDrop(drop.hasText ? drop.text : "", drop.proposedAction))
                                drop.acceptProposedAction()
                        }
                    }

                    MouseArea {
                        id: maFillBlank
                        objectName: "maFillBlank"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        enabled: !isDlMsgShowing
                        onClicked: {
                            clickBlank()
                            forceActiveFocus()
                        }
                    }
                }
            }
        }

        CustomHorizontalScrollbar {
            id: csUnitListHorizontal
            objectName: "csUnitListHorizontal"
            flickable: flkdeviceList
            handleSize: 15 * KitTheme.heightScale
            z: 2
        }
    }

    Rectangle {
        id: deleteUnit
        objectName: "deleteUnit"
        z: 1
        width: 50 * KitTheme.widthScale
        height: 50 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.rightMargin: 40 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        color: "transparent"
        enabled: !isLimitMode && !isFocusChannelNameOrFreq && !isDlMsgShowing
                 && settingQML.iDDeviceSettingSelectedArray !== ""

        KitRoundButton {
            id: btnDeleteUnit
            z: 1
            width: 40 * Math.max(0.5, Math.min(KitTheme.widthScale, KitTheme.heightScale))
            height: width
            anchors.centerIn: parent
            buttonObjectName: "btnDeleteUnit"
            faceObjectName: "bgDeleteUnit"
            areaObjectName: "maDeleteUnit"
            pictureObjectName: "imgDeleteUnit"
            coverObjectName: "recDeleteUnitCover"
            accessibleName: qsTr("Delete")
            faceColor: isLimitMode ? KitTheme.roundButtonCoverColor : KitTheme.removeButtonColor
            pictureSource: "qrc:/resource/MinusIcon.png"
            dimmedOpacity: 1
            discOpacity: !isLimitMode && settingQML.iDDeviceSettingSelectedArray === "" ? 0.3 : 1.0
            faceOpacity: !isLimitMode && (isFocusChannelNameOrFreq || isDlMsgShowing
                                          || settingQML.iDDeviceSettingSelectedArray === "") ? 0.3 : 1.0
            pictureOpacity: faceOpacity
            coverShown: isLimitMode || !enabled
            coverOpacity: isLimitMode ? 1.0 : 0.3
            onClicked: clickDeleteUnit()
        }
    }

    Rectangle {
        id: addUnit
        objectName: "addUnit"
        z: 1
        width: 50 * KitTheme.widthScale
        height: 50 * KitTheme.heightScale
        anchors.right: deleteUnit.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        color: "transparent"
        enabled: !isLimitMode && !isDlMsgShowing && !isFocusChannelNameOrFreq

        KitRoundButton {
            id: btnAddUnit
            z: 1
            width: 40 * Math.max(0.5, Math.min(KitTheme.widthScale, KitTheme.heightScale))
            height: width
            anchors.centerIn: parent
            buttonObjectName: "btnAddUnit"
            faceObjectName: "bgAddUnit"
            areaObjectName: "maAddUnit"
            pictureObjectName: "imgAddUnit"
            accessibleName: qsTr("Add")
            faceColor: isLimitMode ? KitTheme.roundButtonCoverColor : KitTheme.roundButtonColor
            pictureSource: "qrc:/resource/PlusIcon.png"
            dimmedOpacity: 1
            faceOpacity: isLimitMode || isFocusChannelNameOrFreq || isDlMsgShowing ? 0.3 : 1.0
            pictureOpacity: faceOpacity
            onClicked: clickAddUnit()
        }
    }

    Connections {
        target: appController
        function onAddTagForDeviceSuccess() {
            recContent.loadCategoryModel(false, false)
        }
        function onAddTagForChannelSuccess() {
            recContent.loadCategoryModel(false, false)
        }
        function onRemoveTagForChannelSuccess() {
            recContent.loadCategoryModel(false, false)
        }
        function onChangedChannelFrequencyEmitted(bSuccess) { recContent.onFrequencyAnswered(bSuccess) }
    }

    // Boxes free the tab when hidden and go away afterwards; their window
    // type keeps the count of open modal windows.
    Component {
        id: confirmDialog
        DLConfirm {
            onVisibleChanged: {
                if (!visible) {
                    recContent.isDlMsgShowing = false
                    destroy()
                }
            }
        }
    }

    Component {
        id: messageDialog
        DLMessage {
            modality: Qt.ApplicationModal
            onVisibleChanged: {
                if (!visible)
                    destroy()
            }
        }
    }
}
