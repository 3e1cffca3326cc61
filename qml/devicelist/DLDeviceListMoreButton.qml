import QtQuick 2.15
import QtQuick.Controls 2.15

// The "..." button after the tag chips of a Device List row that fit: a
// click asks for the list of the tags that do not.
Button {
    id: moreButton

    // The name of the inner pointer area for findChild.
    property string areaObjectName: ""

    signal moreClicked()

    width: 30 * widthScale
    height: 18 * heightScale
    padding: 0
    background: Rectangle {
        color: "transparent"
        radius: 3 * widthScale

        Rectangle {
            id: recMiddleDot
            width: moreButton.height * 5 / 18
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: "#ffffff"
        }
        Rectangle {
            width: recMiddleDot.width
            height: width
            radius: width / 2
            y: recMiddleDot.y
            x: recMiddleDot.x - 3 * widthScale - width
            color: "#ffffff"
        }
        Rectangle {
            width: recMiddleDot.width
            height: width
            radius: width / 2
            y: recMiddleDot.y
            x: recMiddleDot.x + recMiddleDot.width + 3 * widthScale
            color: "#ffffff"
        }

        MouseArea {
            objectName: moreButton.areaObjectName
            anchors.fill: parent
            hoverEnabled: true
            enabled: !isDlMsgShowing
            onClicked: moreButton.moreClicked()
        }
    }
}
