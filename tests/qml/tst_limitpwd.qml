import QtQuick 2.15
import QtTest 1.2
import "harness"

// The edit-lock prompt: the typed text goes to the controller's check only;
// a refusal shows the error box and locks the prompt until it is answered.
DialogsMain {
    name: "LimitFunctionPwd"

    property var host: null

    function init() {
        createMain()
        host = showHost(obj("windowLimitFunctionPassword"))
    }
    function cleanup() { destroyMain() }

    function typePassword(text) {
        var field = obj("txtInputPassword", host)
        mouseClick(field)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        return field
    }

    function test_openingEmptiesField() {
        typePassword("abc")
        host.visible = false
        appController._clearCalls()
        host.visible = true
        compare(obj("txtInputPassword", host).text, "")
        compare(appController._callsTo("getLimitFunctionPassword"), [])
        compare(obj("txtInputPWDHeaderTitle", host).text, "Input Password")
        compare(obj("lblInputPWDLabel", host).text, "Please input password")
    }

    // The request keeps a margin to the prompt's edges in either language:
    // the prompt widens for a long one and keeps its own width otherwise.
    function test_requestKeepsItsMargins_data() {
        return [
            { tag: "English", text: "Please input password", width: 200 },
            { tag: "Japanese", text: "パスワードを入力してください" }
        ]
    }

    function test_requestKeepsItsMargins(data) {
        var prompt = obj("dlLimitFunctionPwd", host)
        prompt.subInputPWDLabel = data.text
        var label = obj("lblInputPWDLabel", host)
        var box = obj("recInputPassword", host)
        waitForRendering(label)
        var left = label.mapToItem(box, (label.width - label.paintedWidth) / 2, 0).x
        var right = left + label.paintedWidth
        verify(left >= 10 && right <= box.width - 10,
               data.text + " from " + left + " to " + right + " in a prompt " + box.width + " wide")
        verify(box.width <= host.width, "the prompt inside its window")
        if (data.width !== undefined)
            compare(box.width, data.width)
    }

    function test_rightPassword() {
        appController.returns = { verifyEditLockPassword: true }
        typePassword("Ab12")
        appController._clearCalls()
        mouseClick(obj("okInputPWDBtn", host))
        compare(appController._callsTo("verifyEditLockPassword"), [["Ab12"]])
        verify(!host.visible)
        compare(appController._callsTo("switchToFullMode"), [])
    }

    function test_wrongPassword() {
        var field = typePassword("wrong")
        mouseClick(obj("okInputPWDBtn", host))
        compare(appController._callsTo("verifyEditLockPassword"), [["wrong"]])
        var box = obj("wrongPasswordBox", host)
        compare(box.title, "Error !")
        compare(box.message, "Your password is not correct")
        verify(!box.btnCancelVisible)
        verify(host.visible)
        verify(!field.enabled)
        verify(obj("lockOverlay", host).visible)
        // Nothing of the prompt reacts under the box.
        mouseClick(obj("cancelInputPWDBtn", host))
        verify(host.visible)
        mouseClick(obj("btnOK", box))
        verify(field.enabled)
        compare(field.text, "wrong")
        tryVerify(function () { return field.activeFocus }, 2000)
        compare(main.isShowModalWindow, 1)
    }

    function test_eightCharactersAtMost() {
        compare(typePassword("123456789").text, "12345678")
    }

    function test_enterDoesNotSubmit() {
        typePassword("abcd")
        keyClick(Qt.Key_Return)
        compare(appController._callsTo("verifyEditLockPassword"), [])
        verify(host.visible)
    }

    // The buttons' frames and captions under the names the prompt keeps.
    function test_buttonPartsKeepTheirNames() {
        var prompt = obj("dlLimitFunctionPwd", host)
        verify(prompt.bgOkInputPWDBtn === obj("okInputPWDBtn", host).background)
        verify(prompt.bgCancelInputPWDBtn === obj("cancelInputPWDBtn", host).background)
        verify(prompt.txtInputPWDOk === obj("txtInputPWDOk", host))
        verify(prompt.txtInputPWDCancel === obj("txtInputPWDCancel", host))
        compare(prompt.txtInputPWDOk.text, "OK")
        compare(prompt.txtInputPWDCancel.text, "Cancel")
    }

    function test_cancelAndCloseHide_data() {
        return [ { tag: "Cancel", button: "cancelInputPWDBtn" }, { tag: "close icon", button: "imgInputPWDCloseButton" } ]
    }

    function test_cancelAndCloseHide(data) {
        typePassword("abcd")
        mouseClick(obj(data.button, host))
        verify(!host.visible)
        compare(appController._callsTo("verifyEditLockPassword"), [])
        host.visible = true
        compare(obj("txtInputPassword", host).text, "")
    }
}
