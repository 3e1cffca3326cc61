import QtQuick 2.15

// The grey box of a channel row's stability, inclusion group or priority
// cell: the kit's text button filled grey with its white value, 10 in from
// the cell's left and vertically centred; a click opens the cell's menu
// (the owner's, which also sets when it takes clicks and the text size).
// With choices set, the box is at least minimumWidth wide and wide enough
// for the longest of them (a language's longer names show whole, in the box
// and on the menu's pills, which take the box's width).
KitTextButton {
    id: channelChoiceBox

    property real minimumWidth: 0
    property var choices: []
    // Room at each side of the longest choice.
    readonly property real choiceMargin: 3 * KitTheme.widthScale

    // Reads the metrics' height so that a binding on it follows the font.
    function widestChoice() {
        if (!(choiceMetrics.height > 0))
            return 0
        var widest = 0
        for (var i = 0; i < choices.length; ++i)
            widest = Math.max(widest, Math.ceil(choiceMetrics.advanceWidth(choices[i])))
        return widest
    }

    width: choices.length > 0 ? Math.max(minimumWidth, widestChoice() + 2 * choiceMargin) : minimumWidth
    x: 10 * KitTheme.widthScale
    y: parent.height / 2 - height / 2
    height: 18 * KitTheme.heightScale
    radius: 2 * KitTheme.widthScale
    baseColor: KitTheme.cellColor
    hoverEnabled: false
    pressedColor: baseColor
    borderColor: "transparent"
    disabledBorderColor: "transparent"
    textColor: KitTheme.baseTextColor
    disabledTextColor: textColor
    labelFills: true

    FontMetrics {
        id: choiceMetrics
        font: channelChoiceBox.label.font
    }
}
