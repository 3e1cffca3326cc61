import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// A drop-down menu of the menu bar, or a submenu of one of its entries.
// currentIndexPlus is the number of the highlighted entry, -1 for none; every
// opening starts with none highlighted. Size, look and closing (Escape, a
// press outside) are the toolkit's defaults.
//
// The menu is drawn in a top-level window of its own, as large as the menu
// and shown while it is open, so that it stands above every window of the
// program (Unsynced Devices, the dialogs), not only above the main window.
// It drops at (dropX, dropY) of anchorItem.
Menu {
    id: customMenu

    property int currentIndexPlus: -1
    property Item anchorItem: null
    property real dropX: 0
    property real dropY: 0

    readonly property Window menuWindow: Window {
        flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
        color: KitTheme.entryColor
        width: Math.max(1, customMenu.implicitWidth)
        height: Math.max(1, customMenu.implicitHeight)
        visible: false
    }

    parent: menuWindow.contentItem
    x: 0
    y: 0

    // Puts the menu's window at the drop point on the screen.
    function place() {
        if (!anchorItem)
            return
        var p = anchorItem.mapToGlobal(dropX, dropY)
        menuWindow.x = Math.round(p.x)
        menuWindow.y = Math.round(p.y)
    }

    onAboutToShow: {
        currentIndexPlus = -1
        place()
        menuWindow.visible = true
        menuWindow.raise()
    }
    // A header that moves while its menu is open (the bar laid out again
    // for a new language) takes the menu along.
    Connections {
        target: customMenu.visible ? customMenu.anchorItem : null
        function onXChanged() { customMenu.place() }
        function onYChanged() { customMenu.place() }
    }
    onOpened: currentIndexPlus = -1
    onClosed: menuWindow.visible = false
}
