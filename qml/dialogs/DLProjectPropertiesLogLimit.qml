import QtQuick 2.15
import QtQuick.Controls 2.15

// A limit of the event log on the Monitor tab: a drop-down box showing the
// chosen value; a click opens the list of values (model) under it, and a
// chosen value goes to the dialog under key (chooseLogLimit). The names
// are the objectNames of the shown value, the menu and its list (whose rows
// are named listName + "Row" + index).
Rectangle {
    id: recLogLimit

    property string key: ""
    property var model: []
    property string labelName: ""
    property string menuName: ""
    property string listName: ""

    readonly property alias label: txtLogLimitSelected

    width: 150 * widthScale
    height: baseSmallButtonHeight
    color: "#3D474C"
    border.color: "white"
    border.width: 1 * widthScale
    radius: 2 * widthScale

    KitLabel {
        id: txtLogLimitSelected
        objectName: recLogLimit.labelName
        x: distanceText
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        anchors.right: parent.right
        width: 20 * widthScale
        height: parent.height
        color: "transparent"
        radius: 2 * widthScale
        Image {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resource/Open_Unit.png"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: menuLogLimit.open()
    }

    Menu {
        id: menuLogLimit
        objectName: recLogLimit.menuName
        x: 0
        y: recLogLimit.height
        width: contentItem.width
        height: contentItem.height
        padding: 0
        background: Rectangle { color: "transparent" }
        contentItem: Rectangle {
            width: 150 * widthScale
            height: lvLogLimit.height
            color: "transparent"
            clip: true
            ListView {
                id: lvLogLimit
                objectName: recLogLimit.listName
                width: parent.width
                height: baseSmallButtonHeight * Math.min(5, count)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: recLogLimit.model
                delegate: Rectangle {
                    objectName: recLogLimit.listName + "Row" + index
                    width: lvLogLimit.width
                    height: baseSmallButtonHeight
                    color: rowArea.containsMouse ? "#7da7b2" : "#ffffff"
                    Text {
                        x: distanceText
                        width: parent.width - distanceText
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: "#6d6d6d"
                        font.pixelSize: normalFontSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: recProjectProperties.chooseLogLimit(recLogLimit.key, modelData, menuLogLimit)
                    }
                }
            }
            CustomScrollbar {
                anchors.right: parent.right
                height: parent.height
                flickable: lvLogLimit
                handleSize: 10 * widthScale
            }
        }
    }
}
