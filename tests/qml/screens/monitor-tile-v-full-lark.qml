import QtQuick 2.15

// Screenshot state "monitor-tile-v-full-lark": the vertical tile of a smaller-series receiver, full form, microphone-level scale.
MonitorTileScene {
    document: "CustomVerticalChannel"
    values: ({ modelName: "KLV-QD6630", bandName: "-B", groupNum: "3", micLine: 0, audioMute: 1 })
}
