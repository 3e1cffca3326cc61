import QtQuick 2.15

// The channel list of the Frequency Coordination tab (first version: the
// members the tab reads; the rows come next).
Rectangle {
    id: recContent
    objectName: "recContent"

    property bool flagEdittingFreq: false
    property bool isDlgMsgShowing: false

    color: "#212c33"

    function refreshProject() {
    }
}
