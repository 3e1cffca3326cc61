import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import "KitEditFocus.js" as EditFocus

// The Exclusions window: the working list of frequency ranges the
// coordination avoids (the user's own rows "E" and, behind two switches,
// the rows of the TV channels "T" and of the RF scans "S"), edited in place;
// Apply stores it into the project, closing with pending changes asks first.
// The content of the host windowExclusion.
Rectangle {
    id: menuExclusionObject
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property int maxListedRows: 99

    property bool needApply: false
    property bool inclusionTV: false
    property bool inclusionUS: false
    property bool inclusionTVApply: false
    property bool inclusionUSApply: false
    property string exclusionIDArray: ""
    property int idFirstShift: -1
    property int indexFirstShift: -1
    property int idExclusionChoosen: -1
    property bool isCtrA: false
    property real keyTemp: -1
    property bool isImport: false
    property bool isAddItem: false
    property int numberOfCurrExclusion: 0
    // Keeps a cell edit over a rebuild of the rows (read by FCRangeInput).
    readonly property var rangeEditKeeper: EditFocus.keeper()
    property string modelProfilte: ""
    property bool isShowingModelProfileScreen: false
    property string strConfirmDlgTitle: qsTr("Close exclusion")
    property string strConfirmApplySetting: settingQML.mtConfirmApplyingMsg
    property real widthButtonDefault: 80 * KitTheme.widthScale

    property real widthColumnFirstColumn: 40 * KitTheme.widthScale
    property real minWidthColumnFirstColumn: 40 * KitTheme.widthScale
    property real widthColumnSharp: 35 * KitTheme.widthScale
    property real minWidthColumnSharp: 35 * KitTheme.widthScale
    property real widthColumnName: 320 * KitTheme.widthScale
    property real minWidthColumnName: 235 * KitTheme.widthScale
    property real widthColumnType: 60 * KitTheme.widthScale
    property real minWidthColumnType: 60 * KitTheme.widthScale
    property real widthColumnStart: 60 * KitTheme.widthScale
    property real minWidthColumnStart: 60 * KitTheme.widthScale
    property real widthColumnEnd: 60 * KitTheme.widthScale
    property real minWidthColumnEnd: 60 * KitTheme.widthScale
    property real widthColumnIM: 60 * KitTheme.widthScale
    property real minWidthColumnIM: 60 * KitTheme.widthScale
    property real widthColumnModelProfile: 200 * KitTheme.widthScale
    property real minWidthColumnModelProfile: 200 * KitTheme.widthScale
    property real widthColumnNote: 350 * KitTheme.widthScale
    property real minWidthColumnNote: 350 * KitTheme.widthScale
    // The list's column names.
    property var columnTitles: ({
            name: qsTr("Name"),
            type: qsTr("Type"),
            start: qsTr("Start"),
            end: qsTr("End"),
            im: qsTr("IM"),
            modelProfile: qsTr("Model Profile"),
            note: qsTr("Note")
        })
    // The list's columns (see KitHeaderRow); a key is the sort code a click
    // on the header sorts by.
    readonly property var listColumns: [
        { widthProperty: "widthColumnFirstColumn", minimumWidth: minWidthColumnFirstColumn, cell: rowFrequencyListHeader.checkCell },
        { objectName: "headerColumnSharp", text: "#", widthProperty: "widthColumnSharp",
          minimumWidth: minWidthColumnSharp, key: settingQML.exclusionNumber },
        { objectName: "headerColumnName", text: columnTitles.name, widthProperty: "widthColumnName",
          minimumWidth: minWidthColumnName, key: settingQML.exclusionName },
        { objectName: "headerColumnType", text: columnTitles.type, widthProperty: "widthColumnType",
          minimumWidth: minWidthColumnType, key: settingQML.exclusionType },
        { objectName: "headerColumnStart", text: columnTitles.start, widthProperty: "widthColumnStart",
          minimumWidth: minWidthColumnStart, key: settingQML.exclusionStartFreq },
        { objectName: "headerColumnEnd", text: columnTitles.end, widthProperty: "widthColumnEnd",
          minimumWidth: minWidthColumnEnd, key: settingQML.exclusionEndFreq },
        { objectName: "headerColumnIM", text: columnTitles.im, widthProperty: "widthColumnIM",
          minimumWidth: minWidthColumnIM, key: settingQML.exclusionIM },
        { objectName: "headerColumnModelProfile", text: columnTitles.modelProfile,
          widthProperty: "widthColumnModelProfile", minimumWidth: minWidthColumnModelProfile },
        { objectName: "headerColumnNote", text: columnTitles.note, widthProperty: "widthColumnNote",
          minimumWidth: minWidthColumnNote, resizable: false }
    ]
    // The select-all check mark's cell and the name header, which code reaches.
    readonly property Item headerColumnFirstColumn: rowFrequencyListHeader.count > 0 ? rowFrequencyListHeader.cell(0)
                                                                                      : null
    readonly property Item headerColumnName: rowFrequencyListHeader.count > 2 ? rowFrequencyListHeader.header(2) : null

    property var confirmDlObj: null
    property var errorDlObj: null
    property var successDlObj: null
    property string messageExclusion: ""
    property string messageSuccess: ""

    signal keyPressed(var event)
    signal keyRelease(var event)

    color: "transparent"
    visible: windowExclusion.visible

    Keys.onPressed: keyPressed(event)
    Keys.onReleased: keyRelease(event)
    onKeyPressed: keyPressedAction(event)
    onKeyRelease: keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, false, false)

    Component.onCompleted: {
        lvFrequencyList.model = appController.exclusionListRunning(inclusionTV, inclusionUS)
    }

    // ---- Common steps ----

    FCRangeRecordEdit {
        id: recordEdit
    }

    function funcApplyExclusion() {
        menuExclusionObject.forceActiveFocus()
    }

    // A cell edit in progress goes on through the reload, in the rebuilt
    // cell of the same row.
    function reloadList() {
        rangeEditKeeper.reload(lvFrequencyList, function () {
            lvFrequencyList.model = appController.exclusionListRunning(inclusionTV, inclusionUS)
        })
        numberOfCurrExclusion = lvFrequencyList.count
    }

    function clearSelection() {
        exclusionIDArray = ""
        idExclusionChoosen = -1
        lvFrequencyList.currentIndex = -1
        idFirstShift = -1
        indexFirstShift = -1
    }

    // The switches show the given state and the controller keeps the same
    // choice for saved projects and exports.
    function showSwitches(tv, us) {
        inclusionTV = tv
        inclusionUS = us
        appController.updateCheckUserScan_TVChannel_Global(us, tv)
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Opening, controller signals, keys ----

    function openWindow() {
        needApply = false
        appController.exclusionListRunningInitial()
        reloadList()
        idExclusionChoosen = -1
        lvFrequencyList.currentIndex = -1
    }

    function workingListChanged() {
        reloadList()
        indexFirstShift = appController.getIndexExclusionFromExclusionID(idFirstShift)
        if (isAddItem) {
            isAddItem = false
            clearSelection()
        }
    }

    function projectExclusionsChanged() {
        appController.exclusionListRunningInitial()
        needApply = false
        reloadList()
        if (isImport) {
            clearSelection()
            isImport = false
        }
    }

    function projectRefreshed() {
        appController.exclusionListRunningInitial()
        needApply = false
        // A project saved with its TV channels kept clear opens with them kept clear.
        showSwitches(appController.isCheckTVChannelGlobal(), false)
        inclusionTVApply = inclusionTV
        inclusionUSApply = false
        reloadList()
        idFirstShift = -1
        indexFirstShift = -1
    }

    function keyPressedAction(event) {
        keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, true, false)
        if (event.key === settingQML.valueOfKeyControl)
            return
        if (event.key === settingQML.valueOfKeyA && (event.modifiers & Qt.ControlModifier)) {
            exclusionIDArray = appController.getAllIDOfExclusionList()
            if (exclusionIDArray !== "") {
                isCtrA = true
                idFirstShift = Number(settingQML.getFirstIdChoosen(exclusionIDArray))
                indexFirstShift = appController.getIndexExclusionFromExclusionID(idFirstShift)
                idExclusionChoosen = idFirstShift
                lvFrequencyList.currentIndex = indexFirstShift
            }
        }
    }

    // ---- Apply and close ----

    function applyClicked() {
        funcApplyExclusion()
        needApply = false
        inclusionTVApply = inclusionTV
        inclusionUSApply = inclusionUS
        appController.saveToExclusion(false)
    }

    function hideHost() {
        windowExclusion.isCheckOnClosing = false
        windowExclusion.visible = false
    }

    // The box that waits for its answer (null when none).
    property alias pendingBox: boxes.pending

    KitBoxOpener {
        id: boxes
        owner: menuExclusionObject
        keptIn: ["confirmDlObj", "errorDlObj", "successDlObj"]
    }

    // A box made on demand over this window.
    function makeBox(component, title, message, onAccepted, onRejected) {
        return boxes.open(component, menuExclusionObject, title, message, onAccepted, onRejected)
    }

    function discardChanges() {
        if (exclusionIDArray !== "") {
            exclusionIDArray = appController.getArrayIdExclusionHighlight(exclusionIDArray)
            if (exclusionIDArray === "") {
                idFirstShift = -1
                indexFirstShift = -1
            } else {
                indexFirstShift = appController.getFirstShiftExclusion(exclusionIDArray, indexFirstShift)
                idFirstShift = appController.getIdFromIndexOfExclusion(indexFirstShift)
            }
        }
        if (inclusionTV !== inclusionTVApply || inclusionUS !== inclusionUSApply)
            showSwitches(inclusionTVApply, inclusionUSApply)
        needApply = false
        appController.exclusionListRunningInitial()
        reloadList()
        idExclusionChoosen = -1
        lvFrequencyList.currentIndex = -1
        hideHost()
    }

    function onClosing() {
        if (!needApply) {
            hideHost()
            return
        }
        confirmDlObj = makeBox(confirmDialog, strConfirmDlgTitle, strConfirmApplySetting, discardChanges, null)
    }

    // ---- File results ----

    function fileError(idScreenCapt, codeError) {
        if (idScreenCapt !== settingQML.idExclusions)
            return
        messageExclusion = ""
        if (codeError === settingQML.fileErrorEmpty)
            messageExclusion = settingQML.msDataEmpty
        else if (codeError === settingQML.fileErrorData)
            messageExclusion = settingQML.msWrongDataImport
        else
            messageExclusion = settingQML.msCantOpenFile
        errorDlObj = makeBox(confirmDialog, settingQML.ttFileError, messageExclusion, null, null)
        errorDlObj.btnCancelVisible = false
    }

    function fileSuccess(idScreenCapt, codeSuccess) {
        if (idScreenCapt !== settingQML.idExclusions)
            return
        messageSuccess = codeSuccess === settingQML.fileExportSuccess ? settingQML.exportSuccessText(settingQML.idExclusions) : ""
        if (messageSuccess !== "")
            successDlObj = makeBox(messageDialog, settingQML.ttDoneMsg, messageSuccess, null, null)
    }

    // An import left rows of its file out: own rows past the list's limit,
    // rows of RF scans or TV channels that this project does not hold.
    function importLeftOut(rowsInFile, rowsTaken, derivedLeftOut) {
        var lines = []
        if (rowsTaken < rowsInFile)
            lines.push(qsTr("The file holds %1 exclusions, more than the list can hold. The first %2 were imported.")
                       .arg(rowsInFile).arg(rowsTaken))
        if (derivedLeftOut > 0)
            lines.push(qsTr("Rows of RF scan results or TV channels left out: %1. This project has no RF scan result or TV channel at their frequencies.")
                       .arg(derivedLeftOut))
        makeBox(messageDialog, qsTr("Import"), lines.join("\n"), null, null)
    }

    // ---- List tools ----

    function sortBy(header, column) {
        header.forceActiveFocus()
        appController.sortExclusionRunningList(column, !header.sorted)
    }

    function checkAllClicked() {
        headerColumnFirstColumn.allCheck.forceActiveFocus()
        var check = !headerColumnFirstColumn.allCheck.isAllCheck
        headerColumnFirstColumn.allCheck.isAllCheck = check
        appController.selectAllExclusions(check, inclusionTV, inclusionUS)
        reloadList()
        needApply = true
    }

    // Flips the switch whose check picture is image.
    function switchClicked(image) {
        needApply = true
        funcApplyExclusion()
        if (image === cbShowTVChannelSetting.mark)
            inclusionTV = !inclusionTV
        else if (image === cbShowUserScanResult.mark)
            inclusionUS = !inclusionUS
        appController.updateCheckUserScan_TVChannel_Global(inclusionUS, inclusionTV)
        reloadList()
    }

    function addClicked() {
        isAddItem = true
        appController.addExclusionRunning()
        needApply = true
    }

    function deleteClicked() {
        confirmDlObj = makeBox(confirmDialog, settingQML.ttDeleteExclusion, settingQML.mtValidDeleteItemMsg, function () {
            appController.deleteMultiExclusions(exclusionIDArray)
            clearSelection()
            needApply = true
        }, null)
    }

    function exportClicked() {
        var state = appController.isChecktoExportExclusionList()
        if (state === 1)
            exportExclusion.dialog.open()
        else
            makeBox(confirmDialog, settingQML.ttError,
                    state === 0 ? settingQML.msCheckItemToExport : settingQML.msDontExistExclusion, null, null)
    }

    // An accepted import marks the list as to be applied whatever the file
    // held; a refused file is reported by the controller.
    function importAccepted(url) {
        var refused = importExclusion.dialog.refusedKind(url)
        if (refused !== "") {
            errorDlObj = makeBox(confirmDialog, settingQML.ttFileError, settingQML.msWrongFileKind.arg(refused), null, null)
            errorDlObj.btnCancelVisible = false
            return
        }
        isImport = true
        appController.importOfExclusion(String(url))
        appController.savePathOfFiles(String(importExclusion.dialog.folder))
        needApply = true
    }

    function exportAccepted(url) {
        appController.exportOfExclusion(settingQML.exportFileUrl(settingQML.idExclusions, url, ".json"))
        appController.savePathOfFiles(String(exportExclusion.dialog.folder))
    }

    // ---- Rows ----

    function selectOnly(record, index) {
        if (record.symbolType === "E") {
            exclusionIDArray = record.id + ":"
            indexFirstShift = index
            idFirstShift = record.id
        }
    }

    function makeCurrent(record, index) {
        idExclusionChoosen = record.id
        lvFrequencyList.currentIndex = index
    }

    function rowClicked(record, index, modifiers) {
        if (modifiers & Qt.ControlModifier) {
            if (record.symbolType !== "E")
                return
            if (settingQML.checkExistIn_ArrayID(exclusionIDArray, record.id)) {
                exclusionIDArray = recordEdit.removeId(exclusionIDArray, record.id)
                if (exclusionIDArray === "") {
                    lvFrequencyList.currentIndex = -1
                    idExclusionChoosen = -1
                }
            } else {
                exclusionIDArray = exclusionIDArray + record.id + ":"
                makeCurrent(record, index)
            }
            idFirstShift = record.id
            indexFirstShift = index
            return
        }
        if (modifiers & Qt.ShiftModifier) {
            if (record.symbolType !== "E")
                return
            if (indexFirstShift === -1) {
                indexFirstShift = index
                idFirstShift = record.id
                exclusionIDArray = record.id + ":"
            } else if (idFirstShift === record.id) {
                exclusionIDArray = record.id + ":"
            } else {
                // Positions in the whole working list: the rows the switches
                // hide may lie between the two.
                exclusionIDArray = appController.getListShiftExclusionId(
                            appController.getIndexExclusionFromExclusionID(idFirstShift),
                            appController.getIndexExclusionFromExclusionID(record.id))
            }
            makeCurrent(record, index)
            return
        }
        selectOnly(record, index)
        makeCurrent(record, index)
        isCtrA = false
    }

    function checkBoxClicked(record, index) {
        makeCurrent(record, index)
        needApply = true
        record.checked = !record.checked
    }

    function nameEdited(record, text) {
        var trimmed = text.trim()
        if (trimmed !== record.exclusionName) {
            needApply = true
            record.exclusionName = trimmed
            appController.sortExclusionRunningList(settingQML.exclusionName, !headerColumnName.sorted)
        }
    }

    function typeChosen(record, type) {
        if (record.frequencyType !== type) {
            record.frequencyType = type
            needApply = true
        }
    }

    // Commits a typed start (isStart) or end; answers whether the edited
    // value changed.
    function frequencyEdited(record, isStart, text, previous) {
        var changed = recordEdit.commitFrequency(record, record.frequencyType, isStart, text, previous)
        if (changed)
            needApply = true
        return changed
    }

    function typeCellClicked(record, index, menu) {
        selectOnly(record, index)
        makeCurrent(record, index)
        menu.open()
    }

    function imClicked(record, index) {
        selectOnly(record, index)
        needApply = true
        makeCurrent(record, index)
        record.im = !record.im
    }

    function noteEdited(record, text) {
        var trimmed = text.trim()
        if (trimmed !== record.note) {
            record.note = trimmed
            needApply = true
        }
    }

    // ---- Model profile ----

    function modelProfileCellClicked(record, index, text, menu) {
        selectOnly(record, index)
        lvFrequencyList.currentIndex = index
        idExclusionChoosen = record.id
        modelProfilte = text
        menu.open()
    }

    function modelProfileWritten(record) {
        if (record.modelProfile !== modelProfilte) {
            record.modelProfile = modelProfilte
            needApply = true
        }
    }

    function chooserOpened() {
        var manufacturers = appController.getManufacture()
        var chooser = menuSelectModelProfile
        var at = chooser.selectingIndexManufacture
        // The library changed under the remembered choice: start afresh.
        if (at >= 0 && (at >= manufacturers.length || manufacturers[at].manufactureID !== chooser.idManufacture)) {
            chooser.selectingIndexManufacture = -1
            chooser.selectingIndexModel = -1
            chooser.selectingIndexBand = -1
            chooser.idManufacture = -1
            chooser.idModel = -1
            chooser.nameManu = ""
            chooser.nameModel = ""
            chooser.nameBand = ""
        }
        recManufacturer.model = manufacturers
    }

    // A model or band list without entries leaves nothing to compose.
    function checkChooserLists() {
        var chooser = menuSelectModelProfile
        if (recModel.count === 0) {
            chooser.idModel = -1
            chooser.nameModel = ""
        }
        if (recBand.count === 0)
            chooser.nameBand = ""
    }

    function manufacturerClicked(index, manufacturer) {
        var chooser = menuSelectModelProfile
        chooser.selectingIndexModel = 0
        chooser.selectingIndexBand = 0
        chooser.selectingIndexManufacture = index
        chooser.idManufacture = manufacturer.manufactureID
        chooser.nameManu = manufacturer.manufactureName
        recModel.model = appController.getModel(chooser.idManufacture)
        recBand.model = appController.getBand(chooser.idManufacture)
        checkChooserLists()
    }

    function modelClicked(index, model) {
        var chooser = menuSelectModelProfile
        chooser.selectingIndexBand = 0
        chooser.selectingIndexModel = index
        chooser.idModel = model.modelID
        chooser.nameModel = model.modelName
        recBand.model = appController.getBand(chooser.idManufacture, chooser.idModel)
        checkChooserLists()
    }

    function chooserAccepted() {
        var chooser = menuSelectModelProfile
        if (chooser.nameManu.length > 0 && chooser.nameModel.length > 0 && chooser.nameBand.length > 0)
            modelProfilte = chooser.nameManu + "-" + chooser.nameModel + "-" + chooser.nameBand
        chooser.close()
    }

    function toggleRollUp() {
        var rollUp = !titleBar.rolledUp
        titleBar.rolledUp = rollUp
        menuExclusionObjectDetail.height = rollUp ? titleBar.height : windowExclusionHeightDefault
        var items = [importExclusion, exportExclusion, addExclusionRunning, deleteExclusionRunning,
                     applyExclusion, closeExclusion, flkExclusionList]
        items.forEach(function (item) { item.visible = !rollUp })
    }

    Connections {
        target: appController
        function onExclusionRunningItemChanged() { workingListChanged() }
        function onExclusionItemChanged() { projectExclusionsChanged() }
        function onRefreshProjectChanged() { projectRefreshed() }
        function onErrorFromFileManager(idScreenCapt, codeError) { fileError(idScreenCapt, codeError) }
        function onProcessSuccess(idScreenCapt, codeSuccess) { fileSuccess(idScreenCapt, codeSuccess) }
        function onExclusionImportLeftOut(rowsInFile, rowsTaken, derivedLeftOut) {
            importLeftOut(rowsInFile, rowsTaken, derivedLeftOut)
        }
    }

    Rectangle {
        id: menuExclusionObjectDetail
        objectName: "menuExclusionObjectDetail"
        width: parent.width
        height: parent.height
        color: KitTheme.panelColor
        clip: true
        visible: windowExclusion.visible

        onVisibleChanged: {
            if (visible)
                openWindow()
        }

        FCRangeTitleBar {
            id: titleBar
            text: settingQML.windowName_Exclusions
            objectName: "titleBar"
            window: windowExclusion
            dragAreaObjectName: "maTitleBar"
            closeObjectName: "imgMonitorSettingCloseButton"
            foldObjectName: "imgMonitorSettingShowListButton"
            onCloseClicked: onClosing()
            onRollClicked: toggleRollUp()
        }

        // ---- Import and Export ----

        FCRangeFileButton {
            id: importExclusion
            button.buttonText: qsTr("Import")
            objectName: "importExclusion"
            buttonObjectName: "btnImport"
            dialogObjectName: "fdlgImport"
            y: titleBar.height + 10 * KitTheme.heightScale
            anchors.right: exportExclusion.left
            anchors.rightMargin: 10 * KitTheme.widthScale
            onButtonClicked: dialog.open()
            onAccepted: importAccepted(file)
        }

        FCRangeFileButton {
            id: exportExclusion
            button.buttonText: qsTr("Export")
            objectName: "exportExclusion"
            exporting: true
            buttonObjectName: "btnExport"
            dialogObjectName: "fdlgExport"
            y: titleBar.height + 10 * KitTheme.heightScale
            anchors.right: parent.right
            anchors.rightMargin: 10 * KitTheme.widthScale
            onButtonClicked: exportClicked()
            onAccepted: exportAccepted(file)
        }

        // ---- The list ----

        Flickable {
            id: flkExclusionList
            objectName: "flkExclusionList"
            property real parentWidth: parent.width - 20 * KitTheme.widthScale
            x: 10 * KitTheme.widthScale
            y: exportExclusion.y + exportExclusion.height + 8 * KitTheme.heightScale
            width: parentWidth
            height: 310 * KitTheme.heightScale
            clip: true
            contentWidth: parentWidth > rowFrequencyListHeader.implicitWidth ? parentWidth : rowFrequencyListHeader.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                id: exclusionList
                width: flkExclusionList.contentWidth
                height: flkExclusionList.height - 10
                color: KitTheme.tableColor
                border.width: 1 * KitTheme.widthScale
                border.color: KitTheme.tableFrameColor
                radius: 3 * KitTheme.heightScale

                FCRangeListHeader {
                    id: rowFrequencyListHeader
                    width: parent.width - 2
                    height: baseSmallRowHeight
                    widthOwner: menuExclusionObject
                    columns: menuExclusionObject.listColumns
                    onSortRequested: sortBy(header, key)
                    onAllCheckClicked: checkAllClicked()
                }

                Rectangle {
                    id: lineAfterHeader
                    objectName: "lineAfterHeader"
                    x: 4
                    y: rowFrequencyListHeader.y + rowFrequencyListHeader.height
                    z: 1
                    width: parent.width - 8
                    height: 1
                    color: KitTheme.dividerColor
                }

                ListView {
                    id: lvFrequencyList
                    objectName: "lvFrequencyList"
                    x: 1 * KitTheme.widthScale
                    y: rowFrequencyListHeader.height
                    width: parent.width - 2
                    // The rows stop above the round buttons' band, in whole
                    // rows: the view snaps to rows, so scrolled to its end it
                    // shows the last row whole.
                    height: Math.min(count, Math.floor((parent.height - rowFrequencyListHeader.height - 2
                                                        - rangeButtons.height) / baseRowHeight)) * baseRowHeight
                    snapMode: ListView.SnapToItem
                    boundsBehavior: Flickable.StopAtBounds
                    cacheBuffer: 0
                    clip: true
                    currentIndex: -1

                    delegate: Rectangle {
                        id: recFrequencyItem
                        objectName: "exclusionRow" + index
                        property var record: modelData
                        width: lvFrequencyList.width
                        height: baseRowHeight
                        color: "transparent"

                        MouseArea {
                            id: maFrequencyItem
                            objectName: "maFrequencyItem"
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onClicked: {
                                maFrequencyItem.forceActiveFocus()
                                rowClicked(record, index, mouse.modifiers)
                            }
                        }

                        Row {
                            id: rowFrequencyItem
                            anchors.fill: parent
                            clip: true

                            FCRangeCheckCell {
                                id: recFrequencyListColumnFirstColumn
                                width: widthColumnFirstColumn
                                checked: record.checked
                                onClicked: checkBoxClicked(record, index)
                            }

                            Rectangle {
                                id: recFrequencyListColumnSharp
                                objectName: "recFrequencyListColumnSharp"
                                width: widthColumnSharp
                                height: parent.height
                                color: "transparent"

                                KitLabel {
                                    objectName: "txtSharp"
                                    x: 10 * KitTheme.widthScale
                                    width: parent.width - x
                                    height: parent.height
                                    text: record.symbolType + record.id
                                }
                            }

                            FCRangeTextCell {
                                id: recFrequencyListColumnName
                                width: widthColumnName
                                inputObjectName: "tfName"
                                shownText: record.exclusionName
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: {
                                    nameEdited(record, text)
                                    if (!input.tabbing)
                                        recFrequencyListColumnSharp.forceActiveFocus()
                                }
                            }

                            KitDropDown {
                                id: recFrequencyListColumnType
                                objectName: "recFrequencyListColumnType"
                                property int valueType: record.frequencyType
                                width: widthColumnType
                                height: parent.height
                                // Derived rows keep the type of the channel or scan they stand for.
                                enabled: record.symbolType === "E"
                                color: "transparent"
                                border.width: 0
                                radius: 0
                                arrow.visible: false
                                textObjectName: "txtExclusionTypeM"
                                label.width: width - labelX
                                label.height: height
                                text: record.frequencyType === 0 ? settingQML.combobox_exclusions_type_Single
                                                                 : settingQML.combobox_exclusions_type_Range
                                areaObjectName: "maType"
                                opensOnClick: false
                                onClicked: typeCellClicked(record, index, recFrequencyListColumnType)
                                menuObjectName: "menuSpecificType"
                                entryObjectName: "typeEntry"
                                model: [settingQML.combobox_exclusions_type_Single,
                                        settingQML.combobox_exclusions_type_Range]
                                onPicked: {
                                    typeChosen(recFrequencyItem.record, index)
                                    close()
                                }
                            }

                            FCRangeFrequencyCell {
                                id: recFrequencyListColumnStart
                                width: widthColumnStart
                                record: recFrequencyItem.record
                                field: "freqStart"
                                inputObjectName: "tfChannelStart"
                                editable: record.symbolType === "E"
                                shownText: settingQML.formatStrFrequency(record.freqStart)
                                commit: function (text, previous) { return frequencyEdited(record, true, text, previous) }
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: {
                                    recFrequencyListColumnEnd.input.restore()
                                    if (!input.tabbing)
                                        recFrequencyListColumnSharp.forceActiveFocus()
                                }
                            }

                            FCRangeFrequencyCell {
                                id: recFrequencyListColumnEnd
                                width: widthColumnEnd
                                record: recFrequencyItem.record
                                field: "freqEnd"
                                inputObjectName: "tfChannelEnd"
                                inputVisible: record.frequencyType !== 0
                                editable: record.symbolType === "E"
                                shownText: record.frequencyType === 1 ? settingQML.formatStrFrequency(record.freqEnd) : ""
                                commit: function (text, previous) { return frequencyEdited(record, false, text, previous) }
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: {
                                    recFrequencyListColumnStart.input.restore()
                                    if (!input.tabbing)
                                        recFrequencyListColumnSharp.forceActiveFocus()
                                }
                            }

                            Rectangle {
                                id: recFrequencyListColumnIM
                                width: widthColumnIM
                                height: parent.height
                                color: "transparent"
                                clip: true

                                KitCheckMark {
                                    objectName: "imBox"
                                    accessibleName: qsTranslate("KitControls", "Intermodulation source")
                                    height: 14 * KitTheme.heightScale
                                    x: 10 * KitTheme.widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    checked: record.im === true
                                    markObjectName: "imgCheckedIM"
                                    onClicked: {
                                        forceActiveFocus()
                                        imClicked(record, index)
                                    }
                                }
                            }

                            Rectangle {
                                id: recFrequencyListColumnModelProfile
                                objectName: "recFrequencyListColumnModelProfile"
                                width: widthColumnModelProfile
                                height: parent.height
                                color: "transparent"
                                clip: true

                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtModelProfiles
                                    objectName: "txtModelProfiles"
                                    x: 10 * KitTheme.widthScale
                                    width: parent.width - x
                                    height: parent.height
                                    verticalAlignment: TextInput.AlignVCenter
                                    font.pixelSize: KitTheme.normalFontSize
                                    color: baseTextColor
                                    text: record.modelProfile
                                }

                                MouseArea {
                                    objectName: "maModelProfile"
                                    anchors.fill: parent
                                    acceptedButtons: Qt.LeftButton
                                    onClicked: modelProfileCellClicked(record, index, txtModelProfiles.text, menuClickModelProfile)
                                }

                                Menu {
                                    id: menuClickModelProfile
                                    objectName: "menuClickModelProfile"
                                    readonly property real widthRCItem: widthColumnModelProfile
                                    y: parent.height
                                    width: widthRCItem
                                    padding: 0
                                    background: Rectangle {
                                        color: KitTheme.entryColor
                                        radius: 3 * KitTheme.widthScale
                                    }

                                    Repeater {
                                        model: 2
                                        delegate: MenuItem {
                                            id: itemModelProfile
                                            objectName: "modelProfileItem" + index
                                            width: menuClickModelProfile.widthRCItem
                                            height: baseSmallRowHeight
                                            hoverEnabled: true
                                            background: Rectangle {
                                                color: itemModelProfile.hovered ? (index === 0 ? KitTheme.listHoverColor : KitTheme.menuHoverColor) : "transparent"
                                            }
                                            contentItem: Text {
                                                leftPadding: 10 * KitTheme.widthScale
                                                verticalAlignment: Text.AlignVCenter
                                                color: KitTheme.listTextColor
                                                font.pixelSize: KitTheme.normalFontSize
                                                text: index === 0 ? txtModelProfiles.text : txtHeaderTitleMP.text
                                            }
                                            onTriggered: {
                                                menuClickModelProfile.close()
                                                if (index === 1)
                                                    menuSelectModelProfile.open()
                                            }
                                        }
                                    }
                                }

                                // The chosen profile goes to the current row.
                                Connections {
                                    target: menuExclusionObject
                                    function onModelProfilteChanged() {
                                        if (lvFrequencyList.currentIndex === index)
                                            modelProfileWritten(record)
                                    }
                                }
                            }

                            FCRangeTextCell {
                                id: recFrequencyListColumnNote
                                width: widthColumnNote
                                clip: true
                                inputObjectName: "tfChannelNote"
                                shownText: record.note
                                onFocused: {
                                    selectOnly(record, index)
                                    makeCurrent(record, index)
                                }
                                onCommitted: {
                                    noteEdited(record, text)
                                    if (!input.tabbing)
                                        recFrequencyListColumnSharp.forceActiveFocus()
                                }
                            }
                        }

                        Rectangle {
                            id: recFrequencyListRowItem
                            objectName: "recFrequencyListRowItem"
                            anchors.fill: parent
                            z: 1
                            color: KitTheme.rowSelectionColor
                            visible: settingQML.checkExistIn_ArrayID(exclusionIDArray, record.id) && record.symbolType === "E"
                        }
                    }
                }

                CustomScrollbar {
                    id: csFrequencyListList
                    flickable: lvFrequencyList
                    handleSize: 10 * KitTheme.widthScale
                }

                FCRangeEmptyArea {
                    objectName: "emptyArea"
                    anchors.top: lvFrequencyList.bottom
                    width: parent.width
                    height: parent.height - rowFrequencyListHeader.height - lvFrequencyList.height
                    onClicked: {
                        clearSelection()
                        lineAfterHeader.forceActiveFocus()
                    }
                }
            }
        }

        CustomHorizontalScrollbar {
            id: csHorizontalFrequencyListList
            flickable: flkExclusionList
            handleSize: 10 * KitTheme.heightScale
        }

        // ---- Switches ----

        KitCheckMark {
            id: cbShowTVChannelSetting
            objectName: "cbShowTVChannelSetting"
            accessibleName: txtShowTVChSetting.text
            height: 14 * KitTheme.heightScale
            x: flkExclusionList.x
            y: exclusionList.y + flkExclusionList.height + 95 * KitTheme.heightScale
            checked: inclusionTV
            markObjectName: "imgShowTVChannelSetting"
            onClicked: switchClicked(mark)
        }

        KitLabel {
            id: txtShowTVChSetting
            text: qsTr("Show TV Ch Settings")
            x: cbShowTVChannelSetting.x + cbShowTVChannelSetting.width + 5 * KitTheme.widthScale
            anchors.verticalCenter: cbShowTVChannelSetting.verticalCenter
        }

        KitCheckMark {
            id: cbShowUserScanResult
            objectName: "cbShowUserScanResult"
            accessibleName: txtShowUserScanResult.text
            height: 14 * KitTheme.heightScale
            x: txtShowTVChSetting.x + txtShowTVChSetting.width + 15 * KitTheme.widthScale
            y: cbShowTVChannelSetting.y
            checked: inclusionUS
            markObjectName: "imgShowUserScanResult"
            onClicked: switchClicked(mark)
        }

        KitLabel {
            id: txtShowUserScanResult
            text: qsTr("Show RF Scan Results")
            x: cbShowUserScanResult.x + cbShowUserScanResult.width + 5 * KitTheme.widthScale
            anchors.verticalCenter: cbShowUserScanResult.verticalCenter
        }

        // ---- Add and Delete ----

        // Add and Delete in a band at the list's foot, below its rows.
        KitButtonBand {
            id: rangeButtons
            objectName: "rangeButtons"
            x: flkExclusionList.x
            y: flkExclusionList.y + exclusionList.height - height - 1 * KitTheme.heightScale
            width: flkExclusionList.width
            sideMargin: deleteExclusionRunning.height
            visible: flkExclusionList.visible

            FCRangeRoundButton {
                id: deleteExclusionRunning
                objectName: "deleteExclusionRunning"
                adding: false
                buttonObjectName: "btnDeleteExclusion"
                enabled: exclusionIDArray !== ""
                onClicked: deleteClicked()
            }

            FCRangeRoundButton {
                id: addExclusionRunning
                objectName: "addExclusionRunning"
                buttonObjectName: "btnAddExclusion"
                enabled: numberOfCurrExclusion < maxListedRows
                opacity: enabled ? 1.0 : 0.3
                onClicked: addClicked()
            }
        }

        // ---- Apply and Close ----

        CustomButtonWhiteBorder {
            id: closeExclusion
            buttonText: settingQML.ttCloseScreen
            objectName: "closeExclusion"
            width: widthButtonDefault
            height: baseSmallButtonHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15 * KitTheme.heightScale
            anchors.right: parent.right
            anchors.rightMargin: 10 * KitTheme.widthScale
            onClicked: onClosing()
        }

        CustomButtonWhiteBorder {
            id: applyExclusion
            buttonText: qsTr("Apply")
            objectName: "applyExclusion"
            width: widthButtonDefault
            height: baseSmallButtonHeight
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15 * KitTheme.heightScale
            anchors.right: closeExclusion.left
            anchors.rightMargin: 10 * KitTheme.widthScale
            inactive: !needApply
            onClicked: applyClicked()
        }
        // ---- The model profile chooser ----

        Menu {
            id: menuSelectModelProfile
            objectName: "menuSelectModelProfile"
            property int selectingIndexManufacture: -1
            property int selectingIndexModel: -1
            property int selectingIndexBand: -1
            property int idManufacture: -1
            property int idModel: -1
            property string nameManu: ""
            property string nameModel: ""
            property string nameBand: ""
            property int marginLeft: 14 * KitTheme.widthScale
            property int marginRight: 14 * KitTheme.widthScale
            width: 670 * KitTheme.widthScale
            height: 270 * KitTheme.heightScale
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            padding: 0
            closePolicy: Popup.NoAutoClose
            background: Rectangle { color: "transparent" }
            onVisibleChanged: {
                isShowingModelProfileScreen = visible
                if (visible)
                    chooserOpened()
            }

            contentItem: Rectangle {
                color: KitTheme.panelColor
                radius: 3

                MouseArea {
                    objectName: "maChooserTitle"
                    property point clickPos
                    width: parent.width
                    height: titleBarMP.height
                    onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: {
                        menuSelectModelProfile.x = menuSelectModelProfile.x + mouse.x - clickPos.x
                        menuSelectModelProfile.y = menuSelectModelProfile.y + mouse.y - clickPos.y
                    }
                }

                Rectangle {
                    id: titleBarMP
                    width: parent.width
                    height: baseButtonHeight + 3
                    radius: 3
                    color: KitTheme.windowColor

                    Rectangle {
                        width: parent.width
                        height: baseButtonHeight
                        y: parent.height - height
                        color: KitTheme.windowColor
                    }

                    KitLabel {
                        id: txtHeaderTitleMP
                        text: qsTr("Select Model Profile")
                        x: 10 * KitTheme.widthScale
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                Item {
                    id: deviceLibrary
                    width: parent.width
                    height: 150 * KitTheme.heightScale
                    y: titleBarMP.height + 30 * KitTheme.heightScale
                    readonly property real panelWidth: (width - menuSelectModelProfile.marginLeft
                                                        - menuSelectModelProfile.marginRight - 20 * KitTheme.widthScale) / 3
                }

                FCModelChooserList {
                    id: recManufacturer
                    title: qsTr("Manufacturer")
                    x: menuSelectModelProfile.marginLeft + 0 * (deviceLibrary.panelWidth + 10 * KitTheme.widthScale)
                    y: deviceLibrary.y
                    width: deviceLibrary.panelWidth
                    height: deviceLibrary.height
                    listObjectName: "lvDeviceList"
                    rowObjectName: "manufacturerRow"
                    textRole: "manufactureName"
                    model: appController.getManufacture()
                    currentChoice: menuSelectModelProfile.selectingIndexManufacture
                    onAdopted: {
                        menuSelectModelProfile.idManufacture = entry.manufactureID
                        menuSelectModelProfile.nameManu = entry.manufactureName
                    }
                    onPicked: manufacturerClicked(index, entry)
                }

                FCModelChooserList {
                    id: recModel
                    title: qsTr("Model")
                    x: menuSelectModelProfile.marginLeft + 1 * (deviceLibrary.panelWidth + 10 * KitTheme.widthScale)
                    y: deviceLibrary.y
                    width: deviceLibrary.panelWidth
                    height: deviceLibrary.height
                    listObjectName: "lvModelList"
                    listMargins: 2
                    rowObjectName: "modelRow"
                    textRole: "modelName"
                    model: appController.getModel(menuSelectModelProfile.idManufacture)
                    currentChoice: menuSelectModelProfile.selectingIndexModel
                    onAdopted: {
                        menuSelectModelProfile.idModel = entry.modelID
                        menuSelectModelProfile.nameModel = entry.modelName
                    }
                    onPicked: modelClicked(index, entry)
                }

                FCModelChooserList {
                    id: recBand
                    title: qsTr("Band")
                    x: menuSelectModelProfile.marginLeft + 2 * (deviceLibrary.panelWidth + 10 * KitTheme.widthScale)
                    y: deviceLibrary.y
                    width: deviceLibrary.panelWidth
                    height: deviceLibrary.height
                    listObjectName: "lvBandList"
                    rowObjectName: "bandRow"
                    textRole: "bandName"
                    model: appController.getBand(menuSelectModelProfile.idManufacture, menuSelectModelProfile.idModel)
                    currentChoice: menuSelectModelProfile.selectingIndexBand
                    onAdopted: menuSelectModelProfile.nameBand = entry.bandName
                    onPicked: {
                        menuSelectModelProfile.selectingIndexBand = index
                        menuSelectModelProfile.nameBand = entry.bandName
                    }
                }

                CustomButtonWhiteBorder {
                    id: cancelSelectModelProfile
                    buttonText: qsTr("Cancel")
                    objectName: "cancelSelectModelProfile"
                    width: importExclusion.button.width
                    height: baseSmallButtonHeight
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * KitTheme.widthScale
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 15 * KitTheme.heightScale
                    onClicked: menuSelectModelProfile.close()
                }

                CustomButtonWhiteBorder {
                    id: okSelectModelProfile
                    buttonText: qsTr("OK")
                    objectName: "okSelectModelProfile"
                    width: importExclusion.button.width
                    height: baseSmallButtonHeight
                    anchors.right: cancelSelectModelProfile.left
                    anchors.rightMargin: 10 * KitTheme.widthScale
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 15 * KitTheme.heightScale
                    onClicked: chooserAccepted()
                }
            }
        }
    }

    Component {
        id: messageDialog
        DLMessage { }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 350 * KitTheme.widthScale
        }
    }

    // While another box of the program is open over this window.
    Rectangle {
        id: recLockScreen
        objectName: "recLockScreen"
        anchors.fill: parent
        color: "transparent"
        visible: mfBaseScreen.isShowModalWindow >= 2

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recLockScreen.visible
        }
    }

    // While the model profile chooser is open, the window takes no left click.
    MouseArea {
        objectName: "maChooserBlock"
        anchors.fill: parent
        visible: isShowingModelProfileScreen
        acceptedButtons: Qt.LeftButton
    }
}
