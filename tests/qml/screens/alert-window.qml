import QtQuick 2.15
import ".."

// Screenshot state "alert-window": the Alert window with a few alert lines,
// newest first, the longer ones wrapped inside the list.
MonitorTestScope {
    id: scene

    width: 450
    height: 350
    property var alert: null

    Component.onCompleted: {
        alert = create("DLWarningIndicator")
        // Lines as the controller words them: model, ID, receiver (or
        // charger and port) numbers, the alert's own text in the interface
        // language, level; the longest wraps.
        var alertText = function (text) { return qsTranslate("MonitorLog", text) }
        var lines = [
            "KLV-Q7740, 1, 1" + alertText(", %1 Remaining battery is %2 bar or less").arg("Vocal 1").arg("1") + ", [INFO]",
            "KLV-QD6630, 3, 2" + alertText(", %1 RSSI is %2 dBm or less").arg("Guitar").arg("-80") + ", [INFO]",
            "KLV-QD6630, 4, 1" + alertText(", %1 Tx mute on").arg("Host") + ", [INFO]",
            "KLV-PWR6N, 5, 0, 3" + alertText(", Charge error") + ", [INFO]",
            "KLV-Q7740, 2, 2" + alertText(", %1 Receiver mute because monitor mode is in use").arg("Vocal 2") + ", [INFO]",
            "KLV-Q7740, 2, 1" + alertText(", %1 AF overload").arg("Vocal 2") + ", [NOTICE]"
        ]
        for (var i = 0; i < lines.length; ++i)
            appController.alertWarningChanged(lines[i])
    }
}
