import QtQuick 2.15

// The result list of the walk test: the header with the check-all box and
// the sortable columns, the rows, and the frames drawn around them on screen.
Rectangle {
    id: freqDataList
    objectName: "freqDataList"

    property alias walkTestChannelContentLV: walkTestChannelContentLV
    property alias checkBoxHeader: checkBoxHeader
    property alias btnSelectAllChannel: btnSelectAllChannel

    readonly property real laidOutHeight: 220 * heightScale
    // The header and three rows.
    readonly property real shortestHeight: baseSmallRowHeight + 3 * baseRowHeight
    width: parent.width
    height: laidOutHeight - flkWalkTestContent.listGivesUp
    y: mapArea.y + mapArea.height + 50 * heightScale
    // The window's own colour while printed: a software-rendered
    // copy would show the transparent parts black.
    color: flagPrint ? "#3d474c" : "transparent"
    clip: true

    ScanResultFrame {
        id: walkTestChannelListContent
        x: marginLeft
        width: parent.width - marginLeft - marginRight
        height: parent.height
        border.color: flagPrint ? "#202A32" : "transparent"

        Row {
            id: rowChannelListHeader
            objectName: "rowChannelListHeader"
            width: parent.width
            height: baseSmallRowHeight
            clip: true

            CustomResizeHeader {
                id: checkBoxHeader
                objectName: "checkBoxHeader"
                visible: !flagPrint
                text: ""
                width: columnCheckBoxWidth
                minimumWidth: mincolumnCheckBoxWidth
                onSeperatorMoved: rootWalkTest.resizeColumn("columnCheckBoxWidth", minimumWidth, movement)

                KitCheckMark {
                    id: btnSelectAllChannel
                    objectName: "btnSelectAllChannel"
                    accessibleName: qsTranslate("KitControls", "Select all")
                    anchors.centerIn: parent
                    checked: rootWalkTest.checkAll
                    markObjectName: "imgCheckAllChannel"
                    onClicked: rootWalkTest.toggleCheckAll()
                }
            }
            KitHeaderRow {
                separatorColor: "lightgray"
                widthOwner: rootWalkTest
                columns: rootWalkTest.listColumns
                onHeaderClicked: {
                    if (column.key !== undefined)
                        appController.sortWalkTestListResult(column.key, header.sorted)
                }
            }
        }

        Rectangle {
            y: rowChannelListHeader.height
            z: 1
            x: (flagPrint ? 4 : 50) * widthScale
            width: parent.width - 8 * widthScale
            height: 1 * heightScale
            color: "lightgray"
        }
        Rectangle {
            y: rowChannelListHeader.height
            z: 1
            x: 13 * widthScale
            width: 23 * widthScale
            height: 1 * heightScale
            color: flagPrint ? "transparent" : "lightgray"
        }

        ListView {
            id: walkTestChannelContentLV
            objectName: "walkTestChannelContentLV"
            y: rowChannelListHeader.height
            width: parent.width
            height: parent.height - rowChannelListHeader.height
            clip: true
            delegate: DLWalkTestRow { }
        }

        CustomScrollbar {
            id: csChannelListList
            flickable: walkTestChannelContentLV
            handleSize: 10 * widthScale
        }
    }

    Rectangle {
        id: walkTestListContent
        height: freqDataList.height
        width: freqDataList.width - checkBoxHeader.width - marginRight - marginLeft
        anchors.right: walkTestChannelListContent.right
        color: "transparent"
        radius: 3 * widthScale
        border.width: 1 * widthScale
        border.color: flagPrint ? "transparent" : "#202A32"
    }
    Rectangle {
        id: walkTestCheckBoxList
        height: freqDataList.height
        width: freqDataList.width - walkTestListContent.width - 50 * heightScale
        x: walkTestChannelListContent.x + 10 * heightScale
        color: "transparent"
        radius: 3 * widthScale
        border.width: 1 * widthScale
        border.color: flagPrint ? "transparent" : "#202A32"
    }
}
