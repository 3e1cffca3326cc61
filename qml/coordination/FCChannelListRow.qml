import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Spectrall.Model 1.0

// One channel of the Frequency Coordination tab's channel list, made when its
// row comes near the view: the plug status, model and band, lock and
// frequency field, name, group and channel, multipoint, ID, receiver, power,
// the stability, inclusion group and priority choices with their menus, and
// the tags with their overflow menu. It reads the list delegate's modelData
// and index, and the channel tab (column widths, dialog and edit state, and
// the handlers it calls) by bare name; the list's flickable, its moving state
// and the width the tag column leaves for the scroll bar come in as
// properties.
Rectangle {
    id: recChannelListItem
    objectName: "recChannelListItem"
    readonly property Setting settingQML: SharedContext.setting

    // The list's flickable: an open menu of the row closes when it moves.
    property Flickable listFlickable: null
    // The tag column's width, less what the vertical scroll bar takes.
    property real tagColumnWidth: 0
    property bool needUpdateChannelItems: needUpdateChannelInfo
    property color itemColor: index % 2 === 0 ? KitTheme.evenRowColor : KitTheme.oddRowColor
    property bool listViewMoving: false
    property int itemIndex: index
    // The row's channel, for the menus (whose delegates have a modelData of their own).
    readonly property var channelRecord: modelData
    readonly property Item frequencyField: txtInFrequencyChannel
    // The field the user is typing into keeps what is typed, also
    // while another window is in front: the end of the edit
    // applies or reverts it.
    onNeedUpdateChannelItemsChanged: {
        if (!(txtInFrequencyChannel.focus && txtInFrequencyChannel.startEdit))
            txtInFrequencyChannel.text = settingQML.formatStrFrequency(modelData.frequency)
    }
    height: heightChannel
    color: itemColor
    clip: false

    MouseArea {
        id: itemUnitListMouseArea
        objectName: "itemUnitListMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: {
            forceActiveFocus()
            recContent.rowClicked(index, modelData.id, mouse.modifiers)
            forceActiveFocus()
        }
    }

    Row {
        id: rowChannelDetail
        objectName: "rowChannelDetail"
        property int idChannel: modelData.id
        x: 0 * KitTheme.widthScale
        y: 0 * KitTheme.heightScale
        width: parent.width
        height: parent.height
        clip: true

        Rectangle {
            id: recChannelDetailColumnChannelStatusIcon
            width: widthColumnChannelStatusIcon
            height: parent.height
            color: "transparent"
            Image {
                id: imgItemMatchedStatus
                objectName: "imgItemMatchedStatus"
                source: modelData.matchedStatus === true ? "qrc:/resource/PlugIcon.png"
                                                         : "qrc:/resource/UnPlugIcon.png"
                height: parent.height / 3 * 2
                width: height
                fillMode: Image.PreserveAspectFit
                y: parent.height / 2 - height / 2
                anchors.right: parent.right
                anchors.rightMargin: 10 * KitTheme.widthScale
            }
            DropShadow {
                source: imgItemMatchedStatus
                anchors.fill: imgItemMatchedStatus
                radius: 8 * KitTheme.widthScale
                samples: 17
                color: KitTheme.shadowColor
                horizontalOffset: 1
                verticalOffset: 1
            }
        }
        Rectangle {
            id: recChannelDetailColumnModelName
            objectName: "recChannelDetailColumnModelName"
            width: widthColumnModelName
            height: parent.height
            color: "transparent"
            // Ends before the column's edge, where the next column's
            // lock icon starts; a longer name ends in "…".
            Text {
                objectName: "txtChannelDetailModelName"
                x: 10 * KitTheme.widthScale
                width: parent.width - x - 4 * KitTheme.widthScale
                height: parent.height
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
                text: modelData.modelName + "(" + modelData.bandName + ")"
            }
        }
        Rectangle {
            id: recChannelDetailColumnFrequency
            width: widthColumnFrequency
            height: parent.height
            color: "transparent"

            KitPictureButton {
                id: imgChannelDetailColumnFrequency
                objectName: "imgChannelDetailColumnFrequency"
                accessibleName: qsTranslate("KitControls", "Lock")
                z: 1
                x: 0
                height: 16 * KitTheme.heightScale
                width: height
                y: parent.height / 2 - height / 2
                fillMode: Image.PreserveAspectFit
                source: modelData.lockCalc === false ? "qrc:/resource/UnlockIcon.png"
                                                     : "qrc:/resource/LockIcon.png"
                areaObjectName: "maLockIcon"
                areaEnabled: !(flagEdittingFreq == true) && !(isDlgMsgShowing == true)
                onClicked: recContent.toggleLock(modelData)
            }

            Rectangle {
                x: imgChannelDetailColumnFrequency.width
                width: parent.width - imgChannelDetailColumnFrequency.width
                height: parent.height
                clip: true
                color: "transparent"

                Rectangle {
                    id: bgItemColumnFrequency
                    objectName: "bgItemColumnFrequency"
                    z: 0
                    radius: 2
                    anchors.centerIn: parent
                    width: parent.width - 2 * KitTheme.widthScale
                    height: parent.height / 2 - 2 * KitTheme.heightScale
                    // The frequency's state (colorBGFreq) by its colour.
                    color: modelData.colorBGFreq === Channel.FrequencyEdited ? KitTheme.frequencyEditedColor
                         : modelData.colorBGFreq === Channel.FrequencyWritten ? KitTheme.frequencyWrittenColor
                         : modelData.colorBGFreq === Channel.FrequencyNotWritten ? KitTheme.frequencyNotWrittenColor
                         : "transparent"
                }

                CustomGiveFocusOnCompleteTextInput {
                    id: txtInFrequencyChannel
                    objectName: "txtInFrequencyChannel"
                    property bool startEdit: false
                    readonly property int channelId: modelData.id
                    z: 1
                    x: 3 * KitTheme.widthScale
                    width: parent.width - x
                    height: parent.height
                    maximumLength: 10
                    validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignLeft
                    font.pixelSize: fontSizeHeaderChannelTab
                    enabled: !(isDlgMsgShowing == true)
                    text: settingQML.formatStrFrequency(modelData.frequency)
                    color: recContent.frequencyTextColor(modelData.colorBGFreq)

                    function funcExecuteChangeFrequence(needChgFreOfMp, newFrequencyValue) {
                        recContent.confirmFrequencyChange(txtInFrequencyChannel, modelData,
                                                          recChannelDetailColumnModelName,
                                                          needChgFreOfMp, newFrequencyValue)
                    }

                    // Shows the channel's frequency again.
                    function showChannelFrequency() {
                        startEdit = false
                        text = settingQML.formatStrFrequency(modelData.frequency)
                    }

                    onTextChanged: {
                        if (text.trim() != modelData.frequency) {
                            // What the user types stays until the edit
                            // ends: a new frequency of the channel does
                            // not overwrite it.
                            if (focus && !startEdit) {
                                recContent.frequencyEditField = txtInFrequencyChannel
                                text = text
                            }
                            startEdit = true
                            flagEdittingFreq = true
                            editFrequency = true
                        }
                    }
                    onActiveFocusChanged: {
                        // Back from another window, an edit goes on.
                        if (activeFocus && !startEdit)
                            recContent.frequencyFieldFocused(index, modelData)
                    }
                    onEditingFinished: recContent.frequencyEditFinished(txtInFrequencyChannel,
                                                                        modelData,
                                                                        recChannelDetailColumnModelName)
                }

                Text {
                    id: itemColumnFrequencyHz
                    z: 2
                    x: txtInFrequencyChannel.x + txtInFrequencyChannel.contentWidth + 3 * KitTheme.widthScale
                    y: parent.height / 2 - height / 2
                    color: txtInFrequencyChannel.color
                    font.pixelSize: fontSizeHeaderChannelTab
                    text: modelData.frequency === settingQML.frequencyBlank ? "" : qsTr("MHz")
                }
            }
        }
        Rectangle {
            id: recChannelDetailColumnChannelName
            width: widthColumnChannelName
            height: parent.height
            color: "transparent"
            CustomGiveFocusOnCompleteTextInput {
                objectName: "txtChannelDetailChannelName"
                enabled: false
                maximumLength: 8
                text: modelData.channelName
                x: 5 * KitTheme.widthScale
                width: parent.width - x
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                horizontalAlignment: TextInput.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
            }
        }
        Rectangle {
            id: recChannelDetailColumnGroupChannel
            width: widthColumnGroupChannel
            height: parent.height
            color: "transparent"
            Text {
                objectName: "txtChannelDetailGroupChannel"
                x: 10 * KitTheme.widthScale
                width: parent.width
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
                text: recContent.groupChannelText(modelData.group, modelData.channel,
                                                  modelData.modelName)
            }
        }
        CustomCombobox {
            id: cbbMultiPointChannelOfCL
            objectName: "cbbMultiPointChannelOfCL"
            property bool needUpdateMultiPointItem: needUpdateMultiPointData
            typeCombobox: 1
            enabled: false
            visible: settingQML.isMultiPointEnable
            cbbMPValue: modelData.mp
            idChannel: rowChannelDetail.idChannel
            cbbWidth: widthColumnMultiPoint
            cbbDisplayWidth: minWidthColumnMultiPoint
            cbbPopupItemWidth: widthColumnMultiPoint
            fontSizeCbb: fontSizeHeaderChannelTab
            lengthText: 12
            alignHorizontal: "AlignLeft"
            y: parent.height / 2 - height / 2
            lvAreaMoving: recChannelListItem.listViewMoving
            lvMultiPoint.model: appController.getMultiPointDataLst()
            onIndexChanged: {}
        }
        Rectangle {
            id: recChannelDetailColumnID
            width: widthColumnId
            height: parent.height
            color: "transparent"
            CustomGiveFocusOnCompleteTextInput {
                id: txtChannelDetailID
                objectName: "txtChannelDetailID"
                enabled: false
                x: 10 * KitTheme.widthScale
                width: parent.width - x
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
                text: String(modelData.networkDeviceID)
            }
        }
        Rectangle {
            id: recChannelDetailColumnRx
            width: widthColumnRx
            height: parent.height
            color: "transparent"
            Text {
                id: txtChannelDetailRx
                objectName: "txtChannelDetailRx"
                x: 10 * KitTheme.widthScale
                width: parent.width
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
                text: modelData.rx
                onVisibleChanged: {
                    if (visible)
                        forceActiveFocus()
                }
            }
        }
        Rectangle {
            id: recChannelDetailColumnTxPower
            width: widthColumnTxPower
            height: parent.height
            color: "transparent"
            Text {
                objectName: "txtChannelDetailTxPower"
                x: 10 * KitTheme.widthScale
                width: parent.width
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: fontSizeHeaderChannelTab
                color: baseTextColor
                // A band without TX power rows gives its channels none.
                text: modelData.txPower === settingQML.blankValueInt ? settingQML.defaultBlankSymbol
                                                                     : String(modelData.txPower) + qsTr("mW")
            }
        }
        Rectangle {
            id: recChannelDetailColumnStability
            objectName: "recChannelDetailColumnStability"
            clip: true
            color: "transparent"
            width: widthColumnStability
            height: parent.height

            FCChannelChoiceBox {
                id: recItemColumnStabilityDisplay
                objectName: "recItemColumnStabilityDisplay"
                property int indexStability: modelData.stability
                // A choice written into indexStability goes into the record.
                property int tmpIndexStability: indexStability
                minimumWidth: 100 * KitTheme.widthScale
                choices: settingQML.arrStability
                text: recContent.stabilityText(modelData.stability)
                enabled: isDlgMsgShowing === false
                fontSize: fontSizeHeaderChannelTab
                textObjectName: "txtStabilityDisplay"
                areaObjectName: "maStabilityDisplay"
                onTmpIndexStabilityChanged: modelData.stability = indexStability
                onClicked: {
                    recContent.chipClicked(index, modelData)
                    menuItemColumnStability.open()
                }
            }

            Menu {
                id: menuItemColumnStability
                objectName: "menuItemColumnStability"
                y: recChannelDetailColumnStability.height
                width: contentItem.width
                height: contentItem.height
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recMenuItemColumnStability
                    clip: true
                    color: "transparent"
                    width: lvItemColumnStability.width
                    height: lvItemColumnStability.height + 10
                    Rectangle {
                        anchors.fill: parent
                        color: KitTheme.entryColor
                        radius: 5 * KitTheme.widthScale
                    }
                    ListView {
                        id: lvItemColumnStability
                        objectName: "lvItemColumnStability"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        width: recItemColumnStabilityDisplay.width + 20 * KitTheme.widthScale
                        height: 20 * 3 * KitTheme.heightScale
                        y: 5 * KitTheme.heightScale
                        model: settingQML.arrStability
                        delegate: FCChannelChoiceRow {
                            objectName: "recStabilityChoice"
                            width: lvItemColumnStability.width
                            pillWidth: recItemColumnStabilityDisplay.width
                            text: modelData
                            areaObjectName: "maStabilityChoice"
                            choosable: isDlgMsgShowing === false
                            onChosen: {
                                menuItemColumnStability.close()
                                recContent.chooseStability(recItemColumnStabilityDisplay, recChannelListItem.channelRecord, index)
                            }
                        }
                    }
                    CustomScrollbar {
                        flickable: lvItemColumnStability
                        handleSize: 10 * KitTheme.widthScale
                        colorBackScrollBar: KitTheme.entryColor
                    }
                }
                Connections {
                    target: recChannelListItem.listFlickable
                    function onMovementStarted() {
                        if (menuItemColumnStability.visible == true)
                            menuItemColumnStability.close()
                    }
                    function onDraggingChanged() {
                        if (recChannelListItem.listFlickable.dragging && menuItemColumnStability.visible == true)
                            menuItemColumnStability.close()
                    }
                }
            }
        }
        Rectangle {
            id: recChannelDetailColumnInclusionGroup
            objectName: "recChannelDetailColumnInclusionGroup"
            clip: true
            color: "transparent"
            width: widthColumnInclusionGroup
            height: parent.height

            FCChannelChoiceBox {
                id: recItemColumnInclusionGroupDisplay
                objectName: "recItemColumnInclusionGroupDisplay"
                property int inslusionID: modelData.inclusionGroupID
                property string inclusionName: modelData.inclusionGroup
                // A choice written into inslusionID goes into the record.
                property int tmpInclusionID: inslusionID
                width: minWidthColumnInclusionGroup
                text: modelData.inclusionGroup !== settingQML.strBlank ? modelData.inclusionGroup
                                                                       : settingQML.defaultBlankSymbol
                label.horizontalAlignment: Text.AlignLeft
                label.padding: 2 * KitTheme.widthScale
                enabled: isDlgMsgShowing === false
                fontSize: fontSizeHeaderChannelTab
                textObjectName: "txtDisplayItemColumnInclusionGroup"
                areaObjectName: "maInclusionGroupDisplay"
                onTmpInclusionIDChanged: {
                    modelData.inclusionGroupID = inslusionID
                    modelData.inclusionGroup = inclusionName
                }
                onClicked: {
                    recContent.chipClicked(index, modelData)
                    menuItemColumnInclusionGroup.open()
                }
            }

            Menu {
                id: menuItemColumnInclusionGroup
                objectName: "menuItemColumnInclusionGroup"
                property var modelInclusionList: appController.inclusionList()
                y: recChannelDetailColumnInclusionGroup.height
                width: contentItem.width
                height: contentItem.height
                onVisibleChanged: {
                    if (visible)
                        modelInclusionList = appController.inclusionList()
                }
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recMenuItemColumnInclusionGroup
                    clip: true
                    color: "transparent"
                    width: lvItemColumnInclusionGroupFather.width
                    height: lvItemColumnInclusionGroupFather.height + 10
                    Rectangle {
                        anchors.fill: parent
                        color: KitTheme.entryColor
                        radius: 5 * KitTheme.widthScale
                    }
                    ListView {
                        id: lvItemColumnInclusionGroupFather
                        objectName: "lvItemColumnInclusionGroupFather"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        width: recItemColumnInclusionGroupDisplay.width + 20 * KitTheme.widthScale
                        height: 20 * 5 * KitTheme.heightScale
                        y: 5 * KitTheme.heightScale
                        model: 1
                        delegate: Rectangle {
                            color: KitTheme.entryColor
                            width: lvItemColumnInclusionGroupFather.width
                            height: lvItemColumnInclusionGroup.height + recBlankInclusion.height
                            FCChannelChoiceRow {
                                id: recBlankInclusion
                                objectName: "recBlankInclusion"
                                width: parent.width
                                pillWidth: recItemColumnInclusionGroupDisplay.width
                                text: settingQML.defaultBlankSymbol
                                textAlignment: Text.AlignLeft
                                textPadding: 2 * KitTheme.widthScale
                                areaObjectName: "maBlankInclusion"
                                choosable: isDlgMsgShowing === false
                                onChosen: {
                                    menuItemColumnInclusionGroup.close()
                                    recContent.chooseInclusion(recItemColumnInclusionGroupDisplay,
                                                               recChannelListItem.channelRecord,
                                                               0, settingQML.strBlank)
                                }
                            }
                            ListView {
                                id: lvItemColumnInclusionGroup
                                objectName: "lvItemColumnInclusionGroup"
                                y: recBlankInclusion.height
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                width: recItemColumnInclusionGroupDisplay.width + 20 * KitTheme.widthScale
                                height: contentHeight
                                model: menuItemColumnInclusionGroup.modelInclusionList
                                delegate: FCChannelChoiceRow {
                                    objectName: "recInclusionChoice"
                                    width: lvItemColumnInclusionGroup.width
                                    pillWidth: recItemColumnInclusionGroupDisplay.width
                                    text: modelData.name
                                    textAlignment: Text.AlignLeft
                                    textPadding: 2 * KitTheme.widthScale
                                    areaObjectName: "maInclusionChoice"
                                    choosable: isDlgMsgShowing === false
                                    onChosen: {
                                        menuItemColumnInclusionGroup.close()
                                        recContent.chooseInclusion(recItemColumnInclusionGroupDisplay,
                                                                   recChannelListItem.channelRecord,
                                                                   modelData.id, modelData.name)
                                    }
                                }
                            }
                        }
                    }
                    CustomScrollbar {
                        flickable: lvItemColumnInclusionGroupFather
                        handleSize: 10 * KitTheme.widthScale
                        colorBackScrollBar: KitTheme.entryColor
                    }
                }
                Connections {
                    target: recChannelListItem.listFlickable
                    function onMovementStarted() {
                        if (menuItemColumnInclusionGroup.visible == true)
                            menuItemColumnInclusionGroup.close()
                    }
                    function onDraggingChanged() {
                        if (recChannelListItem.listFlickable.dragging && menuItemColumnInclusionGroup.visible == true)
                            menuItemColumnInclusionGroup.close()
                    }
                }
            }
        }
        Rectangle {
            id: recChannelDetailColumnPriority
            objectName: "recChannelDetailColumnPriority"
            clip: true
            color: "transparent"
            width: widthColumnPriority
            height: parent.height

            FCChannelChoiceBox {
                id: recItemColumnPriorityDisplay
                objectName: "recItemColumnPriorityDisplay"
                property string priorityName: recContent.priorityNameOf(modelData.priority)
                // A choice written into priorityName goes into the record.
                property string tmpPriorityName: priorityName
                minimumWidth: 80 * KitTheme.widthScale
                choices: [settingQML.lowPriorityTag, settingQML.midPriorityTag, settingQML.hiPriorityTag]
                text: recContent.priorityNameOf(modelData.priority)
                enabled: isDlgMsgShowing === false
                fontSize: fontSizeHeaderChannelTab
                textObjectName: "txtPriorityDisplay"
                areaObjectName: "maPriorityDisplay"
                onTmpPriorityNameChanged: modelData.priority = recContent.priorityValueOfName(priorityName)
                onClicked: {
                    recContent.chipClicked(index, modelData)
                    menuItemColumnPriority.open()
                }
            }

            Menu {
                id: menuItemColumnPriority
                objectName: "menuItemColumnPriority"
                y: recChannelDetailColumnPriority.height
                width: contentItem.width
                height: contentItem.height
                background: Rectangle { color: "transparent" }
                contentItem: Rectangle {
                    id: recMenuItemColumnPriority
                    clip: true
                    color: "transparent"
                    width: lvItemColumnPriority.width
                    height: lvItemColumnPriority.height + 10
                    Rectangle {
                        anchors.fill: parent
                        color: KitTheme.entryColor
                        radius: 5 * KitTheme.widthScale
                    }
                    ListView {
                        id: lvItemColumnPriority
                        objectName: "lvItemColumnPriority"
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        width: recItemColumnPriorityDisplay.width + 20 * KitTheme.widthScale
                        height: 20 * 3 * KitTheme.heightScale
                        y: 5 * KitTheme.heightScale
                        model: [settingQML.lowPriorityTag, settingQML.midPriorityTag, settingQML.hiPriorityTag]
                        delegate: FCChannelChoiceRow {
                            objectName: "recPriorityChoice"
                            width: lvItemColumnPriority.width
                            pillWidth: recItemColumnPriorityDisplay.width
                            text: modelData
                            areaObjectName: "maPriorityChoice"
                            choosable: isDlgMsgShowing === false
                            onChosen: {
                                menuItemColumnPriority.close()
                                recContent.choosePriority(recItemColumnPriorityDisplay, recChannelListItem.channelRecord, index,
                                                         modelData)
                            }
                        }
                    }
                    CustomScrollbar {
                        flickable: lvItemColumnPriority
                        handleSize: 10 * KitTheme.widthScale
                        colorBackScrollBar: KitTheme.entryColor
                    }
                }
                Connections {
                    target: recChannelListItem.listFlickable
                    function onMovementStarted() {
                        if (menuItemColumnPriority.visible == true)
                            menuItemColumnPriority.close()
                    }
                    function onDraggingChanged() {
                        if (recChannelListItem.listFlickable.dragging && menuItemColumnPriority.visible == true)
                            menuItemColumnPriority.close()
                    }
                }
            }
        }
        Rectangle {
            id: recItemColumnChannelTag
            objectName: "recItemColumnChannelTag"
            property int lastIndexOfTagShow: 0
            color: "transparent"
            width: recChannelListItem.tagColumnWidth
            height: parent.height

            // The last chip on the first line, after every layout: chips
            // that wrapped are listed by the overflow pop-up.
            function recordFirstLine() {
                var last = 0
                for (var i = 0; i < rpChannelItemTag.count; ++i) {
                    var chip = rpChannelItemTag.itemAt(i)
                    if (chip && chip.y === 0)
                        last = i
                }
                lastIndexOfTagShow = last
            }

            function placeEndMarker() {
                if (iconAddTemp.y >= iconAddTemp.height) {
                    iconAdd.x = recItemColumnChannelTag.width - iconAdd.width
                    tagExtendBtn.visible = lastIndexOfTagShow + 1 < rpChannelItemTag.count
                } else {
                    iconAdd.x = iconAddTemp.x
                    tagExtendBtn.visible = false
                }
            }

            Flow {
                id: flowItemChannelTags
                objectName: "flowItemChannelTags"
                enabled: false
                clip: true
                flow: Flow.LeftToRight
                spacing: 10 * KitTheme.widthScale
                width: recItemColumnChannelTag.width - tagExtendBtn.width - iconAdd.width
                height: recItemColumnChannelTag.height
                y: (recItemColumnChannelTag.height - height) / 2
                onWidthChanged: recItemColumnChannelTag.recordFirstLine()

                Repeater {
                    id: rpChannelItemTag
                    objectName: "rpChannelItemTag"
                    model: modelData.tags
                    onModelChanged: recItemColumnChannelTag.lastIndexOfTagShow = 0
                    delegate: KitTagChip {
                        id: recChannelTagItem
                        objectName: "recChannelTagItem"
                        chipObjectName: "btnChannelTagItem"
                        colourObjectName: "colorItem01"
                        height: flowItemChannelTags.height
                        tagName: modelData.tagName
                        tagColor: modelData.tagColor
                        fontSize: fontSizeHeaderChannelTab
                        centredLabel: true
                        pixelCentred: false
                        onXChanged: recItemColumnChannelTag.recordFirstLine()
                        onYChanged: recItemColumnChannelTag.recordFirstLine()
                    }
                }

                Rectangle {
                    id: iconAddTemp
                    objectName: "iconAddTemp"
                    color: "transparent"
                    width: 1
                    height: flowItemChannelTags.height
                    onXChanged: recItemColumnChannelTag.placeEndMarker()
                    onYChanged: recItemColumnChannelTag.placeEndMarker()
                }
            }

            // The dots button: no border, no fill; its look is its three dots.
            KitTextButton {
                id: tagExtendBtn
                objectName: "tagExtendBtn"
                readonly property Item bgTagExtend: tagExtendBtn.background
                visible: false
                z: 1
                width: 30 * KitTheme.widthScale
                height: 18 * KitTheme.heightScale
                x: iconAdd.x - width
                y: (recItemColumnChannelTag.height - height) / 2
                borderColor: "transparent"
                disabledBorderColor: "transparent"
                hoverEnabled: false
                enabled: !isDlgMsgShowing
                takesFocus: true
                areaObjectName: "maTagExtend"
                onClicked: menuTagsExtend.open()
                Rectangle {
                    id: recDotMain
                    height: tagExtendBtn.height * 5 / 18
                    width: height
                    radius: height / 2
                    x: (tagExtendBtn.width - width) / 2
                    y: (tagExtendBtn.height - height) / 2
                    color: KitTheme.entryColor
                }
                Rectangle {
                    height: recDotMain.height
                    width: height
                    radius: height / 2
                    x: recDotMain.x - 3 * KitTheme.widthScale - width
                    y: recDotMain.y
                    color: KitTheme.entryColor
                }
                Rectangle {
                    height: recDotMain.height
                    width: height
                    radius: height / 2
                    x: recDotMain.x + recDotMain.width + 3 * KitTheme.widthScale
                    y: recDotMain.y
                    color: KitTheme.entryColor
                }

                Menu {
                    id: menuTagsExtend
                    objectName: "menuTagsExtend"
                    y: tagExtendBtn.height
                    width: contentItem.width
                    height: contentItem.height
                    background: Rectangle { color: "transparent" }
                    contentItem: Rectangle {
                        id: recTagListExtendPopup
                        color: "transparent"
                        clip: true
                        width: lvTagListExtendPopup.width
                        height: lvTagListExtendPopup.height + 10 * KitTheme.heightScale
                        Rectangle {
                            anchors.fill: parent
                            color: KitTheme.entryColor
                            radius: 5 * KitTheme.widthScale
                        }
                        ListView {
                            id: lvTagListExtendPopup
                            objectName: "lvTagListExtendPopup"
                            width: 140 * KitTheme.widthScale
                            height: 20 * 5 * KitTheme.heightScale
                            y: 5 * KitTheme.heightScale
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: modelData.tags
                            delegate: KitMenuEntry {
                                objectName: "recTagExtendRow"
                                readonly property string tagName: modelData.tagName
                                width: lvTagListExtendPopup.width
                                visible: index > recItemColumnChannelTag.lastIndexOfTagShow
                                height: visible ? 20 * KitTheme.heightScale : 0
                                enabled: !isDlgMsgShowing
                                bodyRadius: 0
                                hoverColor: KitTheme.listHoverColor
                                Accessible.name: tagName
                                onClicked: menuTagsExtend.close()
                                KitTagChip {
                                    id: recTagItemExtendContent
                                    height: 18 * KitTheme.heightScale
                                    x: 5 * KitTheme.widthScale
                                    y: (parent.height - height) / 2
                                    tagName: modelData.tagName
                                    tagColor: modelData.tagColor
                                    bodyColor: KitTheme.entryColor
                                    fontSize: fontSizeHeaderChannelTab
                                    centredLabel: true
                                    pixelCentred: false
                                }
                                DropShadow {
                                    anchors.fill: recTagItemExtendContent
                                    source: recTagItemExtendContent
                                    color: KitTheme.shadowColor
                                    radius: 8 * KitTheme.widthScale
                                    samples: 17
                                    horizontalOffset: 3
                                    verticalOffset: 3
                                }
                            }
                        }
                        CustomScrollbar {
                            flickable: lvTagListExtendPopup
                            handleSize: 10 * KitTheme.widthScale
                            colorBackScrollBar: KitTheme.entryColor
                        }
                    }
                    Connections {
                        target: recChannelListItem.listFlickable
                        function onMovementStarted() {
                            if (menuTagsExtend.visible)
                                menuTagsExtend.close()
                        }
                        function onDraggingChanged() {
                            if (recChannelListItem.listFlickable.dragging && menuTagsExtend.visible)
                                menuTagsExtend.close()
                        }
                    }
                }
            }

            // Never shown: the panel offers no add-tag pop-up; the slot keeps
            // its width in the cell's layout.
            Rectangle {
                id: iconAdd
                objectName: "iconAdd"
                color: "transparent"
                z: 1
                visible: false
                enabled: false
                width: 25 * KitTheme.widthScale
                height: 25 * KitTheme.widthScale
                x: iconAddTemp.x
                y: (recItemColumnChannelTag.height - height) / 2
            }
        }
    }

    Rectangle {
        id: recRowItem
        objectName: "recRowItem"
        anchors.fill: parent
        z: 1
        color: KitTheme.rowSelectionColor
        visible: settingQML.checkExistIn_ArrayID(settingQML.channelArrayId, modelData.id)
    }
}
