import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for the main window around the Frequency Plan window: the
// names the document reads by bare name (scales, row and button heights,
// fonts, colours, the modal count, settingQML and its footer hint), the host
// frequencyPlanWindow and a logging windowAddUnit. The document fills an
// item as large as its host, at the scene's origin.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    property alias txtFooterHintText1: txtFooterHintText1

    width: 800
    height: 700
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseRowHeight: 30 * heightScale
    property real baseSmallRowHeight: 25 * heightScale
    property real baseButtonHeight: 30 * heightScale
    property real baseSmallButtonHeight: 25 * heightScale
    property int normalFontSize: 11 * heightScale
    property int largeFontSize: 14
    property color baseTextColor: "white"
    property bool isMacOS: false
    property int macOSTitleBarHeight: 22 * heightScale
    property int isShowModalWindow: 0
    property bool isNaviWindow: false

    function checkNaviWindow() { }
    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }

    readonly property Setting settingQML: SharedContext.setting
    property CoordinationDialogsHost frequencyPlanWindow: CoordinationDialogsHost {
        objectName: "frequencyPlanWindow"
        width: idFCFrequencyPlan.windowWidth
        height: idFCFrequencyPlan.windowHeight
    }
    property QtObject windowAddUnit: QtObject {
        function stopAddUnit() { appController._call("windowAddUnit.stopAddUnit", [], undefined) }
    }
    property alias plan: idFCFrequencyPlan
    property alias footerHint: txtFooterHintText1

    Text {
        id: txtFooterHintText1
        objectName: "txtFooterHintText1"
        visible: false
    }

    Item {
        id: hostContent
        width: frequencyPlanWindow.width
        height: frequencyPlanWindow.height

        FCFrequencyPlan {
            id: idFCFrequencyPlan
            objectName: "idFCFrequencyPlan"
            width: parent.width
            height: parent.height
        }
    }
}
