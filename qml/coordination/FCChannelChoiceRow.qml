import QtQuick 2.15

// One entry of a channel row's drop-down list (stability, inclusion group,
// priority): a white row that turns blue under the pointer, the entry's text
// on a grey pill. A click emits chosen(); choosable false ignores the pointer.
Rectangle {
    id: channelChoiceRow

    property alias text: channelChoiceRowText.text
    property real pillWidth: 0
    property alias textAlignment: channelChoiceRowText.horizontalAlignment
    property alias textPadding: channelChoiceRowText.padding
    property alias areaObjectName: channelChoiceRowArea.objectName
    property bool choosable: true

    signal chosen()

    color: KitTheme.entryColor
    height: 20 * KitTheme.heightScale

    Rectangle {
        color: KitTheme.cellColor
        width: channelChoiceRow.pillWidth
        height: 18 * KitTheme.heightScale
        x: 10 * KitTheme.widthScale
        y: parent.height / 2 - height / 2
        radius: 2 * KitTheme.widthScale

        Text {
            id: channelChoiceRowText
            objectName: "txtChannelChoice"
            z: 1
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: fontSizeHeaderChannelTab
            color: baseTextColor
        }
    }

    MouseArea {
        id: channelChoiceRowArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: channelChoiceRow.choosable
        onEntered: channelChoiceRow.color = KitTheme.listHoverColor
        onExited: channelChoiceRow.color = KitTheme.entryColor
        onClicked: channelChoiceRow.chosen()
    }
}
