import QtQuick 2.15

// Screenshot state "monitor-tile-v-simple-wren": the vertical tile of a larger-series receiver in its simple form.
MonitorTileScene {
    document: "CustomVerticalChannel"
    values: ({ isSimple: true, remainBattery: 4 })
}
