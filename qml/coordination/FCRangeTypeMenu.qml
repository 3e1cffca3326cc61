import QtQuick 2.15
import QtQuick.Controls 2.15

// The drop-down of a Type cell of the Exclusions and Inclusions lists: one
// white entry per type, blue under the pointer; chosen(index) on a click,
// then it closes.
Menu {
    id: typeMenu

    property var entries: []

    signal chosen(int index)

    objectName: "menuSpecificType"
    height: lvTypes.height
    padding: 0
    background: Rectangle { color: "transparent" }
    contentItem: Rectangle {
        width: typeMenu.width
        height: lvTypes.height
        color: "transparent"

        ListView {
            id: lvTypes
            width: parent.width
            height: baseSmallButtonHeight * count
            boundsBehavior: Flickable.StopAtBounds
            model: typeMenu.entries
            delegate: Rectangle {
                objectName: "typeEntry" + index
                width: lvTypes.width
                height: baseSmallButtonHeight
                color: maTypeEntry.containsMouse ? "#7da7b2" : "#ffffff"
                Text {
                    x: 10 * widthScale
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    color: "#6d6d6d"
                    font.pixelSize: normalFontSize
                    text: modelData
                }
                MouseArea {
                    id: maTypeEntry
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        typeMenu.chosen(index)
                        typeMenu.close()
                    }
                }
            }
        }
    }
}
