import QtQuick 2.15

// Button of the message and confirmation boxes: a black centred label on a
// rounded background whose border shows keyboard focus. A click or the
// Return key (not the keypad Enter key) on the focused button reports it.
Rectangle {
    id: boxButton
    readonly property Setting settingQML: SharedContext.setting

    property string label: ""
    // The width at which the label shows with the margin of the boxes'
    // buttons (8 and the border's 1 at each side): a box sets its buttons
    // to Math.max(their width, widthForText) for a long translation.
    readonly property real widthForText: Math.ceil(boxButtonText.implicitWidth)
                                         + 18 * KitTheme.widthScale

    signal clicked()
    signal returnPressed()

    activeFocusOnTab: true
    radius: 2
    border.width: 1
    border.color: activeFocus ? settingQML.focusedButtonBoderColor : settingQML.normalButtonBoderColor

    Text {
        id: boxButtonText
        anchors.centerIn: parent
        text: boxButton.label
        color: KitTheme.inkColor
        font.pixelSize: KitTheme.largeFontSize
    }

    MouseArea {
        anchors.fill: parent
        onClicked: boxButton.clicked()
    }

    Keys.onPressed: {
        if (event.key === settingQML.valueOfKeyEnter) {
            event.accepted = true
            boxButton.returnPressed()
        }
    }
}
