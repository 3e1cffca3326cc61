import QtQuick 2.15
import QtQuick.Controls 2.15

// TX page of the receiver Device Settings dialog: one column per receiver
// channel with the settings its transmitter gets.
Item {
    id: txContent
    objectName: "txContent"
    readonly property Setting settingQML: SharedContext.setting

    readonly property Item columnRepeater: rpTXContent

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        appController.retranslate()
    }

    Flickable {
        id: flkTxTab
        objectName: "flkTxTab"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: KitTheme.heightScale * 747
        interactive: height < contentHeight
        clip: true

        Rectangle {
            color: "transparent"
            anchors.fill: parent

            Rectangle {
                id: recTxName
                x: 0
                y: 0
                color: "transparent"
                width: parent.width / 10
                height: parent.height

                KitLabel {
                    id: txtFrequencyT
                    text: qsTranslate("DLDeviceSetting", "Frequency")
                    objectName: "txtFrequencyT"
                    x: marginLeft
                    y: KitTheme.heightScale * 60
                    height: heightItem
                }

                KitLabel {
                    id: txtChannelNameT
                    text: qsTranslate("DLDeviceSetting", "Channel Name")
                    objectName: "txtChannelNameT"
                    x: marginLeft
                    y: txtFrequencyT.y + txtFrequencyT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtMicInstT
                    text: qsTranslate("DLDeviceSetting", "Input")
                    objectName: "txtMicInstT"
                    readonly property bool isLark: isserialmode === settingQML.deviceLarkSeries
                    x: marginLeft
                    y: txtChannelNameT.y + txtChannelNameT.height + KitTheme.heightScale * (isLark ? 5 : 0)
                    height: isLark ? heightItem : 0
                    visible: isLark
                }

                KitLabel {
                    id: txtRFPowerT
                    text: qsTranslate("DLDeviceSetting", "RF Power")
                    objectName: "txtRFPowerT"
                    x: marginLeft
                    y: txtMicInstT.y + txtMicInstT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtGainT
                    text: qsTranslate("DLDeviceSetting", "Gain")
                    objectName: "txtGainT"
                    x: marginLeft
                    y: txtRFPowerT.y + txtRFPowerT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtSensT
                    text: qsTranslate("DLDeviceSetting", "Sens.")
                    objectName: "txtSensT"
                    x: marginLeft
                    y: txtGainT.y + txtGainT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtHPFT
                    text: qsTranslate("DLDeviceSetting", "HPF")
                    objectName: "txtHPFT"
                    x: marginLeft
                    y: txtSensT.y + txtSensT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtLockT
                    text: qsTranslate("DLDeviceSetting", "Lock")
                    objectName: "txtLockT"
                    x: marginLeft
                    y: txtHPFT.y + txtHPFT.height + KitTheme.heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtBatteryT
                    text: qsTranslate("DLDeviceSetting", "Battery")
                    objectName: "txtBatteryT"
                    x: marginLeft
                    y: txtLockT.y + txtLockT.height + KitTheme.heightScale * 5
                    height: heightItem
                }
            }

            Repeater {
                id: rpTXContent
                objectName: "rpTXContent"

                delegate: Rectangle {
                    id: recTxtxContent
                    color: "transparent"
                    x: parent.width / 10
                    y: 0
                    width: parent.width * 2 / 5
                    height: parent.height

                    Component.onCompleted: takeVersionsOf(modelData)

                    Row {
                        objectName: "rowTxColumns"
                        anchors.fill: parent

                        Repeater {
                            id: rpTxColumns

                            property int tabIndex: bar.currentIndex

                            // Links the fields row by row across the receivers, from
                            // the Close button to the Apply button.
                            function setTabTarget() {
                                if (count === 0)
                                    return
                                for (var c = 0; c < count; ++c) {
                                    if (itemAt(c) === null)
                                        return
                                }
                                var rows = ["cbbFrequencyTXProperty", "cbbChannelNameTXProperty",
                                            "cbbMicInstTXProperty", "cbbRFPowerTXProperty",
                                            "cbbGainTXProperty", "cbbSensTXProperty", "cbbHPFTXProperty",
                                            "cbbLockTXProperty", "cbbBatteryTXProperty"]
                                var k
                                if (count === 1) {
                                    // One receiver: straight down its column.
                                    var only = itemAt(0)
                                    for (k = 0; k < 8; ++k)
                                        only[rows[k]].nextTabTarget = only[rows[k + 1]]
                                    only.cbbBatteryTXProperty.nextTabTarget = recApplyBtn
                                    recApplyBtn.backTabTarget = only.cbbBatteryTXProperty
                                } else {
                                    for (var i = 0; i < count; ++i) {
                                        if (i == 0) {
                                            for (k = 0; k < 9; ++k)
                                                itemAt(0)[rows[k]].nextTabTarget = itemAt(1)[rows[k]]
                                        } else {
                                            for (k = 0; k < 8; ++k)
                                                itemAt(i)[rows[k]].nextTabTarget = itemAt(0)[rows[k + 1]]
                                            itemAt(i).cbbBatteryTXProperty.nextTabTarget = recApplyBtn
                                            recApplyBtn.backTabTarget = itemAt(i).cbbBatteryTXProperty
                                        }
                                    }
                                }
                                closeBtn.nextTabTarget = itemAt(0).cbbFrequencyTXProperty
                            }

                            model: modelData.channelsList
                            onTabIndexChanged: {
                                if (tabIndex === 3)
                                    setTabTarget()
                            }
                            // Columns built while the TX tab is shown get their chain at once.
                            Component.onCompleted: {
                                if (tabIndex === 3)
                                    setTabTarget()
                            }

                            delegate: Rectangle {
                                id: txContentItem

                                property real widthControl: KitTheme.widthScale * 150
                                property Item cbbFrequencyTXProperty: recComboboxFrequencyT.combo
                                property Item cbbChannelNameTXProperty: recComboboxChannelNameT.combo
                                property Item cbbMicInstTXProperty: recComboboxMicInstTX.combo
                                property Item cbbRFPowerTXProperty: recComboboxRFPowerT.combo
                                property Item cbbGainTXProperty: recComboboxGainT.combo
                                property Item cbbSensTXProperty: recComboboxSensT.combo
                                property Item cbbHPFTXProperty: recComboboxHPFT.combo
                                property Item cbbLockTXProperty: recComboboxLockT.combo
                                property Item cbbBatteryTXProperty: recComboboxBatteryT.combo

                                color: "transparent"
                                width: recTxtxContent.width / 2
                                height: recTxtxContent.height

                                Component.onCompleted: freqRX = modelData.frequency

                                Text {
                                    id: txtTXT
                                    objectName: "txtTXT"
                                    text: subRxNo
                                    font.bold: true
                                    font.pixelSize: largeFontSize
                                    color: baseTextColor
                                    verticalAlignment: Text.AlignVCenter
                                    height: heightItem
                                    y: KitTheme.heightScale * 25
                                    x: parent.width / 2 - width / 2
                                }

                                Text {
                                    id: txtTXNumber
                                    objectName: "txtTXNumber"
                                    text: index + 1
                                    font.bold: true
                                    font.pixelSize: largeFontSize
                                    color: baseTextColor
                                    verticalAlignment: Text.AlignVCenter
                                    height: heightItem
                                    x: txtTXT.x + txtTXT.width
                                    y: txtTXT.y
                                }

            DLDeviceSettingTxChoice {
                id: recComboboxFrequencyT
                objectName: "recComboboxFrequencyT"
                comboObjectName: "cbbFrequencyTX"
                faceObjectName: "txtComboboxFrequencyT"

                readonly property string valTemp: settingQML.formatStrFrequency(modelData.frequency)
                readonly property string freqTemp: valTemp == "" ? settingQML.valueTxBlank : valTemp

                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtFrequencyT.y
                enabled: infoDefaultFrequenceTX !== ""
                // Without a frequency there is nothing to hand to the transmitter.
                model: valTemp == "" ? [settingQML.noChangeData] : [settingQML.noChangeData, freqTemp]
                currentIndex: modelData.frequencyTX
                onMoved: {
                    if (entry !== modelData.frequencyTX && combo.visible === true)
                        modelData.frequencyTX = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingTxChoice {
                id: recComboboxChannelNameT
                objectName: "recComboboxChannelNameT"
                comboObjectName: "cbbChannelNameTX"
                faceObjectName: "txtComboboxChannelNameT"

                readonly property bool hasName: modelData.channelName != "" && modelData.channelName != "-1"
                readonly property string tmpName: hasName ? modelData.channelName : settingQML.valueTxBlank

                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtChannelNameT.y
                enabled: infoDefaultChannelNameTX !== ""
                // Without a name there is nothing to hand to the transmitter.
                model: hasName ? [settingQML.noChangeData, tmpName] : [settingQML.noChangeData]
                currentIndex: modelData.channelNameTX
                onMoved: {
                    if (entry !== modelData.channelNameTX && combo.visible === true)
                        modelData.channelNameTX = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxMicInstTX
                objectName: "recComboboxMicInstTX"
                comboObjectName: "cbbMicInstTX"
                faceObjectName: "txtComboboxMicInstTX"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtMicInstT.y
                enabled: infoDefaultMicInstTX !== ""
                visible: isserialmode === settingQML.deviceLarkSeries
                model: infoDefaultMicInstTX
                currentIndex: modelData.micInstTx
                onPicked: {
                    modelData.micInstTx = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxRFPowerT
                objectName: "recComboboxRFPowerT"
                comboObjectName: "cbbRFPowerTX"
                faceObjectName: "txtComboboxRFPowerT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtRFPowerT.y
                enabled: infoDefaultRFPowerTX !== ""
                model: infoDefaultRFPowerTX
                currentIndex: modelData.rfPower
                faceFollows: false
                // A power beyond the list shows as the unit reported it.
                face.text: modelData.rfPower === settingQML.blankValueInt ? ""
                           : recComboboxRFPowerT.combo.currentText !== "" ? recComboboxRFPowerT.combo.currentText
                                                                          : modelData.rfPower
                onPicked: {
                    modelData.rfPower = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxGainT
                objectName: "recComboboxGainT"
                comboObjectName: "cbbGainTX"
                faceObjectName: "txtComboboxGainT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtGainT.y
                enabled: infoDefaultGainTX !== ""
                model: infoDefaultGainTX
                currentIndex: modelData.gain
                faceFollows: false
                onPicked: {
                    face.text = recComboboxGainT.combo.currentText === settingQML.noChangeData ? recComboboxGainT.combo.currentText : recComboboxGainT.combo.currentText + "dB"
                    modelData.gain = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxSensT
                objectName: "recComboboxSensT"
                comboObjectName: "cbbSensTX"
                faceObjectName: "txtComboboxSensT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtSensT.y
                enabled: infoDefaultSensTX !== ""
                model: infoDefaultSensTX
                currentIndex: modelData.sens
                onPicked: {
                    modelData.sens = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxHPFT
                objectName: "recComboboxHPFT"
                comboObjectName: "cbbHPFTX"
                faceObjectName: "txtComboboxHPFT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtHPFT.y
                enabled: infoDefaultHPFTX !== ""
                model: infoDefaultHPFTX
                currentIndex: modelData.hpf
                onPicked: {
                    modelData.hpf = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxLockT
                objectName: "recComboboxLockT"
                comboObjectName: "cbbLockTX"
                faceObjectName: "txtComboboxLockT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtLockT.y
                enabled: infoDefaultLockTX !== ""
                model: infoDefaultLockTX
                currentIndex: modelData.lock
                onPicked: {
                    modelData.lock = entry
                    needApplyTx = true
                }
            }

            DLDeviceSettingComboField {
                id: recComboboxBatteryT
                objectName: "recComboboxBatteryT"
                comboObjectName: "cbbBatteryTX"
                faceObjectName: "txtComboboxBatteryT"
                width: txContentItem.widthControl
                x: parent.width / 2 - width / 2
                y: txtBatteryT.y
                enabled: infoDefaultBatteryTX !== ""
                model: infoDefaultBatteryTX
                currentIndex: modelData.battery
                onPicked: {
                    modelData.battery = entry
                    needApplyTx = true
                }
            }
                            }
                        }
                    }
                }
            }
        }
    }

    CustomScrollbar {
        flickable: flkTxTab
        handleSize: KitTheme.widthScale * 10
    }
}
