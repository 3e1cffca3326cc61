import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

Item {
    // The main window's names the help frame and the tab view read.
    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: 30
    property color baseTextColor: "white"
    property int normalFontSize: 11

    // The About window inside the real main window.
    DialogsMain {
        name: "About"

        function init() {
            createMain()
            appController.returns = { getAppVer: "0.96.0" }
            appController.languageChanged()
            showHost(obj("windowAbout"))
        }
        function cleanup() { destroyMain() }

        function test_texts() {
            compare(obj("txtHeaderTitle", obj("windowAbout")).text, "About")
            compare(obj("txtProductName").text, "Spectrall")
            compare(obj("txtAppVersion").text, "Version 0.96.0")
            verify(obj("txtCopyRight").text.length > 0)
        }

        function test_rollUpAndDown() {
            var host = obj("windowAbout")
            var bar = obj("titleBar", host)
            mouseClick(obj("imgAboutMinimizeButton"))
            compare(host.height, bar.height)
            compare(bar.height, 33)
            verify(!obj("recAboutContent").visible)
            compare(String(obj("imgAboutMinimizeButton").source), "qrc:/resource/Double_Down.png")
            mouseClick(obj("imgAboutMinimizeButton"))
            compare(host.height, 324)
            verify(obj("recAboutContent").visible)
        }

        function test_closeHides() {
            var host = obj("windowAbout")
            // Another About content exists elsewhere in the main window: take this host's.
            mouseClick(obj("imgAboutCloseButton", host))
            verify(!host.visible)
            compare(main.isShowModalWindow, 0)
        }

        // Where the window system does not move it, the window follows the
        // pointer's offset from the press point.
        function test_dragMovesWindow() {
            var host = obj("windowAbout")
            var area = obj("dragArea", host)
            var x0 = host.x, y0 = host.y
            mousePress(area, 100, 10)
            mouseMove(area, 130, 25)
            mouseRelease(area, 130, 25)
            compare(host.x, x0 + 30)
            compare(host.y, y0 + 15)
        }
    }

    // The help frame and the preferences tab view, hosted by stand-ins.
    SpectrallTestCase {
        id: helpCase
        name: "HelpAndPreferencesTabs"
        when: windowShown

        QtObject {
            id: windowPreferencesScreen
            property real width: 710
        }

        Window {
            id: helpWindow
            width: 300
            height: 200
            DLHelp {
                id: help
                anchors.fill: parent
                hostWindow: helpWindow
            }
        }

        Window {
            id: lonelyWindow
            width: 300
            height: 200
            DLHelp {
                id: lonelyHelp
                anchors.fill: parent
            }
        }

        Window {
            id: tabsWindow
            width: 710
            height: 500
            CustomTabViewPreferencesScreen {
                id: tabs
                anchors.fill: parent
            }
        }

        function findIn(root, name) { return find(root, name) }

        function showWindow(w) {
            w.visible = true
            w.requestActivate()
            tryVerify(function () { return w.contentItem.width === w.width }, 2000)
        }

        function test_helpCloseAndDrag() {
            showWindow(helpWindow)
            compare(findIn(help, "txtHeaderTitle").text, "Help")
            var area = findIn(help, "dragArea")
            var x0 = helpWindow.x
            mousePress(area, 50, 10)
            mouseMove(area, 70, 10)
            mouseRelease(area, 70, 10)
            compare(helpWindow.x, x0 + 20)
            mouseClick(findIn(help, "imgHelpCloseButton"))
            verify(!helpWindow.visible)
        }

        // Without a window to act on, the frame does nothing, quietly.
        function test_helpWithoutHost() {
            showWindow(lonelyWindow)
            var area = findIn(lonelyHelp, "dragArea")
            mousePress(area, 50, 10)
            mouseMove(area, 70, 10)
            mouseRelease(area, 70, 10)
            mouseClick(findIn(lonelyHelp, "imgHelpCloseButton"))
            verify(lonelyWindow.visible)
            lonelyWindow.visible = false
        }

        function test_tabView() {
            showWindow(tabsWindow)
            compare(tabs.currentIndex, 0)
            compare(tabs.count, 4)
            compare([0, 1, 2, 3].map(function (i) { return tabs.getTab(i).title }),
                    ["General", "Frequency Coordination", "Monitor", "Update"])
            switchLanguage("japanese")
            compare(tabs.getTab(0).title, qsTranslate("CustomTabViewPreferencesScreen", "General"))
            switchLanguage("english")
            compare(tabs.mA, "General")
            tabsWindow.visible = false
        }
    }
}
