import QtQuick 2.15
import QtQuick.Controls 2.15

// A round add or delete button of a list box: a coloured face with a white
// icon at half its size and a hover veil; dimmed while disabled. Its click
// area takes the active focus first (unless takesFocus is false), so that an
// edit in progress finishes, then emits activated().
Item {
    id: roundButton

    property color faceColor: "#009587"
    property string iconSource: ""
    property string buttonName: ""
    // Whether the click area takes the active focus before activated().
    property bool takesFocus: true
    readonly property real side: 20 * Math.max(0.5, Math.min(widthScale, heightScale))

    signal activated()

    width: side
    height: side
    opacity: enabled ? 1 : 0.3

    Button {
        id: button
        objectName: roundButton.buttonName
        anchors.fill: parent
        background: Rectangle {
            radius: width / 2
            color: roundButton.faceColor
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "#33ffffff"
                visible: maButton.containsMouse
            }
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: roundButton.side / 2
                height: width
                source: roundButton.iconSource
                fillMode: Image.PreserveAspectFit
            }
        }

        MouseArea {
            id: maButton
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (roundButton.takesFocus)
                    maButton.forceActiveFocus()
                roundButton.activated()
            }
        }
    }
}
