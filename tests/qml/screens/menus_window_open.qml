import QtQuick 2.15

// Screenshot state "menus_window_open": the Window menu open, full mode, Device List tab.
MenuScene {
    menu: "windowMenu"
}
