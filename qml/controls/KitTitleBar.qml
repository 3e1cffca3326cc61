import QtQuick 2.15

// The house title bar of a window drawn by the program: the window's name at
// the left, the fold picture (where the window folds) and the close picture
// (unless closable is off) at the right, on the dark strip; none where the system draws the title
// (macOS, unless the window draws its own there too). A window with rounded
// corners sets radius: the strip grows by it above the row of the name,
// unless radiusAboveRow is off (the strip is then the row, its four corners
// rounded) or rowSpansRadius is on (the row is the whole strip, its four
// corners rounded, the pictures at the row's height in its middle).
// With hostWindow set, dragging the bar moves that window (by the system's
// own move where the platform offers one). Items declared in it (a drag
// area of the owner's, pictures beside the name) lie under the name and the
// pictures, and under the row's colour unless radiusAboveRow is off or
// rowSpansRadius on.
Rectangle {
    id: titleBar

    property alias txtHeaderTitle: txtHeaderTitle
    property real titleX: 10 * KitTheme.widthScale
    property alias titleObjectName: txtHeaderTitle.objectName
    // The name at its own height, centred in the row on a whole pixel row,
    // rather than filling the row (where it may sit half a pixel off).
    property bool titleOnWholePixel: false
    // The name at its own height, centred in the row (it may sit half a
    // pixel off).
    property bool titleCentred: false
    // The name at its own height at the top of the row.
    property bool titleAtTop: false
    // The height of the row of the name and the pictures.
    property real rowHeight: KitTheme.baseButtonHeight
    // A gap above the row (below the radius where the strip grows by it
    // above the row).
    property real rowTop: 0
    // Off: the strip is the row itself, rounded at all four corners.
    property bool radiusAboveRow: true
    // On: the strip grows by radius and the row is the whole of it, rounded
    // at all four corners; the name fills it and the pictures keep rowHeight
    // in its middle (radiusAboveRow is then of no account).
    property bool rowSpansRadius: false
    // The area of the close picture, which takes the focus on a close.
    readonly property Item closeArea: closeImage.area
    property string closeObjectName: ""
    // Whether the close picture takes clicks.
    property alias closeEnabled: closeImage.areaEnabled
    // Off: the bar has no close picture.
    property bool closable: true
    // The close picture in a square of the bar's height, or at its own width.
    property bool squareCloseIcon: true
    // Not square: the close picture as wide as its picture's proportions
    // make it at the row's height, rather than at its own width.
    property bool closeKeepsProportions: false
    // The gap between the close picture and the right edge.
    property real closeRightMargin: 0
    property bool foldable: false
    property bool folded: false
    property string foldObjectName: ""
    // Whether the fold picture takes clicks (while foldable).
    property bool foldEnabled: true
    property real foldWidth: 15 * KitTheme.widthScale
    property real foldHeight: 15 * KitTheme.heightScale
    // The gap between the fold and the close picture.
    property real foldRightMargin: 5 * KitTheme.widthScale
    property string foldAreaObjectName: ""
    property string closeAreaObjectName: ""
    // The fold picture sits on a whole pixel row rather than exactly in the
    // middle of the bar.
    property bool foldOnWholePixel: true
    property bool systemDrawsTitle: KitTheme.isMacOS
    // The window a drag of the bar moves; none: the bar does not move it.
    property var hostWindow: null
    property alias dragAreaObjectName: dragArea.objectName
    default property alias underContent: underLayer.data

    signal closeClicked()
    signal foldClicked()
    // Each step of a drag of the window by hand, and the end of any drag.
    signal dragStepped()
    signal dragReleased()

    width: parent.width
    height: systemDrawsTitle ? 0 : rowTop + rowHeight + (radiusAboveRow || rowSpansRadius ? radius : 0)
    visible: !systemDrawsTitle
    color: KitTheme.titleBarColor

    MouseArea {
        id: dragArea

        property point clickPos: Qt.point(0, 0)
        property bool systemMove: false

        anchors.fill: parent
        enabled: titleBar.hostWindow !== null
        onPressed: {
            var host = titleBar.hostWindow
            systemMove = typeof host.startSystemMove === "function" && host.startSystemMove() === true
            clickPos = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (systemMove || !pressed)
                return
            titleBar.dragStepped()
            titleBar.hostWindow.x += mouse.x - clickPos.x
            titleBar.hostWindow.y += mouse.y - clickPos.y
        }
        onReleased: {
            systemMove = false
            titleBar.dragReleased()
        }
    }

    Item {
        id: underLayer
        anchors.fill: parent
    }

    Rectangle {
        y: titleBar.rowTop + (titleBar.radiusAboveRow && !titleBar.rowSpansRadius ? titleBar.radius : 0)
        width: parent.width
        height: titleBar.rowHeight + (titleBar.rowSpansRadius ? titleBar.radius : 0)
        color: titleBar.radiusAboveRow && !titleBar.rowSpansRadius ? titleBar.color : "transparent"

        KitLabel {
            id: txtHeaderTitle
            objectName: "txtHeaderTitle"
            x: titleBar.titleX
            readonly property bool centred: titleBar.titleOnWholePixel || titleBar.titleCentred
            height: centred || titleBar.titleAtTop ? implicitHeight : parent.height
            anchors.verticalCenter: centred ? parent.verticalCenter : undefined
            anchors.alignWhenCentered: titleBar.titleOnWholePixel
        }

        KitPictureButton {
            objectName: titleBar.foldObjectName
            accessibleName: qsTranslate("KitControls", "Show or hide")
            visible: titleBar.foldable
            width: titleBar.foldWidth
            height: titleBar.foldHeight
            anchors.verticalCenter: parent.verticalCenter
            anchors.alignWhenCentered: titleBar.foldOnWholePixel
            anchors.right: closeImage.left
            anchors.rightMargin: titleBar.foldRightMargin
            fillMode: Image.PreserveAspectFit
            mipmap: true
            source: titleBar.folded ? "qrc:/resource/Double_Down.png" : "qrc:/resource/Double_Up.png"
            areaEnabled: titleBar.foldable && titleBar.foldEnabled
            areaObjectName: titleBar.foldAreaObjectName
            onClicked: titleBar.foldClicked()
        }

        KitPictureButton {
            id: closeImage
            objectName: titleBar.closeObjectName
            areaObjectName: titleBar.closeAreaObjectName
            accessibleName: qsTranslate("KitControls", "Close")
            visible: titleBar.closable
            height: titleBar.rowHeight
            width: titleBar.squareCloseIcon ? height
                 : titleBar.closeKeepsProportions && sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height
                 : implicitWidth
            anchors.right: parent.right
            anchors.rightMargin: titleBar.closeRightMargin
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/CloseIcon.png"
            onClicked: titleBar.closeClicked()
        }
    }
}
