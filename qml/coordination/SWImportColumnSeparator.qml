import QtQuick 2.15

// The thin line at the right edge of a column of the Import Channel
// window's channel rows.
Rectangle {
    width: 1
    height: parent.height * 3 / 4
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    color: KitTheme.lightTileColor
}
