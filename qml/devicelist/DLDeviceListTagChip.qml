import QtQuick 2.15

// A tag on a unit or channel row of the Device List: its colour, its name
// and, while the pointer is over it, the cross that removes it.
Item {
    id: tagChip

    property string tagName: ""
    property color tagColor: "transparent"
    // The names of the inner parts for findChild (they differ between the
    // unit and the channel rows).
    property string textObjectName: ""
    property string areaObjectName: ""
    property string removeImageObjectName: ""
    property string removeAreaObjectName: ""

    // The cross was clicked.
    signal removeClicked()

    width: recTagChip.width

    Rectangle {
        id: recTagChip
        height: 18 * heightScale
        anchors.verticalCenter: parent.verticalCenter
        radius: 2 * widthScale
        color: tagChip.tagColor
        width: recTagChipColour.width + txtTagChip.width + 20 * widthScale

        Rectangle {
            id: recTagChipColour
            z: 1
            x: recTagChip.radius
            width: recTagChip.height - recTagChip.radius
            height: parent.height
            color: tagChip.tagColor
        }

        Rectangle {
            x: recTagChipColour.width
            width: parent.width - recTagChipColour.width
            height: parent.height
            radius: recTagChip.radius
            color: "#EFEFEF"
        }

        Text {
            id: txtTagChip
            objectName: tagChip.textObjectName
            z: 1
            x: recTagChipColour.x + recTagChipColour.width + 5 * widthScale
            width: 60 * widthScale
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: normalFontSize * 1.2
            text: tagChip.tagName
        }
    }

    MouseArea {
        id: maTagChip
        objectName: tagChip.areaObjectName
        anchors.fill: parent
        hoverEnabled: !flkdeviceList.moving && !flkdeviceList.flicking
        enabled: !isLimitMode && !isDlMsgShowing
        onEntered: imgRemoveTagChip.visible = true
        onExited: imgRemoveTagChip.visible = false
        onEnabledChanged: {
            if (!enabled)
                imgRemoveTagChip.visible = false
        }
    }

    Image {
        id: imgRemoveTagChip
        objectName: tagChip.removeImageObjectName
        z: 2
        width: 15 * heightScale
        height: width
        x: tagChip.width - width / 2
        y: recTagChip.y + recTagChip.radius / 2
        fillMode: Image.PreserveAspectFit
        source: "qrc:/resource/XDottedIcon.png"
        visible: false

        MouseArea {
            objectName: tagChip.removeAreaObjectName
            anchors.fill: parent
            enabled: !isDlMsgShowing && !isLimitMode
            hoverEnabled: true
            onEntered: imgRemoveTagChip.visible = true
            onClicked: tagChip.removeClicked()
        }
    }
}
