import QtQuick 2.15

// Screenshot state "monitor-charger-v-bays": the vertical charger panel of a primary charger with four bays, one per state.
MonitorChargerScene {
    document: "CustomMonitorBatteryCharger"
}
