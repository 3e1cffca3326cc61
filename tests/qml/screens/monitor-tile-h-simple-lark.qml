import QtQuick 2.15

// Screenshot state "monitor-tile-h-simple-lark": the horizontal tile of a smaller-series receiver in its simple form.
MonitorTileScene {
    document: "CustomHorizontalChannel"
    values: ({ modelName: "KLV-QD6630", bandName: "-B", groupNum: "12", isSimple: true, rxValueA: 6, rxValueB: 9, antSelected: 2 })
}
