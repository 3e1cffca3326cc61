import QtQuick 2.15

// An arrow button beside the Add Unit dialog's count field: a click steps
// once after taking the focus; a long press repeats every interval until
// the release or until the pointer leaves.
Rectangle {
    id: stepButton

    // The arrow picture.
    property url source
    // Whether the arrow points up (the drawn arrow over the picture).
    property bool up: true
    // The name of the drawn arrow for findChild.
    property string arrowObjectName: ""
    // The name of the repeat timer for findChild.
    property string timerObjectName: ""

    signal step()

    color: KitTheme.entryColor
    border.color: KitTheme.inkColor
    border.width: 1
    radius: 2
    activeFocusOnTab: false

    Image {
        id: arrowPicture
        anchors.centerIn: parent
        width: parent.width * 2 / 3
        height: parent.height * 2 / 3
        fillMode: Image.PreserveAspectFit
        source: stepButton.source
    }
    // The picture is light (it is drawn for dark fields): the arrow is drawn
    // dark over it, so that it shows on the white button.
    KitStepArrow {
        objectName: stepButton.arrowObjectName
        anchors.fill: arrowPicture
        up: stepButton.up
    }

    KitAutoRepeat {
        id: tmRepeat
        objectName: stepButton.timerObjectName
        area: stepArea
        afterHold: true
        resumesOnEntry: true
        onStep: stepButton.step()
    }

    MouseArea {
        id: stepArea
        property bool longPressed: false
        anchors.fill: parent
        hoverEnabled: true
        onPressed: longPressed = false
        onPressAndHold: longPressed = true
        onClicked: {
            if (longPressed)
                return
            stepButton.forceActiveFocus()
            stepButton.step()
        }
    }
}
