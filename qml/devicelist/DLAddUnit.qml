import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1

// The Add Unit dialog, shown in the host windowAddUnit: devices for the
// device list (mode 1) or channels for the channel list (mode 2), taken
// from the device profile library and narrowed by a frequency range. Add
// shows a wait overlay, then asks the controller 100 ms later; the wait ends
// when a screen answers the controller's unitChanged through the host's
// stopAddUnit(). Every opening clears the library choice; the count and the
// spare tick are kept.
Rectangle {
    id: recAddUnit
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // ---- Library choice ----
    property int selectingIndexManufacture: -1
    property int selectingIndexModel: -1
    property int selectingIndexBand: -1
    property int idManufacture: -1
    property int idModel: -1
    property int idBand: -1
    property string manufactureName: ""
    property string modelName: ""
    property string bandName: ""
    // ---- Mode and state ----
    property int unitOrChannel: 1
    property bool isShowingDlg: false
    // The refusals shown when the limit is reached.
    property string strOverLimitAddedDevice: qsTr("It exceeds the max number of devices")
    property string strOverLimitAddedChannel: qsTr("It exceeds the max number of channels")

    // The lists' contents, as the controller returns them.
    property var manufactureList: []
    property var modelList: []
    property var bandList: []
    property var inclusionModel: []

    color: KitTheme.panelColor
    radius: 3

    // ---- Texts ----
    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Opening and layout ----
    function openDialog() {
        recBackup.visible = unitOrChannel !== 1
        recInclusionMain.visible = unitOrChannel === 1
        recInclusionCombobox.text = ""
        recInclusionCombobox.inclusionGroupID = settingQML.notUsingValue
        inclusionModel = appController.inclusionList()
        reset()
        updateUI()
    }

    // Forgets the library choice, here and in the saved choice.
    function reset() {
        selectingIndexManufacture = -1
        selectingIndexModel = -1
        selectingIndexBand = -1
        settingQML.indexManufactureSelected = -1
        settingQML.indexModelSelected = -1
        settingQML.indexBandSelected = -1
        idManufacture = -1
        idModel = -1
        idBand = -1
        settingQML.idManufactureSelected = -1
        settingQML.idModelSelected = -1
        settingQML.idBandSelected = -1
        manufactureName = ""
        modelName = ""
        bandName = ""
        settingQML.nameManufactureSelected = ""
        settingQML.nameModelSelected = ""
        settingQML.nameBandSelected = ""
        manufactureList = appController.getManufacture()
        modelList = []
        bandList = []
    }

    function setSectionsVisible(expanded) {
        profilerBtn.visible = expanded
        frequency.visible = expanded
        deviceLibrary.visible = expanded
        activeDevice.visible = expanded
        addUnit.visible = expanded
        btnCancel.visible = expanded
        recBackup.visible = expanded && unitOrChannel !== 1
        recInclusionMain.visible = expanded && unitOrChannel === 1
    }

    // Folded to the title bar; the host window takes windowHeight.
    property bool isCollapsed: false
    readonly property real windowHeight: isCollapsed ? titleBar.height : addUnitHeightDefault

    // Expanded, idle, centred on the main window's screen.
    function updateUI() {
        isCollapsed = false
        setSectionsVisible(true)
        addUnit.enabled = false
        var i = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        var sx = appController.getPosXOfSelectedScreen(i)
        var sy = appController.getPosYOfSelectedScreen(i)
        var sw = appController.getWidthOfSelectedScreen(i)
        var sh = appController.getHeightOfSelectedScreen(i)
        windowAddUnit.x = sx + sw / 2 - windowAddUnit.width / 2
        windowAddUnit.y = sy + sh / 2 - windowAddUnit.height / 2
    }

    function toggleCollapse() {
        isCollapsed = !isCollapsed
        setSectionsVisible(!isCollapsed)
    }

    // ---- Counts and capacity ----
    function countValue() {
        var text = tfieldActiveDevices.text.trim()
        return text === "" ? 0 : Number(text)
    }

    function remainingCapacity() {
        if (unitOrChannel === 1)
            return appController.maxNUMBEROFDEVICE() - appController.numberDeviceOnDeviceList()
        return appController.maxNUMBEROFCHANNEL() - appController.numberChannelOnChannelList()
    }

    // Whether Add may be pressed: a band, a count above 0 and, for
    // channels, a model other than the charger (which adds no channel).
    function ruleR() {
        if (selectingIndexBand === -1 || tfieldActiveDevices.text.trim() === "" || countValue() <= 0)
            return false
        if (unitOrChannel !== 1 && appController.isChargerType(modelName))
            return false
        return true
    }

    function capacityCheck() {
        var capacity = remainingCapacity()
        if (capacity <= 0) {
            addUnit.enabled = false
            return
        }
        if (countValue() > capacity)
            tfieldActiveDevices.text = String(capacity)
        // An empty field is left to the Add flow, which then adds nothing.
        if (selectingIndexBand !== -1)
            addUnit.enabled = unitOrChannel === 1 || !appController.isChargerType(modelName)
    }

    function increaseActiveDevices() {
        var n = countValue()
        if (n >= tfieldActiveDevices.max)
            return
        tfieldActiveDevices.text = String(n + 1)
        capacityCheck()
    }

    function reduceActiveDevices() {
        var n = countValue()
        if (n <= tfieldActiveDevices.min)
            return
        tfieldActiveDevices.text = String(n - 1)
        capacityCheck()
    }

    // ---- Add flow ----
    function pressAdd() {
        addUnit.enabled = false
        if (waitingAddUnit.visible)
            return
        waitingAddUnit.visible = true
        tmAddUnit.start()
    }

    function runAdd() {
        var count = countValue()
        if (selectingIndexBand === -1 || tfieldActiveDevices.text.trim() === "" || !(count > 0)) {
            stopAddUnit()
            return
        }
        var capacity = remainingCapacity()
        if (unitOrChannel !== 1 && appController.isChargerType(modelName)) {
            stopAddUnit()
            return
        }
        if (count > capacity) {
            stopAddUnit()
            showOverLimit(capacity)
            return
        }
        // The controller adds through the current tab: devices only on the
        // Device List tab, channels only on the Frequency Coordination tab.
        var tabForMode = unitOrChannel === 1 ? 0 : 1
        if (settingQML.currentTabSelect !== tabForMode) {
            console.log("DLAddUnit: mode " + unitOrChannel + " does not match tab " + settingQML.currentTabSelect
                        + ", nothing added")
            stopAddUnit()
            return
        }
        var backup = unitOrChannel !== 1 && checkBoxBackup.checked
        appController.addUnitRequest(idManufacture, idModel, idBand, manufactureName, modelName, bandName,
                                     recInclusionCombobox.inclusionGroupID, recInclusionCombobox.text.trim(),
                                     backup, count)
    }

    function showOverLimit(capacity) {
        isShowingDlg = true
        var message = unitOrChannel === 1 ? strOverLimitAddedDevice : strOverLimitAddedChannel
        var box = boxes.open(messageDialog, recAddUnit, settingQML.ttError, message, function () {
            tfieldActiveDevices.text = String(Math.max(0, Math.floor(capacity)))
            addUnit.enabled = capacity !== 0
            isShowingDlg = false
        }, null)
        box.objectName = "overLimitBox"
    }

    KitBoxOpener {
        id: boxes
    }

    function stopAddUnit() {
        waitingAddUnit.visible = false
        tmEnable.start()
    }

    // ---- Frequency range ----
    // A text that is no finite number counts as empty.
    function freqOf(text) {
        var t = String(text).trim()
        if (t === "")
            return NaN
        var v = Number(t)
        return isFinite(v) ? v : NaN
    }

    function checkInputFromToFrequencyRange(fromValue, toValue) {
        return !(fromValue >= toValue)
    }

    function applyFilter() {
        var from = freqOf(txtInputFromFrequency.text)
        var to = freqOf(txtInputToFrequency.text)
        var exclusion = checkBoxExclusion.checked
        var hasFrom = !isNaN(from), hasTo = !isNaN(to)
        if (hasFrom && hasTo) {
            if (checkInputFromToFrequencyRange(from, to))
                appController.filterDataBaseExclusion(from, to, exclusion)
        } else if (hasFrom) {
            appController.filterDataBaseExclusion(from, 2000, exclusion)
        } else if (hasTo) {
            appController.filterDataBaseExclusion(150, to, exclusion)
        } else {
            appController.filterDataBaseExclusion(150, 2000, exclusion)
        }
    }

    function finishFrequencyEdit(isFrom) {
        if (isShowingDlg)
            return
        var own = isFrom ? txtInputFromFrequency : txtInputToFrequency
        var other = isFrom ? txtInputToFrequency : txtInputFromFrequency
        var value = freqOf(own.text)
        if (isNaN(value)) {
            own.text = ""
        } else {
            var corrected = appController.correctFreqByStep(value, true, isFrom)
            own.text = settingQML.formatStrFrequency(corrected)
            var otherValue = freqOf(other.text)
            if (!isNaN(otherValue)) {
                if (isFrom ? corrected > otherValue : otherValue > corrected) {
                    own.text = settingQML.formatStrFrequency(otherValue)
                    other.text = settingQML.formatStrFrequency(corrected)
                }
            } else if (isFrom) {
                other.text = settingQML.formatStrFrequency(appController.getFreqEndValid(idManufacture, idModel, idBand))
            } else {
                other.text = settingQML.formatStrFrequency(appController.getFreqStartValid(idManufacture, idModel, idBand))
            }
        }
        applyFilter()
        reset()
    }

    function toggleExclusion() {
        checkBoxExclusion.forceActiveFocus()
        checkBoxExclusion.checked = !checkBoxExclusion.checked
        applyFilter()
    }

    // ---- Library ----
    function clearManufacturerLevel() {
        selectingIndexManufacture = -1
        settingQML.indexManufactureSelected = -1
        idManufacture = -1
        manufactureName = ""
        settingQML.idManufactureSelected = -1
        settingQML.nameManufactureSelected = ""
    }

    function clearModelLevel() {
        selectingIndexModel = -1
        settingQML.indexModelSelected = -1
        idModel = -1
        modelName = ""
        settingQML.idModelSelected = -1
        settingQML.nameModelSelected = ""
    }

    function clearBandLevel() {
        selectingIndexBand = -1
        settingQML.indexBandSelected = -1
        idBand = -1
        bandName = ""
        settingQML.idBandSelected = -1
        settingQML.nameBandSelected = ""
    }

    function chooseManufacturer(index) {
        var record = manufactureList[index]
        selectingIndexModel = -1
        selectingIndexBand = -1
        selectingIndexManufacture = index
        settingQML.indexManufactureSelected = index
        settingQML.indexModelSelected = -1
        settingQML.indexBandSelected = -1
        idManufacture = record.manufactureID
        manufactureName = record.manufactureName
        settingQML.idManufactureSelected = idManufacture
        settingQML.nameManufactureSelected = manufactureName
        settingQML.nameModelSelected = ""
        settingQML.nameBandSelected = ""
        modelList = modelsOffered(idManufacture)
        bandList = []
        addUnit.enabled = false
    }

    // The models of a manufacturer the dialog offers: in channel mode only
    // those with channels (the charger has none).
    function modelsOffered(manufactureID) {
        var all = appController.getModel(manufactureID)
        if (unitOrChannel === 1 || !all)
            return all
        var offered = []
        for (var i = 0; i < all.length; ++i) {
            if (!appController.isChargerType(all[i].modelName))
                offered.push(all[i])
        }
        return offered
    }

    function chooseModel(index) {
        var record = modelList[index]
        selectingIndexBand = -1
        selectingIndexModel = index
        settingQML.indexModelSelected = index
        settingQML.indexBandSelected = -1
        idModel = record.modelID
        modelName = record.modelName
        settingQML.idModelSelected = idModel
        settingQML.nameModelSelected = modelName
        settingQML.nameBandSelected = ""
        bandList = appController.getBand(idManufacture, idModel)
        addUnit.enabled = false
    }

    function chooseBand(index) {
        var record = bandList[index]
        selectingIndexBand = index
        settingQML.indexBandSelected = index
        idBand = record.bandID
        bandName = record.bandName
        settingQML.idBandSelected = idBand
        settingQML.nameBandSelected = bandName
        var capacity = remainingCapacity()
        if (capacity > 0 && countValue() === 0)
            tfieldActiveDevices.text = "1"
        addUnit.enabled = capacity > 0 && ruleR()
    }

    function indexById(list, key, id) {
        for (var i = 0; i < list.length; ++i) {
            if (list[i][key] === id)
                return i
        }
        return -1
    }

    // After the library changed: each level from `level` down (0
    // manufacturer, 1 model, 2 band) is reloaded and keeps the record it
    // had, found by its id; a level whose record is gone is cleared with
    // the levels below it, and Add with it.
    function restoreLevels(level) {
        var lost = false
        if (level <= 0) {
            manufactureList = appController.getManufacture()
            var m = idManufacture === -1 ? -1 : indexById(manufactureList, "manufactureID", idManufacture)
            if (m < 0) {
                lost = idManufacture !== -1
                clearManufacturerLevel()
            } else {
                selectingIndexManufacture = m
                settingQML.indexManufactureSelected = m
                manufactureName = manufactureList[m].manufactureName
                settingQML.nameManufactureSelected = manufactureName
            }
        }
        if (level <= 1) {
            modelList = idManufacture === -1 ? [] : modelsOffered(idManufacture)
            var mo = idModel === -1 || selectingIndexManufacture === -1 ? -1 : indexById(modelList, "modelID", idModel)
            if (mo < 0) {
                lost = lost || idModel !== -1 && selectingIndexModel !== -1
                clearModelLevel()
            } else {
                selectingIndexModel = mo
                settingQML.indexModelSelected = mo
                modelName = modelList[mo].modelName
                settingQML.nameModelSelected = modelName
            }
        }
        if (level <= 2) {
            bandList = idModel === -1 ? [] : appController.getBand(idManufacture, idModel)
            var b = idBand === -1 || selectingIndexModel === -1 ? -1 : indexById(bandList, "bandID", idBand)
            if (b < 0) {
                lost = lost || selectingIndexBand !== -1
                clearBandLevel()
            } else {
                selectingIndexBand = b
                settingQML.indexBandSelected = b
                bandName = bandList[b].bandName
                settingQML.nameBandSelected = bandName
            }
        }
        if (lost || selectingIndexBand === -1)
            addUnit.enabled = false
        frameManufacturer.list.positionViewAtIndex(Math.max(0, selectingIndexManufacture), ListView.Beginning)
        frameModel.list.positionViewAtIndex(Math.max(0, selectingIndexModel), ListView.Beginning)
        frameBand.list.positionViewAtIndex(Math.max(0, selectingIndexBand), ListView.Beginning)
    }

    // ---- Inclusions ----
    function chooseInclusion(index) {
        var record = inclusionModel[index]
        recInclusionCombobox.text = record.name
        recInclusionCombobox.inclusionGroupID = record.id
        recInclusionCombobox.close()
    }

    function openNewInclusion() {
        recInclusionCombobox.close()
        windowAddUnit_Inclusions.visible = true
        windowAddUnit_Inclusions.raise()
        windowAddUnit_Inclusions.requestActivate()
    }

    function reloadInclusions() {
        inclusionModel = appController.inclusionList()
        var id = recInclusionCombobox.inclusionGroupID
        if (id !== settingQML.notUsingValue && indexById(inclusionModel, "id", id) < 0) {
            recInclusionCombobox.text = ""
            recInclusionCombobox.inclusionGroupID = settingQML.notUsingValue
        }
    }

    function openProfiles() {
        windowAddUnit_DeviceProfiles.visible = true
        windowAddUnit_DeviceProfiles.raise()
        windowAddUnit_DeviceProfiles.requestActivate()
    }

    onVisibleChanged: if (visible) openDialog()
    Component.onCompleted: {
        manufactureList = appController.getManufacture()
        inclusionModel = appController.inclusionList()
    }

    Connections {
        target: appController
        function onUnitChanged() { console.log("DLAddUnit: unitChanged") }
        function onModelProfileChanged() {
            recAddUnit.manufactureList = appController.getManufacture()
            var m = recAddUnit.indexById(recAddUnit.manufactureList, "manufactureID", recAddUnit.idManufacture)
            if (m >= 0) {
                recAddUnit.selectingIndexManufacture = m
                settingQML.indexManufactureSelected = m
            }
        }
        function onManufactureListChanged() { recAddUnit.restoreLevels(0) }
        function onModelListChanged() { recAddUnit.restoreLevels(1) }
        function onBandListChanged() { recAddUnit.restoreLevels(2) }
        function onInclusionItemChanged() { recAddUnit.reloadInclusions() }
    }

    Timer {
        id: tmAddUnit
        objectName: "tmAddUnit"
        interval: 100
        repeat: false
        onTriggered: recAddUnit.runAdd()
    }

    Timer {
        id: tmEnable
        objectName: "tmEnable"
        interval: 100
        repeat: false
        onTriggered: {
            addUnit.enabled = recAddUnit.ruleR()
        }
    }

    Component {
        id: messageDialog
        DLMessage {}
    }

    // A row of the three library lists; the list frame's level says which
    // record kind it shows (0 manufacturer, 1 model, 2 band). Out-of-range records
    // take no room.
    Component {
        id: libraryRow
        KitMenuEntry {
            id: row
            readonly property int level: ListView.view ? ListView.view.parent.level : 0
            highlighted: index === (level === 0 ? recAddUnit.selectingIndexManufacture
                                                         : level === 1 ? recAddUnit.selectingIndexModel
                                                                       : recAddUnit.selectingIndexBand)
            objectName: ["manufacturerRow", "modelRow", "bandRow"][level] + index
            width: ListView.view ? ListView.view.width : 0
            height: visible ? 24 * KitTheme.heightScale : 0
            visible: modelData.isInFrequencyRange === true
            baseColor: highlighted ? KitTheme.menuHoverColor : "transparent"
            hoverColor: baseColor
            bodyRadius: 0
            text: row.level === 0 ? modelData.manufactureName
                                  : row.level === 1 ? modelData.modelName
                                                    : (modelData.bandName === "" ? "----" : modelData.bandName)
            ownLabel: true
            textColor: row.highlighted ? KitTheme.chosenTextColor : baseTextColor
            textLeftPadding: 10 * KitTheme.widthScale
            onClicked: {
                row.forceActiveFocus()
                if (row.level === 0)
                    recAddUnit.chooseManufacturer(index)
                else if (row.level === 1)
                    recAddUnit.chooseModel(index)
                else
                    recAddUnit.chooseBand(index)
            }
        }
    }

    // ---- Title bar ----
    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: recAddUnit.unitOrChannel === 1 ? settingQML.windowName_AddDevice : settingQML.windowName_AddChannel
        objectName: "titleBar"
        width: recAddUnit.width
        radius: recAddUnit.radius
        rowSpansRadius: true
        squareCloseIcon: false
        closeObjectName: "imgMonitorSettingCloseButton"
        foldable: true
        folded: recAddUnit.isCollapsed
        foldObjectName: "imgAddDeviceMinimizeButton"
        foldWidth: height / 2
        foldHeight: height / 2
        foldOnWholePixel: false
        hostWindow: windowAddUnit
        dragAreaObjectName: "dragArea"
        onCloseClicked: windowAddUnit.visible = false
        onFoldClicked: recAddUnit.toggleCollapse()
    }

    // ---- Profile button ----
    KitTextButton {
        id: profilerBtn
        text: qsTr("Profile")
        objectName: "profilerBtn"
        anchors.top: titleBar.bottom
        anchors.topMargin: 20 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.rightMargin: 14 * KitTheme.widthScale
        borderColor: KitTheme.frameColor
        border.width: 1
        radius: 3
        onClicked: recAddUnit.openProfiles()
    }

    // ---- Frequency range ----
    Item {
        id: frequency
        objectName: "frequency"
        width: recAddUnit.width
        height: baseButtonHeight + 10 * KitTheme.heightScale
        y: profilerBtn.y + profilerBtn.height / 2 + 10 * KitTheme.heightScale - height / 2

        KitLabel {
            id: txtLabelFrequency
            text: qsTr("Frequency Range")
            x: 14 * KitTheme.widthScale
            height: baseButtonHeight
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            id: recInputFromFrequencyTextbox
            objectName: "recInputFromFrequencyTextbox"
            anchors.left: txtLabelFrequency.right
            anchors.leftMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            width: 60 * KitTheme.widthScale
            height: baseButtonHeight
            color: KitTheme.selectorColor
            radius: 3

            CustomGiveFocusOnCompleteTextInput {
                activeFocusOnTab: true
                id: txtInputFromFrequency
                objectName: "txtInputFromFrequency"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 10
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                selectByMouse: true
                clip: true
                onActiveFocusChanged: if (!activeFocus) recAddUnit.finishFrequencyEdit(true)
            }
        }

        KitLabel {
            id: txtFromToSeparator
            text: "-"
            anchors.left: recInputFromFrequencyTextbox.right
            anchors.leftMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: recInputFromFrequencyTextbox.verticalCenter
            width: 15 * KitTheme.widthScale
            height: 15 * KitTheme.heightScale
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            id: recInputToFrequencyTextbox
            objectName: "recInputToFrequencyTextbox"
            anchors.left: txtFromToSeparator.right
            anchors.leftMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            width: 60 * KitTheme.widthScale
            height: baseButtonHeight
            color: KitTheme.selectorColor
            radius: 3

            CustomGiveFocusOnCompleteTextInput {
                activeFocusOnTab: true
                id: txtInputToFrequency
                objectName: "txtInputToFrequency"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 10
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                selectByMouse: true
                clip: true
                onActiveFocusChanged: if (!activeFocus) recAddUnit.finishFrequencyEdit(false)
            }
        }

        Item {
            id: recLabelMHZ
            anchors.left: recInputToFrequencyTextbox.right
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * KitTheme.widthScale
            height: baseButtonHeight

            KitLabel {
                id: txtFrequencyUnitLabel
                x: 5 * KitTheme.widthScale
                height: parent.height
                text: "MHz"
            }
        }

        Item {
            id: recExclusionCell
            anchors.left: recLabelMHZ.right
            anchors.leftMargin: 10 * KitTheme.widthScale + txtFrequencyUnitLabel.width
            anchors.verticalCenter: parent.verticalCenter
            width: 75 * KitTheme.widthScale
            height: baseButtonHeight

            KitCheckMark {
                id: checkBoxExclusion
                objectName: "checkBoxExclusion"
                accessibleName: txtLabelExclusions.text
                markObjectName: "imgCheckBoxExclusion"
                x: 10 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                height: 14 * KitTheme.heightScale
                border.width: 1
                onClicked: recAddUnit.toggleExclusion()
            }

            Text {
                id: txtLabelExclusions
                text: qsTr("Exclusions")
                anchors.left: checkBoxExclusion.right
                anchors.leftMargin: 5 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
            }
        }
    }

    // ---- Library ----
    Item {
        id: deviceLibrary
        objectName: "deviceLibrary"
        anchors.top: frequency.bottom
        anchors.topMargin: 20 * KitTheme.heightScale
        width: recAddUnit.width
        height: 240 * KitTheme.heightScale

        readonly property real columnWidth: (width - 48 * KitTheme.widthScale) / 3

        Text {
            id: txtManufacturer
            text: qsTr("Manufacturer")
            x: 14 * KitTheme.widthScale
            color: KitTheme.secondaryTextColor
            font.bold: true
            font.pixelSize: KitTheme.normalFontSize
        }

        Text {
            id: txtModel
            text: qsTr("Model")
            x: 14 * KitTheme.widthScale + deviceLibrary.columnWidth + 10 * KitTheme.widthScale
            color: KitTheme.secondaryTextColor
            font.bold: true
            font.pixelSize: KitTheme.normalFontSize
        }

        Text {
            id: txtBand
            text: qsTr("Band")
            x: 14 * KitTheme.widthScale + 2 * (deviceLibrary.columnWidth + 10 * KitTheme.widthScale)
            color: KitTheme.secondaryTextColor
            font.bold: true
            font.pixelSize: KitTheme.normalFontSize
        }

        DLLibraryList {
            id: frameManufacturer
            // Which record kind the rows show (see libraryRow).
            property int level: 0
            x: txtManufacturer.x
            y: txtManufacturer.height + 5 * KitTheme.heightScale
            width: deviceLibrary.columnWidth
            height: deviceLibrary.height - y
            radius: 5
            border.width: 1
            listObjectName: "lvDeviceList"
            listMargins: 2
            handleSize: 12
            boundsBehavior: Flickable.StopAtBounds
            model: recAddUnit.manufactureList
            delegate: libraryRow
        }

        DLLibraryList {
            id: frameModel
            // Which record kind the rows show (see libraryRow).
            property int level: 1
            x: txtModel.x
            y: frameManufacturer.y
            width: deviceLibrary.columnWidth
            height: frameManufacturer.height
            radius: 5
            border.width: 1
            listObjectName: "lvModelList"
            listMargins: 2
            handleSize: 12
            boundsBehavior: Flickable.StopAtBounds
            model: recAddUnit.modelList
            delegate: libraryRow
        }

        DLLibraryList {
            id: frameBand
            // Which record kind the rows show (see libraryRow).
            property int level: 2
            x: txtBand.x
            y: frameManufacturer.y
            width: deviceLibrary.columnWidth
            height: frameManufacturer.height
            radius: 5
            border.width: 1
            listObjectName: "lvBandList"
            listMargins: 2
            handleSize: 12
            boundsBehavior: Flickable.StopAtBounds
            model: recAddUnit.bandList
            delegate: libraryRow
        }
    }

    // ---- Number of units ----
    Item {
        id: activeDevice
        objectName: "activeDevice"
        anchors.top: deviceLibrary.bottom
        width: recAddUnit.width
        height: 50 * KitTheme.heightScale
        clip: true

        Rectangle {
            id: editControl
            objectName: "editControl"
            width: 56 * KitTheme.widthScale
            height: 30 * KitTheme.heightScale
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 14 * KitTheme.widthScale
            color: KitTheme.entryColor
            border.color: KitTheme.inkColor
            border.width: 1
            radius: 2

            CustomGiveFocusOnCompleteTextInput {
                id: tfieldActiveDevices
                objectName: "tfieldActiveDevices"
                property int min: 1
                property int max: 100
                x: 5 * KitTheme.widthScale
                width: editControl.width * 2 / 3 - x
                height: editControl.height
                verticalAlignment: TextInput.AlignVCenter
                text: "1"
                color: KitTheme.inkColor
                font.pixelSize: KitTheme.normalFontSize
                selectByMouse: true
                validator: RegExpValidator { regExp: /^([1-9][0-9]{0,1}|100)$/ }
                onActiveFocusChanged: if (!activeFocus) recAddUnit.capacityCheck()
            }

            DLAddUnitStepButton {
                id: recIncreaseActiveDevices
                objectName: "recIncreaseActiveDevices"
                x: editControl.width * 2 / 3
                y: 0
                width: editControl.width / 3
                height: editControl.height / 2
                source: "qrc:/resource/Triangle_Up.png"
                arrowObjectName: "recIncreaseActiveDevicesArrow"
                timerObjectName: "tmIncreaseActiveDevices"
                onStep: recAddUnit.increaseActiveDevices()
            }
            DLAddUnitStepButton {
                id: recReduceActive
                objectName: "recReduceActive"
                x: editControl.width * 2 / 3
                y: editControl.height / 2
                width: editControl.width / 3
                height: editControl.height / 2
                source: "qrc:/resource/Triangle.png"
                up: false
                arrowObjectName: "recReduceActiveArrow"
                timerObjectName: "tmReduceActiveDevices"
                onStep: recAddUnit.reduceActiveDevices()
            }
        }

        Text {
            id: activeLabel
            text: recAddUnit.unitOrChannel === 1 ? qsTr("Active Devices") : qsTr("Active Channels")
            objectName: "activeLabel"
            anchors.right: editControl.left
            anchors.rightMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.baseTextColor
            font.pixelSize: KitTheme.normalFontSize
        }
    }

    // ---- Spare channel ----
    Item {
        id: recBackup
        objectName: "recBackup"
        x: 14 * KitTheme.widthScale
        anchors.top: deviceLibrary.bottom
        anchors.topMargin: 10 * KitTheme.heightScale
        width: 200 * KitTheme.widthScale
        height: baseSmallRowHeight
        visible: false

        KitCheckMark {
            id: checkBoxBackup
            objectName: "checkBoxBackup"
            accessibleName: txtLabelBackup.text
            markObjectName: "imgcheckBoxBackup"
            x: 10 * KitTheme.widthScale
            y: baseButtonHeight / 2 - height / 2
            height: 14 * KitTheme.heightScale
            border.width: 1
            togglesItself: true

            // The hint only: clicks go through to the box.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                onEntered: settingQML.setNaviWindow(settingQML.naviBackupcheckBoxEng)
                onExited: settingQML.setNaviddefault()
            }
        }

        KitLabel {
            id: txtLabelBackup
            text: qsTr("Spare Channel")
            anchors.left: checkBoxBackup.right
            anchors.leftMargin: 5 * KitTheme.widthScale
            height: baseButtonHeight
        }
    }

    // ---- Inclusion group ----
    Item {
        id: recInclusionMain
        objectName: "recInclusionMain"
        x: 14 * KitTheme.widthScale
        anchors.top: deviceLibrary.bottom
        anchors.topMargin: 5 * KitTheme.heightScale
        width: 245 * KitTheme.widthScale
        height: 3 * baseSmallButtonHeight

        KitLabel {
            id: txtInclusionLabel
            text: qsTr("Inclusion Group")
            width: parent.width
            height: parent.height / 3
        }

        KitDropDown {
            id: recInclusionCombobox
            lastEntryText: qsTr("New Inclusion")
            objectName: "recInclusionCombobox"

            // notUsingValue (-1) until a group is chosen
            property int inclusionGroupID: -1

            // Where a box of the given size centred by anchors has its
            // middle (anchors centre on whole pixels).
            function anchorCentre(size) {
                return Math.floor(size) % 2 ? (size + 1) / 2 : size / 2
            }

            y: txtInclusionLabel.height + 2
            width: parent.width
            height: parent.height / 3
            color: hovered ? KitTheme.hoverColor : KitTheme.panelColor
            border.width: 1
            radius: 2
            clip: true
            tracksHover: true
            textObjectName: "txtInclusionCombobox"
            label.width: width - labelX - 20 * KitTheme.widthScale
            label.height: height
            label.elide: Text.ElideRight
            arrowSource: "qrc:/resource/Triangle.png"
            arrowSize: Math.min(17 * KitTheme.widthScale, height - 4) * 0.6
            // Where the arrow sat centred in a 17 wide box 2 from the right
            // edge, centred to a whole pixel as anchors do.
            arrowRightMargin: 2 + 17 * KitTheme.widthScale - arrowSize - (anchorCentre(17 * KitTheme.widthScale) - anchorCentre(arrowSize))
            menuObjectName: "menuInclusion"
            popupColor: KitTheme.entryColor
            listObjectName: "lvComboboxPopupInclusion"
            model: recAddUnit.inclusionModel
            textRole: "name"
            entryObjectName: "inclusionRow"
            entryTextX: 2
            entriesTakeFocus: true
            lastEntryObjectName: "recNewInclusion"
            lastEntryHeight: baseSmallRowHeight
            onPicked: recAddUnit.chooseInclusion(index)
            onLastEntryPicked: recAddUnit.openNewInclusion()
        }
    }

    // ---- Add and Close ----
    KitTextButton {
        id: btnCancel
        text: settingQML.ttCloseScreen
        objectName: "btnCancel"
        width: 60 * KitTheme.widthScale
        anchors.right: parent.right
        anchors.rightMargin: 14 * KitTheme.widthScale
        anchors.top: addUnit.top
        borderColor: KitTheme.frameColor
        border.width: 1
        radius: 3
        onClicked: windowAddUnit.close()
    }

    KitTextButton {
        id: addUnit
        text: qsTr("Add")
        objectName: "addUnit"
        width: 60 * KitTheme.widthScale
        anchors.right: btnCancel.left
        anchors.rightMargin: 14 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        enabled: false
        disabledTextColor: KitTheme.disabledLabelColor
        border.width: 1
        radius: 3
        areaObjectName: "maAddUnit"
        onClicked: recAddUnit.pressAdd()
    }

    // ---- Wait overlay and blocking layers ----
    Rectangle {
        id: waitingAddUnit
        objectName: "waitingAddUnit"
        visible: false
        anchors.centerIn: parent
        width: 200 * KitTheme.widthScale
        height: 4 * baseButtonHeight
        color: "transparent"
        radius: 5

        Controls1.BusyIndicator {
            anchors.centerIn: parent
            width: parent.width
            height: baseButtonHeight
            running: waitingAddUnit.visible
        }
    }

    // While another counted window stands above this one (a message box,
    // the profile or inclusion editor), the dialog takes no clicks.
    MouseArea {
        id: modalLayer
        objectName: "modalLayer"
        anchors.fill: parent
        visible: mfBaseScreen.isShowModalWindow > 1
        hoverEnabled: visible
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    MouseArea {
        id: subWindowLayer
        objectName: "subWindowLayer"
        anchors.fill: parent
        visible: windowAddUnit_DeviceProfiles.visible || windowAddUnit_Inclusions.visible
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    MouseArea {
        id: waitingAddUnitLockedScreen
        objectName: "waitingAddUnitLockedScreen"
        anchors.fill: parent
        visible: waitingAddUnit.visible
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    // ---- Profile editor window ----
    DeviceProfilesHost {
        id: windowAddUnit_DeviceProfiles
        objectName: "windowAddUnit_DeviceProfiles"
        editorObjectName: "addUnitDeviceProfiles"
        onEditorClosed: {
            settingQML.setNaviWindow(settingQML.naviAddDeviceWindowEng)
            mfBaseScreen.isWindowName = windowAddUnit.windowsNaviName
            close()
        }
    }

    // ---- Inclusion editor window ----
    CustomModalWindow {
        id: windowAddUnit_Inclusions
        objectName: "windowAddUnit_Inclusions"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_Inclusions
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 698
        height: windowInclusionHeightDefault + 3

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                addUnitInclusionContent.item.onClosing()
            }
        }

        Rectangle {
            color: "transparent"
            x: KitTheme.isMacOS ? 0 : 3
            width: KitTheme.isMacOS ? windowAddUnit_Inclusions.width : windowAddUnit_Inclusions.width - 6
            height: KitTheme.isMacOS ? windowAddUnit_Inclusions.height : windowAddUnit_Inclusions.height - 3

            // Built on the first opening.
            HostContent {
                id: addUnitInclusionContent
                host: windowAddUnit_Inclusions
                anchors.fill: parent
                sourceComponent: Component {
                    FCInclusion {
                        readonly property var parentWindow: windowAddUnit_Inclusions
                        objectName: "idAddDevice_Inclusion"
                        anchors.fill: parent
                        visible: addUnitInclusionContent.shown
                        isFromOpenAddDevice: visible
                        onClose: if (!windowAddUnit_Inclusions.isCheckOnClosing) windowAddUnit_Inclusions.close()
                    }
                }
            }
        }
    }
}
