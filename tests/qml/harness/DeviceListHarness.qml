import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test and screenshot stand-in for the main window around the Device List
// tab: the names the tab reads by bare name (sizes, fonts, modes, the modal
// count, settingQML, the dialog hosts as logging StubHost objects, the tab
// view's tabDevice) and the tab itself, 1280 x 800.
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
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property real baseButtonHeight: heightScale * 30
    property real baseSmallButtonHeight: heightScale * 25
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int largeFontSize: heightScale * 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int macOSTitleBarHeight: heightScale * 22
    property int isShowModalWindow: 0
    property bool lockUnmatchedDetected: true
    // The open link question; the main window keeps Unsynced Devices beside it.
    property var linkQuestion: null
    function keepUnsyncedBesideLinkQuestion() {}
    property bool isDropMatchUnit: false
    property int propertyEdit: -1
    // Of the tab view that holds the tab.
    property bool isLimitMode: false
    property bool isOnlyMonitor: false
    // The footer's hint state, written by settingQML.
    property bool isNaviWindow: false

    property alias tab: tabLoader.item
    // A window document of the tab's area shown beside the tab (its host's
    // content), loaded here so that it sees the same names.
    property alias sideSource: sideLoader.source
    property alias side: sideLoader.item
    property alias txtFooterHintText1: txtFooterHintText1

    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }
    function checkNaviWindow() {}
    function raise() { appController._call("mfBaseScreen.raise", [], undefined) }
    function requestActivate() { appController._call("mfBaseScreen.requestActivate", [], undefined) }
    function showDeviceListTab() {
        appController._call("mfBaseScreen.showDeviceListTab", [], undefined)
        settingQML.currentTabSelect = 0
    }

    readonly property Setting settingQML: SharedContext.setting
    property Component messageDialogBS: Component { DLMessage {} }

    property StubHost windowMessage: StubHost {
        objectName: "windowMessage"
        property real x: 0
        property real y: 0
    }
    property StubHost windowDeviceSetting: StubHost {
        objectName: "windowDeviceSetting"
        property string deviceSettingIDArray: ""
    }
    property StubHost windowAddUnit: StubHost {
        objectName: "windowAddUnit"
        function stopAddUnit() { appController._call("windowAddUnit.stopAddUnit", [], undefined) }
    }
    property StubHost windowTags: StubHost {
        objectName: "windowTags"
        property real x: 0
        property real y: 0
        // As the real host: the Tags window decides its height.
        property real height: side && side.windowHeight !== undefined ? side.windowHeight : 450
    }
    property StubHost windowUnmatchedDetectedDevice: StubHost {
        objectName: "windowUnmatchedDetectedDevice"
        // The geometry the unsynced devices window moves, folds and resizes.
        property real x: 0
        property real y: 0
        // No larger than the screen, as the real host clamps it
        // (screenshots.sh --fit renders on a smaller screen).
        property real width: screenshotFit ? Math.min(settingQML.unmatchedDetectedDeviceWidth,
                                                      screenshotStage.screenArea().width)
                                           : settingQML.unmatchedDetectedDeviceWidth
        property real height: screenshotFit ? Math.min(settingQML.unmatchedDetectedDeviceHeight,
                                                       screenshotStage.screenArea().height)
                                            : settingQML.unmatchedDetectedDeviceHeight
    }

    Item {
        id: tabDevice
        objectName: "tabDevice"
        signal closeTab()
        anchors.fill: parent

        Loader {
            id: tabLoader
            anchors.fill: parent
            source: "qrc:/MFDeviceListTab.qml"
        }
    }

    Loader {
        id: sideLoader
        objectName: "sideLoader"
        // On a screen smaller than the window (screenshots.sh --fit) the
        // window stands in the screen's corner, no larger than the screen,
        // as the real hosts clamp it.
        x: screenshotFit ? 0 : 100
        y: screenshotFit ? 0 : 100
        width: item ? (screenshotFit ? Math.min(item.implicitWidth, mfBaseScreen.width) : item.implicitWidth) : 0
        height: item ? (screenshotFit ? Math.min(item.implicitHeight, mfBaseScreen.height) : item.implicitHeight) : 0
        z: 10
    }

    Text {
        id: txtFooterHintText1
        visible: false
    }
}
