import QtQuick 2.15
import QtTest 1.15

// The program's questions as the user meets them: the message is shown
// whole inside its box, both the "Close Project" question of File > Exit
// and the offer to save before a language change restarts the program. The
// question comes only when something would be lost: a unit is linked first.
LinkingJourney {
    name: "MessageBoxes"

    readonly property string closeMessage: "Are you sure to close current project without saving?"

    // The box (window) that shows the text, after checking that the painted
    // text lies inside it.
    function boxShowing(text) {
        var item = waitForText(text)
        var box = program.windowOf(item)
        verify(box, "a window for \"" + text + "\"")
        // What the user sees once the window system has given the box its size.
        waitFor(function () {
            return box.contentItem.width === box.width && box.contentItem.height === box.height
        }, "the box has its size")
        var p = item.mapToItem(box.contentItem, 0, 0)
        var top = p.y + (item.height - item.paintedHeight) / 2
        verify(p.x >= 0 && p.x + item.paintedWidth <= box.width,
               "\"" + text + "\" from " + p.x + " to " + (p.x + item.paintedWidth) + " in " + box.width)
        verify(top >= 0 && top + item.paintedHeight <= box.height, "\"" + text + "\" from y " + top)
        compare(item.truncated, false)
        return box
    }

    function test_a_close_question_from_exit() {
        startProgram()
        addLinkedUnit("KLV-Q7740")
        chooseMenu("File", "Exit")
        var box = boxShowing(closeMessage)
        clickText("Cancel", box)
        waitForNoText(closeMessage)
        verify(mainWindow.visible, "the program goes on")

        chooseMenu("System", "Language", "Japanese")
        var language = boxShowing("When you change the language, \nis it okay if we restart the application?")
        clickText("OK", language)
        var saveMessage = "The project has changes that are not saved. Save them before Spectrall restarts?"
        box = boxShowing(saveMessage)
        for (var answer of ["Save", "Don't Save", "Cancel"])
            verify(findText(answer, box) !== null, "the answer " + answer + " offered")
        clickText("Cancel", box)
        waitForNoText(saveMessage)
        verify(mainWindow.visible, "the program goes on")
    }
}
