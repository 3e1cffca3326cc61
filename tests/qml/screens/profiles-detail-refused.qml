import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-detail-refused": the message about a refused
// Start value (a range start above its end).
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        var field = find(menuEditor, "txtInFreqStartSpecific1")
        field.text = "660"
        field.checkFreqStartSpecificValue()
        shotItem = menuEditor.pendingBox.contentItem
    }
}
