import QtQuick 2.15

// The charger's System tab column (the delegate of rpDeviceSettingSystem):
// the name label field and the model and MCU versions of the record
// `modelData`. Takes from its dialog: recSytemContent (the tab's area),
// bar, closeBtn, recApplyBtn, marginLeft, heightItem and commitLabelName().
Rectangle {
    id: recSystemColumn
    objectName: "recSystemColumn"
    readonly property Setting settingQML: SharedContext.setting

    property int tabIndex: bar.currentIndex
    property var record: modelData
    readonly property real captionWidth: KitTheme.widthScale * 100
    readonly property real cellWidth: recSytemContent.marginControl / 2

    function setTabTarget() {
        closeBtn.nextTabTarget = txtChargerLabelName
        recApplyBtn.backTabTarget = txtChargerLabelName
    }

    anchors.fill: parent
    anchors.topMargin: KitTheme.heightScale * 60
    color: "transparent"
    onTabIndexChanged: {
        if (tabIndex === 0)
            setTabTarget()
    }
    Component.onCompleted: setTabTarget()

    Column {
        leftPadding: marginLeft
        spacing: 20

        Row {
            objectName: "itemLabelName"
            height: heightItem
            spacing: 50

            KitLabel {
                objectName: "txtLabelNameCaption"
                width: recSystemColumn.captionWidth
                height: heightItem
                text: qsTranslate("DLDeviceSettingCharger", "Name Label")
                verticalAlignment: Text.AlignTop
            }

            Rectangle {
                id: recChargerLabelName
                objectName: "recChargerLabelName"
                width: recSytemContent.marginControl * 3 / 4
                height: heightItem
                radius: KitTheme.widthScale * 2
                color: "transparent"
                clip: true
                border.color: KitTheme.frameColor
                border.width: KitTheme.widthScale * 1

                CustomGiveFocusOnCompleteTextInput {
                    id: txtChargerLabelName
                    objectName: "txtChargerLabelName"

                    signal keyPressed(var event)

                    anchors.fill: parent
                    anchors.leftMargin: KitTheme.widthScale * 5
                    color: baseTextColor
                    font.pixelSize: KitTheme.normalFontSize
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 16
                    validator: RegExpValidator {
                        regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){16}$/
                    }
                    text: recSystemColumn.record.chargerLabelName
                    Keys.onPressed: keyPressed(event)
                    KeyNavigation.tab: recApplyBtn
                    onTextChanged: commitLabelName(txtChargerLabelName, recSystemColumn.record)
                    onKeyPressed: {
                        if (event.key !== settingQML.valueOfKeyEnter && event.key !== settingQML.valueOfKeyTab)
                            return
                        commitLabelName(txtChargerLabelName, recSystemColumn.record)
                        if (activeFocus)
                            parent.forceActiveFocus()
                    }
                }
            }
        }

        Row {
            objectName: "itemVersion"
            height: heightItem * 5
            spacing: 50

            KitLabel {
                objectName: "txtVersionCaption"
                width: recSystemColumn.captionWidth
                height: heightItem
                text: qsTranslate("DLDeviceSettingCharger", "Version")
                verticalAlignment: Text.AlignTop
            }

            // Captions over their values: model, MCU version.
            Grid {
                columns: 2

                Repeater {
                    model: [
                        { name: "txtModelCaption", text: qsTranslate("DLDeviceSettingCharger", "Model:") },
                        { name: "txtMcuVerCaption", text: qsTranslate("DLDeviceSettingCharger", "MCU Ver:") },
                        { name: "txtModelValue", text: recSystemColumn.record.modelName },
                        { name: "txtMcuVerValue", text: recSystemColumn.record.deviceMCUVer }
                    ]

                    KitLabel {
                        objectName: modelData.name
                        width: recSystemColumn.cellWidth
                        height: heightItem
                        text: modelData.text
                        verticalAlignment: Text.AlignTop
                    }
                }
            }
        }
    }
}
