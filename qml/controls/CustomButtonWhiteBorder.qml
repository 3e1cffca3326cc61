import QtQuick 2.15

// The bordered button of the tool bars and small windows under the name
// the screens know it by: the kit's text button at the tool bars' size
// (70 × 20, centred in its row) with its label at the small font size.
// bgCustomBtn is its frame, txtButtonlabel its label, textSize the label's
// pixel size; everything else is the kit button's.
KitTextButton {
    id: btRoot

    property alias textSize: btRoot.fontSize
    readonly property Item bgCustomBtn: btRoot.background
    readonly property Item txtButtonlabel: btRoot.label

    width: 70 * widthScale
    height: 20 * heightScale
    y: parent ? parent.height / 2 - height / 2 : 0
    fontSize: normalSmallFontSize
    textObjectName: "txtButtonlabel"
}
