import QtQuick 2.15
import "../harness"

// Screenshot state "tvch-us-city": North America / U.S. / CA / SAN DIEGO,
// the city's channels with some checks.
TVChannelSettingShot {
    function show() { showSetting("North America", "U.S.", "CA", "SAN DIEGO") }
}
