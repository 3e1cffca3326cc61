import QtQuick 2.15

// Screenshot state "monitor-tile-v-full-light": the vertical tile in monitor-only mode on the light monitor background.
MonitorTileScene {
    document: "CustomVerticalChannel"
    monitorOnly: true
    background: 1
    values: ({ remainBattery: 2 })
}
