import QtQuick 2.15
import "../harness"

// Screenshot state "tvch-city-menu-open": the City chooser's list open.
TVChannelSettingShot {
    function show() {
        showSetting("North America", "U.S.", "NY", "")
        var row = find(tvSetting, "recCity")
        for (var i = 0; i < row.children.length; ++i) {
            var box = row.children[i]
            for (var j = 0; j < box.data.length; ++j) {
                if (box.data[j].objectName === "menuCity")
                    box.data[j].open()
            }
        }
    }
}
