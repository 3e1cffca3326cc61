import QtQuick 2.15

// The open mark at the right end of a picker button of the System page.
Image {
    source: "qrc:/resource/Open_Unit.png"
    height: parent.height / 3 + 3 * heightScale
    width: height
    anchors.right: parent.right
    anchors.rightMargin: 4 * widthScale
    anchors.verticalCenter: parent.verticalCenter
    fillMode: Image.PreserveAspectFit
}
