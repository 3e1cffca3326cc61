import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window: the shared scope the tab view and the
// menu bar read by bare name (sizes, fonts, flags, the modal count,
// settingQML, the dialog hosts as StubHost objects, the report busy box and
// the confirmation component), laid out as the real window lays them: the
// tab view under a title strip, the menu-bar holder at the strip's foot.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 1280
    height: 800
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property int fontSizeHeaderMenu: 13
    property int fontSizeTittleTab: 14
    property int largeFontSize: 14
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property real baseSmallButtonHeight: heightScale * 25
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property real fontSizeTagAndOr: heightScale * 12.8
    property real fontSizeHeaderChannelTab: widthScale * 12.8
    property int visibility: 2
    property bool lockUnmatchedDetected: true
    // The open link question; the main window keeps Unsynced Devices beside it.
    property var linkQuestion: null
    function keepUnsyncedBesideLinkQuestion() {}
    property bool isDropMatchUnit: false
    // The footer hint the screens write through settingQML.
    property bool isNaviWindow: false
    property alias txtFooterHintText1: txtFooterHintText1
    function checkNaviWindow() {}
    property color baseTextColor: "white"
    property bool isMacOS: false
    // Read again on the mode signals, as the main window does.
    property int onlyMonitorReads: 0
    readonly property bool isOnlyMonitor: (onlyMonitorReads, appController.checkOnlyMonitor())
    property QtObject modeLink: Connections {
        target: appController
        function onPreferenceChanged() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshProjectWhenNewProject() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshOpenProjectChanged() { mfBaseScreen.onlyMonitorReads++ }
        function onRefreshSwitchToFullMode() { mfBaseScreen.onlyMonitorReads++ }
    }
    property int bgColor: windowMonitorSetting.bgColor
    property int isShowModalWindow: 0
    property bool isClose: false

    function showPopupWarning() {
        windowDLWarningIndicator.visible = true
    }
    function hiddenPopupWarning() {
        windowDLWarningIndicator.visible = false
    }

    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }
    // The window's own calls, logged as "main.<name>".
    function raise() { appController._call("main.raise", [], undefined) }
    function requestActivate() { appController._call("main.requestActivate", [], undefined) }
    function showNormal() { appController._call("main.showNormal", [], undefined); visibility = 2 }

    property alias tab: tab
    property alias menuBar: menuBar
    property alias titleBar: titleBar

    readonly property Setting settingQML: SharedContext.setting
    property Component baseConfirmDialog: Component { DLConfirm {} }

    property StubHost windowUnmatchedDetectedDevice: StubHost { objectName: "windowUnmatchedDetectedDevice" }
    property StubHost windowTags: StubHost { objectName: "windowTags" }
    property StubHost windowAddUnit: StubHost { objectName: "windowAddUnit" }
    property StubHost windowAddChannel: StubHost { objectName: "windowAddChannel" }
    property StubHost windowMessage: StubHost { objectName: "windowMessage" }
    property StubHost windowDeviceProfiles: StubHost { objectName: "windowDeviceProfiles" }
    property StubHost windowDeviceSetting: StubHost { objectName: "windowDeviceSetting" }
    property StubHost frequencyPlanWindow: StubHost { objectName: "frequencyPlanWindow" }
    property StubHost windowInclusions: StubHost { objectName: "windowInclusions" }
    property StubHost windowExclusion: StubHost { objectName: "windowExclusion" }
    property StubHost userScanWindow: StubHost { objectName: "userScanWindow" }
    property StubHost windowTVChannelSetting: StubHost { objectName: "windowTVChannelSetting" }
    property StubHost selectRxWindow: StubHost { objectName: "selectRxWindow" }
    property StubHost windowColor: StubHost { objectName: "windowColor" }
    property StubHost windowQuickCheck: StubHost { objectName: "windowQuickCheck" }
    property StubHost windowCableLossCalculation: StubHost { objectName: "windowCableLossCalculation" }
    property StubHost walkTestWindow: StubHost { objectName: "walkTestWindow" }
    property StubHost windowProjectProperties: StubHost { objectName: "windowProjectProperties" }
    property StubHost windowMonitorSetting: StubHost { objectName: "windowMonitorSetting" }
    property StubHost windowPreferencesScreen: StubHost { objectName: "windowPreferencesScreen" }
    property StubHost windowSpectrallUpdates: StubHost { objectName: "windowSpectrallUpdates" }
    property StubHost windowAbout: StubHost { objectName: "windowAbout" }
    property StubHost windowLimitFunctionPassword: StubHost { objectName: "windowLimitFunctionPassword" }
    property StubHost windowConfirmSaveWhenNewProject: StubHost { objectName: "windowConfirmSaveWhenNewProject" }
    property StubHost windowConfirmSaveProject: StubHost { objectName: "windowConfirmSaveProject" }
    property StubHost windowDLWarningIndicator: StubHost { objectName: "windowDLWarningIndicator" }
    property StubHost waitingReportPDF: StubHost { objectName: "waitingReportPDF" }
    // The shared colour picker of windowColor.
    property SWColorPicker colorWindowTags: SWColorPicker { visible: false }

    Rectangle {
        id: recBaseScreen
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : "#212c33"

        CustomTabView {
            id: tab
            objectName: "tab"
            anchors.fill: parent
            currentIndex: appController.checkOnlyMonitor() ? 2 : 0
        }
    }

    Text {
        id: txtFooterHintText1
        visible: false
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: 60 * heightScale
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : "#212c33"

        Text {
            id: txtApplicationName
            x: 12 * widthScale
            y: 5 * heightScale
            text: "Spectrall" + settingQML.projectName
            color: baseTextColor
            font.pixelSize: 20
        }
    }

    Rectangle {
        id: menuBar
        x: 12 * widthScale
        y: isMacOS ? 0 : titleBar.height - menuBar.height - 5 * heightScale
        width: parent.width
        height: txtApplicationName.height
        color: mfBaseScreen.isOnlyMonitor ? settingQML.backGroundColor[mfBaseScreen.bgColor].menu : "#212c33"

        CustomMenuBar {
            id: customMenuBar
            objectName: "customMenuBar"
        }
    }
}
