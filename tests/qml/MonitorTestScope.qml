import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test scope of the monitor tiles and panels: the main window's names that
// they read by bare name (scale factors, base sizes, fonts, the text colour,
// settingQML) and a stand-in for the monitor-settings host with its bgColor.
// create() makes a document inside this scope, so these names resolve here.
Rectangle {
    id: monitorTestScope
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 900
    height: 700
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: heightScale * 30
    property real baseSmallButtonHeight: heightScale * 25
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property int smallFontSize: heightScale * 8
    property int middleFontSize: heightScale * 9
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int boldFontSize: heightScale * 12
    property int largeFontSize: heightScale * 14
    property color baseTextColor: "white"

    readonly property Setting settingQML: SharedContext.setting
    property QtObject windowMonitorSetting: QtObject {
        objectName: "windowMonitorSetting"
        property int bgColor: 0
    }

    // The main window's modal count and confirmation dialog, the tab views'
    // mode flags, the colour picker's host and the footer hint, for the
    // online view.
    property int isShowModalWindow: 0
    property bool isLimitMode: false
    property bool isOnlyMonitor: false
    property var confirmDialogs: []
    property Component baseConfirmDialog: Component {
        QtObject {
            property string title: ""
            property string message: ""
            property bool visible: false
            signal accepted()
            signal rejected()
            Component.onCompleted: monitorTestScope.confirmDialogs.push(this)
        }
    }
    property QtObject windowColor: QtObject {
        objectName: "windowColor"
        property bool visible: false
        function raise() { appController._call("windowColor.raise", [], undefined) }
        function requestActivate() { appController._call("windowColor.requestActivate", [], undefined) }
    }
    property QtObject colorWindowTags: QtObject {
        property color colorMain: "white"
        property int registerWindow: 0
    }
    property QtObject txtFooterHintText1: QtObject { property string text: "" }
    property bool isNaviWindow: false
    function checkNaviWindow() {}

    // The Alert window's host and the platform flag of the main window.
    property bool isMacOS: false
    property QtObject windowDLWarningIndicator: QtObject {
        objectName: "windowDLWarningIndicator"
        property real x: 0
        property real y: 0
        property bool visible: false
        property bool isCheckOnClosing: true
    }

    // The Preferences window's host.
    property real macOSTitleBarHeight: heightScale * 22
    property QtObject windowPreferencesScreen: QtObject {
        objectName: "windowPreferencesScreen"
        property real x: 0
        property real y: 0
        property real width: 700
        property real height: 600
        property real defaultHeight: 600
        property bool visible: false
        property bool isCheckOnClosing: true
        function close() {
            appController._call("windowPreferencesScreen.close", [], undefined)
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
        return component.createObject(monitorTestScope, properties || {})
    }
}
