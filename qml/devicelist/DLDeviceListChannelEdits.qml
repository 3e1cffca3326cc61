import QtQuick 2.15
import Spectrall.Model 1.0

// The cells of a Device List channel row: the texts of its group and channel
// boxes, and the confirmations and stores of a changed channel name, charger
// label, frequency and group/channel. The answers of a box work on plain
// values taken when it opens and reach the cell only while it still exists:
// the rows may be rebuilt while a box is open. It reads and writes the tab's
// state by bare name, as the rows do; the tab forwards the rows' calls here.
QtObject {
    readonly property Setting settingQML: SharedContext.setting

    // The channel of a unit, found by ids in the current model (null when
    // the unit or the channel is gone).
    function findChannel(unitId, channelId) {
        for (var c = 0; c < lvDeviceListCategory.count; ++c) {
            var devices = lvDeviceListCategory.model[c].subDevice
            for (var d = 0; d < devices.length; ++d) {
                if (devices[d].id !== unitId)
                    continue
                var channels = devices[d].channelsList
                for (var i = 0; i < channels.length; ++i) {
                    if (channels[i].id === channelId)
                        return channels[i]
                }
                return null
            }
        }
        return null
    }

    // A confirmed channel name: sent to a linked unit (the record follows
    // its answer), stored at once for one that is not linked. An emptied
    // name is stored blank.
    function commitChannelName(unitId, channelId, rx, linked, newName) {
        if (linked) {
            appController.requesetchangeChannelName(unitId, rx, newName)
            return
        }
        var channel = findChannel(unitId, channelId)
        if (channel)
            channel.channelName = newName === "" ? settingQML.strBlank : newName
    }

    // A confirmed charger label: always to the controller (which stores it
    // in every charger of an unlinked unit); an unlinked unit's record
    // shows it at once.
    function commitChargerLabel(unitId, channelId, linked, newLabel) {
        appController.requesetchangeChargeName(unitId, newLabel)
        if (linked)
            return
        var channel = findChannel(unitId, channelId)
        if (channel)
            channel.chargerName = newLabel
    }

    function askChargerLabel(editor, strText) {
        var plain = editor.plainValues()
        var box = showConfirm(settingQML.ttChangeLabelChanger, settingQML.msConfirmUpdate)
        function editorAlive() {
            try {
                return editor !== null && editor.isShowDialog !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.nameBackup = strText
                editor.isShowDialog = false
                editor.labelSent(strText)
            }
            commitChargerLabel(plain.unitId, plain.channelId, plain.linked, strText)
            if (propertyEdit === -1 && editorAlive())
                editor.focusRx()
        })
        box.rejected.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.restoreStored()
                editor.isShowDialog = false
                if (propertyEdit === -1)
                    editor.focusRx()
            }
        })
        return box
    }

    // The confirmation of a changed channel name. The answers work on plain
    // values taken now and reach the editor only while it still exists: the
    // rows may be rebuilt while the box is open.
    function askChannelName(editor, strText) {
        var plain = editor.plainValues()
        var box = showConfirm(settingQML.ttChangeChannelName, settingQML.msConfirmUpdate)
        function editorAlive() {
            try {
                return editor !== null && editor.isShowDialog !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            var alive = editorAlive()
            if (alive) {
                editor.nameBackup = strText
                editor.isShowDialog = false
            }
            commitChannelName(plain.unitId, plain.channelId, plain.rx, plain.linked, strText)
            if (propertyEdit === -1 && alive && editorAlive())
                editor.focusRx()
        })
        box.rejected.connect(function () {
            box.visible = false
            if (editorAlive()) {
                editor.restoreStored()
                editor.isShowDialog = false
                if (propertyEdit === -1)
                    editor.focusRx()
            }
        })
        return box
    }

    // A typed frequency on the unit's tuning grid and within the channel's
    // range, as the field shows it; null for an empty text or no number.
    function correctedFrequency(typed, modelBandKey, start, end) {
        if (typed === "")
            return null
        var value = Number(typed)
        if (!isFinite(value))
            return null
        value = appController.normalizedFrequency(value, false, false, modelBandKey, false, start, end)
        return settingQML.formatStrFrequency(value)
    }

    // A confirmed frequency: sent to a linked unit (the record and the
    // multipoint group follow its answer), stored at once for one that is
    // not linked, with the group's frequency and its members when asked.
    function commitFrequency(unitId, channelId, linked, newFrequency, applyToGroup) {
        if (linked) {
            appController.requestChangeChannelFrequencyFromDeviceList(unitId, channelId, newFrequency * 1)
            return
        }
        var channel = findChannel(unitId, channelId)
        if (!channel)
            return
        previousFreq = channel.frequency
        channel.frequency = newFrequency * 1
        channel.group = settingQML.strBlank
        channel.channel = settingQML.strBlank
        channel.colorBGFreq = Channel.FrequencyEdited
        if (settingQML.isMultiPointEnable) {
            var group = appController.getMpInfoOfMultiPointLstByCode(channel.mp)
            if (group && group.MPCode !== undefined && group.MPCode !== 0) {
                group.MPfrequence = newFrequency * 1
                if (applyToGroup)
                    appController.requestChangeFrequenceOfMp(group.MPCode, newFrequency * 1)
            }
        }
        previousFreqLostFocus = settingQML.frequencyBlank
    }

    // The frequency change of a channel: first, for a multipoint member,
    // whether the whole group follows, then the update itself.
    function askFrequency(editor, corrected, rx, mp) {
        var plain = editor.plainValues()
        function editorAlive() {
            try {
                return editor !== null && editor.startEdit !== undefined
            } catch (e) {
                return false
            }
        }
        function askUpdate(applyToGroup) {
            var box = showConfirm(settingQML.ttChangeFrequency, settingQML.msConfirmUpdate)
            isShowingDlg = true
            selectingDeviceIndex = plain.deviceIndex
            selectingDeviceChannelIndex = plain.channelIndex
            box.accepted.connect(function () {
                box.visible = false
                isShowingDlg = false
                commitFrequency(plain.unitId, plain.channelId, plain.linked, corrected, applyToGroup)
                if (propertyEdit === -1 && editorAlive())
                    editor.focusRx()
            })
            box.rejected.connect(function () {
                if (propertyEdit === -1 && editorAlive())
                    editor.focusRx()
                box.visible = false
                isShowingDlg = false
                previousFreqLostFocus = settingQML.frequencyBlank
                if (editorAlive())
                    editor.showStored()
            })
        }
        var inGroup = settingQML.isMultiPointEnable && appController.chkNeedApplyFreqToAllMultiPoint(plain.unitId, rx) === true
        if (!inGroup) {
            askUpdate(false)
            return
        }
        var question = showConfirm(settingQML.ttChangeFrequency, settingQML.msChangeFreqRelateMultipoint)
        question.dialogWidth = 550 * KitTheme.widthScale
        isShowingDlg = true
        question.accepted.connect(function () {
            question.visible = false
            isShowingDlg = false
            askUpdate(true)
        })
        question.rejected.connect(function () {
            question.visible = false
            isShowingDlg = false
            previousFreqLostFocus = settingQML.frequencyBlank
            if (editorAlive())
                editor.showStored()
        })
    }

    // ---- Group and channel of a channel row ----
    function twoDigits(number) {
        return (number < 10 ? "0" : "") + number
    }

    // The group box: a name for the smaller series, the number for the
    // larger one, "--" without a group.
    // A channel's group as its box shows it. The Device Settings dialog marks a
    // group gone from the unit's table with "--"; the smaller series shows its
    // group codes, whether the channel holds the number or the code.
    function groupText(group, modelName) {
        if (group === settingQML.strBlank || group === "" || group === settingQML.defaultBlankSymbol)
            return settingQML.defaultBlankSymbol
        if (modelName !== settingQML.modelNameSeriesLark)
            return group
        if (settingQML.arrayGroupOfSeriLark.indexOf(group) >= 0)
            return group
        var name = settingQML.funcConvertIndexLarkToGroupName(group * 1 - 1)
        return name === undefined ? settingQML.defaultBlankSymbol : name
    }

    function groupEntryText(indexGroup, modelName) {
        if (modelName === settingQML.modelNameSeriesLark)
            return settingQML.funcConvertIndexLarkToGroupName(indexGroup)
        return twoDigits(indexGroup + 1)
    }

    function channelText(channel) {
        return (channel === settingQML.strBlank || channel === "") ? settingQML.defaultBlankSymbol : channel
    }

    // A group chosen for a channel of an unlinked unit: stored at once,
    // without a channel. A linked unit is told only with a channel.
    function commitGroupChoice(unitId, channelId, group) {
        var channel = findChannel(unitId, channelId)
        if (!channel)
            return
        channel.group = group
        channel.channel = settingQML.strBlank
    }

    // A confirmed group/channel choice: a linked unit is told (its record
    // follows the unit's answer); an unlinked unit's record takes it now.
    // No channel means the channel keeps its frequency outside any group.
    function commitGroupChannel(unitId, channelId, linked, group, channelNumber, frequency) {
        var channel = findChannel(unitId, channelId)
        if (linked) {
            if (channelNumber !== settingQML.strBlank)
                appController.changeChannelFrequencyFollowGroupChannel(unitId, channelId, group, channelNumber, frequency)
            else if (channel)
                appController.changeChannelFrequency(unitId, channelId, channel.frequency)
            return
        }
        if (!channel)
            return
        channel.group = group
        if (channelNumber !== settingQML.strBlank)
            channel.frequency = frequency
        channel.channel = channelNumber
    }

    // The confirmation of a channel picked in the channel menu. The answers
    // work on plain values taken now and reach the row only while it still
    // exists: the rows may be rebuilt while the box is open.
    function askGroupChannel(cell, plain) {
        var box = showConfirm(settingQML.ttChangeChannelIndex, settingQML.msConfirmUpdate)
        function cellAlive() {
            try {
                return cell !== null && cell.pendingChannel !== undefined
            } catch (e) {
                return false
            }
        }
        box.accepted.connect(function () {
            box.visible = false
            commitGroupChannel(plain.unitId, plain.channelId, plain.linked, plain.group, plain.channel, plain.frequency)
            if (cellAlive())
                cell.endPending(true)
        })
        box.rejected.connect(function () {
            box.visible = false
            if (cellAlive())
                cell.endPending(false)
        })
        return box
    }
}
