import QtQuick 2.15

// The level scroll bar beside a scan chart: a handle as tall as the share of
// the level range the zoom shows, dragged up and down to move the window.
Rectangle {
    id: levelScroll

    // The level zoom in percent (0 shows the whole range).
    property real zoomValue: 0
    // The handle keeps at least this much of the bar below its top.
    property real minimumHandle: 0
    // Whether a wheel turn over the handle stops there.
    property bool keepsWheel: false
    readonly property alias handle: recHSHanlder

    signal handleDragged()

    // Fits the handle to the zoom: after a change from oldZoom to newZoom
    // it grows or shrinks about its middle and stays inside the bar.
    function fitHandle(oldZoom, newZoom) {
        var barHeight = height
        var zoomChanged = oldZoom !== undefined && newZoom !== undefined
        var d = zoomChanged ? (newZoom - oldZoom) * barHeight / 100 : 0
        if (zoomChanged && recHSHanlder.y + recHSHanlder.height - d >= barHeight) {
            recHSHanlder.fittedHeight = recHSHanlder.height - d > barHeight ? barHeight : recHSHanlder.height - d
            recHSHanlder.y = barHeight - recHSHanlder.height
        } else {
            recHSHanlder.y = recHSHanlder.y + d / 2
            recHSHanlder.fittedHeight = zoomValue === 0 ? barHeight : (101 - zoomValue) * barHeight / 100
        }
    }

    objectName: "recVerticalScroll"
    width: 13 * KitTheme.heightScale
    color: KitTheme.scrollTrackColor
    border.color: KitTheme.rangeFrameColor
    border.width: 1 * KitTheme.widthScale

    Rectangle {
        id: recHSHanlder
        objectName: "recHSHanlder"
        // The height fitHandle gave it (until then it follows the zoom).
        property real fittedHeight: -1
        y: 0
        width: parent.width
        height: fittedHeight >= 0 ? fittedHeight
                                  : levelScroll.zoomValue === 0 ? levelScroll.height
                                                                : levelScroll.height * (101 - levelScroll.zoomValue) / 100
        color: "transparent"
        onYChanged: {
            if (y < 0)
                y = 0
            else if (y > levelScroll.height - levelScroll.minimumHandle)
                y = levelScroll.height - levelScroll.minimumHandle
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3 * KitTheme.widthScale
            anchors.bottomMargin: 3 * KitTheme.widthScale
            color: KitTheme.scrollHandleActiveColor
        }
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 3 * KitTheme.widthScale
            color: KitTheme.rangeHandleColor
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3 * KitTheme.widthScale
            color: KitTheme.rangeHandleColor
        }
        MouseArea {
            anchors.fill: parent
            drag.target: recHSHanlder
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: levelScroll.height - recHSHanlder.height
            onPositionChanged: {
                if (drag.active)
                    levelScroll.handleDragged()
            }
            onWheel: wheel.accepted = levelScroll.keepsWheel
        }
    }
}
