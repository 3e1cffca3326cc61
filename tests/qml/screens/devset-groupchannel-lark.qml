import QtQuick 2.15

// Screenshot state "devset-groupchannel-lark": the Group/Channel tab of a
// Lark receiver: 17 read-only group columns BA ... B6 and no enable row.
DevsetScene {
    function show() {
        openWith("KLV-QD6630", {
                     getValueGroupChannelCell: function (g, c) {
                         if (c >= 24 || (g * 3 + c) % 11 === 10)
                             return ""
                         return (470.125 + g * 13.5 + c * 0.5).toFixed(3) + "_1"
                     }
                 })
        showTab(2)
    }
}
