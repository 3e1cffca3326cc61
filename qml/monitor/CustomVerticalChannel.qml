import QtQuick 2.15

// A receiver channel as a narrow, tall tile: a black header strip at the top
// and, stacked below it, the model bar, the channel block, the transmitter,
// the RF levels of both antennas and the audio level. The host binds a
// monitor record's values to the properties below and answers the two
// signals the tile emits (simplify, editLedStatus); the tile itself only reads.
MonitorChannelPanelBase {
    id: recMonitorVertical
    readonly property Setting settingQML: SharedContext.setting

    afMeters: [recAudioLevelBar, recSimpleAFValue]

    width: 110 * KitTheme.widthScale
    height: colMonitorContent.height + recMonitorItemHeader.height + 10 * KitTheme.heightScale

    // ---- Series tables ----

    function getArrValueAfMeterByModelName() {
        if (micLine == 0 && appController.getDeviceSeries(modelName) === settingQML.deviceLarkSeries)
            return settingQML.afLevelValueMic_vert
        return settingQML.afLevelValue_vert
    }

    function convertValToPos(height, value, min, max) {
        return height - Math.round((height - 1) / max) * value
    }

    // ---- Texts ----

    function simpleAntennaLetter() {
        if (levelsAtMinimum || antSelected == def_ANT_NONE_SELECTED)
            return ""
        return antSelected == def_ANT_A_SELECTED ? "A" : "B"
    }

    // ---- Battery ----

    function showBatteryLevel(level) {
        if (level === 1)
            imgBatteryStatus.source = lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png")
        else if (level === 2)
            imgBatteryStatus.source = lightOrDark("Battery_horix46_2.png", "Battery_Hori_WhiteBack2.png")
        else if (level === 3)
            imgBatteryStatus.source = lightOrDark("Battery_horix46_3.png", "Battery_Hori_WhiteBack3.png")
        else if (level === 4)
            imgBatteryStatus.source = lightOrDark("Battery_horix46_4.png", "Battery_Hori_WhiteBack.png")
    }

    function showBatteryPicture(picture) {
        imgBatteryStatus.source = picture
    }

    // ---- Levels ----

    // ---- Modes and texts ----

    function changeTranslator() {
        appController.retranslate()
    }

    onReloadChanged: txtChannelHzValue.text = settingQML.formatStrFrequency(frequencyChannel)
    onRxValueAChanged: {
        recSimpleRFAValue.meterValue = rxValueA
        recRFAValue.meterValue = rxValueA
    }
    onRxValueBChanged: {
        recSimpleRFBValue.meterValue = rxValueB
        recRFBValue.meterValue = rxValueB
    }
    onAudioValueChanged: {
        muteReceiverStatus = audioMute === 1
        recSimpleAFValue.meterValue = audioValue
        recAudioLevelBar.meterValue = audioValue
    }

    // ---- Frame ----

    Rectangle {
        id: recVerticalMonitorItem
        width: parent.width
        height: parent.height
        color: "transparent"

        Rectangle {
            id: recMonitorItemHeader
            objectName: "recMonitorItemHeader"
            anchors.top: parent.top
            width: parent.width
            height: baseRowHeight / 2
            color: KitTheme.inkColor

            Image {
                id: imgPinIcon
                objectName: "imgPinIcon"
                height: parent.height / 5 * 4
                width: height
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 5 * KitTheme.widthScale
                visible: false
                source: recMonitorVertical.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
                MouseArea {
                    anchors.fill: parent
                }
            }

            KitPictureButton {
                id: imgExpandIcon
                objectName: "imgExpandIcon"
                accessibleName: qsTranslate("KitControls", "Show or hide")
                height: parent.height / 5 * 4
                width: height
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 5 * KitTheme.widthScale
                source: recMonitorVertical.isSimple ? "qrc:/resource/IconMaximize.png" : "qrc:/resource/IconMinimize.png"
                areaObjectName: "expandMouseArea"
                onClicked: {
                    console.log("expandIcon")
                    recMonitorVertical.simplify()
                }
            }
        }

        Column {
            id: colMonitorContent
            objectName: "colMonitorContent"
            width: parent.width - 10 * KitTheme.widthScale
            x: 5 * KitTheme.widthScale
            y: recMonitorItemHeader.height + 5 * KitTheme.heightScale
            spacing: 5 * KitTheme.heightScale

            // ---- Model bar ----
            MonitorChannelModelBar {
                id: recModelName
                width: colMonitorContent.width
                panel: recMonitorVertical
                ledHeight: 15 * KitTheme.heightScale
            }

            // ---- Channel block ----
            Rectangle {
                id: recChannelInfo
                objectName: "recChannelInfo"
                width: colMonitorContent.width
                height: txtChannelName.height + idgrouplabelChannelValue.height + 8 * KitTheme.heightScale
                        + (recMonitorVertical.isSimple ? 0 : txtGroupChannelLabel.height)
                color: recMonitorVertical.modelColor
                radius: 3 * KitTheme.heightScale

                Text {
                    id: txtChannelName
                    objectName: "txtChannelName"
                    anchors.top: parent.top
                    anchors.topMargin: 2 * KitTheme.heightScale
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: KitTheme.normalFontSize
                    color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                    text: recMonitorVertical.channelName
                }

                Rectangle {
                    id: idgrouplabelChannelValue
                    objectName: "idgrouplabelChannelValue"
                    width: txtChannelHzValue.contentWidth + itemColumnFrequencyHz.width
                    height: txtChannelHzValue.height
                    anchors.top: txtChannelName.bottom
                    anchors.topMargin: 2 * KitTheme.heightScale
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "transparent"

                    Text {
                        id: txtChannelHzValue
                        objectName: "txtChannelHzValue"
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                        text: settingQML.formatStrFrequency(recMonitorVertical.frequencyChannel)
                    }

                    Text {
                        id: itemColumnFrequencyHz
                        objectName: "itemColumnFrequencyHz"
                        anchors.left: txtChannelHzValue.right
                        anchors.leftMargin: 3 * KitTheme.widthScale
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                        text: recMonitorVertical.frequencyChannel === settingQML.frequencyBlank ? "" : qsTr("MHz")
                    }
                }

                Text {
                    id: txtGroupChannelLabel
                    objectName: "txtGroupChannelLabel"
                    anchors.top: idgrouplabelChannelValue.bottom
                    anchors.topMargin: 2 * KitTheme.heightScale
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: KitTheme.normalFontSize
                    visible: !recMonitorVertical.isSimple
                    color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                    text: recMonitorVertical.groupChannelText()
                }
            }

            // ---- Transmitter ----
            Rectangle {
                id: recTx
                objectName: "recTx"
                width: colMonitorContent.width
                height: (recMonitorVertical.isSimple ? 1.6 : 2.5) * baseButtonHeight
                color: recMonitorVertical.modelColor
                radius: 3 * KitTheme.heightScale

                MonitorSectionHeader {
                    id: recTxHeader
                    label.text: qsTr("Tx")
                    label.objectName: "txtTxLabel"
                    label.color: recMonitorVertical.liveColor(KitTheme.baseTextColor)
                }

                Rectangle {
                    id: rectBatteryStatus
                    objectName: "rectBatteryStatus"
                    width: (recTx.width - 8 * KitTheme.widthScale) / 2
                    height: baseButtonHeight - 8 * KitTheme.heightScale
                    anchors.top: recTxHeader.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    x: 2 * KitTheme.widthScale
                    color: "transparent"
                    visible: recMonitorVertical.remainBattery !== settingQML.monitor_battery_remain_invalid_k
                             && recMonitorVertical.txInfoVisible

                    Image {
                        id: imgBatteryStatus
                        objectName: "imgBatteryStatus"
                        anchors.fill: parent
                        source: recMonitorVertical.ischangeBattery
                                ? recMonitorVertical.lightOrDark("Battery_horix46_0.png", "Battery_Hori_WhiteBack0.png")
                                : recMonitorVertical.lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png")
                    }
                }

                MonitorStatusIcon {
                    id: recMicStatus
                    objectName: "recMicStatus"
                    width: (recTx.width - 8 * KitTheme.widthScale) / 4
                    height: baseButtonHeight - 8 * KitTheme.heightScale
                    anchors.left: rectBatteryStatus.right
                    anchors.leftMargin: 2 * KitTheme.widthScale
                    anchors.top: rectBatteryStatus.top
                    visible: recMonitorVertical.txInfoVisible && recMonitorVertical.micStatus === recMonitorVertical.def_MUTE_ON

                    Image {
                        id: imgMicStatus
                        objectName: "imgMicStatus"
                        anchors.fill: parent
                        source: recMonitorVertical.lightOrDark("mute.png", "TxMute_WhiteBack2.png")
                    }
                }

                MonitorStatusIcon {
                    id: recSoundValue
                    objectName: "recSoundValue"
                    width: recMicStatus.width
                    height: recMicStatus.height
                    anchors.left: recMicStatus.right
                    anchors.leftMargin: 2 * KitTheme.widthScale
                    anchors.top: rectBatteryStatus.top
                    visible: recMonitorVertical.txInfoVisible && recMonitorVertical.hPFStatus === recMonitorVertical.def_HPF_ON

                    Image {
                        id: imgSoundStatus
                        objectName: "imgSoundStatus"
                        anchors.fill: parent
                        source: recMonitorVertical.lightOrDark("HighPassFil.png", "HighPassFil_WhiteBack.png")
                    }
                }

                MonitorStatusIcon {
                    id: recLockStatus
                    objectName: "recLockStatus"
                    width: recMicStatus.width
                    height: recMicStatus.height
                    x: 2 * KitTheme.widthScale
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5 * KitTheme.heightScale
                    visible: recMonitorVertical.txInfoVisible && !recMonitorVertical.isSimple
                             && recMonitorVertical.lockStatus === recMonitorVertical.def_LOCK_ON

                    Image {
                        id: imgLockStatus
                        objectName: "imgLockStatus"
                        anchors.fill: parent
                        source: recMonitorVertical.lightOrDark("Lock.png", "Lock_WhiteBack.png")
                    }
                }

                Rectangle {
                    id: recSignalStrength
                    objectName: "recSignalStrength"
                    width: 3 * (recTx.width - 8 * KitTheme.widthScale) / 4
                    height: baseButtonHeight - 8 * KitTheme.heightScale
                    anchors.left: recLockStatus.right
                    anchors.leftMargin: 2 * KitTheme.widthScale
                    anchors.top: recLockStatus.top
                    color: "transparent"
                    radius: 5 * KitTheme.widthScale
                    border.width: 2 * KitTheme.widthScale
                    border.color: KitTheme.inkColor
                    visible: recMonitorVertical.txInfoVisible && !recMonitorVertical.isSimple
                             && recMonitorVertical.signalStrength !== recMonitorVertical.def_RF_POWER_OFF

                    Image {
                        id: imgSignalStrength
                        objectName: "imgSignalStrength"
                        height: parent.height * 3 / 5
                        width: height
                        x: 2 * KitTheme.widthScale
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: recMonitorVertical.lightOrDark("IconSignalStrength.png", "RFPower_WhiteBack.png")
                    }

                    Text {
                        id: txtSignalStrengthValue
                        objectName: "txtSignalStrengthValue"
                        anchors.centerIn: parent
                        color: recMonitorVertical.textmainColor
                        font.pixelSize: KitTheme.normalFontSize
                        text: recMonitorVertical.powerText()
                    }
                }
            }

            // ---- RF, full form ----
            Rectangle {
                id: recRF
                objectName: "recRF"
                property string curBGColor: recMonitorVertical.rfFillColor
                property string curTexColor: recMonitorVertical.rfTextColor

                width: colMonitorContent.width
                height: recRFHeader.height + recA.height + recRFAValue.height + 20 * KitTheme.heightScale
                color: recMonitorVertical.modelColor
                radius: 5 * KitTheme.widthScale
                visible: !recMonitorVertical.isSimple

                MonitorSectionHeader {
                    id: recRFHeader
                    label.text: qsTr("RF")
                    label.objectName: "txtRFLabel"
                    label.color: recMonitorVertical.liveColor(KitTheme.baseTextColor)
                }

                Rectangle {
                    id: recA
                    objectName: "recA"
                    width: baseSmallButtonHeight
                    height: baseSmallButtonHeight
                    anchors.top: recRFHeader.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * KitTheme.widthScale
                    radius: 5 * KitTheme.widthScale
                    border.width: 2 * KitTheme.widthScale
                    border.color: KitTheme.groupBorderColor
                    color: recMonitorVertical.antennaBoxColor(recMonitorVertical.def_ANT_A_SELECTED)

                    Text {
                        id: txtALabel
                        text: qsTr("A")
                        objectName: "txtALabel"
                        anchors.centerIn: parent
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.antennaLetterColor(recMonitorVertical.def_ANT_A_SELECTED)
                    }
                }

                CustomAudioLevelMeter {
                    id: recRFAValue
                    objectName: "recRFAValue"
                    width: baseSmallButtonHeight / 2
                    height: 100 * KitTheme.heightScale
                    anchors.top: recA.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale
                    x: recA.x + recA.width / 2 - width / 2
                    currentValue: recMonitorVertical.rxValueA - 1
                    minimumValue: recMonitorVertical.rxMinValueA
                    maximumValue: recMonitorVertical.getRxMaxValueByModelName()
                    numBars: recMonitorVertical.getNumBarsByModelName()
                    onCurrentValueChanged: recMonitorVertical.driveRfMeter(recRFAValue, recMonitorVertical.rxValueA,
                                                                           recMonitorVertical.rxMinValueA)
                    onVisibleChanged: recMonitorVertical.driveRfMeter(recRFAValue, recMonitorVertical.rxValueA,
                                                                           recMonitorVertical.rxMinValueA)
                }

                Rectangle {
                    id: recB
                    objectName: "recB"
                    width: baseSmallButtonHeight
                    height: baseSmallButtonHeight
                    anchors.top: recRFHeader.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * KitTheme.widthScale
                    radius: 5 * KitTheme.widthScale
                    border.width: 2 * KitTheme.widthScale
                    border.color: KitTheme.groupBorderColor
                    color: recMonitorVertical.antennaBoxColor(recMonitorVertical.def_ANT_B_SELECTED)

                    Text {
                        id: txtBLabel
                        text: qsTr("B")
                        objectName: "txtBLabel"
                        anchors.centerIn: parent
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.antennaLetterColor(recMonitorVertical.def_ANT_B_SELECTED)
                    }
                }

                CustomAudioLevelMeter {
                    id: recRFBValue
                    objectName: "recRFBValue"
                    width: baseSmallButtonHeight / 2
                    height: 100 * KitTheme.heightScale
                    anchors.top: recB.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale
                    x: recB.x + recB.width / 2 - width / 2
                    currentValue: recMonitorVertical.rxValueB - 1
                    minimumValue: recMonitorVertical.rxMinValueB
                    maximumValue: recMonitorVertical.getRxMaxValueByModelName()
                    numBars: recMonitorVertical.getNumBarsByModelName()
                    onCurrentValueChanged: recMonitorVertical.driveRfMeter(recRFBValue, recMonitorVertical.rxValueB,
                                                                           recMonitorVertical.rxMinValueB)
                    onVisibleChanged: recMonitorVertical.driveRfMeter(recRFBValue, recMonitorVertical.rxValueB,
                                                                           recMonitorVertical.rxMinValueB)
                }
            }

            // ---- RF and audio, simple form ----
            Rectangle {
                id: recSimpleRF
                objectName: "recSimpleRF"
                width: colMonitorContent.width
                height: recSimpleRFAFHeader.height + recSimpleRFLabel.height + recRFMeters.height + 20 * KitTheme.heightScale
                color: recMonitorVertical.modelColor
                radius: 5 * KitTheme.widthScale
                visible: recMonitorVertical.isSimple

                MonitorSectionHeader {
                    id: recSimpleRFAFHeader
                    label.text: qsTr("RF / Audio")
                    centred: true
                    label.objectName: "txtSimpleRFAFHeaderLabel"
                    label.color: recMonitorVertical.liveColor(KitTheme.baseTextColor)
                }

                Rectangle {
                    id: recSimpleRFLabel
                    width: (parent.width - 10 * KitTheme.widthScale) * 6 / 10
                    height: txtSimpleRFLabel.height + 5 * KitTheme.heightScale
                    anchors.top: recSimpleRFAFHeader.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale
                    anchors.left: parent.left
                    anchors.leftMargin: 5 * KitTheme.widthScale
                    color: "transparent"
                    radius: 5 * KitTheme.widthScale

                    Text {
                        id: txtSimpleRFLabel
                        text: qsTr("RF")
                        objectName: "txtSimpleRFLabel"
                        x: parent.width / 4 - width / 2
                        anchors.top: parent.top
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                    }

                    Rectangle {
                        id: recSimpleB
                        objectName: "recSimpleB"
                        width: baseButtonHeight / 2
                        height: width
                        x: parent.width / 2 + 5 * KitTheme.widthScale
                        anchors.top: parent.top
                        color: recMonitorVertical.mainColor
                        radius: 5 * KitTheme.widthScale

                        Text {
                            id: txtSimpleBLabel
                            objectName: "txtSimpleBLabel"
                            anchors.centerIn: parent
                            font.pixelSize: smallFontSize
                            color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                            text: recMonitorVertical.simpleAntennaLetter()
                        }
                    }
                }

                Rectangle {
                    id: recRFMeters
                    width: (parent.width - 10 * KitTheme.widthScale) * 6 / 10
                    height: 100 * KitTheme.heightScale
                    anchors.top: recSimpleRFLabel.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    anchors.left: parent.left
                    anchors.leftMargin: 5 * KitTheme.widthScale
                    color: "transparent"

                    CustomAudioLevelMeter {
                        id: recSimpleRFAValue
                        objectName: "recSimpleRFAValue"
                        width: baseSmallButtonHeight / 2
                        height: 100 * KitTheme.heightScale
                        x: recRFMeters.width / 2 - width - 5 * KitTheme.widthScale
                        y: 0
                        currentValue: recMonitorVertical.rxValueA - 1
                        minimumValue: recMonitorVertical.rxMinValueA
                        maximumValue: recMonitorVertical.getRxMaxValueByModelName()
                        numBars: recMonitorVertical.getNumBarsByModelName()
                        onCurrentValueChanged: recMonitorVertical.driveRfMeter(recSimpleRFAValue, recMonitorVertical.rxValueA,
                                                                               recMonitorVertical.rxMinValueA)
                        onVisibleChanged: recMonitorVertical.driveRfMeter(recSimpleRFAValue, recMonitorVertical.rxValueA,
                                                                               recMonitorVertical.rxMinValueA)
                    }

                    CustomAudioLevelMeter {
                        id: recSimpleRFBValue
                        objectName: "recSimpleRFBValue"
                        width: baseSmallButtonHeight / 2
                        height: 100 * KitTheme.heightScale
                        x: recRFMeters.width / 2 + 5 * KitTheme.widthScale
                        y: 0
                        currentValue: recMonitorVertical.rxValueB - 1
                        minimumValue: recMonitorVertical.rxMinValueB
                        maximumValue: recMonitorVertical.getRxMaxValueByModelName()
                        numBars: recMonitorVertical.getNumBarsByModelName()
                        onCurrentValueChanged: recMonitorVertical.driveRfMeter(recSimpleRFBValue, recMonitorVertical.rxValueB,
                                                                               recMonitorVertical.rxMinValueB)
                        onVisibleChanged: recMonitorVertical.driveRfMeter(recSimpleRFBValue, recMonitorVertical.rxValueB,
                                                                               recMonitorVertical.rxMinValueB)
                    }
                }

                Rectangle {
                    id: recSimpleAFLabel
                    radius: 5 * KitTheme.widthScale
                    height: txtSimpleAFLabel.height + 5 * KitTheme.heightScale
                    width: (parent.width - 10 * KitTheme.widthScale) / 10 * 4
                    anchors.top: recSimpleRFAFHeader.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale
                    anchors.right: parent.right
                    anchors.rightMargin: 5 * KitTheme.widthScale
                    color: "transparent"

                    Text {
                        id: txtSimpleAFLabel
                        text: qsTr("AF")
                        objectName: "txtSimpleAFLabel"
                        x: parent.width / 2 - width / 2
                        anchors.top: parent.top
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                    }
                }

                MonitorAudioMeter {
                    id: recSimpleAFValue
                    objectName: "recSimpleAFValue"
                    height: 100 * KitTheme.heightScale
                    width: baseSmallButtonHeight / 2
                    x: recB.x + recB.width / 2 - width / 2
                    anchors.top: recSimpleAFLabel.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    panel: recMonitorVertical
                }

                Rectangle {
                    id: recMuteReceiver
                    objectName: "recMuteReceiver"
                    height: baseButtonHeight - 6 * KitTheme.heightScale
                    width: (parent.width - 6 * KitTheme.widthScale) / 4
                    anchors.centerIn: recSimpleAFValue
                    color: "transparent"
                    border.color: KitTheme.frameColor
                    border.width: KitTheme.widthScale
                    radius: 5 * KitTheme.widthScale
                    visible: recMonitorVertical.audioMute === 1

                    Image {
                        id: imgMuteReceiver
                        objectName: "imgMuteReceiver"
                        anchors.fill: parent
                        source: recMonitorVertical.lightOrDark("ReceiverMute.png", "RxMute_WhiteBack.png")
                    }
                }

                Rectangle {
                    id: recAFPointerArea
                    objectName: "recAFPointerArea"
                    height: 100 * KitTheme.heightScale
                    width: baseSmallButtonHeight / 2
                    anchors.right: recSimpleAFValue.left
                    anchors.rightMargin: 5 * KitTheme.widthScale
                    anchors.top: recSimpleAFLabel.bottom
                    color: "transparent"
                    visible: recMonitorVertical.audioHeard

                    KitPictureButton {
                        id: imgAudioPointer
                        objectName: "imgAudioPointer"
                        accessibleName: qsTranslate("KitControls", "Audio level mark")
                        width: parent.width
                        height: width
                        y: recMonitorVertical.convertValToPos(recAFPointerArea.height, recMonitorVertical.def_AUDIOPOINTER,
                                                              recMonitorVertical.audioMinValue, recMonitorVertical.audioMaxValue)
                        source: recMonitorVertical.lightOrDark("IconArrowRight.png", "IconArrowRight_black.png")

                        property point lastMousePos: Qt.point(0, 0)
                        onPressed: lastMousePos = Qt.point(mouse.x, mouse.y)
                    }
                }
            }

            // ---- Audio, full form ----
            Rectangle {
                id: recAudioLevel
                objectName: "recAudioLevel"
                width: colMonitorContent.width
                height: recAudioLabel.height + recAudioLevelValue.height + recAudioLevelBar.height + recRx.height + 30 * KitTheme.heightScale
                color: recMonitorVertical.modelColor
                radius: 5 * KitTheme.widthScale
                visible: !recMonitorVertical.isSimple

                MonitorSectionHeader {
                    id: recAudioLabel
                    label.text: qsTr("Audio")
                    anchors.top: parent.top
                    label.objectName: "txtAudioLabel"
                    label.color: recMonitorVertical.liveColor(KitTheme.baseTextColor)
                }

                Rectangle {
                    id: recAudioLevelValue
                    width: parent.width
                    height: baseSmallRowHeight
                    anchors.top: recAudioLabel.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    color: "transparent"

                    Rectangle {
                        width: recTxtAudioLevelValue.width + txtGainLabel.width + txtdBLabel.width
                        height: parent.height
                        anchors.centerIn: parent
                        color: "transparent"

                        Text {
                            id: txtGainLabel
                            text: qsTr("Tx Gain")
                            objectName: "txtGainLabel"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: KitTheme.normalFontSize
                            color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                        }

                        Rectangle {
                            id: recTxtAudioLevelValue
                            radius: 3 * KitTheme.widthScale
                            width: 26 * KitTheme.widthScale
                            height: parent.height
                            anchors.left: txtGainLabel.right
                            color: "transparent"
                            clip: true

                            Text {
                                id: txtAudioLevelValue
                                objectName: "txtAudioLevelValue"
                                anchors.centerIn: parent
                                font.pixelSize: KitTheme.normalFontSize
                                color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                                text: recMonitorVertical.gainText()
                            }
                        }

                        Text {
                            id: txtdBLabel
                            text: qsTr("dB")
                            objectName: "txtdBLabel"
                            anchors.left: recTxtAudioLevelValue.right
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: KitTheme.normalFontSize
                            color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                        }
                    }
                }

                Rectangle {
                    id: recRx
                    radius: 5 * KitTheme.heightScale
                    width: parent.width - 20 * KitTheme.widthScale
                    height: baseSmallButtonHeight
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * KitTheme.widthScale
                    anchors.top: recAudioLevelValue.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    color: "transparent"

                    Text {
                        id: txtRx
                        text: qsTr("Rx Output")
                        objectName: "txtRx"
                        anchors.centerIn: parent
                        font.pixelSize: KitTheme.normalFontSize
                        color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                    }
                }

                MonitorAudioMeter {
                    id: recAudioLevelBar
                    objectName: "recAudioLevelBar"
                    height: 100 * KitTheme.heightScale
                    width: baseSmallButtonHeight / 2
                    x: parent.width / 2 - width / 2
                    anchors.top: recRx.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale
                    panel: recMonitorVertical
                }

                Rectangle {
                    id: recMuteReceiverBar
                    objectName: "recMuteReceiverBar"
                    width: (parent.width - 6 * KitTheme.widthScale) / 4
                    height: baseButtonHeight - 6 * KitTheme.heightScale
                    anchors.centerIn: recAudioLevelBar
                    color: "transparent"
                    border.color: KitTheme.frameColor
                    border.width: KitTheme.widthScale
                    radius: 5 * KitTheme.widthScale
                    visible: recMonitorVertical.audioMute === 1

                    Image {
                        id: imgMuteReceiverBar
                        objectName: "imgMuteReceiverBar"
                        anchors.fill: parent
                        source: recMonitorVertical.lightOrDark("ReceiverMute.png", "RxMute_WhiteBack.png")
                    }
                }

                Rectangle {
                    id: recAudioLevelPointerArea
                    objectName: "recAudioLevelPointerArea"
                    height: 100 * KitTheme.heightScale
                    width: baseSmallButtonHeight / 2
                    anchors.left: recAudioLevelBar.right
                    anchors.leftMargin: 20 * KitTheme.widthScale
                    anchors.top: recRx.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    color: "transparent"
                    visible: recMonitorVertical.audioHeard

                    KitPictureButton {
                        id: imgSimpleAudioPointer
                        objectName: "imgSimpleAudioPointer"
                        accessibleName: qsTranslate("KitControls", "Audio level mark")
                        width: parent.width
                        height: width
                        y: recMonitorVertical.convertValToPos(recAudioLevelPointerArea.height, recMonitorVertical.def_AUDIOPOINTER,
                                                              recMonitorVertical.audioMinValue, recMonitorVertical.audioMaxValue)
                        source: recMonitorVertical.lightOrDark("IconArrowLeft.png", "IconArrowLeft_black.png")

                        property point lastMousePos: Qt.point(0, 0)
                        onPressed: lastMousePos = Qt.point(mouse.x, mouse.y)
                    }
                }

                Column {
                    objectName: "scaleColumn"
                    spacing: 0
                    width: recAudioLevelBar.width
                    height: recAudioLevelBar.height
                    x: recAudioLevelBar.x - 2 * recAudioLevelBar.width
                    anchors.top: recRx.bottom
                    anchors.topMargin: 10 * KitTheme.heightScale

                    Repeater {
                        objectName: "scaleRepeater"
                        model: recMonitorVertical.getArrValueAfMeterByModelName()
                        Rectangle {
                            width: parent.width
                            height: Math.round((recAudioLevelBar.height - 1) / recAudioLevelBar.numBars)
                            color: "transparent"
                            Text {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: smallFontSize
                                color: recMonitorVertical.liveColor(recMonitorVertical.textmainColor)
                                text: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
