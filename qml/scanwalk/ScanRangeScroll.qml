import QtQuick 2.15

// The scroll bar over a scan chart that picks the part of the frequency or
// time axis the chart shows: a thumb between two blue ends, dragged left and
// right. The thumb is fixedHandleWidth wide, or spans the two ends when that
// is negative (the owner moves the ends, e.g. with fitHandleWidth). With
// interactive off it is only a picture of the bar (the printed report's).
Rectangle {
    id: rangeScroll

    property real fixedHandleWidth: -1
    // The grey middle of the thumb leaves this much of each blue end free.
    property real handleInset: 0
    // The narrowest the thumb gets; with clamps on, the ends never pass the
    // bar's edges nor come closer to the far edge than this.
    property real minimumHandle: 0
    property bool clamps: false
    // Whether a press on the thumb already counts as a move by nothing.
    property bool movesOnPress: false
    property bool keepsWheel: false
    property bool interactive: true

    readonly property alias handle: rangeHandle
    readonly property alias handleLeft: rangeHandleLeft
    readonly property alias handleRight: rangeHandleRight

    // After each move of the thumb by the pointer or by moveBy().
    signal moved()

    // Moves the thumb by d pixels, flush at either end.
    function moveBy(d) {
        var thumb = rangeHandle.width
        var barWidth = width
        if (d > 0) {
            if (rangeHandleRight.x + d > barWidth - rangeHandleRight.width) {
                rangeHandleRight.x = barWidth - rangeHandleRight.width
                rangeHandleLeft.x = rangeHandleRight.x - thumb + rangeHandleRight.width
            } else {
                rangeHandleLeft.x += d
                rangeHandleRight.x += d
            }
        } else {
            if (rangeHandleLeft.x + d < 0) {
                rangeHandleLeft.x = 0
                rangeHandleRight.x = rangeHandleLeft.x + thumb - rangeHandleLeft.width
            } else {
                rangeHandleLeft.x += d
                rangeHandleRight.x += d
            }
        }
        moved()
    }

    // Gives a spanning thumb the inner width w about its middle; at the
    // right edge it grows to the left.
    function fitHandleWidth(w) {
        var barWidth = width
        if (rangeHandleLeft.x + w >= barWidth - rangeHandleRight.width) {
            rangeHandleRight.x = barWidth - rangeHandleRight.width
            rangeHandleLeft.x = rangeHandleRight.x - w
        } else if (!(minimumHandle > w)) {
            var oldWidth = rangeHandleRight.x - rangeHandleLeft.x + rangeHandleRight.width
            rangeHandleLeft.x = rangeHandleLeft.x + (oldWidth - w - rangeHandleRight.width) / 2
            rangeHandleRight.x = rangeHandleLeft.x + w
        }
    }

    objectName: "recHorizontalScroll"
    height: 13 * KitTheme.heightScale
    color: KitTheme.scrollTrackColor
    border.color: KitTheme.rangeFrameColor
    border.width: 1 * KitTheme.widthScale

    Rectangle {
        id: rangeHandle
        objectName: rangeScroll.interactive ? "recHanlder" : ""
        x: rangeHandleLeft.x
        width: rangeScroll.fixedHandleWidth >= 0 ? rangeScroll.fixedHandleWidth
                                                : rangeHandleRight.x + rangeHandleRight.width - rangeHandleLeft.x
        height: parent.height
        color: "transparent"
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: rangeScroll.handleInset
            anchors.rightMargin: rangeScroll.handleInset
            color: KitTheme.scrollHandleActiveColor
        }
    }

    MouseArea {
        id: rangeHandleArea
        objectName: rangeScroll.interactive ? "mouseAreaHorizontalHandler" : ""
        property point lastMousePos: Qt.point(0, 0)
        // While pressed the area spans the bar, so that the thumb follows
        // the pointer anywhere along it.
        x: pressed ? 0 : rangeHandle.x
        width: pressed ? rangeScroll.width : rangeHandle.width
        height: rangeHandle.height
        enabled: rangeScroll.interactive
        onPressed: {
            lastMousePos = Qt.point(mouse.x + rangeHandle.x, mouse.y)
            if (rangeScroll.movesOnPress)
                rangeScroll.moveBy(0)
        }
        onMouseXChanged: {
            if (!pressed)
                return
            rangeScroll.moveBy(mouseX - lastMousePos.x)
            lastMousePos = Qt.point(mouseX, mouseY)
        }
        onWheel: wheel.accepted = rangeScroll.keepsWheel
    }

    Rectangle {
        id: rangeHandleLeft
        objectName: rangeScroll.interactive ? "recHandlerLeft" : ""
        x: 0
        width: 3 * KitTheme.widthScale
        height: parent.height
        color: KitTheme.rangeHandleColor
        onXChanged: {
            if (!rangeScroll.clamps)
                return
            if (x > rangeScroll.width - rangeScroll.minimumHandle)
                x = rangeScroll.width - rangeScroll.minimumHandle
            else if (x < 0)
                x = 0
        }
    }

    Rectangle {
        id: rangeHandleRight
        objectName: rangeScroll.interactive ? "recHandlerRight" : ""
        x: (rangeScroll.fixedHandleWidth >= 0 ? rangeScroll.fixedHandleWidth : rangeScroll.width) - width
        width: 3 * KitTheme.widthScale
        height: parent.height
        color: KitTheme.rangeHandleColor
        onXChanged: {
            if (!rangeScroll.clamps)
                return
            if (x > rangeScroll.width - width)
                x = rangeScroll.width - width
            else if (x < rangeScroll.minimumHandle)
                x = rangeScroll.minimumHandle
        }
    }
}
