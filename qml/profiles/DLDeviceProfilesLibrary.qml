import QtQuick 2.15

// The library lists of the Device Profiles editor: manufacturers, models and
// the chosen model's bands, each under its heading. A highlight takes the
// entry, a click chooses it; the editor fills the lists and names them
// through the aliases below.
Rectangle {
    id: deviceLibrary
    objectName: "deviceLibrary"

    property alias recDeviceList: recDeviceList
    property alias recModelList: recModelList
    property alias recBandList: recBandList
    property alias txtManufacturer: txtManufacturer
    property alias txtModel: txtModel
    property alias txtBand: txtBand

    color: "transparent"
    x: 0
    y: 30 * KitTheme.heightScale
    width: parent.width
    height: 160 * KitTheme.heightScale

    Rectangle {
        id: recManufacturer
        color: "transparent"
        x: marginLeft
        width: (parent.width - marginLeft - 20 * KitTheme.widthScale - marginRight) / 3
        height: parent.height

        Rectangle {
            width: parent.width
            height: baseSmallButtonHeight
            color: KitTheme.headingColor
            Text {
                id: txtManufacturer
                objectName: "txtManufacturer"
                anchors.centerIn: parent
                color: baseTextColor
                font.pixelSize: boldFontSize
            }
        }

        DLLibraryList {
            id: recDeviceList
            y: baseSmallButtonHeight + 5 * KitTheme.heightScale
            width: parent.width
            height: parent.height - y
            listObjectName: "lvDeviceList"
            // Filled in by the code from here on.
            Component.onCompleted: model = appController.getManufacture()
            currentChoice: selectingIndexManufacture
            textRole: "manufactureName"
            rowObjectName: "manufactureRow"
            onHighlighted: if (recMainDeviceProfiles.visible) manufactureTaken(row.entry())
            onPicked: manufactureClicked(index, entry)
        }
    }

    Rectangle {
        id: recModel
        color: "transparent"
        x: recManufacturer.x + recManufacturer.width + 10 * KitTheme.widthScale
        width: recManufacturer.width
        height: parent.height

        Rectangle {
            width: parent.width
            height: baseSmallButtonHeight
            color: KitTheme.headingColor
            Text {
                id: txtModel
                objectName: "txtModel"
                anchors.centerIn: parent
                color: baseTextColor
                font.pixelSize: boldFontSize
            }
        }

        DLLibraryList {
            id: recModelList
            y: baseSmallButtonHeight + 5 * KitTheme.heightScale
            width: parent.width
            height: parent.height - y
            listObjectName: "lvModelList"
            listMargins: 2
            // Filled in by the code from here on.
            Component.onCompleted: model = appController.getModel(idManufacture)
            currentChoice: selectingIndexModel
            textRole: "modelName"
            rowObjectName: "modelRow"
            onHighlighted: if (recMainDeviceProfiles.visible) modelTaken(row.entry())
            onPicked: modelClicked(index, entry)
        }
    }

    Rectangle {
        id: recBand
        color: "transparent"
        x: recModel.x + recModel.width + 10 * KitTheme.widthScale
        width: recManufacturer.width
        height: parent.height

        Rectangle {
            width: parent.width
            height: baseSmallButtonHeight
            color: KitTheme.headingColor
            Text {
                id: txtBand
                objectName: "txtBand"
                anchors.centerIn: parent
                color: baseTextColor
                font.pixelSize: boldFontSize
            }
        }

        DLLibraryList {
            id: recBandList
            y: baseSmallButtonHeight + 5 * KitTheme.heightScale
            width: parent.width
            height: parent.height - y
            listObjectName: "lvBandList"
            // Filled in by the code from here on.
            Component.onCompleted: model = appController.getBand(idManufacture, idModel)
            currentChoice: selectingIndexBand
            textRole: "bandName"
            emptyText: "---"
            rowObjectName: "bandRow"
            onHighlighted: if (recMainDeviceProfiles.visible) bandTaken(row.entry())
            onPicked: bandClicked(index, entry)
        }
    }
}
