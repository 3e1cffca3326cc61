import QtQuick 2.15
import QtQuick.Controls 2.15

// A one-entry menu of a group panel ("Group", "Delete group"): a white
// strip whose entry darkens under the pointer. The panel opens it and answers
// chosen().
Menu {
    id: actionMenu

    property alias entryText: entryButton.text
    property string entryObjectName: ""
    property real entryWidth: 75 * KitTheme.widthScale

    signal chosen()

    x: 100
    y: 100
    width: entryWidth
    height: baseSmallRowHeight
    background: Rectangle { color: KitTheme.entryColor; radius: 3 * KitTheme.widthScale }

    MenuItem {
        width: actionMenu.entryWidth
        height: baseSmallRowHeight
        contentItem: KitMenuEntry {
            id: entryButton
            objectName: actionMenu.entryObjectName
            width: actionMenu.entryWidth
            height: baseSmallRowHeight
            hoverVeil: true
            onClicked: actionMenu.chosen()
        }
    }
}
