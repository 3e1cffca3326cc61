import QtQuick 2.15

// Screenshot state "addunit-channel": Add Channel with a band chosen and
// the spare channel ticked.
AddUnitScene {
    function show() {
        openAddUnit(2)
        find(dialog, "checkBoxBackup").checked = true
    }
}
