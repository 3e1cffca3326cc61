import QtQuick 2.15
import QtQuick.Controls 2.15

// The tag filter bar above the Device List: the AND/OR choice and the
// project's tags as chips that filter the list.
Rectangle {
    id: tagList
    objectName: "tagList"
    readonly property Setting settingQML: SharedContext.setting

    // What the tab sets: the translated texts, the tag chips, the AND choice.
    property alias txtHeaderTagList: txtHeaderTagList
    property alias rbTagsAnd: rbTagsAnd
    property alias rbTagsOr: rbTagsOr
    property alias rpListTag: rpListTag
    // The select-tag button's frame.
    readonly property Item bgSelectTag: selectTag.background

    anchors.top: parent.top
    width: parent.width
    height: heightFunctionsArea
    color: "transparent"

    Text {
        id: txtHeaderTagList
        objectName: "txtHeaderTagList"
        anchors.left: parent.left
        anchors.leftMargin: 6 * KitTheme.widthScale
        height: parent.height / 3
        verticalAlignment: Text.AlignVCenter
        color: baseTextColor
        font.pixelSize: largeFontSize * 1.2
        text: "#tags"

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
            onExited: settingQML.setNaviddefault()
        }
    }

    Rectangle {
        id: filterTagAndOr
        objectName: "filterTagAndOr"
        x: txtHeaderTagList.x + txtHeaderTagList.width + 15 * KitTheme.widthScale
        y: 0
        width: parent.width / 2
        height: 25 * KitTheme.widthScale
        color: "transparent"

        Row {
            anchors.fill: parent

            KitRadioButton {
                id: rbTagsAnd
                objectName: "rbTagsAnd"
                height: parent.height
                checked: true
                text: "and"
                areaObjectName: "maTagsAnd"
                ringPixelCentred: true
                takesFocus: true
                focusOnPress: false
                pointerFocusFill: false
                onPointerEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
                onPointerExited: settingQML.setNaviddefault()
                onClicked: chooseFilterAnd(true)
            }

            KitRadioButton {
                id: rbTagsOr
                objectName: "rbTagsOr"
                height: parent.height
                checked: !rbTagsAnd.checked
                text: "or"
                areaObjectName: "maTagsOr"
                ringPixelCentred: true
                takesFocus: true
                focusOnPress: false
                pointerFocusFill: false
                onPointerEntered: settingQML.setNaviWindow(settingQML.naviTagAndOrEng)
                onPointerExited: settingQML.setNaviddefault()
                onClicked: chooseFilterAnd(false)
            }

            Rectangle {
                width: 6 * KitTheme.widthScale
                height: 18 * KitTheme.heightScale
                color: "transparent"
            }

            KitTextButton {
                id: selectTag
                objectName: "selectTag"
                y: 4 * KitTheme.heightScale
                width: 42 * KitTheme.widthScale
                height: 18 * KitTheme.heightScale
                text: subBtnAddTag
                fontSize: KitTheme.normalFontSize * 1.2
                labelFills: true
                labelSideMargin: 2
                disabledTextColor: baseTextColor
                disabledBorderColor: baseTextColor
                areaObjectName: "maSelectTag"
                enabled: !isLimitMode && !isDlMsgShowing
                opacity: isLimitMode ? 0.3 : 1
                onClicked: openTagsWindow()
            }
        }
    }

    Rectangle {
        id: recTag
        objectName: "recTag"
        x: 5 * KitTheme.widthScale
        y: filterTagAndOr.y + filterTagAndOr.height
        width: parent.width - 10 * KitTheme.widthScale
        height: 50 * KitTheme.heightScale
        radius: 3 * KitTheme.widthScale
        color: KitTheme.windowColor
        clip: true

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onEntered: settingQML.setNaviWindow(settingQML.naviTagAreaEng)
            onExited: settingQML.setNaviddefault()
        }

        Flickable {
            id: flickTagList
            objectName: "flickTagList"
            width: recTag.width
            height: 50 * KitTheme.heightScale
            anchors.verticalCenter: parent.verticalCenter
            contentHeight: tag.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Flow {
                id: tag
                objectName: "tag"
                x: 10 * KitTheme.widthScale
                width: flickTagList.width - 30 * KitTheme.widthScale
                spacing: 10 * KitTheme.widthScale
                clip: true

                Repeater {
                    id: rpListTag
                    objectName: "rpListTag"
                    model: appController.getTagList()

                    delegate: Rectangle {
                        id: chipTag
                        objectName: "chipTag_" + modelData.tagID
                        color: "transparent"
                        height: 18 * KitTheme.heightScale
                        width: colorItem.width + txtTagText.width + 20 * KitTheme.widthScale

                        Rectangle {
                            id: recTagItemContent
                            anchors.fill: parent
                            color: modelData.tagColor
                            radius: 2 * KitTheme.widthScale

                            Rectangle {
                                x: colorItem.width
                                width: parent.width - colorItem.width
                                height: parent.height
                                color: KitTheme.entryColor
                                radius: recTagItemContent.radius
                            }

                            Rectangle {
                                id: colorItem
                                x: recTagItemContent.radius
                                width: chipTag.height - recTagItemContent.radius
                                height: parent.height
                                color: modelData.tagColor
                            }

                            Text {
                                id: txtTagText
                                objectName: "txtTagText"
                                x: colorItem.x + colorItem.width + 5 * KitTheme.widthScale
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: KitTheme.normalFontSize
                                text: modelData.tagName
                            }
                        }

                        Rectangle {
                            id: recTagItemBackground
                            objectName: "recTagItemBackground"
                            anchors.fill: parent
                            color: KitTheme.shadowColor
                            radius: recTagItemContent.radius
                            visible: modelData.tagSelected
                        }

                        MouseArea {
                            objectName: "maChip"
                            anchors.fill: parent
                            enabled: !isDlMsgShowing
                            onClicked: toggleTagFilter(modelData)
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            id: csTagListScrollbar
            objectName: "csTagListScrollbar"
            flickable: flickTagList
            handleSize: 10 * KitTheme.widthScale
            colorBackScrollBar: KitTheme.windowColor
            visible: true
        }
    }
}
