import QtQuick 2.15

// Screenshot state "walktest-empty": the Walk Test window with no samples.
WalkTestShot {
    function show() { open() }
}
