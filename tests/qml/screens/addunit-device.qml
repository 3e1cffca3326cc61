import QtQuick 2.15

// Screenshot state "addunit-device": Add Device with a maker, model, band
// and inclusion chosen.
AddUnitScene {
    function show() {
        openAddUnit(1)
        dialog.chooseInclusion(0)
    }
}
