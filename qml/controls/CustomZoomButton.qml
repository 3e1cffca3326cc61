import QtQuick 2.15

// A zoom button of the RF scan chart: one step per click, one more every
// hold interval while pressed; leaving the button or the end of a
// receiver's scan stops the repetition.
Rectangle {
    id: zoomButton
    readonly property Setting settingQML: SharedContext.setting

    property alias source: imgZoom.source
    property alias holdTimer: tmHold

    signal step()

    width: 17 * KitTheme.heightScale
    height: width
    color: "transparent"

    Image {
        id: imgZoom
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: zoomArea
        objectName: "maZoom"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: zoomButton.step()
    }

    KitAutoRepeat {
        id: tmHold
        area: zoomArea
        interval: settingQML.mouseHoldInterval
        onStep: zoomButton.step()
    }

    Connections {
        target: appController
        function onUserScanItemFinish(reason) { tmHold.stop() }
    }
}
