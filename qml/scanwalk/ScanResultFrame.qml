import QtQuick 2.15

// The rounded frame of the result list of the RF Scan and Walk Test
// windows. What is declared in it (header row, list, scroll bar) goes into
// its clipped inside, below the rounding at the top.
Rectangle {
    id: resultFrame

    default property alias content: resultFrameInside.data

    color: "transparent"
    radius: 3 * KitTheme.widthScale
    border.width: 1 * KitTheme.widthScale
    border.color: KitTheme.windowBorderColor

    Item {
        id: resultFrameInside
        x: resultFrame.border.width
        y: resultFrame.radius
        width: resultFrame.width - 2
        height: resultFrame.height - 6
        clip: true
    }
}
