import QtQuick 2.15

// Screenshot state "monitor-meter-strips": every level strip and peak
// picture of the meters side by side, twice their size, one family a row
// (RF of the larger series, RF of the smaller series, AF, AF peaks).
Rectangle {
    id: scene

    readonly property int zoom: 2
    readonly property var families: [
        { prefix: "audio_meter_rf_", first: 0, last: 13, w: 13, h: 104 },
        { prefix: "audio_meter_rf_Lark_", first: 0, last: 12, w: 13, h: 96 },
        { prefix: "audio_rx_meter_", first: 0, last: 16, w: 12, h: 96 },
        { prefix: "audio_rx_peak_", first: 1, last: 16, w: 12, h: 96 }
    ]

    width: column.width + 20
    height: column.height + 20
    color: "#31404c"

    Column {
        id: column
        x: 10
        y: 10
        spacing: 10

        Repeater {
            model: scene.families
            Row {
                property var family: modelData
                spacing: 6
                Repeater {
                    model: family.last - family.first + 1
                    Image {
                        width: family.w * scene.zoom
                        height: family.h * scene.zoom
                        smooth: false
                        source: "qrc:/resource/" + family.prefix + (family.first + index) + ".png"
                    }
                }
            }
        }
    }
}
