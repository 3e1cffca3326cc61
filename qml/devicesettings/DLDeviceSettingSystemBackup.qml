import QtQuick 2.15
import QtQuick.Controls 2.15

// The backup frequency rows of one receiver channel column of the System
// page (Wren series): the on/off switch, the frequency field and the group
// and channel selectors. Lies over the whole column so that its rows keep
// the column's coordinates; the column (rxContentItem) holds the record.
Item {
    id: backupSection

    // The switch, the frequency field and the selectors, for the column's
    // tab chain and its reset.
    readonly property Item switchOn: rbBKFrequencyON
    readonly property Item switchOff: rbBKFrequencyOFF
    readonly property Item frequencyField: txtInFrequencyBackupS
    readonly property Item groupButton: btnGroupBackupS
    readonly property Item channelButton: btnChannelBackupS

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
        var v = appController.correctFreqByStep(Number(text), false, true, modelBand)
        v = settingQML.formatFrequencyWithStep25KHz(Number(v).toFixed(3))
        v = appController.correctFreqByStep(Number(v), false, true, modelBand)
        return settingQML.formatStrFrequency(Number(v))
    }

    function commitFrequencyBackup() {
        if (isDlgMsgShowing)
            return
        var field = txtInFrequencyBackupS
        var t = field.text.trim()
        if (t === settingQML.defaultBlankSymbol || t === "") {
            field.text = field.prevTextStart
        } else {
            field.text = correctedFrequencyText(t)
            newGroupBK = txtGroupBackupSChoosen.text.trim()
            newChannelBK = txtChannelBackupSChoosen.text.trim()
            if (field.text.trim() !== field.prevTextStart.trim()) {
                txtGroupBackupSChoosen.text = settingQML.defaultBlankSymbol
                txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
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
        txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
    }

    function chooseBackupGroup(position, entry) {
        lvGroupBackupSPopup.currentIndex = position
        txtGroupBackupSChoosen.text = entry
        menuGroupBackupSPopup.close()
        if (position === 0) {
            clearBackupChannel()
        } else {
            newGroupBK = String(entry).trim()
            lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(backupGroupIndexOf(entry)))
            btnChannelBackupS.enabled = true
            lvChannelBackupSPopup.currentIndex = 0
            newChannelBK = settingQML.strBlank
            txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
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
        txtGroupBackupSChoosen.text = entry
        if (position === 0) {
            clearBackupChannel()
        } else {
            var g = backupGroupIndexOf(entry)
            newGroupBK = String(entry).trim()
            lvChannelBackupSPopup.model = listOf(appController.getListChannelOfGroup(g))
            btnChannelBackupS.enabled = true
            lvChannelBackupSPopup.currentIndex = 0
            newChannelBK = String(appController.getMinChannelOfGroup(g))
            txtChannelBackupSChoosen.text = newChannelBK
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
        txtChannelBackupSChoosen.text = entries[position]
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
        txtChannelBackupSChoosen.text = entry
        menuChannelBackupSPopup.close()
        takeBackupChannel(entry)
    }


    function refreshGroupChannelTexts() {
        txtGroupBackupSChoosen.text = channelFace(channelRecord.groupBackup)
        txtChannelBackupSChoosen.text = channelFace(channelRecord.channelBackup)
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
            txtGroupBackupSChoosen.text = settingQML.defaultBlankSymbol
            txtChannelBackupSChoosen.text = settingQML.defaultBlankSymbol
    }

    Rectangle {
        objectName: "recBackupSwitch"
        x: -5 * widthScale
        y: txtBackupFrequencyS.y
        width: rxContentItem.width / 2
        height: 2 * heightItem
        color: "transparent"
        visible: isserialmode === settingQML.deviceWrenSeries

        Column {
            RadioButton {
                id: rbBKFrequencyON
                objectName: "rbBKFrequencyON"

                property Item nextTabTarget: parent

                height: heightItem
                text: subONS
                font.pixelSize: normalFontSize
                checked: modelData.backupFrequency === true
                KeyNavigation.tab: nextTabTarget
                onClicked: backupSection.switchBackupOn()
                indicator: Rectangle {
                    implicitWidth: 18 * heightScale
                    implicitHeight: 18 * heightScale
                    x: rbBKFrequencyON.leftPadding
                    y: rbBKFrequencyON.height / 2 - height / 2
                    radius: height / 2
                    border.width: 2 * widthScale
                    border.color: "#ffffff"
                    color: rbBKFrequencyON.activeFocus ? settingQML.focusedButtonBoderColor : "transparent"

                    Rectangle {
                        width: parent.height * 2 / 5
                        height: width
                        radius: width / 2
                        anchors.centerIn: parent
                        color: "#ffffff"
                        visible: rbBKFrequencyON.checked
                    }
                }
                contentItem: Text {
                    text: rbBKFrequencyON.text
                    font: rbBKFrequencyON.font
                    color: baseTextColor
                    opacity: rbBKFrequencyON.enabled ? 1.0 : 0.3
                    leftPadding: rbBKFrequencyON.indicator.width + rbBKFrequencyON.spacing
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            RadioButton {
                id: rbBKFrequencyOFF
                objectName: "rbBKFrequencyOFF"

                property Item nextTabTarget: parent

                height: heightItem
                text: subOFFS
                font.pixelSize: normalFontSize
                checked: !rbBKFrequencyON.checked
                KeyNavigation.tab: nextTabTarget
                onClicked: backupSection.switchBackupOff()
                indicator: Rectangle {
                    implicitWidth: 18 * heightScale
                    implicitHeight: 18 * heightScale
                    x: rbBKFrequencyOFF.leftPadding
                    y: rbBKFrequencyOFF.height / 2 - height / 2 + 5 * heightScale
                    radius: height / 2
                    border.width: 2 * widthScale
                    border.color: "#ffffff"
                    color: rbBKFrequencyOFF.activeFocus ? settingQML.focusedButtonBoderColor : "transparent"

                    Rectangle {
                        width: parent.height * 2 / 5
                        height: width
                        radius: width / 2
                        anchors.centerIn: parent
                        color: "#ffffff"
                        visible: rbBKFrequencyOFF.checked
                    }
                }
                contentItem: Text {
                    text: rbBKFrequencyOFF.text
                    font: rbBKFrequencyOFF.font
                    color: baseTextColor
                    opacity: rbBKFrequencyOFF.enabled ? 1.0 : 0.3
                    leftPadding: rbBKFrequencyOFF.indicator.width + rbBKFrequencyOFF.spacing
                    topPadding: 10 * widthScale
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Rectangle {
        id: recTxtInFrequencyBackupS
        objectName: "recTxtInFrequencyBackupS"
        clip: true
        border.color: "white"
        border.width: widthScale * 1
        radius: widthScale * 2
        x: rxContentItem.marginControl
        y: txtBackupFrequencyS.y
        width: widthScale * 150
        height: heightItem
        color: rbBKFrequencyON.checked ? "transparent" : "#606569"
        enabled: isserialmode === settingQML.deviceWrenSeries && rbBKFrequencyON.checked

        CustomGiveFocusOnCompleteTextInput {
            id: txtInFrequencyBackupS
            objectName: "txtInFrequencyBackupS"

            property string prevTextStart: ""
            property Item nextTabTarget: parent

            anchors.fill: parent
            anchors.leftMargin: widthScale * 5
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            maximumLength: 10
            validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
            text: rxContentItem.freqValBK === settingQML.frequencyBlank
                  ? settingQML.defaultBlankSymbol
                  : settingQML.formatStrFrequency(rxContentItem.freqValBK)
            KeyNavigation.tab: nextTabTarget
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
        x: recTxtInFrequencyBackupS.x + recTxtInFrequencyBackupS.width + widthScale * 5
        y: txtBackupFrequencyS.y
        height: heightItem
    }

    KitLabel {
        id: txtgroupBackupS
        objectName: "txtgroupBackupS"
        text: subGroupS
        x: rxContentItem.marginControl
        y: recTxtInFrequencyBackupS.y + recTxtInFrequencyBackupS.height + heightScale * 5
        height: heightItem
    }

    Rectangle {
        id: btnGroupBackupS
        objectName: "btnGroupBackupS"

        property Item nextTabTarget: rxContentItem
        property bool needToHideFocus: false

        function triggered() {
            needToHideFocus = false
            menuGroupBackupSPopup.open()
        }

        function processNewIndex() {
            backupSection.processNewBackupGroupIndex()
        }

        x: txtgroupBackupS.x + txtgroupBackupS.width + widthScale * 5
        y: txtgroupBackupS.y
        width: widthScale * 40
        height: heightItem
        // The backup switch is offered on the Wren series only.
        enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
        color: rbBKFrequencyON.checked ? "transparent" : "#606569"
        radius: widthScale * 2
        border.width: widthScale * 1
        border.color: (activeFocus && !needToHideFocus) || menuGroupBackupSPopup.activeFocus
                      ? settingQML.focusedButtonBoderColor : baseTextColor
        KeyNavigation.tab: nextTabTarget
        Keys.onPressed: {
            if (event.key === Qt.Key_Return) {
                needToHideFocus = true
                event.accepted = true
            } else if (event.key === Qt.Key_Space) {
                triggered()
                needToHideFocus = false
                event.accepted = true
            } else if (event.key === Qt.Key_Up) {
                backupSection.stepBackupGroup(-1)
                event.accepted = true
            } else if (event.key === Qt.Key_Down) {
                backupSection.stepBackupGroup(1)
                event.accepted = true
            }
        }
        onActiveFocusChanged: {
            if (activeFocus)
                backupSection.reloadBackupGroupList()
            else
                needToHideFocus = false
        }

        Text {
            id: txtGroupBackupSChoosen
            objectName: "txtGroupBackupSChoosen"

            property bool checkChangeInfoSystem: isChangeInfoSystem

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: 12 * heightScale
            text: rxContentItem.channelFace(rxContentItem.groupBK)
            onCheckChangeInfoSystemChanged: text = rxContentItem.channelFace(rxContentItem.newGroupBK)
        }

        DLDeviceSettingOpenMark {}

        MouseArea {
            anchors.fill: parent
            onClicked: menuGroupBackupSPopup.open()
        }

        Menu {
            id: menuGroupBackupSPopup
            objectName: "menuGroupBackupSPopup"
            x: 0
            y: btnGroupBackupS.height
            padding: 0
            focus: true
            background: Item {}
            onVisibleChanged: backupSection.reloadBackupGroupList()

            contentItem: Rectangle {
                id: recGroupBackupSPopup
                implicitWidth: lvGroupBackupSPopup.width
                implicitHeight: lvGroupBackupSPopup.height + 6
                clip: true
                color: "#ffffff"
                radius: 3 * widthScale

                ListView {
                    id: lvGroupBackupSPopup
                    objectName: "lvGroupBackupSPopup"

                    // The entry last chosen or stepped to.
                    property int currentIndex: -1

                    y: 3 * heightScale
                    width: btnGroupBackupS.width
                    height: 5 * btnGroupBackupS.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: []
                    delegate: Rectangle {
                        width: btnGroupBackupS.width
                        height: btnGroupBackupS.height
                        color: maGroupBackupSItem.containsMouse ? "#7da7b2" : "#ffffff"

                        Text {
                            id: txtGroupBackupSItem
                            anchors.centerIn: parent
                            text: modelData
                            color: "#212c33"
                            font.pixelSize: normalFontSize
                        }

                        MouseArea {
                            id: maGroupBackupSItem
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: backupSection.chooseBackupGroup(index, modelData)
                        }
                    }
                }

                CustomScrollbar {
                    id: scGroupBackupS
                    flickable: lvGroupBackupSPopup
                    handleSize: 5 * widthScale
                    colorBackScrollBar: "#606569"
                }
            }
        }
    }

    KitLabel {
        id: txtChannelBackupS
        objectName: "txtChannelBackupS"
        text: subChannelS
        x: btnGroupBackupS.x + btnGroupBackupS.width + 4 * widthScale
        y: btnGroupBackupS.y
        height: heightItem
    }

    Rectangle {
        id: btnChannelBackupS
        objectName: "btnChannelBackupS"

        property Item nextTabTarget: rxContentItem
        property bool needToHideFocus: false

        function processNewIndex() {
            backupSection.processNewBackupChannelIndex()
        }

        x: txtChannelBackupS.x + txtChannelBackupS.width + 5 * widthScale
        y: txtChannelBackupS.y
        width: 40 * widthScale
        height: heightItem
        enabled: rbBKFrequencyON.checked && isserialmode === settingQML.deviceWrenSeries
                 && (lvGroupBackupSPopup.currentIndex > 0
                     || txtGroupBackupSChoosen.text !== settingQML.defaultBlankSymbol
                     || (rxContentItem.channelBK !== "" && Number(rxContentItem.channelBK) >= 0))
        color: enabled ? "transparent" : "#606569"
        radius: 2 * widthScale
        border.width: widthScale * 1
        border.color: (activeFocus && !needToHideFocus) || menuChannelBackupSPopup.activeFocus
                      ? settingQML.focusedButtonBoderColor : baseTextColor
        KeyNavigation.tab: nextTabTarget
        Keys.onPressed: {
            if (event.key === Qt.Key_Return) {
                needToHideFocus = true
                event.accepted = true
            } else if (event.key === Qt.Key_Up) {
                backupSection.stepBackupChannel(-1)
                event.accepted = true
            } else if (event.key === Qt.Key_Down) {
                backupSection.stepBackupChannel(1)
                event.accepted = true
            }
        }
        onActiveFocusChanged: {
            if (activeFocus)
                backupSection.reloadBackupChannelList()
            else
                needToHideFocus = false
        }

        Text {
            id: txtChannelBackupSChoosen
            objectName: "txtChannelBackupSChoosen"

            property bool checkChangeInfoSystem: isChangeInfoSystem

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: 12 * heightScale
            text: rxContentItem.channelFace(rxContentItem.channelBK)
            onCheckChangeInfoSystemChanged: text = rxContentItem.channelFace(rxContentItem.channelBK)
        }

        DLDeviceSettingOpenMark {}

        MouseArea {
            anchors.fill: parent
            onClicked: menuChannelBackupSPopup.open()
        }

        Menu {
            id: menuChannelBackupSPopup
            objectName: "menuChannelBackupSPopup"
            x: 0
            y: btnChannelBackupS.height
            padding: 0
            focus: true
            background: Item {}
            onVisibleChanged: backupSection.reloadBackupChannelList()

            contentItem: Rectangle {
                id: recChannelBackupSPopup
                implicitWidth: lvChannelBackupSPopup.width
                implicitHeight: lvChannelBackupSPopup.height + 6
                clip: true
                color: "transparent"

                Rectangle {
                    anchors.fill: parent
                    color: "#ffffff"
                    radius: 3 * widthScale
                }

                ListView {
                    id: lvChannelBackupSPopup
                    objectName: "lvChannelBackupSPopup"

                    // The entry the Up and Down keys start from.
                    property int currentIndex: -1

                    y: 3 * heightScale
                    width: 40 * widthScale
                    height: 5 * btnChannelBackupS.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    model: []
                    delegate: Rectangle {
                        width: btnChannelBackupS.width
                        height: btnChannelBackupS.height
                        color: maChannelBackupSItem.containsMouse ? "#7da7b2" : "#ffffff"

                        Text {
                            id: txtChannelBackupSItem
                            anchors.centerIn: parent
                            text: btnGroupBackupS.enabled ? modelData : settingQML.defaultBlankSymbol
                            color: "#212c33"
                            font.pixelSize: normalFontSize
                        }

                        MouseArea {
                            id: maChannelBackupSItem
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: backupSection.chooseBackupChannel(index, txtChannelBackupSItem.text)
                        }
                    }
                }

                CustomScrollbar {
                    id: scChannelBackupS
                    flickable: lvChannelBackupSPopup
                    handleSize: 5 * widthScale
                }
            }
        }
    }

}
