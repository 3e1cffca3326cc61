import QtQuick 2.15

// The legend panel beside the coordination chart: one section per layer
// (check box to show or hide it, arrow to open its rows), in a list that
// scrolls both ways.
Rectangle {
    id: freqDispSetting
    readonly property Setting settingQML: SharedContext.setting

    // The Frequency Coordination tab (titles, enable flags, text helpers).
    property Item tab: null
    property var tvModel: []
    property var exclusionModel: []
    property var inclusionModel: []
    property var scanModel: []
    property var planModel: []
    property var bandModel: []

    // Row geometry shared by every section.
    property int leftMarginValue: 5 * KitTheme.widthScale
    property real rowHeight: 20 * KitTheme.heightScale
    readonly property real freqDeispSettingFreqPadding: textMeTricsToGetPadding.width
    readonly property real freqDeispSettingFreqX: lvFreqDeispSetting.width - textMeTricsToGetFrequencyWidth.width
                                                  - freqDeispSettingFreqPadding - freqDeispSettingVerScrollBar.handleSize
    readonly property real freqDeispSettingNameWidth: Math.max(textMeTricsToGetWidth.width,
                                                               lvFreqDeispSetting.width - freqDeispSettingFreqX
                                                               - leftMarginValue)

    color: KitTheme.displayColor

    TextMetrics {
        id: textMeTricsToGetWidth
        font.pixelSize: normalSmallFontSize * 1.2
        text: KitTheme.isMacOS ? "WWWWWWWWi" : "WWWWWWWW"
    }
    TextMetrics {
        id: textMeTricsToGetPadding
        font.pixelSize: normalSmallFontSize * 1.2
        text: "00"
    }
    TextMetrics {
        id: textMeTricsToGetFrequencyWidth
        font.pixelSize: normalSmallFontSize * 1.2
        text: "0000.000 MHz"
    }

    ListView {
        id: lvFreqDeispSetting
        objectName: "lvFreqDeispSetting"
        width: parent.width
        height: parent.height
        model: 1
        contentWidth: 290
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickDirection

        delegate: Rectangle {
            id: freqDeispSettingDelegate
            objectName: "freqDeispSettingDelegate"
            width: parent ? parent.width : 290
            height: recSpectrumAnalyzer.height + recTVChSetting.height + recExclusions.height + recInclusion.height
                    + recThreshold.height + recFrequencyPlan.height + recModelBand.height + 30 * KitTheme.heightScale
            color: "transparent"

            FCLegendSection {
                id: recSpectrumAnalyzer
                key: "SpectrumAnalyzer"
                checkKey: "Spectrum"
                markObjectName: "imgSpectrumAllCheck"
                layout: freqDispSetting
                openHeight: 100 * KitTheme.heightScale
                title: freqDispSetting.tab.legendTitles.spectrum
                checked: freqDispSetting.tab.enableSpectrumAnalyzer
                onCheckClicked: freqDispSetting.tab.enableSpectrumAnalyzer = !freqDispSetting.tab.enableSpectrumAnalyzer
            }

            FCLegendSection {
                id: recTVChSetting
                key: "TVChSetting"
                listObjectName: "lvTVChannelSettingFather"
                layout: freqDispSetting
                y: recSpectrumAnalyzer.y + recSpectrumAnalyzer.height + 5 * KitTheme.heightScale
                shownRowsHeight: recTVChSetting.list.contentHeight
                title: freqDispSetting.tab.legendTitles.tv
                checked: freqDispSetting.tab.enableTVChannelSetting
                onCheckClicked: freqDispSetting.tab.enableTVChannelSetting = !freqDispSetting.tab.enableTVChannelSetting
                listChanged: freqDispSetting.tab.isChangeListTVChannel
                model: freqDispSetting.tvModel
                delegate: FCLegendRow {
                    objectName: "recTVChannelSettingFatherSub"
                    height: modelData.select === true ? freqDispSetting.rowHeight : 0
                    visible: height !== 0
                    name: String(modelData.tvChNo)
                    range: freqDispSetting.tab.rangeText(modelData.freStart, modelData.freEnd, " MHz")
                }
            }

            FCLegendSection {
                id: recExclusions
                key: "Exclusions"
                listObjectName: "lvExclusionsFather"
                layout: freqDispSetting
                y: recTVChSetting.y + recTVChSetting.height + 5 * KitTheme.heightScale
                title: freqDispSetting.tab.legendTitles.exclusions
                checked: freqDispSetting.tab.enableExclusion
                onCheckClicked: freqDispSetting.tab.enableExclusion = !freqDispSetting.tab.enableExclusion
                listChanged: freqDispSetting.tab.isChangeListExclusion
                model: freqDispSetting.exclusionModel
                delegate: FCLegendRow {
                    objectName: "recExclusionsSub"
                    nameObjectName: "txtExclusionsContent"
                    rangeObjectName: "txtExclusionsFrequency"
                    name: modelData.exclusionName
                    range: freqDispSetting.tab.rangeText(modelData.freqStart, modelData.freqEnd, qsTranslate("MFFrequencyCoordinationTab", " MHz"))
                }
            }

            FCLegendSection {
                id: recInclusion
                key: "Inclusion"
                checkKey: "Inclusions"
                listObjectName: "lvInclusionFather"
                layout: freqDispSetting
                y: recExclusions.y + recExclusions.height + 5 * KitTheme.heightScale
                title: freqDispSetting.tab.legendTitles.inclusions
                checked: freqDispSetting.tab.enableInclusion
                onCheckClicked: freqDispSetting.tab.enableInclusion = !freqDispSetting.tab.enableInclusion
                listChanged: freqDispSetting.tab.isChangeListInclusion
                model: freqDispSetting.inclusionModel
                delegate: FCLegendRow {
                    objectName: "recInclusionSub"
                    nameObjectName: "txtInclusionContent"
                    rangeObjectName: "txtInclusionFrequency"
                    name: modelData.name
                    range: freqDispSetting.tab.rangeText(modelData.freqStart, modelData.freqEnd, " MHz")
                }
            }

            FCLegendSection {
                id: recThreshold
                key: "Threshold"
                listObjectName: "lvUserScanFather"
                layout: freqDispSetting
                y: recInclusion.y + recInclusion.height + 5 * KitTheme.heightScale
                title: freqDispSetting.tab.legendTitles.threshold
                checked: freqDispSetting.tab.enableThreshold
                onCheckClicked: freqDispSetting.tab.enableThreshold = !freqDispSetting.tab.enableThreshold
                listChanged: freqDispSetting.tab.isChangeListThreshold
                model: freqDispSetting.scanModel
                delegate: FCLegendRow {
                    objectName: "recUserScanSub"
                    nameObjectName: "txtUserScanContent"
                    rangeObjectName: "txtUserScanFrequency"
                    name: modelData.bandName
                    range: freqDispSetting.tab.scanText(modelData.type, modelData.freqStart, modelData.freqEnd)
                }
            }

            FCLegendSection {
                id: recFrequencyPlan
                key: "FrequencyPlan"
                listObjectName: "lvFrequencyPlanFather"
                layout: freqDispSetting
                y: recThreshold.y + recThreshold.height + 5 * KitTheme.heightScale
                rowsHeight: recFrequencyPlan.list.contentHeight
                followsRows: true
                title: freqDispSetting.tab.legendTitles.plan
                checked: freqDispSetting.tab.enableFrequencyPlan
                onCheckClicked: freqDispSetting.tab.enableFrequencyPlan = !freqDispSetting.tab.enableFrequencyPlan
                listChanged: freqDispSetting.tab.isChangeListFrequencyPlan
                model: freqDispSetting.planModel
                delegate: FCLegendRow {
                    readonly property string frequencyText: settingQML.formatStrFrequency(modelData.frequency)
                    objectName: "recFrequencyPlanFatherSub"
                    height: modelData.frequency === -1 ? 0 : freqDispSetting.rowHeight
                    nameObjectName: "frequencyPlanFatherSubChannelName"
                    name: frequencyText === "" ? "" : modelData.channelName
                    range: frequencyText === "" ? "" : frequencyText + " MHz"
                }
            }

            FCLegendModelBand {
                id: recModelBand
                tab: freqDispSetting.tab
                layout: freqDispSetting
                y: recFrequencyPlan.y + recFrequencyPlan.height + 5 * KitTheme.heightScale
                model: freqDispSetting.bandModel
            }
        }
    }

    CustomScrollbar {
        id: freqDeispSettingVerScrollBar
        objectName: "freqDeispSettingVerScrollBar"
        flickable: lvFreqDeispSetting
        handleSize: 10 * KitTheme.widthScale
    }
    CustomHorizontalScrollbar {
        objectName: "freqDeispSettingHorScrollBar"
        flickable: lvFreqDeispSetting
        handleSize: 10 * KitTheme.widthScale
        anchors.bottomMargin: -14
    }
}
