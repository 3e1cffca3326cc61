import QtQuick 2.15

// The grey box of a channel row's stability, inclusion group or priority
// cell: the kit's text button filled grey with its white value, 10 in from
// the cell's left and vertically centred; a click opens the cell's menu
// (the owner's, which also sets when it takes clicks and the text size).
KitTextButton {
    x: 10 * widthScale
    y: parent.height / 2 - height / 2
    height: 18 * heightScale
    radius: 2 * widthScale
    baseColor: "#7f7f7f"
    hoverEnabled: false
    pressedColor: baseColor
    borderColor: "transparent"
    disabledBorderColor: "transparent"
    textColor: "#ffffffff"
    disabledTextColor: textColor
    labelFills: true
}
