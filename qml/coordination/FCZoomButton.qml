import QtQuick 2.15

// A zoom button of the coordination chart: one step per click, one more every hold
// interval while pressed.
Rectangle {
    id: zoomButton
    readonly property Setting settingQML: SharedContext.setting

    property alias source: imgZoom.source
    property alias imageObjectName: imgZoom.objectName
    property alias areaObjectName: imgZoom.areaObjectName
    property alias accessibleName: imgZoom.accessibleName

    signal step()

    width: 17 * KitTheme.heightScale
    height: 17 * KitTheme.heightScale
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 5 * KitTheme.heightScale
    color: "transparent"

    KitPictureButton {
        id: imgZoom
        anchors.fill: parent
        mipmap: true
        fillMode: Image.PreserveAspectFit
        onClicked: {
            area.forceActiveFocus()
            zoomButton.step()
        }

        // Released or taken away: the repetition ends.
        KitAutoRepeat {
            id: tmHold
            area: imgZoom.area
            stopsOnExit: false
            interval: settingQML.mouseHoldInterval
            onStep: zoomButton.step()
        }
    }
}
