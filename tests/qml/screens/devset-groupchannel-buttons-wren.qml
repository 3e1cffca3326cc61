import QtQuick 2.15

// Screenshot state "devset-groupchannel-buttons-wren": the Group/Channel tab
// of a Wren receiver with its bottom row Import, Export, Reset, Apply, Close
// (Apply enabled after a Reset).
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(2)
        dialog.needApplyGroupChannel = true
    }
}
