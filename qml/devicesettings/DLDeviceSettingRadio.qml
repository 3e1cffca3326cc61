import QtQuick 2.15
import QtQuick.Controls 2.15

// A choice of an ON/OFF or Auto/Manual pair of the System columns: a round
// ring (filled with the focus colour while it has the focus) with a dot while
// checked, and its text beside it, faded while the choice is disabled. The
// second of a pair sets `lower`: its ring and text sit a little lower.
RadioButton {
    id: radio

    // Where Tab leads; the column's tab chain sets it.
    property Item nextTabTarget: null
    property bool lower: false
    property color ringBorder: "#ffffff"
    property color ringFill: "transparent"
    property color dotColor: "#ffffff"
    // A long text is set smaller and elided instead of running past the width.
    property bool fitText: false

    height: heightItem
    font.pixelSize: normalFontSize
    KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
    indicator: Rectangle {
        z: 1
        implicitWidth: 18 * heightScale
        implicitHeight: 18 * heightScale
        x: radio.leftPadding
        y: radio.height / 2 - height / 2 + (radio.lower ? 5 * heightScale : 0)
        radius: height / 2
        border.width: 2 * widthScale
        border.color: radio.ringBorder
        color: radio.activeFocus ? settingQML.focusedButtonBoderColor : radio.ringFill

        Rectangle {
            z: 1
            width: parent.height * 2 / 5
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: radio.dotColor
            visible: radio.checked
        }
    }
    contentItem: Text {
        z: 1
        text: radio.text
        font: radio.font
        fontSizeMode: radio.fitText ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: radio.fitText ? Math.round(normalFontSize * 0.75) : 12
        elide: radio.fitText ? Text.ElideRight : Text.ElideNone
        color: baseTextColor
        opacity: radio.enabled ? 1.0 : 0.3
        leftPadding: radio.indicator.width + radio.spacing
        topPadding: radio.lower ? 10 * widthScale : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
