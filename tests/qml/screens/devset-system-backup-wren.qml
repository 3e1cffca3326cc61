import QtQuick 2.15

// Screenshot state "devset-system-backup-wren": a Wren receiver whose RX1
// backup frequency is on (490.625 MHz, group 03, channel 05).
DevsetScene {
    backupOn: true
    function show() {
        openWith("KLV-Q7740", {})
    }
}
