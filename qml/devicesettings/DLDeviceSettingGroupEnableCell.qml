import QtQuick 2.15

// One cell of the group/channel table's enable row: the check mark of a
// group (set by the page) over a click area that toggles the group.
Rectangle {
    id: enableCell

    // The group the cell toggles, 1 to 17.
    property int group
    readonly property alias image: imgCheck
    readonly property string number: (group < 10 ? "0" : "") + group

    height: parent.height
    color: "transparent"

    Image {
        id: imgCheck
        objectName: "imgGroupChannelValue" + enableCell.number
        x: 10 * KitTheme.widthScale
        y: parent.height / 2 - height / 2
        height: 14 * KitTheme.heightScale
        width: height
        fillMode: Image.PreserveAspectFit
        source: ""
    }

    MouseArea {
        objectName: "maGroupChannelValue" + enableCell.number
        anchors.fill: parent
        onClicked: toggleGroupEnable(enableCell.group)
    }
}
