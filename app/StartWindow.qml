import QtQuick 2.15
import QtQuick.Window 2.15

// Window shown while the main window of the application is not yet built.
Window {
    id: root
    width: 640
    height: 400
    visible: true
    title: qsTr("Spectrall")

    Text {
        objectName: "titleText"
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: 32
    }
}
