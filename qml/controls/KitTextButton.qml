import QtQuick 2.15

// The house text button: a thin rounded border around a centred label, a
// darker fill while the pointer is over it, and a grey border and label
// while it is disabled. It emits clicked() on a left click; a disabled
// button takes no clicks and shows no hover. inactive disables it (the
// bordered buttons of the tool bars and windows say so).
//
// The look is set through the properties below; the defaults are the
// dialogs' Apply/Close/OK buttons. textObjectName and areaObjectName name
// the inner label and pointer area for findChild. naviWindowEnable() and
// naviWindowDisable() tell when the pointer comes over the button and
// leaves it (for the hints of the footer line).
//
// With takesFocus the button is in the Tab chain; Space and Return then
// emit clicked() while it has the focus, and a frame in focusFrameColor
// stands round it while the focus came from the keyboard (or from code). focusOnPress
// also gives it the focus on a press (editors elsewhere finish editing),
// and focusQuietly() gives it the focus for the pointer: neither shows the
// frame. Its accessible name is its text.
//
// background is the button itself (the rounded rectangle), contentItem its
// label: the names under which a document reaches the two parts.
Rectangle {
    id: kitTextButton

    // The label's own text: a write to either is a write to both, as on
    // the buttons whose caption was their label's text.
    property alias text: kitTextButtonLabel.text
    // The label's text under the bordered buttons' name.
    property alias buttonText: kitTextButton.text
    property color textColor: KitTheme.baseTextColor
    property color disabledTextColor: KitTheme.disabledColor
    property real fontSize: KitTheme.normalFontSize
    property color borderColor: KitTheme.baseTextColor
    property color disabledBorderColor: KitTheme.disabledColor
    property color baseColor: "transparent"
    property color hoverColor: KitTheme.hoverColor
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
    // Room the filling label leaves at its left and right (the toolkit's
    // Button keeps 2 even without padding).
    property real labelSideMargin: 0
    // A text longer than the label is set smaller (down to 0.6 of its size)
    // rather than running past the border.
    property bool fitText: false
    property bool inactive: false
    // A double click is one click (a button that starts long work, whose
    // second click would undo the first); otherwise it is two.
    property bool doubleClickIsOneClick: false
    property bool takesFocus: false
    property bool focusOnPress: false
    property color focusFrameColor: KitTheme.focusColor
    property string textObjectName: ""
    property string areaObjectName: ""
    // The focus frame shows while the button has the focus from the
    // keyboard or code; false for a button that shows its focus by its own
    // border colour.
    property bool focusFrameShown: true
    // The keys that click the focused button (with takesFocus).
    property var clickKeys: [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter]
    // The pointer area takes clicks and hover; false leaves only the keys
    // (a button that waits while a box is up but still answers Return).
    property bool pointerEnabled: true
    // The label's alignment inside its own width (Text.AlignLeft sets the
    // text on the label's whole-pixel left edge, as a plain label does).
    property int labelAlignment: Text.AlignHCenter
    // With labelFills, the label starts this much further right (room for a
    // picture at the button's left).
    property real labelLeftInset: 0

    // The width at which the whole text shows at fontSize (with labelFills,
    // its margins and inset included): a button that may widen for a long
    // text sets width: Math.max(its own width, widthForText).
    readonly property real widthForText: Math.ceil(kitTextButtonMetrics ? kitTextButtonMetrics.advanceWidth : 0)
                                         + (labelFills ? 2 * labelSideMargin + labelLeftInset : 0) + 2 * KitTheme.widthScale
    readonly property bool hovered: kitTextButtonArea.containsMouse
    readonly property bool pressed: kitTextButtonArea.pressed
    readonly property alias label: kitTextButtonLabel
    readonly property Item background: kitTextButton
    readonly property alias contentItem: kitTextButtonLabel
    // The frame drawn round the button while it has the keyboard focus.
    readonly property alias focusFrame: kitTextButtonFocusFrame
    // The focus came from the pointer: no frame.
    property bool focusFromPointer: false

    signal clicked()
    signal naviWindowEnable()
    signal naviWindowDisable()

    // Takes the focus for the pointer (away from editors elsewhere).
    function focusQuietly() {
        focusFromPointer = true
        forceActiveFocus(Qt.MouseFocusReason)
        if (!activeFocus)
            focusFromPointer = false
    }

    width: 80 * KitTheme.widthScale
    height: 26 * KitTheme.heightScale
    radius: 3 * KitTheme.widthScale
    activeFocusOnTab: takesFocus
    border.width: 1 * KitTheme.widthScale
    border.color: enabled ? borderColor : disabledBorderColor
    opacity: enabled ? 1 : disabledOpacity
    color: !enabled ? disabledColor
                    : kitTextButtonArea.pressed ? pressedColor
                                                : hoverEnabled && kitTextButtonArea.containsMouse ? hoverColor
                                                                                                 : baseColor

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (enabled)
            kitTextButton.clicked()
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            focusFromPointer = false
    }

    // inactive sets enabled as a value, not as a binding, so that a screen
    // that switches the button itself does not break a binding of the kit.
    onInactiveChanged: enabled = !inactive
    Component.onCompleted: {
        if (inactive)
            enabled = false
    }

    Keys.onPressed: {
        if (!kitTextButton.takesFocus)
            return
        if (kitTextButton.clickKeys.indexOf(event.key) >= 0) {
            event.accepted = true
            if (!event.isAutoRepeat)
                kitTextButton.clicked()
        }
    }

    Text {
        id: kitTextButtonLabel
        objectName: kitTextButton.textObjectName
        anchors.centerIn: kitTextButton.labelFills ? undefined : parent
        anchors.fill: kitTextButton.labelFills ? parent : undefined
        anchors.leftMargin: kitTextButton.labelFills ? kitTextButton.labelSideMargin + kitTextButton.labelLeftInset : 0
        anchors.rightMargin: kitTextButton.labelFills ? kitTextButton.labelSideMargin : 0
        horizontalAlignment: kitTextButton.labelAlignment
        verticalAlignment: Text.AlignVCenter
        color: kitTextButton.enabled ? kitTextButton.textColor : kitTextButton.disabledTextColor
        font.pixelSize: kitTextButton.fontSize
        fontSizeMode: kitTextButton.fitText ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.max(1, Math.round(kitTextButton.fontSize * 0.6))
    }

    TextMetrics {
        id: kitTextButtonMetrics
        font: kitTextButtonLabel.font
        text: kitTextButtonLabel.text
    }

    Rectangle {
        id: kitTextButtonFocusFrame
        anchors.fill: parent
        anchors.margins: -2 * KitTheme.widthScale
        radius: kitTextButton.radius + 2 * KitTheme.widthScale
        color: "transparent"
        border.width: 1 * KitTheme.widthScale
        border.color: kitTextButton.focusFrameColor
        visible: kitTextButton.takesFocus && kitTextButton.focusFrameShown && kitTextButton.activeFocus
                 && !kitTextButton.focusFromPointer
    }

    MouseArea {
        id: kitTextButtonArea
        objectName: kitTextButton.areaObjectName
        anchors.fill: parent
        enabled: kitTextButton.pointerEnabled
        hoverEnabled: kitTextButton.hoverEnabled
        onPressed: {
            if (kitTextButton.focusOnPress)
                kitTextButton.focusQuietly()
        }
        onEntered: kitTextButton.naviWindowEnable()
        onExited: kitTextButton.naviWindowDisable()
        onClicked: kitTextButton.clicked()
        // Handling the double click keeps the area from reporting its release
        // as a click of its own: the second click is told here or not at all.
        onDoubleClicked: {
            if (!kitTextButton.doubleClickIsOneClick)
                kitTextButton.clicked()
        }
    }
}
