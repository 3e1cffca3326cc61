import QtQuick 2.15

// A cell of a channel tile that shows one state of the unit (mute, high-pass
// filter, lock, ...) by the picture the tile puts in it, and takes the clicks
// on it so that they do not reach the tile below.
Rectangle {
    color: "transparent"

    MouseArea { anchors.fill: parent; onClicked: {} }
}
