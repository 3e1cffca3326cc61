import QtQuick 2.15

// Frame of a help window: a title bar "Help" that drags the window and a
// close icon that hides it, above an empty body. The window it sits in is
// handed in as hostWindow; without one the frame moves and hides nothing.
Rectangle {
    id: recHelp
    readonly property Setting settingQML: SharedContext.setting

    property var hostWindow: null

    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    function changeTranslator() {
        appController.retranslate()
    }

    DLWindowTitleBar {
        id: titleBar
        hostWindow: recHelp.hostWindow
        dragAreaObjectName: "dragArea"
        txtHeaderTitle.text: settingQML.windowName_Help
        width: recHelp.width
        radius: recHelp.radius
        systemDrawsTitle: false
        squareCloseIcon: false
        closeObjectName: "imgHelpCloseButton"
        onCloseClicked: {
            if (recHelp.hostWindow)
                recHelp.hostWindow.visible = false
        }
    }
}
