import QtQuick 2.15
import QtQuick.Controls 2.15

// One title of the menu bar. It takes its hover colour under the pointer and
// opens its menu (dropping down under it) on a click. A header switched off
// in limit mode is dimmed and takes no pointer input.
Rectangle {
    id: menuHeaderRoot

    property alias title: txtTitle.text
    property color hoverColor: KitTheme.hoverColor
    // Switched off while limit mode is on.
    property bool offInLimitMode: false
    property bool isLimitMode: false
    // Whether a click clears the menu's highlight before opening it.
    property bool resetIndexOnClick: true
    property CustomMenu menu: null
    // The width the bar gives the title; the header grows when its title
    // (in a longer language) needs more, so that titles never run together.
    property real minimumWidth: 0
    readonly property real titlePadding: 8 * KitTheme.widthScale

    width: Math.max(minimumWidth, txtTitle.implicitWidth + titlePadding)
    color: "transparent"
    enabled: !(offInLimitMode && isLimitMode)

    KitLabel {
        id: txtTitle
        objectName: "txtTitle"
        font.pixelSize: fontSizeHeaderMenu
        anchors.centerIn: parent
        opacity: menuHeaderRoot.offInLimitMode && menuHeaderRoot.isLimitMode ? 0.3 : 1
    }

    // The menu stands in a window of its own: a press anywhere in the main
    // window while it is open closes it, as a press outside a menu does.
    Popup {
        id: pressCatcher
        objectName: "menuPressCatcher"
        parent: Overlay.overlay
        width: 0
        height: 0
        modal: false
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: null
        onClosed: if (menuHeaderRoot.menu) menuHeaderRoot.menu.close()
    }

    Connections {
        target: menuHeaderRoot.menu
        function onOpened() { pressCatcher.open() }
        function onClosed() { pressCatcher.close() }
    }

    MouseArea {
        id: headerArea
        objectName: "headerArea"
        anchors.fill: parent
        hoverEnabled: !(menuHeaderRoot.offInLimitMode && menuHeaderRoot.isLimitMode)
        onEntered: menuHeaderRoot.color = menuHeaderRoot.hoverColor
        onExited: menuHeaderRoot.color = "transparent"
        onClicked: {
            if (menuHeaderRoot.menu === null)
                return
            if (menuHeaderRoot.resetIndexOnClick)
                menuHeaderRoot.menu.currentIndexPlus = -1
            menuHeaderRoot.menu.open()
        }
    }
}
