import QtQuick 2.15
import QtQuick.Controls 2.15

// The house radio button: a white ring, with a white dot while checked, and
// its text in the house colour beside it; the text fades while disabled.
//
// A click emits clicked() and leaves checked alone: the owner decides,
// usually by changing the value checked is bound to, so a binding on checked
// survives every click. Nor does checking one button uncheck its siblings
// (an owner that sets checked by hand on one of a pair may set autoExclusive).
// pointerEntered() and pointerExited() tell when the pointer comes over the
// button and leaves it (for the hints of the navigation bar); areaObjectName
// names the pointer area for findChild.
//
// By default the button takes no keyboard focus. With takesFocus it takes
// the focus on Tab and (unless focusOnPress is false) on a press, fills its
// ring with focusFillColor while it has the focus (with pointerFocusFill
// false only while the focus came from the keyboard), and Space and Return
// emit clicked() (and leave checked alone, like a click). Tab leads to
// nextTabTarget when one is set, else along the window's focus chain.
//
// lower sets the ring and the text a little lower in the height: the second
// choice of a pair stacked in a column of rows of a settings page. fitText
// sets a text longer than the width smaller and elides it.
RadioButton {
    id: kitRadioButton

    property real fontSize: KitTheme.normalFontSize * 1.2
    property color textColor: KitTheme.baseTextColor
    // Opacity of the text while disabled.
    property real disabledTextOpacity: 0.3
    property string areaObjectName: ""
    property real ringSize: 18 * KitTheme.heightScale
    property real ringWidth: 2 * KitTheme.widthScale
    property color ringColor: KitTheme.markColor
    property color ringFill: "transparent"
    property color dotColor: KitTheme.markColor
    // Text alignment inside the label (it matters only when the button is
    // given a width other than its own).
    property int textAlignment: Text.AlignHCenter
    property bool fitText: false
    property bool lower: false
    // Centres the ring by anchor, as anchors centre: on a whole pixel where
    // plain halving would put it on a half (the tag filter bar's look).
    property bool ringPixelCentred: false

    property bool takesFocus: false
    property bool focusOnPress: true
    property bool pointerFocusFill: true
    property Item nextTabTarget: null
    // The ring's fill while the button has the focus (a settings page sets
    // its focus colour).
    property color focusFillColor: KitTheme.focusColor
    // The dot's width (two fifths of the ring by default).
    property real dotSize: ringSize * 2 / 5
    // The row behind the button while it is checked (the choices of a
    // light menu highlight the chosen row).
    property color checkedFillColor: "transparent"

    // Whether the pointer holds the button down.
    readonly property bool held: kitRadioButtonArea.pressed

    signal pointerEntered()
    signal pointerExited()

    autoExclusive: false
    focusPolicy: takesFocus ? Qt.StrongFocus : Qt.NoFocus
    KeyNavigation.tab: takesFocus ? nextTabTarget : null

    Accessible.role: Accessible.RadioButton
    Accessible.name: text

    Keys.onPressed: {
        if (!takesFocus)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                kitRadioButton.clicked()
        }
    }
    // Keeps the toolkit from checking the button on the key's release.
    Keys.onReleased: {
        if (takesFocus && (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter))
            event.accepted = true
    }

    indicator: Rectangle {
        implicitWidth: kitRadioButton.ringSize
        implicitHeight: kitRadioButton.ringSize
        x: kitRadioButton.leftPadding
        y: (kitRadioButton.height - height) / 2 + (kitRadioButton.lower ? 5 * KitTheme.heightScale : 0)
        anchors.verticalCenter: kitRadioButton.ringPixelCentred ? kitRadioButton.verticalCenter : undefined
        anchors.verticalCenterOffset: kitRadioButton.lower ? 5 * KitTheme.heightScale : 0
        z: 1
        radius: width / 2
        color: kitRadioButton.takesFocus && kitRadioButton.activeFocus
               && (kitRadioButton.pointerFocusFill || kitRadioButton.visualFocus) ? kitRadioButton.focusFillColor
                                                                                  : kitRadioButton.ringFill
        border.width: kitRadioButton.ringWidth
        border.color: kitRadioButton.ringColor

        Rectangle {
            width: kitRadioButton.dotSize
            height: width
            anchors.centerIn: parent
            radius: width / 2
            color: kitRadioButton.dotColor
            visible: kitRadioButton.checked
        }
    }

    background: Rectangle {
        color: kitRadioButton.checked ? kitRadioButton.checkedFillColor : "transparent"
    }

    contentItem: Text {
        z: 1
        leftPadding: kitRadioButton.indicator.width + kitRadioButton.spacing
        topPadding: kitRadioButton.lower ? 10 * KitTheme.widthScale : 0
        text: kitRadioButton.text
        color: kitRadioButton.textColor
        opacity: kitRadioButton.enabled ? 1.0 : kitRadioButton.disabledTextOpacity
        horizontalAlignment: kitRadioButton.textAlignment
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: kitRadioButton.fontSize
        fontSizeMode: kitRadioButton.fitText ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: kitRadioButton.fitText ? Math.round(kitRadioButton.fontSize * 0.75) : 12
        elide: kitRadioButton.fitText ? Text.ElideRight : Text.ElideNone
    }

    // Takes the pointer before the button itself would check itself.
    MouseArea {
        id: kitRadioButtonArea
        objectName: kitRadioButton.areaObjectName
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (kitRadioButton.takesFocus && kitRadioButton.focusOnPress)
                kitRadioButton.forceActiveFocus(Qt.MouseFocusReason)
        }
        onEntered: kitRadioButton.pointerEntered()
        onExited: kitRadioButton.pointerExited()
        onClicked: kitRadioButton.clicked()
    }
}
