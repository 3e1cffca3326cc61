import QtQuick 2.15
import Spectrall.Test 1.0
import "../harness"

// A screenshot scene of the Monitor tab (1280 x 800) with the fake
// controller: a page "Stage" with a three-tile receiver group, a single
// receiver and a two-charger group, five tags (two selected), and log lines
// of each level. A state sets the properties and, through `action`, opens a
// menu or a question after show().
Item {
    id: scene

    property bool onlyMonitor: false
    property int bgColor: 0
    property bool lying: false
    property bool logCollapsed: false
    property bool limited: false
    property string background: ""
    property string action: ""
    property string selection: ""
    property bool alert: false
    property Item shotItem: null

    property var tab: null
    // The page view, looked up once the tab is made (a binding over the
    // object tree would depend on properties that never notify).
    property var view: null
    property bool acted: false

    width: 1280
    height: 800

    MonitorScope {
        id: scope
        anchors.fill: parent
    }

    function receiver(name, freq, props) {
        var p = { deviceType: "Wireless Microphone", channelName: name, frequency: freq, modelName: "KLV-Q7740",
                  bandName: "B1", devicePowerStatus: 1, matchedStatus: 1, remoteNotification: 1,
                  AudioNotification: true, battRemain: 3, rxValueA: 60, audioValue: 40 }
        for (var k in props)
            p[k] = props[k]
        return MonitorTabRecords.tile(p)
    }

    function charger(no, name) {
        return MonitorTabRecords.tile({ deviceType: "Battery Charger", chargerName: name, chargerNo: no,
                                        modelName: "KLV-PWR6N", devicePowerStatus: 1, matchedStatus: 1,
                                        remoteNotification: 1 })
    }

    function show() {
        appController._setModes(limited || onlyMonitor, onlyMonitor)
        scope.isLimitMode = limited || onlyMonitor
        scope.windowMonitorSetting.bgColor = bgColor
        var tags = [MonitorTabRecords.tag(1, "Vocals", "#e53935"), MonitorTabRecords.tag(2, "Drums", "#43a047"),
                    MonitorTabRecords.tag(3, "Guitars", "#1e88e5"), MonitorTabRecords.tag(4, "Keys", "#fdd835"),
                    MonitorTabRecords.tag(5, "Spare", "#8e24aa")]
        tags[0].tagSelectedMonitorWindow = true
        tags[2].tagSelectedMonitorWindow = true
        appController.tagRecords = tags
        var groups = [
            MonitorTabRecords.group({ id: 1, groupName: "Lead vocals", groupColor: "#2e7d32", numCol: lying ? 1 : 3,
                                      numRow: lying ? 3 : 1, xTmpPos: 10, yTmpPos: 10 },
                                    [receiver("Vox 1", 512.125), receiver("Vox 2", 513.250),
                                     receiver("Vox 3", 514.375, { devicePowerStatus: 0 })]),
            MonitorTabRecords.group({ id: 2, groupName: "Group Name", groupColor: "#111619",
                                      xTmpPos: lying ? 10 : 360, yTmpPos: lying ? 400 : 10 },
                                    [receiver("Kick", 520.000)]),
            MonitorTabRecords.group({ id: 3, groupName: "Chargers", groupColor: "#6d4c41", numCol: lying ? 1 : 2,
                                      numRow: lying ? 2 : 1, xTmpPos: lying ? 560 : 500, yTmpPos: 10 },
                                    [charger(1, "Bay A"), charger(2, "Bay B")])
        ]
        appController.monitorPages = { 1: { name: "Stage", groups: groups, realW: 0, realH: 0 },
                                       2: { name: "Foyer", groups: [], realW: 0, realH: 0 } }
        appController.monitorPagesChecked = [MonitorTabRecords.page(1, "Stage", true),
                                             MonitorTabRecords.page(2, "Foyer", true)]
        var bg = background === "" ? "" : MonitorTabRecords.writePicture(48, 48, "#37474f", "tile.png")
        appController.returns = {
            getOrientationOfMonitor: !lying,
            getBgColorOfMonitor: bgColor === 1,
            getBgImgOfMonitor: bg,
            getTypeDisplayBgImgOfMonitor: background === "tile" ? 2 : 0,
            getFirstTagSelected: "Vocals;#e53935"
        }
        tab = scope.make("MFMonitorTab.qml", { width: scene.width, height: scene.height })
        // Lines as the controller words them: date, model, ID, receiver
        // number, the alert's own text in the interface language, level.
        var alertText = function (text) { return qsTranslate("MonitorLog", text) }
        appController.logInfoChanged(0, "Dec 17 10:02:11, KLV-Q7740, 1" + alertText(", Power on") + ", [INFO]")
        appController.logInfoChanged(1, "Dec 17 10:05:40, KLV-Q7740, 1, 2" + alertText(", %1 AF overload").arg("Vox 2")
                                     + ", [NOTICE]")
        appController.logInfoChanged(0, "Dec 17 10:07:03, KLV-Q7740, 1" + alertText(", Power off") + ", [INFO]")
        if (logCollapsed)
            tab.logExpandFlag = false
        if (alert)
            appController.alertWarningChanged("x")
        scope.settingQML.monitorArrayId = selection
        Qt.callLater(act)
    }

    function ready() { return acted }

    function act() {
        view = onlyMonitor ? tab.singleMonitorWindow : scope.find(tab, "monitorWindowView")
        if (!view) {
            Qt.callLater(act)
            return
        }
        acted = true
        if (action === "pageMenu")
            scope.find(view, "menuMonitorPopup").open()
        else if (action === "sortMenu")
            scope.find(view, "menuSortPopup").open()
        else if (action === "editCreate")
            view.prepareCreateGroup(true)
        else if (action === "groupSetting") {
            var menu = scope.find(view, "groupItem2").menus(true).mnuSetting
            menu.x = 40
            menu.y = 60
            menu.visible = true
        } else if (action === "deleteQuestion") {
            view.askDeleteSelectedGroups()
            if (view.deleteQuestion)
                shotItem = view.deleteQuestion.contentItem
        }
    }
}
