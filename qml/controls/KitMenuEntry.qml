import QtQuick 2.15
import QtQuick.Controls 2.15

// One entry of a small popup menu: the toolkit's button with its text on a
// white rounded body that takes hoverColor while the pointer is over it,
// or keeps its colour under a dark veil (hoverVeil). It emits clicked() as
// the toolkit's Button does; background is the body. Its accessible name is
// its text.
Button {
    id: kitMenuEntry

    property color baseColor: "white"
    property color hoverColor: "#d3e0ee"
    // The body keeps baseColor and a veil in veilColor lies over it while
    // the pointer is over the entry.
    property bool hoverVeil: false
    property color veilColor: "#80000000"
    property real bodyRadius: 3 * widthScale

    font.pixelSize: normalFontSize
    hoverEnabled: true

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
}
