import QtQuick 2.15
import QtQuick.Window 2.15

// The body the message and confirmation boxes share: a frameless modal
// window with a red frame, the title in its top band (dragging the band moves
// the box) and a white area below. What a box declares inside goes into the
// white area: its message row (named by messageRow) and its buttons. The
// box grows taller than dialogHeight when its message row needs the room,
// never narrower or lower than the owner's size.
CustomModalWindow {
    id: recMessageBoxFrame
    readonly property Setting settingQML: SharedContext.setting

    // The message; a box given none when it is made asks "Are you Sure?".
    property string message
    property string title: ""
    property real dialogWidth: KitTheme.widthScale * 300
    property real dialogHeight: KitTheme.heightScale * 200
    // The row holding the icon and the message, for the box's height.
    property Item messageRow: null
    // What a click outside the buttons logs.
    property string outsideClickNote: ""

    readonly property real textSideMargin: 10 * KitTheme.widthScale
    readonly property real buttonBand: (24 + 12 + 6) * KitTheme.heightScale
    readonly property real boxHeight: Math.max(dialogHeight, recTitleBar.height
                                               + (messageRow ? messageRow.height : 0) + 2 * buttonBand)

    default property alias messageArea: recMessageArea.data

    signal accepted()
    signal rejected()

    visible: true
    color: "transparent"
    width: dialogWidth
    height: boxHeight
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal
    // Blocks the rest of the program while the box is open.
    modality: Qt.ApplicationModal

    // The box is shown as it is made, before its owner gives it its width
    // and message: it stays centred on the screen as it takes its size,
    // until the user moves it by its title.
    property bool movedByUser: false

    Component.onCompleted: {
        if (message === "")
            message = settingQML.confirmSure
    }
    onWidthChanged: sizeAnswered()
    onHeightChanged: sizeAnswered()

    // The box is its own size: dialogWidth by boxHeight. The window system
    // may answer otherwise (a size asked for while the box is being mapped,
    // answered with the one it had before, or another client's request):
    // the box then asks for its own again on a later turn, a few times at
    // most for one size, and is centred only on its own size (centring on
    // another would ask for that one again).
    readonly property bool hasOwnSize: Math.abs(width - dialogWidth) < 1 && Math.abs(height - boxHeight) < 1
    property int ownSizeRequests: 0
    onDialogWidthChanged: ownSizeRequests = 0
    onBoxHeightChanged: ownSizeRequests = 0

    function sizeAnswered() {
        if (!visible)
            return
        if (hasOwnSize) {
            if (!movedByUser)
                centreOnMainScreen()
        } else if (ownSizeRequests < 3) {
            ownSizeRequests = ownSizeRequests + 1
            askOwnSize.restart()
        }
    }

    Timer {
        id: askOwnSize
        interval: 50
        onTriggered: {
            if (!recMessageBoxFrame.visible || recMessageBoxFrame.hasOwnSize)
                return
            recMessageBoxFrame.width = recMessageBoxFrame.dialogWidth
            recMessageBoxFrame.height = recMessageBoxFrame.boxHeight
            recMessageBoxFrame.width = Qt.binding(function () { return recMessageBoxFrame.dialogWidth })
            recMessageBoxFrame.height = Qt.binding(function () { return recMessageBoxFrame.boxHeight })
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: console.debug(recMessageBoxFrame.outsideClickNote)
    }

    Rectangle {
        id: recFrame
        width: dialogWidth
        height: boxHeight
        anchors.centerIn: parent
        color: KitTheme.dangerColor
        radius: 5

        Item {
            id: recTitleBar
            width: parent.width
            height: 22 * KitTheme.heightScale

            KitLabel {
                text: recMessageBoxFrame.title
                anchors.left: parent.left
                anchors.leftMargin: 3 * KitTheme.widthScale
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: largeFontSize
            }

            MouseArea {
                anchors.fill: parent
                property point pressPoint: Qt.point(0, 0)
                onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    if (!pressed)
                        return
                    recMessageBoxFrame.movedByUser = true
                    recMessageBoxFrame.x = recMessageBoxFrame.x + (mouse.x - pressPoint.x)
                    recMessageBoxFrame.y = recMessageBoxFrame.y + (mouse.y - pressPoint.y)
                    recMessageBoxFrame.requestUpdate()
                }
            }
        }

        Rectangle {
            id: recMessageArea
            y: recTitleBar.height
            width: parent.width
            height: parent.height - recTitleBar.height
            color: KitTheme.entryColor
            radius: 5

            Rectangle {
                width: parent.width
                height: 5
                color: KitTheme.entryColor
            }
        }
    }
}
