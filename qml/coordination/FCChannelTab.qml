import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus
import Spectrall.Model 1.0

// The channel list of the Frequency Coordination tab: the tag filter bar,
// the column header and the rows of the coordination's channels, with the
// selection by mouse. Everything shown comes from the controller's getters;
// the lists are assigned again whenever the controller reports a change.
Rectangle {
    id: recContent
    objectName: "recContent"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // The Add tag button's label, which the kit button plays.
    readonly property Item txtBtnAddTag: btnAddTag.label
    // The delete disc, which the kit's round button plays.
    readonly property Item btnDeleteChannel: deleteChannel.button

    property real minWidthColumnChannelStatusIcon: 65 * KitTheme.widthScale
    property real minWidthColumnModelName: 125 * KitTheme.widthScale
    property real minWidthColumnFrequency: 115 * KitTheme.widthScale
    property real minWidthColumnChannelName: 90 * KitTheme.widthScale
    property real minWidthColumnGroupChannel: 95 * KitTheme.widthScale
    property real minWidthColumnMultiPoint: 145 * KitTheme.widthScale
    property real minWidthColumnId: 45 * KitTheme.widthScale
    property real minWidthColumnRx: 45 * KitTheme.widthScale
    property real minWidthColumnTxPower: 75 * KitTheme.widthScale
    property real minWidthColumnStability: 120 * KitTheme.widthScale
    property real minWidthColumnInclusionGroup: 255 * KitTheme.widthScale
    property real minWidthColumnPriority: 100 * KitTheme.widthScale
    property real minWidthColumnChannelTag: 205 * KitTheme.widthScale
    property real widthColumnChannelStatusIcon: 65 * KitTheme.widthScale
    // The model and group columns start wide enough for their names.
    property real widthColumnModelName: Math.max(125 * KitTheme.widthScale,
                                                 rowListviewHeader.wholeNameWidth(columnTitles.modelName))
    property real widthColumnFrequency: 115 * KitTheme.widthScale
    property real widthColumnChannelName: 100 * KitTheme.widthScale
    property real widthColumnGroupChannel: Math.max(100 * KitTheme.widthScale,
                                                    rowListviewHeader.wholeNameWidth(columnTitles.groupChannel))
    property real widthColumnMultiPoint: 160 * KitTheme.widthScale
    property real widthColumnId: 45 * KitTheme.widthScale
    property real widthColumnRx: 45 * KitTheme.widthScale
    property real widthColumnTxPower: 75 * KitTheme.widthScale
    property real widthColumnStability: 120 * KitTheme.widthScale
    property real widthColumnInclusionGroup: 275 * KitTheme.widthScale
    property real widthColumnPriority: 100 * KitTheme.widthScale
    property real widthColumnChannelTag: 205 * KitTheme.widthScale

    // The list's column names.
    property var columnTitles: ({
            modelName: qsTr("Model Name (Band)"),
            frequency: qsTr("Frequency"),
            channelName: qsTr("Channel Name"),
            groupChannel: qsTr("Group/Channel"),
            multiPoint: qsTr("Multi Point"),
            id: qsTr("ID"),
            rx: qsTr("Rx"),
            txPower: qsTr("TX Power"),
            stability: qsTr("Stability"),
            inclusionGroup: qsTr("Inclusion Group"),
            priority: qsTr("Priority"),
            channelTag: qsTr("Channel Tags")
        })
    // The channel list's columns (see KitHeaderRow); a key is the sort code
    // a click on the header sorts by.
    readonly property var listColumns: [
        { objectName: "headerColumnStatusIcon", widthProperty: "widthColumnChannelStatusIcon",
          minimumWidth: minWidthColumnChannelStatusIcon },
        { objectName: "headerColumnModelName", text: columnTitles.modelName, widthProperty: "widthColumnModelName",
          minimumWidth: minWidthColumnModelName, key: settingQML.channelModelBand },
        { objectName: "headerColumnFrequency", text: columnTitles.frequency, widthProperty: "widthColumnFrequency",
          minimumWidth: minWidthColumnFrequency, key: settingQML.channelFrequency },
        { objectName: "headerColumnChannelName", text: columnTitles.channelName, widthProperty: "widthColumnChannelName",
          minimumWidth: minWidthColumnChannelName, key: settingQML.channelName },
        { objectName: "headerColumnGroupChannel", text: columnTitles.groupChannel,
          widthProperty: "widthColumnGroupChannel", minimumWidth: minWidthColumnGroupChannel },
        { objectName: "headerColumnMultiPoint", text: columnTitles.multiPoint, widthProperty: "widthColumnMultiPoint",
          minimumWidth: minWidthColumnMultiPoint, visible: settingQML.isMultiPointEnable,
          key: settingQML.channelMultiPoint },
        { objectName: "headerColumnId", text: columnTitles.id, widthProperty: "widthColumnId",
          minimumWidth: minWidthColumnId, key: settingQML.channelDeviceID },
        { objectName: "headerColumnRx", text: columnTitles.rx, widthProperty: "widthColumnRx",
          minimumWidth: minWidthColumnRx },
        { objectName: "headerColumnTxPower", text: columnTitles.txPower, widthProperty: "widthColumnTxPower",
          minimumWidth: minWidthColumnTxPower, key: settingQML.channelTXPower },
        { objectName: "headerColumnStability", text: columnTitles.stability, widthProperty: "widthColumnStability",
          minimumWidth: minWidthColumnStability, key: settingQML.channelStability },
        { objectName: "headerColumnInclusionGroup", text: columnTitles.inclusionGroup,
          widthProperty: "widthColumnInclusionGroup", minimumWidth: minWidthColumnInclusionGroup },
        { objectName: "headerColumnPriority", text: columnTitles.priority, widthProperty: "widthColumnPriority",
          minimumWidth: minWidthColumnPriority },
        { objectName: "headerColumnChannelTag", text: columnTitles.channelTag, widthProperty: "widthColumnChannelTag",
          minimumWidth: minWidthColumnChannelTag }
    ]
    readonly property Item headerColumnFrequency: rowListviewHeader.count > 2 ? rowListviewHeader.header(2) : null

    property real heightChannel: 40 * KitTheme.widthScale
    property bool needUpdateMultiPointData: false
    property bool editFrequency: false
    property bool isCtrA: false
    property bool isOutCtrA: false
    property bool flagEdittingFreq: false
    property bool isDlgMsgShowing: false
    property real previousFreq: -1
    // The frequency of the row in edit when its field lost focus; blank (set on completion) when none.
    property real previousFreqLostFocus
    property int idFirstShift: -1
    property int indexFirstShift: -1
    property bool needUpdateChannelInfo: false
    property bool isCtrMouse: false
    property int indexLastUpOrDown: -1
    property int idLastUpOrDown: -1
    property real keyTemp: -1
    // The last "Frequency Check Result" box and delete confirmation, while they exist.
    property var coordinationMessage: null
    property var deleteConfirmation: null
    property var frequencyQuestion: null
    property var menuConfirmation: null
    // The frequency field the user last began to type into, and, while the
    // rows are built anew, the edit open in it (its channel's id, the text,
    // the cursor, whether it had the keyboard): the rebuilt row of that
    // channel takes it over.
    property Item frequencyEditField: null
    property var pendingFrequencyEdit: null
    property bool reloadingList: false
    readonly property bool actionsEnabled: !(flagEdittingFreq == true) && !(isDlgMsgShowing == true)
    readonly property real roundButtonScale: Math.max(0.5, Math.min(KitTheme.heightScale, KitTheme.widthScale))
    // The height the delete, add and import buttons take at the list's bottom.
    readonly property real floatingButtonsRoom: Math.max(deleteChannel.height, importChannel.height) + 15 * KitTheme.heightScale
    // The width the three buttons and their margins take at the panel's
    // right: the list stops short of them, so they cover no row.
    readonly property real floatingButtonsWidth: importChannel.width + addChannel.width + deleteChannel.width
                                                 + deleteChannel.anchors.rightMargin + 10 * KitTheme.widthScale

    signal keyPressed(var event)
    signal keyRelease(var event)

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: KitTheme.tabBodyColor

    function changeTranslator() {
        appController.retranslate()
    }

    function resetSelection() {
        lvChannelList.currentIndex = -1
        settingQML.idChannelSelected = -1
        settingQML.channelArrayId = ""
        idFirstShift = -1
        indexFirstShift = -1
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
        keepEditedRowSelected()
    }

    // Assigns the controller's list to the view (rebuild: empties the view
    // first, so that every row is built again even when the controller hands
    // back the same list). A frequency edit in progress is not lost with its
    // row: the rebuilt row of the same channel takes the typed text, the
    // cursor and the focus, and the edit goes on there; when the channel is
    // no longer listed, the edit ends without a change.
    function reloadList(rebuild) {
        var edit = openFrequencyEdit()
        pendingFrequencyEdit = edit
        reloadingList = true
        if (rebuild === true)
            lvChannelList.model = 0
        lvChannelList.model = appController.channelList()
        lvChannelList.forceLayout()
        reloadingList = false
        if (edit === null)
            return
        if (EditFocus.isInside(edit.field, lvChannelList)) {
            // The rows were kept: the edit goes on in its field.
            pendingFrequencyEdit = null
            return
        }
        var index = viewIds().indexOf(edit.id)
        if (index < 0) {
            abandonFrequencyEdit()
            return
        }
        // The row in edit is the selected one, as the field's focus made it,
        // and the anchor, which keeps it built; it is brought into view.
        keepEditedRowSelected()
        showRow(index)
        var rows = lvChannelList.contentItem.children
        for (var i = 0; i < rows.length && pendingFrequencyEdit !== null; ++i) {
            if (typeof rows[i].takeFrequencyEdit === "function")
                rows[i].takeFrequencyEdit()
        }
    }

    // The edit open in a frequency field (typed into and holding the
    // focus, also while another window is in front), or null.
    function openFrequencyEdit() {
        var field = frequencyEditField
        if (!field || !field.startEdit || !field.focus || !EditFocus.isInside(field, lvChannelList))
            return null
        var edit = EditFocus.editState(field)
        edit.field = field
        edit.id = field.channelId
        return edit
    }

    // A rebuilt row's field takes over the edit that was open in its
    // channel's row.
    function resumeFrequencyEdit(field) {
        var edit = pendingFrequencyEdit
        if (!edit || !field || field.channelId !== edit.id)
            return
        pendingFrequencyEdit = null
        frequencyEditField = field
        field.startEdit = true
        EditFocus.resume(field, edit)
        flagEdittingFreq = true
        editFrequency = true
    }

    // An edit whose channel is gone (or whose project was replaced) ends
    // without a change.
    function abandonFrequencyEdit() {
        pendingFrequencyEdit = null
        var field = frequencyEditField
        if (field && EditFocus.isInside(field, lvChannelList) && field.startEdit)
            field.showChannelFrequency()
        frequencyEditField = null
        flagEdittingFreq = false
        editFrequency = false
        previousFreqLostFocus = settingQML.frequencyBlank
    }

    // While a frequency edit is open, its row stays the selected row and
    // the anchor, as focusing its field made it.
    function keepEditedRowSelected() {
        var edit = pendingFrequencyEdit || openFrequencyEdit()
        if (!edit)
            return
        var index = viewIds().indexOf(edit.id)
        if (index < 0)
            return
        // (The view's current index is left alone: a current item takes the
        // focus within the view, away from the field.)
        settingQML.channelArrayId = edit.id + ":"
        settingQML.idChannelSelected = edit.id
        indexFirstShift = index
        idFirstShift = edit.id
    }

    // The panel's height that shows rows channels whole, unscrolled.
    function heightForRows(rows) {
        return tagList.height + channelListHeader.height + flkchannelListHeader.height + scrollBarChannelList.height
               + rows * heightChannel
    }

    // Scrolls the list the least that shows the row at that position whole.
    function showRow(index) {
        var top = index * heightChannel
        if (top < flkchannelList.contentY)
            flkchannelList.contentY = top
        else if (top + heightChannel > flkchannelList.contentY + flkchannelList.height)
            flkchannelList.contentY = Math.max(0, top + heightChannel - flkchannelList.height)
    }

    function refreshProject() {
        abandonFrequencyEdit()
        resetSelection()
        console.log("FCChannelTab refreshProject")
        rpControlTag.model = appController.getTagList()
        reloadList()
        rbTagsAnd.checked = appController.getFilterTagChannelListSpecial() === true
    }

    // ---- Columns ----

    // New width of a column for a separator drag of movement pixels.
    function resizedWidth(width, minimum, movement) {
        if (movement > 0)
            return width + movement
        if (width > minimum)
            return width + movement < minimum ? minimum : width + movement
        return width
    }

    // The edit marker is read before the header takes the focus: ending an
    // edit clears it.
    function sortFrequencyClicked(sorted) {
        var editing = editFrequency
        headerColumnFrequency.forceActiveFocus()
        editFrequency = false
        if (editing === false)
            appController.sortChannelList(settingQML.channelFrequency, sorted)
    }

    // ---- Selection ----

    // The ids of the rows of the view, in view order: ranges and select-all
    // count what the user sees, also while a tag filter hides channels.
    function viewIds() {
        var model = lvChannelList.model
        var ids = []
        if (!model || typeof model === "string" || typeof model === "number")
            return ids
        for (var i = 0; i < model.length; ++i)
            ids.push(model[i].id)
        return ids
    }

    function viewRange(firstIndex, secondIndex) {
        var ids = viewIds()
        var low = Math.min(firstIndex, secondIndex), high = Math.max(firstIndex, secondIndex)
        if (low < 0 || high >= ids.length)
            return ""
        var text = ""
        for (var i = low; i <= high; ++i)
            text += ids[i] + ":"
        return text
    }

    function removeId(text, id) {
        var items = String(text).split(":")
        var out = ""
        var removed = false
        for (var i = 0; i < items.length; ++i) {
            if (items[i].trim() === "")
                continue
            if (!removed && Number(items[i]) === id) {
                removed = true
                continue
            }
            out += items[i] + ":"
        }
        return out
    }

    function rowClicked(index, id, modifiers) {
        if (modifiers & Qt.ControlModifier) {
            isCtrA = false
            isCtrMouse = true
            if (settingQML.checkExistIn_ArrayID(settingQML.channelArrayId, id)) {
                settingQML.channelArrayId = removeId(settingQML.channelArrayId, id)
                if (settingQML.channelArrayId === "") {
                    lvChannelList.currentIndex = -1
                    settingQML.idChannelSelected = -1
                    settingQML.channelArrayId = ""
                }
            } else {
                var oldAnchor = indexFirstShift
                settingQML.channelArrayId = settingQML.channelArrayId + id + ":"
                lvChannelList.currentIndex = oldAnchor
                settingQML.idChannelSelected = id
            }
            idFirstShift = id
            indexFirstShift = index
            indexLastUpOrDown = index
            idLastUpOrDown = id
        } else if (modifiers & Qt.ShiftModifier) {
            isCtrMouse = false
            if (indexFirstShift === -1) {
                indexFirstShift = index
                idFirstShift = id
                settingQML.channelArrayId = id + ":"
            } else if (idFirstShift === id) {
                settingQML.channelArrayId = id + ":"
            } else {
                settingQML.channelArrayId = viewRange(indexFirstShift, index)
            }
            lvChannelList.currentIndex = index
            settingQML.idChannelSelected = id
            indexLastUpOrDown = index
            idLastUpOrDown = id
        } else {
            settingQML.channelArrayId = id + ":"
            lvChannelList.currentIndex = index
            settingQML.idChannelSelected = id
            idFirstShift = id
            indexFirstShift = index
            idLastUpOrDown = idFirstShift
            indexLastUpOrDown = indexFirstShift
            if (isCtrA)
                isCtrA = false
        }
    }

    function freeAreaClicked() {
        settingQML.channelArrayId = ""
        lvChannelList.currentIndex = -1
        settingQML.idChannelSelected = -1
        indexFirstShift = -1
        idFirstShift = -1
        indexLastUpOrDown = -1
        idLastUpOrDown = -1
    }

    // Whether the row at y (height h) is to be built.
    function rowWanted(y, h, index, id) {
        return (y > flkchannelList.contentY - h && flkchannelList.contentY + flkchannelList.height > y)
               || index === 0 || idFirstShift === id
    }

    // ---- Display cells ----

    // "group/channel" as the Device List shows the unit's channel: a blank
    // part reads "--", a group of the Lark series (its number counted from
    // 1, or its name) by its name.
    function groupChannelText(group, channel, modelName) {
        var blank = function (text) {
            return text === undefined || text === null || text === settingQML.strBlank || text === ""
                    || text === settingQML.defaultBlankSymbol
        }
        var groupPart = settingQML.defaultBlankSymbol
        if (!blank(group)) {
            groupPart = String(group)
            if (appController.getDeviceSeries(modelName) === settingQML.deviceLarkSeries
                    && settingQML.arrayGroupOfSeriLark.indexOf(groupPart) < 0) {
                var name = settingQML.arrayGroupOfSeriLark[Number(groupPart) - 1]
                groupPart = name === undefined ? settingQML.defaultBlankSymbol : name
            }
        }
        var channelPart = blank(channel) ? settingQML.defaultBlankSymbol : String(channel)
        return groupPart + "/" + channelPart
    }

    // ---- Stability and priority ----

    function stabilityText(value) {
        return value != settingQML.blankValueInt ? settingQML.arrStability[value] : settingQML.defaultBlankSymbol
    }

    function priorityNameOf(value) {
        return value === 0 ? settingQML.hiPriorityTag : value === 1 ? settingQML.midPriorityTag : settingQML.lowPriorityTag
    }

    function priorityValueOfName(name) {
        return name === settingQML.hiPriorityTag ? 0 : name === settingQML.midPriorityTag ? 1 : 2
    }

    // A click on a menu chip: the row becomes current, and the only
    // selected one unless it is part of the selection already.
    function chipClicked(index, channel) {
        lvChannelList.currentIndex = index
        if (!settingQML.checkExistIn_ArrayID(settingQML.channelArrayId, channel.id)) {
            settingQML.channelArrayId = channel.id + ":"
            settingQML.idChannelSelected = channel.id
            indexFirstShift = index
            idFirstShift = channel.id
        }
    }

    // Applies a menu choice: at once for one selected channel, after a
    // confirmation for more; the confirmation keeps the selection it was
    // opened for, and Cancel puts the row's old value back.
    function applyMenuChoice(title, message, apply, restore) {
        if (settingQML.channelArrayId.split(":").length > 2) {
            var ids = settingQML.channelArrayId
            var confirmDlObj = openConfirmation(title, message, function () { apply(ids) }, restore)
            confirmDlObj.dialogWidth = 400 * KitTheme.widthScale
            menuConfirmation = confirmDlObj
            return
        }
        apply(settingQML.channelArrayId)
    }

    // Cancel puts the old value back through the row's chip while the row
    // is still built, and into the channel in any case (a reload while the
    // box was open has built the rows anew).
    function chooseStability(display, channel, index) {
        var stabilityTemp = display.indexStability
        display.indexStability = index
        applyMenuChoice(settingQML.ttChangeStability, settingQML.msChangeStability,
                        function (ids) { appController.changeStabilityForSelectedItems(ids, index) },
                        function () {
                            if (display && display.objectName === "recItemColumnStabilityDisplay")
                                display.indexStability = stabilityTemp
                            channel.stability = stabilityTemp
                        })
    }

    function choosePriority(display, channel, index, name) {
        var priorityTemp = display.priorityName
        display.priorityName = name
        var value = index === 0 ? 2 : index === 2 ? 0 : 1
        applyMenuChoice(settingQML.ttChangePriority, settingQML.msChangePriority,
                        function (ids) { appController.changePriorityForSelectedItems(ids, value) },
                        function () {
                            if (display && display.objectName === "recItemColumnPriorityDisplay")
                                display.priorityName = priorityTemp
                            channel.priority = priorityValueOfName(priorityTemp)
                        })
    }

    function chooseInclusion(display, channel, id, name) {
        var inclusionName = display.inclusionName
        var inclusionID = display.inslusionID
        display.inclusionName = name
        display.inslusionID = id
        applyMenuChoice(settingQML.ttChangeInclusion, settingQML.msChangeInclusion,
                        function (ids) { appController.changeInclusionForSelectedItems(ids, id, name) },
                        function () {
                            if (display && display.objectName === "recItemColumnInclusionGroupDisplay") {
                                display.inclusionName = inclusionName
                                display.inslusionID = inclusionID
                            }
                            channel.inclusionGroupID = inclusionID
                            channel.inclusionGroup = inclusionName
                        })
    }

    // ---- Frequency cell ----

    // The text over the state's colour (a Channel frequency state).
    function frequencyTextColor(state) {
        return state !== Channel.FrequencyAtRest ? KitTheme.inkColor : baseTextColor
    }

    function toggleLock(channel) {
        settingQML.channelArrayId = ""
        settingQML.channelArrayId = channel.id + ":"
        channel.lockCalc = channel.lockCalc === true ? false : true
    }

    function frequencyFieldFocused(index, channel) {
        lvChannelList.currentIndex = index
        settingQML.channelArrayId = channel.id + ":"
        settingQML.idChannelSelected = channel.id
        indexFirstShift = index
        idFirstShift = channel.id
        previousFreq = channel.frequency
        // A new edit starts from this channel's frequency: leaving another
        // field without typing (a click or Shift+click on a row) ended no
        // edit, and its channel's value must not stand for this one.
        previousFreqLostFocus = channel.frequency
        flagEdittingFreq = false
    }

    // The frequencies a channel may take: its model-band's valid ranges,
    // within its band when it has one. For frequencyInReach and
    // frequencyRefusal, which give whether a value lies there and the
    // message that names its ends.
    function channelReach(channel) {
        var hasBand = channel.defaultFreqStart > 0 && channel.defaultFreqEnd >= channel.defaultFreqStart
        return [appController.modelBandKey(String(channel.modelName), String(channel.bandName)),
                hasBand ? channel.defaultFreqStart : NaN, hasBand ? channel.defaultFreqEnd : NaN]
    }

    function inChannelReach(typed, channel) {
        var reach = channelReach(channel)
        return appController.frequencyInReach(Number(typed), reach[0], reach[1], reach[2])
    }

    // A value outside the channel's range is refused: the cell shows the
    // channel's frequency again and the box names the range.
    function refuseFrequency(field, channel, focusTarget, typed) {
        var reach = channelReach(channel)
        var refusal = appController.frequencyRefusal(Number(typed), reach[0], reach[1], reach[2])
        showRecordFrequency(field, channel)
        endFrequencyEdit(field, focusTarget)
        isDlgMsgShowing = true
        frequencyQuestion = boxes.open(messageDialog, recContent.parent, settingQML.mtValidRangeFreq, refusal,
                                       function () { isDlgMsgShowing = false }, null)
    }

    // The typed frequency on the channel's tuning grid, inside its band, on
    // the 25 kHz grid, and inside the band again (a band edge off the grid
    // must not let the snap leave the band); a text with three decimals.
    function correctedFrequency(typed, channel) {
        var modelBand = appController.modelBandKey(String(channel.modelName), String(channel.bandName))
        return settingQML.formatStrFrequency(appController.normalizedFrequency(
                Number(typed), false, true, modelBand, false, channel.defaultFreqStart, channel.defaultFreqEnd))
    }

    // Ends an edit: the field is idle again and the row's model cell takes
    // the focus, so that the panel's keys work.
    function endFrequencyEdit(field, focusTarget) {
        flagEdittingFreq = false
        field.startEdit = false
        editFrequency = false
        focusTarget.forceActiveFocus()
    }

    function showRecordFrequency(field, channel) {
        previousFreqLostFocus = settingQML.frequencyBlank
        field.text = settingQML.formatStrFrequency(channel.frequency)
    }

    function frequencyEditFinished(field, channel, focusTarget) {
        // Another window took the activation, or the row is being built
        // anew (its edit goes on in the new row): the edit goes on.
        if (reloadingList || EditFocus.lostToAnotherWindow(field, field.Window.activeFocusItem))
            return
        if (settingQML.currentTabSelect !== 1 && field.startEdit) {
            field.text = settingQML.formatStrFrequency(previousFreqLostFocus)
            previousFreqLostFocus = settingQML.frequencyBlank
            flagEdittingFreq = false
            field.startEdit = false
            editFrequency = false
            return
        }
        if (previousFreqLostFocus === settingQML.frequencyBlank)
            previousFreqLostFocus = channel.frequency
        if (isDlgMsgShowing === false && settingQML.currentTabSelect === 1 && field.startEdit) {
            var typed = field.text.trim()
            if (typed === "") {
                channel.frequency = previousFreq
                showRecordFrequency(field, channel)
            } else if (!inChannelReach(typed, channel)) {
                refuseFrequency(field, channel, focusTarget, typed)
                return
            } else {
                var tmpCorrectFreq = correctedFrequency(typed, channel)
                field.text = tmpCorrectFreq
                if (channel.frequency !== settingQML.blankValueInt
                        && settingQML.formatStrFrequency(channel.frequency) !== tmpCorrectFreq) {
                    if (settingQML.isMultiPointEnable === true
                            && appController.chkNeedApplyFreqToAllMultiPoint(-1, channel.id) === true) {
                        askMultipointGroup(field, channel, focusTarget, tmpCorrectFreq)
                    } else {
                        field.funcExecuteChangeFrequence(false, tmpCorrectFreq)
                    }
                } else {
                    // Nothing is written: the field shows what the channel holds.
                    showRecordFrequency(field, channel)
                }
            }
        }
        endFrequencyEdit(field, focusTarget)
    }

    function askMultipointGroup(field, channel, focusTarget, tmpCorrectFreq) {
        var validateDlObj = openConfirmation(settingQML.ttChangeFrequency, settingQML.msChangeFreqRelateMultipoint, function () {
            isShowingDlg = false
            field.funcExecuteChangeFrequence(true, tmpCorrectFreq)
        }, function () {
            showRecordFrequency(field, channel)
            endFrequencyEdit(field, focusTarget)
        })
        validateDlObj.dialogWidth = 550 * KitTheme.widthScale
        frequencyQuestion = validateDlObj
    }

    function confirmFrequencyChange(field, channel, focusTarget, needChgFreOfMp, newFrequencyValue) {
        var confirmDlObj = openConfirmation(settingQML.ttChangeFrequency, settingQML.msConfirmUpdate, function () {
            if (channel.matchedStatus !== true)
                previousFreq = channel.frequency
            channel.frequency = Number(newFrequencyValue)
            channel.colorBGFreq = Channel.FrequencyEdited
            if (settingQML.isMultiPointEnable === true) {
                var group = appController.getMpInfoOfMultiPointLstByCode(channel.mp)
                if (group !== 0 && group && group.MPCode !== 0) {
                    group.MPfrequence = Number(newFrequencyValue)
                    if (needChgFreOfMp === true)
                        appController.requestChangeFrequenceOfMp(group.MPCode, newFrequencyValue)
                }
            }
            previousFreqLostFocus = settingQML.frequencyBlank
            endFrequencyEdit(field, focusTarget)
        }, function () {
            showRecordFrequency(field, channel)
            endFrequencyEdit(field, focusTarget)
        })
        frequencyQuestion = confirmDlObj
        focusTarget.forceActiveFocus()
        previousFreq = channel.frequency
    }

    // ---- Keys and deletion ----

    // Positions are positions of the rows shown; the id at one is read from
    // the view's own list (-1 past either end).
    function idAtViewIndex(index) {
        var ids = viewIds()
        return index >= 0 && index < ids.length ? ids[index] : -1
    }

    function anchorToEnd() {
        indexLastUpOrDown = indexFirstShift
        idLastUpOrDown = idFirstShift
    }

    function selectAll() {
        var ids = viewIds()
        settingQML.channelArrayId = ids.map(function (id) { return id + ":" }).join("")
        if (settingQML.channelArrayId !== "") {
            if (idFirstShift === -1) {
                isOutCtrA = true
                idFirstShift = ids[0]
                indexFirstShift = 0
            }
            if (!isCtrMouse)
                isOutCtrA = true
            isCtrA = true
            isCtrMouse = false
        }
        anchorToEnd()
    }

    function shiftUp() {
        if (isCtrA) {
            if (!isOutCtrA)
                isCtrA = false
            anchorToEnd()
            if (idFirstShift !== -1 && idFirstShift !== Number(settingQML.getFirstIdChoosen(settingQML.channelArrayId)))
                settingQML.channelArrayId = idFirstShift + ":"
        } else if (isCtrMouse) {
            settingQML.channelArrayId = idFirstShift + ":"
            isCtrMouse = false
            anchorToEnd()
        }
        if (indexLastUpOrDown <= indexFirstShift && indexLastUpOrDown > 0) {
            growShiftRange(-1)
        } else if (indexLastUpOrDown > indexFirstShift) {
            shrinkShiftRange(-1)
        }
    }

    // Shift+Up/Down moving away from the anchor: the next row joins the selection.
    function growShiftRange(step) {
        indexLastUpOrDown = indexLastUpOrDown + step
        idLastUpOrDown = idAtViewIndex(indexLastUpOrDown)
        if (idLastUpOrDown !== -1)
            settingQML.channelArrayId = settingQML.channelArrayId + idLastUpOrDown + ":"
        else
            indexLastUpOrDown = -1
    }

    // Shift+Up/Down moving back towards the anchor: the last row leaves the selection; back
    // onto the anchor, the anchor alone is selected.
    function shrinkShiftRange(step) {
        indexLastUpOrDown = indexLastUpOrDown + step
        settingQML.channelArrayId = removeId(settingQML.channelArrayId, idLastUpOrDown)
        idLastUpOrDown = idAtViewIndex(indexLastUpOrDown)
        if (idLastUpOrDown === -1)
            indexLastUpOrDown = -1
        if (indexLastUpOrDown === indexFirstShift) {
            settingQML.channelArrayId = idFirstShift + ":"
            idLastUpOrDown = idFirstShift
        }
    }

    function shiftDown() {
        if (isCtrA) {
            isOutCtrA = false
            isCtrA = false
            settingQML.channelArrayId = idFirstShift + ":"
            anchorToEnd()
        } else if (isCtrMouse) {
            settingQML.channelArrayId = idFirstShift + ":"
            anchorToEnd()
            isCtrMouse = false
        }
        if (indexLastUpOrDown >= indexFirstShift && indexLastUpOrDown < lvChannelList.count - 1) {
            growShiftRange(1)
        } else if (indexLastUpOrDown < indexFirstShift) {
            shrinkShiftRange(1)
        }
    }

    // Control and Shift are read from the event's modifiers; keyTemp follows
    // them for the readers of the held modifier.
    function handleKeyPress(key, modifiers) {
        keyTemp = settingQML.heldModifierKey(key, modifiers, true, true)
        if (key === settingQML.valueOfKeyShift) {
            if (indexLastUpOrDown === -1)
                anchorToEnd()
        } else if (key === settingQML.valueOfKeyA) {
            if (modifiers & Qt.ControlModifier)
                selectAll()
        } else if (key === settingQML.valueOfKeyDelete || key === settingQML.valueOfKeyBackSpace) {
            if (btnDeleteChannel.enabled)
                openDeleteConfirmation()
        } else if (key === settingQML.valueOfKeyUp) {
            if (modifiers & Qt.ShiftModifier)
                shiftUp()
        } else if (key === settingQML.valueOfKeyDown) {
            if (modifiers & Qt.ShiftModifier)
                shiftDown()
        }
    }

    function handleKeyRelease(key, modifiers) {
        keyTemp = settingQML.heldModifierKey(key, modifiers, false, true)
    }

    // Answered boxes are hidden, then destroyed a moment later.
    KitBoxOpener {
        id: boxes
        destroyDelay: 100
    }

    // A confirmation of this panel; the window counts itself as an open
    // modal window while it shows.
    function openConfirmation(title, message, onAccepted, onRejected) {
        var dialog = boxes.open(confirmDialog, mfBaseScreen, title, message, onAccepted, onRejected)
        isDlgMsgShowing = true
        return dialog
    }

    // The ids to delete are taken when the box opens: a reload while it is
    // open changes nothing of what OK deletes.
    function openDeleteConfirmation() {
        var ids = settingQML.channelArrayId
        var confirmDlObj = openConfirmation(settingQML.ttDeleteChannel, settingQML.mtValidDeleteItemMsg, function () {
            appController.deleteMultiChannels(ids)
            settingQML.channelArrayId = ""
            lvChannelList.currentIndex = -1
        }, null)
        deleteConfirmation = confirmDlObj
    }

    // ---- Add and import ----

    function addChannelClicked() {
        windowAddUnit.unitOrChannel = 2
        windowAddUnit.visible = true
        windowAddUnit.raise()
        windowAddUnit.requestActivate()
    }

    // The tab is chosen before the window shows, so that it never opens in
    // the mode it was last used in.
    function importChannelClicked() {
        windowAddChannel.currentTab_index = 1
        windowAddChannel.visible = true
        windowAddChannel.raise()
        windowAddChannel.requestActivate()
    }

    // ---- Tag bar ----

    function setTagCombine(andMode) {
        rbTagsAnd.checked = andMode
        appController.setAndFilterTagsChannelList(andMode)
        reloadList()
    }

    function tagChipClicked(tag) {
        tag.tagSelectedChannel = !tag.tagSelectedChannel
        reloadList()
    }

    function openTagWindow() {
        windowTags.visible = true
        windowTags.raise()
        windowTags.requestActivate()
    }

    function showCoordinationNeeded() {
        isDlgMsgShowing = true
        var box = boxes.open(messageDialog, recContent.parent, qsTr("Frequency Check Result"),
                             qsTr("Please calculate Frequency Coordination"), function () { isDlgMsgShowing = false }, null)
        coordinationMessage = box
        return box
    }

    // A check that found every channel clear says so.
    function showCheckFoundNothing() {
        isDlgMsgShowing = true
        var box = boxes.open(messageDialog, recContent.parent, qsTr("Frequency Check Result"),
                             qsTr("No interference found"),
                             function () { isDlgMsgShowing = false }, null)
        coordinationMessage = box
        return box
    }

    Keys.onPressed: keyPressed(event)
    Keys.onReleased: keyRelease(event)
    onKeyPressed: handleKeyPress(event.key, event.modifiers)
    onKeyRelease: handleKeyRelease(event.key, event.modifiers)
    Component.onCompleted: {
        previousFreqLostFocus = settingQML.frequencyBlank
    }

    Connections {
        target: appController
        function onUnitChanged() {
            if (settingQML.currentTabSelect !== 1)
                return
            recContent.reloadList()
            needUpdateChannelInfo = !needUpdateChannelInfo
            isCheckChanelList = appController.isCheckChanelList()
            recContent.resetSelection()
        }
        function onChannelOfChannelListChanged() {
            recContent.reloadList(true)
            isCheckChanelList = appController.isCheckChanelList()
            recContent.resetSelection()
        }
        function onDeviceOfUnmatchedDeviceDetectedChanged() {
            recContent.reloadList()
            lvChannelList.currentIndex = -1
            indexFirstShift = appController.getIndexChannelFromChannelID(idFirstShift)
            isCheckChanelList = appController.isCheckChanelList()
        }
        function onTagListChanged() { rpControlTag.model = appController.getTagList() }
        function onNeedExcecuteCoordinationSignal() { recContent.showCoordinationNeeded() }
        function onFrequencyCheckFoundNothing() { recContent.showCheckFoundNothing() }
        function onInclusionItemChanged() {
            appController.updateInclusionOfChannelList()
            recContent.reloadList()
            isCheckChanelList = appController.isCheckChanelList()
        }
        function onInfoChannelOfChanged() { recContent.reloadList() }
    }

    // ---- Tag filter bar ----
    Rectangle {
        id: tagList
        objectName: "tagList"
        width: parent.width
        height: 75 * KitTheme.heightScale
        color: "transparent"

        Text {
            id: txtTagsLabel
            text: qsTr("#tags")
            objectName: "txtTagsLabel"
            anchors.top: parent.top
            x: 0
            height: baseSmallButtonHeight
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * KitTheme.heightScale
            color: baseTextColor
            font.pixelSize: fontSizeTagAndOr * 1.2
        }

        Rectangle {
            id: filterTagAndOr
            objectName: "filterTagAndOr"
            height: 25 * KitTheme.widthScale
            width: tagList.width / 2
            x: txtTagsLabel.x + txtTagsLabel.width + 20 * KitTheme.widthScale
            y: txtTagsLabel.y + txtTagsLabel.height / 2 - height / 2
            color: "transparent"

            Row {
                height: parent.height
                KitRadioButton {
                    id: rbTagsAnd
                    text: qsTr("and")
                    objectName: "rbTagsAnd"
                    height: parent.height
                    checked: true
                    takesFocus: true
                    pointerFocusFill: false
                    enabled: !isDlgMsgShowing
                    onClicked: recContent.setTagCombine(true)
                }
                KitRadioButton {
                    id: rbTagsOr
                    text: qsTr("or")
                    objectName: "rbTagsOr"
                    height: parent.height
                    checked: !rbTagsAnd.checked
                    takesFocus: true
                    pointerFocusFill: false
                    enabled: !isDlgMsgShowing
                    onClicked: recContent.setTagCombine(false)
                }
                Rectangle {
                    width: 6 * KitTheme.widthScale
                    height: 18 * KitTheme.heightScale
                    color: "transparent"
                }
                KitTextButton {
                    id: btnAddTag
                    text: qsTr("Add")
                    objectName: "btnAddTag"
                    width: 42 * KitTheme.widthScale
                    height: 18 * KitTheme.heightScale
                    y: (filterTagAndOr.height - height) / 2
                    radius: 2 * KitTheme.widthScale
                    enabled: !isDlgMsgShowing
                    disabledTextColor: baseTextColor
                    disabledBorderColor: baseTextColor
                    labelFills: true
                    takesFocus: true
                    textObjectName: "txtBtnAddTag"
                    onClicked: recContent.openTagWindow()
                }
            }
        }

        Rectangle {
            id: recTagList
            objectName: "recTagList"
            width: tagList.width
            height: 50 * KitTheme.heightScale
            anchors.top: txtTagsLabel.bottom
            color: KitTheme.barColor

            Flickable {
                id: flickTagList
                width: parent.width
                height: parent.height
                clip: true
                contentHeight: flowTagList.height

                Flow {
                    id: flowTagList
                    x: 5 * KitTheme.widthScale
                    y: 5 * KitTheme.heightScale
                    width: parent.width - 10 * KitTheme.widthScale
                    spacing: 5 * KitTheme.widthScale

                    Repeater {
                        id: rpControlTag
                        objectName: "rpControlTag"
                        Component.onCompleted: model = appController.getTagList()
                        delegate: KitTagChip {
                            id: btnTagItem
                            objectName: "btnTagItem"
                            height: 18 * KitTheme.heightScale
                            tagName: modelData.tagName
                            tagColor: modelData.tagColor
                            bodyColor: KitTheme.entryColor
                            fontSize: KitTheme.normalFontSize
                            naturalTextWidth: true
                            centredLabel: true
                            pixelCentred: false
                            Rectangle {
                                id: recTagItemBackground
                                objectName: "recTagItemBackground"
                                anchors.fill: parent
                                radius: btnTagItem.chip.radius
                                color: KitTheme.shadowColor
                                visible: !modelData.tagSelectedChannel
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: !isDlgMsgShowing
                                onClicked: recContent.tagChipClicked(modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- Channel list ----
    Rectangle {
        id: recChannelList
        objectName: "recChannelList"
        x: 0
        y: tagList.y + tagList.height
        width: parent.width - recContent.floatingButtonsWidth
        height: parent.height - tagList.height
        color: "transparent"
        clip: true

        Text {
            id: channelListHeader
            text: qsTr("Channels")
            objectName: "channelListHeader"
            anchors.top: parent.top
            width: parent.width
            height: baseSmallButtonHeight
            font.pixelSize: largeFontSize
            color: baseTextColor
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * KitTheme.heightScale
        }

        Flickable {
            id: flkchannelListHeader
            objectName: "flkchannelListHeader"
            y: channelListHeader.y + channelListHeader.height
            width: recChannelList.width
            height: baseSmallRowHeight
            contentWidth: recChannelList.width > rowListviewHeader.implicitWidth ? recChannelList.width
                                                                                : rowListviewHeader.implicitWidth
            contentX: flkchannelList.contentX
            interactive: false
            clip: true

            KitHeaderRow {
                id: rowListviewHeader
                objectName: "rowListviewHeader"
                y: 0
                width: flkchannelListHeader.contentWidth
                height: baseSmallRowHeight
                clip: true
                separatorColor: KitTheme.tableLineColor
                fontSize: fontSizeHeaderChannelTab
                widthOwner: recContent
                columns: recContent.listColumns
                onHeaderClicked: {
                    if (header === recContent.headerColumnFrequency)
                        recContent.sortFrequencyClicked(header.sorted)
                    else if (column.key !== undefined)
                        appController.sortChannelList(column.key, header.sorted)
                }
            }
        }

        Flickable {
            id: flkchannelList
            objectName: "flkchannelList"
            x: 0
            y: flkchannelListHeader.y + flkchannelListHeader.height
            width: parent.width
            height: parent.height - flkchannelListHeader.height - channelListHeader.height
            contentWidth: flkchannelListHeader.contentWidth
            // Room below the last row, level with the round buttons beside
            // the list, but never so much that the list scrolled to its end
            // shows no row.
            contentHeight: Math.max(height, lvChannelList.height + scrollBarChannelList.height
                                            + Math.min(recContent.floatingButtonsRoom,
                                                       height - scrollBarChannelList.height - heightChannel))
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: channel
                objectName: "channel"
                width: parent.width
                height: parent.height - scrollBarChannelList.height
                color: KitTheme.barColor
                clip: true

                ListView {
                    id: lvChannelList
                    objectName: "lvChannelList"
                    property bool isMoving: false
                    width: parent.width
                    height: lvChannelList.count * heightChannel
                    Component.onCompleted: model = appController.channelList()
                    interactive: false
                    cacheBuffer: 0
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    onMovementStarted: isMoving = true
                    onMovementEnded: isMoving = false

                    // A focus scope: the view giving its current row the focus
                    // leaves the focus inside the row where it is.
                    delegate: FocusScope {
                        id: itemChannelListItem
                        objectName: "itemChannelListItem"
                        width: lvChannelList.width
                        height: heightChannel

                        // Gives this row's frequency field the edit taken over a
                        // rebuild of the list, when it is for this row's channel.
                        function takeFrequencyEdit() {
                            if (channelListItemLoader.item)
                                recContent.resumeFrequencyEdit(channelListItemLoader.item.frequencyField)
                        }

                        onYChanged: {
                            if (y !== 0 || index === 0)
                                channelListItemLoader.sourceComponent = Qt.binding(function () {
                                    return recContent.rowWanted(itemChannelListItem.y, itemChannelListItem.height, index,
                                                                modelData.id) ? channelListItemComponent : undefined
                                })
                        }

                        Loader {
                            id: channelListItemLoader
                            anchors.fill: parent
                            sourceComponent: index === 0 ? channelListItemComponent : undefined
                            // A row built once the list stands (the anchor's row
                            // scrolled out of view) takes an edit kept for it.
                            onLoaded: {
                                if (itemChannelListItem.parent !== null)
                                    itemChannelListItem.takeFrequencyEdit()
                            }
                        }

                        Component {
                            id: channelListItemComponent
                            FCChannelListRow {
                                listFlickable: flkchannelList
                                listViewMoving: lvChannelList.isMoving
                                tagColumnWidth: widthColumnChannelTag - (csUnitList.visible == true ? csUnitList.width : 0)
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "recFreeArea"
                    color: "transparent"
                    anchors.top: lvChannelList.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    MouseArea {
                        objectName: "maFreeArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        enabled: isDlgMsgShowing === false
                        onClicked: {
                            recContent.freeAreaClicked()
                            forceActiveFocus()
                        }
                    }
                }
            }
        }

        // With both bars shown the corner is left to neither: each bar ends
        // at the other's edge, so that its arrows and thumb are its own.
        CustomHorizontalScrollbar {
            id: scrollBarChannelList
            objectName: "scrollBarChannelList"
            flickable: flkchannelList
            handleSize: 10 * KitTheme.heightScale
            anchors.rightMargin: csUnitList.visible ? csUnitList.width : 0
        }
        CustomScrollbar {
            id: csUnitList
            objectName: "csUnitList"
            flickable: flkchannelList
            handleSize: 10 * KitTheme.widthScale
            isMoveByStep: true
            anchors.bottomMargin: scrollBarChannelList.visible ? scrollBarChannelList.height : 0
        }
    }

    // ---- Delete, add and import buttons ----
    // The red delete disc: dimmed by parts and veiled grey while unusable.
    KitRoundButton {
        id: deleteChannel
        objectName: "deleteChannel"
        anchors.right: parent.right
        anchors.rightMargin: 15 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        height: 50 * roundButtonScale
        width: height
        discWidth: 40 * roundButtonScale
        discHeight: 40 * roundButtonScale
        enabled: isDlgMsgShowing === false && flagEdittingFreq === false && settingQML.channelArrayId !== ""
        faceColor: KitTheme.removeButtonColor
        pictureSource: "qrc:/resource/MinusIcon.png"
        pictureNaturalHeight: true
        opacity: 1
        discOpacity: enabled ? 1 : 0.3
        faceOpacity: discOpacity
        pictureOpacity: discOpacity
        coverShown: !enabled
        coverOpacity: discOpacity
        shadow: true
        takesFocus: true
        accessibleName: settingQML.ttDeleteChannel
        buttonObjectName: "btnDeleteChannel"
        areaObjectName: "maDeleteChannel"
        onClicked: recContent.openDeleteConfirmation()
    }

    FCChannelRoundButton {
        id: addChannel
        objectName: "addChannel"
        accessibleName: settingQML.windowName_AddChannel
        anchors.right: deleteChannel.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        height: 50 * roundButtonScale
        width: height
        buttonWidth: 40 * roundButtonScale
        buttonHeight: 40 * roundButtonScale
        usable: actionsEnabled
        iconSource: "qrc:/resource/PlusIcon.png"
        buttonObjectName: "btnAddChannel"
        circleObjectName: "recAddChannelCircle"
        areaObjectName: "maAddChannel"
        onClicked: recContent.addChannelClicked()
    }

    FCChannelRoundButton {
        id: importChannel
        objectName: "importChannel"
        accessibleName: settingQML.windowName_ImportChannel
        anchors.right: addChannel.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        height: 50 * KitTheme.heightScale
        width: 50 * KitTheme.widthScale
        buttonWidth: 40 * KitTheme.widthScale
        buttonHeight: 40 * KitTheme.heightScale
        usable: actionsEnabled
        iconSource: "qrc:/resource/Extensions_Icon.png"
        iconFills: true
        buttonObjectName: "btnExtensions"
        circleObjectName: "recImportCircle"
        areaObjectName: "maImportChannel"
        onClicked: recContent.importChannelClicked()
    }

    // Covers the panel while one of its confirmations is open.
    Rectangle {
        objectName: "recLockOverlay"
        anchors.fill: parent
        color: "transparent"
        visible: isDlgMsgShowing === true
        onVisibleChanged: console.log("channel list lock overlay visible: " + visible)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: parent.visible
            onClicked: console.log("channel list lock overlay: click")
            onDoubleClicked: console.log("channel list lock overlay: double click")
        }
    }

    Connections {
        target: appController
        function onChangedChannelFrequencyEmitted(bSuccess) {}
    }

    Component {
        id: messageDialog
        DLMessage {}
    }

    Component {
        id: confirmDialog
        DLConfirm {
            onVisibleChanged: {
                if (!visible)
                    isDlgMsgShowing = false
            }
        }
    }
}
