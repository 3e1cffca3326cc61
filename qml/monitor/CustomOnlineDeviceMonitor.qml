import QtQuick 2.15
import QtQuick.Controls 2.15

// The "Online Device(s)" view: every channel of the units on the network as a
// tile, held in groups on the controller's online page (page 0). The view
// lays the groups out and reloads them when units come and go, keeps the
// user's selection of groups, lets groups be dragged, merged ("Group"), split
// ("Delete group"), renamed and recoloured, and collapses them to the tiles'
// simple form. Every page call passes the online page and isMonitorOnline.
Rectangle {
    id: recMonitorOnlinePanel
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    readonly property int cmd_reset: 1
    readonly property int cmd_sort: 2
    readonly property int cmd_filter: 3
    readonly property int cmd_chgWidth: 4
    readonly property int cmd_updateData: 5
    readonly property int cmd_updateRealSize: 6
    readonly property string defaultGroupName: qsTr("Group Name")
    readonly property string defaultGroupColor: "#111619"

    property int currentPageID: 0
    property int currentGroupID: 0
    property string currentGroupName: ""
    property string groupIDArray: ""
    property int currentGroupIDSelect: -1
    property string mtGroupPopup: qsTr("Group")
    property string mtUnGroupPopup: qsTr("Delete group")
    property bool isCreateGroup: false
    property bool isDataGroupList: false
    property bool monitorDisplayDirection: true
    // The page area's width, followed by the area's width handler below.
    property int screenW: 0
    property int screenH: recMonitorListArea.height === 0 ? 722 : recMonitorListArea.height
    readonly property int defaultLayer: 0
    readonly property int pinLayer: 1
    readonly property int ipLayer: 2
    readonly property int choosedItemLayer: 3
    property var zLayer: [0, 1, 2, 3]
    property int itemPressed: 0
    // Tiles were removed while the page was out of sight: reloaded once shown.
    property bool reloadWhenShown: false

    property bool isDisplayDlgConfirm: false
    property string dlgChargerLabel_title: qsTr("Change charger label")
    property string dlgChargerLabel_message: qsTr("Do you want to update this?")

    // The fields of the group pop-up that the steps below read and translate.
    property alias txtMonitorGroupSetting: menuEditGroupPopup.txtMonitorGroupSetting
    property alias txtNameG: menuEditGroupPopup.txtNameG
    property alias ftInputG: menuEditGroupPopup.ftInputG
    property alias txtColor: menuEditGroupPopup.txtColor
    property alias recClolor: menuEditGroupPopup.recClolor
    property alias txtBtnOKG: menuEditGroupPopup.txtBtnOKG

    anchors.fill: parent
    color: KitTheme.barColor

    onVisibleChanged: {
        if (visible && reloadWhenShown)
            refreshMonitorPageby(cmd_updateRealSize)
    }

    // ---- Reloads ----

    function reloadGroups() {
        reloadWhenShown = false
        flowMonitorList.width = appController.getPageAreaRealW(currentPageID, true)
        flowMonitorList.height = appController.getPageAreaRealH(currentPageID, true)
        // A group destroyed while pressed never sees its release.
        flickMonitorList.interactive = true
        rpGetGroupList.model = appController.getGroup(currentPageID, true)
        isDataGroupList = !isDataGroupList
    }

    function refreshMonitorPageby(cmd) {
        if (cmd === cmd_sort) {
            return
        } else if (cmd === cmd_filter) {
            appController.chgFilterTagsMonitorWindow(currentPageID, true)
            refreshMonitorPageby(cmd_reset)
        } else if (cmd === cmd_chgWidth) {
            if (screenW > 0 && screenH > 0) {
                if (appController.getPageAreaRealW(currentPageID, true) === 0)
                    refreshMonitorPageby(cmd_reset)
                else
                    refreshMonitorPageby(cmd_updateRealSize)
            }
        } else if (cmd === cmd_reset) {
            appController.calTemporaryPos(screenW, screenH, currentPageID, monitorDisplayDirection, true)
            reloadGroups()
        } else if (cmd === cmd_updateData) {
            isDataGroupList = !isDataGroupList
        } else if (cmd === cmd_updateRealSize) {
            appController.updatePageRealSize(screenW, screenH, currentPageID, monitorDisplayDirection, true)
            reloadGroups()
        } else {
            console.log("Do not support this cmd" + cmd)
        }
    }

    function onGroupChangedCompleted() {
        if (currentPageID === -1) {
            rpGetGroupList.model = 0
            return
        }
        refreshMonitorPageby(cmd_reset)
    }

    // ---- Selection ----

    function selectedIds() {
        return String(groupIDArray).trim().split(":").filter(function (item) { return item !== "" })
    }

    function chkExistIn_groupIDArray(id) {
        return selectedIds().some(function (item) { return item == id })
    }

    function changeSelectedStatus(groupIdValue) {
        if (chkExistIn_groupIDArray(groupIdValue)) {
            groupIDArray = ""
        } else {
            groupIDArray = groupIdValue + ":"
            currentGroupIDSelect = groupIdValue
        }
    }

    function removeFromSelection(id) {
        groupIDArray = selectedIds().filter(function (item) { return item != id })
                .map(function (item) { return item + ":" }).join("")
    }

    // Click on a group: plain, Control and right clicks (the right click may open a menu).
    function clickGroup(id, button, modifiers, tileCount) {
        console.log("onclicked 07 monitor online: item click")
        currentGroupIDSelect = id
        var selected = chkExistIn_groupIDArray(id)
        if (button === Qt.LeftButton) {
            if (modifiers & Qt.ControlModifier) {
                if (selected)
                    removeFromSelection(id)
                else
                    groupIDArray = groupIDArray + id + ":"
            } else if (selected) {
                removeFromSelection(id)
                if (groupIDArray === "")
                    currentGroupIDSelect = -1
            } else {
                groupIDArray = id + ":"
                currentGroupIDSelect = id
            }
            return ""
        }
        var several = String(groupIDArray).trim().split(":").length > 2
        if (!several || !selected) {
            groupIDArray = id + ":"
            currentGroupIDSelect = id
        }
        if (appController.checkLimitMode())
            return ""
        if (several && selected)
            return "group"
        return tileCount > 1 ? "ungroup" : ""
    }

    function clearSelection() {
        groupIDArray = ""
    }

    function selectAll() {
        groupIDArray = appController.getAllIDOfMonitorListOnline()
        if (groupIDArray !== "")
            currentGroupIDSelect = Number(settingQML.getFirstIdChoosen(groupIDArray))
    }

    // ---- Tiles and layers ----

    function getCurrentMonitoryChannel(deviceType_val, orien_val) {
        if (deviceType_val === settingQML.category_wireless_microphones)
            return orien_val ? 0 : 1
        if (deviceType_val === settingQML.category_battery_charger)
            return orien_val ? 2 : 3
        console.log("device type is invalid,val=" + deviceType_val)
        return 0
    }

    // Whether a group placed at x, y with the given tile columns and rows may
    // reach into the visible part of the list, or, with a margin, into that
    // part grown by that share of its width and height on every side. The
    // group's own size is not known before its tiles are built, so each tile
    // counts as large as the largest tile side.
    function reachesView(x, y, columns, rows, margin) {
        var side = 560 * Math.max(KitTheme.widthScale, KitTheme.heightScale)
        var w = flickMonitorList.width, h = flickMonitorList.height
        var m = margin || 0
        return x < flickMonitorList.contentX + (1 + m) * w
                && y < flickMonitorList.contentY + (1 + m) * h
                && x + Math.max(1, columns) * side > flickMonitorList.contentX - m * w
                && y + Math.max(1, rows) * side > flickMonitorList.contentY - m * h
    }

    function getLayer(id, pintStatus, showIpStatus) {
        if (itemPressed === id)
            return zLayer[choosedItemLayer]
        if (pintStatus)
            return zLayer[pinLayer]
        if (showIpStatus)
            return zLayer[ipLayer]
        return zLayer[defaultLayer]
    }

    // ---- Edit-group pop-up and menus ----

    function openEditGroup(create, id, name, colour) {
        isCreateGroup = create
        colorWindowTags.colorMain = colour
        currentGroupID = id
        currentGroupName = name
        menuEditGroupPopup.open()
    }

    function openCreateGroup() {
        openEditGroup(true, -1, defaultGroupName, defaultGroupColor)
    }

    function deleteGroup(record) {
        colorWindowTags.colorMain = record.groupColor
        currentGroupID = record.id
        currentGroupName = record.groupName
        groupIDArray = ""
        appController.unGroup(currentPageID, currentGroupID, true)
    }

    function okEditGroup() {
        menuEditGroupPopup.close()
        var name = ftInputG.text.trim()
        if (name === "")
            return
        var colour = String(recClolor.color)
        if (isCreateGroup) {
            var items = String(groupIDArray).trim().split(":")
            if (items.length <= 2)
                return
            var first = Number(items[0])
            for (var i = 1; i < items.length; ++i) {
                if (items[i] !== "")
                    appController.groupChannel(currentPageID, first, Number(items[i]), name, colour, true)
            }
            groupIDArray = ""
        } else {
            appController.editGroup(currentPageID, currentGroupID, name, colour, true)
        }
    }

    function openColourPicker() {
        colorWindowTags.registerWindow = 0
        windowColor.visible = true
        windowColor.raise()
        windowColor.requestActivate()
    }

    // ---- Charger label confirmation ----

    KitBoxOpener {
        id: boxes
    }

    // Asks whether the typed charger label of the tile's panel is sent; each
    // answer hides and destroys the box.
    function confirmChargerLabel(tile) {
        if (isDisplayDlgConfirm)
            return
        var dialog = boxes.openWith(baseConfirmDialog, mfBaseScreen, { title: dlgChargerLabel_title,
                                                                     message: dlgChargerLabel_message }, function () {
            closeModalWindow()
            recMonitorOnlinePanel.isDisplayDlgConfirm = false
        }, function () {
            // The tile's panel at the answer: the one that asked is gone, or
            // the tile with it, when its group was scrolled far away
            // meanwhile (a panel made again shows the label as it is).
            if (tile.panel)
                tile.panel.rollbackChargerlabel()
            closeModalWindow()
            recMonitorOnlinePanel.isDisplayDlgConfirm = false
        })
        mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
        isDisplayDlgConfirm = true
        tile.panel.setDisplayPopupIP(false)
        dialog.visible = true
    }

    function hoverHint(record) {
        if (record.deviceType === settingQML.category_battery_charger) {
            if (record.remoteNotification == 0)
                settingQML.setNaviWindow(settingQML.naviMonitorWhichNotificationIsOff)
        } else if (!record.AudioNotification || record.remoteNotification == 0) {
            settingQML.setNaviWindow(settingQML.naviMonitorWhichNotificationIsOff)
        }
        if (record.devicePowerStatus == 0 || record.matchedStatus == 0)
            settingQML.setNaviWindow(settingQML.naviMonitorWhichIsOffline)
    }

    function changeTranslator() {
        appController.retranslate()
    }

    onScreenWChanged: timerReloadMonitorPageChangeW.start()
    onScreenHChanged: timerReloadMonitorPageChangeW.start()

    Component.onCompleted: {
        timerReloadMonitorPage.start()
    }

    Item {
        Timer {
            id: timerReloadMonitorPage
            objectName: "timerReloadMonitorPage"
            interval: 5
            repeat: false
            running: false
            onTriggered: recMonitorOnlinePanel.onGroupChangedCompleted()
        }
    }

    Item {
        Timer {
            id: timerReloadMonitorPageChangeW
            objectName: "timerReloadMonitorPageChangeW"
            interval: 5
            repeat: false
            running: false
            onTriggered: recMonitorOnlinePanel.refreshMonitorPageby(recMonitorOnlinePanel.cmd_chgWidth)
        }
    }

    Connections {
        target: appController
        function onGroupOnlineChanged() {
            console.log("###########onGroupOnlineChanged################test")
            timerReloadMonitorPage.start()
        }
        function onGroupRefreshMonitorOnlineWindow(code) {
            console.log("###########onGroupRefreshMonitorOnlineWindow################code=" + code)
            if (code !== 1)
                return
            // A unit's tiles removed while the page is out of sight (a delete
            // in the Device List): the page is laid out again once shown, one
            // reload for any number of units deleted meanwhile.
            if (!recMonitorOnlinePanel.visible) {
                recMonitorOnlinePanel.reloadWhenShown = true
                return
            }
            recMonitorOnlinePanel.refreshMonitorPageby(recMonitorOnlinePanel.cmd_updateRealSize)
        }
        function onExecuteSelectAllMonitorOnline() { recMonitorOnlinePanel.selectAll() }
    }

    // ---- Edit-group pop-up ----
    MonitorGroupEditPopup {
        id: menuEditGroupPopup
        txtMonitorGroupSetting.text: qsTr("Monitor Group Setting")
        txtNameG.text: qsTr("Name")
        txtColor.text: qsTr("Color")
        okText: qsTr("OK")
        x: (pagesArea.x + pagesArea.width) / 2 - width / 2
        y: (pagesArea.y + pagesArea.height) / 2 - height / 2
        okCentred: false
        pickedColour: colorWindowTags.colorMain
        ftInputG.selectByMouse: true
        // The name field shows the name of the group being edited at every opening.
        onAboutToShow: {
            ftInputG.text = recMonitorOnlinePanel.currentGroupName
            ftInputG.preText = ftInputG.text
        }
        onCloseClicked: {
            menuEditGroupPopup.close()
        }
        onColourClicked: recMonitorOnlinePanel.openColourPicker()
        onOkClicked: recMonitorOnlinePanel.okEditGroup()
    }

    // ---- Groups ----
    Rectangle {
        id: pagesArea
        objectName: "pagesArea"
        anchors.fill: parent
        anchors.topMargin: 10 * KitTheme.heightScale
        color: "transparent"
        clip: true

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: {
                recMonitorOnlinePanel.clearSelection()
            }
        }

        Image {
            id: imgBackground
            anchors.fill: parent
        }

        Rectangle {
            id: recMonitorListArea
            objectName: "recMonitorListArea"
            width: pagesArea.width
            height: pagesArea.height
            color: "transparent"
            onWidthChanged: {
                recMonitorOnlinePanel.screenW = width
                console.log("screenW=" + width)
            }

            Flickable {
                id: flickMonitorList
                objectName: "flickMonitorList"
                anchors.fill: parent
                clip: true
                contentWidth: flowMonitorList.width + 2 * flowMonitorList.x * KitTheme.widthScale
                contentHeight: flowMonitorList.height + 2 * flowMonitorList.y * KitTheme.heightScale
                boundsBehavior: Flickable.StopAtBounds

                MouseArea {
                    objectName: "listBackgroundArea"
                    width: flowMonitorList.width
                    height: flowMonitorList.height
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        recMonitorOnlinePanel.clearSelection()
                    }
                }

                Rectangle {
                    id: flowMonitorList
                    objectName: "flowMonitorList"
                    x: 0
                    y: 0
                    color: "transparent"

                    Repeater {
                        id: rpGetGroupList
                        objectName: "rpGetGroupList"
                        // Filled by each reload, the first one shortly after the view is made.
                        model: 0
                        delegate: groupDelegate
                    }
                }
            }

            CustomHorizontalScrollbar {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 10 * KitTheme.heightScale
                flickable: flickMonitorList
                handleSize: 10 * KitTheme.heightScale
                visible: flickMonitorList.contentWidth > flickMonitorList.width
            }

            CustomScrollbar {
                id: csMonitorListScrollbar
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 10 * KitTheme.widthScale
                flickable: flickMonitorList
                handleSize: 10 * KitTheme.widthScale
                visible: flickMonitorList.contentHeight > flickMonitorList.height
            }
        }
    }

    Component {
        id: groupDelegate

        Rectangle {
            id: groupItem
            objectName: "groupItem" + modelData.id

            property var record: modelData
            property bool isSimple: record.isSimple
            property bool groupPinStatus: false
            property bool isShowIp: false
            property bool delegateGroupList: recMonitorOnlinePanel.isDataGroupList
            readonly property int tileCount: tilesBuilt ? channelItem.count : keptTileCount
            readonly property bool hasHeader: tileCount > 1
            // Where the header goes: above the tiles (upright tiles) or beside
            // them. The group's size follows these, not the headers' visibility,
            // which is also off while the whole group is.
            readonly property bool topHeader: hasHeader && recMonitorOnlinePanel.monitorDisplayDirection
            readonly property bool sideHeader: hasHeader && !recMonitorOnlinePanel.monitorDisplayDirection
            // Set once the group has its place.
            property bool placed: false
            // The tiles are made when the group comes into the list's view
            // and given up, panels and all, while the group lies farther from
            // the view than half the view's size; they are made again once
            // the group is in view again: scrolling to and fro near the view
            // makes none anew. A far group keeps the size, the count and what
            // each tile held for itself (keptTiles, by index, with the tile's
            // record), which the tiles made again take up.
            property bool tilesBuilt: false
            property bool panelsBuilt: false
            readonly property bool inView: placed && recMonitorOnlinePanel.reachesView(x, y, record.numCol, record.numRow)
            readonly property bool nearView: placed
                                             && recMonitorOnlinePanel.reachesView(x, y, record.numCol, record.numRow, 0.5)
            readonly property var keptTiles: []
            property int keptTileCount: 0
            property real keptGridWidth: 0
            property real keptGridHeight: 0
            readonly property real gridWidth: tilesBuilt ? channel.width : keptGridWidth
            readonly property real gridHeight: tilesBuilt ? channel.height : keptGridHeight
            onInViewChanged: {
                if (inView) {
                    panelsBuilt = true
                    tilesBuilt = true
                }
            }
            onNearViewChanged: {
                if (!nearView && tilesBuilt)
                    releaseTiles()
            }

            function releaseTiles() {
                keptTiles.length = 0
                for (var i = 0; i < channelItem.count; ++i) {
                    var tile = channelItem.itemAt(i)
                    keptTiles.push({ record: tile.record, tile: tile.keptTile() })
                }
                keptTileCount = channelItem.count
                keptGridWidth = channel.width
                keptGridHeight = channel.height
                panelsBuilt = false
                tilesBuilt = false
            }

            // What the tile at index of the given record held when the tiles went.
            function formerTileOf(index, tileRecord) {
                var kept = index < keptTiles.length ? keptTiles[index] : null
                return kept !== null && kept.record === tileRecord ? kept.tile : null
            }

            function simplify() {
                record.isSimple = !record.isSimple
            }

            width: recMonitorOnlinePanel.monitorDisplayDirection ? gridWidth + 2 : groupColumn.width + 2
            height: groupColumn.height
            color: record.groupColor
            radius: 3 * KitTheme.widthScale
            z: recMonitorOnlinePanel.getLayer(record.id, groupPinStatus, isShowIp)

            // Whether the record shows the group, as taken with its place.
            property bool shown: false
            // A group far from the view is left out of the window's scene as
            // well, which the window then need not walk on every frame.
            visible: shown && nearView

            // The group's place and visibility are taken when it is made and
            // again at each refresh of the page's data.
            function copyPlace() {
                x = record.xTmpPos
                y = record.yTmpPos
                shown = record.isVisible
                placed = true
            }

            Component.onCompleted: copyPlace()
            onDelegateGroupListChanged: copyPlace()
            Component.onDestruction: {
                if (groupMouse.pressed)
                    flickMonitorList.interactive = true
            }

            MouseArea {
                id: groupMouse
                objectName: "groupMouse"
                property point clickPos: Qt.point(0, 0)
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: {
                    clickPos = Qt.point(mouse.x, mouse.y)
                    // Stop the list scrolling under the drag (not enabled: that would
                    // disable this area too and cancel the press).
                    flickMonitorList.interactive = false
                    recMonitorOnlinePanel.itemPressed = groupItem.record.id
                }
                onPositionChanged: {
                    if (groupItem.groupPinStatus)
                        return
                    var newX = groupItem.x + mouse.x - clickPos.x
                    var newY = groupItem.y + mouse.y - clickPos.y
                    var boundW = flickMonitorList.contentWidth === 0 ? recMonitorListArea.width : flickMonitorList.contentWidth
                    var boundH = flickMonitorList.contentHeight === 0 ? recMonitorListArea.height : flickMonitorList.contentHeight
                    if (newX >= 0 && newX + groupItem.width <= boundW)
                        groupItem.x = newX
                    if (newY >= 0 && newY + groupItem.height <= boundH)
                        groupItem.y = newY
                    groupItem.record.xTmpPos = groupItem.x
                    groupItem.record.yTmpPos = groupItem.y
                }
                onReleased: {
                    flickMonitorList.interactive = true
                    groupItem.record.xTmpPos = groupItem.x
                    groupItem.record.yTmpPos = groupItem.y
                }
                onCanceled: flickMonitorList.interactive = true
                onClicked: {
                    var menu = recMonitorOnlinePanel.clickGroup(groupItem.record.id, mouse.button, mouse.modifiers,
                                                                groupItem.tileCount)
                    if (mouse.button !== Qt.LeftButton)
                        groupMenus.active = true
                    if (menu === "")
                        return
                    if (menu === "group")
                        groupMenus.item.mnuGroup.popup(groupMouse, mouse.x, mouse.y)
                    else
                        groupMenus.item.mnuUnGroup.popup(groupMouse, mouse.x, mouse.y)
                }
                onDoubleClicked: {
                    if (mouse.button === Qt.LeftButton)
                        groupItem.simplify()
                }
            }

            Item {
                id: groupColumn
                objectName: "groupColumn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                width: groupItem.sideHeader ? groupItemHeaderHorizontal.width + groupItem.gridWidth
                                            : groupItem.gridWidth
                height: groupItem.topHeader ? groupItemHeader.height + groupItem.gridHeight : groupItem.gridHeight

                Rectangle {
                    id: groupItemHeader
                    objectName: "groupItemHeader"
                    visible: groupItem.topHeader
                    width: groupColumn.width
                    height: groupItem.hasHeader ? 24 * KitTheme.heightScale : 0
                    color: "transparent"

                    Text {
                        objectName: "txtGroupName"
                        anchors.fill: parent
                        padding: 2 * KitTheme.widthScale
                        clip: true
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: KitTheme.normalFontSize
                        color: baseTextColor
                        text: groupItem.record.groupName
                    }

                    KitPictureButton {
                        id: imgEditGroup
                        objectName: "imgEditGroup"
                        height: parent.height
                        width: height
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * KitTheme.heightScale
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/MonitorConfig.png"
                        visible: groupItem.hasHeader
                        accessibleName: qsTr("Monitor Group Setting")
                        onClicked: {
                            recMonitorOnlinePanel.openEditGroup(false, groupItem.record.id, groupItem.record.groupName,
                                                                groupItem.record.groupColor)
                        }
                    }
                }

                Rectangle {
                    id: groupItemHeaderHorizontal
                    objectName: "groupItemHeaderHorizontal"
                    visible: groupItem.sideHeader
                    width: groupItem.hasHeader ? 24 * KitTheme.heightScale : 0
                    height: groupColumn.height
                    color: groupItem.record.groupColor

                    Text {
                        anchors.centerIn: parent
                        width: parent.height
                        height: parent.width
                        rotation: -90
                        padding: 2 * KitTheme.widthScale
                        clip: true
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: KitTheme.normalFontSize
                        color: baseTextColor
                        text: groupItem.record.groupName
                    }

                    KitPictureButton {
                        objectName: "imgEditGroupHorizontal"
                        width: parent.width / 2
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 10 * KitTheme.heightScale
                        anchors.horizontalCenter: parent.horizontalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/MonitorConfig.png"
                        visible: groupItem.hasHeader
                        accessibleName: qsTr("Monitor Group Setting")
                        onClicked: {
                            recMonitorOnlinePanel.openEditGroup(false, groupItem.record.id, groupItem.record.groupName,
                                                                groupItem.record.groupColor)
                        }
                    }
                }

                Grid {
                    id: channel
                    objectName: "channel"
                    columns: Math.max(1, groupItem.record.numCol)
                    rows: Math.max(1, groupItem.record.numRow)
                    spacing: 0
                    x: groupItem.sideHeader ? groupItemHeaderHorizontal.width : 0
                    y: groupItem.topHeader ? groupItemHeader.height : 0

                    Repeater {
                        id: channelItem
                        objectName: "channelItem"
                        property int groupid: groupItem.record.id
                        model: groupItem.tilesBuilt ? groupItem.record.channelList : 0

                        // A tile: only the panel of its kind is built.
                        MonitorTileCell {
                            id: tileItem
                            objectName: "cell"
                            record: modelData
                            formerTile: groupItem.formerTileOf(index, modelData)
                            kind: recMonitorOnlinePanel.getCurrentMonitoryChannel(record.deviceType,
                                                                                  recMonitorOnlinePanel.monitorDisplayDirection)
                            isSimple: groupItem.isSimple
                            pageFlip: recMonitorOnlinePanel.isDataGroupList
                            drawn: groupItem.inView && recMonitorOnlinePanel.visible
                            built: groupItem.panelsBuilt
                            hoverObjectName: "hoverArea"
                            Component.onCompleted: reloadPage = recMonitorOnlinePanel.isDataGroupList

                            onHovered: recMonitorOnlinePanel.hoverHint(record)
                            onLedEdited: {
                                appController.requestChgIdentityDeviceOfMonitorWindow(record, ledStatus)
                                recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                            }
                            onPinEdited: {
                                record.pinStatus = pinStatus
                                groupItem.groupPinStatus = pinStatus
                                if (kind >= 2)
                                    recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                            }
                            onSimplifyAsked: groupItem.simplify()
                            onPopupShown: groupItem.isShowIp = shown
                            onLabelEdited: recMonitorOnlinePanel.confirmChargerLabel(tileItem)

                            Connections {
                                target: groupItem
                                function onIsSimpleChanged() { recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid) }
                            }
                        }
                    }
                }

                // The group's menus, made at the first click that may open one.
                Loader {
                    id: groupMenus
                    objectName: "groupMenus"
                    active: false
                    sourceComponent: Item {
                        property alias mnuGroup: mnuGroup
                        property alias mnuUnGroup: mnuUnGroup

                        MonitorGroupActionMenu {
                            id: mnuGroup
                            objectName: "mnuGroup"
                            entryObjectName: "btnGroupPopup"
                            entryText: recMonitorOnlinePanel.mtGroupPopup
                            onChosen: {
                                recMonitorOnlinePanel.openCreateGroup()
                                mnuGroup.close()
                            }
                        }

                        MonitorGroupActionMenu {
                            id: mnuUnGroup
                            objectName: "mnuUnGroup"
                            entryObjectName: "btnUnGroupPopup"
                            entryWidth: 85 * KitTheme.widthScale
                            entryText: recMonitorOnlinePanel.mtUnGroupPopup
                            onChosen: {
                                mnuUnGroup.close()
                                recMonitorOnlinePanel.deleteGroup(groupItem.record)
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: recHighlightMonitor
                objectName: "recHighlightMonitor"
                z: 1
                color: KitTheme.rowSelectionColor
                x: groupItem.hasHeader ? 0 : groupColumn.x
                y: 0
                width: groupItem.hasHeader ? groupItem.width : groupColumn.width
                height: groupItem.hasHeader ? groupItem.height : groupColumn.height
                visible: recMonitorOnlinePanel.chkExistIn_groupIDArray(groupItem.record.id)
            }
        }
    }
}
