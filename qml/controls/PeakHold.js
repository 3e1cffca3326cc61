.pragma library

// The peak hold of an AF meter as plain numbers, for a meter that is hidden
// or not built: the held peak, the level it falls towards, and when each of
// the meter's timers fires next (ms since the epoch, -1: idle). A meter shown
// runs its own timers; these functions do the same work on the numbers, so
// that a meter shown again (or made again) takes the peak up where it would
// be had the timers run meanwhile.

function copy(s) {
    return { peak: s.peak, level: s.level, holdEndsAt: s.holdEndsAt, nextFallAt: s.nextFallAt }
}

// Sets the numbers of `to` to those of `from`.
function assign(to, from) {
    to.peak = from.peak
    to.level = from.level
    to.holdEndsAt = from.holdEndsAt
    to.nextFallAt = from.nextFallAt
}

// Runs the timers' work due up to `now`, in their order: the end of the hold
// (`holdMs` after the first lower level), then a fall of one step every
// `stepMs` down to the level, between `minimum` and `maximum`.
function catchUp(s, now, stepMs, minimum, maximum) {
    for (;;) {
        var holdDue = s.holdEndsAt >= 0 && s.holdEndsAt <= now
        var fallDue = s.nextFallAt >= 0 && s.nextFallAt <= now
        if (!holdDue && !fallDue)
            return
        if (holdDue && (!fallDue || s.holdEndsAt <= s.nextFallAt)) {
            if (s.nextFallAt < 0)
                s.nextFallAt = s.holdEndsAt + stepMs
            s.holdEndsAt = -1
        } else if (s.peak === 0 || s.level === -1) {
            // The fall waits while the level stays: it ticks on idle.
            s.nextFallAt += (Math.floor((now - s.nextFallAt) / stepMs) + 1) * stepMs
        } else {
            if (s.peak > maximum)
                s.peak = maximum
            s.peak = s.peak - 1
            if (s.peak <= s.level || s.peak === minimum - 1)
                s.nextFallAt = -1
            else
                s.nextFallAt += stepMs
        }
    }
}

// A level that came: the peak rises to it, or its hold starts when the level
// is below it and no hold is running.
function take(s, now, level, holdMs, stepMs, minimum, maximum) {
    catchUp(s, now, stepMs, minimum, maximum)
    s.level = level
    if (s.peak < level)
        s.peak = level
    if (s.peak > level && s.holdEndsAt < 0)
        s.holdEndsAt = now + holdMs
}
