import QtQuick 2.15

// A battery charger as a narrow, tall tile: model line with the identify LED,
// the label, number and linked chargers, one row per charging port, and a
// pop-up with the network data at the tile's right. The host binds a monitor
// record's values to the properties below and answers editLedStatus; the
// label is shown only (no label edit reaches the charger from here).
Rectangle {
    id: recMonitorBatteryCharger

    // ---- Constants ----
    readonly property real def_BATT_TYPE_LION: 0
    readonly property real def_BATT_TYPE_NIMH: 1
    readonly property real def_CHARGER_STATUS_UNCONNECTED: 0
    readonly property real def_CHARGER_STATUS_CONNECTED: 1
    readonly property real def_CHARGER_ERR_STATUS_OK: 0
    readonly property real def_CHARGER_ERR_STATUS_NG: 1
    readonly property real def_PORT_STATUS_UNINSTALLED_MIC: 0
    readonly property real def_PORT_STATUS_INSTALLED_MIC: 1
    readonly property real def_PORT_CHARGER_CHARGING: 0
    readonly property real def_PORT_CHARGER_COMPLETED: 1
    readonly property real def_PORT_ERR_STATUS_OK: 0
    readonly property real def_PORT_ERR_STATUS_NG: 1

    readonly property var chargingStatus: ["", qsTr("Charging..."), qsTr("Complete!"), qsTr("Charging Error"), qsTr("No Tx")]
    readonly property var chargingIconStatus: ["", "qrc:/resource/Batt_Charging.png", "qrc:/resource/Batt_Complete.png",
        "qrc:/resource/Batt_ChargingErr.png", "qrc:/resource/Batt_NoTx.png"]
    readonly property var chargingIconBlackStatus: ["", "qrc:/resource/CHG_Charging_WhiteBack.png",
        "qrc:/resource/CHG_Complete_WhiteBack.png", "qrc:/resource/CHG_Error_WhiteBack.png",
        "qrc:/resource/CHG_NoTx_WhiteBack.png"]

    // ---- Bound by the host ----
    property string modelName: qsTr("Model name")
    property string chargerName: qsTr("Handheld MIC 01")
    property int chargerNo: 1
    property bool isPrimaryCharger: false
    property int numOfConnectedCharger: 0
    property int chargerStatus: def_CHARGER_STATUS_UNCONNECTED
    property int chargerErrStatus: def_CHARGER_ERR_STATUS_NG
    property alias portInfo: lstBatteryPort.model
    property bool ledStatus: false
    property bool pinStatus: false
    property bool popupStatus: false
    property int deviceId: 10
    property string ipAddressValue: "192.168.1.11"
    property string subnetMaskValue: "255.255.255.255"
    property string macAddressValue: "04:A3:43:5F:43:ab"
    property bool remoteNotification: true
    property bool devicePowerStatus: true
    property bool remoteChargeRateNotification: true
    property bool remoteChargeTimeNotification: true
    property bool reloadPage: false
    // No host sets another battery type: the NiMH rows below stay hidden.
    property int batt_type: def_BATT_TYPE_LION
    property bool isSimple: false
    property bool txInfoVisible: false
    property int heightStoreT: 220 * heightScale

    // NiMH placeholder values (never shown, see batt_type).
    property bool ledPort1Status: false
    property int remainBatteryPort1: 50
    property int cycleValuePort1: 4
    property int fatigueValuePort1: 40

    // ---- Modes and colours ----
    property bool isOnlyMonitor: appController.checkOnlyMonitor()
    property bool isLimitMode: appController.checkLimitMode()
    property int bgColor: windowMonitorSetting.bgColor
    readonly property bool isLightScheme: isOnlyMonitor && bgColor != 0
    // Every background choice other than 0 is the light one.
    property string modelColor: isOnlyMonitor ? settingQML.backGroundColor[bgColor != 0 ? 1 : 0].channel : "#202A32"
    property string textmainColor: isOnlyMonitor ? (bgColor == 0 ? "white" : "black") : baseTextColor
    property string mainColor: isLightScheme ? "#9e9e9e" : "#31404C"
    property string ledStatusColor: "#ffee58"
    property string borderPopupColor: "#171F24"
    property string popupColor: "#54707F"
    property string popupTextColor: "#B8C4CA"
    property string batteryColor: "#66BB6A"

    signal editLedStatus(bool aLedStatus)
    signal editChargerLabel(string aNewLabel)

    width: 110 * widthScale
    height: colMonitorContent.height + recMonitorItemHeader.height + 10 * heightScale
    color: mainColor

    function refreshPage() {
        txInfoVisible = true
    }

    function rollbackChargerlabel() {
        txtUserDefine.text = Qt.binding(function () { return recMonitorBatteryCharger.chargerName })
    }

    function setDisplayPopupIP(flag) {
        popupStatus = flag
    }

    function getIndexChargerPortStatus(portStatus, portErrStatus, portChargeStatus) {
        if (portStatus === def_PORT_STATUS_INSTALLED_MIC) {
            if (portErrStatus === def_PORT_ERR_STATUS_OK)
                return portChargeStatus === def_PORT_CHARGER_CHARGING ? 1 : 2
            return 3
        }
        return portErrStatus === def_PORT_ERR_STATUS_NG ? 3 : 4
    }

    function portText(record) {
        return chargingStatus[getIndexChargerPortStatus(record.portStatus, record.errStatus, record.chargerStatus)]
    }

    function portImage(record) {
        var index = getIndexChargerPortStatus(record.portStatus, record.errStatus, record.chargerStatus)
        return isLightScheme ? chargingIconBlackStatus[index] : chargingIconStatus[index]
    }

    function changeTranslator() {
        txtID.text = qsTr("ID")
        txtIpAddress.text = qsTr("IP Address")
        txtSubnetMask.text = qsTr("Subnet mask")
        txtMacAddress.text = qsTr("Mac Address")
    }

    function getTextColor() {
        return remoteNotification ? textmainColor : "#969696"
    }

    // Texts on the black bay headers: the black text of the light scheme would not show there.
    function getHeaderTextColor() {
        return remoteNotification ? (isLightScheme ? "white" : textmainColor) : "#969696"
    }

    function refreshModes() {
        isLimitMode = appController.checkLimitMode()
        isOnlyMonitor = appController.checkOnlyMonitor()
    }

    function modelText() {
        return isPrimaryCharger ? modelName : settingQML.getSubModelFromModelName(modelName)
    }

    function connectionText() {
        return isPrimaryCharger ? numOfConnectedCharger + qsTr(" Charger linked") : " "
    }

    function clickLed() {
        if (!isLimitMode)
            editLedStatus(ledStatus)
    }

    onReloadPageChanged: refreshPage()
    Component.onCompleted: changeTranslator()

    Connections {
        target: appController
        function onLanguageChanged() { recMonitorBatteryCharger.changeTranslator() }
        function onPreferenceChanged() { recMonitorBatteryCharger.refreshModes() }
        function onRefreshProjectWhenNewProject() { recMonitorBatteryCharger.refreshModes() }
        function onRefreshOpenProjectChanged() { recMonitorBatteryCharger.refreshModes() }
        function onRefreshSwitchToFullMode() { recMonitorBatteryCharger.refreshModes() }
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
            color: "black"

            Image {
                id: imgPinIcon
                objectName: "imgPinIcon"
                visible: false
                height: parent.height / 5 * 4
                width: height
                anchors.left: parent.left
                anchors.leftMargin: 5 * widthScale
                anchors.verticalCenter: parent.verticalCenter
                source: recMonitorBatteryCharger.pinStatus ? "qrc:/resource/PinEnable.png" : "qrc:/resource/PinDisable.png"
                MouseArea { anchors.fill: parent }
            }
        }

        Column {
            id: colMonitorContent
            objectName: "colMonitorContent"
            x: 5 * widthScale
            y: recMonitorItemHeader.height + 5 * heightScale
            width: recMonitorBatteryCharger.width - 10 * widthScale
            spacing: 5 * heightScale

            Rectangle {
                id: recModelName
                width: parent.width
                height: txtModelName.height + 10 * heightScale
                color: recMonitorBatteryCharger.modelColor
                radius: 3 * heightScale
                clip: true

                Rectangle {
                    id: btnLED
                    objectName: "btnLED"
                    height: 15 * heightScale
                    width: height
                    radius: height / 2
                    x: 5 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    enabled: !recMonitorBatteryCharger.isLimitMode
                    border.width: 2 * widthScale
                    border.color: recMonitorBatteryCharger.isLimitMode ? "#69737c" : "#ffffff"

                    Rectangle {
                        objectName: "ledFill"
                        width: parent.width - parent.border.width
                        height: parent.height - parent.border.width
                        radius: height / 2
                        anchors.centerIn: parent
                        color: recMonitorBatteryCharger.ledStatus ? recMonitorBatteryCharger.ledStatusColor : "transparent"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: recMonitorBatteryCharger.clickLed()
                    }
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
                    font.pixelSize: normalFontSize
                    color: recMonitorBatteryCharger.getTextColor()
                    text: recMonitorBatteryCharger.modelText()

                    MouseArea {
                        objectName: "modelNameMouseArea"
                        anchors.fill: parent
                        onClicked: recMonitorBatteryCharger.popupStatus = !recMonitorBatteryCharger.popupStatus
                    }
                }
            }

            Rectangle {
                id: recInfoUser
                objectName: "recInfoUser"
                visible: recMonitorBatteryCharger.batt_type === recMonitorBatteryCharger.def_BATT_TYPE_LION
                width: parent.width
                height: recUserIdentify.height + recChargerNo.height + recConnectionNo.height + 20 * heightScale
                color: recMonitorBatteryCharger.modelColor
                radius: 3 * heightScale

                Rectangle {
                    id: recUserIdentify
                    anchors.top: parent.top
                    anchors.topMargin: 5 * heightScale
                    width: parent.width
                    height: txtUserDefine.height + 10 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * heightScale
                    clip: true

                    // Display only: it takes no focus, so no label change is ever raised.
                    Text {
                        id: txtUserDefine
                        objectName: "txtUserDefine"
                        signal keyPressed(var event)

                        function chgChargerName() {
                            if (text !== recMonitorBatteryCharger.chargerName)
                                recMonitorBatteryCharger.editChargerLabel(text)
                        }

                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: normalFontSize
                        color: recMonitorBatteryCharger.getTextColor()
                        text: recMonitorBatteryCharger.chargerName
                        Keys.onPressed: keyPressed(event)
                        onKeyPressed: {
                            if (event.key === settingQML.valueOfKeyEnter || event.key === settingQML.valueOfKeyTab)
                                chgChargerName()
                        }
                        onFocusChanged: chgChargerName()
                        onActiveFocusChanged: chgChargerName()
                    }
                }

                Rectangle {
                    id: recChargerNo
                    anchors.top: recUserIdentify.bottom
                    anchors.topMargin: 5 * heightScale
                    width: parent.width
                    height: txtChargerNo.height + 10 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * heightScale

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
                    anchors.top: recChargerNo.bottom
                    anchors.topMargin: 5 * heightScale
                    width: parent.width
                    height: txtConnectionNo.height + 10 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * heightScale
                    clip: true

                    Text {
                        id: txtConnectionNo
                        objectName: "txtConnectionNo"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: normalFontSize
                        color: recMonitorBatteryCharger.getTextColor()
                        text: recMonitorBatteryCharger.connectionText()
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
                    width: colMonitorContent.width
                    height: recLIONPort1Header.height + recLIONBatteryPort1.height + 5 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * heightScale
                    visible: lstBatteryPort.visible

                    Rectangle {
                        id: recLIONPort1Header
                        anchors.top: parent.top
                        width: parent.width
                        height: baseButtonHeight / 2
                        color: "black"
                        radius: 3 * heightScale

                        Text {
                            objectName: "txtLIONPort1Label"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: normalSmallFontSize
                            color: recMonitorBatteryCharger.getHeaderTextColor()
                            text: settingQML.formatDisplayDecimal(modelData.portNumber, 2)
                        }
                    }

                    Rectangle {
                        id: recLIONBatteryPort1
                        anchors.top: recLIONPort1Header.bottom
                        anchors.topMargin: 5 * heightScale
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
                                height: baseButtonHeight - 4 * heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtLIONBatteryChargePort1.bottom
                                anchors.topMargin: 5 * heightScale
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
                            + recFatiguePort1.height + 20 * heightScale
                    color: recMonitorBatteryCharger.modelColor
                    radius: 3 * heightScale

                    Rectangle {
                        id: recPort1Header
                        width: parent.width
                        height: baseButtonHeight / 2
                        color: "black"
                        radius: 3 * heightScale
                        Text {
                            anchors.centerIn: parent
                            font.pixelSize: smallFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                        }
                    }

                    Rectangle {
                        id: recIdentifyPort1
                        anchors.top: recPort1Header.bottom
                        anchors.topMargin: 5 * heightScale
                        width: parent.width
                        height: txtPort1Name.height + 10 * heightScale
                        color: recMonitorBatteryCharger.modelColor
                        radius: 3 * heightScale

                        Rectangle {
                            id: btnLEDPort1
                            height: 15 * heightScale
                            width: height
                            radius: height / 2
                            x: 5 * widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.width: 2 * widthScale
                            border.color: "#ffffff"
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
                            anchors.leftMargin: 5 * widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: normalFontSize
                            color: recMonitorBatteryCharger.getTextColor()
                        }
                    }

                    Rectangle {
                        id: recBatteryPort1
                        anchors.top: recIdentifyPort1.bottom
                        anchors.topMargin: 5 * heightScale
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
                                height: baseButtonHeight - 4 * heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtBatteryChargePort1.bottom
                                anchors.topMargin: 5 * heightScale
                                color: "transparent"
                                Image {
                                    anchors.fill: parent
                                    source: "qrc:/resource/BatteryIcon.png"
                                }
                                Rectangle {
                                    id: batteryBarPort1
                                    x: 4 * widthScale
                                    y: 4 * heightScale
                                    width: parent.width - 13 * widthScale
                                    height: parent.height - 8 * heightScale
                                    color: "white"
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
                                height: baseButtonHeight - 4 * heightScale
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.top: txtBatteryCyclePort1.bottom
                                anchors.topMargin: 5 * heightScale
                                color: "transparent"
                                border.width: 2 * widthScale
                                border.color: "white"
                                radius: 5 * widthScale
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
                            font.pixelSize: normalFontSize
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
        width: 120 * widthScale
        height: 4.25 * baseButtonHeight
        color: recMonitorBatteryCharger.borderPopupColor
        visible: recMonitorBatteryCharger.popupStatus

        Rectangle {
            id: popupContent
            x: 2.5 * widthScale
            y: 2.5 * heightScale
            width: popupScreen.width - 5 * widthScale
            height: popupScreen.height - 5 * heightScale
            color: recMonitorBatteryCharger.popupColor

            Column {
                x: 2 * widthScale
                y: 2 * heightScale
                spacing: 2 * heightScale

                Text {
                    id: txtID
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
