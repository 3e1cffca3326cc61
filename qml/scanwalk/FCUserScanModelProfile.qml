import QtQuick 2.15
import QtQuick.Controls 2.15

// The model profile chooser of the user scan: manufacturer, model and band
// in three lists, Cancel and OK. The scan names its title and buttons through
// the aliases below.
Popup {
    id: menuSelectModelProfile
    objectName: "menuSelectModelProfile"

    property alias txtHeaderTitleMP: txtHeaderTitleMP
    property alias cancelSelectModelProfile: cancelSelectModelProfile
    property alias okSelectModelProfile: okSelectModelProfile

    property int selectingIndexManufacture: -1
    property int selectingIndexModel: -1
    property int selectingIndexBand: -1
    property int idManufacture: -1
    property int idModel: -1
    property string nameManu: ""
    property string nameModel: ""
    property string nameBand: ""
    property int marginLeft: 14 * KitTheme.widthScale
    property int marginRight: 14 * KitTheme.widthScale

    // The list of a level: 0 manufacturers, 1 models, 2 bands.
    function libraryList(level) {
        return libraryLists.itemAt(level).list
    }

    function chooseManufacturer(index, record) {
        selectingIndexModel = 0
        selectingIndexBand = 0
        selectingIndexManufacture = index
        idManufacture = record.manufactureID
        nameManu = record.manufactureName
        libraryList(1).model = appController.getModel(idManufacture)
        libraryList(2).model = appController.getBand(idManufacture)
        // A level that comes back empty leaves no name behind.
        if (libraryList(1).count === 0) {
            idModel = -1
            nameModel = ""
        }
        if (libraryList(2).count === 0)
            nameBand = ""
    }

    function chooseModel(index, record) {
        selectingIndexBand = 0
        selectingIndexModel = index
        idModel = record.modelID
        nameModel = record.modelName
        libraryList(2).model = appController.getBand(idManufacture, idModel)
        if (libraryList(2).count === 0)
            nameBand = ""
    }

    function accept() {
        if (nameManu !== "" && nameModel !== "" && nameBand !== "")
            modelProfilte = nameManu + "-" + nameModel + "-" + nameBand
        close()
    }

    x: (rootUserScan.width - width) / 2
    y: flkUserScanDetail.y + (flkUserScanDetail.height - height) / 2
    width: 670 * KitTheme.widthScale
    height: 270 * KitTheme.heightScale
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose
    onVisibleChanged: {
        if (visible) {
            libraryList(0).model = appController.getManufacture()
            userChannelContentLV.currentIndex = -1
        }
        isShowingModelProfileScreen = visible
    }

    background: Rectangle {
        color: KitTheme.panelColor
        radius: 3 * KitTheme.widthScale
    }

    Rectangle {
        id: titleBarMP
        objectName: "titleBarMP"
        width: parent.width
        height: baseButtonHeight + 3 * KitTheme.widthScale
        radius: 3 * KitTheme.widthScale
        color: KitTheme.windowColor

        Rectangle {
            y: parent.radius
            width: parent.width
            height: baseButtonHeight
            color: KitTheme.windowColor

            KitLabel {
                id: txtHeaderTitleMP
                x: 10 * KitTheme.widthScale
                height: parent.height
            }
        }

        MouseArea {
            property point clickPos: Qt.point(0, 0)
            anchors.fill: parent
            onPressed: clickPos = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                if (!pressed)
                    return
                menuSelectModelProfile.x += mouse.x - clickPos.x
                menuSelectModelProfile.y += mouse.y - clickPos.y
            }
        }
    }

    // Manufacturers, models and bands, one list a level.
    Row {
        id: deviceLibrary
        x: menuSelectModelProfile.marginLeft
        y: titleBarMP.height + 30 * KitTheme.heightScale
        height: 150 * KitTheme.heightScale
        spacing: 10 * KitTheme.widthScale

        Repeater {
            id: libraryLists
            model: ["lvDeviceList", "lvModelList", "lvBandList"]

            Rectangle {
                readonly property alias list: libraryView
                width: (menuSelectModelProfile.width - menuSelectModelProfile.marginLeft - 20 * KitTheme.widthScale
                        - menuSelectModelProfile.marginRight) / 3
                height: deviceLibrary.height
                color: "transparent"
                radius: 5 * KitTheme.widthScale
                border.width: 1 * KitTheme.widthScale
                border.color: KitTheme.windowBorderColor

                ListView {
                    id: libraryView
                    objectName: modelData
                    property int level: index
                    anchors.fill: parent
                    anchors.margins: index === 1 ? 2 : 2 * KitTheme.widthScale
                    clip: true
                    model: index === 0 ? appController.getManufacture()
                                       : index === 1 ? appController.getModel(menuSelectModelProfile.idManufacture)
                                                     : appController.getBand(menuSelectModelProfile.idManufacture,
                                                                             menuSelectModelProfile.idModel)
                    delegate: libraryRow
                }
            }
        }
    }

    Component {
        id: libraryRow
        KitMenuEntry {
            id: libraryRowItem
            objectName: "libraryRow"
            readonly property int level: ListView.view.level
            readonly property int selecting: level === 0 ? menuSelectModelProfile.selectingIndexManufacture
                                           : level === 1 ? menuSelectModelProfile.selectingIndexModel
                                                         : menuSelectModelProfile.selectingIndexBand
            readonly property bool selected: index === selecting
            width: ListView.view.width
            height: 24 * KitTheme.heightScale
            baseColor: selected ? KitTheme.menuHoverColor : "transparent"
            hoverColor: baseColor
            bodyRadius: 0
            focusPolicy: Qt.NoFocus
            text: level === 0 ? modelData.manufactureName
                              : level === 1 ? modelData.modelName : modelData.bandName
            ownLabel: true
            textColor: libraryRowItem.selected ? KitTheme.chosenTextColor : baseTextColor
            textLeftPadding: 10 * KitTheme.widthScale
            // The selected row of a fresh list or index brings its record in.
            function copyRecord() {
                if (!selected)
                    return
                if (level === 0) {
                    menuSelectModelProfile.idManufacture = modelData.manufactureID
                    menuSelectModelProfile.nameManu = modelData.manufactureName
                } else if (level === 1) {
                    menuSelectModelProfile.idModel = modelData.modelID
                    menuSelectModelProfile.nameModel = modelData.modelName
                } else {
                    menuSelectModelProfile.nameBand = modelData.bandName
                }
            }
            onSelectedChanged: copyRecord()
            Component.onCompleted: copyRecord()
            onClicked: {
                if (libraryRowItem.level === 0) {
                    menuSelectModelProfile.chooseManufacturer(index, modelData)
                } else if (libraryRowItem.level === 1) {
                    menuSelectModelProfile.chooseModel(index, modelData)
                } else {
                    menuSelectModelProfile.selectingIndexBand = index
                    menuSelectModelProfile.nameBand = modelData.bandName
                }
            }
        }
    }

    CustomButtonWhiteBorder {
        id: cancelSelectModelProfile
        objectName: "cancelSelectModelProfile"
        width: 70 * KitTheme.widthScale
        height: baseSmallButtonHeight
        x: parent.width - width - 10 * KitTheme.widthScale
        y: parent.height - height - 15 * KitTheme.heightScale
        onClicked: menuSelectModelProfile.close()
    }
    CustomButtonWhiteBorder {
        id: okSelectModelProfile
        objectName: "okSelectModelProfile"
        width: 70 * KitTheme.widthScale
        height: baseSmallButtonHeight
        x: cancelSelectModelProfile.x - width - 10 * KitTheme.widthScale
        y: cancelSelectModelProfile.y
        onClicked: menuSelectModelProfile.accept()
    }
}
