import QtQuick 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus

// The backup frequency rows of one receiver channel column of the System
// page (Wren series): the on/off switch, the frequency field and the group
// and channel selectors. Lies over the whole column so that its rows keep
// the column's coordinates; the column (rxContentItem) holds the record.
Item {
    id: backupSection
    readonly property Setting settingQML: SharedContext.setting

    // The switch, the frequency field and the selectors, for the column's
    // tab chain and its reset.
    readonly property Item switchOn: rbBKFrequencyON
    readonly property Item switchOff: rbBKFrequencyOFF
    readonly property Item frequencyField: txtInFrequencyBackupS
    readonly property Item groupButton: btnGroupBackupS
    readonly property Item channelButton: btnChannelBackupS

    // The parts of the selectors.
    readonly property Item txtGroupBackupSChoosen: btnGroupBackupS.face
    readonly property Item lvGroupBackupSPopup: btnGroupBackupS.list
    readonly property QtObject menuGroupBackupSPopup: btnGroupBackupS.menu
    readonly property Item txtChannelBackupSChoosen: btnChannelBackupS.face
    readonly property Item lvChannelBackupSPopup: btnChannelBackupS.list
    readonly property QtObject menuChannelBackupSPopup: btnChannelBackupS.menu

    anchors.fill: parent

    // ---- Backup frequency ----

    function switchBackupOn() {
        channelRecord.backupFrequency = true
        rbBKFrequencyON.checked = true
        var face = txtGroupBackupSChoosen.text
        var hasGroup = face !== settingQML.defaultBlankSymbol && face !== ""
        if (hasGroup)
            lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(Number(face.trim()) - 1))
        btnGroupBackupS.enabled = true
        btnChannelBackupS.enabled = false
        if (hasGroup)
            btnChannelBackupS.enabled = true
        needApplySystem = true
    }

    function switchBackupOff() {
        rbBKFrequencyOFF.checked = true
        rbBKFrequencyON.checked = false
        channelRecord.backupFrequency = false
        btnGroupBackupS.enabled = false
        btnChannelBackupS.enabled = false
        needApplySystem = true
    }

    function correctedFrequencyText(text) {
        var modelBand = modelBandOfFirstDevice()
        var v = appController.normalizedFrequency(Number(text), false, true, modelBand)
        return settingQML.formatStrFrequency(Number(v))
    }

    function commitFrequencyBackup() {
        if (isDlgMsgShowing)
            return
        var field = txtInFrequencyBackupS
        // Another window took the activation: the edit goes on.
        if (EditFocus.lostToAnotherWindow(field, field.Window.activeFocusItem))
            return
        var t = field.text.trim()
        if (t === settingQML.defaultBlankSymbol || t === "") {
            field.text = field.prevTextStart
        } else {
            field.text = correctedFrequencyText(t)
            newGroupBK = txtGroupBackupSChoosen.text.trim()
            newChannelBK = txtChannelBackupSChoosen.text.trim()
            if (field.text.trim() !== field.prevTextStart.trim()) {
                btnGroupBackupS.show(settingQML.defaultBlankSymbol)
                btnChannelBackupS.show(settingQML.defaultBlankSymbol)
                btnChannelBackupS.enabled = false
                newGroupBK = settingQML.strBlank
                newChannelBK = settingQML.strBlank
                field.prevTextStart = field.text
            } else {
                if (newGroupBK === settingQML.defaultBlankSymbol || newGroupBK === "")
                    newGroupBK = settingQML.strBlank
                if (newChannelBK === settingQML.defaultBlankSymbol || newChannelBK === "")
                    newChannelBK = settingQML.strBlank
            }
            needApplySystem = true
        }
        var shown = field.text.trim()
        newFreqValBK = (shown === "" || shown === settingQML.defaultBlankSymbol)
                ? settingQML.frequencyBlank : Number(shown)
    }

    // The backup groups are numbers ("03" is index 2).
    function backupGroupIndexOf(entry) {
        var number = Number(String(entry).trim())
        return isNaN(number) ? -1 : number - 1
    }

    function reloadBackupGroupList() {
        var entries = listOf(appController.getListGroupOfDeviceSetting())
        var changed = !sameEntries(entries, lvGroupBackupSPopup.model)
        lvGroupBackupSPopup.model = entries
        // First load: start on the group the face shows.
        if (lvGroupBackupSPopup.currentIndex < 0 || changed)
            lvGroupBackupSPopup.currentIndex = Math.max(0, entries.indexOf(txtGroupBackupSChoosen.text))
    }

    function clearBackupChannel() {
        newGroupBK = settingQML.strBlank
        newChannelBK = settingQML.strBlank
        lvChannelBackupSPopup.model = [settingQML.defaultBlankSymbol]
        btnChannelBackupS.enabled = false
        lvChannelBackupSPopup.currentIndex = 0
        btnChannelBackupS.show(settingQML.defaultBlankSymbol)
    }

    function chooseBackupGroup(position, entry) {
        lvGroupBackupSPopup.currentIndex = position
        btnGroupBackupS.show(entry)
        menuGroupBackupSPopup.close()
        if (position === 0) {
            clearBackupChannel()
        } else {
            newGroupBK = String(entry).trim()
            lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(backupGroupIndexOf(entry)))
            btnChannelBackupS.enabled = true
            lvChannelBackupSPopup.currentIndex = 0
            newChannelBK = settingQML.strBlank
            btnChannelBackupS.show(settingQML.defaultBlankSymbol)
        }
        needApplySystem = true
    }

    function stepBackupGroup(delta) {
        btnGroupBackupS.needToHideFocus = false
        var target = lvGroupBackupSPopup.currentIndex + delta
        if (target < 0 || target > lvGroupBackupSPopup.count - 1)
            return
        lvGroupBackupSPopup.currentIndex = target
        processNewBackupGroupIndex()
    }

    function processNewBackupGroupIndex() {
        var position = lvGroupBackupSPopup.currentIndex
        var entries = lvGroupBackupSPopup.model
        if (!entries || position < 0 || position >= entries.length)
            return
        var entry = entries[position]
        btnGroupBackupS.show(entry)
        if (position === 0) {
            clearBackupChannel()
        } else {
            var g = backupGroupIndexOf(entry)
            newGroupBK = String(entry).trim()
            lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(g))
            btnChannelBackupS.enabled = true
            lvChannelBackupSPopup.currentIndex = 0
            newChannelBK = String(appController.getMinChannelOfGroup(g))
            btnChannelBackupS.show(newChannelBK)
            newFreqValBK = backupFrequencyOf(appController.getValueFrequencyOfGroupChannel(g, Number(newChannelBK) - 1))
            txtInFrequencyBackupS.text = settingQML.formatStrFrequency(newFreqValBK)
        }
        needApplySystem = true
    }

    // A cell without a frequency leaves the backup without one (-1, not 0 MHz).
    function backupFrequencyOf(value) {
        var number = Number(value)
        return (isNaN(number) || number <= 0) ? settingQML.frequencyBlank : number
    }

    function reloadBackupChannelList() {
        var entries = lvGroupBackupSPopup.currentIndex === 0
                ? [settingQML.defaultBlankSymbol]
                : listOf(appController.getListChannelOfGroup(backupGroupIndexOf(txtGroupBackupSChoosen.text)))
        if (!sameEntries(entries, lvChannelBackupSPopup.model)) {
            lvChannelBackupSPopup.model = entries
            lvChannelBackupSPopup.currentIndex = entries.length > 0 ? 0 : -1
        }
    }

    function takeBackupChannel(entry) {
        newChannelBK = String(entry).trim()
        var f = appController.getValueFrequencyOfGroupChannel(Number(newGroupBK) - 1, Number(newChannelBK) - 1)
        txtInFrequencyBackupS.text = settingQML.formatStrFrequency(f)
        newFreqValBK = backupFrequencyOf(txtInFrequencyBackupS.text.trim() === "" ? -1 : txtInFrequencyBackupS.text.trim())
        needApplySystem = true
    }

    function processNewBackupChannelIndex() {
        var position = lvChannelBackupSPopup.currentIndex
        var entries = lvChannelBackupSPopup.model
        if (!entries || position < 0 || position >= entries.length)
            return
        btnChannelBackupS.show(entries[position])
        takeBackupChannel(entries[position])
    }

    function stepBackupChannel(delta) {
        btnChannelBackupS.needToHideFocus = false
        var target = lvChannelBackupSPopup.currentIndex + delta
        if (target >= 0 && target <= lvChannelBackupSPopup.count - 1)
            lvChannelBackupSPopup.currentIndex = target
        processNewBackupChannelIndex()
    }

    function chooseBackupChannel(position, entry) {
        lvChannelBackupSPopup.currentIndex = position
        btnChannelBackupS.show(entry)
        menuChannelBackupSPopup.close()
        takeBackupChannel(entry)
    }


    function refreshGroupChannelTexts() {
        btnGroupBackupS.show(channelFace(channelRecord.groupBackup))
        btnChannelBackupS.show(channelFace(channelRecord.channelBackup))
    }

    // The backup rows as the column's reset leaves them: off, on the lowest
    // frequency of the plan, no group or channel.
    function resetBackup(lowest) {
            channelRecord.backupFrequency = false
            rbBKFrequencyON.checked = false
            rbBKFrequencyOFF.checked = true
            newGroupBK = settingQML.strBlank
            newChannelBK = settingQML.strBlank
            channelRecord.groupBackup = settingQML.strBlank
            channelRecord.channelBackup = settingQML.strBlank
            newFreqValBK = Number(lowest)
            channelRecord.frequencyBackup = Number(lowest)
            txtInFrequencyBackupS.text = lowest
            btnGroupBackupS.show(settingQML.defaultBlankSymbol)
            btnChannelBackupS.show(settingQML.defaultBlankSymbol)
    }

    Rectangle {
        objectName: "recBackupSwitch"
        x: -5 * KitTheme.widthScale
        y: txtBackupFrequencyS.y
        width: rxContentItem.width / 2
        height: 2 * heightItem
        color: "transparent"
        visible: isserialmode === settingQML.deviceWrenSeries

        Column {
            // The switch functions set checked; checking one unchecks the other.
            KitRadioButton {
                id: rbBKFrequencyON
                objectName: "rbBKFrequencyON"
                height: heightItem
                text: subONS
                fontSize: KitTheme.normalFontSize
                autoExclusive: true
                takesFocus: true
                nextTabTarget: parent
                focusFillColor: settingQML.focusedButtonBoderColor
                checked: modelData.backupFrequency === true
                onClicked: backupSection.switchBackupOn()
            }

            KitRadioButton {
                id: rbBKFrequencyOFF
                objectName: "rbBKFrequencyOFF"
                height: heightItem
                lower: true
                text: subOFFS
                fontSize: KitTheme.normalFontSize
                autoExclusive: true
                takesFocus: true
                nextTabTarget: parent
                focusFillColor: settingQML.focusedButtonBoderColor
                checked: !rbBKFrequencyON.checked
                onClicked: backupSection.switchBackupOff()
            }
        }
    }

    DLDeviceSettingFieldFrame {
        id: recTxtInFrequencyBackupS
        objectName: "recTxtInFrequencyBackupS"
        x: rxContentItem.marginControl
        y: txtBackupFrequencyS.y
        width: KitTheme.widthScale * 150
        color: rbBKFrequencyON.checked ? "transparent" : KitTheme.inactiveColor
        enabled: isserialmode === settingQML.deviceWrenSeries && rbBKFrequencyON.checked

        CustomGiveFocusOnCompleteTextInput {
            id: txtInFrequencyBackupS
            objectName: "txtInFrequencyBackupS"

            property string prevTextStart: ""
            property Item nextTabTarget: null

            anchors.fill: parent
            anchors.leftMargin: KitTheme.widthScale * 5
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            maximumLength: 10
            validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
            text: rxContentItem.freqValBK === settingQML.frequencyBlank
                  ? settingQML.defaultBlankSymbol
                  : settingQML.formatStrFrequency(rxContentItem.freqValBK)
            KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
            onActiveFocusChanged: {
                if (activeFocus) {
                    prevTextStart = text
                    text = text.replace(settingQML.defaultBlankSymbol, "")
                }
            }
            onTextChanged: {
                if (text.trim() === "00")
                    text = "0"
            }
            onEditingFinished: backupSection.commitFrequencyBackup()
        }
    }

    KitLabel {
        id: frequencyUnitBackupS
        text: qsTranslate("DLDeviceSetting", "MHz")
        x: recTxtInFrequencyBackupS.x + recTxtInFrequencyBackupS.width + KitTheme.widthScale * 5
        y: txtBackupFrequencyS.y
        height: heightItem
    }

    KitLabel {
        id: txtgroupBackupS
        objectName: "txtgroupBackupS"
        text: subGroupS
        x: rxContentItem.marginControl
        y: recTxtInFrequencyBackupS.y + recTxtInFrequencyBackupS.height + KitTheme.heightScale * 5
        height: heightItem
    }

    DLDeviceSettingPicker {
        id: btnGroupBackupS
        objectName: "btnGroupBackupS"
        faceObjectName: "txtGroupBackupSChoosen"
        menuObjectName: "menuGroupBackupSPopup"
        listObjectName: "lvGroupBackupSPopup"
        x: txtgroupBackupS.x + txtgroupBackupS.width + KitTheme.widthScale * 5
        y: txtgroupBackupS.y
        tabFallback: rxContentItem
        // The backup switch is offered on the Wren series only.
        enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
        color: rbBKFrequencyON.checked ? "transparent" : KitTheme.inactiveColor
        spaceOpens: true
        scrollbarBack: KitTheme.inactiveColor
        boundFace: rxContentItem.channelFace(rxContentItem.groupBK)
        onCheckChangeInfoSystemChanged: show(rxContentItem.channelFace(rxContentItem.newGroupBK))
        onStepped: backupSection.stepBackupGroup(delta)
        onPicked: backupSection.chooseBackupGroup(index, entry)
        onListWanted: backupSection.reloadBackupGroupList()

        property bool checkChangeInfoSystem: isChangeInfoSystem
    }

    KitLabel {
        id: txtChannelBackupS
        objectName: "txtChannelBackupS"
        text: subChannelS
        x: btnGroupBackupS.x + btnGroupBackupS.width + 4 * KitTheme.widthScale
        y: btnGroupBackupS.y
        height: heightItem
    }

    DLDeviceSettingPicker {
        id: btnChannelBackupS
        objectName: "btnChannelBackupS"
        faceObjectName: "txtChannelBackupSChoosen"
        menuObjectName: "menuChannelBackupSPopup"
        listObjectName: "lvChannelBackupSPopup"
        x: txtChannelBackupS.x + txtChannelBackupS.width + 5 * KitTheme.widthScale
        y: txtChannelBackupS.y
        tabFallback: rxContentItem
        enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
                 && (lvGroupBackupSPopup.currentIndex > 0
                     || txtGroupBackupSChoosen.text !== settingQML.defaultBlankSymbol
                     || (rxContentItem.channelBK !== "" && Number(rxContentItem.channelBK) >= 0))
        entriesBlank: !btnGroupBackupS.enabled
        boundFace: rxContentItem.channelFace(rxContentItem.channelBK)
        onCheckChangeInfoSystemChanged: show(rxContentItem.channelFace(rxContentItem.channelBK))
        onStepped: backupSection.stepBackupChannel(delta)
        onPicked: backupSection.chooseBackupChannel(index, entry)
        onListWanted: backupSection.reloadBackupChannelList()

        property bool checkChangeInfoSystem: isChangeInfoSystem
    }
}
