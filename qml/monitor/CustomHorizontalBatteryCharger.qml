import QtQuick 2.15

// A battery charger as a wide, low tile: a black header strip, a square
// first column (identify LED, model, label, number, linked chargers) and one
// narrow column per charging bay with its number, state picture and text.
// The host binds a monitor record's values to the properties below and
// answers editLedStatus; the label is shown only.
MonitorChargerPanelBase {
    id: recMonitorBatteryCharger
    readonly property Setting settingQML: SharedContext.setting

    chargingIconStatus: ["", "qrc:/resource/Batt_Charging_hori.png",
        "qrc:/resource/Batt_Complete_hori.png", "qrc:/resource/Batt_ChargingError_hori.png",
        "qrc:/resource/Batt_NoTx_hori.png"]
    chargingIconBlackStatus: ["", "qrc:/resource/CHG_Charging_hori_White.png",
        "qrc:/resource/CHG_Complete_hori_White.png", "qrc:/resource/CHG_Error_hori_White.png",
        "qrc:/resource/CHG_NoTx_hori_White.png"]

    // ---- Bound by the host ----
    property alias portInfo: lstBatteryPort.model

    width: rowMonitorContent.implicitWidth + recMonitorItemHeader.width + 10 * KitTheme.heightScale
    height: 110 * KitTheme.heightScale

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
            color: KitTheme.inkColor

            Image {
                id: imgPinIcon
                objectName: "imgPinIcon"
                visible: false
                width: parent.width / 5 * 4
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5 * KitTheme.heightScale
                source: recMonitorBatteryCharger.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
                MouseArea { anchors.fill: parent }
            }
        }

        Row {
            id: rowMonitorContent
            objectName: "rowMonitorContent"
            x: recMonitorItemHeader.width + 5 * KitTheme.widthScale
            y: 5 * KitTheme.widthScale
            height: parent.height - 10 * KitTheme.heightScale
            spacing: 5 * KitTheme.heightScale

            Rectangle {
                id: recFirstColumn
                objectName: "recFirstColumn"
                width: rowMonitorContent.height
                height: rowMonitorContent.height
                color: "transparent"

                Column {
                    anchors.fill: parent
                    spacing: 5 * KitTheme.heightScale

                    MonitorChargerModelBar {
                        id: recModelName
                        width: recFirstColumn.width
                        panel: recMonitorBatteryCharger
                        ledHeight: baseSmallButtonHeight / 2
                        name.verticalAlignment: Text.AlignVCenter
                        name.font.pixelSize: middleFontSize
                    }

                    Rectangle {
                        id: recInfoUser
                        objectName: "recInfoUser"
                        width: recFirstColumn.width
                        height: recFirstColumn.height - recModelName.height - 5 * KitTheme.heightScale
                        radius: 3 * KitTheme.heightScale
                        color: recMonitorBatteryCharger.modelColor
                        visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION

                        Rectangle {
                            id: recUserIdentify
                            width: parent.width
                            height: 20 * KitTheme.heightScale
                            anchors.top: parent.top
                            anchors.topMargin: 5 * KitTheme.heightScale
                            radius: 3 * KitTheme.heightScale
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

                        MonitorChargerInfoLine {
                            id: recChargerNo
                            width: parent.width
                            height: 20 * KitTheme.heightScale
                            anchors.top: recUserIdentify.bottom
                            anchors.topMargin: 2 * KitTheme.heightScale
                            panel: recMonitorBatteryCharger
                            textObjectName: "txtChargerNo"
                            text: qsTr("No. ") + settingQML.formatDisplayDecimal(recMonitorBatteryCharger.chargerNo, 2)
                        }

                        MonitorChargerInfoLine {
                            id: recConnectionNo
                            width: parent.width
                            height: 20 * KitTheme.heightScale
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 5 * KitTheme.heightScale
                            clip: true
                            panel: recMonitorBatteryCharger
                            textObjectName: "txtConnectionNo"
                            text: recMonitorBatteryCharger.connectionText()
                        }
                    }
                }
            }

            Repeater {
                id: lstBatteryPort
                objectName: "lstBatteryPort"
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION

                MonitorChargerBay {
                    panel: recMonitorBatteryCharger
                    bay: modelData
                    width: 80 * KitTheme.heightScale
                    height: rowMonitorContent.height
                    visible: lstBatteryPort.visible

                    Rectangle {
                        id: recLIONBatteryPort1
                        width: parent.width
                        height: parent.height - parent.header.height
                        anchors.top: parent.header.bottom
                        anchors.topMargin: 5 * KitTheme.heightScale
                        color: "transparent"

                        Rectangle {
                            width: parent.width
                            height: 60 * KitTheme.heightScale
                            anchors.top: parent.top
                            anchors.topMargin: 5 * KitTheme.heightScale
                            color: "transparent"

                            Rectangle {
                                width: parent.width / 3 + 10 * KitTheme.heightScale
                                height: 50 * KitTheme.widthScale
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
                            anchors.bottomMargin: 8 * KitTheme.heightScale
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
