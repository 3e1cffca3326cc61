import QtQuick 2.15
import QtQuick.Controls 2.15

// The Import Channel window, shown in the host windowAddChannel: receiver
// channels of the project's devices, chosen by tag and multipoint filters
// and by ticks per device and per channel, go to the coordination channel
// list (currentTab_index 1) or to the monitor page pageIDFather (2). The
// ticks live in the device and channel records.
Rectangle {
    id: rootSWImportChannel
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property int currentTab_index: 0
    // The Close button's frame.
    readonly property Item bgCloseBtn: closeBtn.background
    property int pageIDFather: 0
    property bool isMinimized: false
    property string multipointIDArray: ""

    property real widthColumnDeviceSetting: 90 * KitTheme.widthScale
    property real widthColumnId: 40 * KitTheme.widthScale
    property real widthColumnModelName: 120 * KitTheme.widthScale
    property real widthColumnIPAddress: 96 * KitTheme.widthScale
    property real widthColumnChannelF: 90 * KitTheme.widthScale
    property real widthColumnDetailDeviceSetting: 90 * KitTheme.widthScale
    property real widthColumnDetailChannelName: 60 * KitTheme.widthScale
    property real widthColumnDetailFrequency: 80 * KitTheme.widthScale
    property real minWidthColumnDeviceSetting: 90 * KitTheme.widthScale
    property real minWidthColumnId: 40 * KitTheme.widthScale
    property real minWidthColumnModelName: 120 * KitTheme.widthScale
    property real minWidthColumnIPAddress: 96 * KitTheme.widthScale
    // The list's column names.
    property var columnTitles: ({
            id: qsTr("ID"),
            modelName: qsTr("Model Name (Band)"),
            ipAddress: qsTr("IP Address"),
            channel: qsTr("Channel")
        })
    // The device list's columns (see KitHeaderRow); a key is the sort code a
    // click on the header sorts by. The channel column does not narrow.
    readonly property var listColumns: [
        { objectName: "headerColumnDeviceSetting", widthProperty: "widthColumnDeviceSetting",
          minimumWidth: minWidthColumnDeviceSetting, cell: selectAllCell },
        { objectName: "headerColumnId", text: columnTitles.id, widthProperty: "widthColumnId",
          minimumWidth: minWidthColumnId, sortable: true, key: settingQML.deviceID },
        { objectName: "headerColumnModelName", text: columnTitles.modelName, widthProperty: "widthColumnModelName",
          minimumWidth: minWidthColumnModelName, sortable: true, key: settingQML.deviceModelBand },
        { objectName: "headerColumnIPAddress", text: columnTitles.ipAddress, widthProperty: "widthColumnIPAddress",
          minimumWidth: minWidthColumnIPAddress, sortable: true, key: settingQML.deviceIpAddress },
        { objectName: "headerColumnChannel", text: columnTitles.channel, widthProperty: "widthColumnChannelF",
          minimumWidth: widthColumnChannelF }
    ]
    // The select-all check mark, which code reaches.
    readonly property Item btnSelectAllDevice: deviceHeader.count > 0 && deviceHeader.cell(0) !== null
                                               ? deviceHeader.cell(0).mark : null

    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    onVisibleChanged: showOrHide()

    function changeTranslator() {
        appController.retranslate()
    }

    // A list answer of the controller; anything else (the Device List tab
    // answers an empty text) shows no rows.
    function listOf(value) {
        return (value && typeof value !== "string" && value.length !== undefined) ? value : []
    }

    function reloadDevices() {
        channel.model = listOf(appController.deviceListImportChannel(multipointIDArray))
    }

    function reloadTags() {
        rpFlowTagList.model = appController.getTagList()
    }

    // The selection is cleared on every showing and hiding.
    function showOrHide() {
        appController.selectAllDevices(false)
        // The window shows once while it is built, before its header row.
        if (btnSelectAllDevice !== null)
            btnSelectAllDevice.isSelected = false
        rpMultiPointFilter.model = appController.getMultiPointDataLst()
        reloadDevices()
        updateWindowsSize(true)
    }

    // The window's height, which the host window takes: at most
    // addChannelHeightDefault of the screen it was last fitted to, only the
    // title bar's height while folded.
    readonly property real windowHeight: isMinimized ? titleBar.height : screenFit.fittedHeight(addChannelHeightDefault)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the screen of the main window again and, with
    // needUpdatePos, centres an unfolded window on that screen.
    function updateWindowsSize(needUpdatePos) {
        var area = isMinimized ? screenFit.measure(rootSWImportChannel) : screenFit.read(rootSWImportChannel)
        if (needUpdatePos === true && !isMinimized)
            screenFit.centre(windowAddChannel, area)
    }

    function toggleFold() {
        isMinimized = !isMinimized
        updateWindowsSize(!isMinimized)
    }

    function clearSelection() {
        btnSelectAllDevice.isSelected = false
        appController.selectAllDevices(false)
    }

    function toggleTag(tag) {
        tag.tagSelectImportChannel = !tag.tagSelectImportChannel
        reloadDevices()
        clearSelection()
    }

    function toggleMultiPoint(group, background) {
        var was = group.selectedInSWImportChannel
        group.selectedInSWImportChannel = !was
        background.visible = was
        multipointIDArray = ""
        reloadDevices()
        clearSelection()
    }

    // Whether a device has a row for the current target: chargers are left
    // out of the channel list, monitor pages take only the maker's devices.
    function isListed(device) {
        if (currentTab_index === 1)
            return device.deviceType !== settingQML.category_battery_charger
        return String(device.manufactureName).trim().toLowerCase() === settingQML.brennick.trim().toLowerCase()
    }

    // Ticks the devices with a row, and their channels; a device the
    // filters keep out of the list is never ticked unseen.
    function selectAllListed(value) {
        var devices = channel.model
        if (!devices || devices.length === undefined)
            return
        for (var i = 0; i < devices.length; ++i) {
            if (!isListed(devices[i]))
                continue
            devices[i].selected = value
            appController.selectAllChannelOfDevice(devices[i].id, value)
        }
    }

    function sortBy(code, header) {
        appController.sortDeviceOfImportChannel(code, header.sorted)
    }

    // Add imports only into the tab the window was opened for, and only
    // while that tab is current: the controller imports into the current tab.
    function canAdd() {
        return (currentTab_index === 1 || currentTab_index === 2) && currentTab_index === settingQML.currentTabSelect
    }

    function add() {
        if (!canAdd())
            return
        if (currentTab_index === 1)
            appController.importChannelToChannelList()
        else if (currentTab_index === 2)
            appController.importChannelToMonitorList(pageIDFather)
    }

    function frequencyText(frequency) {
        var text = settingQML.formatStrFrequency(frequency)
        return text === "" ? "" : text + qsTr(" MHz")
    }

    Component.onCompleted: {
        reloadTags()
        rpMultiPointFilter.model = appController.getMultiPointDataLst()
        reloadDevices()
    }

    Connections {
        target: appController
        function onTagListChanged() { rootSWImportChannel.reloadTags() }
        function onRefreshProjectChanged() { rootSWImportChannel.reloadTags() }
        function onUnitChanged() {
            if (settingQML.currentTabSelect !== 0)
                rootSWImportChannel.reloadDevices()
        }
        function onDeviceOfDeviceListChanged() { rootSWImportChannel.reloadDevices() }
        function onDeviceOfImportChannelChanged() { rootSWImportChannel.reloadDevices() }
    }

    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_ImportChannel
        objectName: "titleBar"
        width: rootSWImportChannel.width
        color: KitTheme.barColor
        titleObjectName: "txtTilteImportChannel"
        titleX: 5
        squareCloseIcon: false
        closeObjectName: "imgCloseWindow"
        foldable: true
        folded: rootSWImportChannel.isMinimized
        foldObjectName: "imgToogleAddChannel"
        foldWidth: height / 2
        foldHeight: height / 2
        // Moves the host window; the window system does it where it can.
        hostWindow: typeof windowAddChannel !== "undefined" ? windowAddChannel : null
        dragAreaObjectName: "dragArea"
        onDragStepped: {
            appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
            appController.recalculateScreenGeometry(mfBaseScreen.x + titleBar.width / 2, mfBaseScreen.y + titleBar.height / 2)
        }
        onDragReleased: rootSWImportChannel.updateWindowsSize(false)
        onFoldClicked: rootSWImportChannel.toggleFold()
        onCloseClicked: windowAddChannel.close()
    }

    Rectangle {
        id: tagMultiPoint
        objectName: "tagMultiPoint"
        x: 5 * KitTheme.heightScale
        y: titleBar.height + 5 * KitTheme.heightScale
        width: rootSWImportChannel.width - 10
        height: txtTagsLabel.height + recTagListContent.height
        color: KitTheme.panelColor

        KitLabel {
            id: txtTagsLabel
            text: qsTr("Tags & Multi Point")
            width: parent.width
            height: baseSmallButtonHeight
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * KitTheme.heightScale
        }

        Rectangle {
            id: recTagListContent
            y: txtTagsLabel.height
            width: parent.width
            height: 100
            color: KitTheme.barColor

            Flickable {
                id: flickTagList
                anchors.fill: parent
                clip: true
                contentHeight: flowTagList.height + flowMultiPoint.height
                boundsBehavior: Flickable.StopAtBounds

                Flow {
                    id: flowTagList
                    objectName: "flowTagList"
                    x: 5
                    y: 5
                    width: flickTagList.width - 20
                    spacing: 5 * KitTheme.widthScale
                    clip: true

                    Repeater {
                        id: rpFlowTagList
                        objectName: "rpFlowTagList"
                        delegate: KitTagChip {
                            id: tag
                            objectName: "tagChip" + index
                            height: 18
                            chipHeight: 18
                            tagName: modelData.tagName
                            tagColor: modelData.tagColor
                            fontSize: KitTheme.normalFontSize
                            naturalTextWidth: true
                            centredLabel: true
                            labelPadding: 2 * KitTheme.widthScale
                            chipObjectName: "recTagItemContent"
                            colourObjectName: "colorItem01"

                            Rectangle {
                                id: recTagItemBackground
                                objectName: "recTagItemBackground"
                                anchors.fill: parent
                                z: 2
                                color: KitTheme.shadowColor
                                radius: tag.chip.radius
                                visible: !modelData.tagSelectImportChannel
                            }

                            MouseArea {
                                anchors.fill: parent
                                z: 3
                                onClicked: rootSWImportChannel.toggleTag(modelData)
                            }
                        }
                    }
                }

                Flow {
                    id: flowMultiPoint
                    objectName: "flowMultiPoint"
                    x: 5
                    y: flowTagList.y + flowTagList.height + 5
                    width: flickTagList.width - 20
                    spacing: 5 * KitTheme.widthScale
                    clip: true
                    visible: settingQML.isMultiPointEnable

                    Repeater {
                        id: rpMultiPointFilter
                        objectName: "rpMultiPointFilter"
                        delegate: Rectangle {
                            id: recMultiPointItem
                            objectName: "multiPointChip" + index
                            width: 125
                            height: 16
                            radius: 2 * KitTheme.widthScale
                            color: modelData.color
                            visible: index !== 0

                            KitLabel {
                                id: txtMultiPointName
                                anchors.fill: parent
                                text: modelData.name
                                padding: 2 * KitTheme.widthScale
                                horizontalAlignment: Text.AlignLeft
                            }

                            Rectangle {
                                id: recMultiPointItemBackground
                                objectName: "recMultiPointItemBackground"
                                anchors.fill: parent
                                color: KitTheme.shadowColor
                                radius: 2 * KitTheme.widthScale
                                visible: !modelData.selectedInSWImportChannel
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: rootSWImportChannel.toggleMultiPoint(modelData, recMultiPointItemBackground)
                            }
                        }
                    }
                }
            }

            CustomScrollbar {
                id: csTagListScrollbar
                flickable: flickTagList
                handleSize: 15 * KitTheme.widthScale
                visible: true
            }
        }
    }

    Rectangle {
        id: deviceList
        objectName: "deviceList"
        x: 5 * KitTheme.widthScale
        y: tagMultiPoint.y + tagMultiPoint.height + 5 * KitTheme.heightScale
        width: rootSWImportChannel.width - 10 * KitTheme.widthScale
        height: closeBtn.y - 10 * KitTheme.heightScale - y
        color: "transparent"

        KitLabel {
            id: txtDeviceListLabel
            text: qsTr("Device List")
            width: parent.width
            height: baseSmallButtonHeight
            verticalAlignment: Text.AlignBottom
            bottomPadding: 5 * KitTheme.heightScale
        }

        Rectangle {
            id: device
            y: txtDeviceListLabel.height
            width: parent.width
            height: parent.height - txtDeviceListLabel.height
            color: KitTheme.barColor
            radius: 3 * KitTheme.widthScale
            clip: true

            KitHeaderRow {
                id: deviceHeader
                objectName: "deviceHeader"
                width: device.width
                height: baseButtonHeight
                textLeftMargin: 5 * KitTheme.widthScale
                widthOwner: rootSWImportChannel
                columns: rootSWImportChannel.listColumns
                onHeaderClicked: {
                    if (column.key !== undefined)
                        rootSWImportChannel.sortBy(column.key, header)
                }
            }

            Component {
                id: selectAllCell
                Item {
                    readonly property Item mark: selectAllMark
                    anchors.fill: parent

                    KitCheckMark {
                        id: selectAllMark
                        objectName: "btnSelectAllDevice"
                        accessibleName: qsTranslate("KitControls", "Select all")
                        property bool isSelected: false
                        x: 5 * KitTheme.widthScale
                        anchors.verticalCenter: parent.verticalCenter
                        height: baseSmallRowHeight / 2
                        markScale: 1
                        checked: isSelected
                        onClicked: {
                            selectAllMark.isSelected = !selectAllMark.isSelected
                            rootSWImportChannel.selectAllListed(selectAllMark.isSelected)
                        }
                    }
                }
            }

            ListView {
                id: channel
                objectName: "channel"
                y: deviceHeader.height
                width: device.width
                height: device.height - deviceHeader.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.VerticalFlick

                delegate: Rectangle {
                    id: itemUnitList
                    objectName: "itemUnitList" + index
                    property string manufactureName: modelData.manufactureName
                    property bool isBattCharger: modelData.deviceType === settingQML.category_battery_charger
                    width: channel.width
                    height: rootSWImportChannel.currentTab_index === 1
                            ? (isBattCharger ? 0 : itemUnitListDetailRow1.height)
                            : (manufactureName.trim().toLowerCase() === settingQML.brennick.trim().toLowerCase()
                               ? itemUnitListDetailRow1.height : 0)
                    visible: height !== 0
                    color: KitTheme.headingColor
                    clip: false

                    function toggleExpanded() {
                        if (String(imgItemDropdownStatus.source) === settingQML.pictureCloseUnit) {
                            imgItemDropdownStatus.source = settingQML.pictureOpenUnit
                            itemUnitList.height = itemUnitListDetailRow1.height + lvDeviceListDetailRow2.height
                            lvDeviceListDetailRow2.visible = true
                        } else {
                            imgItemDropdownStatus.source = settingQML.pictureCloseUnit
                            itemUnitList.height = itemUnitListDetailRow1.height
                            lvDeviceListDetailRow2.visible = false
                        }
                    }

                    MouseArea {
                        id: itemUnitListMouseArea
                        anchors.fill: parent
                    }

                    Row {
                        id: itemUnitListDetailRow1
                        width: itemUnitList.width
                        height: baseSmallRowHeight

                        Rectangle {
                            id: recItemColumnDeviceSetting
                            width: rootSWImportChannel.widthColumnDeviceSetting
                            height: parent.height
                            color: KitTheme.unitRowColor

                            KitCheckMark {
                                id: imgItemSelected
                                objectName: "imgItemSelected"
                                accessibleName: qsTranslate("KitControls", "Select")
                                x: 5 * KitTheme.widthScale
                                anchors.verticalCenter: parent.verticalCenter
                                height: parent.height / 2
                                markScale: 1
                                markObjectName: "deviceTick"
                                checked: modelData.selected === true
                                onClicked: {
                                    modelData.selected = !modelData.selected
                                    appController.selectAllChannelOfDevice(modelData.id, modelData.selected)
                                }
                            }

                            KitPictureButton {
                                id: imgItemDropdownStatus
                                objectName: "imgItemDropdownStatus"
                                accessibleName: qsTranslate("KitControls", "Show or hide")
                                height: parent.height * 3 / 4
                                width: height
                                x: parent.width / 2 - width - imgItemSelected.width / 2
                                anchors.verticalCenter: parent.verticalCenter
                                fillMode: Image.PreserveAspectFit
                                source: settingQML.pictureCloseUnit
                                onClicked: itemUnitList.toggleExpanded()
                            }

                            Rectangle {
                                id: item
                                height: parent.height - parent.height / 4
                                width: height
                                x: parent.width - width - 15 * KitTheme.widthScale
                                anchors.verticalCenter: parent.verticalCenter
                                color: "transparent"

                                Image {
                                    id: imgUnit
                                    objectName: "imgUnit"
                                    anchors.fill: parent
                                    fillMode: Image.PreserveAspectFit
                                    source: modelData.matchedStatus === true ? "qrc:/resource/PlugIcon.png"
                                                                             : "qrc:/resource/UnPlugIcon.png"
                                }
                            }
                        }

                        Rectangle {
                            id: recItemColumnID
                            width: rootSWImportChannel.widthColumnId
                            height: parent.height
                            color: KitTheme.unitRowColor

                            KitLabel {
                                id: textUnitID
                                objectName: "textUnitID"
                                x: 5 * KitTheme.widthScale
                                width: parent.width
                                height: parent.height
                                horizontalAlignment: Text.AlignLeft
                                text: modelData.deviceID
                            }
                        }

                        Rectangle {
                            id: recItemColumnModelName
                            width: rootSWImportChannel.widthColumnModelName
                            height: parent.height
                            color: KitTheme.unitRowColor

                            KitLabel {
                                objectName: "textModelName"
                                x: 5 * KitTheme.widthScale
                                width: rootSWImportChannel.widthColumnModelName
                                height: parent.height
                                horizontalAlignment: Text.AlignLeft
                                text: itemUnitList.isBattCharger ? modelData.modelName
                                                                 : modelData.modelName + "(" + modelData.bandName + ")"
                            }
                        }

                        Rectangle {
                            id: recItemColumnIPAddress
                            width: rootSWImportChannel.widthColumnIPAddress
                            height: parent.height
                            color: KitTheme.unitRowColor

                            KitLabel {
                                objectName: "textIPAddress"
                                x: 5 * KitTheme.widthScale
                                width: rootSWImportChannel.widthColumnIPAddress
                                height: parent.height
                                horizontalAlignment: Text.AlignLeft
                                text: modelData.ipAddress
                            }
                        }

                        Rectangle {
                            id: recItemColumnChannel
                            width: rootSWImportChannel.widthColumnChannelF
                            height: parent.height
                            color: KitTheme.unitRowColor

                            KitLabel {
                                objectName: "textChannelCount"
                                x: 5 * KitTheme.widthScale
                                width: rootSWImportChannel.widthColumnChannelF
                                height: parent.height
                                horizontalAlignment: Text.AlignLeft
                                text: "x " + lvDeviceListDetailRow2.count
                            }
                        }
                    }

                    ListView {
                        id: lvDeviceListDetailRow2
                        objectName: "lvDeviceListDetailRow2"
                        y: itemUnitListDetailRow1.height
                        width: itemUnitList.width
                        height: contentHeight
                        interactive: false
                        clip: true
                        visible: false
                        model: modelData.channelsList

                        delegate: Row {
                            id: rowDetailRow2Content
                            objectName: "channelRow" + index
                            width: lvDeviceListDetailRow2.width
                            height: baseSmallRowHeight

                            Rectangle {
                                id: recDetailDeviceSetting
                                width: rootSWImportChannel.widthColumnDetailDeviceSetting
                                height: parent.height
                                color: "transparent"

                                KitCheckMark {
                                    id: imgChannelSelected
                                    objectName: "imgChannelSelected"
                                    accessibleName: qsTranslate("KitControls", "Select")
                                    anchors.centerIn: parent
                                    height: parent.height / 2
                                    markScale: 1
                                    markObjectName: "channelTick"
                                    checked: !!modelData.selected
                                    onClicked: modelData.selected = !modelData.selected
                                }

                                Text {
                                    id: txtChannelID
                                    objectName: "txtChannelID"
                                    x: imgChannelSelected.x + imgChannelSelected.width + 10 * KitTheme.widthScale
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    text: itemUnitList.isBattCharger ? modelData.chargerNo : modelData.rx
                                    color: baseTextColor
                                    font.pixelSize: normalSmallFontSize
                                }

                                SWImportColumnSeparator {}
                            }

                            Rectangle {
                                id: recDetailChannelName
                                width: rootSWImportChannel.widthColumnDetailChannelName + (itemUnitList.isBattCharger ? 20 : 0)
                                height: parent.height
                                color: "transparent"

                                SWImportDetailText {
                                    id: txtDetailChargername
                                    objectName: "txtDetailChargername"
                                    visible: itemUnitList.isBattCharger
                                    text: modelData.isPrimaryCharger ? modelData.chargerName : "--"
                                }

                                SWImportDetailText {
                                    id: txtDetailChannelname
                                    objectName: "txtDetailChannelname"
                                    visible: !itemUnitList.isBattCharger
                                    text: modelData.channelName
                                }

                                SWImportColumnSeparator {}
                            }

                            Rectangle {
                                id: recDetailFrequency
                                width: rootSWImportChannel.widthColumnDetailFrequency
                                height: parent.height
                                color: "transparent"

                                SWImportDetailText {
                                    id: txtDetailNumOfPort
                                    objectName: "txtDetailNumOfPort"
                                    visible: itemUnitList.isBattCharger
                                    text: modelData.chargerNumOfPort
                                }

                                SWImportDetailText {
                                    id: txtDetailFrequency
                                    objectName: "txtDetailFrequency"
                                    visible: !itemUnitList.isBattCharger
                                    text: rootSWImportChannel.frequencyText(modelData.frequency)
                                }

                                SWImportColumnSeparator {}
                            }
                        }
                    }

                    Rectangle {
                        id: lineBreak
                        width: itemUnitList.width
                        height: 1 * KitTheme.heightScale
                        color: KitTheme.headingColor
                    }
                }
            }

            CustomScrollbar {
                id: csUnitList
                flickable: channel
                handleSize: 15 * KitTheme.widthScale
                visible: channel.contentHeight > channel.height
            }
        }
    }

    KitTextButton {
        id: closeBtn
        text: settingQML.ttCloseScreen
        objectName: "closeBtn"
        labelFills: true
        width: 60
        height: baseSmallButtonHeight
        x: rootSWImportChannel.width - width - 10
        y: rootSWImportChannel.height - height - 20 * KitTheme.heightScale
        visible: !rootSWImportChannel.isMinimized
        borderColor: KitTheme.frameColor
        onClicked: windowAddChannel.close()
    }

    KitTextButton {
        id: addBtn
        text: qsTr("Add")
        objectName: "addBtn"
        labelFills: true
        width: 60
        height: baseSmallButtonHeight
        x: closeBtn.x - width - 10
        y: closeBtn.y
        visible: !rootSWImportChannel.isMinimized
        enabled: rootSWImportChannel.canAdd()
        borderColor: KitTheme.frameColor
        onClicked: rootSWImportChannel.add()
    }
}
