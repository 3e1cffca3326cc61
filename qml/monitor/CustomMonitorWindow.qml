import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1
import QtGraphicalEffects 1.15

// The monitor page view: one monitor page as group panels on a scrollable
// page area, under the tool strip. MFMonitorTab holds two of them (the
// monitor-only one and the one of the inner tab view); only the active one,
// whose isMonitorModeScreen equals its isOnlyMonitor, reloads its page and
// follows the controller's page, group and tag signals.
Rectangle {
    id: recMonitorPanel
    objectName: "recMonitorPanel"
    anchors.fill: parent
    color: "#212c33"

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
    property bool isOnlyMonitor: appController.checkOnlyMonitor()
    property bool andFilterTag: appController.getAndFilterTagsMonitorWindow()
    property string firstTagSelected: appController.getFirstTagSelected(0)
    property bool isAscending: true
    property int currentSortID: 0
    property bool isDataGroupList: false
    property bool isCreateGroup: false
    property bool isDisplayIconWarning: false
    property var isDisplayDlgConfirm: null
    property string fileUrl: appController.getBgImgOfMonitor()
    property int typeDisplayBgImg: appController.getTypeDisplayBgImgOfMonitor()
    property bool monitorDisplayDirection: appController.getOrientationOfMonitor()
    property int bgColor: appController.getBgColorOfMonitor() ? 1 : 0
    // The settings window flips these; a host without them reads false.
    property bool isSave: windowMonitorSetting.isSave === true
    property bool isRevert: windowMonitorSetting.isRevert === true
    property int screenW: recMonitorListArea.width
    property int screenH: recMonitorListArea.height
    property var zLayer: [0, 1, 2, 3]
    property int itemPressed: 0
    property bool isCtrA: false
    property string mtGroupPopup: ""
    property string mtUnGroupPopup: ""
    property string mtPreferencesPopup: ""
    property string mtSwitchFullSimplePopup: ""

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
        rpGetGroupList.model = model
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
        settingQML.monitorArrayId = ""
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
        txtPages.text = qsTr("pages")
        txtSort.text = qsTr("sort")
        txttag.text = qsTr("#tags")
        rbTagsAnd.text = qsTr("and")
        rbTagsOr.text = qsTr("or")
        mtGroupPopup = qsTr("Group")
        mtUnGroupPopup = qsTr("Delete group")
        txtBtnGroup.text = qsTr("Group")
        mtPreferencesPopup = qsTr("System Settings (Preferences)")
        mtSwitchFullSimplePopup = qsTr("Display (Full/Simple)")
        txtAlertText.text = qsTr("Alert")
        txtMonitorGroupSetting.text = qsTr("Monitor Group Setting")
        txtNameG.text = qsTr("Name")
        txtColor.text = qsTr("Color")
        txtBtnOKG.text = qsTr("OK")
        txtSelectTag.text = qsTr("Add")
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
        changeTranslator()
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
                var dialog = isDisplayDlgConfirm
                isDisplayDlgConfirm = null
                dialog.visible = false
                dialog.destroy()
            }
        }
    }

    // ---- Controller signals ----
    function reloadForProject(keepPageGroups) {
        var previousPage = currentPageID
        currentPageID = appController.getCurrentPageIdOfMonitor()
        txtMonitorChoosen.text = appController.getCurrentPageNameOfMonitor(currentPageID)
        rpListTag.model = appController.getTagList()
        lvMonitorPopup.model = appController.getPageListChecked()
        andFilterTag = appController.getAndFilterTagsMonitorWindow()
        if (!keepPageGroups || previousPage != currentPageID)
            setGroupModel(appController.getGroup(currentPageID))
        isDataGroupList = !isDataGroupList
        fileUrl = appController.getBgImgOfMonitor()
        typeDisplayBgImg = appController.getTypeDisplayBgImgOfMonitor()
        monitorDisplayDirection = appController.getOrientationOfMonitor()
        bgColor = appController.getBgColorOfMonitor() ? 1 : 0
    }

    function readModes() {
        isLimitMode = appController.checkLimitMode()
        isOnlyMonitor = appController.checkOnlyMonitor()
    }

    function askDeleteSelectedGroups() {
        if (!btnDeleteChannel.enabled || !recMonitorPanel.visible || deleteQuestion !== null)
            return
        // What is deleted is what was selected when the question was asked.
        var selection = settingQML.monitorArrayId
        var page = currentPageID
        var dialog = baseConfirmDialog.createObject(mfBaseScreen)
        deleteQuestion = dialog
        dialog.title = settingQML.ttDeleteChannel
        dialog.message = settingQML.mtValidDeleteItemMsg
        dialog.accepted.connect(function () {
            dialog.visible = false
            deleteQuestion = null
            dialog.destroy()
            unSelectedAllGroup()
            appController.deleteGroupArr(page, selection)
        })
        dialog.rejected.connect(function () {
            dialog.visible = false
            deleteQuestion = null
            dialog.destroy()
        })
    }

    Connections {
        target: appController

        function onLanguageChanged() {
            changeTranslator()
        }
        function onTagListImportChanged() {
            rpListTag.model = appController.getTagList()
        }
        function onTagListChanged() {
            if (!isActiveView())
                return
            rpListTag.model = appController.getTagList()
            firstTagSelected = appController.getFirstTagSelected(0)
            if (firstTagSelected !== "")
                refreshMonitorPageby(cmd_filter)
        }
        function onPageChanged() {
            if (!isActiveView())
                return
            lvMonitorPopup.model = appController.getPageListChecked()
            txtMonitorChoosen.text = appController.getCurrentPageNameOfMonitor(currentPageID)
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
        function onRefreshOpenProjectChanged() {
            readModes()
        }
        function onRefreshProjectWhenNewProject() {
            readModes()
        }
        function onRefreshSwitchToFullMode() {
            readModes()
            setGroupModel(appController.getGroup(currentPageID))
        }
        // Saved preferences leave the alerts unacknowledged.
        function onPreferenceChanged() {
            readModes()
            if (isActiveView())
                reloadForProject(true)
        }
        function onAlertWarningChanged(loginfo) {
            isDisplayIconWarning = true
        }
        function onUpdateBgImgOfMonitorChanged() {
            fileUrl = appController.getBgImgOfMonitor()
        }
        function onUpdateTypeDisplayBgImgOfMonitorChanged() {
            typeDisplayBgImg = appController.getTypeDisplayBgImgOfMonitor()
        }
        function onUpdateBgColorOfMonitorChanged() {
            bgColor = appController.getBgColorOfMonitor() ? 1 : 0
        }
        function onUpdateOrientationOfMonitorChanged() {
            if (!isActiveView())
                return
            monitorDisplayDirection = appController.getOrientationOfMonitor()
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
                        model: currentPageID !== pageIdInvalid_k ? appController.getGroup(currentPageID) : 0
                        delegate: groupDelegate
                    }
                }
            }

            CustomHorizontalScrollbar {
                objectName: "hsMonitorListScrollbar"
                flickable: flickMonitorList
                handleSize: heightScale * 10
                visible: flickMonitorList.contentWidth > flickMonitorList.width
            }

            CustomScrollbar {
                id: csMonitorListScrollbar
                objectName: "csMonitorListScrollbar"
                flickable: flickMonitorList
                handleSize: widthScale * 10
                visible: flickMonitorList.contentHeight > flickMonitorList.height
            }
        }
    }

    // ---- Group panel ----
    Component {
        id: groupDelegate

        Rectangle {
            id: groupItem
            objectName: "groupItem" + modelData.id

            property var record: modelData
            property bool isSimple: modelData.isSimple
            property bool groupPinStatus: false
            property bool isShowIp: false
            property bool delegateGroupList: isDataGroupList
            readonly property bool hasHeader: channelItem.count > 1

            // Toggles the simple display of the whole group.
            function simplify() {
                console.debug("CustomMonitorWindow: simplify group " + modelData.id)
                modelData.isSimple = !modelData.isSimple
            }

            x: modelData.xTmpPos
            y: modelData.yTmpPos
            z: getLayer(modelData.id, groupPinStatus, isShowIp)
            width: (monitorDisplayDirection ? channel.width : groupColumn.width) + 2
            height: groupColumn.height
            color: modelData.groupColor
            radius: widthScale * 3
            visible: modelData.isVisible

            onDelegateGroupListChanged: {
                x = modelData.xTmpPos
                y = modelData.yTmpPos
                visible = modelData.isVisible
                channelItem.model = modelData.channelList
                txtGroupName.text = modelData.groupName
                txtGroupNameHorizontal.text = modelData.groupName
                channel.columns = modelData.numCol
                channel.rows = modelData.numRow
                color = modelData.groupColor
            }

            // A panel destroyed while pressed (a reload) never sees its
            // release: the page must not stay unscrollable.
            Component.onDestruction: {
                if (groupMouse.pressed)
                    flickMonitorList.interactive = true
            }

            MouseArea {
                id: groupMouse
                objectName: "groupMouse"
                property var clickPos: Qt.point(0, 0)
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: groupPressed(groupItem, groupMouse, mouse)
                onPositionChanged: groupDragged(groupItem, groupMouse, mouse)
                onReleased: groupReleased(groupItem)
                onCanceled: groupReleased(groupItem)
                onClicked: groupClicked(groupItem, mouse, mnuGroup, mnuUnGroup, mnuSetting)
                onDoubleClicked: {
                    console.debug("CustomMonitorWindow: double click on group " + modelData.id)
                    if (mouse.button === Qt.LeftButton)
                        modelData.isSimple = !modelData.isSimple
                }
            }

            Rectangle {
                id: groupColumn
                objectName: "groupColumn"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                color: "transparent"
                width: (groupItemHeaderHorizontal.visible ? groupItemHeaderHorizontal.width : 0) + channel.width
                height: (groupItemHeader.visible ? groupItemHeader.height : 0) + channel.height

                Rectangle {
                    id: groupItemHeader
                    objectName: "groupItemHeader"
                    visible: groupItem.hasHeader && monitorDisplayDirection
                    width: visible ? groupColumn.width : 0
                    height: visible ? heightScale * 24 : 0
                    color: "transparent"

                    clip: true

                    Text {
                        id: txtGroupName
                        objectName: "txtGroupName"
                        width: channelItem.count === 2 ? parent.width - 30 * widthScale : parent.width
                        height: parent.height
                        padding: 2 * widthScale
                        text: modelData.groupName
                        color: baseTextColor
                        font.pixelSize: normalFontSize * 1.2
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        clip: true
                    }

                    Image {
                        id: imgEditGroup
                        objectName: "imgEditGroup"
                        visible: groupItem.hasHeader
                        source: "qrc:/resource/MonitorConfig.png"
                        fillMode: Image.PreserveAspectFit
                        height: parent.height / 2
                        width: height
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * heightScale
                        anchors.verticalCenter: parent.verticalCenter

                        MouseArea {
                            objectName: "editGroupArea"
                            anchors.fill: parent
                            onClicked: prepareEditGroup(modelData)
                        }
                    }
                }

                Rectangle {
                    id: groupItemHeaderHorizontal
                    objectName: "groupItemHeaderHorizontal"
                    visible: groupItem.hasHeader && !monitorDisplayDirection
                    width: visible ? heightScale * 24 : 0
                    height: visible ? groupColumn.height : 0
                    color: "transparent"

                    clip: true

                    Text {
                        id: txtGroupNameHorizontal
                        objectName: "txtGroupNameHorizontal"
                        readonly property bool twoTiles: channelItem.count === 2
                        width: twoTiles ? parent.height - 30 * heightScale : parent.height
                        height: parent.width
                        x: twoTiles ? 30 - parent.height / 2 : parent.width / 2 - parent.height / 2
                        y: twoTiles ? parent.height / 2 - parent.width / 4 : parent.height / 2 - parent.width / 2
                        rotation: -90
                        padding: 2 * widthScale
                        text: modelData.groupName
                        color: baseTextColor
                        font.pixelSize: normalFontSize * 1.2
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        clip: true
                    }

                    Image {
                        id: imgEditGroupHorizontal
                        objectName: "imgEditGroupHorizontal"
                        visible: groupItem.hasHeader
                        source: "qrc:/resource/MonitorConfig.png"
                        fillMode: Image.PreserveAspectFit
                        width: parent.width / 2
                        height: width
                        anchors.top: parent.top
                        anchors.topMargin: 10 * heightScale
                        anchors.horizontalCenter: parent.horizontalCenter

                        MouseArea {
                            objectName: "editGroupHorizontalArea"
                            anchors.fill: parent
                            onClicked: prepareEditGroup(modelData)
                        }
                    }
                }

                // ---- Group menus ----
                Menu {
                    id: mnuGroup
                    objectName: "mnuGroup"
                    x: 100
                    y: 100
                    width: 75 * widthScale
                    height: baseSmallRowHeight
                    padding: 0
                    background: Rectangle { color: "white"; radius: 3 * widthScale }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: Button {
                            id: btnGroupPopup
                            objectName: "btnGroupPopup"
                            width: 75 * widthScale
                            height: baseSmallRowHeight
                            hoverEnabled: true
                            text: mtGroupPopup
                            font.pixelSize: normalFontSize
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
                                prepareCreateGroup(false)
                                mnuGroup.visible = false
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
                    padding: 0
                    background: Rectangle { color: "white"; radius: 3 * widthScale }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: Button {
                            id: btnUnGroupPopup
                            objectName: "btnUnGroupPopup"
                            width: 85 * widthScale
                            height: baseSmallRowHeight
                            hoverEnabled: true
                            text: mtUnGroupPopup
                            font.pixelSize: normalFontSize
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
                                mnuUnGroup.visible = false
                                ungroupGroup(modelData)
                            }
                        }
                    }
                }

                Menu {
                    id: mnuSetting
                    objectName: "mnuSetting"
                    x: 100
                    y: 100
                    width: 200 * widthScale
                    height: 2 * baseSmallRowHeight
                    padding: 0
                    background: Rectangle { color: "white"; radius: 3 * widthScale }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: Rectangle {
                            id: recPreferencesEntry
                            objectName: "preferencesEntry"
                            width: mnuSetting.width
                            height: baseSmallRowHeight
                            radius: 3 * widthScale
                            color: "white"
                            clip: true
                            enabled: !isLimitMode
                            opacity: isLimitMode ? 0.3 : 1.0

                            Text {
                                x: 10 * widthScale
                                y: parent.height / 2 - height / 2
                                text: mtPreferencesPopup
                                color: "#373737"
                                font.pixelSize: normalFontSize
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: recPreferencesEntry.color = "#7da7b2"
                                onExited: recPreferencesEntry.color = "white"
                                onClicked: {
                                    console.debug("CustomMonitorWindow: preferences from a group")
                                    windowPreferencesScreen.visible = true
                                    windowPreferencesScreen.raise()
                                    windowPreferencesScreen.requestActivate()
                                    mnuSetting.visible = false
                                }
                            }
                        }
                    }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: Rectangle {
                            id: recSimpleEntry
                            objectName: "simpleEntry"
                            width: mnuSetting.width
                            height: baseSmallRowHeight
                            radius: 3 * widthScale
                            color: "white"
                            clip: true

                            Text {
                                x: 10 * widthScale
                                y: parent.height / 2 - height / 2
                                text: mtSwitchFullSimplePopup
                                color: "#373737"
                                font.pixelSize: normalFontSize
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: recSimpleEntry.color = "#80000000"
                                onExited: recSimpleEntry.color = "white"
                                onClicked: {
                                    console.debug("CustomMonitorWindow: full/simple display")
                                    groupItem.simplify()
                                    mnuSetting.visible = false
                                    appController.signalChangeIsFocusOnMonitor()
                                }
                            }
                        }
                    }
                }

                Grid {
                    id: channel
                    objectName: "channel"
                    spacing: 0
                    columns: modelData.numCol
                    rows: modelData.numRow
                    flow: monitorDisplayDirection ? Grid.LeftToRight : Grid.TopToBottom
                    anchors.top: (groupItem.hasHeader && !monitorDisplayDirection) ? groupColumn.top
                                                                                    : groupItemHeader.bottom
                    anchors.left: (groupItem.hasHeader && !monitorDisplayDirection)
                                  ? groupItemHeaderHorizontal.right : groupColumn.left

                    Repeater {
                        id: channelItem
                        objectName: "channelItem"
                        property int groupid: modelData.id
                        model: modelData.channelList
                        // A tile: four panel documents, one of them shown.
                        delegate: Rectangle {
                            id: tileCell
                            objectName: "tile" + index

                            property var lstTypeMonitorChannel: [idVerticalChannel, idHorizontalChannel, idBatterycharge,
                                                                 idHorizontalBatterycharge]

                            width: channelLoader.width
                            height: channelLoader.height
                            visible: modelData.isVisible

                            // Hover hints only: every press and click goes to the group panel.
                            MouseArea {
                                objectName: "tileHover"
                                anchors.fill: parent
                                hoverEnabled: true
                                propagateComposedEvents: true
                                onEntered: tileHint(modelData)
                                onExited: settingQML.setNaviddefault()
                                onPressed: mouse.accepted = false
                                onReleased: mouse.accepted = false
                                onClicked: mouse.accepted = false
                                onDoubleClicked: mouse.accepted = false
                                onPositionChanged: mouse.accepted = false
                            }

                            // Each tile follows a change of the group's simple display.
                            Connections {
                                target: groupItem
                                function onIsSimpleChanged() {
                                    changeSelectedStatus(channelItem.groupid)
                                }
                            }

                            Item {
                                id: channelLoader
                                objectName: "channelLoader"

                                property string channelName: modelData.channelName
                                property string modelName: modelData.modelName
                                property string bandName: modelData.bandName
                                property string groupNum: modelData.groupNum
                                property string channelNum: modelData.channelNum
                                property string chargerName: modelData.chargerName
                                property bool pinStatus: modelData.pinStatus
                                property bool ledStatus: modelData.ledStatus
                                property bool isPrimaryCharger: modelData.isPrimaryCharger
                                property bool remoteChargeRateNotification: modelData.remoteChargeRateNotification
                                property bool remoteChargeTimeNotification: modelData.remoteChargeTimeNotification
                                property int deviceNwID: modelData.deviceNwID
                                property int rxValueA: modelData.rxValueA
                                property int audioValue: modelData.audioValue
                                property int audioMute: modelData.audioMute
                                property int rxValueB: modelData.rxValueB
                                property int micStatus: modelData.micStatus
                                property int lock: modelData.lock
                                property int hpf: modelData.hpf
                                property int rfPower: modelData.rfPower
                                property int battRemain: modelData.battRemain
                                property int gain: modelData.gain
                                property int toneEnable: modelData.toneEnable
                                property int toneDataEnable: modelData.toneDataEnable
                                property int antSelected: modelData.antSelected
                                property int chargerNo: modelData.chargerNo
                                property int numOfConnectedCharger: modelData.numOfConnectedCharger
                                property int chargerStatus: modelData.chargerStatus
                                property int chargerErrStatus: modelData.chargerErrStatus
                                property var chargerPortLst: modelData.chargerPortLst
                                property bool matchedStatus: modelData.matchedStatus
                                property bool remoteNotification: modelData.remoteNotification
                                property bool devicePowerStatus: modelData.devicePowerStatus
                                property real frequencyChannel: modelData.frequency
                                property string ipAddressValue: modelData.ipAddress
                                property string subnetMaskValue: modelData.iPSubnetMask
                                property string macAddressValue: modelData.macAddress
                                property bool audioNotification: modelData.AudioNotification
                                property int micLine: modelData.receiverOutputType
                                property bool isSimple: groupItem.isSimple
                                property bool delegateChannelItem: isDataGroupList
                                property bool reloadPage: false
                                readonly property int panelType: getCurrentMonitoryChannel(modelData.deviceType,
                                                                                           monitorDisplayDirection)

                                width: tileCell.lstTypeMonitorChannel[panelType].width
                                height: tileCell.lstTypeMonitorChannel[panelType].height

                                onDelegateChannelItemChanged: {
                                    reloadPage = isDataGroupList
                                    idVerticalChannel.pinStatus = modelData.pinStatus
                                    idHorizontalChannel.pinStatus = modelData.pinStatus
                                    idBatterycharge.pinStatus = modelData.pinStatus
                                    idHorizontalBatterycharge.pinStatus = modelData.pinStatus
                                }

                                CustomVerticalChannel {
                                    id: idVerticalChannel
                                    objectName: "idVerticalChannel"
                                    visible: getCurrentMonitoryChannel(modelData.deviceType, monitorDisplayDirection) === 0
                                    channelName: channelLoader.channelName
                                    frequencyChannel: channelLoader.frequencyChannel
                                    modelName: channelLoader.modelName
                                    bandName: channelLoader.bandName
                                    groupNum: channelLoader.groupNum
                                    channelNum: channelLoader.channelNum
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    rxValueA: channelLoader.rxValueA
                                    rxValueB: channelLoader.rxValueB
                                    antSelected: channelLoader.antSelected
                                    audioValue: channelLoader.audioValue
                                    audioMute: channelLoader.audioMute
                                    remainBattery: channelLoader.battRemain
                                    signalStrength: channelLoader.rfPower
                                    gain: channelLoader.gain
                                    micStatus: channelLoader.micStatus
                                    lockStatus: channelLoader.lock
                                    hPFStatus: channelLoader.hpf
                                    toneEnable: channelLoader.toneEnable
                                    toneDataEnable: channelLoader.toneDataEnable
                                    micLine: channelLoader.micLine
                                    ledStatus: channelLoader.ledStatus
                                    pinStatus: channelLoader.pinStatus
                                    matchedStatus: channelLoader.matchedStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    remoteAudioNotification: channelLoader.audioNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    isSimple: channelLoader.isSimple
                                    reloadPage: channelLoader.reloadPage

                                    onEditLedStatus: channelIdentify(modelData, aLedStatus, channelItem.groupid)
                                    onPinStatusChanged: channelPinChanged(modelData, groupItem, pinStatus)
                                    onSimplify: groupItem.simplify()
                                    onIsSimpleChanged: console.debug("CustomMonitorWindow: simple display " + isSimple)
                                }

                                CustomHorizontalChannel {
                                    id: idHorizontalChannel
                                    objectName: "idHorizontalChannel"
                                    visible: getCurrentMonitoryChannel(modelData.deviceType, monitorDisplayDirection) === 1
                                    channelName: channelLoader.channelName
                                    frequencyChannel: channelLoader.frequencyChannel
                                    modelName: channelLoader.modelName
                                    bandName: channelLoader.bandName
                                    groupNum: channelLoader.groupNum
                                    channelNum: channelLoader.channelNum
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    rxValueA: channelLoader.rxValueA
                                    rxValueB: channelLoader.rxValueB
                                    antSelected: channelLoader.antSelected
                                    audioValue: channelLoader.audioValue
                                    audioMute: channelLoader.audioMute
                                    remainBattery: channelLoader.battRemain
                                    signalStrength: channelLoader.rfPower
                                    gain: channelLoader.gain
                                    micStatus: channelLoader.micStatus
                                    lockStatus: channelLoader.lock
                                    hPFStatus: channelLoader.hpf
                                    toneEnable: channelLoader.toneEnable
                                    toneDataEnable: channelLoader.toneDataEnable
                                    micLine: channelLoader.micLine
                                    ledStatus: channelLoader.ledStatus
                                    pinStatus: channelLoader.pinStatus
                                    matchedStatus: channelLoader.matchedStatus
                                    remoteNotification: channelLoader.remoteNotification
                                    remoteAudioNotification: channelLoader.audioNotification
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    isSimple: channelLoader.isSimple
                                    reloadPage: channelLoader.reloadPage

                                    onEditLedStatus: channelIdentify(modelData, aLedStatus, channelItem.groupid)
                                    onPinStatusChanged: channelPinChanged(modelData, groupItem, pinStatus)
                                    onSimplify: {
                                        console.debug("CustomMonitorWindow: simplify from a lying panel")
                                        groupItem.simplify()
                                    }
                                    onIsSimpleChanged: console.debug("CustomMonitorWindow: simple display " + isSimple)
                                }

                                CustomMonitorBatteryCharger {
                                    id: idBatterycharge
                                    objectName: "idBatterycharge"
                                    visible: getCurrentMonitoryChannel(modelData.deviceType, monitorDisplayDirection) === 2
                                    modelName: channelLoader.modelName
                                    chargerName: channelLoader.chargerName
                                    chargerNo: channelLoader.chargerNo
                                    numOfConnectedCharger: channelLoader.numOfConnectedCharger
                                    isPrimaryCharger: channelLoader.isPrimaryCharger
                                    chargerStatus: channelLoader.chargerStatus
                                    chargerErrStatus: channelLoader.chargerErrStatus
                                    portInfo: channelLoader.chargerStatus === def_CHARGER_STATUS_CONNECTED
                                              ? channelLoader.chargerPortLst : 0
                                    pinStatus: channelLoader.pinStatus
                                    deviceId: channelLoader.deviceNwID
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    ledStatus: channelLoader.ledStatus
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
                                    remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
                                    remoteNotification: channelLoader.remoteNotification
                                    reloadPage: channelLoader.reloadPage

                                    onEditLedStatus: chargerIdentify(modelData, aLedStatus)
                                    onEditChargerLabel: askChargerLabel(idBatterycharge, modelData, aNewLabel)
                                    onPinStatusChanged: chargerPinChanged(modelData, groupItem, pinStatus, channelItem.groupid)
                                    onPopupStatusChanged: groupItem.isShowIp = popupStatus
                                }

                                CustomHorizontalBatteryCharger {
                                    id: idHorizontalBatterycharge
                                    objectName: "idHorizontalBatterycharge"
                                    visible: getCurrentMonitoryChannel(modelData.deviceType, monitorDisplayDirection) === 3
                                    modelName: channelLoader.modelName
                                    chargerName: channelLoader.chargerName
                                    chargerNo: channelLoader.chargerNo
                                    numOfConnectedCharger: channelLoader.numOfConnectedCharger
                                    isPrimaryCharger: channelLoader.isPrimaryCharger
                                    chargerStatus: channelLoader.chargerStatus
                                    chargerErrStatus: channelLoader.chargerErrStatus
                                    portInfo: channelLoader.chargerStatus === def_CHARGER_STATUS_CONNECTED
                                              ? channelLoader.chargerPortLst : 0
                                    pinStatus: channelLoader.pinStatus
                                    deviceId: channelLoader.deviceNwID
                                    ipAddressValue: channelLoader.ipAddressValue
                                    subnetMaskValue: channelLoader.subnetMaskValue
                                    macAddressValue: channelLoader.macAddressValue
                                    ledStatus: channelLoader.ledStatus
                                    devicePowerStatus: channelLoader.devicePowerStatus
                                    remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
                                    remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
                                    remoteNotification: channelLoader.remoteNotification
                                    reloadPage: channelLoader.reloadPage

                                    onEditLedStatus: chargerIdentify(modelData, aLedStatus)
                                    onEditChargerLabel: askChargerLabel(idHorizontalBatterycharge, modelData, aNewLabel)
                                    onPinStatusChanged: chargerPinChanged(modelData, groupItem, pinStatus, channelItem.groupid)
                                    onPopupStatusChanged: groupItem.isShowIp = popupStatus
                                }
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
                visible: chkExistIn_groupIDArray(modelData.id)
                anchors.fill: channelItem.count > 1 ? groupItem : groupColumn
            }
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

    function groupReleased(panel) {
        flickMonitorList.interactive = true
        panel.record.xTmpPos = panel.x
        panel.record.yTmpPos = panel.y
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

    function groupClicked(panel, mouse, groupMenu, unGroupMenu, settingMenu) {
        var id = panel.record.id
        console.debug("CustomMonitorWindow: click on group " + id)
        groupMenu.x = mouse.x
        groupMenu.y = mouse.y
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
    function askChargerLabel(panel, record, newLabel) {
        if (isDisplayDlgConfirm !== null)
            return
        var dialog = baseConfirmDialog.createObject(mfBaseScreen)
        dialog.title = dlgChargerLabel_title
        dialog.message = dlgChargerLabel_message
        isDisplayDlgConfirm = dialog
        panel.setDisplayPopupIP(false)
        dialog.accepted.connect(function () {
            dialog.visible = false
            if (isDisplayDlgConfirm === dialog)
                isDisplayDlgConfirm = null
            dialog.destroy()
        })
        dialog.rejected.connect(function () {
            dialog.visible = false
            panel.rollbackChargerlabel()
            if (isDisplayDlgConfirm === dialog)
                isDisplayDlgConfirm = null
            dialog.destroy()
        })
    }

    // ---- Page menu ----
    Rectangle {
        id: pages
        objectName: "pages"
        z: 3
        width: 130 * widthScale
        height: 70 * heightScale
        color: "transparent"

        Text {
            id: txtPages
            objectName: "txtPages"
            x: 5 * widthScale
            y: (recbuttonMonitor.y - height) / 2
            color: "#969696"
            font.pixelSize: largeFontSize * 1.2
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: recbuttonMonitor
            x: 5 * widthScale
            y: 35 * heightScale
            width: 120 * widthScale
            height: 25 * heightScale
            color: "transparent"

            Button {
                id: btnMonitor
                objectName: "btnMonitor"
                anchors.fill: parent
                background: Rectangle { color: "#465c66" }

                Text {
                    id: txtMonitorChoosen
                    objectName: "txtMonitorChoosen"
                    x: 5 * widthScale
                    height: btnMonitor.height
                    width: btnMonitor.width - img_openMonitorPageList.width - x
                    color: baseTextColor
                    font.pixelSize: normalFontSize * 1.2
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    clip: true
                    text: currentPageID === 0 ? "---" : appController.getCurrentPageNameOfMonitor(currentPageID)
                }

                MouseArea {
                    objectName: "btnMonitorArea"
                    anchors.fill: parent
                    onClicked: {
                        console.debug("CustomMonitorWindow: page menu opened")
                        menuMonitorPopup.open()
                    }
                }

                Image {
                    id: img_openMonitorPageList
                    source: "qrc:/resource/Open_Unit.png"
                    fillMode: Image.PreserveAspectFit
                    height: btnMonitor.height * 2 / 3
                    width: height
                    x: btnMonitor.width - width - 2 * widthScale
                    y: btnMonitor.height / 2 - height / 2

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        onEntered: settingQML.setNaviWindow(settingQML.naviPagesPullDownEng)
                        onExited: settingQML.setNaviddefault()
                    }
                }
            }

            Menu {
                id: menuMonitorPopup
                objectName: "menuMonitorPopup"
                x: btnMonitor.x
                y: btnMonitor.y + btnMonitor.height
                width: recMonitorPopup.width
                height: recMonitorPopup.height
                padding: 0
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recMonitorPopup
                    width: lvMonitorPopup.width
                    height: lvMonitorPopup.count === 0 ? btnMonitor.height : lvMonitorPopup.height
                    clip: true
                    color: "transparent"

                    Rectangle {
                        anchors.fill: parent
                        color: "#ffffff"
                        radius: 0
                    }

                    ListView {
                        id: lvMonitorPopup
                        objectName: "lvMonitorPopup"
                        width: btnMonitor.width
                        height: btnMonitor.height * (count < 11 ? count : 10)
                        y: 3 * heightScale
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        model: appController.getPageListChecked()
                        delegate: Rectangle {
                            id: pageEntry
                            objectName: "pageEntry" + index
                            width: btnMonitor.width
                            height: btnMonitor.height
                            color: "#ffffff"

                            Text {
                                id: txtMonitorItem
                                anchors.fill: parent
                                padding: 2 * widthScale
                                text: modelData.pageName
                                color: "#212c33"
                                font.pixelSize: normalFontSize * 1.2
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                clip: true
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: pageEntry.color = "#7da7b2"
                                onExited: pageEntry.color = "#ffffff"
                                onClicked: choosePage(modelData.id, txtMonitorItem.text)
                            }
                        }

                        CustomScrollbar {
                            id: csMonitorPageList
                            flickable: lvMonitorPopup
                            handleSize: 10 * widthScale
                            colorBackScrollBar: "#ffffff"
                            visible: lvMonitorPopup.contentHeight > lvMonitorPopup.height
                        }
                    }
                }
            }
        }
    }

    function choosePage(pageId, pageName) {
        console.debug("CustomMonitorWindow: page chosen " + pageId)
        var needLayout = appController.needCalPosMonitorChannels(0, pageId, false)
        txtMonitorChoosen.text = pageName
        currentPageID = pageId
        appController.setCurrentPageIdOfMonitor(currentPageID)
        refreshMonitorPageby(needLayout ? cmd_reset : cmd_updateRealSize)
        menuMonitorPopup.close()
        resetAllProperty()
        recMonitorListArea.forceActiveFocus()
    }

    // ---- Sort ----
    Rectangle {
        id: sort
        objectName: "sort"
        z: 3
        x: pages.x + pages.width
        width: 130 * widthScale
        height: 70 * heightScale
        color: "transparent"
        enabled: !isLimitMode
        opacity: isLimitMode ? 0.3 : 1.0

        Text {
            id: txtSort
            objectName: "txtSort"
            x: 5 * widthScale
            y: txtPages.y
            color: "#969696"
            font.pixelSize: largeFontSize * 1.2
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: recbuttonSort
            x: 5 * widthScale
            y: 35 * heightScale
            width: 120 * widthScale
            height: 25 * heightScale
            color: "transparent"

            Item {
                Timer {
                    id: sortAscendingTimer
                    objectName: "sortAscendingTimer"
                    interval: 2
                    repeat: false
                    // The busy image goes however the sort refresh ends,
                    // also when this view is not the one on screen.
                    onTriggered: {
                        isAscending = !isAscending
                        monitorSort_waitingImage.visible = false
                    }
                }
            }

            Button {
                id: btnSort
                objectName: "btnSort"
                anchors.fill: parent
                background: Rectangle { color: "#465c66" }

                Text {
                    id: txtSortChoosen
                    objectName: "txtSortChoosen"
                    anchors.fill: parent
                    text: qsTr("Model Name")
                    color: baseTextColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: normalFontSize * 1.2
                }

                Image {
                    id: imgAscending
                    objectName: "imgAscending"
                    height: btnSort.height * 2 / 3
                    width: height
                    x: 2 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: isAscending ? "qrc:/resource/SortUpIcon_UnSelected.png"
                                        : "qrc:/resource/SortDownIcon_Unselected.png"

                    MouseArea {
                        objectName: "imgAscendingArea"
                        anchors.fill: parent
                        onClicked: {
                            console.debug("CustomMonitorWindow: sort direction")
                            monitorSort_waitingImage.visible = true
                            sortAscendingTimer.running = true
                        }
                    }
                }

                Image {
                    height: btnSort.height * 2 / 3
                    width: height
                    x: btnSort.width - width - 2 * widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/Open_Unit.png"
                }

                MouseArea {
                    objectName: "sortOpener"
                    x: imgAscending.x + imgAscending.width
                    width: btnSort.width - x
                    height: btnSort.height
                    hoverEnabled: true
                    onEntered: settingQML.setNaviWindow(settingQML.naviSortPullDownEng)
                    onExited: settingQML.setNaviddefault()
                    onClicked: {
                        console.debug("CustomMonitorWindow: sort menu opened")
                        menuSortPopup.open()
                    }
                }
            }

            Menu {
                id: menuSortPopup
                objectName: "menuSortPopup"
                x: btnSort.x
                y: btnSort.y + btnSort.height
                width: recSortPopup.width
                height: recSortPopup.height
                padding: 0
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recSortPopup
                    width: lvSortPopup.width
                    height: lvSortPopup.height + 6 * heightScale
                    color: "transparent"
                    clip: true

                    Rectangle {
                        anchors.fill: parent
                        color: "#ffffff"
                        radius: 0
                    }

                    ListView {
                        id: lvSortPopup
                        objectName: "lvSortPopup"
                        width: btnSort.width
                        height: 5 * btnSort.height
                        y: 3 * heightScale
                        boundsBehavior: Flickable.StopAtBounds
                        model: settingQML.listSortBy
                        delegate: Rectangle {
                            id: sortRow
                            objectName: "sortRow" + index
                            width: btnSort.width
                            height: btnSort.height
                            color: "#ffffff"

                            Text {
                                id: txtSortItem
                                anchors.fill: parent
                                padding: 2 * widthScale
                                text: modelData.sortName
                                color: "#212c33"
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                clip: true
                                font.pixelSize: normalFontSize * 1.2
                            }

                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: sortRow.color = "#7da7b2"
                                onExited: sortRow.color = "#ffffff"
                                onClicked: chooseSortKey(modelData.id, txtSortItem.text)
                            }
                        }
                    }
                }
            }
        }
    }

    function chooseSortKey(id, text) {
        console.debug("CustomMonitorWindow: sort key " + id)
        txtSortChoosen.text = text
        if (currentSortID !== id)
            currentSortID = id
        menuSortPopup.close()
    }

    // ---- Tag filter ----
    Rectangle {
        id: tagList
        objectName: "tagList"
        z: 3
        x: sort.x + sort.width
        width: groupBtn.x - x - 20 * widthScale
        height: 70 * heightScale
        color: "transparent"

        Text {
            id: txttag
            objectName: "txttag"
            x: 5 * widthScale
            y: 10 * heightScale
            color: "#969696"
            font.pixelSize: largeFontSize * 1.2
        }

        Rectangle {
            id: filterTagAndOr
            x: txttag.x + txttag.width + 20 * widthScale
            width: tagList.width / 2
            height: 20 * heightScale
            y: txttag.y + txttag.height / 2 - height / 2
            color: "transparent"

            Row {
                anchors.fill: parent

                RadioButton {
                    id: rbTagsAnd
                    objectName: "rbTagsAnd"
                    height: parent.height
                    checked: andFilterTag
                    indicator: tagRadioIndicator.createObject(rbTagsAnd, { button: rbTagsAnd })
                    contentItem: Text {
                        leftPadding: rbTagsAnd.indicator.width + rbTagsAnd.spacing
                        text: rbTagsAnd.text
                        color: baseTextColor
                        opacity: enabled ? 1.0 : 0.3
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: normalFontSize * 1.2
                        z: 1
                    }
                    onClicked: chooseTagCombination(true)
                }

                RadioButton {
                    id: rbTagsOr
                    objectName: "rbTagsOr"
                    height: parent.height
                    checked: !andFilterTag
                    indicator: tagRadioIndicator.createObject(rbTagsOr, { button: rbTagsOr })
                    contentItem: Text {
                        leftPadding: rbTagsOr.indicator.width + rbTagsOr.spacing
                        text: rbTagsOr.text
                        color: baseTextColor
                        opacity: enabled ? 1.0 : 0.3
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: normalFontSize * 1.2
                        z: 1
                    }
                    onClicked: chooseTagCombination(false)
                }

                Rectangle {
                    width: 6 * widthScale
                    height: 18 * heightScale
                    color: "transparent"
                }

                Button {
                    id: selectTag
                    objectName: "selectTag"
                    width: 42 * widthScale
                    height: 18 * heightScale
                    anchors.verticalCenter: parent.verticalCenter
                    z: 1
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1.0
                    background: Rectangle {
                        id: bgSelectTag
                        color: "transparent"
                        radius: 3 * widthScale
                        border.width: 1 * widthScale
                        border.color: baseTextColor

                        MouseArea {
                            objectName: "selectTagArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: bgSelectTag.color = "#536066"
                            onExited: bgSelectTag.color = "transparent"
                            onClicked: {
                                console.debug("CustomMonitorWindow: add tag")
                                windowTags.visible = true
                                windowTags.raise()
                                windowTags.requestActivate()
                            }
                        }
                    }
                    contentItem: Text {
                        id: txtSelectTag
                        objectName: "txtSelectTag"
                        color: baseTextColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: normalFontSize * 1.2
                    }
                }
            }
        }

        Rectangle {
            id: recTag
            objectName: "recTag"
            x: txttag.x
            width: tagList.width - txttag.x
            height: 38 * heightScale
            anchors.top: filterTagAndOr.bottom
            radius: 3 * widthScale
            color: (isOnlyMonitor && bgColor !== 0) ? "#455C67" : "#1b2328"

            Flickable {
                id: flickTagList
                width: recTag.width
                height: 38 * heightScale
                anchors.verticalCenter: parent.verticalCenter
                contentHeight: tagFlow.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Flow {
                    id: tagFlow
                    x: 10 * widthScale
                    width: flickTagList.width - 3 * x
                    spacing: 10 * widthScale
                    flow: Flow.LeftToRight
                    clip: true

                    Repeater {
                        id: rpListTag
                        objectName: "rpListTag"
                        model: appController.getTagList()
                        delegate: Rectangle {
                            id: tagChip
                            objectName: "tagChip" + index
                            height: 18 * heightScale
                            width: colorItem.width + txtTagText.width + 20 * widthScale
                            color: "transparent"

                            Rectangle {
                                id: recTagItemContent
                                anchors.fill: parent
                                color: "transparent"
                                radius: 2 * widthScale

                                Rectangle {
                                    id: colorItem
                                    x: recTagItemContent.radius
                                    width: tagChip.height - recTagItemContent.radius
                                    height: tagChip.height
                                    z: 1
                                    color: modelData.tagColor
                                    radius: recTagItemContent.radius
                                }

                                Rectangle {
                                    x: colorItem.width
                                    width: tagChip.width - colorItem.width
                                    height: tagChip.height
                                    color: "white"
                                    radius: recTagItemContent.radius
                                }

                                Text {
                                    id: txtTagText
                                    x: colorItem.x + colorItem.width + 5 * widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    z: 1
                                    text: modelData.tagName
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: normalFontSize * 1.2
                                }
                            }

                            Rectangle {
                                id: recTagItemBackground
                                objectName: "recTagItemBackground"
                                anchors.fill: parent
                                z: 2
                                color: "#80000000"
                                radius: 2 * widthScale
                                visible: !modelData.tagSelectedMonitorWindow
                            }

                            MouseArea {
                                anchors.fill: parent
                                z: 3
                                onClicked: toggleTag(modelData)
                            }
                        }
                    }
                }
            }

            CustomScrollbar {
                id: csTagListScrollbar
                flickable: flickTagList
                handleSize: 10 * widthScale
                visible: flickTagList.contentHeight > flickTagList.height
            }
        }
    }

    Component {
        id: tagRadioIndicator

        Rectangle {
            property var button: null
            implicitWidth: 18 * heightScale
            implicitHeight: 18 * heightScale
            x: button ? button.leftPadding : 0
            y: button ? button.height / 2 - height / 2 : 0
            z: 1
            radius: width / 2
            color: "transparent"
            border.width: 2 * widthScale
            border.color: "#ffffff"

            Rectangle {
                width: parent.height * 2 / 5
                height: width
                anchors.centerIn: parent
                radius: width / 2
                color: "#ffffff"
                visible: parent.button ? parent.button.checked : false
            }
        }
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

    Rectangle {
        id: groupBtn
        objectName: "groupBtn"
        z: 3
        width: 62 * widthScale
        height: 22 * heightScale
        x: recAlertBtn.x - (62 * widthScale + 10 * widthScale)
        y: 40 * heightScale
        radius: 2 * widthScale
        color: "transparent"
        border.width: 1 * widthScale
        border.color: txtBtnGroup.color
        enabled: !isLimitMode
        opacity: isLimitMode ? 0.3 : 1

        Text {
            id: txtBtnGroup
            objectName: "txtBtnGroup"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize * 1.2
            color: (isLimitMode || !selectionHasSeveral()) ? "#646c71" : baseTextColor
        }

        MouseArea {
            objectName: "groupBtnArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: settingQML.setNaviWindow(settingQML.naviGroupButtonEng)
            onExited: settingQML.setNaviddefault()
            onClicked: prepareCreateGroup(true)
        }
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
            var parts = firstTagSelected.trim().split(";")
            if (parts.length === 2) {
                currentGroupName = parts[0].trim()
                groupColorPicker.colorMain = parts[1].trim()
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
        isShowModalWindow = isShowModalWindow + 1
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

    Menu {
        id: menuEditGroupPopup
        objectName: "menuEditGroupPopup"
        property bool placed: false
        width: 380 * widthScale
        height: 175 * heightScale
        x: (pagesArea.x + pagesArea.width) / 2 - width / 2
        y: (pagesArea.y + pagesArea.height) / 2 - height / 2
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: Rectangle { color: "transparent" }
        contentItem: Rectangle {
            id: recEditGroupSub
            width: menuEditGroupPopup.width
            height: menuEditGroupPopup.height
            color: "#3d474c"
            radius: 2 * widthScale

            Rectangle {
                id: editGroupTitle
                objectName: "editGroupTitle"
                width: parent.width
                height: 25 * heightScale
                color: "#202A32"
                radius: 2 * widthScale

                MouseArea {
                    property var clickPos: Qt.point(0, 0)
                    anchors.fill: parent
                    onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: {
                        menuEditGroupPopup.x += mouse.x - clickPos.x
                        menuEditGroupPopup.y += mouse.y - clickPos.y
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
                    source: "qrc:/resource/CloseIcon.png"
                    fillMode: Image.PreserveAspectFit
                    height: parent.height
                    width: height
                    anchors.right: parent.right
                    anchors.rightMargin: 5 * widthScale

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            console.debug("CustomMonitorWindow: group edit closed")
                            closeEditPopup()
                            pagesArea.forceActiveFocus()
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
                border.width: 1 * widthScale
                clip: true

                CustomGiveFocusOnCompleteTextInput {
                    id: ftInputG
                    objectName: "ftInputG"
                    property string preText: ""
                    anchors.fill: parent
                    anchors.leftMargin: 5 * widthScale
                    padding: 2 * widthScale
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                    horizontalAlignment: TextInput.AlignLeft
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 30
                    // A change past 30 bytes of UTF-8 is undone.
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
                border.color: "black"
                border.width: 1 * widthScale
                color: groupColorPicker.colorMain

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        groupColorPicker.registerWindow = 0
                        windowColor.visible = true
                        windowColor.raise()
                        windowColor.requestActivate()
                    }
                }
            }

            Button {
                id: btnOKG
                objectName: "btnOKG"
                width: 60 * widthScale
                height: 25 * heightScale
                x: recFtInputG.x + recFtInputG.width / 2 - width / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10 * heightScale
                background: Rectangle {
                    color: "transparent"
                    border.color: baseTextColor
                    border.width: 1 * widthScale
                    radius: 2 * widthScale
                }
                contentItem: Text {
                    id: txtBtnOKG
                    objectName: "txtBtnOKG"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: normalFontSize
                    color: baseTextColor
                }
                onClicked: acceptEditPopup()
            }
        }
    }

    // ---- Delete and add buttons ----
    readonly property real buttonScale: Math.max(0.5, Math.min(heightScale, widthScale))

    Rectangle {
        id: deleteChannel
        objectName: "deleteChannel"
        z: 3
        width: 50 * buttonScale
        height: 50 * buttonScale
        anchors.right: parent.right
        anchors.rightMargin: 20 * widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * heightScale
        color: "transparent"
        enabled: !isLimitMode

        Button {
            id: btnDeleteChannel
            objectName: "btnDeleteChannel"
            width: 40 * buttonScale
            height: 40 * buttonScale
            anchors.centerIn: parent
            enabled: !isLimitMode && currentPageID !== pageIdInvalid_k && settingQML.monitorArrayId !== ""
            opacity: enabled ? 1.0 : 0.3
            background: Rectangle {
                id: bgDeleteChannel
                property bool activeMouseHovered: false
                radius: width / 2
                color: isLimitMode ? "#80888888" : "#EF5350"
                opacity: (!isLimitMode && currentPageID !== pageIdInvalid_k && settingQML.monitorArrayId !== "")
                         ? 1.0 : 0.3

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#80ffffff"
                    visible: parent.activeMouseHovered
                }

                MouseArea {
                    objectName: "deleteChannelArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: !isLimitMode
                    onEntered: bgDeleteChannel.activeMouseHovered = true
                    onExited: bgDeleteChannel.activeMouseHovered = false
                    onClicked: {
                        console.debug("CustomMonitorWindow: delete button")
                        askDeleteSelectedGroups()
                    }
                }
            }
            contentItem: Item {
                Image {
                    z: 2
                    width: btnDeleteChannel.width / 2
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/MinusIcon.png"
                    opacity: bgDeleteChannel.opacity
                    enabled: !isLimitMode
                }
            }

            Rectangle {
                objectName: "deleteGreyCover"
                anchors.fill: parent
                radius: width / 2
                color: "#80888888"
                opacity: isLimitMode ? 1.0 : 0.3
                visible: isLimitMode || !btnDeleteChannel.enabled
            }
        }

        DropShadow {
            anchors.fill: btnDeleteChannel
            source: btnDeleteChannel
            color: "#80000000"
            horizontalOffset: 3
            verticalOffset: 3
            radius: 8
            samples: 17
        }
    }

    Rectangle {
        id: importChannel
        objectName: "importChannel"
        z: 3
        width: 50 * buttonScale
        height: 50 * buttonScale
        anchors.right: deleteChannel.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * heightScale
        color: "transparent"
        enabled: !isLimitMode

        Button {
            id: btnAddChannel
            objectName: "btnAddChannel"
            width: 40 * buttonScale
            height: 40 * buttonScale
            anchors.centerIn: parent
            enabled: currentPageID !== pageIdInvalid_k
            opacity: currentPageID !== pageIdInvalid_k ? 1.0 : 0.3
            background: Rectangle {
                id: bgAddChannel
                property bool activeMouseHovered: false
                radius: width / 2
                color: isLimitMode ? "#80888888" : "#009587"

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#80ffffff"
                    visible: parent.activeMouseHovered
                }

                MouseArea {
                    objectName: "addChannelArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: bgAddChannel.activeMouseHovered = true
                    onExited: bgAddChannel.activeMouseHovered = false
                    onClicked: {
                        console.debug("CustomMonitorWindow: add button")
                        windowAddChannel.currentPage = currentPageID
                        windowAddChannel.currentTab_index = 2
                        windowAddChannel.visible = true
                        windowAddChannel.raise()
                        windowAddChannel.requestActivate()
                    }
                }
            }
            contentItem: Item {
                Image {
                    width: btnAddChannel.width / 2
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/PlusIcon.png"
                    opacity: (!isLimitMode && currentPageID !== pageIdInvalid_k) ? 1.0 : 0.3
                }
            }
        }

        DropShadow {
            anchors.fill: btnAddChannel
            source: btnAddChannel
            color: "#80000000"
            horizontalOffset: 3
            verticalOffset: 3
            radius: 8
            samples: 17
        }
    }

    // ---- Settings, alert and busy indicators ----
    Rectangle {
        id: recMonitorSetting
        objectName: "recMonitorSetting"
        z: 3
        width: 16 * heightScale
        height: 24 * heightScale
        anchors.top: parent.top
        anchors.right: parent.right
        color: "transparent"
        opacity: isLimitMode ? 0.3 : 1.0
        enabled: !isLimitMode

        Image {
            id: imgMonitorSettting
            height: parent.height - 8
            width: height
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.top: parent.top
            anchors.topMargin: 4
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/MonitorConfig.png"

            MouseArea {
                objectName: "monitorSettingArea"
                anchors.fill: parent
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
    }

    Rectangle {
        id: recAlertBtn
        objectName: "recAlertBtn"
        z: 3
        width: 24 * widthScale
        height: 24 * heightScale
        x: recMonitorPanel.width - (width + 30 * widthScale)
        y: groupBtn.y + (groupBtn.height - height) / 2
        color: "transparent"
        opacity: isLimitMode ? 0.3 : 1.0

        Image {
            id: imgAlert
            objectName: "imgAlert"
            x: 0
            y: 0
            height: parent.height
            width: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/AlertIcon.png"
            // Alerts can be looked at in the limited mode too.
            enabled: isDisplayIconWarning
        }

        MouseArea {
            objectName: "alertArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: {
                if (isDisplayIconWarning)
                    imgAlert.source = "qrc:/resource/AlertIcon_Selected.png"
                settingQML.setNaviWindow(settingQML.naviAlertEng)
            }
            onExited: {
                if (isDisplayIconWarning)
                    imgAlert.source = "qrc:/resource/AlertIcon.png"
                settingQML.setNaviddefault()
            }
            onClicked: {
                console.debug("CustomMonitorWindow: alert button")
                if (imgAlert.enabled) {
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
        width: 75 * widthScale
        height: 30 * heightScale
        x: Math.min(recAlertBtn.x + (recAlertBtn.width - width) / 2, recMonitorSetting.x - width - 2 * widthScale)
        y: Math.max(0, recAlertBtn.y - height)
        color: "transparent"
        // The label is not offered while the page is edit-locked.
        visible: !isLimitMode && isDisplayIconWarning

        Canvas {
            id: alertPointer
            width: 10 * widthScale
            height: 6 * heightScale
            x: recAlertBtn.x + recAlertBtn.width / 2 - recAlertText.x - width / 2
            anchors.bottom: parent.bottom
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = "#e53935"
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
            radius: 3 * widthScale
            color: "#e53935"

            Text {
                id: txtAlertText
                objectName: "txtAlertText"
                anchors.centerIn: parent
                color: "white"
                font.pixelSize: normalFontSize * 1.2
            }
        }
    }

    Rectangle {
        id: monitorSort_waitingImage
        objectName: "monitorSort_waitingImage"
        z: 10
        width: 60 * widthScale
        height: 60 * heightScale
        anchors.centerIn: pagesArea
        color: "transparent"
        visible: false

        // The busy image is a modal layer: it raises the count when it
        // appears and lowers it when it goes.
        onVisibleChanged: {
            if (visible)
                isShowModalWindow = isShowModalWindow + 1
            else if (isShowModalWindow > 0)
                isShowModalWindow = isShowModalWindow - 1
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
