import QtQuick 2.15

// Screenshot state "rfscan-idle-data": the RF Scan window, idle, with two
// receivers' spectrum, their band bars and the threshold line at -85 dBm.
RfScanShot {
    function show() { loadScan() }
}
