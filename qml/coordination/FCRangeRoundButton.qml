import QtQuick 2.15

// The round Add (green, plus) or Delete (red, minus) button of the
// Exclusions and Inclusions lists: the kit's round button with its drop
// shadow. A disabled Delete button is dimmed and veiled grey; a disabled
// Add button is dimmed by its owner.
KitRoundButton {
    id: roundButton
    accessibleName: adding ? qsTranslate("KitControls", "Add") : qsTranslate("KitControls", "Delete")

    property bool adding: true

    width: Math.max(30 * Math.min(KitTheme.heightScale, KitTheme.widthScale), 30 * 0.5)
    height: width
    faceColor: adding ? KitTheme.roundButtonColor : KitTheme.removeButtonColor
    pictureSource: adding ? "qrc:/resource/PlusIcon.png" : "qrc:/resource/MinusIcon.png"
    opacity: 1
    faceOpacity: adding || enabled ? 1.0 : 0.3
    pictureOpacity: faceOpacity
    veilShown: false
    coverShown: adding ? enabled && hovered : !enabled || hovered
    coverColor: enabled ? KitTheme.roundButtonVeilColor : KitTheme.roundButtonCoverColor
    coverOpacity: faceOpacity
    // The veil stays inside the toolkit button's side padding.
    coverSideInset: 2
    shadow: true
}
