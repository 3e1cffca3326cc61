import QtQuick 2.15
import "qrc:/"

// Screenshot state "splash": the splash on a 1920-pixel screen (scale
// 0.625), held before the controller starts, with a few caption dots and
// the program's version.
Item {
    id: scene

    property Item shotItem: null

    width: 10
    height: 10

    property var splashRoot: null

    // Made in show(), once the controller tells the program's own version.
    Component {
        id: splashComponent
        MFSplash { screen_width: 1920 }
    }

    function find(o, name) {
        if (!o)
            return null
        if (o.objectName === name)
            return o
        var lists = [o.data, o.resources]
        for (var l = 0; l < lists.length; ++l)
            for (var i = 0; lists[l] && i < lists[l].length; ++i) {
                var found = find(lists[l][i], name)
                if (found)
                    return found
            }
        return o.contentItem ? find(o.contentItem, name) : null
    }

    function show() {
        appController.returns = { getAppVer: "0.96.0" }
        splashRoot = splashComponent.createObject(scene)
        find(splashRoot, "startInitTimer").interval = 3600000
        shotItem = find(splashRoot, "splash").contentItem
    }

    // Once the splash is up (its dots started), the dots held at three.
    function ready() {
        if (!splashRoot || !find(splashRoot, "splash").visible)
            return false
        var timer = find(splashRoot, "dotanimattiontimer")
        var dots = find(splashRoot, "dottext")
        if (timer.running || dots.text !== ". . . ") {
            timer.stop()
            dots.index = 6
            dots.animatedot()
            return false
        }
        return true
    }
}
