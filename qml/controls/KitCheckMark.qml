import QtQuick 2.15

// The house check mark: a square with a thin white border that shows the
// check picture while checked. A click emits clicked(); the box changes
// checked by itself only when togglesItself is set, otherwise the owner
// decides (usually by flipping the value that checked is bound to).
// markObjectName and areaObjectName name the inner picture and pointer area
// for findChild; clickOnMarkOnly narrows the pointer area to the picture's
// square.
Rectangle {
    id: kitCheckMark

    property bool checked: false
    property bool togglesItself: false
    property url markSource: "qrc:/resource/CheckIcon.png"
    // The picture's share of the box.
    property real markScale: 4 / 5
    property string markObjectName: ""
    property string areaObjectName: ""
    // Only the picture's square takes clicks, not the border around it.
    property bool clickOnMarkOnly: false

    readonly property alias mark: kitCheckMarkImage

    signal clicked()

    width: height
    height: 15 * heightScale
    color: "transparent"
    border.color: "white"
    border.width: 1 * widthScale

    Image {
        id: kitCheckMarkImage
        objectName: kitCheckMark.markObjectName
        anchors.centerIn: parent
        height: parent.height * kitCheckMark.markScale
        width: height
        fillMode: Image.PreserveAspectFit
        source: kitCheckMark.checked ? kitCheckMark.markSource : ""
    }

    MouseArea {
        id: kitCheckMarkArea
        objectName: kitCheckMark.areaObjectName
        anchors.fill: kitCheckMark.clickOnMarkOnly ? kitCheckMarkImage : kitCheckMark
        onClicked: {
            if (kitCheckMark.togglesItself)
                kitCheckMark.checked = !kitCheckMark.checked
            kitCheckMark.clicked()
        }
    }
}
