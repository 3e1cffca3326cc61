import QtQuick 2.15
import QtTest 1.2

TestCase {
    id: testCase
    name: "StartWindow"
    when: windowShown

    function test_controllerIsPublished() {
        verify(typeof appController !== "undefined", "appController is published")
        compare(appController.isUsingEnglish(), true)
    }

    function test_startWindowLoads() {
        var component = Qt.createComponent("qrc:/app/StartWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.title, "Spectrall")
        window.destroy()
    }

    function test_startsTheController() {
        appController.clearCalls()
        var component = Qt.createComponent("qrc:/app/StartWindow.qml")
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(appController.calls(), [])
        tryVerify(function() { return appController.calls().length >= 3 }, 3000)
        compare(appController.calls(), ["initAppcontroller", "getFinishedInitialization", "startDisplayMainwindow"])
        window.destroy()
    }
}
