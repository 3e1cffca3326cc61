import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// A round green action button below the channel list (add, import): the
// disc takes a white veil under the pointer and is dimmed while not usable;
// its picture sits in the middle at half the width or fills the disc; a drop
// shadow under both.
Rectangle {
    id: channelRoundButton

    property alias buttonName: channelRoundButtonButton.objectName
    property alias circleName: channelRoundButtonCircle.objectName
    property alias areaName: channelRoundButtonArea.objectName
    property url iconSource
    property bool iconFills: false
    property bool usable: true
    property real buttonWidth: 0
    property real buttonHeight: 0

    signal clicked()

    color: "transparent"
    enabled: usable

    Button {
        id: channelRoundButtonButton
        anchors.centerIn: parent
        width: channelRoundButton.buttonWidth
        height: channelRoundButton.buttonHeight
        enabled: channelRoundButton.usable
        Image {
            anchors.centerIn: parent
            width: parent.width / 2
            fillMode: Image.PreserveAspectFit
            source: channelRoundButton.iconSource
            visible: !channelRoundButton.iconFills
            enabled: channelRoundButton.usable
            opacity: channelRoundButton.usable ? 1.0 : 0.3
        }
        background: Rectangle {
            id: channelRoundButtonCircle
            property bool activeMouseHovered: false
            anchors.fill: parent
            color: "#009587"
            radius: width / 2
            opacity: channelRoundButton.usable ? 1.0 : 0.3
            Rectangle {
                anchors.fill: parent
                color: "#80ffffff"
                radius: width / 2
                visible: parent.activeMouseHovered
            }
            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: channelRoundButton.iconSource
                visible: channelRoundButton.iconFills
            }
            MouseArea {
                id: channelRoundButtonArea
                anchors.fill: parent
                hoverEnabled: true
                enabled: channelRoundButton.usable
                onEntered: parent.activeMouseHovered = true
                onExited: parent.activeMouseHovered = false
                onClicked: {
                    channelRoundButton.clicked()
                    parent.activeMouseHovered = false
                }
            }
        }
    }

    DropShadow {
        anchors.fill: channelRoundButtonButton
        source: channelRoundButtonButton
        color: "#80000000"
        samples: 17
        horizontalOffset: 3
        verticalOffset: 3
        radius: 8 * widthScale
    }
}
