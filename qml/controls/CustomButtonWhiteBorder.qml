import QtQuick 2.15

// The bordered button of the tool bars and the small windows: the kit's
// text button at the tool bars' size (70 × 20, centred in its row), its
// label at the small font size, filling the button less 2 at each side and
// set smaller rather than cut when a translation is long; it is in the Tab
// chain (Space and Return click it). A screen sets its own place, width and
// height; a button that keeps out of the Tab chain sets takesFocus: false.
// bgCustomBtn is its frame, txtButtonlabel its label, textSize the label's
// pixel size; everything else is the kit button's.
KitTextButton {
    id: btRoot

    property alias textSize: btRoot.fontSize
    readonly property Item bgCustomBtn: btRoot.background
    readonly property Item txtButtonlabel: btRoot.label

    width: 70 * KitTheme.widthScale
    height: 20 * KitTheme.heightScale
    y: parent ? parent.height / 2 - height / 2 : 0
    fontSize: KitTheme.normalSmallFontSize
    labelFills: true
    labelSideMargin: 2
    fitText: true
    takesFocus: true
    textObjectName: "txtButtonlabel"
}
