import QtQuick 2.15

// Stand-in for the lying charger panel until its own document is built.
// Carries the values its host binds and the notifications it raises.
Rectangle {
    id: panel
    objectName: "CustomHorizontalBatteryCharger"

    readonly property int def_CHARGER_STATUS_UNCONNECTED: 0
    readonly property int def_CHARGER_STATUS_CONNECTED: 1

    property string modelName: ""
    property string chargerName: ""
    property string ipAddressValue: ""
    property string subnetMaskValue: ""
    property string macAddressValue: ""
    property int chargerNo: 0
    property int numOfConnectedCharger: 0
    property int chargerStatus: 0
    property int chargerErrStatus: 0
    property int deviceId: 0
    property bool isPrimaryCharger: false
    property bool pinStatus: false
    property bool ledStatus: false
    property bool devicePowerStatus: false
    property bool remoteChargeRateNotification: false
    property bool remoteChargeTimeNotification: false
    property bool remoteNotification: false
    property bool reloadPage: false
    property bool isSimple: false
    property alias portInfo: ports.model
    property bool popupStatus: false
    property string labelText: chargerName
    property bool isLimitMode: appController.checkLimitMode()

    signal editLedStatus(bool aLedStatus)
    signal editChargerLabel(string aNewLabel)

    function clickLed() {
        if (!isLimitMode)
            editLedStatus(ledStatus)
    }
    function typeLabel(text) {
        labelText = text
        if (labelText !== chargerName)
            editChargerLabel(labelText)
    }
    function rollbackChargerlabel() {
        labelText = chargerName
    }
    function setDisplayPopupIP(status) {
        popupStatus = status
    }

    height: 110 * heightScale
    width: 160 * widthScale
    color: "#2b3a42"
    border.color: "#7da7b2"

    Repeater {
        id: ports
        model: 0
        Item {}
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        text: panel.labelText
        color: "white"
    }
}
