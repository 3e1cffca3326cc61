import QtQuick 2.15

// Repeats a step while a pointer area is held down. The press starts it
// (with afterHold, the press-and-hold); the release and a cancelled press
// stop it, and so does the pointer leaving the area unless stopsOnExit is
// off; with resumesOnEntry a pointer that comes back while still pressed
// starts it again. The click itself stays the area's: this only adds the
// steps that follow while the button is held.
Timer {
    id: kitAutoRepeat
    readonly property Setting settingQML: SharedContext.setting

    // The pointer area that is held.
    property MouseArea area: null
    property bool afterHold: false
    property bool stopsOnExit: true
    property bool resumesOnEntry: false

    // One more step, every interval while held.
    signal step()

    interval: settingQML.intervalSpeed
    repeat: true
    onTriggered: step()

    property Connections follow: Connections {
        target: kitAutoRepeat.area
        function onPressed(mouse) {
            if (!kitAutoRepeat.afterHold)
                kitAutoRepeat.start()
        }
        // Released, cancelled or taken away: the press is over.
        function onPressedChanged() {
            if (!kitAutoRepeat.area.pressed)
                kitAutoRepeat.stop()
        }
        function onExited() {
            if (kitAutoRepeat.stopsOnExit)
                kitAutoRepeat.stop()
        }
        function onEntered() {
            if (kitAutoRepeat.resumesOnEntry && kitAutoRepeat.area.pressed)
                kitAutoRepeat.start()
        }
    }
    // Only with afterHold: a pointer area heard at its press-and-hold gives
    // no click on that press's release.
    property Connections followHold: Connections {
        target: kitAutoRepeat.afterHold ? kitAutoRepeat.area : null
        function onPressAndHold(mouse) { kitAutoRepeat.start() }
    }
}
