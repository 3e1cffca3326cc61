import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15

// Content of the "Unsynced Devices" window: the devices found on the network
// that no unit of the device list is linked to, grouped by device type. The
// user refreshes them, identifies one by its LED and drags one onto the
// Device List tab to add or link it. The host window is
// windowUnmatchedDetectedDevice; this document moves, folds and resizes it.
Rectangle {
    id: controlNavi
    objectName: "controlNavi"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    implicitWidth: windowUnmatchedDetectedDevice.width
    implicitHeight: windowUnmatchedDetectedDevice.height
    color: KitTheme.panelColor
    clip: true

    // ---- Column widths (shared by every category) ----
    property real widthColumnDeviceSetting: 120 * KitTheme.widthScale
    property real widthColumnModelName: 150 * KitTheme.widthScale
    property real widthColumnId: 50 * KitTheme.widthScale
    property real widthColumnIPAddress: 150 * KitTheme.widthScale
    property real widthColumnChannelF: 620 * KitTheme.widthScale
    property real widthColumnRx: 50 * KitTheme.widthScale
    property real widthColumnChannelName: 130 * KitTheme.widthScale
    property real widthColumnFrequency: 90 * KitTheme.widthScale

    property real minWidthColumnDeviceSetting: 120 * KitTheme.widthScale
    property real minWidthColumnModelName: 150 * KitTheme.widthScale
    property real minWidthColumnId: 50 * KitTheme.widthScale
    property real minWidthColumnIPAddress: 150 * KitTheme.widthScale

    // ---- Header texts ----
    readonly property string mtModelBand: qsTr("Model Name (Band)")
    readonly property string mtID: qsTr("ID")
    readonly property string mtIPAddress: qsTr("IP Address")
    readonly property string mtChannel: qsTr("Channel")
    // The translated texts.
    property string subModelBand: qsTr("Model Name (Band)")
    property string subID: qsTr("ID")
    property string subIPAddress: qsTr("IP Address")
    property string subChannel: qsTr("Channel")

    // ---- State ----
    // A new device was reported by discovery since the window was last hidden.
    property bool isSignalFromLibrary: false
    // A device row is being dragged: device changes do not reload the list.
    property bool isMatchMoving: false
    // The pointer area of the device row a press is held on: a reload would
    // take the row from under the press before its hold starts a drag, so
    // changes are gathered until the press ends.
    property var heldRow: null
    // 1 while the waiting lock is up.
    property int waitGetDataOnUDDScreen: 0

    // ---- Functions ----

    function changeTranslator() {
        appController.retranslate()
    }

    function startWaitingGetDevInfo() {
        if (waitGetDataOnUDDScreen === 0) {
            mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
            waitingGetDataLockedScreen.visible = true
        }
        waitGetDataOnUDDScreen = 1
    }

    function stopWaitingGetDevInfo() {
        if (waitGetDataOnUDDScreen === 1) {
            mfBaseScreen.isShowModalWindow = Math.max(0, mfBaseScreen.isShowModalWindow - 1)
            waitingGetDataLockedScreen.visible = false
        }
        waitGetDataOnUDDScreen = 0
    }

    // The categories from the controller; haveSort keeps the records (and
    // with them the fold and sort state) after a column sort.
    // While the categories stay the same, their delegates stay and each
    // takes its units' change in batches (takeUnits): a crowd arriving or a
    // Refresh never rebuilds the whole list in one turn.
    function reloadCategories(haveSort) {
        reloadGathered = false
        var categories = appController.unmatchedDeviceCategory(haveSort)
        var same = lvUDDCategory.count === categories.length
        for (var i = 0; same && i < categories.length; ++i) {
            var item = lvUDDCategory.itemAtIndex(i)
            same = item !== null && item.categoryName === categories[i].categoryName
        }
        lvUDDCategory.categories = categories
        if (!same) {
            lvUDDCategory.model = categories
            return
        }
        for (var c = 0; c < categories.length; ++c)
            lvUDDCategory.itemAtIndex(c).takeUnits(categories[c].subDevice)
    }

    // Found devices arrive one by one: the first change reloads at once,
    // the changes of the next moment are gathered into one reload after it.
    property bool reloadGathered: false
    property bool popUpGathered: false

    function reloadGathering(popUp) {
        if (reloadGatherTimer.running || heldRow !== null) {
            reloadGathered = true
            popUpGathered = popUpGathered || popUp
            return
        }
        var since = Date.now()
        reloadCategories(false)
        if (popUp)
            applyPopUpRule()
        // The next reload waits at least ten times as long as this one
        // took: a long list leaves the window most of its time.
        reloadGatherTimer.interval = Math.max(150, Math.min(2000, 10 * (Date.now() - since)))
        reloadGatherTimer.start()
    }

    function rowPressChanged(area, pressed) {
        if (pressed)
            heldRow = area
        else if (heldRow === area)
            heldRow = null
        // Changes gathered while the press was held reload once it ends.
        if (heldRow === null && reloadGathered && !reloadGatherTimer.running)
            reloadGatherTimer.start()
    }

    function showWindowContent() {
        reloadCategories(false)
        unmatchedList.visible = true
        closeUDDBtn.visible = true
        flkdeviceList.contentY = 0
        folded = false
        var i = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
        var left = appController.getPosXOfSelectedScreen(i)
        var top = appController.getPosYOfSelectedScreen(i)
        var areaWidth = appController.getWidthOfSelectedScreen(i)
        var areaHeight = appController.getHeightOfSelectedScreen(i)
        windowUnmatchedDetectedDevice.x = left + areaWidth / 2 - windowUnmatchedDetectedDevice.width / 2
        windowUnmatchedDetectedDevice.y = top + areaHeight / 2 - windowUnmatchedDetectedDevice.height / 2
        mfBaseScreen.keepUnsyncedBesideLinkQuestion()
    }

    function showSelf() {
        windowUnmatchedDetectedDevice.visible = true
        windowUnmatchedDetectedDevice.raise()
        windowUnmatchedDetectedDevice.requestActivate()
    }

    // After a reload: pops the window up when discovery reported a device
    // since it was last hidden and there is something to show.
    function applyPopUpRule() {
        if (lvUDDCategory.count > 0 && !windowUnmatchedDetectedDevice.visible && isSignalFromLibrary)
            windowUnmatchedDetectedDevice.popUpForDiscovery()
    }

    function deviceListChanged() {
        if (settingQML.currentTabSelect !== 0)
            return
        if (KitTheme.isMacOS)
            timerDisplayDLUDD.start()
        if (isMatchMoving)
            return
        reloadGathering(true)
    }

    function deviceDataChanged() {
        if (isMatchMoving)
            return
        if (settingQML.currentTabSelect === 0)
            reloadGathering(false)
    }

    function refreshPressed() {
        timerWaitGetDevInfo.start()
        appController.startWaitGetDataOnUDDScreen(true)
        appController.requestRefreshUnmatchedDevice()
    }

    // Folded to the title bar.
    property bool folded: false
    // Where the list stood when it was folded (restored on unfolding).
    property real unMatchedListContentY: flkdeviceList.contentY

    function isFolded() {
        return folded
    }

    function toggleFold() {
        if (!isFolded()) {
            unMatchedListContentY = flkdeviceList.contentY
            windowUnmatchedDetectedDevice.height = titleBar.height
            closeUDDBtn.visible = false
            folded = true
            unmatchedList.visible = false
            return
        }
        var i = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + imgUnmatchedDetectedDeviceToggle.width / 2,
                                                mfBaseScreen.y + imgUnmatchedDetectedDeviceToggle.height / 2)
        var screenHeight = appController.getHeightOfSelectedScreen(i)
        var m = KitTheme.isMacOS ? macOSTitleBarHeight : 0
        var restoreY = unMatchedListContentY
        windowUnmatchedDetectedDevice.height = screenHeight > settingQML.unmatchedDetectedDeviceHeight - m
                ? settingQML.unmatchedDetectedDeviceHeight : screenHeight - m
        closeUDDBtn.visible = true
        unmatchedList.visible = true
        flkdeviceList.contentY = restoreY
        folded = false
    }

    // Grows or shrinks the window; a change that would bring a side to its
    // minimum or below is ignored (dx or dy null: that side is not dragged).
    function resizeWindowBy(dx, dy) {
        if (dx !== null && windowUnmatchedDetectedDevice.width + dx > settingQML.unmatchedDetectedDeviceWidth)
            windowUnmatchedDetectedDevice.width = windowUnmatchedDetectedDevice.width + dx
        if (dy !== null && windowUnmatchedDetectedDevice.height + dy > settingQML.unmatchedDetectedDeviceHeight)
            windowUnmatchedDetectedDevice.height = windowUnmatchedDetectedDevice.height + dy
    }

    // A column's new width after its grip moved: never below the minimum,
    // a move that crosses it stops exactly on it.
    function movedColumnWidth(current, movement, minimum) {
        if (movement > 0)
            return current + movement
        if (current > minimum)
            return current + movement < minimum ? minimum : current + movement
        return current
    }

    function isChargerCategory(name) {
        return name === settingQML.category_battery_charger
    }

    // A category's title in the chosen language (the name itself is the key).
    function categoryTitle(name) {
        if (name === settingQML.category_wireless_microphones)
            return settingQML.category_wireless_microphones_language
        if (isChargerCategory(name))
            return settingQML.category_battery_charger_language
        if (name === settingQML.category_in_ear_monitor)
            return settingQML.category_in_ear_monitor_language
        return name
    }

    function modelBandText(record, categoryName) {
        if (!record)
            return ""
        return isChargerCategory(categoryName) ? record.modelName : record.modelName + "(" + record.bandName + ")"
    }

    function channelCount(record) {
        var list = record ? record.channelsList : null
        return list ? list.length : 0
    }

    function channelCountText(record) {
        return "x " + channelCount(record)
    }

    // The height of a device's row: the device line, and its channel lines
    // when it is expanded.
    function deviceRowHeight(record) {
        return baseRowHeight + (record && !record.isUnDetectedSimple ? channelCount(record) * baseButtonHeight : 0)
    }

    function frequencyText(frequency) {
        var t = settingQML.formatStrFrequency(frequency)
        return t === "" ? "" : t + qsTr(" MHz")
    }

    function toggleDeviceSimple(record) {
        record.isUnDetectedSimple = !record.isUnDetectedSimple
    }

    function identifyDevice(idDevice) {
        appController.requestIdentityDeviceOfUnmatchedDevice(idDevice)
    }

    function sortColumn(column, sorted, categoryName) {
        appController.sortDeviceOfCategoryUnmatchedDeviceDetected(column, sorted, categoryName)
    }

    // A click on a device row makes it the preview unit. It does not arm the
    // Device List tab's drop areas: only a drag started here does.
    function selectDevice(idDevice) {
        appController.selectDeviceOnUnmatchedDeviceDetected(idDevice)
    }

    // A held press on a device row: runs the whole drag (the controller's
    // call returns when it has ended), then rebuilds the list.
    function dragDevice(idDevice, modelBand, ipAddress, categoryName, macAddress, deviceID) {
        settingQML.isMovingDeviceToDevTab = true
        isMatchMoving = true
        appController.selectDeviceOnUnmatchedDeviceDetected(idDevice)
        windowUnmatchedDetectedDevice.requestActivate()
        appController.changeDragCursor(true, idDevice, modelBand, ipAddress, categoryName, macAddress, deviceID)
        isMatchMoving = false
        settingQML.isMovingDeviceToDevTab = false
        // Once the pressed row's handler has returned: the reload destroys
        // that row.
        Qt.callLater(reloadCategories, false)
    }

    // The platform moves or resizes the window where it can; elsewhere the
    // handles write the window's geometry themselves.
    function startSystemMove() {
        return typeof windowUnmatchedDetectedDevice.startSystemMove === "function"
                && windowUnmatchedDetectedDevice.startSystemMove() === true
    }
    function startSystemResize(edges) {
        return typeof windowUnmatchedDetectedDevice.startSystemResize === "function"
                && windowUnmatchedDetectedDevice.startSystemResize(edges) === true
    }

    onVisibleChanged: {
        if (visible)
            showWindowContent()
        else
            isSignalFromLibrary = false
    }

    // ---- Timers and controller signals ----

    Timer {
        id: timerDisplayDLUDD
        objectName: "timerDisplayDLUDD"
        interval: 10
        repeat: false
        onTriggered: {
            if (lvUDDCategory.count > 0)
                windowUnmatchedDetectedDevice.popUpForDiscovery()
        }
    }

    Timer {
        id: reloadGatherTimer
        objectName: "reloadGatherTimer"
        interval: 150
        repeat: false
        onTriggered: {
            // Held on a row: still gathered, tried again a moment later.
            if (controlNavi.heldRow !== null) {
                if (controlNavi.reloadGathered)
                    start()
                return
            }
            var popUp = controlNavi.popUpGathered
            controlNavi.popUpGathered = false
            if (!controlNavi.reloadGathered)
                return
            controlNavi.reloadGathered = false
            if (!controlNavi.isMatchMoving && settingQML.currentTabSelect === 0)
                controlNavi.reloadGathering(popUp)
        }
    }

    Timer {
        id: timerWaitGetDevInfo
        objectName: "timerWaitGetDevInfo"
        interval: settingQML.dlUDDSreen_timerWaitingGetData
        repeat: false
        onTriggered: appController.startWaitGetDataOnUDDScreen(false)
    }

    Connections {
        target: appController
        function onDeviceOfUnmatchedDeviceDetectedFromLibraryChanged() { controlNavi.isSignalFromLibrary = true }
        function onDeviceOfUnmatchedDeviceDetectedChanged() { controlNavi.deviceListChanged() }
        function onDataOfUnmatchedDeviceDetectedChanged() { controlNavi.deviceDataChanged() }
        function onSortDeviceOfUnmatchedDeviceDetectedChanged() { controlNavi.reloadCategories(true) }
        function onWaitGetDataOnUDDScreenChanged(reqStatus) {
            if (reqStatus)
                controlNavi.startWaitingGetDevInfo()
            else
                controlNavi.stopWaitingGetDevInfo()
        }
    }

    // ---- Title bar ----

    MouseArea {
        id: maTitleBarDrag
        objectName: "maTitleBarDrag"
        property var clickPos: Qt.point(0, 0)
        property bool systemMove: false
        anchors.fill: titleBar
        onPressed: {
            clickPos = Qt.point(mouse.x, mouse.y)
            systemMove = !KitTheme.isMacOS && controlNavi.startSystemMove()
        }
        onPositionChanged: {
            if (KitTheme.isMacOS || systemMove || !pressed)
                return
            windowUnmatchedDetectedDevice.x = windowUnmatchedDetectedDevice.x + mouse.x - clickPos.x
            windowUnmatchedDetectedDevice.y = windowUnmatchedDetectedDevice.y + mouse.y - clickPos.y
        }
    }

    Rectangle {
        id: titleBar
        objectName: "titleBar"
        anchors.top: parent.top
        width: parent.width
        height: KitTheme.isMacOS ? baseButtonHeight + 10 * KitTheme.heightScale : baseButtonHeight
        color: KitTheme.isMacOS ? "transparent" : KitTheme.windowColor

        Text {
            id: txtTitleBar
            text: settingQML.windowName_UnmatchedDetectedDevice
            objectName: "txtTitleBar"
            x: 10 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            visible: !KitTheme.isMacOS
        }

        KitPictureButton {
            id: imgRefresh
            objectName: "imgRefresh"
            accessibleName: qsTranslate("KitControls", "Refresh")
            height: titleBar.height
            width: height
            x: KitTheme.isMacOS ? titleBar.width - width * 1.5 : txtTitleBar.x + txtTitleBar.width + 10 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/Refresh_Button.png"
            opacity: held ? 0 : 1
            areaObjectName: "maRefresh"
            onPressed: controlNavi.refreshPressed()
        }

        KitPictureButton {
            id: imgUnmatchedDetectedDeviceClose
            objectName: "imgUnmatchedDetectedDeviceClose"
            height: titleBar.height
            width: height
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/CloseIcon.png"
            visible: !KitTheme.isMacOS
            areaObjectName: "maUnmatchedClose"
            accessibleName: qsTr("Close")
            onClicked: windowUnmatchedDetectedDevice.visible = false
        }

        KitPictureButton {
            id: imgUnmatchedDetectedDeviceToggle
            objectName: "imgUnmatchedDetectedDeviceToggle"
            accessibleName: qsTranslate("KitControls", "Show or hide")
            height: titleBar.height / 2
            width: height
            anchors.right: imgUnmatchedDetectedDeviceClose.left
            anchors.rightMargin: 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            source: controlNavi.folded ? settingQML.pictureDoubleDown : settingQML.pictureDoubleUp
            visible: !KitTheme.isMacOS
            areaObjectName: "maUnmatchedToggle"
            onClicked: controlNavi.toggleFold()
        }
    }

    // ---- The list ----

    Rectangle {
        id: unmatchedList
        objectName: "unmatchedList"
        anchors.top: titleBar.bottom
        anchors.topMargin: KitTheme.isMacOS ? 0 : 10 * KitTheme.heightScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 * KitTheme.heightScale
        anchors.left: parent.left
        anchors.leftMargin: 15 * KitTheme.widthScale
        anchors.right: parent.right
        anchors.rightMargin: 15 * KitTheme.widthScale
        color: "transparent"
        border.width: 1 * KitTheme.widthScale
        border.color: KitTheme.tableBorderColor
        enabled: lockUnmatchedDetected

        Flickable {
            id: flkdeviceList
            objectName: "flkdeviceList"
            anchors.fill: parent
            anchors.margins: unmatchedList.border.width
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentWidth: width
            contentHeight: lvUDDCategory.height

            ListView {
                id: lvUDDCategory
                objectName: "lvUDDCategory"
                width: flkdeviceList.width
                height: contentHeight
                interactive: false
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                delegate: categoryDelegate
                // The categories last read (the model may be older: its
                // delegates take the units of these).
                property var categories: []
                // Loaded once here, then again by reloadCategories().
                Component.onCompleted: {
                    categories = appController.unmatchedDeviceCategory(false)
                    model = categories
                }
            }
        }

        CustomScrollbar {
            id: csUDDCategory
            objectName: "csUDDCategory"
            z: 2
            flickable: flkdeviceList
            handleSize: 12 * KitTheme.widthScale
        }
    }

    Component {
        id: categoryDelegate

        Rectangle {
            id: categoryItem
            objectName: "categoryItem_" + categoryName
            // Taken once: a later reload of the same categories hands this
            // delegate their units (takeUnits) and drops the records it came with.
            property string categoryName
            property bool isShowCategory: true

            // The units listed, and their rows: a row each. A row whose
            // place now holds another record is made again at once (the
            // record it showed may go soon after), the rows past the end go
            // at once, and new rows are made a batch per frame of the window.
            property var units: []
            // The record of each row, as unitRows holds it (read without a
            // row object made for each).
            property var rowUnits: []
            readonly property int rowBatch: 30
            // A batch also ends once it has taken this long: on a slow
            // machine a row takes about a millisecond to make, and the
            // window must answer between batches.
            readonly property int rowBatchMs: 6
            property bool batchAwaitsFrame: false

            ListModel {
                id: unitRows
            }

            function takeUnits(list) {
                stopRowBatches()
                units = list
                if (unitRows.count > list.length) {
                    unitRows.remove(list.length, unitRows.count - list.length)
                    rowUnits.length = list.length
                }
                for (var i = 0; i < unitRows.count; ++i) {
                    // A row made again (a row's record does not follow a set).
                    if (rowUnits[i] !== list[i]) {
                        rowUnits[i] = list[i]
                        unitRows.remove(i)
                        unitRows.insert(i, { "modelData": list[i] })
                    }
                }
                addRowBatch()
            }

            function addRowBatch() {
                var since = Date.now()
                var end = Math.min(units.length, unitRows.count + rowBatch)
                for (var i = unitRows.count; i < end; ++i) {
                    rowUnits.push(units[i])
                    unitRows.append({ "modelData": units[i] })
                    if (Date.now() - since >= rowBatchMs)
                        break
                }
                placeNewRows()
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

            // Places of rows made this turn: the column would lay them out
            // only at the next frame, and until then each stands at the
            // category's top (in view, so its row would be made there, and
            // a press could land on it). Laid out now, each is told its
            // place is known.
            property var unplacedSlots: []

            function placeNewRows() {
                lvDeviceList.forceLayout()
                var slots = unplacedSlots
                unplacedSlots = []
                for (var i = 0; i < slots.length; ++i) {
                    if (slots[i])
                        slots[i].placed = true
                }
            }

            function stopRowBatches() {
                batchAwaitsFrame = false
                rowBatchTimer.stop()
            }

            Timer {
                id: rowBatchTimer
                interval: 0
                onTriggered: categoryItem.addRowBatch()
            }

            // The frame is being made: the next batch in a turn after it.
            Connections {
                target: categoryItem.batchAwaitsFrame ? categoryItem.Window.window : null
                function onAfterAnimating() {
                    categoryItem.batchAwaitsFrame = false
                    rowBatchTimer.start()
                }
            }

            Component.onCompleted: {
                categoryName = modelData.categoryName
                takeUnits(modelData.subDevice)
            }
            width: lvUDDCategory.width
            height: recCategoryHeader.height + (isShowCategory ? recCategoryContent.height : 0)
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
                    text: controlNavi.categoryTitle(categoryItem.categoryName)
                    color: baseTextColor
                    font.pixelSize: largeFontSize
                }

                KitPictureButton {
                    id: imgToogleCategory
                    objectName: "imgToogleCategory"
                    accessibleName: qsTranslate("KitControls", "Show or hide")
                    height: recCategoryHeader.height * 3 / 5
                    width: height
                    anchors.left: txtCategoryHeader.right
                    anchors.leftMargin: 5 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: settingQML.pictureSortUpSelected
                    onClicked: {
                        if (String(imgToogleCategory.source) === settingQML.pictureSortDownSelected) {
                            imgToogleCategory.source = settingQML.pictureSortUpSelected
                            categoryItem.isShowCategory = true
                        } else {
                            imgToogleCategory.source = settingQML.pictureSortDownSelected
                            categoryItem.isShowCategory = false
                        }
                    }
                }
            }

            Rectangle {
                id: recCategoryContent
                objectName: "recCategoryContent"
                anchors.top: recCategoryHeader.bottom
                width: parent.width
                height: deviceListHeader.height + lvDeviceList.height
                color: "transparent"

                Rectangle {
                    id: deviceListHeader
                    objectName: "deviceListHeader"
                    width: parent.width
                    height: deviceListHeaderLine.height + baseSmallRowHeight
                    color: KitTheme.windowColor
                    clip: true

                    Rectangle {
                        id: deviceListHeaderLine
                        width: parent.width
                        height: 1
                        color: KitTheme.categoryColor
                    }

                    KitHeaderRow {
                        anchors.top: deviceListHeaderLine.bottom
                        height: baseSmallRowHeight
                        widthOwner: controlNavi
                        columns: [
                            { objectName: "headerColumnDeviceSetting", widthProperty: "widthColumnDeviceSetting",
                              minimumWidth: controlNavi.minWidthColumnDeviceSetting },
                            { objectName: "headerColumnModelName", text: controlNavi.subModelBand,
                              widthProperty: "widthColumnModelName", minimumWidth: controlNavi.minWidthColumnModelName,
                              sortable: true, key: settingQML.deviceModelBand },
                            { objectName: "headerColumnId", text: controlNavi.subID, widthProperty: "widthColumnId",
                              minimumWidth: controlNavi.minWidthColumnId, sortable: true, key: settingQML.deviceID },
                            { objectName: "headerColumnIPAddress", text: controlNavi.subIPAddress,
                              widthProperty: "widthColumnIPAddress", minimumWidth: controlNavi.minWidthColumnIPAddress,
                              sortable: true, key: settingQML.deviceIpAddress },
                            // Can be widened, never narrowed.
                            { objectName: "headerColumnChannel", text: controlNavi.subChannel,
                              widthProperty: "widthColumnChannelF", minimumWidth: controlNavi.widthColumnChannelF }
                        ]
                        onHeaderClicked: {
                            if (column.key !== undefined)
                                controlNavi.sortColumn(column.key, header.sorted, categoryItem.categoryName)
                        }
                    }
                }

                // The found devices of the category. Every device has its place
                // (its height known from its record), but its row is made only
                // while that place is in view: a long list builds a screenful
                // of rows, not one per device.
                Column {
                    id: lvDeviceList
                    objectName: "lvDeviceList"
                    anchors.top: deviceListHeader.bottom
                    width: parent.width

                    Repeater {
                        model: unitRows
                        delegate: Item {
                            id: deviceSlot
                            // Laid out by the column: its row may be made.
                            property bool placed: false
                            Component.onCompleted: categoryItem.unplacedSlots.push(deviceSlot)
                            // The place's top in the list's content.
                            readonly property real contentTop: categoryItem.y + recCategoryContent.y
                                                               + lvDeviceList.y + y
                            width: lvDeviceList.width
                            height: deviceLoader.item ? deviceLoader.item.height
                                                      : controlNavi.deviceRowHeight(modelData)

                            Loader {
                                id: deviceLoader
                                active: deviceSlot.placed && categoryItem.isShowCategory
                                        && deviceSlot.contentTop < flkdeviceList.contentY + flkdeviceList.height
                                        && deviceSlot.contentTop + deviceSlot.height > flkdeviceList.contentY
                                sourceComponent: Rectangle {
                                    id: deviceMain
                                    objectName: "udDevice_" + deviceDetail.idDevice
                                    property bool isSimple: modelData.isUnDetectedSimple
                                    property var delegateNavigationWindow: windowUnmatchedDetectedDevice
                                    width: lvDeviceList.width
                                    height: device.height + (isSimple ? 0 : channel.height)
                                    color: KitTheme.headingColor

                                    Rectangle {
                                        id: device
                                        objectName: "device"
                                        width: parent.width
                                        height: baseRowHeight
                                        color: KitTheme.unitRowColor

                                        // Under the buttons: a click selects, a held press drags.
                                        MouseArea {
                                            id: maDeviceRow
                                            objectName: "maDeviceRow"
                                            anchors.fill: parent
                                            cursorShape: Qt.OpenHandCursor
                                            pressAndHoldInterval: 50
                                            preventStealing: true
                                            onPressedChanged: controlNavi.rowPressChanged(maDeviceRow, pressed)
                                            onCanceled: controlNavi.rowPressChanged(maDeviceRow, false)
                                            Component.onDestruction: controlNavi.rowPressChanged(maDeviceRow, false)
                                            onClicked: controlNavi.selectDevice(deviceDetail.idDevice)
                                            onPressAndHold: controlNavi.dragDevice(deviceDetail.idDevice,
                                                                                   textItemColumnModelBand.text.trim(),
                                                                                   textItemColumnIPAddress.text.trim(),
                                                                                   categoryItem.categoryName.trim(),
                                                                                   String(modelData.macAddress).trim(),
                                                                                   modelData.deviceID)
                                        }

                                        Row {
                                            id: deviceDetail
                                            objectName: "deviceDetail"
                                            property int idDevice: modelData.id
                                            height: parent.height

                                            Rectangle {
                                                id: recItemColumnDeviceSetting
                                                objectName: "recItemColumnDeviceSetting"
                                                width: controlNavi.widthColumnDeviceSetting
                                                height: parent.height
                                                color: KitTheme.unitRowColor

                                                // Drawn beside the arrow, not as its layer: where shader
                                                // effects are unavailable the arrow still shows.
                                                DropShadow {
                                                    anchors.fill: imgItemDropdownStatus
                                                    source: imgItemDropdownStatus
                                                    color: KitTheme.shadowColor
                                                    radius: 8
                                                    samples: 17
                                                    horizontalOffset: 1
                                                    verticalOffset: 1
                                                }

                                                KitPictureButton {
                                                    id: imgItemDropdownStatus
                                                    objectName: "imgItemDropdownStatus"
                                                    accessibleName: qsTranslate("KitControls", "Show or hide")
                                                    x: 5 * KitTheme.widthScale
                                                    height: parent.height * 3 / 4
                                                    width: height
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    fillMode: Image.PreserveAspectFit
                                                    source: deviceMain.isSimple ? "qrc:/resource/Close_Unit.png"
                                                                                : "qrc:/resource/Open_Unit.png"
                                                    areaObjectName: "maItemDropdownStatus"
                                                    onClicked: controlNavi.toggleDeviceSimple(modelData)
                                                }

                                                Rectangle {
                                                    id: recIdentify
                                                    objectName: "recIdentify"
                                                    height: parent.height * 3 / 5
                                                    width: height
                                                    radius: width / 2
                                                    anchors.centerIn: parent
                                                    color: "transparent"
                                                    border.color: KitTheme.frameColor
                                                    border.width: 2

                                                    Rectangle {
                                                        objectName: "recIdentifyLed"
                                                        width: parent.width - parent.border.width
                                                        height: width
                                                        radius: width / 2
                                                        anchors.centerIn: parent
                                                        color: modelData.ledSignal ? KitTheme.ledColor : "transparent"
                                                    }

                                                    MouseArea {
                                                        objectName: "maIdentify"
                                                        anchors.fill: parent
                                                        onClicked: controlNavi.identifyDevice(modelData.id)
                                                    }
                                                }
                                            }

                                            Rectangle {
                                                id: recItemColumnModelName
                                                objectName: "recItemColumnModelName"
                                                width: controlNavi.widthColumnModelName
                                                height: parent.height
                                                color: KitTheme.unitRowColor
                                                Text {
                                                    id: textItemColumnModelBand
                                                    objectName: "textItemColumnModelBand"
                                                    x: 10 * KitTheme.widthScale
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    color: baseTextColor
                                                    font.pixelSize: KitTheme.normalFontSize
                                                    text: controlNavi.modelBandText(modelData, categoryItem.categoryName)
                                                }
                                            }

                                            Rectangle {
                                                id: recItemColumnID
                                                objectName: "recItemColumnID"
                                                width: controlNavi.widthColumnId
                                                height: parent.height
                                                color: KitTheme.unitRowColor
                                                Text {
                                                    id: textUnitID
                                                    objectName: "textUnitID"
                                                    x: 10 * KitTheme.widthScale
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    color: baseTextColor
                                                    font.pixelSize: KitTheme.normalFontSize
                                                    text: String(modelData.deviceID)
                                                }
                                            }

                                            Rectangle {
                                                id: recItemColumnIPAddress
                                                objectName: "recItemColumnIPAddress"
                                                width: controlNavi.widthColumnIPAddress
                                                height: parent.height
                                                color: KitTheme.unitRowColor
                                                Text {
                                                    id: textItemColumnIPAddress
                                                    objectName: "textItemColumnIPAddress"
                                                    x: 10 * KitTheme.widthScale
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    color: baseTextColor
                                                    font.pixelSize: KitTheme.normalFontSize
                                                    text: modelData.ipAddress
                                                }
                                            }

                                            Rectangle {
                                                id: recItemColumnChannel
                                                objectName: "recItemColumnChannel"
                                                width: controlNavi.widthColumnChannelF
                                                height: parent.height
                                                color: KitTheme.unitRowColor
                                                Text {
                                                    objectName: "textItemColumnChannel"
                                                    x: 10 * KitTheme.widthScale
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    color: baseTextColor
                                                    font.pixelSize: KitTheme.normalFontSize
                                                    text: controlNavi.channelCountText(modelData)
                                                }
                                            }
                                        }
                                    }

                                    Column {
                                        id: channel
                                        objectName: "channel"
                                        anchors.top: device.bottom
                                        width: parent.width
                                        visible: !deviceMain.isSimple

                                        ListView {
                                            id: channelContent
                                            objectName: "channelContent"
                                            width: parent.width
                                            height: contentHeight
                                            interactive: false
                                            model: modelData.channelsList
                                            delegate: Row {
                                                id: rowItemUnitListDetailContent
                                                objectName: "rowItemUnitListDetailContent"
                                                height: baseButtonHeight

                                                Item {
                                                    id: itemDetailColumnDeviceSetting
                                                    width: controlNavi.widthColumnDeviceSetting
                                                    height: parent.height
                                                }
                                                Item {
                                                    width: controlNavi.widthColumnRx
                                                    height: parent.height
                                                    Text {
                                                        id: itemColumnRx
                                                        objectName: "itemColumnRx"
                                                        x: 10 * KitTheme.widthScale
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        color: baseTextColor
                                                        font.pixelSize: KitTheme.normalFontSize
                                                        text: controlNavi.isChargerCategory(categoryItem.categoryName)
                                                              ? String(modelData.chargerNo) : modelData.rx
                                                    }
                                                }
                                                Item {
                                                    width: controlNavi.widthColumnChannelName
                                                    height: parent.height
                                                    Text {
                                                        id: itemColumnLabelName
                                                        objectName: "itemColumnLabelName"
                                                        x: 10 * KitTheme.widthScale
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        color: baseTextColor
                                                        font.pixelSize: KitTheme.normalFontSize
                                                        visible: controlNavi.isChargerCategory(categoryItem.categoryName)
                                                        text: modelData.isPrimaryCharger ? modelData.chargerName : "--"
                                                    }
                                                    Text {
                                                        id: itemColumnChannelName
                                                        objectName: "itemColumnChannelName"
                                                        x: 10 * KitTheme.widthScale
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        color: baseTextColor
                                                        font.pixelSize: KitTheme.normalFontSize
                                                        visible: !itemColumnLabelName.visible
                                                        text: modelData.channelName
                                                    }
                                                }
                                                Item {
                                                    width: controlNavi.widthColumnFrequency
                                                    height: parent.height
                                                    Text {
                                                        id: itemColumnFrequency
                                                        objectName: "itemColumnFrequency"
                                                        x: 10 * KitTheme.widthScale
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        color: baseTextColor
                                                        font.pixelSize: KitTheme.normalFontSize
                                                        text: controlNavi.frequencyText(modelData.frequency)
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- Close button ----

    CustomButtonWhiteBorder {
        id: closeUDDBtn
        buttonText: qsTr("Close")
        objectName: "closeUDDBtn"
        width: 60 * KitTheme.widthScale
        height: baseSmallButtonHeight
        anchors.right: parent.right
        anchors.rightMargin: 15 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 15 * KitTheme.heightScale
        areaObjectName: "maCloseUDDBtn"
        onClicked: windowUnmatchedDetectedDevice.visible = false
    }

    // ---- Resize handles ----

    Rectangle {
        id: resizeRight
        objectName: "resizeRight"
        color: "transparent"
        width: 2 * KitTheme.widthScale
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: resizeFDiag.top
        MouseArea {
            objectName: "maResizeRight"
            property var clickPos: Qt.point(0, 0)
            property bool systemResize: false
            anchors.fill: parent
            cursorShape: Qt.SizeHorCursor
            onPressed: {
                clickPos = Qt.point(mouse.x, mouse.y)
                systemResize = controlNavi.startSystemResize(Qt.RightEdge)
            }
            onPositionChanged: {
                if (!systemResize && pressed)
                    controlNavi.resizeWindowBy(mouse.x - clickPos.x, null)
            }
        }
    }

    Rectangle {
        id: resizeFDiag
        objectName: "resizeFDiag"
        color: "transparent"
        width: 10 * KitTheme.widthScale
        height: 10 * KitTheme.heightScale
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        MouseArea {
            objectName: "maResizeFDiag"
            property var clickPos: Qt.point(0, 0)
            property bool systemResize: false
            anchors.fill: parent
            cursorShape: Qt.SizeFDiagCursor
            onPressed: {
                clickPos = Qt.point(mouse.x, mouse.y)
                systemResize = controlNavi.startSystemResize(Qt.RightEdge | Qt.BottomEdge)
            }
            onPositionChanged: {
                if (!systemResize && pressed)
                    controlNavi.resizeWindowBy(mouse.x - clickPos.x, mouse.y - clickPos.y)
            }
        }
    }

    Rectangle {
        id: resizeBottom
        objectName: "resizeBottom"
        color: "transparent"
        height: 2 * KitTheme.heightScale
        anchors.left: parent.left
        anchors.right: resizeFDiag.left
        anchors.bottom: parent.bottom
        MouseArea {
            objectName: "maResizeBottom"
            property var clickPos: Qt.point(0, 0)
            property bool systemResize: false
            anchors.fill: parent
            cursorShape: Qt.SizeVerCursor
            onPressed: {
                clickPos = Qt.point(mouse.x, mouse.y)
                systemResize = controlNavi.startSystemResize(Qt.BottomEdge)
            }
            onPositionChanged: {
                if (!systemResize && pressed)
                    controlNavi.resizeWindowBy(null, mouse.y - clickPos.y)
            }
        }
    }

    // ---- Waiting lock ----

    Rectangle {
        id: waitingGetDataLockedScreen
        objectName: "waitingGetDataLockedScreen"
        anchors.fill: parent
        color: "transparent"
        visible: false
        z: 100
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }
}
