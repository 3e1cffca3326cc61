import QtQuick 2.15
import "PeakHold.js" as PeakHold

// What the two receiver channel panels (upright and lying) share: the values
// the host binds from a monitor record, the colours of the present scheme, the
// series tables and the texts made from the values, and the meter drivers.
// Each panel lays them out in its own shape over this body.
Rectangle {
    id: channelPanelBase
    readonly property Setting settingQML: SharedContext.setting

    // ---- Constants ----
    readonly property real def_MUTE_ON: 1
    readonly property real def_HPF_ON: 1
    readonly property real def_LOCK_ON: 1
    readonly property real def_RF_POWER_OFF: 0
    readonly property real def_AUDIOPOINTER: 12
    readonly property real def_ANT_NONE_SELECTED: 0
    readonly property real def_ANT_A_SELECTED: 1
    readonly property real def_ANT_B_SELECTED: 2

    // ---- Bound by the host ----
    property string channelName: qsTranslate("CustomVerticalChannel", "CH 1")
    property string modelName: qsTranslate("CustomVerticalChannel", "Model name")
    property string bandName: qsTranslate("CustomVerticalChannel", "Band name")
    property real frequencyChannel: 470.125
    property string groupNum: qsTranslate("CustomVerticalChannel", "06")
    property string channelNum: qsTranslate("CustomVerticalChannel", "12")
    property bool pinStatus: false
    property bool ledStatus: false
    property int micStatus: def_MUTE_ON
    property int hPFStatus: def_HPF_ON
    property int lockStatus: def_LOCK_ON
    property int signalStrength: 1
    property int remainBattery: 0
    property int rxValueA: 0
    property int rxValueB: 0
    property int gain: 1
    property int audioValue: 0
    property int audioMute: 0
    property int micLine: 0
    property int toneEnable: 0
    property int toneDataEnable: 0
    // def_ANT_NONE_SELECTED, as a plain value: the tile sets it on each change.
    property real antSelected: 0
    property bool devicePowerStatus: false
    property bool remoteNotification: true
    property bool remoteAudioNotification: true
    property bool matchedStatus: false
    property string ipAddressValue: "0.0.0.0"
    property string subnetMaskValue: "0.0.0.0"
    property string macAddressValue: "00:00:00:00:00:00"
    property bool isSimple: false
    property bool reloadPage: false

    // ---- Kept or derived by the tile ----
    property string groupLabel: qsTranslate("CustomVerticalChannel", "Gr")
    property string channelLabel: qsTranslate("CustomVerticalChannel", "Ch")
    property int rxMinValueA: 0
    property int rxMinValueB: 0
    property int audioMinValue: 1
    property int audioMaxValue: 16
    property string ledStatusColor: KitTheme.ledColor
    // Bumped to read the modes from the controller again.
    property int modeReads: 0
    // Read together, in this order, on each bump.
    readonly property var modes: (modeReads, [appController.checkLimitMode(), appController.checkOnlyMonitor()])
    property bool isLimitMode: modes[0]
    property bool isOnlyMonitor: modes[1]
    property int bgColor: windowMonitorSetting.bgColor
    readonly property bool isLightScheme: isOnlyMonitor && bgColor != 0
    readonly property bool isLive: devicePowerStatus && remoteNotification && remoteAudioNotification
    // Derived from the levels, which change up to ten times a second: what
    // reads these is evaluated again only when they turn.
    readonly property bool levelsAtMinimum: rxValueA == rxMinValueA && rxValueB == rxMinValueB
    readonly property bool audioHeard: audioValue !== 0
    property string mainColor: isLightScheme ? KitTheme.lightTileColor : KitTheme.tabBodyColor
    property string textmainColor: isOnlyMonitor ? (isLightScheme ? KitTheme.inkColor : KitTheme.baseTextColor) : baseTextColor
    // Every background choice other than 0 is the light one.
    property string modelColor: isOnlyMonitor ? settingQML.backGroundColor[bgColor != 0 ? 1 : 0].channel : KitTheme.windowColor
    property var rfPower_Index: [0, 2, 10, 50]
    property var rfPower_IndexLark: [0, 2, 10, 20]
    property bool txInfoVisible: false
    property bool ischangeBattery: true
    property bool reload: false
    property bool muteReceiverStatus: false
    // The panel's audio meters (each panel names its own, in a fixed order).
    property var afMeters: []

    signal simplify()
    signal editLedStatus(bool aLedStatus)
    signal editChannelName(string aChannelName)
    signal editFrequency(real aFrequency)
    signal editMicStatus(int aMicStatus)
    signal editLockStatus(int aLock)
    signal editHPFStatus(int aHpf)

    color: mainColor

    function isLarkModel() {
        return appController.getDeviceSeries(modelName) === settingQML.deviceLarkSeries
    }

    function getNumBarsByModelName() {
        var series = appController.getDeviceSeries(modelName)
        if (series === settingQML.deviceLarkSeries)
            return 12
        if (series === settingQML.deviceWrenSeries)
            return 13
        return 0
    }

    function getRxMaxValueByModelName() {
        return getNumBarsByModelName()
    }

    function getArrColorAfMeterByModelName() {
        return settingQML.afLevelColor
    }

    // The RF column's colours: its letter boxes' fill and their letters, the
    // two swapped on the box of the antenna in use.
    readonly property string rfFillColor: (isOnlyMonitor && bgColor != 0) ? KitTheme.entryColor : KitTheme.tileAccentColor
    readonly property string rfTextColor: textmainColor

    function antennaBoxColor(antenna) {
        return antSelected == antenna ? rfTextColor : rfFillColor
    }

    // Grey while the unit is not live.
    function antennaLetterColor(antenna) {
        return !isLive ? KitTheme.secondaryTextColor : (antSelected == antenna ? rfFillColor : rfTextColor)
    }

    function liveColor(colour) {
        return isLive ? colour : KitTheme.secondaryTextColor
    }

    function groupChannelText() {
        var group = "--"
        var groupValue = Number(groupNum)
        if (groupValue > 0) {
            if (modelName === settingQML.modelNameSeriesLark) {
                var index = groupValue - 1
                group = (Number.isInteger(index) && index >= 0 && index <= 16)
                        ? settingQML.funcConvertIndexLarkToGroupName(index) : "--"
            } else {
                group = groupNum
            }
        }
        var channel = Number(channelNum) > 0 ? channelNum : "--"
        return groupLabel + " : " + group + " | " + channelLabel + " : " + channel
    }

    function gainText() {
        if (!Number.isInteger(gain) || gain < 0 || gain >= settingQML.txMicGainIndexInvalid
                || gain >= settingQML.txMicGainTable_def.length)
            return ""
        return String(settingQML.txMicGainTable_def[gain])
    }

    function powerText() {
        var table = isLarkModel() ? rfPower_IndexLark : rfPower_Index
        return table[((signalStrength % 4) + 4) % 4] + qsTranslate("CustomVerticalChannel", "mw")
    }

    function lightOrDark(dark, light) {
        return "qrc:/resource/" + (isLightScheme ? light : dark)
    }

    // The meters of the form not on screen (and of a tile out of sight) are
    // not drawn: an RF meter is driven once more when it shows; an audio
    // meter keeps its peak hold as numbers meanwhile and takes it up then.
    function driveAfMeter(meter) {
        if (!meter.visible) {
            meter.holdHidden(Date.now())
            return
        }
        meter.setMeterFromTo(0, meter.currentValue)
        if (meter.oldValue < audioValue)
            meter.oldValue = meter.currentValue
        if (meter.oldValue > audioValue)
            meter.firstStartTimer()
        meter.setMeterVal(meter.oldValue)
    }

    // An audio meter hides (its peak timers stop) or shows again (its peak
    // where it would be now, its bars from the present level).
    function showAfMeter(meter) {
        if (!meter.visible) {
            meter.pausePeak(Date.now())
            return
        }
        meter.resumePeak(Date.now())
        meter.setMeterFromTo(0, meter.currentValue)
        meter.setMeterVal(meter.oldValue)
    }

    // What the panel holds for itself, for a tile that gives the panel up
    // and makes it again later: each audio meter's peak hold as numbers (a
    // meter on screen stops its timers), with what its host needs to feed it
    // the levels meanwhile (PeakHold.take).
    function keptState(now) {
        return {
            peaks: afMeters.map(function (meter) {
                if (meter.visible)
                    meter.pausePeak(now)
                return { hold: PeakHold.copy(meter.peakHold), oldValue: meter.oldValue,
                         holdMs: meter.start_peak_hold_timer_k, stepMs: meter.down_lever_inteval_timer_k,
                         minimum: meter.minimumValue, maximum: meter.maximumValue }
            })
        }
    }

    // Takes up what keptState() gave (after the present levels were set):
    // a meter on screen shows its peak where it would be now and runs its
    // timers for the rest.
    function takeKeptState(state, now) {
        for (var i = 0; i < afMeters.length && i < state.peaks.length; ++i) {
            var meter = afMeters[i]
            PeakHold.assign(meter.peakHold, state.peaks[i].hold)
            meter.oldValue = state.peaks[i].oldValue
            if (meter.visible)
                showAfMeter(meter)
        }
    }

    function driveRfMeter(meter, level, minimum) {
        if (!meter.visible)
            return
        if (level == minimum)
            meter.maskAll(meter.unlitMask)
        else
            meter.setMeterFromTo(0, level - 1)
    }

    function refreshModes() {
        modeReads++
    }

    // ---- Battery ----
    // An empty battery (0) blinks; a known level (1 to 4) shows its picture;
    // a level above 4 keeps the picture shown, and no level (-1) hides it.
    // Each panel shows the pictures in its own places.

    function showBatteryLevel(level) {
    }

    function showBatteryPicture(picture) {
    }

    function updateRemainBattery() {
        if (remainBattery > 0)
            channelPanelBase.showBatteryLevel(remainBattery)
    }

    function blinkBattery() {
        if (remainBattery != 0)
            return
        ischangeBattery = !ischangeBattery
        channelPanelBase.showBatteryPicture(ischangeBattery
                                            ? lightOrDark("Battery_horix46_0.png", "Battery_Hori_WhiteBack0.png")
                                            : lightOrDark("Battery_horix46_1.png", "Battery_Hori_WhiteBack1.png"))
    }

    onRemainBatteryChanged: updateRemainBattery()
    onReloadPageChanged: updateRemainBattery()

    // Ticks only while there is a blink to show: an empty battery on a tile
    // that is on screen.
    Timer {
        id: warningBatteryTimer
        objectName: "warningBatteryTimer"
        interval: 1000
        repeat: true
        running: channelPanelBase.remainBattery === 0 && channelPanelBase.visible
        onTriggered: channelPanelBase.blinkBattery()
    }

    function clickLed() {
        if (!isLimitMode)
            editLedStatus(ledStatus)
    }

    onToneEnableChanged: txInfoVisible = toneEnable !== 0 && toneDataEnable !== 0
    onToneDataEnableChanged: txInfoVisible = toneEnable !== 0 && toneDataEnable !== 0

    Connections {
        target: appController
        function onPreferenceChanged() { channelPanelBase.refreshModes() }
        function onRefreshProjectWhenNewProject() { channelPanelBase.refreshModes() }
        function onRefreshOpenProjectChanged() { channelPanelBase.refreshModes() }
        function onRefreshSwitchToFullMode() { channelPanelBase.refreshModes() }
    }
}
