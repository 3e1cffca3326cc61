import QtQuick 2.15
import "../harness"
import "qrc:/"

// A screenshot scene of the menu bar in the real main window with the fake
// controller. show() puts the named state up: menu is the header to click
// (empty for none), submenuEntry the entry hovered to open its submenu, tab
// the tab shown, limit/onlyMonitor the modes, windows the windows open
// besides (names of the program's shared window-name texts, such as
// "windowName_Tags"), listed in the Window menu as the program names them.
MainWindowScene {
    id: scene

    property string menu: ""
    property string submenuEntry: ""
    property int tab: 0
    property bool limit: false
    property bool onlyMonitor: false
    property var windows: []
    // The menus are windows of their own over the main window: the picture
    // is taken from the screen.
    property bool shotLayers: true

    function show() {
        appController._setModes(limit, onlyMonitor)
        showMain()
        find(main, "tab").currentIndex = tab
        var texts = SharedContext.setting
        for (var i = 0; i < windows.length; ++i)
            appController.openNewWindows(texts[windows[i]])
        if (menu === "")
            return
        var header = find(main, menu)
        header.menu.currentIndexPlus = -1
        header.menu.open()
        if (submenuEntry === "")
            return
        for (var j = 0; j < header.menu.count; ++j) {
            var entry = header.menu.itemAt(j)
            if (entry.objectName === submenuEntry)
                header.menu.currentIndexPlus = entry.indexMenuItem
        }
    }
}
