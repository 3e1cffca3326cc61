import QtQuick 2.15

// Screenshot state "walktest-collapsed": the window folded to its title bar.
WalkTestShot {
    function show() {
        open()
        window.toggleMinimized()
    }
}
