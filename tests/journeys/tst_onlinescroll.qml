import QtQuick 2.15
import QtTest 1.15

// Online Device(s) with more linked receivers than the view holds: the user
// scrolls down to the page's end, far below the first row of tiles, while
// the units of that row change their levels, battery and mute, and scrolls
// back. Each tile of the first row then shows what its unit sends now: its
// channel's name, audio level, battery and mute; a group made simple before
// is simple still; and the audio meter of a channel that was loud while far
// away and quiet since holds a peak between the two (the loud one while its
// hold cannot have ended yet).
LinkingJourney {
    name: "OnlineScroll"

    // Receivers that send their levels (their tiles fill the first row),
    // then receivers that only fill the page below it.
    readonly property int levelUnits: 4
    readonly property int fillerUnits: 9
    readonly property int loud: 14
    readonly property int quiet: 4
    // How long a meter holds its peak after a lower level comes.
    readonly property int peakHoldMs: 2000
    // By then a peak held has fallen to the level (a hold, then 16 steps of 100 ms).
    readonly property int peakSettledMs: peakHoldMs + 16 * 100
    property var senders: []
    // When the tiles showed the steady levels first.
    property real steadyFrom: 0

    // ---- What the user sees ----

    function tile(unit, channel) {
        var tiles = onlineTiles(unit)
        return tiles.length >= channel ? tiles[channel - 1] : null
    }

    // What the unit's level notifications carry for the channel now, and its
    // channel name, as the tile must show them: a muted channel shows no level.
    function sent(unit, channel) {
        var levels = emulator.levels(unit, channel)
        var muted = levels.mute === 1
        return { name: emulator.channelName(unit, channel), level: muted ? 0 : levels.rxLevel,
                 battery: levels.battery, muted: muted }
    }

    // What the channel's panel shows of what its unit sends (null: no panel).
    function shownOfSent(unit, channel) {
        var s = onlinePanelShows(unit, channel)
        return s === null ? null : { name: s.name, level: s.level, battery: s.battery, muted: s.muted }
    }

    // Waits until the channel's tile shows what its unit sends.
    function waitForAgreement(unit, channel, timeout) {
        if (!cameTrue(function () {
            return JSON.stringify(shownOfSent(unit, channel)) === JSON.stringify(sent(unit, channel))
        }, timeout))
            compare(JSON.stringify(shownOfSent(unit, channel)), JSON.stringify(sent(unit, channel)),
                    "the tile of " + unit + " channel " + channel + " shows what its unit sends")
    }

    function eachChannel(action) {
        senders.forEach(function (u) {
            for (var c = 1; c <= 2; ++c)
                action(u, c)
        })
    }

    // ---- The journey ----

    function test_a_units_fill_more_than_the_view() {
        startProgram()
        clickText("Device List")
        // The receivers sending levels first: their tiles come first on the page.
        for (var i = 0; i < levelUnits; ++i) {
            var unit = addUnitSendingLevels("KLV-Q7740")
            click(unitRowPart("imgItemToggleControl", unit))
            senders.push(unit)
        }
        var fillers = []
        for (i = 0; i < fillerUnits; ++i)
            fillers.push(startUnit("KLV-Q7740"))
        fillers.forEach(function (u) {
            platformDragTo(waitForFoundRow(u), waitForName("blankDropArea"), 20, 20)
            waitFor(function () { return isLinked(unitRow(u)) }, "linked: " + u, 60000)
            waitForUnitAnswers(u)
            click(unitRowPart("imgItemToggleControl", u))
        })
        // Steady levels, batteries and mutes the tiles must show.
        var k = 0
        eachChannel(function (u, c) {
            emulator.setLevels(u, c, { rxLevel: k === 0 ? 5 : 6 + k % 5, battery: 1 + k % 4, mute: k % 3 === 2 })
            ++k
        })
        showTab("Monitor")
        clickText("Online Device(s)")
        // The fillers' tiles below the view are made once scrolled to.
        senders.forEach(function (u) {
            waitFor(function () { return onlineTiles(u).length === 2 }, "two tiles of " + u)
        })
        waitForOnlineStill()
        eachChannel(function (u, c) { waitForAgreement(u, c, waitTimeout) })
        // From then on every peak hold and fall the levels before started
        // has ended by peakSettledMs.
        steadyFrom = Date.now()
        // The level senders' tiles make the first row.
        var top = tile(senders[0], 1).mapToItem(onlineView(), 0, 0).y
        eachChannel(function (u, c) {
            compare(tile(u, c).mapToItem(onlineView(), 0, 0).y, top, "in the first row: " + u + " channel " + c)
        })
    }

    function test_b_tiles_follow_their_units_after_scrolling_far_and_back() {
        var peakUnit = senders[0]
        var simpleUnit = senders[levelUnits - 1]
        // The user makes one group (a channel's tile) simple.
        click(find("imgExpandIcon", onlinePanel(simpleUnit, 1)))
        waitFor(function () {
            var s = onlinePanelShows(simpleUnit, 1)
            return s !== null && s.simple
        }, "made simple")

        // The groups and records of the first row's tiles: far from the
        // view the page may give the tiles up, and the groups stay.
        var groups = {}
        var records = {}
        eachChannel(function (u, c) {
            groups[u + "/" + c] = onlineGroupOf(tile(u, c))
            records[u + "/" + c] = onlineRecordOf(tile(u, c))
            verify(groups[u + "/" + c] !== null && records[u + "/" + c] !== null, "the group and record of " + u)
        })

        scrollOnlineToTheEnd()
        // The first row lies a whole view above what is shown.
        var view = onlineView()
        eachChannel(function (u, c) {
            var g = groups[u + "/" + c]
            verify(aViewAboveOnline(g), "far above the view: " + u + " channel " + c + " at " + g.mapToItem(view, 0, 0).y)
        })

        // Meanwhile the units change: a loud level, then a quiet one; mutes,
        // batteries and levels. The loud one comes to a meter at rest, so
        // that the quiet one starts its hold.
        waitFor(function () { return Date.now() >= steadyFrom + peakSettledMs }, "the peak meters at rest")
        // The levels the screens were told meanwhile, for the message of a
        // peak not held.
        var peakRecord = records[peakUnit + "/1"]
        var told = []
        var noteTold = function () { told.push(peakRecord.audioValue) }
        peakRecord.levelChanged.connect(noteTold)
        emulator.setLevels(peakUnit, 1, { rxLevel: loud })
        waitFor(function () { return records[peakUnit + "/1"].audioValue === loud }, "the loud level came")
        var quietFrom = Date.now()
        emulator.setLevels(peakUnit, 1, { rxLevel: quiet })
        var k = 0
        eachChannel(function (u, c) {
            if (u !== peakUnit || c !== 1)
                emulator.setLevels(u, c, { rxLevel: 3 + (k * 7) % 10, battery: 1 + (k + 2) % 4, mute: k % 3 === 0 })
            ++k
        })
        waitFor(function () { return records[peakUnit + "/1"].audioValue === quiet }, "the quiet level came")
        waitFor(function () { return told.indexOf(quiet) >= 0 }, "the quiet level told to the screens")
        peakRecord.levelChanged.disconnect(noteTold)

        scrollOnlineToTheTop()
        var peak = -1
        var readAt = 0
        waitFor(function () {
            var s = onlinePanelShows(peakUnit, 1)
            peak = s !== null ? s.peak : -1
            readAt = Date.now()
            return s !== null
        }, "the peak unit's panel shown again")
        verify(peak >= quiet && peak <= loud, "the peak held is between the quiet and the loud level: " + peak)
        // Read while the hold that the quiet level's first notification
        // started cannot have ended: the loud peak.
        if (readAt < quietFrom + peakHoldMs)
            compare(peak, loud, "the loud peak held " + (readAt - quietFrom)
                    + " ms after the quiet level was sent (levels told to the screens meanwhile: " + told.join(",") + ")")
        else
            warn("the peak read " + (readAt - quietFrom) + " ms after the quiet level was sent, past its hold: " + peak)
        eachChannel(function (u, c) { waitForAgreement(u, c, 5000) })
        verify(onlinePanelShows(simpleUnit, 1).simple, "the group made simple is simple still")
        verify(!onlinePanelShows(simpleUnit, 2).simple && !onlinePanelShows(peakUnit, 1).simple,
               "the other groups are not")
    }
}
