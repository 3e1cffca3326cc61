import QtQuick 2.15

// Test stand-in for the delete-units question shown in windowMessage:
// OK deletes the units named by the host and clears the selection, Cancel
// only hides the host; changeTranslator() is noted in the call log.
Rectangle {
    id: stub
    objectName: "SWDeleteUnitStub"
    color: "#3D474C"
    radius: 5

    function changeTranslator() {
        appController._call("SWDeleteUnit.changeTranslator", [], undefined)
    }

    Text {
        id: txtQuestion
        anchors.centerIn: parent
        width: parent.width - 20
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: settingQML.mtValidDeleteItemMsg
        color: "white"
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Rectangle {
            objectName: "btnOK"
            width: 60
            height: 26
            color: "transparent"
            border.color: "white"
            Text { anchors.centerIn: parent; text: qsTr("OK"); color: "white" }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    windowMessage.visible = false
                    appController.deleteMultiUnit(windowMessage.arrayIDDeviceDelete)
                    settingQML.arrayDeviceIDDelete = ""
                    settingQML.iDDeviceSettingSelectedArray = ""
                }
            }
        }

        Rectangle {
            objectName: "btnCancel"
            width: 60
            height: 26
            color: "transparent"
            border.color: "white"
            Text { anchors.centerIn: parent; text: qsTr("Cancel"); color: "white" }
            MouseArea {
                anchors.fill: parent
                onClicked: windowMessage.visible = false
            }
        }
    }
}
