import QtQuick 2.15

// Screenshot state "fc-modelband-picker": the Model(Band) legend open and a
// name colour being picked (the picker drawn beside the legend).
CoordinationScene {
    function prepare() { cannedData() }
    function adjust() {
        find(tab, "imgModelBandTitle").clicked(null)
        var picker = host.colorWindowTags
        find(tab, "recModelBandNameContentColor").children[0].clicked(null)
        picker.colorMain = "#e91e63"
        // Inside the program the picker fills its own small window; here it
        // is drawn beside the legend at that window's size.
        picker.anchors.fill = undefined
        picker.width = 270
        picker.height = 505
        picker.parent = host
        picker.x = 700
        picker.y = 300
        picker.z = 10
        picker.visible = true
    }
}
