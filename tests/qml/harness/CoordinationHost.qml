import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test host of the Frequency Coordination tab: the main window's names the
// tab reads by bare name (scales, sizes, fonts, the modal count, settingQML,
// the dialog hosts as StubHost objects, the shared colour picker) and the
// tab itself, filling a 1280 x 800 window.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    property alias txtFooterHintText1: txtFooterHintText1

    width: 1280
    height: 800
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseSmallButtonHeight: heightScale * 25
    property real baseSmallRowHeight: heightScale * 25
    property real baseRowHeight: heightScale * 30
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int largeFontSize: heightScale * 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int isShowModalWindow: 0
    property bool isNaviWindow: false

    property alias tab: recTab
    property alias colorWindowTags: colorWindowTags
    readonly property Setting settingQML: SharedContext.setting

    property StubHost windowTVChannelSetting: StubHost { objectName: "windowTVChannelSetting" }
    property StubHost windowExclusion: StubHost { objectName: "windowExclusion" }
    property StubHost windowInclusions: StubHost { objectName: "windowInclusions" }
    property StubHost userScanWindow: StubHost { objectName: "userScanWindow" }
    property StubHost windowQuickCheck: StubHost { objectName: "windowQuickCheck" }
    property StubHost frequencyPlanWindow: StubHost {
        objectName: "frequencyPlanWindow"
        // The geometry the Frequency Plan window places its host by.
        property real x: 0
        property real y: 0
        property real width: 800
        property real height: 700
        indexUse: 0
        onIndexUseChanged: appController._call("frequencyPlanWindow.indexUse", [indexUse], undefined)
    }
    property StubHost windowColor: StubHost { objectName: "windowColor" }
    property StubHost windowTags: StubHost { objectName: "windowTags" }
    property StubHost windowAddUnit: StubHost { objectName: "windowAddUnit" }
    property StubHost windowAddChannel: StubHost { objectName: "windowAddChannel" }

    property real fontSizeTagAndOr: heightScale * 12.8
    property real fontSizeHeaderChannelTab: widthScale * 12.8

    function checkNaviWindow() {}
    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }

    // The footer's hint line.
    Text {
        id: txtFooterHintText1
        objectName: "txtFooterHintText1"
        visible: false
    }

    // Hidden, as inside the main window's colour window.
    SWColorPicker {
        id: colorWindowTags
        objectName: "colorWindowTags"
        visible: false
        colorMain: "#fab44b"
    }

    MFFrequencyCoordinationTab {
        id: recTab
        anchors.fill: parent
    }

    // The Frequency Plan window the tool strip opens, made when a test asks
    // for it (withPlanWindow), over the tab.
    property bool withPlanWindow: false
    readonly property Item planWindow: planLoader.item
    Loader {
        id: planLoader
        active: withPlanWindow
        width: 800
        height: 700
        z: 10
        sourceComponent: FCFrequencyPlan { anchors.fill: parent }
    }
}
