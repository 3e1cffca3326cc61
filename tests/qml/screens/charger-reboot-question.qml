import QtQuick 2.15

// Screenshot state "charger-reboot-question": Apply on the Network tab of a
// matched charger asks to reboot it (Cancel has the focus).
ChargerScene {
    function show() {
        openWith({ checkExistsMatchingItemInDeviceSetting: true })
        showTab(1)
        dialog.needApplyNetwork = true
        dialog.applyTriggered()
        boxShot()
    }
}
