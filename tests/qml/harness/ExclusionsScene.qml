import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the Exclusions window: the names
// the document reads by bare name (scales, heights, fonts, colours, the
// modal count, settingQML and its footer hint) and the host windowExclusion.
// The document fills an item as large as its host, at the scene's origin.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    property alias txtFooterHintText1: txtFooterHintText1

    width: 900
    height: 445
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
    property real windowExclusionHeightDefault: 445 * heightScale
    property bool isNaviWindow: false

    function checkNaviWindow() { }

    readonly property Setting settingQML: SharedContext.setting
    property CoordinationDialogsHost windowExclusion: CoordinationDialogsHost {
        objectName: "windowExclusion"
        width: 900
        height: 445
    }
    property alias exclusion: idFCExclusion

    Text {
        id: txtFooterHintText1
        visible: false
    }

    Item {
        width: windowExclusion.width
        height: windowExclusion.height

        FCExclusion {
            id: idFCExclusion
            objectName: "idFCExclusion"
            width: parent.width
            height: parent.height
        }
    }
}
