import QtQuick 2.15

// Stand-in for the printable channel list report page until its own document
// is built; compiled into the program only while qml/DLChannelListReport.qml
// does not exist. An empty page: one page, nothing on it.
Rectangle {
    property int pageHeight: 1150
    property int currentPage: 0
    property int numberOfPage: 0

    function collectionDataReport() {
        currentPage = 0
        numberOfPage = 1
    }

    width: 800
    height: pageHeight
    color: "white"
    opacity: 0
}
