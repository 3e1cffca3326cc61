import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import "KitEditFocus.js" as EditFocus

// The Inclusions window: the working list of frequency ranges the
// coordination may use, edited in place; Apply stores it into the project,
// closing with pending changes asks first. Two instances (the main window's
// host and the Add Unit dialog's) edit the one working list and share its
// pending-change flag. The content of the host parentWindow.
Rectangle {
    id: recInclusionObject
    readonly property Setting settingQML: SharedContext.setting

    readonly property int maxListedRows: 99

    // One pending flag for the one working list, whichever instance edited it.
    readonly property bool hadChange: settingQML.inclusionHadChange
    property bool isLockScreen: false
    property bool isFromOpenAddDevice: false
    property bool isImport: false
    property bool isAddItem: false
    property int numberOfCurrInclusion: 0
    // Keeps a cell edit over a rebuild of the rows (read by FCRangeInput).
    readonly property var rangeEditKeeper: EditFocus.keeper()
    property string inclusionIDArray: ""
    property int idFirstShift: -1
    property int indexFirstShift: -1
    property int idInclusionChoosen: -1
    property bool isCtrA: false
    property real keyTemp: -1
    property string strConfirmApplySetting: settingQML.mtConfirmApplyingMsg
    property string strConfirmDlgTitle: qsTr("Close inclusion")
    property real widthButtonDefault: 80 * KitTheme.widthScale
    // The Apply button's frame and label, which the kit button plays.
    readonly property Item bgApplyInclusion: applyInclusion.background
    readonly property Item txtApplyInclusion: applyInclusion.label

    property real widthColumnFirstColumn: 40 * KitTheme.widthScale
    property real minWidthColumnFirstColumn: 40 * KitTheme.widthScale
    property real widthColumnSharp: 38 * KitTheme.widthScale
    property real minWidthColumnSharp: 38 * KitTheme.widthScale
    property real widthColumnName: 235 * KitTheme.widthScale
    property real minWidthColumnName: 235 * KitTheme.widthScale
    property real widthColumnType: 86 * KitTheme.widthScale
    property real minWidthColumnType: 86 * KitTheme.widthScale
    property real widthColumnTVCH: 72 * KitTheme.widthScale
    property real minWidthColumnTVCH: 72 * KitTheme.widthScale
    property real widthColumnStart: 70 * KitTheme.widthScale
    property real minWidthColumnStart: 70 * KitTheme.widthScale
    property real widthColumnEnd: 70 * KitTheme.widthScale
    property real minWidthColumnEnd: 70 * KitTheme.widthScale
    property real widthColumnNote: 350 * KitTheme.widthScale
    property real minWidthColumnNote: 350 * KitTheme.widthScale
    // The list's column names.
    property var columnTitles: ({
            name: qsTr("Name"),
            type: qsTr("Type"),
            tvch: qsTr("TV Ch"),
            start: qsTr("Start"),
            end: qsTr("End"),
            note: qsTr("Note")
        })
    // The list's columns (see KitHeaderRow); a key is the sort code a click
    // on the header sorts by.
    readonly property var listColumns: [
        { widthProperty: "widthColumnFirstColumn", minimumWidth: minWidthColumnFirstColumn, cell: rowInclusionListHeader.checkCell },
        { objectName: "headerColumnSharp", text: "#", widthProperty: "widthColumnSharp",
          minimumWidth: minWidthColumnSharp, key: settingQML.inclusionNumber },
        { objectName: "headerColumnName", text: columnTitles.name, widthProperty: "widthColumnName",
          minimumWidth: minWidthColumnName, key: settingQML.inclusionName },
        { objectName: "headerColumnType", text: columnTitles.type, widthProperty: "widthColumnType",
          minimumWidth: minWidthColumnType, key: settingQML.inclusionType },
        { objectName: "headerColumnTVCH", text: columnTitles.tvch, widthProperty: "widthColumnTVCH",
          minimumWidth: minWidthColumnTVCH, key: settingQML.inclusionTVChannel },
        { objectName: "headerColumnStart", text: columnTitles.start, widthProperty: "widthColumnStart",
          minimumWidth: minWidthColumnStart, key: settingQML.inclusionStartFreq },
        { objectName: "headerColumnEnd", text: columnTitles.end, widthProperty: "widthColumnEnd",
          minimumWidth: minWidthColumnEnd, key: settingQML.inclusionEndFreq },
        { objectName: "headerColumnNote", text: columnTitles.note, widthProperty: "widthColumnNote",
          minimumWidth: minWidthColumnNote, resizable: false }
    ]
    // The select-all check mark's cell, which code reaches.
    readonly property Item headerColumnFirstColumn: rowInclusionListHeader.count > 0 ? rowInclusionListHeader.cell(0)
                                                                                      : null

    property var confirmDlObj: null
    property var errorDlObj: null
    property var successDlObj: null

    QtObject {
        id: releasedRecord
        property int id: -1
        property int inclusionNumber: 0
        property string name: ""
        property bool checked: false
        property int freqType: 0
        property int tvCh: -1
        property real freqStart: -1
        property real freqEnd: -1
        property string note: ""
    }
    property string messageInclusion: ""
    property string messageSuccess: ""

    signal close()
    signal keyPressed(var event)
    signal keyRelease(var event)

    width: 694 * KitTheme.widthScale
    height: 504 * KitTheme.heightScale
    color: "transparent"
    visible: parentWindow.visible

    Keys.onPressed: keyPressed(event)
    Keys.onReleased: keyRelease(event)
    onKeyPressed: keyPressedAction(event)
    onKeyRelease: keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, false, false)

    onVisibleChanged: {
        if (visible)
            reloadList()
    }

    Component.onCompleted: {
        lvInclusionList.model = appController.inclusionListRunning()
    }

    // ---- Common steps ----

    FCRangeRecordEdit {
        id: recordEdit
    }

    function setHadChange(value) {
        settingQML.inclusionHadChange = value
    }

    function funcApplyInclusion() {
        recInclusionObject.forceActiveFocus()
    }

    // A cell edit in progress goes on through the reload, in the rebuilt
    // cell of the same row.
    function reloadList() {
        rangeEditKeeper.reload(lvInclusionList, function () {
            lvInclusionList.model = appController.inclusionListRunning()
        })
        numberOfCurrInclusion = lvInclusionList.count
    }

    // The working list is made again from the project's inclusions: the rows
    // let go of the old records first, which the backend then releases.
    function refillWorkingList() {
        lvInclusionList.model = []
        appController.inclusionListRunningInitial()
        reloadList()
    }

    function clearSelection() {
        inclusionIDArray = ""
        lvInclusionList.currentIndex = -1
        idInclusionChoosen = -1
        idFirstShift = -1
        indexFirstShift = -1
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Controller signals and keys ----

    function workingListChanged() {
        reloadList()
        indexFirstShift = appController.getIndexInclusionFromInclusionID(idFirstShift)
        if (isAddItem) {
            isAddItem = false
            clearSelection()
        }
    }

    function projectInclusionsChanged() {
        refillWorkingList()
        if (isImport) {
            clearSelection()
            isImport = false
        }
        setHadChange(false)
    }

    function projectRefreshed() {
        refillWorkingList()
        clearSelection()
        setHadChange(false)
    }

    function keyPressedAction(event) {
        keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, true, false)
        if (event.key === settingQML.valueOfKeyControl)
            return
        if (event.key === settingQML.valueOfKeyA && (event.modifiers & Qt.ControlModifier)) {
            inclusionIDArray = appController.getAllIDOfInclusionList()
            if (inclusionIDArray !== "") {
                isCtrA = true
                idFirstShift = Number(settingQML.getFirstIdChoosen(inclusionIDArray))
                indexFirstShift = appController.getIndexInclusionFromInclusionID(idFirstShift)
                idInclusionChoosen = idFirstShift
                lvInclusionList.currentIndex = indexFirstShift
            }
        }
    }

    // ---- Apply and close ----

    function applyClicked() {
        funcApplyInclusion()
        setHadChange(false)
        appController.saveToInclusion(false)
    }

    // The box that waits for its answer (null when none); the window takes
    // no clicks while one is open.
    property alias pendingBox: boxes.pending

    KitBoxOpener {
        id: boxes
        owner: recInclusionObject
        keptIn: ["confirmDlObj", "errorDlObj", "successDlObj"]
        onFinished: isLockScreen = false
    }

    function makeBox(component, parentItem, title, message, onAccepted, onRejected) {
        isLockScreen = true
        return boxes.open(component, parentItem, title, message, onAccepted, onRejected)
    }

    function requestClose() {
        windowInclusions.isCheckOnClosing = false
        if (isFromOpenAddDevice)
            windowAddUnit_Inclusions.isCheckOnClosing = false
        close()
    }

    function discardChanges() {
        if (inclusionIDArray !== "") {
            inclusionIDArray = appController.getArrayIdInclusionHighlight(inclusionIDArray)
            if (inclusionIDArray === "") {
                idFirstShift = -1
                indexFirstShift = -1
            } else {
                indexFirstShift = appController.getFirstShiftInclusion(inclusionIDArray, indexFirstShift)
                idFirstShift = appController.getIdFromIndexOfInclusion(indexFirstShift)
            }
        }
        refillWorkingList()
        setHadChange(false)
        requestClose()
    }

    function onClosing() {
        funcApplyInclusion()
        if (!hadChange) {
            requestClose()
            return
        }
        confirmDlObj = makeBox(confirmDialog, recInclusionObject.parent, strConfirmDlgTitle, strConfirmApplySetting,
                               discardChanges, null)
    }

    // ---- File results (only the shown instance answers) ----

    function fileError(idScreenCapt, codeError) {
        if (!visible || idScreenCapt !== settingQML.idInclusions)
            return
        if (codeError === settingQML.fileErrorEmpty)
            messageInclusion = settingQML.msDataEmpty
        else if (codeError === settingQML.fileErrorData)
            messageInclusion = settingQML.msWrongDataImport
        else
            messageInclusion = settingQML.msCantOpenFile
        errorDlObj = makeBox(confirmDialog, recInclusionObject, settingQML.ttFileError, messageInclusion, null, null)
        errorDlObj.btnCancelVisible = false
    }

    function fileSuccess(idScreenCapt, codeSuccess) {
        if (!visible || idScreenCapt !== settingQML.idInclusions || codeSuccess !== settingQML.fileExportSuccess)
            return
        messageSuccess = settingQML.exportSuccessText(settingQML.idInclusions)
        successDlObj = makeBox(messageDialog, recInclusionObject, settingQML.ttDoneMsg, messageSuccess, null, null)
    }

    // ---- Tools ----

    function sortBy(header, column) {
        header.forceActiveFocus()
        // False on the first click, flipped on each one after.
        appController.sortInclusionList(column, !header.sorted)
    }

    // The box writes every record of the working list, those scrolled out
    // of view included.
    function checkAllClicked() {
        headerColumnFirstColumn.allCheck.forceActiveFocus()
        var check = !headerColumnFirstColumn.allCheck.isAllCheck
        headerColumnFirstColumn.allCheck.isAllCheck = check
        var records = appController.inclusionListRunning()
        for (var i = 0; i < records.length; ++i)
            records[i].checked = check
        setHadChange(true)
    }

    function addClicked() {
        funcApplyInclusion()
        isAddItem = true
        appController.addInclusionRunning()
        setHadChange(true)
    }

    function deleteClicked() {
        funcApplyInclusion()
        confirmDlObj = makeBox(confirmDialog, recInclusionObject.parent, settingQML.ttDeleteInclusion,
                               settingQML.mtValidDeleteItemMsg, function () {
            appController.deleteMultiInclusions(inclusionIDArray)
            clearSelection()
            setHadChange(true)
        }, null)
    }

    // Leaves the focus where it is: a cell being edited stays in its editor.
    function exportClicked() {
        var state = appController.isChecktoExportInclusionList()
        if (state === 1)
            exportInclusion.dialog.open()
        else
            makeBox(confirmDialog, recInclusionObject, settingQML.ttError,
                    state === 0 ? settingQML.msCheckItemToExport : settingQML.msDontExistInclusion, null, null)
    }

    // An accepted import marks the list as changed whatever the file held;
    // a refused file is reported by the controller.
    function importAccepted(url) {
        var refused = importInclusion.dialog.refusedKind(url)
        if (refused !== "") {
            errorDlObj = makeBox(confirmDialog, recInclusionObject, settingQML.ttFileError,
                                 settingQML.msWrongFileKind.arg(refused), null, null)
            errorDlObj.btnCancelVisible = false
            return
        }
        appController.importOfInclusion(String(url))
        appController.savePathOfFiles(String(importInclusion.dialog.folder))
        isImport = true
        setHadChange(true)
    }

    function exportAccepted(url) {
        appController.exportOfInclusion(settingQML.exportFileUrl(settingQML.idInclusions, url, ".json"))
        appController.savePathOfFiles(String(exportInclusion.dialog.folder))
    }

    // ---- Rows ----

    function selectOnly(record, index) {
        inclusionIDArray = record.id + ":"
        indexFirstShift = index
        idFirstShift = record.id
    }

    function makeCurrent(record, index) {
        idInclusionChoosen = record.id
        lvInclusionList.currentIndex = index
    }

    function rowClicked(record, index, modifiers) {
        funcApplyInclusion()
        if (modifiers & Qt.ControlModifier) {
            if (settingQML.checkExistIn_ArrayID(inclusionIDArray, record.id)) {
                inclusionIDArray = recordEdit.removeId(inclusionIDArray, record.id)
                if (inclusionIDArray === "") {
                    lvInclusionList.currentIndex = -1
                    idInclusionChoosen = -1
                }
            } else {
                inclusionIDArray = inclusionIDArray + record.id + ":"
                makeCurrent(record, index)
            }
            idFirstShift = record.id
            indexFirstShift = index
            return
        }
        if (modifiers & Qt.ShiftModifier) {
            if (indexFirstShift === -1)
                selectOnly(record, index)
            else if (idFirstShift === record.id)
                inclusionIDArray = record.id + ":"
            else
                inclusionIDArray = appController.getListShiftInclusionId(indexFirstShift, index)
            makeCurrent(record, index)
            return
        }
        selectOnly(record, index)
        makeCurrent(record, index)
        isCtrA = false
    }

    function checkBoxClicked(record, index) {
        makeCurrent(record, index)
        setHadChange(true)
        record.checked = !record.checked
    }

    function textCommitted(record, field, text) {
        var trimmed = text.trim()
        if (trimmed !== record[field]) {
            record[field] = trimmed
            setHadChange(true)
        }
    }

    function typeChosen(record, type) {
        funcApplyInclusion()
        if (record.freqType !== type) {
            record.freqType = type
            setHadChange(true)
        }
    }

    // The 25 kHz step the edges of a range are entered on.
    readonly property real rangeStepMHz: 0.025

    // Why a typed start (isStart) or end of a range cannot be taken: closer
    // to the other end than one step, which the step would widen to a range
    // the user did not give. Empty when it can.
    function narrowRangeRefusal(record, isStart, text) {
        var typed = Number(String(text).trim())
        var other = isStart ? record.freqEnd : record.freqStart
        if (record.freqType !== 1 || String(text).trim() === "" || isNaN(typed) || other === settingQML.frequencyBlank)
            return ""
        if (Math.abs(Math.round(typed * 1000) - Math.round(other * 1000)) >= Math.round(rangeStepMHz * 1000))
            return ""
        var low = Math.min(typed, other), high = Math.max(typed, other)
        return qsTr("%1 - %2 MHz is narrower than one step of %3 MHz: the start and the end of an inclusion must be at least %3 MHz apart.")
               .arg(low.toFixed(3)).arg(high.toFixed(3)).arg(rangeStepMHz.toFixed(3))
    }

    // Commits a typed start (isStart) or end; answers whether the edited
    // value changed. A range typed narrower than a step is told and keeps
    // what it had.
    function frequencyEdited(record, isStart, text, previous) {
        var refusal = narrowRangeRefusal(record, isStart, text)
        if (refusal !== "") {
            makeBox(messageDialog, recInclusionObject, settingQML.windowName_Inclusions, refusal, null, null)
            return false
        }
        var changed = recordEdit.commitFrequency(record, record.freqType, isStart, text, previous)
        if (changed)
            setHadChange(true)
        return changed
    }

    function typeCellClicked(record, index, menu) {
        funcApplyInclusion()
        selectOnly(record, index)
        makeCurrent(record, index)
        menu.open()
    }

    function tvChannelCellClicked(record, index, menu) {
        makeCurrent(record, index)
        selectOnly(record, index)
        setHadChange(true)
        funcApplyInclusion()
        menu.open()
    }

    // A TV channel chosen for a row: its number and edges; the same channel
    // again writes nothing.
    function tvChannelChosen(record, cell, channel) {
        funcApplyInclusion()
        if (cell.valueTVCh !== channel.tvChNo) {
            cell.valueTVCh = channel.tvChNo
            record.tvCh = channel.tvChNo === 0 ? settingQML.blankValueInt : channel.tvChNo
            if (!settingQML.sameFrequency(record.freqStart, channel.freStart))
                record.freqStart = channel.freStart
            if (!settingQML.sameFrequency(record.freqEnd, channel.freEnd))
                record.freqEnd = channel.freEnd
            setHadChange(true)
        }
    }

    function toggleRollUp() {
        var rollUp = !titleBarInclusion.rolledUp
        titleBarInclusion.rolledUp = rollUp
        recInclusionObjectDetail.height = rollUp ? titleBarInclusion.height : windowInclusionHeightDefault
        var items = [importInclusion, exportInclusion, applyInclusion, closeInclusion, flkInclusionList]
        items.forEach(function (item) { item.visible = !rollUp })
    }

    Connections {
        target: appController
        function onInclusionRunningItemChanged() { workingListChanged() }
        function onInclusionItemChanged() { projectInclusionsChanged() }
        function onRefreshProjectChanged() { projectRefreshed() }
        function onErrorFromFileManager(idScreenCapt, codeError) { fileError(idScreenCapt, codeError) }
        function onProcessSuccess(idScreenCapt, codeSuccess) { fileSuccess(idScreenCapt, codeSuccess) }
        function onInclusionImportLeftOut(rowsInFile, rowsTaken) {
            makeBox(messageDialog, recInclusionObject, qsTr("Import"),
                    qsTr("The file holds %1 inclusions, more than the list can hold. The first %2 were imported.")
                    .arg(rowsInFile).arg(rowsTaken), null, null)
        }
    }

    Rectangle {
        id: recInclusionObjectDetail
        objectName: "recInclusionObjectDetail"
        width: parent.width
        height: parent.height
        color: KitTheme.panelColor
        clip: true

        FCRangeTitleBar {
            id: titleBarInclusion
            text: settingQML.windowName_Inclusions
            objectName: "titleBarInclusion"
            window: parentWindow
            dragAreaObjectName: "maTitleBarInclusion"
            closeObjectName: "imgRFInclusionCloseButton"
            foldObjectName: "imgRFInclusionShowListButton"
            rollButtonMargin: 5 * KitTheme.widthScale
            onCloseClicked: onClosing()
            onRollClicked: toggleRollUp()
        }

        FCRangeFileButton {
            id: importInclusion
            button.buttonText: qsTr("Import")
            objectName: "importInclusion"
            buttonObjectName: "btnImport"
            dialogObjectName: "fdlgImportInClusion"
            y: titleBarInclusion.height + 8 * KitTheme.heightScale
            anchors.right: exportInclusion.left
            anchors.rightMargin: 10 * KitTheme.widthScale
            onButtonClicked: {
                funcApplyInclusion()
                dialog.open()
            }
            onAccepted: importAccepted(file)
        }

        FCRangeFileButton {
            id: exportInclusion
            button.buttonText: qsTr("Export")
            objectName: "exportInclusion"
            exporting: true
            buttonObjectName: "btnExport"
            dialogObjectName: "fdlgExport"
            y: titleBarInclusion.height + 8 * KitTheme.heightScale
            anchors.right: parent.right
            anchors.rightMargin: 10 * KitTheme.widthScale
            onButtonClicked: exportClicked()
            onAccepted: exportAccepted(file)
        }

        Flickable {
            id: flkInclusionList
            objectName: "flkInclusionList"
            property real parentWidth: parent.width - 20 * KitTheme.widthScale
            x: 10 * KitTheme.widthScale
            y: exportInclusion.y + exportInclusion.height + 8 * KitTheme.heightScale
            width: parentWidth
            height: 310 * KitTheme.heightScale
            clip: true
            contentWidth: parentWidth > rowInclusionListHeader.implicitWidth ? parentWidth : rowInclusionListHeader.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                id: inclusionList
                width: flkInclusionList.contentWidth
                height: flkInclusionList.height - 10
                color: titleBarInclusion.color
                border.width: 1 * KitTheme.widthScale
                border.color: KitTheme.tableFrameColor
                radius: 3 * KitTheme.heightScale

                FCRangeListHeader {
                    id: rowInclusionListHeader
                    width: parent.width - 2 * KitTheme.widthScale
                    height: baseSmallRowHeight
                    widthOwner: recInclusionObject
                    columns: recInclusionObject.listColumns
                    onSortRequested: sortBy(header, key)
                    onAllCheckClicked: checkAllClicked()
                }

                Rectangle {
                    id: lineAfterHeader
                    x: 4
                    y: rowInclusionListHeader.y + rowInclusionListHeader.height
                    z: 1
                    width: parent.width - 8
                    height: 1
                    color: KitTheme.panelColor
                }

                ListView {
                    id: lvInclusionList
                    objectName: "lvInclusionList"
                    x: 1 * KitTheme.widthScale
                    y: rowInclusionListHeader.height + 1
                    width: parent.width - 2 * KitTheme.widthScale
                    // The rows stop above the round buttons' band.
                    height: Math.min(count * baseSmallRowHeight, parent.height - rowInclusionListHeader.height - 2 - rangeButtons.height)
                    cacheBuffer: 0
                    clip: true

                    delegate: Rectangle {
                        id: recInclusionItem
                        objectName: "inclusionRow" + index
                        property var record: modelData
                        // What the row shows: a record the backend released
                        // before the list was read again shows as an empty row
                        // until then (the row's bindings read this, not record).
                        function shown() { return record ? record : releasedRecord }
                        property color itemColor: titleBarInclusion.color
                        width: lvInclusionList.width
                        height: baseSmallRowHeight
                        color: itemColor

                        MouseArea {
                            id: maInclusionItem
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            onClicked: rowClicked(record, index, mouse.modifiers)
                        }

                        Row {
                            id: rowInclusionItem
                            anchors.fill: parent
                            clip: true

                            FCRangeCheckCell {
                                id: recInclusionListColumnFirstColumn
                                width: widthColumnFirstColumn
                                checked: shown().checked
                                onClicked: checkBoxClicked(record, index)
                            }

                            Rectangle {
                                id: recInclusionListColumnSharp
                                objectName: "recInclusionListColumnSharp"
                                width: widthColumnSharp
                                height: parent.height
                                color: "transparent"

                                KitLabel {
                                    objectName: "txtSharp"
                                    x: 10 * KitTheme.widthScale
                                    width: parent.width
                                    height: parent.height
                                    text: shown().inclusionNumber
                                }
                            }

                            Rectangle {
                                id: reInclusionListColumnName
                                width: widthColumnName
                                height: parent.height
                                color: "transparent"
                                clip: true

                                FCRangeInput {
                                    id: tfInclusionName
                                    objectName: "tfInclusionName"
                                    width: parent.width
                                    maximumLength: 20
                                    shownText: shown().name
                                    onFocused: {
                                        makeCurrent(record, index)
                                        selectOnly(record, index)
                                    }
                                    onCommitted: {
                                        textCommitted(record, "name", text)
                                        if (!tfInclusionName.tabbing)
                                            recInclusionListColumnSharp.forceActiveFocus()
                                    }
                                }
                            }

                            KitDropDown {
                                id: recInclusionListColumnType
                                width: widthColumnType
                                height: parent.height
                                color: "transparent"
                                border.width: 0
                                radius: 0
                                arrow.visible: false
                                textObjectName: "txtInclusionType"
                                label.width: width - labelX
                                label.height: height
                                text: shown().freqType === 0 ? settingQML.turningTypeSingle : settingQML.turningTypeRange
                                areaObjectName: "maType"
                                opensOnClick: false
                                onClicked: typeCellClicked(record, index, recInclusionListColumnType)
                                menuObjectName: "menuSpecificType"
                                entryObjectName: "typeEntry"
                                model: [settingQML.turningTypeSingle, settingQML.turningTypeRange]
                                onPicked: {
                                    typeChosen(recInclusionItem.record, index)
                                    close()
                                }
                            }

                            KitDropDown {
                                id: recInclusionListColumnTVCH
                                objectName: "recInclusionListColumnTVCH"
                                property int valueTVCh: shown().tvCh
                                width: widthColumnTVCH
                                height: parent.height
                                color: "transparent"
                                border.width: 0
                                radius: 0
                                arrow.visible: false
                                textObjectName: "txtTVCh"
                                label.width: width - labelX
                                label.height: height
                                text: shown().tvCh < 1 ? "-" : shown().tvCh
                                areaObjectName: "maTVCh"
                                opensOnClick: false
                                onClicked: tvChannelCellClicked(record, index, recInclusionListColumnTVCH)
                                menuObjectName: "menuSpecificTVCh"
                                listObjectName: "lvTVChPopup"
                                listY: 5 * KitTheme.heightScale
                                listHeight: 100 * KitTheme.heightScale
                                popupHeight: listHeight + 2 * listY
                                popupColor: KitTheme.entryColor
                                popupRadius: 5 * KitTheme.widthScale
                                entryObjectName: "tvChEntry"
                                entryHeight: 20 * KitTheme.heightScale
                                textRole: "tvChNo"
                                entryTextCentred: true
                                entryTextClearOfScrollBar: true
                                entriesTakeFocus: true
                                scrollBarShown: true
                                scrollBarAsNeeded: true
                                onPicked: {
                                    tvChannelChosen(recInclusionItem.record, recInclusionListColumnTVCH, entry)
                                    close()
                                }

                                Connections {
                                    target: recInclusionListColumnTVCH.menu
                                    function onAboutToShow() {
                                        recInclusionListColumnTVCH.model = appController.showedFrequencyListTVChannel()
                                    }
                                }
                            }

                            FCRangeFrequencyCell {
                                id: recInclusionListColumnStart
                                width: widthColumnStart
                                record: recInclusionItem.record
                                field: "freqStart"
                                inputObjectName: "tfInclusionStartFreq"
                                shownText: settingQML.formatStrFrequency(recInclusionItem.shown().freqStart)
                                commit: function (text, previous) { return frequencyEdited(record, true, text, previous) }
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                // The editors show the record's values at all times.
                                onCommitted: if (!input.tabbing) recInclusionListColumnSharp.forceActiveFocus()
                            }

                            FCRangeFrequencyCell {
                                id: recInclusionListColumnEnd
                                width: widthColumnEnd
                                record: recInclusionItem.record
                                field: "freqEnd"
                                inputObjectName: "tfInclustionEndFreq"
                                inputVisible: recInclusionItem.shown().freqType !== 0
                                shownText: recInclusionItem.shown().freqType === 1
                                           ? settingQML.formatStrFrequency(recInclusionItem.shown().freqEnd) : ""
                                commit: function (text, previous) { return frequencyEdited(record, false, text, previous) }
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: if (!input.tabbing) recInclusionListColumnSharp.forceActiveFocus()
                            }

                            FCRangeTextCell {
                                id: recFrequencyListColumnNote
                                width: widthColumnNote
                                clip: true
                                inputObjectName: "tfChannelNote"
                                shownText: recInclusionItem.shown().note
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: {
                                    textCommitted(record, "note", text)
                                    if (!input.tabbing)
                                        recInclusionListColumnSharp.forceActiveFocus()
                                }
                            }
                        }

                        Rectangle {
                            id: recInclusionListRowItem
                            objectName: "recInclusionListRowItem"
                            anchors.fill: parent
                            z: 1
                            color: KitTheme.rowSelectionColor
                            visible: settingQML.checkExistIn_ArrayID(inclusionIDArray, shown().id)
                        }
                    }
                }

                CustomScrollbar {
                    id: csInclusionListList
                    z: 2
                    flickable: lvInclusionList
                    handleSize: 10 * KitTheme.widthScale
                }

                FCRangeEmptyArea {
                    anchors.top: lvInclusionList.bottom
                    width: parent.width
                    height: parent.height - rowInclusionListHeader.height - lvInclusionList.height
                    onClicked: {
                        clearSelection()
                        lineAfterHeader.forceActiveFocus()
                    }
                }
            }
        }

        CustomHorizontalScrollbar {
            id: csHorizontalFrequencyListList
            flickable: flkInclusionList
            handleSize: 10 * KitTheme.heightScale
        }

        // Add and Delete in a band at the list's foot, below its rows.
        KitButtonBand {
            id: rangeButtons
            objectName: "rangeButtons"
            x: flkInclusionList.x
            y: flkInclusionList.y + inclusionList.height - height - 1 * KitTheme.heightScale
            width: flkInclusionList.width
            sideMargin: deleteInclusion.height
            visible: flkInclusionList.visible

            FCRangeRoundButton {
                id: deleteInclusion
                objectName: "deleteInclusion"
                adding: false
                buttonObjectName: "btnDeleteInclusion"
                enabled: inclusionIDArray !== ""
                onClicked: deleteClicked()
            }

            FCRangeRoundButton {
                id: addInclusion
                objectName: "addInclusion"
                buttonObjectName: "btnAddInclusion"
                enabled: numberOfCurrInclusion < maxListedRows
                opacity: enabled ? 1.0 : 0.3
                onClicked: addClicked()
            }
        }

        CustomButtonWhiteBorder {
            id: closeInclusion
            buttonText: settingQML.ttCloseScreen
            objectName: "closeInclusion"
            width: widthButtonDefault
            height: baseSmallButtonHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13 * KitTheme.heightScale
            anchors.right: parent.right
            anchors.rightMargin: 10 * KitTheme.widthScale
            onClicked: onClosing()
        }

        KitTextButton {
            id: applyInclusion
            text: qsTr("Apply")
            objectName: "applyInclusion"
            width: widthButtonDefault
            height: baseSmallButtonHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 13 * KitTheme.heightScale
            anchors.right: closeInclusion.left
            anchors.rightMargin: 10 * KitTheme.widthScale
            enabled: hadChange
            labelFills: true
            takesFocus: true
            onClicked: applyClicked()
        }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 350 * KitTheme.widthScale
        }
    }

    Component {
        id: messageDialog
        DLMessage { }
    }

    Rectangle {
        id: recLockScreen
        objectName: "recLockScreen"
        anchors.fill: parent
        color: "transparent"
        visible: isLockScreen

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recLockScreen.visible
        }
    }
}
