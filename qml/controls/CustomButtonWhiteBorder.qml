import QtQuick 2.15
import QtQuick.Controls 2.15

// A flat button drawn as a thin rounded border with a centred label; it
// reports hover so that the footer line can show a hint.
Button {
    id: btRoot

    property string buttonText: ""
    property bool inactive: false
    property int textSize: normalSmallFontSize

    signal naviWindowEnable()
    signal naviWindowDisable()

    width: widthScale * 70
    height: heightScale * 20
    y: parent ? parent.height / 2 - height / 2 : 0
    enabled: !(inactive == true)
    padding: 0

    background: Rectangle {
        id: bgCustomBtn
        color: "transparent"
        radius: widthScale * 3
        border.width: widthScale * 1
        border.color: btRoot.inactive ? "#69737c" : baseTextColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            // Hover only: clicks go to the button itself.
            acceptedButtons: Qt.NoButton
            onEntered: {
                bgCustomBtn.color = "#536066"
                btRoot.naviWindowEnable()
            }
            onExited: {
                bgCustomBtn.color = "transparent"
                btRoot.naviWindowDisable()
            }
        }
    }

    contentItem: Text {
        id: txtButtonlabel
        text: btRoot.buttonText
        font.pixelSize: btRoot.textSize
        // A label longer than the button (a longer language) is set smaller
        // rather than running past the border.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(btRoot.textSize * 0.6))
        color: btRoot.inactive ? "#69737c" : baseTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
