import QtQuick 2.15

// The black strip over a section of a monitor panel (Tx, RF, Audio, a bay)
// with the section's name in small type. The panel sets the name's text,
// colour and objectName through label.
Rectangle {
    id: sectionHeader

    property alias label: headerText
    // The name sits at its own size in the middle instead of filling the strip.
    property bool centred: false

    width: parent.width
    height: baseButtonHeight / 2
    color: KitTheme.inkColor
    radius: 3 * KitTheme.heightScale

    Text {
        id: headerText
        anchors.fill: sectionHeader.centred ? undefined : parent
        anchors.centerIn: sectionHeader.centred ? parent : undefined
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: smallFontSize
    }
}
