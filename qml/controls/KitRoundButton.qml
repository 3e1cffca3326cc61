import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// The house round button (add, delete, import below the lists): a disc in
// faceColor with a white picture in the middle at half its width (or
// filling the disc), a white veil while the pointer is over it, dimmed
// while disabled; optionally a drop shadow and a cover disc above the
// picture (the grey veil of some disabled delete buttons).
//
// The control is a frame (its own size) with the disc centred in it
// (discWidth × discHeight, the frame's size by default). It emits clicked()
// on a left click while enabled. Dimming: by default the whole control
// takes dimmedOpacity while disabled; screens that dim single parts set
// opacity and faceOpacity, pictureOpacity, discOpacity, coverOpacity.
//
// Parts a document reaches: button (the disc, a toolkit Button: buttonObjectName),
// face (its background: faceObjectName; face.activeMouseHovered follows the
// pointer), area (the pointer area: areaObjectName), picture (pictureObjectName),
// cover (coverObjectName).
//
// With takesFocus the disc is in the Tab chain; Space and Return then emit
// clicked() while it has the focus, and a frame in focusFrameColor stands
// round it while the focus came from the keyboard. focusOnClick gives the
// pointer area the active focus before clicked() (an edit elsewhere
// finishes). Its accessible name is accessibleName.
Item {
    id: kitRoundButton

    property color faceColor: KitTheme.roundButtonColor
    property url pictureSource: ""
    // The picture fills the disc instead of half its width.
    property bool pictureFills: false
    // The half-width picture keeps the height of its file (as on buttons
    // whose picture sets only a width).
    property bool pictureNaturalHeight: false
    property real discWidth: width
    property real discHeight: height
    property color veilColor: KitTheme.roundButtonVeilColor
    property bool veilShown: hovered && enabled
    property real dimmedOpacity: 0.3
    property real faceOpacity: 1
    property real pictureOpacity: 1
    // Opacity of the disc itself (the drop shadow is drawn from the disc
    // without it).
    property real discOpacity: 1
    property bool coverShown: false
    property color coverColor: KitTheme.roundButtonCoverColor
    property real coverOpacity: 1
    // The cover stands this far in from the left and right of the disc (a
    // cover drawn inside the toolkit's padding).
    property real coverSideInset: 0
    // The cover lies under the picture instead of over it.
    property bool coverBelowPicture: false
    property bool shadow: false
    property real shadowRadius: 8 * KitTheme.widthScale
    // A click puts the veil away until the pointer comes in again.
    property bool clearsHoverOnClick: false
    property bool focusOnClick: false
    property bool takesFocus: false
    property color focusFrameColor: KitTheme.focusColor
    property string accessibleName: ""
    property alias buttonObjectName: kitRoundButtonDisc.objectName
    property alias faceObjectName: kitRoundButtonFace.objectName
    property alias areaObjectName: kitRoundButtonArea.objectName
    property alias pictureObjectName: kitRoundButtonPicture.objectName
    property alias coverObjectName: kitRoundButtonCover.objectName

    readonly property alias button: kitRoundButtonDisc
    readonly property alias face: kitRoundButtonFace
    readonly property alias area: kitRoundButtonArea
    readonly property alias picture: kitRoundButtonPicture
    readonly property alias cover: kitRoundButtonCover
    readonly property alias focusFrame: kitRoundButtonFocusFrame
    readonly property bool hovered: kitRoundButtonFace.activeMouseHovered

    signal clicked()

    opacity: enabled ? 1 : dimmedOpacity

    Button {
        id: kitRoundButtonDisc
        anchors.centerIn: parent
        width: kitRoundButton.discWidth
        height: kitRoundButton.discHeight
        // The toolkit's style keeps 2 at the sides even without padding.
        padding: 0
        leftPadding: 0
        rightPadding: 0
        opacity: kitRoundButton.discOpacity
        focusPolicy: kitRoundButton.takesFocus ? Qt.StrongFocus : Qt.NoFocus
        activeFocusOnTab: kitRoundButton.takesFocus

        Accessible.role: Accessible.Button
        Accessible.name: kitRoundButton.accessibleName

        // The pointer's clicks come through the pointer area; this is the
        // button's own (the accessibility press action).
        onClicked: kitRoundButton.clicked()

        Keys.onPressed: {
            if (!kitRoundButton.takesFocus)
                return
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                if (!event.isAutoRepeat)
                    kitRoundButton.clicked()
            }
        }

        background: Rectangle {
            id: kitRoundButtonFace
            property bool activeMouseHovered: false
            radius: width / 2
            color: kitRoundButton.faceColor
            opacity: kitRoundButton.faceOpacity

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: kitRoundButton.veilColor
                visible: kitRoundButton.veilShown
            }

            MouseArea {
                id: kitRoundButtonArea
                anchors.fill: parent
                hoverEnabled: true
                onEntered: kitRoundButtonFace.activeMouseHovered = true
                onExited: kitRoundButtonFace.activeMouseHovered = false
                onClicked: {
                    if (kitRoundButton.focusOnClick)
                        kitRoundButtonArea.forceActiveFocus()
                    kitRoundButton.clicked()
                    if (kitRoundButton.clearsHoverOnClick)
                        kitRoundButtonFace.activeMouseHovered = false
                }
            }
        }

        contentItem: Item {
            Image {
                id: kitRoundButtonPicture
                anchors.centerIn: parent
                width: kitRoundButton.pictureFills ? parent.width : parent.width / 2
                height: kitRoundButton.pictureFills ? parent.height
                                                    : kitRoundButton.pictureNaturalHeight ? implicitHeight : width
                fillMode: Image.PreserveAspectFit
                source: kitRoundButton.pictureSource
                opacity: kitRoundButton.pictureOpacity
            }

            Rectangle {
                id: kitRoundButtonCover
                z: kitRoundButton.coverBelowPicture ? -1 : 0
                anchors.fill: parent
                anchors.leftMargin: kitRoundButton.coverSideInset
                anchors.rightMargin: kitRoundButton.coverSideInset
                radius: width / 2
                color: kitRoundButton.coverColor
                opacity: kitRoundButton.coverOpacity
                visible: kitRoundButton.coverShown
            }
        }
    }

    Loader {
        anchors.fill: kitRoundButtonDisc
        active: kitRoundButton.shadow
        sourceComponent: DropShadow {
            source: kitRoundButtonDisc
            color: KitTheme.shadowColor
            samples: 17
            horizontalOffset: 3
            verticalOffset: 3
            radius: kitRoundButton.shadowRadius
        }
    }

    Rectangle {
        id: kitRoundButtonFocusFrame
        anchors.fill: kitRoundButtonDisc
        anchors.margins: -2 * KitTheme.widthScale
        radius: width / 2
        color: "transparent"
        border.width: 1 * KitTheme.widthScale
        border.color: kitRoundButton.focusFrameColor
        visible: kitRoundButton.takesFocus && kitRoundButtonDisc.visualFocus
    }
}
