import QtQuick 2.15

// The label of a band's pill on a chart strip (a child of the pill): centred
// on the part of the pill in view where it fits there, else beside the pill,
// right of it or, where the view ends first, left of it. viewLeft and
// viewRight are the strip's part in view, in the strip's units (the pill's
// parent's); a pill running past an end of the view keeps its label inside.
Text {
    id: pillLabel

    property real viewLeft: 0
    property real viewRight: parent.parent ? parent.parent.width : 0
    readonly property real gap: 4 * KitTheme.widthScale

    // The pill's part in view, in the pill's units.
    readonly property real shownLeft: Math.max(0, viewLeft - parent.x)
    readonly property real shownRight: Math.min(parent.width, viewRight - parent.x)
    readonly property bool fitsInside: implicitWidth + 2 * gap <= shownRight - shownLeft
    readonly property bool roomRight: parent.x + parent.width + gap + implicitWidth <= viewRight

    x: fitsInside ? shownLeft + (shownRight - shownLeft - implicitWidth) / 2
                  : roomRight ? parent.width + gap : -implicitWidth - gap
    anchors.verticalCenter: parent.verticalCenter
    font.pixelSize: KitTheme.normalFontSize
}
