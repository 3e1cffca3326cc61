import QtQuick 2.15
import QtQuick.Controls 2.15

// The tag filter of the monitor page view: the tags of the project as chips to
// tick, and whether a tile must carry all ticked tags or any of them.
Rectangle {
    id: tagList
    property alias rbTagsAnd: rbTagsAnd
    property alias rbTagsOr: rbTagsOr
    property alias rpListTag: rpListTag
    property alias txtSelectTag: txtSelectTag
    property alias txttag: txttag
    objectName: "tagList"
    z: 3
    x: sort.x + sort.width
    width: groupBtn.x - x - 20 * widthScale
    height: 70 * heightScale
    color: "transparent"

    Text {
        id: txttag
        objectName: "txttag"
        x: 5 * widthScale
        y: 10 * heightScale
        color: "#969696"
        font.pixelSize: largeFontSize * 1.2
    }

    Rectangle {
        id: filterTagAndOr
        x: txttag.x + txttag.width + 20 * widthScale
        width: tagList.width / 2
        height: 20 * heightScale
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
                width: 6 * widthScale
                height: 18 * heightScale
                color: "transparent"
            }

            Button {
                id: selectTag
                objectName: "selectTag"
                width: 42 * widthScale
                height: 18 * heightScale
                anchors.verticalCenter: parent.verticalCenter
                z: 1
                enabled: !isLimitMode
                opacity: isLimitMode ? 0.3 : 1.0
                background: Rectangle {
                    id: bgSelectTag
                    color: "transparent"
                    radius: 3 * widthScale
                    border.width: 1 * widthScale
                    border.color: baseTextColor

                    MouseArea {
                        objectName: "selectTagArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: bgSelectTag.color = "#536066"
                        onExited: bgSelectTag.color = "transparent"
                        onClicked: {
                            console.debug("CustomMonitorWindow: add tag")
                            windowTags.visible = true
                            windowTags.raise()
                            windowTags.requestActivate()
                        }
                    }
                }
                contentItem: Text {
                    id: txtSelectTag
                    objectName: "txtSelectTag"
                    color: baseTextColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: normalFontSize * 1.2
                }
            }
        }
    }

    Rectangle {
        id: recTag
        objectName: "recTag"
        x: txttag.x
        width: tagList.width - txttag.x
        height: 38 * heightScale
        anchors.top: filterTagAndOr.bottom
        radius: 3 * widthScale
        color: (isOnlyMonitor && bgColor !== 0) ? "#455C67" : "#1b2328"

        Flickable {
            id: flickTagList
            width: recTag.width
            height: 38 * heightScale
            anchors.verticalCenter: parent.verticalCenter
            contentHeight: tagFlow.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Flow {
                id: tagFlow
                x: 10 * widthScale
                width: flickTagList.width - 3 * x
                spacing: 10 * widthScale
                flow: Flow.LeftToRight
                clip: true

                Repeater {
                    id: rpListTag
                    objectName: "rpListTag"
                    // Set by the window when the tags change.
                    property var readModel: undefined
                    model: readModel !== undefined ? readModel : appController.getTagList()
                    delegate: Rectangle {
                        id: tagChip
                        objectName: "tagChip" + index
                        height: 18 * heightScale
                        width: colorItem.width + txtTagText.width + 20 * widthScale
                        color: "transparent"

                        Rectangle {
                            id: recTagItemContent
                            anchors.fill: parent
                            color: "transparent"
                            radius: 2 * widthScale

                            Rectangle {
                                id: colorItem
                                x: recTagItemContent.radius
                                width: tagChip.height - recTagItemContent.radius
                                height: tagChip.height
                                z: 1
                                color: modelData.tagColor
                                radius: recTagItemContent.radius
                            }

                            Rectangle {
                                x: colorItem.width
                                width: tagChip.width - colorItem.width
                                height: tagChip.height
                                color: "white"
                                radius: recTagItemContent.radius
                            }

                            Text {
                                id: txtTagText
                                x: colorItem.x + colorItem.width + 5 * widthScale
                                anchors.verticalCenter: parent.verticalCenter
                                z: 1
                                text: modelData.tagName
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: normalFontSize * 1.2
                            }
                        }

                        Rectangle {
                            id: recTagItemBackground
                            objectName: "recTagItemBackground"
                            anchors.fill: parent
                            z: 2
                            color: "#80000000"
                            radius: 2 * widthScale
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
            handleSize: 10 * widthScale
            visible: flickTagList.contentHeight > flickTagList.height
        }
    }
}
