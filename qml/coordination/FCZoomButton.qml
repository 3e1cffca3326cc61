import QtQuick 2.15

// A zoom button of the coordination chart: one step per click, one more every hold
// interval while pressed.
Rectangle {
    id: zoomButton

    property alias source: imgZoom.source
    property alias imageObjectName: imgZoom.objectName
    property alias areaObjectName: maZoom.objectName

    signal step()

    width: 17 * heightScale
    height: 17 * heightScale
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 5 * heightScale
    color: "transparent"

    Image {
        id: imgZoom
        anchors.fill: parent
        mipmap: true
        fillMode: Image.PreserveAspectFit

        Timer {
            id: tmHold
            interval: settingQML.mouseHoldInterval
            repeat: true
            running: false
            onTriggered: zoomButton.step()
        }

        MouseArea {
            id: maZoom
            anchors.fill: parent
            onPressed: tmHold.start()
            onReleased: tmHold.stop()
            onCanceled: tmHold.stop()
            onClicked: {
                forceActiveFocus()
                zoomButton.step()
            }
        }
    }
}
