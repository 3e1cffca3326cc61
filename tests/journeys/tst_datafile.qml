import QtQuick 2.15
import QtTest 1.15

// A data.db that cannot be used: the program starts on its defaults and, once
// the window shows, tells which file it is, why, and that changes are not kept.
// One that another program holds is waited for, the splash telling so. A
// named pipe under one of the data folder's own names never stops the
// start-up: it is left alone, named once, and the program runs on defaults.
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

    function test_b_a_file_in_use_is_waited_for_data() {
        return [
            { tag: "freed during the wait", release: true },
            { tag: "held for the whole wait", release: false }
        ]
    }

    function test_b_a_file_in_use_is_waited_for(data) {
        if (program.running)
            stopProgram()
        verify(program.removeFile("data.db") || !program.fileExists("data.db"), "data.db removed")
        verify(program.holdDataFile(), "data.db held")
        verify(program.start([]), "the program starts")
        var wait = waitForName("startupWaitText")
        verify(wait.text.indexOf(program.dataPath("data.db")) >= 0, wait.text)
        verify(wait.text.indexOf("in use by another program; waiting") >= 0, wait.text)
        waitForText(wait.text, program.splash())
        verify(program.mainWindow() === null || !program.mainWindow().visible, "no main window while it waits")
        if (data.release)
            program.releaseDataFile()
        waitForMainWindow()
        verify(!isShown(wait), "the splash has gone with its text")
        if (data.release) {
            compare(appController.startupNotice(), "", "the freed file is used")
        } else {
            var box = waitForName("startupNoticeBox")
            verify(box.message.indexOf("locked by another program") >= 0, box.message)
            clickText("OK", box)
            program.releaseDataFile()
        }
        compare(mainWindow.title, "Spectrall - New Project")
    }
    function test_c_a_pipe_under_an_own_name_is_told_data() {
        return [
            { tag: "language file", file: "setting.ini" },
            { tag: "multipoint settings", file: "MultiPointData.txt" },
            { tag: "settings file", file: "data.db" }
        ]
    }

    function test_c_a_pipe_under_an_own_name_is_told(data) {
        if (program.running)
            stopProgram()
        var path = program.dataPath(data.file)
        verify(program.removeFile(path) || !program.fileExists(path), data.file + " removed")
        verify(program.makeFifo(path), "a named pipe as " + data.file)
        startProgram()
        var box = waitForName("startupNoticeBox")
        var text = box.message
        verify(text.indexOf(path) >= 0, text)
        compare(text.split(path).length, 2, "the pipe is named once: " + text)
        waitForText(text, box)
        clickText("OK", box)
        waitFor(function () { return find("startupNoticeBox", null, true) === null }, "the notice closes")
        compare(mainWindow.title, "Spectrall - New Project")
        verify(!program.releaseFifoReader(path), "nothing of the program waits on the pipe")
        compare(program.entryKind(path), "fifo", "the pipe is left as it is")
        stopProgram()
        verify(program.removeFile(path), "the pipe removed")
    }
}
