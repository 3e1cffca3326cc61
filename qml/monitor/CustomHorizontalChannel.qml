import QtQuick 2.15

// A receiver channel as a wide, low tile: a black header strip at the left
// and, side by side, the identity column, the transmitter, the RF levels of
// both antennas and the audio level. The host binds a monitor record's values
// to the properties below and answers the two signals the tile emits
// (simplify, editLedStatus); the tile itself only reads.
MonitorChannelPanelBase {
    id: recMonitorHorizontal
    readonly property Setting settingQML: SharedContext.setting

    afMeters: [recAudioLevelBar, recSimpleAFValue]

    audioMute: 1
    micLine: 1

    width: recMonitorItemHeader.width + 10 * KitTheme.widthScale + rowMonitorContent.width
    height: 110 * KitTheme.heightScale

    // ---- Series tables ----

    function getArrValueAfMeterByModelName() {
        if (micLine == 0 && appController.getDeviceSeries(modelName) === settingQML.deviceLarkSeries)
            return settingQML.afLevelValueMic_hori
        return settingQML.afLevelValue_hori
    }

    function convertValToPos(height, value, min, max) {
        return height - Math.round(height - 1) * value / max
    }

    // ---- Texts ----

    function simpleAntennaLetter() {
        if (levelsAtMinimum || antSelected == def_ANT_NONE_SELECTED)
            return " "
        return antSelected == def_ANT_A_SELECTED ? "A" : "B"
    }

    // ---- Battery ----

    function showBatteryLevel(level) {
        var full, simple
        if (level === 1) {
            full = lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png")
            simple = full
        } else if (level === 2) {
            full = lightOrDark("Battery_ver_2.png", "Battery_Hori_WhiteBack2.png")
            simple = lightOrDark("Battery_horix46_2.png", "Battery_Hori_WhiteBack2.png")
        } else if (level === 3) {
            full = lightOrDark("Battery_ver_3.png", "Battery_Hori_WhiteBack3.png")
            simple = lightOrDark("Battery_horix46_3.png", "Battery_Hori_WhiteBack3.png")
        } else if (level === 4) {
            full = lightOrDark("Battery_ver_4.png", "Battery_Hori_WhiteBack.png")
            simple = lightOrDark("Battery_horix46_4.png", "Battery_Hori_WhiteBack.png")
        } else {
            return
        }
        imgBatteryStatus.source = full
        imgSimpleBatteryStatus.source = simple
    }

    function showBatteryPicture(picture) {
        imgBatteryStatus.source = picture
        imgSimpleBatteryStatus.source = picture
    }

    // ---- Levels ----

    // The pointers mark the nominal step; placed on every level change and
    // again whenever their strip changes its length.
    function placeAudioPointers() {
        var simpleW = recSimpleAFPointerArea.width
        imgSimpleAudioPointer.x = simpleW - convertValToPos(simpleW, def_AUDIOPOINTER, audioMinValue, audioMaxValue)
                - (simpleW / recSimpleAFValue.numBars) / 2
        var fullW = recAudioLevelPointerArea.width
        imgAudioPointer.x = fullW - convertValToPos(fullW, def_AUDIOPOINTER, audioMinValue, audioMaxValue)
    }

    // ---- Modes and texts ----

    function changeTranslator() {
        appController.retranslate()
    }

    onReloadChanged: txtChannelHzValue.text = settingQML.formatStrFrequency(frequencyChannel)
    onRxValueAChanged: {
        recSimpleRFValueA.meterValue = rxValueA
        recRFAValue.meterValue = rxValueA
    }
    onRxValueBChanged: {
        recSimpleRFValueB.meterValue = rxValueB
        recRFBValue.meterValue = rxValueB
    }
    onAudioValueChanged: {
        placeAudioPointers()
        muteReceiverStatus = audioMute === 1
        recSimpleAFValue.meterValue = audioValue
        recAudioLevelBar.meterValue = audioValue
    }

    // ---- Header ----

    Rectangle {
        id: recMonitorItemHeader
        objectName: "recMonitorItemHeader"
        anchors.left: parent.left
        anchors.top: parent.top
        width: baseRowHeight / 2
        height: parent.height
        color: KitTheme.inkColor

        KitPictureButton {
            id: imgExpandIcon
            objectName: "imgExpandIcon"
            accessibleName: qsTranslate("KitControls", "Show or hide")
            width: parent.width / 5 * 4
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5 * KitTheme.heightScale
            rotation: 90
            source: recMonitorHorizontal.isSimple ? "qrc:/resource/IconMaximize.png" : "qrc:/resource/IconMinimize.png"
            areaObjectName: "expandMouseArea"
            onClicked: recMonitorHorizontal.simplify()
        }

        Image {
            id: imgPinIcon
            objectName: "imgPinIcon"
            width: imgExpandIcon.width
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5 * KitTheme.heightScale
            visible: false
            source: recMonitorHorizontal.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
            MouseArea {
                anchors.fill: parent
            }
        }
    }

    Row {
        id: rowMonitorContent
        objectName: "rowMonitorContent"
        x: recMonitorItemHeader.width + 5 * KitTheme.widthScale
        y: 5 * KitTheme.widthScale
        height: parent.height - 10 * KitTheme.heightScale
        spacing: 5 * KitTheme.heightScale

        // ---- Identity ----
        Rectangle {
            id: recFirstColumn
            objectName: "recFirstColumn"
            width: height
            height: rowMonitorContent.height
            color: "transparent"

            MonitorChannelModelBar {
                id: recModelName
                anchors.top: parent.top
                width: parent.width
                panel: recMonitorHorizontal
                ledHeight: baseSmallButtonHeight / 2
            }

            Rectangle {
                id: recChannelInfo
                objectName: "recChannelInfo"
                anchors.top: recModelName.bottom
                anchors.topMargin: 5 * KitTheme.heightScale
                width: parent.width
                height: parent.height - recModelName.height - 5 * KitTheme.heightScale
                color: recMonitorHorizontal.modelColor
                radius: 3 * KitTheme.heightScale

                Text {
                    id: txtChannelName
                    objectName: "txtChannelName"
                    anchors.top: parent.top
                    anchors.topMargin: 5 * KitTheme.heightScale
                    width: parent.width
                    height: 20 * KitTheme.heightScale
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: boldFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                    text: recMonitorHorizontal.channelName
                }

                Rectangle {
                    id: recFrequency
                    objectName: "recFrequency"
                    width: txtChannelHzValue.width + txtHzSymbol.width
                    height: txtChannelHzValue.height
                    anchors.centerIn: parent
                    color: "transparent"

                    Text {
                        id: txtChannelHzValue
                        objectName: "txtChannelHzValue"
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: boldFontSize
                        color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                        text: settingQML.formatStrFrequency(recMonitorHorizontal.frequencyChannel)
                    }

                    Text {
                        id: txtHzSymbol
                        objectName: "txtHzSymbol"
                        x: txtChannelHzValue.x + txtChannelHzValue.width + 3 * KitTheme.widthScale
                        y: txtChannelHzValue.y + (txtChannelHzValue.height - height) / 2 + KitTheme.heightScale
                        font.pixelSize: boldFontSize
                        color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                        text: qsTr("MHz")
                    }
                }

                Text {
                    id: txtGroupChannelLabel
                    objectName: "txtGroupChannelLabel"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5 * KitTheme.heightScale
                    width: parent.width
                    height: 20 * KitTheme.heightScale
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: boldFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                    text: recMonitorHorizontal.groupChannelText()
                }
            }
        }

        // ---- Transmitter, full form ----
        Rectangle {
            id: recTx
            objectName: "recTx"
            width: 74 * KitTheme.widthScale
            height: rowMonitorContent.height
            color: recMonitorHorizontal.modelColor
            radius: 3 * KitTheme.heightScale
            visible: !recMonitorHorizontal.isSimple

            MonitorSectionHeader {
                id: recTxHeader
                label.objectName: "txtTxLabel"
                label.color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                label.text: qsTr("Tx")
            }

            Rectangle {
                id: rectBatteryStatus
                objectName: "rectBatteryStatus"
                width: (recTx.width - 8 * KitTheme.widthScale) / 2
                height: (recTx.height - recTxHeader.height - 14 * KitTheme.heightScale) / 3
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: recTxHeader.bottom
                anchors.topMargin: 5 * KitTheme.heightScale
                color: "transparent"
                visible: recMonitorHorizontal.remainBattery !== settingQML.monitor_battery_remain_invalid_k
                         && recMonitorHorizontal.txInfoVisible

                Image {
                    id: imgBatteryStatus
                    objectName: "imgBatteryStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.ischangeBattery
                            ? recMonitorHorizontal.lightOrDark("Battery_horix46_0.png", "Battery_Hori_WhiteBack0.png")
                            : recMonitorHorizontal.lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png")
                }
            }

            MonitorStatusIcon {
                id: recMicStatus
                objectName: "recMicStatus"
                width: (recTx.width - 8 * KitTheme.widthScale) / 3
                height: width / KitTheme.widthScale * KitTheme.heightScale
                x: 2 * KitTheme.widthScale
                anchors.top: rectBatteryStatus.bottom
                anchors.topMargin: 5 * KitTheme.heightScale
                visible: recMonitorHorizontal.txInfoVisible && recMonitorHorizontal.micStatus === recMonitorHorizontal.def_MUTE_ON

                Image {
                    id: imgMicStatus
                    objectName: "imgMicStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("mute.png", "TxMute_WhiteBack2.png")
                }
            }

            MonitorStatusIcon {
                id: recSoundValue
                objectName: "recSoundValue"
                width: recMicStatus.width
                height: recMicStatus.height
                anchors.left: recMicStatus.right
                anchors.leftMargin: 2 * KitTheme.widthScale
                anchors.top: recMicStatus.top
                visible: recMonitorHorizontal.txInfoVisible && recMonitorHorizontal.hPFStatus === recMonitorHorizontal.def_HPF_ON

                Image {
                    id: imgSoundStatus
                    objectName: "imgSoundStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("HighPassFil.png", "HighPassFil_WhiteBack.png")
                }
            }

            MonitorStatusIcon {
                id: recLockStatus
                objectName: "recLockStatus"
                width: recMicStatus.width
                height: recMicStatus.height
                anchors.left: recSoundValue.right
                anchors.leftMargin: 2 * KitTheme.widthScale
                anchors.top: recMicStatus.top
                visible: recMonitorHorizontal.txInfoVisible && !recMonitorHorizontal.isSimple
                         && recMonitorHorizontal.lockStatus === recMonitorHorizontal.def_LOCK_ON

                Image {
                    id: imgLockStatus
                    objectName: "imgLockStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("Lock.png", "Lock_WhiteBack.png")
                }
            }

            Rectangle {
                id: recSignalStrength
                objectName: "recSignalStrength"
                width: recTx.width - 4 * KitTheme.widthScale
                height: recMicStatus.height
                x: 2 * KitTheme.widthScale
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3 * KitTheme.heightScale
                color: "transparent"
                radius: 5 * KitTheme.widthScale
                border.width: 1
                border.color: (recMonitorHorizontal.isOnlyMonitor && recMonitorHorizontal.bgColor == 0) ? KitTheme.frameColor : KitTheme.tileBorderColor
                visible: recMonitorHorizontal.txInfoVisible
                         && recMonitorHorizontal.signalStrength !== recMonitorHorizontal.def_RF_POWER_OFF

                Image {
                    id: imgSignalStrength
                    objectName: "imgSignalStrength"
                    height: parent.height * 3 / 4
                    width: height / KitTheme.heightScale * KitTheme.widthScale
                    x: 2 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: recMonitorHorizontal.lightOrDark("IconSignalStrength.png", "RFPower_WhiteBack.png")
                }

                Text {
                    id: txtSignalStrengthValue
                    objectName: "txtSignalStrengthValue"
                    anchors.left: imgSignalStrength.right
                    anchors.leftMargin: 2 * KitTheme.widthScale
                    anchors.bottom: imgSignalStrength.bottom
                    color: recMonitorHorizontal.textmainColor
                    font.pixelSize: KitTheme.normalFontSize
                    text: recMonitorHorizontal.powerText()
                }
            }
        }

        // ---- Transmitter, simple form ----
        Rectangle {
            id: recSimpleTx
            objectName: "recSimpleTx"
            width: 26 * KitTheme.widthScale
            height: rowMonitorContent.height
            color: recMonitorHorizontal.modelColor
            radius: 5 * KitTheme.widthScale
            visible: recMonitorHorizontal.isSimple

            MonitorSectionHeader {
                id: recSimpleTxHeader
                label.objectName: "txtSimpleTxLabel"
                label.color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                label.text: recTxHeader.label.text
            }

            Rectangle {
                id: rectSimpleBatteryStatus
                objectName: "rectSimpleBatteryStatus"
                height: recSimpleTx.width - 12 * KitTheme.widthScale
                width: 2 * height * KitTheme.heightScale / KitTheme.widthScale
                rotation: -90
                x: (recSimpleTx.width - width) / 2
                anchors.top: recSimpleTxHeader.bottom
                anchors.topMargin: 5 * KitTheme.heightScale + (width - height) / 2
                color: "transparent"
                visible: recMonitorHorizontal.remainBattery !== settingQML.monitor_battery_remain_invalid_k
                         && recMonitorHorizontal.txInfoVisible

                Image {
                    id: imgSimpleBatteryStatus
                    objectName: "imgSimpleBatteryStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.ischangeBattery
                            ? recMonitorHorizontal.lightOrDark("Battery_horix46_0.png", "Battery_Hori_WhiteBack0.png")
                            : recMonitorHorizontal.lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png")
                }
            }

            MonitorStatusIcon {
                id: recSimpleSoundValue
                objectName: "recSimpleSoundValue"
                width: recSimpleTx.width - 8 * KitTheme.widthScale
                height: width / KitTheme.widthScale * KitTheme.heightScale
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: recSimpleTxHeader.bottom
                anchors.topMargin: rectSimpleBatteryStatus.width + 8 * KitTheme.heightScale
                visible: recMonitorHorizontal.txInfoVisible && recMonitorHorizontal.hPFStatus === recMonitorHorizontal.def_HPF_ON

                Image {
                    id: imgSimpleSoundStatus
                    objectName: "imgSimpleSoundStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("HighPassFil.png", "HighPassFil_WhiteBack.png")
                }
            }

            MonitorStatusIcon {
                id: recSimpleMicStatus
                objectName: "recSimpleMicStatus"
                width: recSimpleSoundValue.width
                height: recSimpleSoundValue.height
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: recSimpleSoundValue.bottom
                anchors.topMargin: 3 * KitTheme.widthScale
                visible: recMonitorHorizontal.txInfoVisible && recMonitorHorizontal.micStatus === recMonitorHorizontal.def_MUTE_ON

                Image {
                    id: imgSimpleMicStatus
                    objectName: "imgSimpleMicStatus"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("mute.png", "TxMute_WhiteBack2.png")
                }
            }
        }

        // ---- RF, full form ----
        Rectangle {
            id: recRF
            objectName: "recRF"
            property string curBGColor: recMonitorHorizontal.rfFillColor
            property string curTexColor: recMonitorHorizontal.rfTextColor

            width: recA.width + recRFAValue.height + 20 * KitTheme.widthScale
            height: rowMonitorContent.height
            color: recMonitorHorizontal.modelColor
            radius: 5 * KitTheme.widthScale
            visible: !recMonitorHorizontal.isSimple

            MonitorSectionHeader {
                id: recRFHeader
                label.objectName: "txtRFLabel"
                label.color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                label.text: qsTr("RF")
            }

            Rectangle {
                id: recA
                objectName: "recA"
                width: baseSmallButtonHeight
                height: baseSmallButtonHeight
                x: 5 * KitTheme.widthScale
                y: parent.height / 2 - baseSmallButtonHeight / 2 - 10 * KitTheme.heightScale
                radius: 5 * KitTheme.widthScale
                border.width: 1
                border.color: KitTheme.groupBorderColor
                color: recMonitorHorizontal.antennaBoxColor(recMonitorHorizontal.def_ANT_A_SELECTED)

                Text {
                    id: txtALabel
                    text: qsTr("A")
                    objectName: "txtALabel"
                    anchors.centerIn: parent
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorHorizontal.antennaLetterColor(recMonitorHorizontal.def_ANT_A_SELECTED)
                }
            }

            CustomAudioLevelMeter {
                id: recRFAValue
                objectName: "recRFAValue"
                width: baseSmallButtonHeight / 2
                height: 100 * KitTheme.heightScale
                rotation: 90
                anchors.left: recA.right
                anchors.leftMargin: height / 2
                y: parent.height / 2 - height / 2 - 10 * KitTheme.heightScale
                currentValue: recMonitorHorizontal.rxValueA - 1
                minimumValue: recMonitorHorizontal.rxMinValueA
                maximumValue: recMonitorHorizontal.getRxMaxValueByModelName()
                numBars: recMonitorHorizontal.getNumBarsByModelName()
                onCurrentValueChanged: recMonitorHorizontal.driveRfMeter(recRFAValue, recMonitorHorizontal.rxValueA,
                                                                         recMonitorHorizontal.rxMinValueA)
                onVisibleChanged: recMonitorHorizontal.driveRfMeter(recRFAValue, recMonitorHorizontal.rxValueA,
                                                                         recMonitorHorizontal.rxMinValueA)
            }

            Rectangle {
                id: recB
                objectName: "recB"
                width: recA.width
                height: recA.height
                x: recA.x
                y: parent.height / 2 + 10 * KitTheme.heightScale
                radius: 5 * KitTheme.widthScale
                border.width: 1
                border.color: KitTheme.groupBorderColor
                color: recMonitorHorizontal.antennaBoxColor(recMonitorHorizontal.def_ANT_B_SELECTED)

                Text {
                    id: txtBLabel
                    text: qsTr("B")
                    objectName: "txtBLabel"
                    anchors.centerIn: parent
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorHorizontal.antennaLetterColor(recMonitorHorizontal.def_ANT_B_SELECTED)
                }
            }

            CustomAudioLevelMeter {
                id: recRFBValue
                objectName: "recRFBValue"
                width: baseSmallButtonHeight / 2
                height: 100 * KitTheme.heightScale
                rotation: 90
                x: recRFAValue.x
                y: parent.height / 2 - height / 2 + 10 * KitTheme.heightScale + width
                currentValue: recMonitorHorizontal.rxValueB - 1
                minimumValue: recMonitorHorizontal.rxMinValueB
                maximumValue: recMonitorHorizontal.getRxMaxValueByModelName()
                numBars: recMonitorHorizontal.getNumBarsByModelName()
                onCurrentValueChanged: recMonitorHorizontal.driveRfMeter(recRFBValue, recMonitorHorizontal.rxValueB,
                                                                         recMonitorHorizontal.rxMinValueB)
                onVisibleChanged: recMonitorHorizontal.driveRfMeter(recRFBValue, recMonitorHorizontal.rxValueB,
                                                                         recMonitorHorizontal.rxMinValueB)
            }
        }

        // ---- RF and audio, simple form ----
        Rectangle {
            id: recSimpleRF
            objectName: "recSimpleRF"
            width: 92 * KitTheme.widthScale
            height: rowMonitorContent.height
            color: recMonitorHorizontal.modelColor
            radius: 5 * KitTheme.widthScale
            visible: recMonitorHorizontal.isSimple

            MonitorSectionHeader {
                id: recSimpleRFAFHeader
                centred: true
                label.objectName: "txtSimpleRFAFHeaderLabel"
                label.color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                label.text: qsTr("RF / Audio")
            }

            Rectangle {
                id: recSimpleRFLabel
                width: txtSimpleRFLabel.width + recSimpleA.width + 3 * KitTheme.widthScale
                height: baseSmallButtonHeight / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: recSimpleRFAFHeader.height + 2 * KitTheme.heightScale
                color: "transparent"
                radius: 5 * KitTheme.widthScale

                Text {
                    id: txtSimpleRFLabel
                    text: qsTr("RF")
                    objectName: "txtSimpleRFLabel"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: smallFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                }

                Rectangle {
                    id: recSimpleA
                    objectName: "recSimpleA"
                    width: txtSimpleALabel.height
                    height: width
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: recMonitorHorizontal.mainColor
                    radius: 5 * KitTheme.widthScale

                    Text {
                        id: txtSimpleALabel
                        objectName: "txtSimpleALabel"
                        anchors.centerIn: parent
                        font.pixelSize: smallFontSize
                        color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                        text: recMonitorHorizontal.simpleAntennaLetter()
                    }
                }
            }

            CustomAudioLevelMeter {
                id: recSimpleRFValueA
                objectName: "recSimpleRFValueA"
                width: baseSmallButtonHeight / 2
                height: recSimpleAFValue.height
                rotation: 90
                x: (parent.width - width) / 2
                y: -3 * KitTheme.heightScale
                currentValue: recMonitorHorizontal.rxValueA - 1
                minimumValue: recMonitorHorizontal.rxMinValueA
                maximumValue: recMonitorHorizontal.getRxMaxValueByModelName()
                numBars: recMonitorHorizontal.getNumBarsByModelName()
                onCurrentValueChanged: recMonitorHorizontal.driveRfMeter(recSimpleRFValueA, recMonitorHorizontal.rxValueA,
                                                                         recMonitorHorizontal.rxMinValueA)
                onVisibleChanged: recMonitorHorizontal.driveRfMeter(recSimpleRFValueA, recMonitorHorizontal.rxValueA,
                                                                         recMonitorHorizontal.rxMinValueA)
            }

            CustomAudioLevelMeter {
                id: recSimpleRFValueB
                objectName: "recSimpleRFValueB"
                width: baseSmallButtonHeight / 2
                height: recSimpleRFValueA.height
                rotation: 90
                x: recSimpleRFValueA.x
                y: recSimpleRFValueA.y + 15 * KitTheme.heightScale
                currentValue: recMonitorHorizontal.rxValueB - 1
                minimumValue: recMonitorHorizontal.rxMinValueB
                maximumValue: recMonitorHorizontal.getRxMaxValueByModelName()
                numBars: recMonitorHorizontal.getNumBarsByModelName()
                onCurrentValueChanged: recMonitorHorizontal.driveRfMeter(recSimpleRFValueB, recMonitorHorizontal.rxValueB,
                                                                         recMonitorHorizontal.rxMinValueB)
                onVisibleChanged: recMonitorHorizontal.driveRfMeter(recSimpleRFValueB, recMonitorHorizontal.rxValueB,
                                                                         recMonitorHorizontal.rxMinValueB)
            }

            Rectangle {
                id: recSimpleAFLabel
                height: baseSmallButtonHeight / 2
                width: 2 * height
                x: (parent.width - width) / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14 * KitTheme.heightScale + baseSmallButtonHeight / 2
                color: "transparent"

                Text {
                    id: txtSimpleAFLabel
                    objectName: "txtSimpleAFLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: smallFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                    text: qsTr("AF")
                }
            }

            MonitorAudioMeter {
                id: recSimpleAFValue
                objectName: "recSimpleAFValue"
                height: 82 * KitTheme.heightScale
                width: baseSmallButtonHeight / 2
                rotation: 90
                x: (parent.width - width) / 2
                y: 46 * KitTheme.heightScale
                panel: recMonitorHorizontal
            }

            Rectangle {
                id: recSimpleMuteReceiverBar
                objectName: "recSimpleMuteReceiverBar"
                height: baseSmallButtonHeight
                width: height * KitTheme.widthScale / KitTheme.heightScale
                anchors.centerIn: recSimpleAFValue
                anchors.verticalCenterOffset: KitTheme.heightScale
                color: "transparent"
                border.color: KitTheme.frameColor
                border.width: KitTheme.widthScale
                radius: 5 * KitTheme.widthScale
                visible: recMonitorHorizontal.audioMute === 1

                Image {
                    id: imgSimpleMuteReceiverBar
                    objectName: "imgSimpleMuteReceiverBar"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("ReceiverMute.png", "RxMute_WhiteBack.png")
                }
            }

            Rectangle {
                id: recSimpleAFPointerArea
                objectName: "recSimpleAFPointerArea"
                x: 0
                y: recSimpleAFLabel.y + 8 * KitTheme.heightScale
                width: recSimpleAFValue.height
                height: baseSmallButtonHeight / 2
                color: "transparent"
                visible: recMonitorHorizontal.audioHeard
                onWidthChanged: recMonitorHorizontal.placeAudioPointers()

                KitPictureButton {
                    id: imgSimpleAudioPointer
                    objectName: "imgSimpleAudioPointer"
                    accessibleName: qsTranslate("KitControls", "Audio level mark")
                    width: parent.height
                    height: width
                    x: 0
                    fillMode: Image.PreserveAspectFit
                    source: recMonitorHorizontal.lightOrDark("DropDownIcon.png", "DropDownIcon_black.png")

                    property point lastMousePos: Qt.point(0, 0)
                    onPressed: {
                        lastMousePos = Qt.point(mouse.x, mouse.y)
                        console.log("Test onPressed X")
                    }
                }
            }
        }

        // ---- Audio, full form ----
        Rectangle {
            id: recAudioLevel
            objectName: "recAudioLevel"
            width: recAudioLevelBar.height + 30 * KitTheme.widthScale
            height: rowMonitorContent.height
            color: recMonitorHorizontal.modelColor
            radius: 5 * KitTheme.widthScale
            visible: !recMonitorHorizontal.isSimple

            MonitorSectionHeader {
                id: recAudioLabel
                anchors.top: parent.top
                label.objectName: "txtAudioLabel"
                label.color: recMonitorHorizontal.liveColor(KitTheme.baseTextColor)
                label.text: qsTr("Audio")
            }

            Rectangle {
                id: recAudioLevelValue
                width: txtGainLabel.width + recTxtAudioLevelValue.width + txtdBLabel.width
                height: baseSmallRowHeight - 7 * KitTheme.heightScale
                x: (parent.width - width) / 2
                anchors.top: recAudioLabel.bottom
                anchors.topMargin: 7 * KitTheme.heightScale
                color: "transparent"

                Text {
                    id: txtGainLabel
                    text: qsTr("Tx Gain")
                    objectName: "txtGainLabel"
                    height: parent.height
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                }

                Rectangle {
                    id: recTxtAudioLevelValue
                    width: 25 * KitTheme.widthScale
                    height: parent.height
                    anchors.left: txtGainLabel.right
                    anchors.leftMargin: 3 * KitTheme.widthScale
                    anchors.top: parent.top
                    color: "transparent"
                    clip: true

                    // Display only: the gain is set on the transmitter, not here.
                    CustomGiveFocusOnCompleteTextInput {
                        id: txtAudioLevelValue
                        objectName: "txtAudioLevelValue"
                        anchors.horizontalCenter: parent.horizontalCenter
                        horizontalAlignment: TextInput.AlignHCenter
                        maximumLength: 3
                        readOnly: true
                        activeFocusOnPress: false
                        color: recMonitorHorizontal.textmainColor
                        font.pixelSize: KitTheme.normalFontSize
                        text: recMonitorHorizontal.gainText()
                    }
                }

                Text {
                    id: txtdBLabel
                    text: qsTr("dB")
                    objectName: "txtdBLabel"
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    anchors.left: recTxtAudioLevelValue.right
                    anchors.top: parent.top
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                }
            }

            Rectangle {
                id: recTxtRx
                width: txtRx.width
                height: baseSmallRowHeight - 7 * KitTheme.heightScale
                x: (parent.width - width) / 2
                anchors.top: recAudioLevelValue.bottom
                color: "transparent"

                Text {
                    id: txtRx
                    text: qsTr("Rx Output")
                    objectName: "txtRx"
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                }
            }

            MonitorAudioMeter {
                id: recAudioLevelBar
                objectName: "recAudioLevelBar"
                rotation: 90
                height: 100 * KitTheme.heightScale
                width: KitTheme.heightScale * KitTheme.widthScale * baseSmallButtonHeight / 2
                anchors.left: parent.left
                anchors.leftMargin: (recAudioLevel.width - width) / 2
                y: rowAudioUnitBar.y - width / (2 * KitTheme.heightScale) - height / 2 - 2 * KitTheme.heightScale
                panel: recMonitorHorizontal
            }

            Rectangle {
                id: recAudioLevelPointerArea
                objectName: "recAudioLevelPointerArea"
                x: rowAudioUnitBar.x
                y: recAudioLevelBar.y + recAudioLevelBar.height / 2 - recAudioLevelBar.width / 2 - height
                width: recAudioLevelBar.height - 16 * KitTheme.widthScale
                height: baseSmallButtonHeight / 2
                color: "transparent"
                visible: recMonitorHorizontal.audioHeard
                onWidthChanged: recMonitorHorizontal.placeAudioPointers()

                KitPictureButton {
                    id: imgAudioPointer
                    objectName: "imgAudioPointer"
                    accessibleName: qsTranslate("KitControls", "Audio level mark")
                    width: parent.height
                    height: width
                    x: 0
                    fillMode: Image.PreserveAspectFit
                    source: recMonitorHorizontal.lightOrDark("DropDownIcon.png", "DropDownIcon_black.png")

                    property point lastMousePos: Qt.point(0, 0)
                    onPressed: lastMousePos = Qt.point(mouse.x, mouse.y)
                }
            }

            Row {
                id: rowAudioUnitBar
                objectName: "rowAudioUnitBar"
                z: 1
                spacing: 0
                width: recAudioLevelBar.height
                height: recAudioLevelBar.width
                anchors.left: parent.left
                anchors.leftMargin: 19 * KitTheme.widthScale
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5 * KitTheme.heightScale

                Repeater {
                    objectName: "scaleRepeater"
                    model: recMonitorHorizontal.getArrValueAfMeterByModelName()
                    Rectangle {
                        width: Math.round((rowAudioUnitBar.width - 1) / recAudioLevelBar.numBars)
                        height: rowAudioUnitBar.height
                        color: "transparent"
                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: smallFontSize
                            color: recMonitorHorizontal.liveColor(recMonitorHorizontal.textmainColor)
                            text: modelData
                        }
                    }
                }
            }

            Rectangle {
                id: recMuteReceiverBar
                objectName: "recMuteReceiverBar"
                height: baseSmallButtonHeight
                width: height * KitTheme.widthScale / KitTheme.heightScale
                anchors.centerIn: recAudioLevelBar
                color: "transparent"
                border.color: KitTheme.frameColor
                border.width: KitTheme.widthScale
                radius: 5 * KitTheme.widthScale
                visible: recMonitorHorizontal.audioMute === 1

                Image {
                    id: imgMuteReceiverBar
                    objectName: "imgMuteReceiverBar"
                    anchors.fill: parent
                    source: recMonitorHorizontal.lightOrDark("ReceiverMute.png", "RxMute_WhiteBack.png")
                }
            }
        }
    }
}
