import QtQuick 2.15

// Screenshot state "menus_help_open": the Help menu open, full mode, Device List tab.
MenuScene {
    menu: "helpMenu"
}
