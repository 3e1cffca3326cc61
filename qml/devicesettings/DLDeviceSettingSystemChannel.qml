import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus
import "TypedKeyRefusal.js" as TypedKeyRefusal

// One receiver channel column of the System page (a delegate of
// rpDeviceSettingSystemSub): frequency, group, channel, name, output level,
// squelch, backup frequency, the device-wide choices (first column only) and
// the reset button, over the channel record `modelData`.
Rectangle {
    id: rxContentItem
    readonly property Setting settingQML: SharedContext.setting

    property real marginControl: width * 2 / 5
    property string group: modelData.group
    property string channel: modelData.channel
    property string groupBK: modelData.groupBackup
    property string channelBK: modelData.channelBackup
    property real freqVal: modelData.frequency
    property real freqValBK: modelData.frequencyBackup
    property string userPIN: modelData.userPIN
    property string aES256: "" + modelData.aES256
    property string rfMode: "" + modelData.rfMode
    property string receiverOutputType: "" + modelData.receiverOutputType
    property string newGroup: group
    property string newChannel: channel
    property real newFreqVal: freqVal
    property real newFreqValBK: freqValBK
    property string newGroupBK: groupBK
    property string newChannelBK: channelBK
    property bool indexGChChange: countEncrease !== 0
    // The channel record, for the functions below.
    property var channelRecord: modelData
    property int columnIndex: index
    // Texts of the level fields when they took the focus: a
    // focus pass without typing commits nothing.
    property string levelTextAtFocus: ""
    property string thresholdTextAtFocus: ""
    property int thresholdSlot: 1
    property var deviceRepeater: rpDeviceSettingSystemSub
    // RF mode and user PIN as the column was built: a user change
    // away from them asks for a transmitter sync.
    property int builtRfMode: -2
    property string builtUserPin: ""

    property Item freqInputProperty: txtInFrequencyS
    property Item btnGroupSProperty: btnGroupS
    property Item btnChannelSProperty: btnChannelS
    property Item txtInChannelNameSProperty: txtInChannelNameS
    property Item txtInReceiverLevelProperty: txtInReceiverLevel
    property Item rbAutoThresholdProperty: rbAutoThreshold
    property Item rbManualThresholdProperty: rbManualThreshold
    property Item cbbAutoThresholdSProperty: recComboboxAutoThresholdS.combo
    property Item txtInManualThresholdSProperty: txtInManualThresholdS
    property Item rbBKFrequencyONProperty: backupSection.switchOn
    property Item rbBKFrequencyOFFProperty: backupSection.switchOff
    property Item txtInFrequencyBackupSProperty: backupSection.frequencyField
    property Item btnGroupBackupSProperty: backupSection.groupButton
    property Item btnChannelBackupSProperty: backupSection.channelButton
    property Item cbbAFMeterSProperty: recComboboxAFMeterS.combo
    property Item cbbReceiverLockSProperty: recComboboxReceiverLockS.combo
    property Item cbbAntennaSProperty: recComboboxAntennaS.combo
    property Item cbbDisplayBrightnessSProperty: recComboboxDisplayBrightnessS.combo
    property Item cbbUserAccessSProperty: recComboboxUserAccessS.combo
    property Item cbbMixOutProperty: recComboboxMixOut.combo
    property Item cbbReceiverOutputTypeProperty: recComboboxReceiverOutputType.combo
    property Item cbbRFModeProperty: recComboboxRFMode.combo
    property Item txtInUserPinProperty: txtInUserPin
    property Item cbbAES256Property: recComboboxAES256.combo
    property Item resetButtonProperty: rxResetBtn
    // The reset button's frame.
    readonly property Item bgRXResetBtn: rxResetBtn.background

    // The parts of the group and channel selectors.
    readonly property Item txtGroupSChoosen: btnGroupS.face
    readonly property Item lvGroupSPopup: btnGroupS.list
    readonly property QtObject menuGroupSPopup: btnGroupS.menu
    readonly property Item txtChannelSChoosen: btnChannelS.face
    readonly property Item lvChannelSPopup: btnChannelS.list
    readonly property QtObject menuChannelSPopup: btnChannelS.menu

    // ---- Group and channel texts ----

    function isBlankMark(value) {
        var text = String(value)
        return text === "" || text === settingQML.strBlank
                || text === settingQML.defaultBlankSymbol
                || text === settingQML.strInitGroupChannelOfDevice
    }

    function isLark() {
        return isserialmode === settingQML.deviceLarkSeries
    }

    // The face of a stored group: a Lark group by its name.
    function groupFace(value) {
        if (isBlankMark(value))
            return settingQML.defaultBlankSymbol
        if (isLark()) {
            var name = settingQML.arrayGroupOfSeriLark[Number(value) - 1]
            return name === undefined ? String(value) : name
        }
        return String(value)
    }

    function channelFace(value) {
        return isBlankMark(value) ? settingQML.defaultBlankSymbol : String(value)
    }

    // 0-based group index of a menu entry or group face.
    function groupIndexOf(entry) {
        var text = String(entry).trim()
        if (isLark())
            return infoGroupSeriLark.hasOwnProperty(text) ? infoGroupSeriLark[text] : -1
        var number = Number(text)
        return isNaN(number) ? -1 : number - 1
    }

    // The group as the record stores it.
    function pendingGroupOf(entry) {
        return isLark() ? String(groupIndexOf(entry) + 1) : String(entry).trim()
    }

    function listOf(answer) {
        if (answer === undefined || answer === null || answer === "")
            return []
        var list = []
        for (var i = 0; i < answer.length; ++i)
            list.push(String(answer[i]))
        return list
    }

    function takeFrequencyForRoot() {
        indexCh = columnIndex
        freqTX = newFreqVal === -1 ? 0 : (newFreqVal === 0 ? -1 : newFreqVal)
    }

    // ---- Frequency entry ----

    function commitFrequency() {
        if (isDlgMsgShowing)
            return
        var field = txtInFrequencyS
        // Another window took the activation: the edit goes on.
        if (EditFocus.lostToAnotherWindow(field, field.Window.activeFocusItem))
            return
        var t = field.text.trim()
        if (t === settingQML.defaultBlankSymbol || t === "") {
            if (t === "")
                field.text = field.prevTextStart
            return
        }
        var modelBand = modelBandOfFirstDevice()
        var v = appController.normalizedFrequency(Number(t), false, true, modelBand)
        field.text = settingQML.formatStrFrequency(Number(v))
        newFreqVal = Number(field.text.trim())
        var g = txtGroupSChoosen.text.trim()
        if (isLark())
            channelRecord.group = g === settingQML.defaultBlankSymbol
                    ? settingQML.strBlank : String(groupIndexOf(g) + 1)
        else
            channelRecord.group = g
        channelRecord.channel = txtChannelSChoosen.text.trim()
        if (Number(field.text.trim()) !== Number(field.prevTextStart)) {
            btnGroupS.show(settingQML.defaultBlankSymbol)
            btnChannelS.show(settingQML.defaultBlankSymbol)
            btnChannelS.enabled = false
            channelRecord.group = settingQML.strBlank
            channelRecord.channel = settingQML.strBlank
            newGroup = settingQML.strBlank
            newChannel = settingQML.strBlank
        } else {
            if (isBlankMark(channelRecord.group))
                channelRecord.group = settingQML.strBlank
            if (isBlankMark(channelRecord.channel))
                channelRecord.channel = settingQML.strBlank
        }
        needApplySystem = true
        field.prevTextStart = field.text
        takeFrequencyForRoot()
    }

    // ---- Group selector ----

    function reloadGroupList() {
        lvGroupSPopup.model = listOf(appController.getListGroupOfDeviceSetting())
    }

    function clearChannelForBlankGroup() {
        newGroup = settingQML.strBlank
        newChannel = settingQML.strBlank
        lvChannelSPopup.model = [settingQML.defaultBlankSymbol]
        btnChannelS.enabled = false
        lvChannelSPopup.currentIndex = 0
        btnChannelS.show(settingQML.defaultBlankSymbol)
    }

    function chooseGroup(position, entry) {
        lvGroupSPopup.currentIndex = position
        btnGroupS.show(entry)
        if (position === 0) {
            clearChannelForBlankGroup()
        } else {
            newGroup = pendingGroupOf(entry)
            lvChannelSPopup.model = listOf(appController.getListChannelOfGroup(groupIndexOf(entry)))
            btnChannelS.enabled = true
            newChannel = settingQML.strBlank
            lvChannelSPopup.currentIndex = 0
            btnChannelS.show(settingQML.defaultBlankSymbol)
        }
        needApplySystem = true
        menuGroupSPopup.close()
    }

    function stepGroup(delta) {
        btnGroupS.needToHideFocus = false
        var target = lvGroupSPopup.currentIndex + delta
        // At either end of the list nothing is chosen.
        if (target < 0 || target > lvGroupSPopup.count - 1)
            return
        lvGroupSPopup.currentIndex = target
        processNewGroupIndex()
    }

    function processNewGroupIndex() {
        var position = lvGroupSPopup.currentIndex
        var entries = lvGroupSPopup.model
        if (position < 0 || position >= entries.length)
            return
        var entry = entries[position]
        btnGroupS.show(entry)
        if (position === 0) {
            clearChannelForBlankGroup()
        } else {
            var g = groupIndexOf(entry)
            newGroup = pendingGroupOf(entry)
            lvChannelSPopup.model = listOf(appController.getListChannelOfGroup(g))
            btnChannelS.enabled = true
            lvChannelSPopup.currentIndex = 0
            newChannel = String(appController.getMinChannelOfGroup(g))
            btnChannelS.show(newChannel)
            newFreqVal = appController.getValueFrequencyOfGroupChannel(g, Number(newChannel) - 1)
            txtInFrequencyS.text = settingQML.formatStrFrequency(newFreqVal)
            processNewChannelIndex()
        }
        needApplySystem = true
    }

    // ---- Channel selector ----

    function sameEntries(a, b) {
        if (!a || !b || a.length !== b.length)
            return false
        for (var i = 0; i < a.length; ++i) {
            if (String(a[i]) !== String(b[i]))
                return false
        }
        return true
    }

    function reloadChannelList() {
        var entries
        if (lvGroupSPopup.currentIndex === 0) {
            entries = [settingQML.defaultBlankSymbol]
        } else {
            var g = groupIndexOf(txtGroupSChoosen.text)
            entries = g < 0 ? [] : listOf(appController.getListChannelOfGroup(g))
        }
        if (!sameEntries(entries, lvChannelSPopup.model)) {
            lvChannelSPopup.model = entries
            lvChannelSPopup.currentIndex = entries.length > 0 ? 0 : -1
        }
    }

    function takeChannel(entry) {
        newChannel = String(entry).trim()
        var g = Number(newGroup) - 1
        var c = Number(newChannel) - 1
        txtInFrequencyS.text = settingQML.formatStrFrequency(
                    appController.getValueFrequencyOfGroupChannel(g, c))
        txtInFrequencyS.prevTextStart = txtInFrequencyS.text
        newFreqVal = Number(txtInFrequencyS.text.trim())
        needApplySystem = true
        takeFrequencyForRoot()
    }

    function processNewChannelIndex() {
        var position = lvChannelSPopup.currentIndex
        var entries = lvChannelSPopup.model
        if (!entries || position < 0 || position >= entries.length)
            return
        btnChannelS.show(entries[position])
        takeChannel(entries[position])
    }

    function stepChannel(delta) {
        btnChannelS.needToHideFocus = false
        var target = lvChannelSPopup.currentIndex + delta
        if (target >= 0 && target <= lvChannelSPopup.count - 1)
            lvChannelSPopup.currentIndex = target
        processNewChannelIndex()
    }

    function chooseChannel(entry) {
        btnChannelS.show(entry)
        takeChannel(entry)
        menuChannelSPopup.close()
    }

    // ---- Channel name ----

    function commitChannelName() {
        var upper = txtInChannelNameS.text.toUpperCase()
        if (txtInChannelNameS.text !== upper)
            txtInChannelNameS.text = upper
        channelRecord.channelName = upper
        if (upper === "")
            channelRecord.channelName = settingQML.strBlank
        needApplySystem = true
        indexCh = columnIndex
        channelNameTX = upper
    }

    // ---- Output level ----

    function isWren() {
        return isserialmode === settingQML.deviceWrenSeries
    }

    function isOddLevel(value) {
        return isNaN(value) || value % 2 !== 0
    }

    function commitLevel() {
        var field = txtInReceiverLevel
        if (field.text === levelTextAtFocus)
            return
        var value = Number(field.text.trim())
        // An emptied field stores 0 and shows it; the text no longer
        // follows the record once the user has set it.
        if (isNaN(value) || (isWren() && isOddLevel(value)) || field.text.trim() === "")
            field.text = "0"
        else
            field.text = field.text.trim()
        channelRecord.receiverLevel = Number(field.text.trim())
        needApplySystem = true
        levelTextAtFocus = field.text
    }

    function stepLevel(up) {
        var field = txtInReceiverLevel
        var value = Number(field.text)
        if (isWren() && isOddLevel(value)) {
            field.text = "0"
            return
        }
        if (isNaN(value))
            return
        var limit = up ? infoReceiverOut.max : infoReceiverOut.min
        if (up ? value < limit : value > limit) {
            field.text = String(up ? value + infoReceiverOut.step : value - infoReceiverOut.step)
            channelRecord.receiverLevel = Number(field.text.trim())
            needApplySystem = true
            if (isWren())
                needApply = true
            if (!field.activeFocus)
                levelTextAtFocus = field.text
        }
    }

    // ---- Squelch ----

    function writeThresholdLevel(level) {
        channelRecord.manualThresholdLevel = level
        channelRecord.manualThresholdValue = level === 0 ? 0 : 2 * level - 1
        // The tab shows the manual threshold: that is what is sent.
        channelRecord.squelchAuto = false
    }

    function twoDigits(number) {
        return number < 10 ? "0" + number : String(number)
    }

    function clampThreshold(field) {
        var number = Number(field.text.trim())
        if (field.text.trim() !== "" && number > 0 && number <= 16) {
            if (number > infoSquelchManual.max)
                field.text = String(infoSquelchManual.max)
            else if (number < infoSquelchManual.min)
                field.text = String(infoSquelchManual.min)
        }
    }

    function commitThreshold() {
        var field = txtInManualThresholdS
        if (field.text === thresholdTextAtFocus)
            return
        var t = field.text.trim()
        var number = Number(t)
        if (t !== "" && number > 0 && number <= 16) {
            clampThreshold(field)
        } else if (t !== settingQML.srcStringOff) {
            field.maximumLength = field.preValue === settingQML.srcStringOff ? 3 : 2
            field.text = field.preValue
            // Nothing usable was typed into a field that showed nothing.
            if (field.text.trim() === "") {
                thresholdTextAtFocus = field.text
                return
            }
        }
        t = field.text.trim()
        var level = t === settingQML.srcStringOff ? 0 : Number(t)
        if (level === 0) {
            field.maximumLength = 3
            field.text = settingQML.srcStringOff
        } else {
            field.text = twoDigits(level)
        }
        writeThresholdLevel(level)
        needApplySystem = true
        thresholdTextAtFocus = field.text
    }

    function thresholdKey(event) {
        var field = txtInManualThresholdS
        var t = field.text.trim()
        if (t === settingQML.srcStringOff && event.key == settingQML.valueOfKeyBackSpace) {
            field.text = ""
        } else if (event.key == settingQML.valueOfKeyF || event.key == settingQML.valueOfKeyO) {
            field.maximumLength = 3
            field.text = settingQML.srcStringOff
        } else if (event.key >= settingQML.valueOfKeyZero && event.key <= settingQML.valueOfKeyNine) {
            var number = Number(t)
            if (t !== "" && number > 0 && number <= 16) {
                clampThreshold(field)
            } else {
                field.maximumLength = 3
                field.text = ""
            }
        }
    }

    function markerSlot(text) {
        var t = text.trim()
        if (t === settingQML.srcStringOff)
            return 1
        var number = Number(t)
        // Neither "OFF" nor a number: the marker keeps its place.
        return isNaN(number) ? thresholdSlot : number + 1
    }

    function readoutOf(text) {
        var t = text.trim()
        if (t === settingQML.srcStringOff)
            return settingQML.srcStringOff
        var number = Number(t)
        if (channelRecord.manualThresholdLevel === settingQML.blankValueInt || number === 0
                || ["OF", "O", "FF", "F"].indexOf(t) >= 0 || isNaN(number))
            return "dBm"
        var entry = infoGainSquelchManual[number - 1]
        return entry === undefined ? "dBm" : entry + "dBm"
    }

    function incrThreshold() {
        var field = txtInManualThresholdS
        if (field.text === settingQML.srcStringOff) {
            field.maximumLength = 2
            writeThresholdLevel(1)
            field.text = "01"
        } else {
            var number = Number(field.text.trim())
            if (number < infoSquelchManual.max) {
                field.text = twoDigits(number + infoSquelchManual.step)
                writeThresholdLevel(Number(field.text.trim()))
            }
        }
        needApplySystem = true
        if (!field.activeFocus)
            thresholdTextAtFocus = field.text
    }

    function decrThreshold() {
        var field = txtInManualThresholdS
        var number = Number(field.text.trim())
        if (number > 1) {
            field.maximumLength = 2
            field.text = twoDigits(number - infoSquelchManual.step)
            writeThresholdLevel(Number(field.text.trim()))
        } else {
            field.maximumLength = 3
            field.text = settingQML.srcStringOff
            writeThresholdLevel(0)
        }
        needApplySystem = true
        if (!field.activeFocus)
            thresholdTextAtFocus = field.text
    }

    function modelBandOfFirstDevice() {
        var devices = rpDeviceSettingSystem.model
        var first = devices && devices.length > 0 ? devices[0] : null
        return first ? appController.modelBandKey(String(first.modelName), String(first.bandName)) : ""
    }

    // ---- User PIN ----

    function normaliseUserPin() {
        var field = txtInUserPin
        field.text = field.text.trim()
        var n = Number(field.text)
        if (!isNaN(n)) {
            if (n === 0)
                field.text = "0000"
            else if (n < 10)
                field.text = "000" + n
            else if (n < 100)
                field.text = "00" + n
            else if (n < 1000)
                field.text = "0" + n
        }
        if (channelRecord.userPIN !== field.text.trim()) {
            channelRecord.userPIN = field.text.trim()
            needApplySystem = true
        }
        // A PIN other than the one the column was built with asks
        // for a transmitter sync on a Lark System apply.
        if (field.text.trim() !== builtUserPin)
            isChangeModeOrPin = true
    }

    // ---- Reset to default ----

    function resetReceiver() {
        var receiver = Number(txtRXNumber.text.trim()) - 1
        appController.resetRX(receiver)
        needApplySystem = true
        indexRXReset = indexRXReset !== -1 ? 2 : receiver
        var lowest = settingQML.formatStrFrequency(
                    Number(appController.getMinValidFreq(modelBandOfFirstDevice())))
        newGroup = settingQML.strBlank
        newChannel = settingQML.strBlank
        channelRecord.group = settingQML.strBlank
        channelRecord.channel = settingQML.strBlank
        newFreqVal = Number(lowest)
        txtInFrequencyS.text = lowest
        btnGroupS.show(settingQML.defaultBlankSymbol)
        btnChannelS.show(settingQML.defaultBlankSymbol)
        channelRecord.channelName = ""
        txtInChannelNameS.text = ""
        channelRecord.receiverLevel = 0
        txtInReceiverLevel.text = "0"
        channelRecord.manualThresholdLevel = 1
        channelRecord.manualThresholdValue = 1
        txtInManualThresholdS.maximumLength = 2
        txtInManualThresholdS.text = "01"
        backupSection.resetBackup(lowest)
        channelRecord.afMeter = 0
        recComboboxAFMeterS.face.text = infoAFMeter[0]
        deviceRepeater.indexReceiverLock = 0
        deviceRepeater.indexAntena = 0
        deviceRepeater.indexBrightness = 1
        deviceRepeater.indexUserAccess = 0
        deviceRepeater.indexMixOut = 0
        channelRecord.aES256 = 0
        recComboboxAES256.face.text = infoAES256[0]
        channelRecord.rfMode = 0
        recComboboxRFMode.face.text = infoRFmode[0]
        channelRecord.receiverOutputType = 1
        recComboboxReceiverOutputType.face.text = infoReceiverOutputType[1]
        // The controller's reset has just written the template's PIN.
        txtInUserPin.text = channelRecord.userPIN
    }

    // ---- Refresh after a group/channel index change ----

    function refreshGroupChannelTexts() {
        btnGroupS.show(groupFace(channelRecord.group))
        btnChannelS.show(channelFace(channelRecord.channel))
        backupSection.refreshGroupChannelTexts()
    }

    color: KitTheme.panelColor
    width: rxContent.width / 2
    height: rxContent.height

    onNewGroupChanged: channelRecord.group = newGroup
    onNewChannelChanged: channelRecord.channel = newChannel
    onNewGroupBKChanged: channelRecord.groupBackup = newGroupBK
    onNewChannelBKChanged: channelRecord.channelBackup = newChannelBK
    onNewFreqValChanged: channelRecord.frequency = newFreqVal
    onNewFreqValBKChanged: channelRecord.frequencyBackup = newFreqValBK
    onIndexGChChangeChanged: refreshGroupChannelTexts()
    Component.onCompleted: {
        builtRfMode = modelData.rfMode
        builtUserPin = String(modelData.userPIN)
    }

    Text {
        id: txtRXS
        objectName: "txtRXS"
        text: subRxNo
        font.bold: true
        font.pixelSize: largeFontSize
        color: baseTextColor
        height: heightItem
        verticalAlignment: Text.AlignVCenter
        x: recTxtInFrequencyS.x + recTxtInFrequencyS.width / 2 - width / 2
        y: 25 * KitTheme.heightScale
    }

    Text {
        id: txtRXNumber
        objectName: "txtRXNumber"
        text: index + 1
        font.bold: true
        font.pixelSize: largeFontSize
        color: baseTextColor
        height: heightItem
        verticalAlignment: Text.AlignVCenter
        x: txtRXS.x + txtRXS.width
        y: txtRXS.y
    }

    // ---- Frequency ----

    DLDeviceSettingFieldFrame {
        id: recTxtInFrequencyS
        objectName: "recTxtInFrequencyS"
        x: rxContentItem.marginControl
        y: txtFrequencyS.y
        width: KitTheme.widthScale * 150

        CustomGiveFocusOnCompleteTextInput {
            id: txtInFrequencyS
            objectName: "txtInFrequencyS"

            property string prevTextStart: ""
            property Item nextTabTarget: null
            // Read again when the dialog's values follow their units; a
            // field being edited keeps what is typed.
            property bool checkChangeInfoSystem: isChangeInfoSystem

            anchors.fill: parent
            anchors.leftMargin: KitTheme.widthScale * 5
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 10
            validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
            text: modelData.frequency === settingQML.frequencyBlank
                  ? settingQML.defaultBlankSymbol
                  : settingQML.formatStrFrequency(modelData.frequency)
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            function recordText() {
                return modelData.frequency === settingQML.frequencyBlank
                        ? settingQML.defaultBlankSymbol
                        : settingQML.formatStrFrequency(modelData.frequency)
            }
            // Out of the edit, the field shows its record again, whatever
            // changes it since (an Apply that retuned the channel); an edit
            // held while a box of the dialog is up stays.
            function followRecord() {
                if (!activeFocus && !isDlgMsgShowing)
                    text = Qt.binding(recordText)
            }
            onActiveFocusChanged: {
                if (activeFocus) {
                    text = text.replace(settingQML.defaultBlankSymbol, "")
                    prevTextStart = text
                } else {
                    Qt.callLater(followRecord)
                }
            }
            onTextChanged: {
                if (text.trim() === "00")
                    text = "0"
            }
            onEditingFinished: rxContentItem.commitFrequency()
            onCheckChangeInfoSystemChanged: followRecord()
        }
    }

    KitLabel {
        id: frequencyUnitS
        text: "MHz"
        x: recTxtInFrequencyS.x + recTxtInFrequencyS.width + KitTheme.widthScale * 5
        y: txtFrequencyS.y
        height: heightItem
    }

    // ---- Group ----

    KitLabel {
        id: txtgroupS
        objectName: "txtgroupS"
        text: subGroupS
        x: rxContentItem.marginControl
        y: recTxtInFrequencyS.y + recTxtInFrequencyS.height + KitTheme.heightScale * 5
        height: heightItem
    }

    DLDeviceSettingPicker {
        id: btnGroupS
        objectName: "btnGroupS"
        faceObjectName: "txtGroupSChoosen"
        menuObjectName: "menuGroupSPopup"
        listObjectName: "lvGroupSPopup"
        entryObjectName: "txtGroupSItem"
        x: txtgroupS.x + txtgroupS.width + KitTheme.widthScale * 5
        y: txtgroupS.y
        tabFallback: rxContentItem
        spaceOpens: true
        scrollbarBack: KitTheme.inactiveColor
        boundFace: rxContentItem.groupFace(rxContentItem.group)
        onStepped: rxContentItem.stepGroup(delta)
        onPicked: rxContentItem.chooseGroup(index, entry)
        onListWanted: {
            rxContentItem.reloadGroupList()
            // Stepping starts from the group the face shows.
            if (byFocus && lvGroupSPopup.currentIndex < 0)
                lvGroupSPopup.currentIndex = Math.max(0, lvGroupSPopup.model.indexOf(txtGroupSChoosen.text))
        }
    }

    // ---- Channel ----

    KitLabel {
        id: txtChannelS
        objectName: "txtChannelS"
        text: subChannelS
        x: btnGroupS.x + btnGroupS.width + 4 * KitTheme.widthScale
        y: txtgroupS.y
        height: heightItem
    }

    DLDeviceSettingPicker {
        id: btnChannelS
        objectName: "btnChannelS"
        faceObjectName: "txtChannelSChoosen"
        menuObjectName: "menuChannelSPopup"
        listObjectName: "lvChannelSPopup"
        entryObjectName: "txtChannelSItem"

        property bool checkChangeInfoSystem: isChangeInfoSystem

        x: txtChannelS.x + txtChannelS.width + 5 * KitTheme.widthScale
        y: txtChannelS.y
        tabFallback: rxContentItem
        enabled: lvGroupSPopup.currentIndex > 0 || txtGroupSChoosen.text !== settingQML.defaultBlankSymbol
        entriesBlank: !enabled
        boundFace: rxContentItem.channelFace(rxContentItem.channel)
        onCheckChangeInfoSystemChanged: {
            var pending = rxContentItem.newChannel
            show((pending === "" || pending === settingQML.defaultBlankSymbol
                  || pending === settingQML.strInitGroupChannelOfDevice
                  || rxContentItem.channel === settingQML.strBlank)
                 ? settingQML.defaultBlankSymbol : pending)
        }
        onStepped: rxContentItem.stepChannel(delta)
        onPicked: rxContentItem.chooseChannel(entry)
        onListWanted: rxContentItem.reloadChannelList()
    }

    // ---- Channel name ----

    DLDeviceSettingFieldFrame {
        id: recTxtInChannelNameS
        objectName: "recTxtInChannelNameS"
        x: rxContentItem.marginControl
        y: txtChannelNameS.y
        width: KitTheme.widthScale * 150

        CustomGiveFocusOnCompleteTextInput {
            id: txtInChannelNameS
            objectName: "txtInChannelNameS"

            property bool checkChangeInfoSystem: isChangeInfoSystem
            property Item nextTabTarget: null

            signal keyPressed(var event)

            anchors.fill: parent
            anchors.margins: inputPadding
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 8
            validator: RegExpValidator { regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){8}$/ }
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            Keys.onPressed: {
                if (TypedKeyRefusal.refuses(txtInChannelNameS, event.text, /^[A-Za-z0-9#_+&\- .]$/))
                    ToolTip.show(qsTr("A channel name takes at most %1 characters: letters A-Z, digits, blanks and # _ + & - .")
                                 .arg(maximumLength), TypedKeyRefusal.noticeTime)
                keyPressed(event)
                event.accepted = false
            }
            Component.onCompleted: text = modelData.channelName === settingQML.strBlank ? "" : modelData.channelName
            onCheckChangeInfoSystemChanged: text = modelData.channelName === settingQML.strBlank ? "" : modelData.channelName
            onTextChanged: rxContentItem.commitChannelName()
            onKeyPressed: {
                if (event.key == settingQML.valueOfKeyEnter) {
                    rxContentItem.commitChannelName()
                    recTxtInChannelNameS.forceActiveFocus()
                }
            }
        }
    }

    // ---- Receiver output level ----

    Rectangle {
        id: recReceiverLevel
        objectName: "recReceiverLevel"

        property bool levelActive: infoReceiverOut.min !== infoReceiverOut.max

        function increaseReceiverLevel() {
            rxContentItem.stepLevel(true)
        }

        function decrReceiveLevel() {
            rxContentItem.stepLevel(false)
        }

        x: rxContentItem.marginControl
        y: txtReceiverLelvelS.y
        width: KitTheme.widthScale * 150
        height: heightItem
        radius: KitTheme.widthScale * 2
        border.color: KitTheme.frameColor
        border.width: KitTheme.widthScale * 1
        enabled: levelActive
        color: levelActive ? "transparent" : KitTheme.inactiveColor

        DLDeviceSettingStepButton {
            objectName: "btnLevelUp"
            color: "transparent"
            focusOnClick: recReceiverLevel
            onStep: recReceiverLevel.increaseReceiverLevel()
        }

        DLDeviceSettingStepButton {
            objectName: "btnLevelDown"
            up: false
            color: "transparent"
            enabled: recReceiverLevel.levelActive
            focusOnClick: recReceiverLevel
            onStep: recReceiverLevel.decrReceiveLevel()
        }

        CustomGiveFocusOnCompleteTextInput {
            id: txtInReceiverLevel
            objectName: "txtInReceiverLevel"

            property Item nextTabTarget: null

            x: KitTheme.widthScale * 10
            width: parent.width - x - KitTheme.widthScale * 20 + KitTheme.widthScale * 4
            height: parent.height
            z: 0
            color: KitTheme.baseTextColor
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 3
            enabled: recReceiverLevel.levelActive
            validator: IntValidator {
                bottom: infoReceiverOut.min !== undefined ? infoReceiverOut.min : -2147483647
                top: infoReceiverOut.max !== undefined ? infoReceiverOut.max : 2147483647
            }
            text: modelData.receiverLevel === settingQML.blankValueInt ? "" : modelData.receiverLevel
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            Keys.onUpPressed: recReceiverLevel.increaseReceiverLevel()
            Keys.onDownPressed: recReceiverLevel.decrReceiveLevel()
            onTextChanged: {
                var value = Number(text.trim())
                if (value > infoReceiverOut.max)
                    text = String(infoReceiverOut.max)
                else if (value < infoReceiverOut.min)
                    text = String(infoReceiverOut.min)
            }
            onActiveFocusChanged: {
                if (activeFocus)
                    rxContentItem.levelTextAtFocus = text
                else
                    rxContentItem.commitLevel()
            }
            onEditingFinished: rxContentItem.commitLevel()
        }
    }

    KitLabel {
        id: txtReceiverLevelUnit
        text: "dB"
        x: recReceiverLevel.x + recReceiverLevel.width + KitTheme.widthScale * 5
        y: txtReceiverLelvelS.y
        height: heightItem
    }

    // ---- Squelch (Wren series) ----

    Rectangle {
        objectName: "recSquelchMode"
        x: -5 * KitTheme.widthScale
        y: txtSquelchS.y
        width: rxContentItem.width / 2
        height: 2 * heightItem
        color: "transparent"
        visible: isserialmode === settingQML.deviceWrenSeries

        Column {
            KitRadioButton {
                id: rbAutoThreshold
                objectName: "rbAutoThreshold"

                property bool valInfoAutoThreshold: infoSquelchAuto.min !== infoSquelchAuto.max
                // Off and grey until the squelch choices first change; from
                // then on usable while they differ.
                property bool followsChoices: false

                // Ends 4 short of the field right of it.
                width: Math.min(implicitWidth, rxContentItem.marginControl + 5 * KitTheme.widthScale - 4 * KitTheme.widthScale)
                height: heightItem
                enabled: followsChoices && valInfoAutoThreshold
                checked: false
                text: subAutoThresholdS
                fontSize: KitTheme.normalFontSize
                fitText: true
                takesFocus: true
                nextTabTarget: parent
                focusFillColor: settingQML.focusedButtonBoderColor
                ringColor: followsChoices && valInfoAutoThreshold ? KitTheme.entryColor : KitTheme.inactiveColor
                dotColor: !followsChoices || valInfoAutoThreshold ? KitTheme.entryColor : KitTheme.inactiveColor
                onValInfoAutoThresholdChanged: followsChoices = true
                onClicked: {
                    rbAutoThreshold.checked = true
                    modelData.squelchAuto = true
                    needApplySystem = true
                }
            }

            KitRadioButton {
                id: rbManualThreshold
                objectName: "rbManualThreshold"

                property bool valInfoManualThreshold: infoSquelchManual.min !== infoSquelchManual.max
                // Until the manual levels are first known to differ the dot
                // shows white only while pressed.
                property bool followsChoices: false

                // Ends 4 short of the field right of it.
                width: Math.min(implicitWidth, rxContentItem.marginControl + 5 * KitTheme.widthScale - 4 * KitTheme.widthScale)
                height: heightItem
                lower: true
                enabled: valInfoManualThreshold
                checked: !rbAutoThreshold.checked
                text: subManualThresholdS
                fontSize: KitTheme.normalFontSize
                fitText: true
                takesFocus: true
                nextTabTarget: parent
                focusFillColor: settingQML.focusedButtonBoderColor
                ringFill: KitTheme.inactiveColor
                ringColor: !followsChoices || valInfoManualThreshold ? KitTheme.entryColor : KitTheme.inactiveColor
                dotColor: followsChoices ? (valInfoManualThreshold ? KitTheme.entryColor : KitTheme.inactiveColor)
                                         : (held ? KitTheme.entryColor : KitTheme.inactiveColor)
                onValInfoManualThresholdChanged: followsChoices = true
                Component.onCompleted: {
                    if (valInfoManualThreshold)
                        followsChoices = true
                }
                onClicked: {
                    rbAutoThreshold.checked = false
                    modelData.squelchAuto = false
                    needApplySystem = true
                }
            }
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxAutoThresholdS
        objectName: "recComboboxAutoThresholdS"
        comboObjectName: "cbbAutoThresholdS"
        x: rxContentItem.marginControl
        y: txtSquelchS.y
        visible: isserialmode === settingQML.deviceWrenSeries
        enabled: rbAutoThreshold.checked && infoSquelchAuto !== ""
        color: enabled ? "transparent" : KitTheme.inactiveColor
        faceColor: enabled ? KitTheme.panelColor : KitTheme.inactiveColor
        comboColor: infoSquelchAuto !== "" ? KitTheme.listHoverColor : KitTheme.inactiveColor
        model: infoSquelchAuto
        currentIndex: modelData.autoThreshold
        onPicked: {
            modelData.autoThreshold = entry
            needApplySystem = true
        }
    }

    Rectangle {
        id: recManualThresholdS
        objectName: "recManualThresholdS"

        function incrThreshold() {
            rxContentItem.incrThreshold()
        }

        function decrThreshold() {
            rxContentItem.decrThreshold()
        }

        x: rxContentItem.marginControl
        y: txtSquelchS.y + heightItem + 5 * KitTheme.heightScale
        width: 150 * KitTheme.widthScale
        height: heightItem
        radius: 2 * KitTheme.widthScale
        border.color: KitTheme.frameColor
        border.width: 1 * KitTheme.widthScale
        visible: isserialmode === settingQML.deviceWrenSeries
        enabled: !rbAutoThreshold.checked
        color: enabled ? "transparent" : KitTheme.inactiveColor

        // The up button's repeat timer, by the name code and tests use.
        readonly property QtObject tmIncrThreshold: btnThresholdUp.timer

        DLDeviceSettingStepButton {
            id: btnThresholdUp
            objectName: "btnThresholdUp"
            timerObjectName: "tmIncrThreshold"
            // Over the dark field, as the output level's buttons: the light
            // arrows show.
            color: "transparent"
            onStep: recManualThresholdS.incrThreshold()
        }

        DLDeviceSettingStepButton {
            objectName: "btnThresholdDown"
            timerObjectName: "tmDecrThreshold"
            color: "transparent"
            up: false
            onStep: recManualThresholdS.decrThreshold()
        }

        CustomGiveFocusOnCompleteTextInput {
            id: txtInManualThresholdS
            objectName: "txtInManualThresholdS"

            property var preValue: text.trim()
            property Item nextTabTarget: null
            readonly property int recordLevel: modelData.manualThresholdLevel

            signal keyPressed(var event)

            x: 10 * KitTheme.widthScale
            width: parent.width - 26 * KitTheme.widthScale
            height: parent.height
            z: 0
            color: KitTheme.baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            verticalAlignment: TextInput.AlignVCenter
            validator: IntValidator {
                bottom: infoSquelchManual.min !== undefined ? infoSquelchManual.min : 0
                top: infoSquelchManual.max !== undefined ? infoSquelchManual.max : 16
            }
            text: recordLevel === 0 ? settingQML.srcStringOff
                                    : (recordLevel < 0 ? "" : rxContentItem.twoDigits(recordLevel))
            maximumLength: recordLevel === 0 ? 3 : 2
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            Keys.onUpPressed: recManualThresholdS.incrThreshold()
            Keys.onDownPressed: recManualThresholdS.decrThreshold()
            Keys.onPressed: {
                if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
                    return
                keyPressed(event)
                event.accepted = false
            }
            onKeyPressed: rxContentItem.thresholdKey(event)
            onTextChanged: rxContentItem.clampThreshold(txtInManualThresholdS)
            onActiveFocusChanged: {
                if (activeFocus) {
                    preValue = text.trim()
                    rxContentItem.thresholdTextAtFocus = text
                } else {
                    rxContentItem.commitThreshold()
                }
            }
            onEditingFinished: rxContentItem.commitThreshold()
        }
    }

    Rectangle {
        id: recGainThresholdManual
        objectName: "recGainThresholdManual"
        x: recManualThresholdS.x + recManualThresholdS.width + 5 * KitTheme.widthScale
        y: recComboboxAutoThresholdS.y
        width: 20 * KitTheme.widthScale
        height: 55 * KitTheme.heightScale
        border.color: KitTheme.frameColor
        color: infoGainSquelchManual !== "" ? "transparent" : KitTheme.inactiveColor
        visible: isserialmode === settingQML.deviceWrenSeries
    }

    Rectangle {
        id: recThresholdMarker
        objectName: "recThresholdMarker"

        property int slot: rxContentItem.markerSlot(txtInManualThresholdS.text)

        x: recGainThresholdManual.x + 1
        y: recGainThresholdManual.y + recGainThresholdManual.height - slot * height
        width: 18
        height: recGainThresholdManual.height / 17
        color: KitTheme.levelGaugeColor
        visible: isserialmode === settingQML.deviceWrenSeries
        onSlotChanged: rxContentItem.thresholdSlot = slot
    }

    Text {
        id: txtGainThresholdManual
        objectName: "txtGainThresholdManual"
        x: recGainThresholdManual.x + recGainThresholdManual.width + 2 * KitTheme.widthScale
        y: recGainThresholdManual.y + recGainThresholdManual.height - height
        // Ends clear of the page's scroll bar; a long reading is set smaller.
        width: Math.max(0, rxContentItem.width - x - 16 * KitTheme.widthScale)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(KitTheme.normalFontSize * 0.75)
        elide: Text.ElideRight
        color: KitTheme.baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        text: rxContentItem.readoutOf(txtInManualThresholdS.text)
        visible: isserialmode === settingQML.deviceWrenSeries
    }

    // ---- Backup frequency (Wren series) ----

    DLDeviceSettingSystemBackup {
        id: backupSection
    }

    DLDeviceSettingComboField {
        id: recComboboxAFMeterS
        objectName: "recComboboxAFMeterS"
        comboObjectName: "cbbAFMeterS"
        faceObjectName: "txtComboboxAFMeterS"
        x: rxContentItem.marginControl
        y: txtAFMeterS.y
        visible: true
        model: infoAFMeter
        currentIndex: modelData.afMeter
        onPicked: {
            rxContentItem.channelRecord.afMeter = entry
            needApplySystem = true
            combo.needToHideFocus = false
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxReceiverLockS
        objectName: "recComboboxReceiverLockS"
        comboObjectName: "cbbReceiverLockS"
        faceObjectName: "txtComboboxReceiverLockS"
        x: rxContentItem.marginControl
        y: txtReceiverLockS.y
        visible: index === 0
        model: infoLock
        currentIndex: rxContentItem.deviceRepeater.indexReceiverLockInit
        onPicked: {
            rxContentItem.deviceRepeater.indexReceiverLock = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxAntennaS
        objectName: "recComboboxAntennaS"
        comboObjectName: "cbbAntennaS"
        faceObjectName: "txtComboboxAntennaS"
        x: rxContentItem.marginControl
        y: txtAntennaPowerS.y
        visible: index === 0
        model: infoAntenaOut
        currentIndex: rxContentItem.deviceRepeater.indexAntenaInit
        onPicked: {
            rxContentItem.deviceRepeater.indexAntena = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxDisplayBrightnessS
        objectName: "recComboboxDisplayBrightnessS"
        comboObjectName: "cbbDisplayBrightnessS"
        faceObjectName: "txtComboboxDisplayBrightnessS"
        x: rxContentItem.marginControl
        y: txtDisplayBrightnessS.y
        visible: index === 0
        model: infoBrightness
        currentIndex: rxContentItem.deviceRepeater.indexBrightnessInit
        onPicked: {
            rxContentItem.deviceRepeater.indexBrightness = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxUserAccessS
        objectName: "recComboboxUserAccessS"
        comboObjectName: "cbbUserAccessS"
        faceObjectName: "txtComboboxUserAccessS"
        x: rxContentItem.marginControl
        y: txtUserAccessS.y
        visible: index === 0
        model: infoUserAccess
        currentIndex: rxContentItem.deviceRepeater.indexUserAccessInit
        onPicked: {
            rxContentItem.deviceRepeater.indexUserAccess = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxMixOut
        objectName: "recComboboxMixOut"
        comboObjectName: "cbbMixOut"
        faceObjectName: "txtComboboxMixOut"
        x: rxContentItem.marginControl
        y: txtMixOut.y
        visible: isserialmode === settingQML.deviceLarkSeries && index === 0
        model: infoMixOut
        currentIndex: rxContentItem.deviceRepeater.indexMixOutInit
        onPicked: {
            rxContentItem.deviceRepeater.indexMixOut = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxReceiverOutputType
        objectName: "recComboboxReceiverOutputType"
        comboObjectName: "cbbReceiverOutputType"
        faceObjectName: "txtComboboxReceiverOutputType"
        x: rxContentItem.marginControl
        y: txtReceiverType.y
        visible: isserialmode === settingQML.deviceLarkSeries
        model: infoReceiverOutputType
        currentIndex: modelData.receiverOutputType
        onPicked: {
            rxContentItem.channelRecord.receiverOutputType = entry
            needApplySystem = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxRFMode
        objectName: "recComboboxRFMode"
        comboObjectName: "cbbRFMode"
        faceObjectName: "txtComboboxRFMode"
        x: rxContentItem.marginControl
        y: txtRFMode.y
        visible: isserialmode === settingQML.deviceLarkSeries
        model: infoRFmode
        currentIndex: modelData.rfMode
        onPicked: {
            rxContentItem.channelRecord.rfMode = entry
            needApplySystem = true
        }
        // A user pick of a mode other than the one the column was built with
        // asks for a transmitter sync on a Lark System apply.
        onChosen: {
            if (entry !== rxContentItem.builtRfMode)
                isChangeModeOrPin = true
        }
    }

    DLDeviceSettingComboField {
        id: recComboboxAES256
        objectName: "recComboboxAES256"
        comboObjectName: "cbbAES256"
        faceObjectName: "txtComboboxAES256"
        x: rxContentItem.marginControl
        y: txtAES256.y
        color: KitTheme.inactiveColor
        faceColor: KitTheme.inactiveColor
        visible: isserialmode === settingQML.deviceLarkSeries
        enabled: false
        model: infoAES256
        currentIndex: modelData.aES256
        onPicked: {
            rxContentItem.channelRecord.aES256 = entry
            needApplySystem = true
        }
    }

    // ---- User PIN (Lark series) ----

    DLDeviceSettingFieldFrame {
        id: recTxtInUserPin
        objectName: "recTxtInUserPin"
        x: rxContentItem.marginControl
        y: txtUserPin.y
        width: 150 * KitTheme.widthScale
        visible: isserialmode === settingQML.deviceLarkSeries

        CustomGiveFocusOnCompleteTextInput {
            id: txtInUserPin
            objectName: "txtInUserPin"

            property Item nextTabTarget: null

            anchors.fill: parent
            padding: inputPadding
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 4
            validator: IntValidator {
                bottom: infoUserPIN.min !== undefined ? Number(infoUserPIN.min) : 0
                top: infoUserPIN.max !== undefined ? Number(infoUserPIN.max) : 9999
            }
            text: rxContentItem.userPIN
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            onActiveFocusChanged: {
                if (activeFocus) {
                    rxContentItem.channelRecord.userPIN = text.trim()
                    needApplySystem = true
                } else {
                    rxContentItem.normaliseUserPin()
                }
            }
            onEditingFinished: {
                console.debug("run onEditingFinished of recTxtInUserPin")
                rxContentItem.normaliseUserPin()
            }
        }
    }

    // ---- Reset to default ----

    DLDeviceSettingButton {
        id: rxResetBtn
        objectName: "rxResetBtn"

        property Item nextTabTarget: null

        x: rxContentItem.marginControl
        y: txtResetFactoryS.y
        z: 0
        width: 150 * KitTheme.widthScale
        height: heightItem
        caption: txtRXS.text + txtRXNumber.text + " " + subResetS
        textObjectName: "txtRxReset"
        focusOnClick: false
        KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
        onActivated: rxContentItem.resetReceiver()
    }
}
