import QtQuick 2.15

// Stand-in for the upright receiver channel panel until its own document is built.
// Carries the values its host binds and the notifications it raises.
Rectangle {
    id: panel
    objectName: "CustomVerticalChannel"

    property string channelName: ""
    property string modelName: ""
    property string bandName: ""
    property string groupNum: ""
    property string channelNum: ""
    property string ipAddressValue: ""
    property string subnetMaskValue: ""
    property string macAddressValue: ""
    property real frequencyChannel: 0
    property real antSelected: 0
    property int rxValueA: 0
    property int rxValueB: 0
    property int audioValue: 0
    property int audioMute: 0
    property int remainBattery: 0
    property int signalStrength: 0
    property int gain: 0
    property int micStatus: 0
    property int lockStatus: 0
    property int hPFStatus: 0
    property int toneEnable: 0
    property int toneDataEnable: 0
    property int micLine: 0
    property bool ledStatus: false
    property bool pinStatus: false
    property bool matchedStatus: false
    property bool remoteNotification: false
    property bool remoteAudioNotification: false
    property bool devicePowerStatus: false
    property bool isSimple: false
    property bool reloadPage: false
    property bool isLimitMode: appController.checkLimitMode()

    signal editLedStatus(bool aLedStatus)
    signal simplify()

    // The identification LED button: nothing in the limited mode.
    function clickLed() {
        if (!isLimitMode)
            editLedStatus(ledStatus)
    }

    width: 110 * widthScale
    height: (isSimple ? 70 : 200) * heightScale
    color: "#2b3a42"
    border.color: "#465c66"

    Text {
        anchors.centerIn: parent
        width: parent.width - 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        text: panel.channelName
        color: "white"
    }
}
