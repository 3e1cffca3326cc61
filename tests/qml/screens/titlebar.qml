import QtQuick 2.15
import "../harness"

// Screenshot state "titlebar": the title bar strip at 1:1 (logo,
// "Spectrall - New Project", the menu headers over its lower row, the three
// window buttons).
MainWindowScene {
    shotItem: main ? find(main, "titleBar") : null
    function show() { showMain() }
}
