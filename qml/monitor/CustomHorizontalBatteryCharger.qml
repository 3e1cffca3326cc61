import QtQuick 2.15

// A battery charger as a wide, low tile: a black header strip, a square
// first column (identify LED, model, label, number, linked chargers) and one
// narrow column per charging bay with its number, state picture and text.
// The host binds a monitor record's values to the properties below and
// answers editLedStatus; the label is shown only.
MonitorChargerPanelBase {
    id: recMonitorBatteryCharger

    chargingIconStatus: ["", "qrc:/resource/Batt_Charging_hori.png",
        "qrc:/resource/Batt_Complete_hori.png", "qrc:/resource/Batt_ChargingError_hori.png",
        "qrc:/resource/Batt_NoTx_hori.png"]
    chargingIconBlackStatus: ["", "qrc:/resource/CHG_Charging_hori_White.png",
        "qrc:/resource/CHG_Complete_hori_White.png", "qrc:/resource/CHG_Error_hori_White.png",
        "qrc:/resource/CHG_NoTx_hori_White.png"]

    // ---- Bound by the host ----
    property alias portInfo: lstBatteryPort.model

    width: rowMonitorContent.implicitWidth + recMonitorItemHeader.width + 10 * heightScale
    height: 110 * heightScale

    function rollbackChargerlabel() {
        txtUserDefine.text = Qt.binding(function () { return recMonitorBatteryCharger.chargerName })
    }

    Rectangle {
        id: recMonitorItem
        width: parent.width
        height: parent.height
        color: "transparent"

        Rectangle {
            id: recMonitorItemHeader
            anchors.left: parent.left
            width: baseRowHeight / 2
            height: parent.height
            color: "black"

            Image {
                id: imgPinIcon
                objectName: "imgPinIcon"
                visible: false
                width: parent.width / 5 * 4
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5 * heightScale
                source: recMonitorBatteryCharger.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
                MouseArea { anchors.fill: parent }
            }
        }

        Row {
            id: rowMonitorContent
            objectName: "rowMonitorContent"
            x: recMonitorItemHeader.width + 5 * widthScale
            y: 5 * widthScale
            height: parent.height - 10 * heightScale
            spacing: 5 * heightScale

            Rectangle {
                id: recFirstColumn
                objectName: "recFirstColumn"
                width: rowMonitorContent.height
                height: rowMonitorContent.height
                color: "transparent"

                Column {
                    anchors.fill: parent
                    spacing: 5 * heightScale

                    Rectangle {
                        id: recModelName
                        width: recFirstColumn.width
                        height: txtModelName.height + 10 * heightScale
                        radius: 3 * heightScale
                        clip: true
                        color: recMonitorBatteryCharger.modelColor

                        MonitorChargerLed {
                            id: btnLED
                            height: baseSmallButtonHeight / 2
                            x: 5 * widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            lit: recMonitorBatteryCharger.ledStatus
                            limited: recMonitorBatteryCharger.isLimitMode
                            litColor: recMonitorBatteryCharger.ledStatusColor
                            onClicked: recMonitorBatteryCharger.clickLed()
                        }

                        Text {
                            id: txtModelName
                            objectName: "txtModelName"
                            anchors.left: btnLED.right
                            anchors.leftMargin: 5 * widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            // Ends 5 short of the header's right edge; a long name is set smaller, then elided.
                            width: recModelName.width - (btnLED.x + btnLED.width + 5 * widthScale) - 5 * widthScale
                            clip: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: smallFontSize
                            elide: Text.ElideRight
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: middleFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                            text: recMonitorBatteryCharger.modelText()

                            MouseArea {
                                objectName: "modelNameMouseArea"
                                anchors.fill: parent
                            }
                        }
                    }

                    Rectangle {
                        id: recInfoUser
                        objectName: "recInfoUser"
                        width: recFirstColumn.width
                        height: recFirstColumn.height - recModelName.height - 5 * heightScale
                        radius: 3 * heightScale
                        color: recMonitorBatteryCharger.modelColor
                        visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION

                        Rectangle {
                            id: recUserIdentify
                            width: parent.width
                            height: 20 * heightScale
                            anchors.top: parent.top
                            anchors.topMargin: 5 * heightScale
                            radius: 3 * heightScale
                            clip: true
                            color: recMonitorBatteryCharger.modelColor

                            MonitorChargerName {
                                id: txtUserDefine
                                width: parent.width
                                anchors.centerIn: parent
                                color: recMonitorBatteryCharger.getTextColor()
                                chargerName: recMonitorBatteryCharger.chargerName
                                onEdited: recMonitorBatteryCharger.editChargerLabel(label)
                            }
                        }

                        Rectangle {
                            id: recChargerNo
                            width: parent.width
                            height: 20 * heightScale
                            anchors.top: recUserIdentify.bottom
                            anchors.topMargin: 2 * heightScale
                            radius: 3 * heightScale
                            color: recMonitorBatteryCharger.modelColor

                            Text {
                                id: txtChargerNo
                                objectName: "txtChargerNo"
                                width: parent.width
                                anchors.centerIn: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: normalFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                                text: qsTr("No. ") + settingQML.formatDisplayDecimal(recMonitorBatteryCharger.chargerNo, 2)
                            }
                        }

                        Rectangle {
                            id: recConnectionNo
                            width: parent.width
                            height: 20 * heightScale
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5 * heightScale
                            radius: 3 * heightScale
                            clip: true
                            color: recMonitorBatteryCharger.modelColor

                            Text {
                                id: txtConnectionNo
                                objectName: "txtConnectionNo"
                                width: parent.width
                                anchors.centerIn: parent
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: normalFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                                text: recMonitorBatteryCharger.connectionText()
                            }
                        }
                    }
                }
            }

            Repeater {
                id: lstBatteryPort
                objectName: "lstBatteryPort"
                model: 0
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION

                Rectangle {
                    id: recLIONPortNo1
                    objectName: "recLIONPortNo1"
                    width: 80 * heightScale
                    height: rowMonitorContent.height
                    radius: 3 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    visible: lstBatteryPort.visible

                    MonitorSectionHeader {
                        id: recLIONPort1Header
                        anchors.top: parent.top
                        label.objectName: "txtLIONPort1Label"
                        label.font.pixelSize: normalSmallFontSize
                        label.color: recMonitorBatteryCharger.getHeaderTextColor()
                        label.text: settingQML.formatDisplayDecimal(modelData.portNumber, 2)
                    }

                    Rectangle {
                        id: recLIONBatteryPort1
                        width: parent.width
                        height: parent.height - recLIONPort1Header.height
                        anchors.top: recLIONPort1Header.bottom
                        anchors.topMargin: 5 * heightScale
                        color: "transparent"

                        Rectangle {
                            width: parent.width
                            height: 60 * heightScale
                            anchors.top: parent.top
                            anchors.topMargin: 5 * heightScale
                            color: "transparent"

                            Rectangle {
                                width: parent.width / 3 + 10 * heightScale
                                height: 50 * widthScale
                                anchors.centerIn: parent
                                color: "transparent"

                                Image {
                                    objectName: "imgLIONBatteryStatusPort1"
                                    anchors.fill: parent
                                    source: recMonitorBatteryCharger.portImage(modelData)
                                }
                            }
                        }

                        Rectangle {
                            width: parent.width
                            height: txtLIONBatteryChargePort1.height
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8 * heightScale
                            color: "transparent"

                            Text {
                                id: txtLIONBatteryChargePort1
                                objectName: "txtLIONBatteryChargePort1"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: normalSmallFontSize
                                color: recMonitorBatteryCharger.getTextColor()
                                text: recMonitorBatteryCharger.portText(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
