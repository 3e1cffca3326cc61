import QtQuick 2.15

// A text of a channel row of the Import Channel window, centred in its
// column.
Text {
    anchors.fill: parent
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: baseTextColor
    font.pixelSize: normalSmallFontSize
}
