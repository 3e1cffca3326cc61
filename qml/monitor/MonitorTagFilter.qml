import QtQuick 2.15
import QtQuick.Controls 2.15

// The tag filter of the monitor page view: the tags of the project as chips to
// tick, and whether a tile must carry all ticked tags or any of them.
Rectangle {
    id: tagList
    property alias rbTagsAnd: rbTagsAnd
    property alias rbTagsOr: rbTagsOr
    property alias rpListTag: rpListTag
    // The add button's label, and its text.
    readonly property Item txtSelectTag: selectTag.label
    readonly property Item bgSelectTag: selectTag.background
    property alias selectTagText: selectTag.text
    property alias txttag: txttag
    objectName: "tagList"
    z: 3
    x: sort.x + sort.width
    width: groupBtn.x - x - 20 * KitTheme.widthScale
    height: 70 * KitTheme.heightScale
    color: "transparent"

    Text {
        id: txttag
        objectName: "txttag"
        x: 5 * KitTheme.widthScale
        y: 10 * KitTheme.heightScale
        color: KitTheme.secondaryTextColor
        font.pixelSize: largeFontSize * 1.2
    }

    Rectangle {
        id: filterTagAndOr
        x: txttag.x + txttag.width + 20 * KitTheme.widthScale
        width: tagList.width / 2
        height: 20 * KitTheme.heightScale
        y: txttag.y + txttag.height / 2 - height / 2
        color: "transparent"

        Row {
            anchors.fill: parent

            KitRadioButton {
                id: rbTagsAnd
                objectName: "rbTagsAnd"
                height: parent.height
                checked: andFilterTag
                onClicked: chooseTagCombination(true)
            }

            KitRadioButton {
                id: rbTagsOr
                objectName: "rbTagsOr"
                height: parent.height
                checked: !andFilterTag
                onClicked: chooseTagCombination(false)
            }

            Rectangle {
                width: 6 * KitTheme.widthScale
                height: 18 * KitTheme.heightScale
                color: "transparent"
            }

            KitTextButton {
                id: selectTag
                objectName: "selectTag"
                width: Math.max(42 * KitTheme.widthScale, widthForText)
                height: 18 * KitTheme.heightScale
                anchors.verticalCenter: parent.verticalCenter
                z: 1
                enabled: !isLimitMode
                opacity: isLimitMode ? 0.3 : 1.0
                fontSize: KitTheme.normalFontSize * 1.2
                disabledTextColor: baseTextColor
                disabledBorderColor: baseTextColor
                labelFills: true
                labelSideMargin: 8
                takesFocus: true
                textObjectName: "txtSelectTag"
                areaObjectName: "selectTagArea"
                onClicked: {
                    console.debug("CustomMonitorWindow: add tag")
                    windowTags.visible = true
                    windowTags.raise()
                    windowTags.requestActivate()
                }
            }
        }
    }

    Rectangle {
        id: recTag
        objectName: "recTag"
        x: txttag.x
        width: tagList.width - txttag.x
        height: 38 * KitTheme.heightScale
        anchors.top: filterTagAndOr.bottom
        radius: 3 * KitTheme.widthScale
        color: (isOnlyMonitor && bgColor !== 0) ? KitTheme.lightSchemeFilterColor : KitTheme.monitorBarColor

        Flickable {
            id: flickTagList
            width: recTag.width
            height: 38 * KitTheme.heightScale
            anchors.verticalCenter: parent.verticalCenter
            contentHeight: tagFlow.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Flow {
                id: tagFlow
                x: 10 * KitTheme.widthScale
                width: flickTagList.width - 3 * x
                spacing: 10 * KitTheme.widthScale
                flow: Flow.LeftToRight
                clip: true

                Repeater {
                    id: rpListTag
                    objectName: "rpListTag"
                    // Set by the window when the tags change.
                    property var readModel: undefined
                    model: readModel !== undefined ? readModel : appController.getTagList()
                    delegate: KitTagChip {
                        id: tagChip
                        objectName: "tagChip" + index
                        tagName: modelData.tagName
                        tagColor: modelData.tagColor
                        bodyColor: KitTheme.entryColor
                        naturalTextWidth: true
                        pixelCentred: false
                        colourRounded: true
                        labelCentredOn: "chip"

                        Rectangle {
                            id: recTagItemBackground
                            objectName: "recTagItemBackground"
                            anchors.fill: parent
                            z: 2
                            color: KitTheme.shadowColor
                            radius: 2 * KitTheme.widthScale
                            visible: !modelData.tagSelectedMonitorWindow
                        }

                        MouseArea {
                            anchors.fill: parent
                            z: 3
                            onClicked: toggleTag(modelData)
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            id: csTagListScrollbar
            flickable: flickTagList
            handleSize: 10 * KitTheme.widthScale
            visible: flickTagList.contentHeight > flickTagList.height
        }
    }
}
