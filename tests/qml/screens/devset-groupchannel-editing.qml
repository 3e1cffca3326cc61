import QtQuick 2.15
import QtQuick.Window 2.15

// Screenshot state "devset-groupchannel-editing": a Wren receiver's
// Group/Channel tab with cell 02 of channel 5 being edited.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {
                     getValueGroupChannelCell: function (g, c) {
                         if (g >= 6 || c >= 10)
                             return ""
                         return (520.125 + g * 20 + c * 1.25).toFixed(3) + "_1"
                     }
                 })
        showTab(2)
        Window.window.requestActivate()
        var lv = find(dialog, "lvGroupChannel")
        lv.forceLayout()
        var cell = lv.itemAtIndex(4).columnList[1]
        cell.select()
        cell.startEdit(cell.width - 10, cell.height / 2)
        cell.input.text = "612.3"
        cell.input.cursorPosition = cell.input.text.length
    }
}
