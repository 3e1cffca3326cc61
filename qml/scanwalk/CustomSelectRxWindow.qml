import QtQuick 2.15
import QtGraphicalEffects 1.15

// The receiver chooser shared by the walk test (FCSelectRx) and the RF scan
// (FCUserScanSelectRx): a title bar, a list of the receivers linked to found
// devices that expand into their channels, and Select / Close. The choice
// lives in the model records (walk test: Channel.selectRx, RF scan:
// Channel.selectRxUserScan); this window only mirrors it.
//
// The host declares `parentWindow` on the instance (the window holding it,
// with an int `fatherType`), binds the instance's visibility to its own,
// takes its size from windowWidth and windowHeight and handles close(). `forUserScan` picks the RF scan's lists and rules.
Rectangle {
    id: selectRx
    objectName: "selectRx"
    readonly property Setting settingQML: SharedContext.setting

    property bool forUserScan: false

    property color unitBackgroundColor: KitTheme.unitRowColor
    property real widthColumnDeviceSetting: 60 * KitTheme.widthScale
    property real widthColumnId: 100 * KitTheme.widthScale
    property real widthColumnModelName: 140 * KitTheme.widthScale
    property real widthColumnIPAddress: 140 * KitTheme.widthScale
    property real widthColumnChannelF: 140 * KitTheme.widthScale
    property real widthColumnTag: 620 * KitTheme.widthScale
    property real widthColumnRx: 50 * KitTheme.widthScale
    property real widthColumnChannelName: 80 * KitTheme.widthScale
    property real widthColumnFrequency: 100 * KitTheme.widthScale
    property real minWidthColumnDeviceSetting: 60 * KitTheme.widthScale
    property real minWidthColumnId: 100 * KitTheme.widthScale
    property real minWidthColumnModelName: 140 * KitTheme.widthScale
    property real minWidthColumnIPAddress: 140 * KitTheme.widthScale
    property real minWidthColumnChannelF: 140 * KitTheme.widthScale
    property real minWidthColumnTag: 620 * KitTheme.widthScale
    // The list's column names.
    property var columnTitles: ({
            modelName: qsTr("Model Name (Band)"),
            id: qsTr("ID"),
            ipAddress: qsTr("IP Address"),
            channel: qsTr("Channel"),
            tag: qsTr("Tags")
        })
    // The receiver list's columns (see KitHeaderRow); a key is the sort code
    // a click on the header sorts by.
    readonly property var listColumns: [
        { objectName: "headerColumnDeviceSetting", widthProperty: "widthColumnDeviceSetting",
          minimumWidth: minWidthColumnDeviceSetting },
        { objectName: "headerColumnModelName", text: columnTitles.modelName, widthProperty: "widthColumnModelName",
          minimumWidth: minWidthColumnModelName, sortable: true, sorted: true, key: settingQML.deviceModelBand },
        { objectName: "headerColumnId", text: columnTitles.id, widthProperty: "widthColumnId",
          minimumWidth: minWidthColumnId, sortable: true, sorted: true, key: settingQML.deviceID },
        { objectName: "headerColumnIPAddress", text: columnTitles.ipAddress, widthProperty: "widthColumnIPAddress",
          minimumWidth: minWidthColumnIPAddress, sortable: true, sorted: true, key: settingQML.deviceIpAddress },
        { objectName: "headerColumnChannel", text: columnTitles.channel, widthProperty: "widthColumnChannelF",
          minimumWidth: minWidthColumnChannelF },
        { objectName: "headerColumnTag", text: columnTitles.tag, widthProperty: "widthColumnTag",
          minimumWidth: minWidthColumnTag }
    ]
    property bool flagCheckedChanel: false
    property string selectedBandName: ""
    property int selectedBands: 0
    property int flagRefresh: 1
    property bool flagSelectedItem: false
    property var arrStatusDropDownDevice: []
    // True while this window's own refusal message is open; the input lock
    // covers the window meanwhile.
    property bool isRefusalMessageOpen: false
    property var refusalMessage: null

    // The host's mode: 1 in the walk test's host (one channel at a time),
    // 0 in the other hosts (several channels of one model and band).
    readonly property int hostFatherType: (typeof parentWindow !== "undefined" && parentWindow)
                                          ? parentWindow.fatherType : 0
    readonly property bool singleChannelMode: !forUserScan && hostFatherType === 1

    // The window's size, which the host takes: 768 wide; openHeight tall
    // until the list is folded to the title bar, 450 once it was opened again.
    property real openHeight: 450 * KitTheme.heightScale - (KitTheme.isMacOS ? macOSTitleBarHeight : 0)
    property bool collapsed: false
    property bool reopened: false
    readonly property real windowWidth: 768 * KitTheme.widthScale
    readonly property real windowHeight: collapsed ? titleBarSelectRx.height
                                                   : reopened ? 450 * KitTheme.heightScale : openHeight

    signal close()

    color: KitTheme.panelColor

    // ---- Texts and expansion records ----
    function changeTranslator() {
        appController.retranslate()
    }

    function getDevStatusInfoById(id) {
        for (var i = 0; i < arrStatusDropDownDevice.length; ++i) {
            if (arrStatusDropDownDevice[i].device_id === id)
                return arrStatusDropDownDevice[i]
        }
        return { device_id: 0, icon: "qrc:/resource/Close_Unit.png", visible_col: false }
    }

    function initArrayDropDownDevice(numDevice) {
        console.log("initArrayDropDownDevice with numDevice", numDevice)
        var entries = []
        var devices = listedDevices()
        for (var i = 0; i < numDevice; ++i)
            entries.push({ device_id: devices[i].id, icon: "qrc:/resource/Close_Unit.png", visible_col: false })
        arrStatusDropDownDevice = entries
    }

    // ---- The list and the choice ----
    function listedDevices() {
        var model = channel.model
        if (!model || typeof model === "string")
            return []
        return model
    }

    function keyOf(device) {
        return device.modelName + "(" + device.bandName + ")"
    }

    function setList(devices) {
        channel.model = devices
    }

    function rebuildList() {
        setList(forUserScan ? appController.selectRxDeviceForUserScan() : appController.selectRxDevice())
    }

    // Walk test: the model-and-band key and the count follow the records, so
    // every reload, sort and revert leaves them right.
    function deriveWalkChoice() {
        if (forUserScan)
            return
        var key = ""
        var count = 0
        var devices = listedDevices()
        for (var i = 0; i < devices.length; ++i) {
            var channels = devices[i].channelsList || []
            for (var j = 0; j < channels.length; ++j) {
                if (channels[j].selectRx) {
                    ++count
                    if (key === "")
                        key = keyOf(devices[i])
                }
            }
        }
        selectedBands = count
        selectedBandName = singleChannelMode ? "" : key
    }

    function chosenUserScanChannels() {
        var count = 0
        var devices = listedDevices()
        for (var i = 0; i < devices.length; ++i) {
            var channels = devices[i].channelsList || []
            for (var j = 0; j < channels.length; ++j) {
                if (channels[j].selectRxUserScan)
                    ++count
            }
        }
        return count
    }

    function refreshUserScanChoice() {
        flagSelectedItem = appController.isSelectedRxForUserScan()
        selectedBandName = appController.getSelectedBandNameForUserScan()
        console.log("NAMEEEEEEEEEEEEEEEEE1: ", selectedBandName)
    }

    function rowTakesClicks(itemBandName) {
        return selectedBandName === "" || selectedBandName === itemBandName
    }

    // ---- Opening, hiding, Select, Close ----
    function opened() {
        if (forUserScan) {
            console.log(" ------------ onVisibleChanged ------------ ")
            console.log("selectedBandName: " + selectedBandName)
            setList(appController.selectRxDeviceForUserScan())
            initArrayDropDownDevice(channel.count)
            appController.storeTempRxDeviceForUserScan()
            flagSelectedItem = appController.isSelectedRxForUserScan()
            if (!flagSelectedItem) {
                selectedBandName = ""
                selectedBands = 0
            } else {
                selectedBandName = appController.getSelectedBandNameForUserScan()
            }
        } else {
            setList(appController.selectRxDevice())
            initArrayDropDownDevice(channel.count)
            appController.storeTempRxDeviceForWalkTest()
            flagCheckedChanel = appController.isSelectedRx()
            deriveWalkChoice()
        }
    }

    function hidden() {
        if (forUserScan) {
            console.log(" ------------ onVisibleChanged ------------ ")
            console.log("selectedBandName: " + selectedBandName)
            selectedBandName = ""
        }
    }

    function commitSelection() {
        if (forUserScan) {
            console.log("onclicked 05: addUserScanReceiver")
            if (appController.addUserScanReceiver())
                selectRx.close()
            else
                showRefusal(chosenUserScanChannels() > 40 ? settingQML.msSelectReceiverLimit
                                                          : settingQML.msSelectReciver)
            return
        }
        console.log("onClicked 05 in select rx")
        // The main window's host commits what it edits, the walk-test choice.
        if (hostFatherType === 1 || hostFatherType === 0) {
            appController.addWalkTestReceiver()
            selectRx.close()
        }
    }

    function revertAndClose() {
        if (forUserScan) {
            console.log("onclicked 06: revertTempRxDeviceForUserScan")
            appController.revertTempRxDeviceForUserScan()
        } else {
            appController.revertTempRxDeviceForWalkTest()
        }
        selectRx.close()
    }

    KitBoxOpener {
        id: boxes
        owner: selectRx
        keptIn: ["refusalMessage"]
        onFinished: isRefusalMessageOpen = false
    }

    function showRefusal(text) {
        var box = boxes.open(messageDialog, selectRx, settingQML.ttSelectReceiver, text, null, null)
        box.dialogWidth = 520 * KitTheme.widthScale
        refusalMessage = box
        isRefusalMessageOpen = true
    }

    // ---- Title bar ----
    function toggleCollapse() {
        console.log("onClicked 01 in select rx: collapse or expand")
        if (!titleBarSelectRx.folded) {
            titleBarSelectRx.folded = true
            collapsed = true
            closeSelectRx.visible = false
            selectSelectRx.visible = false
        } else {
            titleBarSelectRx.folded = false
            collapsed = false
            reopened = true
            closeSelectRx.visible = true
            selectSelectRx.visible = true
        }
    }

    // ---- Column header ----
    function resizeColumn(widthName, minimum, movement) {
        var w = selectRx[widthName]
        if (movement > 0) {
            selectRx[widthName] = w + movement
        } else if (w > minimum) {
            var n = w + movement
            selectRx[widthName] = n < minimum ? minimum : n
        }
    }

    function sortColumn(header, column) {
        if (forUserScan)
            appController.sortDeviceOfSelectRxForUserScan(column, !header.sorted)
        else
            appController.sortDeviceOfSelectRx(column, !header.sorted)
    }

    // ---- Rows ----
    // The arrow writes the receiver's expansion record; the rows follow the
    // records. A receiver without a record (new since the last rebuild)
    // keeps its state only for the life of its row.
    function toggleExpand(delegate) {
        var info = getDevStatusInfoById(delegate.record.id)
        var expanding = !delegate.expanded
        console.log("onClicked 02 in selected rx with imgItemDropdownStatus.source = "
                    + (expanding ? "Close_Unit.png" : "Open_Unit.png") + " with index = " + delegate.i_index)
        info.visible_col = expanding
        info.icon = expanding ? "qrc:/resource/Open_Unit.png" : "qrc:/resource/Close_Unit.png"
        if (arrStatusDropDownDevice.indexOf(info) >= 0)
            arrStatusDropDownDevice = arrStatusDropDownDevice.slice()
        else
            delegate.expanded = expanding
    }

    function clickReceiverBox(delegate, box) {
        if (forUserScan) {
            console.log("onclicked 03: isSelectedRxForUserScan")
            selectedBands = appController.selectDeviceForUserScan(delegate.i_index,
                                                                  !delegate.record.selectedRxUserScan,
                                                                  selectedBands)
            console.log("onclicked 03: isSelectedRxForUserScan ", selectedBands)
            refreshUserScanChoice()
            return
        }
        console.log("onClicked 03 in selected rx")
        // The channel rows of the receiver follow the box (multi-channel mode).
        box.isCheckedDevice = !box.isCheckedDevice
        deriveWalkChoice()
    }

    function clickChannelBox(delegate, channelRecord, channelIndex) {
        if (forUserScan) {
            console.log("onclicked 04 in select rx: isSelectedRxForUserScan")
            selectedBands = appController.selectChannelForUserScan(delegate.i_index, channelIndex,
                                                                   !channelRecord.selectRxUserScan, selectedBands)
            console.log("onclicked 04 in select rx: isSelectedRxForUserScan ", selectedBands)
            refreshUserScanChoice()
            return
        }
        console.log("onclicked 04 in select rx")
        if (hostFatherType === 0) {
            channelRecord.selectRx = !channelRecord.selectRx
            deriveWalkChoice()
        } else if (hostFatherType === 1) {
            if (!channelRecord.selectRx)
                appController.clearAllSelectedRx()
            channelRecord.selectRx = !channelRecord.selectRx
            if (!channelRecord.selectRx)
                appController.clearAllSelectedRx()
            flagCheckedChanel = appController.isSelectedRx()
        }
    }

    function channelBoxEnabled(channelRecord) {
        return !(singleChannelMode && flagCheckedChanel && !channelRecord.selectRx)
    }

    onVisibleChanged: visible ? opened() : hidden()
    Component.onCompleted: {
        rebuildList()
    }

    Connections {
        target: appController
        function onDeviceOfSelectRxChanged() {
            if (!selectRx.visible)
                return
            if (selectRx.forUserScan) {
                console.log("run onDeviceOfSelectRxChanged in FCUserScanSelectRx")
                selectRx.setList(appController.selectRxDeviceForUserScan())
            } else {
                console.log("run onDeviceOfSelectRxChanged in FCSelectRx")
                selectRx.setList(appController.selectRxDevice())
                selectRx.flagCheckedChanel = appController.isSelectedRx()
                walkTestWindow.checkAddSelRx = appController.isSelectedRx()
                selectRx.deriveWalkChoice()
            }
        }
        function onDeviceOfSelectRxWalkTestChanged() {
            if (selectRx.forUserScan || !selectRx.visible)
                return
            console.log("run onDeviceOfSelectRxWalkTestChanged in FCSelectRx")
            selectRx.setList(appController.getDeviceSelectRxForWalkTest())
            selectRx.deriveWalkChoice()
        }
        function onDeviceOfSelectRxForUserScanChanged() {
            if (!selectRx.forUserScan || !selectRx.visible)
                return
            console.log("run onDeviceofSelectRxForUserScanChanged in FCUserScanSelectRx")
            selectRx.setList(appController.getDeviceSelectRxForUserScan())
            userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
        }
        function onRefreshProjectChanged() {
            selectRx.rebuildList()
            selectRx.initArrayDropDownDevice(channel.count)
            selectRx.selectedBandName = ""
            selectRx.selectedBands = 0
            if (!selectRx.forUserScan) {
                if (selectRx.hostFatherType === 1)
                    appController.clearAllSelectedRx()
                selectRx.flagCheckedChanel = appController.isSelectedRx()
            }
        }
        function onUnmatchDeviceForUserScan() {
            if (!selectRx.forUserScan)
                console.log("############onUnmatchDeviceForUserScan WK#############")
            if (!selectRx.visible)
                return
            selectRx.rebuildList()
            selectRx.initArrayDropDownDevice(channel.count)
            if (selectRx.forUserScan) {
                userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
            } else {
                walkTestWindow.checkAddSelRx = appController.isSelectedRx()
                selectRx.deriveWalkChoice()
            }
        }
    }

    Component {
        id: messageDialog
        DLMessage {
            dialogWidth: 400 * KitTheme.widthScale
        }
    }

    // ---- Title bar ----
    KitTitleBar {
        id: titleBarSelectRx
        txtHeaderTitle.text: settingQML.windowName_SelectRx
        objectName: "titleBarSelectRx"
        width: parent.width
        titleObjectName: "txtTitle"
        squareCloseIcon: false
        closeRightMargin: 5 * KitTheme.widthScale
        closeObjectName: "imgCloseWindow"
        foldable: true
        foldObjectName: "imgSelectRxShowListButton"
        foldWidth: height / 2
        foldHeight: height / 2
        hostWindow: typeof parentWindow !== "undefined" ? parentWindow : null
        dragAreaObjectName: "titleBarDragArea"
        onFoldClicked: selectRx.toggleCollapse()
        onCloseClicked: {
            if (selectRx.forUserScan)
                console.log("onclicked 07: close icon, revertTempRxDeviceForUserScan")
            selectRx.revertAndClose()
        }
    }

    // ---- List frame ----
    Flickable {
        id: flkChannelSelectRxList
        objectName: "flkChannelSelectRxList"
        property real parentWidth: parent.width - 20 * KitTheme.widthScale
        x: 15 * KitTheme.widthScale
        y: titleBarSelectRx.height + 8 * KitTheme.heightScale
        width: parent.width - 20 * KitTheme.widthScale
        height: 345 * KitTheme.heightScale
        contentWidth: Math.max(parentWidth, widthColumnDeviceSetting + widthColumnModelName + widthColumnId
                               + widthColumnIPAddress + widthColumnChannelF + widthColumnTag)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Rectangle {
            id: rxList
            objectName: "rxList"
            width: flkChannelSelectRxList.contentWidth
            height: flkChannelSelectRxList.height - 7 * KitTheme.heightScale
            color: KitTheme.panelColor
            border.width: 1 * KitTheme.widthScale
            border.color: KitTheme.tableBorderColor
            clip: true

            KitHeaderRow {
                id: deviceHeader
                objectName: "deviceHeader"
                width: parent.width
                height: baseButtonHeight
                widthOwner: selectRx
                columns: selectRx.listColumns
                onHeaderClicked: {
                    if (column.key !== undefined)
                        selectRx.sortColumn(header, column.key)
                }
            }

            Flickable {
                id: flickablechannel
                objectName: "flickablechannel"
                x: rxList.border.width
                y: deviceHeader.y + deviceHeader.height
                width: rxList.width - 2 * rxList.border.width
                height: 300
                contentHeight: columnrep.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: columnrep
                    objectName: "columnrep"
                    width: flickablechannel.width

                    Repeater {
                        id: channel
                        objectName: "channel"
                        delegate: receiverDelegate
                    }
                }
            }
        }
    }

    Component {
        id: receiverDelegate

        Rectangle {
            id: device
            objectName: "device"
            property var itemChannels: modelData.channelsList
            property string itemBandName: modelData.modelName + "(" + modelData.bandName + ")"
            property int i_index: index
            property var record: modelData
            // Expanded state: from the expansion record, then set by the arrow.
            property bool expanded: selectRx.arrStatusDropDownDevice.length > 0
                                    && selectRx.getDevStatusInfoById(modelData.id).visible_col

            width: columnrep.width
            height: expanded ? itemUnitListDetailRow1.height + itemUnitListDetailRow2.height
                             : itemUnitListDetailRow1.height
            color: KitTheme.headingColor

            Rectangle {
                id: recItemUnitListDetailRow1
                width: parent.width
                height: baseRowHeight
                color: "transparent"

                Row {
                    id: itemUnitListDetailRow1
                    width: parent.width
                    height: baseRowHeight

                    Rectangle {
                        id: recItemColumnDeviceSetting
                        width: widthColumnDeviceSetting
                        height: parent.height
                        color: KitTheme.unitRowColor

                        KitPictureButton {
                            id: imgItemDropdownStatus
                            objectName: "imgItemDropdownStatus"
                            accessibleName: qsTranslate("KitControls", "Show or hide")
                            x: 10 * KitTheme.widthScale
                            height: parent.height * 3 / 4
                            width: height
                            anchors.verticalCenter: parent.verticalCenter
                            fillMode: Image.PreserveAspectFit
                            source: device.expanded ? "qrc:/resource/Open_Unit.png" : "qrc:/resource/Close_Unit.png"
                            onClicked: selectRx.toggleExpand(device)
                        }

                        DropShadow {
                            anchors.fill: imgItemDropdownStatus
                            source: imgItemDropdownStatus
                            color: KitTheme.shadowColor
                            radius: 8 * KitTheme.widthScale
                            samples: 17
                            horizontalOffset: 1
                            verticalOffset: 1
                        }

                        KitCheckMark {
                            id: recCheckedDevice
                            objectName: "recCheckedDevice"
                            property bool isCheckedDevice: selectRx.forUserScan ? modelData.selectedRxUserScan : false
                            x: imgItemDropdownStatus.x + imgItemDropdownStatus.width + 10 * KitTheme.widthScale
                            height: 14 * KitTheme.heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !selectRx.singleChannelMode
                            clickable: selectRx.rowTakesClicks(device.itemBandName)
                            checked: isCheckedDevice
                            markObjectName: "imgCheckedRxState"
                            areaObjectName: "maCheckedDevice"
                            accessibleName: device.itemBandName
                            onClicked: selectRx.clickReceiverBox(device, recCheckedDevice)
                        }
                    }

                    Rectangle {
                        id: recItemColumnModelName
                        width: widthColumnModelName
                        height: parent.height
                        color: KitTheme.unitRowColor
                        KitLabel {
                            id: textItemColumnModelBand
                            objectName: "textItemColumnModelBand"
                            x: 10 * KitTheme.widthScale
                            width: widthColumnModelName
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: modelData.modelName + "(" + modelData.bandName + ")"
                        }
                    }

                    Rectangle {
                        id: recItemColumnID
                        width: widthColumnId
                        height: parent.height
                        color: KitTheme.unitRowColor
                        KitLabel {
                            id: textUnitID
                            objectName: "textUnitID"
                            x: 10 * KitTheme.widthScale
                            width: parent.width
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: String(modelData.deviceID)
                        }
                    }

                    Rectangle {
                        id: recItemColumnIPAddress
                        width: widthColumnIPAddress
                        height: parent.height
                        color: KitTheme.unitRowColor
                        KitLabel {
                            id: textItemColumnIPAddress
                            objectName: "textItemColumnIPAddress"
                            x: 10 * KitTheme.widthScale
                            width: widthColumnIPAddress
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: modelData.ipAddress
                        }
                    }

                    Rectangle {
                        id: recItemColumnChannel
                        width: widthColumnChannelF
                        height: parent.height
                        color: KitTheme.unitRowColor
                        KitLabel {
                            objectName: "textItemColumnChannel"
                            x: 10 * KitTheme.widthScale
                            width: widthColumnChannelF
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: "    x " + itemUnitListDetailRow2Content.count
                        }
                    }

                    Rectangle {
                        id: recItemColumnTag
                        width: widthColumnTag
                        height: parent.height
                        color: unitBackgroundColor

                        Flow {
                            id: flowItemTags
                            objectName: "flowItemTags"
                            width: parent.width
                            height: parent.height
                            anchors.verticalCenter: parent.verticalCenter
                            flow: Flow.LeftToRight
                            spacing: 10 * KitTheme.widthScale
                            clip: true

                            Repeater {
                                model: modelData.tags
                                delegate: KitTagChip {
                                    id: recUnitTagItem
                                    objectName: "recUnitTagItem"
                                    width: chip.width + 5 * KitTheme.widthScale
                                    height: flowItemTags.height
                                    tagName: modelData.tagName
                                    tagColor: modelData.tagColor
                                    fontSize: KitTheme.normalFontSize
                                    naturalTextWidth: true
                                    flat: true
                                    labelCentredOn: "holder"
                                    textObjectName: "txtTagTextUnit"
                                    chipObjectName: "btnUnitTagItem"
                                    colourObjectName: "colorItemUnit"
                                }
                            }
                        }
                    }
                }
            }

            Column {
                id: itemUnitListDetailRow2
                objectName: "itemUnitListDetailRow2"
                y: itemUnitListDetailRow1.height
                width: parent.width
                visible: device.expanded

                ListView {
                    id: itemUnitListDetailRow2Content
                    objectName: "itemUnitListDetailRow2Content"
                    width: parent.width
                    height: contentHeight
                    clip: true
                    interactive: false
                    model: device.itemChannels
                    delegate: channelDelegate
                }
            }

            Component {
                id: channelDelegate

                Row {
                    id: rowItemUnitListDetailContent
                    objectName: "rowItemUnitListDetailContent"
                    property var channelRecord: modelData
                    width: itemUnitListDetailRow2Content.width
                    height: baseButtonHeight

                    // Multi-channel mode of the walk test: the channels follow
                    // the receiver box.
                    Connections {
                        target: selectRx.forUserScan ? null : recCheckedDevice
                        function onIsCheckedDeviceChanged() {
                            console.log("#######onIsCheckedDeviceChanged#######")
                            if (selectRx.hostFatherType === 0)
                                rowItemUnitListDetailContent.channelRecord.selectRx = recCheckedDevice.isCheckedDevice
                        }
                    }

                    Rectangle {
                        id: itemDetailColumnDeviceSetting
                        width: 60 * KitTheme.widthScale
                        height: parent.height
                        color: "transparent"

                        KitCheckMark {
                            id: recCheckedChannel
                            objectName: "recCheckedChannel"
                            x: imgItemDropdownStatus.x + imgItemDropdownStatus.width + 10 * KitTheme.widthScale
                            height: 14 * KitTheme.heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: selectRx.forUserScan || selectRx.channelBoxEnabled(modelData)
                            color: enabled ? "transparent" : KitTheme.unavailableColor
                            clickable: selectRx.rowTakesClicks(device.itemBandName)
                            checked: selectRx.forUserScan ? modelData.selectRxUserScan : modelData.selectRx
                            markObjectName: "imgCheckedChannelState"
                            areaObjectName: "maCheckedChannel"
                            accessibleName: String(modelData.channelName)
                            onClicked: selectRx.clickChannelBox(device, modelData, index)
                        }
                    }

                    KitLabel {
                        id: itemColumnRx
                        objectName: "itemColumnRx"
                        width: widthColumnRx
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.rx
                    }

                    Rectangle {
                        width: 1
                        height: parent.height * 3 / 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: KitTheme.lightTileColor
                    }

                    KitLabel {
                        id: itemColumnChannelName
                        objectName: "itemColumnChannelName"
                        width: widthColumnChannelName
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.channelName
                    }

                    Rectangle {
                        width: 1
                        height: parent.height * 3 / 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: KitTheme.lightTileColor
                    }

                    KitLabel {
                        id: itemColumnFrequency
                        objectName: "itemColumnFrequency"
                        width: widthColumnFrequency
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        text: {
                            var f = settingQML.formatStrFrequency(modelData.frequency)
                            return f === "" ? "" : f + qsTr(" MHz")
                        }
                    }

                    Rectangle {
                        width: 1 * KitTheme.widthScale
                        height: parent.height * 3 / 4
                        anchors.verticalCenter: parent.verticalCenter
                        color: KitTheme.lightTileColor
                    }

                    Rectangle {
                        id: itemColumnTags
                        objectName: "itemColumnTags"
                        width: rowItemUnitListDetailContent.width - itemDetailColumnDeviceSetting.width
                               - recCheckedChannel.width - itemColumnChannelName.width - itemColumnFrequency.width
                        height: parent.height
                        color: "transparent"

                        Flow {
                            id: flChannelTag
                            objectName: "flChannelTag"
                            x: 5 * KitTheme.widthScale
                            width: parent.width - 10 * KitTheme.widthScale
                            height: parent.height
                            flow: Flow.LeftToRight
                            spacing: 10 * KitTheme.widthScale
                            clip: true

                            Repeater {
                                id: rpTagOfChannelList
                                model: modelData.tags
                                delegate: KitTagChip {
                                    id: btnTagItem01
                                    objectName: "btnTagItem01"
                                    height: flChannelTag.height
                                    tagName: modelData.tagName
                                    tagColor: modelData.tagColor
                                    fontSize: KitTheme.normalFontSize
                                    labelCentredOn: "chip"
                                    textObjectName: "txtTagText01"
                                    chipObjectName: "btnChannelTagItem"
                                    colourObjectName: "colorItem01"
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1 * KitTheme.heightScale
                color: KitTheme.headingColor
            }
        }
    }

    // ---- Scroll bars and buttons ----
    CustomScrollbar {
        id: csUnitList
        objectName: "csUnitList"
        flickable: flickablechannel
        handleSize: 10 * KitTheme.widthScale
        z: 2
        anchors.top: flkChannelSelectRxList.top
        anchors.right: flkChannelSelectRxList.right
        anchors.bottom: flkChannelSelectRxList.bottom
        anchors.bottomMargin: handleSize
    }

    CustomHorizontalScrollbar {
        id: csHorizontalScrollbar
        objectName: "csHorizontalScrollbar"
        flickable: flkChannelSelectRxList
        handleSize: 10 * KitTheme.heightScale
    }

    CustomButtonWhiteBorder {
        id: selectSelectRx
        buttonText: qsTr("Select")
        objectName: "selectSelectRx"
        width: 60 * KitTheme.widthScale
        height: baseSmallButtonHeight
        y: selectRx.height - height - 10 * KitTheme.heightScale
        anchors.right: closeSelectRx.left
        anchors.rightMargin: 5 * KitTheme.widthScale
        enabled: !selectRx.forUserScan || selectRx.flagSelectedItem
        // Dimmed, not greyed, while nothing is chosen.
        disabledOpacity: 0.3
        disabledBorderColor: borderColor
        disabledTextColor: textColor
        onClicked: selectRx.commitSelection()
    }

    CustomButtonWhiteBorder {
        id: closeSelectRx
        buttonText: settingQML.ttCloseScreen
        objectName: "closeSelectRx"
        width: 60 * KitTheme.widthScale
        height: baseSmallButtonHeight
        y: selectRx.height - height - 10 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.rightMargin: 10 * KitTheme.widthScale
        onClicked: selectRx.revertAndClose()
    }

    // Input lock while this window's refusal message is open.
    Rectangle {
        id: recInputLock
        objectName: "recInputLock"
        anchors.fill: parent
        color: "transparent"
        visible: selectRx.isRefusalMessageOpen
        onVisibleChanged: console.log("Now, lock screens:", visible)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: recInputLock.visible
            onClicked: {}
            onDoubleClicked: {}
        }
    }
}
