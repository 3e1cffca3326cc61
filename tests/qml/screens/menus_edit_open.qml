import QtQuick 2.15

// Screenshot state "menus_edit_open": the Edit menu open, full mode, Device List tab.
MenuScene {
    menu: "editMenu"
}
