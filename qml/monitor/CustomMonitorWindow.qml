import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1

// The monitor page view: one monitor page as group panels on a scrollable
// page area, under the tool strip. MFMonitorTab holds two of them (the
// monitor-only one and the one of the inner tab view); only the active one,
// whose isMonitorModeScreen equals its isOnlyMonitor, reloads its page and
// follows the controller's page, group and tag signals.
Rectangle {
    id: recMonitorPanel
    objectName: "recMonitorPanel"
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    anchors.fill: parent
    color: KitTheme.barColor

    // ---- Refresh commands ----
    readonly property int cmd_reset: 1
    readonly property int cmd_sort: 2
    readonly property int cmd_filter: 3
    readonly property int cmd_chgWidth: 4
    readonly property int cmd_updateData: 5
    readonly property int cmd_updateRealSize: 6
    // ---- Indexes into zLayer ----
    readonly property int defaultLayer: 0
    readonly property int pinLayer: 1
    readonly property int ipLayer: 2
    readonly property int choosedItemLayer: 3
    readonly property int pageIdInvalid_k: 0
    readonly property string defaultGroupName: qsTr("Group Name")
    readonly property string defaultGroupColor: "#111619"
    readonly property string dlgChargerLabel_title: qsTr("Change charger label")
    readonly property string dlgChargerLabel_message: qsTr("Do you want to update this?")

    property int currentPageID: appController.getCurrentPageIdOfMonitor()
    property int currentGroupID: 0
    property string currentGroupName: ""
    property bool isMonitorModeScreen: true
    // The monitor-only mode, as the host gives it.
    property bool isOnlyMonitor: false
    property bool andFilterTag: false
    property string firstTagSelected: appController.getFirstTagSelected(0)
    property bool isAscending: true
    property int currentSortID: 0
    property bool isDataGroupList: false
    property bool isCreateGroup: false
    property bool isDisplayIconWarning: false
    property var isDisplayDlgConfirm: null
    // Each bumped to read its setting of the page from the controller again.
    property int fileUrlReads: 0
    property int typeDisplayBgImgReads: 0
    property int orientationReads: 0
    property int bgColorReads: 0
    property string fileUrl: fileUrlReads, appController.getBgImgOfMonitor()
    property int typeDisplayBgImg: typeDisplayBgImgReads, appController.getTypeDisplayBgImgOfMonitor()
    property bool monitorDisplayDirection: orientationReads, appController.getOrientationOfMonitor()
    property int bgColor: bgColorReads, appController.getBgColorOfMonitor() ? 1 : 0
    // The settings window flips these; a host without them reads false.
    property bool isSave: windowMonitorSetting.isSave === true
    property bool isRevert: windowMonitorSetting.isRevert === true
    // The page area's size, followed by the area's size handlers below.
    property int screenW: 0
    property int screenH: 0
    property var zLayer: [0, 1, 2, 3]
    property int itemPressed: 0
    property bool isCtrA: false
    property string mtGroupPopup: qsTr("Group")
    property string mtUnGroupPopup: qsTr("Delete group")
    property string mtPreferencesPopup: qsTr("System Settings (Preferences)")
    property string mtSwitchFullSimplePopup: qsTr("Display (Full/Simple)")

    // The main window's colour picker; a stand-in while the window has none.
    readonly property var groupColorPicker: typeof colorWindowTags !== "undefined" ? colorWindowTags
                                                                                 : fallbackColorPicker
    QtObject {
        id: fallbackColorPicker
        property color colorMain: "#fab44b"
        property int registerWindow: 0
    }

    // The start page is being read: the controller's getter announces the
    // start page again while it runs, and that nested emission is ignored.
    property bool bootUpPageReading: false
    // The one delete question open on this view, null when none.
    property var deleteQuestion: null

    // Parts of the tool strip that the steps below read and translate.
    property alias txtMonitorGroupSetting: menuEditGroupPopup.txtMonitorGroupSetting
    property alias txtNameG: menuEditGroupPopup.txtNameG
    property alias ftInputG: menuEditGroupPopup.ftInputG
    property alias txtColor: menuEditGroupPopup.txtColor
    property alias recClolor: menuEditGroupPopup.recClolor
    property alias txtBtnOKG: menuEditGroupPopup.txtBtnOKG
    property alias rbTagsAnd: tagList.rbTagsAnd
    property alias rbTagsOr: tagList.rbTagsOr
    property alias rpListTag: tagList.rpListTag
    property alias txtSelectTag: tagList.txtSelectTag
    property alias txttag: tagList.txttag
    property alias txtSort: sort.txtSort
    property alias lvMonitorPopup: pages.lvMonitorPopup
    property alias txtMonitorChoosen: pages.txtMonitorChoosen
    property alias txtPages: pages.txtPages

    // ---- Active rule and selection ----
    function isActiveView() {
        return isMonitorModeScreen === isOnlyMonitor
    }

    function unSelectedAllGroup() {
        settingQML.monitorArrayId = ""
    }

    function chkExistIn_groupIDArray(id) {
        var pieces = String(settingQML.monitorArrayId).trim().split(":")
        for (var i = 0; i < pieces.length; ++i) {
            // Loose on purpose: the text 7 matches the number 7.
            if (pieces[i] !== "" && pieces[i] == id)
                return true
        }
        return false
    }

    function changeSelectedStatus(groupIdValue) {
        if (chkExistIn_groupIDArray(groupIdValue)) {
            unSelectedAllGroup()
        } else {
            settingQML.monitorArrayId = ""
            settingQML.monitorArrayId = groupIdValue + ":"
        }
    }

    function getLayer(id, pintStatus, showIpStatus) {
        if (itemPressed === id)
            return zLayer[choosedItemLayer]
        if (pintStatus === true)
            return zLayer[pinLayer]
        if (showIpStatus === true)
            return zLayer[ipLayer]
        return zLayer[defaultLayer]
    }

    function getCurrentMonitoryChannel(deviceType_val, orien_val) {
        if (deviceType_val === settingQML.category_wireless_microphones)
            return orien_val ? 0 : 1
        if (deviceType_val === settingQML.category_battery_charger)
            return orien_val ? 2 : 3
        console.debug("CustomMonitorWindow: unknown device type " + deviceType_val + ", upright channel panel")
        return 0
    }

    // ---- Refresh ----
    function reloadGroups(layOut) {
        if (layOut)
            appController.calTemporaryPos(screenW, screenH, currentPageID, monitorDisplayDirection)
        else
            appController.updatePageRealSize(screenW, screenH, currentPageID, monitorDisplayDirection)
        flowMonitorList.width = appController.getPageAreaRealW(currentPageID)
        flowMonitorList.height = appController.getPageAreaRealH(currentPageID)
        setGroupModel(appController.getGroup(currentPageID))
        isDataGroupList = !isDataGroupList
    }

    // Every replacement of the panels also ends a press that their
    // destruction cut short.
    function setGroupModel(model) {
        rpGetGroupList.assignedModel = model
        flickMonitorList.interactive = true
    }

    function refreshMonitorPageby(cmd) {
        if (!isActiveView())
            return
        if (cmd === cmd_sort) {
            appController.sortMonitorChannel(currentPageID, currentSortID, isAscending)
            refreshMonitorPageby(cmd_reset)
            monitorSort_waitingImage.visible = false
        } else if (cmd === cmd_filter) {
            firstTagSelected = appController.getFirstTagSelected(0)
            unSelectedAllGroup()
            appController.chgFilterTagsMonitorWindow(currentPageID)
            refreshMonitorPageby(cmd_reset)
        } else if (cmd === cmd_chgWidth) {
            if (screenW > 0 && screenH > 0) {
                if (appController.getPageAreaRealW(currentPageID) === 0)
                    refreshMonitorPageby(cmd_reset)
                else
                    refreshMonitorPageby(cmd_updateRealSize)
            }
        } else if (cmd === cmd_reset) {
            reloadGroups(true)
        } else if (cmd === cmd_updateData) {
            isDataGroupList = !isDataGroupList
        } else if (cmd === cmd_updateRealSize) {
            reloadGroups(false)
        } else {
            console.debug("CustomMonitorWindow: unknown refresh command " + cmd)
        }
    }

    function onGroupChangedCompleted() {
        if (!isActiveView())
            return
        if (currentPageID != pageIdInvalid_k) {
            appController.sortMonitorChannel(currentPageID, currentSortID, isAscending)
            appController.chgFilterTagsMonitorWindow(currentPageID)
            refreshMonitorPageby(cmd_reset)
        } else {
            setGroupModel(0)
        }
        // A new group being named keeps its picked groups that are still on
        // the page: OK groups them.
        if (menuEditGroupPopup.opened && isCreateGroup)
            keepSelectionOnPage()
        else
            settingQML.monitorArrayId = ""
    }

    function keepSelectionOnPage() {
        var model = rpGetGroupList.assignedModel
        var kept = ""
        var pieces = String(settingQML.monitorArrayId).trim().split(":")
        for (var i = 0; i < pieces.length; ++i) {
            for (var k = 0; pieces[i] !== "" && model && k < model.length; ++k) {
                if (model[k] && model[k].id == pieces[i]) {
                    kept += pieces[i] + ":"
                    break
                }
            }
        }
        settingQML.monitorArrayId = kept
    }

    function resetAllProperty() {
        currentGroupID = 0
        currentGroupName = ""
        unSelectedAllGroup()
    }

    // Lowers the modal count only through the edit pop-up's own close, which
    // raised it when it opened.
    function hiddenAllPopup() {
        resetAllProperty()
        closeEditPopup()
        if (windowMonitorSetting.visible)
            windowMonitorSetting.close()
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Background picture ----
    // Only a local .png/.jpg/.jpeg file that exists is drawn: a project file
    // must not make the page load anything else.
    function applyBackground() {
        if (typeDisplayBgImg == 0)
            imgBackground.fillMode = Image.Pad
        else if (typeDisplayBgImg == 1)
            imgBackground.fillMode = Image.Stretch
        else if (typeDisplayBgImg == 2)
            imgBackground.fillMode = Image.Tile
        if (fileUrl === "" || appController.isLocalPictureFile(fileUrl)) {
            imgBackground.source = fileUrl
        } else {
            console.warn("CustomMonitorWindow: background picture refused: " + fileUrl)
            imgBackground.source = ""
        }
        imgBackground.visible = true
    }

    onFileUrlChanged: applyBackground()
    onTypeDisplayBgImgChanged: {
        if (fileUrl !== "")
            applyBackground()
    }

    // ---- Own properties ----
    onScreenWChanged: {
        if (isActiveView())
            timerReloadMonitorPageChangeW.start()
    }
    onScreenHChanged: {
        if (isActiveView())
            timerReloadMonitorPageChangeW.start()
    }
    onCurrentSortIDChanged: refreshMonitorPageby(cmd_sort)
    onIsAscendingChanged: refreshMonitorPageby(cmd_sort)
    // Only the view on screen saves: the other one may hold a page of an
    // earlier project.
    onIsSaveChanged: {
        if (isActiveView())
            appController.savePositionGroup(currentPageID)
    }
    onIsRevertChanged: {
        if (!isActiveView())
            return
        appController.revertPositionGroup(currentPageID)
        setGroupModel(appController.getGroup(currentPageID))
        refreshMonitorPageby(cmd_updateData)
    }

    Component.onCompleted: {
        andFilterTag = appController.getAndFilterTagsMonitorWindow()
        if (appController.getAlertList() != 0)
            isDisplayIconWarning = true
        if (fileUrl !== "")
            applyBackground()
    }

    Item {
        Timer {
            id: timerReloadMonitorPage
            objectName: "timerReloadMonitorPage"
            interval: 5
            repeat: false
            onTriggered: onGroupChangedCompleted()
        }
    }

    Item {
        Timer {
            id: timerReloadMonitorPageChangeW
            objectName: "timerReloadMonitorPageChangeW"
            interval: 5
            repeat: false
            onTriggered: refreshMonitorPageby(cmd_chgWidth)
        }
    }

    // A minimised main window drops the open question unanswered.
    Connections {
        target: mfBaseScreen
        ignoreUnknownSignals: true
        function onVisibilityChanged() {
            if (mfBaseScreen.visibility === 3 && isDisplayDlgConfirm !== null) {
                boxes.finish(isDisplayDlgConfirm)
            }
        }
    }

    // ---- Controller signals ----
    function reloadForProject(keepPageGroups) {
        var previousPage = currentPageID
        currentPageID = appController.getCurrentPageIdOfMonitor()
        pages.chosenName = appController.getCurrentPageNameOfMonitor(currentPageID)
        rpListTag.readModel = appController.getTagList()
        lvMonitorPopup.readModel = appController.getPageListChecked()
        andFilterTag = appController.getAndFilterTagsMonitorWindow()
        if (!keepPageGroups || previousPage != currentPageID)
            setGroupModel(appController.getGroup(currentPageID))
        isDataGroupList = !isDataGroupList
        fileUrlReads++
        typeDisplayBgImgReads++
        orientationReads++
        bgColorReads++
    }

    // An answered question is put away and no longer kept.
    KitBoxOpener {
        id: boxes
        owner: recMonitorPanel
        keptIn: ["deleteQuestion", "isDisplayDlgConfirm"]
    }

    function askDeleteSelectedGroups() {
        if (!btnDeleteChannel.enabled || !recMonitorPanel.visible || deleteQuestion !== null)
            return
        // What is deleted is what was selected when the question was asked.
        var selection = settingQML.monitorArrayId
        var page = currentPageID
        deleteQuestion = boxes.open(baseConfirmDialog, mfBaseScreen, settingQML.ttDeleteChannel,
                                    settingQML.mtValidDeleteItemMsg, function () {
                                        unSelectedAllGroup()
                                        appController.deleteGroupArr(page, selection)
                                    }, null)
    }

    Connections {
        target: appController

        function onTagListImportChanged() {
            rpListTag.readModel = appController.getTagList()
        }
        function onTagListChanged() {
            if (!isActiveView())
                return
            rpListTag.readModel = appController.getTagList()
            firstTagSelected = appController.getFirstTagSelected(0)
            if (firstTagSelected !== "")
                refreshMonitorPageby(cmd_filter)
        }
        function onPageChanged() {
            if (!isActiveView())
                return
            lvMonitorPopup.readModel = appController.getPageListChecked()
            pages.chosenName = appController.getCurrentPageNameOfMonitor(currentPageID)
        }
        function onGroupChanged() {
            if (!isActiveView())
                return
            timerReloadMonitorPage.start()
            pagesArea.forceActiveFocus()
        }
        function onGroupRefreshMonitorWindow(code) {
            if (!isActiveView())
                return
            refreshMonitorPageby(code === 1 ? cmd_updateRealSize : cmd_updateData)
        }
        function onBootUpMonitorPageIDChanged() {
            if (!isActiveView() || bootUpPageReading)
                return
            bootUpPageReading = true
            currentPageID = appController.getBootUpMonitorPageID()
            bootUpPageReading = false
            appController.setCurrentPageIdOfMonitor(currentPageID)
        }
        function onUpdateColorOfGroupChanged() {
            if (isActiveView())
                setGroupModel(appController.getGroup(currentPageID))
        }
        function onRefreshProjectChanged() {
            setGroupModel(0)
            if (!isActiveView())
                return
            resetAllProperty()
            reloadForProject(false)
            appController.clearAllAlertList()
            hiddenPopupWarning()
            isDisplayIconWarning = false
        }
        function onRefreshSwitchToFullMode() {
            setGroupModel(appController.getGroup(currentPageID))
        }
        // Saved preferences leave the alerts unacknowledged. The host may
        // pass the new mode on only after this handler: the view decides on
        // the mode the controller has now.
        function onPreferenceChanged() {
            if (isMonitorModeScreen === appController.checkOnlyMonitor())
                reloadForProject(true)
        }
        function onAlertWarningChanged(loginfo) {
            isDisplayIconWarning = true
        }
        function onUpdateBgImgOfMonitorChanged() {
            fileUrlReads++
        }
        function onUpdateTypeDisplayBgImgOfMonitorChanged() {
            typeDisplayBgImgReads++
        }
        function onUpdateBgColorOfMonitorChanged() {
            bgColorReads++
        }
        function onUpdateOrientationOfMonitorChanged() {
            if (!isActiveView())
                return
            orientationReads++
            refreshMonitorPageby(cmd_reset)
        }
        function onTabChanged(tabIndex) {
            if (tabIndex !== 2)
                hiddenAllPopup()
        }
        function onChangeIsFocusOnMonitor() {
            pagesArea.forceActiveFocus()
        }
        // The shared selection holds ids of the page on screen only.
        function onExecuteSelectAllMonitorOffline() {
            if (!isActiveView())
                return
            settingQML.monitorArrayId = appController.getAllIDOfMonitorListOffline(currentPageID)
            if (settingQML.monitorArrayId !== "")
                isCtrA = true
        }
        function onExecuteDeleteOnMonitorWindow() {
            if (isActiveView())
                askDeleteSelectedGroups()
        }
        // One completion of an automatic match, by the view on screen.
        function onAutoMatchDeviceSignal(idSrc, idDes, desType) {
            if (isActiveView() && appController.checkOnlyMonitor())
                appController.updateAutoMatchedDevice(idDes, idSrc, true, 0, true, desType)
        }
    }

    // ---- Page area ----
    Rectangle {
        id: recBgPanel
        objectName: "recBgPanel"
        width: parent.width
        height: pages.height
        z: 1
        visible: isOnlyMonitor
        color: settingQML.backGroundColor[bgColor].menuMonitor
    }

    Rectangle {
        id: pagesArea
        objectName: "pagesArea"
        anchors.top: parent.top
        anchors.topMargin: pages.height
        width: parent.width
        height: parent.height - pages.height
        clip: true
        color: isOnlyMonitor ? settingQML.backGroundColor[bgColor].log : "transparent"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                console.debug("CustomMonitorWindow: click on the bare page area")
                unSelectedAllGroup()
            }
        }

        Image {
            id: imgBackground
            objectName: "imgBackground"
            anchors.fill: parent
            visible: false
            asynchronous: false
        }

        Rectangle {
            id: recMonitorListArea
            objectName: "recMonitorListArea"
            width: pagesArea.width
            height: pagesArea.height
            color: "transparent"

            onWidthChanged: screenW = width
            onHeightChanged: screenH = height

            Flickable {
                id: flickMonitorList
                objectName: "flickMonitorList"
                width: recMonitorListArea.width
                height: recMonitorListArea.height
                clip: true
                contentWidth: flowMonitorList.width
                contentHeight: flowMonitorList.height
                boundsBehavior: Flickable.StopAtBounds

                MouseArea {
                    width: flowMonitorList.width
                    height: flowMonitorList.height
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        console.debug("CustomMonitorWindow: click on empty page content")
                        unSelectedAllGroup()
                        recMonitorListArea.forceActiveFocus()
                    }
                }

                Rectangle {
                    id: flowMonitorList
                    objectName: "flowMonitorList"
                    color: "transparent"

                    Repeater {
                        id: rpGetGroupList
                        objectName: "rpGetGroupList"
                        // Follows the current page until setGroupModel hands it a model.
                        property var assignedModel: undefined
                        model: assignedModel !== undefined ? assignedModel
                                                      : (currentPageID !== pageIdInvalid_k ? appController.getGroup(currentPageID) : 0)
                        delegate: groupDelegate
                    }
                }
            }

            CustomHorizontalScrollbar {
                objectName: "hsMonitorListScrollbar"
                flickable: flickMonitorList
                handleSize: KitTheme.heightScale * 10
                visible: flickMonitorList.contentWidth > flickMonitorList.width
            }

            CustomScrollbar {
                id: csMonitorListScrollbar
                objectName: "csMonitorListScrollbar"
                flickable: flickMonitorList
                handleSize: KitTheme.widthScale * 10
                visible: flickMonitorList.contentHeight > flickMonitorList.height
            }
        }
    }

    // ---- Group panel ----
    Component {
        id: groupDelegate

        MonitorGroupPanel {
            id: groupItem
        }
    }

    // ---- Group panel: press, drag, click ----
    function groupPressed(panel, area, mouse) {
        area.clickPos = Qt.point(mouse.x, mouse.y)
        flickMonitorList.interactive = false
        itemPressed = panel.record.id
    }

    // The panel moves only inside the page's present size; each axis on its own.
    function groupDragged(panel, area, mouse) {
        if (panel.groupPinStatus)
            return
        var newX = panel.x + mouse.x - area.clickPos.x
        var newY = panel.y + mouse.y - area.clickPos.y
        var limitW = flickMonitorList.contentWidth !== 0 ? flickMonitorList.contentWidth : recMonitorListArea.width
        var limitH = flickMonitorList.contentHeight !== 0 ? flickMonitorList.contentHeight : recMonitorListArea.height
        if (newX >= 0 && newX + panel.width <= limitW)
            panel.x = newX
        if (newY >= 0 && newY + panel.height <= limitH)
            panel.y = newY
        panel.record.xTmpPos = panel.x
        panel.record.yTmpPos = panel.y
    }

    function groupReleased(panel, area, mouse) {
        flickMonitorList.interactive = true
        panel.record.xTmpPos = panel.x
        panel.record.yTmpPos = panel.y
        if (!mouse)
            return
        // Dropped on another panel: it takes that panel's place in the page's
        // order and the page is laid out again, the others moving aside.
        var point = area.mapToItem(panel.parent, mouse.x, mouse.y)
        var target = panelAt(panel, point.x, point.y)
        // The page keeps the order the user gave it: laid out, not sorted.
        if (target !== null && appController.moveGroupOnto(currentPageID, panel.record.id, target.record.id))
            reloadGroups(true)
    }

    // The shown panel other than panel under the point (in the panels'
    // parent), or null.
    function panelAt(panel, x, y) {
        for (var i = 0; i < rpGetGroupList.count; ++i) {
            var other = rpGetGroupList.itemAt(i)
            if (!other || other === panel || !other.visible || !other.record)
                continue
            if (x >= other.x && x < other.x + other.width && y >= other.y && y < other.y + other.height)
                return other
        }
        return null
    }

    function removeFromSelection(id) {
        var pieces = String(settingQML.monitorArrayId).trim().split(":")
        var kept = ""
        for (var i = 0; i < pieces.length; ++i) {
            if (pieces[i] !== "" && pieces[i] != id)
                kept += pieces[i] + ":"
        }
        settingQML.monitorArrayId = kept
    }

    // The menus are null while the panel has made none (a left click
    // opens none).
    function groupClicked(panel, mouse, groupMenu, unGroupMenu, settingMenu) {
        var id = panel.record.id
        console.debug("CustomMonitorWindow: click on group " + id)
        if (groupMenu) {
            groupMenu.x = mouse.x
            groupMenu.y = mouse.y
        }
        if (mouse.button === Qt.LeftButton) {
            if (mouse.modifiers & Qt.ControlModifier) {
                if (chkExistIn_groupIDArray(id))
                    removeFromSelection(id)
                else
                    settingQML.monitorArrayId = settingQML.monitorArrayId + id + ":"
            } else {
                settingQML.monitorArrayId = id + ":"
                if (isCtrA)
                    isCtrA = false
            }
            return
        }
        if (selectionHasSeveral()) {
            if (chkExistIn_groupIDArray(id)) {
                if (!isLimitMode)
                    groupMenu.visible = true
            } else {
                settingQML.monitorArrayId = ""
                settingQML.monitorArrayId = id + ":"
                settingMenu.x = mouse.x
                settingMenu.y = mouse.y
                settingMenu.visible = true
            }
            return
        }
        groupMenu.visible = false
        settingQML.monitorArrayId = ""
        settingQML.monitorArrayId = id + ":"
        if (panel.record.numCol > 1 || panel.record.numRow > 1) {
            unGroupMenu.x = mouse.x
            unGroupMenu.y = mouse.y
            unGroupMenu.visible = true
        } else {
            settingMenu.x = mouse.x
            settingMenu.y = mouse.y
            settingMenu.visible = true
        }
    }

    // ---- Tile hints and panel notifications ----
    function tileHint(record) {
        if (record.deviceType === settingQML.category_battery_charger) {
            if (!record.remoteNotification)
                settingQML.setNaviWindow(settingQML.naviMonitorWhichNotificationIsOff)
        } else if (!record.AudioNotification || !record.remoteNotification) {
            settingQML.setNaviWindow(settingQML.naviMonitorWhichNotificationIsOff)
        }
        if (!record.devicePowerStatus || !record.matchedStatus)
            settingQML.setNaviWindow(settingQML.naviMonitorWhichIsOffline)
    }

    function channelIdentify(record, ledStatus, groupId) {
        appController.requestChgIdentityDeviceOfMonitorWindow(record, ledStatus)
        changeSelectedStatus(groupId)
    }

    function chargerIdentify(record, ledStatus) {
        appController.requestChgIdentityDeviceOfMonitorWindow(record, ledStatus)
    }

    function channelPinChanged(record, group, pin) {
        record.pinStatus = pin
        group.groupPinStatus = pin
    }

    function chargerPinChanged(record, group, pin, groupId) {
        record.pinStatus = pin
        group.groupPinStatus = pin
        changeSelectedStatus(groupId)
    }

    // The label stays on the panel only: the question is asked, nothing is
    // stored or sent.
    // The label is put back on the tile's panel of the answer: the one that
    // asked is gone when its group was scrolled far away meanwhile (a panel
    // made again shows the label as it is).
    function askChargerLabel(tile, record, newLabel) {
        if (isDisplayDlgConfirm !== null)
            return
        isDisplayDlgConfirm = boxes.open(baseConfirmDialog, mfBaseScreen, dlgChargerLabel_title, dlgChargerLabel_message,
                                         null, function () {
                                             if (tile.panel)
                                                 tile.panel.rollbackChargerlabel()
                                         })
        tile.panel.setDisplayPopupIP(false)
    }

    // ---- Page menu ----
    MonitorPageMenu {
        id: pages
        txtPages.text: qsTr("pages")
    }

    function choosePage(pageId, pageName) {
        console.debug("CustomMonitorWindow: page chosen " + pageId)
        var needLayout = appController.needCalPosMonitorChannels(0, pageId, false)
        pages.chosenName = pageName
        currentPageID = pageId
        appController.setCurrentPageIdOfMonitor(currentPageID)
        refreshMonitorPageby(needLayout ? cmd_reset : cmd_updateRealSize)
        pages.menuMonitorPopup.close()
        resetAllProperty()
        recMonitorListArea.forceActiveFocus()
    }

    // ---- Sort ----
    MonitorSortMenu {
        id: sort
        txtSort.text: qsTr("sort")
    }

    function chooseSortKey(id, text) {
        console.debug("CustomMonitorWindow: sort key " + id)
        sort.sortKeyName = text
        if (currentSortID !== id)
            currentSortID = id
        sort.menuSortPopup.close()
    }

    // ---- Tag filter ----
    MonitorTagFilter {
        id: tagList
        txttag.text: qsTr("#tags")
        rbTagsAnd.text: qsTr("and")
        rbTagsOr.text: qsTr("or")
        selectTagText: qsTr("Add")
    }

    function toggleTag(tag) {
        console.debug("CustomMonitorWindow: tag " + tag.tagName)
        tag.tagSelectedMonitorWindow = !tag.tagSelectedMonitorWindow
        refreshMonitorPageby(cmd_filter)
    }

    function chooseTagCombination(andTags) {
        console.debug("CustomMonitorWindow: tags combined with " + (andTags ? "and" : "or"))
        andFilterTag = andTags
        appController.setAndFilterTagsMonitorWindow(andFilterTag)
        refreshMonitorPageby(cmd_filter)
    }

    // ---- Group button ----
    function selectionHasSeveral() {
        return String(settingQML.monitorArrayId).trim().split(":").length > 2
    }

    KitTextButton {
        id: groupBtn
        text: qsTr("Group")
        objectName: "groupBtn"
        z: 3
        width: 62 * KitTheme.widthScale
        height: 22 * KitTheme.heightScale
        x: recAlertBtn.x - (62 * KitTheme.widthScale + 10 * KitTheme.widthScale)
        y: 40 * KitTheme.heightScale
        radius: 2 * KitTheme.widthScale
        enabled: !isLimitMode
        disabledOpacity: 0.3
        // Grey while fewer than two groups are selected; no fill under the pointer.
        textColor: selectionHasSeveral() ? baseTextColor : KitTheme.dimButtonColor
        borderColor: textColor
        disabledTextColor: KitTheme.dimButtonColor
        disabledBorderColor: KitTheme.dimButtonColor
        hoverColor: "transparent"
        fontSize: KitTheme.normalFontSize * 1.2
        textObjectName: "txtBtnGroup"
        areaObjectName: "groupBtnArea"
        label.width: width
        label.height: height
        label.horizontalAlignment: Text.AlignHCenter
        label.verticalAlignment: Text.AlignVCenter
        onHoveredChanged: {
            if (hovered)
                settingQML.setNaviWindow(settingQML.naviGroupButtonEng)
            else
                settingQML.setNaviddefault()
        }
        onClicked: prepareCreateGroup(true)
    }

    // Opens the edit pop-up in create mode with the first selected tag's
    // name and colour, or the defaults.
    function prepareCreateGroup(fromButton) {
        console.debug("CustomMonitorWindow: prepare a new group")
        if (fromButton && !selectionHasSeveral())
            return
        isCreateGroup = true
        groupColorPicker.colorMain = defaultGroupColor
        currentGroupID = -1
        currentGroupName = defaultGroupName
        firstTagSelected = appController.getFirstTagSelected(0)
        if (firstTagSelected !== "") {
            // "name;#colour": the colour follows the last ";", since a tag's
            // name may hold one itself.
            var text = firstTagSelected.trim()
            var cut = text.lastIndexOf(";")
            if (cut > 0) {
                currentGroupName = text.substring(0, cut).trim()
                groupColorPicker.colorMain = text.substring(cut + 1).trim()
            }
        }
        openEditPopup()
    }

    function prepareEditGroup(record) {
        console.debug("CustomMonitorWindow: edit group " + record.id)
        isCreateGroup = false
        groupColorPicker.colorMain = record.groupColor
        currentGroupID = record.id
        currentGroupName = record.groupName
        openEditPopup()
    }

    function ungroupGroup(record) {
        console.debug("CustomMonitorWindow: ungroup " + record.id)
        groupColorPicker.colorMain = record.groupColor
        currentGroupID = record.id
        currentGroupName = record.groupName
        unSelectedAllGroup()
        appController.unGroup(currentPageID, currentGroupID)
    }

    // ---- Group edit pop-up ----
    // Each opening raises the modal count once; each closing lowers it once.
    function openEditPopup() {
        if (menuEditGroupPopup.opened)
            return
        mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
        ftInputG.text = currentGroupName
        menuEditGroupPopup.open()
    }

    function closeEditPopup() {
        if (!menuEditGroupPopup.opened)
            return
        menuEditGroupPopup.close()
        closeModalWindow()
    }

    function acceptEditPopup() {
        console.debug("CustomMonitorWindow: group edit OK")
        closeEditPopup()
        var name = ftInputG.text.trim()
        if (name !== "") {
            var colour = String(recClolor.color)
            if (isCreateGroup) {
                if (selectionHasSeveral()) {
                    appController.groupChannelArr(currentPageID, settingQML.monitorArrayId, name, colour)
                    unSelectedAllGroup()
                }
            } else {
                appController.editGroup(currentPageID, currentGroupID, name, colour)
            }
        }
        recMonitorListArea.forceActiveFocus()
    }

    MonitorGroupEditPopup {
        id: menuEditGroupPopup
        txtMonitorGroupSetting.text: qsTr("Monitor Group Setting")
        txtNameG.text: qsTr("Name")
        txtColor.text: qsTr("Color")
        okText: qsTr("OK")
        x: (pagesArea.x + pagesArea.width) / 2 - width / 2
        y: (pagesArea.y + pagesArea.height) / 2 - height / 2
        padding: 0
        pickedColour: groupColorPicker.colorMain
        ftInputG.padding: 2 * KitTheme.widthScale
        onCloseClicked: {
            console.debug("CustomMonitorWindow: group edit closed")
            closeEditPopup()
            pagesArea.forceActiveFocus()
        }
        onColourClicked: {
            groupColorPicker.registerWindow = 0
            windowColor.visible = true
            windowColor.raise()
            windowColor.requestActivate()
        }
        onOkClicked: acceptEditPopup()
    }

    // ---- Delete and add buttons ----
    readonly property real buttonScale: Math.max(0.5, Math.min(KitTheme.heightScale, KitTheme.widthScale))

    // The delete disc's parts: the disc (enabled with a selection), its face.
    readonly property Item btnDeleteChannel: deleteChannel.button
    readonly property Item bgDeleteChannel: deleteChannel.face

    KitRoundButton {
        id: deleteChannel
        objectName: "deleteChannel"
        // Something on the page to delete.
        readonly property bool usable: !isLimitMode && currentPageID !== pageIdInvalid_k && settingQML.monitorArrayId !== ""
        z: 3
        width: 50 * buttonScale
        height: 50 * buttonScale
        anchors.right: parent.right
        anchors.rightMargin: 20 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * KitTheme.heightScale
        enabled: !isLimitMode
        opacity: 1
        discWidth: 40 * buttonScale
        discHeight: 40 * buttonScale
        button.enabled: usable
        discOpacity: usable ? 1.0 : 0.3
        faceColor: isLimitMode ? KitTheme.roundButtonCoverColor : KitTheme.removeButtonColor
        faceOpacity: usable ? 1.0 : 0.3
        pictureSource: "qrc:/resource/MinusIcon.png"
        pictureNaturalHeight: true
        pictureOpacity: faceOpacity
        veilShown: hovered
        coverShown: isLimitMode || !usable
        coverOpacity: isLimitMode ? 1.0 : 0.3
        coverBelowPicture: true
        shadow: true
        shadowRadius: 8
        takesFocus: true
        accessibleName: qsTr("Delete")
        buttonObjectName: "btnDeleteChannel"
        areaObjectName: "deleteChannelArea"
        coverObjectName: "deleteGreyCover"
        onClicked: {
            console.debug("CustomMonitorWindow: delete button")
            askDeleteSelectedGroups()
        }
    }

    KitRoundButton {
        id: importChannel
        objectName: "importChannel"
        z: 3
        width: 50 * buttonScale
        height: 50 * buttonScale
        anchors.right: deleteChannel.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * KitTheme.heightScale
        enabled: !isLimitMode
        opacity: 1
        discWidth: 40 * buttonScale
        discHeight: 40 * buttonScale
        button.enabled: currentPageID !== pageIdInvalid_k
        discOpacity: currentPageID !== pageIdInvalid_k ? 1.0 : 0.3
        faceColor: isLimitMode ? KitTheme.roundButtonCoverColor : KitTheme.roundButtonColor
        pictureSource: "qrc:/resource/PlusIcon.png"
        pictureNaturalHeight: true
        pictureOpacity: (!isLimitMode && currentPageID !== pageIdInvalid_k) ? 1.0 : 0.3
        veilShown: hovered
        shadow: true
        shadowRadius: 8
        takesFocus: true
        accessibleName: qsTr("Add")
        buttonObjectName: "btnAddChannel"
        areaObjectName: "addChannelArea"
        onClicked: {
            console.debug("CustomMonitorWindow: add button")
            windowAddChannel.currentPage = currentPageID
            windowAddChannel.currentTab_index = 2
            windowAddChannel.visible = true
            windowAddChannel.raise()
            windowAddChannel.requestActivate()
        }
    }

    // ---- Settings, alert and busy indicators ----
    Rectangle {
        id: recMonitorSetting
        objectName: "recMonitorSetting"
        z: 3
        width: 16 * KitTheme.heightScale
        height: 24 * KitTheme.heightScale
        anchors.top: parent.top
        anchors.right: parent.right
        color: "transparent"
        opacity: isLimitMode ? 0.3 : 1.0
        enabled: !isLimitMode

        KitPictureButton {
            id: imgMonitorSettting
            accessibleName: qsTranslate("KitControls", "Settings")
            height: parent.height - 8
            width: height
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.top: parent.top
            anchors.topMargin: 4
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/MonitorConfig.png"

            areaObjectName: "monitorSettingArea"
            onClicked: {
                console.debug("CustomMonitorWindow: monitor settings")
                if (windowMonitorSetting.currentPageId !== undefined)
                    windowMonitorSetting.currentPageId = currentPageID
                windowMonitorSetting.visible = true
                windowMonitorSetting.raise()
                windowMonitorSetting.requestActivate()
            }
        }
    }

    Item {
        id: recAlertBtn
        objectName: "recAlertBtn"
        z: 3
        width: 24 * KitTheme.widthScale
        height: 24 * KitTheme.heightScale
        x: recMonitorPanel.width - (width + 30 * KitTheme.widthScale)
        y: groupBtn.y + (groupBtn.height - height) / 2
        opacity: isLimitMode ? 0.3 : 1.0

        KitPictureButton {
            id: imgAlert
            objectName: "imgAlert"
            x: 0
            y: 0
            height: parent.height
            width: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/AlertIcon.png"
            areaObjectName: "alertArea"
            hoverEnabled: true
            accessibleName: qsTr("Alert")
            onPointerEntered: {
                if (isDisplayIconWarning)
                    imgAlert.source = "qrc:/resource/AlertIcon_Selected.png"
                settingQML.setNaviWindow(settingQML.naviAlertEng)
            }
            onPointerExited: {
                if (isDisplayIconWarning)
                    imgAlert.source = "qrc:/resource/AlertIcon.png"
                settingQML.setNaviddefault()
            }
            // Alerts can be looked at in the limited mode too.
            onClicked: {
                console.debug("CustomMonitorWindow: alert button")
                if (isDisplayIconWarning) {
                    showPopupWarning()
                    isDisplayIconWarning = false
                }
            }
        }
    }

    // The "Alert" badge stands on the tool strip above the alert button,
    // pointing down at it and clear of the settings button, so that it never
    // covers the panels of the page below the strip.
    Rectangle {
        id: recAlertText
        objectName: "recAlertText"
        z: 10
        width: 75 * KitTheme.widthScale
        height: 30 * KitTheme.heightScale
        x: Math.min(recAlertBtn.x + (recAlertBtn.width - width) / 2, recMonitorSetting.x - width - 2 * KitTheme.widthScale)
        y: Math.max(0, recAlertBtn.y - height)
        color: "transparent"
        // The label is not offered while the page is edit-locked.
        visible: !isLimitMode && isDisplayIconWarning

        Canvas {
            id: alertPointer
            width: 10 * KitTheme.widthScale
            height: 6 * KitTheme.heightScale
            x: recAlertBtn.x + recAlertBtn.width / 2 - recAlertText.x - width / 2
            anchors.bottom: parent.bottom
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = KitTheme.recordColor
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width / 2, height)
                ctx.lineTo(width, 0)
                ctx.closePath()
                ctx.fill()
            }
        }

        Rectangle {
            width: parent.width
            height: parent.height - alertPointer.height
            radius: 3 * KitTheme.widthScale
            color: KitTheme.recordColor

            Text {
                id: txtAlertText
                text: qsTr("Alert")
                objectName: "txtAlertText"
                anchors.centerIn: parent
                color: KitTheme.baseTextColor
                font.pixelSize: KitTheme.normalFontSize * 1.2
            }
        }
    }

    Rectangle {
        id: monitorSort_waitingImage
        objectName: "monitorSort_waitingImage"
        z: 10
        width: 60 * KitTheme.widthScale
        height: 60 * KitTheme.heightScale
        anchors.centerIn: pagesArea
        color: "transparent"
        visible: false

        // The busy image is a modal layer: it raises the count when it
        // appears and lowers it when it goes.
        onVisibleChanged: {
            if (visible)
                mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow + 1
            else if (mfBaseScreen.isShowModalWindow > 0)
                mfBaseScreen.isShowModalWindow = mfBaseScreen.isShowModalWindow - 1
        }

        Controls1.BusyIndicator {
            anchors.fill: parent
            running: monitorSort_waitingImage.visible
        }
    }

    // Takes every click on the page while the group edit pop-up is open.
    MouseArea {
        objectName: "editPopupBlocker"
        anchors.fill: parent
        z: 20
        visible: menuEditGroupPopup.opened
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: console.debug("CustomMonitorWindow: click blocked while editing a group")
    }
}
