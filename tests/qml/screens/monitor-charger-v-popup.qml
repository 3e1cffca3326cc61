import QtQuick 2.15

// Screenshot state "monitor-charger-v-popup": the vertical charger panel with its network pop-up open at its right.
MonitorChargerScene {
    document: "CustomMonitorBatteryCharger"
    popup: true
}
