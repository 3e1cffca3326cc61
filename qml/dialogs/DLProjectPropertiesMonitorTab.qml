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
    property alias txtMaxDaysSelectedItem: recMaxDaysSelectedItem.label
    property alias txtMaxFileDurationSelectedItem: recMaxFileDurationSelectedItem.label
    property alias txtMaxFileSizeSelectedItem: recMaxFileSizeSelectedItem.label

    // The alert or logging box of the given objectName.
    function findBox(name) {
        var boxes = [checkboxLowBatteryAlert, checkboxLowBatteryLog, checkboxLowRFSignalAlert, checkboxLowRFSignalLog]
        var rows = [rowTxMute, rowRxMute, rowAntennaOvercurrent, rowAfOverload,
                    rowInterAlert, rowSwBackupFreq, rowReboot, rowPower,
                    rowDeviceDetect, rowChangeFreq, rowChargingStatus, rowTempAlert]
        for (var r = 0; r < rows.length; ++r)
            boxes.push(rows[r].alertBox, rows[r].logBox)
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
            property int rowHeight: 20 * KitTheme.heightScale
            property int distanceRowHeight: 6 * KitTheme.heightScale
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
                color: KitTheme.panelColor

                Item {
                    id: logDescription
                    width: parent.width * 0.9
                    height: parent.height * 0.72
                    anchors.horizontalCenter: parent.horizontalCenter

                    Text {
                        id: lblAlertAndLoggingDescription
                        objectName: "lblAlertAndLoggingDescription"
                        y: 10 * KitTheme.heightScale
                        height: 30 * KitTheme.heightScale
                        verticalAlignment: Text.AlignVCenter
                        text: subAlertLoggingDescription
                        color: KitTheme.baseTextColor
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
                                    color: KitTheme.baseTextColor
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 6
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subAlert
                                    color: KitTheme.baseTextColor
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 6
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subLogging
                                    color: KitTheme.baseTextColor
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                                Text {
                                    width: parent.width / 3
                                    horizontalAlignment: Text.AlignHCenter
                                    text: subThrehold
                                    color: KitTheme.baseTextColor
                                    font.bold: true
                                    font.pixelSize: boldFontSize
                                }
                            }

                            Row {
                                width: parent.width
                                height: recMonitorTab.rowHeight
                                KitLabel {
                                    id: txtLowBattery
                                    objectName: "txtLowBattery"
                                    width: parent.width / 3
                                    text: subLowBattery
                                    font.pixelSize: boldFontSize
                                    elide: Text.ElideRight
                                }
                                Item {
                                    width: parent.width / 6
                                    height: parent.height
                                    CustomCheckbox {
                                        id: checkboxLowBatteryAlert
                                        objectName: "checkboxLowBatteryAlert"
                                        accessibleName: txtLowBattery.text + ", " + subAlert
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
                                        accessibleName: txtLowBattery.text + ", " + subLogging
                                        anchors.centerIn: parent
                                        onCheckedChanged: recProjectProperties.setPreferenceFlag("lowBatteryLogging", checked)
                                    }
                                }
                                Item {
                                    width: parent.width / 3
                                    // Over the row and part of the gap to the next row,
                                    // so that the boxes of the two rows stand apart.
                                    height: recMonitorTab.rowHeight + recMonitorTab.distanceRowHeight - 3 * KitTheme.heightScale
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
                                    KitLabel {
                                        id: lbSpinboxLowBattery
                                        objectName: "lbSpinboxLowBattery"
                                        anchors.left: spinboxLowBattery.right
                                        anchors.leftMargin: 5 * KitTheme.widthScale
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: subBars
                                    }
                                }
                            }
                            Row {
                                width: parent.width
                                height: recMonitorTab.rowHeight
                                KitLabel {
                                    id: txtLowRfSignal
                                    objectName: "txtLowRfSignal"
                                    width: parent.width / 3
                                    text: subLowRFSignal
                                    font.pixelSize: boldFontSize
                                    elide: Text.ElideRight
                                }
                                Item {
                                    width: parent.width / 6
                                    height: parent.height
                                    CustomCheckbox {
                                        id: checkboxLowRFSignalAlert
                                        objectName: "checkboxLowRFSignalAlert"
                                        accessibleName: txtLowRfSignal.text + ", " + subAlert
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
                                        accessibleName: txtLowRfSignal.text + ", " + subLogging
                                        anchors.centerIn: parent
                                        onCheckedChanged: recProjectProperties.setPreferenceFlag("lowRFSignalLogging", checked)
                                    }
                                }
                                Item {
                                    width: parent.width / 3
                                    // Over the row and part of the gap to the next row,
                                    // so that the boxes of the two rows stand apart.
                                    height: recMonitorTab.rowHeight + recMonitorTab.distanceRowHeight - 3 * KitTheme.heightScale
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
                                    KitLabel {
                                        id: lbSpinboxRFSignal
                                        objectName: "lbSpinboxRFSignal"
                                        anchors.left: spinboxLowRFSignal.right
                                        anchors.leftMargin: 5 * KitTheme.widthScale
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: subDBm
                                    }
                                }
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowTxMute
                                text: subTxMute
                                labelObjectName: "txtTxMute"
                                alertObjectName: "checkboxTxMuteAlert"
                                alertField: "txMuteAlert"
                                logObjectName: "checkboxTxMuteLog"
                                logField: "txMuteLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowRxMute
                                text: subRxMute
                                labelObjectName: "txtRxMute"
                                alertObjectName: "checkboxRxMuteAlert"
                                alertField: "rxMuteAlert"
                                logObjectName: "checkboxRxMuteLog"
                                logField: "rxMuteLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowAntennaOvercurrent
                                text: subAntennaOvercurrent
                                labelObjectName: "txtAntennaOvercurrent"
                                alertObjectName: "checkboxAntennaOvercurrentAlert"
                                alertField: "antennaAlert"
                                logObjectName: "checkboxAntennaOvercurrentLog"
                                logField: "antennaLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowAfOverload
                                text: subAfOverload
                                labelObjectName: "txtAfOverload"
                                alertObjectName: "checkboxAfOverloadAlert"
                                alertField: "afOverloadAlert"
                                logObjectName: "checkboxAfOverloadLog"
                                logField: "afOverloadLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowInterAlert
                                text: subInterferenceAlert
                                labelObjectName: "txtInterAlert"
                                alertObjectName: "checkboxInterAlertAlert"
                                alertField: "interfenceAlertAlert"
                                logObjectName: "checkboxInterAlertLog"
                                logField: "interfenceAlertLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowSwBackupFreq
                                text: subSwBackupFreq
                                labelObjectName: "txtSwBackupFreq"
                                alertObjectName: "checkboxSwBackupFreqAlert"
                                alertField: "switchBackupFrequencyAlert"
                                logObjectName: "checkboxSwBackupFreqLog"
                                logField: "switchBackupFrequencyLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowReboot
                                text: subReboot
                                labelObjectName: "txtReboot"
                                alertObjectName: "checkboxRebootAlert"
                                alertField: "rebootAlert"
                                logObjectName: "checkboxRebootLog"
                                logField: "rebootLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowPower
                                text: subPower
                                labelObjectName: "txtPower"
                                alertObjectName: "checkboxPowerAlert"
                                alertField: "powerAlert"
                                logObjectName: "checkboxPowerLog"
                                logField: "powerLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowDeviceDetect
                                text: subDeviceDetection
                                labelObjectName: "txtDeviceDetect"
                                alertObjectName: "checkboxDeviceDetectAlert"
                                alertField: "deviceDetectionAlert"
                                logObjectName: "checkboxDeviceDetectLog"
                                logField: "deviceDetectionLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowChangeFreq
                                text: subChangeFreq
                                labelObjectName: "txtChangeFreq"
                                alertObjectName: "checkboxChangeFreqAlert"
                                alertField: "changeFrequencyAlert"
                                logObjectName: "checkboxChangeFreqLog"
                                logField: "changeFrequencyLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowChargingStatus
                                text: subChargingStatus
                                labelObjectName: "txtChargingStatus"
                                alertObjectName: "checkboxChargingStatusAlert"
                                alertField: "chargingStatusAlert"
                                logObjectName: "checkboxChargingStatusLog"
                                logField: "chargingStatusLogging"
                            }
                            DLProjectPropertiesAlertRow {
                                id: rowTempAlert
                                text: subTempAlert
                                labelObjectName: "txtTempAlert"
                                alertObjectName: "checkboxTempAlertAlert"
                                alertField: "tempAlertAlert"
                                logObjectName: "checkboxTempAlertLog"
                                logField: "tempAlertLogging"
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
                        y: 20 * KitTheme.heightScale
                        text: subEventLoggingSetting
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.underline: true
                        font.pixelSize: largeFontSize
                    }

                    Text {
                        id: lblMaxFileSize
                        objectName: "lblMaxFileSize"
                        x: lblEventLoggingSetting.x + 20 * KitTheme.widthScale
                        y: lblEventLoggingSetting.y + lblEventLoggingSetting.height + distanceMarginHeight
                        text: subMaxFileSize
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                    }
                    DLProjectPropertiesLogLimit {
                        id: recMaxFileSizeSelectedItem
                        objectName: "recMaxFileSizeSelectedItem"
                        x: lblMaxFileSize.x + distanceTextBox
                        y: lblMaxFileSize.y + lblMaxFileSize.height / 2 - height / 2
                        key: "size"
                        model: recProjectProperties.maxFileSizeArray
                        textObjectName: "txtMaxFileSizeSelectedItem"
                        menuObjectName: "menuMaxFileSize"
                        listObjectName: "lvComboboxMaxFileSize"
                    }
                    Text {
                        id: lblMaxFileDuration
                        objectName: "lblMaxFileDuration"
                        x: lblEventLoggingSetting.x + 20 * KitTheme.widthScale
                        y: lblMaxFileSize.y + lblMaxFileSize.height + distanceMarginHeight
                        text: subMaxFileDuration
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                    }
                    DLProjectPropertiesLogLimit {
                        id: recMaxFileDurationSelectedItem
                        objectName: "recMaxFileDurationSelectedItem"
                        x: lblMaxFileDuration.x + distanceTextBox
                        y: lblMaxFileDuration.y + lblMaxFileDuration.height / 2 - height / 2
                        key: "duration"
                        model: recProjectProperties.maxFileDurationArray
                        textObjectName: "txtMaxFileDurationSelectedItem"
                        menuObjectName: "menuMaxFileDuration"
                        listObjectName: "lvComboboxMaxFileDuration"
                    }
                    Text {
                        id: lblMaxDaysDuration
                        objectName: "lblMaxDaysDuration"
                        x: lblEventLoggingSetting.x + 20 * KitTheme.widthScale
                        y: lblMaxFileDuration.y + lblMaxFileDuration.height + distanceMarginHeight
                        text: subMaxDays
                        color: KitTheme.baseTextColor
                        font.pixelSize: boldFontSize
                    }
                    DLProjectPropertiesLogLimit {
                        id: recMaxDaysSelectedItem
                        objectName: "recMaxDaysSelectedItem"
                        x: lblMaxDaysDuration.x + distanceTextBox
                        y: lblMaxDaysDuration.y + lblMaxDaysDuration.height / 2 - height / 2
                        key: "days"
                        model: recProjectProperties.maxDaysKeepFilesArray
                        textObjectName: "txtMaxDaysSelectedItem"
                        menuObjectName: "menuMaxDays"
                        listObjectName: "lvComboboxMaxDays"
                    }
                }
            }
        }
    }
    CustomScrollbar {
        anchors.right: parent.right
        height: parent.height
        flickable: flkMonitorItem
        handleSize: 10 * KitTheme.widthScale
    }
}
