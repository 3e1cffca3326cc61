import QtQuick 2.15

// The up or down half of the step buttons at the right end of a number
// field (output level, squelch threshold): a click steps once, holding the
// button down keeps stepping. A click first gives the focus to
// `focusOnClick` when one is set.
Rectangle {
    id: stepButton

    property bool up: true
    property Item focusOnClick: null
    // objectName of the timer that repeats the step while the button is held.
    property alias timerObjectName: repeatTimer.objectName
    readonly property alias timer: repeatTimer

    signal step()

    z: 1
    anchors.top: up ? parent.top : undefined
    anchors.bottom: up ? undefined : parent.bottom
    anchors.right: parent.right
    width: 20 * KitTheme.widthScale
    height: parent.height / 2
    radius: 2 * (up ? KitTheme.widthScale : KitTheme.heightScale)
    border.color: KitTheme.frameColor
    border.width: 1 * KitTheme.widthScale

    Image {
        anchors.centerIn: parent
        width: parent.width * 2 / 3
        height: parent.height * 2 / 3
        source: stepButton.up ? "qrc:/resource/Triangle_Up.png" : "qrc:/resource/Triangle.png"
        fillMode: Image.PreserveAspectFit
    }

    KitAutoRepeat {
        id: repeatTimer
        area: stepArea
        resumesOnEntry: true
        onStep: stepButton.step()
    }

    MouseArea {
        id: stepArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (stepButton.focusOnClick !== null)
                stepButton.focusOnClick.forceActiveFocus()
            stepButton.step()
        }
    }
}
