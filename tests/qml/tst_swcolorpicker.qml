import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The colour picker, driven by mouse: the add cell, the user slots, presets
// and the saturation/value square. The test case stands in for the main
// window and carries the names the picker takes from its scope.
// The test case is not visual: the items under test live in this visible root.
Item {
    id: root
    width: 300
    height: 540

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 12
    property int normalSmallFontSize: 11
    property color baseTextColor: "white"
    property real baseSmallButtonHeight: 20

    // The shared fake with the colour conversion of the controller.
    FakeAppController {
        id: appController
        function convertColor(h, s, v) {
            return _call("convertColor", arguments, Qt.hsva(h / 360, s / 255, v / 255, 1).toString())
        }
    }

    Item {
        id: host
        width: 270
        height: 505
    }

    Component {
        id: pickerComponent
        SWColorPicker { colorMain: "#fab44b" }
    }

    SignalSpy { id: closeSpy; signalName: "close" }

    property var picker: null

    readonly property var presetRow1: ["#d1c0a9", "#8654c6", "#54c659", "#c69b54", "#c654a0", "#c6bd54", "#5954c6"]

    // Chooses a preset colour, then stores it through the add cell.

    // Screen positions (x, y) within the square.

    SpectrallTestCase {
        id: tc
        name: "SWColorPicker"
        when: windowShown

        function init() {
            appController._reset()
            picker = createTemporaryObject(pickerComponent, host)
            verify(picker !== null)
            closeSpy.target = picker
            closeSpy.clear()
        }

        function part(name) {
            var item = findChild(picker, name)
            verify(item !== null, name)
            return item
        }

        function cell(row, column) {
            return part("rpRow0" + row).itemAt(column)
        }

        function sameColor(a, b) {
            return Qt.colorEqual(a, b)
        }

        function addPreset(i) {
            mouseClick(cell(1, i % 7))
            mouseClick(part("addColor"))
        }

        function test_startState() {
            verify(sameColor(picker.colorMain, "#fab44b"))
            compare(part("sl01").value, 78)
            compare(part("sl02").value, 78)
            compare(picker.rowChoosen, -1)
            compare(picker.columnChoosen, -1)
            compare(part("pointRec").visible, false)
            var add = part("addColor")
            compare(add.visible, true)
            var palette = part("colorSelect")
            compare(add.x, palette.x)
            compare(add.y, palette.y + 2 * (30 + 5))
            compare(part("okBtn").buttonText, "OK")
            // Unfilled user slots are drawn empty.
            verify(sameColor(cell(3, 0).color, "transparent"))
            compare(cell(3, 0).border.width, 0)
        }

        function test_addCell_data() {
            return [
                { tag: "first click fills row 3 column 0", clicks: 1, row: 3, column: 0, visible: true, addRow: 3, addColumn: 1 },
                { tag: "seventh click fills row 3", clicks: 7, row: 3, column: 6, visible: true, addRow: 4, addColumn: 0 },
                { tag: "eighth click stores into row 4 column 0", clicks: 8, row: 4, column: 0, visible: true, addRow: 4, addColumn: 1 },
                { tag: "thirteenth click", clicks: 13, row: 4, column: 5, visible: true, addRow: 4, addColumn: 6 },
                { tag: "fourteenth click removes the add cell", clicks: 14, row: 4, column: 6, visible: false }
            ]
        }

        function test_addCell(data) {
            for (var i = 0; i < data.clicks; ++i)
                addPreset(i)
            var expected = presetRow1[(data.clicks - 1) % 7]
            var list = data.row === 3 ? picker.userDefineColor01 : picker.userDefineColor02
            verify(sameColor(list[data.column], expected), "stored " + list[data.column])
            verify(sameColor(cell(data.row, data.column).color, expected), "shown " + cell(data.row, data.column).color)
            compare(picker.rowChoosen, data.row)
            compare(picker.columnChoosen, data.column)
            compare(cell(data.row, data.column).border.width, 2)
            var add = part("addColor")
            compare(add.visible, data.visible)
            if (data.visible) {
                var palette = part("colorSelect")
                compare(add.x, palette.x + data.addColumn * (30 + 7))
                compare(add.y, palette.y + (data.addRow - 1) * (30 + 5))
            } else {
                compare(picker.rowAddColor, -1)
                compare(picker.columnAddColor, -1)
            }
            // Every earlier slot keeps the colour it was given.
            for (var k = 0; k < data.clicks - 1; ++k) {
                var r = k < 7 ? 3 : 4
                verify(sameColor(cell(r, k % 7).color, presetRow1[k % 7]), "slot " + k)
                verify(sameColor((r === 3 ? picker.userDefineColor01 : picker.userDefineColor02)[k % 7],
                                 presetRow1[k % 7]), "stored slot " + k)
            }
        }

        function test_addCellDoesNotComeBack() {
            for (var i = 0; i < 14; ++i)
                addPreset(i)
            compare(part("addColor").visible, false)
            // A click where the add cell was selects the filled slot beneath.
            mouseClick(cell(4, 6))
            compare(picker.rowChoosen, 4)
            compare(part("addColor").visible, false)
        }

        function test_unfilledSlotIgnoresClicks() {
            mouseClick(cell(1, 2))
            mouseClick(cell(4, 3))
            compare(picker.rowChoosen, 1)
            compare(picker.columnChoosen, 2)
            verify(sameColor(picker.colorMain, presetRow1[2]))
        }

        function test_square_data() {
            return [
                { tag: "inside", x: 200, y: 55, s: 199, v: 200 },
                { tag: "top row gives value 255", x: 100, y: 0, s: 99, v: 255 },
                { tag: "bottom row gives value 0", x: 100, y: 255, s: 99, v: 0 },
                { tag: "left-most column gives saturation 0", x: 0, y: 128, s: 0, v: 127 }
            ]
        }

        function test_square(data) {
            var square = part("colorPicker")
            mouseClick(square, data.x, data.y)
            compare(appController._callsTo("convertColor"), [[78, data.s, data.v]])
            verify(sameColor(picker.colorMain, Qt.hsva(78 / 360, data.s / 255, data.v / 255, 1).toString()))
        }

        function test_squareRecoloursSelectedSlotButPresetKeepsIt() {
            mouseClick(part("addColor"))            // row 3 column 0 takes "#fab44b" and is selected
            verify(sameColor(cell(3, 0).color, "#fab44b"))
            mouseClick(part("colorPicker"), 200, 55)
            var chosen = picker.colorMain.toString()
            verify(!sameColor(chosen, "#fab44b"))
            verify(sameColor(cell(3, 0).color, chosen))
            verify(sameColor(picker.userDefineColor01[0], chosen))
            // A preset click moves the selection first: the user slot keeps its colour.
            mouseClick(cell(2, 1))
            verify(sameColor(picker.colorMain, "#8726db"))
            compare(picker.rowChoosen, 2)
            compare(picker.columnChoosen, 1)
            verify(sameColor(cell(3, 0).color, chosen))
            verify(sameColor(picker.userDefineColor01[0], chosen))
            // Choosing the user slot again brings its colour back.
            mouseClick(cell(3, 0))
            verify(sameColor(picker.colorMain, chosen))
        }

        function test_hueSlidersAreLinkedAndLeaveTheChoiceAlone() {
            part("sl02").value = 200
            compare(part("sl01").value, 200)
            verify(sameColor(part("rectMain").endColor, Qt.hsva(200 / 360, 1, 1, 1)))
            verify(sameColor(picker.colorMain, "#fab44b"))
            mouseClick(part("colorPicker"), 200, 55)
            compare(appController._callsTo("convertColor")[0][0], 200)
        }

        function test_markerStaysInsideTheSquare() {
            var square = part("colorPicker")
            var marker = part("pointRec")
            mouseMove(square, 120, 120)
            mouseMove(square, 128, 128)
            compare(marker.visible, true)
            mouseMove(square, 255, 0)
            verify(marker.x >= -4 && marker.x <= 247 && marker.y >= -4 && marker.y <= 247)
            mouseMove(square, 0, 255)
            verify(marker.x >= -4 && marker.x <= 247 && marker.y >= -4 && marker.y <= 247)
        }

        function test_okEmitsClose() {
            mouseClick(part("okBtn"))
            compare(closeSpy.count, 1)
        }

        function test_languageChangeRetitlesOk() {
            switchLanguage("japanese")
            compare(part("okBtn").buttonText, qsTranslate("SWColorPicker", "OK"))
            switchLanguage("english")
            compare(part("okBtn").buttonText, "OK")
        }
    }
}
