import QtQuick 2.15

// The title bar of a legend section: the layer's check box, its name and the
// arrow that opens and closes the section. The object names of the parts are
// made from the section's key. The arrow keeps inside shownWidth (the part of
// the bar the panel shows) as long as it can stand clear of the name.
Rectangle {
    id: legendTitle

    property string key: ""
    property string checkKey: key
    property string markObjectName: "imgChbx" + checkKey + "AllCheck"
    property int leftMargin: 5 * KitTheme.widthScale
    property bool checked: true
    property bool open: false
    property alias text: txtTitle.text
    property real shownWidth: width

    signal checkClicked()
    signal arrowClicked()

    objectName: "rec" + key + "Title"
    width: parent.width
    height: 20 * KitTheme.heightScale
    color: KitTheme.legendTitleColor

    KitCheckMark {
        id: recCheckBox
        objectName: "recChbx" + legendTitle.checkKey + "AllCheck"
        accessibleName: qsTranslate("KitControls", "Select all")
        x: legendTitle.leftMargin
        height: 14 * KitTheme.heightScale
        anchors.verticalCenter: parent.verticalCenter
        checked: legendTitle.checked
        markObjectName: legendTitle.markObjectName
        clickOnMarkOnly: true
        onClicked: {
            forceActiveFocus()
            legendTitle.checkClicked()
        }
    }
    Text {
        id: txtTitle
        objectName: "txt" + legendTitle.key + "Title"
        x: recCheckBox.x + recCheckBox.width + legendTitle.leftMargin
        anchors.verticalCenter: parent.verticalCenter
        color: KitTheme.legendTitleTextColor
        font.bold: true
        font.pixelSize: KitTheme.normalFontSize * 1.2
    }
    KitPictureButton {
        objectName: "img" + legendTitle.key + "Title"
        accessibleName: qsTranslate("KitControls", "Show or hide")
        height: parent.height * 2 / 3
        width: height
        x: Math.max(txtTitle.x + txtTitle.width + 2 * KitTheme.widthScale,
                    Math.min(txtTitle.x + txtTitle.width + 10 * KitTheme.widthScale,
                             legendTitle.shownWidth - width - 2 * KitTheme.widthScale))
        y: parent.height / 2 - height / 2
        mipmap: true
        fillMode: Image.PreserveAspectFit
        source: legendTitle.open ? "qrc:/resource/Double_Up.png" : "qrc:/resource/Double_Down.png"
        onClicked: {
            area.forceActiveFocus()
            legendTitle.arrowClicked()
        }
    }
}
