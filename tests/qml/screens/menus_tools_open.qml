import QtQuick 2.15

// Screenshot state "menus_tools_open": the Tools menu open, full mode, Frequency Coordination tab.
MenuScene {
    menu: "toolsMenu"
    tab: 1
}
