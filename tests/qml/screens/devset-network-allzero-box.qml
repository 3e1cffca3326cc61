import QtQuick 2.15

// Screenshot state "devset-network-allzero-box": the box raised by an IP
// address of four zeros.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
        dialog.openMessage(dialog, { title: settingQMLTexts().ttValidIPAddress,
                                     message: settingQMLTexts().mtValidIpAddressMsg })
        boxShot()
    }
    function settingQMLTexts() {
        return main.settingQML
    }
}
