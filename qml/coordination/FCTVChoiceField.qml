import QtQuick 2.15

// A labelled drop-down of the TV channel settings: the chosen name in a frame, and a
// pop-up list of the names to choose from. Greyed out while disabled.
Item {
    id: choiceField

    property alias label: txtLabel.text
    property alias choice: choiceDropDown.text
    property alias choices: choiceDropDown.model
    property alias choiceObjectName: choiceDropDown.textObjectName
    property alias menuObjectName: choiceDropDown.menuObjectName
    property alias listObjectName: choiceDropDown.listObjectName
    property real fieldWidth: textFieldWidth
    // The pop-up grows with its list up to this height.
    property real popupMaximumHeight: height

    signal chosen(string name)

    function closeMenu() { choiceDropDown.close() }

    KitLabel {
        id: txtLabel
        height: parent.height
    }

    KitDropDown {
        id: choiceDropDown
        x: parent.width - choiceField.fieldWidth
        width: choiceField.fieldWidth
        height: parent.height
        color: "transparent"
        border.color: choiceField.enabled ? baseTextColor : KitTheme.disabledColor
        radius: 3 * KitTheme.widthScale
        labelX: 5 * KitTheme.widthScale
        label.width: width - 25 * KitTheme.widthScale
        label.height: height
        label.elide: Text.ElideRight
        label.color: choiceField.enabled ? baseTextColor : KitTheme.disabledColor
        arrowSize: height * 2 / 3
        arrowRightMargin: 2 * KitTheme.widthScale
        listHeight: Math.min(list.contentHeight + 4 * KitTheme.heightScale, choiceField.popupMaximumHeight)
        popupColor: KitTheme.entryColor
        popupRadius: 3 * KitTheme.widthScale
        entryObjectName: "choice"
        entryAreaObjectName: "maChoice"
        onPicked: choiceField.chosen(entry)
    }
}
