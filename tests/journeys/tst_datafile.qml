import QtQuick 2.15
import QtTest 1.15

// A data.db that cannot be used: the program starts on its defaults and, once
// the window shows, tells which file it is, why, and that changes are not kept.
JourneyCase {
    name: "DataFile"

    function test_a_file_that_is_not_a_database_is_named() {
        var garbage = ""
        for (var i = 0; i < 256; ++i)
            garbage += "not a database! "
        verify(program.writeFile("data.db", garbage), "data.db written")
        startProgram()
        var box = waitForName("startupNoticeBox")
        var text = box.message
        verify(text.indexOf("data.db") >= 0, text)
        verify(text.indexOf("is not a database") >= 0, text)
        verify(text.indexOf("not saved") >= 0, text)
        waitForText(text, box)
        clickText("OK", box)
        waitFor(function () { return find("startupNoticeBox", null, true) === null }, "the notice closes")
        compare(mainWindow.title, "Spectrall - New Project")
        compare(program.readFile("data.db"), garbage, "the file is left as it was")
    }
}
