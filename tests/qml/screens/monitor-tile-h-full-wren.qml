import QtQuick 2.15

// Screenshot state "monitor-tile-h-full-wren": the horizontal tile of a larger-series receiver, full form, levels mid-scale, a held AF peak.
MonitorTileScene {
    document: "CustomHorizontalChannel"
}
