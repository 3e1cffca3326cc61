import QtQuick 2.15
import QtTest 1.15

// A damaged multipoint settings file is told at start, once: which file, and
// which of its values could not be read so that the defaults are used. A
// sound file says nothing.
JourneyCase {
    name: "MultiPointFile"

    function messageNaming(part) {
        var wins = program.windows()
        for (var w = 0; w < wins.length; ++w) {
            var stack = [wins[w].contentItem ? wins[w].contentItem : wins[w]]
            while (stack.length > 0) {
                var item = stack.pop()
                if (!item.visible)
                    continue
                if (typeof item.text === "string" && item.text.indexOf(part) !== -1)
                    return item
                var children = item.children
                for (var i = 0; children && i < children.length; ++i)
                    stack.push(children[i])
            }
        }
        return null
    }

    function test_a_damaged_file_is_told_once() {
        verify(program.writeFile("MultiPointData.txt", "Threshold :-80\nHysteresis:4\n:1200\n"),
               "a damaged settings file")
        startProgram()
        var box = null
        waitFor(function () { box = messageNaming("MultiPointData.txt"); return box !== null },
                "the start tells of the damaged file")
        verify(box.text.indexOf("Threshold") !== -1 && box.text.indexOf("Time") !== -1, box.text)
        verify(box.text.indexOf("-86") !== -1 && box.text.indexOf("1000") !== -1, "the defaults are named: " + box.text)
        clickText("OK", program.windowOf(box))
        waitFor(function () { return messageNaming("MultiPointData.txt") === null }, "the message is answered")
        // Once: nothing more comes while the program runs.
        wait(1500)
        verify(messageNaming("MultiPointData.txt") === null, "told once")
        compare(program.readFile("MultiPointData.txt"), "Threshold :-80\nHysteresis:4\n:1200\n",
                "the file is left as the user wrote it")
    }

    function test_b_sound_file_says_nothing() {
        verify(program.writeFile("MultiPointData.txt", "Threshold:-80\nHysteresis:4\nTime:1200\n"), "a sound file")
        restartProgram()
        waitForStillWindow("the main window after the start")
        verify(messageNaming("MultiPointData.txt") === null, "a sound file is not told")
    }
}
