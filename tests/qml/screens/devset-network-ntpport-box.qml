import QtQuick 2.15

// Screenshot state "devset-network-ntpport-box": the box raised by a time
// server port above 65535.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
        dialog.openMessage(dialog, { title: main.settingQML.ttValidPortRange,
                                     message: main.settingQML.mtValidPortRangeMsg })
        boxShot()
    }
}
