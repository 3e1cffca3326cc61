import QtQuick 2.15

// An entry of the RF Scan list's model-profile menu: the kit's menu entry
// on the menu's own white, its text at the left (10 in) in the toolkit's
// text colour, as wide as the menu and one small row high.
KitMenuEntry {
    id: scanMenuEntry

    width: parent.width
    height: baseSmallRowHeight
    baseColor: "transparent"
    padding: 0
    leftPadding: 10 * KitTheme.widthScale
    rightPadding: 0
    contentItem: Text {
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: KitTheme.normalFontSize
        text: scanMenuEntry.text
    }
}
