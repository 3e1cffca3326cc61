import QtQuick 2.15
import "../harness"

// Screenshot state "tvch-close-question": the question on closing with
// changes not applied.
TVChannelSettingShot {
    function show() {
        showSetting("Europe", "Germany", "", "")
        tvSetting.onClosing()
        shotItem = tvSetting.pendingBox.contentItem
    }
}
