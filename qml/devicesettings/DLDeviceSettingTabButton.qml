import QtQuick 2.15
import QtQuick.Controls 2.15

// A tab of the settings dialogs' tab bar: white text on the open tab, grey
// on a darker ground on the others. A tab that sets `fadedWhenDisabled`
// is shown faded while it cannot be picked.
TabButton {
    id: tabButton

    property bool fadedWhenDisabled: false
    property alias backgroundObjectName: tabBackground.objectName

    font.pixelSize: KitTheme.normalFontSize
    background: Rectangle {
        id: tabBackground
        color: tabButton.checked ? "transparent" : KitTheme.tabColor
        opacity: tabButton.enabled || !tabButton.fadedWhenDisabled ? 1.0 : 0.3
    }
    contentItem: Label {
        text: tabButton.text
        font: tabButton.font
        color: tabButton.checked ? KitTheme.baseTextColor : KitTheme.inactiveTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
