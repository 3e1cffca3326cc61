import QtQuick 2.15

// Screenshot state "fc-deploy-result": the send-result box after a send in
// which one receiver refused its frequency.
CoordinationScene {
    // The box is a window of its own.
    property Item shotItem: tab && tab.sendResultBox ? tab.sendResultBox.contentItem : null
    function prepare() { cannedData() }
    function adjust() {
        appController.sendFrequencyToRealDeviceResultSignal(true)
        appController.sendFrequencyToRealDeviceResultSignal(false)
    }
}
