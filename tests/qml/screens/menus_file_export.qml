import QtQuick 2.15

// Screenshot state "menus_file_export": File > Export open, Frequency Coordination tab (Channel List Report enabled).
MenuScene {
    menu: "fileMenu"
    submenuEntry: "cusExport"
    tab: 1
}
