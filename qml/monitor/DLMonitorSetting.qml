import QtQuick 2.15
import QtQuick.Controls 2.15
import "TypedKeyRefusal.js" as TypedKeyRefusal

// Content of the Monitor setting window: keeps (Save) or restores (Revert)
// the arrangement of the monitor page on show, sets the monitor's background
// image, its style and the orientation of the panels, and edits the list of
// monitor pages. Every change reaches the controller at once; the look values
// are mirrored on the host for the monitor views.
Rectangle {
    id: monitorSettingControl
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property int currentPageID: 0
    // Both follow their source until the window sets them itself.
    property var revertHoverSet: undefined
    property var lockScreenSet: undefined
    readonly property bool revertHover: revertHoverSet !== undefined ? revertHoverSet
                                                                    : appController.getRevertStatus(currentPageID)
    readonly property bool isLockScreen: lockScreenSet !== undefined ? lockScreenSet : mfBaseScreen.isShowModalWindow === 2
    property int numPages: 0
    property int numChecked: 1
    property int numCheckedForDelete: 0
    property string monitorPageIDArray: ""
    property int idMonitor: 0
    property var arrTypeDisplayBgImg: [qsTr("Center"), qsTr("Stretch"), qsTr("Tile")]
    property real widthColumnFirstColumn: KitTheme.widthScale * 40
    property real widthColumnName: KitTheme.widthScale * 350
    property real minWidthColumnFirstColumn: KitTheme.widthScale * 40
    property real minWidthColumnName: KitTheme.widthScale * 80
    // The name column's title, in the language chosen.
    property string monitorNameTitle: qsTr("Monitor Name")
    // The check mark in the list's header that checks or unchecks every page.
    readonly property Item recCheckBoxAllCheck: rowMonitorListHeader.count > 0 ? rowMonitorListHeader.header(0).cellItem
                                                                                : null

    property real marginLeft_1: KitTheme.widthScale * 7
    property real marginTopIn: KitTheme.widthScale * 9
    property real marginTopOut: KitTheme.widthScale * 17
    property real widthButtonDefault: KitTheme.widthScale * 60
    // Save and Revert share a width: 60, or what the longer text needs with
    // a margin of 6 at each side.
    readonly property real widthSaveRevert: Math.max(widthButtonDefault, btnSave.widthForText + 12 * KitTheme.widthScale,
                                                     btnRevert.widthForText + 12 * KitTheme.widthScale)
    property real widthPortalOut: KitTheme.widthScale * 36
    property color cl: KitTheme.entryColor
    property color cl_entered: KitTheme.hoverColor
    property color cl_exited: KitTheme.settingButtonColor
    property color cl_exited_Orientation: KitTheme.settingOrientationColor
    // The Open button's frame.
    readonly property Item bgOpen: btnOpen.background
    // The Save button's frame and label.
    readonly property Item bgSave: btnSave.background
    readonly property Item txtBtnSave: btnSave.label

    // The message box open at the moment (created on demand).
    property var confirmDlObj: null

    color: KitTheme.panelColor
    radius: 2
    visible: windowMonitorSetting.visible

    // ---- Texts ----

    function changeTranslator() {
        appController.retranslate()
    }

    // The local path of a file URL text; other texts come back whole.
    function getUrl(url) {
        var text = String(url)
        if (text === "")
            return ""
        return text.indexOf("file:") === 0 ? appController.convertUrlToLocalFile(text) : text
    }

    // ---- Showing, hiding, closing ----

    function reloadState() {
        console.log(" Monitor setting onVisibleChanged")
        if (windowMonitorSetting.visible) {
            setPageModel()
        } else {
            menuAddMonitorPopup.close()
            lockScreenSet = false
        }
        windowMonitorSetting.bgUrl = appController.getBgImgOfMonitor()
        windowMonitorSetting.typeDisplayBgImg = appController.getTypeDisplayBgImgOfMonitor()
        windowMonitorSetting.orientation = appController.getOrientationOfMonitor()
        windowMonitorSetting.bgColor = appController.getBgColorOfMonitor() ? 1 : 0
        console.log(" Monitor setting typeDisplayBgImg" + windowMonitorSetting.typeDisplayBgImg)
        currentPageID = appController.getCurrentPageIdOfMonitor()
        recBgStyleCombobox.text = arrTypeDisplayBgImg[windowMonitorSetting.typeDisplayBgImg]
        lvComboboxPopupBgStyle.currentIndex = windowMonitorSetting.typeDisplayBgImg
        revertHoverSet = appController.getRevertStatus(currentPageID)
    }

    function onClosing() {
        if (menuAddMonitorPopup.visible)
            return
        windowMonitorSetting.isCheckOnClosing = false
        windowMonitorSetting.visible = false
        console.log("Close Window Monitor Setting")
    }

    function closeClicked() {
        if (!isLockScreen)
            onClosing()
    }

    function toggleCollapse() {
        if (isLockScreen)
            return
        titleBar.folded = !titleBar.folded
        isMinimized = titleBar.folded
    }

    // ---- Window size ----

    // The window's size, which the host takes: at most 400 x 700 on the main
    // window's screen, only the title bar while folded.
    property bool isMinimized: false
    readonly property real windowWidth: screenFit.fittedWidth(400 * KitTheme.widthScale)
    readonly property real windowHeight: isMinimized ? titleBar.height : screenFit.clampedHeight(windowMonitorSettingHeightDefault)

    KitScreenFit {
        id: screenFit
    }

    // Fits the window to the main window's screen, whole again (the fold
    // picture keeps its state); on showing also centres it there.
    function updateWindowsSize(needUpdatePos) {
        isMinimized = false
        var area = screenFit.read(windowMonitorSetting)
        if (needUpdatePos)
            screenFit.centre(windowMonitorSetting, area)
    }

    // ---- Save and Revert ----

    function saveClicked() {
        revertHoverSet = true
        windowMonitorSetting.isSave = !windowMonitorSetting.isSave
    }

    function revertClicked() {
        windowMonitorSetting.isRevert = !windowMonitorSetting.isRevert
    }

    // ---- Messages ----

    // A page name is kept in plain ASCII, at most 30 characters: a key that
    // would go beyond is refused as it is typed, with a word why beside the
    // field.
    function tellRefusedKey(field, text) {
        if (TypedKeyRefusal.refuses(field, text, /^[\x00-\x7F]$/))
            field.ToolTip.show(qsTr("A page name takes at most %1 characters, ASCII only: no accented letters, symbols or Japanese.")
                               .arg(field.maximumLength), TypedKeyRefusal.noticeTime)
    }

    KitBoxOpener {
        id: boxes
    }

    // A new message box; the lock is held until it is answered. Each answer
    // hides and destroys the box, then runs the given reaction.
    function showMessage(title, message, width, withCancel, onAccepted, onRejected) {
        lockScreenSet = true
        var box = boxes.openWith(confirmDialog, monitorSettingControl, { title: title, message: message,
                                                                       btnCancelVisible: withCancel }, function () {
            if (onAccepted)
                onAccepted()
            lockScreenSet = false
        }, function () {
            if (onRejected)
                onRejected()
            lockScreenSet = false
        })
        if (width > 0)
            box.dialogWidth = width
        confirmDlObj = box
    }

    // ---- Page list ----

    function setPageModel() {
        var pages = appController.getPageList()
        lvMonitorPageNameList.model = pages
        dropMissingFromSelection(pages)
    }

    // Ids no longer listed leave the selection, so that Delete never takes
    // a page the user did not choose.
    function dropMissingFromSelection(pages) {
        var kept = ""
        var count = 0
        var ids = monitorPageIDArray.split(":")
        for (var i = 0; i < ids.length; ++i) {
            if (ids[i] === "")
                continue
            for (var j = 0; j < pages.length; ++j) {
                if (String(pages[j].id) === ids[i]) {
                    kept += ids[i] + ":"
                    ++count
                    break
                }
            }
        }
        if (kept !== monitorPageIDArray || count !== numCheckedForDelete) {
            monitorPageIDArray = kept
            numCheckedForDelete = count
            if (kept === "")
                lvMonitorPageNameList.currentIndex = -1
        }
    }

    function clearSelection() {
        monitorPageIDArray = ""
        numCheckedForDelete = 0
        lvMonitorPageNameList.currentIndex = -1
    }

    function removeFromSelection(id) {
        var ids = monitorPageIDArray.split(":")
        var kept = ""
        for (var i = 0; i < ids.length; ++i) {
            if (ids[i] !== "" && ids[i] !== String(id))
                kept += ids[i] + ":"
        }
        monitorPageIDArray = kept
        numCheckedForDelete = numCheckedForDelete - 1
        if (monitorPageIDArray === "") {
            lvMonitorPageNameList.currentIndex = -1
            numCheckedForDelete = 0
        }
    }

    function rowClicked(index, id, withControl) {
        console.log("item click:" + index)
        lvMonitorPageNameList.currentIndex = index
        numPages = appController.getNumberOfPagelist()
        console.log("monitorPageIDArray before:" + monitorPageIDArray)
        if (settingQML.checkExistIn_ArrayID(monitorPageIDArray, id)) {
            removeFromSelection(id)
        } else if (withControl) {
            if (numCheckedForDelete + 1 < numPages) {
                numCheckedForDelete = numCheckedForDelete + 1
                monitorPageIDArray = monitorPageIDArray + id + ":"
                lvMonitorPageNameList.currentIndex = index
            }
        } else if (numPages > 1) {
            monitorPageIDArray = id + ":"
            numCheckedForDelete = 1
            lvMonitorPageNameList.currentIndex = index
        }
        console.log("monitorPageIDArray end:" + monitorPageIDArray)
    }

    function setAllChecked(value) {
        var pages = lvMonitorPageNameList.model
        if (!pages)
            return
        var count = pages.length
        for (var i = 0; i < count; ++i) {
            var page = pages[i]
            page.checked = value
            appController.checkChange(page.checked, page.id)
        }
    }

    function checkAllClicked() {
        numPages = appController.getNumberOfPagelist()
        if (recCheckBoxAllCheck.checked) {
            recCheckBoxAllCheck.checked = false
            recCheckBoxAllCheck.isAllCheck = false
            recCheckBoxAllCheck.isUnCheckAll = true
            numChecked = 0
        } else {
            recCheckBoxAllCheck.checked = true
            recCheckBoxAllCheck.isAllCheck = true
            recCheckBoxAllCheck.isUnCheckAll = false
            numChecked = numPages
        }
    }

    function rowCheckClicked(page) {
        if (page.checked) {
            page.checked = false
            recCheckBoxAllCheck.checked = false
            numChecked = appController.getNumChecked()
            recCheckBoxAllCheck.isAllCheck = false
            if (numChecked === 0) {
                recCheckBoxAllCheck.isUnCheckAll = true
                recCheckBoxAllCheck.checked = false
            }
        } else {
            page.checked = true
            recCheckBoxAllCheck.isUnCheckAll = false
            numChecked = appController.getNumChecked()
            numPages = appController.getNumberOfPagelist()
            if (numChecked === numPages) {
                recCheckBoxAllCheck.isAllCheck = true
                recCheckBoxAllCheck.checked = true
            }
        }
        appController.checkChange(page.checked, page.id)
    }

    // A finished name edit: refused names show a message and the old name.
    function finishRename(field, page) {
        var name = String(field.text).trim()
        if (name !== field.preText && appController.checkDuplicatePageList(name)) {
            showMessage(settingQML.ttDuplicateName, settingQML.mtConfirmDuplicateNameMsg, 0, false)
            field.text = field.preText
        } else if (name === "") {
            showMessage(settingQML.ttValidMonitorName, settingQML.msValidMonitorName, 380 * KitTheme.widthScale, false)
            field.text = field.preText
        } else {
            field.preText = name
            appController.editPage(page.id, name)
        }
    }

    function deleteClicked() {
        numPages = appController.getNumberOfPagelist()
        if (numPages !== 0) {
            showMessage(settingQML.ttDeleteMonitorName, settingQML.mtValidDeleteItemMsg, 0, true, function () {
                appController.deleteMonitorPages(monitorPageIDArray)
                monitorPageIDArray = ""
                numCheckedForDelete = 0
            })
        } else {
            showMessage(settingQML.ttAddMonitor, settingQML.msAddMonitor, 400 * KitTheme.widthScale, false)
        }
    }

    function addClicked() {
        numPages = appController.getNumberOfPagelist()
        if (numPages === 100) {
            showMessage(settingQML.ttMaximumMonitor, settingQML.msMaximumMonitor, 400 * KitTheme.widthScale, false)
            return
        }
        menuAddMonitorPopup.open()
        lockScreenSet = true
        numPages = appController.getNumberOfPagelist()
        numChecked = appController.getNumChecked()
        idMonitor = appController.getMaxIDOfPageList() + 1
        ftInput.text = qsTr("Monitor ") + (idMonitor < 10 ? "0" : "") + idMonitor
    }

    // ---- Add pop-up ----

    function showAddError(title, message, width) {
        menuAddMonitorPopup.isSubDlgShow = true
        ftInput.enabled = false
        var box = boxes.openWith(confirmDialog, monitorSettingControl, { title: title, message: message,
                                                                       btnCancelVisible: false }, function () {
            menuAddMonitorPopup.isSubDlgShow = false
            ftInput.enabled = true
        }, null)
        if (width > 0)
            box.dialogWidth = width
        confirmDlObj = box
    }

    // OK clicked (event null) or a key pressed in the input.
    function confirmAdd(event) {
        if (menuAddMonitorPopup.isSubDlgShow)
            return
        if (event) {
            if (event.key === settingQML.valueOfKeyTab) {
                btnOK.forceActiveFocus()
                return
            }
            if (event.key !== settingQML.valueOfKeyEnter)
                return
        }
        var name = String(ftInput.text).trim()
        if (name === "") {
            showAddError(settingQML.ttValidMonitorName, settingQML.msValidMonitorName, 380 * KitTheme.widthScale)
            return
        }
        console.log("ftInput: " + name)
        if (appController.checkDuplicatePageList(name)) {
            showAddError(settingQML.ttDuplicateName, settingQML.mtConfirmDuplicateNameMsg, 0)
            return
        }
        menuAddMonitorPopup.close()
        lockScreenSet = false
        appController.addPage(name)
        numPages = appController.getNumberOfPagelist()
        numChecked = appController.getNumChecked()
    }

    function closeAddPopup() {
        if (menuAddMonitorPopup.isSubDlgShow)
            return
        menuAddMonitorPopup.close()
        lockScreenSet = false
    }

    // ---- Look ----

    // Only a picture file on this computer may become the background.
    function imageChosen(file, folder) {
        var url = String(file)
        if (!appController.isLocalPictureFile(url)) {
            showMessage(settingQML.ttMonitorBgImage, settingQML.msMonitorBgImageRefused, 400 * KitTheme.widthScale, false)
            return
        }
        fdlgOpenImage.strUrl = getUrl(url)
        console.log("You chose: " + fdlgOpenImage.strUrl)
        windowMonitorSetting.bgUrl = url
        console.log(url)
        appController.savePathOfFiles(String(folder))
        appController.setBgImgOfMonitor(windowMonitorSetting.bgUrl)
    }

    function removeImage() {
        windowMonitorSetting.bgUrl = ""
        appController.setBgImgOfMonitor("")
    }

    function chooseStyle(index) {
        recBgStyleCombobox.text = arrTypeDisplayBgImg[index]
        windowMonitorSetting.typeDisplayBgImg = index
        appController.setTypeDisplayBgImgOfMonitor(index)
        menuBgStyle.close()
    }

    function chooseOrientation(vertical) {
        windowMonitorSetting.orientation = vertical
        var chosenOut = vertical ? recOrientationVerOut : recOrientationHorOut
        var chosenIn = vertical ? recOrientationVerIn : recOrientationHorIn
        var otherOut = vertical ? recOrientationHorOut : recOrientationVerOut
        var otherIn = vertical ? recOrientationHorIn : recOrientationVerIn
        chosenOut.color = cl_entered
        chosenIn.color = cl_entered
        otherOut.color = "transparent"
        otherIn.color = "transparent"
        appController.setOrientationOfMonitor(vertical)
    }

    onVisibleChanged: {
        if (visible)
            updateWindowsSize(true)
        reloadState()
    }

    Connections {
        target: appController
        function onPageChanged() {
            monitorSettingControl.setPageModel()
            monitorSettingControl.numPages = appController.getNumberOfPagelist()
        }
        function onRefreshProjectChanged() {
            console.log(" Monitor setting onRefreshProjectChanged")
            // A selection of the previous project must not reach the new one.
            monitorSettingControl.clearSelection()
        }
        function onLanguageChanged() { monitorSettingControl.changeTranslator() }
    }

    Connections {
        target: mfBaseScreen
        function onMainScreenChanged() { monitorSettingControl.updateWindowsSize(false) }
    }

    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_MonitorSetting
        objectName: "titleBar"
        width: parent.width
        titleObjectName: "txtMonitorTitle"
        titleX: KitTheme.widthScale * 7
        closeObjectName: "imgMonitorSettingCloseButton"
        foldable: true
        foldObjectName: "imgMonitorSettingShowListButton"
        foldWidth: height / 2
        foldHeight: height / 2
        foldRightMargin: KitTheme.widthScale * 2
        hostWindow: windowMonitorSetting
        dragAreaObjectName: "titleDragArea"
        onFoldClicked: monitorSettingControl.toggleCollapse()
        onCloseClicked: monitorSettingControl.closeClicked()
    }

    Flickable {
        id: flkNetworkTab
        objectName: "flkNetworkTab"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        width: parent.width
        height: parent.height - 30 * KitTheme.heightScale
        contentHeight: 674 * KitTheme.heightScale
        flickableDirection: Flickable.VerticalFlick
        interactive: height < contentHeight
        clip: true

        Text {
            id: txtPosition
            text: qsTr("Monitor Position")
            objectName: "txtPosition"
            x: marginLeft_1
            y: 12
            color: cl
        }

        CustomButtonWhiteBorder {
            id: btnSave
            text: qsTr("Save")
            objectName: "btnSave"
            x: marginLeft_1 + 2
            y: txtPosition.y + txtPosition.height + marginTopIn * KitTheme.heightScale
            width: widthSaveRevert
            height: baseButtonHeight
            radius: KitTheme.widthScale * 3
            border.width: KitTheme.widthScale
            borderColor: cl
            textColor: cl
            hoverColor: cl_entered
            textSize: KitTheme.normalFontSize
            labelSideMargin: 0
            fitText: false
            takesFocus: false
            textObjectName: "txtBtnSave"
            onClicked: monitorSettingControl.saveClicked()
        }

        // Entering and leaving Revert reads again whether there is anything to revert.
        KitTextButton {
            id: btnRevert
            text: qsTr("Revert")
            objectName: "btnRevert"
            anchors.left: btnSave.right
            anchors.leftMargin: KitTheme.widthScale * 8
            y: btnSave.y
            width: widthSaveRevert
            height: baseButtonHeight
            radius: KitTheme.widthScale * 3
            border.width: KitTheme.widthScale
            enabled: revertHover
            borderColor: hovered ? cl : cl_exited
            disabledBorderColor: cl_exited
            textColor: cl
            disabledTextColor: cl_exited
            hoverColor: cl_entered
            labelFills: true
            textObjectName: "txtBtnRevert"
            areaObjectName: "maRevert"
            onHoveredChanged: revertHoverSet = appController.getRevertStatus(currentPageID)
            onClicked: monitorSettingControl.revertClicked()
        }

        // ---- Background image ----
        Text {
            id: txtBgImg
            text: qsTr("Background Image")
            x: marginLeft_1
            y: btnSave.y + btnSave.height + marginTopOut
            color: cl
        }

        // Its own caption txtOpen stands beside the picture; the button's
        // text stays empty.
        KitTextButton {
            id: btnOpen
            objectName: "btnOpen"
            x: marginLeft_1 + 2
            y: txtBgImg.y + txtBgImg.height + marginTopIn * KitTheme.heightScale
            width: widthButtonDefault
            height: baseButtonHeight
            borderColor: cl
            hoverColor: cl_entered
            takesFocus: true
            focusOnPress: true
            onClicked: fdlgOpenImage.open()

            Image {
                id: imgOpen
                x: 7
                width: 14
                height: 10
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resource/Open_Icon.png"
            }
            Text {
                id: txtOpen
                text: qsTr("Open")
                anchors.left: imgOpen.right
                anchors.leftMargin: 5
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: cl
                font.pixelSize: KitTheme.normalFontSize
            }
            KitPictureButton {
                id: imgDeleteBgImage
                objectName: "imgDeleteBgImage"
                accessibleName: qsTranslate("KitControls", "Delete")
                anchors.left: parent.right
                anchors.leftMargin: 5 * KitTheme.widthScale
                height: parent.height
                width: height
                fillMode: Image.PreserveAspectFit
                source: "qrc:/resource/CloseIcon.png"
                visible: txtFileUrl.text.trim() !== ""
                areaEnabled: imgDeleteBgImage.visible
                onClicked: monitorSettingControl.removeImage()
            }
            Text {
                id: txtFileUrl
                objectName: "txtFileUrl"
                anchors.left: imgDeleteBgImage.right
                anchors.leftMargin: KitTheme.widthScale
                width: 250 * KitTheme.widthScale
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: cl
                font.pixelSize: KitTheme.normalFontSize
                text: monitorSettingControl.getUrl(windowMonitorSetting.bgUrl)
            }
        }

        CustomExportDialog {
            id: fdlgOpenImage
            objectName: "fdlgOpenImage"
            property string strUrl: ""
            exportType: false
            nameFilters: ["Image files (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
            folder: Qt.resolvedUrl(appController.getPathOfFileOpenOrSave())
            onAccepted: monitorSettingControl.imageChosen(file, folder)
            onRejected: console.log("Canceled")
        }

        // ---- Background style ----
        Text {
            id: txtBgStyle
            text: qsTr("Background style")
            x: marginLeft_1
            y: btnOpen.y + btnOpen.height + marginTopOut
            color: cl
        }

        Rectangle {
            id: recBgStyleMain
            x: marginLeft_1 + 2
            y: txtBgStyle.y + txtBgStyle.height + marginTopIn * KitTheme.heightScale
            width: 120 * KitTheme.widthScale
            height: 3 * baseButtonHeight
            color: "transparent"

            KitTextButton {
                id: recBgStyleCombobox
                objectName: "recBgStyleCombobox"
                width: parent.width
                height: parent.height / 3
                borderColor: cl
                hoverColor: cl_entered
                labelFills: true
                textObjectName: "txtBgStyleCombobox"
                clip: true
                onClicked: menuBgStyle.open()

                Rectangle {
                    id: recDropdownButton
                    width: 17 * KitTheme.widthScale
                    height: parent.height
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    color: "transparent"
                    radius: 2 * KitTheme.widthScale
                    Image {
                        width: parent.width
                        height: width
                        anchors.centerIn: parent
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/Open_Unit.png"
                    }
                }
            }

            Menu {
                id: menuBgStyle
                objectName: "menuBgStyle"
                y: recBgStyleCombobox.height
                padding: 0
                width: recBgStyleMain.width
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recBgStylePopupCombobox
                    width: recBgStyleMain.width
                    implicitHeight: lvComboboxPopupBgStyle.height
                    color: "transparent"
                    clip: true
                    ListView {
                        id: lvComboboxPopupBgStyle
                        objectName: "lvComboboxPopupBgStyle"
                        width: parent.width
                        height: baseButtonHeight * count
                        boundsBehavior: Flickable.StopAtBounds
                        model: arrTypeDisplayBgImg
                        delegate: KitMenuEntry {
                            id: styleRow
                            objectName: "styleRow" + index
                            width: lvComboboxPopupBgStyle.width
                            height: baseButtonHeight
                            text: modelData
                            baseColor: cl
                            hoverColor: KitTheme.listHoverColor
                            bodyRadius: 0
                            ownLabel: true
                            textColor: KitTheme.listTextColor
                            textAlignment: Text.AlignHCenter
                            onClicked: monitorSettingControl.chooseStyle(index)
                        }
                    }
                }
            }
        }

        // ---- Orientation ----
        Text {
            id: txtOrientation
            text: qsTr("Orientation")
            x: marginLeft_1
            y: recBgStyleMain.y + recBgStyleCombobox.height + marginTopOut
            color: cl
        }

        Rectangle {
            id: recOrientationVerOut
            objectName: "recOrientationVerOut"
            x: marginLeft_1 + 2
            y: txtOrientation.y + txtOrientation.height + marginTopIn
            width: widthPortalOut
            height: widthPortalOut - 4
            color: "transparent"
            border.width: KitTheme.widthScale
            border.color: windowMonitorSetting.orientation === true ? cl : cl_exited_Orientation
            radius: 3 * KitTheme.widthScale
            Rectangle {
                id: recOrientationVerIn
                objectName: "recOrientationVerIn"
                width: 14
                height: 24
                anchors.centerIn: parent
                color: "transparent"
                border.width: KitTheme.widthScale
                border.color: recOrientationVerOut.border.color
                radius: 3 * KitTheme.widthScale
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: { recOrientationVerOut.color = cl_entered; recOrientationVerIn.color = cl_entered }
                onExited: { recOrientationVerOut.color = "transparent"; recOrientationVerIn.color = "transparent" }
                onClicked: monitorSettingControl.chooseOrientation(true)
            }
        }

        Rectangle {
            id: recOrientationHorOut
            objectName: "recOrientationHorOut"
            anchors.left: recOrientationVerOut.right
            anchors.leftMargin: 8
            y: recOrientationVerOut.y
            width: widthPortalOut
            height: widthPortalOut - 4
            color: "transparent"
            border.width: KitTheme.widthScale
            border.color: windowMonitorSetting.orientation === true ? cl_exited_Orientation : cl
            radius: 3 * KitTheme.widthScale
            Rectangle {
                id: recOrientationHorIn
                objectName: "recOrientationHorIn"
                width: 24
                height: 14
                anchors.centerIn: parent
                color: "transparent"
                border.width: KitTheme.widthScale
                border.color: recOrientationHorOut.border.color
                radius: 3 * KitTheme.widthScale
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: { recOrientationHorOut.color = cl_entered; recOrientationHorIn.color = cl_entered }
                onExited: { recOrientationHorOut.color = "transparent"; recOrientationHorIn.color = "transparent" }
                onClicked: monitorSettingControl.chooseOrientation(false)
            }
        }

        // ---- Background colour (nothing to choose here) ----
        Text {
            id: txtBgColor
            x: marginLeft_1
            y: recOrientationVerOut.y + recOrientationVerOut.height + marginTopOut
            color: cl
        }

        Rectangle {
            id: recBGColorSetting
            x: marginLeft_1
            y: txtBgColor.y + txtBgColor.height + marginTopIn
            width: flkNetworkTab.width / 2
            height: 18 * KitTheme.widthScale
            color: "transparent"
            Row {}
        }

        // ---- Monitor pages ----
        Text {
            id: txtMonitorPages
            text: qsTr("Monitor pages")
            objectName: "txtMonitorPages"
            x: marginLeft_1
            y: recBGColorSetting.y + recBGColorSetting.height + marginTopOut
            color: cl
        }

        Rectangle {
            id: monitorNameList
            objectName: "monitorNameList"
            x: marginLeft_1 - 2
            y: txtMonitorPages.y + txtMonitorPages.height + marginTopIn
            width: monitorSettingControl.width - 16 * KitTheme.widthScale
            height: 242 * KitTheme.heightScale
            color: KitTheme.tableColor
            border.color: KitTheme.tableFrameColor
            border.width: KitTheme.widthScale
            radius: 3 * KitTheme.heightScale

            readonly property real roundSize: 30 * Math.max(0.5, Math.min(KitTheme.heightScale, KitTheme.widthScale))

            Row {
                id: rowFrequencyListHeader
                x: KitTheme.widthScale
                y: KitTheme.heightScale
                width: monitorNameList.width - 10 * KitTheme.widthScale
                height: baseSmallRowHeight
                clip: true

                KitHeaderRow {
                    id: rowMonitorListHeader
                    separatorColor: KitTheme.dividerColor
                    widthOwner: monitorSettingControl
                    columns: [
                        { objectName: "headerColumnFirstColumn", widthProperty: "widthColumnFirstColumn",
                          minimumWidth: minWidthColumnFirstColumn, cell: allCheckCell },
                        { objectName: "headerColumnMoniterName", text: monitorNameTitle, widthProperty: "widthColumnName",
                          minimumWidth: minWidthColumnName, separatorColor: "transparent" }
                    ]
                }

                Component {
                    id: allCheckCell
                    KitCheckMark {
                        objectName: "recCheckBoxAllCheck"
                        property bool isAllCheck: true
                        property bool isUnCheckAll: false
                        height: 14 * KitTheme.heightScale
                        anchors.centerIn: parent
                        checked: true
                        markObjectName: "imgCheckedAllState"
                        accessibleName: qsTr("All monitor pages")
                        onIsAllCheckChanged: if (isAllCheck) monitorSettingControl.setAllChecked(true)
                        onIsUnCheckAllChanged: if (isUnCheckAll) monitorSettingControl.setAllChecked(false)
                        onClicked: monitorSettingControl.checkAllClicked()
                    }
                }
            }

            Rectangle {
                id: recLine
                y: rowFrequencyListHeader.y + rowFrequencyListHeader.height + 1
                z: 1
                width: parent.width
                height: KitTheme.heightScale
                color: KitTheme.dividerColor
            }

            ListView {
                id: lvMonitorPageNameList
                objectName: "lvMonitorPageNameList"
                x: KitTheme.widthScale
                y: rowFrequencyListHeader.height + 2
                width: parent.width - 2
                height: parent.height - rowFrequencyListHeader.height - 1
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    id: recFrequencyItem
                    objectName: "recFrequencyItem" + index
                    width: lvMonitorPageNameList.width
                    height: baseRowHeight
                    color: "transparent"
                    clip: true

                    MouseArea {
                        id: maFrequencyItem
                        objectName: "maFrequencyItem"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: monitorSettingControl.rowClicked(index, modelData.id, (mouse.modifiers & Qt.ControlModifier) !== 0)
                    }

                    Row {
                        id: rowMonitorPageItem
                        anchors.fill: parent
                        clip: true

                        Rectangle {
                            id: recMonitorPageListColumnFirstColumn
                            width: widthColumnFirstColumn
                            height: parent.height
                            color: "transparent"
                            KitCheckMark {
                                objectName: "rowCheckBox"
                                height: 14 * KitTheme.heightScale
                                anchors.centerIn: parent
                                checked: modelData.checked
                                markObjectName: "imgCheckedState"
                                accessibleName: modelData.pageName
                                onClicked: monitorSettingControl.rowCheckClicked(modelData)
                            }
                        }

                        Rectangle {
                            id: recMonitorPageListColumnName
                            width: widthColumnName
                            height: parent.height - 2
                            color: "transparent"
                            CustomGiveFocusOnCompleteTextInput {
                                id: txtInputColumnName
                                objectName: "txtInputColumnName"
                                property string preText: text
                                // One finish per edit: Return also ends the focus.
                                property bool editDone: false
                                anchors.fill: parent
                                anchors.leftMargin: 10 * KitTheme.widthScale
                                text: modelData.pageName
                                color: baseTextColor
                                font.pixelSize: KitTheme.normalFontSize
                                horizontalAlignment: Text.AlignLeft
                                verticalAlignment: Text.AlignVCenter
                                clip: true
                                maximumLength: 30
                                validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                                Keys.onPressed: monitorSettingControl.tellRefusedKey(txtInputColumnName, event.text)
                                onTextChanged: {
                                    if (appController.getTextLengthInBytes(text) > 30)
                                        text = preText
                                }
                                onActiveFocusChanged: {
                                    console.log("activeFocus :")
                                    if (activeFocus) {
                                        editDone = false
                                        preText = String(text).trim()
                                        lvMonitorPageNameList.currentIndex = index
                                    }
                                }
                                onEditingFinished: {
                                    if (editDone)
                                        return
                                    editDone = true
                                    monitorSettingControl.finishRename(txtInputColumnName, modelData)
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recMonitorPageListRowItem
                        objectName: "recMonitorPageListRowItem"
                        anchors.fill: parent
                        color: KitTheme.rowSelectionColor
                        visible: settingQML.checkExistIn_ArrayID(monitorPageIDArray, modelData.id)
                    }
                }
            }

            CustomScrollbar {
                id: csFrequencyListList
                flickable: lvMonitorPageNameList
                handleSize: 10 * KitTheme.widthScale
            }

            KitRoundButton {
                id: deleteMonitor
                objectName: "deleteMonitor"
                width: monitorNameList.roundSize
                height: width
                anchors.right: parent.right
                anchors.rightMargin: monitorNameList.roundSize
                anchors.bottom: parent.bottom
                anchors.bottomMargin: monitorNameList.roundSize / 2
                enabled: numCheckedForDelete > 0
                opacity: 1
                faceColor: KitTheme.removeButtonColor
                faceOpacity: enabled ? 1 : 0.3
                pictureSource: "qrc:/resource/MinusIcon.png"
                pictureOpacity: enabled ? 1 : 0.3
                veilShown: false
                coverShown: !enabled
                coverOpacity: 0.3
                shadow: true
                takesFocus: true
                accessibleName: qsTr("Delete")
                buttonObjectName: "btnDeleteMonitor"
                onClicked: monitorSettingControl.deleteClicked()
            }

            KitRoundButton {
                id: addMoinitor
                objectName: "addMoinitor"
                width: monitorNameList.roundSize
                height: width
                anchors.right: parent.right
                anchors.rightMargin: monitorNameList.roundSize + 8 * KitTheme.widthScale + deleteMonitor.width
                anchors.bottom: parent.bottom
                anchors.bottomMargin: monitorNameList.roundSize / 2
                enabled: numPages < 100
                pictureSource: "qrc:/resource/PlusIcon.png"
                veilShown: hovered
                shadow: true
                takesFocus: true
                accessibleName: qsTr("Add monitor")
                buttonObjectName: "btnAddMonitor"
                faceObjectName: "bgAddMonitor"
                onClicked: monitorSettingControl.addClicked()
            }
        }

        // Lock layer while a message box of this window is open above it.
        Rectangle {
            objectName: "lockLayer"
            width: flkNetworkTab.width
            height: flkNetworkTab.contentHeight
            color: "transparent"
            visible: mfBaseScreen.isShowModalWindow === 2
            onVisibleChanged: console.log("Now, lock screens:" + visible)
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: parent.visible
                onClicked: {}
                onDoubleClicked: {}
            }
        }

        Component {
            id: confirmDialog
            DLConfirm {}
        }

        // Takes the clicks on the body while the add pop-up is open.
        MouseArea {
            objectName: "popupLayer"
            width: flkNetworkTab.width
            height: flkNetworkTab.contentHeight
            visible: menuAddMonitorPopup.visible
            onClicked: console.log("Lock Monitor Setting")
        }

        Item {
            // Holds the add pop-up at the body's top left.
            width: flkNetworkTab.width
            height: flkNetworkTab.height

        Menu {
            id: menuAddMonitorPopup
            objectName: "menuAddMonitorPopup"
            property bool isSubDlgShow: false
            width: KitTheme.widthScale * 350
            height: KitTheme.heightScale * 135
            x: (flkNetworkTab.x + flkNetworkTab.width) / 2 - width / 2
            y: (flkNetworkTab.y + flkNetworkTab.height) / 2 - height / 2
            padding: 0
            closePolicy: Popup.NoAutoClose
            background: Rectangle { color: "transparent" }
            onVisibleChanged: ftInput.forceActiveFocus()

            contentItem: Rectangle {
                id: recAddMonitorSub
                implicitWidth: menuAddMonitorPopup.width
                implicitHeight: menuAddMonitorPopup.height
                color: KitTheme.panelColor
                radius: KitTheme.widthScale * 2

                MouseArea {
                    property var clickPos: Qt.point(0, 0)
                    anchors.fill: addMonitorTitle
                    onPressed: clickPos = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: {
                        menuAddMonitorPopup.x += mouse.x - clickPos.x
                        menuAddMonitorPopup.y += mouse.y - clickPos.y
                    }
                }

                Rectangle {
                    id: addMonitorTitle
                    width: parent.width
                    height: baseButtonHeight
                    color: KitTheme.windowColor
                    radius: KitTheme.widthScale * 2
                    Text {
                        id: txtAddMonitorPopup
                        x: KitTheme.widthScale * 5
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Add monitor")
                        color: baseTextColor
                        font.pixelSize: KitTheme.normalFontSize
                    }
                    KitPictureButton {
                        id: imgCloseAddMonitorWindow
                        objectName: "imgCloseAddMonitorWindow"
                        accessibleName: qsTranslate("KitControls", "Close")
                        height: parent.height
                        width: height
                        x: parent.width - width
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/CloseIcon.png"
                        onClicked: monitorSettingControl.closeAddPopup()
                    }
                }

                Rectangle {
                    id: recFtInput
                    x: KitTheme.widthScale * 12
                    y: baseButtonHeight + KitTheme.heightScale * 20
                    width: KitTheme.widthScale * 320
                    height: KitTheme.heightScale * 25
                    color: "transparent"
                    border.color: KitTheme.frameColor
                    border.width: KitTheme.widthScale
                    radius: KitTheme.widthScale * 2
                    clip: true
                    CustomGiveFocusOnCompleteTextInput {
                        id: ftInput
                        objectName: "ftInput"
                        property string preText: text
                        signal keyPressed(var event)
                        anchors.fill: parent
                        anchors.leftMargin: KitTheme.widthScale * 5
                        color: baseTextColor
                        font.pixelSize: KitTheme.normalFontSize
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        maximumLength: 30
                        focus: true
                        validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
                        Keys.onPressed: {
                            monitorSettingControl.tellRefusedKey(ftInput, event.text)
                            keyPressed(event)
                        }
                        onKeyPressed: monitorSettingControl.confirmAdd(event)
                        onTextChanged: {
                            if (appController.getTextLengthInBytes(text) > maximumLength)
                                text = preText
                        }
                    }
                }

                KitTextButton {
                    id: btnOK
                    objectName: "btnOK"
                    width: KitTheme.widthScale * 60
                    height: KitTheme.heightScale * 25
                    x: recFtInput.x + recFtInput.width / 2 - width / 2
                    y: parent.height - height - KitTheme.heightScale * 10
                    radius: KitTheme.widthScale * 2
                    border.width: KitTheme.widthScale
                    text: qsTr("OK")
                    hoverEnabled: false
                    labelFills: true
                    labelSideMargin: 8
                    takesFocus: true
                    textObjectName: "txtBtnOK"
                    onActiveFocusChanged: console.log("Focus on Btn")
                    onClicked: monitorSettingControl.confirmAdd(null)
                }
            }
        }
        }
    }

    CustomScrollbar {
        flickable: flkNetworkTab
        handleSize: KitTheme.widthScale * 10
    }
}
