import QtQuick 2.15
import Spectrall.Test 1.0
import "qrc:/"

// Screenshot scenes of the tool windows: the real main window with a small
// profile library, device list and project, and the host window to grab.
MainWindowScene {
    property var host: null
    property var devices: []
    shotItem: host ? host.contentItem : null

    Component { id: makerRecord; DialogsManufacture {} }
    Component { id: modelRecord; DialogsModel {} }
    Component { id: bandRecord; DialogsBand {} }

    // A maker's receiver with two bands (one without a range) and the charger,
    // as the controller's records; a maker or model of none answers "".
    function library() {
        var manufacturers = [makerRecord.createObject(this, { manufactureID: 1, manufactureName: "Brennick" }),
                             makerRecord.createObject(this, { manufactureID: 9, manufactureName: "Generic Profile" })]
        var models = [modelRecord.createObject(this, { modelID: 11, modelName: "KLV-Q7740" }),
                      modelRecord.createObject(this, { modelID: 12, modelName: "KLV-PWR6N" })]
        var bands = [bandRecord.createObject(this, { bandID: 101, bandName: "B1", freqStart: 470, freqEnd: 608 }),
                     bandRecord.createObject(this, { bandID: 102, bandName: "", freqStart: -1, freqEnd: -1 })]
        return {
            getManufactureQuickcheck: manufacturers,
            getModelQuickcheck: function (m) { return m === 1 ? models : "" },
            getBandQuickcheck: function (m) { return m === 1 ? bands : "" },
            getStartFreqValidFromModelProfile: function (m, mo, b) { return b === 101 ? 470 : -1 },
            getEndFreqValidFromModelProfile: function (m, mo, b) { return b === 101 ? 608 : -1 }
        }
    }

    function deviceList() {
        var R = ToolWindowsRecords
        devices = [
            R.device({ id: 1, deviceID: 1, manufactureName: "Brennick", modelName: "KLV-Q7740", bandName: "B1",
                       ipAddress: "192.168.0.10", deviceType: "Receiver", matchedStatus: true },
                     [R.channel({ rx: "1", channelName: "Vocal 1", frequency: 470.125 }),
                      R.channel({ rx: "2", channelName: "Vocal 2", frequency: 471.5 }),
                      R.channel({ rx: "3", channelName: "Guitar", frequency: -1 }),
                      R.channel({ rx: "4", channelName: "Bass", frequency: 480.25 })]),
            R.device({ id: 2, deviceID: 2, manufactureName: "Brennick", modelName: "KLV-QD6630", bandName: "B2",
                       ipAddress: "192.168.0.11", deviceType: "Receiver" },
                     [R.channel({ rx: "1", channelName: "Keys", frequency: 560 }),
                      R.channel({ rx: "2", channelName: "Drums", frequency: 561.2 })]),
            R.device({ id: 3, deviceID: 3, manufactureName: "Brennick", modelName: "KLV-PWR6N", bandName: "",
                       ipAddress: "192.168.0.12", deviceType: "Battery Charger", matchedStatus: true },
                     [R.channel({ chargerNo: 1, chargerName: "Rack A", ports: 4 }),
                      R.channel({ chargerNo: 2, chargerName: "Rack B", ports: 4 })]),
            R.device({ id: 4, deviceID: 4, manufactureName: "Othermaker", modelName: "OM-100", bandName: "U",
                       ipAddress: "192.168.0.13", deviceType: "Receiver" },
                     [R.channel({ rx: "1", channelName: "Ambient", frequency: 600 })])
        ]
        var tags = [R.tag(1, "Stage", "#d9534f"), R.tag(2, "Band", "#5cb85c"), R.tag(3, "Spare", "#428bca")]
        tags[0].tagSelectImportChannel = true
        var groups = [R.multiPoint(0, "Select MP", "#000000"), R.multiPoint(1, "MP 1", "#336699"),
                      R.multiPoint(2, "MP 2", "#993366"), R.multiPoint(3, "MP 3", "#669933")]
        groups[1].selectedInSWImportChannel = true
        return {
            deviceListImportChannel: function () { return devices },
            getTagList: tags,
            getMultiPointDataLst: groups
        }
    }

    // Opens the Import Channel window for a target, one device expanded and ticked.
    function showImport(target) {
        appController.returns = deviceList()
        showMain()
        SharedContext.setting.currentTabSelect = target
        host = find(main, "windowAddChannel")
        host.currentTab_index = target
        host.currentPage = 1
        host.visible = true
        var win = find(host.contentItem, "acAddChannel")
        appController.tagListChanged()
        devices[0].selected = true
        var channels = devices[0].channelsList
        for (var i = 0; i < channels.length; ++i)
            channels[i].selected = i !== 2
        find(win, "channel").forceLayout()
        var row = find(win, target === 1 ? "itemUnitList0" : "itemUnitList2")
        if (row)
            row.toggleExpanded()
        return win
    }
}
