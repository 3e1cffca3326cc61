import QtQuick 2.15

// A square check box drawn with a check-mark picture.
Rectangle {
    id: rectCheckbox

    property bool checked: false

    readonly property string checkIconSource: "qrc:/resource/CheckIcon.png"

    color: "transparent"
    height: heightScale * 15
    width: height
    border.color: "white"
    border.width: widthScale * 1

    onCheckedChanged: imgCheckbox.source = checked ? checkIconSource : ""

    Image {
        id: imgCheckbox
        objectName: "imgCheckbox"
        anchors.centerIn: parent
        height: parent.height * 4 / 5
        width: height
        fillMode: Image.PreserveAspectFit
        source: rectCheckbox.checked === true ? rectCheckbox.checkIconSource : ""
    }

    MouseArea {
        anchors.fill: parent
        onClicked: rectCheckbox.checked = imgCheckbox.source.toString() !== rectCheckbox.checkIconSource
    }
}
