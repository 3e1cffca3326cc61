import QtQuick 2.15
import QtQuick.Controls 2.15

// A footer button of the settings dialogs (Close, Reset, Import, Export): a
// thin white frame, in the focus colour while the button has the focus,
// around its caption, and a darker fill under the pointer. A click takes the
// focus and emits activated(), as Return does; while `blocked` the button
// takes no clicks. Objects declared inside the button (the file dialog it opens)
// live in its background.
Button {
    id: dialogButton

    property alias caption: captionText.text
    property alias captionName: captionText.objectName
    property alias backgroundName: buttonBackground.objectName
    property alias areaName: buttonArea.objectName
    property bool blocked: false
    default property alias backgroundData: buttonBackground.data

    signal activated()

    function triggered() {
        activated()
    }

    width: 80 * widthScale
    height: 26 * heightScale
    z: 1
    padding: 0
    Keys.onReturnPressed: triggered()

    background: Rectangle {
        id: buttonBackground
        color: buttonArea.containsMouse ? "#536066" : "transparent"
        radius: 3 * widthScale
        border.width: 1 * widthScale
        border.color: dialogButton.activeFocus ? settingQML.focusedButtonBoderColor : "white"

        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            enabled: !dialogButton.blocked
            onClicked: {
                dialogButton.forceActiveFocus()
                dialogButton.triggered()
            }
        }
    }

    contentItem: Text {
        id: captionText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
}
