import QtQuick 2.15

// A drop-down field of the settings columns: the drop-down itself (combo,
// found by comboObjectName) under a face that shows its current text (face, found
// by faceObjectName) with the open mark at the right. picked() follows every change
// of the current entry, chosen() a user's pick. A field whose face shows
// something else than the current entry sets faceFollows to false and writes
// the face itself.
Rectangle {
    id: field
    readonly property Setting settingQML: SharedContext.setting

    property alias combo: comboBox
    property alias face: txtFace
    property alias comboObjectName: comboBox.objectName
    property alias faceObjectName: txtFace.objectName
    property alias model: comboBox.model
    property alias currentIndex: comboBox.currentIndex
    property color faceColor: KitTheme.panelColor
    property color comboColor: KitTheme.listHoverColor
    property bool faceFollows: true
    // Where Tab leads from the drop-down.
    property Item tabTarget: field
    // The focus frame: the drop-down has the focus from a click or Tab.
    property bool frameShown: comboBox.activeFocus && !comboBox.needToHideFocus

    signal picked(int entry)
    signal chosen(int entry)

    width: 150 * KitTheme.widthScale
    height: heightItem
    color: "transparent"

    CustomComboboxToMenu {
        id: comboBox

        // Set by the column's tab chain; until then Tab leads to tabTarget.
        property Item nextTabTarget: null

        KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : field.tabTarget
        background: Rectangle {
            color: field.comboColor
            radius: 2 * KitTheme.widthScale
        }
        onCurrentTextChanged: {
            if (field.faceFollows)
                txtFace.text = currentText
            field.picked(currentIndex)
        }
        onActivated: field.chosen(index)
    }

    Rectangle {
        anchors.fill: parent
        color: field.faceColor
        radius: 2 * KitTheme.widthScale
        border.width: 1 * KitTheme.widthScale
        border.color: field.frameShown ? settingQML.focusedButtonBoderColor : KitTheme.frameColor

        KitLabel {
            id: txtFace
            x: 10 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
        }

        Rectangle {
            width: 20 * KitTheme.widthScale
            height: parent.height
            anchors.right: parent.right
            color: "transparent"
            radius: 2 * KitTheme.widthScale

            Image {
                width: parent.width / 2
                height: width
                anchors.centerIn: parent
                source: "qrc:/resource/Open_Unit.png"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
