import QtQuick 2.15

// A thin upright line between groups of the coordination tool bar.
Rectangle {
    width: baseSmallButtonHeight
    height: baseSmallButtonHeight
    anchors.verticalCenter: parent.verticalCenter
    color: "transparent"

    Rectangle {
        anchors.centerIn: parent
        width: 1 * KitTheme.widthScale
        height: parent.height
        color: KitTheme.dividerColor
    }
}
