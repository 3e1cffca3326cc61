import QtQuick 2.15

// A TX column choice whose face is a read-only field showing the current
// entry (the transmitter's frequency or channel name, or "no change"), with
// the open mark at the right. moved(entry) follows every change of the
// current entry.
Rectangle {
    id: txChoice
    readonly property Setting settingQML: SharedContext.setting

    property alias combo: choiceCombo
    property alias comboObjectName: choiceCombo.objectName
    property alias faceObjectName: choiceFace.objectName
    property alias model: choiceCombo.model
    property alias currentIndex: choiceCombo.currentIndex

    signal moved(int entry)

    color: "transparent"
    height: heightItem

    CustomComboboxToMenu {
        id: choiceCombo

        // Set by the page's tab chain; until then Tab leads to the choice.
        property Item nextTabTarget: null

        width: parent.width
        height: parent.height
        KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : parent
        background: Rectangle {
            color: KitTheme.listHoverColor
            radius: KitTheme.widthScale * 2
        }
        onCurrentIndexChanged: txChoice.moved(currentIndex)
    }

    Rectangle {
        color: KitTheme.panelColor
        width: parent.width
        height: parent.height
        radius: KitTheme.widthScale * 2
        border.width: KitTheme.widthScale * 1
        border.color: choiceCombo.activeFocus && !choiceCombo.needToHideFocus
                      ? settingQML.focusedButtonBoderColor : KitTheme.frameColor

        CustomGiveFocusOnCompleteTextInput {
            id: choiceFace
            text: choiceCombo.currentText
            enabled: false
            x: KitTheme.widthScale * 10
            width: parent.width - x - openMark.width
            height: parent.height
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize
            verticalAlignment: TextInput.AlignVCenter
        }

        Rectangle {
            id: openMark
            color: "transparent"
            width: KitTheme.widthScale * 20
            height: parent.height
            anchors.right: parent.right
            radius: KitTheme.widthScale * 2

            Image {
                source: "qrc:/resource/Open_Unit.png"
                width: parent.width / 2
                height: width
                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
