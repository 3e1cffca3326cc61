import QtQuick 2.15

// A screenshot scene of the TV Channel Setting window (360 x 650) with two
// areas, a European preset and the U.S. with two states and their cities.
TVChannelSettingScene {
    property var shotItem: null

    function channels(first, count, selected) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push([first + i, 470 + 6 * (first - 21 + i), 476 + 6 * (first - 21 + i), selected.indexOf(i) >= 0])
        return list
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function showSetting(area, country, state, city) {
        appController._tvReset()
        appController.tvAreas = { "Europe": ["Germany", "Netherlands"], "North America": ["Canada", "U.S."] }
        appController.tvStates = { "CA": ["LOS ANGELES", "SAN DIEGO", "SAN JOSE"],
                                   "NY": ["ALBANY", "BUFFALO", "NEW YORK", "ROCHESTER", "SYRACUSE"] }
        appController.tvPresets = {
            "Europe|Germany||": { name: "Germany", comment: "DVB-T2", guard: "6.0", channels: channels(21, 12, [2, 5]) },
            "North America|U.S.|CA|SAN DIEGO": { name: "San Diego", comment: "Stadium", guard: "6.5",
                                                 channels: channels(14, 12, [0, 3, 4]) }
        }
        appController._tvLoad(area, country, state, city)
        windowTVChannelSetting.visible = true
    }
}
