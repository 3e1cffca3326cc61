import QtQuick 2.15

// The vertical scroll bar of the program's lists. Placed beside a Flickable
// (set `flickable`), it attaches itself to the view's right edge, shows
// itself only while the content is taller than the view, and moves the view
// by its arrow buttons, by dragging the handle and by clicks in the groove.
Item {
    id: scrollbar

    property Flickable flickable: null
    property int handleSize: 20 * KitTheme.widthScale
    property color colorBackScrollBar: KitTheme.scrollTrackColor
    property bool isActive: false
    property bool isMoveByHandle: false
    property bool isMoveByStep: false

    // backScrollbar sets no border of its own, so this reads the default width.
    readonly property real borderWidth: backScrollbar.border.width
    // The view's scroll range and the handle's travel.
    readonly property real scrollRange: flickable ? flickable.contentHeight - flickable.height : 0
    readonly property real handleTravel: groove.height - handle.height

    function scrollUp() {
        if (!flickable)
            return
        flickable.contentY = Math.max(flickable.contentY - flickable.height / 4, 0)
    }

    function scrollDown() {
        if (!flickable)
            return
        flickable.contentY = Math.min(flickable.contentY + flickable.height / 4, scrollRange)
    }

    function scrollMaxDown() {
        if (!flickable)
            return
        flickable.contentY = scrollRange
    }

    // Places the handle where the view's position puts it (view leading).
    function followView() {
        if (isMoveByHandle || !flickable)
            return
        handle.y = (scrollRange > 0 && handleTravel > 0)
                ? Math.max(0, Math.min(handleTravel, handleTravel * flickable.contentY / scrollRange)) : 0
    }

    anchors.top: flickable ? flickable.top : undefined
    anchors.right: flickable ? flickable.right : undefined
    anchors.bottom: flickable ? flickable.bottom : undefined
    width: KitTheme.widthScale * (handleSize + 2 * (borderWidth + KitTheme.widthScale))
    // A view folded away (lower than the bar is wide) shows no bar.
    visible: flickable ? flickable.visible && flickable.height >= width && flickable.visibleArea.heightRatio < 1
                       : false

    Connections {
        target: scrollbar.flickable
        function onFlickStarted() { scrollbar.isMoveByHandle = false }
        function onMovementEnded() { scrollbar.isMoveByHandle = false }
        function onDraggingChanged() {
            if (!scrollbar.flickable.dragging)
                scrollbar.isMoveByHandle = false
        }
        function onContentYChanged() { scrollbar.followView() }
        // The handle also stays right when the content or the view changes size.
        function onContentHeightChanged() { scrollbar.followView() }
        function onHeightChanged() { scrollbar.followView() }
    }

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
        id: btnUp
        objectName: "btnUp"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: scrollbar.borderWidth + 1
        height: width
        hoverEnabled: true
        onEntered: scrollbar.isActive = true
        onExited: scrollbar.isActive = false
        onClicked: scrollbar.scrollUp()

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: scrollbar.isActive ? "qrc:/resource/ScrollButton_Selected.png"
                                       : "qrc:/resource/ScrollButton_Unselected.png"
        }
    }

    MouseArea {
        id: btnDown
        objectName: "btnDown"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: scrollbar.borderWidth + 1
        height: width
        hoverEnabled: true
        onEntered: scrollbar.isActive = true
        onExited: scrollbar.isActive = false
        onClicked: scrollbar.scrollDown()

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            rotation: -180
            source: scrollbar.isActive ? "qrc:/resource/ScrollButton_Selected.png"
                                       : "qrc:/resource/ScrollButton_Unselected.png"
        }
    }

    Item {
        id: groove
        objectName: "groove"
        clip: true
        anchors.fill: parent
        anchors.leftMargin: scrollbar.borderWidth + KitTheme.widthScale
        anchors.rightMargin: scrollbar.borderWidth + KitTheme.widthScale
        anchors.topMargin: scrollbar.borderWidth + KitTheme.widthScale + btnUp.height + 1
        anchors.bottomMargin: scrollbar.borderWidth + KitTheme.widthScale + btnDown.height + KitTheme.widthScale

        MouseArea {
            id: clicker
            objectName: "clicker"
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: Math.max(0, scrollbar.handleTravel)
            onPressed: {
                scrollbar.isActive = true
                scrollbar.isMoveByHandle = true
            }
            onReleased: {
                scrollbar.isActive = false
                scrollbar.isMoveByHandle = false
            }
            // A press and release without a drag.
            onClicked: {
                scrollbar.isMoveByHandle = true
                var newY
                if (scrollbar.isMoveByStep) {
                    newY = mouse.y > handle.y ? handle.y + handle.height : handle.y - handle.height
                    if (newY < 0)
                        newY = 0
                    if (newY + handle.height > groove.height)
                        newY = groove.height - handle.height
                } else {
                    newY = mouse.y / groove.height * scrollbar.handleTravel
                }
                newY = Math.max(0, newY)
                if (newY === handle.y)
                    scrollbar.isMoveByHandle = false
                else
                    handle.y = newY
            }
        }

        Item {
            id: handle
            objectName: "handle"
            width: parent.width
            height: Math.max(20 * KitTheme.heightScale,
                             scrollbar.flickable ? scrollbar.flickable.visibleArea.heightRatio * groove.height : 0)

            onYChanged: {
                if (scrollbar.isMoveByHandle && scrollbar.flickable && scrollbar.handleTravel > 0)
                    scrollbar.flickable.contentY = y * scrollbar.scrollRange / scrollbar.handleTravel
            }

            // A groove click glides; following the view and dragging act at once.
            Behavior on y {
                enabled: scrollbar.isMoveByHandle && !clicker.drag.active
                NumberAnimation {
                    duration: 200
                    // Once the glide after a groove click has ended, the view leads again.
                    onRunningChanged: {
                        if (!running && !clicker.pressed)
                            scrollbar.isMoveByHandle = false
                    }
                }
            }

            Rectangle {
                id: backHandle
                anchors.fill: parent
                radius: width / 2
                color: scrollbar.isActive ? KitTheme.scrollHandleActiveColor : KitTheme.scrollHandleColor
            }
        }
    }
}
