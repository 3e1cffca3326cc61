import QtQuick 2.15

// Screenshot state "fc-list-selection": three rows selected.
CoordinationScene {
    function prepare() { cannedChannels(12) }
    function adjust() {
        channelList()
        host.settingQML.channelArrayId = "2:3:4:"
    }
}
