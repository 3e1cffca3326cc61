import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the TV Channel Setting window:
// the names the document reads by bare name (scales, heights, fonts,
// colours, the modal count, idCountry, settingQML and its footer hint) and
// the host windowTVChannelSetting, 360 wide. The document fills an item as
// large as its host, at the scene's origin.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    property alias txtFooterHintText1: txtFooterHintText1

    width: 360
    height: 650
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
    property int macOSTitleBarHeight: 22 * heightScale
    property int isShowModalWindow: 0
    property int idCountry: 2
    property bool isNaviWindow: false

    function checkNaviWindow() { }

    readonly property Setting settingQML: SharedContext.setting
    property CoordinationDialogsHost windowTVChannelSetting: CoordinationDialogsHost {
        objectName: "windowTVChannelSetting"
        width: 360
        height: idFCTVChannelSetting.windowHeight
    }
    property alias tvSetting: idFCTVChannelSetting

    Text {
        id: txtFooterHintText1
        visible: false
    }

    Item {
        width: windowTVChannelSetting.width
        height: windowTVChannelSetting.height

        FCTVChannelSetting {
            id: idFCTVChannelSetting
            objectName: "idFCTVChannelSetting"
            width: parent.width
            height: parent.height
        }
    }
}
