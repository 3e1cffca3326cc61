import QtQuick 2.15

// The result list of the walk test: the header with the check-all box and
// the sortable columns, the rows, and the frames drawn around them on screen.
Rectangle {
    id: freqDataList
    objectName: "freqDataList"

    property alias walkTestChannelContentLV: walkTestChannelContentLV
    readonly property Item checkBoxHeader: rowChannelListHeader.count > 0 ? rowChannelListHeader.header(0) : null
    readonly property Item btnSelectAllChannel: rowChannelListHeader.count > 0 ? rowChannelListHeader.cell(0) : null

    readonly property real laidOutHeight: 220 * KitTheme.heightScale
    // The header and three rows.
    readonly property real shortestHeight: baseSmallRowHeight + 3 * baseRowHeight
    width: parent.width
    height: laidOutHeight - flkWalkTestContent.listGivesUp
    y: mapArea.y + mapArea.height + 50 * KitTheme.heightScale
    // The window's own colour while printed: a software-rendered
    // copy would show the transparent parts black.
    color: flagPrint ? KitTheme.panelColor : "transparent"
    clip: true

    ScanResultFrame {
        id: walkTestChannelListContent
        x: marginLeft
        width: parent.width - marginLeft - marginRight
        height: parent.height
        border.color: flagPrint ? KitTheme.windowBorderColor : "transparent"

        KitHeaderRow {
            id: rowChannelListHeader
            objectName: "rowChannelListHeader"
            width: parent.width
            height: baseSmallRowHeight
            clip: true
            separatorColor: KitTheme.dividerColor
            widthOwner: rootWalkTest
            // The tick column (left out on paper), then the result columns.
            columns: [{ objectName: "checkBoxHeader", widthProperty: "columnCheckBoxWidth",
                        minimumWidth: mincolumnCheckBoxWidth, separatorColor: KitTheme.secondaryTextColor, visible: !flagPrint,
                        cell: selectAllCell }].concat(rootWalkTest.listColumns)
            onHeaderClicked: {
                if (column.key !== undefined)
                    appController.sortWalkTestListResult(column.key, header.sorted)
            }
        }

        Component {
            id: selectAllCell
            KitCheckMark {
                objectName: "btnSelectAllChannel"
                accessibleName: qsTranslate("KitControls", "Select all")
                anchors.centerIn: parent
                checked: rootWalkTest.checkAll
                markObjectName: "imgCheckAllChannel"
                onClicked: rootWalkTest.toggleCheckAll()
            }
        }

        Rectangle {
            y: rowChannelListHeader.height
            z: 1
            x: (flagPrint ? 4 : 50) * KitTheme.widthScale
            width: parent.width - 8 * KitTheme.widthScale
            height: 1 * KitTheme.heightScale
            color: KitTheme.dividerColor
        }
        Rectangle {
            y: rowChannelListHeader.height
            z: 1
            x: 13 * KitTheme.widthScale
            width: 23 * KitTheme.widthScale
            height: 1 * KitTheme.heightScale
            color: flagPrint ? "transparent" : KitTheme.dividerColor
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
            handleSize: 10 * KitTheme.widthScale
        }
    }

    Rectangle {
        id: walkTestListContent
        height: freqDataList.height
        width: freqDataList.width - columnCheckBoxWidth - marginRight - marginLeft
        anchors.right: walkTestChannelListContent.right
        color: "transparent"
        radius: 3 * KitTheme.widthScale
        border.width: 1 * KitTheme.widthScale
        border.color: flagPrint ? "transparent" : KitTheme.windowBorderColor
    }
    Rectangle {
        id: walkTestCheckBoxList
        height: freqDataList.height
        width: freqDataList.width - walkTestListContent.width - 50 * KitTheme.heightScale
        x: walkTestChannelListContent.x + 10 * KitTheme.heightScale
        color: "transparent"
        radius: 3 * KitTheme.widthScale
        border.width: 1 * KitTheme.widthScale
        border.color: flagPrint ? "transparent" : KitTheme.windowBorderColor
    }
}
