import QtQuick 2.15

// The house selector button: a dark filled strip with a text and, at its
// right end, the arrow that opens the list to choose from. It emits
// clicked() on a left click (the owner opens its menu). By default the text
// stands at the left, elided before the arrow; with centredText it fills the
// button and is centred.
//
// The owner may put a control of its own at the left (the monitor view's
// sort direction): areaLeft then keeps the pointer area, which opens the
// list, to the right of it. The pointer area follows the pointer and emits
// naviWindowEnable() and naviWindowDisable() as it enters and leaves (for
// the hints of the footer line).
//
// With takesFocus the button is in the Tab chain; Space and Return then emit
// clicked() while it has the focus, and a frame in focusFrameColor stands
// round it while it has the focus. textObjectName,
// areaObjectName and arrowObjectName name the inner label, pointer area and
// arrow for findChild. Its accessible name is its text.
Rectangle {
    id: kitSelectorButton

    property string text: ""
    property real fontSize: KitTheme.normalFontSize * 1.2
    property color textColor: KitTheme.baseTextColor
    property color baseColor: KitTheme.selectorColor
    // The text fills the button and is centred; otherwise it stands at
    // textLeftMargin and ends before the arrow, elided.
    property bool centredText: false
    property real textLeftMargin: 5 * KitTheme.widthScale
    property url arrowSource: "qrc:/resource/Open_Unit.png"
    // The arrow's height as a share of the button's.
    property real arrowScale: 2 / 3
    property real arrowRightMargin: 2 * KitTheme.widthScale
    // The arrow is centred as anchors centre (halves rounded), otherwise by
    // plain halving.
    property bool arrowPixelCentred: false
    // Where the pointer area begins (room for a control of the owner's).
    property real areaLeft: 0
    property bool takesFocus: false
    property color focusFrameColor: KitTheme.focusColor
    property string textObjectName: ""
    property string areaObjectName: ""
    property string arrowObjectName: ""

    readonly property bool hovered: kitSelectorButtonArea.containsMouse
    readonly property alias label: kitSelectorButtonLabel
    readonly property alias arrow: kitSelectorButtonArrow
    readonly property alias focusFrame: kitSelectorButtonFocusFrame

    signal clicked()
    signal naviWindowEnable()
    signal naviWindowDisable()

    color: baseColor
    activeFocusOnTab: takesFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (enabled)
            kitSelectorButton.clicked()
    }

    Keys.onPressed: {
        if (!kitSelectorButton.takesFocus)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                kitSelectorButton.clicked()
        }
    }

    Text {
        id: kitSelectorButtonLabel
        objectName: kitSelectorButton.textObjectName
        x: kitSelectorButton.centredText ? 0 : kitSelectorButton.textLeftMargin
        width: kitSelectorButton.centredText ? kitSelectorButton.width
                                             : kitSelectorButton.width - kitSelectorButtonArrow.width - x
        height: kitSelectorButton.height
        text: kitSelectorButton.text
        color: kitSelectorButton.textColor
        font.pixelSize: kitSelectorButton.fontSize
        horizontalAlignment: kitSelectorButton.centredText ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: kitSelectorButton.centredText ? Text.ElideNone : Text.ElideRight
        clip: !kitSelectorButton.centredText
    }

    Image {
        id: kitSelectorButtonArrow
        objectName: kitSelectorButton.arrowObjectName
        height: kitSelectorButton.height * kitSelectorButton.arrowScale
        width: height
        x: kitSelectorButton.width - width - kitSelectorButton.arrowRightMargin
        y: kitSelectorButton.half(kitSelectorButton.height) - kitSelectorButton.half(height)
        fillMode: Image.PreserveAspectFit
        source: kitSelectorButton.arrowSource
    }

    // Half of size, as anchors take it when they centre on whole pixels.
    function half(size) {
        if (kitSelectorButton.arrowPixelCentred && Math.floor(size) % 2 === 1)
            return (size + 1) / 2
        return size / 2
    }

    MouseArea {
        id: kitSelectorButtonArea
        objectName: kitSelectorButton.areaObjectName
        x: kitSelectorButton.areaLeft
        width: kitSelectorButton.width - x
        height: kitSelectorButton.height
        hoverEnabled: true
        onEntered: kitSelectorButton.naviWindowEnable()
        onExited: kitSelectorButton.naviWindowDisable()
        onClicked: kitSelectorButton.clicked()
    }

    Rectangle {
        id: kitSelectorButtonFocusFrame
        anchors.fill: parent
        anchors.margins: -2 * KitTheme.widthScale
        color: "transparent"
        border.width: 1 * KitTheme.widthScale
        border.color: kitSelectorButton.focusFrameColor
        visible: kitSelectorButton.takesFocus && kitSelectorButton.activeFocus
    }
}
