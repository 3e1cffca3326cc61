import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's drop-down: a click opens the list right under the field, a click
// on a row reports the entry, Escape or a click outside closes the list, a
// disabled field does not open, and the list is as high as its entries or as
// many as it may show.
Item {
    id: root
    width: 400
    height: 400

    property real widthScale: 1
    property real heightScale: 1
    property real normalFontSize: 10
    property real baseSmallButtonHeight: 20
    property color baseTextColor: "white"

    Component {
        id: dropDownComponent
        KitDropDown {
            x: 20
            y: 20
            width: 150
            text: "Short"
            textObjectName: "txtChosen"
            menuObjectName: "menuChoices"
            listObjectName: "lvChoices"
            entryName: "choiceRow"
            entryAreaName: "maChoice"
            model: ["Short", "Long", "Very long", "Custom"]
        }
    }

    SignalSpy { id: pickedSpy; signalName: "picked" }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "KitDropDown"
        when: windowShown

        function make(props) {
            var dropDown = createTemporaryObject(dropDownComponent, root, props || {})
            verify(dropDown !== null)
            pickedSpy.target = dropDown
            clickedSpy.target = dropDown
            pickedSpy.clear()
            clickedSpy.clear()
            waitForRendering(dropDown)
            return dropDown
        }

        function openList(dropDown) {
            mouseClick(dropDown)
            tryVerify(function () { return dropDown.opened }, 5000)
            return findChild(dropDown, "menuChoices")
        }

        function row(dropDown, index) {
            var found = null
            tryVerify(function () {
                found = findChild(findChild(dropDown, "lvChoices"), "choiceRow" + index)
                return found !== null && found.visible
            }, 5000)
            return found
        }

        function test_open() {
            var dropDown = make()
            var menu = openList(dropDown)
            compare(menu.objectName, "menuChoices")
            var list = findChild(dropDown, "lvChoices")
            var corner = list.mapToItem(root, 0, 0)
            compare(corner.x, dropDown.x)
            compare(corner.y, dropDown.y + dropDown.height)
            compare(list.width, dropDown.width)
            compare(clickedSpy.count, 1)
            compare(findChild(dropDown, "txtChosen").text, "Short")
            compare(dropDown.Accessible.name, "Short")
        }

        // The row under the pointer turns blue-grey; a click on it reports
        // its index and entry, by the entry itself or by its textRole.
        function test_pick_data() {
            return [
                { tag: "plain entries", index: 2, role: "", model: ["Short", "Long", "Very long"],
                  shown: "Very long" },
                { tag: "by text role", index: 1, role: "name",
                  model: [{ name: "RG58", k: 1 }, { name: "RG8", k: 2 }], shown: "RG8" }
            ]
        }

        function test_pick(data) {
            var dropDown = make({ model: data.model, textRole: data.role })
            openList(dropDown)
            var entry = row(dropDown, data.index)
            mouseMove(entry, 5, 5)
            compare(Qt.colorEqual(entry.color, "#7da7b2"), true)
            compare(Qt.colorEqual(row(dropDown, 0).color, "#ffffff"), data.index !== 0)
            mouseClick(findChild(entry, "maChoice"))
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], data.index)
            compare(dropDown.entryText(pickedSpy.signalArguments[0][1]), data.shown)
            compare(entry.children[0].text, data.shown)
            // The owner closes the list.
            verify(dropDown.opened)
            dropDown.close()
            tryVerify(function () { return !dropDown.opened }, 5000)
        }

        function test_closeOutside_data() {
            return [
                { tag: "Escape", escape: true },
                { tag: "click outside", escape: false }
            ]
        }

        function test_closeOutside(data) {
            var dropDown = make()
            openList(dropDown)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 390, 390)
            tryVerify(function () { return !dropDown.opened }, 5000)
            compare(pickedSpy.count, 0)
        }

        // Disabled: no click; an owner that opens the list itself hears the
        // click and the list stays shut until it does.
        function test_clickWithoutOpening_data() {
            return [
                { tag: "disabled", enabled: false, opensOnClick: true, clicks: 0 },
                { tag: "the owner opens", enabled: true, opensOnClick: false, clicks: 1 }
            ]
        }

        function test_clickWithoutOpening(data) {
            var dropDown = make({ enabled: data.enabled, opensOnClick: data.opensOnClick })
            mouseClick(dropDown)
            wait(50)
            verify(!dropDown.opened)
            compare(clickedSpy.count, data.clicks)
        }

        // The list is as high as all its entries, or as the number it may
        // show; the scroll bar is there only where asked for.
        function test_listHeight_data() {
            return [
                { tag: "all", visible: 0, height: 80 },
                { tag: "at most three", visible: 3, height: 60 },
                { tag: "at most five of four", visible: 5, height: 80 }
            ]
        }

        function test_listHeight(data) {
            var dropDown = make({ visibleEntries: data.visible })
            openList(dropDown)
            var list = findChild(dropDown, "lvChoices")
            compare(list.height, data.height)
            compare(dropDown.menu.height, data.height)
        }
    }
}
