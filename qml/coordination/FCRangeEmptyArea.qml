import QtQuick 2.15

// The part of a range list below its last row: a click of either button
// there emits clicked (the list then clears its selection).
Rectangle {
    id: rangeEmptyArea

    signal clicked()

    color: "transparent"

    MouseArea {
        objectName: "maEmptyArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: rangeEmptyArea.clicked()
    }
}
