import QtQuick 2.15
import QtQuick.Controls 2.15

// One category of the Device List tab: its header with the fold toggle and
// the column headers, and the list of its units (DLDeviceListUnitRow, made
// when a row comes near the view). A delegate of the tab's category list: it
// reads the tab by bare name.
Rectangle {
    id: categoryItem
    objectName: "categoryItem_" + categoryName
    property string categoryName: modelData.categoryName
    readonly property int sectionIndex: index
    property string categoryDrag: ""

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
        color: "#202a32"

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
            x: txtCategoryHeader.x + txtCategoryHeader.width + 5 * widthScale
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
            color: "#202a32"
            clip: true

            Rectangle {
                id: deviceListHeaderLine
                width: deviceListHeader.width
                height: 1 * heightScale
                color: "#29363f"
            }

            Row {
                id: rowListviewHeaderDevice
                objectName: "rowListviewHeaderDevice"
                y: deviceListHeaderLine.height
                height: baseSmallRowHeight
                clip: true

                function resizeDone() {
                    forceLayout()
                    reportWidthContentDevice(implicitWidth)
                }

                CustomResizeHeader {
                    id: headerColumnToggle
                    objectName: "headerColumnToggle"
                    text: ""
                    width: widthColumnToggle
                    minimumWidth: minWidthColumnToggle
                    itemColor: "#29363f"
                    height: parent.height
                    onSeperatorMoved: {
                        widthColumnToggle = resizedWidth(widthColumnToggle, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                }

                CustomResizeHeader {
                    id: headerColumnIdentify
                    objectName: "headerColumnIdentify"
                    text: subIdentify
                    width: widthColumnIdentify * 1.2
                    minimumWidth: minWidthColumnIdentify
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    onSeperatorMoved: {
                        widthColumnIdentify = resizedWidth(widthColumnIdentify, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                }

                CustomResizeHeader {
                    id: headerColumnStatusIcon
                    objectName: "headerColumnStatusIcon"
                    text: subStatus
                    width: widthColumnStatusIcon
                    minimumWidth: minWidthColumnStatusIcon
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    onSeperatorMoved: {
                        widthColumnStatusIcon = resizedWidth(widthColumnStatusIcon, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                }

                CustomResizeHeader {
                    id: headerColumnModelName
                    objectName: "headerColumnModelName"
                    text: subModelBand
                    width: widthColumnModelName
                    minimumWidth: minWidthColumnModelName
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    haveSortImage: true
                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceModelBand)
                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceModelBand) ? 1 : 2
                    onSeperatorMoved: {
                        widthColumnModelName = resizedWidth(widthColumnModelName, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                    onHeaderClick: {
                        forceActiveFocus()
                        sortHeaderClicked(settingQML.deviceModelBand, sorted, modelData.categoryName)
                    }
                }

                CustomResizeHeader {
                    id: headerColumnId
                    objectName: "headerColumnId"
                    text: subID
                    width: widthColumnId
                    minimumWidth: minWidthColumnId
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    haveSortImage: true
                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceID)
                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceID) ? 1 : 2
                    onSeperatorMoved: {
                        widthColumnId = resizedWidth(widthColumnId, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                    onHeaderClick: {
                        forceActiveFocus()
                        sortHeaderClicked(settingQML.deviceID, sorted, modelData.categoryName)
                    }
                }

                CustomResizeHeader {
                    id: headerColumnIPAddress
                    objectName: "headerColumnIPAddress"
                    text: subIPAdress
                    width: settingQML.isMultiPointEnable === true ? widthColumnIPAddress + widthColumnMultipoint
                                                                 : widthColumnIPAddress
                    minimumWidth: minWidthColumnIPAddress
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    haveSortImage: true
                    sorted: sortStateOf(modelData.categoryName, settingQML.deviceIpAddress)
                    sortDirection: sortStateOf(modelData.categoryName, settingQML.deviceIpAddress) ? 1 : 2
                    onSeperatorMoved: {
                        widthColumnIPAddress = resizedWidth(widthColumnIPAddress, minimumWidth, movement)
                        rowListviewHeaderDevice.resizeDone()
                    }
                    onHeaderClick: {
                        forceActiveFocus()
                        sortHeaderClicked(settingQML.deviceIpAddress, sorted, modelData.categoryName)
                    }
                }

                CustomResizeHeader {
                    id: headerColumnMultipointDV
                    objectName: "headerColumnMultipointDV"
                    text: subMultipoint
                    width: 0
                    visible: settingQML.isMultiPointEnable
                    minimumWidth: widthColumnMultipoint
                    itemColor: "#29363f"
                    height: parent.height
                    onVisibleChanged: {
                        reportWidthContentDevice(headerColumnTag.width + widthColumnToggle + widthColumnIdentify
                                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                                + widthColumnIPAddress + width)
                    }
                }

                CustomResizeHeader {
                    id: headerColumnTag
                    objectName: "headerColumnTag"
                    text: subTagsHead
                    resizable: false
                    fontSizeHeader: normalFontSize * 1.2
                    itemColor: "#29363f"
                    height: parent.height
                    width: Math.max(widthColumnTag, deviceList.width - widthColumnToggle - widthColumnIdentify
                                    - widthColumnStatusIcon - widthColumnModelName - widthColumnId
                                    - widthColumnIPAddress - headerColumnMultipointDV.width) - 15
                    onWidthChanged: {
                        reportWidthContentDevice(width + widthColumnToggle + widthColumnIdentify
                                + widthColumnStatusIcon + widthColumnModelName + widthColumnId
                                + headerColumnIPAddress.width + headerColumnMultipointDV.width + 25)
                    }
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
            // The category's units, handed to the view a batch per turn of
            // the event loop: the first batch (more than a screenful) at
            // once, the rest after, so that the rows of a large project are
            // not all made in one turn.
            readonly property var units: modelData.subDevice
            readonly property int rowBatch: 30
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
                if (unitRows.count < units.length)
                    rowBatchTimer.start()
            }

            Timer {
                id: rowBatchTimer
                interval: 0
                onTriggered: lvDeviceList.addRowBatch()
            }

            Component.onCompleted: addRowBatch()
            onUnitsChanged: {
                rowBatchTimer.stop()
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
                                                    + flkdeviceList.getCategoryHeaderHeight(categoryItem.categoryName)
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
                        return rowLoadWanted(sectionY + flkdeviceList.getCategoryHeaderHeight(categoryItem.categoryName)
                                             + rowY, deviceMainParentRec.height, categoryItem.categoryName,
                                             modelData.id, flkdeviceList.contentY, flkdeviceList.height)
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

                        DLDeviceListUnitRow {}
                    }
                }
            }
        }
    }
}
