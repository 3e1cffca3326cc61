import QtQuick 2.15
import "../harness"

// Screenshot state "titlebar": the title bar strip at 1:1 (logo,
// "Spectrall - New Project", the menu headers over its lower row, the three
// window buttons).
MainWindowScene {
    // Several windows name a strip "titleBar": the main window's own is a
    // direct child of its content; the menu headers lie over its lower row,
    // so the picture is that strip of the whole content.
    readonly property Item bar: main ? childNamed(main.contentItem, "titleBar") : null
    property rect shotRect: bar ? Qt.rect(bar.x, bar.y, bar.width, bar.height) : Qt.rect(0, 0, 0, 0)
    function ready() { return bar !== null && bar.width > 0 && bar.height > 0 }
    function show() { showMain() }
}
