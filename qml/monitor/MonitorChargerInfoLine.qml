import QtQuick 2.15

// One line of a charger panel's information block (its number, the linked
// chargers): a text centred on a field of the model colour. textObjectName names
// the text for findChild.
Rectangle {
    id: chargerInfoLine

    // The MonitorChargerPanelBase the line belongs to.
    property Item panel: null
    property alias label: infoText
    property alias text: infoText.text
    property alias textObjectName: infoText.objectName

    radius: 3 * KitTheme.heightScale
    color: panel.modelColor

    Text {
        id: infoText
        width: parent.width
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: KitTheme.normalFontSize
        color: chargerInfoLine.panel.getTextColor()
    }
}
