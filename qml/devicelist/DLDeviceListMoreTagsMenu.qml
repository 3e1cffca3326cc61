import QtQuick 2.15
import QtQuick.Controls 2.15

// The pop-up of a Device List row's tags that do not fit in its tag cell,
// each with the cross that removes it. Made by a Loader when the row's
// "..." button is clicked; closed() asks the Loader to let it go.
Item {
    id: moreTagsMenu

    // The row's tags and the index of the last one its cell shows.
    property var tags: []
    property int lastShownIndex: 0
    // The tag cell the pop-up opens in, the "..." button it opens beside,
    // and its distance from the top of the cell.
    property Item cell: null
    property Item moreButton: null
    property real menuY: 0
    // Names for findChild (they differ between the unit and channel rows).
    property string menuObjectName: ""
    property string listObjectName: ""
    property string lineObjectNamePrefix: ""
    property string removeAreaObjectName: ""

    readonly property alias menu: menuTagsExtend

    signal closed()
    signal lineClicked()
    signal removeClicked(int tagID)

    Popup {
        id: menuTagsExtend
        objectName: moreTagsMenu.menuObjectName
        parent: moreTagsMenu.cell
        x: moreTagsMenu.moreButton.x - 80
        y: moreTagsMenu.menuY
        padding: 0
        visible: true
        background: Item {}
        onClosed: moreTagsMenu.closed()
        contentItem: Rectangle {
            id: recTagListExtendPopup
            implicitWidth: lvTagListExtendPopup.width
            implicitHeight: lvTagListExtendPopup.height + 10 * KitTheme.heightScale
            color: KitTheme.entryColor
            radius: 5 * KitTheme.widthScale
            clip: true

            ListView {
                id: lvTagListExtendPopup
                objectName: moreTagsMenu.listObjectName
                y: 5 * KitTheme.heightScale
                width: 140 * KitTheme.widthScale
                height: 100 * KitTheme.heightScale
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: moreTagsMenu.tags

                delegate: Rectangle {
                    id: lineTagExtend
                    objectName: moreTagsMenu.lineObjectNamePrefix + modelData.tagID
                    readonly property bool hiddenOnRow: index > moreTagsMenu.lastShownIndex
                    width: lvTagListExtendPopup.width
                    height: hiddenOnRow ? 20 * KitTheme.heightScale : 0
                    visible: hiddenOnRow
                    color: KitTheme.entryColor

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: !isDlMsgShowing
                        onEntered: {
                            lineTagExtend.color = KitTheme.listHoverColor
                            imgRemoveMoreTag.visible = !isLimitMode
                        }
                        onExited: {
                            lineTagExtend.color = KitTheme.entryColor
                            imgRemoveMoreTag.visible = false
                        }
                        onClicked: moreTagsMenu.lineClicked()
                    }

                    Rectangle {
                        id: txtTagTextExtend
                        x: 5 * KitTheme.widthScale
                        height: 18 * KitTheme.heightScale
                        anchors.verticalCenter: parent.verticalCenter
                        width: colorItemExtend.width + txtTagTextExtendName.width + 20 * KitTheme.widthScale
                        radius: 2 * KitTheme.widthScale
                        color: modelData.tagColor

                        Rectangle {
                            id: colorItemExtend
                            x: txtTagTextExtend.radius
                            width: txtTagTextExtend.height - txtTagTextExtend.radius
                            height: parent.height
                            color: modelData.tagColor
                        }
                        Rectangle {
                            x: colorItemExtend.width
                            width: parent.width - colorItemExtend.width
                            height: parent.height
                            radius: txtTagTextExtend.radius
                            color: KitTheme.entryColor
                        }
                        Text {
                            id: txtTagTextExtendName
                            x: colorItemExtend.x + colorItemExtend.width + 5 * KitTheme.widthScale
                            width: 60 * KitTheme.widthScale
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.pixelSize: KitTheme.normalFontSize * 1.2
                            text: modelData.tagName
                        }
                        KitPictureButton {
                            id: imgRemoveMoreTag
                            objectName: "imgDeleteDevice"
                            accessibleName: qsTranslate("KitControls", "Remove tag")
                            z: 2
                            width: 15 * KitTheme.heightScale
                            height: width
                            x: txtTagTextExtend.width - width / 2
                            y: 0
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/resource/XDottedIcon.png"
                            visible: false
                            areaObjectName: moreTagsMenu.removeAreaObjectName
                            areaEnabled: !isDlMsgShowing && !isLimitMode
                            onClicked: moreTagsMenu.removeClicked(modelData.tagID)
                        }
                    }
                }
            }

            CustomScrollbar {
                flickable: lvTagListExtendPopup
                handleSize: 10 * KitTheme.widthScale
                colorBackScrollBar: KitTheme.entryColor
            }
        }
    }
}
