import QtQuick 2.15

// Screenshot state "fc-freqcheck-busy": a frequency check running (busy
// indicator above Freq Check).
CoordinationScene {
    function prepare() { cannedData() }
    function adjust() { tab.startFrequencyCheck() }
}
