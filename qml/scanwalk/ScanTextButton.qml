import QtQuick 2.15

// The text button of the RF Scan and Walk Test windows: the house text
// button, dimmed as a whole while disabled (label and border keep their
// colour). A label that does not fill the button is as wide as its text and
// left-aligned in it, so its glyphs sit on the same pixels as a plain
// centred label's.
KitTextButton {
    label.horizontalAlignment: labelFills ? Text.AlignHCenter : Text.AlignLeft
    disabledOpacity: 0.3
    disabledTextColor: baseTextColor
    disabledBorderColor: baseTextColor
}
