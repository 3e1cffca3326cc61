import QtQuick 2.15

// Screenshot state "devset-close-confirm": the question shown when the
// dialog is closed with unapplied changes.
DevsetScene {
    function show() {
        openWith("KLV-QD6630", {})
        dialog.needApplyTx = true
        dialog.onCloing()
        boxShot()
    }
}
