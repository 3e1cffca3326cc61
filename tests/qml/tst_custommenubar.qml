import QtQuick 2.15
import QtTest 1.2
import "harness"

TestCase {
    id: testCase
    name: "CustomMenuBar"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component { id: mainComponent; StubMainWindow {} }

    function test_load() {
        var main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        wait(50)
    }
}
