import QtQuick 2.15

// The band at the foot of a list that holds its round buttons (add,
// delete ...), side by side from the right. The list stops above the band
// (its height less the band's), so no button covers a row at any scroll
// position; scrolled to its end, the last row shows whole above them.
Item {
    id: buttonBand

    // The buttons, first at the right.
    default property alias buttons: buttonRow.data
    property real sideMargin: 10 * KitTheme.widthScale
    property real spacing: 8 * KitTheme.widthScale
    property real verticalMargin: 4 * KitTheme.heightScale

    implicitHeight: buttonRow.height + 2 * verticalMargin

    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.rightMargin: buttonBand.sideMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: buttonBand.spacing
        layoutDirection: Qt.RightToLeft
    }
}
