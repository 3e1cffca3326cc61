import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1

// The Max Channel Calculation window, shown in the host windowQuickCheck:
// a receiver profile (manufacturer, model, band) and a frequency range go to
// the calculation engine, which answers how many channels fit. The window
// locks its inputs while the engine works and asks before closing then.
Rectangle {
    id: recMainQuickCheck
    readonly property Setting settingQML: SharedContext.setting

    property alias txtHeaderTitle: titleBar.txtHeaderTitle

    // The Close button's frame.
    readonly property Item bgCloseBtn: closeBtn.background
    property int selectingIndexManufacture: -1
    property int selectingIndexModel: -1
    property int selectingIndexBand: -1
    property int idManufacture: -1
    property int idModel: -1
    property int idBand: -1
    property bool modelBandChecked: false
    // The frequency range fields are locked (greyed, not editable).
    property bool rangeLocked: false
    property bool stopbyuser: false
    // A check is running: the button offers Stop.
    property bool calculating: false
    property bool isLockScreen: false
    // A maximum-channel request of this window is under way; only such a
    // run is stopped through the engine.
    property bool requestPending: false
    // The question whether to interrupt the run and close (null when none).
    property var interruptBox: null
    // Every length of the three list columns and margins.
    readonly property real columnWidth: (deviceLibrary.width - 48 * KitTheme.widthScale) / 3

    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    onSelectingIndexBandChanged: calculate.enabled = selectingIndexBand > -1
    onVisibleChanged: if (visible) showWindow()

    function changeTranslator() {
        appController.retranslate()
    }

    // A list answer of the controller; anything else (it answers an empty
    // text on other tabs) shows no rows.
    function listOf(value) {
        return (value && typeof value !== "string" && value.length !== undefined) ? value : []
    }

    function changePositionPointer() {
        recMainQuickCheck.forceActiveFocus()
    }

    function isRunning() {
        return calculating
    }

    function showWindow() {
        recDeviceList.model = listOf(appController.getManufactureQuickcheck())
        txtFreqFrom.text = ""
        txtFreqTo.text = ""
        txtInputMaximumChannels.text = ""
        modelBandChecked = false
    }

    function setRangeLocked(locked) {
        rangeLocked = locked
        var colour = locked ? KitTheme.disabledColor : baseTextColor
        recFreqFrom.border.color = colour
        recFreqTo.border.color = colour
    }

    function setChoiceEnabled(enabled) {
        recDeviceList.enabled = enabled
        recModelList.enabled = enabled
        recBandList.enabled = enabled
        checkBoxModelBand.enabled = enabled
    }

    function clearRange() {
        txtFreqFrom.text = ""
        txtFreqTo.text = ""
        txtInputMaximumChannels.text = ""
    }

    function chooseManufacture(index) {
        selectingIndexModel = -1
        selectingIndexBand = -1
        selectingIndexManufacture = index
        idManufacture = recDeviceList.model[index].manufactureID
        recModelList.model = listOf(appController.getModelQuickcheck(idManufacture))
        recBandList.model = 0
        clearRange()
        modelBandChecked = false
        checkBoxModelBand.enabled = true
        setRangeLocked(false)
    }

    function chooseModel(index) {
        selectingIndexBand = -1
        selectingIndexModel = index
        var record = recModelList.model[index]
        idModel = record.modelID
        recBandList.model = listOf(appController.getBandQuickcheck(idManufacture, idModel))
        if (appController.isChargerType(record.modelName))
            recBandList.model = 0
        clearRange()
        txtFreqFrom.prevTextFrom = ""
        txtFreqTo.prevTextTo = ""
        modelBandChecked = false
        checkBoxModelBand.enabled = true
        setRangeLocked(false)
    }

    function chooseBand(index) {
        selectingIndexBand = index
        var bandID = recBandList.model[index].bandID
        idBand = bandID
        var start = appController.getStartFreqValidFromModelProfile(idManufacture, idModel, bandID)
        var end = appController.getEndFreqValidFromModelProfile(idManufacture, idModel, bandID)
        modelBandChecked = false
        txtFreqFrom.text = ""
        txtFreqTo.text = ""
        txtFreqFrom.prevTextFrom = ""
        txtFreqTo.prevTextTo = ""
        var usable = start !== settingQML.frequencyBlank && end !== settingQML.frequencyBlank
        if (usable) {
            txtFreqFrom.text = settingQML.formatStrFrequency(start)
            txtFreqTo.text = settingQML.formatStrFrequency(end)
        }
        txtFreqFrom.enabled = usable
        txtFreqTo.enabled = usable
        calculate.enabled = usable
        setRangeLocked(!usable)
        checkBoxModelBand.enabled = usable
        txtInputMaximumChannels.text = ""
        txtFreqFrom.prevTextFrom = ""
        txtFreqTo.prevTextTo = ""
    }

    function toggleModelBand() {
        modelBandChecked = !modelBandChecked
        setRangeLocked(modelBandChecked)
        if (idManufacture === -1 || idModel === -1 || idBand === -1)
            return
        var start = appController.getStartFreqValidFromModelProfile(idManufacture, idModel, idBand)
        var end = appController.getEndFreqValidFromModelProfile(idManufacture, idModel, idBand)
        if (start !== settingQML.frequencyBlank && end !== settingQML.frequencyBlank) {
            txtFreqFrom.text = settingQML.formatStrFrequency(start)
            txtFreqTo.text = settingQML.formatStrFrequency(end)
        }
    }

    // A typed range edge brought into the library range and onto the 25 kHz
    // grid, then onto the step grid as a range start or end.
    function normalisedEdge(text, isFreqStart) {
        return appController.correctFreqByStep(settingQML.normalizedFrequency(text), true, isFreqStart)
    }

    function finishFrom() {
        txtFreqFrom.text = txtFreqFrom.text.trim()
        if (txtFreqFrom.text === "") {
            if (txtFreqFrom.prevTextFrom !== "")
                txtFreqFrom.text = txtFreqFrom.prevTextFrom
            else
                txtFreqFrom.text = settingQML.formatStrFrequency(
                            appController.getStartFreqValidFromModelProfile(idManufacture, idModel, idBand))
            return
        }
        var corrected = normalisedEdge(txtFreqFrom.text, true)
        txtFreqFrom.text = settingQML.formatStrFrequency(corrected)
        var toText = txtFreqTo.text.trim()
        if (toText !== "") {
            if (corrected > Number(toText)) {
                txtFreqFrom.text = settingQML.formatStrFrequency(Number(toText))
                txtFreqTo.text = settingQML.formatStrFrequency(corrected)
            }
        } else {
            txtFreqTo.text = settingQML.formatStrFrequency(appController.getFreqEndValid(idManufacture, idModel, idBand))
        }
        txtFreqFrom.prevTextFrom = txtFreqFrom.text
    }

    function finishTo() {
        txtFreqTo.text = txtFreqTo.text.trim()
        if (txtFreqTo.text === "") {
            if (txtFreqTo.prevTextTo !== "")
                txtFreqTo.text = txtFreqTo.prevTextTo
            else
                txtFreqTo.text = settingQML.formatStrFrequency(
                            appController.getEndFreqValidFromModelProfile(idManufacture, idModel, idBand))
            return
        }
        var corrected = normalisedEdge(txtFreqTo.text, false)
        txtFreqTo.text = settingQML.formatStrFrequency(corrected)
        var fromText = txtFreqFrom.text.trim()
        if (fromText !== "") {
            if (Number(fromText) > corrected) {
                txtFreqTo.text = settingQML.formatStrFrequency(Number(fromText))
                txtFreqFrom.text = settingQML.formatStrFrequency(corrected)
            }
        } else {
            txtFreqFrom.text = settingQML.formatStrFrequency(
                        appController.getStartFreqValidFromModelProfile(idManufacture, idModel, idBand))
        }
        txtFreqTo.prevTextTo = txtFreqTo.text
    }

    // Calculate starts a run only when the profile and both range edges are
    // there; Stop stops only a run this window asked for.
    function calculateClicked() {
        changePositionPointer()
        if (!isRunning()) {
            if (idManufacture === -1 || idModel === -1 || idBand === -1
                    || txtFreqFrom.text.trim() === "" || txtFreqTo.text.trim() === "")
                return
            waitingImage.visible = true
            stopbyuser = false
            calculating = true
            setRangeLocked(true)
            setChoiceEnabled(false)
            requestPending = true
            appController.requestCalcMaximumNumberOfChannel(idManufacture, idModel, idBand,
                                                            Number(txtFreqFrom.text.trim()),
                                                            Number(txtFreqTo.text.trim()))
        } else {
            waitingImage.visible = false
            if (requestPending)
                appController.requestStopCalc()
            stopbyuser = true
            calculating = false
        }
    }

    // A negative count is the engine's refusal: the box stays empty.
    function showResult(maxChannel) {
        requestPending = false
        // The run it asked about has ended: the window stays, with its result.
        dropInterruptQuestion()
        txtInputMaximumChannels.text = (stopbyuser || maxChannel < 0) ? "" : String(maxChannel)
        calculating = false
        waitingImage.visible = false
        setRangeLocked(false)
        setChoiceEnabled(true)
    }

    function frequencyCheckFinished() {
        checkBoxModelBand.enabled = true
        waitingImage.visible = false
        calculating = false
        recDeviceList.enabled = true
        recModelList.enabled = true
        recBandList.enabled = true
        setRangeLocked(false)
        calculate.enabled = selectingIndexBand > -1
    }

    function closeSteps(fromClosing) {
        selectingIndexManufacture = -1
        selectingIndexModel = -1
        selectingIndexBand = -1
        idManufacture = -1
        idModel = -1
        idBand = -1
        setRangeLocked(false)
        calculate.enabled = false
        checkBoxModelBand.enabled = true
        txtFreqFrom.text = ""
        txtFreqTo.text = ""
        recDeviceList.enabled = true
        recModelList.enabled = true
        recBandList.enabled = true
        recModelList.model = 0
        recBandList.model = 0
        if (fromClosing)
            calculating = false
        windowQuickCheck.isCheckOnClosing = false
        windowQuickCheck.visible = false
    }

    // The question and its lock go once it is answered or dropped.
    KitBoxOpener {
        id: boxes
        owner: recMainQuickCheck
        keptIn: ["interruptBox"]
        onFinished: isLockScreen = false
    }

    function confirmClose() {
        if (interruptBox)
            return
        isLockScreen = true
        var box = boxes.openWith(confirmDialog, recMainQuickCheck, { objectName: "interruptBox" }, function () {
            calculating = false
            if (requestPending)
                appController.requestStopCalc()
            closeSteps(false)
        }, null)
        interruptBox = box
        box.title = txtHeaderTitle.text
        box.message = settingQML.msInterupQuickCheck
        box.dialogWidth = 450 * KitTheme.widthScale
    }

    function dropInterruptQuestion() {
        if (interruptBox)
            boxes.finish(interruptBox)
    }

    function onClosing() {
        if (isRunning())
            confirmClose()
        else
            closeSteps(true)
    }

    function closeClicked() {
        if (isRunning())
            confirmClose()
        else
            closeSteps(false)
    }

    Connections {
        target: appController
        function onFinishedExecuteStopCalcForQuickcheck() { recMainQuickCheck.frequencyCheckFinished() }
        function onMaxChannelResultSignal(maxChannel) { recMainQuickCheck.showResult(maxChannel) }
    }

    Component {
        id: confirmDialog
        DLConfirm {
            dialogWidth: 400 * KitTheme.widthScale
            dialogHeight: 200 * KitTheme.heightScale
        }
    }

    DLWindowTitleBar {
        id: titleBar
        hostWindow: windowQuickCheck
        dragAreaObjectName: "dragArea"
        txtHeaderTitle.text: settingQML.windowName_QuickCheck
        closeObjectName: "imgMonitorSettingCloseButton"
        radius: recMainQuickCheck.radius
        squareCloseIcon: false
        onCloseClicked: recMainQuickCheck.onClosing()
    }

    Text {
        id: txtSelectDevice
        text: qsTr("Select Device")
        objectName: "txtSelectDevice"
        x: 14 * KitTheme.widthScale
        y: titleBar.height + 20 * KitTheme.heightScale
        color: KitTheme.baseTextColor
        font.bold: true
        font.pixelSize: largeFontSize
    }

    Rectangle {
        id: deviceLibrary
        y: txtSelectDevice.y + txtSelectDevice.height + 10 * KitTheme.heightScale
        width: recMainQuickCheck.width
        height: 200 * KitTheme.heightScale
        color: "transparent"

        Rectangle {
            id: recBlank01
            width: 14 * KitTheme.widthScale
            height: parent.height
            color: "transparent"
        }

        Rectangle {
            id: recManufacturer
            x: recBlank01.x + recBlank01.width
            width: recMainQuickCheck.columnWidth
            height: parent.height
            color: "transparent"

            Text {
                id: txtManufacturer
                text: qsTr("Manufacturer")
                color: KitTheme.secondaryTextColor
                font.bold: true
                font.pixelSize: KitTheme.normalFontSize
            }

            DLLibraryList {
                id: recDeviceList
                objectName: "recDeviceList"
                y: txtManufacturer.height + 5 * KitTheme.heightScale
                width: parent.width
                height: parent.height - y
                listObjectName: "lvDeviceList"
                boundsBehavior: Flickable.StopAtBounds
                currentChoice: recMainQuickCheck.selectingIndexManufacture
                textRole: "manufactureName"
                rowElide: Text.ElideRight
                rowObjectName: "manufactureRow"
                naviText: settingQML.naviSelectDeviceAreaEng
                onHighlighted: recMainQuickCheck.idManufacture = row.entry().manufactureID
                onPicked: recMainQuickCheck.chooseManufacture(index)
            }
        }

        Rectangle {
            id: recBlank02
            x: recManufacturer.x + recManufacturer.width
            width: 10 * KitTheme.widthScale
            height: parent.height
            color: "transparent"
        }

        Rectangle {
            id: recModel
            x: recBlank02.x + recBlank02.width
            width: recMainQuickCheck.columnWidth
            height: parent.height
            color: "transparent"

            Text {
                id: txtModel
                text: qsTr("Model")
                color: KitTheme.secondaryTextColor
                font.bold: true
                font.pixelSize: KitTheme.normalFontSize
            }

            DLLibraryList {
                id: recModelList
                objectName: "recModelList"
                y: txtModel.height + 5 * KitTheme.heightScale
                width: parent.width
                height: parent.height - y
                listObjectName: "lvModelList"
                listMargins: 2
                boundsBehavior: Flickable.StopAtBounds
                Component.onCompleted: model = recMainQuickCheck.listOf(appController.getModelQuickcheck(-1))
                currentChoice: recMainQuickCheck.selectingIndexModel
                textRole: "modelName"
                rowElide: Text.ElideRight
                rowObjectName: "modelRow"
                naviText: settingQML.naviSelectDeviceAreaEng
                onHighlighted: recMainQuickCheck.idModel = row.entry().modelID
                onPicked: recMainQuickCheck.chooseModel(index)
            }
        }

        Rectangle {
            id: recBlank03
            x: recModel.x + recModel.width
            width: 10 * KitTheme.widthScale
            height: parent.height
            color: "transparent"
        }

        Rectangle {
            id: recBand
            x: recBlank03.x + recBlank03.width
            width: recMainQuickCheck.columnWidth
            height: parent.height
            color: "transparent"

            Text {
                id: txtBand
                text: qsTr("Band")
                color: KitTheme.secondaryTextColor
                font.bold: true
                font.pixelSize: KitTheme.normalFontSize
            }

            DLLibraryList {
                id: recBandList
                objectName: "recBandList"
                y: txtBand.height + 5 * KitTheme.heightScale
                width: parent.width
                height: parent.height - y
                listObjectName: "lvBandList"
                boundsBehavior: Flickable.StopAtBounds
                Component.onCompleted: model = recMainQuickCheck.listOf(appController.getBandQuickcheck(-1, -1))
                currentChoice: recMainQuickCheck.selectingIndexBand
                textRole: "bandName"
                emptyText: "----"
                rowElide: Text.ElideRight
                rowObjectName: "bandRow"
                rowTextObjectName: "txtBandName"
                naviText: settingQML.naviSelectDeviceAreaEng
                onHighlighted: {
                    var entry = row.entry()
                    recMainQuickCheck.idBand = entry.bandID
                    txtFreqFrom.text = settingQML.formatStrFrequency(entry.freqStart)
                    txtFreqTo.text = settingQML.formatStrFrequency(entry.freqEnd)
                }
                onPicked: recMainQuickCheck.chooseBand(index)
            }
        }

        Rectangle {
            id: recBlank04
            x: parent.width - width
            width: 14 * KitTheme.widthScale
            height: parent.height
            color: "transparent"
        }
    }

    Rectangle {
        id: frequencyRange
        y: deviceLibrary.y + deviceLibrary.height + 10 * KitTheme.heightScale
        width: 520 * KitTheme.widthScale
        height: 60 * KitTheme.heightScale
        color: "transparent"

        Text {
            id: txtModelBand
            text: qsTr("Model/Band")
            x: 14 * KitTheme.widthScale
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        KitCheckMark {
            id: checkBoxModelBand
            objectName: "checkBoxModelBand"
            x: txtModelBand.x + (txtModelBand.width - width) / 2
            y: txtModelBand.y + txtModelBand.height + 5 * KitTheme.heightScale
            checked: recMainQuickCheck.modelBandChecked
            disabledBorderColor: KitTheme.disabledColor
            hoverEnabled: true
            accessibleName: txtModelBand.text
            markObjectName: "imgCheckedState"
            areaObjectName: "maCheckBox"
            onPointerEntered: settingQML.setNaviWindow(settingQML.naviModelBandCheckBoxEng)
            onPointerExited: settingQML.setNaviddefault()
            onClicked: recMainQuickCheck.toggleModelBand()
        }

        Text {
            id: txtFrequencyRange
            text: qsTr("Frequency Range")
            x: txtModelBand.x + txtModelBand.width + 20 * KitTheme.widthScale
            y: checkBoxModelBand.y
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        Rectangle {
            id: recFreqFrom
            objectName: "recFreqFrom"
            x: txtFrequencyRange.x + txtFrequencyRange.width + 10 * KitTheme.widthScale
            y: checkBoxModelBand.y + checkBoxModelBand.height / 2 - height / 2
            width: 85 * KitTheme.widthScale
            height: baseSmallButtonHeight
            color: "transparent"
            clip: true
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale
            enabled: !rangeLocked

            CustomGiveFocusOnCompleteTextInput {
                id: txtFreqFrom
                objectName: "txtFreqFrom"
                activeFocusOnTab: true
                property string prevTextFrom: ""
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: rangeLocked ? KitTheme.disabledColor : baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                maximumLength: 10
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                onActiveFocusChanged: if (activeFocus) prevTextFrom = text
                onEditingFinished: recMainQuickCheck.finishFrom()
            }
        }

        Text {
            id: txtSpace
            x: recFreqFrom.x + recFreqFrom.width + 5 * KitTheme.widthScale
            y: checkBoxModelBand.y + checkBoxModelBand.height / 2 - height / 2
            text: "~"
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        Rectangle {
            id: recFreqTo
            objectName: "recFreqTo"
            x: txtSpace.x + txtSpace.width + 5 * KitTheme.widthScale
            y: recFreqFrom.y
            width: 85 * KitTheme.widthScale
            height: baseSmallButtonHeight
            color: "transparent"
            clip: true
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale
            enabled: !rangeLocked

            CustomGiveFocusOnCompleteTextInput {
                id: txtFreqTo
                objectName: "txtFreqTo"
                activeFocusOnTab: true
                property string prevTextTo: ""
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: rangeLocked ? KitTheme.disabledColor : baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                maximumLength: 10
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                onActiveFocusChanged: if (activeFocus) prevTextTo = text
                onEditingFinished: recMainQuickCheck.finishTo()
            }
        }
    }

    Rectangle {
        id: maximumChannels
        y: frequencyRange.y + frequencyRange.height + 5 * KitTheme.heightScale
        width: 520 * KitTheme.widthScale
        height: baseSmallButtonHeight
        color: "transparent"

        Text {
            id: txtMaximumChannels
            text: qsTr("Number of Open Channels")
            x: 14 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        Rectangle {
            id: recMaximumChannels
            x: recFreqFrom.x
            anchors.verticalCenter: parent.verticalCenter
            width: 85 * KitTheme.widthScale
            height: baseSmallButtonHeight
            color: "transparent"
            clip: true
            border.color: KitTheme.frameColor
            border.width: 1 * KitTheme.widthScale

            CustomGiveFocusOnCompleteTextInput {
                id: txtInputMaximumChannels
                objectName: "txtInputMaximumChannels"
                anchors.fill: parent
                anchors.leftMargin: 5 * KitTheme.widthScale
                enabled: false
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                validator: IntValidator { bottom: 0; top: 9999 }
            }
        }
    }

    KitTextButton {
        id: calculate
        objectName: "calculate"
        text: recMainQuickCheck.calculating ? qsTr("Stop") : qsTr("Calculate")
        x: recMainQuickCheck.width - width - 14 * KitTheme.widthScale
        y: frequencyRange.y + (frequencyRange.height - height) / 2
        enabled: false
        textObjectName: "txtCalculate"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: recMainQuickCheck.calculateClicked()
    }

    KitTextButton {
        id: closeBtn
        text: settingQML.ttCloseScreen
        objectName: "closeBtn"
        x: recMainQuickCheck.width - width - 14 * KitTheme.widthScale
        y: maximumChannels.y + (maximumChannels.height - height) / 2
        borderColor: KitTheme.frameColor
        textObjectName: "txtClose"
        // Centred across the whole button, as the text of the buttons around it.
        label.width: width
        label.horizontalAlignment: Text.AlignHCenter
        onClicked: recMainQuickCheck.closeClicked()
    }

    Rectangle {
        id: waitingImage
        objectName: "waitingImage"
        anchors.centerIn: parent
        height: baseSmallRowHeight
        width: height
        color: "transparent"
        visible: false

        Controls1.BusyIndicator {
            anchors.fill: parent
            running: true
        }
    }

    // Takes every click and hover while the close question is open.
    Rectangle {
        objectName: "lockOverlay"
        anchors.fill: parent
        color: "transparent"
        visible: recMainQuickCheck.isLockScreen

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: parent.visible
        }
    }
}
