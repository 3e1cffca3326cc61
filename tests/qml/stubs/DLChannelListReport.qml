import QtQuick 2.15

// Test stand-in for the printable channel list report: a white page of
// 800 x 1150 that never shows on screen (opacity 0). Its page count follows
// the rows of appController.channelListForReport() (30 rows on the first
// page, 42 on each further one); each page draws its number. Every page
// laid out is noted in the controller's call log.
Rectangle {
    id: reportRoot
    objectName: "channelListReportStub"

    property int pageHeight: 1150
    property int currentPage: 0
    property int numberOfPage: 0
    property var model: []

    width: 800
    height: pageHeight
    color: "white"
    opacity: 0

    onCurrentPageChanged: appController._call("DLChannelListReport.page", [currentPage], undefined)

    function collectionDataReport() {
        model = appController.channelListForReport()
        currentPage = 0
        var rows = model.length
        numberOfPage = rows <= 30 ? 1 : Math.ceil((rows - 30) / 42) + 1
    }

    Text {
        anchors.centerIn: parent
        text: "Page " + (reportRoot.currentPage + 1) + " of " + reportRoot.numberOfPage
        font.pixelSize: 40
        color: "black"
    }
}
