import QtQuick 2.15

// The model bar of a receiver channel panel: the identify LED and the model
// and band names, greyed while the channel is not live.
Rectangle {
    id: channelModelBar

    // The MonitorChannelPanelBase the bar belongs to.
    property Item panel: null
    property alias ledHeight: btnLED.height

    objectName: "recModelName"
    height: txtModelName.height + 10 * KitTheme.heightScale
    color: panel.modelColor
    radius: 3 * KitTheme.heightScale
    clip: true

    MonitorChargerLed {
        id: btnLED
        x: 5 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        lit: channelModelBar.panel.ledStatus
        limited: channelModelBar.panel.isLimitMode
        litColor: channelModelBar.panel.ledStatusColor
        ringColor: channelModelBar.panel.isLightScheme ? KitTheme.inkColor : KitTheme.entryColor
        onClicked: channelModelBar.panel.clickLed()
    }

    Text {
        id: txtModelName
        objectName: "txtModelName"
        anchors.left: btnLED.right
        anchors.leftMargin: 5 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        width: channelModelBar.width - btnLED.width - 5 * KitTheme.widthScale
        verticalAlignment: Text.AlignVCenter
        clip: true
        font.pixelSize: Qt.platform.os === "windows" ? middleFontSize : smallFontSize
        color: channelModelBar.panel.liveColor(channelModelBar.panel.textmainColor)
        text: channelModelBar.panel.modelName + channelModelBar.panel.bandName
    }
}
