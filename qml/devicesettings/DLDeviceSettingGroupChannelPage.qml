import QtQuick 2.15
import QtQuick.Controls 2.15

// Group/Channel page of the receiver Device Settings dialog: the group x
// channel frequency table, which scrolls sideways under its header and group
// enable row.
Item {
    id: groupChannelContent
    objectName: "groupChannelContent"
    readonly property Setting settingQML: SharedContext.setting

    readonly property Item table: lvGroupChannel
    readonly property var checkImages: [cellGroupEnable01.image, cellGroupEnable02.image, cellGroupEnable03.image,
        cellGroupEnable04.image, cellGroupEnable05.image, cellGroupEnable06.image, cellGroupEnable07.image,
        cellGroupEnable08.image, cellGroupEnable09.image, cellGroupEnable10.image, cellGroupEnable11.image,
        cellGroupEnable12.image, cellGroupEnable13.image, cellGroupEnable14.image, cellGroupEnable15.image,
        cellGroupEnable16.image, cellGroupEnable17.image]

    // The headers of the table, by the names code and tests know them.
    readonly property Item headerCHGrGroupChannel: rowHeaderGrCh.count > 0 ? rowHeaderGrCh.header(0) : null
    readonly property Item headerEnableGroupChannel: rowHeaderEnable.count > 0 ? rowHeaderEnable.header(0) : null
    // The names of the corner and of the enable row, set in the language
    // chosen.
    property string cornerTitle: qsTranslate("DLDeviceSetting", "CH/Gr")
    property string enableTitle: qsTranslate("DLDeviceSetting", "Enable")
    // The table's columns (see KitHeaderRow): the corner, the groups 01 to
    // 17 (11 to 17 only in the larger table, sharing the width of 10) and the
    // end column.
    readonly property var headerColumns: {
        var wren = isserialmode == settingQML.deviceWrenSeries
        var larkNames = ["BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ",
                         "BK", "B1", "B2", "B3", "B4", "B5", "B6"]
        var columns = [{ objectName: "headerCHGrGroupChannel", text: cornerTitle,
                         widthProperty: "widthChGrGroupChannelHeader", minimumWidth: minwidthChGrGroupChannelHeader }]
        var lark = isLarkTable()
        for (var group = 1; group <= 17; ++group) {
            var number = (group < 10 ? "0" : "") + group
            columns.push({ objectName: "headerValue" + number + "GroupChannel",
                           text: wren ? number : larkNames[group - 1],
                           widthProperty: "widthValue" + (group < 10 ? number : "10") + "GroupChannelHeader",
                           minimumWidth: minwidthValueGroupChannelHeader, visible: group <= 10 || lark })
        }
        columns.push({ objectName: "headerValueGroupChanneEnd", width: widthValueGroupChannelEndHeader,
                       minimumWidth: minwidthValueGroupChannelHeader })
        return columns
    }

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        appController.retranslate()
    }

    property int tabIndex: bar.currentIndex

    onTabIndexChanged: {
        if (tabIndex === 2) {
            closeBtn.nextTabTarget = lvGroupChannel
            recApplyBtn.backTabTarget = resetBtn
        }
    }

    Rectangle {
        id: recGroupChannelFrame
        anchors.fill: parent
        color: "transparent"
        clip: true

        Flickable {
            id: flkGroupChannel
            objectName: "flkGroupChannel"
            x: 14 * KitTheme.widthScale
            y: 14 * KitTheme.heightScale
            width: parent.width - 2 * x
            height: parent.height - y - 80 * KitTheme.heightScale
            contentWidth: rowHeaderGrCh.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Rectangle {
                id: recGroupChannel
                objectName: "recGroupChannel"

                // Delete empties the text of the cell that takes key entry;
                // any other key leaves it as it is.
                function processKeys(valueOfKey, indexColumn, indexRow, text) {
                    if (valueOfKey == settingQML.valueOfKeyDelete) {
                        console.debug("DLDeviceSetting: Delete " + valueOfKey + " on group " + indexColumn
                                      + ", row " + indexRow)
                        return ""
                    }
                    return text
                }

                width: flkGroupChannel.contentWidth
                height: isLarkTable() ? flkGroupChannel.height + baseSmallRowHeight - 10
                                      : flkGroupChannel.height - 10
                color: "transparent"
                border.color: KitTheme.tableBorderColor
                border.width: KitTheme.widthScale
                clip: true

                Rectangle {
                    id: txGroupChannelHeader
                    objectName: "txGroupChannelHeader"
                    x: recGroupChannel.border.width
                    y: recGroupChannel.border.width
                    width: parent.width - 2 * recGroupChannel.border.width
                    height: baseSmallRowHeight
                    z: 1
                    color: "transparent"

                    KitHeaderRow {
                        id: rowHeaderGrCh
                        objectName: "rowHeaderGrCh"
                        width: parent.width
                        height: parent.height
                        spacing: 0
                        clip: true
                        separatorColor: KitTheme.tableLineColor
                        widthOwner: rootDeviceSetting
                        columns: groupChannelContent.headerColumns
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: KitTheme.heightScale
                        color: settingQML.normalCellBoderColor
                        z: 1
                    }
                }

                // The group enable marks: blank until the dialog loads a
                // receiver's table (getCheckGroupImage); a click switches a group.
                Rectangle {
                    id: txGroupChannelEnable
                    objectName: "txGroupChannelEnable"
                    x: recGroupChannel.border.width
                    y: txGroupChannelHeader.y + txGroupChannelHeader.height
                    width: recGroupChannel.width - 2 * recGroupChannel.border.width
                    height: baseSmallRowHeight
                    z: 1
                    color: "transparent"
                    visible: !isLarkTable()

                    Row {
                        width: parent.width
                        height: parent.height
                        spacing: 0
                        clip: true

                        KitHeaderRow {
                            id: rowHeaderEnable
                            separatorColor: KitTheme.tableLineColor
                            widthOwner: rootDeviceSetting
                            columns: [{ objectName: "headerEnableGroupChannel", text: groupChannelContent.enableTitle,
                                        widthProperty: "widthChGrGroupChannelHeader",
                                        minimumWidth: minwidthChGrGroupChannelHeader }]
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable01
                            group: 1
                            width: widthValue01GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable02
                            group: 2
                            width: widthValue02GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable03
                            group: 3
                            width: widthValue03GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable04
                            group: 4
                            width: widthValue04GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable05
                            group: 5
                            width: widthValue05GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable06
                            group: 6
                            width: widthValue06GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable07
                            group: 7
                            width: widthValue07GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable08
                            group: 8
                            width: widthValue08GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable09
                            group: 9
                            width: widthValue09GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable10
                            group: 10
                            width: widthValue10GroupChannelHeader
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable11
                            group: 11
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable12
                            group: 12
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable13
                            group: 13
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable14
                            group: 14
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable15
                            group: 15
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable16
                            group: 16
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        DLDeviceSettingGroupEnableCell {
                            id: cellGroupEnable17
                            group: 17
                            width: widthValue10GroupChannelHeader
                            visible: isLarkTable()
                        }

                        Rectangle {
                            width: widthValue10GroupChannelHeader
                            height: parent.height
                            color: "transparent"
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: KitTheme.heightScale
                        color: settingQML.normalCellBoderColor
                        z: 1
                    }
                }

                ListView {
                    id: lvGroupChannel
                    objectName: "lvGroupChannel"

                    // Column of the cell that takes the focus when the current row changes.
                    property int currentColumn: 0
                    property bool navigatedByKey: false
                    property bool navigatedToCellByMouse: false

                    x: recGroupChannel.border.width
                    y: isLarkTable() ? txGroupChannelHeader.y + txGroupChannelHeader.height
                                     : txGroupChannelEnable.y + txGroupChannelEnable.height
                    width: parent.width - 2 * recGroupChannel.border.width
                    height: parent.height - txGroupChannelEnable.height - txGroupChannelHeader.height
                            - 2 * recGroupChannel.border.width
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    keyNavigationEnabled: true
                    currentIndex: -1
                    KeyNavigation.tab: importBtn

                    onCurrentIndexChanged: focusCurrentColumn()

                    delegate: Rectangle {
                        id: rowDelegate

                        property Item recCellGrCh01Property: recCellGrCh01
                        property Item recCellGrCh02Property: recCellGrCh02
                        property Item recCellGrCh03Property: recCellGrCh03
                        property Item recCellGrCh04Property: recCellGrCh04
                        property Item recCellGrCh05Property: recCellGrCh05
                        property Item recCellGrCh06Property: recCellGrCh06
                        property Item recCellGrCh07Property: recCellGrCh07
                        property Item recCellGrCh08Property: recCellGrCh08
                        property Item recCellGrCh09Property: recCellGrCh09
                        property Item recCellGrCh10Property: recCellGrCh10
                        property Item recCellGrCh11Property: recCellGrCh11
                        property Item recCellGrCh12Property: recCellGrCh12
                        property Item recCellGrCh13Property: recCellGrCh13
                        property Item recCellGrCh14Property: recCellGrCh14
                        property Item recCellGrCh15Property: recCellGrCh15
                        property Item recCellGrCh16Property: recCellGrCh16
                        property Item recCellGrCh17Property: recCellGrCh17
                        property var columnList: [recCellGrCh01Property, recCellGrCh02Property, recCellGrCh03Property,
                            recCellGrCh04Property, recCellGrCh05Property, recCellGrCh06Property, recCellGrCh07Property,
                            recCellGrCh08Property, recCellGrCh09Property, recCellGrCh10Property, recCellGrCh11Property,
                            recCellGrCh12Property, recCellGrCh13Property, recCellGrCh14Property, recCellGrCh15Property,
                            recCellGrCh16Property, recCellGrCh17Property]

                        width: lvGroupChannel.width - KitTheme.widthScale
                        height: baseRowHeight
                        color: "transparent"

                        Row {
                            id: rowGroupChannel
                            objectName: "rowGroupChannel"
                            width: parent.width
                            height: parent.height
                            spacing: 0
                            clip: true

                            Rectangle {
                                id: recGrChIndex
                                objectName: "recGrChIndex"
                                width: widthChGrGroupChannelHeader
                                height: parent.height
                                color: "transparent"
                                border.color: settingQML.normalCellBoderColor

                                KitLabel {
                                    x: 10 * KitTheme.widthScale
                                    width: parent.width - x
                                    height: parent.height
                                    text: index + 1
                                    horizontalAlignment: Text.AlignHCenter
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    onClicked: clickChannelIndex(index, mouse.modifiers)
                                }
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh01
                                objectName: "recCellGrCh01"
                                groupNumber: 1
                                rowIndex: index
                                cellInfo: info
                                width: widthValue01GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh01
                                rightTarget: recCellGrCh02
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh02
                                objectName: "recCellGrCh02"
                                groupNumber: 2
                                rowIndex: index
                                cellInfo: info
                                width: widthValue02GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh01
                                rightTarget: recCellGrCh03
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh03
                                objectName: "recCellGrCh03"
                                groupNumber: 3
                                rowIndex: index
                                cellInfo: info
                                width: widthValue03GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh02
                                rightTarget: recCellGrCh04
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh04
                                objectName: "recCellGrCh04"
                                groupNumber: 4
                                rowIndex: index
                                cellInfo: info
                                width: widthValue04GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh03
                                rightTarget: recCellGrCh05
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh05
                                objectName: "recCellGrCh05"
                                groupNumber: 5
                                rowIndex: index
                                cellInfo: info
                                width: widthValue05GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh04
                                rightTarget: recCellGrCh06
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh06
                                objectName: "recCellGrCh06"
                                groupNumber: 6
                                rowIndex: index
                                cellInfo: info
                                width: widthValue06GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh05
                                rightTarget: recCellGrCh07
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh07
                                objectName: "recCellGrCh07"
                                groupNumber: 7
                                rowIndex: index
                                cellInfo: info
                                width: widthValue07GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh06
                                rightTarget: recCellGrCh08
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh08
                                objectName: "recCellGrCh08"
                                groupNumber: 8
                                rowIndex: index
                                cellInfo: info
                                width: widthValue08GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh07
                                rightTarget: recCellGrCh09
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh09
                                objectName: "recCellGrCh09"
                                groupNumber: 9
                                rowIndex: index
                                cellInfo: info
                                width: widthValue09GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh08
                                rightTarget: recCellGrCh10
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh10
                                objectName: "recCellGrCh10"
                                groupNumber: 10
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                                leftTarget: recCellGrCh09
                                rightTarget: isLarkTable() ? recCellGrCh11 : recCellGrCh10
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh11
                                objectName: "recCellGrCh11"
                                groupNumber: 11
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh12
                                objectName: "recCellGrCh12"
                                groupNumber: 12
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh13
                                objectName: "recCellGrCh13"
                                groupNumber: 13
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh14
                                objectName: "recCellGrCh14"
                                groupNumber: 14
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh15
                                objectName: "recCellGrCh15"
                                groupNumber: 15
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh16
                                objectName: "recCellGrCh16"
                                groupNumber: 16
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            DLDeviceSettingGroupChannelCell {
                                id: recCellGrCh17
                                objectName: "recCellGrCh17"
                                groupNumber: 17
                                rowIndex: index
                                cellInfo: info
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                            }

                            Rectangle {
                                id: recCellGrChEnd
                                objectName: "recCellGrChEnd"
                                width: widthValue10GroupChannelHeader
                                height: parent.height
                                enabled: false
                                color: settingQML.color_Freq_Empty

                                CustomGiveFocusOnCompleteTextInput {
                                    id: txtCellGrChEnd
                                    z: 1
                                    x: 10 * KitTheme.widthScale
                                    width: parent.width - x
                                    height: parent.height
                                    text: ""
                                    color: baseTextColor
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: KitTheme.normalFontSize
                                }

                                Rectangle {
                                    z: 1
                                    anchors.right: parent.right
                                    width: KitTheme.widthScale
                                    height: parent.height
                                    color: settingQML.normalCellBoderColor
                                }
                            }
                        }

                        Rectangle {
                            id: recGroupChannelSelected
                            objectName: "recGroupChannelSelected"
                            anchors.fill: parent
                            z: 1
                            // Framed: the values stay as readable as on any row.
                            color: "transparent"
                            border.color: KitTheme.cellRowSelectionColor
                            border.width: 2 * KitTheme.widthScale
                            visible: settingQML.checkExistIn_ArrayID(channelIndexArray, index)
                        }
                    }
                }

                CustomScrollbar {
                    objectName: "sbGroupChannelVertical"
                    flickable: lvGroupChannel
                    // On the right edge of what the window shows of the table,
                    // which may be wider than the window.
                    anchors.right: undefined
                    x: Math.min(lvGroupChannel.x + lvGroupChannel.width,
                                flkGroupChannel.contentX + flkGroupChannel.width) - width
                    handleSize: 15 * KitTheme.widthScale
                    colorBackScrollBar: KitTheme.panelColor
                }
            }
        }

        CustomHorizontalScrollbar {
            objectName: "sbGroupChannelHorizontal"
            flickable: flkGroupChannel
            handleSize: 10 * KitTheme.heightScale
        }
    }
}
