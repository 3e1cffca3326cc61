import QtQuick 2.15
import QtQuick.Controls 2.15

// A radio button of the tag filter: a white ring with a dot when chosen, its text in the house colour.
RadioButton {
    id: radio

    height: parent.height

    indicator: Rectangle {
        z: 1
        implicitHeight: 18 * heightScale
        implicitWidth: implicitHeight
        radius: implicitWidth / 2
        color: "transparent"
        border.width: 2 * widthScale
        border.color: "#ffffff"
        x: radio.leftPadding
        y: (radio.height - height) / 2
        Rectangle {
            z: 1
            height: parent.height * 2 / 5
            width: height
            radius: height / 2
            anchors.centerIn: parent
            color: "#ffffff"
            visible: radio.checked
        }
    }

    contentItem: Text {
        z: 1
        text: radio.text
        color: baseTextColor
        font.pixelSize: normalFontSize * 1.2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        leftPadding: radio.indicator.width + radio.spacing
        opacity: radio.enabled ? 1.0 : 0.3
    }
}
