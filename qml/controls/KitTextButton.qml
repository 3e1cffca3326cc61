import QtQuick 2.15

// The house text button: a thin rounded border around a centred label, a
// darker fill while the pointer is over it, and a grey border and label
// while it is disabled. It emits clicked() on a left click; a disabled
// button takes no clicks and shows no hover.
//
// The look is set through the properties below; the defaults are the
// dialogs' Apply/Close/OK buttons. textObjectName and areaObjectName name
// the inner label and pointer area for findChild.
Rectangle {
    id: kitTextButton

    property string text: ""
    property color textColor: baseTextColor
    property color disabledTextColor: "#69737c"
    property real fontSize: normalFontSize
    property color borderColor: baseTextColor
    property color disabledBorderColor: "#69737c"
    property color baseColor: "transparent"
    property color hoverColor: "#536066"
    property color pressedColor: hoverColor
    property color disabledColor: baseColor
    // Whether the fill follows the pointer.
    property bool hoverEnabled: true
    // Opacity of the whole button while disabled (some screens dim the
    // button instead of greying its colours).
    property real disabledOpacity: 1
    // The label fills the button and centres its text by alignment, as on
    // the buttons built on the toolkit's Button (their text can sit a pixel
    // off the label centred as a whole).
    property bool labelFills: false
    property string textObjectName: ""
    property string areaObjectName: ""

    readonly property bool hovered: kitTextButtonArea.containsMouse
    readonly property bool pressed: kitTextButtonArea.pressed
    readonly property alias label: kitTextButtonLabel

    signal clicked()

    width: 80 * widthScale
    height: 26 * heightScale
    radius: 3 * widthScale
    border.width: 1 * widthScale
    border.color: enabled ? borderColor : disabledBorderColor
    opacity: enabled ? 1 : disabledOpacity
    color: !enabled ? disabledColor
                    : kitTextButtonArea.pressed ? pressedColor
                                                : hoverEnabled && kitTextButtonArea.containsMouse ? hoverColor
                                                                                                 : baseColor

    Text {
        id: kitTextButtonLabel
        objectName: kitTextButton.textObjectName
        anchors.centerIn: kitTextButton.labelFills ? undefined : parent
        anchors.fill: kitTextButton.labelFills ? parent : undefined
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: kitTextButton.text
        color: kitTextButton.enabled ? kitTextButton.textColor : kitTextButton.disabledTextColor
        font.pixelSize: kitTextButton.fontSize
    }

    MouseArea {
        id: kitTextButtonArea
        objectName: kitTextButton.areaObjectName
        anchors.fill: parent
        hoverEnabled: kitTextButton.hoverEnabled
        onClicked: kitTextButton.clicked()
    }
}
