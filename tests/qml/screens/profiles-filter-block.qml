import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-filter-block": a library band with its filter
// values, channel spacing and two ticked inter-modulation orders on the
// Filter/Intermodulation tab.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        var band = appController.pfLib[1].models[0].bands[0]
        band.filterType = 1
        band.filterStart.moreRobust = -4
        band.filterStart.standard = -3
        band.filterStart.moreFrequency = -2
        band.filterEnd.moreRobust = 4
        band.filterEnd.standard = 3
        band.filterEnd.moreFrequency = 2
        band.channelSpacing.moreRobust = 400
        band.channelSpacing.standard = 300
        band.channelSpacing.moreFrequency = 250
        var rows = band.intermodulationSpacing
        rows[0].checked = true
        rows[0].moreRobust = 150
        rows[0].standard = 100
        rows[0].moreFrequency = 75
        rows[4].checked = true
        rows[4].moreRobust = 90
        // The block takes the band's values when it is built.
        menuEditor.pageReload()
        find(menuEditor, "bar").currentIndex = 1
    }
}
