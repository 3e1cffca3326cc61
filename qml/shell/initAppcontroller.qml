import QtQuick 2.15

// Loaded by the splash once its picture is shown: has the controller build
// the backend. The controller announces the end with initializationFinished,
// which the splash handles inside this call.
Item {
    Connections {
        target: appController
    }

    Component.onCompleted: {
        console.log("initAppcontroller Component.onCompleted")
        appController.initAppcontroller()
    }
}
