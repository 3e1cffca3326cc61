import QtQuick 2.15
import QtQuick.Controls 2.15

// The Filter/Intermodulation page of the Device Profiles editor: one block
// for each band of the working copy (manufacturers, their models, their
// bands), all at the page's origin, with the filter type, the filter
// selectivity, the channel spacing and the inter-modulation spacing of the
// band. While no band is selected and no model is being made it shows one
// blank block without a record. Every edit writes the band record in place
// and marks the editor changed; the editor's Save stores the working copy.
Rectangle {
    id: filterIntermodulation
    readonly property Setting settingQML: SharedContext.setting

    // The editor assigns the working copy here each time it loads it; until
    // then the page reads it by itself.
    property var workingCopy
    property alias repeater: rpFilterIntermodulation

    // A model is being made (New Model, or a manufacturer picked).
    readonly property bool makingModel: recMainDeviceProfiles.isNewModel || recMainDeviceProfiles.newTempModel
    readonly property bool blankRule: !makingModel && recMainDeviceProfiles.selectingIndexBand === -1

    function isRecord(value) {
        return value !== null && typeof value === "object"
    }

    color: "transparent"
    clip: true

    Repeater {
        id: rpFilterIntermodulation
        objectName: "rpFilterIntermodulation"

        function getManufactureName() {
            var list = filterIntermodulation.workingCopy
            if (list && list.length > 0 && isRecord(list[0]))
                recMainDeviceProfiles.newManufactureName = list[0].manufactureName
        }

        model: blankRule ? 1
                         : filterIntermodulation.workingCopy === undefined ? appController.getModelProfile()
                                                                           : filterIntermodulation.workingCopy

        delegate: Item {
            id: manufactureItem
            readonly property var manufacture: isRecord(modelData) ? modelData : null
            width: filterIntermodulation.width
            height: filterIntermodulation.height

            Repeater {
                id: reFilterIntermodulationModel
                objectName: "reFilterIntermodulationModel"
                property int modelID: blankRule ? -2 : (manufactureItem.manufacture ? manufactureItem.manufacture.manufactureID : -2)
                model: blankRule || !manufactureItem.manufacture ? 1 : manufactureItem.manufacture.modelList

                delegate: Item {
                    id: modelItem
                    readonly property var modelRecord: isRecord(modelData) ? modelData : null
                    width: filterIntermodulation.width
                    height: filterIntermodulation.height

                    Repeater {
                        id: reFilterIntermodulationBand
                        objectName: "reFilterIntermodulationBand"
                        model: blankRule || !modelItem.modelRecord ? 1 : modelItem.modelRecord.bandList

                        delegate: Rectangle {
                            id: recModelTempFilter
                            objectName: "recModelTempFilter"
                            // The band record; null in the blank block.
                            readonly property var band: isRecord(modelData) ? modelData : null
                            readonly property int modelID: reFilterIntermodulationModel.modelID
                            // A band is shown: its values fill the inputs.
                            readonly property bool showsBand: band !== null
                                                              && (recMainDeviceProfiles.selectingIndexBand !== -1 || makingModel)
                            readonly property bool filterTypeLive: recMainDeviceProfiles.isNewModel
                                                                   || recMainDeviceProfiles.selectingIndexBand !== -1
                            readonly property var filterTypeNames: [settingQML.combobox_filter_fixed, settingQML.combobox_filter_tracking]

                            function filterTypeText() {
                                if (!filterTypeLive || !band || band.filterType === settingQML.blankValueInt)
                                    return ""
                                var name = filterTypeNames[band.filterType]
                                return name === undefined ? "" : name
                            }

                            function prevFilterTypeUpdated() {
                                if (filterTypeLive && band && recFilterTypeF.prevFilterType !== band.filterType) {
                                    band.filterType = recFilterTypeF.prevFilterType
                                    recMainDeviceProfiles.dataChanged = true
                                }
                            }

                            function filterTypeChosen(index) {
                                recFilterTypeF.prevFilterType = index
                                recFilterTypeF.close()
                            }

                            // S1 of a selectivity input: the root default for a manufacturer
                            // not yet in the library, else the record member.
                            function selectivityText(spacing, member, rootDefault) {
                                if (!showsBand)
                                    return ""
                                return String(modelID === -1 ? rootDefault : spacing[member])
                            }

                            function channelText(member) {
                                return showsBand && band.channelSpacing ? String(band.channelSpacing[member]) : ""
                            }

                            function txPowerUpdated() {
                                if (!band)
                                    return
                                if (txtTXPowerCombobox.txValue === 0) {
                                    console.log("tx_Power on screen = 0")
                                    band.txPower = settingQML.blankValueInt
                                } else {
                                    band.txPower = txtTXPowerCombobox.txValue
                                }
                            }

                            function modulationUpdated() {
                                if (band)
                                    band.modulationType = txtModulationTypeCombobox.modulationValue
                            }

                            function rfModeUpdated() {
                                if (!band)
                                    return
                                band.rfMode = txtRfModeCombobox.rfModevalue
                                var info = appController.getRfModeInfo(recMainDeviceProfiles.idManufacture, recMainDeviceProfiles.idModel,
                                                                       recMainDeviceProfiles.idBand, band.rfMode)
                                var spacing = band.channelSpacing
                                if (spacing && info) {
                                    spacing.moreRobust = info.moreRobust
                                    spacing.standard = info.standard
                                    spacing.moreFrequency = info.moreFrequency
                                }
                                var shown = spacing && (recMainDeviceProfiles.selectingIndexBand !== -1 || makingModel)
                                recTxtInChannelMoreRobust.input.text = shown ? String(spacing.moreRobust) : ""
                                recTxtInChannelMoreFrequency.input.text = shown ? String(spacing.moreFrequency) : ""
                                recTxtInChannelStandard.input.text = shown ? String(spacing.standard) : ""
                            }

                            // The device type chosen on the Detail Profiles page: its stored
                            // name into the band, its filter defaults through the inputs.
                            function deviceTypeUpdated() {
                                var shown = txtDeviceTypeCombobox.text.trim()
                                console.log("onDeviceTypeUpdateChanged = " + shown)
                                if (!band)
                                    return
                                band.deviceType = recMainDeviceProfiles.getDeviceTypeOriginal(shown)
                                if (!(recMainDeviceProfiles.isNewModel || recMainDeviceProfiles.newTempModel
                                      || recMainDeviceProfiles.selectingIndexBand !== -1))
                                    return
                                recMainDeviceProfiles.changeTextFilter = true
                                recMoreRobustStart.input.text = String(recMainDeviceProfiles.moreRobustStart)
                                recMoreRobustEnd.input.text = String(recMainDeviceProfiles.moreRobustEnd)
                                recStandardStart.input.text = String(recMainDeviceProfiles.standardStart)
                                recStandardEnd.input.text = String(recMainDeviceProfiles.standardEnd)
                                recMoreFrequencyStart.input.text = String(recMainDeviceProfiles.moreFrequencyStart)
                                recMoreFrequencyEnd.input.text = String(recMainDeviceProfiles.moreFrequencyEnd)
                            }

                            x: 0
                            y: 0
                            width: filterIntermodulation.width
                            height: filterIntermodulation.height
                            color: "transparent"
                            clip: true

                            Connections {
                                target: recMainDeviceProfiles
                                function onTxPowerUpdateChanged() { recModelTempFilter.txPowerUpdated() }
                                function onModulationTypeChanged() { recModelTempFilter.modulationUpdated() }
                                function onRfModeChanged() { recModelTempFilter.rfModeUpdated() }
                                function onDeviceTypeUpdateChanged() { recModelTempFilter.deviceTypeUpdated() }
                            }

                            // ---- Filter grid ----
                            Rectangle {
                                id: recFilterContent
                                objectName: "recFilterContent"
                                readonly property real columnWidth: (width - 3 * KitTheme.widthScale) / 4
                                x: 2 * recMainDeviceProfiles.marginLeft
                                y: 30 * KitTheme.heightScale
                                width: recModelTempFilter.width * 2 / 3
                                height: 4 * baseSmallButtonHeight + 2 * KitTheme.heightScale
                                color: "transparent"

                                Text {
                                    id: txtFilter
                                    objectName: "txtFilter"
                                    color: baseTextColor
                                    font.pixelSize: boldFontSize
                                    text: recMainDeviceProfiles.subFilter
                                }

                                KitDropDown {
                                    id: recFilterTypeF
                                    objectName: "recFilterTypeF"
                                    // The filter type of the band, or the one chosen last.
                                    property int prevFilterType: recModelTempFilter.filterTypeLive && recModelTempFilter.band
                                                                 ? recModelTempFilter.band.filterType : settingQML.blankValueInt
                                    x: recFilterContent.columnWidth + KitTheme.widthScale
                                    y: 0
                                    width: recFilterContent.columnWidth
                                    color: "transparent"
                                    textObjectName: "txtFilterTypeCombobox"
                                    text: recModelTempFilter.filterTypeText()
                                    menuObjectName: "menuFilter"
                                    listObjectName: "lvComboboxPopupFilter"
                                    entryObjectName: "filterTypeChoice"
                                    model: recModelTempFilter.filterTypeNames
                                    listHeight: 2 * baseSmallButtonHeight
                                    list.interactive: false
                                    onPicked: recModelTempFilter.filterTypeChosen(index)
                                    onPrevFilterTypeChanged: recModelTempFilter.prevFilterTypeUpdated()
                                }

                                DLDeviceProfilesGridLabel {
                                    id: recFilter01
                                    objectName: "recFilter01"
                                    x: 0
                                    y: baseSmallButtonHeight
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtFilterSelectivity"
                                    text: qsTr("Filter Selectivity")
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recFilter02
                                    objectName: "recFilter02"
                                    x: recFilter01.x + recFilterContent.columnWidth + KitTheme.widthScale
                                    y: baseSmallButtonHeight
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtMoreRobustLabel"
                                    text: recMainDeviceProfiles.subMoreRobustLabel
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recFilter03
                                    objectName: "recFilter03"
                                    x: recFilter02.x + recFilterContent.columnWidth + KitTheme.widthScale
                                    y: baseSmallButtonHeight
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtStandardLabel"
                                    text: recMainDeviceProfiles.subStandardLabel
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recFilter04
                                    objectName: "recFilter04"
                                    x: recFilter03.x + recFilterContent.columnWidth + KitTheme.widthScale
                                    y: baseSmallButtonHeight
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtMoreFrequencyLabel"
                                    text: recMainDeviceProfiles.subMoreFrequencyLabel
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recFilterStart
                                    objectName: "recFilterStart"
                                    x: 0
                                    y: 2 * baseSmallButtonHeight + KitTheme.heightScale
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtFilterStart"
                                    text: qsTr("Start")
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recFilterEnd
                                    objectName: "recFilterEnd"
                                    x: 0
                                    y: recFilterStart.y + baseSmallButtonHeight + KitTheme.heightScale
                                    width: recFilterContent.columnWidth
                                    textObjectName: "txtFilterEnd"
                                    text: qsTr("End")
                                }

                                DLDeviceProfilesSelectivityInput {
                                    id: recMoreRobustStart
                                    objectName: "recMoreRobustStart"
                                    inputObjectName: "txtInMoreRobustStart"
                                    substringTrace: "1. text after substring = "
                                    commitTrace: true
                                    x: recFilterStart.x + recFilterStart.width + KitTheme.widthScale
                                    y: recFilterStart.y
                                    member: "moreRobust"
                                    storedValue: recMainDeviceProfiles.moreRobustStart
                                }
                                DLDeviceProfilesSelectivityInput {
                                    id: recStandardStart
                                    objectName: "recStandardStart"
                                    inputObjectName: "txtInStandardStart"
                                    substringTrace: "text after substring = "
                                    x: recMoreRobustStart.x + recMoreRobustStart.width + KitTheme.widthScale
                                    y: recFilterStart.y
                                    member: "standard"
                                    storedValue: recMainDeviceProfiles.standardStart
                                }
                                DLDeviceProfilesSelectivityInput {
                                    id: recMoreFrequencyStart
                                    objectName: "recMoreFrequencyStart"
                                    inputObjectName: "txtInMoreFrequencyStart"
                                    substringTrace: "text after substring = "
                                    x: recStandardStart.x + recStandardStart.width + KitTheme.widthScale
                                    y: recFilterStart.y
                                    member: "moreFrequency"
                                    storedValue: recMainDeviceProfiles.moreFrequencyStart
                                }
                                DLDeviceProfilesSelectivityInput {
                                    id: recMoreRobustEnd
                                    objectName: "recMoreRobustEnd"
                                    inputObjectName: "txtInMoreRobustEnd"
                                    substringTrace: "text after substring = "
                                    x: recFilterEnd.x + recFilterEnd.width + KitTheme.widthScale
                                    y: recFilterEnd.y
                                    atEnd: true
                                    member: "moreRobust"
                                    storedValue: recMainDeviceProfiles.moreRobustEnd
                                }
                                DLDeviceProfilesSelectivityInput {
                                    id: recStandardEnd
                                    objectName: "recStandardEnd"
                                    inputObjectName: "txtInStandardEnd"
                                    substringTrace: "text after substring = "
                                    x: recMoreRobustEnd.x + recMoreRobustEnd.width + KitTheme.widthScale
                                    y: recFilterEnd.y
                                    atEnd: true
                                    member: "standard"
                                    storedValue: recMainDeviceProfiles.standardEnd
                                }
                                DLDeviceProfilesSelectivityInput {
                                    id: recMoreFrequencyEnd
                                    objectName: "recMoreFrequencyEnd"
                                    inputObjectName: "txtInMoreFrequencyEnd"
                                    x: recStandardEnd.x + recStandardEnd.width + KitTheme.widthScale
                                    y: recFilterEnd.y
                                    atEnd: true
                                    member: "moreFrequency"
                                    storedValue: recMainDeviceProfiles.moreFrequencyEnd
                                }
                            }

                            // ---- Channel spacing ----
                            Text {
                                id: txtChannelSpacing
                                objectName: "txtChannelSpacing"
                                x: 2 * recMainDeviceProfiles.marginLeft
                                y: recFilterContent.y + recFilterContent.height + 20 * KitTheme.heightScale
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                text: recMainDeviceProfiles.subChannelSpacing
                            }

                            Rectangle {
                                id: recChannelSpacingContent
                                objectName: "recChannelSpacingContent"
                                readonly property real columnWidth: (width - 2 * KitTheme.widthScale) / 3
                                x: txtChannelSpacing.x
                                y: txtChannelSpacing.y + txtChannelSpacing.height + 10 * KitTheme.heightScale
                                width: recFilterContent.width * 3 / 4 - KitTheme.widthScale
                                height: 2 * baseSmallButtonHeight
                                color: "transparent"

                                DLDeviceProfilesGridLabel {
                                    id: recChannelSpacing01
                                    objectName: "recChannelSpacing01"
                                    x: 0
                                    width: recChannelSpacingContent.columnWidth
                                    textObjectName: "txtChannelMoreRobust"
                                    text: recMainDeviceProfiles.subChannelMoreRobust
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recChannelSpacing02
                                    objectName: "recChannelSpacing02"
                                    x: recChannelSpacing01.width + KitTheme.widthScale
                                    width: recChannelSpacing01.width
                                    textObjectName: "txtChannelStandard"
                                    text: recMainDeviceProfiles.subChannelStandard
                                }
                                DLDeviceProfilesGridLabel {
                                    id: recChannelSpacing03
                                    objectName: "recChannelSpacing03"
                                    x: recChannelSpacing02.x + recChannelSpacing02.width + KitTheme.widthScale
                                    width: recChannelSpacing01.width
                                    textObjectName: "txtChannelMoreFrequency"
                                    text: recMainDeviceProfiles.subChannelMoreFrequency
                                }

                                DLDeviceProfilesSpacingInput {
                                    id: recTxtInChannelMoreRobust
                                    objectName: "recTxtInChannelMoreRobust"
                                    inputObjectName: "txtInChannelMoreRobust"
                                    x: 0
                                    y: baseSmallButtonHeight
                                    width: recChannelSpacing01.width
                                    height: baseSmallButtonHeight
                                    unit: "kHz"
                                    record: recModelTempFilter.band ? recModelTempFilter.band.channelSpacing : null
                                    member: "moreRobust"
                                    initialText: recModelTempFilter.channelText(member)
                                }
                                DLDeviceProfilesSpacingInput {
                                    id: recTxtInChannelStandard
                                    objectName: "recTxtInChannelStandard"
                                    inputObjectName: "txtInChannelStandard"
                                    x: recTxtInChannelMoreRobust.width + KitTheme.widthScale
                                    y: baseSmallButtonHeight
                                    width: recChannelSpacing01.width
                                    height: baseSmallButtonHeight
                                    unit: "kHz"
                                    record: recModelTempFilter.band ? recModelTempFilter.band.channelSpacing : null
                                    member: "standard"
                                    initialText: recModelTempFilter.channelText(member)
                                }
                                DLDeviceProfilesSpacingInput {
                                    id: recTxtInChannelMoreFrequency
                                    objectName: "recTxtInChannelMoreFrequency"
                                    inputObjectName: "txtInChannelMoreFrequency"
                                    x: recTxtInChannelStandard.x + recTxtInChannelStandard.width + KitTheme.widthScale
                                    y: baseSmallButtonHeight
                                    width: recChannelSpacing01.width
                                    height: baseSmallButtonHeight
                                    unit: "kHz"
                                    record: recModelTempFilter.band ? recModelTempFilter.band.channelSpacing : null
                                    member: "moreFrequency"
                                    initialText: recModelTempFilter.channelText(member)
                                }
                            }

                            // ---- Intermodulation spacing ----
                            Text {
                                id: txtIntermodulation
                                objectName: "txtIntermodulation"
                                x: 2 * recMainDeviceProfiles.marginLeft
                                y: recChannelSpacingContent.y + recChannelSpacingContent.height + 20 * KitTheme.heightScale
                                color: baseTextColor
                                font.pixelSize: boldFontSize
                                text: recMainDeviceProfiles.subIntermodulation
                            }

                            Rectangle {
                                id: recIntermodulation
                                objectName: "recIntermodulation"
                                x: txtIntermodulation.x
                                y: txtIntermodulation.y + txtIntermodulation.height + 10 * KitTheme.heightScale
                                width: recModelTempFilter.width * 2 / 3
                                height: 190 * KitTheme.heightScale
                                color: "transparent"
                                border.color: KitTheme.tableBorderColor
                                border.width: 1 * KitTheme.widthScale

                                Rectangle {
                                    id: txIntermodulationHeader
                                    objectName: "txIntermodulationHeader"
                                    z: 1
                                    x: parent.border.width
                                    y: parent.border.width
                                    width: parent.width - 2 * parent.border.width
                                    height: baseSmallRowHeight
                                    color: KitTheme.headingColor
                                    clip: true
                                    KitHeaderRow {
                                        separatorColor: KitTheme.tableLineColor
                                        textColor: baseTextColor
                                        widthOwner: recMainDeviceProfiles
                                        columns: [
                                            { objectName: "headerNumberInter", widthProperty: "widthNumberInter",
                                              minimumWidth: recMainDeviceProfiles.minwidthNumberInter },
                                            { objectName: "headerNameInter", widthProperty: "widthNameInter",
                                              minimumWidth: recMainDeviceProfiles.minwidthNameInter },
                                            { objectName: "headerMoreRobustInter", text: recMainDeviceProfiles.subMoreRobustInter, widthProperty: "widthMoreRobustInter",
                                              minimumWidth: recMainDeviceProfiles.minwidthMoreRobustInter },
                                            { objectName: "headerStandardInter", text: recMainDeviceProfiles.subStandardInter, widthProperty: "widthStandardInter",
                                              minimumWidth: recMainDeviceProfiles.minwidthStandardInter },
                                            { objectName: "headerMoreFrequencyInter", text: recMainDeviceProfiles.subMoreFrequencyInter, widthProperty: "widthMoreFrequencyInter",
                                              minimumWidth: recMainDeviceProfiles.minwidthMoreFrequencyInter }
                                        ]
                                    }
                                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: KitTheme.cellLineColor }
                                }

                                ListView {
                                    id: lvIntermodulation
                                    objectName: "lvIntermodulation"
                                    x: parent.border.width
                                    y: txIntermodulationHeader.height
                                    width: parent.width - 2 * parent.border.width
                                    height: parent.height - txIntermodulationHeader.height - 2 * parent.border.width
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: recModelTempFilter.band ? recModelTempFilter.band.intermodulationSpacing : []

                                    delegate: Rectangle {
                                        id: interRow
                                        objectName: "interRow" + index
                                        width: lvIntermodulation.width - KitTheme.widthScale
                                        height: baseRowHeight
                                        color: "transparent"

                                        MouseArea {
                                            anchors.fill: parent
                                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                                            onClicked: lvIntermodulation.currentIndex = index
                                        }

                                        Row {
                                            height: parent.height
                                            clip: true

                                            Rectangle {
                                                width: recMainDeviceProfiles.widthNumberInter
                                                height: parent.height
                                                color: "transparent"
                                                Rectangle {
                                                    id: recCheckInter
                                                    objectName: "recCheckInter"
                                                    anchors.centerIn: parent
                                                    width: 12 * KitTheme.widthScale
                                                    height: 12 * KitTheme.heightScale
                                                    color: "transparent"
                                                    border.color: KitTheme.frameColor
                                                    border.width: 1 * KitTheme.widthScale
                                                    Image {
                                                        id: imgCheckInter
                                                        objectName: "imgCheckInter"
                                                        anchors.centerIn: parent
                                                        width: parent.width * 4 / 5
                                                        height: parent.height * 4 / 5
                                                        fillMode: Image.PreserveAspectFit
                                                        source: modelData.checked === true ? settingQML.pictureCheck : ""
                                                    }
                                                    MouseArea {
                                                        anchors.fill: parent
                                                        onClicked: {
                                                            modelData.checked = String(imgCheckInter.source) !== settingQML.pictureCheck
                                                            recMainDeviceProfiles.dataChanged = true
                                                        }
                                                    }
                                                }
                                            }

                                            Rectangle {
                                                width: recMainDeviceProfiles.widthNameInter
                                                height: parent.height
                                                color: "transparent"
                                                Text {
                                                    objectName: "txtNameInter"
                                                    x: 10 * KitTheme.widthScale
                                                    width: parent.width - x
                                                    height: parent.height
                                                    verticalAlignment: Text.AlignVCenter
                                                    color: baseTextColor
                                                    font.pixelSize: KitTheme.normalFontSize
                                                    text: modelData.nameInterModulation
                                                }
                                            }

                                            DLDeviceProfilesInterInput {
                                                inputObjectName: "txtInInterMoreR"
                                                width: recMainDeviceProfiles.widthMoreRobustInter
                                                record: modelData
                                                member: "moreRobust"
                                            }
                                            DLDeviceProfilesInterInput {
                                                inputObjectName: "txtInInterSt"
                                                width: recMainDeviceProfiles.widthStandardInter
                                                record: modelData
                                                member: "standard"
                                            }
                                            DLDeviceProfilesInterInput {
                                                inputObjectName: "txtInInterMoreF"
                                                width: recMainDeviceProfiles.widthMoreFrequencyInter
                                                record: modelData
                                                member: "moreFrequency"
                                            }
                                        }

                                        Rectangle {
                                            id: recIntermodulationSelected
                                            objectName: "recIntermodulationSelected"
                                            anchors.fill: parent
                                            z: 1
                                            color: KitTheme.rowSelectionColor
                                            visible: interRow.ListView.isCurrentItem
                                        }
                                    }
                                }

                                CustomScrollbar {
                                    id: scrollbarLVInter
                                    flickable: lvIntermodulation
                                    handleSize: 15 * KitTheme.widthScale
                                    colorBackScrollBar: KitTheme.panelColor
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
