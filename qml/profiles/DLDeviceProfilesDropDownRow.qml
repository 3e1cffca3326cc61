import QtQuick 2.15

// A choice of a drop-down of the Device Profiles editor: white, "#7da7b2"
// under the pointer; a click emits chosen().
Rectangle {
    id: row

    property string text: ""

    signal chosen()

    height: baseSmallButtonHeight
    color: "#ffffff"

    Text {
        x: 10 * widthScale
        width: parent.width - x
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        color: "#6d6d6d"
        font.pixelSize: normalFontSize
        text: row.text
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: row.color = "#7da7b2"
        onExited: row.color = "#ffffff"
        onClicked: row.chosen()
    }
}
