import QtQuick 2.15
import ".."

// Shared piece of the monitor tile scenes: the monitor test scope around one
// tile at scale 1 with a live record's values (levels mid-scale) and a
// held AF peak above the current level; made on completion so that the
// scene has its size when the driver sizes the window.
MonitorTestScope {
    id: scene

    property string document: "CustomHorizontalChannel"
    property var values: ({})
    property bool monitorOnly: false
    property int background: 0
    property var tile: null

    width: tile ? tile.width + 40 : 400
    height: tile ? tile.height + 40 : 400
    color: monitorOnly ? settingQML.backGroundColor[background].body : "#212c33"

    function liveValues() {
        return {
            x: 20, y: 20,
            modelName: "KLV-Q7740", bandName: "-J", channelName: "Lead Vocal", frequencyChannel: 566.125,
            groupNum: "3", channelNum: "05", devicePowerStatus: true, remoteNotification: true,
            remoteAudioNotification: true, ledStatus: true, micStatus: 1, hPFStatus: 1, lockStatus: 1,
            signalStrength: 3, gain: 7, audioMute: 0, micLine: 1, antSelected: 1
        }
    }

    Component.onCompleted: {
        appController._setModes(false, monitorOnly)
        windowMonitorSetting.bgColor = background
        var props = Object.assign(liveValues(), values)
        var later = { toneEnable: 1, toneDataEnable: 1, remainBattery: props.remainBattery !== undefined ? props.remainBattery : 3,
                      rxValueA: props.rxValueA !== undefined ? props.rxValueA : 8, rxValueB: props.rxValueB !== undefined ? props.rxValueB : 5 }
        delete props.remainBattery
        delete props.rxValueA
        delete props.rxValueB
        tile = create(document, props)
        for (var k in later)
            tile[k] = later[k]
        if (props.devicePowerStatus) {
            tile.audioValue = 13
            tile.audioValue = 9
        }
    }
}
