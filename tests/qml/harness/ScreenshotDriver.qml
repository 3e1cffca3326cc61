import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2

// Renders one screenshot scene (tests/qml/screens/<state>.qml) into
// "<screenshotDir>/<state>.png"; run by tools/screenshots.sh through the
// Quick Test runner, which publishes the fake controller and, from the
// environment, screenshotScene (the scene's file) and screenshotDir.
//
// A scene is an Item. The driver puts it into a window of the scene's size,
// calls its show() when it has one, lets it settle and grabs its shotItem
// when it names one (for example another window's contentItem), else the
// whole window (popups included).
TestCase {
    id: driver
    name: "ScreenshotDriver"
    when: windowShown

    Window {
        id: stage
        visible: true
        color: "#101418"
    }

    function test_render() {
        verify(screenshotScene !== "", "SPECTRALL_SCREENSHOT_SCENE is not set")
        verify(screenshotDir !== "", "SPECTRALL_SCREENSHOT_DIR is not set")
        var component = Qt.createComponent(screenshotScene)
        compare(component.status, Component.Ready, component.errorString())
        var scene = component.createObject(stage.contentItem)
        verify(scene !== null)
        stage.width = Math.max(1, scene.width)
        stage.height = Math.max(1, scene.height)
        if (typeof scene.show === "function")
            scene.show()
        wait(400)
        var target = (scene.shotItem !== undefined && scene.shotItem !== null) ? scene.shotItem : stage.contentItem
        waitForRendering(target)
        var state = String(screenshotScene).replace(/^.*\//, "").replace(/\.qml$/, "")
        var file = screenshotDir + "/" + state + ".png"
        var saved = false, done = false
        verify(target.grabToImage(function (result) {
            saved = result.saveToFile(file)
            done = true
        }))
        tryVerify(function () { return done }, 5000)
        verify(saved, "cannot write " + file)
        console.info("screenshot: " + file)
        scene.destroy()
    }
}
