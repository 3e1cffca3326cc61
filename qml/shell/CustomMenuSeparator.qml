import QtQuick 2.15
import QtQuick.Controls 2.15

// The thin grey line between groups of menu entries. It takes no hover and
// no clicks.
MenuItem {
    // Not an entry: a click neither triggers it nor closes the menu.
    enabled: false
    width: parent ? parent.width : 0
    height: 3 * KitTheme.heightScale
    background: Rectangle { color: KitTheme.entryColor }

    Rectangle {
        color: KitTheme.lightFrameColor
        width: parent.width - 4 * KitTheme.widthScale
        height: 1 * KitTheme.heightScale
        anchors.centerIn: parent
    }
}
