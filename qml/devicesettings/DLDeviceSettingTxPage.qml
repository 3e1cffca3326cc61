import QtQuick 2.15
import QtQuick.Controls 2.15

// TX page of the receiver Device Settings dialog: one column per receiver
// channel with the settings its transmitter gets.
Item {
    id: txContent
    objectName: "txContent"

    readonly property Item columnRepeater: rpTXContent

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        txtFrequencyT.text = qsTranslate("DLDeviceSetting", "Frequency")
        txtChannelNameT.text = qsTranslate("DLDeviceSetting", "Channel Name")
        txtMicInstT.text = qsTranslate("DLDeviceSetting", "Input")
        txtRFPowerT.text = qsTranslate("DLDeviceSetting", "RF Power")
        txtGainT.text = qsTranslate("DLDeviceSetting", "Gain")
        txtSensT.text = qsTranslate("DLDeviceSetting", "Sens.")
        txtHPFT.text = qsTranslate("DLDeviceSetting", "HPF")
        txtLockT.text = qsTranslate("DLDeviceSetting", "Lock")
        txtBatteryT.text = qsTranslate("DLDeviceSetting", "Battery")
    }

    Flickable {
        id: flkTxTab
        objectName: "flkTxTab"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: heightScale * 747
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
                    objectName: "txtFrequencyT"
                    x: marginLeft
                    y: heightScale * 60
                    height: heightItem
                }

                KitLabel {
                    id: txtChannelNameT
                    objectName: "txtChannelNameT"
                    x: marginLeft
                    y: txtFrequencyT.y + txtFrequencyT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtMicInstT
                    objectName: "txtMicInstT"
                    readonly property bool isLark: isserialmode === settingQML.deviceLarkSeries
                    x: marginLeft
                    y: txtChannelNameT.y + txtChannelNameT.height + heightScale * (isLark ? 5 : 0)
                    height: isLark ? heightItem : 0
                    visible: isLark
                }

                KitLabel {
                    id: txtRFPowerT
                    objectName: "txtRFPowerT"
                    x: marginLeft
                    y: txtMicInstT.y + txtMicInstT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtGainT
                    objectName: "txtGainT"
                    x: marginLeft
                    y: txtRFPowerT.y + txtRFPowerT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtSensT
                    objectName: "txtSensT"
                    x: marginLeft
                    y: txtGainT.y + txtGainT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtHPFT
                    objectName: "txtHPFT"
                    x: marginLeft
                    y: txtSensT.y + txtSensT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtLockT
                    objectName: "txtLockT"
                    x: marginLeft
                    y: txtHPFT.y + txtHPFT.height + heightScale * 5
                    height: heightItem
                }

                KitLabel {
                    id: txtBatteryT
                    objectName: "txtBatteryT"
                    x: marginLeft
                    y: txtLockT.y + txtLockT.height + heightScale * 5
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

                                property real widthControl: widthScale * 150
                                property Item cbbFrequencyTXProperty: cbbFrequencyTX
                                property Item cbbChannelNameTXProperty: cbbChannelNameTX
                                property Item cbbMicInstTXProperty: cbbMicInstTX
                                property Item cbbRFPowerTXProperty: cbbRFPowerTX
                                property Item cbbGainTXProperty: cbbGainTX
                                property Item cbbSensTXProperty: cbbSensTX
                                property Item cbbHPFTXProperty: cbbHPFTX
                                property Item cbbLockTXProperty: cbbLockTX
                                property Item cbbBatteryTXProperty: cbbBatteryTX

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
                                    y: heightScale * 25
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

            Rectangle {
                id: recComboboxFrequencyT
                objectName: "recComboboxFrequencyT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtFrequencyT.y
                enabled: infoDefaultFrequenceTX !== ""

                CustomComboboxToMenu {
                    id: cbbFrequencyTX
                    objectName: "cbbFrequencyTX"
                    property Item nextTabTarget: parent
                    property string valTemp: settingQML.formatStrFrequency(modelData.frequency)
                    property string freqTemp: valTemp == "" ? settingQML.valueTxBlank : valTemp
                    width: parent.width
                    height: parent.height
                    // Without a frequency there is nothing to hand to the transmitter.
                    model: valTemp == "" ? [settingQML.noChangeData] : [settingQML.noChangeData, freqTemp]
                    currentIndex: modelData.frequencyTX
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentIndexChanged: {
                        if (currentIndex !== modelData.frequencyTX && visible === true)
                            modelData.frequencyTX = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbFrequencyTX.activeFocus && !cbbFrequencyTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    CustomGiveFocusOnCompleteTextInput {
                        id: txtComboboxFrequencyT
                        objectName: "txtComboboxFrequencyT"
                        text: cbbFrequencyTX.currentText
                        enabled: false
                        x: widthScale * 10
                        width: parent.width - x - recOpenCbbFrequencyTX.width
                        height: parent.height
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                        verticalAlignment: TextInput.AlignVCenter
                    }

                    Rectangle {
                        id: recOpenCbbFrequencyTX
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxChannelNameT
                objectName: "recComboboxChannelNameT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtChannelNameT.y
                enabled: infoDefaultChannelNameTX !== ""

                CustomComboboxToMenu {
                    id: cbbChannelNameTX
                    objectName: "cbbChannelNameTX"
                    property Item nextTabTarget: parent
                    readonly property bool hasName: modelData.channelName != "" && modelData.channelName != "-1"
                    property string tmpName: hasName ? modelData.channelName : settingQML.valueTxBlank
                    width: parent.width
                    height: parent.height
                    // Without a name there is nothing to hand to the transmitter.
                    model: hasName ? [settingQML.noChangeData, tmpName] : [settingQML.noChangeData]
                    currentIndex: modelData.channelNameTX
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentIndexChanged: {
                        if (currentIndex !== modelData.channelNameTX && visible === true)
                            modelData.channelNameTX = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbChannelNameTX.activeFocus && !cbbChannelNameTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    CustomGiveFocusOnCompleteTextInput {
                        id: txtComboboxChannelNameT
                        objectName: "txtComboboxChannelNameT"
                        text: cbbChannelNameTX.currentText
                        enabled: false
                        x: widthScale * 10
                        width: parent.width - x - recCbbChannelNamTXDown.width
                        height: parent.height
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                        verticalAlignment: TextInput.AlignVCenter
                    }

                    Rectangle {
                        id: recCbbChannelNamTXDown
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxMicInstTX
                objectName: "recComboboxMicInstTX"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtMicInstT.y
                enabled: infoDefaultMicInstTX !== ""
                visible: isserialmode === settingQML.deviceLarkSeries

                CustomComboboxToMenu {
                    id: cbbMicInstTX
                    objectName: "cbbMicInstTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultMicInstTX
                    currentIndex: modelData.micInstTx
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxMicInstTX.text = currentText
                        modelData.micInstTx = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbMicInstTX.activeFocus && !cbbMicInstTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxMicInstTX
                        objectName: "txtComboboxMicInstTX"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxRFPowerT
                objectName: "recComboboxRFPowerT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtRFPowerT.y
                enabled: infoDefaultRFPowerTX !== ""

                CustomComboboxToMenu {
                    id: cbbRFPowerTX
                    objectName: "cbbRFPowerTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultRFPowerTX
                    currentIndex: modelData.rfPower
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxRFPowerT.text = currentText
                        modelData.rfPower = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbRFPowerTX.activeFocus && !cbbRFPowerTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxRFPowerT
                        objectName: "txtComboboxRFPowerT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                            text: modelData.rfPower === settingQML.blankValueInt ? "" : modelData.rfPower
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxGainT
                objectName: "recComboboxGainT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtGainT.y
                enabled: infoDefaultGainTX !== ""

                CustomComboboxToMenu {
                    id: cbbGainTX
                    objectName: "cbbGainTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultGainTX
                    currentIndex: modelData.gain
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxGainT.text = currentText === settingQML.noChangeData ? currentText : currentText + "dB"
                        modelData.gain = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbGainTX.activeFocus && !cbbGainTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxGainT
                        objectName: "txtComboboxGainT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxSensT
                objectName: "recComboboxSensT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtSensT.y
                enabled: infoDefaultSensTX !== ""

                CustomComboboxToMenu {
                    id: cbbSensTX
                    objectName: "cbbSensTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultSensTX
                    currentIndex: modelData.sens
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxSensT.text = currentText
                        modelData.sens = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbSensTX.activeFocus && !cbbSensTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxSensT
                        objectName: "txtComboboxSensT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxHPFT
                objectName: "recComboboxHPFT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtHPFT.y
                enabled: infoDefaultHPFTX !== ""

                CustomComboboxToMenu {
                    id: cbbHPFTX
                    objectName: "cbbHPFTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultHPFTX
                    currentIndex: modelData.hpf
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxHPFT.text = currentText
                        modelData.hpf = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbHPFTX.activeFocus && !cbbHPFTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxHPFT
                        objectName: "txtComboboxHPFT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxLockT
                objectName: "recComboboxLockT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtLockT.y
                enabled: infoDefaultLockTX !== ""

                CustomComboboxToMenu {
                    id: cbbLockTX
                    objectName: "cbbLockTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultLockTX
                    currentIndex: modelData.lock
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxLockT.text = currentText
                        modelData.lock = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbLockTX.activeFocus && !cbbLockTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxLockT
                        objectName: "txtComboboxLockT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            Rectangle {
                id: recComboboxBatteryT
                objectName: "recComboboxBatteryT"
                color: "transparent"
                width: txContentItem.widthControl
                height: heightItem
                x: parent.width / 2 - width / 2
                y: txtBatteryT.y
                enabled: infoDefaultBatteryTX !== ""

                CustomComboboxToMenu {
                    id: cbbBatteryTX
                    objectName: "cbbBatteryTX"
                    property Item nextTabTarget: parent
                    width: parent.width
                    height: parent.height
                    model: infoDefaultBatteryTX
                    currentIndex: modelData.battery
                    KeyNavigation.tab: nextTabTarget
                    background: Rectangle {
                        color: "#7da7b2"
                        radius: widthScale * 2
                    }
                    onCurrentTextChanged: {
                        txtComboboxBatteryT.text = currentText
                        modelData.battery = currentIndex
                        needApplyTx = true
                    }
                }

                Rectangle {
                    color: "#3D474C"
                    width: parent.width
                    height: parent.height
                    radius: widthScale * 2
                    border.width: widthScale * 1
                    border.color: cbbBatteryTX.activeFocus && !cbbBatteryTX.needToHideFocus
                                  ? settingQML.focusedButtonBoderColor : "white"

                    Text {
                        id: txtComboboxBatteryT
                        objectName: "txtComboboxBatteryT"
                        anchors.left: parent.left
                        anchors.leftMargin: widthScale * 10
                        y: parent.height / 2 - height / 2
                        color: baseTextColor
                        font.pixelSize: normalFontSize
                    }

                    Rectangle {
                        color: "transparent"
                        width: widthScale * 20
                        height: parent.height
                        anchors.right: parent.right
                        radius: widthScale * 2

                        Image {
                            source: "qrc:/resource/Open_Unit.png"
                            width: parent.width / 2
                            height: width
                            anchors.centerIn: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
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
        handleSize: widthScale * 10
    }
}
