import QtQuick 2.15

// Screenshot state "menus_file_open": the File menu open, full mode, Device List tab.
MenuScene {
    menu: "fileMenu"
}
