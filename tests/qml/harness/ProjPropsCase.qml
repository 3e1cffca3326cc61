import QtQuick 2.15
import QtTest 1.2

// Helpers of the Project Properties tests: a fresh scope and dialog for every
// case, objects by objectName, opening through the host, typing.
SpectrallTestCase {
    id: projPropsCase
    when: windowShown
    visible: true
    width: 760
    height: 760

    property alias scope: theScope
    property var dialog: null

    ProjPropsScope { id: theScope }

    function child(name, root) {
        var found = findChild(root ? root : dialog, name)
        verify(found !== null, "no " + name)
        return found
    }

    function make() {
        dialog = theScope.create()
        verify(dialog !== null)
        return dialog
    }

    function open() {
        theScope.windowProjectProperties.visible = true
        waitForRendering(dialog)
    }

    function openOn(tab) {
        if (!dialog)
            make()
        open()
        child("bar").currentIndex = tab
        waitForRendering(dialog)
    }

    // A delegate of a pop-up list, once the list has made it.
    function row(list, name) {
        tryVerify(function () { return findChild(list, name) !== null }, 2000, "no " + name)
        var found = findChild(list, name)
        waitForRendering(found)
        return found
    }

    // The box the dialog has open (a window of its own).
    function box(name) {
        var open = dialog ? dialog.confirmDlObj : null
        verify(open !== null && open.objectName === name, "no open " + name)
        return open
    }

    // Types after what the field holds: a click puts the cursor, nothing
    // is selected.
    function typeInto(item, text) {
        mouseClick(item)
        typeText(item, text)
    }

    function init() {
        theScope.setUp({})
    }

    function cleanup() {
        // A box a failed case left open would block the next cases.
        if (dialog && dialog.confirmDlObj) {
            dialog.confirmDlObj.visible = false
            dialog.confirmDlObj.destroy()
        }
        if (dialog)
            dialog.destroy()
        dialog = null
        wait(0)
    }
}
