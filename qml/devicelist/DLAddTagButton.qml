import QtQuick 2.15

// The picture of a tag column's add icon (a unit's or a channel's row): the
// "add tag" image centred in the icon. Its user gives the click area's name,
// when it answers and what a click does.
KitPictureButton {
    accessibleName: qsTranslate("KitControls", "Add tag")
    width: 18 * KitTheme.widthScale
    height: 18 * KitTheme.heightScale
    anchors.centerIn: parent
    fillMode: Image.PreserveAspectFit
    source: "qrc:/resource/Add_Tags.png"
}
