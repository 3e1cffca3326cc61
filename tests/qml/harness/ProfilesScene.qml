import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the two Device Profiles editors:
// the names the document reads by bare name (scales, heights, fonts, colours,
// the modal count, settingQML) and both hosts, windowDeviceProfiles (from the
// menu) and windowAddUnit_DeviceProfiles (from Add Unit), each holding its
// own instance, side by side.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 1360
    height: 850
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseRowHeight: 30 * heightScale
    property real baseSmallRowHeight: 25 * heightScale
    property real baseButtonHeight: 30 * heightScale
    property real baseSmallButtonHeight: 25 * heightScale
    property int normalFontSize: 11 * heightScale
    property int boldFontSize: 12 * heightScale
    property int normalSmallFontSize: 10 * heightScale
    property int largeFontSize: 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int macOSTitleBarHeight: 22 * heightScale
    property int isShowModalWindow: 0

    property bool isNaviWindow: false

    signal mainScreenChanged()

    function checkNaviWindow() { }

    readonly property Setting settingQML: SharedContext.setting
    // Each host takes its editor's size, as the program's do.
    property ProfilesHost windowDeviceProfiles: ProfilesHost {
        objectName: "windowDeviceProfiles"
        width: idDLDeviceProfiles.windowWidth
        height: idDLDeviceProfiles.windowHeight
    }
    property ProfilesHost windowAddUnit_DeviceProfiles: ProfilesHost {
        objectName: "windowAddUnit_DeviceProfiles"
        width: idAddUnitDeviceProfiles.windowWidth
        height: idAddUnitDeviceProfiles.windowHeight
    }
    property alias menuEditor: idDLDeviceProfiles
    property alias addUnitEditor: idAddUnitDeviceProfiles

    onMainScreenChanged: {
        idDLDeviceProfiles.updateWindowsSize(false)
        idAddUnitDeviceProfiles.updateWindowsSize(false)
    }

    Item {
        width: windowDeviceProfiles.width
        height: windowDeviceProfiles.height

        DLDeviceProfiles {
            id: idDLDeviceProfiles
            objectName: "idDLDeviceProfiles"
            property var parentWindow: windowDeviceProfiles
            isOpenFromMenu: true
            width: parent.width
            height: parent.height
            onClose: {
                if (!windowDeviceProfiles.isCheckOnClosing)
                    windowDeviceProfiles.visible = false
            }
        }
    }

    Item {
        x: 680
        width: windowAddUnit_DeviceProfiles.width
        height: windowAddUnit_DeviceProfiles.height

        DLDeviceProfiles {
            id: idAddUnitDeviceProfiles
            objectName: "idAddUnitDeviceProfiles"
            property var parentWindow: windowAddUnit_DeviceProfiles
            visible: windowAddUnit_DeviceProfiles.visible
            width: parent.width
            height: parent.height
            onClose: {
                if (!windowAddUnit_DeviceProfiles.isCheckOnClosing)
                    windowAddUnit_DeviceProfiles.visible = false
            }
        }
    }
}
