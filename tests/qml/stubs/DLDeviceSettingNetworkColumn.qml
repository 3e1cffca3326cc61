import QtQuick 2.15

// Stand-in for the Network tab's column of fields until its own document is
// built; it drops out by itself once qml/DLDeviceSettingNetworkColumn.qml
// exists. It takes the column's place (the right two thirds of the page),
// shows the record's MAC address and hands the Tab chain's ends back to the
// buttons when its tab becomes current.
Rectangle {
    id: recNetworkContent
    objectName: "recNetworkContent"

    property bool chargerMode: false
    property real controlWidth: widthScale * 120
    property int tabIndex: bar.currentIndex

    function setTabTarget() {
        closeBtn.nextTabTarget = recApplyBtn
        recApplyBtn.backTabTarget = closeBtn
    }

    x: recNetworkContentArea.width / 3
    y: 0
    width: recNetworkContentArea.width * 2 / 3
    height: recNetworkContentArea.height
    color: "transparent"
    onTabIndexChanged: {
        if (tabIndex === 1)
            setTabTarget()
    }

    Text {
        id: txtMacAddressValueN
        objectName: "txtMacAddressValueN"
        x: 0
        y: txtMacAddressN.y
        height: heightItem
        verticalAlignment: Text.AlignVCenter
        color: baseTextColor
        font.pixelSize: normalFontSize
        text: modelData.macAddress
    }
}
