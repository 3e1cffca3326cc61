import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Monitor tab of the Project Properties dialog: which alerts show and
// which events are logged, the alert thresholds and the event log limits.
Item {
    // The controls the dialog fills and reads.
    property alias recMonitorTab: recMonitorTab
    property alias spinboxLowBattery: spinboxLowBattery
    property alias spinboxLowRFSignal: spinboxLowRFSignal
    property alias txtMaxDaysSelectedItem: txtMaxDaysSelectedItem
    property alias txtMaxFileDurationSelectedItem: txtMaxFileDurationSelectedItem
    property alias txtMaxFileSizeSelectedItem: txtMaxFileSizeSelectedItem

    // The alert or logging box of the given objectName.
    function findBox(name) {
        var boxes = [
            checkboxLowBatteryAlert, checkboxLowBatteryLog, checkboxLowRFSignalAlert, checkboxLowRFSignalLog,
            checkboxTxMuteAlert, checkboxTxMuteLog, checkboxRxMuteAlert, checkboxRxMuteLog,
            checkboxAntennaOvercurrentAlert, checkboxAntennaOvercurrentLog, checkboxAfOverloadAlert,
            checkboxAfOverloadLog, checkboxInterAlertAlert, checkboxInterAlertLog, checkboxSwBackupFreqAlert,
            checkboxSwBackupFreqLog, checkboxRebootAlert, checkboxRebootLog, checkboxPowerAlert, checkboxPowerLog,
            checkboxDeviceDetectAlert, checkboxDeviceDetectLog, checkboxChangeFreqAlert, checkboxChangeFreqLog,
            checkboxChargingStatusAlert, checkboxChargingStatusLog, checkboxTempAlertAlert, checkboxTempAlertLog
        ]
        for (var i = 0; i < boxes.length; ++i) {
            if (boxes[i].objectName === name)
                return boxes[i]
        }
        return null
    }

    Flickable {
        id: flkMonitorItem
        objectName: "flkMonitorItem"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: isMinimized ? 0 : recMonitorTab.height

        Rectangle {
            id: recMonitorTab
            objectName: "recMonitorTab"
            property int rowHeight: 20 * heightScale
            property int distanceRowHeight: 6 * heightScale
            property int currentValueMaxSize: 0
            property int currentValueMaxDuration: 0
            property int currentValueMaxDayKeepFiles: 0
            width: monitorItem.width
            height: heightOfContent - titleBar.height
            color: "transparent"
            clip: true

            onCurrentValueMaxSizeChanged: recProjectProperties.setPreferenceField("maxFileSize", currentValueMaxSize)
            onCurrentValueMaxDurationChanged: recProjectProperties.setPreferenceField("maxFileDuration", currentValueMaxDuration)
            onCurrentValueMaxDayKeepFilesChanged: recProjectProperties.setPreferenceField("maxFileDaysToKeepFiles", currentValueMaxDayKeepFiles)

            Rectangle {
                id: recMonitor
                anchors.fill: parent
                color: "#3D474C"

                Item {
                    id: logDescription
                    width: parent.width * 0.9
                    height: parent.height * 0.72
                    anchors.horizontalCenter: parent.horizontalCenter

                    Text {
                        id: lblAlertAndLoggingDescription
                        objectName: "lblAlertAndLoggingDescription"
                        y: 10 * heightScale
                        height: 30 * heightScale
                        verticalAlignment: Text.AlignVCenter
                        text: subAlertLoggingDescription
                        color: "white"
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }

                    Item {
                        id: rectListItem
                        width: parent.width * 0.9
                        height: parent.height * 0.9
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: lblAlertAndLoggingDescription.y + lblAlertAndLoggingDescription.height + recMonitorTab.distanceRowHeight

                        Column {
                            width: parent.width
                            spacing: recMonitorTab.distanceRowHeight

                            Row {
                                width: parent.width
                                Text {
                                    width: parent.width / 3
                                    text: subDescription
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 6
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subAlert
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 6
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subLogging
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 3
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subThrehold
                                    color: "white"
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                            }

        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtLowBattery
                objectName: "txtLowBattery"
                width: parent.width / 3
                text: subLowBattery
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxLowBatteryAlert
                    objectName: "checkboxLowBatteryAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowBatteryAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxLowBatteryLog
                    objectName: "checkboxLowBatteryLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowBatteryLogging", checked)
                }
            }
            Item {
                width: parent.width / 3
                height: recMonitorTab.rowHeight + 5 * heightScale
                anchors.verticalCenter: parent.verticalCenter
                CustomSpinbox {
                    id: spinboxLowBattery
                    objectName: "spinboxLowBattery"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height
                    min: 0
                    max: 2
                    onValueChanged: recProjectProperties.setPreferenceField("lowBatteryThreshold", value)
                }
                Text {
                    id: lbSpinboxLowBattery
                    objectName: "lbSpinboxLowBattery"
                    anchors.left: spinboxLowBattery.right
                    anchors.leftMargin: 5 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: subBars
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtLowRfSignal
                objectName: "txtLowRfSignal"
                width: parent.width / 3
                text: subLowRFSignal
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxLowRFSignalAlert
                    objectName: "checkboxLowRFSignalAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowRFSignalAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxLowRFSignalLog
                    objectName: "checkboxLowRFSignalLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("lowRFSignalLogging", checked)
                }
            }
            Item {
                width: parent.width / 3
                height: recMonitorTab.rowHeight + 5 * heightScale
                anchors.verticalCenter: parent.verticalCenter
                CustomSpinbox {
                    id: spinboxLowRFSignal
                    objectName: "spinboxLowRFSignal"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height
                    min: -96
                    max: -78
                    value: -90
                    onValueChanged: recProjectProperties.setPreferenceField("lowRFSignalThreshold", value)
                }
                Text {
                    id: lbSpinboxRFSignal
                    objectName: "lbSpinboxRFSignal"
                    anchors.left: spinboxLowRFSignal.right
                    anchors.leftMargin: 5 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: subDBm
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtTxMute
                objectName: "txtTxMute"
                width: parent.width / 3
                text: subTxMute
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxTxMuteAlert
                    objectName: "checkboxTxMuteAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("txMuteAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxTxMuteLog
                    objectName: "checkboxTxMuteLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("txMuteLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtRxMute
                objectName: "txtRxMute"
                width: parent.width / 3
                text: subRxMute
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxRxMuteAlert
                    objectName: "checkboxRxMuteAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rxMuteAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxRxMuteLog
                    objectName: "checkboxRxMuteLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rxMuteLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtAntennaOvercurrent
                objectName: "txtAntennaOvercurrent"
                width: parent.width / 3
                text: subAntennaOvercurrent
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxAntennaOvercurrentAlert
                    objectName: "checkboxAntennaOvercurrentAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("antennaAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxAntennaOvercurrentLog
                    objectName: "checkboxAntennaOvercurrentLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("antennaLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtAfOverload
                objectName: "txtAfOverload"
                width: parent.width / 3
                text: subAfOverload
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxAfOverloadAlert
                    objectName: "checkboxAfOverloadAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("afOverloadAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxAfOverloadLog
                    objectName: "checkboxAfOverloadLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("afOverloadLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtInterAlert
                objectName: "txtInterAlert"
                width: parent.width / 3
                text: subInterferenceAlert
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxInterAlertAlert
                    objectName: "checkboxInterAlertAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("interfenceAlertAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxInterAlertLog
                    objectName: "checkboxInterAlertLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("interfenceAlertLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtSwBackupFreq
                objectName: "txtSwBackupFreq"
                width: parent.width / 3
                text: subSwBackupFreq
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxSwBackupFreqAlert
                    objectName: "checkboxSwBackupFreqAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("switchBackupFrequencyAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxSwBackupFreqLog
                    objectName: "checkboxSwBackupFreqLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("switchBackupFrequencyLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtReboot
                objectName: "txtReboot"
                width: parent.width / 3
                text: subReboot
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxRebootAlert
                    objectName: "checkboxRebootAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rebootAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxRebootLog
                    objectName: "checkboxRebootLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("rebootLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtPower
                objectName: "txtPower"
                width: parent.width / 3
                text: subPower
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxPowerAlert
                    objectName: "checkboxPowerAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("powerAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxPowerLog
                    objectName: "checkboxPowerLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("powerLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtDeviceDetect
                objectName: "txtDeviceDetect"
                width: parent.width / 3
                text: subDeviceDetection
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxDeviceDetectAlert
                    objectName: "checkboxDeviceDetectAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("deviceDetectionAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxDeviceDetectLog
                    objectName: "checkboxDeviceDetectLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("deviceDetectionLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtChangeFreq
                objectName: "txtChangeFreq"
                width: parent.width / 3
                text: subChangeFreq
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxChangeFreqAlert
                    objectName: "checkboxChangeFreqAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("changeFrequencyAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxChangeFreqLog
                    objectName: "checkboxChangeFreqLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("changeFrequencyLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtChargingStatus
                objectName: "txtChargingStatus"
                width: parent.width / 3
                text: subChargingStatus
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxChargingStatusAlert
                    objectName: "checkboxChargingStatusAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("chargingStatusAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxChargingStatusLog
                    objectName: "checkboxChargingStatusLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("chargingStatusLogging", checked)
                }
            }
        }
        Row {
            width: parent.width
            height: recMonitorTab.rowHeight
            Text {
                id: txtTempAlert
                objectName: "txtTempAlert"
                width: parent.width / 3
                text: subTempAlert
                color: baseTextColor
                font.pixelSize: boldFontSize
                elide: Text.ElideRight
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxTempAlertAlert
                    objectName: "checkboxTempAlertAlert"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("tempAlertAlert", checked)
                }
            }
            Item {
                width: parent.width / 6
                height: parent.height
                CustomCheckbox {
                    id: checkboxTempAlertLog
                    objectName: "checkboxTempAlertLog"
                    anchors.centerIn: parent
                    onCheckedChanged: recProjectProperties.setPreferenceFlag("tempAlertLogging", checked)
                }
            }
        }
                        }
                    }
                }

                Item {
                    id: logSetting
                    width: parent.width * 0.9
                    height: parent.height * 0.6
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: logDescription.y + logDescription.height

                    Text {
                        id: lblEventLoggingSetting
                        objectName: "lblEventLoggingSetting"
                        y: 20 * heightScale
                        text: subEventLoggingSetting
                        color: "white"
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }

    Text {
        id: lblMaxFileSize
        objectName: "lblMaxFileSize"
        x: lblEventLoggingSetting.x + 20 * widthScale
        y: lblEventLoggingSetting.y + lblEventLoggingSetting.height + distanceMarginHeight
        text: subMaxFileSize
        color: "white"
        font.pixelSize: boldFontSize
    }
    Rectangle {
        id: recMaxFileSizeSelectedItem
        objectName: "recMaxFileSizeSelectedItem"
        x: lblMaxFileSize.x + distanceTextBox
        y: lblMaxFileSize.y + lblMaxFileSize.height / 2 - height / 2
        width: 150 * widthScale
        height: baseSmallButtonHeight
        color: "#3D474C"
        border.color: "white"
        border.width: 1 * widthScale
        radius: 2 * widthScale
        Text {
            id: txtMaxFileSizeSelectedItem
            objectName: "txtMaxFileSizeSelectedItem"
            x: distanceText
            anchors.verticalCenter: parent.verticalCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
        Rectangle {
            id: recMaxFileSizeDropdownButton
            anchors.right: parent.right
            width: 20 * widthScale
            height: parent.height
            color: "transparent"
            radius: 2 * widthScale
            Image {
                id: imgFileSizeDropdownButton
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/Open_Unit.png"
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: menuMaxFileSize.open()
        }
    }
    Menu {
        id: menuMaxFileSize
        objectName: "menuMaxFileSize"
        x: recMaxFileSizeSelectedItem.x
        y: recMaxFileSizeSelectedItem.y + recMaxFileSizeSelectedItem.height
        width: contentItem.width
        height: contentItem.height
        padding: 0
        background: Rectangle { color: "transparent" }
        contentItem: Rectangle {
            id: recComboboxMaxFileSize
            width: 150 * widthScale
            height: lvComboboxMaxFileSize.height
            color: "transparent"
            clip: true
            ListView {
                id: lvComboboxMaxFileSize
                objectName: "lvComboboxMaxFileSize"
                width: parent.width
                height: baseSmallButtonHeight * Math.min(5, count)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: recProjectProperties.maxFileSizeArray
                delegate: Rectangle {
                    objectName: "lvComboboxMaxFileSizeRow" + index
                    width: lvComboboxMaxFileSize.width
                    height: baseSmallButtonHeight
                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                    Text {
                        x: distanceText
                        width: parent.width - distanceText
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: "#6d6d6d"
                        font.pixelSize: normalFontSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: recProjectProperties.chooseLogLimit("size", modelData, menuMaxFileSize)
                    }
                }
            }
            CustomScrollbar {
                id: csMaxSizeList
                anchors.right: parent.right
                height: parent.height
                flickable: lvComboboxMaxFileSize
                handleSize: 10 * widthScale
            }
        }
    }
    Text {
        id: lblMaxFileDuration
        objectName: "lblMaxFileDuration"
        x: lblEventLoggingSetting.x + 20 * widthScale
        y: lblMaxFileSize.y + lblMaxFileSize.height + distanceMarginHeight
        text: subMaxFileDuration
        color: "white"
        font.pixelSize: boldFontSize
    }
    Rectangle {
        id: recMaxFileDurationSelectedItem
        objectName: "recMaxFileDurationSelectedItem"
        x: lblMaxFileDuration.x + distanceTextBox
        y: lblMaxFileDuration.y + lblMaxFileDuration.height / 2 - height / 2
        width: 150 * widthScale
        height: baseSmallButtonHeight
        color: "#3D474C"
        border.color: "white"
        border.width: 1 * widthScale
        radius: 2 * widthScale
        Text {
            id: txtMaxFileDurationSelectedItem
            objectName: "txtMaxFileDurationSelectedItem"
            x: distanceText
            anchors.verticalCenter: parent.verticalCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
        Rectangle {
            id: recMaxFileDurationDropdownButton
            anchors.right: parent.right
            width: 20 * widthScale
            height: parent.height
            color: "transparent"
            radius: 2 * widthScale
            Image {
                id: imgFileDurationDropdownButton
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/Open_Unit.png"
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: menuMaxFileDuration.open()
        }
    }
    Menu {
        id: menuMaxFileDuration
        objectName: "menuMaxFileDuration"
        x: recMaxFileDurationSelectedItem.x
        y: recMaxFileDurationSelectedItem.y + recMaxFileDurationSelectedItem.height
        width: contentItem.width
        height: contentItem.height
        padding: 0
        background: Rectangle { color: "transparent" }
        contentItem: Rectangle {
            id: recComboboxMaxFileDuration
            width: 150 * widthScale
            height: lvComboboxMaxFileDuration.height
            color: "transparent"
            clip: true
            ListView {
                id: lvComboboxMaxFileDuration
                objectName: "lvComboboxMaxFileDuration"
                width: parent.width
                height: baseSmallButtonHeight * Math.min(5, count)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: recProjectProperties.maxFileDurationArray
                delegate: Rectangle {
                    objectName: "lvComboboxMaxFileDurationRow" + index
                    width: lvComboboxMaxFileDuration.width
                    height: baseSmallButtonHeight
                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                    Text {
                        x: distanceText
                        width: parent.width - distanceText
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: "#6d6d6d"
                        font.pixelSize: normalFontSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: recProjectProperties.chooseLogLimit("duration", modelData, menuMaxFileDuration)
                    }
                }
            }
            CustomScrollbar {
                id: csMaxFileDuration
                anchors.right: parent.right
                height: parent.height
                flickable: lvComboboxMaxFileDuration
                handleSize: 10 * widthScale
            }
        }
    }
    Text {
        id: lblMaxDaysDuration
        objectName: "lblMaxDaysDuration"
        x: lblEventLoggingSetting.x + 20 * widthScale
        y: lblMaxFileDuration.y + lblMaxFileDuration.height + distanceMarginHeight
        text: subMaxDays
        color: "white"
        font.pixelSize: boldFontSize
    }
    Rectangle {
        id: recMaxDaysSelectedItem
        objectName: "recMaxDaysSelectedItem"
        x: lblMaxDaysDuration.x + distanceTextBox
        y: lblMaxDaysDuration.y + lblMaxDaysDuration.height / 2 - height / 2
        width: 150 * widthScale
        height: baseSmallButtonHeight
        color: "#3D474C"
        border.color: "white"
        border.width: 1 * widthScale
        radius: 2 * widthScale
        Text {
            id: txtMaxDaysSelectedItem
            objectName: "txtMaxDaysSelectedItem"
            x: distanceText
            anchors.verticalCenter: parent.verticalCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
        Rectangle {
            id: recMaxDaysDropdownButton
            anchors.right: parent.right
            width: 20 * widthScale
            height: parent.height
            color: "transparent"
            radius: 2 * widthScale
            Image {
                id: imgDaysDropdownButton
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/Open_Unit.png"
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: menuMaxDays.open()
        }
    }
    Menu {
        id: menuMaxDays
        objectName: "menuMaxDays"
        x: recMaxDaysSelectedItem.x
        y: recMaxDaysSelectedItem.y + recMaxDaysSelectedItem.height
        width: contentItem.width
        height: contentItem.height
        padding: 0
        background: Rectangle { color: "transparent" }
        contentItem: Rectangle {
            id: recComboboxMaxDays
            width: 150 * widthScale
            height: lvComboboxMaxDays.height
            color: "transparent"
            clip: true
            ListView {
                id: lvComboboxMaxDays
                objectName: "lvComboboxMaxDays"
                width: parent.width
                height: baseSmallButtonHeight * Math.min(5, count)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: recProjectProperties.maxDaysKeepFilesArray
                delegate: Rectangle {
                    objectName: "lvComboboxMaxDaysRow" + index
                    width: lvComboboxMaxDays.width
                    height: baseSmallButtonHeight
                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                    Text {
                        x: distanceText
                        width: parent.width - distanceText
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: "#6d6d6d"
                        font.pixelSize: normalFontSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: recProjectProperties.chooseLogLimit("days", modelData, menuMaxDays)
                    }
                }
            }
            CustomScrollbar {
                id: csMaxDays
                anchors.right: parent.right
                height: parent.height
                flickable: lvComboboxMaxDays
                handleSize: 10 * widthScale
            }
        }
    }
                }
            }
        }
    }
    CustomScrollbar {
        anchors.right: parent.right
        height: parent.height
        flickable: flkMonitorItem
        handleSize: 10 * widthScale
    }
}
