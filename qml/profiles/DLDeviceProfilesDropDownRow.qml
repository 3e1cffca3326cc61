import QtQuick 2.15

// A choice of a drop-down of the Device Profiles editor: white, "#7da7b2"
// under the pointer; a click emits chosen() and leaves the keyboard focus
// where it was.
KitMenuEntry {
    id: row

    signal chosen()

    height: baseSmallButtonHeight
    baseColor: "#ffffff"
    hoverColor: "#7da7b2"
    bodyRadius: 0
    focusPolicy: Qt.NoFocus
    ownLabel: true
    textColor: "#6d6d6d"
    textLeftPadding: 10 * widthScale
    onClicked: row.chosen()
}
