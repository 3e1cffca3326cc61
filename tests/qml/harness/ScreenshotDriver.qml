import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2

// Renders screenshot scenes (tests/qml/screens/<state>.qml) into
// "<screenshotDir>/<state>.png"; run by tools/screenshots.sh through the
// Quick Test runner, which publishes the fake controller, screenshotStage and,
// from the environment, screenshotScene (the scenes' files, ";"-separated)
// and screenshotDir. Each scene is one row of test_render, with a controller
// of its own.
//
// A scene is an Item. The driver puts it into a window of the scene's size,
// calls its show() when it has one, then waits until it is ready: its ready()
// says so (when it has one), nothing is still loading or opening and the
// picture has a size. It grabs the scene's shotItem when it names one (for
// example another window's contentItem), else the whole window (popups
// included); shotRect (in the shot item's coordinates) crops the grab, and
// shotLayers: true takes the area from the screen instead, so that other
// windows shown over the item are in the picture.
//
// With screenshotFit (tools/screenshots.sh --fit) the controller reports the
// runner's screen as the program's screen, a scene larger than the screen is
// made the screen's size (as a maximised main window is), and a state fails
// when, once it is shown, a command lies outside the screen or a text is cut
// (screenshotStage.fitProblems(); problems known for a state are listed and
// let through, see tests/qml/screens/fit-known.txt). Without it too a state
// fails on a text hard to read (screenshotStage.readabilityProblems(): a
// line that starts with a blank, a Japanese one also with a closing mark, a
// chart label of too little contrast or over another label, a group/channel
// cell's value of too little contrast).
SpectrallTestCase {
    id: driver
    name: "ScreenshotDriver"
    when: windowShown

    readonly property int readyTimeout: 15000

    Window {
        id: stage
        visible: true
        color: "#101418"
    }

    function test_render_data() {
        var rows = []
        var files = String(screenshotScene).split(";")
        for (var i = 0; i < files.length; ++i) {
            if (files[i] === "")
                continue
            var state = files[i].replace(/^.*\//, "").replace(/\.qml$/, "")
            rows.push({ tag: state, scene: files[i] })
        }
        return rows
    }

    function targetOf(scene) {
        return (scene.shotItem !== undefined && scene.shotItem !== null) ? scene.shotItem : stage.contentItem
    }

    function isReady(scene) {
        if (typeof scene.ready === "function" && !scene.ready())
            return false
        var target = targetOf(scene)
        return target.width > 0 && target.height > 0 && screenshotStage.pendingCount() === 0
    }

    function render(scene, file) {
        var target = targetOf(scene)
        var rect = scene.shotRect !== undefined && scene.shotRect !== null ? scene.shotRect : Qt.rect(0, 0, 0, 0)
        if (scene.shotLayers === true) {
            var origin = target.mapToGlobal(rect.x, rect.y)
            var w = rect.width > 0 ? rect.width : target.width
            var h = rect.height > 0 ? rect.height : target.height
            return screenshotStage.saveScreen(origin.x, origin.y, w, h, file)
        }
        var saved = false, done = false
        verify(target.grabToImage(function (result) {
            saved = (rect.width > 0 && rect.height > 0)
                    ? screenshotStage.saveCrop(result.image, rect.x, rect.y, rect.width, rect.height, file)
                    : result.saveToFile(file)
            done = true
        }), "the shot item cannot be grabbed")
        tryVerify(function () { return done }, 5000)
        return saved
    }

    function test_render(data) {
        verify(screenshotDir !== "", "SPECTRALL_SCREENSHOT_DIR is not set")
        console.info("=== state " + data.tag)
        verify(screenshotStage.freshController(), "no fake controller")
        var area = screenshotStage.screenArea()
        if (screenshotFit)
            appController.selectedScreen = area
        var component = Qt.createComponent(data.scene)
        compare(component.status, Component.Ready, component.errorString())
        var scene = component.createObject(stage.contentItem)
        verify(scene !== null)
        try {
            if (screenshotFit) {
                scene.width = Math.min(scene.width, area.width)
                scene.height = Math.min(scene.height, area.height)
                stage.x = area.x
                stage.y = area.y
            }
            stage.width = Math.max(1, scene.width)
            stage.height = Math.max(1, scene.height)
            if (typeof scene.show === "function")
                scene.show()
            tryVerify(function () { return isReady(scene) }, readyTimeout,
                      "not ready; windows shown: " + screenshotStage.shownWindows().join(", "))
            // One more frame after the last change.
            waitForRendering(targetOf(scene))
            wait(50)
            var file = screenshotDir + "/" + data.tag + ".png"
            verify(render(scene, file), "cannot write " + file)
            console.info("screenshot: " + file)
            // Every state: no line starting with a blank (a Japanese one
            // nor with a closing mark), the chart's labels and the
            // group/channel cells' values readable (see
            // TextReadabilityCheck).
            var unreadable = screenshotStage.readabilityProblems(data.tag)
            var knownUnreadable = screenshotStage.knownFitProblems()
            for (var u = 0; u < knownUnreadable.length; ++u)
                console.info("known: " + knownUnreadable[u])
            verify(unreadable.length === 0, "hard to read:\n    " + unreadable.join("\n    "))
            if (screenshotFit) {
                var problems = screenshotStage.fitProblems(data.tag)
                var known = screenshotStage.knownFitProblems()
                for (var k = 0; k < known.length; ++k)
                    console.info("known: " + known[k])
                verify(problems.length === 0, "on a screen of " + area.width + "x" + area.height + ":\n    "
                       + problems.join("\n    "))
            }
        } finally {
            scene.destroy()
            wait(1)
        }
    }
}
