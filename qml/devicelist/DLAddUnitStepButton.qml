import QtQuick 2.15

// An arrow button beside the Add Unit dialog's count field: a click steps
// once after taking the focus; a long press repeats every interval until
// the release or until the pointer leaves.
Rectangle {
    id: stepButton

    // The arrow picture.
    property url source
    // The name of the repeat timer for findChild.
    property string timerObjectName: ""

    signal step()

    color: "white"
    border.color: "black"
    border.width: 1
    radius: 2
    activeFocusOnTab: false

    Image {
        anchors.centerIn: parent
        width: parent.width * 2 / 3
        height: parent.height * 2 / 3
        fillMode: Image.PreserveAspectFit
        source: stepButton.source
    }

    Timer {
        id: tmRepeat
        objectName: stepButton.timerObjectName
        interval: settingQML.intervalSpeed
        repeat: true
        onTriggered: stepButton.step()
    }

    MouseArea {
        property bool longPressed: false
        anchors.fill: parent
        hoverEnabled: true
        onPressed: longPressed = false
        onPressAndHold: {
            longPressed = true
            tmRepeat.start()
        }
        onReleased: tmRepeat.stop()
        onExited: tmRepeat.stop()
        onEntered: if (pressed) tmRepeat.start()
        onClicked: {
            if (longPressed)
                return
            stepButton.forceActiveFocus()
            stepButton.step()
        }
    }
}
