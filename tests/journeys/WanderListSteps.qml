import QtQuick 2.15
import QtTest 1.15

// The wandering journey's steps on units and the Device List: units added,
// switched off and on, silent, slow or rebooted, linked again, deleted;
// tags made, deleted and given; Device Settings changed, applied or not;
// the Device List exported and imported. Each returns what it did.
WanderGroupSteps {
    function stepAddUnit(step, unit) {
        if (model.units.length >= maxUnits)
            return "skipped"
        var m = modelToAdd(step)
        model.tab = "Device List"
        showTab("Device List")
        // A Device List whose rows fill it leaves no empty area to drop on.
        var blank = waitForName("blankDropArea")
        if (blank.height < 10)
            return "skipped"
        // A unit as a site has it: it tells each change of its settings,
        // made on it or written by the program, and its answers and
        // notifications meet a network that delays, loses and reorders a
        // few (seeded by the step, so a replay meets the same).
        var options = m.band ? { band: m.band } : {}
        options.echoOnChange = true
        options.echo = true
        options.seed = step.pick * 1000 + step.number
        options.latencyMin = 0
        options.latencyMax = 50
        options.udpLoss = 10
        options.udpReorder = 10
        // Locked for a walk test, it reports its levels each quarter second;
        // one receiver unit in three sends no walk-test reports of its own
        // (its samples are its level notifications').
        options.bodyWalkTest = !m.band || step.pick % 3 !== 0
        options.walkTestInterval = 250
        var added = startUnit(m.model, options)
        // Values that tell each other apart: each channel a name of the
        // 8 characters a unit takes, and a backup frequency other than its own.
        if (m.band) {
            for (var ch = 1; ch <= channelCount(added); ++ch) {
                var values = emulator.answer(added, "gprch", String(ch)).slice()
                values[1] = "\"" + eightCharacterName("U", step.number, ch) + "\""
                values[7] = String(Math.round(Number(otherFrequency(added, ch, step.pick + 53 * ch)) * 1e6))
                emulator.setAnswer(added, "gprch", String(ch), values)
                // A Wren's channel tuned to a slot of its group/channel table
                // (group and slot numbers unlike each other), which holds
                // the channel's frequency.
                if (m.model === wrenModel) {
                    var group = 1 + (step.pick + 3 * ch) % 9
                    var slot = 1 + (Math.floor(step.pick / 9) + 4 * ch) % 8
                    if (slot === group)
                        slot = slot % 8 + 1
                    var tuned = emulator.answer(added, "gprrx", String(ch)).slice()
                    var table = emulator.answer(added, "gprgr", String(group)).slice()
                    if (table.length > 3 + slot) {
                        table[3 + slot] = tuned[1]
                        emulator.setAnswer(added, "gprgr", String(group), table)
                        tuned[2] = (group < 10 ? "0" : "") + group
                        tuned[3] = (slot < 10 ? "0" : "") + slot
                        emulator.setAnswer(added, "gprrx", String(ch), tuned)
                    }
                }
            }
        }
        // What the unit holds before the link: a drop on the empty area keeps it.
        var own = heldByUnit(added)
        platformDragTo(waitForFoundRow(added), blank, 20, Math.min(20, blank.height / 2))
        waitFor(function () { return isLinked(unitRow(added)) }, "linked: " + added, backWithin)
        waitForUnitAnswers(added)
        model.units.push(added)
        model.held[added] = own
        model.expectWrites[added] = true // what a link writes is the link journeys' to check
        model.unitTags[added] = [] // an address may come again with a new unit
        model.bandOf[added] = m.band
        model.ownWalkTest[added] = options.bodyWalkTest
        levelsAfterLink(added)
        return m.model + (m.band ? " " + m.band : "")
    }

    function stepPowerCycle(step, unit) {
        if (!unit)
            return "skipped"
        // Switched off at the unit (it says so and refuses), or its power cut
        // behind a switch (it stays silent).
        emulator.switchOff(unit, step.pick % 2 ? "unanswered" : "refuse")
        showTab("Device List")
        waitFor(function () { return isOffline(unit) }, "offline after power off: " + unit, offlineWithin * 3)
        verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
        return unit
    }

    function stepSilentAndBack(step, unit) {
        if (!unit)
            return "skipped"
        emulator.setSilent(unit, true)
        showTab("Device List")
        waitFor(function () { return isOffline(unit) }, "offline while silent: " + unit, offlineWithin * 3)
        emulator.setSilent(unit, false)
        return unit
    }

    function stepLateAnswers(step, unit) {
        if (!unit)
            return "skipped"
        var lateMs = 3000
        emulator.delayAnswers(unit, lateMs)
        showTab("Device List")
        // Its level notifications still come, and they show it alive:
        // it goes offline only when they are off.
        if (emulator.levelInterval(unit) > 0) {
            var asked = emulator.received(unit).length
            cameTrue(function () { return emulator.received(unit).length > asked }, offlineWithin)
        } else {
            waitFor(function () { return isOffline(unit) }, "offline while answering late: " + unit, offlineWithin * 3)
        }
        emulator.delayAnswers(unit, 0)
        // The answers it holds back still come late, and it answers in
        // order: what is asked meanwhile waits behind them. It has caught up
        // once the last of them is out (the delay and its network's latency,
        // at most 50 ms) and the program has its answers or has given up.
        wait(lateMs + 200)
        waitForUnitAnswers(unit)
        return unit
    }

    function stepProbeUnanswered(step, unit) {
        // Unsynced Devices refreshed (the program does so itself after a
        // reboot) while the unit does not answer the reading of what it
        // is (as when it restarts again just then).
        if (!unit)
            return "skipped"
        var probes = emulator.count(unit, "gprmi")
        emulator.silenceWord(unit, "gprmi", 2) // the program sends it once more
        showDeviceList()
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        clickName("maRefresh")
        // A unit whose reading is under way already is not read again.
        if (!cameTrue(function () { return emulator.count(unit, "gprmi") > probes }, offlineWithin)) {
            emulator.clearFaults(unit)
            return unit + " (not read)"
        }
        // Until the program has given up waiting.
        waitForUnitAnswers(unit)
        return unit
    }

    function stepLevelsUnanswered(step, unit) {
        // Switched off and on, and the unit does not answer the level
        // interval the program sets again on its return (as when it
        // restarts again just then).
        if (!unit)
            return "skipped"
        // Switched off at the unit (it says so and refuses), or its power cut
        // behind a switch (it stays silent).
        emulator.switchOff(unit, step.pick % 2 ? "unanswered" : "refuse")
        showTab("Device List")
        waitFor(function () { return isOffline(unit) }, "offline after power off: " + unit, offlineWithin * 3)
        var intervals = emulator.count(unit, "sitlv")
        emulator.silenceWord(unit, "sitlv", 2) // the program sends it once more
        verify(emulator.switchOn(unit), "switched on again: " + emulator.lastError)
        // A unit whose levels were never on is not told an interval.
        if (!cameTrue(function () { return emulator.count(unit, "sitlv") > intervals }, offlineWithin)) {
            emulator.clearFaults(unit)
            return unit + " (no interval set)"
        }
        // Until the program has given up waiting.
        waitForUnitAnswers(unit)
        return unit
    }

    function stepReboot(step, unit) {
        if (!unit)
            return "skipped"
        emulator.reboot(unit)
        // Whatever it hears from now on, it hears back from its reboot.
        var heard = emulator.received(unit).length
        waitFor(function () { return emulator.received(unit).length > heard }, "asked again after its reboot: " + unit, backWithin)
        waitForUnitAnswers(unit)
        return unit
    }

    function stepRelink(step, unit) {
        // Unlinked, then dropped on its own row, keeping the settings of
        // the software, the device, or the device but not its frequencies.
        if (!unit)
            return "skipped"
        var choice = choices[step.pick % choices.length]
        showDeviceList()
        waitForUnitAnswers(unit)
        // A row rebuilt under the pointer (a unit back from a reboot is
        // read again) loses the click: the user clicks once more.
        for (var attempt = 0; attempt < 3; ++attempt) {
            waitForStill(waitForUnitRow(unit), "the unit's row")
            rightClick(unitRowPart("imgItemMatchedStatus", unit))
            if (cameTrue(function () { return findText("Unlink") !== null }, 5000))
                break
            pressKey(Qt.Key_Escape)
        }
        clickText("Unlink")
        waitFor(function () { return unitRow(unit) !== null && !isLinked(unitRow(unit)) }, "unlinked: " + unit)
        // Another tab hides Unsynced Devices; the Window menu shows it.
        if (find("maRefresh", null, true) === null)
            chooseMenu("Window", "Unsynced Devices")
        clickName("maRefresh")
        // On the unit's model text: Unsynced Devices stands over the row's right part.
        platformDragTo(waitForFoundRow(unit), unitRow(unit), 200, 12)
        chooseLinkMode(choice, [unit])
        waitFor(function () { return unitRow(unit) !== null && isLinked(unitRow(unit)) }, "linked again: " + unit, backWithin)
        waitForUnitAnswers(unit)
        model.expectWrites[unit] = true
        levelsAfterLink(unit)
        return unit + " " + choice
    }

    function stepDeviceSettings(step, unit) {
        if (!unit)
            return "skipped"
        showDeviceList()
        waitForUnitAnswers(unit)
        click(unitRowPart("recItemColumnStatusIcon", unit), 2, 2)
        chooseMenu("System", "Device Settings")
        if (isCharger(unit)) {
            var chargerSettings = waitForName("dlSettingForChargerDev", null, backWithin)
            click(find("imgDeviceSettingCloseButton", chargerSettings))
            waitFor(function () { return !isShown(chargerSettings) }, "Device Settings closed")
            return unit
        }
        clickName("closeBtn", null, backWithin)
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        return unit
    }

    function stepSwitchTab(step, unit) {
        model.tab = tabs[step.pick % tabs.length]
        showTab(model.tab)
        return model.tab
    }

    // A tag made in the Tags window: a new name, the same typed with
    // blanks around it (kept without them), or the name of a tag there is,
    // bare or padded (refused: "Same name already in use", nothing made).
    function stepAddTag(step, unit) {
        var name = "W" + run + "t" + step.number
        var variant = step.pick % 5
        var same = model.tags.length > 0 && variant >= 3
        if (same)
            name = model.tags[Math.floor(step.pick / 5) % model.tags.length]
        var typed = variant === 2 || variant === 4 ? "  " + name + " " : name
        var tags = openTags()
        var input = find("textInput", tags)
        focusOn(input)
        waitFor(function () { return program.hasKeyFocus(input) && input.activeFocus }, "the tag field has the keys")
        typeInto(input, typed)
        clickName("addTag", tags)
        var what = JSON.stringify(typed)
        if (same) {
            answerMessage("OK", "Same name already in use")
            what += " (a tag of that name is there: refused)"
        } else {
            waitFor(function () { return tagsListed(tags).indexOf(name) >= 0 },
                    "the tag is made: " + JSON.stringify(name) + "; listed: " + JSON.stringify(tagsListed(tags)))
            model.tags.push(name)
        }
        compare(sortedText(tagsListed(tags)), sortedText(model.tags), "the Tags window lists the tags made, each once")
        closeTags(tags)
        return what
    }

    function stepDeleteTag(step, unit) {
        if (model.tags.length === 0)
            return "skipped"
        // Three steps in four, a tag a unit holds, when there is one: its
        // copies on the units must go with it.
        var held = model.tags.filter(function (t) {
            return model.units.some(function (u) { return unitTagsOf(u).indexOf(t) >= 0 })
        })
        var gone = held.length > 0 && step.pick % 4 !== 3 ? held[Math.floor(step.pick / 4) % held.length]
                                                          : model.tags[step.pick % model.tags.length]
        var window = openTags()
        var chip = null
        findAll("txtTagText", find("tagList", window)).forEach(function (t) {
            if (isShown(t) && String(t.text) === gone)
                chip = t
        })
        verify(chip !== null, "the tag to delete is listed: " + gone)
        var holder = chip
        while (holder && String(holder.objectName).indexOf("tag_") !== 0)
            holder = holder.parent
        // The chips are laid out after the window opens: the click goes
        // where the user sees the chip.
        var area = null
        for (var c = 0; c < holder.children.length; ++c) {
            if (holder.children[c].objectName === "maTag")
                area = holder.children[c]
        }
        waitForStill(area, "the tag's chip")
        click(area)
        waitFor(function () { return find("deleteTag", window).enabled }, "a tag chosen")
        compare(String(find("textInput", window).text), gone, "the chosen tag's name in the field")
        clickName("deleteTag", window)
        waitFor(function () { return tagsListed(window).indexOf(gone) < 0 }, "the tag leaves the Tags window: " + gone)
        closeTags(window)
        model.tags.splice(model.tags.indexOf(gone), 1)
        return gone
    }

    function stepDeleteUnit(step, unit) {
        // Chosen in the Device List and deleted; the unit is then
        // switched off, so that it is not found again.
        if (!unit)
            return "skipped"
        showDeviceList()
        waitForUnitAnswers(unit)
        waitForStill(waitForUnitRow(unit), "the unit's row")
        deleteUnitRow(waitForUnitRow(unit))
        waitFor(function () { return unitRow(unit) === null }, "deleted from the Device List: " + unit)
        emulator.stop(unit)
        model.units.splice(model.units.indexOf(unit), 1)
        // Its channels stay in the coordination list, no longer linked.
        model.leftListed += model.listed[unit] || 0
        delete model.listed[unit]
        delete model.levelsOn[unit]
        delete model.unitTags[unit]
        delete model.held[unit]
        groupsAfterUnitGone(unit, step.pick)
        verify(!cameTrue(function () { return unitRow(unit) !== null }, 1000), "the deleted unit stays away: " + unit)
        return unit
    }

    function stepFilterTag(step, unit) {
        // A tag given to a unit (when it has not got it), then the
        // Device List filtered by it: the rows shown are the units with
        // the tag and those without any; the filter cleared again shows
        // every unit.
        if (!unit || model.tags.length === 0)
            return "skipped"
        var tag = model.tags[step.pick % model.tags.length]
        showDeviceList()
        waitForUnitAnswers(unit)
        if (unitTagsOf(unit).indexOf(tag) < 0) {
            tagUnit(unit, tag)
            model.unitTags[unit] = unitTagsOf(unit).concat([tag])
        }
        // A unit without any tag passes every filter.
        var tagged = model.units.filter(function (u) {
            return unitTagsOf(u).length === 0 || unitTagsOf(u).indexOf(tag) >= 0
        })
        click(filterChip(tag))
        waitFor(function () { return shownUnits().join(" ") === tagged.join(" ") },
                "filtered by " + tag + ": the units with it (" + tagged.join(" ") + ") shown: " + shownUnits().join(" "))
        click(filterChip(tag))
        waitFor(function () { return shownUnits().length === model.units.length },
                "the filter cleared: every unit shown: " + shownUnits().join(" "))
        return unit + " " + tag + ": " + tagged.length
    }

    function stepApplySetting(step, unit) {
        // One field changed and applied: the unit holds what the screen
        // shows, and only that field is written.
        unit = pickReceiver(step)
        if (!unit)
            return "skipped"
        var applied = changeSetting(unit, step)
        model.expectWrites[unit] = [applied.kind.word]
        clickName("recApplyBtn")
        var groupWide = answerGroupFrequency(applied)
        waitFor(function () { return heldBy(applied) === applied.value }, "the unit holds " + describeChange(applied),
                backWithin)
        waitForUnitAnswers(unit)
        checkChannelWrites(applied)
        compare(shownSetting(applied), heldBy(applied), "the screen shows what the unit holds")
        recordChannel(unit, applied.channel, applied.kind.what, applied.value)
        closeSettingsAgreeing(applied)
        return describeChange(applied) + (groupWide ? " (the whole group)" : "")
    }

    function stepCancelSetting(step, unit) {
        // One field changed, then the dialog closed without Apply:
        // nothing is written; opened again it shows what the unit holds.
        unit = pickReceiver(step)
        if (!unit)
            return "skipped"
        var dropped = changeSetting(unit, step)
        model.expectWrites[unit] = []
        clickName("closeBtn")
        answerMessage("OK", closeUnapplied)
        waitFor(function () { return find("closeBtn", null, true) === null }, "Device Settings closed")
        waitForUnitAnswers(unit)
        compare(heldBy(dropped), dropped.before, "the unit holds what it held")
        reopenShowsHeld(dropped)
        return describeChange(dropped)
    }

    function stepRefusedApply(step, unit) {
        // The unit refuses the field's write: one failure box, the unit
        // holds what it held; Apply again once the unit takes writes:
        // the unit and the screen agree.
        unit = pickReceiver(step)
        if (!unit)
            return "skipped"
        // Not a group's frequency (that write goes to every member): the
        // name of the same channel.
        var kind = settingFields[Math.floor(step.pick / 2) % settingFields.length]
        if (changesGroupFrequency({ unit: unit, channel: step.pick % 2 + 1, kind: kind }))
            step = { number: step.number, pick: step.pick + 2 }
        var refused = changeSetting(unit, step)
        model.expectWrites[unit] = [refused.kind.word]
        emulator.refuseWord(unit, refused.kind.word, 4, -1)
        clickName("recApplyBtn")
        answerGroupFrequency(refused)
        var box = waitForName("windowDLMessageUpdateFailDV", null, backWithin)
        waitForUnitAnswers(unit)
        verify(box.visible, "the failure box is still up")
        clickText("OK", box)
        waitFor(function () { return !box.visible }, "the failure box closed")
        compare(heldBy(refused), refused.before, "after a refused Apply the unit holds what it held")
        emulator.clearFaults(unit)
        var apply = find("recApplyBtn", null, true)
        var offered = apply.enabled
        if (offered) {
            click(apply)
            answerGroupFrequency(refused)
        }
        waitForUnitAnswers(unit)
        waitFor(function () { return shownSetting(refused) === heldBy(refused) }, function () {
            return "the screen shows what the unit holds after " + (offered ? "Apply again" : "no Apply offered")
                    + ": " + shownSetting(refused) + " / " + heldBy(refused)
        }, backWithin)
        verify(!box.visible, "no second failure box")
        checkChannelWrites(refused)
        if (offered)
            recordChannel(unit, refused.channel, refused.kind.what, refused.value)
        closeSettingsAgreeing(refused)
        reopenShowsHeld(refused)
        return describeChange(refused) + (offered ? ", applied again: " : ", not offered again: ") + heldBy(refused)
    }

    function stepImportSettings(step, unit) {
        // The Device List exported and imported again: the same units,
        // found again and linked, with their tags.
        if (!unit)
            return "skipped"
        var exported = program.tempPath("wander" + run + "_" + step.number + ".json")
        showDeviceList()
        chooseFileSubmenuEntry("Export", "fileExportDLTL")
        typeIntoFileDialog(exported)
        waitFor(function () { return program.fileExists(exported) }, "exported: " + exported)
        clickText("OK", waitForName("doneBox"))
        waitFor(function () { return find("doneBox", null, true) === null }, "the export's box closed")
        var tagsBefore = model.units.map(function (u) { return unitTagsOf(u).join(",") }).join(" ")
        chooseFileSubmenuEntry("Import", "fileImportDLTL")
        typeIntoFileDialog(exported)
        answerLinkQuestions(step.pick, "the import")
        compare(shownUnits().join(" "), model.units.join(" "), "the imported list's units")
        return exported + " " + tagsBefore
    }
}
