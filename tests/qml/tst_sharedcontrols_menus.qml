import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The menu bar's pieces on their own: a header over a menu with two entries
// around a separator, one of them with a submenu.
Item {
    id: root
    width: 500
    height: 400

    property real widthScale: 1
    property real heightScale: 1
    property int fontSizeHeaderMenu: 12
    property color baseTextColor: "#ffffff"

    Component {
        id: barComponent
        Item {
            property alias header: header
            property alias menu: menu
            property alias first: first
            property alias second: second
            property alias separator: separator
            property alias subMenu: subMenu
            width: 500
            height: 400

            CustomMenuHeader {
                id: header
                width: 60
                height: 25
                title: "File"
                menu: menu
            }

            CustomMenu {
                id: menu
                anchorItem: header
                dropY: 25
                CustomMenuItem { id: first; objectName: "first"; textNew: "New"; indexMenuItem: 1; currentIndexOfMenu: menu.currentIndexPlus; onClickedEntry: menu.close() }
                CustomMenuSeparator { id: separator; objectName: "separator" }
                CustomMenuItem { id: second; objectName: "second"; textNew: "Import"; indexMenuItem: 2; currentIndexOfMenu: menu.currentIndexPlus; ownSubMenu: subMenu; imgSubVisible: true }
            }

            CustomMenu {
                id: subMenu
                anchorItem: second
                dropX: second.width
                CustomMenuItem { textNew: "Device list"; indexMenuItem: 1; currentIndexOfMenu: subMenu.currentIndexPlus }
            }
        }
    }

    SignalSpy { id: entrySpy; signalName: "clickedEntry" }

    SpectrallTestCase {
        name: "SharedControlsMenus"
        when: windowShown

        function makeBar() {
            var bar = createTemporaryObject(barComponent, root)
            entrySpy.target = bar.first
            entrySpy.clear()
            return bar
        }

        function openByHeader(bar) {
            mouseClick(bar.header)
            tryVerify(function () { return bar.menu.opened })
        }

        function test_header_switched_off_in_limit_mode() {
            var bar = makeBar()
            bar.header.offInLimitMode = true
            bar.header.isLimitMode = true
            mouseClick(bar.header)
            wait(50)
            verify(!bar.menu.visible)
            compare(findChild(bar.header, "txtTitle").opacity, 0.3)
            bar.header.isLimitMode = false
            openByHeader(bar)
            bar.menu.close()
        }

        function test_entry_highlight_follows_pointer() {
            var bar = makeBar()
            openByHeader(bar)
            compare(bar.menu.currentIndexPlus, -1)
            mouseMove(bar.first, 20, bar.first.height / 2)
            compare(bar.menu.currentIndexPlus, 1)
            compare(String(findChild(bar.first, "recBackground").color), String(bar.first.recHoverColor))
            compare(String(findChild(bar.second, "recBackground").color), String(bar.second.recBaseColor))
            mouseMove(bar.second, 20, bar.second.height / 2)
            compare(String(findChild(bar.first, "recBackground").color), String(bar.first.recBaseColor))
            tryVerify(function () { return bar.subMenu.opened }, 2000, "the highlighted entry opens its submenu")
            mouseMove(bar.first, 20, bar.first.height / 2)
            tryVerify(function () { return !bar.subMenu.visible }, 2000, "another entry closes it")
            bar.menu.close()
        }

        function test_entry_click() {
            var bar = makeBar()
            openByHeader(bar)
            mouseClick(bar.first)
            compare(entrySpy.count, 1)
            tryVerify(function () { return !bar.menu.visible }, 2000, "the handler closes the menu")
            openByHeader(bar)
            bar.first.enabled = false
            mouseClick(bar.first)
            compare(entrySpy.count, 1, "a disabled entry takes no click")
            verify(bar.menu.visible)
            bar.menu.close()
        }

        // The separator is no entry: a click on it leaves the menu open and
        // the highlight where it was.
        function test_separator_takes_no_click() {
            var bar = makeBar()
            openByHeader(bar)
            mouseMove(bar.first, 20, bar.first.height / 2)
            mouseMove(bar.separator, 20, bar.separator.height / 2)
            mouseClick(bar.separator)
            wait(50)
            verify(bar.menu.visible)
            compare(bar.menu.currentIndexPlus, 1)
            compare(entrySpy.count, 0)
            bar.menu.close()
        }

        function test_menu_opens_without_highlight() {
            var bar = makeBar()
            bar.menu.currentIndexPlus = 2
            bar.menu.open()
            tryVerify(function () { return bar.menu.opened })
            compare(bar.menu.currentIndexPlus, -1)
            bar.menu.close()
        }
    }
}
