import QtQuick 2.15

// Screenshot state "devset-system-groupmenu-open": RX1's group menu of a
// Wren receiver, open below its button.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        var button = find(dialog, "btnGroupS")
        button.triggered()
        // The pop-up lies in the window overlay: grab the whole window.
        shotItem = null
    }
}
