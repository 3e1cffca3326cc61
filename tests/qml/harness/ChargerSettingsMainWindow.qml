import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the charger settings dialog: the
// names the dialog reads by bare name (scales, fonts, the modal count,
// settingQML) and a stand-in for the host window windowDeviceSetting (its x,
// y, width, height, visible, isCheckOnClosing and deviceSettingIDArray),
// whose content area holds the dialog.
//
// open() does what the host does when it shows the charger dialog: it counts
// itself as one modal window, shows the dialog and calls loadPage() once more.
Item {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 1000
    height: 840

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 11
    property int largeFontSize: 14
    property color baseTextColor: "white"
    property real baseButtonHeight: 30
    property bool isMacOS: false
    property int macOSTitleBarHeight: 22
    property int isShowModalWindow: 0
    property int currentScreenIndex: 0
    property bool isDeviceDL: false

    property alias dialog: dlSettingForChargerDev
    property alias host: windowDeviceSetting

    readonly property Setting settingQML: SharedContext.setting

    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }

    function open() {
        windowDeviceSetting.visible = true
        windowDeviceSetting.isCheckOnClosing = isMacOS
        isShowModalWindow = isShowModalWindow + 1
        dlSettingForChargerDev.visible = true
        dlSettingForChargerDev.loadPage()
    }

    QtObject {
        id: windowDeviceSetting
        objectName: "windowDeviceSetting"

        property real x: screenshotFit ? 0 : 100
        property real y: screenshotFit ? 0 : 80
        // On a screen smaller than the window (screenshots.sh --fit) the
        // window stands as the program places it: in the screen's corner, no
        // larger than the screen.
        property real width: screenshotFit ? Math.min(1000, screenshotStage.screenArea().width) : 1000
        property real height: screenshotFit ? Math.min(840, screenshotStage.screenArea().height) : 840
        property bool visible: false
        property bool isCheckOnClosing: false
        property string deviceSettingIDArray: ""

        onVisibleChanged: {
            if (visible)
                return
            mfBaseScreen.closeModalWindow()
            dlSettingForChargerDev.visible = false
        }
    }

    Item {
        id: hostContent
        width: windowDeviceSetting.width
        height: windowDeviceSetting.height

        DLDeviceSettingCharger {
            id: dlSettingForChargerDev
            objectName: "dlSettingForChargerDev"
            width: windowDeviceSetting.width
            height: windowDeviceSetting.height
        }
    }
}
