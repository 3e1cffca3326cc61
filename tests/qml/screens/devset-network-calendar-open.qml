import QtQuick 2.15

// Screenshot state "devset-network-calendar-open": the daylight-saving start
// date's calendar dropped under its cell.
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
        showTab(1)
        var flick = find(dialog, "flkNetworkTab")
        flick.contentY = flick.contentHeight - flick.height
        find(dialog, "menuCalendarStarDate").open()
        // The pop-up lies in the window overlay: grab the whole window.
        shotItem = null
    }
}
