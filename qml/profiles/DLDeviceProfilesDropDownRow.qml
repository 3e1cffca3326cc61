import QtQuick 2.15

// A choice of a drop-down of the Device Profiles editor: white, "#7da7b2"
// under the pointer; a click emits chosen() and leaves the keyboard focus
// where it was.
KitMenuEntry {
    id: row

    signal chosen()

    height: baseSmallButtonHeight
    baseColor: KitTheme.entryColor
    hoverColor: KitTheme.listHoverColor
    bodyRadius: 0
    focusPolicy: Qt.NoFocus
    ownLabel: true
    textColor: KitTheme.listTextColor
    textLeftPadding: 10 * KitTheme.widthScale
    onClicked: row.chosen()
}
