import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// The round Add (green, plus) or Delete (red, minus) button of the
// Exclusions and Inclusions lists, with its drop shadow. A disabled Delete
// button is dimmed and veiled; a disabled Add button is dimmed by its owner.
Rectangle {
    id: roundButton

    property bool adding: true
    property alias buttonName: btnRound.objectName
    readonly property alias button: btnRound

    signal clicked()

    color: "transparent"
    width: Math.max(30 * Math.min(heightScale, widthScale), 30 * 0.5)
    height: width

    Button {
        id: btnRound
        anchors.fill: parent
        padding: 0
        hoverEnabled: true
        background: Rectangle {
            radius: width / 2
            color: roundButton.adding ? "#009587" : "#EF5350"
            opacity: roundButton.adding || btnRound.enabled ? 1.0 : 0.3
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: btnRound.width / 2
                height: width
                fillMode: Image.PreserveAspectFit
                source: roundButton.adding ? "qrc:/resource/PlusIcon.png" : "qrc:/resource/MinusIcon.png"
                opacity: roundButton.adding || btnRound.enabled ? 1.0 : 0.3
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: btnRound.enabled ? "#80ffffff" : "#80888888"
                opacity: roundButton.adding || btnRound.enabled ? 1.0 : 0.3
                visible: roundButton.adding ? btnRound.enabled && btnRound.hovered
                                            : !btnRound.enabled || btnRound.hovered
            }
        }
        onClicked: roundButton.clicked()
    }

    DropShadow {
        anchors.fill: btnRound
        source: btnRound
        color: "#80000000"
        horizontalOffset: 3
        verticalOffset: 3
        radius: 8 * widthScale
        samples: 17
    }
}
