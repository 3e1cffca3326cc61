import QtQuick 2.15
import "../harness"

// Screenshot state "tvch-country": a European preset, state and city off.
TVChannelSettingShot {
    function show() { showSetting("Europe", "Germany", "", "") }
}
