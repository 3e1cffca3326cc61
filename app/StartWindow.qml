import QtQuick 2.15
import QtQuick.Window 2.15

// Window shown while the main window of the application is not yet built.
// It starts the controller the way the splash does: after a short pause the
// backend is built; when it reports that it has finished, the main window is
// announced.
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

    Connections {
        target: appController
        function onInitializationFinished() {
            if (appController.getFinishedInitialization())
                appController.startDisplayMainwindow()
        }
    }

    Timer {
        interval: 500
        running: true
        repeat: false
        onTriggered: appController.initAppcontroller()
    }
}
