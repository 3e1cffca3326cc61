import QtQuick 2.15
import QtQuick.Controls 2.15

// One result of the walk test list: the tick box, model and band, time,
// receiver, channel, frequency, TX power and an editable comment, with the
// right click's Delete menu. The list shows it for each result (`modelData`).
Rectangle {
    id: recChannelItem
    objectName: "recChannelItem"
    readonly property Setting settingQML: SharedContext.setting

    property color itemColor: KitTheme.panelColor
    property var record: modelData
    width: walkTestChannelContentLV.width
    height: baseRowHeight
    color: itemColor

    MouseArea {
        id: maFrequencyItem
        objectName: "maFrequencyItem"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: rootWalkTest.clickResultRow(index, recChannelItem.record, menuDeleteItem, mouse)
    }

    Popup {
        id: menuDeleteItem
        objectName: "menuDeleteItem"
        height: baseSmallRowHeight
        width: btnDeleteItemPopup.width + 10 * KitTheme.widthScale
        padding: 0
        background: Rectangle { color: "transparent"; radius: 3 * KitTheme.widthScale }
        KitMenuEntry {
            id: btnDeleteItemPopup
            objectName: "btnDeleteItemPopup"
            text: subbtnDeleteItem
            height: baseSmallRowHeight
            onClicked: {
                menuDeleteItem.close()
                rootWalkTest.confirmDelete()
            }
        }
    }

    Row {
        id: rowChannelItem
        anchors.fill: parent
        clip: true

        Item {
            id: recChannelListColumnCheckBox
            width: columnCheckBoxWidth
            height: parent.height
            visible: !flagPrint
            KitCheckMark {
                objectName: "tickBox"
                anchors.centerIn: parent
                height: parent.height / 2
                checked: recChannelItem.record.select
                markObjectName: "imgCheckedState"
                accessibleName: String(recChannelItem.record.channelName)
                onClicked: {
                    recChannelItem.record.select = !recChannelItem.record.select
                    appController.checkDelete()
                }
            }
        }
        CustomTextCell { objectName: "cellModelBand"; width: columnModelBandNameWidth; text: recChannelItem.record.modelName + "(" + recChannelItem.record.band + ")" }
        CustomTextCell { objectName: "cellTime"; width: columnTimeWidth; text: String(recChannelItem.record.timeScan) }
        CustomTextCell { objectName: "cellRx"; width: columnRxWidth; text: String(recChannelItem.record.rx) }
        CustomTextCell { objectName: "cellChannelName"; width: columnChannelNameWidth; text: recChannelItem.record.channelName }
        CustomTextCell { objectName: "cellFrequency"; width: columnFrequencyRangeWidth; text: settingQML.formatStrFrequency(recChannelItem.record.frequency) }
        CustomTextCell { objectName: "cellTxPower"; width: columntxPWRWidth; clip: true; text: String(recChannelItem.record.txPower) }
        Item {
            id: recChannelListColumnComments
            width: columnCommentsWidth
            height: parent.height
            clip: true
            CustomGiveFocusOnCompleteTextInput {
                id: txtCommentOfWT
                objectName: "txtCommentOfWT"
                x: 10 * KitTheme.widthScale
                width: parent.width - x
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                maximumLength: 30
                text: recChannelItem.record.comments
                onEditingFinished: recChannelItem.record.comments = text.trim()
            }
        }
    }

    Rectangle {
        id: recChannelListRowItem
        objectName: "recChannelListRowItem"
        color: KitTheme.rowSelectionColor
        height: parent.height
        anchors.right: parent.right
        width: flagPrint ? parent.width : walkTestListContent.width - walkTestListContent.radius
        visible: walkTestChannelContentLV.currentIndex === index
    }
}
