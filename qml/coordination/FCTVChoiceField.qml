import QtQuick 2.15
import QtQuick.Controls 2.15

// A labelled drop-down of the TV channel settings: the chosen name in a frame, and a
// pop-up list of the names to choose from. Greyed out while disabled.
Item {
    id: choiceField

    property alias label: txtLabel.text
    property alias choice: txtChoice.text
    property alias choices: lvChoices.model
    property alias choiceObjectName: txtChoice.objectName
    property alias menuObjectName: menuChoices.objectName
    property alias listObjectName: lvChoices.objectName
    property real fieldWidth: textFieldWidth
    // The pop-up grows with its list up to this height.
    property real popupMaximumHeight: height

    signal chosen(string name)

    function closeMenu() { menuChoices.close() }

    KitLabel {
        id: txtLabel
        height: parent.height
    }

    Rectangle {
        x: parent.width - choiceField.fieldWidth
        width: choiceField.fieldWidth
        height: parent.height
        color: "transparent"
        border.color: choiceField.enabled ? baseTextColor : "#69737c"
        border.width: 1 * widthScale
        radius: 3 * widthScale

        Text {
            id: txtChoice
            x: 5 * widthScale
            width: parent.width - 25 * widthScale
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: choiceField.enabled ? baseTextColor : "#69737c"
            font.pixelSize: normalFontSize
        }

        Image {
            height: parent.height * 2 / 3
            width: height
            x: parent.width - width - 2 * widthScale
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resource/Open_Unit.png"
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            anchors.fill: parent
            onClicked: menuChoices.open()
        }

        Menu {
            id: menuChoices
            y: parent.height
            width: choiceField.fieldWidth
            height: Math.min(lvChoices.contentHeight + 4 * heightScale, choiceField.popupMaximumHeight)
            padding: 0
            background: Rectangle { color: "#ffffff"; radius: 3 * widthScale }
            contentItem: ListView {
                id: lvChoices
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    objectName: "choice" + index
                    width: lvChoices.width
                    height: baseSmallButtonHeight
                    color: maChoice.containsMouse ? "#7da7b2" : "#ffffff"
                    Text {
                        x: 10 * widthScale
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        color: "#6d6d6d"
                        font.pixelSize: normalFontSize
                        text: modelData
                    }
                    MouseArea {
                        id: maChoice
                        objectName: "maChoice"
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: choiceField.chosen(modelData)
                    }
                }
            }
        }
    }
}
