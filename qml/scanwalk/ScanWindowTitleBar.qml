import QtQuick 2.15

// The title bar of the RF Scan and Walk Test windows: the kit's title bar
// with the window's name at the left, the fold and close pictures at the
// right. Dragging the bar moves hostWindow (by the system's move where the
// platform offers it); with interactive off it is only a picture of the bar
// (the printed report's). The inner items are named for findChild by
// titleObjectName, toggleObjectName and closeObjectName.
KitTitleBar {
    id: scanTitleBar

    // The name shown.
    property string title: ""
    property bool interactive: true
    property string toggleObjectName: ""
    // Whether the name and the fold picture sit on whole pixels when
    // centred (the bars drawn so far differ there).
    property bool titleOnWholePixels: true
    property bool toggleOnWholePixels: true
    readonly property Item titleText: txtHeaderTitle

    signal toggleClicked()

    objectName: "titleBar"
    color: KitTheme.windowColor
    dragAreaObjectName: "titleBarDragArea"
    titleObjectName: ""
    titleOnWholePixel: titleOnWholePixels
    txtHeaderTitle.text: title
    txtHeaderTitle.color: KitTheme.baseTextColor
    txtHeaderTitle.font.pixelSize: 12 * KitTheme.heightScale
    squareCloseIcon: false
    closeEnabled: interactive
    foldable: true
    foldEnabled: interactive
    foldObjectName: toggleObjectName
    foldOnWholePixel: toggleOnWholePixels
    onFoldClicked: toggleClicked()
}
