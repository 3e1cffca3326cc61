import QtQuick 2.15

// The edits the Exclusions and Inclusions lists make to their records and
// selections alike.
QtObject {
    readonly property Setting settingQML: SharedContext.setting

    // Writes a typed start (isStart) or end into record, whose range type is
    // rangeType (0 a single frequency, 1 a range): a blank text puts back
    // previous; a range stays in order, and a missing other end becomes the
    // limit of the valid band. Answers whether the edited value changed.
    function commitFrequency(record, rangeType, isStart, text, previous) {
        var stripped = text.trim()
        if (stripped === "") {
            if (isStart)
                record.freqStart = previous
            else
                record.freqEnd = previous
            return false
        }
        var value = settingQML.normalizedFrequency(stripped)
        if (isStart) {
            record.freqStart = value
            if (rangeType === 1) {
                if (record.freqEnd === settingQML.frequencyBlank)
                    record.freqEnd = appController.getMaxValidFreq()
                else
                    keepInOrder(record)
            }
        } else {
            record.freqEnd = value
            if (record.freqStart === settingQML.frequencyBlank)
                record.freqStart = appController.getMinValidFreq()
            else
                keepInOrder(record)
        }
        return !settingQML.sameFrequency(isStart ? record.freqStart : record.freqEnd, previous)
    }

    function keepInOrder(record) {
        var ends = appController.frequencyRangeInOrder(record.freqStart, record.freqEnd)
        if (ends[0] !== record.freqStart) {
            record.freqStart = ends[0]
            record.freqEnd = ends[1]
        }
    }

    // The id list "a:b:c:" without id.
    function removeId(ids, id) {
        var items = String(ids).split(":").filter(function (item) { return item !== "" })
        var at = items.indexOf(String(id))
        if (at >= 0)
            items.splice(at, 1)
        return items.map(function (item) { return item + ":" }).join("")
    }
}
