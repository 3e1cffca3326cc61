import QtQuick 2.15
import QtQuick.Controls 2.15

// One entry of a small popup menu: the toolkit's button with its text on a
// white rounded body that takes hoverColor while the pointer is over it,
// or keeps its colour under a dark veil (hoverVeil). It emits clicked() as
// the toolkit's Button does; background is the body. Its accessible name is
// its text. With ownLabel the text is drawn by a plain label of the entry's
// own (coloured, aligned, padded, elided: the rows of the monitor's lists)
// instead of the toolkit's centred one.
Button {
    id: kitMenuEntry

    property color baseColor: KitTheme.entryColor
    property color hoverColor: KitTheme.menuHoverColor
    // The body keeps baseColor and a veil in veilColor lies over it while
    // the pointer is over the entry.
    property bool hoverVeil: false
    property color veilColor: KitTheme.shadowColor
    property real bodyRadius: 3 * KitTheme.widthScale
    // The entry's own label, filling the entry less textPadding (and
    // textLeftPadding on the left), in place of the toolkit's.
    property bool ownLabel: false
    property color textColor: KitTheme.menuTextColor
    property real textPixelSize: font.pixelSize
    property int textAlignment: Text.AlignLeft
    property real textPadding: 0
    property real textLeftPadding: textPadding
    property int textElide: Text.ElideNone
    property bool textClip: false
    property string textObjectName: ""
    readonly property Item label: ownLabelText

    font.pixelSize: KitTheme.normalFontSize
    hoverEnabled: true
    display: ownLabel ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon

    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: kitMenuEntry.bodyRadius
        color: kitMenuEntry.hovered && !kitMenuEntry.hoverVeil ? kitMenuEntry.hoverColor : kitMenuEntry.baseColor

        Rectangle {
            anchors.fill: parent
            radius: kitMenuEntry.bodyRadius
            color: kitMenuEntry.veilColor
            visible: kitMenuEntry.hoverVeil && kitMenuEntry.hovered
        }
    }

    Text {
        id: ownLabelText
        objectName: kitMenuEntry.textObjectName
        visible: kitMenuEntry.ownLabel
        anchors.fill: parent
        padding: kitMenuEntry.textPadding
        leftPadding: kitMenuEntry.textLeftPadding
        text: kitMenuEntry.ownLabel ? kitMenuEntry.text : ""
        color: kitMenuEntry.textColor
        font.pixelSize: kitMenuEntry.textPixelSize
        horizontalAlignment: kitMenuEntry.textAlignment
        verticalAlignment: Text.AlignVCenter
        elide: kitMenuEntry.textElide
        clip: kitMenuEntry.textClip
    }
}
