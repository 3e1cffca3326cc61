import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// Shared piece of the Monitor setting scenes: the window at its host's size
// (400 x 700 at scale 1) with three pages, the second marked for deletion, a
// background picture and the style Tile.
MonitorWindowsScope {
    id: scene

    // "add": the add pop-up open; "collapsed": only the title bar; "style":
    // the background style list open.
    property string mode: ""
    property var dlg: null

    width: 400
    height: 700

    Component.onCompleted: {
        appController.settingPages = [MonitorTabRecords.page(1, "Monitor 01", true),
                                      MonitorTabRecords.page(2, "Stage left", true),
                                      MonitorTabRecords.page(3, "Front of house", false)]
        appController.returns = { getBgImgOfMonitor: "file:///home/engineer/Pictures/stage-background.png",
                                  getTypeDisplayBgImgOfMonitor: 2, getOrientationOfMonitor: true,
                                  getRevertStatus: true }
        dlg = create("DLMonitorSetting", { width: 400, height: 700 })
        windowMonitorSetting.visible = true
        dlg.rowClicked(1, 2, false)
        if (mode === "collapsed") {
            dlg.toggleCollapse()
            scene.height = dlg.windowHeight
            dlg.height = dlg.windowHeight
        }
    }

    function show() {
        if (mode === "add")
            dlg.addClicked()
        else if (mode === "style")
            byName(dlg, "menuBgStyle").open()
    }

    // By objectName, through items and the pop-ups among their data.
    function byName(o, name) {
        if (o.objectName === name)
            return o
        var below = o.data || []
        for (var i = 0; i < below.length; ++i) {
            var found = byName(below[i], name)
            if (found)
                return found
        }
        return null
    }
}
