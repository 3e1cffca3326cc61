import QtQuick 2.15

// A battery charger as a wide, low tile: a black header strip, a square
// first column (identify LED, model, label, number, linked chargers) and one
// narrow column per charging bay with its number, state picture and text.
// The host binds a monitor record's values to the properties below and
// answers editLedStatus; the label is shown only.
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
    readonly property var chargingIconStatus: ["", "qrc:/resource/Batt_Charging_hori.png",
        "qrc:/resource/Batt_Complete_hori.png", "qrc:/resource/Batt_ChargingError_hori.png",
        "qrc:/resource/Batt_NoTx_hori.png"]
    readonly property var chargingIconBlackStatus: ["", "qrc:/resource/CHG_Charging_hori_White.png",
        "qrc:/resource/CHG_Complete_hori_White.png", "qrc:/resource/CHG_Error_hori_White.png",
        "qrc:/resource/CHG_NoTx_hori_White.png"]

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
    property bool devicePowerStatus: false
    property bool remoteChargeRateNotification: true
    property bool remoteChargeTimeNotification: true
    property bool reloadPage: false
    // No host sets another battery type.
    property int batt_type: def_BATT_TYPE_LION
    property bool txInfoVisible: false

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

    signal editLedStatus(bool aLedStatus)
    signal editChargerLabel(string aNewLabel)

    width: rowMonitorContent.implicitWidth + recMonitorItemHeader.width + 10 * heightScale
    height: 110 * heightScale
    color: mainColor

    function refreshPage() {
        txInfoVisible = true
    }

    function rollbackChargerlabel() {
        txtUserDefine.text = Qt.binding(function () { return recMonitorBatteryCharger.chargerName })
    }

    // No pop-up of its own: the host only sees the state change.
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

                        Rectangle {
                            id: btnLED
                            objectName: "btnLED"
                            height: baseSmallButtonHeight / 2
                            width: height
                            x: 5 * widthScale
                            anchors.verticalCenter: parent.verticalCenter
                            radius: height / 2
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
                                color: recMonitorBatteryCharger.ledStatus === true ? recMonitorBatteryCharger.ledStatusColor : "transparent"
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

                            // Display only: it takes no focus, so no label change is ever raised.
                            Text {
                                id: txtUserDefine
                                objectName: "txtUserDefine"
                                signal keyPressed(var event)

                                function chgChargerName() {
                                    if (text != recMonitorBatteryCharger.chargerName)
                                        recMonitorBatteryCharger.editChargerLabel(text)
                                }

                                width: parent.width
                                anchors.centerIn: parent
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
                                onFocusChanged: {
                                    if (focus)
                                        chgChargerName()
                                }
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        chgChargerName()
                                }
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

                    Rectangle {
                        id: recLIONPort1Header
                        width: parent.width
                        height: baseButtonHeight / 2
                        anchors.top: parent.top
                        radius: 3 * heightScale
                        color: "black"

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
