import QtQuick 2.15

// Screenshot state "devset-network-two-devices": two devices edited at once;
// the Network tab button is dimmed (shown here through the page itself): the
// Device ID, mode and address rows are locked and grey.
DevsetScene {
    ids: "5:6:"
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
    }
}
