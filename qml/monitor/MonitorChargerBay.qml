import QtQuick 2.15

// One charging bay of a charger panel, under its black header with the bay's
// number; the panel lays out the bay's picture and text below header.
Rectangle {
    id: chargerBay
    readonly property Setting settingQML: SharedContext.setting

    // The MonitorChargerPanelBase the bay belongs to, and the bay's record.
    property Item panel: null
    property var bay: null
    readonly property alias header: recLIONPort1Header

    objectName: "recLIONPortNo1"
    radius: 3 * KitTheme.heightScale
    color: panel.modelColor

    MonitorSectionHeader {
        id: recLIONPort1Header
        anchors.top: parent.top
        label.objectName: "txtLIONPort1Label"
        label.font.pixelSize: normalSmallFontSize
        label.color: chargerBay.panel.getHeaderTextColor()
        label.text: settingQML.formatDisplayDecimal(chargerBay.bay.portNumber, 2)
    }
}
