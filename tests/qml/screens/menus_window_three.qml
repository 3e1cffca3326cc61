import QtQuick 2.15

// Screenshot state "menus_window_three": the Window menu with three names.
MenuScene {
    menu: "windowMenu"
    windows: ["windowName_Tags", "windowName_FrequencyPlan"]
}
