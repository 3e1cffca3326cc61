import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Shell 1.0

// The shared Setting and the main window as SharedContext holds them: a
// document finds them wherever it is made, even inside an object whose own
// settingQML and mfBaseScreen are others; the documents made with a main
// window find it at their first evaluation, wherever they stand in it; a
// main window handed over after another one starts from a Setting of its own.
SpectrallTestCase {
    id: testCase
    name: "SharedContext"
    when: windowShown

    Component {
        id: windowComponent
        Item {
            id: window
            // The main window of the documents made with it, handed over before
            // any binding is evaluated.
            MainWindowEntry.isMainWindow: true
            property int isShowModalWindow: 0
            property bool isNaviWindow: false
            property int checkNaviWindowCount: 0
            function checkNaviWindow() { checkNaviWindowCount++ }
            Text { id: txtFooterHintText1 }
            property alias txtFooterHintText1: txtFooterHintText1
        }
    }

    // A main window whose documents note every main window their bindings
    // find, the first when they are first evaluated: before its other objects, after them and
    // deep inside them.
    Component {
        id: windowWithDocuments
        Item {
            id: window
            MainWindowEntry.isMainWindow: true
            property int isShowModalWindow: 0
            property alias before: before
            property alias after: after
            property alias deep: deep
            property alias modal: modal
            QtObject {
                id: before
                property var found: []
                readonly property bool noted: { found.push(SharedContext.mainWindow); return true }
            }
            CustomModalWindow { id: modal; width: 100; height: 50 }
            Item {
                Item {
                    QtObject {
                        id: deep
                        property var found: []
                        readonly property bool noted: { found.push(SharedContext.mainWindow); return true }
                    }
                }
            }
            QtObject {
                id: after
                property var found: []
                readonly property bool noted: { found.push(SharedContext.mainWindow); return true }
            }
        }
    }

    function test_documentsFindTheirWindowFirst_data() {
        return [
            { tag: "before the window's other objects", probe: "before" },
            { tag: "after them", probe: "after" },
            { tag: "deep inside them", probe: "deep" }
        ]
    }

    function test_documentsFindTheirWindowFirst(data) {
        // Another window first, so that a hand-over left out shows.
        var other = createTemporaryObject(windowComponent, testCase)
        compare(SharedContext.mainWindow, other)
        var window = createTemporaryObject(windowWithDocuments, testCase)
        compare(window[data.probe].found[0], window, "the main window found at the first evaluation")
        compare(SharedContext.mainWindow, window)
        window.modal.visible = true
        compare(window.isShowModalWindow, 1)
        compare(other.isShowModalWindow, 0)
    }

    // Documents with nothing around them that names the shared context.
    Component {
        id: alone
        Item {
            property alias button: button
            property alias modal: modal
            DLBoxButton { id: button; label: "OK" }
            CustomModalWindow { id: modal; width: 100; height: 50 }
        }
    }

    // The same documents inside an object that holds a settingQML and an
    // mfBaseScreen of its own, as a stand-in or a screen around them would.
    Component {
        id: insideOthers
        Item {
            property QtObject settingQML: QtObject {
                property color normalButtonBoderColor: "red"
                property real valueOfKeyEnter: -1
            }
            property QtObject mfBaseScreen: QtObject {
                property int isShowModalWindow: 0
                property real x: 0
                property real y: 0
                property real width: 100
            }
            property alias button: button
            property alias modal: modal
            DLBoxButton { id: button; label: "OK" }
            CustomModalWindow { id: modal; width: 100; height: 50 }
        }
    }

    function test_documentsFindTheSharedContext_data() {
        return [
            { tag: "alone", component: alone },
            { tag: "inside another settingQML and mfBaseScreen", component: insideOthers }
        ]
    }

    function test_documentsFindTheSharedContext(data) {
        var window = createTemporaryObject(windowComponent, testCase)
        compare(SharedContext.mainWindow, window)
        var host = createTemporaryObject(data.component, testCase)
        compare(host.button.border.color, SharedContext.setting.normalButtonBoderColor)
        host.modal.visible = true
        compare(window.isShowModalWindow, 1)
        host.modal.visible = false
        compare(window.isShowModalWindow, 0)
        if (host.mfBaseScreen)
            compare(host.mfBaseScreen.isShowModalWindow, 0)
    }

    function test_handOver_data() {
        return [
            { tag: "the first window keeps the Setting it found", again: false },
            { tag: "the same window handed over again changes nothing", again: true }
        ]
    }

    function test_handOver(data) {
        var first = createTemporaryObject(windowComponent, testCase)
        var setting = SharedContext.setting
        setting.projectName = " - Kept"
        if (data.again)
            SharedContext.handOver(first)
        compare(SharedContext.setting, setting)
        compare(SharedContext.mainWindow, first)

        // A second main window: a Setting of its own, in its first state,
        // whose footer hints go to that window.
        var second = createTemporaryObject(windowComponent, testCase)
        compare(SharedContext.mainWindow, second)
        verify(SharedContext.setting !== setting)
        compare(SharedContext.setting.projectName, " - New Project")
        SharedContext.setting.setNaviWindow("  A hint  ")
        compare(second.isNaviWindow, true)
        compare(second.txtFooterHintText1.text, "A hint")
        compare(first.isNaviWindow, false)
        SharedContext.setting.naviDefault = "Default"
        SharedContext.setting.setNaviddefault()
        compare(second.isNaviWindow, false)
        compare(second.checkNaviWindowCount, 1)
        compare(second.txtFooterHintText1.text, "Default")
    }
}
