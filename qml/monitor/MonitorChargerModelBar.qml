import QtQuick 2.15

// The model bar of a charger panel: the identify LED and the model name,
// which a long name sets smaller, then elides; it ends 5 short of the bar's
// right edge. A click on the name emits nameClicked.
Rectangle {
    id: chargerModelBar

    // The MonitorChargerPanelBase the bar belongs to.
    property Item panel: null
    property alias ledHeight: btnLED.height
    property alias name: txtModelName

    signal nameClicked()

    height: txtModelName.height + 10 * heightScale
    radius: 3 * heightScale
    clip: true
    color: panel.modelColor

    MonitorChargerLed {
        id: btnLED
        x: 5 * widthScale
        anchors.verticalCenter: parent.verticalCenter
        lit: chargerModelBar.panel.ledStatus
        limited: chargerModelBar.panel.isLimitMode
        litColor: chargerModelBar.panel.ledStatusColor
        onClicked: chargerModelBar.panel.clickLed()
    }

    Text {
        id: txtModelName
        objectName: "txtModelName"
        anchors.left: btnLED.right
        anchors.leftMargin: 5 * widthScale
        anchors.verticalCenter: parent.verticalCenter
        width: chargerModelBar.width - (btnLED.x + btnLED.width + 5 * widthScale) - 5 * widthScale
        clip: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: smallFontSize
        elide: Text.ElideRight
        color: chargerModelBar.panel.getTextColor()
        text: chargerModelBar.panel.modelText()

        MouseArea {
            objectName: "modelNameMouseArea"
            anchors.fill: parent
            onClicked: chargerModelBar.nameClicked()
        }
    }
}
