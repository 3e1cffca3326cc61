import QtQuick 2.15
import ".."

// Screenshot state "alert-window": the Alert window with a few alert lines,
// newest first, one of them wider than the window (horizontal scroll bar).
MonitorTestScope {
    id: scene

    width: 450
    height: 350
    property var alert: null

    Component.onCompleted: {
        alert = create("DLWarningIndicator")
        var lines = [
            "2026/12/17 17:02:11 Vocal 1 (KLV-Q7740) Remaining battery is 1 bar or less",
            "2026/12/17 17:03:40 Guitar (KLV-QD6630) RF signal is low",
            "2026/12/17 17:04:02 Host (KLV-QD6630) Tx muted",
            "2026/12/17 17:05:17 Rack A (KLV-PWR6N) Port 03: charging error, please take the transmitter out and put it back",
            "2026/12/17 17:06:29 Vocal 2 (KLV-Q7740) Audio overload"
        ]
        for (var i = 0; i < lines.length; ++i)
            appController.alertWarningChanged(lines[i])
    }
}
