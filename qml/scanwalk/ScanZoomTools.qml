import QtQuick 2.15

// A zoom group under a scan chart: zoom out, zoom in, the zoom in percent
// and the picture of the axis it works on (at the right, or with
// imageLeading at the left). The objects are named for findChild
// "recZoomOut", "recZoomIn" and "zoomPercent", each followed by objectNameSuffix.
Row {
    id: zoomTools

    property real value: 0
    property url directionSource: "qrc:/resource/Zoom_Direct.png"
    property bool imageLeading: false
    property bool mipmapImage: false
    // A percent text of a width of its own is clipped and right-aligned.
    property real percentWidth: -1
    property string objectNameSuffix: ""

    signal zoomOut()
    signal zoomIn()

    height: 17 * KitTheme.heightScale
    spacing: 3 * KitTheme.widthScale

    Image {
        visible: zoomTools.imageLeading
        width: 17 * KitTheme.heightScale
        height: width
        fillMode: Image.PreserveAspectFit
        mipmap: zoomTools.mipmapImage
        source: zoomTools.directionSource
    }
    CustomZoomButton {
        objectName: "recZoomOut" + zoomTools.objectNameSuffix
        source: "qrc:/resource/Zoom_Out.png"
        onStep: zoomTools.zoomOut()
    }
    CustomZoomButton {
        objectName: "recZoomIn" + zoomTools.objectNameSuffix
        source: "qrc:/resource/Zoom_In.png"
        onStep: zoomTools.zoomIn()
    }
    Text {
        objectName: "zoomPercent" + zoomTools.objectNameSuffix
        width: zoomTools.percentWidth >= 0 ? zoomTools.percentWidth : implicitWidth
        height: 17 * KitTheme.heightScale
        clip: zoomTools.percentWidth >= 0
        color: KitTheme.baseTextColor
        font.pixelSize: 17
        horizontalAlignment: zoomTools.percentWidth >= 0 ? Text.AlignRight : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: zoomTools.value + " %"
    }
    Image {
        visible: !zoomTools.imageLeading
        width: 17 * KitTheme.heightScale
        height: width
        fillMode: Image.PreserveAspectFit
        mipmap: zoomTools.mipmapImage
        source: zoomTools.directionSource
    }
}
