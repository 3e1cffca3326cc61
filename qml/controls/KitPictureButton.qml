import QtQuick 2.15

// A picture that acts as a button: the close, fold, refresh, pin and expand
// icons of title bars and tiles. It draws the picture exactly as an Image
// does (every Image property is set on it as on any Image) and lays a
// pointer area over it, which emits clicked() and the other pointer signals
// while the button is enabled.
//
// areaMargins widens (negative) or narrows the pointer area; areaObjectName
// names it for findChild; area gives the owner the pointer area itself
// (e.g. for its drag or mouseX). With takesFocus the picture is in the Tab
// chain, Space and Return click and a frame shows round it while it has the
// focus from the keyboard. Accessible: role Button, name accessibleName.
Image {
    id: kitPictureButton

    property string areaObjectName: ""
    property real areaMargins: 0
    property bool areaEnabled: true
    property bool hoverEnabled: false
    property int acceptedButtons: Qt.LeftButton
    property int cursorShape: Qt.ArrowCursor
    property bool propagateComposedEvents: false
    property bool takesFocus: false
    property color focusFrameColor: KitTheme.focusColor
    property string accessibleName: ""

    readonly property alias area: kitPictureButtonArea
    readonly property bool hovered: kitPictureButtonArea.containsMouse
    readonly property bool held: kitPictureButtonArea.pressed

    signal clicked(var mouse)
    signal doubleClicked(var mouse)
    signal pressed(var mouse)
    signal released(var mouse)
    signal pointerEntered()
    signal pointerExited()

    activeFocusOnTab: takesFocus

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: {
        if (enabled)
            kitPictureButton.clicked(null)
    }

    Keys.onPressed: {
        if (!kitPictureButton.takesFocus)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                kitPictureButton.clicked(null)
        }
    }

    Rectangle {
        id: kitPictureButtonFocusFrame
        anchors.fill: parent
        anchors.margins: -2 * KitTheme.widthScale
        color: "transparent"
        border.color: kitPictureButton.focusFrameColor
        border.width: 1 * KitTheme.widthScale
        visible: kitPictureButton.takesFocus && kitPictureButton.activeFocus
                 && kitPictureButtonArea.focusFromKeys
    }

    MouseArea {
        id: kitPictureButtonArea

        // The focus came from Tab or code rather than a click.
        property bool focusFromKeys: true

        objectName: kitPictureButton.areaObjectName
        anchors.fill: parent
        anchors.margins: kitPictureButton.areaMargins
        enabled: kitPictureButton.areaEnabled
        hoverEnabled: kitPictureButton.hoverEnabled
        acceptedButtons: kitPictureButton.acceptedButtons
        cursorShape: kitPictureButton.cursorShape
        propagateComposedEvents: kitPictureButton.propagateComposedEvents
        onClicked: kitPictureButton.clicked(mouse)
        onDoubleClicked: kitPictureButton.doubleClicked(mouse)
        onPressed: {
            focusFromKeys = false
            kitPictureButton.pressed(mouse)
        }
        onReleased: kitPictureButton.released(mouse)
        onEntered: kitPictureButton.pointerEntered()
        onExited: kitPictureButton.pointerExited()
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            kitPictureButtonArea.focusFromKeys = true
    }
}
