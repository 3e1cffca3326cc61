import QtQuick 2.15
import QtQuick.Window 2.15

// Screenshot state "devset-groupchannel-wren": the Group/Channel tab of a
// Wren receiver: frequencies in all three bands and some empty cells, groups
// 3, 6 and 9 switched off, rows 7 to 9 selected and cell 04 of channel 3
// focused.
DevsetScene {
    function show() {
        var bases = [482.125, 585.5, 612.25, 530.75, 588.0, 640.5, 501.375, 689.875, 575.125, 599.0]
        openWith("KLV-Q7740", {
                     getValueGroupChannelCell: function (g, c) {
                         if (g >= 10 || c >= 16 || (g + c) % 7 === 6)
                             return ""
                         return (bases[g] + c * 0.625).toFixed(3) + "_1"
                     },
                     getEnableValueChannel: function (g) { return g % 3 !== 2 }
                 })
        showTab(2)
        Window.window.requestActivate()
        var lv = find(dialog, "lvGroupChannel")
        lv.forceLayout()
        lv.itemAtIndex(2).columnList[3].select()
        dialog.channelIndexArray = "6:7:8:"
        dialog.indexFirstShift = 6
    }
}
