import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test scope of the Monitor setting and Updates windows: the main window's
// names they read by bare name and stand-ins for their hosts that log what
// the documents do to them ("<host>.close", "<host>.isSave" ...).
// create() makes a document inside this scope, so these names resolve here.
Rectangle {
    id: scope
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 900
    height: 760
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: heightScale * 30
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property real windowMonitorSettingHeightDefault: heightScale * 700
    property int smallFontSize: heightScale * 8
    property int middleFontSize: heightScale * 9
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int boldFontSize: heightScale * 12
    property int largeFontSize: heightScale * 14
    property int ultraFontSize: heightScale * 20
    property color baseTextColor: "white"
    property bool isMacOS: false
    property real macOSTitleBarHeight: heightScale * 22
    property int isShowModalWindow: 0
    // The main window moved to another screen.
    signal mainScreenChanged()

    readonly property Setting settingQML: SharedContext.setting

    property QtObject windowSpectrallUpdates: QtObject {
        objectName: "windowSpectrallUpdates"
        property real x: 0
        property real y: 0
        property bool visible: false
        property bool isCheckOnClosing: true
        function close() {
            appController._call("windowSpectrallUpdates.close", [], undefined)
            visible = false
        }
    }

    property QtObject windowMonitorSetting: QtObject {
        objectName: "windowMonitorSetting"
        property real x: 0
        property real y: 0
        property real width: 400
        property real height: 700
        property bool visible: false
        property bool isCheckOnClosing: true
        property bool isSave: false
        property bool isRevert: false
        property int currentPageId: 1
        property string bgUrl: ""
        property int typeDisplayBgImg: 0
        property bool orientation: true
        property int bgColor: 0
        onIsSaveChanged: appController._call("windowMonitorSetting.isSave", [isSave], undefined)
        onIsRevertChanged: appController._call("windowMonitorSetting.isRevert", [isRevert], undefined)
        function close() {
            appController._call("windowMonitorSetting.close", [], undefined)
            visible = false
        }
    }

    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }

    // Makes the document qml/<name>.qml with the given properties as a child of the scope.
    function create(name, properties) {
        var component = Qt.createComponent("qrc:/" + name + ".qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return null
        }
        return component.createObject(scope, properties || {})
    }
}
