import QtQuick 2.15

// A battery charger as a narrow, tall tile: model line with the identify LED,
// the label, number and linked chargers, one row per charging port, and a
// pop-up with the network data at the tile's right. The host binds a monitor
// record's values to the properties below and answers editLedStatus; the
// label is shown only (no label edit reaches the charger from here).
MonitorChargerPanelBase {
    id: recMonitorBatteryCharger
    readonly property Setting settingQML: SharedContext.setting

    chargingIconStatus: ["", "qrc:/resource/Batt_Charging.png", "qrc:/resource/Batt_Complete.png",
        "qrc:/resource/Batt_ChargingErr.png", "qrc:/resource/Batt_NoTx.png"]
    chargingIconBlackStatus: ["", "qrc:/resource/CHG_Charging_WhiteBack.png",
        "qrc:/resource/CHG_Complete_WhiteBack.png", "qrc:/resource/CHG_Error_WhiteBack.png",
        "qrc:/resource/CHG_NoTx_WhiteBack.png"]

    // ---- Bound by the host ----
    property alias portInfo: lstBatteryPort.model
    devicePowerStatus: true
    property bool isSimple: false
    property int heightStoreT: 220 * KitTheme.heightScale

    // NiMH placeholder values (never shown, see batt_type).
    property bool ledPort1Status: false
    property int remainBatteryPort1: 50
    property int cycleValuePort1: 4
    property int fatigueValuePort1: 40

    // ---- Colours of the pop-up and the NiMH rows ----
    property string borderPopupColor: KitTheme.chargerPopupBorderColor
    property string popupColor: KitTheme.tileAccentColor
    property string popupTextColor: KitTheme.chargerPopupTextColor
    property string batteryColor: KitTheme.goodColor

    width: 110 * KitTheme.widthScale
    height: colMonitorContent.height + recMonitorItemHeader.height + 10 * KitTheme.heightScale

    function rollbackChargerlabel() {
        txtUserDefine.text = Qt.binding(function () { return recMonitorBatteryCharger.chargerName })
    }

    function changeTranslator() {
        appController.retranslate()
    }

    Rectangle {
        id: recMonitorItem
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            id: recMonitorItemHeader
            anchors.top: parent.top
            width: parent.width
            height: baseRowHeight / 2
            color: KitTheme.inkColor

            Image {
                id: imgPinIcon
                objectName: "imgPinIcon"
                visible: false
                height: parent.height / 5 * 4
                width: height
                anchors.left: parent.left
                anchors.leftMargin: 5 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                source: recMonitorBatteryCharger.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
                MouseArea { anchors.fill: parent }
            }
        }

        Column {
            id: colMonitorContent
            objectName: "colMonitorContent"
            x: 5 * KitTheme.widthScale
            y: recMonitorItemHeader.height + 5 * KitTheme.heightScale
            width: recMonitorBatteryCharger.width - 10 * KitTheme.widthScale
            spacing: 5 * KitTheme.heightScale

            MonitorChargerModelBar {
                id: recModelName
                width: parent.width
                panel: recMonitorBatteryCharger
                ledHeight: 15 * KitTheme.heightScale
                name.font.pixelSize: KitTheme.normalFontSize
                onNameClicked: recMonitorBatteryCharger.popupStatus = !recMonitorBatteryCharger.popupStatus
            }

            Rectangle {
                id: recInfoUser
                objectName: "recInfoUser"
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION
                width: parent.width
                height: recUserIdentify.height + recChargerNo.height + recConnectionNo.height + 20 * KitTheme.heightScale
                color: recMonitorBatteryCharger.modelColor
                radius: 3 * KitTheme.heightScale

                Rectangle {
                    id: recUserIdentify
                    anchors.top: parent.top
                    anchors.topMargin: 5 * KitTheme.heightScale
                    width: parent.width
                    height: txtUserDefine.height + 10 * KitTheme.heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * KitTheme.heightScale
                    clip: true

                    MonitorChargerName {
                        id: txtUserDefine
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        color: recMonitorBatteryCharger.getTextColor()
                        chargerName: recMonitorBatteryCharger.chargerName
                        onEdited: recMonitorBatteryCharger.editChargerLabel(label)
                    }
                }

                MonitorChargerInfoLine {
                    id: recChargerNo
                    anchors.top: recUserIdentify.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    width: parent.width
                    height: recChargerNo.label.height + 10 * KitTheme.heightScale
                    panel: recMonitorBatteryCharger
                    textObjectName: "txtChargerNo"
                    text: qsTr("No. ") + settingQML.formatDisplayDecimal(recMonitorBatteryCharger.chargerNo, 2)
                }

                MonitorChargerInfoLine {
                    id: recConnectionNo
                    anchors.top: recChargerNo.bottom
                    anchors.topMargin: 5 * KitTheme.heightScale
                    width: parent.width
                    height: recConnectionNo.label.height + 10 * KitTheme.heightScale
                    clip: true
                    textObjectName: "txtConnectionNo"
                    text: recMonitorBatteryCharger.connectionText()
                    panel: recMonitorBatteryCharger
                }
            }

            Repeater {
                id: lstBatteryPort
                objectName: "lstBatteryPort"
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION

                MonitorChargerBay {
                    id: recLIONPortNo1
                    width: colMonitorContent.width
                    height: header.height + recLIONBatteryPort1.height + 5 * KitTheme.heightScale
                    visible: lstBatteryPort.visible
                    panel: recMonitorBatteryCharger
                    bay: modelData

                    Rectangle {
                        id: recLIONBatteryPort1
                        anchors.top: recLIONPortNo1.header.bottom
                        anchors.topMargin: 5 * KitTheme.heightScale
                        width: parent.width
                        height: 1.75 * baseButtonHeight
                        color: "transparent"

                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"

                            Text {
                                id: txtLIONBatteryChargePort1
                                objectName: "txtLIONBatteryChargePort1"
                                anchors.top: parent.top
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: normalSmallFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                                text: recMonitorBatteryCharger.portText(modelData)
                            }

                            Rectangle {
                                width: parent.width / 2
                                height: baseButtonHeight - 4 * KitTheme.heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtLIONBatteryChargePort1.bottom
                                anchors.topMargin: 5 * KitTheme.heightScale
                                color: "transparent"

                                Image {
                                    objectName: "imgLIONBatteryStatusPort1"
                                    anchors.fill: parent
                                    source: recMonitorBatteryCharger.portImage(modelData)
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                id: lstNiMHBatteryPort
                objectName: "lstNiMHBatteryPort"
                model: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_NIMH ? 2 : 0
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_NIMH

                Rectangle {
                    objectName: "recPortNo1"
                    width: colMonitorContent.width
                    height: recPort1Header.height + recIdentifyPort1.height + recBatteryPort1.height
                            + recFatiguePort1.height + 20 * KitTheme.heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * KitTheme.heightScale

                    MonitorSectionHeader {
                        id: recPort1Header
                        centred: true
                        label.color: recMonitorBatteryCharger.getTextColor()
                    }

                    Rectangle {
                        id: recIdentifyPort1
                        anchors.top: recPort1Header.bottom
                        anchors.topMargin: 5 * KitTheme.heightScale
                        width: parent.width
                        height: txtPort1Name.height + 10 * KitTheme.heightScale
                        color: recMonitorBatteryCharger.modelColor
                        radius: 3 * KitTheme.heightScale

                        Rectangle {
                            id: btnLEDPort1
                            height: 15 * KitTheme.heightScale
                            width: height
                            radius: height / 2
                            x: 5 * KitTheme.widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.width: 2 * KitTheme.widthScale
                            border.color: KitTheme.frameColor
                            Rectangle {
                                width: parent.width - parent.border.width
                                height: parent.height - parent.border.width
                                radius: height / 2
                                anchors.centerIn: parent
                                color: recMonitorBatteryCharger.ledPort1Status ? recMonitorBatteryCharger.ledStatusColor : "transparent"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: recMonitorBatteryCharger.ledPort1Status = !recMonitorBatteryCharger.ledPort1Status
                            }
                        }

                        Text {
                            id: txtPort1Name
                            anchors.left: btnLEDPort1.right
                            anchors.leftMargin: 5 * KitTheme.widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: KitTheme.normalFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                        }
                    }

                    Rectangle {
                        id: recBatteryPort1
                        anchors.top: recIdentifyPort1.bottom
                        anchors.topMargin: 5 * KitTheme.heightScale
                        width: parent.width
                        height: 1.75 * baseButtonHeight
                        color: "transparent"

                        Rectangle {
                            id: recBatteryChargePort1
                            width: parent.width / 2
                            height: parent.height
                            color: "transparent"
                            Text {
                                id: txtBatteryChargePort1
                                width: parent.width * 4 / 5
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: smallFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                            }
                            Rectangle {
                                id: rectBatteryStatusPort1
                                width: parent.width * 4 / 5
                                height: baseButtonHeight - 4 * KitTheme.heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtBatteryChargePort1.bottom
                                anchors.topMargin: 5 * KitTheme.heightScale
                                color: "transparent"
                                Image {
                                    anchors.fill: parent
                                    source: "qrc:/resource/BatteryIcon.png"
                                }
                                Rectangle {
                                    id: batteryBarPort1
                                    x: 4 * KitTheme.widthScale
                                    y: 4 * KitTheme.heightScale
                                    width: parent.width - 13 * KitTheme.widthScale
                                    height: parent.height - 8 * KitTheme.heightScale
                                    color: KitTheme.entryColor
                                    Rectangle {
                                        width: parent.width * recMonitorBatteryCharger.remainBatteryPort1 / 100
                                        height: parent.height
                                        color: recMonitorBatteryCharger.batteryColor
                                    }
                                    Text {
                                        anchors.centerIn: parent
                                        font.pixelSize: boldFontSize
                                        text: recMonitorBatteryCharger.remainBatteryPort1 + "%"
                                    }
                                }
                            }
                        }

                        Rectangle {
                            width: parent.width / 2
                            height: parent.height
                            anchors.right: parent.right
                            color: "transparent"
                            Text {
                                id: txtBatteryCyclePort1
                                width: parent.width * 4 / 5
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: smallFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                            }
                            Rectangle {
                                width: parent.width / 2
                                height: baseButtonHeight - 4 * KitTheme.heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtBatteryCyclePort1.bottom
                                anchors.topMargin: 5 * KitTheme.heightScale
                                color: "transparent"
                                border.width: 2 * KitTheme.widthScale
                                border.color: KitTheme.frameColor
                                radius: 5 * KitTheme.widthScale
                                Text {
                                    anchors.centerIn: parent
                                    font.pixelSize: boldFontSize
                                    color: recMonitorBatteryCharger.getTextColor()
                                    text: recMonitorBatteryCharger.cycleValuePort1
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recFatiguePort1
                        anchors.top: recBatteryPort1.bottom
                        width: parent.width
                        height: baseButtonHeight / 2
                        color: "transparent"
                        Text {
                            anchors.right: parent.horizontalCenter
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: KitTheme.normalFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                        }
                        Text {
                            anchors.left: parent.horizontalCenter
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: largeFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                            text: recMonitorBatteryCharger.fatigueValuePort1 + " %"
                        }
                    }
                }
            }
        }
    }

    // ---- Network pop-up, right of the tile ----
    Rectangle {
        id: popupScreen
        objectName: "popupScreen"
        x: recMonitorItem.width
        y: baseButtonHeight
        z: 10
        // The texts keep a margin on every side; the box grows past its
        // size when they need more room.
        readonly property real textMargin: 5 * KitTheme.widthScale
        width: Math.max(120 * KitTheme.widthScale, popupColumn.width + 2 * textMargin + 5 * KitTheme.widthScale)
        height: Math.max(4.25 * baseButtonHeight, popupColumn.height + 2 * textMargin + 5 * KitTheme.heightScale)
        color: recMonitorBatteryCharger.borderPopupColor
        visible: recMonitorBatteryCharger.popupStatus

        Rectangle {
            id: popupContent
            x: 2.5 * KitTheme.widthScale
            y: 2.5 * KitTheme.heightScale
            width: popupScreen.width - 5 * KitTheme.widthScale
            height: popupScreen.height - 5 * KitTheme.heightScale
            color: recMonitorBatteryCharger.popupColor

            Column {
                id: popupColumn
                objectName: "popupColumn"
                x: popupScreen.textMargin
                y: popupScreen.textMargin
                spacing: 2 * KitTheme.heightScale

                Text {
                    id: txtID
                    text: qsTr("ID")
                    objectName: "txtID"
                    font.pixelSize: normalSmallFontSize
                    color: recMonitorBatteryCharger.popupTextColor
                }
                Text {
                    id: txtIdValue
                    objectName: "id"
                    font.pixelSize: boldFontSize
                    color: recMonitorBatteryCharger.getTextColor()
                    text: recMonitorBatteryCharger.deviceId
                }
                Text {
                    id: txtIpAddress
                    text: qsTr("IP Address")
                    objectName: "txtIpAddress"
                    font.pixelSize: normalSmallFontSize
                    color: recMonitorBatteryCharger.popupTextColor
                }
                Text {
                    id: ipAddress
                    objectName: "ipAddress"
                    font.pixelSize: boldFontSize
                    color: recMonitorBatteryCharger.getTextColor()
                    text: recMonitorBatteryCharger.ipAddressValue === "" ? " " : recMonitorBatteryCharger.ipAddressValue
                }
                Text {
                    id: txtSubnetMask
                    text: qsTr("Subnet mask")
                    objectName: "txtSubnetMask"
                    font.pixelSize: normalSmallFontSize
                    color: recMonitorBatteryCharger.popupTextColor
                }
                Text {
                    id: subnetMask
                    objectName: "subnetMask"
                    font.pixelSize: boldFontSize
                    color: recMonitorBatteryCharger.getTextColor()
                    text: recMonitorBatteryCharger.subnetMaskValue
                }
                Text {
                    id: txtMacAddress
                    text: qsTr("Mac Address")
                    objectName: "txtMacAddress"
                    font.pixelSize: normalSmallFontSize
                    color: recMonitorBatteryCharger.popupTextColor
                }
                Text {
                    id: macAddress
                    objectName: "macAddress"
                    font.pixelSize: boldFontSize
                    color: recMonitorBatteryCharger.getTextColor()
                    text: recMonitorBatteryCharger.macAddressValue
                }
            }
        }
    }
}
