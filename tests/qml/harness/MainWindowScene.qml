import QtQuick 2.15

// A screenshot scene of the real main window with the fake controller, on a
// 1920 x 1040 available area (so the window is 1280 x 1000). A scene sets the
// fake controller's state, calls showMain() in its show() and changes what it
// shows; the picture is the main window's content, popups included.
Item {
    property var main: null
    property Item shotItem: main ? main.contentItem : null

    width: 10
    height: 10

    // By objectName, through items, windows and other objects below root.
    function find(root, name) {
        var seen = []
        function visit(o) {
            if (!o || seen.indexOf(o) >= 0)
                return null
            seen.push(o)
            if (o.objectName === name)
                return o
            var lists = [o.data, o.children, o.resources]
            for (var l = 0; l < lists.length; ++l) {
                var list = lists[l]
                for (var i = 0; list && i < list.length; ++i) {
                    var found = visit(list[i])
                    if (found)
                        return found
                }
            }
            return o.contentItem ? visit(o.contentItem) : null
        }
        return visit(root)
    }

    // The direct child of parent with that objectName, or null.
    function childNamed(parent, name) {
        for (var i = 0; parent && i < parent.children.length; ++i) {
            if (parent.children[i].objectName === name)
                return parent.children[i]
        }
        return null
    }

    function showMain() {
        appController.selectedScreen = screenshotFit ? screenshotStage.screenArea() : { x: 0, y: 0, width: 1920, height: 1040 }
        var component = Qt.createComponent("qrc:/main.qml")
        if (component.status !== Component.Ready)
            throw new Error(component.errorString())
        main = component.createObject(null)
        appController.startDisplayMainwindow()
        return main
    }

    Component.onDestruction: {
        if (main) {
            main.isNeedCheckOnClose = false
            main.isClosingChoosen = true
            main.visible = false
            main.destroy()
        }
    }
}
