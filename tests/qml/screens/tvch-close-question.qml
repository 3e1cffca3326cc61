import QtQuick 2.15
import "../harness"

// Screenshot state "tvch-close-question": the question on closing with
// changes not applied (a name typed).
TVChannelSettingShot {
    function show() {
        showSetting("Europe", "Germany", "", "")
        find(tvSetting, "txtDeviceName").text = "Germany, hall B"
        tvSetting.onClosing()
        shotItem = tvSetting.pendingBox.contentItem
    }
}
