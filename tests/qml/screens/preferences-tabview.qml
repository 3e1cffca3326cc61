import QtQuick 2.15
import "qrc:/"

// Screenshot state "preferences-tabview": the preferences tab view with its
// four (empty) pages, at the width of the preferences window.
Rectangle {
    property real widthScale: 1
    property real heightScale: 1
    property color baseTextColor: "white"
    property int normalFontSize: 11

    width: 710
    height: 400
    color: "#3D474C"

    QtObject {
        id: windowPreferencesScreen
        property real width: 710
    }

    CustomTabViewPreferencesScreen {
        anchors.fill: parent
    }
}
