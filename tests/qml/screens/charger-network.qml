import QtQuick 2.15

// Screenshot state "charger-network": the Network tab of one charger with
// notifications, the time server and daylight saving on.
ChargerScene {
    function show() {
        openWith({})
        showTab(1)
    }
}
