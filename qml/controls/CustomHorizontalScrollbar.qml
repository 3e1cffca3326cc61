import QtQuick 2.15
import QtQml 2.15

// The horizontal scroll bar of the program's lists and panels: attached to
// the bottom edge of a Flickable (set `flickable`), shown while the content
// is wider than the view.
Item {
    id: scrollbar

    property Flickable flickable: null
    property int handleSize: 20 * KitTheme.widthScale
    property color colorBackScrollBar: KitTheme.scrollTrackColor
    property bool isActive: false

    // backScrollbar sets no border of its own, so this reads the default width.
    readonly property real borderWidth: backScrollbar.border.width
    // The view's scroll range and the handle's travel.
    readonly property real scrollRange: flickable ? flickable.contentWidth - flickable.width : 0
    readonly property real handleTravel: groove.width - handle.width

    function scrollLeft() {
        if (!flickable)
            return
        flickable.contentX = Math.max(flickable.contentX - flickable.width / 4, 0)
    }

    function scrollRight() {
        if (!flickable)
            return
        flickable.contentX = Math.min(flickable.contentX + flickable.width / 4, scrollRange)
    }

    anchors.left: flickable ? flickable.left : undefined
    anchors.right: flickable ? flickable.right : undefined
    anchors.bottom: flickable ? flickable.bottom : undefined
    height: KitTheme.widthScale * (handleSize + 2 * (borderWidth + KitTheme.widthScale))
    visible: flickable ? flickable.visibleArea.widthRatio < 1 : false

    Rectangle {
        id: backScrollbar
        objectName: "backScrollbar"
        anchors.fill: parent
        color: scrollbar.colorBackScrollBar
        radius: 2 * KitTheme.widthScale
        antialiasing: true

        // Takes the clicks that no other part of the bar takes.
        MouseArea {
            anchors.fill: parent
        }
    }

    MouseArea {
        id: btnLeft
        objectName: "btnLeft"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: scrollbar.borderWidth + 1
        width: height
        hoverEnabled: true
        onEntered: scrollbar.isActive = true
        onExited: scrollbar.isActive = false
        onClicked: scrollbar.scrollLeft()

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            rotation: -90
            source: scrollbar.isActive ? "qrc:/resource/ScrollButton_Selected.png"
                                       : "qrc:/resource/ScrollButton_Unselected.png"
        }
    }

    MouseArea {
        id: btnRight
        objectName: "btnRight"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: scrollbar.borderWidth + 1
        width: height
        hoverEnabled: true
        onEntered: scrollbar.isActive = true
        onExited: scrollbar.isActive = false
        onClicked: scrollbar.scrollRight()

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            rotation: 90
            source: scrollbar.isActive ? "qrc:/resource/ScrollButton_Selected.png"
                                       : "qrc:/resource/ScrollButton_Unselected.png"
        }
    }

    Item {
        id: groove
        objectName: "groove"
        clip: true
        anchors.fill: parent
        anchors.topMargin: scrollbar.borderWidth + KitTheme.widthScale
        anchors.bottomMargin: scrollbar.borderWidth + KitTheme.widthScale
        anchors.leftMargin: scrollbar.borderWidth + KitTheme.widthScale + btnLeft.width + 1
        anchors.rightMargin: scrollbar.borderWidth + KitTheme.widthScale + btnRight.width + KitTheme.widthScale

        MouseArea {
            id: clicker
            objectName: "clicker"
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.XAxis
            drag.minimumX: 0
            drag.maximumX: Math.max(0, scrollbar.handleTravel)
            onPressed: scrollbar.isActive = true
            onReleased: scrollbar.isActive = false
            // A press and release without a drag jumps the view; the handle follows.
            onClicked: {
                if (scrollbar.flickable && scrollbar.scrollRange > 0)
                    scrollbar.flickable.contentX = mouse.x / groove.width * scrollbar.scrollRange
            }
        }

        Item {
            id: handle
            objectName: "handle"
            height: parent.height
            width: Math.max(20 * KitTheme.widthScale,
                            scrollbar.flickable ? scrollbar.flickable.visibleArea.widthRatio * groove.width : 0)

            Behavior on x {
                enabled: !clicker.drag.active
                NumberAnimation { duration: 200 }
            }

            Rectangle {
                id: backHandle
                anchors.fill: parent
                radius: height / 2
                color: scrollbar.isActive ? KitTheme.scrollHandleActiveColor : KitTheme.scrollHandleColor
            }
        }

        // View leads while the handle is not held; the handle leads while it is.
        Binding {
            target: handle
            property: "x"
            when: !clicker.drag.active && !clicker.pressed
            value: (scrollbar.flickable && scrollbar.scrollRange > 0 && scrollbar.handleTravel > 0)
                   ? scrollbar.flickable.contentX * scrollbar.handleTravel / scrollbar.scrollRange : 0
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: scrollbar.flickable
            property: "contentX"
            when: scrollbar.flickable !== null && (clicker.drag.active || clicker.pressed)
                  && scrollbar.handleTravel > 0
            value: handle.x * scrollbar.scrollRange / scrollbar.handleTravel
            restoreMode: Binding.RestoreNone
        }
    }
}
