import QtQuick 2.15

// A selectivity cell of the Filter page's grid: the spacing in MHz of one
// filter type (member) at the start or the end of the band, written through
// to the band's filter record while the editor's filter is being changed.
DLDeviceProfilesSpacingInput {
    // The end of the band rather than its start.
    property bool atEnd: false
    // The editor's value shown when the record has none.
    property real storedValue: 0

    width: recFilterTypeF.width
    height: baseSmallButtonHeight
    signed: true
    writeThrough: true
    unit: "MHz"
    record: recModelTempFilter.band ? (atEnd ? recModelTempFilter.band.filterEnd : recModelTempFilter.band.filterStart)
                                    : null
    initialText: recModelTempFilter.selectivityText(record, member, storedValue)
}
