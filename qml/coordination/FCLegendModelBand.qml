import QtQuick 2.15

// The Model(Band) section of the coordination legend: one row per band of
// the units in the list, each with its check box, its colour swatches (which
// open the shared colour picker) and a column border the user can drag.
Column {
    id: recModelBand

    // The Frequency Coordination tab (titles, enable flags, colour helpers).
    property Item tab: null
    // The owner of the row geometry (name and range columns).
    property Item layout: null
    property alias model: rptModelBandList.model

    objectName: "recModelBand"
    width: parent.width
    clip: true
    spacing: 0

    FCLegendTitle {
        id: recModelBandTitle
        key: "ModelBand"
        text: recModelBand.tab.legendTitles.modelBand
        checked: recModelBand.tab.enableModelBand
        open: recModelBandContent.visible
        shownWidth: recModelBand.layout ? Math.min(width, recModelBand.layout.width) : width
        onCheckClicked: recModelBand.tab.enableModelBand = !recModelBand.tab.enableModelBand
        onArrowClicked: recModelBandContent.visible = !recModelBandContent.visible
    }

    Rectangle {
        id: recModelBandContent
        objectName: "recModelBandContent"
        width: parent.width
        height: recModelBandLine.height + titleLeftRec.height + leftRecContent.implicitHeight
        visible: false
        color: "transparent"

        Rectangle {
            id: recModelBandLine
            objectName: "recModelBandLine"
            width: parent.width
            height: 2 * KitTheme.heightScale
            color: KitTheme.legendColor
        }

        Rectangle {
            id: titleLeftRec
            objectName: "titleLeftRec"
            x: 0
            y: recModelBandLine.height
            width: parent.width
            height: 16 * KitTheme.heightScale
            color: "transparent"

            Rectangle {
                id: tilteSplitLine00
                objectName: "tilteSplitLine00"
                z: 1
                x: 20 * KitTheme.widthScale
                width: 3
                height: parent.height - 6
                anchors.verticalCenter: parent.verticalCenter
                color: "transparent"
                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: parent.height
                    color: KitTheme.legendColor
                }
            }
            Rectangle {
                id: titleName
                objectName: "titleName"
                x: tilteSplitLine00.x + tilteSplitLine00.width
                width: tilteSplitLine.x - x
                height: parent.height
                color: "transparent"
                Text {
                    id: txtTitleName
                    objectName: "txtTitleName"
                    x: 5 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Name"
                    color: KitTheme.legendColor
                    font.pixelSize: 12 * KitTheme.heightScale
                }
            }
            Rectangle {
                id: tilteSplitLine
                objectName: "tilteSplitLine"
                z: 1
                x: recModelBand.layout.freqDeispSettingFreqX + recModelBand.layout.freqDeispSettingFreqPadding
                width: 3 * KitTheme.widthScale
                height: parent.height - 6
                anchors.verticalCenter: parent.verticalCenter
                color: "transparent"
                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: parent.height
                    color: KitTheme.legendColor
                }
                MouseArea {
                    id: titleSplitLineMouse
                    objectName: "titleSplitLineMouse"
                    anchors.fill: parent
                    cursorShape: Qt.SizeHorCursor
                    drag.target: tilteSplitLine
                    drag.axis: Drag.XAxis
                    drag.minimumX: titleName.x + txtTitleName.x + txtTitleName.width
                    drag.maximumX: titleLeftRec.width - txtTitleFrequencyRange.width - 5 * KitTheme.widthScale
                }
            }
            Rectangle {
                id: titleFrequencyRange
                objectName: "titleFrequencyRange"
                x: tilteSplitLine.x
                width: titleLeftRec.width - tilteSplitLine.x
                height: parent.height
                color: "transparent"
                Text {
                    id: txtTitleFrequencyRange
                    objectName: "txtTitleFrequencyRange"
                    x: 5 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    text: recModelBand.tab.legendTitles.frequencyRange
                    color: KitTheme.legendColor
                    font.pixelSize: 12 * KitTheme.heightScale
                }
            }
        }

        Column {
            id: leftRecContent
            objectName: "leftRecContent"
            x: 0
            y: titleLeftRec.height
            width: parent.width

            Repeater {
                id: rptModelBandList
                objectName: "rptModelBandList"
                delegate: Rectangle {
                    id: itemLeftRect
                    objectName: "itemLeftRect"
                    width: leftRecContent.width
                    height: recModelBand.layout.rowHeight
                    color: "transparent"

                    MouseArea {
                        id: mouseItemLeftRect
                        anchors.fill: parent
                    }

                    Rectangle {
                        id: recModelBandContentControl
                        width: titleName.x
                        height: parent.height
                        color: "transparent"
                        Rectangle {
                            id: recModelBandContentCheck
                            objectName: "recModelBandContentCheck"
                            x: recModelBand.layout.leftMarginValue
                            width: 12 * KitTheme.heightScale
                            height: 12 * KitTheme.heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: "transparent"
                            border.color: KitTheme.frameColor
                            border.width: 1 * KitTheme.widthScale
                            Image {
                                id: recModelBandContentCheckSub
                                objectName: "recModelBandContentCheckSub"
                                width: parent.height / 2
                                height: width
                                anchors.centerIn: parent
                                source: "qrc:/resource/Check_Icon.png"
                                visible: modelData.checkedfrequency
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    forceActiveFocus()
                                    modelData.checkedfrequency = !recModelBandContentCheckSub.visible
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recContentName
                        x: titleName.x
                        width: titleName.width
                        height: parent.height
                        color: "transparent"
                        Rectangle {
                            id: recModelBandNameContentColor
                            objectName: "recModelBandNameContentColor"
                            property bool clickBegin: false
                            width: 12 * KitTheme.heightScale
                            height: 12 * KitTheme.heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: !clickBegin && recModelBand.tab.pickerFollows(1, index)
                                   ? colorWindowTags.colorMain : modelData.colorName
                            onColorChanged: {
                                if (recModelBand.tab.pickerFollows(1, index))
                                    modelData.colorName = recModelBand.tab.colorText(color)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    forceActiveFocus()
                                    recModelBandNameContentColor.clickBegin = true
                                    modelData.colorName = recModelBand.tab.colorText(recModelBandNameContentColor.color)
                                    recModelBand.tab.openColorPicker(recModelBandNameContentColor, 1, index)
                                    recModelBandNameContentColor.clickBegin = false
                                }
                            }
                        }
                        Text {
                            objectName: "txtModelBandName"
                            x: recModelBandNameContentColor.x + recModelBandNameContentColor.width
                               + recModelBand.layout.leftMarginValue
                            width: parent.width - x
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            color: recModelBandNameContentColor.color
                            font.pixelSize: 1.2 * normalSmallFontSize
                            text: modelData.modelName + "(" + modelData.bandName + ")"
                        }
                    }

                    Rectangle {
                        id: recContentFrequencyRange
                        x: titleFrequencyRange.x
                        width: titleFrequencyRange.width
                        height: parent.height
                        color: "transparent"
                        Rectangle {
                            id: recModelBandFreContentColor
                            objectName: "recModelBandFreContentColor"
                            property bool clickBegin: false
                            x: txtTitleFrequencyRange.x
                            width: 12 * KitTheme.heightScale
                            height: 12 * KitTheme.heightScale
                            anchors.verticalCenter: parent.verticalCenter
                            color: !clickBegin && recModelBand.tab.pickerFollows(2, index)
                                   ? colorWindowTags.colorMain : modelData.colorFrequency
                            onColorChanged: {
                                if (recModelBand.tab.pickerFollows(2, index))
                                    modelData.colorFrequency = recModelBand.tab.colorText(color)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    forceActiveFocus()
                                    recModelBandFreContentColor.clickBegin = true
                                    modelData.colorFrequency = recModelBand.tab.colorText(recModelBandFreContentColor.color)
                                    recModelBand.tab.openColorPicker(recModelBandFreContentColor, 2, index)
                                    recModelBandFreContentColor.clickBegin = false
                                }
                            }
                        }
                        Text {
                            objectName: "txtModelBandRange"
                            x: recModelBandFreContentColor.x + recModelBandFreContentColor.width
                               + recModelBand.layout.leftMarginValue
                            anchors.verticalCenter: parent.verticalCenter
                            color: recModelBandFreContentColor.color
                            font.pixelSize: 1.2 * normalSmallFontSize
                            text: recModelBand.tab.rangeText(modelData.freqStart, modelData.freqEnd, qsTranslate("MFFrequencyCoordinationTab", " MHz"))
                        }
                    }
                }
            }
        }
    }
}
