import QtQuick 2.15
import Spectrall.Test 1.0
import ".."

// Shared piece of the online-view scenes: the monitor test scope around the
// "Online Device(s)" view with three groups: a three-receiver group with its
// header (selected), a single receiver (pinned) and a single charger.
// mode "editpopup" opens the edit-group pop-up for the three-receiver group;
// "menu" selects two groups and opens the "Group" menu on one of them.
MonitorTestScope {
    id: scene

    property string mode: ""
    property var view: null
    property var groups: []

    width: 900
    height: 620

    function receiver(name, model, level, battery) {
        var record = MonitorPanelsRecords.createChannel()
        record.deviceType = "Wireless Microphone"
        record.modelName = model
        record.bandName = model === "KLV-QD6630" ? "-B" : "-J"
        record.channelName = name
        record.frequency = 566.125 + groups.length
        record.groupNum = "3"
        record.channelNum = "0" + (groups.length + 1)
        record.remoteNotification = 1
        record.devicePowerStatus = 1
        record.matchedStatus = 1
        record.AudioNotification = true
        record.toneEnable = 1
        record.toneDataEnable = 1
        record.battRemain = battery
        record.rxValueA = level
        record.rxValueB = level - 3
        record.audioValue = level
        record.micStatus = 0
        record.hpf = 1
        record.rfPower = 2
        record.gain = 7
        MonitorPanelsRecords.setAntSelected(record, 1)
        MonitorPanelsRecords.emitPendingChange(record)
        return record
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = []
        var lists = [item.data, item.contentData]
        for (var l = 0; l < lists.length; ++l) {
            for (var n = 0; lists[l] && n < lists[l].length; ++n)
                kids.push(lists[l][n])
        }
        for (var i = 0; i < kids.length; ++i) {
            var found = findChild(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: {
        var chargerRecord = MonitorPanelsRecords.createChannel()
        chargerRecord.deviceType = "Battery Charger"
        chargerRecord.modelName = "KLV-PWR6N"
        chargerRecord.chargerName = "Rack A"
        chargerRecord.chargerNo = 1
        chargerRecord.remoteNotification = 1
        chargerRecord.devicePowerStatus = 1
        chargerRecord.chargerStatus = 1
        MonitorPanelsRecords.setChargerPorts(chargerRecord, [MonitorPanelsRecords.createPort(1, 1, 0, 0),
                                                             MonitorPanelsRecords.createPort(2, 1, 0, 1)])
        MonitorPanelsRecords.emitPendingChange(chargerRecord)
        var g3 = MonitorPanelsRecords.createGroup(3, "Stage left", [receiver("Vocal 1", "KLV-Q7740", 10, 4),
            receiver("Vocal 2", "KLV-Q7740", 8, 3), receiver("Guitar", "KLV-QD6630", 7, 2)], 3, 1)
        g3.groupColor = "#2e5d7a"
        var g7 = MonitorPanelsRecords.createGroup(7, "Group Name", [receiver("Host", "KLV-QD6630", 9, 1)], 1, 1)
        g7.groupColor = "transparent"
        g7.xTmpPos = 350
        var g9 = MonitorPanelsRecords.createGroup(9, "Group Name", [chargerRecord], 1, 1)
        g9.groupColor = "transparent"
        g9.xTmpPos = 470
        groups = [g3, g7, g9]
        appController.returns = { getGroup: function () { return scene.groups },
                                  getPageAreaRealW: 880, getPageAreaRealH: 600 }
        view = create("CustomOnlineDeviceMonitor")
        view.groupIDArray = mode === "menu" ? "3:7:" : "3:"
    }

    // The view loads its groups 5 ms after it is made.
    function show() {
        settle.start()
    }

    Timer {
        id: settle
        interval: 100
        onTriggered: scene.arrange()
    }

    // Pictures wait until the groups are arranged and any pop-up is open.
    property bool arranged: false
    function ready() { return arranged }

    function arrange() {
        var pinned = findChild(view, "groupItem7")
        if (pinned)
            pinned.groupPinStatus = true
        if (mode === "editpopup")
            view.openEditGroup(false, 3, "Stage left", "#2e5d7a")
        if (mode === "menu") {
            // A group makes its menus at the first right click.
            var menus = findChild(findChild(view, "groupItem7"), "groupMenus")
            menus.active = true
            menus.item.mnuGroup.popup(40, 60)
        }
        arranged = true
    }
}
