import QtQuick 2.15

// Screenshot state "devset-network-services": the services rows of one Wren
// unit with notifications, the time server and daylight saving on.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
    }
}
