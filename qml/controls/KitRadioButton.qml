import QtQuick 2.15
import QtQuick.Controls 2.15

// The house radio button: a white ring, with a white dot while checked, and
// its text in the house colour beside it; the text fades while disabled.
//
// A click emits clicked() and leaves checked alone: the owner decides,
// usually by changing the value checked is bound to, so a binding on checked
// survives every click. Nor does checking one button uncheck its siblings.
// The button takes no keyboard focus. pointerEntered() and pointerExited()
// tell when the pointer comes over the button and leaves it (for the hints
// of the navigation bar); areaObjectName names the pointer area for
// findChild.
RadioButton {
    id: kitRadioButton

    property real fontSize: normalFontSize * 1.2
    property color textColor: baseTextColor
    // Opacity of the text while disabled.
    property real disabledTextOpacity: 0.3
    property string areaObjectName: ""

    signal pointerEntered()
    signal pointerExited()

    autoExclusive: false
    focusPolicy: Qt.NoFocus

    indicator: Rectangle {
        implicitWidth: 18 * heightScale
        implicitHeight: 18 * heightScale
        x: kitRadioButton.leftPadding
        y: (kitRadioButton.height - height) / 2
        z: 1
        radius: width / 2
        color: "transparent"
        border.width: 2 * widthScale
        border.color: "#ffffff"

        Rectangle {
            width: parent.height * 2 / 5
            height: width
            anchors.centerIn: parent
            radius: width / 2
            color: "#ffffff"
            visible: kitRadioButton.checked
        }
    }

    contentItem: Text {
        z: 1
        leftPadding: kitRadioButton.indicator.width + kitRadioButton.spacing
        text: kitRadioButton.text
        color: kitRadioButton.textColor
        opacity: kitRadioButton.enabled ? 1.0 : kitRadioButton.disabledTextOpacity
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: kitRadioButton.fontSize
    }

    // Takes the pointer before the button itself would check itself.
    MouseArea {
        objectName: kitRadioButton.areaObjectName
        anchors.fill: parent
        hoverEnabled: true
        onEntered: kitRadioButton.pointerEntered()
        onExited: kitRadioButton.pointerExited()
        onClicked: kitRadioButton.clicked()
    }
}
