import QtQuick 2.15

// What the two charger panels (upright and lying) share: the values the host
// binds from a monitor record, the charger and bay states, the colours of the
// present scheme and the texts made from them. Each panel lays them out in
// its own shape over this body.
Rectangle {
    id: chargerPanelBase
    readonly property Setting settingQML: SharedContext.setting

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

    // The bay texts by state; they keep the panels' translations.
    readonly property var chargingStatus: ["", qsTranslate("CustomMonitorBatteryCharger", "Charging..."),
        qsTranslate("CustomMonitorBatteryCharger", "Complete!"),
        qsTranslate("CustomMonitorBatteryCharger", "Charging Error"), qsTranslate("CustomMonitorBatteryCharger", "No Tx")]
    // The bay pictures by state, on the dark and on the light scheme; each
    // panel names its own.
    property var chargingIconStatus: []
    property var chargingIconBlackStatus: []

    // ---- Bound by the host ----
    property string modelName: qsTranslate("CustomMonitorBatteryCharger", "Model name")
    property string chargerName: qsTranslate("CustomMonitorBatteryCharger", "Handheld MIC 01")
    property int chargerNo: 1
    property bool isPrimaryCharger: false
    property int numOfConnectedCharger: 0
    property int chargerStatus: def_CHARGER_STATUS_UNCONNECTED
    property int chargerErrStatus: def_CHARGER_ERR_STATUS_NG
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
    // Bumped to read the modes again; read together, in this order.
    property int modeReads: 0
    readonly property var modes: (modeReads, [appController.checkLimitMode(), appController.checkOnlyMonitor()])
    property bool isOnlyMonitor: modes[1]
    property bool isLimitMode: modes[0]
    property int bgColor: windowMonitorSetting.bgColor
    readonly property bool isLightScheme: isOnlyMonitor && bgColor != 0
    // Every background choice other than 0 is the light one.
    property string modelColor: isOnlyMonitor ? settingQML.backGroundColor[bgColor != 0 ? 1 : 0].channel : KitTheme.windowColor
    property string textmainColor: isOnlyMonitor ? (bgColor == 0 ? KitTheme.baseTextColor : KitTheme.inkColor) : baseTextColor
    property string mainColor: isLightScheme ? KitTheme.lightTileColor : KitTheme.tabBodyColor
    property string ledStatusColor: KitTheme.ledColor

    signal editLedStatus(bool aLedStatus)
    signal editChargerLabel(string aNewLabel)

    color: mainColor

    function refreshPage() {
        txInfoVisible = true
    }

    function setDisplayPopupIP(flag) {
        popupStatus = flag
    }

    // What the panel holds for itself, for a tile that gives the panel up
    // and makes it again later (takeKeptState): whether its network pop-up shows.
    function keptState(now) {
        return { popup: popupStatus }
    }

    function takeKeptState(state, now) {
        popupStatus = state.popup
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

    function getTextColor() {
        return remoteNotification ? textmainColor : KitTheme.secondaryTextColor
    }

    // Texts on the black bay headers: the black text of the light scheme would not show there.
    function getHeaderTextColor() {
        return remoteNotification ? (isLightScheme ? KitTheme.baseTextColor : textmainColor) : KitTheme.secondaryTextColor
    }

    function refreshModes() {
        modeReads++
    }

    function modelText() {
        return isPrimaryCharger ? modelName : settingQML.getSubModelFromModelName(modelName)
    }

    function connectionText() {
        return isPrimaryCharger ? numOfConnectedCharger + qsTranslate("CustomMonitorBatteryCharger", " Charger linked") : " "
    }

    function clickLed() {
        if (!isLimitMode)
            editLedStatus(ledStatus)
    }

    onReloadPageChanged: refreshPage()

    Connections {
        target: appController
        function onPreferenceChanged() { chargerPanelBase.refreshModes() }
        function onRefreshProjectWhenNewProject() { chargerPanelBase.refreshModes() }
        function onRefreshOpenProjectChanged() { chargerPanelBase.refreshModes() }
        function onRefreshSwitchToFullMode() { chargerPanelBase.refreshModes() }
    }
}
