import QtQuick 2.15

// Screenshot state "monitor-charger-h-bays-light": the horizontal charger panel in monitor-only mode on the light background.
MonitorChargerScene {
    document: "CustomHorizontalBatteryCharger"
    monitorOnly: true
    background: 1
}
