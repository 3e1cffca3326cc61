import QtQuick 2.15

// Screenshot state "devset-network-static": the Network tab of one receiver
// in Static mode (192.168.0.10 / 255.255.255.0 / 192.168.0.1).
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
    }
}
