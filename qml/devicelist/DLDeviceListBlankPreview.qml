import QtQuick 2.15

// The row a found device dragged over the blank below the Device List's rows
// would become: its fold picture, an empty identify circle, the unplugged
// status and the dragged device's model and band, ID and IP address, over the
// column widths of the tab. Shown while such a drag is over the blank.
Rectangle {
    id: devicePreviewInFillBlank
    objectName: "devicePreviewInFillBlank"
    // Read anew whenever the tab says the dragged unit changed.
    property var draggingDevice: {
        recContent.devicePreviewUpdate
        return appController.getDraggingUnit()
    }
    width: parent.width
    height: baseRowHeight
    color: KitTheme.roundButtonVeilColor
    visible: false
    z: 1
    onVisibleChanged: {
        if (visible && draggingDevice)
            textItemColumnIDTempOutsideFB.text = draggingDevice.deviceID
    }

    Row {
        anchors.fill: parent
        Item {
            width: widthColumnToggle
            height: parent.height
            Image {
                objectName: "imgBlankPreviewToggle"
                // Where the device lines have their fold picture.
                x: 10 * KitTheme.widthScale
                height: parent.height * 2 / 3
                width: height
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/Close_Unit.png"
            }
        }
        Item {
            width: widthColumnIdentify * 1.2
            height: parent.height
            Rectangle {
                height: parent.height * 3 / 5
                width: height
                radius: height / 2
                anchors.centerIn: parent
                color: "transparent"
                border.width: KitTheme.widthScale
                border.color: KitTheme.frameColor
            }
        }
        Item {
            width: widthColumnStatusIcon
            height: parent.height
            Image {
                objectName: "imgItemMatchedStatusTempOutside"
                height: parent.height * 2 / 3
                width: height
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 20 * KitTheme.widthScale
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/UnPlugIcon.png"
            }
        }
        KitLabel {
            objectName: "textBlankPreviewModelBand"
            width: widthColumnModelName
            height: parent.height
            leftPadding: 10 * KitTheme.widthScale
            font.pixelSize: KitTheme.normalFontSize * 1.2
            text: !devicePreviewInFillBlank.draggingDevice ? ""
                  : appController.isChargerType(devicePreviewInFillBlank.draggingDevice.modelName)
                    ? devicePreviewInFillBlank.draggingDevice.modelName
                    : devicePreviewInFillBlank.draggingDevice.modelName + "(" + devicePreviewInFillBlank.draggingDevice.bandName + ")"
        }
        KitLabel {
            id: textItemColumnIDTempOutsideFB
            objectName: "textItemColumnIDTempOutsideFB"
            width: widthColumnId
            height: parent.height
            leftPadding: 10 * KitTheme.widthScale
            font.pixelSize: KitTheme.normalFontSize * 1.2
        }
        KitLabel {
            objectName: "textBlankPreviewIPAddress"
            width: widthColumnIPAddress
            height: parent.height
            leftPadding: 10 * KitTheme.widthScale
            font.pixelSize: KitTheme.normalFontSize * 1.2
            text: devicePreviewInFillBlank.draggingDevice && devicePreviewInFillBlank.draggingDevice.ipAddress !== undefined
                  ? devicePreviewInFillBlank.draggingDevice.ipAddress : ""
        }
    }
}
