import QtQuick 2.15

// Screenshot state "charger-network-notification-off": the Network tab of a
// charger whose notifications are off (both charge switches OFF and grey).
ChargerScene {
    notificationOn: false

    function show() {
        openWith({})
        showTab(1)
    }
}
