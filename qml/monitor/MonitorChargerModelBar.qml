import QtQuick 2.15

// The model bar of a charger panel: the identify LED and the model name,
// which a long name sets smaller, then elides; it ends 5 short of the bar's
// right edge. A click on the name emits nameClicked.
Rectangle {
    id: chargerModelBar

    // The MonitorChargerPanelBase the bar belongs to.
    property Item panel: null
    property alias ledHeight: btnLED.height
    // The name's label (its font and alignment are set by the panel).
    property alias name: txtModelName.label

    signal nameClicked()

    height: txtModelName.height + 10 * KitTheme.heightScale
    radius: 3 * KitTheme.heightScale
    clip: true
    color: panel.modelColor

    MonitorChargerLed {
        id: btnLED
        x: 5 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        lit: chargerModelBar.panel.ledStatus
        limited: chargerModelBar.panel.isLimitMode
        litColor: chargerModelBar.panel.ledStatusColor
        onClicked: chargerModelBar.panel.clickLed()
    }

    // The name is the label of a button drawn without border or fill.
    KitTextButton {
        id: txtModelName
        anchors.left: btnLED.right
        anchors.leftMargin: 5 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        width: chargerModelBar.width - (btnLED.x + btnLED.width + 5 * KitTheme.widthScale) - 5 * KitTheme.widthScale
        height: label.implicitHeight
        text: chargerModelBar.panel.modelText()
        textColor: chargerModelBar.panel.getTextColor()
        disabledTextColor: textColor
        borderColor: "transparent"
        disabledBorderColor: "transparent"
        hoverEnabled: false
        hoverColor: "transparent"
        labelFills: true
        labelAlignment: Text.AlignLeft
        fitText: true
        textObjectName: "txtModelName"
        areaObjectName: "modelNameMouseArea"
        label.clip: true
        label.minimumPixelSize: smallFontSize
        label.elide: Text.ElideRight
        onClicked: chargerModelBar.nameClicked()
    }
}
