import QtQuick 2.15
import Spectrall.Test 1.0

// Screenshot scenes of the channel list report: one page of a report of
// 60 channels with a filled-in project, grabbed as the menu bar grabs it.
MainWindowScene {
    property int page: 0
    property var report: null
    shotItem: report

    function show() {
        var rows = []
        for (var i = 0; i < 60; ++i)
            rows.push(ToolWindowsRecords.channel({
                modelName: i % 3 === 0 ? "KLV-QD6630" : "KLV-Q7740", bandName: i % 3 === 0 ? "B2" : "B1",
                networkDeviceID: 1 + Math.floor(i / 4), channelName: "Channel " + (i + 1),
                frequency: i === 5 ? -1 : 470.125 + i * 0.375, group: String(1 + i % 4), channel: String(1 + i % 8),
                inclusionGroup: i % 5 === 0 ? "-1" : "Stage " + (1 + i % 2) }))
        appController.returns = { channelListForReport: rows }
        showMain()
        appController.ProjectPropertiesRunning = {
            projectname: "Summer Gala", venuename: "Harbour Concert Hall", venuestreetaddress: "12 Quay Street",
            venuephone: "+1 555 0100", venuefax: "", venueemail: "office@harbourhall.example",
            notes: "Load-in from 8 am. Two spare receivers in the rack behind stage left; keep channel 12 free for the backup.",
            pocname: "Alex Rivera", pocaddress: "4 Mill Lane", pocphone1: "+1 555 0111", pocphone2: "+1 555 0112",
            pocfax: "", pocemail: "alex.rivera@production.example" }
        // Laid out as a PDF report lays it out.
        report = find(main, "customMenuBar").reportPage()
        report.visible = true
        report.collectionDataReport()
        report.currentPage = page
    }
}
