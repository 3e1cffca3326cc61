import QtQuick 2.15

// Screenshot state "charger-close-confirm": the question shown when the
// dialog is closed with unapplied changes.
ChargerScene {
    function show() {
        openWith({})
        dialog.needApplySystem = true
        dialog.onClosing()
        boxShot()
    }
}
