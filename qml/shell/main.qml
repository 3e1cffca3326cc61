import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls 1.4 as Controls1
import Spectrall.Shell 1.0

// The main window and the shared scope of every screen: sizes, scale
// factors, font sizes, mode flags, the modal count and the helper functions
// that the documents inside it and the dialogs it hosts read by bare name.
// The scale factors, the ordinary font size and the platform flag are read
// from KitTheme instead, and the modal count as mfBaseScreen's
// (tools/check-window-names.py).
// It draws its own title bar, resize edges and footer (it is frameless
// outside macOS), holds the tab view and the menu bar, and declares the
// hidden dialog host windows through MainProjectBoxes, MainDeviceDialogs,
// MainToolDialogs and MainSettingsDialogs, keeping on its root the names of
// the hosts and contents that others read by bare name. Loaded hidden by the
// splash; shown when the controller emits displayMainWindowChanged.
Window {
    id: mfBaseScreen
    // Handed over before any binding is evaluated: every document made
    // with the window finds it from its first evaluation.
    MainWindowEntry.isMainWindow: true
    objectName: "mfBaseScreen"

    // ---- Shared context ----
    readonly property Setting settingQML: SharedContext.setting
    // The footer's hint, written by the shared hint functions.
    property alias txtFooterHintText1: txtFooterHintText1

    // ---- Screen and scale ----
    // The scales, the font sizes, the two button heights and the text colour
    // are the kit's theme (KitTheme), under the names the screens read.
    property real originalWidth: Screen.desktopAvailableWidth > 1280 ? 1280 : Screen.desktopAvailableWidth
    property real originalHeight: Screen.desktopAvailableHeight > 1000 ? 1000 : Screen.desktopAvailableHeight
    property real screen_width: Screen.desktopAvailableWidth
    property real screen_height: Screen.desktopAvailableHeight
    property real widthScale: KitTheme.widthScale
    property real heightScale: KitTheme.heightScale
    property bool isMacOS: KitTheme.isMacOS
    property int currentScreenIndex: 0
    // Whether the notice about an unusable data.db has had its one showing.
    property bool startupNoticeShown: false
    // Follows the window's real state, so maximising or restoring through
    // the window manager keeps the title bar's button in step.
    readonly property bool isMaximized: mfBaseScreen.visibility === Window.Maximized

    // ---- Base heights of controls and rows ----
    property real baseTextHeight: heightScale * 50
    property real baseButtonHeight: KitTheme.baseButtonHeight
    property real baseSmallButtonHeight: KitTheme.baseSmallButtonHeight
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property int macOSTitleBarHeight: heightScale * 22

    // ---- Default heights of dialog windows ----
    property real windowExclusionHeightDefault: heightScale * 445
    property real windowInclusionHeightDefault: 435
    property real addChannelHeightDefault: heightScale * 626
    property real windowMonitorSettingHeightDefault: heightScale * 700
    property real addUnitHeightDefault: heightScale * 464

    // ---- Text colour and font sizes ----
    property color baseTextColor: KitTheme.baseTextColor
    property int smallFontSize: KitTheme.smallFontSize
    property int normalSmallFontSize: KitTheme.normalSmallFontSize
    property int middleFontSize: KitTheme.middleFontSize
    property int normalFontSize: KitTheme.normalFontSize
    property int boldFontSize: KitTheme.boldFontSize
    property int largeFontSize: KitTheme.largeFontSize
    property int ultraFontSize: KitTheme.ultraFontSize
    property real fontSizeTagAndOr: heightScale * 12.8
    property real fontSizeHeaderMenu: heightScale * 13.8
    property real fontSizeProjectName: heightScale * 15.8
    property real fontSizeTittleTab: heightScale * 15.8
    property real fontSizeHeaderChannelTab: widthScale * 12.8

    // ---- Mode flags, shared state and counters ----
    // The monitor-only mode as the controller has it, read again on every
    // change of mode the controller announces; the screens read it here.
    property int onlyMonitorReads: 0
    readonly property bool isOnlyMonitor: (onlyMonitorReads, appController.checkOnlyMonitor())
    property int bgColor: windowMonitorSetting.bgColor
    property int isShowModalWindow: 0
    // Set when the user asks to close the program (close button, File > Exit).
    property bool isClose: false
    property bool isNeedCheckOnClose: false
    property bool isClosingChoosen: false
    property bool isDeviceDL: false
    // The charger's Device Settings dialog is shown (it tells an offline charger itself).
    property bool isChargerDL: false
    property bool lockUnmatchedDetected: true
    // The open "Retain Settings Of" question of a link (its content), null
    // when none is open: Unsynced Devices never covers it.
    property var linkQuestion: null
    property bool isDropMatchUnit: false
    property int propertyEdit: -1
    property bool isChNameChange: false
    property bool isChFrequencyChange: false
    property int idCountry: 0
    property bool isNaviWindow: false
    property string isWindowName: ""

    signal mainScreenChanged()

    visible: false
    // Never larger than the desktop: a small or scaled screen must still
    // hold the whole window.
    minimumWidth: Math.min(935, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(heightScale * 600, Screen.desktopAvailableHeight)
    // Without a compositor the corners outside the rounded working area
    // would show black on Linux: paint them in the window's own colour.
    color: Qt.platform.os === "linux" ? KitTheme.barColor : "transparent"
    // Task switchers show the title even though the window draws its own bar.
    title: "Spectrall" + settingQML.projectName
    flags: isMacOS ? Qt.Window
                   : (Qt.FramelessWindowHint | Qt.Window | Qt.WindowMinimizeButtonHint | Qt.WindowFullscreenButtonHint)

    // ---- Script functions ----

    function onMainClosing() {
        mfBaseScreen.isClose = true
        console.log("btnCloseMainWindow")
        appController.saveTagList()
        windowConfirmSaveWhenNewProject.functionCall = 0
        // Asked without holding the window: a save still being written ends
        // first, its busy box turning meanwhile. Nothing to lose: the window
        // closes without asking.
        appController.askProjectChanged(function (changed) {
            if (!changed) {
                windowConfirmSaveWhenNewProject.accepted()
                return
            }
            windowConfirmSaveWhenNewProject.visible = true
            windowConfirmSaveWhenNewProject.raise()
            windowConfirmSaveWhenNewProject.requestActivate()
        })
    }

    function closeModalWindow() {
        console.log("closeModalWindow")
        if (isShowModalWindow > 0)
            isShowModalWindow = isShowModalWindow - 1
        else
            isShowModalWindow = 0
    }

    function showPopupWarning() {
        windowDLWarningIndicator.visible = true
        windowDLWarningIndicator.dl.isWrite = false
    }

    function hiddenPopupWarning() {
        windowDLWarningIndicator.visible = false
        windowDLWarningIndicator.dl.isWrite = true
    }

    function findFontName() {
        if (Qt.platform.os === "osx")
            return "SF UI Display"
        if (Qt.platform.os === "windows")
            return "Segoe UI"
        // Installed with the program's dependencies (fonts-dejavu-core).
        return "DejaVu Sans"
    }

    function checkNaviWindow() {
        if (isNaviWindow)
            return
        var hint = settingQML.naviDefaultTemp
        if (windowAddChannel.visible && isWindowName === windowAddChannel.windowsNaviName)
            hint = settingQML.naviImportChannelWindowEng
        else if (windowAddUnit.visible && windowAddUnit.unitOrChannel === 1
                 && isWindowName === windowAddUnit.windowsNaviName)
            hint = settingQML.naviAddDeviceWindowEng
        else if (windowDeviceProfiles.visible && isWindowName === windowDeviceProfiles.windowsNaviName)
            hint = settingQML.naviModelProfileWindowEng
        else if (windowUnmatchedDetectedDevice.visible && windowUnmatchedDetectedDevice.active
                 && isWindowName === windowUnmatchedDetectedDevice.windowsNaviName)
            hint = settingQML.naviUnmatchedEng
        else if (windowTags.visible && windowTags.active && isWindowName === windowTags.windowsNaviName)
            hint = settingQML.naviAddTagsWindowEng
        settingQML.naviDefault = hint
    }

    // Frame of the dialog hosts: the platform's title bar on macOS, none
    // elsewhere (the dialogs draw their own).
    readonly property int dialogHostFlags: isMacOS
        ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint | Qt.WindowCloseButtonHint
           | Qt.CustomizeWindowHint)
        : (Qt.Window | Qt.FramelessWindowHint)

    // The available area of the screen that holds the main window, as the
    // controller keeps it for a window of the given size placed over the
    // main window; index is that screen's.
    function hostScreenArea(w, h) {
        var i = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + w / 2, mfBaseScreen.y + h / 2)
        return { index: i, x: appController.getPosXOfSelectedScreen(i), y: appController.getPosYOfSelectedScreen(i),
                 width: appController.getWidthOfSelectedScreen(i), height: appController.getHeightOfSelectedScreen(i) }
    }

    // The Device List tab in front: a link question stands on a unit's row.
    function showDeviceListTab() {
        tab.showDeviceList()
    }

    // Keeps Unsynced Devices below the menu bar's titles of the shown main
    // window (a lower screen gives it less height), and moves it beside the
    // open link question when it covers it: to its right where the screen
    // has room, else to its left, else below it.
    function keepUnsyncedBesideLinkQuestion() {
        var w = windowUnmatchedDetectedDevice
        if (!w.visible)
            return
        if (mfBaseScreen.visible && w.x < mfBaseScreen.x + mfBaseScreen.width && mfBaseScreen.x < w.x + w.width) {
            var screenArea = hostScreenArea(w.width, w.height)
            var top = menuBarBottom()
            if (w.y < top && top >= screenArea.y && top < screenArea.y + screenArea.height) {
                w.height = Math.min(w.height, screenArea.y + screenArea.height - top)
                w.y = top
            }
        }
        if (!linkQuestion)
            return
        var p = linkQuestion.mapToGlobal(0, 0)
        var q = { x: p.x, y: p.y, width: linkQuestion.width, height: linkQuestion.height }
        if (!(w.x < q.x + q.width && q.x < w.x + w.width && w.y < q.y + q.height && q.y < w.y + w.height))
            return
        var area = hostScreenArea(w.width, w.height)
        var gap = 10 * widthScale
        if (q.x + q.width + gap + w.width <= area.x + area.width)
            w.x = q.x + q.width + gap
        else if (q.x - gap - w.width >= area.x)
            w.x = q.x - gap - w.width
        else
            w.y = Math.min(q.y + q.height + gap, area.y + area.height - w.height)
    }

    // The bottom edge of the menu bar's titles on the screen.
    function menuBarBottom() {
        return menuBar.mapToGlobal(0, Math.max(menuBar.height, customMenuBar.heightMenu)).y
    }

    // A length of a dialog: its own limit, or the screen's when that is smaller.
    function clampToScreen(limit, available) {
        return available > limit ? limit : available
    }

    // The dialog hosts that a close of the main window closes, in order.
    function closeDialogWindows() {
        var hosts = [windowUnmatchedDetectedDevice, frequencyPlanWindow, windowInclusions, windowExclusion,
                     userScanWindow, windowAddUnit, windowMessage, windowTags, windowColor,
                     windowTVChannelSetting, windowAddChannel, selectRxWindow, windowQuickCheck,
                     windowCableLossCalculation, windowDeviceProfiles, windowDeviceSetting,
                     windowSpectrallUpdates, windowAbout, walkTestWindow, windowMonitorSetting,
                     windowPreferencesScreen, windowProjectProperties]
        // The program ends: no dialog asks any more.
        for (var i = 0; i < hosts.length; ++i) {
            if (hosts[i].isCheckOnClosing !== undefined)
                hosts[i].isCheckOnClosing = false
            hosts[i].close()
        }
    }

    // ---- Handlers ----

    // The first size and place only: showing the window and screen changes
    // size and place it from then on.
    Component.onCompleted: {
        width = originalWidth
        height = originalHeight
        y = screen_height / 2 - originalHeight / 2
        isNeedCheckOnClose = isMacOS
    }

    onWidthChanged: console.log("mfBaseScreen width: " + width)
    onHeightChanged: console.log("mfBaseScreen height: " + height)
    onIsShowModalWindowChanged: console.log("isShowModalWindow: " + isShowModalWindow)

    // Places the window, at most 1280 x 1000, in the middle of the available
    // area of the screen that holds its centre.
    onVisibleChanged: {
        if (visible && !startupNoticeShown) {
            // data.db could not be used as it is: told once, when the window first shows.
            startupNoticeShown = true
            var notice = appController.startupNotice()
            if (notice !== "") {
                var box = boxes.open(messageDialogBS, mfBaseScreen, settingQML.ttWarning, notice, null, null)
                box.objectName = "startupNoticeBox"
                box.dialogWidth = 520 * widthScale
            }
        }
        var screenIndex = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        appController.recalculateScreenGeometry(mfBaseScreen.x + width / 2, mfBaseScreen.y + height / 2)
        var screenLeft = appController.getPosXOfSelectedScreen(screenIndex)
        var screenTop = appController.getPosYOfSelectedScreen(screenIndex)
        var screenWidth = appController.getWidthOfSelectedScreen(screenIndex)
        var screenHeight = appController.getHeightOfSelectedScreen(screenIndex)
        mfBaseScreen.width = screenWidth > 1280 ? 1280 : screenWidth
        mfBaseScreen.height = screenHeight > 1000 ? 1000 : screenHeight
        mfBaseScreen.y = screenTop + screenHeight / 2 - mfBaseScreen.height / 2
        mfBaseScreen.x = screenLeft + screenWidth / 2 - mfBaseScreen.width / 2
    }

    // Every close request asks first; the dialog windows are closed only on
    // the pass that lets the close through, so Cancel loses nothing.
    onClosing: function (close) {
        console.log("onClosing isNeedCheckOnClose: " + isNeedCheckOnClose + " isClosingChoosen: " + isClosingChoosen)
        if (isNeedCheckOnClose || !isClosingChoosen) {
            close.accepted = false
            onMainClosing()
            return
        }
        closeDialogWindows()
    }

    FontLoader {
        id: fixedFont
        name: findFontName()
    }

    Connections {
        target: appController
        function onPreferenceChanged() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshProjectWhenNewProject() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshOpenProjectChanged() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshSwitchToFullMode() { mfBaseScreen.onlyMonitorReads++ }
        function onDisplayMainWindowChanged() {
            mfBaseScreen.visible = true
            settingQML.displayMainwindows = true
            if (windowUnmatchedDetectedDevice.visible === true) {
                keepUnsyncedBesideLinkQuestion()
                windowUnmatchedDetectedDevice.comeForward()
            }
        }
        function onRefreshSwitchModeChange() {
            console.log("#######onRefreshSwitchModeChange_main#######")
            if (appController.checkLimitMode())
                windowPreferencesScreen.visible = false
        }
        function onIsLatestVersionAuto() {
            isCheckVersion.visible = true
            console.log("Is new version ! ")
        }
    }

    // ---- Working area ----
    Rectangle {
        id: recBaseScreen
        objectName: "recBaseScreen"
        anchors.top: titleBar.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : KitTheme.barColor
        radius: widthScale * 5

        // A box created here is hidden and destroyed once answered.
        KitBoxOpener {
            id: boxes
            owner: recBaseScreen
            keptIn: ["fileErrorBox"]
        }

        // The "File Error" box with only an OK button; the last one shown
        // while it is open.
        property var fileErrorBox: null
        function showFileError(text) {
            var box = boxes.open(confirmDialogBS, mfBaseScreen, settingQML.ttFileError, text, null, null)
            box.objectName = "fileErrorBox"
            box.btnCancelVisible = false
            fileErrorBox = box
            return box
        }

        Connections {
            target: appController
            function onDeviceBusy() {
                if (!mfBaseScreen.isDeviceDL)
                    windowDLMessageBusy.visible = true
                if (mfBaseScreen.isDeviceDL)
                    windowDLMessageBusy.visible = false
            }
            function onDeviceError(a) {
                console.log("onDeviceError")
                if (!mfBaseScreen.isDeviceDL && !(mfBaseScreen.isChargerDL && a === settingQML.deviceErrorOffline)) {
                    windowDLMessageUpdateFail.message = a === 4 ? settingQML.mtUpdateFailInvalid
                                                                : a === settingQML.deviceErrorOffline
                                                                  ? settingQML.msDeviceOffline
                                                                  : settingQML.mtUpdateFail
                    windowDLMessageUpdateFail.visible = true
                }
                if (mfBaseScreen.isDeviceDL)
                    windowDLMessageUpdateFail.visible = false
            }
            function onProjectPropertiesChanged() {
                settingQML.projectName = settingQML.projectTitle(appController.ProjectPropertiesRunning.projectname)
            }
            function onProcessSuccess(idScreenCapt, codeSuccess) {
                var text = ""
                if ((idScreenCapt === settingQML.idProject || idScreenCapt === settingQML.idModelProfilesMenu
                     || idScreenCapt === settingQML.idDeviceListmenu) && codeSuccess === settingQML.fileExportSuccess)
                    text = settingQML.exportSuccessText(idScreenCapt)
                if (text === "")
                    return
                var box = boxes.open(messageDialogBS, mfBaseScreen, settingQML.ttDoneMsg, text, null, null)
                box.objectName = "doneBox"
            }
            // A found receiver left out of Unsynced Devices: told once per unit.
            function onFoundDeviceLeftOut(strIpAddress, strModelBand, nChannels, nReceivers) {
                var message = settingQML.msFoundDeviceLeftOut.arg(strModelBand).arg(strIpAddress)
                                      .arg(nChannels).arg(nReceivers)
                var box = boxes.open(messageDialogBS, mfBaseScreen, settingQML.ttWarning, message, null, null)
                box.objectName = "leftOutBox"
                box.dialogWidth = 520 * widthScale
            }
            // More units answered than discovery takes: told once.
            function onFoundDevicesLimitReached(limit) {
                var box = boxes.open(messageDialogBS, mfBaseScreen, settingQML.ttWarning,
                                     settingQML.msFoundDevicesLimit.arg(limit), null, null)
                box.objectName = "foundLimitBox"
                box.dialogWidth = 520 * widthScale
            }
            function onErrorFromFileManager(idScreenCapt, codeError) {
                var text = ""
                if (idScreenCapt === settingQML.idProject || idScreenCapt === settingQML.idModelProfilesMenu
                        || idScreenCapt === settingQML.idDeviceListmenu) {
                    if (codeError === settingQML.fileErrorData)
                        text = settingQML.msWrongDataImport
                    else if (codeError === settingQML.fileErrorOpen)
                        text = settingQML.msCantOpenFile
                    else if (codeError === settingQML.fileErrorEmpty)
                        text = settingQML.msDataEmpty
                }
                if (text === "")
                    return
                // A project that could not be read leaves the open one, and its name, as they were.
                recBaseScreen.showFileError(text)
            }
            // A project of more units than the program takes: not opened, the open one stays.
            function onProjectHoldsTooManyUnits(units) {
                recBaseScreen.showFileError(settingQML.msProjectTooManyUnits.arg(units)
                                                .arg(appController.maxNUMBEROFDEVICE()))
            }
            function onProjectFileNotSaved(fileName, failure, systemText) {
                var why = failure === settingQML.writeFailedDiskFull ? settingQML.msWriteDiskFull
                        : failure === settingQML.writeFailedNoPermission ? settingQML.msWriteNoPermission
                        : failure === settingQML.writeFailedNotAFile ? settingQML.msWriteNotAFile
                        : systemText
                recBaseScreen.showFileError(settingQML.msProjectNotSaved.arg(fileName) + (why !== "" ? "\n" + why : ""))
            }
            // Alert lines no longer reach the alert log file: told once, with its folder.
            function onAlertLogNotWritten(folder) {
                var box = boxes.open(messageDialogBS, mfBaseScreen, settingQML.ttWarning,
                                     settingQML.msAlertLogNotWritten.arg(folder), null, null)
                box.objectName = "alertLogNotWrittenBox"
                box.dialogWidth = 520 * widthScale
            }
            function onProjectValuesDropped(details) {
                // A line per unit: wider than a plain error (it grows taller by itself).
                var box = recBaseScreen.showFileError(settingQML.msValuesDropped + "\n" + details)
                box.dialogWidth = widthScale * 520
            }
        }

        CustomTabView {
            id: tab
            objectName: "tab"
            anchors.fill: parent
            currentIndex: appController.checkOnlyMonitor() ? 2 : 0
        }

        Component {
            id: confirmDialogBS
            DLConfirm {}
        }

        Component {
            id: messageDialogBS
            DLMessage {}
        }
    }

    // ---- Title bar ----
    // The logo and the names in the upper row, the menu headers (menuBar)
    // lying over the lower row; on macOS only the strip behind the headers.
    // The window buttons are drawn here and dragging the bar moves the window
    // (titleDragArea), on every platform but macOS.
    KitTitleBar {
        id: titleBar
        objectName: "titleBar"

        readonly property real centreX: mfBaseScreen.x + titleBar.width / 2
        readonly property real centreY: mfBaseScreen.y + titleBar.height / 2

        property int currentScreenHeight: Screen.height
        property int currentScreenWidth: Screen.width
        property int currentScreenVirtualX: Screen.virtualX
        property int currentScreenVirtualY: Screen.virtualY
        property int currentScreenAvailableHeight: Screen.desktopAvailableHeight
        property int currentScreenAvailableHeightNew: appController.getCurrentScreenAvailableHeigth(centreX, centreY, currentScreenHeight)
        property int currentScreenAvailableWidthNew: appController.getCurrentScreenAvailableWidth(centreX, centreY, currentScreenWidth)
        property bool isMousePressing: false
        property int windowSizeChangeCount: 0
        property real startFirstSizeChangeTime: 0
        readonly property real _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER: 400

        // Reads the window's position at the call: a move may not have
        // reached the bindings of the centre point yet.
        function recalculate() {
            appController.recalculateScreenGeometry(mfBaseScreen.x + titleBar.width / 2,
                                                    mfBaseScreen.y + titleBar.height / 2)
        }

        // A screen-size change of the window's screen: apply the capped size,
        // unless the changes come so fast that they look like a resize loop,
        // in which case the window is rescued to the desktop origin.
        function screenSizeChanged(apply) {
            var now = Date.now()
            if (startFirstSizeChangeTime === 0) {
                apply()
                startFirstSizeChangeTime = now
            } else if (now - startFirstSizeChangeTime > _RECUE_FROM_SIZE_CHANGE_LOCK_TIMER) {
                if (windowSizeChangeCount > 10) {
                    mfBaseScreen.x = 0
                    mfBaseScreen.y = 0
                    mfBaseScreen.height = Math.min(currentScreenHeight, 1000)
                    mfBaseScreen.width = Math.min(currentScreenWidth, 1280)
                } else {
                    apply()
                    startFirstSizeChangeTime = now
                }
                windowSizeChangeCount = 0
            } else {
                apply()
                windowSizeChangeCount = windowSizeChangeCount + 1
            }
            console.log("windowSizeChangeCount: " + windowSizeChangeCount)
        }

        anchors.top: parent.top
        x: 0
        width: parent.width
        height: isMacOS ? heightScale * 25 : heightScale * 50
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : KitTheme.barColor
        systemDrawsTitle: false
        // Square corners and a clear row: the logo, the project name and the
        // window buttons declared in the bar show beside the name.
        radiusAboveRow: false
        rowTop: heightScale * 5
        titleObjectName: "txtApplicationName"
        titleX: imgCompanyIcon.x * 2 + imgCompanyIcon.width
        titleAtTop: true
        txtHeaderTitle.text: "Spectrall"
        txtHeaderTitle.font.pixelSize: fontSizeProjectName
        txtHeaderTitle.visible: !isMacOS
        closable: !isMacOS
        squareCloseIcon: false
        closeObjectName: "btnCloseMainWindow"
        onCloseClicked: mfBaseScreen.onMainClosing()

        onCurrentScreenVirtualXChanged: recalculate()
        onCurrentScreenVirtualYChanged: recalculate()
        onCurrentScreenAvailableHeightChanged: {
            console.log("currentScreenAvailableHeight: " + currentScreenAvailableHeight)
            recalculate()
            mfBaseScreen.mainScreenChanged()
        }
        onCurrentScreenAvailableHeightNewChanged: {
            console.log("currentScreenAvailableHeightNew: " + currentScreenAvailableHeightNew)
            recalculate()
            mfBaseScreen.mainScreenChanged()
        }
        onCurrentScreenAvailableWidthNewChanged: {
            console.log("currentScreenAvailableWidthNew: " + currentScreenAvailableWidthNew)
            recalculate()
            mfBaseScreen.mainScreenChanged()
        }
        onCurrentScreenHeightChanged: {
            recalculate()
            console.log("currentScreenHeight: " + currentScreenHeight)
            if (!isMousePressing)
                screenSizeChanged(function () { mfBaseScreen.height = Math.min(currentScreenHeight, 1000) })
            mfBaseScreen.mainScreenChanged()
        }
        onCurrentScreenWidthChanged: {
            recalculate()
            console.log("currentScreenWidth: " + currentScreenWidth)
            if (!isMousePressing)
                screenSizeChanged(function () { mfBaseScreen.width = Math.min(currentScreenWidth, 1280) })
        }

        MouseArea {
            id: titleDragArea
            objectName: "titleDragArea"

            property var clickPos
            property int startScreenHeight: 0
            property int startScreenWidth: 0
            // True while the window system moves the window itself.
            property bool systemMove: false

            anchors.fill: parent
            enabled: !isMacOS

            onPressed: {
                // The window system moves the window where it can (Wayland
                // ignores positions a client sets); elsewhere we move it.
                systemMove = mfBaseScreen.startSystemMove()
                if (systemMove)
                    return
                titleBar.recalculate()
                startScreenHeight = appController.getHeightOfSelectedScreen()
                startScreenWidth = appController.getWidthOfSelectedScreen()
                console.log("title bar pressed, screen height: " + startScreenHeight)
                titleBar.isMousePressing = true
                clickPos = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: {
                if (systemMove || !titleBar.isMousePressing)
                    return
                titleBar.recalculate()
                var dx = mouse.x - clickPos.x
                var dy = mouse.y - clickPos.y
                mfBaseScreen.x = mfBaseScreen.x + dx
                mfBaseScreen.y = mfBaseScreen.y + dy
            }
            onReleased: {
                if (systemMove) {
                    systemMove = false
                    return
                }
                titleBar.recalculate()
                var index = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
                titleBar.recalculate()
                var left = appController.getPosXOfSelectedScreen(index)
                var w = appController.getWidthOfSelectedScreen(index)
                var h = appController.getHeightOfSelectedScreen(index)
                if (index !== mfBaseScreen.currentScreenIndex)
                    mfBaseScreen.currentScreenIndex = index
                titleBar.isMousePressing = false
                console.log("title bar released, screen height at press: " + startScreenHeight + " now: " + h)
                if (startScreenHeight !== h) {
                    console.log("title bar released on a screen of another height")
                    mfBaseScreen.height = Math.min(h, 1000)
                }
                if (startScreenWidth !== w) {
                    mfBaseScreen.width = Math.min(w, 1280)
                    if (mfBaseScreen.x > left + w || mfBaseScreen.x + mfBaseScreen.width < left) {
                        console.log("title bar released beside the screen: centring")
                        mfBaseScreen.x = left + (w - mfBaseScreen.width) / 2
                    }
                }
            }
            onCanceled: {
                systemMove = false
                titleBar.isMousePressing = false
            }
        }

        KitPictureButton {
            id: btnMaximizeMainWindow
            objectName: "btnMaximizeMainWindow"
            accessibleName: qsTranslate("KitControls", "Maximize")
            source: "qrc:/resource/MaximizeIcon.png"
            fillMode: Image.PreserveAspectFit
            anchors.top: parent.top
            anchors.topMargin: heightScale * 5
            // Left of the close button.
            anchors.right: parent.right
            anchors.rightMargin: titleBar.closeArea.width + widthScale * 5
            visible: !isMacOS
            onClicked: {
                if (mfBaseScreen.isMaximized) {
                    mfBaseScreen.showNormal()
                    mfBaseScreen.width = mfBaseScreen.originalWidth
                    mfBaseScreen.height = mfBaseScreen.originalHeight
                } else {
                    console.log("maximise the main window")
                    mfBaseScreen.showMaximized()
                }
            }
        }

        KitPictureButton {
            id: btnMinimizeMainWindow
            objectName: "btnMinimizeMainWindow"
            accessibleName: qsTranslate("KitControls", "Minimize")
            source: "qrc:/resource/MinimizeIcon.png"
            fillMode: Image.PreserveAspectFit
            anchors.top: parent.top
            anchors.topMargin: heightScale * 5
            anchors.right: btnMaximizeMainWindow.left
            anchors.rightMargin: widthScale * 5
            visible: !isMacOS
            onClicked: {
                console.log("minimise the main window")
                // Windows loses a frameless window's task-bar entry on
                // minimise unless the frame is put back for the moment.
                if (Qt.platform.os === "windows") {
                    mfBaseScreen.flags = Qt.Window | Qt.CustomizeWindowHint | Qt.WindowMinMaxButtonsHint
                    mfBaseScreen.showMinimized()
                    mfBaseScreen.flags = Qt.FramelessWindowHint | Qt.Window | Qt.WindowMinimizeButtonHint
                            | Qt.WindowMaximizeButtonHint | Qt.WindowFullscreenButtonHint
                } else {
                    mfBaseScreen.showMinimized()
                }
            }
        }

        Image {
            id: imgCompanyIcon
            objectName: "imgCompanyIcon"
            source: "qrc:/resource/CompanyIcon.png"
            x: widthScale * 12
            anchors.top: parent.top
            anchors.topMargin: heightScale * 5
            height: titleBar.txtHeaderTitle.height
            width: height
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            visible: !isMacOS
        }

        KitLabel {
            id: txtZoneName
            objectName: "txtZoneName"
            text: settingQML.projectName
            x: titleBar.txtHeaderTitle.x + titleBar.txtHeaderTitle.width
            anchors.top: parent.top
            anchors.topMargin: heightScale * 5
            font.pixelSize: fontSizeProjectName
            visible: !isMacOS
        }
    }

    // ---- Menu bar holder ----
    Rectangle {
        id: menuBar
        objectName: "menuBar"
        x: 12 * widthScale
        y: isMacOS ? 0 : titleBar.height - menuBar.height - 5 * heightScale
        width: parent.width
        height: titleBar.txtHeaderTitle.height
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : KitTheme.barColor

        CustomMenuBar {
            id: customMenuBar
            objectName: "customMenuBar"
        }
    }

    // ---- Footer ----
    Rectangle {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        x: 0
        width: parent.width
        height: heightScale * 25
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].footer : KitTheme.tabBodyColor

        KitLabel {
            id: txtFooterHintText1
            objectName: "txtFooterHintText1"
            x: widthScale * 12
            height: footer.height
            font.pixelSize: largeFontSize
            text: ""
        }

        // The notice of a new version: a click opens the updates window,
        // the cross only puts the notice away.
        KitTextButton {
            id: isCheckVersion
            objectName: "isCheckVersion"
            readonly property Item isCheckVersionBtn: isCheckVersion.background
            visible: false
            anchors.right: parent.right
            anchors.rightMargin: widthScale * 5
            y: 0
            height: footer.height
            width: isCheckVersionIcon.width + isCheckVersionText.width + imgCloseButton.width
            borderColor: KitTheme.windowBorderColor
            Accessible.name: isCheckVersionText.text
            onClicked: {
                appController.handleAutoUpdateAppVersion()
                isCheckVersion.visible = false
                windowSpectrallUpdates.visible = true
            }

            Image {
                id: isCheckVersionIcon
                objectName: "isCheckVersionIcon"
                source: "qrc:/resource/AlertIcon_Selected.png"
                height: isCheckVersion.height / 2
                width: height
                fillMode: Image.PreserveAspectFit
                x: 0
                y: isCheckVersion.height / 2 - height / 2
            }

            KitLabel {
                id: isCheckVersionText
                objectName: "isCheckVersionText"
                text: qsTr(" Information The new version is ready to update.")
                font.pixelSize: largeFontSize
                height: isCheckVersion.height
                x: isCheckVersionIcon.x * 2 + isCheckVersionIcon.width
                y: 0
            }

            KitPictureButton {
                id: imgCloseButton
                objectName: "imgCloseButton"
                accessibleName: qsTranslate("KitControls", "Close")
                source: "qrc:/resource/CloseIcon.png"
                height: isCheckVersion.height * 0.5
                fillMode: Image.PreserveAspectFit
                x: isCheckVersionText.x + isCheckVersionText.width + 1
                y: isCheckVersion.height / 2 - height / 2
                onClicked: {
                    appController.handleAutoUpdateAppVersion()
                    isCheckVersion.visible = false
                }
            }
        }
    }

    // ---- Edge and corner resize handles ----
    // Each starts a resize by the window system where it can; elsewhere
    // (no window manager, offscreen) it resizes the window itself.
    Rectangle {
        id: topIndicatior
        objectName: "topIndicatior"
        color: "transparent"
        anchors.top: parent.top
        x: 0
        width: parent.width
        height: heightScale * 5

        ResizeHandleArea {
            handle: topIndicatior
            edges: Qt.TopEdge
            hoverCursor: Qt.SizeVerCursor
            vertical: -1
        }
    }

    Rectangle {
        id: bottomIndicatior
        objectName: "bottomIndicatior"
        color: "transparent"
        x: widthScale * 5
        anchors.bottom: parent.bottom
        width: parent.width - widthScale * 5
        height: heightScale * 5

        ResizeHandleArea {
            handle: bottomIndicatior
            edges: Qt.BottomEdge
            hoverCursor: Qt.SizeVerCursor
            vertical: 1
        }
    }

    Rectangle {
        id: rightIndicatior
        objectName: "rightIndicatior"
        color: "transparent"
        y: heightScale * 5
        anchors.right: parent.right
        width: widthScale * 5
        height: parent.height - heightScale * 5

        ResizeHandleArea {
            handle: rightIndicatior
            edges: Qt.RightEdge
            hoverCursor: Qt.SizeHorCursor
            horizontal: 1
        }
    }

    Rectangle {
        id: leftIndicatior
        objectName: "leftIndicatior"
        color: "transparent"
        anchors.left: parent.left
        y: 0
        width: widthScale * 5
        height: parent.height

        ResizeHandleArea {
            handle: leftIndicatior
            edges: Qt.LeftEdge
            hoverCursor: Qt.SizeHorCursor
            horizontal: -1
        }
    }

    Rectangle {
        id: bottomrightIndicatior
        objectName: "bottomrightIndicatior"
        color: "transparent"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: widthScale * 5
        height: heightScale * 5

        ResizeHandleArea {
            handle: bottomrightIndicatior
            edges: Qt.RightEdge | Qt.BottomEdge
            hoverCursor: Qt.SizeFDiagCursor
            vertical: 1
            horizontal: 1
        }
    }

    // ---- Busy box and lock layers ----
    Rectangle {
        id: waitingReportPDF
        objectName: "waitingReportPDF"
        visible: false
        anchors.centerIn: parent
        width: widthScale * 200
        height: baseButtonHeight * 4
        radius: heightScale * 5
        color: KitTheme.panelColor

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: baseButtonHeight * 2
            color: "transparent"

            Text {
                anchors.centerIn: parent
                text: qsTr("Processing...")
                color: KitTheme.baseTextColor
                font.pixelSize: normalFontSize
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: heightScale * 30
            width: parent.width
            height: baseButtonHeight
            color: "transparent"

            Controls1.BusyIndicator {
                anchors.fill: parent
                running: true
            }
        }

        Connections {
            target: appController
            function onPrintPDFReportFinished(bResult) {
                console.log("onPrintPDFReportFinished")
                waitingReportPDF.visible = false
            }
            // A project being opened or saved.
            function onProjectFileBusyChanged() { waitingReportPDF.visible = appController.projectFileBusy }
        }
    }

    Rectangle {
        id: waitingReportPDFLockedScreen
        objectName: "waitingReportPDFLockedScreen"
        color: "transparent"
        anchors.fill: parent
        visible: waitingReportPDF.visible

        MouseArea {
            anchors.fill: parent
            onClicked: console.log("lock screen")
        }
    }

    Rectangle {
        id: modalLockLayer
        objectName: "modalLockLayer"
        color: "transparent"
        anchors.fill: parent
        visible: isShowModalWindow !== 0

        onVisibleChanged: {
            console.log("lock onVisibleChanged")
            console.log("Now, lock screens:" + visible)
        }

        MouseArea {
            id: modalLockArea
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: modalLockArea.visible
            // The user reaches for the locked window: the dialog that locks
            // it comes back to the front with the keyboard.
            onPressed: giveKeysToFrontDialog()
            onClicked: console.log("lock onClicked")
            onDoubleClicked: console.log("lock onDoubleClicked")
        }
    }

    // While a dialog locks the window, the keyboard the window gets (a click
    // on it, the window manager's choice) goes back to the dialog in front,
    // which the window manager keeps above it.
    function giveKeysToFrontDialog() {
        if (isShowModalWindow === 0)
            return
        var front = SharedContext.frontModalWindow()
        if (front) {
            front.raise()
            front.requestActivate()
        }
    }

    Connections {
        target: mfBaseScreen.contentItem
        function onActiveFocusChanged() {
            if (mfBaseScreen.contentItem.activeFocus && isShowModalWindow !== 0)
                Qt.callLater(giveKeysToFrontDialog)
        }
    }

    // ---- Confirmation component, boxes and dialog hosts ----
    // Every dialog lives in a hidden top-level window of its own, created
    // with the main window and only shown and hidden afterwards. A dialog
    // that keeps nothing up to date while hidden is built inside its window
    // on the first opening (HostContent); the others are built with the
    // main window, since they follow the controller's signals while hidden
    // (project and mode changes). The walk test, the project properties,
    // the frequency plan, the RF scan, the TV channels, the inclusions, the
    // exclusions, Add Unit and the updates are built on their first opening
    // too: until then their hosts do what the dialogs did outside
    // themselves, or keep what the dialog would have heard. A host whose
    // content has a closing step arms isCheckOnClosing on every showing and
    // hiding: a close request of the window system (Alt+F4, the task bar, the
    // title bar on macOS) is then refused and handed to the content, which
    // asks about unsaved work, clears the flag and closes the host itself.
    // The hosts are grouped in documents of their own; each name below was
    // an id of this window and stays readable under it.
    MainProjectBoxes { id: projectBoxes }
    property alias baseConfirmDialog: projectBoxes.baseConfirmDialog
    property alias windowDLMessageBusy: projectBoxes.windowDLMessageBusy
    property alias windowDLMessageUpdateFail: projectBoxes.windowDLMessageUpdateFail
    property alias windowConfirmSaveWhenNewProject: projectBoxes.windowConfirmSaveWhenNewProject
    property alias windowConfirmSaveProject: projectBoxes.windowConfirmSaveProject
    property alias cusImportProjectConfirm: projectBoxes.cusImportProjectConfirm

    MainDeviceDialogs { id: deviceDialogs }
    property alias windowUnmatchedDetectedDevice: deviceDialogs.windowUnmatchedDetectedDevice
    property alias idDLUnmatchedDetectedDevice: deviceDialogs.idDLUnmatchedDetectedDevice
    property alias windowAddUnit: deviceDialogs.windowAddUnit
    property alias recAddUnit: deviceDialogs.recAddUnit
    property alias windowMessage: deviceDialogs.windowMessage
    property alias deleteUnitMessage: deviceDialogs.deleteUnitMessage
    property alias windowTags: deviceDialogs.windowTags
    property alias windowColor: deviceDialogs.windowColor
    property alias colorWindowTags: deviceDialogs.colorWindowTags
    property alias windowAddChannel: deviceDialogs.windowAddChannel
    property alias acAddChannel: deviceDialogs.acAddChannel
    property alias windowDeviceSetting: deviceDialogs.windowDeviceSetting

    MainToolDialogs { id: toolDialogs }
    property alias frequencyPlanWindow: toolDialogs.frequencyPlanWindow
    property alias idFCFrequencyPlan: toolDialogs.idFCFrequencyPlan
    property alias windowInclusions: toolDialogs.windowInclusions
    property alias idInclusion: toolDialogs.idInclusion
    property alias windowExclusion: toolDialogs.windowExclusion
    property alias idFCExclusion: toolDialogs.idFCExclusion
    property alias userScanWindow: toolDialogs.userScanWindow
    property alias idFCUserScan: toolDialogs.idFCUserScan
    property alias windowTVChannelSetting: toolDialogs.windowTVChannelSetting
    property alias idFCTVChannelSetting: toolDialogs.idFCTVChannelSetting
    property alias selectRxWindow: toolDialogs.selectRxWindow
    property alias windowQuickCheck: toolDialogs.windowQuickCheck
    property alias windowCableLossCalculation: toolDialogs.windowCableLossCalculation
    property alias walkTestWindow: toolDialogs.walkTestWindow
    property alias idDLWalkTest: toolDialogs.idDLWalkTest

    MainSettingsDialogs { id: settingsDialogs }
    property alias windowDLWarningIndicator: settingsDialogs.windowDLWarningIndicator
    property alias windowDeviceProfiles: settingsDialogs.windowDeviceProfiles
    property alias windowSpectrallUpdates: settingsDialogs.windowSpectrallUpdates
    property alias idDLSpectrallUpdates: settingsDialogs.idDLSpectrallUpdates
    property alias windowAbout: settingsDialogs.windowAbout
    property alias windowPreferencesScreen: settingsDialogs.windowPreferencesScreen
    property alias windowProjectProperties: settingsDialogs.windowProjectProperties
    property alias idDLProjectProperties: settingsDialogs.idDLProjectProperties
    property alias windowMonitorSetting: settingsDialogs.windowMonitorSetting
    property alias windowLimitFunctionPassword: settingsDialogs.windowLimitFunctionPassword
}
