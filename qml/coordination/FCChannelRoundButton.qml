import QtQuick 2.15

// A round green action button below the channel list (add, import): the
// kit's round button with its drop shadow, a disc of buttonWidth ×
// buttonHeight in the middle; not usable, its face and picture are dimmed.
// A click puts the veil away.
KitRoundButton {
    id: channelRoundButton

    property string circleObjectName: ""
    property url iconSource
    property bool iconFills: false
    property bool usable: true
    property real buttonWidth: 0
    property real buttonHeight: 0

    faceObjectName: circleObjectName
    discWidth: buttonWidth
    discHeight: buttonHeight
    pictureSource: iconSource
    pictureFills: iconFills
    pictureNaturalHeight: true
    enabled: usable
    opacity: 1
    faceOpacity: usable ? 1.0 : 0.3
    pictureOpacity: usable ? 1.0 : 0.3
    veilShown: hovered
    clearsHoverOnClick: true
    shadow: true
}
