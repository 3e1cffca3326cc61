import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The Add TX Power popup of the Device Profiles editor: opening and the
// modal count, the input rule, OK with and without the intermod flag, the
// close icon, dragging within the editor and the refused close request.
Item {
    id: root
    width: 1360
    height: 850

    ProfilesTestCase {
        name: "ProfilesTxPower"

        function popup() { return find("menuAddTXPower") }

        function openPopup() {
            remember(1, 0, 0)
            open()
            verify(find("addTXPower").enabled)
            clickName("btnAddTXPower")
            verify(popup().visible)
        }

        function type(text) {
            var input = find("ftInputTXPower")
            input.forceActiveFocus()
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_open_counts_modal_layer() {
            openPopup()
            verify(ed.isShowingDlg)
            compare(scene.isShowModalWindow, 1)
            compare(find("imgIntermodSourceMenu").source, Qt.resolvedUrl("qrc:/resource/UncheckBoxIcon.png"))
            clickName("imgAddTXPowerClose")
            verify(!popup().visible)
            verify(!ed.isShowingDlg)
            compare(scene.isShowModalWindow, 0)
            compare(appController._callsTo("addTxPower"), [])
        }

        function test_open_refused_while_a_box_is_open() {
            remember(1, 0, 0)
            open()
            ed.isShowingDlg = true
            clickName("btnAddTXPower")
            verify(!popup().visible)
            compare(scene.isShowModalWindow, 0)
        }

        function test_input_rule_data() {
            return [
                { tag: "0", typed: "0", shown: "" },
                { tag: "01", typed: "01", shown: "1" },
                { tag: "1001", typed: "1001", shown: "100" },
                { tag: "2.5", typed: "2.5", shown: "25" },
                { tag: "-3", typed: "-3", shown: "3" },
                { tag: "12a", typed: "12a", shown: "12" },
                { tag: "1", typed: "1", shown: "1" },
                { tag: "999", typed: "999", shown: "999" },
                { tag: "1000", typed: "1000", shown: "1000" }
            ]
        }

        function test_input_rule(data) {
            openPopup()
            type(data.typed)
            compare(find("ftInputTXPower").text, data.shown)
        }

        function test_ok_data() {
            return [
                { tag: "unchecked", typed: "250", clicks: 0, args: [["250", false]] },
                { tag: "checked", typed: "250", clicks: 1, args: [["250", true]] },
                { tag: "checked then unchecked", typed: "250", clicks: 2, args: [["250", false]] },
                { tag: "empty", typed: "", clicks: 0, args: [] }
            ]
        }

        function test_ok(data) {
            openPopup()
            ed.dataChanged = false
            type(data.typed)
            for (var i = 0; i < data.clicks; ++i)
                clickName("imgIntermodSourceMenu")
            clickName("btnOKAddTXPower")
            compare(appController._callsTo("addTxPower"), data.args)
            compare(ed.dataChanged, data.args.length > 0 || data.clicks > 0)
            verify(!popup().visible)
            verify(!ed.isShowingDlg)
            compare(scene.isShowModalWindow, 0)
            if (data.args.length > 0)
                compare(find("lvTXPower").count, 1)
        }

        function test_reopen_is_empty_at_dragged_place() {
            openPopup()
            var title = find("maAddTXPowerTitle")
            var start = Qt.point(popup().x, popup().y)
            mouseDrag(title, 30, 10, -40, 25)
            verify(popup().x !== start.x || popup().y !== start.y)
            var moved = Qt.point(popup().x, popup().y)
            type("12")
            clickName("imgIntermodSourceMenu")
            clickName("imgAddTXPowerClose")
            clickName("btnAddTXPower")
            compare(find("ftInputTXPower").text, "")
            compare(find("imgIntermodSourceMenu").source, Qt.resolvedUrl("qrc:/resource/UncheckBoxIcon.png"))
            compare([popup().x, popup().y], [moved.x, moved.y])
        }

        function test_drag_stops_flush_data() {
            return [
                { tag: "left", dx: -2000, dy: 0, edge: "left" },
                { tag: "right", dx: 2000, dy: 0, edge: "right" },
                { tag: "top", dx: 0, dy: -2000, edge: "top" },
                { tag: "bottom", dx: 0, dy: 2000, edge: "bottom" }
            ]
        }

        function test_drag_stops_flush(data) {
            openPopup()
            ed.dragAddTxPower(data.dx, data.dy)
            var p = popup()
            if (data.edge === "left")
                compare(p.x, ed.x)
            else if (data.edge === "right")
                compare(p.x + p.width, ed.x + ed.width)
            else if (data.edge === "top")
                compare(p.y, ed.y)
            else
                compare(p.y + p.height, ed.y + ed.height)
        }

        function test_close_request_refused_while_popup_open() {
            openPopup()
            ed.onClosing()
            verify(host.visible)
            verify(popup().visible)
            compare(scene.isShowModalWindow, 1)
        }

        function test_popup_usable_above_lock_layer() {
            openPopup()
            scene.isShowModalWindow = 2
            verify(find("recLockScreen").visible)
            type("40")
            clickName("btnOKAddTXPower")
            compare(appController._callsTo("addTxPower"), [["40", false]])
        }
    }
}
