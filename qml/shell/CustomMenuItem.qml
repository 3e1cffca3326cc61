import QtQuick 2.15
import QtQuick.Controls 2.15

// One entry of the menu bar's menus. The toolkit's own label stays empty: the
// entry draws its label from textNew. The highlight follows the menu's
// currentIndexPlus (bound by the declaring menu to currentIndexOfMenu): the
// entry whose indexMenuItem equals it is coloured.
//
// The entry's pointer area fills it: entering sets the holding menu's
// currentIndexPlus to indexMenuItem, a click emits clickedEntry() (the area
// takes the click, so the toolkit never closes the menu by itself: the
// handler closes the menus). An entry with a ownSubMenu opens it when it becomes
// the highlighted entry or is clicked, and closes it when another entry of
// the same menu is highlighted. A disabled entry takes neither hover nor
// clicks.
MenuItem {
    id: customMenuItemRoot

    property string textNew: ""
    property color textColor: KitTheme.listTextColor
    property color recBaseColor: KitTheme.entryColor
    property color recHoverColor: KitTheme.menuHoverColor
    property bool imgSubVisible: false
    property int indexMenuItem: -1
    property int currentIndexOfMenu: -1
    property bool enabledText: true
    // The submenu this entry opens at its right edge, if any.
    property Menu ownSubMenu: null

    signal clickedEntry()

    text: ""

    onCurrentIndexOfMenuChanged: {
        if (ownSubMenu === null)
            return
        if (currentIndexOfMenu == indexMenuItem) {
            ownSubMenu.currentIndexPlus = -1
            ownSubMenu.open()
        } else {
            ownSubMenu.close()
        }
    }

    // A submenu stands in a window of its own: it closes with its menu.
    Connections {
        target: customMenuItemRoot.ownSubMenu !== null ? customMenuItemRoot.menu : null
        function onClosed() { customMenuItemRoot.ownSubMenu.close() }
    }

    Text {
        id: txtLabel
        objectName: "txtLabel"
        z: 1
        text: customMenuItemRoot.textNew
        color: customMenuItemRoot.textColor
        font.pixelSize: fontSizeHeaderMenu
        x: 10 * KitTheme.widthScale
        anchors.verticalCenter: parent.verticalCenter
        opacity: customMenuItemRoot.enabledText ? 1 : 0.3
    }

    Image {
        id: imgSub
        objectName: "imgSub"
        z: 1
        source: "qrc:/resource/PlayIcon.png"
        width: 8 * KitTheme.widthScale
        height: 8 * KitTheme.heightScale
        fillMode: Image.PreserveAspectFit
        x: customMenuItemRoot.width - width - 8 * KitTheme.widthScale
        y: (customMenuItemRoot.height - height) / 2
        visible: customMenuItemRoot.imgSubVisible
    }

    // Drawn over the toolkit's own background, which keeps the item's size.
    Rectangle {
        id: recBackground
        objectName: "recBackground"
        z: 0
        anchors.fill: parent
        color: customMenuItemRoot.currentIndexOfMenu === customMenuItemRoot.indexMenuItem
               ? customMenuItemRoot.recHoverColor : customMenuItemRoot.recBaseColor
    }

    MouseArea {
        id: entryArea
        objectName: "entryArea"
        z: 2
        anchors.fill: parent
        // Only while the menu is open: a menu's window shown again where the
        // pointer last left it highlights nothing until the pointer moves.
        hoverEnabled: customMenuItemRoot.menu !== null && customMenuItemRoot.menu.opened
        onEntered: {
            if (customMenuItemRoot.menu)
                customMenuItemRoot.menu.currentIndexPlus = customMenuItemRoot.indexMenuItem
        }
        onClicked: {
            if (customMenuItemRoot.ownSubMenu !== null) {
                customMenuItemRoot.ownSubMenu.currentIndexPlus = -1
                customMenuItemRoot.ownSubMenu.open()
            }
            customMenuItemRoot.clickedEntry()
        }
    }
}
