import QtQuick 2.15

// The identify LED of a charger or channel panel: a ring that is filled
// while the unit's LED is on; a click asks the panel to switch it. The ring
// is grey while the LED is limited (cannot be switched), else ringColor.
Rectangle {
    id: chargerLed
    objectName: "btnLED"

    property bool lit: false
    property bool limited: false
    property color litColor: KitTheme.ledColor
    property color ringColor: KitTheme.entryColor

    signal clicked()

    width: height
    radius: height / 2
    color: "transparent"
    enabled: !limited
    border.width: 2 * KitTheme.widthScale
    border.color: limited ? KitTheme.disabledColor : ringColor

    Rectangle {
        objectName: "ledFill"
        width: parent.width - parent.border.width
        height: parent.height - parent.border.width
        radius: height / 2
        anchors.centerIn: parent
        color: chargerLed.lit ? chargerLed.litColor : "transparent"
    }

    MouseArea {
        objectName: "ledMouseArea"
        anchors.fill: parent
        onClicked: chargerLed.clicked()
    }
}
