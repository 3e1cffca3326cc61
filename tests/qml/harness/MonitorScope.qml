import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// Test stand-in for what the Monitor tab's documents read by bare name from
// the main window and the main tab view: sizes and fonts, the modal count,
// the window's visibility (3 = minimised, writable here), the alert window
// functions, the limited mode, settingQML, the confirmation component and
// the dialog hosts as StubHost objects (the monitor settings host with its
// isSave/isRevert flags). make() creates a document inside this scope.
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
    property int smallFontSize: 8 * heightScale
    property int middleFontSize: 9 * heightScale
    property int normalSmallFontSize: 10 * heightScale
    property int normalFontSize: 11 * heightScale
    property int boldFontSize: 12 * heightScale
    property int largeFontSize: 14 * heightScale
    property real baseButtonHeight: 30 * heightScale
    property real baseSmallButtonHeight: 25 * heightScale
    property real baseRowHeight: 30 * heightScale
    property real baseSmallRowHeight: 25 * heightScale
    property bool isMacOS: false
    property real macOSTitleBarHeight: 22 * heightScale
    property color baseTextColor: "white"
    property int isShowModalWindow: 0
    property int visibility: 2
    property bool isLimitMode: appController.checkLimitMode()
    property bool isNaviWindow: false
    property alias footerHint: txtFooterHintText1

    function checkNaviWindow() {
    }

    function closeModalWindow() {
        isShowModalWindow = isShowModalWindow > 0 ? isShowModalWindow - 1 : 0
    }
    function showPopupWarning() {
        appController._call("showPopupWarning", [], undefined)
        windowDLWarningIndicator.visible = true
    }
    function hiddenPopupWarning() {
        appController._call("hiddenPopupWarning", [], undefined)
        windowDLWarningIndicator.visible = false
    }

    readonly property Setting settingQML: SharedContext.setting
    property Component baseConfirmDialog: Component { DLConfirm {} }

    property StubHost windowMonitorSetting: StubHost {
        objectName: "windowMonitorSetting"
        property bool isSave: false
        property bool isRevert: false
        property int currentPageId: 0
    }
    property StubHost windowDLWarningIndicator: StubHost { objectName: "windowDLWarningIndicator" }
    property StubHost windowColor: StubHost { objectName: "windowColor" }
    property StubHost windowTags: StubHost { objectName: "windowTags" }
    property StubHost windowAddChannel: StubHost {
        objectName: "windowAddChannel"
        property int currentPage: 0
    }
    property StubHost windowPreferencesScreen: StubHost { objectName: "windowPreferencesScreen" }
    property QtObject colorWindowTags: QtObject {
        property color colorMain: "#fab44b"
        property int registerWindow: 0
    }

    property alias container: container

    // By objectName, through items, popups and other objects below root.
    function find(root, name) {
        var seen = []
        function visit(o) {
            if (!o || seen.indexOf(o) >= 0)
                return null
            seen.push(o)
            if (o.objectName === name)
                return o
            var lists = [o.data, o.children, o.resources]
            for (var l = 0; l < lists.length; ++l) {
                var list = lists[l]
                for (var i = 0; list && i < list.length; ++i) {
                    var found = visit(list[i])
                    if (found)
                        return found
                }
            }
            return o.contentItem ? visit(o.contentItem) : null
        }
        return visit(root)
    }

    function make(file, props) {
        var component = Qt.createComponent("qrc:/" + file)
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        return component.createObject(container, props || {})
    }

    Item {
        id: container
        anchors.fill: parent
    }

    // The footer's hint line.
    Text {
        id: txtFooterHintText1
        objectName: "txtFooterHintText1"
        visible: false
    }
}
