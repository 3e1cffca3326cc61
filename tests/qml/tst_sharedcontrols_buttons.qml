import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The round add/delete button of the list boxes and the channel header cell
// under a unit, driven by the mouse.
Item {
    id: root
    width: 400
    height: 200

    property real widthScale: 1
    property real heightScale: 1
    property int normalFontSize: 12
    property int normalSmallFontSize: 10
    property color baseTextColor: "#ffffff"
    // Names the channel header cell takes from the device list around it.
    property bool isDropMatchUnit: true
    property int propertyEdit: -1
    readonly property Setting settingQML: SharedContext.setting

    Component {
        id: roundComponent
        Item {
            property alias button: button
            property alias input: input
            width: 200
            height: 60
            TextInput { id: input; width: 100; height: 20; text: "12" }
            CustomRoundButton { id: button; x: 120; y: 10; buttonObjectName: "btnRound"; iconSource: "qrc:/resource/PlusIcon.png" }
        }
    }

    Component {
        id: headerComponent
        Row {
            property alias header: header
            y: 100
            width: 300
            height: 30
            CustomUnitListDetailHeader { id: header; width: 120; text: "Frequency"; idDevice: 7; buttonIndex: 2 }
        }
    }

    SignalSpy { id: activatedSpy; signalName: "activated" }
    SignalSpy { id: moveSpy; signalName: "seperatorMoved" }
    SignalSpy { id: sortSpy; signalName: "sortHeader" }

    SpectrallTestCase {
        name: "SharedControlsButtons"
        when: windowShown

        function init() {
            appController._reset()
            root.isDropMatchUnit = true
            root.propertyEdit = -1
            root.settingQML.selectingDeviceIndex = -1
            activatedSpy.clear()
            moveSpy.clear()
            sortSpy.clear()
        }

        function makeRound() {
            var holder = createTemporaryObject(roundComponent, root)
            activatedSpy.target = holder.button
            return holder
        }

        function makeHeader() {
            var holder = createTemporaryObject(headerComponent, root)
            moveSpy.target = holder.header
            sortSpy.target = holder.header
            return holder.header
        }

        // An edit in progress finishes (loses the focus) only when the button
        // takes the focus.
        function test_round_button_click_data() {
            return [
                { tag: "takes the focus", focusOnClick: true, enabled: true, activated: 1, inputKeepsFocus: false },
                { tag: "leaves the focus", focusOnClick: false, enabled: true, activated: 1, inputKeepsFocus: true },
                { tag: "disabled", focusOnClick: true, enabled: false, activated: 0, inputKeepsFocus: true }
            ]
        }

        function test_round_button_click(data) {
            var holder = makeRound()
            holder.button.focusOnClick = data.focusOnClick
            holder.button.enabled = data.enabled
            holder.input.forceActiveFocus()
            mouseClick(holder.button)
            compare(activatedSpy.count, data.activated)
            compare(holder.input.activeFocus, data.inputKeepsFocus)
        }

        function test_round_button_dims_while_disabled() {
            var holder = makeRound()
            compare(holder.button.opacity, 1)
            holder.button.enabled = false
            compare(holder.button.opacity, 0.3)
        }

        // Clicks alternate the direction, the first one descending; the
        // column type picks the controller's sort.
        function test_header_sort_data() {
            return [
                { tag: "device list", typeChannel: 0, slot: "sortChannelOfDeviceList", other: "sortChannelOfUnmatchedDeviceDetected" },
                { tag: "unmatched devices", typeChannel: 1, slot: "sortChannelOfUnmatchedDeviceDetected", other: "sortChannelOfDeviceList" }
            ]
        }

        function test_header_sort(data) {
            var header = makeHeader()
            header.typeChannel = data.typeChannel
            header.indexFather = 3
            mouseClick(header, 20, header.height / 2)
            mouseClick(header, 20, header.height / 2)
            mouseClick(header, 20, header.height / 2)
            compare(appController._callsTo(data.slot), [[7, 2, false], [7, 2, true], [7, 2, false]])
            compare(appController._callsTo(data.other), [])
            compare(sortSpy.count, 3)
            // Only a click in the device list chooses the unit and ends a drop match.
            compare(root.isDropMatchUnit, data.typeChannel !== 0)
            compare(root.settingQML.selectingDeviceIndex, data.typeChannel === 0 ? 3 : -1)
        }

        function test_header_click_during_edit_data() {
            return [
                { tag: "name edit", edit: 1, sorts: 0 },
                { tag: "value edit", edit: 2, sorts: 0 },
                { tag: "no edit", edit: -1, sorts: 1 },
                { tag: "another code", edit: 0, sorts: 1 }
            ]
        }

        // A click that ends a cell edit does not sort; either way the edit mark clears.
        function test_header_click_during_edit(data) {
            var header = makeHeader()
            root.propertyEdit = data.edit
            mouseClick(header, 20, header.height / 2)
            compare(appController._callsTo("sortChannelOfDeviceList").length, data.sorts)
            compare(root.propertyEdit, -1)
        }

        function test_header_without_column_does_not_sort() {
            var header = makeHeader()
            header.buttonIndex = -1
            mouseClick(header, 20, header.height / 2)
            compare(appController._callsTo("sortChannelOfDeviceList"), [])
            compare(header.sorted, 0)
        }

        function test_header_sort_request() {
            var header = makeHeader()
            header.needSort = 1
            compare(appController._callsTo("sortChannelOfDeviceList"), [[7, 2, false]])
            header.needSort = -1
            compare(appController._callsTo("sortChannelOfDeviceList").length, 1, "the reset asks for nothing")
            compare(sortSpy.count, 0)
        }

        function test_header_grip_drag() {
            var header = makeHeader()
            var grip = findChild(header, "grip")
            mousePress(grip, 2, grip.height / 2)
            mouseMove(grip, 32, grip.height / 2)
            mouseRelease(grip, 32, grip.height / 2)
            verify(moveSpy.count >= 1)
            compare(moveSpy.signalArguments[moveSpy.count - 1][0], 30)
            compare(appController._callsTo("sortChannelOfDeviceList"), [], "a drag does not sort")
            header.resizable = false
            verify(!findChild(header, "separator").visible)
        }
    }
}
