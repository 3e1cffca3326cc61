import QtQuick 2.15

// The arrow of a white step button (spin boxes, count fields): a triangle
// drawn in color over the button's light arrow picture, so that it shows on
// the white fill. up points it upwards. It fills the item it is given and
// keeps the picture's proportions (1.6 wide to 1 high), centred.
Canvas {
    id: kitStepArrow

    property bool up: true
    property color color: KitTheme.stepArrowColor

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var side = Math.min(width, height * 1.6)
        var left = (width - side) / 2
        var top = (height - side / 1.6) / 2
        ctx.fillStyle = kitStepArrow.color
        ctx.beginPath()
        if (kitStepArrow.up) {
            ctx.moveTo(left, top + side / 1.6)
            ctx.lineTo(left + side, top + side / 1.6)
            ctx.lineTo(left + side / 2, top)
        } else {
            ctx.moveTo(left, top)
            ctx.lineTo(left + side, top)
            ctx.lineTo(left + side / 2, top + side / 1.6)
        }
        ctx.closePath()
        ctx.fill()
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onColorChanged: requestPaint()
    onUpChanged: requestPaint()
}
