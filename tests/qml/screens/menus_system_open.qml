import QtQuick 2.15

// Screenshot state "menus_system_open": the System menu open, full mode, Device List tab.
MenuScene {
    menu: "systemMenu"
}
