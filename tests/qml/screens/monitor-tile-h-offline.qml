import QtQuick 2.15

// Screenshot state "monitor-tile-h-offline": the horizontal tile of a receiver that is powered off: grey texts, empty battery.
MonitorTileScene {
    document: "CustomHorizontalChannel"
    values: ({ devicePowerStatus: false, remainBattery: 0, rxValueA: 0, rxValueB: 0, ledStatus: false })
}
