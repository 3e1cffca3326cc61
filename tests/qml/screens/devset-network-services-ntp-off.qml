import QtQuick 2.15

// Screenshot state "devset-network-services-ntp-off": the services rows with
// the time server switched off (its rows grey).
DevsetScene {
    ntpOn: false
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
    }
}
