import QtQuick 2.15
import QtQuick.Controls 2.15

// The Device List tab: the project's units by category, with their column
// headers, selection by mouse and keys, folding, sorting and the floating
// add and delete buttons. Every part of the tab reads and writes the state
// held on this root by bare name.
Rectangle {
    id: recContent
    objectName: "recContent"

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#31404c"

    // ---- Column geometry ----
    property real minWidthColumnToggle: 40 * widthScale
    property real widthColumnToggle: 40 * widthScale
    property real minWidthColumnStatusIcon: 60 * widthScale
    property real widthColumnStatusIcon: 60 * widthScale
    property real minWidthColumnIdentify: 50 * widthScale
    property real widthColumnIdentify: 50 * widthScale
    property real minWidthColumnId: 140 * widthScale
    property real widthColumnId: 180 * widthScale
    property real minWidthColumnModelName: 170 * widthScale
    property real widthColumnModelName: 170 * widthScale
    property real minWidthColumnIPAddress: 215 * widthScale
    property real widthColumnIPAddress: 280 * widthScale
    property real minWidthColumnMultipointDV: 140 * widthScale
    property real widthColumnMultipointDV: 152 * widthScale
    property real widthColumnItemMultipointDV: 155 * widthScale
    property real minWidthColumnTag: 300 * widthScale
    property real widthColumnTag: 620 * widthScale
    property real minWidthColumnRx: 40 * widthScale
    property real widthColumnRx: 40 * widthScale
    property real minWidthColumnChannel: 96 * widthScale
    property real widthColumnChannel: 96 * 2 * widthScale
    property real minWidthColumnFrequency: 100 * widthScale
    property real widthColumnFrequency: 100 * widthScale
    property real minWidthColumnInclusionGroup: 255 * widthScale
    property real widthColumnInclusionGroup: 275 * widthScale
    property real minWidthColumnGroupChannel: 110 * widthScale
    property real widthColumnGroupChannel: 110 * widthScale
    property real minWidthColumnGroup: 135 * widthScale
    property real widthColumnGroup: 135 * widthScale
    property real minWidthColumnMultipoint: 140 * widthScale
    property real widthColumnMultipoint: 160 * widthScale

    property real widthContentDevice: (parent ? parent.width : 0) - 10 * widthScale
    property real widthContentChannle: (parent ? parent.width : 0) - 10 * widthScale
    property real heightFunctionsArea: 80 * heightScale
    readonly property real widthContent: Math.max(widthContentDevice, widthContentChannle)

    // ---- Colours ----
    property color unitBackgroundColor: "#485459"
    property color unitDetailBackgroundColor: "#5e6d72"

    // ---- Selection anchors and key state ----
    property int idFirstShift: -1
    property int indexFirstShift: -1
    property string typeDeviceFirstShift: ""
    property int idLastUpOrDown: -1
    property int indexLastUpOrDown: -1
    property string typeOfLastDevice: ""
    property real keyTemp: -1
    property bool isCtrA: false
    property bool isOutCtrA: false
    property bool isCtrMouse: false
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

    property string subIdentify: mtIdentify
    property string subStatus: mtStatus
    property string subModelBand: mtModelBand
    property string subID: mtID
    property string subIPAdress: mtIPAdress
    property string subMultipoint: mtMultipoint
    property string subTagsHead: mtTagsHead
    property string subCH: mtCH
    property string subChannelName: mtChannelName
    property string subFrequency: mtFrequency
    property string subGroupChannel: mtGroupChannel
    property string subMPName: mtMPName
    property string subInclusionGroup: mtInclusionGroup
    property string subTags: mtTags
    property string subUnMatch: mtUnMatch
    property string subRbYes: mtRbYes
    property string subRbNo: mtRbNo
    property string subRbYesFreq: mtRbYesFreq
    property string subDeviceSetting: mtDeviceSetting
    property string subBtnAddTag: mtBtnAddTag

    signal needMovePosAutoMatchingPopup(int idSrc, int idDes, string desType)

    Component.onCompleted: changeTranslator()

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
        console.debug("appController.deviceListCategory 7")
        loadCategoryModel(false, true)
    }

    onIsAutoMatchingChanged: {
        if (!isAutoMatching) {
            console.debug("#####clearAutoMatchList####")
            appController.clearAutoMatchList()
        }
    }

    // ---- Texts ----
    function changeTranslator() {
        txtHeaderTagList.text = qsTr("#tags")
        rbTagsAnd.text = qsTr("and")
        rbTagsOr.text = qsTr("or")
        subIdentify = qsTr(mtIdentify)
        subStatus = qsTr(mtStatus)
        subModelBand = qsTr(mtModelBand)
        subID = qsTr(mtID)
        subIPAdress = qsTr(mtIPAdress)
        subMultipoint = qsTr(mtMultipoint)
        subTags = qsTr(mtTags)
        subCH = qsTr(mtCH)
        subChannelName = qsTr(mtChannelName)
        subFrequency = qsTr(mtFrequency)
        subGroupChannel = qsTr(mtGroupChannel)
        subMPName = qsTr(mtMPName)
        subInclusionGroup = qsTr(mtInclusionGroup)
        subTagsHead = qsTr(mtTagsHead)
        subUnMatch = qsTr(mtUnMatch)
        subRbYes = qsTr(mtRbYes)
        subRbNo = qsTr(mtRbNo)
        subRbYesFreq = qsTr(mtRbYesFreq)
        subDeviceSetting = qsTr(mtDeviceSetting)
        subBtnAddTag = qsTr(mtBtnAddTag)
    }

    // ---- Category model ----
    // Assigns the category list from the controller. A reload that rebuilds
    // the grouping (haveSort false, or the getter that answers on every tab)
    // also forgets the sort directions: the order is the list's own again.
    function loadCategoryModel(special, haveSort) {
        if (special || !haveSort)
            sortStates = ({})
        lvDeviceListCategory.model = special ? appController.deviceListCategorySpecial(haveSort)
                                             : appController.deviceListCategory(haveSort)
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
            return "gray"
        return rowTextColor(linked, powered, notification)
    }

    // A stored channel name as the field shows and compares it: the blank
    // value "-1" is the empty text.
    function shownName(stored) {
        return stored === settingQML.strBlank ? "" : stored
    }

    // The channel of a unit, found by ids in the current model (null when
    // the unit or the channel is gone).
    function findChannel(unitId, channelId) {
        for (var c = 0; c < lvDeviceListCategory.count; ++c) {
            var devices = lvDeviceListCategory.model[c].subDevice
            for (var d = 0; d < devices.length; ++d) {
                if (devices[d].id !== unitId)
                    continue
                var channels = devices[d].channelsList
                for (var i = 0; i < channels.length; ++i) {
                    if (channels[i].id === channelId)
                        return channels[i]
                }
                return null
            }
        }
        return null
    }

    // A confirmed channel name: sent to a linked unit (the record follows
    // its answer), stored at once for one that is not linked. An emptied
    // name is stored blank.
    function commitChannelName(unitId, channelId, rx, linked, newName) {
        if (linked) {
            appController.requesetchangeChannelName(unitId, rx, newName)
            return
        }
        var channel = findChannel(unitId, channelId)
        if (channel)
            channel.channelName = newName === "" ? settingQML.strBlank : newName
    }

    // A confirmed charger label: always to the controller (which stores it
    // in every charger of an unlinked unit); an unlinked unit's record
    // shows it at once.
    function commitChargerLabel(unitId, channelId, linked, newLabel) {
        appController.requesetchangeChargeName(unitId, newLabel)
        if (linked)
            return
        var channel = findChannel(unitId, channelId)
        if (channel)
            channel.chargerName = newLabel
    }

    function askChargerLabel(editor, strText) {
        var plain = editor.plainValues()
        var box = showConfirm(settingQML.ttChangeLabelChanger, settingQML.msConfirmUpdate)
        function editorAlive() {
            try {
                return editor !== null && editor.isShowDialog !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.nameBackup = strText
                editor.isShowDialog = false
                editor.labelSent(strText)
            }
            commitChargerLabel(plain.unitId, plain.channelId, plain.linked, strText)
            if (propertyEdit === -1 && editorAlive())
                editor.focusRx()
        })
        box.rejected.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.restoreStored()
                editor.isShowDialog = false
                if (propertyEdit === -1)
                    editor.focusRx()
            }
        })
        return box
    }

    // The confirmation of a changed channel name. The answers work on plain
    // values taken now and reach the editor only while it still exists: the
    // rows may be rebuilt while the box is open.
    function askChannelName(editor, strText) {
        var plain = editor.plainValues()
        var box = showConfirm(settingQML.ttChangeChannelName, settingQML.msConfirmUpdate)
        function editorAlive() {
            try {
                return editor !== null && editor.isShowDialog !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            var alive = editorAlive()
            if (alive) {
                editor.nameBackup = strText
                editor.isShowDialog = false
            }
            commitChannelName(plain.unitId, plain.channelId, plain.rx, plain.linked, strText)
            if (propertyEdit === -1 && alive && editorAlive())
                editor.focusRx()
        })
        box.rejected.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.restoreStored()
                editor.isShowDialog = false
                if (propertyEdit === -1)
                    editor.focusRx()
            }
        })
        return box
    }

    // A typed frequency on the unit's tuning grid and within the channel's
    // range, as the field shows it; null for an empty text or no number.
    function correctedFrequency(typed, modelBandKey, start, end) {
        if (typed === "")
            return null
        var value = Number(typed)
        if (!isFinite(value))
            return null
        value = appController.correctFreqByStep(value, false, false, modelBandKey)
        if (value < start)
            value = start
        else if (value > end)
            value = end
        value = settingQML.formatFrequencyWithStep25KHz(Number(value).toFixed(3))
        return settingQML.formatStrFrequency(value)
    }

    // A confirmed frequency: sent to a linked unit (the record and the
    // multipoint group follow its answer), stored at once for one that is
    // not linked, with the group's frequency and its members when asked.
    function commitFrequency(unitId, channelId, linked, newFrequency, applyToGroup) {
        if (linked) {
            appController.requestChangeChannelFrequencyFromDeviceList(unitId, channelId, newFrequency * 1)
            return
        }
        var channel = findChannel(unitId, channelId)
        if (!channel)
            return
        previousFreq = channel.frequency
        channel.frequency = newFrequency * 1
        channel.group = settingQML.strBlank
        channel.channel = settingQML.strBlank
        channel.colorBGFreq = "yellow"
        if (settingQML.isMultiPointEnable) {
            var group = appController.getMpInfoOfMultiPointLstByCode(channel.mp)
            if (group && group.MPCode !== undefined && group.MPCode !== 0) {
                group.MPfrequence = newFrequency * 1
                if (applyToGroup)
                    appController.requestChangeFrequenceOfMp(group.MPCode, newFrequency * 1)
            }
        }
        previousFreqLostFocus = settingQML.frequencyBlank
    }

    // The frequency change of a channel: first, for a multipoint member,
    // whether the whole group follows, then the update itself.
    function askFrequency(editor, corrected, rx, mp) {
        var plain = editor.plainValues()
        function editorAlive() {
            try {
                return editor !== null && editor.startEdit !== undefined
            } catch (e) {
                return false
            }
        }
        function askUpdate(applyToGroup) {
            var box = showConfirm(settingQML.ttChangeFrequency, settingQML.msConfirmUpdate)
            isShowingDlg = true
            selectingDeviceIndex = plain.deviceIndex
            selectingDeviceChannelIndex = plain.channelIndex
            box.accepted.connect(function () {
                box.visible = false
                isShowingDlg = false
                commitFrequency(plain.unitId, plain.channelId, plain.linked, corrected, applyToGroup)
                if (propertyEdit === -1 && editorAlive())
                    editor.focusRx()
            })
            box.rejected.connect(function () {
                if (propertyEdit === -1 && editorAlive())
                    editor.focusRx()
                box.visible = false
                isShowingDlg = false
                previousFreqLostFocus = settingQML.frequencyBlank
                if (editorAlive())
                    editor.showStored()
            })
        }
        var inGroup = settingQML.isMultiPointEnable && appController.chkNeedApplyFreqToAllMultiPoint(plain.unitId, rx) === true
        if (!inGroup) {
            askUpdate(false)
            return
        }
        var question = showConfirm(settingQML.ttChangeFrequency, settingQML.msChangeFreqRelateMultipoint)
        question.dialogWidth = 550 * widthScale
        isShowingDlg = true
        question.accepted.connect(function () {
            question.visible = false
            isShowingDlg = false
            askUpdate(true)
        })
        question.rejected.connect(function () {
            question.visible = false
            isShowingDlg = false
            previousFreqLostFocus = settingQML.frequencyBlank
            if (editorAlive())
                editor.showStored()
        })
    }

    // ---- Group and channel of a channel row ----
    function twoDigits(number) {
        return (number < 10 ? "0" : "") + number
    }

    // The group box: a name for the smaller series, the number for the
    // larger one, "--" without a group.
    // A channel's group as its box shows it. The Device Settings dialog marks a
    // group gone from the unit's table with "--"; the smaller series shows its
    // group codes, whether the channel holds the number or the code.
    function groupText(group, modelName) {
        if (group === settingQML.strBlank || group === "" || group === settingQML.defaultBlankSymbol)
            return settingQML.defaultBlankSymbol
        if (modelName !== settingQML.modelNameSeriesLark)
            return group
        if (settingQML.arrayGroupOfSeriLark.indexOf(group) >= 0)
            return group
        var name = settingQML.funcConvertIndexLarkToGroupName(group * 1 - 1)
        return name === undefined ? settingQML.defaultBlankSymbol : name
    }

    function groupEntryText(indexGroup, modelName) {
        if (modelName === settingQML.modelNameSeriesLark)
            return settingQML.funcConvertIndexLarkToGroupName(indexGroup)
        return twoDigits(indexGroup + 1)
    }

    function channelText(channel) {
        return (channel === settingQML.strBlank || channel === "") ? settingQML.defaultBlankSymbol : channel
    }

    // A group chosen for a channel of an unlinked unit: stored at once,
    // without a channel. A linked unit is told only with a channel.
    function commitGroupChoice(unitId, channelId, group) {
        var channel = findChannel(unitId, channelId)
        if (!channel)
            return
        channel.group = group
        channel.channel = settingQML.strBlank
    }

    // A confirmed group/channel choice: a linked unit is told (its record
    // follows the unit's answer); an unlinked unit's record takes it now.
    // No channel means the channel keeps its frequency outside any group.
    function commitGroupChannel(unitId, channelId, linked, group, channelNumber, frequency) {
        var channel = findChannel(unitId, channelId)
        if (linked) {
            if (channelNumber !== settingQML.strBlank)
                appController.changeChannelFrequencyFollowGroupChannel(unitId, channelId, group, channelNumber, frequency)
            else if (channel)
                appController.changeChannelFrequency(unitId, channelId, channel.frequency)
            return
        }
        if (!channel)
            return
        channel.group = group
        if (channelNumber !== settingQML.strBlank)
            channel.frequency = frequency
        channel.channel = channelNumber
    }

    // The confirmation of a channel picked in the channel menu. The answers
    // work on plain values taken now and reach the row only while it still
    // exists: the rows may be rebuilt while the box is open.
    function askGroupChannel(cell, plain) {
        var box = showConfirm(settingQML.ttChangeChannelIndex, settingQML.msConfirmUpdate)
        function cellAlive() {
            try {
                return cell !== null && cell.pendingChannel !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            commitGroupChannel(plain.unitId, plain.channelId, plain.linked, plain.group, plain.channel, plain.frequency)
            if (cellAlive())
                cell.endPending(true)
        })
        box.rejected.connect(function () {
            box.visible = false
            if (cellAlive())
                cell.endPending(false)
        })
        return box
    }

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
        return (linked && (!powered || !notification)) ? "#969696" : baseTextColor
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

    // ---- Identifier lists ----
    function idListRemove(list, id) {
        var items = String(list).split(":")
        var out = ""
        var removed = false
        for (var i = 0; i < items.length; ++i) {
            if (items[i] === "")
                continue
            if (items[i] == id) {
                removed = true
                continue
            }
            out += items[i] + ":"
        }
        return removed ? out : list
    }

    function publishSelection() {
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
    }

    function setAnchor(id) {
        idFirstShift = id
        typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
        indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
    }

    function movingEndTakesAnchor() {
        indexLastUpOrDown = indexFirstShift
        idLastUpOrDown = idFirstShift
        typeOfLastDevice = typeDeviceFirstShift
    }

    function makeLastDevice(id, index) {
        indexLastUpOrDown = index
        idLastUpOrDown = id
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    function selectAlone(id) {
        settingQML.iDDeviceSettingSelectedArray = id + ":"
        settingQML.arrayDeviceIDDelete = settingQML.iDDeviceSettingSelectedArray
        setAnchor(id)
    }

    function clearSelection() {
        isFocusTextInput = false
        indexFirstShift = -1
        idFirstShift = -1
        isAutoMatching = false
        typeDeviceFirstShift = ""
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
        typeOfLastDevice = ""
        settingQML.arrayDeviceIDDelete = ""
        settingQML.iDDeviceSettingSelectedArray = ""
        settingQML.selectingDeviceIndex = -1
    }

    // ---- Lookups ----
    function getIndexCategoryBaseName(nameCategory) {
        var model = lvDeviceListCategory.model
        for (var i = 0; i < lvDeviceListCategory.count; ++i) {
            if (model[i].categoryName === nameCategory)
                return i
        }
        return -1
    }

    function getIndexOfDeviceBaseID(idDeviceIn, indexCategoryIn) {
        console.debug("run getIndexOfDeviceBaseID with idDeviceIn = " + idDeviceIn + ", indexCategoryIn = " + indexCategoryIn)
        if (indexCategoryIn < 0 || indexCategoryIn >= lvDeviceListCategory.count)
            return -1
        var devices = lvDeviceListCategory.model[indexCategoryIn].subDevice
        for (var i = 0; i < devices.length; ++i) {
            if (devices[i].id == idDeviceIn)
                return i
        }
        return -1
    }

    function getIDOfDeviceBaseIndex(indexDeviceIn, indexCategoryIn) {
        console.debug("run getIDOfDeviceBaseIndex with indexDeviceIn = " + indexDeviceIn + ", indexCategoryIn = " + indexCategoryIn)
        if (indexCategoryIn < 0 || indexCategoryIn >= lvDeviceListCategory.count)
            return -1
        var devices = lvDeviceListCategory.model[indexCategoryIn].subDevice
        if (indexDeviceIn < 0 || indexDeviceIn >= devices.length)
            return -1
        return devices[indexDeviceIn].id
    }

    function _devicesOf(indexCategory) {
        if (indexCategory < 0 || indexCategory >= lvDeviceListCategory.count)
            return []
        return lvDeviceListCategory.model[indexCategory].subDevice
    }

    function _addRange(indexCategory, from, to) {
        var devices = _devicesOf(indexCategory)
        var out = ""
        for (var i = Math.max(0, from); i <= to && i < devices.length; ++i)
            out += devices[i].id + ":"
        return out
    }

    function getListShiftDeviceID(firstID, secondID, firstIndexCategory, secondIndexCategory) {
        console.debug("run getListShiftDeviceID with firstID = " + firstID + ", secondID = " + secondID
                      + ", firstIndexCategory = " + firstIndexCategory + ", secondIndexCategory = " + secondIndexCategory)
        var result = ""
        var i1, i2, k
        if (firstIndexCategory === secondIndexCategory) {
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            var lower = Math.min(i1, i2)
            var upper = Math.max(i1, i2)
            if (lower >= 0)
                result = _addRange(firstIndexCategory, lower, upper)
        } else if (firstIndexCategory < secondIndexCategory) {
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            if (i1 >= 0)
                result += _addRange(firstIndexCategory, i1, _devicesOf(firstIndexCategory).length - 1)
            for (k = firstIndexCategory + 1; k < secondIndexCategory; ++k)
                result += _addRange(k, 0, _devicesOf(k).length - 1)
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            result += _addRange(secondIndexCategory, 0, i2)
        } else {
            i2 = getIndexOfDeviceBaseID(secondID, secondIndexCategory)
            if (i2 >= 0)
                result += _addRange(secondIndexCategory, i2, _devicesOf(secondIndexCategory).length - 1)
            for (k = secondIndexCategory + 1; k < firstIndexCategory; ++k)
                result += _addRange(k, 0, _devicesOf(k).length - 1)
            i1 = getIndexOfDeviceBaseID(firstID, firstIndexCategory)
            if (i1 >= 0 && i1 < _devicesOf(firstIndexCategory).length)
                result += _addRange(firstIndexCategory, 0, i1)
        }
        console.debug("run getListShiftDeviceID with listIDDevice = " + result)
        return result
    }

    // ---- Matching rule ----
    function chkMatchingCondition(a_mac_address, a_modelBand, a_ip_address, a_deviceID,
                                  b_mac_address, b_modelBand, b_ip_address, b_deviceID) {
        // An address counts only when both sides know one: a found device
        // reported without a MAC must not match any unit whatever its model.
        if (a_mac_address !== "" && b_mac_address !== "" && a_mac_address === b_mac_address)
            return true
        if (a_modelBand !== b_modelBand)
            return false
        if (b_deviceID === "0" && (a_ip_address === b_ip_address || a_ip_address === ""))
            return true
        if (a_ip_address === "" || a_deviceID === "0") {
            if (a_ip_address === "" && a_deviceID === "0")
                return true
            return a_ip_address === b_ip_address || a_deviceID === b_deviceID
        }
        return a_ip_address === b_ip_address && a_deviceID === b_deviceID
    }

    // ---- Keyboard ----
    function _moveEndOnto(p) {
        if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, p)) {
            settingQML.arrayDeviceIDDelete = idListRemove(settingQML.arrayDeviceIDDelete, idLastUpOrDown)
            idLastUpOrDown = p
        } else {
            idLastUpOrDown = p
            settingQML.arrayDeviceIDDelete = settingQML.arrayDeviceIDDelete + p + ":"
        }
    }

    // The units shown, in display order (folded sections included).
    function allShownIds() {
        var out = ""
        for (var k = 0; k < lvDeviceListCategory.count; ++k)
            out += _addRange(k, 0, _devicesOf(k).length - 1)
        return out
    }

    function _selectAll() {
        settingQML.arrayDeviceIDDelete = allShownIds()
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
        if (settingQML.iDDeviceSettingSelectedArray !== "") {
            if (idFirstShift === -1) {
                isOutCtrA = true
                idFirstShift = Number(settingQML.getFirstIdChoosen(settingQML.arrayDeviceIDDelete))
                typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
            }
            isCtrA = true
            isCtrMouse = false
        }
        movingEndTakesAnchor()
    }

    function _requestDelete() {
        if (!deleteUnit.enabled)
            return
        windowMessage.arrayIDDeviceDelete = settingQML.arrayDeviceIDDelete
        windowMessage.visible = true
        windowMessage.raise()
        windowMessage.requestActivate()
    }

    function _shiftUp() {
        if (isCtrA) {
            movingEndTakesAnchor()
            if (idFirstShift !== -1 && String(idFirstShift) !== String(settingQML.getFirstIdChoosen(settingQML.arrayDeviceIDDelete))) {
                settingQML.arrayDeviceIDDelete = idFirstShift + ":"
                publishSelection()
                if (!isOutCtrA)
                    isCtrA = false
            }
        } else if (isCtrMouse) {
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            isCtrMouse = false
            movingEndTakesAnchor()
        }
        var c = getIndexCategoryBaseName(typeOfLastDevice)
        if (indexLastUpOrDown > 0) {
            if (c !== -1 && indexLastUpOrDown - 1 < _devicesOf(c).length) {
                indexLastUpOrDown = indexLastUpOrDown - 1
                _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c))
            }
        } else if (c > 0) {
            var n = _devicesOf(c - 1).length
            if (n > 0) {
                indexLastUpOrDown = n - 1
                _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c - 1))
            }
        }
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    function _shiftDown() {
        if (isCtrA) {
            isCtrA = false
            isOutCtrA = false
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            movingEndTakesAnchor()
        } else if (isCtrMouse) {
            settingQML.arrayDeviceIDDelete = idFirstShift + ":"
            publishSelection()
            movingEndTakesAnchor()
            isCtrMouse = false
        }
        typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
        var c = getIndexCategoryBaseName(typeOfLastDevice)
        if (c === -1)
            return
        var n = _devicesOf(c).length
        var moved = false
        if (indexLastUpOrDown < n - 1) {
            indexLastUpOrDown = indexLastUpOrDown + 1
            _moveEndOnto(getIDOfDeviceBaseIndex(indexLastUpOrDown, c))
            moved = true
        } else if (c < lvDeviceListCategory.count - 1 && _devicesOf(c + 1).length > 0) {
            indexLastUpOrDown = 0
            _moveEndOnto(getIDOfDeviceBaseIndex(0, c + 1))
            moved = true
        }
        if (moved)
            typeOfLastDevice = appController.getTypeOfDeviceFromID(idLastUpOrDown)
    }

    function processKeys(keyValue) {
        if (isFocusTextInput)
            return
        if (keyValue === settingQML.valueOfKeyControl) {
            keyTemp = settingQML.valueOfKeyControl
        } else if (keyValue === settingQML.valueOfKeyShift) {
            keyTemp = settingQML.valueOfKeyShift
            if (indexLastUpOrDown === -1)
                movingEndTakesAnchor()
        } else if (keyValue === settingQML.valueOfKeyA && keyTemp === settingQML.valueOfKeyControl) {
            _selectAll()
        } else if (keyValue === settingQML.valueOfKeyDelete || keyValue === settingQML.valueOfKeyBackSpace) {
            _requestDelete()
        } else if (keyValue === settingQML.valueOfKeyUp && keyTemp === settingQML.valueOfKeyShift) {
            _shiftUp()
        } else if (keyValue === settingQML.valueOfKeyDown && keyTemp === settingQML.valueOfKeyShift) {
            _shiftDown()
        }
        publishSelection()
    }

    function keyReleased(keyValue) {
        if (keyValue === settingQML.valueOfKeyControl || keyValue === settingQML.valueOfKeyShift)
            keyTemp = -1
    }

    // ---- Mouse selection on a row ----
    function _beginRowClick() {
        isAutoMatching = false
        isFocusTextInput = false
        mfBaseScreen.isDropMatchUnit = false
    }

    function rowLeftClick(id, index, modifiers) {
        _beginRowClick()
        if (modifiers & Qt.ControlModifier) {
            isCtrA = false
            isCtrMouse = true
            if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, id)) {
                settingQML.arrayDeviceIDDelete = idListRemove(settingQML.arrayDeviceIDDelete, id)
                if (settingQML.arrayDeviceIDDelete === "") {
                    settingQML.selectingDeviceIndex = -1
                    indexFirstShift = -1
                    idFirstShift = -1
                    indexLastUpOrDown = -1
                    idLastUpOrDown = -1
                    typeDeviceFirstShift = ""
                    typeOfLastDevice = ""
                } else {
                    indexFirstShift = index
                    idFirstShift = id
                    typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                    movingEndTakesAnchor()
                }
            } else {
                settingQML.arrayDeviceIDDelete = settingQML.arrayDeviceIDDelete + id + ":"
                setAnchor(id)
                movingEndTakesAnchor()
            }
        } else if (modifiers & Qt.ShiftModifier) {
            isCtrMouse = false
            if (indexFirstShift === -1) {
                idFirstShift = id
                indexFirstShift = index
                typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
                settingQML.arrayDeviceIDDelete = id + ":"
            } else if (idFirstShift === id) {
                settingQML.arrayDeviceIDDelete = id + ":"
            } else {
                settingQML.arrayDeviceIDDelete = getListShiftDeviceID(idFirstShift, id,
                        getIndexCategoryBaseName(typeDeviceFirstShift),
                        getIndexCategoryBaseName(appController.getTypeOfDeviceFromID(id)))
            }
            makeLastDevice(id, index)
        } else {
            setAnchor(id)
            settingQML.arrayDeviceIDDelete = id + ":"
            makeLastDevice(id, index)
            if (isCtrA)
                isCtrA = false
        }
        publishSelection()
    }

    // A right click on a row; answers whether the Device Setting menu opens.
    function rowRightClick(id) {
        _beginRowClick()
        if (settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, id)) {
            setAnchor(id)
        } else {
            settingQML.arrayDeviceIDDelete = id + ":"
            setAnchor(id)
            publishSelection()
        }
        if (settingQML.arrayDeviceIDDelete.trim().split(":").length > 1
                && appController.isSimilarModelBand(settingQML.arrayDeviceIDDelete))
            return appController.isDevicesEnable(settingQML.arrayDeviceIDDelete) === true
        return false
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
    function resetSelection() {
        typeDeviceFirstShift = ""
        indexFirstShift = -1
        idFirstShift = -1
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
        typeOfLastDevice = ""
        settingQML.arrayDeviceIDDelete = ""
        settingQML.selectingDeviceIndex = -1
        settingQML.iDDeviceSettingSelectedArray = ""
    }

    function refreshAnchor() {
        typeDeviceFirstShift = appController.getTypeOfDeviceFromID(idFirstShift)
        indexFirstShift = getIndexOfDeviceBaseID(idFirstShift, getIndexCategoryBaseName(typeDeviceFirstShift))
    }

    function onUnitsOfListChanged() {
        if (mfBaseScreen.lockUnmatchedDetected === false) {
            reloadPending = true
            return
        }
        reloadPending = false
        if (settingQML.currentTabSelect === 0) {
            console.debug("appController.deviceListCategory 3")
            loadCategoryModel(false, false)
            lvDeviceListCategory.forceActiveFocus()
        } else {
            console.debug("appController.deviceListCategory 4")
            loadCategoryModel(true, false)
        }
        if (isAddNewDevice) {
            isAddNewDevice = false
            var id = appController.getMaxIDOfDeviceList()
            // The counter moves on every call: only a listed unit is taken.
            if (id !== -1 && appController.getTypeOfDeviceFromID(id) !== "") {
                idFirstShift = id
                settingQML.iDDeviceSettingSelectedArray = id + ":"
                settingQML.arrayDeviceIDDelete = settingQML.iDDeviceSettingSelectedArray
            } else {
                settingQML.iDDeviceSettingSelectedArray = ""
                settingQML.arrayDeviceIDDelete = ""
            }
        }
        refreshAnchor()
        console.debug("selection " + settingQML.iDDeviceSettingSelectedArray + " anchor " + idFirstShift)
    }

    function onUnitsAddedOrDeleted() {
        if (settingQML.currentTabSelect !== 0)
            return
        console.debug("appController.deviceListCategory 5")
        loadCategoryModel(false, false)
        resetSelection()
        if (typeof windowAddUnit.stopAddUnit === "function")
            windowAddUnit.stopAddUnit()
    }

    function onProjectRefreshed() {
        resetSelection()
        rpListTag.model = appController.getTagList()
        console.debug("appController.deviceListCategory 7")
        loadCategoryModel(true, false)
        rbTagsAnd.checked = appController.getFilterTagDeviceListSpecial() === true
    }

    function refreshModes() {
        isLimitMode = appController.checkLimitMode()
        isOnlyMonitor = appController.checkOnlyMonitor()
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
        console.debug("autoMatchDeviceSignal " + idSrc + " -> " + idDes)
        idSelecting = idDes
        needMovePosAutoMatchingPopup(idSrc, idDes, desType)
        console.debug("idSelecting " + idSelecting + " isAutoMatching " + isAutoMatching)
    }

    function onDeviceDiscovered() {
        console.debug("onDeviceOfUnmatchedDeviceDetectedFromLibraryChanged MFDeviceListTab")
        if (settingQML.currentTabSelect === 0 && windowUnmatchedDetectedDevice.visible == false) {
            windowUnmatchedDetectedDevice.visible = true
            windowUnmatchedDetectedDevice.raise()
            windowUnmatchedDetectedDevice.requestActivate()
        }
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

    // A file named more units or tags than the project holds: one message each.
    function onDevicesLeftOut(count) {
        var text = settingQML.msDevicesLeftOut.arg(count).arg(appController.maxNUMBEROFDEVICE())
        var box = showMessage(settingQML.ttError, text)
        box.accepted.connect(function () { box.visible = false })
    }

    function onTagsNotAdded(tagNames) {
        var box = showMessage(settingQML.ttError, settingQML.msTagsNotAdded.arg(tagNames))
        box.accepted.connect(function () { box.visible = false })
    }

    // ---- Boxes ----
    // A confirmation box of the tab, shown at once. The caller connects
    // accepted (and rejected) and hides the box there; the box then frees
    // the tab's buttons and goes away by itself.
    function showConfirm(title, message) {
        var box = confirmDialog.createObject(mfBaseScreen)
        box.title = title
        box.message = message
        isDlMsgShowing = true
        lastBox = box
        return box
    }

    function showMessage(title, message) {
        var box = messageDialog.createObject(mfBaseScreen)
        box.title = title
        box.message = message
        lastBox = box
        return box
    }

    // ---- Tag filter bar and buttons ----
    function chooseFilterAnd(andMode) {
        if (andMode)
            console.debug("onClicked 01")
        isFocusTextInput = false
        appController.setAndFilterTags(andMode)
        rbTagsAnd.checked = andMode
        if (andMode)
            isAutoMatching = false
    }

    function toggleTagFilter(tag) {
        console.debug("onClicked 03")
        isAutoMatching = false
        isFocusTextInput = false
        tag.tagSelected = !tag.tagSelected
        console.debug("appController.deviceListCategory 8")
        loadCategoryModel(false, false)
    }

    function openTagsWindow() {
        console.debug("onClicked 04")
        isAutoMatching = false
        isFocusTextInput = false
        windowTags.visible = true
        windowTags.raise()
        windowTags.requestActivate()
    }

    function clickDeleteUnit() {
        isAutoMatching = false
        isFocusTextInput = false
        console.debug("onClicked 36")
        windowMessage.arrayIDDeviceDelete = settingQML.arrayDeviceIDDelete
        windowMessage.visible = true
        windowMessage.raise()
        windowMessage.requestActivate()
    }

    function clickAddUnit() {
        isAutoMatching = false
        isFocusTextInput = false
        console.debug("onClicked 37")
        windowAddUnit.unitOrChannel = 1
        windowAddUnit.visible = true
        windowAddUnit.raise()
        windowAddUnit.requestActivate()
        bgAddUnit.activeMouseHovered = false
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
        function onRefreshProjectWhenNewProject() { recContent.refreshModes() }
        function onRefreshOpenProjectChanged() { recContent.refreshModes() }
        function onRefreshSwitchToFullMode() { recContent.refreshModes() }
        function onSummarizeDeviceByMPChanged() {
            console.debug("appController.deviceListCategory 6")
            recContent.loadCategoryModel(false, true)
        }
        function onInfoDeviceChanged() {
            console.debug("appController.deviceListCategory 9")
            recContent.loadCategoryModel(true, false)
        }
        function onTagListImportChanged() {
            rpListTag.model = appController.getTagList()
            console.debug("appController.deviceListCategory 8")
            recContent.loadCategoryModel(true, false)
        }
        function onTagListChanged() { rpListTag.model = appController.getTagList() }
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
        function onLanguageChanged() { recContent.changeTranslator() }
        function onAddFailedBecauseOfMaxDeviceReached() { recContent.onDeviceLimitReached() }
        function onDevicesLeftOut(count) { recContent.onDevicesLeftOut(count) }
        function onTagsNotAdded(tagNames) { recContent.onTagsNotAdded(tagNames) }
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

    // ---- Found devices dragged onto the list ----
    // The drag text of a found device: id, kind, model and band, IP,
    // category, MAC, device ID. Model and band may hold ":", so the fields
    // after it are taken from the end. Null for anything else.
    function parseDragText(text) {
        if (text === undefined || text === null)
            return null
        var parts = String(text).split(":")
        if (parts.length < 7)
            return null
        var n = parts.length
        var fields = {
            id: parts[0], kind: parts[1], modelBand: parts.slice(2, n - 4).join(":"), ip: parts[n - 4],
            category: parts[n - 3], mac: parts[n - 2], deviceId: parts[n - 1]
        }
        if (fields.kind !== "new" && fields.kind !== "matched")
            return null
        if ([settingQML.category_wireless_microphones, settingQML.category_battery_charger,
             settingQML.category_in_ear_monitor].indexOf(fields.category) < 0)
            return null
        if (!/^\d+$/.test(fields.id) || !/^\d+$/.test(fields.deviceId))
            return null
        fields.id = Number(fields.id)
        return fields
    }

    function dragAccepted(text) {
        return mfBaseScreen.isShowModalWindow <= 0 && settingQML.isMovingDeviceToDevTab === true
                && text !== undefined && text !== null && String(text) !== ""
    }

    // Whether the found device may be linked to the row's unit.
    function rowLinkable(row, f) {
        var facts = row.dropFacts()
        return facts.unlinked && chkMatchingCondition(facts.mac, facts.modelBand, facts.ip, facts.idText,
                                                       f.mac, f.modelBand, f.ip, f.deviceId)
    }

    function rowDragEnter(row, text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f)
            return
        var list = row.dropList()
        list.modelBandDrag = f.modelBand
        list.macAddress = f.mac
        list.deviceID = Number(f.deviceId)
        if (f.kind !== "new") {
            row.showDropHighlight(true)
            list.ipAdressDrag = f.ip
            row.dropSection().categoryDrag = f.category
        }
    }

    function rowDragMove(row, text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f)
            return
        isAutoMatching = false
        if (row.dropFacts().categoryName !== f.category) {
            appController.changeDragCursorToHand(false)
            return
        }
        var linkable = rowLinkable(row, f)
        if (f.kind !== "new") {
            appController.changeDragCursorToHand(linkable)
            return
        }
        appController.changeDragCursorToHand(linkable)
        row.showPreview(!linkable)
        row.showDropHighlight(linkable)
    }

    function rowDragExit(row) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return
        row.showDropHighlight(false)
        var list = row.dropList()
        list.modelBandDrag = ""
        list.ipAdressDrag = ""
        list.macAddress = ""
        list.deviceID = 0
        list.newDeviceDrag = false
        row.dropSection().categoryDrag = ""
        row.showPreview(false)
    }

    // A drop on a row; answers whether the drop is taken.
    function rowDrop(row, text, action, previewShown) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return false
        var list = row.dropList()
        list.modelBandDrag = ""
        list.ipAdressDrag = ""
        list.macAddress = ""
        list.deviceID = 0
        list.newDeviceDrag = false
        row.showPreview(false)
        if (!dragAccepted(text))
            return false
        var f = parseDragText(text)
        if (!f)
            return false
        row.showDropHighlight(false)
        isAutoMatching = false
        if (appController.isDraggingDevicePowerON() !== true) {
            showOfflineWarning()
            return false
        }
        if (action !== Qt.MoveAction && action !== Qt.CopyAction)
            return false
        var facts = row.dropFacts()
        // Before any call that adds a unit: the list is rebuilt then, and the
        // row with it.
        row.raiseMainWindow()
        if (facts.categoryName !== f.category) {
            isAddNewDevice = true
            appController.dragAddNewDeviceToDeviceList(f.id, -1)
        } else if (f.kind === "new" && previewShown) {
            isAddNewDevice = true
            appController.dragAddNewDeviceToDeviceList(f.id, facts.unitId)
        } else if (rowLinkable(row, f)) {
            if (f.kind === "new")
                idSelecting = facts.unitId
            mfBaseScreen.isDropMatchUnit = true
            row.dropSection().categoryDrag = f.category
            list.idDeviceDrag = f.id
            list.idDeviceDragReceive = facts.unitId
        }
        return true
    }

    function showOfflineWarning() {
        var box = messageDialogBS.createObject(mfBaseScreen)
        box.title = settingQML.ttWarning
        box.message = settingQML.msDeviceOffline
        isShowingDlg = true
        isDlMsgShowing = true
        lastBox = box
        box.accepted.connect(function () {
            box.visible = false
            isShowingDlg = false
            isDlMsgShowing = false
            box.destroy()
        })
    }

    function blankDragEnter(text) {
        if (!dragAccepted(text))
            return
        var f = parseDragText(text)
        if (!f || f.kind !== "new")
            return
        devicePreviewInFillBlank.visible = true
        appController.changeDragCursorToHand(false)
    }

    function blankDragExit() {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return
        devicePreviewInFillBlank.visible = false
    }

    // A drop below the rows; answers whether the drop is taken.
    function blankDrop(text, action) {
        if (mfBaseScreen.isShowModalWindow > 0 || settingQML.isMovingDeviceToDevTab !== true)
            return false
        devicePreviewInFillBlank.visible = false
        if (!dragAccepted(text))
            return false
        if (action !== Qt.MoveAction && action !== Qt.CopyAction)
            return false
        var f = parseDragText(text)
        if (!f)
            return false
        if (f.kind === "new") {
            if (appController.isDraggingDevicePowerON() === true) {
                isAddNewDevice = true
                appController.dragAddNewDeviceToDeviceList(f.id, -1)
            } else {
                showOfflineWarning()
            }
        }
        mfBaseScreen.raise()
        mfBaseScreen.requestActivate()
        return true
    }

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
            var box = messageDialogBS.createObject(mfBaseScreen)
            box.title = qsTr("Error")
            box.message = messages[errCode]
            box.dialogWidth = 500 * widthScale
            lastBox = box
            box.accepted.connect(function () {
                box.visible = false
                isDlMsgShowing = false
                isShowingDlg = false
                box.destroy()
                try {
                    combo.updateMPName()
                } catch (e) {
                    console.debug("the channel row was rebuilt meanwhile")
                }
            })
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

    // ---- Link and unlink menus ----
    // A choice in a unit's "Retain Settings Of :" menu, confirmed first.
    function chooseLinkSetting(choice, menu, unitId, receiveId, dragId) {
        if (mfBaseScreen.isShowModalWindow > 0)
            return
        var box = showConfirm(settingQML.confirmSureMatching_title, settingQML.confirmSure)
        box.accepted.connect(function () {
            box.visible = false
            mfBaseScreen.isDropMatchUnit = false
            isFocusTextInput = false
            lvDeviceListCategory.forceActiveFocus()
            setAnchor(unitId)
            appController.updateAutoMatchedDevice(receiveId, dragId, true, choice, isAutoMatching, autoMatchingDeviceType)
            settingQML.arrayDeviceIDDelete = unitId + ":"
            settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
            isAutoMatching = false
            idSelecting = -1
            menu.close()
        })
        box.rejected.connect(function () { box.visible = false })
    }

    function unlinkUnit(unitId) {
        isAutoMatching = false
        isFocusTextInput = false
        appController.unmatchDevice(unitId)
        setAnchor(unitId)
        settingQML.arrayDeviceIDDelete = unitId + ":"
        settingQML.iDDeviceSettingSelectedArray = settingQML.arrayDeviceIDDelete
    }

    // ---- Layout ----
    Rectangle {
        id: tagList
        objectName: "tagList"
        anchors.top: parent.top
        width: parent.width
        height: heightFunctionsArea
        color: "transparent"

        Text {
            id: txtHeaderTagList
            objectName: "txtHeaderTagList"
            anchors.left: parent.left
            anchors.leftMargin: 6 * widthScale
            height: parent.height / 3
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: largeFontSize * 1.2
            text: "#tags"

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                onEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
                onExited: settingQML.setNaviddefault()
            }
        }

        Rectangle {
            id: filterTagAndOr
            objectName: "filterTagAndOr"
            x: txtHeaderTagList.x + txtHeaderTagList.width + 15 * widthScale
            y: 0
            width: parent.width / 2
            height: 25 * widthScale
            color: "transparent"

            Row {
                anchors.fill: parent

                RadioButton {
                    id: rbTagsAnd
                    objectName: "rbTagsAnd"
                    height: parent.height
                    checked: true
                    text: "and"
                    indicator: Rectangle {
                        x: rbTagsAnd.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * heightScale
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2 * widthScale
                        border.color: "#ffffff"
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width * 2 / 5
                            height: width
                            radius: width / 2
                            color: "#ffffff"
                            visible: rbTagsAnd.checked
                        }
                    }
                    contentItem: Text {
                        leftPadding: rbTagsAnd.indicator.width + rbTagsAnd.spacing
                        text: rbTagsAnd.text
                        color: baseTextColor
                        font.pixelSize: normalFontSize * 1.2
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                    }
                    MouseArea {
                        objectName: "maTagsAnd"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
                        onExited: settingQML.setNaviddefault()
                        onClicked: chooseFilterAnd(true)
                    }
                }

                RadioButton {
                    id: rbTagsOr
                    objectName: "rbTagsOr"
                    height: parent.height
                    checked: !rbTagsAnd.checked
                    text: "or"
                    indicator: Rectangle {
                        x: rbTagsOr.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * heightScale
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 2 * widthScale
                        border.color: "#ffffff"
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width * 2 / 5
                            height: width
                            radius: width / 2
                            color: "#ffffff"
                            visible: rbTagsOr.checked
                        }
                    }
                    contentItem: Text {
                        leftPadding: rbTagsOr.indicator.width + rbTagsOr.spacing
                        text: rbTagsOr.text
                        color: baseTextColor
                        font.pixelSize: normalFontSize * 1.2
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                    }
                    MouseArea {
                        objectName: "maTagsOr"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
                        onExited: settingQML.setNaviddefault()
                        onClicked: chooseFilterAnd(false)
                    }
                }

                Rectangle {
                    width: 6 * widthScale
                    height: 18 * heightScale
                    color: "transparent"
                }

                Button {
                    id: selectTag
                    objectName: "selectTag"
                    y: 4 * heightScale
                    width: 42 * widthScale
                    height: 18 * heightScale
                    enabled: !isLimitMode && !isDlMsgShowing
                    opacity: isLimitMode ? 0.3 : 1
                    padding: 0
                    background: Rectangle {
                        id: bgSelectTag
                        objectName: "bgSelectTag"
                        color: "transparent"
                        radius: 3 * widthScale
                        border.width: 1 * widthScale
                        border.color: baseTextColor

                        MouseArea {
                            objectName: "maSelectTag"
                            anchors.fill: parent
                            enabled: !isDlMsgShowing
                            hoverEnabled: !isLimitMode && !isDlMsgShowing
                            onEntered: bgSelectTag.color = "#536066"
                            onExited: bgSelectTag.color = "transparent"
                            onClicked: openTagsWindow()
                        }
                    }
                    contentItem: Text {
                        id: txtSelectTag
                        text: subBtnAddTag
                        color: baseTextColor
                        font.pixelSize: normalFontSize * 1.2
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        Rectangle {
            id: recTag
            objectName: "recTag"
            x: 5 * widthScale
            y: filterTagAndOr.y + filterTagAndOr.height
            width: parent.width - 10 * widthScale
            height: 50 * heightScale
            radius: 3 * widthScale
            color: "#202a32"
            clip: true

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                onEntered: settingQML.setNaviWindow(settingQML.naviTagAreaEng)
                onExited: settingQML.setNaviddefault()
            }

            Flickable {
                id: flickTagList
                objectName: "flickTagList"
                width: recTag.width
                height: 50 * heightScale
                anchors.verticalCenter: parent.verticalCenter
                contentHeight: tag.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Flow {
                    id: tag
                    objectName: "tag"
                    x: 10 * widthScale
                    width: flickTagList.width - 30 * widthScale
                    spacing: 10 * widthScale
                    clip: true

                    Repeater {
                        id: rpListTag
                        objectName: "rpListTag"
                        model: appController.getTagList()

                        delegate: Rectangle {
                            id: chipTag
                            objectName: "chipTag_" + modelData.tagID
                            color: "transparent"
                            height: 18 * heightScale
                            width: colorItem.width + txtTagText.width + 20 * widthScale

                            Rectangle {
                                id: recTagItemContent
                                anchors.fill: parent
                                color: modelData.tagColor
                                radius: 2 * widthScale

                                Rectangle {
                                    x: colorItem.width
                                    width: parent.width - colorItem.width
                                    height: parent.height
                                    color: "white"
                                    radius: recTagItemContent.radius
                                }

                                Rectangle {
                                    id: colorItem
                                    x: recTagItemContent.radius
                                    width: chipTag.height - recTagItemContent.radius
                                    height: parent.height
                                    color: modelData.tagColor
                                }

                                Text {
                                    id: txtTagText
                                    objectName: "txtTagText"
                                    x: colorItem.x + colorItem.width + 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    font.pixelSize: normalFontSize
                                    text: modelData.tagName
                                }
                            }

                            Rectangle {
                                id: recTagItemBackground
                                objectName: "recTagItemBackground"
                                anchors.fill: parent
                                color: "#80000000"
                                radius: recTagItemContent.radius
                                visible: modelData.tagSelected
                            }

                            MouseArea {
                                objectName: "maChip"
                                anchors.fill: parent
                                enabled: !isDlMsgShowing
                                onClicked: toggleTagFilter(modelData)
                            }
                        }
                    }
                }
            }

            CustomScrollbar {
                id: csTagListScrollbar
                objectName: "csTagListScrollbar"
                flickable: flickTagList
                handleSize: 10 * widthScale
                colorBackScrollBar: "#202a32"
                visible: true
            }
        }
    }

    Rectangle {
        id: deviceList
        objectName: "deviceList"
        x: 5 * widthScale
        y: tagList.y + tagList.height
        width: parent.width - 2 * x
        height: parent.height - tagList.height
        color: "transparent"
        clip: true
        border.width: 1 * widthScale
        border.color: "#192126"
        radius: 3 * widthScale

        CustomScrollbar {
            id: csUnitList
            objectName: "csUnitList"
            z: 2
            flickable: flkdeviceList
            handleSize: 15 * widthScale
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
                return baseRowHeight + (isCategoryShown(categoryName) ? baseSmallRowHeight + 1 * heightScale : 0)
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
                focus: true

                Keys.onPressed: processKeys(event.key)
                Keys.onReleased: keyRelease(event)
                onKeyRelease: keyReleased(event.key)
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

                delegate: Rectangle {
                    id: categoryItem
                    objectName: "categoryItem_" + categoryName
                    property string categoryName: modelData.categoryName
                    readonly property bool placed: y > 0 || index === 0
                    property string categoryDrag: ""

                    width: widthContent
                    height: isCategoryShown(modelData.categoryName) === true
                            ? recCategoryHeader.height + recCategoryContent.height : recCategoryHeader.height
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recCategoryHeader
                        objectName: "recCategoryHeader"
                        width: parent.width
                        height: baseRowHeight
                        color: "#202a32"

                        Text {
                            id: txtCategoryHeader
                            objectName: "txtCategoryHeader"
                            anchors.centerIn: parent
                            color: baseTextColor
                            font.pixelSize: largeFontSize
                            text: categoryHeaderText(categoryItem.categoryName)
                        }

                        Image {
                            id: imgToogleCategory
                            objectName: "imgToogleCategory"
                            height: parent.height * 3 / 5
                            width: height
                            anchors.verticalCenter: parent.verticalCenter
                            x: txtCategoryHeader.x + txtCategoryHeader.width + 5 * widthScale
                            fillMode: Image.PreserveAspectFit
                            source: isCategoryShown(categoryItem.categoryName) ? "qrc:/resource/SortUpIcon_Selected.png"
                                                                                : "qrc:/resource/SortDownIcon_Selected.png"

                            MouseArea {
                                objectName: "maToggleCategory"
                                anchors.fill: parent
                                enabled: !isDlMsgShowing
                                onClicked: {
                                    forceActiveFocus()
                                    toggleCategory(categoryItem.categoryName)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recCategoryContent
                        objectName: "recCategoryContent"
                        y: recCategoryHeader.y + recCategoryHeader.height
                        width: widthContent
                        height: deviceListHeader.height + lvDeviceList.height
                        color: "transparent"

                        Rectangle {
                            id: deviceListHeader
                            objectName: "deviceListHeader"
                            z: 3
                            width: widthContent
                            height: baseSmallRowHeight + deviceListHeaderLine.height
                            color: "#202a32"
                            clip: true

                            Rectangle {
                                id: deviceListHeaderLine
                                width: deviceListHeader.width
                                height: 1 * heightScale
                                color: "#29363f"
                            }

                            Row {
                                id: rowListviewHeaderDevice
                                objectName: "rowListviewHeaderDevice"
                                y: deviceListHeaderLine.height
                                height: baseSmallRowHeight
                                clip: true

                                function resizeDone() {
                                    forceLayout()
                                    widthContentDevice = implicitWidth
                                }

                                CustomResizeHeader {
                                    id: headerColumnToggle
                                    objectName: "headerColumnToggle"
                                    text: ""
                                    width: widthColumnToggle
                                    minimumWidth: minWidthColumnToggle
                                    itemColor: "#29363f"
                                    height: parent.height
                                    onSeperatorMoved: {
                                        widthColumnToggle = resizedWidth(widthColumnToggle, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnIdentify
                                    objectName: "headerColumnIdentify"
                                    text: subIdentify
                                    width: widthColumnIdentify * 1.2
                                    minimumWidth: minWidthColumnIdentify
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    onSeperatorMoved: {
                                        widthColumnIdentify = resizedWidth(widthColumnIdentify, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnStatusIcon
                                    objectName: "headerColumnStatusIcon"
                                    text: subStatus
                                    width: widthColumnStatusIcon
                                    minimumWidth: minWidthColumnStatusIcon
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    onSeperatorMoved: {
                                        widthColumnStatusIcon = resizedWidth(widthColumnStatusIcon, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnModelName
                                    objectName: "headerColumnModelName"
                                    text: subModelBand
                                    width: widthColumnModelName
                                    minimumWidth: minWidthColumnModelName
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    haveSortImage: true
                                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceModelBand)
                                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceModelBand) ? 1 : 2
                                    onSeperatorMoved: {
                                        widthColumnModelName = resizedWidth(widthColumnModelName, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                    onHeaderClick: {
                                        forceActiveFocus()
                                        sortHeaderClicked(settingQML.deviceModelBand, sorted, modelData.categoryName)
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnId
                                    objectName: "headerColumnId"
                                    text: subID
                                    width: widthColumnId
                                    minimumWidth: minWidthColumnId
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    haveSortImage: true
                                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceID)
                                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceID) ? 1 : 2
                                    onSeperatorMoved: {
                                        widthColumnId = resizedWidth(widthColumnId, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                    onHeaderClick: {
                                        forceActiveFocus()
                                        sortHeaderClicked(settingQML.deviceID, sorted, modelData.categoryName)
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnIPAddress
                                    objectName: "headerColumnIPAddress"
                                    text: subIPAdress
                                    width: settingQML.isMultiPointEnable === true ? widthColumnIPAddress + widthColumnMultipoint
                                                                                 : widthColumnIPAddress
                                    minimumWidth: minWidthColumnIPAddress
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    haveSortImage: true
                                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceIpAddress)
                                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceIpAddress) ? 1 : 2
                                    onSeperatorMoved: {
                                        widthColumnIPAddress = resizedWidth(widthColumnIPAddress, minimumWidth, movement)
                                        rowListviewHeaderDevice.resizeDone()
                                    }
                                    onHeaderClick: {
                                        forceActiveFocus()
                                        sortHeaderClicked(settingQML.deviceIpAddress, sorted, modelData.categoryName)
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnMultipointDV
                                    objectName: "headerColumnMultipointDV"
                                    text: subMultipoint
                                    width: 0
                                    visible: settingQML.isMultiPointEnable
                                    minimumWidth: widthColumnMultipoint
                                    itemColor: "#29363f"
                                    height: parent.height
                                    onVisibleChanged: {
                                        widthContentDevice = headerColumnTag.width + widthColumnToggle + widthColumnIdentify
                                                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                                                + widthColumnIPAddress + width
                                    }
                                }

                                CustomResizeHeader {
                                    id: headerColumnTag
                                    objectName: "headerColumnTag"
                                    text: subTagsHead
                                    resizable: false
                                    fontSizeHeader: normalFontSize * 1.2
                                    itemColor: "#29363f"
                                    height: parent.height
                                    width: Math.max(widthColumnTag, deviceList.width - widthColumnToggle - widthColumnIdentify
                                                    - widthColumnStatusIcon - widthColumnModelName - widthColumnId
                                                    - widthColumnIPAddress - headerColumnMultipointDV.width) - 15
                                    onWidthChanged: {
                                        widthContentDevice = width + widthColumnToggle + widthColumnIdentify
                                                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                                                + headerColumnIPAddress.width + headerColumnMultipointDV.width + 25
                                    }
                                }
                            }
                        }

                        ListView {
                            id: lvDeviceList
                            objectName: "lvDeviceList_" + categoryName
                            property string categoryName: modelData.categoryName
                            property int idDeviceDrag: 0
                            property int idDeviceDragReceive: 0
                            property string modelBandDrag: ""
                            property string ipAdressDrag: ""
                            property string macAddress: ""
                            property int deviceID: 0
                            property bool newDeviceDrag: false
                            property bool isMoving: false
                            property bool isautoMatchinglv: isAutoMatching

                            y: deviceListHeader.y + deviceListHeader.height
                            width: widthContent
                            height: contentHeight
                            interactive: false
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: modelData.subDevice

                            onMovementStarted: isMoving = true
                            onMovementEnded: isMoving = false
                            onIsautoMatchinglvChanged: {
                                if (isautoMatchinglv)
                                    handOverAutoMatch(categoryItem, lvDeviceList)
                            }

                            delegate: Item {
                                id: deviceMainParentRec
                                objectName: "deviceMainParentRec_" + modelData.id
                                // Shown while a found device dragged over the
                                // row would be added beside it.
                                property bool previewShown: false

                                width: lvDeviceList.width
                                height: rowHeightFor(modelData.isSimple, modelData.channelsList.length)
                                        + (previewShown ? baseRowHeight : 0)

                                Connections {
                                    target: recContent
                                    function onNeedMovePosAutoMatchingPopup(idSrc, idDes, desType) {
                                        if (idDes !== modelData.id)
                                            return
                                        scrollToAutoMatch(idSrc, idDes, desType, deviceMainItem.itemYInFlickable)
                                    }
                                }

                                Item {
                                    id: deviceMainItem
                                    objectName: "deviceMainItem"
                                    anchors.fill: parent
                                    property real itemYInFlickable: categoryItem.y
                                                                    + flkdeviceList.getCategoryHeaderHeight(categoryItem.categoryName)
                                                                    + deviceMainParentRec.y

                                    // A row (and its category) is created at y 0 and
                                    // placed by its list afterwards: only a placed row
                                    // asks whether it is on screen.
                                    readonly property bool placed: (deviceMainParentRec.y > 0 || index === 0)
                                                                   && categoryItem.placed

                                    Loader {
                                        id: deviceMainLoader
                                        objectName: "deviceMainLoader"
                                        anchors.fill: parent
                                        sourceComponent: deviceMainItem.placed
                                                         && rowLoadWanted(deviceMainItem.itemYInFlickable, deviceMainItem.height,
                                                                       categoryItem.categoryName, modelData.id,
                                                                       flkdeviceList.contentY, flkdeviceList.height)
                                                         ? deviceMainComponent : undefined
                                    }

                                    Component {
                                        id: deviceMainComponent

                                        Rectangle {
                                            id: deviceMain
                                            objectName: "deviceMain_" + modelData.id
                                            property var delegateMainWindow: mfBaseScreen
                                            property int itemIndex: index
                                            property bool listViewMoving: lvDeviceList.isMoving
                                            property var itemChannels: modelData.channelsList
                                            property var deviceIDOfChannel: modelData.id
                                            property int tempSelectDeviceIndex: settingQML.selectingDeviceIndex
                                            property bool matchingStatus: modelData.matchedStatus
                                            property var itemGroupChannel: modelData.groupChannelItem
                                            property string macAddress: modelData.macAddress
                                            property bool subDevicePowerStatus: modelData.devicePowerStatus
                                            property bool subRemoteNotification: modelData.remoteNotification
                                            property bool isSimple: modelData.isSimple
                                            // The Device Setting menu while it is open.
                                            property var openMenu: null
                                            readonly property color textColor: rowTextColor(matchingStatus, subDevicePowerStatus,
                                                                                            subRemoteNotification)

                                            color: unitBackgroundColor
                                            clip: false
                                            z: 0

                                            // What the drop handling reads and changes on the row.
                                            function dropFacts() {
                                                return { unitId: modelData.id, categoryName: categoryItem.categoryName,
                                                         unlinked: imgItemMatchedStatus.source == "qrc:/resource/UnPlugIcon.png",
                                                         mac: String(deviceMain.macAddress).trim(),
                                                         modelBand: textItemColumnModelBand.text.trim(),
                                                         ip: textItemColumnIPAddress.text.trim(), idText: textItemColumnID.text.trim() }
                                            }
                                            function dropList() { return lvDeviceList }
                                            function dropSection() { return categoryItem }
                                            function showDropHighlight(shown) { recHighlightDeviceMain.visible = shown }
                                            function showPreview(shown) { deviceMainParentRec.previewShown = shown }
                                            function previewVisible() { return deviceMainParentRec.previewShown }
                                            function raiseMainWindow() {
                                                delegateMainWindow.raise()
                                                delegateMainWindow.requestActivate()
                                            }

                                            // The Unlink menu while it is open.
                                            property var unlinkMenu: null

                                            function openUnlinkMenu(x, y) {
                                                unlinkMenu = cpnRecUnmatch.createObject(recItemColumnStatusIcon, { x: x, y: y })
                                                unlinkMenu.open()
                                            }

                                            // A right click at (x, y) of the row: the selection, then
                                            // the Device Setting menu there when the units allow it.
                                            function rightClicked(x, y) {
                                                var menu = cpnMenuDeviceSetting.createObject(deviceMain, { x: x, y: y })
                                                if (rowRightClick(modelData.id)) {
                                                    openMenu = menu
                                                    menu.open()
                                                } else {
                                                    menu.destroy()
                                                }
                                            }
                                            height: device.height + (isSimple ? 0 : channel.height)
                                                    + (devicePreview.visible ? devicePreview.height : 0)

                                            MouseArea {
                                                id: mouseAreaDeviceMain
                                                objectName: "mouseAreaDeviceMain"
                                                anchors.fill: parent
                                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                                enabled: !isDlMsgShowing
                                                hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                onClicked: {
                                                    forceActiveFocus()
                                                    if (mouse.button === Qt.RightButton) {
                                                        deviceMain.rightClicked(mouse.x, mouse.y)
                                                    } else {
                                                        rowLeftClick(modelData.id, index, mouse.modifiers)
                                                    }
                                                }
                                                onEntered: rowHint(deviceMain.subRemoteNotification, deviceMain.matchingStatus,
                                                                   deviceMain.subDevicePowerStatus)
                                                onExited: settingQML.setNaviddefault()
                                            }

                                            Component {
                                                id: cpnMenuDeviceSetting

                                                Menu {
                                                    id: menuDeviceSetting
                                                    objectName: "menuDeviceSetting"
                                                    width: btnDeviceSettingPopup.width + 10 * widthScale
                                                    height: baseSmallRowHeight
                                                    onClosed: {
                                                        if (deviceMain.openMenu === menuDeviceSetting)
                                                            deviceMain.openMenu = null
                                                        destroy()
                                                    }
                                                    background: Rectangle {
                                                        color: "transparent"
                                                        radius: 3 * widthScale
                                                    }

                                                    padding: 0

                                                    MenuItem {
                                                        height: baseSmallRowHeight
                                                        padding: 0
                                                        background: null
                                                        contentItem: Button {
                                                            id: btnDeviceSettingPopup
                                                            objectName: "btnDeviceSettingPopup"
                                                            height: baseSmallRowHeight
                                                            leftPadding: 10 * widthScale
                                                            rightPadding: 10 * widthScale
                                                            text: subDeviceSetting
                                                            font.pixelSize: normalFontSize
                                                            enabled: !isLimitMode && !isDlMsgShowing
                                                            hoverEnabled: enabled
                                                            background: Rectangle {
                                                                radius: 3 * widthScale
                                                                color: btnDeviceSettingPopup.hovered ? "#d3e0ee" : "white"
                                                            }
                                                            onClicked: {
                                                                menuDeviceSetting.close()
                                                                openDeviceSetting()
                                                            }
                                                        }
                                                    }

                                                    Connections {
                                                        target: flkdeviceList
                                                        function onMovementStarted() {
                                                            if (menuDeviceSetting.visible)
                                                                menuDeviceSetting.close()
                                                        }
                                                        function onDraggingChanged() {
                                                            if (flkdeviceList.dragging && menuDeviceSetting.visible)
                                                                menuDeviceSetting.close()
                                                        }
                                                    }
                                                }
                                            }

                                            Component {
                                                id: cpnRecUnmatch

                                                Menu {
                                                    id: recUnmatch
                                                    objectName: "recUnmatch"
                                                    width: 75 * widthScale
                                                    height: baseSmallRowHeight
                                                    padding: 0
                                                    onClosed: {
                                                        if (deviceMain.unlinkMenu === recUnmatch)
                                                            deviceMain.unlinkMenu = null
                                                        destroy()
                                                    }
                                                    background: Rectangle {
                                                        color: "white"
                                                        radius: 3 * widthScale
                                                    }

                                                    MenuItem {
                                                        height: baseSmallRowHeight
                                                        padding: 0
                                                        background: null
                                                        contentItem: Button {
                                                            id: btnUnMatchPopup
                                                            objectName: "btnUnMatchPopup"
                                                            width: 75 * widthScale
                                                            height: baseSmallRowHeight
                                                            text: subUnMatch
                                                            font.pixelSize: normalFontSize
                                                            hoverEnabled: true
                                                            enabled: !isDlMsgShowing
                                                            background: Rectangle {
                                                                color: "white"
                                                                radius: 3 * widthScale
                                                            }
                                                            onClicked: {
                                                                forceActiveFocus()
                                                                var unitId = device.idDevice
                                                                recUnmatch.close()
                                                                unlinkUnit(unitId)
                                                            }
                                                        }
                                                    }

                                                    Connections {
                                                        target: flkdeviceList
                                                        function onMovementStarted() {
                                                            if (recUnmatch.visible)
                                                                recUnmatch.close()
                                                        }
                                                        function onDraggingChanged() {
                                                            if (flkdeviceList.dragging && recUnmatch.visible)
                                                                recUnmatch.close()
                                                        }
                                                    }
                                                }
                                            }

                                            Component {
                                                id: cpnUserActualSetting

                                                Popup {
                                                    id: menuUserActualSetting
                                                    objectName: "menuUserActualSetting"
                                                    // Read when the menu opens: the pair it links.
                                                    readonly property int receiveId: lvDeviceList.idDeviceDragReceive
                                                    readonly property int dragId: lvDeviceList.idDeviceDrag
                                                    readonly property bool charger: categoryItem.categoryName === settingQML.category_battery_charger
                                                    x: 120
                                                    y: 0
                                                    width: userActualSetting.width
                                                    height: userActualSetting.height
                                                    padding: 0
                                                    modal: true
                                                    focus: true
                                                    closePolicy: Popup.NoAutoClose
                                                    background: Rectangle {
                                                        color: "#ffffff"
                                                        radius: 5 * widthScale
                                                    }
                                                    onVisibleChanged: {
                                                        mfBaseScreen.lockUnmatchedDetected = !visible
                                                        if (!visible)
                                                            tempMenuUserActualSetting = null
                                                    }
                                                    onClosed: idSelecting = -1

                                                    function choose(choice) {
                                                        chooseLinkSetting(choice, menuUserActualSetting, modelData.id, receiveId, dragId)
                                                    }

                                                    contentItem: Rectangle {
                                                        objectName: "linkMenuContent"
                                                        color: "transparent"
                                                        enabled: !windowMessage.visible

                                                        Rectangle {
                                                            id: titleAS
                                                            width: parent.width
                                                            height: 30 * heightScale
                                                            color: "transparent"
                                                            Image {
                                                                id: imgIconAS
                                                                x: 10 * widthScale
                                                                width: 15 * heightScale
                                                                height: width
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                fillMode: Image.PreserveAspectFit
                                                                source: "qrc:/resource/Base_Setting.png"
                                                            }
                                                            Text {
                                                                x: imgIconAS.x + imgIconAS.width + 5 * widthScale
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                color: "#6d6d6d"
                                                                font.pixelSize: normalFontSize
                                                                text: qsTr("Retain Settings Of :")
                                                            }
                                                        }

                                                        Rectangle {
                                                            id: separatorAS
                                                            y: titleAS.height
                                                            width: parent.width
                                                            height: 1 * heightScale
                                                            color: "#eaeaea"
                                                        }

                                                        Column {
                                                            id: recRadio
                                                            y: separatorAS.y + 1
                                                            width: parent.width
                                                            height: parent.height - y - 11 * heightScale

                                                            ButtonGroup { id: linkChoices }

                                                            LinkChoice {
                                                                id: control
                                                                objectName: "control"
                                                                width: recRadio.width
                                                                ButtonGroup.group: linkChoices
                                                                text: subRbYes
                                                                onClicked: menuUserActualSetting.choose(0)
                                                            }
                                                            LinkChoice {
                                                                id: control01
                                                                objectName: "control01"
                                                                width: recRadio.width
                                                                ButtonGroup.group: linkChoices
                                                                text: subRbNo
                                                                checked: true
                                                                onClicked: menuUserActualSetting.choose(1)
                                                            }
                                                            LinkChoice {
                                                                id: control02
                                                                objectName: "control02"
                                                                width: recRadio.width
                                                                ButtonGroup.group: linkChoices
                                                                text: subRbYesFreq
                                                                visible: !menuUserActualSetting.charger
                                                                onClicked: menuUserActualSetting.choose(2)
                                                            }
                                                        }
                                                    }

                                                    component LinkChoice: RadioButton {
                                                        id: linkChoice
                                                        font.pixelSize: normalFontSize
                                                        checkable: mfBaseScreen.isShowModalWindow <= 0
                                                        background: Rectangle {
                                                            color: linkChoice.checked ? "#d3e0ee" : "transparent"
                                                        }
                                                        indicator: Rectangle {
                                                            x: linkChoice.leftPadding
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            width: 16 * heightScale
                                                            height: width
                                                            radius: width / 2
                                                            color: "transparent"
                                                            border.color: "#6d6d6d"
                                                            Rectangle {
                                                                x: 4 * widthScale
                                                                y: 4 * heightScale
                                                                width: 8 * heightScale
                                                                height: width
                                                                radius: width / 2
                                                                color: "#6d6d6d"
                                                                visible: linkChoice.checked
                                                            }
                                                        }
                                                        contentItem: Text {
                                                            leftPadding: linkChoice.indicator.width + linkChoice.spacing
                                                            text: linkChoice.text
                                                            font: linkChoice.font
                                                            color: "#6d6d6d"
                                                            opacity: linkChoice.enabled ? 1.0 : 0.3
                                                            horizontalAlignment: Text.AlignHCenter
                                                            verticalAlignment: Text.AlignVCenter
                                                        }
                                                    }
                                                }
                                            }

                                            Rectangle {
                                                id: userActualSetting
                                                objectName: "userActualSetting"
                                                x: 150 * widthScale
                                                y: 0
                                                z: 1
                                                width: (isMacOS ? 255 : 230) * widthScale
                                                height: (categoryItem.categoryName === settingQML.category_battery_charger ? 95 : 120) * heightScale
                                                color: "transparent"
                                                visible: idSelecting === modelData.id && mfBaseScreen.isDropMatchUnit
                                                         && categoryItem.categoryDrag === categoryItem.categoryName
                                                onVisibleChanged: {
                                                    if (visible && (tempMenuUserActualSetting === null || tempMenuUserActualSetting === undefined)) {
                                                        tempMenuUserActualSetting = cpnUserActualSetting.createObject(deviceMain)
                                                        tempMenuUserActualSetting.open()
                                                    }
                                                }
                                                Component.onCompleted: {
                                                    if (visible && (tempMenuUserActualSetting === null || tempMenuUserActualSetting === undefined)) {
                                                        tempMenuUserActualSetting = cpnUserActualSetting.createObject(deviceMain)
                                                        tempMenuUserActualSetting.open()
                                                    }
                                                }
                                                MouseArea {
                                                    anchors.fill: parent
                                                    enabled: !isDlMsgShowing
                                                    onClicked: {
                                                        isAutoMatching = false
                                                        isFocusTextInput = false
                                                        mfBaseScreen.isDropMatchUnit = true
                                                    }
                                                }
                                            }

                                            DropArea {
                                                objectName: "rowDropArea"
                                                anchors.fill: parent
                                                keys: ["text/plain"]
                                                onEntered: rowDragEnter(deviceMain, drag.hasText ? drag.text : "")
                                                onPositionChanged: rowDragMove(deviceMain, drag.hasText ? drag.text : "")
                                                onExited: rowDragExit(deviceMain)
                                                onDropped: {
                                                    if (rowDrop(deviceMain, drop.hasText ? drop.text : "", drop.proposedAction,
                                                                deviceMain.previewVisible()))
                                                        drop.acceptProposedAction()
                                                }
                                            }

                                            Component.onDestruction: {
                                                if (tempMenuUserActualSetting !== null && idSelecting === modelData.id) {
                                                    tempMenuUserActualSetting.close()
                                                    tempMenuUserActualSetting = null
                                                }
                                            }

                                            Rectangle {
                                                id: recHighlightDeviceMain
                                                objectName: "recHighlightDeviceMain"
                                                z: 1
                                                anchors.fill: parent
                                                color: "#4cffffff"
                                                visible: false
                                            }

                                            Rectangle {
                                                id: recHighlightDeviceSettingDeviceMain
                                                objectName: "recHighlightDeviceSettingDeviceMain"
                                                z: 1
                                                anchors.fill: parent
                                                color: "#4cffffff"
                                                visible: settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, modelData.id)
                                            }

                                            Column {
                                                z: 0
                                                width: deviceMain.width

                                                Rectangle {
                                                    id: devicePreview
                                                    objectName: "devicePreview"
                                                    property var draggingDevice: appController.getDraggingUnit()
                                                    width: parent.width
                                                    height: baseRowHeight
                                                    color: "#80ffffff"
                                                    visible: deviceMainParentRec.previewShown
                                                    onVisibleChanged: {
                                                        if (visible && draggingDevice)
                                                            textItemColumnIDTemp.text = draggingDevice.deviceID
                                                    }

                                                    Connections {
                                                        target: recContent
                                                        function onDevicePreviewUpdateChanged() { devicePreview.draggingDevice = appController.getDraggingUnit() }
                                                    }

                                                    Row {
                                                        anchors.fill: parent
                                                        clip: true
                                                        Item {
                                                            objectName: "previewToggleCell"
                                                            width: widthColumnToggle
                                                            height: parent.height
                                                            Image {
                                                                id: imgItemLedToogleTempInside
                                                                objectName: "imgItemLedToogleTempInside"
                                                                height: parent.height * 2 / 3
                                                                anchors.left: parent.left
                                                                anchors.leftMargin: 10 * widthScale
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                fillMode: Image.PreserveAspectFit
                                                                source: "qrc:/resource/Close_Unit.png"
                                                            }
                                                        }
                                                        Item {
                                                            objectName: "previewIdentifyCell"
                                                            width: widthColumnIdentify
                                                            height: parent.height
                                                            Rectangle {
                                                                height: parent.height * 3 / 5
                                                                width: height
                                                                radius: height / 2
                                                                anchors.centerIn: parent
                                                                color: "transparent"
                                                                border.width: 2 * widthScale
                                                                border.color: "#ffffff"
                                                                Rectangle {
                                                                    width: parent.width - parent.border.width
                                                                    height: parent.height - parent.border.width
                                                                    radius: height / 2
                                                                    x: parent.width / 2 - width / 2
                                                                    y: parent.height / 2 - height / 2
                                                                    color: "transparent"
                                                                }
                                                            }
                                                        }
                                                        Item {
                                                            width: widthColumnStatusIcon
                                                            height: parent.height
                                                            Image {
                                                                height: parent.height * 2 / 3
                                                                width: height
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                anchors.right: parent.right
                                                                anchors.rightMargin: 20 * widthScale
                                                                fillMode: Image.PreserveAspectFit
                                                                source: "qrc:/resource/UnPlugIcon.png"
                                                            }
                                                        }
                                                        Text {
                                                            objectName: "textPreviewModelBand"
                                                            width: widthColumnModelName
                                                            height: parent.height
                                                            leftPadding: 10 * widthScale
                                                            verticalAlignment: Text.AlignVCenter
                                                            color: baseTextColor
                                                            font.pixelSize: normalFontSize * 1.2
                                                            text: devicePreview.draggingDevice ? devicePreview.draggingDevice.modelName + "("
                                                                                                 + devicePreview.draggingDevice.bandName + ")" : ""
                                                        }
                                                        Text {
                                                            id: textItemColumnIDTemp
                                                            objectName: "textItemColumnIDTemp"
                                                            width: widthColumnId
                                                            height: parent.height
                                                            leftPadding: 10 * widthScale
                                                            verticalAlignment: Text.AlignVCenter
                                                            color: baseTextColor
                                                            font.pixelSize: normalFontSize
                                                        }
                                                        Text {
                                                            objectName: "textPreviewIPAddress"
                                                            width: widthColumnIPAddress
                                                            height: parent.height
                                                            leftPadding: 10 * widthScale
                                                            verticalAlignment: Text.AlignVCenter
                                                            color: baseTextColor
                                                            font.pixelSize: normalFontSize
                                                            text: devicePreview.draggingDevice && devicePreview.draggingDevice.ipAddress !== undefined
                                                                  ? devicePreview.draggingDevice.ipAddress : ""
                                                        }
                                                    }
                                                }

                                                Row {
                                                    id: device
                                                    objectName: "device"
                                                    property int idDevice: modelData.id
                                                    property string strCurModelName: modelData.modelName
                                                    property string strCurBandName: modelData.bandName
                                                    property bool notificationRemote: modelData.remoteNotification
                                                    width: parent.width
                                                    height: baseRowHeight
                                                    clip: true

                                                    Rectangle {
                                                        id: recItemColumnToggle
                                                        objectName: "recItemColumnToggle"
                                                        property bool isCloseToggle: deviceMain.isSimple
                                                        width: widthColumnToggle
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        Image {
                                                            id: imgItemToggleControl
                                                            objectName: "imgItemToggleControl"
                                                            height: parent.height * 2 / 3
                                                            width: height
                                                            x: 10 * widthScale
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            fillMode: Image.PreserveAspectFit
                                                            source: modelData.isSimple ? "qrc:/resource/Close_Unit.png"
                                                                                       : "qrc:/resource/Open_Unit.png"
                                                            MouseArea {
                                                                objectName: "maToggle"
                                                                anchors.fill: parent
                                                                enabled: !isDlMsgShowing
                                                                onClicked: {
                                                                    forceActiveFocus()
                                                                    toggleUnit(modelData)
                                                                }
                                                            }
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnIdentify
                                                        objectName: "recItemColumnIdentify"
                                                        width: widthColumnIdentify * 1.2
                                                        height: parent.height
                                                        color: unitBackgroundColor
                                                        enabled: !isLimitMode

                                                        Rectangle {
                                                            id: recIdentifyRing
                                                            objectName: "recIdentifyRing"
                                                            height: parent.height * 3 / 5
                                                            width: height
                                                            anchors.centerIn: parent
                                                            radius: height / 2
                                                            color: "transparent"
                                                            border.width: 2 * widthScale
                                                            border.color: isLimitMode ? "#69737c" : "#ffffff"

                                                            Rectangle {
                                                                id: recIdentifyDot
                                                                objectName: "recIdentifyDot"
                                                                width: parent.width - parent.border.width
                                                                height: parent.height - parent.border.width
                                                                anchors.centerIn: parent
                                                                radius: height / 2
                                                                color: modelData.ledSignal ? "#ffee58" : "transparent"
                                                            }

                                                            MouseArea {
                                                                objectName: "maIdentify"
                                                                anchors.fill: parent
                                                                enabled: !isDlMsgShowing
                                                                hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                                onEntered: settingQML.setNaviWindow(settingQML.naviIdentifyEng)
                                                                onExited: settingQML.setNaviddefault()
                                                                onClicked: {
                                                                    identifyUnit(modelData)
                                                                    forceActiveFocus()
                                                                }
                                                            }
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnStatusIcon
                                                        objectName: "recItemColumnStatusIcon"
                                                        width: widthColumnStatusIcon
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        Image {
                                                            id: imgItemMatchedStatus
                                                            objectName: "imgItemMatchedStatus"
                                                            height: parent.height * 2 / 3
                                                            width: height
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            anchors.right: parent.right
                                                            anchors.rightMargin: 20 * widthScale
                                                            fillMode: Image.PreserveAspectFit
                                                            source: modelData.matchedStatus ? "qrc:/resource/PlugIcon.png"
                                                                                            : "qrc:/resource/UnPlugIcon.png"
                                                        }

                                                        MouseArea {
                                                            objectName: "maStatus"
                                                            anchors.fill: parent
                                                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                                                            propagateComposedEvents: true
                                                            hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                            onEntered: settingQML.setNaviWindow(settingQML.naviStatusEng)
                                                            onExited: settingQML.setNaviddefault()
                                                            onClicked: {
                                                                isFocusTextInput = false
                                                                if (mouse.button === Qt.RightButton && modelData.matchedStatus) {
                                                                    deviceMain.openUnlinkMenu(mouse.x, mouse.y)
                                                                    mouse.accepted = true
                                                                } else {
                                                                    mouse.accepted = false
                                                                }
                                                            }
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnModelName
                                                        objectName: "recItemColumnModelName"
                                                        width: widthColumnModelName
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        Text {
                                                            id: textItemColumnModelBand
                                                            objectName: "textItemColumnModelBand"
                                                            x: 10 * widthScale
                                                            width: widthColumnModelName
                                                            height: parent.height
                                                            verticalAlignment: Text.AlignVCenter
                                                            font.pixelSize: normalFontSize * 1.2
                                                            color: deviceMain.textColor
                                                            text: modelBandText(modelData.modelName, modelData.bandName,
                                                                                categoryItem.categoryName)
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnID
                                                        objectName: "recItemColumnID"
                                                        width: widthColumnId
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        TextInput {
                                                            id: textItemColumnID
                                                            objectName: "textItemColumnID"
                                                            x: 10 * widthScale
                                                            width: parent.width - x
                                                            height: parent.height
                                                            enabled: false
                                                            verticalAlignment: TextInput.AlignVCenter
                                                            font.pixelSize: normalFontSize * 1.2
                                                            color: deviceMain.textColor
                                                            text: modelData.deviceID
                                                        }

                                                        MouseArea {
                                                            anchors.fill: parent
                                                            acceptedButtons: Qt.NoButton
                                                            hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                            onEntered: settingQML.setNaviWindow(settingQML.naviIDEng)
                                                            onExited: settingQML.setNaviddefault()
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnIPAddress
                                                        objectName: "recItemColumnIPAddress"
                                                        width: widthColumnIPAddress
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        Text {
                                                            id: textItemColumnIPAddress
                                                            objectName: "textItemColumnIPAddress"
                                                            x: 10 * widthScale
                                                            width: widthColumnIPAddress
                                                            height: parent.height
                                                            verticalAlignment: Text.AlignVCenter
                                                            font.pixelSize: normalFontSize * 1.2
                                                            color: deviceMain.textColor
                                                            text: modelData.ipAddress
                                                        }
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnMultiPointDV
                                                        objectName: "recItemColumnMultiPointDV"
                                                        width: widthColumnMultipointDV
                                                        height: parent.height
                                                        color: unitBackgroundColor
                                                        visible: settingQML.isMultiPointEnable
                                                    }

                                                    Rectangle {
                                                        id: recItemColumnTag
                                                        objectName: "recItemColumnTag"
                                                        property int lastIndexOfTagShow: 0
                                                        width: headerColumnTag.width
                                                        height: parent.height
                                                        color: unitBackgroundColor

                                                        // The last chip on the first line, and the add and
                                                        // dots buttons after the chips that fit.
                                                        function placeButtons() {
                                                            var last = -1
                                                            for (var i = 0; i < rpTagOfDeviceList.count; ++i) {
                                                                var chip = rpTagOfDeviceList.itemAt(i)
                                                                if (chip && chip.y === 0)
                                                                    last = i
                                                            }
                                                            if (rpTagOfDeviceList.count > 0)
                                                                lastIndexOfTagShow = last
                                                            if (iconAddTemp.y > 0) {
                                                                iconAdd.x = width - iconAdd.width - flowItemTags.spacing
                                                                tagExtendBtn.visible = lastIndexOfTagShow + 1 < rpTagOfDeviceList.count
                                                            } else {
                                                                iconAdd.x = iconAddTemp.x
                                                                tagExtendBtn.visible = false
                                                            }
                                                        }

                                                        onWidthChanged: placeButtons()

                                                        Flow {
                                                            id: flowItemTags
                                                            objectName: "flowItemTags"
                                                            width: parent.width - tagExtendBtn.width - iconAdd.width
                                                            height: parent.height
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            spacing: 10 * widthScale
                                                            clip: true
                                                            onPositioningComplete: recItemColumnTag.placeButtons()

                                                            Repeater {
                                                                id: rpTagOfDeviceList
                                                                objectName: "rpTagOfDeviceList"
                                                                model: modelData.tags

                                                                delegate: Item {
                                                                    id: recUnitTagItem
                                                                    objectName: "recUnitTagItem_" + modelData.tagID
                                                                    height: flowItemTags.height
                                                                    width: btnUnitTagItem.width

                                                                    Rectangle {
                                                                        id: btnUnitTagItem
                                                                        height: 18 * heightScale
                                                                        anchors.verticalCenter: parent.verticalCenter
                                                                        radius: 2 * widthScale
                                                                        color: modelData.tagColor
                                                                        width: colorItemUnit.width + txtTagTextUnit.width + 20 * widthScale

                                                                        Rectangle {
                                                                            id: colorItemUnit
                                                                            z: 1
                                                                            x: btnUnitTagItem.radius
                                                                            width: btnUnitTagItem.height - btnUnitTagItem.radius
                                                                            height: parent.height
                                                                            color: modelData.tagColor
                                                                        }

                                                                        Rectangle {
                                                                            x: colorItemUnit.width
                                                                            width: parent.width - colorItemUnit.width
                                                                            height: parent.height
                                                                            radius: btnUnitTagItem.radius
                                                                            color: "#EFEFEF"
                                                                        }

                                                                        Text {
                                                                            id: txtTagTextUnit
                                                                            objectName: "txtTagTextUnit"
                                                                            z: 1
                                                                            x: colorItemUnit.x + colorItemUnit.width + 5 * widthScale
                                                                            width: 60 * widthScale
                                                                            height: parent.height
                                                                            horizontalAlignment: Text.AlignHCenter
                                                                            verticalAlignment: Text.AlignVCenter
                                                                            elide: Text.ElideRight
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            text: modelData.tagName
                                                                        }
                                                                    }

                                                                    MouseArea {
                                                                        id: maUnitTag
                                                                        objectName: "maUnitTag"
                                                                        anchors.fill: parent
                                                                        hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                                        enabled: !isLimitMode && !isDlMsgShowing
                                                                        onEntered: imgDeleteDeviceTags.visible = true
                                                                        onExited: imgDeleteDeviceTags.visible = false
                                                                        onEnabledChanged: {
                                                                            if (!enabled)
                                                                                imgDeleteDeviceTags.visible = false
                                                                        }
                                                                    }

                                                                    Image {
                                                                        id: imgDeleteDeviceTags
                                                                        objectName: "imgDeleteDeviceTags"
                                                                        z: 2
                                                                        width: 15 * heightScale
                                                                        height: width
                                                                        x: recUnitTagItem.width - width / 2
                                                                        y: btnUnitTagItem.y + btnUnitTagItem.radius / 2
                                                                        fillMode: Image.PreserveAspectFit
                                                                        source: "qrc:/resource/XDottedIcon.png"
                                                                        visible: false

                                                                        MouseArea {
                                                                            objectName: "maRemoveUnitTag"
                                                                            anchors.fill: parent
                                                                            enabled: !isDlMsgShowing && !isLimitMode
                                                                            hoverEnabled: true
                                                                            onEntered: imgDeleteDeviceTags.visible = true
                                                                            onClicked: removeUnitTag(device.idDevice, modelData.tagID)
                                                                        }
                                                                    }
                                                                }
                                                            }

                                                            Rectangle {
                                                                id: iconAddTemp
                                                                objectName: "iconAddTemp"
                                                                width: 1
                                                                height: flowItemTags.height
                                                                color: "transparent"
                                                                onXChanged: recItemColumnTag.placeButtons()
                                                            }
                                                        }

                                                        Button {
                                                            id: tagExtendBtn
                                                            objectName: "tagExtendBtn"
                                                            z: 1
                                                            width: 30 * widthScale
                                                            height: 18 * heightScale
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            x: iconAdd.x - width
                                                            visible: false
                                                            padding: 0
                                                            background: Rectangle {
                                                                id: bgTagExtend
                                                                color: "transparent"
                                                                radius: 3 * widthScale

                                                                Rectangle {
                                                                    id: recDotMain
                                                                    width: tagExtendBtn.height * 5 / 18
                                                                    height: width
                                                                    radius: width / 2
                                                                    anchors.centerIn: parent
                                                                    color: "#ffffff"
                                                                }
                                                                Rectangle {
                                                                    width: recDotMain.width
                                                                    height: width
                                                                    radius: width / 2
                                                                    y: recDotMain.y
                                                                    x: recDotMain.x - 3 * widthScale - width
                                                                    color: "#ffffff"
                                                                }
                                                                Rectangle {
                                                                    width: recDotMain.width
                                                                    height: width
                                                                    radius: width / 2
                                                                    y: recDotMain.y
                                                                    x: recDotMain.x + recDotMain.width + 3 * widthScale
                                                                    color: "#ffffff"
                                                                }

                                                                MouseArea {
                                                                    objectName: "maTagExtend"
                                                                    anchors.fill: parent
                                                                    hoverEnabled: true
                                                                    enabled: !isDlMsgShowing
                                                                    onClicked: {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        loaderMenuTagsExtend.active = true
                                                                    }
                                                                }
                                                            }
                                                        }

                                                        Loader {
                                                            id: loaderMenuTagsExtend
                                                            objectName: "loaderMenuTagsExtend"
                                                            active: false
                                                            // An Item around the menu: a Loader makes items only.
                                                            sourceComponent: Item {
                                                            property alias menu: menuTagsExtend
                                                            Popup {
                                                                id: menuTagsExtend
                                                                objectName: "menuTagsExtend"
                                                                parent: recItemColumnTag
                                                                x: tagExtendBtn.x - 80
                                                                y: tagExtendBtn.height + 10
                                                                padding: 0
                                                                visible: true
                                                                background: Item {}
                                                                onClosed: loaderMenuTagsExtend.active = false
                                                                contentItem: Rectangle {
                                                                    id: recTagListExtendPopup
                                                                    implicitWidth: lvTagListExtendPopup.width
                                                                    implicitHeight: lvTagListExtendPopup.height + 10 * heightScale
                                                                    color: "#ffffff"
                                                                    radius: 5 * widthScale
                                                                    clip: true

                                                                    ListView {
                                                                        id: lvTagListExtendPopup
                                                                        objectName: "lvTagListExtendPopup"
                                                                        y: 5 * heightScale
                                                                        width: 140 * widthScale
                                                                        height: 100 * heightScale
                                                                        clip: true
                                                                        boundsBehavior: Flickable.StopAtBounds
                                                                        model: modelData.tags

                                                                        delegate: Rectangle {
                                                                            id: lineTagExtend
                                                                            objectName: "lineTagExtend_" + modelData.tagID
                                                                            readonly property bool hiddenOnRow: index > recItemColumnTag.lastIndexOfTagShow
                                                                            width: lvTagListExtendPopup.width
                                                                            height: hiddenOnRow ? 20 * heightScale : 0
                                                                            visible: hiddenOnRow
                                                                            color: "#ffffff"

                                                                            MouseArea {
                                                                                anchors.fill: parent
                                                                                hoverEnabled: true
                                                                                enabled: !isDlMsgShowing
                                                                                onEntered: {
                                                                                    lineTagExtend.color = "#7da7b2"
                                                                                    imgDeleteDevice.visible = !isLimitMode
                                                                                }
                                                                                onExited: {
                                                                                    lineTagExtend.color = "#ffffff"
                                                                                    imgDeleteDevice.visible = false
                                                                                }
                                                                                onClicked: {
                                                                                    isAutoMatching = false
                                                                                    isFocusTextInput = false
                                                                                    loaderMenuTagsExtend.active = false
                                                                                }
                                                                            }

                                                                            Rectangle {
                                                                                id: txtTagTextExtend
                                                                                x: 5 * widthScale
                                                                                height: 18 * heightScale
                                                                                anchors.verticalCenter: parent.verticalCenter
                                                                                width: colorItemExtend.width + txtTagTextExtendName.width + 20 * widthScale
                                                                                radius: 2 * widthScale
                                                                                color: modelData.tagColor

                                                                                Rectangle {
                                                                                    id: colorItemExtend
                                                                                    x: txtTagTextExtend.radius
                                                                                    width: txtTagTextExtend.height - txtTagTextExtend.radius
                                                                                    height: parent.height
                                                                                    color: modelData.tagColor
                                                                                }
                                                                                Rectangle {
                                                                                    x: colorItemExtend.width
                                                                                    width: parent.width - colorItemExtend.width
                                                                                    height: parent.height
                                                                                    radius: txtTagTextExtend.radius
                                                                                    color: "#ffffff"
                                                                                }
                                                                                Text {
                                                                                    id: txtTagTextExtendName
                                                                                    x: colorItemExtend.x + colorItemExtend.width + 5 * widthScale
                                                                                    width: 60 * widthScale
                                                                                    height: parent.height
                                                                                    verticalAlignment: Text.AlignVCenter
                                                                                    horizontalAlignment: Text.AlignHCenter
                                                                                    elide: Text.ElideRight
                                                                                    font.pixelSize: normalFontSize * 1.2
                                                                                    text: modelData.tagName
                                                                                }
                                                                                Image {
                                                                                    id: imgDeleteDevice
                                                                                    objectName: "imgDeleteDevice"
                                                                                    z: 2
                                                                                    width: 15 * heightScale
                                                                                    height: width
                                                                                    x: txtTagTextExtend.width - width / 2
                                                                                    y: 0
                                                                                    fillMode: Image.PreserveAspectFit
                                                                                    source: "qrc:/resource/XDottedIcon.png"
                                                                                    visible: false

                                                                                    MouseArea {
                                                                                        objectName: "maRemoveExtendTag"
                                                                                        anchors.fill: parent
                                                                                        enabled: !isDlMsgShowing && !isLimitMode
                                                                                        onClicked: removeUnitTag(device.idDevice, modelData.tagID)
                                                                                    }
                                                                                }
                                                                            }
                                                                        }
                                                                    }

                                                                    CustomScrollbar {
                                                                        flickable: lvTagListExtendPopup
                                                                        handleSize: 10 * widthScale
                                                                        colorBackScrollBar: "#ffffff"
                                                                    }
                                                                }
                                                            }
                                                            }
                                                        }

                                                        Rectangle {
                                                            id: iconAdd
                                                            objectName: "iconAdd"
                                                            z: 1
                                                            width: parent.height
                                                            height: parent.height
                                                            y: 0
                                                            x: iconAddTemp.x
                                                            color: "transparent"
                                                            enabled: !isLimitMode
                                                            opacity: isLimitMode ? 0.3 : 1.0

                                                            Image {
                                                                id: imgIconAdd
                                                                width: 18 * widthScale
                                                                height: 18 * heightScale
                                                                anchors.centerIn: parent
                                                                fillMode: Image.PreserveAspectFit
                                                                source: "qrc:/resource/Add_Tags.png"

                                                                MouseArea {
                                                                    objectName: "maIconAdd"
                                                                    anchors.fill: parent
                                                                    enabled: !isDlMsgShowing
                                                                    onClicked: {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        selectAlone(deviceMain.deviceIDOfChannel)
                                                                        loaderMenuAddTags.active = true
                                                                    }
                                                                }
                                                            }
                                                        }

                                                        Loader {
                                                            id: loaderMenuAddTags
                                                            objectName: "loaderMenuAddTags"
                                                            active: false
                                                            // An Item around the menu: a Loader makes items only.
                                                            sourceComponent: Item {
                                                            property alias menu: menuAddTags
                                                            Popup {
                                                                id: menuAddTags
                                                                objectName: "menuAddTags"
                                                                parent: recItemColumnTag
                                                                x: iconAdd.x - 310 * widthScale + 30
                                                                y: iconAdd.height
                                                                padding: 0
                                                                visible: true
                                                                background: Item {}
                                                                onClosed: loaderMenuAddTags.active = false
                                                                contentItem: Rectangle {
                                                                    id: recTagListPopup
                                                                    implicitWidth: lvTagListPopup.width
                                                                    implicitHeight: lvTagListPopup.height + 10 * heightScale
                                                                    color: "#ffffff"
                                                                    radius: 5 * widthScale
                                                                    clip: true

                                                                    ListView {
                                                                        id: lvTagListPopup
                                                                        objectName: "lvTagListPopup"
                                                                        y: 5 * heightScale
                                                                        width: 310 * widthScale
                                                                        height: 100 * heightScale
                                                                        clip: true
                                                                        boundsBehavior: Flickable.StopAtBounds
                                                                        model: appController.getTagListWithoutBackup()

                                                                        delegate: Rectangle {
                                                                            id: lineAddTag
                                                                            objectName: "lineAddTag_" + modelData.tagID
                                                                            width: lvTagListPopup.width
                                                                            height: 20 * heightScale
                                                                            color: "#ffffff"

                                                                            MouseArea {
                                                                                objectName: "maAddTagLine"
                                                                                anchors.fill: parent
                                                                                hoverEnabled: true
                                                                                enabled: !isDlMsgShowing
                                                                                onEntered: lineAddTag.color = "#7da7b2"
                                                                                onExited: lineAddTag.color = "#ffffff"
                                                                                onClicked: {
                                                                                    var unitId = device.idDevice
                                                                                    var tagID = modelData.tagID
                                                                                    var shown = rpTagOfDeviceList.count
                                                                                    loaderMenuAddTags.active = false
                                                                                    addUnitTag(unitId, tagID, shown)
                                                                                }
                                                                            }

                                                                            Rectangle {
                                                                                id: btnTagItem00
                                                                                x: 5 * widthScale
                                                                                height: 18 * heightScale
                                                                                anchors.verticalCenter: parent.verticalCenter
                                                                                width: colorItem00.width + txtTagItem00.width + 20 * widthScale
                                                                                radius: 2 * widthScale
                                                                                color: modelData.tagColor

                                                                                Rectangle {
                                                                                    id: colorItem00
                                                                                    x: btnTagItem00.radius
                                                                                    width: btnTagItem00.height - btnTagItem00.radius
                                                                                    height: parent.height
                                                                                    color: modelData.tagColor
                                                                                }
                                                                                Rectangle {
                                                                                    x: colorItem00.width
                                                                                    width: parent.width - colorItem00.width
                                                                                    height: parent.height
                                                                                    radius: btnTagItem00.radius
                                                                                    color: "#ffffff"
                                                                                }
                                                                                Text {
                                                                                    id: txtTagItem00
                                                                                    x: colorItem00.x + colorItem00.width + 5 * widthScale
                                                                                    height: parent.height
                                                                                    verticalAlignment: Text.AlignVCenter
                                                                                    font.pixelSize: normalFontSize * 1.2
                                                                                    text: modelData.tagName
                                                                                }
                                                                            }
                                                                        }
                                                                    }

                                                                    CustomScrollbar {
                                                                        flickable: lvTagListPopup
                                                                        handleSize: 10 * widthScale
                                                                        colorBackScrollBar: "#ffffff"
                                                                    }
                                                                }

                                                                Connections {
                                                                    target: flkdeviceList
                                                                    function onMovementStarted() {
                                                                        if (menuAddTags.visible)
                                                                            menuAddTags.close()
                                                                    }
                                                                    function onDraggingChanged() {
                                                                        if (flkdeviceList.dragging && menuAddTags.visible)
                                                                            menuAddTags.close()
                                                                    }
                                                                }
                                                            }
                                                            }
                                                        }
                                                    }
                                                }

                                                Rectangle {
                                                    id: channel
                                                    objectName: "channel"
                                                    width: parent.width
                                                    height: itemChannel.height
                                                    color: unitDetailBackgroundColor
                                                    visible: !deviceMain.isSimple

                                                    Column {
                                                        id: itemChannel
                                                        objectName: "itemChannel"
                                                        width: parent.width
                                                        height: itemChannelHeader.height + itemChannelContend.height
                                                        visible: !deviceMain.isSimple

                                                        Row {
                                                            id: itemChannelHeader
                                                            objectName: "itemChannelHeader"
                                                            width: parent.width
                                                            height: baseSmallRowHeight
                                                            clip: true

                                                            function channelWidthChanged() {
                                                                widthContentChannle = headerUnitDeviceSettingColumn.width + widthColumnRx
                                                                        + widthColumnChannel + widthColumnFrequency + widthColumnGroupChannel
                                                                        + headerUnitMultiPointColumn.width + widthColumnInclusionGroup
                                                                        + headerUnitTagsColumn.width
                                                            }

                                                            Rectangle {
                                                                id: headerUnitDeviceSettingColumn
                                                                objectName: "headerUnitDeviceSettingColumn"
                                                                width: widthColumnToggle + widthColumnIdentify + widthColumnStatusIcon
                                                                height: parent.height
                                                                color: "transparent"
                                                                Rectangle {
                                                                    width: 1
                                                                    height: parent.height / 2
                                                                    anchors.right: parent.right
                                                                    anchors.verticalCenter: parent.verticalCenter
                                                                    color: "#adbec4"
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitRxColumn
                                                                objectName: "headerUnitRxColumn"
                                                                text: isChargerRow(categoryItem.categoryName) ? qsTr("    No.") : subCH
                                                                width: widthColumnRx
                                                                minimumWidth: minWidthColumnRx
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                typeChannel: 0
                                                                buttonIndex: 0
                                                                idDevice: device.idDevice
                                                                onSortHeader: channelHeaderClicked(headerUnitRxColumn)
                                                                onSeperatorMoved: {
                                                                    widthColumnRx = resizedWidth(widthColumnRx, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitChannelColumn
                                                                objectName: "headerUnitChannelColumn"
                                                                text: isChargerRow(categoryItem.categoryName) ? qsTr("      Name Label") : subChannelName
                                                                width: widthColumnChannel
                                                                minimumWidth: minWidthColumnChannel
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                typeChannel: 0
                                                                buttonIndex: 1
                                                                idDevice: device.idDevice
                                                                onSortHeader: channelHeaderClicked(headerUnitChannelColumn)
                                                                onSeperatorMoved: {
                                                                    widthColumnChannel = resizedWidth(widthColumnChannel, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitFrequencyColumn
                                                                objectName: "headerUnitFrequencyColumn"
                                                                text: isChargerRow(categoryItem.categoryName) ? qsTr("    Number of Ports") : subFrequency
                                                                width: isChargerRow(categoryItem.categoryName) ? 125 * widthScale : widthColumnFrequency
                                                                minimumWidth: minWidthColumnFrequency
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                typeChannel: 0
                                                                buttonIndex: 2
                                                                idDevice: device.idDevice
                                                                onSortHeader: channelHeaderClicked(headerUnitFrequencyColumn)
                                                                onSeperatorMoved: {
                                                                    if (isChargerRow(categoryItem.categoryName))
                                                                        return
                                                                    widthColumnFrequency = resizedWidth(widthColumnFrequency, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                                // A charger's port count cannot be resized.
                                                                MouseArea {
                                                                    objectName: "maChargerGripCover"
                                                                    visible: isChargerRow(categoryItem.categoryName)
                                                                    width: 5 * widthScale
                                                                    height: parent.height
                                                                    anchors.top: parent.top
                                                                    anchors.right: parent.right
                                                                    hoverEnabled: !(flkdeviceList.moving || flkdeviceList.flicking)
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitGroupChannelColumn
                                                                objectName: "headerUnitGroupChannelColumn"
                                                                text: subGroupChannel
                                                                width: widthColumnGroupChannel
                                                                minimumWidth: minWidthColumnGroupChannel
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                visible: !isChargerRow(categoryItem.categoryName)
                                                                onSortHeader: channelHeaderClicked(headerUnitGroupChannelColumn)
                                                                onSeperatorMoved: {
                                                                    widthColumnGroupChannel = resizedWidth(widthColumnGroupChannel, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitMultiPointColumn
                                                                objectName: "headerUnitMultiPointColumn"
                                                                text: subMPName
                                                                width: settingQML.isMultiPointEnable === true ? widthColumnMultipoint : 0
                                                                minimumWidth: minWidthColumnMultipoint
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                typeChannel: 0
                                                                buttonIndex: 3
                                                                idDevice: device.idDevice
                                                                visible: !isChargerRow(categoryItem.categoryName) && settingQML.isMultiPointEnable
                                                                onSortHeader: channelHeaderClicked(headerUnitMultiPointColumn)
                                                                onSeperatorMoved: {
                                                                    widthColumnGroup = resizedWidth(widthColumnGroup, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                                onVisibleChanged: itemChannelHeader.channelWidthChanged()
                                                                MouseArea {
                                                                    anchors.fill: parent
                                                                    hoverEnabled: !(flkdeviceList.moving || flkdeviceList.flicking)
                                                                    onEntered: settingQML.setNaviWindow(settingQML.naviMultiPointEng)
                                                                    onExited: settingQML.setNaviddefault()
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitInclusionGroupColumn
                                                                objectName: "headerUnitInclusionGroupColumn"
                                                                text: subInclusionGroup
                                                                width: widthColumnInclusionGroup
                                                                minimumWidth: minWidthColumnInclusionGroup + 20 * widthScale
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                visible: !isChargerRow(categoryItem.categoryName)
                                                                onSeperatorMoved: {
                                                                    widthColumnInclusionGroup = resizedWidth(widthColumnInclusionGroup, minimumWidth, movement)
                                                                    itemChannelHeader.channelWidthChanged()
                                                                }
                                                                MouseArea {
                                                                    anchors.left: parent.left
                                                                    width: parent.width - 5 * widthScale
                                                                    height: parent.height
                                                                    hoverEnabled: !(flkdeviceList.moving || flkdeviceList.flicking)
                                                                    onEntered: settingQML.setNaviWindow(settingQML.naviInclusionGroupEng)
                                                                    onExited: settingQML.setNaviddefault()
                                                                }
                                                            }

                                                            CustomUnitListDetailHeader {
                                                                id: headerUnitTagsColumn
                                                                objectName: "headerUnitTagsColumn"
                                                                text: subTags
                                                                resizable: false
                                                                fontSizeHeader: normalFontSize * 1.2
                                                                indexFather: index
                                                                width: Math.max(widthColumnTag, deviceList.width - headerUnitDeviceSettingColumn.width
                                                                                - headerUnitInclusionGroupColumn.width - headerUnitMultiPointColumn.width
                                                                                - headerUnitGroupChannelColumn.width - headerUnitFrequencyColumn.width
                                                                                - headerUnitChannelColumn.width - headerUnitRxColumn.width)
                                                                minimumWidth: width
                                                                onWidthChanged: itemChannelHeader.channelWidthChanged()
                                                            }
                                                        }

                                                        ListView {
                                                            id: itemChannelContend
                                                            objectName: "itemChannelContend"
                                                            property int deviceIndex: index
                                                            property int numChannels: count
                                                            width: parent.width
                                                            height: contentHeight
                                                            interactive: false
                                                            clip: true
                                                            model: deviceMain.itemChannels

                                                            delegate: Row {
                                                                id: rowItemUnitListDetailContent
                                                                objectName: "rowItemUnitListDetailContent_" + modelData.id
                                                                property int itemIndex: index
                                                                property int idChannel: modelData.id
                                                                property int indexOfSelectedGroup: 0
                                                                property bool enableGroup: false
                                                                readonly property bool charger: isChargerRow(categoryItem.categoryName)
                                                                width: itemChannelContend.width
                                                                height: baseSmallRowHeight

                                                                Rectangle {
                                                                    id: itemDetailColumnDeviceSetting
                                                                    width: widthColumnToggle + widthColumnIdentify + widthColumnStatusIcon
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"
                                                                }

                                                                Text {
                                                                    id: itemColumnRx
                                                                    objectName: "itemColumnRx"
                                                                    width: widthColumnRx
                                                                    height: baseSmallRowHeight
                                                                    horizontalAlignment: Text.AlignLeft
                                                                    verticalAlignment: Text.AlignVCenter
                                                                    font.pixelSize: normalFontSize * 1.2
                                                                    text: "    " + (rowItemUnitListDetailContent.charger ? modelData.chargerNo : modelData.rx)
                                                                    color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                                                                            deviceMain.subRemoteNotification)
                                                                }

                                                                Rectangle {
                                                                    id: recItemColumnChannelName
                                                                    objectName: "recItemColumnChannelName"
                                                                    property string tempChannelName: modelData.channelName
                                                                    width: widthColumnChannel
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"

                                                                    function editorComponent() {
                                                                        return rowItemUnitListDetailContent.charger ? cpnLabelNameInput : cpnChannelNameInput
                                                                    }

                                                                    // A new name in the record makes the editor anew.
                                                                    onTempChannelNameChanged: {
                                                                        loaderChannelNameInput.sourceComponent = undefined
                                                                        loaderChannelNameInput.sourceComponent = editorComponent()
                                                                    }

                                                                    Loader {
                                                                        id: loaderChannelNameInput
                                                                        objectName: "loaderChannelNameInput"
                                                                        active: true
                                                                        sourceComponent: recItemColumnChannelName.editorComponent()
                                                                    }

                                                                    Component {
                                                                        id: cpnLabelNameInput

                                                                        TextInput {
                                                                            id: itemColumnLabelName
                                                                            objectName: "itemColumnLabelName"
                                                                            property bool startEdit: false
                                                                            property bool isShowDialog: false
                                                                            property string nameBackup: modelData.chargerName
                                                                            property string varTemp: modelData.chargerName
                                                                            property string pendingLabel: ""
                                                                            property string storedLabel: modelData.chargerName
                                                                            onStoredLabelChanged: pendingLabel = ""
                                                                            // A label typed before the row was folded away, shown
                                                                            // again when it comes back.
                                                                            property bool restoreTyped: false
                                                                            signal keyPressed(var event)

                                                                            x: 10 * widthScale
                                                                            width: widthColumnChannel - 10 * widthScale
                                                                            height: baseSmallRowHeight
                                                                            text: storedText()
                                                                            maximumLength: 16
                                                                            validator: RegExpValidator { regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){16}$/ }
                                                                            readOnly: isLimitMode || !modelData.isPrimaryCharger
                                                                            enabled: modelData.isPrimaryCharger && !isDlMsgShowing
                                                                            visible: categoryItem.categoryName === settingQML.category_battery_charger
                                                                            verticalAlignment: TextInput.AlignVCenter
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                                                                                    deviceMain.subRemoteNotification)
                                                                            Keys.onPressed: keyPressed(event)

                                                                            function plainValues() {
                                                                                return { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id,
                                                                                         linked: imgItemMatchedStatus.source == "qrc:/resource/PlugIcon.png" }
                                                                            }
                                                                            function focusRx() { itemColumnRx.forceActiveFocus() }
                                                                            // What the record holds, or a label sent to the unit until the
                                                                            // record changes: the cell follows the record again whenever it
                                                                            // shows it.
                                                                            function storedText() {
                                                                                if (!modelData.isPrimaryCharger)
                                                                                    return "----"
                                                                                return pendingLabel !== "" ? pendingLabel : modelData.chargerName
                                                                            }
                                                                            function showStored() {
                                                                                text = Qt.binding(function () { return storedText() })
                                                                            }
                                                                            function labelSent(label) {
                                                                                pendingLabel = label
                                                                                showStored()
                                                                            }
                                                                            function restoreStored() {
                                                                                showStored()
                                                                                varTemp = text.trim()
                                                                            }

                                                                            function finishEdit() {
                                                                                startEdit = false
                                                                                var strText = text.trim().toUpperCase()
                                                                                varTemp = strText
                                                                                if (!isShowDialog && nameBackup.toUpperCase() !== strText) {
                                                                                    // The typed label stays shown while the user is asked.
                                                                                    text = strText
                                                                                    isShowDialog = true
                                                                                    askChargerLabel(itemColumnLabelName, strText)
                                                                                } else if (!isShowDialog) {
                                                                                    showStored()
                                                                                }
                                                                            }

                                                                            function updateData() {
                                                                                if (settingQML.currentTabSelect !== 0) {
                                                                                    isFocusChannelNameOrFreq = false
                                                                                    isShowDialog = false
                                                                                    restoreStored()
                                                                                    startEdit = false
                                                                                    return
                                                                                }
                                                                                if (focus === false || (activeFocus === false && startEdit))
                                                                                    finishEdit()
                                                                                else
                                                                                    idSelecting = -1
                                                                                isFocusChannelNameOrFreq = false
                                                                            }

                                                                            function hideOrShow() {
                                                                                if (!visible || !deviceMain.visible || deviceMain.isSimple) {
                                                                                    if (startEdit || varTemp !== modelData.chargerName)
                                                                                        restoreTyped = modelData.isPrimaryCharger
                                                                                    varTemp = text.trim()
                                                                                    showStored()
                                                                                    startEdit = false
                                                                                    isFocusTextInput = false
                                                                                } else if (restoreTyped) {
                                                                                    text = modelData.isPrimaryCharger ? varTemp : "----"
                                                                                    restoreTyped = false
                                                                                } else if (!modelData.isPrimaryCharger) {
                                                                                    showStored()
                                                                                }
                                                                            }

                                                                            onActiveFocusChanged: {
                                                                                if (activeFocus) {
                                                                                    selectAlone(deviceMain.deviceIDOfChannel)
                                                                                    startEdit = true
                                                                                    isFocusTextInput = true
                                                                                } else {
                                                                                    updateData()
                                                                                }
                                                                            }
                                                                            onTextChanged: {
                                                                                if (startEdit) {
                                                                                    isFocusChannelNameOrFreq = true
                                                                                    editLabelName = true
                                                                                }
                                                                            }
                                                                            onKeyPressed: {
                                                                                if (event.key !== settingQML.valueOfKeyEnter && event.key !== settingQML.valueOfKeyTab)
                                                                                    return
                                                                                finishEdit()
                                                                                isFocusChannelNameOrFreq = false
                                                                                isFocusTextInput = false
                                                                            }
                                                                            onEditingFinished: recItemColumnChannelName.forceActiveFocus()

                                                                            Connections {
                                                                                target: recItemColumnToggle
                                                                                function onIsCloseToggleChanged() { itemColumnLabelName.hideOrShow() }
                                                                            }
                                                                            Connections {
                                                                                target: tabDevice
                                                                                function onCloseTab() { itemColumnLabelName.hideOrShow() }
                                                                            }
                                                                        }
                                                                    }

                                                                    Component {
                                                                        id: cpnChannelNameInput

                                                                        TextInput {
                                                                            id: itemColumnChannelName
                                                                            objectName: "itemColumnChannelName"
                                                                            property bool startEdit: false
                                                                            property bool isShowDialog: false
                                                                            // The user typed since the last finish: only then may a
                                                                            // name that differs (a longer or padded stored one) ask.
                                                                            property bool userEdited: false
                                                                            property string nameBackup: shownName(modelData.channelName)
                                                                            property string varTemp: shownName(modelData.channelName)
                                                                            signal keyPressed(var event)

                                                                            x: 10 * widthScale
                                                                            width: widthColumnChannel - 10 * widthScale
                                                                            height: baseSmallRowHeight
                                                                            text: shownName(modelData.channelName)
                                                                            maximumLength: 8
                                                                            validator: RegExpValidator { regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){16}$/ }
                                                                            readOnly: isLimitMode
                                                                            enabled: !isDlMsgShowing
                                                                            visible: categoryItem.categoryName !== settingQML.category_battery_charger
                                                                            verticalAlignment: TextInput.AlignVCenter
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                                                                                    deviceMain.subRemoteNotification)
                                                                            Keys.onPressed: keyPressed(event)

                                                                            // Finishes the edit: the name trimmed and in capitals; a
                                                                            // changed name asks before it is sent or stored.
                                                                            function finishEdit() {
                                                                                startEdit = false
                                                                                var strText = text.trim().toUpperCase()
                                                                                text = strText
                                                                                varTemp = text.trim()
                                                                                if (!isShowDialog && userEdited && nameBackup.toUpperCase() !== strText) {
                                                                                    isShowDialog = true
                                                                                    askChannelName(itemColumnChannelName, strText)
                                                                                }
                                                                                userEdited = false
                                                                            }

                                                                            function plainValues() {
                                                                                return { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id, rx: modelData.rx,
                                                                                         linked: imgItemMatchedStatus.source == "qrc:/resource/PlugIcon.png" }
                                                                            }

                                                                            function focusRx() {
                                                                                itemColumnRx.forceActiveFocus()
                                                                            }

                                                                            function restoreStored() {
                                                                                text = shownName(modelData.channelName)
                                                                                varTemp = text.trim()
                                                                                userEdited = false
                                                                            }

                                                                            function updateData() {
                                                                                if (settingQML.currentTabSelect !== 0) {
                                                                                    if (startEdit) {
                                                                                        isFocusChannelNameOrFreq = false
                                                                                        isShowDialog = false
                                                                                        restoreStored()
                                                                                        previousFreqLostFocus = settingQML.frequencyBlank
                                                                                        startEdit = false
                                                                                    }
                                                                                    return
                                                                                }
                                                                                isDropMatchUnit = false
                                                                                if (focus === false || (activeFocus === false && startEdit))
                                                                                    finishEdit()
                                                                                else
                                                                                    idSelecting = -1
                                                                                isFocusChannelNameOrFreq = false
                                                                            }

                                                                            onActiveFocusChanged: {
                                                                                if (activeFocus) {
                                                                                    selectAlone(deviceMain.deviceIDOfChannel)
                                                                                    startEdit = true
                                                                                    isFocusTextInput = true
                                                                                } else {
                                                                                    updateData()
                                                                                }
                                                                            }
                                                                            onTextChanged: {
                                                                                if (startEdit) {
                                                                                    isFocusChannelNameOrFreq = true
                                                                                    editChannelName = true
                                                                                }
                                                                            }
                                                                            onTextEdited: userEdited = true
                                                                            onKeyPressed: {
                                                                                if (event.key !== settingQML.valueOfKeyEnter && event.key !== settingQML.valueOfKeyTab)
                                                                                    return
                                                                                finishEdit()
                                                                                isFocusChannelNameOrFreq = false
                                                                                isFocusTextInput = false
                                                                            }
                                                                            onEditingFinished: recItemColumnChannelName.forceActiveFocus()

                                                                            Connections {
                                                                                target: recItemColumnToggle
                                                                                function onIsCloseToggleChanged() { itemColumnChannelName.updateData() }
                                                                            }

                                                                            Connections {
                                                                                target: tabDevice
                                                                                function onCloseTab() {
                                                                                    itemColumnChannelName.varTemp = itemColumnChannelName.text.trim()
                                                                                    itemColumnChannelName.text = shownName(modelData.channelName)
                                                                                    itemColumnChannelName.userEdited = false
                                                                                    itemColumnChannelName.startEdit = false
                                                                                    isFocusTextInput = false
                                                                                    itemColumnChannelName.updateData()
                                                                                }
                                                                            }
                                                                        }
                                                                    }
                                                                }

                                                                Rectangle {
                                                                    id: recItemColumnFrequency
                                                                    objectName: "recItemColumnFrequency"
                                                                    property string tempChannelFrequency: modelData.frequency
                                                                    width: rowItemUnitListDetailContent.charger ? 125 * widthScale : widthColumnFrequency
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"

                                                                    onTempChannelFrequencyChanged: itemColumnFrequency.text = settingQML.formatStrFrequency(modelData.frequency)

                                                                    TextInput {
                                                                        id: itemColumnNumOfPort
                                                                        objectName: "itemColumnNumOfPort"
                                                                        x: 10 * widthScale
                                                                        z: 1
                                                                        width: widthColumnFrequency - 10 * widthScale
                                                                        height: baseSmallRowHeight
                                                                        visible: rowItemUnitListDetailContent.charger
                                                                        readOnly: true
                                                                        text: modelData.chargerNumOfPort
                                                                        verticalAlignment: TextInput.AlignVCenter
                                                                        font.pixelSize: normalFontSize * 1.2
                                                                        color: rowTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                                                                            deviceMain.subRemoteNotification)
                                                                        onEditingFinished: recItemColumnFrequency.forceActiveFocus()
                                                                    }

                                                                    TextInput {
                                                                        id: itemColumnFrequency
                                                                        objectName: "itemColumnFrequency"
                                                                        property bool startEdit: false
                                                                        property string varTemp: text.trim()
                                                                        x: 10 * widthScale
                                                                        z: 1
                                                                        width: widthColumnFrequency - 10 * widthScale
                                                                        height: baseSmallRowHeight
                                                                        visible: !rowItemUnitListDetailContent.charger
                                                                        text: settingQML.formatStrFrequency(modelData.frequency)
                                                                        maximumLength: 10
                                                                        validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                                                                        readOnly: isLimitMode
                                                                        enabled: !isDlMsgShowing
                                                                        verticalAlignment: TextInput.AlignVCenter
                                                                        font.pixelSize: normalFontSize * 1.2
                                                                        color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                                                                                deviceMain.subRemoteNotification)

                                                                        function modelBandKey() {
                                                                            return device.strCurModelName.trim() + "_" + device.strCurBandName.trim()
                                                                        }

                                                                        function plainValues() {
                                                                            return { unitId: device.idDevice, channelId: rowItemUnitListDetailContent.idChannel,
                                                                                     linked: imgItemMatchedStatus.source == "qrc:/resource/PlugIcon.png",
                                                                                     deviceIndex: itemChannelContend.deviceIndex, channelIndex: index }
                                                                        }

                                                                        function showStored() {
                                                                            text = settingQML.formatStrFrequency(modelData.frequency)
                                                                            varTemp = text.trim()
                                                                        }

                                                                        function focusRx() {
                                                                            itemColumnRx.forceActiveFocus()
                                                                        }

                                                                        function finishFrequency() {
                                                                            recItemColumnFrequency.forceActiveFocus()
                                                                            if (settingQML.currentTabSelect !== 0) {
                                                                                text = settingQML.formatStrFrequency(previousFreqLostFocus)
                                                                                previousFreqLostFocus = settingQML.frequencyBlank
                                                                                isFocusChannelNameOrFreq = false
                                                                                varTemp = text.trim()
                                                                                startEdit = false
                                                                                return
                                                                            }
                                                                            if (previousFreqLostFocus === settingQML.frequencyBlank)
                                                                                previousFreqLostFocus = modelData.frequency
                                                                            if (isDlMsgShowing === false && startEdit) {
                                                                                var typed = text.trim()
                                                                                var corrected = correctedFrequency(typed, modelBandKey(),
                                                                                                                   modelData.defaultFreqStart, modelData.defaultFreqEnd)
                                                                                if (corrected === null) {
                                                                                    // Nothing (or no number) typed: the stored value again.
                                                                                    showStored()
                                                                                    previousFreqLostFocus = settingQML.frequencyBlank
                                                                                } else if (modelData.frequency === settingQML.blankValueInt) {
                                                                                    // A channel without a frequency is not set from here.
                                                                                    showStored()
                                                                                } else {
                                                                                    varTemp = typed
                                                                                    text = corrected
                                                                                    if (settingQML.formatStrFrequency(modelData.frequency) !== corrected) {
                                                                                        startEdit = false
                                                                                        askFrequency(itemColumnFrequency, corrected, modelData.rx, modelData.mp)
                                                                                        if (isShowingDlg) {
                                                                                            isFocusTextInput = false
                                                                                            isFocusChannelNameOrFreq = false
                                                                                            return
                                                                                        }
                                                                                    }
                                                                                }
                                                                            }
                                                                            startEdit = false
                                                                            isFocusTextInput = false
                                                                            isFocusChannelNameOrFreq = false
                                                                            itemColumnRx.forceActiveFocus()
                                                                        }

                                                                        onActiveFocusChanged: {
                                                                            if (activeFocus) {
                                                                                selectAlone(deviceMain.deviceIDOfChannel)
                                                                                startEdit = true
                                                                                isFocusTextInput = true
                                                                                idSelecting = -1
                                                                                previousFreq = modelData.frequency
                                                                                if (previousFreqLostFocus === settingQML.frequencyBlank)
                                                                                    previousFreqLostFocus = modelData.frequency
                                                                            } else {
                                                                                isFocusTextInput = false
                                                                            }
                                                                        }
                                                                        onTextChanged: {
                                                                            if (startEdit) {
                                                                                isFocusChannelNameOrFreq = true
                                                                                editFrequency = true
                                                                            }
                                                                        }
                                                                        onEditingFinished: finishFrequency()
                                                                        onVisibleChanged: {
                                                                            if (!visible) {
                                                                                varTemp = text.trim()
                                                                                text = settingQML.formatStrFrequency(modelData.frequency)
                                                                                startEdit = false
                                                                            }
                                                                        }
                                                                    }

                                                                    Text {
                                                                        id: itemColumnFrequencyHz
                                                                        objectName: "itemColumnFrequencyHz"
                                                                        x: itemColumnFrequency.x + itemColumnFrequency.contentWidth + 3 * widthScale
                                                                        y: parent.height / 2 - height / 2
                                                                        z: 2
                                                                        visible: !rowItemUnitListDetailContent.charger
                                                                        text: modelData.frequency === settingQML.frequencyBlank ? "" : "MHz"
                                                                        font.pixelSize: normalFontSize * 1.2
                                                                        color: itemColumnFrequency.color
                                                                    }
                                                                }

                                                                Item {
                                                                    id: recItemColumnGroupChannel
                                                                    objectName: "recItemColumnGroupChannel"
                                                                    // A group or channel chosen for a linked unit is only shown until the
                                                                    // unit has confirmed it; an unlinked unit stores it on the answer.
                                                                    property string pendingGroup: ""
                                                                    property string pendingChannel: ""
                                                                    property real pendingFreq: settingQML.frequencyBlank
                                                                    readonly property string shownGroup: pendingGroup !== "" ? pendingGroup : modelData.group
                                                                    readonly property string shownChannel: pendingChannel !== "" ? pendingChannel
                                                                                                                                 : (pendingGroup !== "" ? settingQML.strBlank : modelData.channel)
                                                                    width: widthColumnGroupChannel
                                                                    height: baseSmallRowHeight
                                                                    clip: true
                                                                    visible: !rowItemUnitListDetailContent.charger

                                                                    function isLinked() {
                                                                        return imgItemMatchedStatus.source == "qrc:/resource/PlugIcon.png"
                                                                    }

                                                                    function openGroupMenu() {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        if (!isLimitMode)
                                                                            loaderMenuItemColumnGroup.active = true
                                                                        console.debug("group box of unit " + deviceMain.deviceIDOfChannel + " channel " + modelData.id)
                                                                        selectAlone(deviceMain.deviceIDOfChannel)
                                                                        recItemColumnGroup.channelGroup = shownGroup
                                                                    }

                                                                    function chooseGroup(indexGroup) {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        recItemColumnGroup.displayPopup = true
                                                                        recItemColumnGroup.channelGroup = twoDigits(indexGroup + 1)
                                                                        if (loaderMenuItemColumnGroup.item)
                                                                            loaderMenuItemColumnGroup.item.menu.close()
                                                                    }

                                                                    function chooseBlankGroup() {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        selectAlone(deviceMain.deviceIDOfChannel)
                                                                        if (recItemColumnGroup.channelGroup !== settingQML.strBlank) {
                                                                            recItemColumnGroup.displayPopup = true
                                                                            recItemColumnChannel.channelChannel = settingQML.strBlank
                                                                            recItemColumnGroup.channelGroup = settingQML.strBlank
                                                                        }
                                                                        loaderMenuItemColumnGroup.active = false
                                                                    }

                                                                    // A group differing from the shown one: stored without a channel for an
                                                                    // unlinked unit, kept pending for a linked one.
                                                                    function applyGroupChoice(group) {
                                                                        if (recItemColumnGroup.displayPopup !== true || group == shownGroup)
                                                                            return
                                                                        var trimmed = group.trim()
                                                                        if (isLinked()) {
                                                                            pendingGroup = trimmed
                                                                            pendingChannel = ""
                                                                        } else {
                                                                            commitGroupChoice(deviceMain.deviceIDOfChannel, modelData.id, trimmed)
                                                                        }
                                                                        recItemColumnChannel.channelChannel = shownChannel
                                                                    }

                                                                    function openChannelMenu() {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        rowItemUnitListDetailContent.indexOfSelectedGroup = shownGroup * 1 - 1
                                                                        console.debug("channel box of unit " + deviceMain.deviceIDOfChannel + " channel " + modelData.id
                                                                                      + " group " + shownGroup)
                                                                        selectAlone(deviceMain.deviceIDOfChannel)
                                                                        var group = shownGroup.trim()
                                                                        recItemColumnChannel.tmpValue = group.charAt(0) === "0" ? group.substring(1) : group
                                                                        var groups = deviceMain.itemGroupChannel ? deviceMain.itemGroupChannel.groupList : []
                                                                        rowItemUnitListDetailContent.enableGroup = groups[rowItemUnitListDetailContent.indexOfSelectedGroup] === "true"
                                                                        if (!isLimitMode)
                                                                            loaderMenuItemColumnChannel.active = true
                                                                    }

                                                                    function chooseChannel(indexChannel, freqValue) {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        recItemColumnChannel.displayPopup = true
                                                                        recItemColumnChannel.channelFreq = freqValue
                                                                        recItemColumnChannel.channelChannel = twoDigits(indexChannel + 1)
                                                                        if (loaderMenuItemColumnChannel.item)
                                                                            loaderMenuItemColumnChannel.item.menu.close()
                                                                    }

                                                                    function chooseBlankChannel() {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        recItemColumnChannel.displayPopup = true
                                                                        recItemColumnChannel.channelFreq = settingQML.frequencyBlank
                                                                        recItemColumnChannel.channelChannel = settingQML.strBlank
                                                                        loaderMenuItemColumnChannel.active = false
                                                                    }

                                                                    // A channel differing from the shown one is shown at once and asked
                                                                    // about; the answer works on the values taken here.
                                                                    function askChannelChoice(channel) {
                                                                        if (recItemColumnChannel.displayPopup !== true || channel == txtDisplayItemColumnChannel.text.trim())
                                                                            return
                                                                        recItemColumnChannel.displayPopup = false
                                                                        var plain = { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id, linked: isLinked(),
                                                                                      group: shownGroup, channel: channel.trim(), frequency: recItemColumnChannel.channelFreq }
                                                                        pendingChannel = channel
                                                                        pendingFreq = recItemColumnChannel.channelFreq
                                                                        if (channel !== settingQML.strBlank)
                                                                            itemColumnFrequency.text = settingQML.formatStrFrequency(pendingFreq)
                                                                        askGroupChannel(recItemColumnGroupChannel, plain)
                                                                    }

                                                                    function endPending(accepted) {
                                                                        if (accepted)
                                                                            pendingGroup = ""
                                                                        pendingChannel = ""
                                                                        pendingFreq = settingQML.frequencyBlank
                                                                        recItemColumnChannel.channelFreq = modelData.frequency
                                                                        recItemColumnChannel.channelChannel = shownChannel
                                                                        itemColumnFrequency.showStored()
                                                                    }

                                                                    Rectangle {
                                                                        id: recItemColumnGroup
                                                                        objectName: "recItemColumnGroup"
                                                                        property string channelGroup: ""
                                                                        property bool displayPopup: false
                                                                        x: 10 * widthScale
                                                                        y: parent.height / 2 - height / 2
                                                                        width: 40 * widthScale
                                                                        height: 18 * heightScale
                                                                        color: "#7f7f7f"
                                                                        radius: 2 * widthScale

                                                                        Text {
                                                                            id: txtDisplayItemColumnGroup
                                                                            objectName: "txtDisplayItemColumnGroup"
                                                                            anchors.fill: parent
                                                                            color: "#ffffffff"
                                                                            horizontalAlignment: Text.AlignHCenter
                                                                            verticalAlignment: Text.AlignVCenter
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            text: groupText(recItemColumnGroupChannel.shownGroup, device.strCurModelName)
                                                                        }

                                                                        MouseArea {
                                                                            objectName: "maItemColumnGroup"
                                                                            property string tmpChannelGroup: recItemColumnGroup.channelGroup
                                                                            anchors.fill: parent
                                                                            enabled: !isDlMsgShowing
                                                                            onClicked: recItemColumnGroupChannel.openGroupMenu()
                                                                            onTmpChannelGroupChanged: recItemColumnGroupChannel.applyGroupChoice(tmpChannelGroup)
                                                                        }
                                                                    }

                                                                    Loader {
                                                                        id: loaderMenuItemColumnGroup
                                                                        objectName: "loaderMenuItemColumnGroup"
                                                                        active: false
                                                                        sourceComponent: cpnMenuItemColumnGroup
                                                                    }

                                                                    Component {
                                                                        id: cpnMenuItemColumnGroup
                                                                        // An Item around the menu: a Loader makes items only.
                                                                        Item {
                                                                            property alias menu: menuItemColumnGroup
                                                                            Popup {
                                                                                id: menuItemColumnGroup
                                                                                objectName: "menuItemColumnGroup"
                                                                                property bool tmpVisible: visible
                                                                                parent: recItemColumnGroupChannel
                                                                                x: recItemColumnGroup.x / 2
                                                                                y: 0
                                                                                padding: 0
                                                                                visible: true
                                                                                background: Rectangle { color: "transparent" }
                                                                                onClosed: loaderMenuItemColumnGroup.active = false
                                                                                contentItem: Rectangle {
                                                                                    id: recMenuItemColumnGroup
                                                                                    implicitWidth: lvItemColumnGroupFather.width
                                                                                    implicitHeight: lvItemColumnGroupFather.height + 10
                                                                                    color: "transparent"
                                                                                    clip: true

                                                                                    Rectangle {
                                                                                        anchors.fill: parent
                                                                                        color: "#ffffff"
                                                                                        radius: 5 * widthScale
                                                                                    }

                                                                                    ListView {
                                                                                        id: lvItemColumnGroupFather
                                                                                        y: 5 * heightScale
                                                                                        width: recItemColumnGroup.width + 10 * widthScale
                                                                                        height: 20 * 5 * heightScale
                                                                                        model: 1
                                                                                        clip: true
                                                                                        boundsBehavior: Flickable.StopAtBounds

                                                                                        delegate: Rectangle {
                                                                                            width: lvItemColumnGroupFather.width
                                                                                            height: lvItemColumnGroup.contentHeight + recItemColumnGroupBlank.height
                                                                                            color: "#ffffff"

                                                                                            Rectangle {
                                                                                                id: recItemColumnGroupBlank
                                                                                                objectName: "recItemColumnGroupBlank"
                                                                                                width: parent.width
                                                                                                height: 20 * heightScale
                                                                                                color: "#ffffff"
                                                                                                MouseArea {
                                                                                                    objectName: "maItemColumnGroupBlank"
                                                                                                    anchors.fill: parent
                                                                                                    hoverEnabled: true
                                                                                                    enabled: !isDlMsgShowing
                                                                                                    onEntered: recItemColumnGroupBlank.color = "#7da7b2"
                                                                                                    onExited: recItemColumnGroupBlank.color = "#ffffff"
                                                                                                    onClicked: recItemColumnGroupChannel.chooseBlankGroup()
                                                                                                }
                                                                                                Rectangle {
                                                                                                    x: 5 * widthScale
                                                                                                    y: parent.height / 2 - height / 2
                                                                                                    width: recItemColumnGroup.width
                                                                                                    height: 18 * heightScale
                                                                                                    color: "#7f7f7f"
                                                                                                    radius: 2 * widthScale
                                                                                                    Text {
                                                                                                        z: 1
                                                                                                        anchors.fill: parent
                                                                                                        color: baseTextColor
                                                                                                        horizontalAlignment: Text.AlignHCenter
                                                                                                        verticalAlignment: Text.AlignVCenter
                                                                                                        font.pixelSize: normalFontSize * 1.2
                                                                                                        text: settingQML.defaultBlankSymbol
                                                                                                    }
                                                                                                }
                                                                                            }

                                                                                            ListView {
                                                                                                id: lvItemColumnGroup
                                                                                                objectName: "lvItemColumnGroup"
                                                                                                y: 20 * heightScale
                                                                                                width: parent.width
                                                                                                height: 20 * heightScale * count
                                                                                                clip: true
                                                                                                interactive: false
                                                                                                boundsBehavior: Flickable.StopAtBounds

                                                                                                delegate: Rectangle {
                                                                                                    id: groupEntry
                                                                                                    objectName: "groupEntry_" + index
                                                                                                    width: lvItemColumnGroup.width
                                                                                                    height: modelData === "true" ? 20 * heightScale : 0
                                                                                                    visible: height !== 0
                                                                                                    color: "#ffffff"
                                                                                                    MouseArea {
                                                                                                        anchors.fill: parent
                                                                                                        hoverEnabled: true
                                                                                                        enabled: !isDlMsgShowing
                                                                                                        onEntered: groupEntry.color = "#d3e0ee"
                                                                                                        onExited: groupEntry.color = "#ffffff"
                                                                                                        onClicked: recItemColumnGroupChannel.chooseGroup(index)
                                                                                                    }
                                                                                                    Rectangle {
                                                                                                        x: 5 * widthScale
                                                                                                        y: parent.height / 2 - height / 2
                                                                                                        width: recItemColumnGroup.width
                                                                                                        height: 18 * heightScale
                                                                                                        color: "#7f7f7f"
                                                                                                        radius: 2 * widthScale
                                                                                                        Text {
                                                                                                            objectName: "groupEntryText"
                                                                                                            z: 1
                                                                                                            anchors.fill: parent
                                                                                                            color: baseTextColor
                                                                                                            horizontalAlignment: Text.AlignHCenter
                                                                                                            verticalAlignment: Text.AlignVCenter
                                                                                                            font.pixelSize: normalFontSize * 1.2
                                                                                                            text: groupEntryText(index, device.strCurModelName)
                                                                                                        }
                                                                                                    }
                                                                                                }
                                                                                            }

                                                                                            // The table as it is when the menu opens.
                                                                                            Connections {
                                                                                                target: menuItemColumnGroup
                                                                                                function onTmpVisibleChanged() {
                                                                                                    if (menuItemColumnGroup.tmpVisible === true && deviceMain.itemGroupChannel)
                                                                                                        lvItemColumnGroup.model = deviceMain.itemGroupChannel.groupList
                                                                                                }
                                                                                            }
                                                                                            Component.onCompleted: {
                                                                                                if (menuItemColumnGroup.tmpVisible === true && deviceMain.itemGroupChannel)
                                                                                                    lvItemColumnGroup.model = deviceMain.itemGroupChannel.groupList
                                                                                            }
                                                                                        }
                                                                                    }

                                                                                    CustomScrollbar {
                                                                                        colorBackScrollBar: "#ffffff"
                                                                                        handleSize: 8 * widthScale
                                                                                        flickable: lvItemColumnGroupFather
                                                                                    }
                                                                                }

                                                                                Connections {
                                                                                    target: flkdeviceList
                                                                                    function onMovementStarted() {
                                                                                        if (menuItemColumnGroup.visible)
                                                                                            menuItemColumnGroup.close()
                                                                                    }
                                                                                    function onDraggingChanged() {
                                                                                        if (flkdeviceList.dragging && menuItemColumnGroup.visible)
                                                                                            menuItemColumnGroup.close()
                                                                                    }
                                                                                }
                                                                            }
                                                                        }
                                                                    }

                                                                    Text {
                                                                        id: txtSplitColumnGroupChannel
                                                                        objectName: "txtSplitColumnGroupChannel"
                                                                        x: recItemColumnGroup.x + recItemColumnGroup.width + 1 * widthScale
                                                                        y: parent.height / 2 - height / 2
                                                                        text: "/"
                                                                        color: baseTextColor
                                                                        font.pixelSize: normalFontSize * 1.2
                                                                    }

                                                                    Rectangle {
                                                                        id: recItemColumnChannel
                                                                        objectName: "recItemColumnChannel"
                                                                        property string channelChannel: ""
                                                                        property real channelFreq: modelData.frequency
                                                                        property string tmpValue: ""
                                                                        property bool displayPopup: false
                                                                        x: txtSplitColumnGroupChannel.x + txtSplitColumnGroupChannel.width + 1 * widthScale
                                                                        y: parent.height / 2 - height / 2
                                                                        width: 40 * widthScale
                                                                        height: 18 * heightScale
                                                                        color: "#7f7f7f"
                                                                        radius: 2 * widthScale
                                                                        enabled: txtDisplayItemColumnGroup.text.trim() !== settingQML.defaultBlankSymbol

                                                                        Text {
                                                                            id: txtDisplayItemColumnChannel
                                                                            objectName: "txtDisplayItemColumnChannel"
                                                                            anchors.fill: parent
                                                                            color: "#ffffffff"
                                                                            horizontalAlignment: Text.AlignHCenter
                                                                            verticalAlignment: Text.AlignVCenter
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            text: channelText(recItemColumnGroupChannel.shownChannel)
                                                                        }

                                                                        MouseArea {
                                                                            objectName: "maItemColumnChannel"
                                                                            property string tmpchannelChannel: recItemColumnChannel.channelChannel
                                                                            anchors.fill: parent
                                                                            enabled: !isDlMsgShowing
                                                                            onClicked: recItemColumnGroupChannel.openChannelMenu()
                                                                            onTmpchannelChannelChanged: recItemColumnGroupChannel.askChannelChoice(tmpchannelChannel)
                                                                        }
                                                                    }

                                                                    Loader {
                                                                        id: loaderMenuItemColumnChannel
                                                                        objectName: "loaderMenuItemColumnChannel"
                                                                        active: false
                                                                        sourceComponent: cpnMenuItemColumnChannel
                                                                    }

                                                                    Component {
                                                                        id: cpnMenuItemColumnChannel
                                                                        Item {
                                                                            property alias menu: menuItemColumnChannel
                                                                            Popup {
                                                                                id: menuItemColumnChannel
                                                                                objectName: "menuItemColumnChannel"
                                                                                property bool tmpVisible: visible
                                                                                parent: recItemColumnGroupChannel
                                                                                x: recItemColumnChannel.x - 5 * widthScale
                                                                                y: 0
                                                                                padding: 0
                                                                                visible: true
                                                                                background: Rectangle { color: "transparent" }
                                                                                // A later change of the channel, whatever makes it, asks
                                                                                // nothing unless the menu chose it.
                                                                                onClosed: {
                                                                                    recItemColumnChannel.displayPopup = false
                                                                                    loaderMenuItemColumnChannel.active = false
                                                                                }
                                                                                contentItem: Rectangle {
                                                                                    id: recMenuItemColumnChannel
                                                                                    implicitWidth: lvItemColumnChannelFather.width
                                                                                    implicitHeight: lvItemColumnChannelFather.height + 10
                                                                                    color: "transparent"
                                                                                    clip: true

                                                                                    Rectangle {
                                                                                        anchors.fill: parent
                                                                                        color: "#ffffff"
                                                                                        radius: 5 * widthScale
                                                                                    }

                                                                                    ListView {
                                                                                        id: lvItemColumnChannelFather
                                                                                        y: 5 * heightScale
                                                                                        width: recItemColumnChannel.width + 10 * widthScale
                                                                                        height: 20 * 5 * heightScale
                                                                                        model: 1
                                                                                        clip: true
                                                                                        boundsBehavior: Flickable.StopAtBounds

                                                                                        delegate: Rectangle {
                                                                                            width: lvItemColumnChannelFather.width
                                                                                            height: lvItemColumnChannel.contentHeight + (recItemColumnChannelBlank.visible ? recItemColumnChannelBlank.height : 0)
                                                                                            color: "#ffffff"

                                                                                            Rectangle {
                                                                                                id: recItemColumnChannelBlank
                                                                                                objectName: "recItemColumnChannelBlank"
                                                                                                width: parent.width
                                                                                                height: 20 * heightScale
                                                                                                color: "#ffffff"
                                                                                                visible: recItemColumnChannel.tmpValue === settingQML.defaultBlankSymbol
                                                                                                         || recItemColumnChannel.tmpValue === ""
                                                                                                MouseArea {
                                                                                                    objectName: "maItemColumnChannelBlank"
                                                                                                    anchors.fill: parent
                                                                                                    hoverEnabled: true
                                                                                                    enabled: !isDlMsgShowing
                                                                                                    onEntered: recItemColumnChannelBlank.color = "#7da7b2"
                                                                                                    onExited: recItemColumnChannelBlank.color = "#ffffff"
                                                                                                    onClicked: recItemColumnGroupChannel.chooseBlankChannel()
                                                                                                }
                                                                                                Rectangle {
                                                                                                    x: 5 * widthScale
                                                                                                    y: parent.height / 2 - height / 2
                                                                                                    width: recItemColumnChannel.width
                                                                                                    height: 18 * heightScale
                                                                                                    color: "#7f7f7f"
                                                                                                    radius: 2 * widthScale
                                                                                                    Text {
                                                                                                        z: 1
                                                                                                        anchors.fill: parent
                                                                                                        color: baseTextColor
                                                                                                        horizontalAlignment: Text.AlignHCenter
                                                                                                        verticalAlignment: Text.AlignVCenter
                                                                                                        font.pixelSize: normalFontSize * 1.2
                                                                                                        text: settingQML.defaultBlankSymbol
                                                                                                    }
                                                                                                }
                                                                                            }

                                                                                            ListView {
                                                                                                id: lvItemColumnChannel
                                                                                                objectName: "lvItemColumnChannel"
                                                                                                y: recItemColumnChannelBlank.visible === true ? 20 * heightScale : 0
                                                                                                width: parent.width
                                                                                                height: contentHeight
                                                                                                clip: true
                                                                                                interactive: false
                                                                                                boundsBehavior: Flickable.StopAtBounds

                                                                                                delegate: Rectangle {
                                                                                                    id: recDelegateSubChannel
                                                                                                    objectName: visible ? "channelEntry_" + (modelData.indexChannel + 1) : ""
                                                                                                    property int tmpValue: 0
                                                                                                    width: lvItemColumnChannel.width
                                                                                                    height: rowItemUnitListDetailContent.enableGroup === true
                                                                                                            && modelData.indexGroup === rowItemUnitListDetailContent.indexOfSelectedGroup
                                                                                                            ? 20 * heightScale : 0
                                                                                                    visible: height !== 0
                                                                                                    color: "#ffffff"
                                                                                                    MouseArea {
                                                                                                        anchors.fill: parent
                                                                                                        hoverEnabled: true
                                                                                                        enabled: !isDlMsgShowing
                                                                                                        onEntered: recDelegateSubChannel.color = "#d3e0ee"
                                                                                                        onExited: recDelegateSubChannel.color = "#ffffff"
                                                                                                        onClicked: {
                                                                                                            recDelegateSubChannel.tmpValue = modelData.indexChannel + 1
                                                                                                            recItemColumnGroupChannel.chooseChannel(modelData.indexChannel, modelData.freqValue)
                                                                                                        }
                                                                                                    }
                                                                                                    Rectangle {
                                                                                                        x: 5 * widthScale
                                                                                                        y: parent.height / 2 - height / 2
                                                                                                        width: recItemColumnChannel.width
                                                                                                        height: 18 * heightScale
                                                                                                        color: "#7f7f7f"
                                                                                                        radius: 2 * widthScale
                                                                                                        Text {
                                                                                                            objectName: "channelEntryText"
                                                                                                            z: 1
                                                                                                            anchors.fill: parent
                                                                                                            color: baseTextColor
                                                                                                            horizontalAlignment: Text.AlignHCenter
                                                                                                            verticalAlignment: Text.AlignVCenter
                                                                                                            font.pixelSize: normalFontSize * 1.2
                                                                                                            text: twoDigits(modelData.indexChannel + 1)
                                                                                                        }
                                                                                                    }
                                                                                                }
                                                                                            }

                                                                                            Connections {
                                                                                                target: menuItemColumnChannel
                                                                                                function onTmpVisibleChanged() {
                                                                                                    if (menuItemColumnChannel.tmpVisible === true && deviceMain.itemGroupChannel)
                                                                                                        lvItemColumnChannel.model = deviceMain.itemGroupChannel.totalList
                                                                                                }
                                                                                            }
                                                                                            Component.onCompleted: {
                                                                                                if (menuItemColumnChannel.tmpVisible === true && deviceMain.itemGroupChannel)
                                                                                                    lvItemColumnChannel.model = deviceMain.itemGroupChannel.totalList
                                                                                            }
                                                                                        }
                                                                                    }

                                                                                    CustomScrollbar {
                                                                                        colorBackScrollBar: "#ffffff"
                                                                                        handleSize: 8 * widthScale
                                                                                        flickable: lvItemColumnChannelFather
                                                                                    }
                                                                                }

                                                                                Connections {
                                                                                    target: flkdeviceList
                                                                                    function onMovementStarted() {
                                                                                        if (menuItemColumnChannel.visible)
                                                                                            menuItemColumnChannel.close()
                                                                                    }
                                                                                    function onDraggingChanged() {
                                                                                        if (flkdeviceList.dragging && menuItemColumnChannel.visible)
                                                                                            menuItemColumnChannel.close()
                                                                                    }
                                                                                }
                                                                            }
                                                                        }
                                                                    }
                                                                }

                                                                Rectangle {
                                                                    id: recMultiPoint
                                                                    objectName: "recMultiPoint"
                                                                    width: widthColumnMultipointDV
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"
                                                                    visible: settingQML.isMultiPointEnable && !rowItemUnitListDetailContent.charger

                                                                    Loader {
                                                                        objectName: "loaderMultiPoint"
                                                                        sourceComponent: cpnMultiPoint
                                                                        active: recMultiPoint.visible
                                                                    }

                                                                    Component {
                                                                        id: cpnMultiPoint

                                                                        CustomCombobox {
                                                                            id: cbbMultipointChannelOfDL
                                                                            objectName: "cbbMultipointChannelOfDL"
                                                                            property bool needUpdateMultiPointItem: needUpdateMultiPointData
                                                                            typeCombobox: 1
                                                                            cbbMPValue: modelData.mp
                                                                            idDevice: device.idDevice
                                                                            idChannel: rowItemUnitListDetailContent.idChannel
                                                                            indexFatherDevice: headerUnitRxColumn.indexFather
                                                                            categoryName: categoryItem.categoryName
                                                                            lvAreaMoving: deviceMain.listViewMoving
                                                                            cbbWidth: widthColumnMultipointDV
                                                                            cbbDisplayWidth: minWidthColumnMultipointDV
                                                                            cbbPopupItemWidth: widthColumnItemMultipointDV
                                                                            fontSizeCbb: normalFontSize * 1.2
                                                                            lengthText: 12
                                                                            alignHorizontal: TextInput.AlignLeft
                                                                            enabled: isLimitMode ? false : !isDlMsgShowing

                                                                            onOpenComboboxSignal: {
                                                                                lvMultiPoint.model = appController.getMultiPointDataLst()
                                                                                selectAlone(idDevice)
                                                                            }
                                                                            onIndexChanged: chooseMultipoint(cbbMultipointChannelOfDL, modelData, value)
                                                                            onMultiPointNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviMultiPointEng)
                                                                            onMultiPointNaviWindowDisable: settingQML.setNaviddefault()
                                                                            onNeedUpdateMultiPointItemChanged: {
                                                                                if (categoryName === settingQML.category_battery_charger)
                                                                                    return
                                                                                lvMultiPoint.model = appController.getMultiPointDataLst()
                                                                                updateMPName()
                                                                            }
                                                                        }
                                                                    }
                                                                }

                                                                Rectangle {
                                                                    id: recItemColumnInclusionGroup
                                                                    objectName: "recItemColumnInclusionGroup"
                                                                    width: widthColumnInclusionGroup
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"
                                                                    clip: true
                                                                    visible: !rowItemUnitListDetailContent.charger

                                                                    Rectangle {
                                                                        id: recItemColumnInclusionGroupDisplay
                                                                        objectName: "recItemColumnInclusionGroupDisplay"
                                                                        property int inslusionID: modelData.inclusionGroupID
                                                                        property string inclusionName: modelData.inclusionGroup
                                                                        x: 10 * widthScale
                                                                        y: parent.height / 2 - height / 2
                                                                        width: minWidthColumnInclusionGroup
                                                                        height: 18 * heightScale
                                                                        color: "#7f7f7f"
                                                                        radius: 2 * widthScale

                                                                        Text {
                                                                            id: txtDisplayItemColumnInclusionGroup
                                                                            objectName: "txtDisplayItemColumnInclusionGroup"
                                                                            anchors.fill: parent
                                                                            padding: 2 * widthScale
                                                                            color: "#ffffffff"
                                                                            horizontalAlignment: Text.AlignLeft
                                                                            verticalAlignment: Text.AlignVCenter
                                                                            font.pixelSize: normalFontSize * 1.2
                                                                            text: modelData.inclusionGroup !== settingQML.strBlank ? modelData.inclusionGroup
                                                                                                                                   : settingQML.defaultBlankSymbol
                                                                        }

                                                                        MouseArea {
                                                                            objectName: "maInclusionGroup"
                                                                            property int tmpInclusionID: recItemColumnInclusionGroupDisplay.inslusionID
                                                                            property bool tmpNeedUpdateInclusionGroup: recContent.needUpdateInclusionGroup
                                                                            anchors.fill: parent
                                                                            hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                                            enabled: !isDlMsgShowing
                                                                            onEntered: settingQML.setNaviWindow(settingQML.naviInclusionGroupEng)
                                                                            onExited: settingQML.setNaviddefault()
                                                                            onClicked: {
                                                                                isAutoMatching = false
                                                                                isFocusTextInput = false
                                                                                if (!isLimitMode)
                                                                                    loaderMenuItemColumnInclusionGroup.active = true
                                                                                selectAlone(deviceMain.deviceIDOfChannel)
                                                                            }
                                                                            // Id first, then the name.
                                                                            onTmpInclusionIDChanged: {
                                                                                modelData.inclusionGroupID = recItemColumnInclusionGroupDisplay.inslusionID
                                                                                modelData.inclusionGroup = recItemColumnInclusionGroupDisplay.inclusionName
                                                                            }
                                                                            onTmpNeedUpdateInclusionGroupChanged: {
                                                                                recItemColumnInclusionGroupDisplay.inclusionName = modelData.inclusionGroup
                                                                                recItemColumnInclusionGroupDisplay.inslusionID = modelData.inclusionGroupID
                                                                            }
                                                                        }
                                                                    }

                                                                    function chooseInclusion(id, name) {
                                                                        isAutoMatching = false
                                                                        isFocusTextInput = false
                                                                        loaderMenuItemColumnInclusionGroup.active = false
                                                                        recItemColumnInclusionGroupDisplay.inclusionName = name
                                                                        recItemColumnInclusionGroupDisplay.inslusionID = id
                                                                    }

                                                                    Loader {
                                                                        id: loaderMenuItemColumnInclusionGroup
                                                                        objectName: "loaderMenuItemColumnInclusionGroup"
                                                                        active: false
                                                                        sourceComponent: cpnMenuItemColumnInclusionGroup
                                                                    }

                                                                    Component {
                                                                        id: cpnMenuItemColumnInclusionGroup
                                                                        // An Item around the menu: a Loader makes items only.
                                                                        Item {
                                                                            property alias menu: menuItemColumnInclusionGroup
                                                                            Popup {
                                                                                id: menuItemColumnInclusionGroup
                                                                                objectName: "menuItemColumnInclusionGroup"
                                                                                property var modelInclusionList: appController.inclusionList()
                                                                                parent: recItemColumnInclusionGroup
                                                                                x: recItemColumnInclusionGroupDisplay.x - 10 * widthScale
                                                                                y: 0
                                                                                padding: 0
                                                                                visible: true
                                                                                background: Rectangle { color: "transparent" }
                                                                                onClosed: loaderMenuItemColumnInclusionGroup.active = false
                                                                                contentItem: Rectangle {
                                                                                    id: recMenuItemColumnInclusionGroup
                                                                                    implicitWidth: lvItemColumnInclusionGroup.width
                                                                                    implicitHeight: lvItemColumnInclusionGroup.height + 10
                                                                                    color: "transparent"
                                                                                    clip: true

                                                                                    Rectangle {
                                                                                        anchors.fill: parent
                                                                                        color: "#ffffff"
                                                                                        radius: 5 * widthScale
                                                                                    }

                                                                                    ListView {
                                                                                        id: lvItemColumnInclusionGroup
                                                                                        y: 5 * heightScale
                                                                                        width: recItemColumnInclusionGroupDisplay.width + 20 * widthScale
                                                                                        height: 20 * 5 * heightScale
                                                                                        model: 1
                                                                                        clip: true
                                                                                        boundsBehavior: Flickable.StopAtBounds

                                                                                        delegate: Rectangle {
                                                                                            width: lvItemColumnInclusionGroup.width
                                                                                            height: lvItemColumnInclusionGroupChild.height + recBlankInclusion.height
                                                                                            color: "#ffffff"

                                                                                            Rectangle {
                                                                                                id: recBlankInclusion
                                                                                                objectName: "recBlankInclusion"
                                                                                                width: parent.width
                                                                                                height: 20 * heightScale
                                                                                                color: "#ffffff"
                                                                                                Rectangle {
                                                                                                    x: 10 * widthScale
                                                                                                    y: parent.height / 2 - height / 2
                                                                                                    width: recItemColumnInclusionGroupDisplay.width
                                                                                                    height: 18 * heightScale
                                                                                                    color: "#7f7f7f"
                                                                                                    radius: 2 * widthScale
                                                                                                    Text {
                                                                                                        z: 1
                                                                                                        anchors.fill: parent
                                                                                                        color: baseTextColor
                                                                                                        verticalAlignment: Text.AlignVCenter
                                                                                                        font.pixelSize: normalFontSize * 1.2
                                                                                                        text: settingQML.defaultBlankSymbol
                                                                                                    }
                                                                                                }
                                                                                                MouseArea {
                                                                                                    objectName: "maBlankInclusion"
                                                                                                    anchors.fill: parent
                                                                                                    hoverEnabled: true
                                                                                                    enabled: !isDlMsgShowing
                                                                                                    onEntered: recBlankInclusion.color = "#7da7b2"
                                                                                                    onExited: recBlankInclusion.color = "#ffffff"
                                                                                                    onClicked: recItemColumnInclusionGroup.chooseInclusion(0, settingQML.strBlank)
                                                                                                }
                                                                                            }

                                                                                            ListView {
                                                                                                id: lvItemColumnInclusionGroupChild
                                                                                                y: recBlankInclusion.height
                                                                                                width: recItemColumnInclusionGroupDisplay.width + 20 * widthScale
                                                                                                height: contentHeight
                                                                                                clip: true
                                                                                                boundsBehavior: Flickable.StopAtBounds
                                                                                                model: menuItemColumnInclusionGroup.modelInclusionList

                                                                                                delegate: Rectangle {
                                                                                                    id: inclusionEntry
                                                                                                    objectName: "inclusionEntry_" + modelData.id
                                                                                                    width: lvItemColumnInclusionGroupChild.width
                                                                                                    height: 20 * heightScale
                                                                                                    color: "#ffffff"
                                                                                                    MouseArea {
                                                                                                        anchors.fill: parent
                                                                                                        hoverEnabled: true
                                                                                                        enabled: !isDlMsgShowing
                                                                                                        onEntered: inclusionEntry.color = "#7da7b2"
                                                                                                        onExited: inclusionEntry.color = "#ffffff"
                                                                                                        onClicked: recItemColumnInclusionGroup.chooseInclusion(modelData.id, modelData.name)
                                                                                                    }
                                                                                                    Rectangle {
                                                                                                        x: 10 * widthScale
                                                                                                        y: parent.height / 2 - height / 2
                                                                                                        width: recItemColumnInclusionGroupDisplay.width
                                                                                                        height: 18 * heightScale
                                                                                                        color: "#7f7f7f"
                                                                                                        radius: 2 * widthScale
                                                                                                        Text {
                                                                                                            z: 1
                                                                                                            anchors.fill: parent
                                                                                                            color: baseTextColor
                                                                                                            verticalAlignment: Text.AlignVCenter
                                                                                                            font.pixelSize: normalFontSize * 1.2
                                                                                                            text: modelData.name
                                                                                                        }
                                                                                                    }
                                                                                                }
                                                                                            }
                                                                                        }
                                                                                    }

                                                                                    CustomScrollbar {
                                                                                        colorBackScrollBar: "#ffffff"
                                                                                        handleSize: 10 * widthScale
                                                                                        flickable: lvItemColumnInclusionGroup
                                                                                    }
                                                                                }

                                                                                Connections {
                                                                                    target: flkdeviceList
                                                                                    function onMovementStarted() {
                                                                                        if (menuItemColumnInclusionGroup.visible)
                                                                                            menuItemColumnInclusionGroup.close()
                                                                                    }
                                                                                    function onDraggingChanged() {
                                                                                        if (flkdeviceList.dragging && menuItemColumnInclusionGroup.visible)
                                                                                            menuItemColumnInclusionGroup.close()
                                                                                    }
                                                                                }
                                                                            }
                                                                        }
                                                                    }
                                                                }

                                                                Rectangle {
                                                                    id: itemColumnTags
                                                                    objectName: "itemColumnTags"
                                                                    property int lastIndexOfTagShow: 0
                                                                    width: headerUnitTagsColumn.width - 15
                                                                    height: baseSmallRowHeight
                                                                    color: "transparent"

                                                                    // The last chip on the first line, and the add and
                                                                    // dots buttons after the chips that fit.
                                                                    function placeButtons() {
                                                                        var last = -1
                                                                        for (var i = 0; i < rpTagOfChannelList.count; ++i) {
                                                                            var chip = rpTagOfChannelList.itemAt(i)
                                                                            if (chip && chip.y === 0)
                                                                                last = i
                                                                        }
                                                                        if (rpTagOfChannelList.count > 0)
                                                                            lastIndexOfTagShow = last
                                                                        if (iconAddTempChannel.y > 0) {
                                                                            iconAddChannelTag.x = width - iconAddChannelTag.width - flChannelTag.spacing
                                                                            tagExtendBtnChannel.visible = lastIndexOfTagShow + 1 < rpTagOfChannelList.count
                                                                        } else {
                                                                            iconAddChannelTag.x = iconAddTempChannel.x
                                                                            tagExtendBtnChannel.visible = false
                                                                        }
                                                                    }

                                                                    onWidthChanged: placeButtons()

                                                                    Flow {
                                                                        id: flChannelTag
                                                                        objectName: "flChannelTag"
                                                                        width: parent.width - tagExtendBtnChannel.width - iconAddChannelTag.width
                                                                        height: parent.height
                                                                        anchors.verticalCenter: parent.verticalCenter
                                                                        spacing: 10 * widthScale
                                                                        clip: true
                                                                        onPositioningComplete: itemColumnTags.placeButtons()

                                                                        Repeater {
                                                                            id: rpTagOfChannelList
                                                                            objectName: "rpTagOfChannelList"
                                                                            model: modelData.tags
                                                                            onModelChanged: itemColumnTags.lastIndexOfTagShow = 0

                                                                            delegate: Item {
                                                                                id: btnTagItem01
                                                                                objectName: "btnTagItem01_" + modelData.tagID
                                                                                height: flChannelTag.height
                                                                                width: btnChannelTagItem.width

                                                                                Rectangle {
                                                                                    id: btnChannelTagItem
                                                                                    height: 18 * heightScale
                                                                                    anchors.verticalCenter: parent.verticalCenter
                                                                                    radius: 2 * widthScale
                                                                                    color: modelData.tagColor
                                                                                    width: colorItem01.width + txtTagText01.width + 20 * widthScale

                                                                                    Rectangle {
                                                                                        id: colorItem01
                                                                                        z: 1
                                                                                        x: btnChannelTagItem.radius
                                                                                        width: btnChannelTagItem.height - btnChannelTagItem.radius
                                                                                        height: parent.height
                                                                                        color: modelData.tagColor
                                                                                    }

                                                                                    Rectangle {
                                                                                        x: colorItem01.width
                                                                                        width: parent.width - colorItem01.width
                                                                                        height: parent.height
                                                                                        radius: btnChannelTagItem.radius
                                                                                        color: "#EFEFEF"
                                                                                    }

                                                                                    Text {
                                                                                        id: txtTagText01
                                                                                        objectName: "txtTagText01"
                                                                                        z: 1
                                                                                        x: colorItem01.x + colorItem01.width + 5 * widthScale
                                                                                        width: 60 * widthScale
                                                                                        height: parent.height
                                                                                        horizontalAlignment: Text.AlignHCenter
                                                                                        verticalAlignment: Text.AlignVCenter
                                                                                        elide: Text.ElideRight
                                                                                        font.pixelSize: normalFontSize * 1.2
                                                                                        text: modelData.tagName
                                                                                    }
                                                                                }

                                                                                MouseArea {
                                                                                    id: maChannelTag
                                                                                    objectName: "maChannelTag"
                                                                                    anchors.fill: parent
                                                                                    hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
                                                                                    enabled: !isLimitMode && !isDlMsgShowing
                                                                                    onEntered: imgDeleteChannelTags.visible = true
                                                                                    onExited: imgDeleteChannelTags.visible = false
                                                                                    onEnabledChanged: {
                                                                                        if (!enabled)
                                                                                            imgDeleteChannelTags.visible = false
                                                                                    }
                                                                                }

                                                                                Image {
                                                                                    id: imgDeleteChannelTags
                                                                                    objectName: "imgDeleteChannelTags"
                                                                                    z: 2
                                                                                    width: 15 * heightScale
                                                                                    height: width
                                                                                    x: btnTagItem01.width - width / 2
                                                                                    y: btnChannelTagItem.y + btnChannelTagItem.radius / 2
                                                                                    fillMode: Image.PreserveAspectFit
                                                                                    source: "qrc:/resource/XDottedIcon.png"
                                                                                    visible: false

                                                                                    MouseArea {
                                                                                        objectName: "maRemoveChannelTag"
                                                                                        anchors.fill: parent
                                                                                        enabled: !isDlMsgShowing && !isLimitMode
                                                                                        hoverEnabled: true
                                                                                        onEntered: imgDeleteChannelTags.visible = true
                                                                                        onClicked: removeChannelTag(device.idDevice, rowItemUnitListDetailContent.idChannel, modelData.tagID)
                                                                                    }
                                                                                }
                                                                            }
                                                                        }

                                                                        Rectangle {
                                                                            id: iconAddTempChannel
                                                                            objectName: "iconAddTempChannel"
                                                                            width: 1
                                                                            height: flChannelTag.height
                                                                            color: "transparent"
                                                                            onXChanged: itemColumnTags.placeButtons()
                                                                        }
                                                                    }

                                                                    Button {
                                                                        id: tagExtendBtnChannel
                                                                        objectName: "tagExtendBtnChannel"
                                                                        z: 1
                                                                        width: 30 * widthScale
                                                                        height: 18 * heightScale
                                                                        anchors.verticalCenter: parent.verticalCenter
                                                                        x: iconAddChannelTag.x - width
                                                                        visible: false
                                                                        padding: 0
                                                                        background: Rectangle {
                                                                            id: bgTagExtendChannel
                                                                            color: "transparent"
                                                                            radius: 3 * widthScale

                                                                            Rectangle {
                                                                                id: recDotMainChannel
                                                                                width: tagExtendBtnChannel.height * 5 / 18
                                                                                height: width
                                                                                radius: width / 2
                                                                                anchors.centerIn: parent
                                                                                color: "#ffffff"
                                                                            }
                                                                            Rectangle {
                                                                                width: recDotMainChannel.width
                                                                                height: width
                                                                                radius: width / 2
                                                                                y: recDotMainChannel.y
                                                                                x: recDotMainChannel.x - 3 * widthScale - width
                                                                                color: "#ffffff"
                                                                            }
                                                                            Rectangle {
                                                                                width: recDotMainChannel.width
                                                                                height: width
                                                                                radius: width / 2
                                                                                y: recDotMainChannel.y
                                                                                x: recDotMainChannel.x + recDotMainChannel.width + 3 * widthScale
                                                                                color: "#ffffff"
                                                                            }

                                                                            MouseArea {
                                                                                objectName: "maTagExtendChannel"
                                                                                anchors.fill: parent
                                                                                hoverEnabled: true
                                                                                enabled: !isDlMsgShowing
                                                                                onClicked: {
                                                                                    isAutoMatching = false
                                                                                    isFocusTextInput = false
                                                                                    loaderMenuTagsExtendChannel.active = true
                                                                                }
                                                                            }
                                                                        }
                                                                    }

                                                                    Loader {
                                                                        id: loaderMenuTagsExtendChannel
                                                                        objectName: "loaderMenuTagsExtendChannel"
                                                                        active: false
                                                                        // An Item around the menu: a Loader makes items only.
                                                                        sourceComponent: Item {
                                                                        property alias menu: menuTagsExtendChannel
                                                                        Popup {
                                                                            id: menuTagsExtendChannel
                                                                            objectName: "menuTagsExtendChannel"
                                                                            parent: itemColumnTags
                                                                            x: tagExtendBtnChannel.x - 80
                                                                            y: tagExtendBtnChannel.y + 5
                                                                            padding: 0
                                                                            visible: true
                                                                            background: Item {}
                                                                            onClosed: loaderMenuTagsExtendChannel.active = false
                                                                            contentItem: Rectangle {
                                                                                id: recTagListExtendPopupChannel
                                                                                implicitWidth: lvTagListExtendPopupChannel.width
                                                                                implicitHeight: lvTagListExtendPopupChannel.height + 10 * heightScale
                                                                                color: "#ffffff"
                                                                                radius: 5 * widthScale
                                                                                clip: true

                                                                                ListView {
                                                                                    id: lvTagListExtendPopupChannel
                                                                                    objectName: "lvTagListExtendPopupChannel"
                                                                                    y: 5 * heightScale
                                                                                    width: 140 * widthScale
                                                                                    height: 100 * heightScale
                                                                                    clip: true
                                                                                    boundsBehavior: Flickable.StopAtBounds
                                                                                    model: modelData.tags

                                                                                    delegate: Rectangle {
                                                                                        id: lineTagExtendChannel
                                                                                        objectName: "lineTagExtendChannel_" + modelData.tagID
                                                                                        readonly property bool hiddenOnRow: index > itemColumnTags.lastIndexOfTagShow
                                                                                        width: lvTagListExtendPopupChannel.width
                                                                                        height: hiddenOnRow ? 20 * heightScale : 0
                                                                                        visible: hiddenOnRow
                                                                                        color: "#ffffff"

                                                                                        MouseArea {
                                                                                            anchors.fill: parent
                                                                                            hoverEnabled: true
                                                                                            enabled: !isDlMsgShowing
                                                                                            onEntered: {
                                                                                                lineTagExtendChannel.color = "#7da7b2"
                                                                                                imgDeleteDevice.visible = !isLimitMode
                                                                                            }
                                                                                            onExited: {
                                                                                                lineTagExtendChannel.color = "#ffffff"
                                                                                                imgDeleteDevice.visible = false
                                                                                            }
                                                                                            onClicked: {
                                                                                                isAutoMatching = false
                                                                                                isFocusTextInput = false
                                                                                                loaderMenuTagsExtendChannel.active = false
                                                                                            }
                                                                                        }

                                                                                        Rectangle {
                                                                                            id: txtTagTextExtendChannel
                                                                                            x: 5 * widthScale
                                                                                            height: 18 * heightScale
                                                                                            anchors.verticalCenter: parent.verticalCenter
                                                                                            width: colorItemExtendChannel.width + txtTagTextExtendChannelNameChannel.width + 20 * widthScale
                                                                                            radius: 2 * widthScale
                                                                                            color: modelData.tagColor

                                                                                            Rectangle {
                                                                                                id: colorItemExtendChannel
                                                                                                x: txtTagTextExtendChannel.radius
                                                                                                width: txtTagTextExtendChannel.height - txtTagTextExtendChannel.radius
                                                                                                height: parent.height
                                                                                                color: modelData.tagColor
                                                                                            }
                                                                                            Rectangle {
                                                                                                x: colorItemExtendChannel.width
                                                                                                width: parent.width - colorItemExtendChannel.width
                                                                                                height: parent.height
                                                                                                radius: txtTagTextExtendChannel.radius
                                                                                                color: "#ffffff"
                                                                                            }
                                                                                            Text {
                                                                                                id: txtTagTextExtendChannelNameChannel
                                                                                                x: colorItemExtendChannel.x + colorItemExtendChannel.width + 5 * widthScale
                                                                                                width: 60 * widthScale
                                                                                                height: parent.height
                                                                                                verticalAlignment: Text.AlignVCenter
                                                                                                horizontalAlignment: Text.AlignHCenter
                                                                                                elide: Text.ElideRight
                                                                                                font.pixelSize: normalFontSize * 1.2
                                                                                                text: modelData.tagName
                                                                                            }
                                                                                            Image {
                                                                                                id: imgDeleteDevice
                                                                                                objectName: "imgDeleteDevice"
                                                                                                z: 2
                                                                                                width: 15 * heightScale
                                                                                                height: width
                                                                                                x: txtTagTextExtendChannel.width - width / 2
                                                                                                y: 0
                                                                                                fillMode: Image.PreserveAspectFit
                                                                                                source: "qrc:/resource/XDottedIcon.png"
                                                                                                visible: false

                                                                                                MouseArea {
                                                                                                    objectName: "maRemoveExtendChannelTag"
                                                                                                    anchors.fill: parent
                                                                                                    enabled: !isDlMsgShowing && !isLimitMode
                                                                                                    onClicked: removeChannelTag(device.idDevice, rowItemUnitListDetailContent.idChannel, modelData.tagID)
                                                                                                }
                                                                                            }
                                                                                        }
                                                                                    }
                                                                                }

                                                                                CustomScrollbar {
                                                                                    flickable: lvTagListExtendPopupChannel
                                                                                    handleSize: 10 * widthScale
                                                                                    colorBackScrollBar: "#ffffff"
                                                                                }
                                                                            }
                                                                        }
                                                                        }
                                                                    }

                                                                    Rectangle {
                                                                        id: iconAddChannelTag
                                                                        objectName: "iconAddChannelTag"
                                                                        z: 1
                                                                        width: parent.height
                                                                        height: parent.height
                                                                        y: 0
                                                                        x: iconAddTempChannel.x
                                                                        color: "transparent"
                                                                        enabled: !isLimitMode
                                                                        opacity: isLimitMode ? 0.3 : 1.0

                                                                        Image {
                                                                            id: imgIconAddChannelTag
                                                                            width: 18 * widthScale
                                                                            height: 18 * heightScale
                                                                            anchors.centerIn: parent
                                                                            fillMode: Image.PreserveAspectFit
                                                                            source: "qrc:/resource/Add_Tags.png"

                                                                            MouseArea {
                                                                                objectName: "maIconAddChannelTag"
                                                                                anchors.fill: parent
                                                                                enabled: !isDlMsgShowing
                                                                                onClicked: {
                                                                                    isAutoMatching = false
                                                                                    isFocusTextInput = false
                                                                                    selectAlone(deviceMain.deviceIDOfChannel)
                                                                                    loaderMenuAddChannelTags.active = true
                                                                                }
                                                                            }
                                                                        }
                                                                    }

                                                                    Loader {
                                                                        id: loaderMenuAddChannelTags
                                                                        objectName: "loaderMenuAddChannelTags"
                                                                        active: false
                                                                        // An Item around the menu: a Loader makes items only.
                                                                        sourceComponent: Item {
                                                                        property alias menu: menuAddChannelTags
                                                                        Popup {
                                                                            id: menuAddChannelTags
                                                                            objectName: "menuAddChannelTags"
                                                                            parent: itemColumnTags
                                                                            x: iconAddChannelTag.x - 320 * widthScale + 30
                                                                            y: iconAddChannelTag.height
                                                                            padding: 0
                                                                            visible: true
                                                                            background: Item {}
                                                                            onClosed: loaderMenuAddChannelTags.active = false
                                                                            contentItem: Rectangle {
                                                                                id: recTagListPopupChannel
                                                                                implicitWidth: lvTagListPopupChannel.width
                                                                                implicitHeight: lvTagListPopupChannel.height + 10 * heightScale
                                                                                color: "#ffffff"
                                                                                radius: 5 * widthScale
                                                                                clip: true

                                                                                ListView {
                                                                                    id: lvTagListPopupChannel
                                                                                    objectName: "lvTagListPopupChannel"
                                                                                    y: 5 * heightScale
                                                                                    width: 320 * widthScale
                                                                                    height: 100 * heightScale
                                                                                    clip: true
                                                                                    boundsBehavior: Flickable.StopAtBounds
                                                                                    model: appController.getTagListWithoutBackup()

                                                                                    delegate: Rectangle {
                                                                                        id: lineAddChannelTag
                                                                                        objectName: "lineAddChannelTag_" + modelData.tagID
                                                                                        width: lvTagListPopupChannel.width
                                                                                        height: 20 * heightScale
                                                                                        color: "#ffffff"

                                                                                        MouseArea {
                                                                                            objectName: "maAddChannelTagLine"
                                                                                            anchors.fill: parent
                                                                                            hoverEnabled: true
                                                                                            enabled: !isDlMsgShowing
                                                                                            onEntered: lineAddChannelTag.color = "#7da7b2"
                                                                                            onExited: lineAddChannelTag.color = "#ffffff"
                                                                                            onClicked: {
                                                                                                var unitId = device.idDevice
                                                                                                var channelId = rowItemUnitListDetailContent.idChannel
                                                                                                var tagID = modelData.tagID
                                                                                                var shown = rpTagOfChannelList.count
                                                                                                loaderMenuAddChannelTags.active = false
                                                                                                addChannelTag(unitId, channelId, tagID, shown)
                                                                                            }
                                                                                        }

                                                                                        Rectangle {
                                                                                            id: btnTagItem02
                                                                                            x: 5 * widthScale
                                                                                            height: 18 * heightScale
                                                                                            anchors.verticalCenter: parent.verticalCenter
                                                                                            width: colorItem02.width + txtTagItem02.width + 20 * widthScale
                                                                                            radius: 2 * widthScale
                                                                                            color: modelData.tagColor

                                                                                            Rectangle {
                                                                                                id: colorItem02
                                                                                                x: btnTagItem02.radius
                                                                                                width: btnTagItem02.height - btnTagItem02.radius
                                                                                                height: parent.height
                                                                                                color: modelData.tagColor
                                                                                            }
                                                                                            Rectangle {
                                                                                                x: colorItem02.width
                                                                                                width: parent.width - colorItem02.width
                                                                                                height: parent.height
                                                                                                radius: btnTagItem02.radius
                                                                                                color: "#ffffff"
                                                                                            }
                                                                                            Text {
                                                                                                id: txtTagItem02
                                                                                                x: colorItem02.x + colorItem02.width + 5 * widthScale
                                                                                                height: parent.height
                                                                                                verticalAlignment: Text.AlignVCenter
                                                                                                font.pixelSize: normalFontSize * 1.2
                                                                                                text: modelData.tagName
                                                                                            }
                                                                                        }
                                                                                    }
                                                                                }

                                                                                CustomScrollbar {
                                                                                    flickable: lvTagListPopupChannel
                                                                                    handleSize: 10 * widthScale
                                                                                    colorBackScrollBar: "#ffffff"
                                                                                }
                                                                            }

                                                                            Connections {
                                                                                target: flkdeviceList
                                                                                function onMovementStarted() {
                                                                                    if (menuAddChannelTags.visible)
                                                                                        menuAddChannelTags.close()
                                                                                }
                                                                                function onDraggingChanged() {
                                                                                    if (flkdeviceList.dragging && menuAddChannelTags.visible)
                                                                                        menuAddChannelTags.close()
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
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: recFillBlankForLVDeviceList
                    objectName: "recFillBlankForLVDeviceList"
                    y: lvDeviceListCategory.contentHeight
                    width: widthContent
                    height: lvDeviceListCategory.count > 0 ? lvDeviceListCategory.height - lvDeviceListCategory.contentHeight
                                                          : lvDeviceListCategory.height
                    color: "transparent"

                    Rectangle {
                        id: devicePreviewInFillBlank
                        objectName: "devicePreviewInFillBlank"
                        property var draggingDevice: appController.getDraggingUnit()
                        property bool valueDevicePreview: recContent.devicePreviewUpdate
                        width: parent.width
                        height: baseRowHeight
                        color: "#80ffffff"
                        visible: false
                        z: 1
                        onValueDevicePreviewChanged: draggingDevice = appController.getDraggingUnit()
                        onVisibleChanged: {
                            if (visible && draggingDevice)
                                textItemColumnIDTempOutsideFB.text = draggingDevice.deviceID
                        }

                        Row {
                            anchors.fill: parent
                            Item {
                                width: widthColumnToggle
                                height: parent.height
                                Image {
                                    x: widthScale
                                    height: parent.height * 2 / 3
                                    width: height
                                    anchors.verticalCenter: parent.verticalCenter
                                    fillMode: Image.PreserveAspectFit
                                    source: "qrc:/resource/Close_Unit.png"
                                }
                            }
                            Item {
                                width: widthColumnIdentify * 1.2
                                height: parent.height
                                Rectangle {
                                    height: parent.height * 3 / 5
                                    width: height
                                    radius: height / 2
                                    anchors.centerIn: parent
                                    color: "transparent"
                                    border.width: widthScale
                                    border.color: "#ffffff"
                                }
                            }
                            Item {
                                width: widthColumnStatusIcon
                                height: parent.height
                                Image {
                                    height: parent.height * 2 / 3
                                    width: height
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: widthScale
                                    fillMode: Image.PreserveAspectFit
                                    source: "qrc:/resource/UnPlugIcon.png"
                                }
                            }
                            Text {
                                objectName: "textBlankPreviewModelBand"
                                width: widthColumnModelName
                                height: parent.height
                                leftPadding: 10 * widthScale
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                text: !devicePreviewInFillBlank.draggingDevice ? ""
                                      : appController.isChargerType(devicePreviewInFillBlank.draggingDevice.modelName)
                                        ? devicePreviewInFillBlank.draggingDevice.modelName
                                        : devicePreviewInFillBlank.draggingDevice.modelName + "(" + devicePreviewInFillBlank.draggingDevice.bandName + ")"
                            }
                            Text {
                                id: textItemColumnIDTempOutsideFB
                                objectName: "textItemColumnIDTempOutsideFB"
                                width: widthColumnId
                                height: parent.height
                                leftPadding: 10 * widthScale
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                            }
                            Text {
                                objectName: "textBlankPreviewIPAddress"
                                width: widthColumnIPAddress
                                height: parent.height
                                leftPadding: 10 * widthScale
                                verticalAlignment: Text.AlignVCenter
                                color: baseTextColor
                                font.pixelSize: normalFontSize
                                text: devicePreviewInFillBlank.draggingDevice && devicePreviewInFillBlank.draggingDevice.ipAddress !== undefined
                                      ? devicePreviewInFillBlank.draggingDevice.ipAddress : ""
                            }
                        }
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
            handleSize: 15 * heightScale
            z: 2
        }
    }

    Rectangle {
        id: deleteUnit
        objectName: "deleteUnit"
        z: 1
        width: 50 * widthScale
        height: 50 * heightScale
        anchors.right: parent.right
        anchors.rightMargin: 40 * widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * heightScale
        color: "transparent"
        enabled: !isLimitMode && !isFocusChannelNameOrFreq && !isDlMsgShowing
                 && settingQML.iDDeviceSettingSelectedArray !== ""

        Button {
            id: btnDeleteUnit
            objectName: "btnDeleteUnit"
            z: 1
            width: 40 * Math.max(0.5, Math.min(widthScale, heightScale))
            height: width
            anchors.centerIn: parent
            enabled: deleteUnit.enabled
            opacity: !isLimitMode && settingQML.iDDeviceSettingSelectedArray === "" ? 0.3 : 1.0
            padding: 0
            background: Rectangle {
                id: bgDeleteUnit
                objectName: "bgDeleteUnit"
                property bool activeMouseHovered: false
                radius: width / 2
                color: isLimitMode ? "#80888888" : "#EF5350"
                opacity: !isLimitMode && (isFocusChannelNameOrFreq || isDlMsgShowing
                                          || settingQML.iDDeviceSettingSelectedArray === "") ? 0.3 : 1.0

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#80ffffff"
                    visible: bgDeleteUnit.activeMouseHovered && btnDeleteUnit.enabled
                }

                Image {
                    objectName: "imgDeleteUnit"
                    width: parent.width / 2
                    height: width
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/MinusIcon.png"
                }

                MouseArea {
                    objectName: "maDeleteUnit"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: bgDeleteUnit.activeMouseHovered = true
                    onExited: bgDeleteUnit.activeMouseHovered = false
                    onClicked: clickDeleteUnit()
                }
            }

            Rectangle {
                id: recDeleteUnitCover
                objectName: "recDeleteUnitCover"
                anchors.fill: parent
                radius: width / 2
                color: "#80888888"
                visible: isLimitMode || !btnDeleteUnit.enabled
                opacity: isLimitMode ? 1.0 : 0.3
            }
        }
    }

    Rectangle {
        id: addUnit
        objectName: "addUnit"
        z: 1
        width: 50 * widthScale
        height: 50 * heightScale
        anchors.right: deleteUnit.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * heightScale
        color: "transparent"
        enabled: !isLimitMode && !isDlMsgShowing && !isFocusChannelNameOrFreq

        Button {
            id: btnAddUnit
            objectName: "btnAddUnit"
            z: 1
            width: 40 * Math.max(0.5, Math.min(widthScale, heightScale))
            height: width
            anchors.centerIn: parent
            enabled: addUnit.enabled
            padding: 0
            background: Rectangle {
                id: bgAddUnit
                objectName: "bgAddUnit"
                property bool activeMouseHovered: false
                radius: width / 2
                color: isLimitMode ? "#80888888" : "#009587"
                opacity: isLimitMode || isFocusChannelNameOrFreq || isDlMsgShowing ? 0.3 : 1.0

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#80ffffff"
                    visible: bgAddUnit.activeMouseHovered && btnAddUnit.enabled
                }

                Image {
                    objectName: "imgAddUnit"
                    width: parent.width / 2
                    height: width
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/PlusIcon.png"
                    enabled: addUnit.enabled
                }

                MouseArea {
                    objectName: "maAddUnit"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: addUnit.enabled
                    onEntered: bgAddUnit.activeMouseHovered = true
                    onExited: bgAddUnit.activeMouseHovered = false
                    onClicked: clickAddUnit()
                }
            }
        }
    }

    Connections {
        target: appController
        function onAddTagForDeviceSuccess() {
            console.debug("appController.deviceListCategory 9")
            recContent.loadCategoryModel(false, false)
        }
        function onAddTagForChannelSuccess() {
            console.debug("appController.deviceListCategory 10")
            recContent.loadCategoryModel(false, false)
        }
        function onRemoveTagForChannelSuccess() {
            console.debug("appController.deviceListCategory 11")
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
