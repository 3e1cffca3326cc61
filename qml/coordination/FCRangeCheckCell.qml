import QtQuick 2.15

// The first cell of a range list row: the row's check mark.
Rectangle {
    id: checkCell

    property alias checked: mark.checked

    signal clicked()

    height: parent.height
    color: "transparent"

    KitCheckMark {
        id: mark
        objectName: "checkBox"
        accessibleName: qsTranslate("KitControls", "Select")
        height: 14 * KitTheme.heightScale
        anchors.centerIn: parent
        markSource: "qrc:/resource/CheckIcon.png"
        markObjectName: "imgCheckedState"
        onClicked: {
            forceActiveFocus()
            checkCell.clicked()
        }
    }
}
