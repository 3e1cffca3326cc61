import QtQuick 2.15

// The settings panel of the walk test: the measurement time (minutes and
// seconds) and the switches of the series shown (Diversity, ANT A, ANT B,
// Comment). The window sets its texts and reads the time through the aliases
// below.
Rectangle {
    id: propertySetting
    objectName: "propertySetting"

    property alias txtTime: txtTime
    property alias recInputTime: recInputTime
    property alias txtInputTimeMinute: txtInputTimeMinute
    property alias txtInputTimeSecond: txtInputTimeSecond
    property alias txtSec: txtSec
    property alias txtDiversity: txtDiversity
    property alias txtANTA: txtANTA
    property alias txtANTB: txtANTB
    property alias txtComment: txtComment

    property int leftMarginValue: 5 * KitTheme.widthScale
    width: 140 * KitTheme.widthScale
    height: mapArea.height - recChartTool.height - 13 * KitTheme.heightScale
    x: parent.width - marginRight - width
    y: mapArea.y + 15 * KitTheme.heightScale
    color: KitTheme.tableColor
    border.color: KitTheme.inkColor
    border.width: 1 * KitTheme.widthScale
    radius: 3 * KitTheme.widthScale

    Rectangle {
        id: recMesurementTime
        y: 0
        width: parent.width
        height: 40 * KitTheme.heightScale
        radius: parent.radius
        color: "transparent"
        border.color: KitTheme.inkColor
        border.width: 1 * KitTheme.widthScale

        Text {
            id: txtTime
            x: propertySetting.leftMarginValue
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }

        Rectangle {
            id: recInputTime
            objectName: "recInputTime"
            width: 70 * KitTheme.widthScale
            height: baseSmallButtonHeight
            x: txtTime.x + txtTime.width + 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.selectorColor
            radius: 2 * KitTheme.widthScale

            CustomGiveFocusOnCompleteTextInput {
                id: txtInputTimeMinute
                objectName: "txtInputTimeMinute"
                x: 0
                width: (recInputTime.width - txtSplit.width) / 2
                height: recInputTime.height
                horizontalAlignment: TextInput.AlignRight
                verticalAlignment: TextInput.AlignVCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                maximumLength: 2
                readOnly: flagStart
                validator: IntValidator { bottom: 0; top: 10 }
                text: "01"
                KeyNavigation.tab: txtInputTimeSecond
                onEditingFinished: rootWalkTest.finishTimeField(txtInputTimeMinute, true)
                onActiveFocusChanged: {
                    if (!activeFocus)
                        rootWalkTest.finishTimeField(txtInputTimeMinute, false)
                }
            }
            KitLabel {
                id: txtSplit
                x: txtInputTimeMinute.x + txtInputTimeMinute.width
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
            }
            CustomGiveFocusOnCompleteTextInput {
                id: txtInputTimeSecond
                objectName: "txtInputTimeSecond"
                signal keyPressed(var event)
                x: txtSplit.x + txtSplit.width
                width: txtInputTimeMinute.width
                height: txtInputTimeMinute.height
                horizontalAlignment: TextInput.AlignLeft
                verticalAlignment: TextInput.AlignVCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                maximumLength: 2
                readOnly: flagStart
                validator: IntValidator { bottom: 0; top: 59 }
                text: "30"
                Keys.onPressed: {
                    keyPressed(event)
                    event.accepted = false
                }
                onKeyPressed: rootWalkTest.secondsKey(event.key)
                onEditingFinished: rootWalkTest.finishTimeField(txtInputTimeSecond, true)
                onActiveFocusChanged: {
                    if (!activeFocus)
                        rootWalkTest.finishTimeField(txtInputTimeSecond, false)
                }
            }
        }

        Text {
            id: txtSec
            x: recInputTime.x + recInputTime.width + 5 * KitTheme.widthScale
            anchors.verticalCenter: parent.verticalCenter
            color: KitTheme.secondaryTextColor
            font.pixelSize: KitTheme.normalFontSize
        }
    }

    Rectangle {
        id: recSwitchDisplay
        y: recMesurementTime.y + recMesurementTime.height
        width: parent.width
        height: parent.height - y - parent.radius
        color: "transparent"

        Repeater {
            model: [
                { box: "recCheckDiverity", flag: "diversityValue", caption: txtDiversity },
                { box: "recANTA", flag: "antennaAValue", caption: txtANTA },
                { box: "recANTAB", flag: "antennaBValue", caption: txtANTB },
                { box: "recComment", flag: "commentsValue", caption: txtComment }
            ]
            delegate: KitCheckMark {
                objectName: modelData.box
                x: propertySetting.leftMarginValue
                y: 20 * KitTheme.heightScale + index * (height + 10 * KitTheme.heightScale)
                checked: rootWalkTest[modelData.flag]
                accessibleName: modelData.caption.text
                onClicked: {
                    if (modelData.flag === "commentsValue")
                        commentsValue = !commentsValue
                    else
                        rootWalkTest.toggleSeries(modelData.flag)
                }
            }
        }

        Text {
            id: txtDiversity
            objectName: "txtDiversity"
            x: propertySetting.leftMarginValue + 15 * KitTheme.heightScale + 10 * KitTheme.widthScale
            y: 20 * KitTheme.heightScale + 0 * 25 * KitTheme.heightScale + 15 * KitTheme.heightScale / 2 - height / 2
            color: baseTextColor
            font.pixelSize: boldFontSize
        }
        Text {
            id: txtANTA
            objectName: "txtANTA"
            x: propertySetting.leftMarginValue + 15 * KitTheme.heightScale + 10 * KitTheme.widthScale
            y: 20 * KitTheme.heightScale + 1 * 25 * KitTheme.heightScale + 15 * KitTheme.heightScale / 2 - height / 2
            color: baseTextColor
            font.pixelSize: boldFontSize
            text: ""
        }
        Text {
            id: txtANTB
            objectName: "txtANTB"
            x: propertySetting.leftMarginValue + 15 * KitTheme.heightScale + 10 * KitTheme.widthScale
            y: 20 * KitTheme.heightScale + 2 * 25 * KitTheme.heightScale + 15 * KitTheme.heightScale / 2 - height / 2
            color: baseTextColor
            font.pixelSize: boldFontSize
            text: ""
        }
        Text {
            id: txtComment
            objectName: "txtComment"
            x: propertySetting.leftMarginValue + 15 * KitTheme.heightScale + 10 * KitTheme.widthScale
            y: 20 * KitTheme.heightScale + 3 * 25 * KitTheme.heightScale + 15 * KitTheme.heightScale / 2 - height / 2
            color: baseTextColor
            font.pixelSize: boldFontSize
            text: ""
        }
    }
}
