import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the two Inclusions windows: the
// names the documents read by bare name, the hosts windowInclusions and
// windowAddUnit_Inclusions, and the two instances idInclusion and
// idAddDevice_Inclusion, each filling an item as large as its host and
// declaring parentWindow; on close() a host closes unless it guards its
// closing.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    property alias txtFooterHintText1: txtFooterHintText1

    width: 700
    height: 504
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseRowHeight: 30 * heightScale
    property real baseSmallRowHeight: 25 * heightScale
    property real baseButtonHeight: 30 * heightScale
    property real baseSmallButtonHeight: 25 * heightScale
    property int normalFontSize: 11 * heightScale
    property int normalSmallFontSize: 10 * heightScale
    property int largeFontSize: 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int isShowModalWindow: 0
    property real windowInclusionHeightDefault: 435
    property bool isNaviWindow: false

    function checkNaviWindow() { }

    readonly property Setting settingQML: SharedContext.setting
    property CoordinationDialogsHost windowInclusions: CoordinationDialogsHost {
        objectName: "windowInclusions"
        width: 700
        height: 504
    }
    property CoordinationDialogsHost windowAddUnit_Inclusions: CoordinationDialogsHost {
        objectName: "windowAddUnit_Inclusions"
        width: 700
        height: 504
        onVisibleChanged: idAddDevice_Inclusion.isFromOpenAddDevice = visible
    }
    property alias inclusion: idInclusion
    property alias addDeviceInclusion: idAddDevice_Inclusion

    Text {
        id: txtFooterHintText1
        visible: false
    }

    Item {
        width: windowInclusions.width
        height: windowInclusions.height

        FCInclusion {
            id: idInclusion
            objectName: "idInclusion"
            property var parentWindow: windowInclusions
            width: parent.width
            height: parent.height
            onClose: {
                if (!windowInclusions.isCheckOnClosing)
                    windowInclusions.close()
            }
        }
    }

    Item {
        width: windowAddUnit_Inclusions.width
        height: windowAddUnit_Inclusions.height

        FCInclusion {
            id: idAddDevice_Inclusion
            objectName: "idAddDevice_Inclusion"
            property var parentWindow: windowAddUnit_Inclusions
            width: parent.width
            height: parent.height
            onClose: {
                if (!windowAddUnit_Inclusions.isCheckOnClosing)
                    windowAddUnit_Inclusions.close()
            }
        }
    }
}
