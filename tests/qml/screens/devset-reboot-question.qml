import QtQuick 2.15

// Screenshot state "devset-reboot-question": Apply on the Network tab of a
// matched receiver asks to reboot it (Cancel has the focus).
DevsetScene {
    function show() {
        openWith("KLV-Q7740", { checkExistsMatchingItemInDeviceSetting: true })
        showTab(1)
        dialog.needApplyNetwork = true
        dialog.applyTriggered()
        boxShot()
    }
}
