import QtQuick 2.15
import "../harness"

// Screenshot state "cableloss-result": 100 m of 5D-2V at 500 MHz, 19.1 dB.
MainWindowScene {
    property var host: null
    shotItem: host ? host.contentItem : null

    function show() {
        appController.returns = { correctFreqByStep: function (v) { return v } }
        showMain()
        host = find(main, "windowCableLossCalculation")
        host.visible = true
        var tool = find(host.contentItem, "idDLCableLossCalculation")
        tool.chooseType(3)
        find(tool, "txtInLengthDetail").text = "100.0"
        find(tool, "txtInFrequencyDetail").text = "500"
        tool.calculate()
    }
}
