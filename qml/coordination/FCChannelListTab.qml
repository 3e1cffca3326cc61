import QtQuick 2.15

// The channel table of the Frequency Plan window: the frequency items of the
// chosen result with their risk and lock icons, model (band) and stability.
// The window assigns the model and the indexes; the table lays out and
// resizes its columns, asks the controller to sort, and highlights a row.
Rectangle {
    id: recFCChannelListTab
    readonly property Setting settingQML: SharedContext.setting

    property real minWidthColumnFirstColumn: 10 * KitTheme.widthScale
    property real minWidthColumnConcerned: 80 * KitTheme.widthScale
    property real minWidthColumnFrequency: 200 * KitTheme.widthScale
    property real minwidthModelNameBand: 150 * KitTheme.widthScale
    property real minWidthColumnStability: 150 * KitTheme.widthScale
    property real widthColumnFirstColumn: 10 * KitTheme.widthScale
    property real widthColumnConcerned: 80 * KitTheme.widthScale
    property real widthColumnFrequency: 200 * KitTheme.widthScale
    property real widthModelNameBand: 150 * KitTheme.widthScale
    property real widthColumnStability: 150 * KitTheme.widthScale
    property int indexHis: -1
    property int indexHisItem: -1
    property int indexPropertiesSort: -1
    // The column (-1: none) and direction of the user's last sort of the frequency list.
    property int frequencySortCode: -1
    property bool frequencySortUp: true
    property int isShowRisk: 1
    property alias lvChannelList: lvChannelList
    // The list's column names.
    property var columnTitles: ({
            concerned: qsTr("Concerned"),
            frequency: qsTr("Frequency"),
            modelNameBand: qsTr("ModelName(Band)"),
            stability: qsTr("Stability")
        })
    // The list's columns (see KitHeaderRow); a key is the sort code a click
    // on the header sorts by.
    readonly property var listColumns: [
        { objectName: "headerColumnFirstColumn", widthProperty: "widthColumnFirstColumn",
          minimumWidth: minWidthColumnFirstColumn, visible: false },
        { objectName: "headerColumnConcerned", text: columnTitles.concerned, widthProperty: "widthColumnConcerned",
          minimumWidth: minWidthColumnConcerned, key: settingQML.frequencyItemRisk },
        { objectName: "headerColumnFrequency", text: columnTitles.frequency, widthProperty: "widthColumnFrequency",
          minimumWidth: minWidthColumnFrequency, key: settingQML.frequencyItemFrequency },
        { objectName: "headerModelNameBand", text: columnTitles.modelNameBand, widthProperty: "widthModelNameBand",
          minimumWidth: minwidthModelNameBand, key: settingQML.frequencyItemModelAndBandName },
        { objectName: "headerColumnStability", text: columnTitles.stability, widthProperty: "widthColumnStability",
          minimumWidth: minWidthColumnStability, resizable: false, key: settingQML.frequencyItemStability }
    ]

    color: "transparent"

    function sortBy(code, sortUp) {
        indexPropertiesSort = code
        frequencySortCode = code
        frequencySortUp = sortUp
        appController.sortFrequencyPlanRunningList(indexPropertiesSort, sortUp, indexHis, indexHisItem)
    }

    // Sorts the chosen result's frequencies by the column the user last sorted
    // this list by (a result made afterwards comes in channel order).
    function sortChosenResultAsShown() {
        if (frequencySortCode >= 0 && indexHisItem >= 0)
            appController.sortFrequencyPlanRunningList(frequencySortCode, frequencySortUp, indexHis, indexHisItem)
    }

    function riskIcon(risk) {
        if (isShowRisk === 1 && (risk === 2 || risk === 3 || risk === 4))
            return settingQML.pictureWarningRisk
        if (isShowRisk === 1 && risk === 1)
            return settingQML.pictureWarning
        return ""
    }

    function showRiskHint(source) {
        if (String(source) === settingQML.pictureWarningRisk)
            settingQML.setNaviWindow(settingQML.naviFrequencyListConcernedEng)
        else if (String(source) === settingQML.pictureWarning)
            settingQML.setNaviWindow(settingQML.naviFrequencyListColoredRowEng)
    }

    function frequencyText(frequency) {
        var text = settingQML.formatStrFrequency(frequency)
        return text === "" ? "" : text + qsTr(" MHz")
    }

    function stabilityText(stability) {
        return stability !== settingQML.blankValueInt ? settingQML.arrStability[stability] : settingQML.defaultBlankSymbol
    }

    function changeTranslator() {
        appController.retranslate()
    }

    Connections {
        target: appController
        function onLanguageChanged() { recFCChannelListTab.changeTranslator() }
        function onUnitChanged() { windowAddUnit.stopAddUnit() }
        function onChannelOfChannelListChanged() { }
    }

    KitHeaderRow {
        id: rowChannelListHeader
        objectName: "rowChannelListHeader"
        clip: true
        width: parent.width
        height: baseSmallRowHeight
        y: 0
        separatorColor: KitTheme.tableLineColor
        widthOwner: recFCChannelListTab
        columns: recFCChannelListTab.listColumns
        onHeaderClicked: {
            if (column.key !== undefined)
                sortBy(column.key, header.sorted)
        }
    }

    Flickable {
        id: flickLvChannelList
        objectName: "flickLvChannelList"
        clip: true
        y: rowChannelListHeader.height
        width: parent.width
        height: parent.height - rowChannelListHeader.height
        contentHeight: lvChannelList.contentHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        ListView {
            id: lvChannelList
            objectName: "lvChannelList"
            clip: true
            width: parent.width
            height: parent.height
            boundsBehavior: Flickable.StopAtBounds

            delegate: Rectangle {
                id: recChannelItem
                objectName: "recChannelItem" + index
                property color itemColor: KitTheme.panelColor
                color: itemColor
                width: lvChannelList.width
                height: modelData.frequency === -1 ? 0 : baseRowHeight
                visible: modelData.frequency !== -1

                MouseArea {
                    id: maChannelItem
                    objectName: "maChannelItem"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        console.debug("FCChannelListTab: row " + index + " chosen")
                        lvChannelList.currentIndex = index
                    }
                }

                Row {
                    id: rowChannelItem
                    clip: true
                    width: parent.width
                    height: parent.height

                    Rectangle {
                        id: recChannelDetailColumnFirstColumn
                        color: "transparent"
                        width: widthColumnFirstColumn
                        height: parent.height
                    }
                    Rectangle {
                        id: recChannelDetailColumnConcerned
                        color: "transparent"
                        width: widthColumnConcerned
                        height: parent.height

                        Image {
                            id: imgConcerred
                            objectName: "imgConcerred"
                            anchors.centerIn: parent
                            width: 30 * 3 / 5 * KitTheme.widthScale
                            height: 30 * 3 / 5 * KitTheme.heightScale
                            fillMode: Image.PreserveAspectFit
                            source: riskIcon(modelData.risk)

                            MouseArea {
                                objectName: "maConcerred"
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: showRiskHint(imgConcerred.source)
                                onExited: settingQML.setNaviddefault()
                            }
                        }
                    }
                    Rectangle {
                        id: recChannelDetailColumnFrequency
                        color: "transparent"
                        width: widthColumnFrequency
                        height: parent.height

                        Image {
                            id: imgFrequency
                            objectName: "imgFrequency"
                            x: 5 * KitTheme.widthScale
                            width: 15 * KitTheme.widthScale
                            height: parent.height / 2
                            y: parent.height / 2 - height / 2
                            fillMode: Image.PreserveAspectFit
                            source: modelData.lock === false ? "qrc:/resource/UnlockIcon.png"
                                                             : "qrc:/resource/LockIcon.png"

                            // Only keeps the clicks from the row.
                            MouseArea {
                                anchors.fill: parent
                            }
                        }
                        KitLabel {
                            objectName: "txtFrequency"
                            x: imgFrequency.x + imgFrequency.width + 5 * KitTheme.widthScale
                            width: parent.width
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: frequencyText(modelData.frequency)
                        }
                    }
                    Rectangle {
                        id: recChannelDetailModelNameBand
                        color: "transparent"
                        width: widthModelNameBand
                        height: parent.height

                        KitLabel {
                            objectName: "txtModelNameBand"
                            x: 5 * KitTheme.widthScale
                            width: parent.width
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: modelData.modelBandName
                        }
                    }
                    Rectangle {
                        id: recChannelDetailColumnStability
                        color: "transparent"
                        width: widthColumnStability
                        height: parent.height

                        KitLabel {
                            objectName: "txtStability"
                            x: 5 * KitTheme.widthScale
                            width: parent.width
                            height: parent.height
                            horizontalAlignment: Text.AlignLeft
                            text: stabilityText(modelData.stability)
                        }
                    }
                }

                Rectangle {
                    id: recChannelDetailRowItem
                    objectName: "recChannelDetailRowItem"
                    anchors.fill: parent
                    color: KitTheme.rowSelectionColor
                    visible: lvChannelList.currentIndex === index
                }
            }
        }
    }

    CustomScrollbar {
        id: csChannelDetailList
        objectName: "csChannelDetailList"
        flickable: flickLvChannelList
        handleSize: 10 * KitTheme.widthScale
    }
}
