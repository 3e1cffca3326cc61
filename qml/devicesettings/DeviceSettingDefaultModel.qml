import QtQuick 2.15

// Choice lists and ranges of the receiver and transmitter settings that the
// device settings dialog offers. Keeps no state: every call builds a new list
// or record. Transmitter lists begin with "NoChange" (index 0). Choices are
// taken by their index, so their words are shown in the chosen language.
Rectangle {
    id: rootDefaultModel
    readonly property Setting settingQML: SharedContext.setting

    width: 0
    height: 0
    color: "transparent"

    function isWrenModel(modelName) {
        return appController.getDeviceSeries(modelName) === settingQML.deviceWrenSeries
    }

    function getDefaultInfoOfReceiverOut(modelName) {
        if (isWrenModel(modelName))
            return { min: -60, max: 0, step: 2 }
        return { min: -12, max: 20, step: 1 }
    }

    function getDefaultInfoReceiverLock(modelName) {
        return [qsTr("Unlock"), qsTr("Lock")]
    }

    function getDefaultInfoSquelchManual(modelName) {
        return { min: 0, max: 16, step: 1, outlier: "OFF" }
    }

    function getDefaultInfoGainSqualchManual(modelName) {
        var levels = []
        for (var value = -96; value <= -66; value += 2)
            levels.push(value)
        levels.push("OFF")
        return levels
    }

    function getDefaultInfoAFMeter() {
        return ["RX", "TX"]
    }

    function getDefaultInfoAntenaOutput() {
        return [settingQML.srcStringOff, settingQML.srcStringOn]
    }

    function getDefaultBrightness() {
        return [qsTr("Low"), qsTr("High")]
    }

    function getDefaultUserAccess(modelName) {
        return [qsTr("Free Tuning"), qsTr("Group Only")]
    }

    function getDefaultFrequenceTX(freqTX, freqRX) {
        if (freqTX === settingQML.blankValueInt)
            return [settingQML.noChangeData]
        if (freqRX === settingQML.frequencyBlank)
            return [settingQML.noChangeData, freqRX]
        return [settingQML.noChangeData, Number(freqRX).toFixed(3)]
    }

    function getDefaultChannelNameTX(channelNameTX, channelNameRX) {
        if (channelNameTX === settingQML.strBlank)
            return [settingQML.noChangeData]
        return [settingQML.noChangeData, channelNameRX]
    }

    function getDefaultMicInstTX(bandName) {
        return [settingQML.noChangeData, qsTr("Mic"), qsTr("Inst")]
    }

    function getDefaultRFPowerTX(bandName) {
        console.debug("getDefaultRFPowerTX")
        console.debug("band: " + bandName)
        if (String(bandName).trim() === "QX3")
            return [settingQML.noChangeData, qsTr("Low") + ":2mW", qsTr("High") + ":10mW"]
        return [settingQML.noChangeData, qsTr("Low") + ":2mW", qsTr("Mid") + ":10mW", qsTr("High") + ":50mW"]
    }

    function getDefaultGainTX(modelName) {
        var gains = [settingQML.noChangeData]
        for (var value = -10; value <= 20; value += 2)
            gains.push(value > 0 ? "+" + value : String(value))
        return gains
    }

    function getDefaultSensTX(modelName) {
        return [settingQML.noChangeData, "0dB", "+10dB"]
    }

    function getDefaultHPFTX(modelName) {
        if (isWrenModel(modelName))
            return [settingQML.noChangeData, settingQML.srcStringOff, settingQML.srcStringOn]
        return [settingQML.noChangeData, settingQML.srcStringOff, "80Hz", "120Hz", "160Hz"]
    }

    function getDefaultLockTX(modelName) {
        return [settingQML.noChangeData, qsTr("UNLOCK"), qsTr("LOCK")]
    }

    function getDefaultBatteryTX(modelName) {
        return [settingQML.noChangeData, qsTr("Alkaline"), "Ni-MH"]
    }

    function getDefaultInfoMixOut(modelName) {
        return [settingQML.srcStringOff, settingQML.srcStringOn]
    }

    function getDefaultInfoRFmode(modelName) {
        return [qsTr("Normal"), qsTr("HD Mode")]
    }

    function getDefaultInfoReceiverOutputType(modelName) {
        return [qsTr("Mic"), qsTr("Line")]
    }

    function getDefaultInfoAES256(modelName) {
        return [settingQML.srcStringOff, settingQML.srcStringOn]
    }

    function getDefaultInfoOfUserPIN(modelName) {
        return { min: "0000", max: "9999" }
    }
}
