import QtQuick 2.15

// Screenshot state "fc-list-rows": 12 channels with mixed states (matched or not, locked, coloured frequency bars, no frequency) and tags.
CoordinationScene {
    function prepare() { cannedChannels(12) }
    function adjust() { channelList() }
}
