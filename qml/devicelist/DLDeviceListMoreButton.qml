import QtQuick 2.15

// The "..." button after the tag chips of a Device List row that fit: a
// click asks for the list of the tags that do not. Three white dots, no
// frame, no hover fill; while a box is up it takes no click.
KitTextButton {
    id: moreButton

    signal moreClicked()

    width: 30 * KitTheme.widthScale
    height: 18 * KitTheme.heightScale
    borderColor: "transparent"
    disabledBorderColor: "transparent"
    hoverColor: "transparent"
    pointerEnabled: !isDlMsgShowing
    Accessible.name: qsTr("More tags")
    onClicked: moreButton.moreClicked()

    Rectangle {
        id: recMiddleDot
        width: moreButton.height * 5 / 18
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: KitTheme.entryColor
    }
    Rectangle {
        width: recMiddleDot.width
        height: width
        radius: width / 2
        y: recMiddleDot.y
        x: recMiddleDot.x - 3 * KitTheme.widthScale - width
        color: KitTheme.entryColor
    }
    Rectangle {
        width: recMiddleDot.width
        height: width
        radius: width / 2
        y: recMiddleDot.y
        x: recMiddleDot.x + recMiddleDot.width + 3 * KitTheme.widthScale
        color: KitTheme.entryColor
    }
}
