import QtQuick 2.15
import QtQuick.Controls 2.15

// The TV Channel Setting window: edits the controller's current TV channel
// setting in place (name, comment, area, country, state, city, guard band
// and the TV channel list); Apply hands it to the coordination, Save stores
// it with the project. Apply is offered while the window shows something
// the coordination does not use yet, Save while it shows something the
// project file does not hold yet; a window closed without Apply goes back
// to what was applied. The content of the host windowTVChannelSetting, built
// on its first opening.
Rectangle {
    id: rootTVChannelSetting
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property string countryWithStates: "U.S."

    // Shown and not applied; a channel's range, a channel's tick edited and
    // not saved; anything shown and not saved.
    property bool isChanged: false
    property bool isFreqChanged: false
    property bool isCheckBoxChanged: false
    property bool isDetailsChanged: false
    // What the window showed at the last Apply (or opening) and at the last
    // save of the project (see shownState); known from the first opening.
    property string appliedState: ""
    property string savedState: ""
    property bool statesKnown: false
    property bool isMinimized: false
    property var currentTVChannel: null
    // The rows show the current setting's channels (else none).
    property bool channelsShown: false
    // The project file of the saves this window asked for, until their
    // answers come ("" when none), and the count of list edits at each of
    // those saves, oldest first (the saves are answered in order). The list
    // edits count as saved only once a file holding them is written.
    property string pendingSaveFile: ""
    property var pendingSaveEdits: []
    property var pendingSaveStates: []
    property int listEdits: 0

    property real minWidthColumnChecked: 30 * KitTheme.widthScale
    property real minWidthColumnTVChannel: 80 * KitTheme.widthScale
    property real minWidthColumnFrequencyRange: 100 * KitTheme.widthScale
    property real widthColumnChecked: 30 * KitTheme.widthScale
    property real widthColumnTVChannel: 80 * KitTheme.widthScale
    property real widthColumnFrequencyRange: 105 * KitTheme.widthScale
    // The list's columns (see KitHeaderRow); a key is the sort code a click
    // on the header sorts by.
    readonly property var listColumns: [
        { widthProperty: "widthColumnChecked", minimumWidth: minWidthColumnChecked, cell: checkAllCell },
        { objectName: "headerColumnTVChannel", text: subHeaderColumnTVChannel, widthProperty: "widthColumnTVChannel",
          minimumWidth: minWidthColumnTVChannel, key: 0 },
        { objectName: "headerColumnFrequencyRange", text: subHeaderColumnFrequencyRange,
          widthProperty: "widthColumnFrequencyRange", minimumWidth: minWidthColumnFrequencyRange, resizable: false,
          key: 1 }
    ]
    // The select-all check mark, which code reaches.
    readonly property Item recCheckAllFrequencyList: rowTVChannelHeader.count > 0 && rowTVChannelHeader.cell(0) !== null
                                                     ? rowTVChannelHeader.cell(0).mark : null
    property real leftMargin: 10 * KitTheme.widthScale
    property real textFieldWidth: 230 * KitTheme.widthScale
    property real buttonWidth: 80 * KitTheme.widthScale
    // The buttons' frames and labels under the names the window's code knew them by.
    readonly property Item bgImportTVChannelSetting: importTVChannelSetting.background
    readonly property Item bgExportTVChannelSetting: exportTVChannelSetting.background
    readonly property Item bgCloseTVChannelSetting: closeTVChannelSetting.background
    readonly property Item bgApplyTVChannelSetting: applyTVChannelSetting.background
    readonly property Item bgSaveTVChannelSetting: saveTVChannelSetting.background
    readonly property Item txtBtnImportTVChannelSetting: importTVChannelSetting.label
    readonly property Item txtBtnExportTVChannelSetting: exportTVChannelSetting.label
    readonly property Item txtBtnCloseTVChannelSetting: closeTVChannelSetting.label
    readonly property Item txtBtnApplyTVChannelSetting: applyTVChannelSetting.label
    readonly property Item txtBtnSaveTVChannelSetting: saveTVChannelSetting.label

    readonly property string mtDeviceName: qsTr("Name")
    readonly property string mtComment: qsTr("Comment")
    readonly property string mtArea: qsTr("Area")
    readonly property string mtCountryRegion: qsTr("Country / Region")
    readonly property string mtState: qsTr("State")
    readonly property string mtCity: qsTr("City")
    readonly property string mtGuardBand: qsTr("Guard Band")
    readonly property string mtHeaderColumnTVChannel: qsTr("TV Channel")
    readonly property string mtHeaderColumnFrequencyRange: qsTr("Frequency Range")
    property string subDeviceName: qsTr(mtDeviceName)
    property string subComment: qsTr(mtComment)
    property string subArea: qsTr(mtArea)
    property string subCountryRegion: qsTr(mtCountryRegion)
    property string subState: qsTr(mtState)
    property string subCity: qsTr(mtCity)
    property string subGuardBand: qsTr(mtGuardBand)
    property string subHeaderColumnTVChannel: qsTr(mtHeaderColumnTVChannel)
    property string subHeaderColumnFrequencyRange: qsTr(mtHeaderColumnFrequencyRange)

    // The box that waits for its answer (null when none).
    property alias pendingBox: boxes.pending

    color: "transparent"
    radius: 3 * KitTheme.widthScale
    clip: true
    visible: windowTVChannelSetting.visible

    onVisibleChanged: {
        if (visible) {
            updateCurrentTVChannelSetting()
            // The window opens on what the coordination uses.
            appliedState = shownState()
            if (!statesKnown) {
                savedState = appliedState
                statesKnown = true
            }
            refreshEditState()
            refreshHeaderCheck()
        }
        updateWindowsSize(true)
    }

    Component.onCompleted: {
        currentTVChannel = appController.getCurrentTVChannelSetting()
    }

    Connections {
        target: currentTVChannel
        ignoreUnknownSignals: true
        // The setting deletes the channels it replaces once the event loop
        // runs: the rows take the new ones before that.
        function onTvChannelSettingChanged() {
            if (channelsShown)
                showChannels(true)
            refreshEditState()
        }
    }

    Connections {
        target: appController
        function onTvChannelSettingChanged() { updateCurrentTVChannelSetting() }
        function onRefreshProjectChanged() { projectRefreshed() }
        function onErrorFromFileManager(idScreenCapt, codeError) { fileError(idScreenCapt, codeError) }
        function onProcessSuccess(idScreenCapt, codeSuccess) { fileSuccess(idScreenCapt, codeSuccess) }
        function onProjectFileSaved(fileName) { projectSaved(fileName) }
        function onProjectFileNotSaved(fileName, failure, systemText) { projectNotSaved(fileName) }
    }

    // ---- Loading ----

    // What the window shows, as one text: the fields as typed (an edit in
    // progress included) and the setting's channels in the order of their
    // numbers (a sorting is no change).
    function shownState() {
        var record = currentTVChannel
        var list = record ? record.frequencyListTVChannel : []
        var channels = []
        for (var i = 0; i < list.length; ++i) {
            var c = list[i]
            channels.push([c.tvChNo, Math.round(c.freStart * 1000), Math.round(c.freEnd * 1000), c.select ? 1 : 0,
                           c.im ? 1 : 0])
        }
        channels.sort(function (a, b) { return a[0] - b[0] || a[1] - b[1] })
        return JSON.stringify([recName.input.text, recComment.input.text, recArea.choice, recCountry.choice,
                               recState.choice, recCity.choice, Number(txtGuardBand.text), channels])
    }

    // Apply and Save follow what the window shows against what was applied
    // and saved last.
    function refreshEditState() {
        if (!statesKnown)
            return
        var shown = shownState()
        isChanged = shown !== appliedState
        isDetailsChanged = shown !== savedState
    }

    // A project opened or made anew: the window shows what it holds, applied and saved.
    function projectRefreshed() {
        updateCurrentTVChannelSetting()
        if (!statesKnown)
            return
        appliedState = shownState()
        savedState = appliedState
        isFreqChanged = false
        isCheckBoxChanged = false
        refreshEditState()
    }

    function showChannels(show) {
        var record = show ? appController.getCurrentTVChannelSetting() : null
        channelsShown = !!record
        lvTVChannelSettingList.model = record ? record.frequencyListTVChannel : ""
    }

    // Before a project is open the controller has no current setting: the
    // fields then keep what they show and the list stays empty.
    function updateCurrentTVChannelSetting() {
        currentTVChannel = appController.getCurrentTVChannelSetting()
        var record = currentTVChannel
        if (!record) {
            showChannels(false)
            return
        }
        recName.input.text = record.nameTVChannel
        recComment.input.text = record.commentTVChannel
        recArea.choice = record.areaNameTVChannel
        recArea.choices = appController.getAreas()
        if (record.areaNameTVChannel === "") {
            recCountry.choice = ""
            recCity.choice = ""
            recState.choice = ""
            recCity.enabled = false
            recState.enabled = false
            recCountry.enabled = false
            showChannels(false)
        } else {
            appController.selectArea(recArea.choice)
            recCountry.enabled = true
            recCountry.choices = appController.getCountries(recArea.choice)
            recCountry.choice = record.countryNameTVChannel
            appController.selectCountry(recCountry.choice)
            if (recCountry.choice === countryWithStates) {
                recState.enabled = true
                recState.choices = appController.getStates(recCountry.choice)
                recState.choice = record.stateNameTVChannel
                if (recState.choice !== "") {
                    appController.selectState(recState.choice)
                    recCity.enabled = true
                    recCity.choices = appController.getCities(recCountry.choice, recState.choice)
                    recCity.choice = record.cityNameTVChannel
                    if (recCity.choice !== "") {
                        appController.selectCity(recCity.choice)
                        showChannels(true)
                    } else {
                        showChannels(false)
                    }
                } else {
                    recCity.enabled = false
                    recCity.choices = ""
                    recCity.choice = ""
                    showChannels(false)
                }
            } else {
                recCity.choice = ""
                recState.choice = ""
                recCity.enabled = false
                recState.enabled = false
                showChannels(true)
            }
        }
        txtGuardBand.text = String(Number(record.guardBandDoubleValue))
        refreshEditState()
    }

    function refreshHeaderCheck() {
        recCheckAllFrequencyList.isAllCheck = appController.isCheckAllFrequencyTVCH()
    }

    // ---- Closing ----

    function closeHost() {
        windowTVChannelSetting.isCheckOnClosing = false
        windowTVChannelSetting.close()
    }

    KitBoxOpener {
        id: boxes
    }

    function makeBox(component, title, message, onAccepted) {
        return boxes.open(component, rootTVChannelSetting, title, message, onAccepted, null)
    }

    // Closing without Apply throws away what the window shows and was not
    // applied: the setting goes back to the one the coordination uses.
    function discardAndClose() {
        closeHost()
        appController.tvChannelSettingRunningInitial()
        updateCurrentTVChannelSetting()
        isFreqChanged = false
        isCheckBoxChanged = false
        refreshEditState()
    }

    function confirmSave() {
        var title = settingQML.ttCloseTVChannelSetting
        if (isChanged && isFreqChanged) {
            makeBox(confirmDialog, title, settingQML.mtConfirmSavingMsg, discardAndClose)
        } else if (isChanged) {
            makeBox(confirmDialog, title, settingQML.mtConfirmApplyingMsg, discardAndClose)
        } else if (isFreqChanged) {
            // Applied and not saved: the project keeps the edits until it is saved.
            makeBox(confirmDialog, title, settingQML.mtConfirmSavingMsg, function () {
                closeHost()
                isFreqChanged = false
                isCheckBoxChanged = false
            })
        } else {
            closeHost()
        }
    }

    function onClosing() {
        forceReleaseFocus()
        confirmSave()
    }

    function forceReleaseFocus() {
        rootTVChannelSetting.forceActiveFocus()
        recName.input.focus = false
        recComment.input.focus = false
        txtGuardBand.focus = false
    }

    // The window's height, which the host window takes: at most 650 of the
    // screen it was last fitted to, only the title bar's height while folded.
    readonly property real windowHeight: isMinimized ? titleBarTVChannelSetting.height
                                                     : screenFit.fittedHeight(650 * KitTheme.heightScale)

    KitScreenFit {
        id: screenFit
    }

    function updateWindowsSize(needUpdatePos) {
        var area = isMinimized ? screenFit.measure(rootTVChannelSetting) : screenFit.read(rootTVChannelSetting)
        var shown = !isMinimized
        flkTVCHDetails.visible = shown
        ;[importTVChannelSetting, exportTVChannelSetting, closeTVChannelSetting, applyTVChannelSetting,
          saveTVChannelSetting].forEach(function (button) { button.visible = shown })
        if (needUpdatePos === true && !isMinimized)
            screenFit.centre(windowTVChannelSetting, area)
    }

    function toggleMinimized() {
        if (isMinimized === true) {
            isMinimized = false
            updateWindowsSize(true)
        } else {
            isMinimized = true
            updateWindowsSize(false)
        }
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- File results ----

    function fileError(idScreenCapt, codeError) {
        if (idScreenCapt !== settingQML.idTVChannelSetting)
            return
        var message = settingQML.msCantOpenFile
        if (codeError === settingQML.fileErrorEmpty)
            message = settingQML.msDataEmpty
        else if (codeError === settingQML.fileErrorData)
            message = settingQML.msWrongDataImport
        makeBox(confirmDialog, settingQML.ttFileError, message, null).btnCancelVisible = false
    }

    function fileSuccess(idScreenCapt, codeSuccess) {
        if (idScreenCapt === settingQML.idTVChannelSetting && codeSuccess === settingQML.fileExportSuccess)
            makeBox(messageDialog, settingQML.ttDoneMsg, settingQML.exportSuccessText(settingQML.idTVChannelSetting), null)
    }

    // ---- Buttons ----

    function importClicked() {
        forceReleaseFocus()
        fctvImport.open()
    }

    function exportClicked() {
        forceReleaseFocus()
        fctvExport.open()
    }

    function applyClicked() {
        forceReleaseFocus()
        if (isChanged === true) {
            appController.updateDataForListTVCH()
            appController.updateTVChannelData()
            isChanged = false
            appliedState = shownState()
        }
    }

    // The list flags clear only once the project was written.
    function saveClicked() {
        forceReleaseFocus()
        if (isFreqChanged !== true && isCheckBoxChanged !== true && isDetailsChanged !== true)
            return
        appController.updateDataForListTVCH()
        var path = appController.getPathOfProjectFile()
        if (path === "") {
            fctvSaveProject.open()
            return
        }
        writeProject(path, function () { appController.saveProject() })
    }

    // The project is written in the background: the answer of the save
    // (projectFileSaved or projectFileNotSaved for that file) decides.
    function writeProject(fileName, write) {
        if (fileName !== pendingSaveFile)
            pendingSaveEdits = []
        if (fileName !== pendingSaveFile)
            pendingSaveStates = []
        pendingSaveFile = fileName
        pendingSaveEdits = pendingSaveEdits.concat([listEdits])
        pendingSaveStates = pendingSaveStates.concat([shownState()])
        write()
    }

    // The edits made before the save that was answered; -1 when the answer
    // is not for a save of this window.
    function takeSaveAnswer(fileName) {
        if (pendingSaveEdits.length === 0 || fileName !== pendingSaveFile)
            return -1
        var edits = pendingSaveEdits[0]
        pendingSaveEdits = pendingSaveEdits.slice(1)
        lastSaveState = pendingSaveStates[0]
        pendingSaveStates = pendingSaveStates.slice(1)
        if (pendingSaveEdits.length === 0)
            pendingSaveFile = ""
        return edits
    }

    // The state of the window at the save last answered.
    property string lastSaveState: ""

    // A save of the project's own file by another window (the main window's
    // Save) writes the setting as it stands too.
    function projectSaved(fileName) {
        var edits = takeSaveAnswer(fileName)
        if (edits < 0) {
            if (!statesKnown || fileName === "" || fileName !== appController.getPathOfProjectFile())
                return
            lastSaveState = shownState()
        } else if (edits !== listEdits) {
            return
        }
        savedState = lastSaveState
        isFreqChanged = false
        isCheckBoxChanged = false
        refreshEditState()
    }

    // The edits stay waiting for the next Save; the main window tells why.
    function projectNotSaved(fileName) {
        takeSaveAnswer(fileName)
    }

    // ---- Fields ----

    function nameOrCommentTextChanged(field) {
        // Only what the user types is held to the limit; a stored name is shown as stored.
        if (field.activeFocus && settingQML.exceedsByteLength(field.text, field.maximumLength))
            field.text = field.preText
        field.preText = field.text
        refreshEditState()
    }

    function nameOrCommentCommitted(field, property) {
        if (currentTVChannel && currentTVChannel[property] !== field.text && field.edited)
            currentTVChannel[property] = field.text
        refreshEditState()
    }

    // stage: "accepted", "finished" or "focusOut".
    function guardBandCommitted(stage) {
        var text = txtGuardBand.text
        if (stage === "finished" && text !== "" && Number(text) === 0)
            txtGuardBand.text = "1"
        if (stage === "focusOut" && text === "")
            txtGuardBand.text = "1"
        if (Number(txtGuardBand.text) > 10)
            txtGuardBand.text = "10.0"
        var value = Number(txtGuardBand.text)
        if (txtGuardBand.text !== "" && !isNaN(value) && currentTVChannel)
            currentTVChannel.guardBandDoubleValue = value.toFixed(1)
        refreshEditState()
    }

    // ---- Choosers ----

    function areaChosen(name) {
        recArea.closeMenu()
        appController.selectArea(name)
        if (recArea.choice === name)
            return
        recArea.choice = name
        recCountry.choice = ""
        recCity.choice = ""
        recState.choice = ""
        recState.enabled = false
        recCity.enabled = false
        showChannels(false)
        if (name === "") {
            recCountry.enabled = false
        } else {
            recCountry.enabled = true
            recCountry.choices = appController.getCountries(name)
        }
        refreshEditState()
    }

    function countryChosen(name) {
        recCountry.closeMenu()
        recCity.choice = ""
        recState.choice = ""
        recCountry.choice = name
        recCity.enabled = false
        appController.resetCurrentTVChannelSetting()
        appController.selectCountry(recCountry.choice)
        if (recCountry.choice === countryWithStates) {
            recState.enabled = true
            showChannels(false)
            recState.choices = appController.getStates(recCountry.choice)
        } else {
            showChannels(true)
            recState.enabled = false
        }
        refreshHeaderCheck()
        refreshEditState()
    }

    function stateChosen(name) {
        recState.closeMenu()
        recCity.choice = ""
        recState.choice = name
        appController.selectState(recState.choice)
        showChannels(false)
        if (recState.choice !== "") {
            recCity.enabled = true
            recCity.choices = appController.getCities(recCountry.choice, recState.choice)
        } else {
            recCity.enabled = false
            recCity.choices = ""
        }
        refreshEditState()
    }

    function cityChosen(name) {
        recCity.closeMenu()
        recCity.choice = name
        appController.selectCity(recCity.choice)
        appController.resetCurrentTVChannelSetting()
        showChannels(true)
        refreshHeaderCheck()
        refreshEditState()
    }

    // ---- Channel list ----

    function channelFieldChanged(fieldCode) {
        if (fieldCode === 1 || fieldCode === 2)
            isFreqChanged = true
        if (fieldCode === 3)
            isCheckBoxChanged = true
        if (fieldCode >= 1 && fieldCode <= 3)
            ++listEdits
        refreshEditState()
    }

    // The header box changes channels out of view too: it raises the flags itself.
    function checkAllClicked() {
        recCheckAllFrequencyList.isAllCheck = !recCheckAllFrequencyList.isAllCheck
        appController.selectAllChannel(recCheckAllFrequencyList.isAllCheck)
        isCheckBoxChanged = true
        ++listEdits
        refreshEditState()
    }

    function editorTextChanged(editor) {
        var trimmed = editor.text.trim()
        if (trimmed === "00") {
            editor.text = "0"
            return
        }
        if (Number(trimmed) > 9999.999)
            editor.text = settingQML.formatStrFrequency(Number(String(editor.prevValue).trim()))
        else
            editor.prevValue = editor.text
    }

    // Commits a typed edge of a channel; a start above the end, or an end
    // below the start, exchanges the two.
    function frequencyCommitted(channel, isStart, text) {
        var frequency = settingQML.normalizedFrequency(text)
        if (isStart)
            channel.freStart = frequency
        else
            channel.freEnd = frequency
        var ends = appController.frequencyRangeInOrder(channel.freStart, channel.freEnd)
        if (ends[0] !== channel.freStart) {
            channel.freStart = ends[0]
            channel.freEnd = ends[1]
        }
    }

    Rectangle {
        id: recTVScreenDetails
        objectName: "recTVScreenDetails"
        anchors.fill: parent
        color: KitTheme.panelColor
        clip: true

        KitTitleBar {
            id: titleBarTVChannelSetting
            txtHeaderTitle.text: settingQML.windowName_TVChannelSetting
            objectName: "titleBarTVChannelSetting"
            titleX: 5 * KitTheme.widthScale
            squareCloseIcon: false
            closeKeepsProportions: true
            closeObjectName: "imgCloseNavi"
            foldable: true
            folded: isMinimized
            foldObjectName: "imgToogleTV"
            hostWindow: windowTVChannelSetting
            dragAreaObjectName: "maTitleBarTV"
            onCloseClicked: onClosing()
            onFoldClicked: toggleMinimized()
            onDragReleased: updateWindowsSize(false)
        }

        Flickable {
            id: flkTVCHDetails
            objectName: "flkTVCHDetails"
            y: titleBarTVChannelSetting.height
            width: parent.width
            height: rootTVChannelSetting.height - 3 * baseSmallButtonHeight - titleBarTVChannelSetting.height
            contentHeight: recTVChannelSettingDetails.height
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: recTVChannelSettingDetails
                width: flkTVCHDetails.width - 10 * KitTheme.widthScale
                height: 510 * KitTheme.heightScale + titleBarTVChannelSetting.height + (KitTheme.isMacOS ? baseButtonHeight : 0)
                color: "transparent"
                clip: true

                Rectangle {
                    id: detailTVChannelSetting
                    x: leftMargin - 8
                    width: parent.width
                    height: colDetailTVChannelSetting.implicitHeight + 10 * KitTheme.heightScale
                    color: KitTheme.panelColor
                    radius: 5 * KitTheme.widthScale

                    Column {
                        id: colDetailTVChannelSetting
                        x: leftMargin
                        y: 5 * KitTheme.heightScale
                        width: parent.width - 20 * KitTheme.widthScale
                        spacing: 10 * KitTheme.heightScale

                        FCTVTextField {
                            id: recName
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            label: subDeviceName
                            fieldWidth: textFieldWidth
                            inputObjectName: "txtDeviceName"
                            onInputTextChanged: nameOrCommentTextChanged(input)
                            onCommitted: nameOrCommentCommitted(input, "nameTVChannel")
                        }

                        FCTVTextField {
                            id: recComment
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            label: subComment
                            fieldWidth: textFieldWidth
                            inputObjectName: "txtComment"
                            onInputTextChanged: nameOrCommentTextChanged(input)
                            onCommitted: nameOrCommentCommitted(input, "commentTVChannel")
                        }

                        FCTVChoiceField {
                            id: recArea
                            objectName: "recArea"
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            enabled: true
                            label: subArea
                            choiceObjectName: "txtAreaCombobox"
                            menuObjectName: "menuArea"
                            listObjectName: "lvComboboxPopupArea"
                            popupMaximumHeight: rootTVChannelSetting.height
                            onChosen: areaChosen(name)
                        }

                        FCTVChoiceField {
                            id: recCountry
                            objectName: "recCountry"
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            enabled: false
                            label: subCountryRegion
                            choiceObjectName: "txtCountryCombobox"
                            menuObjectName: "menuCountry"
                            listObjectName: "lvComboboxPopupCountry"
                            popupMaximumHeight: rootTVChannelSetting.height
                            onChosen: countryChosen(name)
                        }

                        FCTVChoiceField {
                            id: recState
                            objectName: "recState"
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            enabled: false
                            label: subState
                            choiceObjectName: "txtStateCombobox"
                            menuObjectName: "menuState"
                            listObjectName: "lvComboboxPopupState"
                            popupMaximumHeight: rootTVChannelSetting.height
                            onChosen: stateChosen(name)
                        }

                        FCTVChoiceField {
                            id: recCity
                            objectName: "recCity"
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight
                            enabled: false
                            label: subCity
                            choiceObjectName: "txtCityCombobox"
                            menuObjectName: "menuCity"
                            listObjectName: "lvComboboxPopupCity"
                            popupMaximumHeight: rootTVChannelSetting.height
                            onChosen: cityChosen(name)
                        }

                        Item {
                            id: recGuardBand
                            width: colDetailTVChannelSetting.width
                            height: baseSmallButtonHeight

                            KitLabel {
                                id: txtGuardBandLabel
                                height: parent.height
                                text: subGuardBand
                            }

                            // The field and its unit share the width of the other fields.
                            Rectangle {
                                id: recGuardBandFrame
                                objectName: "recGuardBandFrame"
                                x: txtGuardBandMHzLabel.x - leftMargin - width
                                width: textFieldWidth - txtGuardBandMHzLabel.width - leftMargin
                                height: parent.height
                                color: "transparent"
                                clip: true
                                border.color: KitTheme.lightFrameColor
                                border.width: 1 * KitTheme.widthScale
                                radius: 3 * KitTheme.widthScale

                                TextInput {
                                    id: txtGuardBand
                                    objectName: "txtGuardBand"
                                    anchors.fill: parent
                                    anchors.leftMargin: 5 * KitTheme.widthScale
                                    verticalAlignment: TextInput.AlignVCenter
                                    color: baseTextColor
                                    font.pixelSize: KitTheme.normalFontSize
                                    maximumLength: 4
                                    validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]{1}$/ }
                                    onTextChanged: refreshEditState()
                                    onAccepted: guardBandCommitted("accepted")
                                    onEditingFinished: guardBandCommitted("finished")
                                    onFocusChanged: {
                                        if (!focus)
                                            guardBandCommitted("focusOut")
                                    }
                                }
                            }

                            KitLabel {
                                id: txtGuardBandMHzLabel
                                objectName: "txtGuardBandMHzLabel"
                                // A whole number of pixels wide, so that the field's frame
                                // beside it stands on whole pixels (a border on a fraction
                                // of a pixel is not drawn).
                                width: Math.ceil(implicitWidth)
                                anchors.right: parent.right
                                height: parent.height
                                text: "MHz"
                            }
                        }
                    }
                }

                // ---- The TV channel list ----

                Rectangle {
                    id: recTVChannelList
                    x: leftMargin
                    y: detailTVChannelSetting.height + 10 * KitTheme.heightScale
                    width: parent.width - 2 * leftMargin
                    height: parent.height - y - 5 * KitTheme.heightScale
                    color: KitTheme.tableColor
                    border.color: KitTheme.tableFrameColor
                    border.width: 1 * KitTheme.widthScale

                    KitHeaderRow {
                        id: rowTVChannelHeader
                        x: 1
                        y: 1
                        width: parent.width - 2
                        height: baseSmallRowHeight
                        clip: true
                        separatorColor: KitTheme.dividerColor
                        widthOwner: rootTVChannelSetting
                        columns: rootTVChannelSetting.listColumns
                        onHeaderClicked: {
                            if (column.key !== undefined)
                                appController.sortTVChannelSettingList(column.key, header.sorted, idCountry)
                        }
                    }

                    Component {
                        id: checkAllCell
                        Item {
                            readonly property Item mark: checkAllMark
                            anchors.fill: parent

                            KitCheckMark {
                                id: checkAllMark
                                objectName: "recCheckAllFrequencyList"
                                accessibleName: qsTranslate("KitControls", "Select all")
                                property bool isAllCheck: false
                                height: 14 * KitTheme.heightScale
                                anchors.centerIn: parent
                                checked: isAllCheck
                                markObjectName: "imgHeaderColumnChecked"
                                onClicked: checkAllClicked()
                            }
                        }
                    }

                    ListView {
                        id: lvTVChannelSettingList
                        objectName: "lvTVChannelSettingList"
                        x: 1
                        y: rowTVChannelHeader.height + 1
                        width: parent.width - 2
                        height: parent.height - y - 1
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        delegate: Rectangle {
                            id: recTVChannelItem
                            objectName: "channelRow" + index
                            property var channel: modelData
                            width: lvTVChannelSettingList.width
                            height: baseSmallRowHeight
                            color: lvTVChannelSettingList.currentIndex === index ? KitTheme.rowSelectionColor : "transparent"

                            Connections {
                                target: recTVChannelItem.channel
                                function onFrequencyTVChannelChanged(fieldCode) { channelFieldChanged(fieldCode) }
                            }

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                onClicked: lvTVChannelSettingList.currentIndex = index
                            }

                            Row {
                                anchors.fill: parent
                                clip: true

                                Item {
                                    width: widthColumnChecked
                                    height: parent.height

                                    KitCheckMark {
                                        objectName: "channelCheckBox"
                                        accessibleName: qsTranslate("KitControls", "Select")
                                        height: 14 * KitTheme.heightScale
                                        anchors.centerIn: parent
                                        checked: !!(channel && channel.select)
                                        markObjectName: "imgChannelChecked"
                                        onClicked: {
                                            lvTVChannelSettingList.currentIndex = index
                                            channel.select = !channel.select
                                        }
                                    }
                                }

                                Item {
                                    width: widthColumnTVChannel
                                    height: parent.height
                                    KitLabel {
                                        objectName: "txtTvCh_No"
                                        x: 5 * KitTheme.widthScale
                                        height: parent.height
                                        text: channel ? String(channel.tvChNo) : ""
                                    }
                                }

                                Item {
                                    width: widthColumnFrequencyRange + 60 * KitTheme.widthScale
                                    height: parent.height

                                    FCTVFrequencyEdge {
                                        id: edgeStart
                                        x: 5 * KitTheme.widthScale
                                        height: parent.height
                                        nextEdge: edgeEnd
                                        value: channel ? channel.freStart : undefined
                                        labelObjectName: "txtFrquencyRangeStart"
                                        editorObjectName: "txtInputFrquencyRangeStart"
                                        onEditorTextChanged: rootTVChannelSetting.editorTextChanged(editor)
                                        onCommitted: frequencyCommitted(channel, true, text)
                                    }
                                    KitLabel {
                                        id: txtFrquencyRangeSeperator
                                        x: 62 * KitTheme.widthScale
                                        height: parent.height
                                        text: "-"
                                    }
                                    FCTVFrequencyEdge {
                                        id: edgeEnd
                                        x: 72 * KitTheme.widthScale
                                        height: parent.height
                                        previousEdge: edgeStart
                                        value: channel ? channel.freEnd : undefined
                                        labelObjectName: "txtFrquencyRangeEnd"
                                        editorObjectName: "txtInputFrquencyRangeEnd"
                                        onEditorTextChanged: rootTVChannelSetting.editorTextChanged(editor)
                                        onCommitted: frequencyCommitted(channel, false, text)
                                    }
                                }
                            }
                        }
                    }

                    CustomScrollbar {
                        id: csConcernedChannelList
                        objectName: "csConcernedChannelList"
                        flickable: lvTVChannelSettingList
                        handleSize: 10 * KitTheme.widthScale
                    }
                }
            }
        }

        CustomScrollbar {
            flickable: flkTVCHDetails
            handleSize: 10 * KitTheme.widthScale
        }

        // ---- Buttons ----

        Row {
            id: rowFileButtons
            x: leftMargin
            y: flkTVCHDetails.y + flkTVCHDetails.height + 5 * KitTheme.heightScale
            spacing: 10 * KitTheme.widthScale

            KitTextButton {
                id: importTVChannelSetting
                text: qsTr("Import")
                objectName: "importTVChannelSetting"
                width: buttonWidth
                height: baseSmallButtonHeight
                labelFills: true
                labelSideMargin: 2
                takesFocus: true
                textObjectName: "txtBtnImportTVChannelSetting"
                onClicked: importClicked()
            }

            KitTextButton {
                id: exportTVChannelSetting
                text: qsTr("Export")
                objectName: "exportTVChannelSetting"
                width: buttonWidth
                height: baseSmallButtonHeight
                labelFills: true
                labelSideMargin: 2
                takesFocus: true
                textObjectName: "txtBtnExportTVChannelSetting"
                onClicked: exportClicked()
            }
        }

        Row {
            id: rowCloseButtons
            anchors.right: parent.right
            anchors.rightMargin: leftMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * KitTheme.heightScale
            spacing: 10 * KitTheme.widthScale
            layoutDirection: Qt.RightToLeft

            KitTextButton {
                id: closeTVChannelSetting
                text: settingQML.ttCloseScreen
                objectName: "closeTVChannelSetting"
                width: buttonWidth
                height: baseSmallButtonHeight
                // Lit only while a mouse button is held on it: it does not follow the pointer.
                hoverEnabled: false
                focusOnPress: true
                labelFills: true
                labelSideMargin: 2
                takesFocus: true
                textObjectName: "txtBtnCloseTVChannelSetting"
                onClicked: {
                    forceReleaseFocus()
                    confirmSave()
                }
            }

            KitTextButton {
                id: applyTVChannelSetting
                text: qsTr("Apply")
                objectName: "applyTVChannelSetting"
                width: buttonWidth
                height: baseSmallButtonHeight
                inactive: !isChanged
                focusOnPress: true
                labelFills: true
                labelSideMargin: 2
                takesFocus: true
                textObjectName: "txtBtnApplyTVChannelSetting"
                onClicked: applyClicked()
            }

            KitTextButton {
                id: saveTVChannelSetting
                text: qsTr("Save")
                objectName: "saveTVChannelSetting"
                width: buttonWidth
                height: baseSmallButtonHeight
                inactive: !(isFreqChanged || isCheckBoxChanged || isDetailsChanged)
                focusOnPress: true
                labelFills: true
                labelSideMargin: 2
                takesFocus: true
                textObjectName: "txtBtnSaveTVChannelSetting"
                onClicked: saveClicked()
            }
        }

        CustomExportDialog {
            id: fctvImport
            objectName: "fctvImport"
            exportType: false
            nameFilters: ["JSON (*.json)"]
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: {
                var chosen = String(files[0])
                var chosenFolder = String(folder)
                importBusy.runWhileShown(function () {
                    appController.importTVChannelSettingList(chosen)
                    appController.savePathOfFiles(chosenFolder)
                })
            }
        }

        CustomExportDialog {
            id: fctvExport
            objectName: "fctvExport"
            nameFilters: ["JSON (*.json)"]
            defaultSuffix: "json"
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: {
                appController.exportTVChannelSettingList(settingQML.exportFileUrl(settingQML.idTVChannelSetting, files[0], ".json"), idCountry - 1)
                appController.savePathOfFiles(String(folder))
            }
        }

        CustomExportDialog {
            id: fctvSaveProject
            objectName: "fctvSaveProject"
            nameFilters: ["Spectrall Project (*.splproj)"]
            defaultSuffix: "splproj"
            folder: settingQML.folderUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: {
                // As Save As: the project's extension added to a name without it.
                var chosen = settingQML.fileUrlWithExtension(file, ".splproj")
                writeProject(appController.convertUrlToLocalFile(chosen), function () {
                    appController.exportProject(chosen, true)
                })
                appController.savePathOfFiles(String(folder))
            }
        }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 400 * KitTheme.widthScale
        }
    }

    Component {
        id: messageDialog
        DLMessage {
            dialogWidth: 280 * KitTheme.widthScale
        }
    }

    // While a further modal window is open above this one.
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

    // Shown while a TV channel file is imported.
    DLWaitingReportPDF {
        id: importBusy
        objectName: "tvImportBusy"
        anchors.fill: parent
        visible: false
    }
}
