import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// One category of the Device List tab: its header with the fold toggle and
// the column headers, and the list of its units (DLDeviceListUnitRow, made
// when a row comes near the view). A delegate of the tab's category list: it
// reads the tab by bare name, except the tab's Flickable, which it is given
// (listFlickable) and hands on to its rows.
Rectangle {
    id: categoryItem
    readonly property Setting settingQML: SharedContext.setting

    // The device list's Flickable (the tab's flkdeviceList): its header heights,
    // scroll position and height decide which rows are made; the rows read it too.
    property Flickable listFlickable: null
    objectName: "categoryItem_" + categoryName
    property string categoryName: modelData.categoryName
    readonly property int sectionIndex: index
    property string categoryDrag: ""

    // The list's columns (see KitHeaderRow). The identify column shows wider
    // than it is kept; the IP address column takes the multipoint column's
    // room while multipoint is on (the multipoint header itself takes none);
    // the tags column fills the rest and is not resized by hand.
    readonly property var headerColumns: {
        var larger = KitTheme.normalFontSize * 1.2
        var category = modelData.categoryName
        return [
            { objectName: "headerColumnToggle", widthProperty: "widthColumnToggle", minimumWidth: minWidthColumnToggle },
            { objectName: "headerColumnIdentify", text: subIdentify, widthProperty: "widthColumnIdentify",
              width: widthColumnIdentify * 1.2, minimumWidth: minWidthColumnIdentify, fontSize: larger },
            { objectName: "headerColumnStatusIcon", text: subStatus, widthProperty: "widthColumnStatusIcon",
              minimumWidth: minWidthColumnStatusIcon, fontSize: larger },
            { objectName: "headerColumnModelName", text: subModelBand, widthProperty: "widthColumnModelName",
              minimumWidth: minWidthColumnModelName, fontSize: larger, sortable: true,
              sorted: sortStateOf(category, settingQML.deviceModelBand),
              sortDirection: sortStateOf(category, settingQML.deviceModelBand) ? 1 : 2, key: settingQML.deviceModelBand },
            { objectName: "headerColumnId", text: subID, widthProperty: "widthColumnId", minimumWidth: minWidthColumnId,
              fontSize: larger, sortable: true, sorted: sortStateOf(category, settingQML.deviceID),
              sortDirection: sortStateOf(category, settingQML.deviceID) ? 1 : 2,
              key: settingQML.deviceID },
            { objectName: "headerColumnIPAddress", text: subIPAdress, widthProperty: "widthColumnIPAddress",
              width: settingQML.isMultiPointEnable === true ? widthColumnIPAddress + widthColumnMultipoint
                                                            : widthColumnIPAddress,
              minimumWidth: minWidthColumnIPAddress, fontSize: larger, sortable: true,
              sorted: sortStateOf(category, settingQML.deviceIpAddress),
              sortDirection: sortStateOf(category, settingQML.deviceIpAddress) ? 1 : 2, key: settingQML.deviceIpAddress },
            { objectName: "headerColumnMultipointDV", text: subMultipoint, width: 0,
              visible: settingQML.isMultiPointEnable, minimumWidth: widthColumnMultipoint },
            { objectName: "headerColumnTag", text: subTagsHead, resizable: false, fontSize: larger,
              width: Math.max(widthColumnTag, deviceList.width - widthColumnToggle - widthColumnIdentify
                              - widthColumnStatusIcon - widthColumnModelName - widthColumnId
                              - widthColumnIPAddress) - 15 }
        ]
    }
    // The headers, by the names code and the unit rows know them.
    readonly property Item headerColumnIPAddress: rowListviewHeaderDevice.count > 5 ? rowListviewHeaderDevice.header(5) : null
    readonly property Item headerColumnMultipointDV: rowListviewHeaderDevice.count > 6 ? rowListviewHeaderDevice.header(6)
                                                                                        : null
    readonly property Item headerColumnTag: rowListviewHeaderDevice.count > 7 ? rowListviewHeaderDevice.header(7) : null

    // The width of the list's content, reported as the tags header or the
    // multipoint header changes.
    // (The headers are read from the row: the names above may not have
    // caught up yet while the row is being made.)
    function reportTagWidth() {
        var row = rowListviewHeaderDevice
        reportWidthContentDevice(row.header(7).width + widthColumnToggle + widthColumnIdentify
                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                + row.header(5).width + row.header(6).width + 25)
    }

    function reportMultipointWidth() {
        var row = rowListviewHeaderDevice
        reportWidthContentDevice(row.header(7).width + widthColumnToggle + widthColumnIdentify
                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                + widthColumnIPAddress + row.header(6).width)
    }

    // Once made, the headers report as a change of their width and of a
    // hidden multipoint column would.
    onHeaderColumnTagChanged: {
        if (headerColumnTag === null)
            return
        reportTagWidth()
        if (!rowListviewHeaderDevice.header(6).visible)
            reportMultipointWidth()
    }

    Connections {
        target: categoryItem.headerColumnTag
        function onWidthChanged() { categoryItem.reportTagWidth() }
    }

    Connections {
        target: categoryItem.headerColumnMultipointDV
        function onVisibleChanged() { categoryItem.reportMultipointWidth() }
    }

    width: widthContent
    height: isCategoryShown(modelData.categoryName) === true
            ? recCategoryHeader.height + recCategoryContent.height : recCategoryHeader.height
    color: "transparent"
    clip: true

    Rectangle {
        id: recCategoryHeader
        objectName: "recCategoryHeader"
        width: parent.width
        height: baseRowHeight
        color: KitTheme.windowColor

        Text {
            id: txtCategoryHeader
            objectName: "txtCategoryHeader"
            anchors.centerIn: parent
            color: baseTextColor
            font.pixelSize: largeFontSize
            text: categoryHeaderText(categoryItem.categoryName)
        }

        KitPictureButton {
            id: imgToogleCategory
            objectName: "imgToogleCategory"
            accessibleName: qsTranslate("KitControls", "Show or hide")
            height: parent.height * 3 / 5
            width: height
            anchors.verticalCenter: parent.verticalCenter
            x: txtCategoryHeader.x + txtCategoryHeader.width + 5 * KitTheme.widthScale
            fillMode: Image.PreserveAspectFit
            source: isCategoryShown(categoryItem.categoryName) ? "qrc:/resource/SortUpIcon_Selected.png"
                                                                : "qrc:/resource/SortDownIcon_Selected.png"
            areaObjectName: "maToggleCategory"
            areaEnabled: !isDlMsgShowing
            onClicked: {
                forceActiveFocus()
                toggleCategory(categoryItem.categoryName)
            }
        }
    }

    Rectangle {
        id: recCategoryContent
        objectName: "recCategoryContent"
        y: recCategoryHeader.y + recCategoryHeader.height
        width: widthContent
        height: deviceListHeader.height + lvDeviceList.height
        color: "transparent"

        Rectangle {
            id: deviceListHeader
            objectName: "deviceListHeader"
            z: 3
            width: widthContent
            height: baseSmallRowHeight + deviceListHeaderLine.height
            color: KitTheme.windowColor
            clip: true

            Rectangle {
                id: deviceListHeaderLine
                width: deviceListHeader.width
                height: 1 * KitTheme.heightScale
                color: KitTheme.categoryColor
            }

            KitHeaderRow {
                id: rowListviewHeaderDevice
                objectName: "rowListviewHeaderDevice"
                y: deviceListHeaderLine.height
                height: baseSmallRowHeight
                clip: true
                separatorColor: KitTheme.categoryColor
                widthOwner: recContent
                columns: categoryItem.headerColumns

                function resizeDone() {
                    forceLayout()
                    reportWidthContentDevice(implicitWidth)
                }

                onColumnResized: {
                    if (column.widthProperty !== undefined)
                        resizeDone()
                }
                onHeaderClicked: {
                    if (column.key === undefined)
                        return
                    header.forceActiveFocus()
                    sortHeaderClicked(column.key, header.sorted, modelData.categoryName)
                }
            }
        }

        ListView {
            id: lvDeviceList
            objectName: "lvDeviceList_" + categoryName
            property string categoryName: modelData.categoryName
            property int idDeviceDrag: 0
            property int idDeviceDragReceive: 0
            property string modelBandDrag: ""
            property string ipAdressDrag: ""
            property string macAddress: ""
            property int deviceID: 0
            property bool newDeviceDrag: false
            property bool isMoving: false
            property bool isautoMatchinglv: isAutoMatching

            y: deviceListHeader.y + deviceListHeader.height
            width: widthContent
            height: contentHeight
            interactive: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The category's units, handed to the view a batch per frame of
            // the window: the first batch (more than a screenful) at once,
            // each of the others once the window has drawn what the one
            // before made, so that the rows of a large project are not all
            // made in one turn, nor two batches in one frame. Without a
            // window shown the batches follow a turn apart.
            readonly property var units: modelData.subDevice
            readonly property int rowBatch: 30
            property bool batchAwaitsFrame: false
            model: ListModel {
                id: unitRows
            }

            function addRowBatch() {
                var first = unitRows.count === 0
                var end = Math.min(units.length, unitRows.count + rowBatch)
                for (var i = unitRows.count; i < end; ++i)
                    unitRows.append({ "modelData": units[i] })
                // The first rows stand at once, as with the whole list.
                if (first)
                    forceLayout()
                if (unitRows.count >= units.length)
                    return
                var window = Window.window
                if (window !== null && window.visible) {
                    batchAwaitsFrame = true
                    window.update()
                } else {
                    rowBatchTimer.start()
                }
            }

            function stopRowBatches() {
                batchAwaitsFrame = false
                rowBatchTimer.stop()
            }

            Timer {
                id: rowBatchTimer
                interval: 0
                onTriggered: lvDeviceList.addRowBatch()
            }

            // The frame is being made: the next batch in a turn after it.
            Connections {
                target: lvDeviceList.batchAwaitsFrame ? lvDeviceList.Window.window : null
                function onAfterAnimating() {
                    lvDeviceList.batchAwaitsFrame = false
                    rowBatchTimer.start()
                }
            }

            // The units' first value already handed the first batch over.
            Component.onCompleted: {
                if (unitRows.count === 0)
                    addRowBatch()
            }
            onUnitsChanged: {
                stopRowBatches()
                unitRows.clear()
                addRowBatch()
            }

            onMovementStarted: isMoving = true
            onMovementEnded: isMoving = false
            onIsautoMatchinglvChanged: {
                if (isautoMatchinglv)
                    handOverAutoMatch(categoryItem, lvDeviceList)
            }

            delegate: Item {
                id: deviceMainParentRec
                objectName: "deviceMainParentRec_" + modelData.id
                // Shown while a found device dragged over the
                // row would be added beside it (over the row: the
                // height stays).
                property bool previewShown: false

                width: lvDeviceList.width
                height: rowHeightFor(modelData.isSimple, modelData.channelsList.length)

                Connections {
                    target: recContent
                    function onNeedMovePosAutoMatchingPopup(idSrc, idDes, desType) {
                        if (idDes !== modelData.id)
                            return
                        scrollToAutoMatch(idSrc, idDes, desType, deviceMainItem.itemYInFlickable)
                    }
                }

                Item {
                    id: deviceMainItem
                    objectName: "deviceMainItem"
                    anchors.fill: parent
                    property real itemYInFlickable: categoryItem.y
                                                    + categoryItem.listFlickable.getCategoryHeaderHeight(categoryItem.categoryName)
                                                    + deviceMainParentRec.y

                    // A row (and its category) is created at y 0 and
                    // placed by its list afterwards: only a placed row
                    // asks whether it is on screen. Both are read from the
                    // positions themselves, not from `placed` or
                    // itemYInFlickable: a list moves a row before those
                    // follow, and their old values would build rows far
                    // from the view.
                    readonly property bool loadWanted: {
                        var rowY = deviceMainParentRec.y
                        var sectionY = categoryItem.y
                        if (!(rowY > 0 || index === 0) || !(sectionY > 0 || categoryItem.sectionIndex === 0))
                            return false
                        return rowLoadWanted(sectionY + categoryItem.listFlickable.getCategoryHeaderHeight(categoryItem.categoryName)
                                             + rowY, deviceMainParentRec.height, categoryItem.categoryName,
                                             modelData.id, categoryItem.listFlickable.contentY, categoryItem.listFlickable.height)
                    }

                    Loader {
                        id: deviceMainLoader
                        objectName: "deviceMainLoader"
                        anchors.fill: parent
                        // A row made stays while it is wanted; a new one
                        // may wait a turn or two (rowBuildAllowed). Whether
                        // it was let in is kept where no binding follows it.
                        property var granted: ({ made: false })
                        sourceComponent: {
                            if (!deviceMainItem.loadWanted) {
                                granted.made = false
                                return undefined
                            }
                            if (!granted.made)
                                granted.made = rowBuildAllowed(rowBuildRound)
                            return granted.made ? deviceMainComponent : undefined
                        }
                    }

                    Component {
                        id: deviceMainComponent

                        DLDeviceListUnitRow {
                            listFlickable: categoryItem.listFlickable
                        }
                    }
                }
            }
        }
    }
}
