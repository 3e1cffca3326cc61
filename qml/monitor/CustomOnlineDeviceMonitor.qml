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
    property string mtGroupPopup: ""
    property string mtUnGroupPopup: ""
    property bool isCreateGroup: false
    property bool isDataGroupList: false
    property bool monitorDisplayDirection: true
    property int screenW: recMonitorListArea.width
    property int screenH: recMonitorListArea.height === 0 ? 722 : recMonitorListArea.height
    readonly property int defaultLayer: 0
    readonly property int pinLayer: 1
    readonly property int ipLayer: 2
    readonly property int choosedItemLayer: 3
    property var zLayer: [0, 1, 2, 3]
    property int itemPressed: 0

    property bool isDisplayDlgConfirm: false
    property string dlgChargerLabel_title: qsTr("Change charger label")
    property string dlgChargerLabel_message: qsTr("Do you want to update this?")

    anchors.fill: parent
    color: "#212c33"

    // ---- Reloads ----

    function reloadGroups() {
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
        console.log("onclicked 9")
        openEditGroup(true, -1, defaultGroupName, defaultGroupColor)
    }

    function deleteGroup(record) {
        console.log("onclicked 10")
        colorWindowTags.colorMain = record.groupColor
        currentGroupID = record.id
        currentGroupName = record.groupName
        groupIDArray = ""
        appController.unGroup(currentPageID, currentGroupID, true)
    }

    function okEditGroup() {
        console.log("onclicked 2")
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
        console.log("onclicked 1")
        colorWindowTags.registerWindow = 0
        windowColor.visible = true
        windowColor.raise()
        windowColor.requestActivate()
    }

    // ---- Charger label confirmation ----

    function confirmChargerLabel(panel) {
        if (isDisplayDlgConfirm)
            return
        var dialog = baseConfirmDialog.createObject(mfBaseScreen, { title: dlgChargerLabel_title,
                                                                    message: dlgChargerLabel_message })
        isShowModalWindow = isShowModalWindow + 1
        isDisplayDlgConfirm = true
        panel.setDisplayPopupIP(false)
        dialog.accepted.connect(function () {
            closeModalWindow()
            dialog.visible = false
            recMonitorOnlinePanel.isDisplayDlgConfirm = false
        })
        dialog.rejected.connect(function () {
            panel.rollbackChargerlabel()
            dialog.visible = false
            closeModalWindow()
            recMonitorOnlinePanel.isDisplayDlgConfirm = false
        })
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

    function refreshModes() {
        isLimitMode = appController.checkLimitMode()
        isOnlyMonitor = appController.checkOnlyMonitor()
    }

    function changeTranslator() {
        mtGroupPopup = qsTr("Group")
        mtUnGroupPopup = qsTr("Delete group")
        txtMonitorGroupSetting.text = qsTr("Monitor Group Setting")
        txtNameG.text = qsTr("Name")
        txtColor.text = qsTr("Color")
        txtBtnOKG.text = qsTr("OK")
    }

    onScreenWChanged: timerReloadMonitorPageChangeW.start()
    onScreenHChanged: timerReloadMonitorPageChangeW.start()

    Component.onCompleted: {
        changeTranslator()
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
        function onLanguageChanged() { recMonitorOnlinePanel.changeTranslator() }
        function onGroupOnlineChanged() {
            console.log("###########onGroupOnlineChanged################test")
            timerReloadMonitorPage.start()
        }
        function onGroupRefreshMonitorOnlineWindow(code) {
            console.log("###########onGroupRefreshMonitorOnlineWindow################code=" + code)
            if (code === 1)
                recMonitorOnlinePanel.refreshMonitorPageby(recMonitorOnlinePanel.cmd_updateRealSize)
        }
        function onExecuteSelectAllMonitorOnline() { recMonitorOnlinePanel.selectAll() }
        function onRefreshProjectWhenNewProject() { recMonitorOnlinePanel.refreshModes() }
        function onRefreshOpenProjectChanged() { recMonitorOnlinePanel.refreshModes() }
        function onRefreshSwitchToFullMode() { recMonitorOnlinePanel.refreshModes() }
    }

    // ---- Edit-group pop-up ----
    Menu {
        id: menuEditGroupPopup
        objectName: "menuEditGroupPopup"
        closePolicy: Popup.NoAutoClose
        width: 380 * widthScale
        height: 175 * heightScale
        x: (pagesArea.x + pagesArea.width) / 2 - width / 2
        y: (pagesArea.y + pagesArea.height) / 2 - height / 2
        background: Rectangle { color: "transparent" }
        // The name field shows the name of the group being edited at every opening.
        onAboutToShow: {
            ftInputG.text = recMonitorOnlinePanel.currentGroupName
            ftInputG.preText = ftInputG.text
        }

        contentItem: Rectangle {
            id: recEditGroupSub
            objectName: "recEditGroupSub"
            width: menuEditGroupPopup.width
            height: menuEditGroupPopup.height
            implicitWidth: width
            implicitHeight: height
            color: "#3d474c"
            radius: 2 * widthScale

            Rectangle {
                id: editGroupTitle
                objectName: "editGroupTitle"
                width: parent.width
                height: 25 * heightScale
                radius: 2 * widthScale
                color: "#202A32"

                MouseArea {
                    property point pressPos: Qt.point(0, 0)
                    anchors.fill: parent
                    onPressed: pressPos = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: {
                        menuEditGroupPopup.x += mouse.x - pressPos.x
                        menuEditGroupPopup.y += mouse.y - pressPos.y
                    }
                }

                Text {
                    id: txtMonitorGroupSetting
                    objectName: "txtMonitorGroupSetting"
                    x: 5 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                }

                Image {
                    id: imgCloseEditGroupWindow
                    objectName: "imgCloseEditGroupWindow"
                    height: parent.height
                    width: height
                    x: parent.width - width - 5 * widthScale
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/CloseIcon.png"
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            console.log("onclicked 0")
                            menuEditGroupPopup.close()
                        }
                    }
                }
            }

            Text {
                id: txtNameG
                objectName: "txtNameG"
                anchors.right: recFtInputG.left
                anchors.rightMargin: 5 * widthScale
                anchors.verticalCenter: recFtInputG.verticalCenter
                font.pixelSize: normalFontSize
                color: baseTextColor
            }

            Rectangle {
                id: recFtInputG
                x: 40 * widthScale
                y: editGroupTitle.height + 20 * heightScale
                width: 320 * widthScale
                height: 25 * heightScale
                radius: 2 * widthScale
                color: "transparent"
                border.color: "white"
                border.width: widthScale
                clip: true

                CustomGiveFocusOnCompleteTextInput {
                    id: ftInputG
                    objectName: "ftInputG"
                    property string preText: ""
                    anchors.fill: parent
                    anchors.leftMargin: 5 * widthScale
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignLeft
                    maximumLength: 30
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                    selectByMouse: true
                    // An edit past 30 bytes of UTF-8 is undone at once.
                    onTextChanged: {
                        if (appController.getTextLengthInBytes(text) > maximumLength)
                            text = preText
                        else
                            preText = text
                    }
                }
            }

            Text {
                id: txtColor
                objectName: "txtColor"
                anchors.right: recClolor.left
                anchors.rightMargin: 5 * widthScale
                anchors.verticalCenter: recClolor.verticalCenter
                font.pixelSize: normalFontSize
                color: baseTextColor
            }

            Rectangle {
                id: recClolor
                objectName: "recClolor"
                x: 40 * widthScale
                y: recFtInputG.y + recFtInputG.height + 10 * heightScale
                width: 25 * widthScale
                height: 25 * heightScale
                radius: 2 * widthScale
                color: colorWindowTags.colorMain
                border.color: "black"
                border.width: widthScale
                MouseArea {
                    anchors.fill: parent
                    onClicked: recMonitorOnlinePanel.openColourPicker()
                }
            }

            Button {
                id: btnOKG
                objectName: "btnOKG"
                width: 60 * widthScale
                height: 25 * heightScale
                x: recFtInputG.x + recFtInputG.width - width
                y: recEditGroupSub.height - height - 10 * heightScale
                background: Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    radius: 2 * widthScale
                    border.width: widthScale
                    border.color: baseTextColor
                }
                contentItem: Text {
                    id: txtBtnOKG
                    objectName: "txtBtnOKG"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                }
                onClicked: recMonitorOnlinePanel.okEditGroup()
            }
        }
    }

    // ---- Groups ----
    Rectangle {
        id: pagesArea
        objectName: "pagesArea"
        anchors.fill: parent
        anchors.topMargin: 10 * heightScale
        color: "transparent"
        clip: true

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: {
                console.log("onclicked 3")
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
                contentWidth: flowMonitorList.width + 2 * flowMonitorList.x * widthScale
                contentHeight: flowMonitorList.height + 2 * flowMonitorList.y * heightScale
                boundsBehavior: Flickable.StopAtBounds

                MouseArea {
                    objectName: "listBackgroundArea"
                    width: flowMonitorList.width
                    height: flowMonitorList.height
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        console.log("onclicked 5")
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
                        model: recMonitorOnlinePanel.currentPageID === -1 ? 0 : appController.getGroup(recMonitorOnlinePanel.currentPageID, true)
                        delegate: groupDelegate
                    }
                }
            }

            CustomHorizontalScrollbar {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 10 * heightScale
                flickable: flickMonitorList
                handleSize: 10 * heightScale
                visible: flickMonitorList.contentWidth > flickMonitorList.width
            }

            CustomScrollbar {
                id: csMonitorListScrollbar
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 10 * widthScale
                flickable: flickMonitorList
                handleSize: 10 * widthScale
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
            readonly property int tileCount: channelItem.count
            readonly property bool hasHeader: tileCount > 1

            function simplify() {
                record.isSimple = !record.isSimple
            }

            x: record.xTmpPos
            y: record.yTmpPos
            width: recMonitorOnlinePanel.monitorDisplayDirection ? channel.width + 2 : groupColumn.width + 2
            height: groupColumn.height
            color: record.groupColor
            radius: 3 * widthScale
            visible: record.isVisible
            z: recMonitorOnlinePanel.getLayer(record.id, groupPinStatus, isShowIp)

            onDelegateGroupListChanged: {
                x = record.xTmpPos
                y = record.yTmpPos
                visible = record.isVisible
            }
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
                    if (menu === "group")
                        mnuGroup.popup(groupMouse, mouse.x, mouse.y)
                    else if (menu === "ungroup")
                        mnuUnGroup.popup(groupMouse, mouse.x, mouse.y)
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
                width: groupItemHeaderHorizontal.visible ? groupItemHeaderHorizontal.width + channel.width : channel.width
                height: groupItemHeader.visible ? groupItemHeader.height + channel.height : channel.height

                Rectangle {
                    id: groupItemHeader
                    objectName: "groupItemHeader"
                    visible: groupItem.hasHeader && recMonitorOnlinePanel.monitorDisplayDirection
                    width: groupColumn.width
                    height: groupItem.hasHeader ? 24 * heightScale : 0
                    color: "transparent"

                    Text {
                        objectName: "txtGroupName"
                        anchors.fill: parent
                        padding: 2 * widthScale
                        clip: true
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: normalFontSize
                        color: baseTextColor
                        text: groupItem.record.groupName
                    }

                    Image {
                        id: imgEditGroup
                        objectName: "imgEditGroup"
                        height: parent.height
                        width: height
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * heightScale
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/MonitorConfig.png"
                        visible: groupItem.hasHeader
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                console.log("onclicked 6")
                                recMonitorOnlinePanel.openEditGroup(false, groupItem.record.id, groupItem.record.groupName,
                                                                    groupItem.record.groupColor)
                            }
                        }
                    }
                }

                Rectangle {
                    id: groupItemHeaderHorizontal
                    objectName: "groupItemHeaderHorizontal"
                    visible: groupItem.hasHeader && !groupItemHeader.visible
                    width: groupItem.hasHeader ? 24 * heightScale : 0
                    height: groupColumn.height
                    color: groupItem.record.groupColor

                    Text {
                        anchors.centerIn: parent
                        width: parent.height
                        height: parent.width
                        rotation: -90
                        padding: 2 * widthScale
                        clip: true
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: normalFontSize
                        color: baseTextColor
                        text: groupItem.record.groupName
                    }

                    Image {
                        objectName: "imgEditGroupHorizontal"
                        width: parent.width / 2
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 10 * heightScale
                        anchors.horizontalCenter: parent.horizontalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/MonitorConfig.png"
                        visible: groupItem.hasHeader
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                console.log("onclicked 0")
                                recMonitorOnlinePanel.openEditGroup(false, groupItem.record.id, groupItem.record.groupName,
                                                                    groupItem.record.groupColor)
                            }
                        }
                    }
                }

                Grid {
                    id: channel
                    objectName: "channel"
                    columns: Math.max(1, groupItem.record.numCol)
                    rows: Math.max(1, groupItem.record.numRow)
                    spacing: 0
                    x: groupItemHeaderHorizontal.visible ? groupItemHeaderHorizontal.width : 0
                    y: groupItemHeader.visible ? groupItemHeader.height : 0

                    Repeater {
                        id: channelItem
                        objectName: "channelItem"
                        property int groupid: groupItem.record.id
                        model: groupItem.record.channelList

                        Rectangle {
                            id: cell
                            objectName: "cell"
                            property var record: modelData
                            property bool showPopupNw: false
                            property int displayingMonitorChannel: 0
                            readonly property int kind: recMonitorOnlinePanel.getCurrentMonitoryChannel(record.deviceType,
                                                                                                        recMonitorOnlinePanel.monitorDisplayDirection)
                            property var lstTypeMonitorChannel: [idVerticalChannel, idHorizontalChannel, idBatterycharge,
                                                                 idHorizontalBatterycharge]

                            width: channelLoader.width
                            height: channelLoader.height
                            visible: record.isVisible

                            MouseArea {
                                objectName: "hoverArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                onPressed: mouse.accepted = false
                                onReleased: mouse.accepted = false
                                onPositionChanged: mouse.accepted = false
                                onClicked: mouse.accepted = false
                                onDoubleClicked: mouse.accepted = false
                                onEntered: recMonitorOnlinePanel.hoverHint(cell.record)
                                onExited: settingQML.setNaviddefault()
                            }

                            Item {
                                id: channelLoader
                                objectName: "channelLoader"
                                width: cell.lstTypeMonitorChannel[cell.kind].width
                                height: cell.lstTypeMonitorChannel[cell.kind].height

                                property string channelName: cell.record.channelName
                                property real frequencyChannel: cell.record.frequency
                                property string modelName: cell.record.modelName
                                property string bandName: cell.record.bandName
                                property bool pinStatus: cell.record.pinStatus
                                property string ipAddressValue: cell.record.ipAddress
                                property string subnetMaskValue: cell.record.iPSubnetMask
                                property string macAddressValue: cell.record.macAddress
                                property int rxValueA: cell.record.rxValueA
                                property int rxValueB: cell.record.rxValueB
                                property int audioValue: cell.record.audioValue
                                property int audioMute: cell.record.audioMute
                                property bool ledStatus: cell.record.ledStatus
                                property int micStatus: cell.record.micStatus
                                property string groupNum: cell.record.groupNum
                                property string channelNum: cell.record.channelNum
                                property int lock: cell.record.lock
                                property int hpf: cell.record.hpf
                                property int rfPower: cell.record.rfPower
                                property int battRemain: cell.record.battRemain
                                property int gain: cell.record.gain
                                property int toneEnable: cell.record.toneEnable
                                property int toneDataEnable: cell.record.toneDataEnable
                                property int antSelected: cell.record.antSelected
                                property bool matchedStatus: cell.record.matchedStatus
                                property bool remoteNotification: cell.record.remoteNotification
                                property bool remoteAudioNotification: cell.record.AudioNotification
                                property bool devicePowerStatus: cell.record.devicePowerStatus
                                property int micLine: cell.record.receiverOutputType
                                property bool isPrimaryCharger: cell.record.isPrimaryCharger
                                property string chargerName: cell.record.chargerName
                                property int chargerNo: cell.record.chargerNo
                                property int numOfConnectedCharger: cell.record.numOfConnectedCharger
                                property var chargerPortLst: cell.record.chargerPortLst
                                property int chargerStatus: cell.record.chargerStatus
                                property int chargerErrStatus: cell.record.chargerErrStatus
                                property bool remoteChargeRateNotification: cell.record.remoteChargeRateNotification
                                property bool remoteChargeTimeNotification: cell.record.remoteChargeTimeNotification
                                property int deviceId: cell.record.deviceNwID
                                property bool isSimple: groupItem.isSimple
                                property bool reloadPage: recMonitorOnlinePanel.isDataGroupList
                                property bool delegateChannelItem: recMonitorOnlinePanel.isDataGroupList

                                onDelegateChannelItemChanged: {
                                    reloadPage = recMonitorOnlinePanel.isDataGroupList
                                    idVerticalChannel.pinStatus = cell.record.pinStatus
                                    idHorizontalChannel.pinStatus = cell.record.pinStatus
                                    idBatterycharge.pinStatus = cell.record.pinStatus
                                    idHorizontalBatterycharge.pinStatus = cell.record.pinStatus
                                }

                                CustomVerticalChannel {
                                    id: idVerticalChannel
                                    objectName: "idVerticalChannel"
                                    visible: cell.kind === 0
                                    channelName: channelLoader.channelName
                                    frequencyChannel: channelLoader.frequencyChannel
                                    modelName: channelLoader.modelName
                                    bandName: channelLoader.bandName
                                    pinStatus: channelLoader.pinStatus
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    rxValueA: channelLoader.rxValueA
                                    rxValueB: channelLoader.rxValueB
                                    audioValue: channelLoader.audioValue
                                    audioMute: channelLoader.audioMute
                                    ledStatus: channelLoader.ledStatus
                                    micStatus: channelLoader.micStatus
                                    groupNum: channelLoader.groupNum
                                    channelNum: channelLoader.channelNum
                                    lockStatus: channelLoader.lock
                                    hPFStatus: channelLoader.hpf
                                    signalStrength: channelLoader.rfPower
                                    remainBattery: channelLoader.battRemain
                                    gain: channelLoader.gain
                                    toneEnable: channelLoader.toneEnable
                                    toneDataEnable: channelLoader.toneDataEnable
                                    antSelected: channelLoader.antSelected
                                    matchedStatus: channelLoader.matchedStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    remoteAudioNotification: channelLoader.remoteAudioNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    micLine: channelLoader.micLine
                                    isSimple: channelLoader.isSimple
                                    reloadPage: channelLoader.reloadPage
                                    onPinStatusChanged: {
                                        cell.record.pinStatus = pinStatus
                                        groupItem.groupPinStatus = pinStatus
                                    }
                                    onEditLedStatus: {
                                        appController.requestChgIdentityDeviceOfMonitorWindow(cell.record, aLedStatus)
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onSimplify: groupItem.simplify()
                                }

                                CustomHorizontalChannel {
                                    id: idHorizontalChannel
                                    objectName: "idHorizontalChannel"
                                    visible: cell.kind === 1
                                    channelName: channelLoader.channelName
                                    frequencyChannel: channelLoader.frequencyChannel
                                    modelName: channelLoader.modelName
                                    bandName: channelLoader.bandName
                                    pinStatus: channelLoader.pinStatus
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    rxValueA: channelLoader.rxValueA
                                    rxValueB: channelLoader.rxValueB
                                    audioValue: channelLoader.audioValue
                                    audioMute: channelLoader.audioMute
                                    ledStatus: channelLoader.ledStatus
                                    micStatus: channelLoader.micStatus
                                    groupNum: channelLoader.groupNum
                                    channelNum: channelLoader.channelNum
                                    lockStatus: channelLoader.lock
                                    hPFStatus: channelLoader.hpf
                                    signalStrength: channelLoader.rfPower
                                    remainBattery: channelLoader.battRemain
                                    gain: channelLoader.gain
                                    toneEnable: channelLoader.toneEnable
                                    toneDataEnable: channelLoader.toneDataEnable
                                    antSelected: channelLoader.antSelected
                                    matchedStatus: channelLoader.matchedStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    remoteAudioNotification: channelLoader.remoteAudioNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    isSimple: channelLoader.isSimple
                                    reloadPage: channelLoader.reloadPage
                                    onPinStatusChanged: {
                                        cell.record.pinStatus = pinStatus
                                        groupItem.groupPinStatus = pinStatus
                                    }
                                    onEditLedStatus: {
                                        appController.requestChgIdentityDeviceOfMonitorWindow(cell.record, aLedStatus)
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onSimplify: {
                                        console.log("recMonitorHorizontal onSimplify")
                                        groupItem.simplify()
                                    }
                                }

                                CustomMonitorBatteryCharger {
                                    id: idBatterycharge
                                    objectName: "idBatterycharge"
                                    visible: cell.kind === 2
                                    modelName: channelLoader.modelName
                                    pinStatus: channelLoader.pinStatus
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    ledStatus: channelLoader.ledStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    isPrimaryCharger: channelLoader.isPrimaryCharger
                                    chargerName: channelLoader.chargerName
                                    chargerNo: channelLoader.chargerNo
                                    numOfConnectedCharger: channelLoader.numOfConnectedCharger
                                    portInfo: channelLoader.chargerStatus === idBatterycharge.def_CHARGER_STATUS_CONNECTED ? channelLoader.chargerPortLst : 0
                                    chargerStatus: channelLoader.chargerStatus
                                    chargerErrStatus: channelLoader.chargerErrStatus
                                    remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
                                    remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
                                    deviceId: channelLoader.deviceId
                                    reloadPage: channelLoader.reloadPage
                                    onPinStatusChanged: {
                                        cell.record.pinStatus = pinStatus
                                        groupItem.groupPinStatus = pinStatus
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onPopupStatusChanged: groupItem.isShowIp = popupStatus
                                    onEditLedStatus: {
                                        appController.requestChgIdentityDeviceOfMonitorWindow(cell.record, aLedStatus)
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onEditChargerLabel: recMonitorOnlinePanel.confirmChargerLabel(idBatterycharge)
                                }

                                CustomHorizontalBatteryCharger {
                                    id: idHorizontalBatterycharge
                                    objectName: "idHorizontalBatterycharge"
                                    visible: cell.kind === 3
                                    modelName: channelLoader.modelName
                                    pinStatus: channelLoader.pinStatus
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    ledStatus: channelLoader.ledStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    isPrimaryCharger: channelLoader.isPrimaryCharger
                                    chargerName: channelLoader.chargerName
                                    chargerNo: channelLoader.chargerNo
                                    numOfConnectedCharger: channelLoader.numOfConnectedCharger
                                    portInfo: channelLoader.chargerStatus === idHorizontalBatterycharge.def_CHARGER_STATUS_CONNECTED ? channelLoader.chargerPortLst : 0
                                    chargerStatus: channelLoader.chargerStatus
                                    chargerErrStatus: channelLoader.chargerErrStatus
                                    remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
                                    remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
                                    deviceId: channelLoader.deviceId
                                    reloadPage: channelLoader.reloadPage
                                    onPinStatusChanged: {
                                        cell.record.pinStatus = pinStatus
                                        groupItem.groupPinStatus = pinStatus
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onPopupStatusChanged: groupItem.isShowIp = popupStatus
                                    onEditLedStatus: {
                                        appController.requestChgIdentityDeviceOfMonitorWindow(cell.record, aLedStatus)
                                        recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid)
                                    }
                                    onEditChargerLabel: recMonitorOnlinePanel.confirmChargerLabel(idHorizontalBatterycharge)
                                }
                            }

                            Connections {
                                target: groupItem
                                function onIsSimpleChanged() { recMonitorOnlinePanel.changeSelectedStatus(channelItem.groupid) }
                            }
                        }
                    }
                }

                Menu {
                    id: mnuGroup
                    objectName: "mnuGroup"
                    x: 100
                    y: 100
                    width: 75 * widthScale
                    height: baseSmallRowHeight
                    background: Rectangle { color: "white"; radius: 3 * widthScale }

                    MenuItem {
                        width: 75 * widthScale
                        height: baseSmallRowHeight
                        contentItem: Button {
                            id: btnGroupPopup
                            objectName: "btnGroupPopup"
                            width: 75 * widthScale
                            height: baseSmallRowHeight
                            hoverEnabled: true
                            font.pixelSize: normalFontSize
                            text: recMonitorOnlinePanel.mtGroupPopup
                            background: Rectangle {
                                color: "white"
                                radius: 3 * widthScale
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 3 * widthScale
                                    color: "#80000000"
                                    visible: btnGroupPopup.hovered
                                }
                            }
                            onClicked: {
                                recMonitorOnlinePanel.openCreateGroup()
                                mnuGroup.close()
                            }
                        }
                    }
                }

                Menu {
                    id: mnuUnGroup
                    objectName: "mnuUnGroup"
                    x: 100
                    y: 100
                    width: 85 * widthScale
                    height: baseSmallRowHeight
                    background: Rectangle { color: "white"; radius: 3 * widthScale }

                    MenuItem {
                        width: 85 * widthScale
                        height: baseSmallRowHeight
                        contentItem: Button {
                            id: btnUnGroupPopup
                            objectName: "btnUnGroupPopup"
                            width: 85 * widthScale
                            height: baseSmallRowHeight
                            hoverEnabled: true
                            font.pixelSize: normalFontSize
                            text: recMonitorOnlinePanel.mtUnGroupPopup
                            background: Rectangle {
                                color: "white"
                                radius: 3 * widthScale
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 3 * widthScale
                                    color: "#80000000"
                                    visible: btnUnGroupPopup.hovered
                                }
                            }
                            onClicked: {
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
                color: "#4cffffff"
                x: groupItem.hasHeader ? 0 : groupColumn.x
                y: 0
                width: groupItem.hasHeader ? groupItem.width : groupColumn.width
                height: groupItem.hasHeader ? groupItem.height : groupColumn.height
                visible: recMonitorOnlinePanel.chkExistIn_groupIDArray(groupItem.record.id)
            }
        }
    }
}
