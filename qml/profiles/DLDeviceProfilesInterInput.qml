import QtQuick 2.15

// A cell of an intermodulation row of the Filter page: the spacing in kHz of
// one filter type (member) of the row's record.
DLDeviceProfilesSpacingInput {
    height: parent.height
    bordered: false
    inputX: 10 * KitTheme.widthScale
    commitNeedsBand: false
    unit: "kHz"
    initialText: String(record[member])
}
