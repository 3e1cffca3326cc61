import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "KitEditFocus.js" as EditFocus

// One channel (or charger slot) row of a unit in the Device List tab: the
// settings and identify cells, name, frequency, group/channel, RX, label and
// tag cells with their editors and menus. A delegate of the unit row's
// channel list: it reads the unit row, its category and the tab by bare name;
// the tab's Flickable is given to it (listFlickable).
Row {
    id: rowItemUnitListDetailContent
    readonly property Setting settingQML: SharedContext.setting

    // The device list's Flickable (the tab's flkdeviceList), passed down by the
    // unit row: while it moves the row takes no hover, and its drags close the
    // row's menus.
    property Flickable listFlickable: null
    objectName: "rowItemUnitListDetailContent_" + modelData.id
    property int itemIndex: index
    property int idChannel: modelData.id
    property int indexOfSelectedGroup: 0
    property bool enableGroup: false
    readonly property bool charger: isChargerRow(categoryItem.categoryName)
    width: itemChannelContend.width
    height: baseSmallRowHeight

    Rectangle {
        id: itemDetailColumnDeviceSetting
        width: widthColumnToggle + widthColumnIdentify + widthColumnStatusIcon
        height: baseSmallRowHeight
        color: "transparent"
    }

    Text {
        id: itemColumnRx
        objectName: "itemColumnRx"
        width: widthColumnRx
        height: baseSmallRowHeight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: KitTheme.normalFontSize * 1.2
        text: "    " + (rowItemUnitListDetailContent.charger ? modelData.chargerNo : modelData.rx)
        color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                deviceMain.subRemoteNotification)
    }

    Rectangle {
        id: recItemColumnChannelName
        objectName: "recItemColumnChannelName"
        property string tempChannelName: modelData.channelName
        width: widthColumnChannel
        height: baseSmallRowHeight
        color: "transparent"

        function editorComponent() {
            return rowItemUnitListDetailContent.charger ? cpnLabelNameInput : cpnChannelNameInput
        }

        // A new name in the record makes the editor anew.
        onTempChannelNameChanged: {
            loaderChannelNameInput.active = false
            loaderChannelNameInput.active = true
        }

        Loader {
            id: loaderChannelNameInput
            objectName: "loaderChannelNameInput"
            active: true
            sourceComponent: recItemColumnChannelName.editorComponent()
        }

        Component {
            id: cpnLabelNameInput

            DLDeviceListNameInput {
                id: itemColumnLabelName
                objectName: "itemColumnLabelName"
                property string nameBackup: modelData.chargerName
                property string varTemp: modelData.chargerName
                property string pendingLabel: ""
                property string storedLabel: modelData.chargerName
                onStoredLabelChanged: pendingLabel = ""
                // A label typed before the row was folded away, shown
                // again when it comes back.
                property bool restoreTyped: false

                refusalNotice: qsTr("A charger label takes at most %1 characters: letters A-Z, digits, blanks and # _ + & - .")
                text: storedText()
                maximumLength: 16
                readOnly: isLimitMode || !modelData.isPrimaryCharger
                enabled: modelData.isPrimaryCharger && !isDlMsgShowing
                visible: categoryItem.categoryName === settingQML.category_battery_charger

                function plainValues() {
                    return { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id,
                             linked: String(imgItemMatchedStatus.source) === settingQML.picturePlug }
                }
                function focusRx() { itemColumnRx.forceActiveFocus() }
                // What the record holds, or a label sent to the unit until the
                // record changes: the cell follows the record again whenever it
                // shows it.
                function storedText() {
                    if (!modelData.isPrimaryCharger)
                        return "----"
                    return pendingLabel !== "" ? pendingLabel : modelData.chargerName
                }
                function showStored() {
                    text = Qt.binding(function () { return storedText() })
                }
                function labelSent(label) {
                    pendingLabel = label
                    showStored()
                }
                function restoreStored() {
                    showStored()
                    varTemp = text.trim()
                }

                function finishEdit() {
                    startEdit = false
                    var strText = text.trim().toUpperCase()
                    varTemp = strText
                    if (!isShowDialog && nameBackup.toUpperCase() !== strText) {
                        // The typed label stays shown while the user is asked.
                        text = strText
                        isShowDialog = true
                        askChargerLabel(itemColumnLabelName, strText)
                    } else if (!isShowDialog) {
                        showStored()
                    }
                }

                function updateData() {
                    if (settingQML.currentTabSelect !== 0) {
                        isFocusChannelNameOrFreq = false
                        isShowDialog = false
                        restoreStored()
                        startEdit = false
                        return
                    }
                    if (focus === false || (activeFocus === false && startEdit))
                        finishEdit()
                    else
                        idSelecting = -1
                    isFocusChannelNameOrFreq = false
                }

                function hideOrShow() {
                    if (!visible || !deviceMain.visible || deviceMain.isSimple) {
                        if (startEdit || varTemp !== modelData.chargerName)
                            restoreTyped = modelData.isPrimaryCharger
                        varTemp = text.trim()
                        showStored()
                        startEdit = false
                        isFocusTextInput = false
                    } else if (restoreTyped) {
                        text = modelData.isPrimaryCharger ? varTemp : "----"
                        restoreTyped = false
                    } else if (!modelData.isPrimaryCharger) {
                        showStored()
                    }
                }

                onTyping: editLabelName = true

                Connections {
                    target: recItemColumnToggle
                    function onIsCloseToggleChanged() { itemColumnLabelName.hideOrShow() }
                }
                Connections {
                    target: tabDevice
                    function onCloseTab() { itemColumnLabelName.hideOrShow() }
                }
            }
        }

        Component {
            id: cpnChannelNameInput

            DLDeviceListNameInput {
                id: itemColumnChannelName
                objectName: "itemColumnChannelName"
                // The cell's channel, for an edit kept over a reload of the rows.
                readonly property string editKey: "name " + deviceMain.deviceIDOfChannel + " " + modelData.id
                // The user typed since the last finish: only then may a
                // name that differs (a longer or padded stored one) ask.
                property bool userEdited: false
                property string nameBackup: shownName(modelData.channelName)
                // The last name text taken from the field (set with it).
                property string varTemp

                text: shownName(modelData.channelName)
                maximumLength: 8
                readOnly: isLimitMode
                enabled: !isDlMsgShowing
                visible: categoryItem.categoryName !== settingQML.category_battery_charger

                // Finishes the edit: the name trimmed and in capitals; a
                // changed name asks before it is sent or stored.
                function finishEdit() {
                    startEdit = false
                    var strText = text.trim().toUpperCase()
                    text = strText
                    varTemp = text.trim()
                    if (!isShowDialog && userEdited && nameBackup.toUpperCase() !== strText) {
                        isShowDialog = true
                        askChannelName(itemColumnChannelName, strText)
                    }
                    userEdited = false
                }

                function plainValues() {
                    return { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id, rx: modelData.rx,
                             linked: String(imgItemMatchedStatus.source) === settingQML.picturePlug }
                }

                function focusRx() {
                    itemColumnRx.forceActiveFocus()
                }

                function restoreStored() {
                    text = shownName(modelData.channelName)
                    varTemp = text.trim()
                    userEdited = false
                }

                function updateData() {
                    if (settingQML.currentTabSelect !== 0) {
                        if (startEdit) {
                            isFocusChannelNameOrFreq = false
                            isShowDialog = false
                            restoreStored()
                            previousFreqLostFocus = settingQML.frequencyBlank
                            startEdit = false
                        }
                        return
                    }
                    isDropMatchUnit = false
                    if (focus === false || (activeFocus === false && startEdit))
                        finishEdit()
                    else
                        idSelecting = -1
                    isFocusChannelNameOrFreq = false
                }

                onTyping: editChannelName = true
                onTextEdited: userEdited = true
                onActiveFocusChanged: {
                    if (activeFocus)
                        editingCell = itemColumnChannelName
                }
                Component.onCompleted: {
                    varTemp = text
                    if (keptEdit !== null)
                        keepEditLater(itemColumnChannelName)
                }

                Connections {
                    target: recItemColumnToggle
                    function onIsCloseToggleChanged() { itemColumnChannelName.updateData() }
                }

                Connections {
                    target: tabDevice
                    function onCloseTab() {
                        itemColumnChannelName.varTemp = itemColumnChannelName.text.trim()
                        itemColumnChannelName.text = shownName(modelData.channelName)
                        itemColumnChannelName.userEdited = false
                        itemColumnChannelName.startEdit = false
                        isFocusTextInput = false
                        itemColumnChannelName.updateData()
                    }
                }
            }
        }
    }

    Rectangle {
        id: recItemColumnFrequency
        objectName: "recItemColumnFrequency"
        property string tempChannelFrequency: modelData.frequency
        width: rowItemUnitListDetailContent.charger ? widthColumnChargerPorts : widthColumnFrequency
        height: baseSmallRowHeight
        color: "transparent"

        onTempChannelFrequencyChanged: itemColumnFrequency.text = settingQML.formatStrFrequency(modelData.frequency)

        TextInput {
            id: itemColumnNumOfPort
            objectName: "itemColumnNumOfPort"
            x: 10 * KitTheme.widthScale
            z: 1
            width: widthColumnFrequency - 10 * KitTheme.widthScale
            height: baseSmallRowHeight
            visible: rowItemUnitListDetailContent.charger
            readOnly: true
            text: modelData.chargerNumOfPort
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: KitTheme.normalFontSize * 1.2
            color: rowTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                deviceMain.subRemoteNotification)
            onEditingFinished: recItemColumnFrequency.forceActiveFocus()
        }

        TextInput {
            id: itemColumnFrequency
            objectName: "itemColumnFrequency"
            property bool startEdit: false
            // The last frequency text taken from the field (set with it).
            property string varTemp
            x: 10 * KitTheme.widthScale
            z: 1
            width: widthColumnFrequency - 10 * KitTheme.widthScale
            height: baseSmallRowHeight
            visible: !rowItemUnitListDetailContent.charger
            // Set here and whenever the record's frequency changes (see
            // tempChannelFrequency); edits write it in between.
            // The cell's channel, for an edit kept over a reload of the rows.
            readonly property string editKey: "frequency " + device.idDevice + " " + rowItemUnitListDetailContent.idChannel
            Component.onCompleted: {
                text = settingQML.formatStrFrequency(modelData.frequency)
                varTemp = text.trim()
                if (keptEdit !== null)
                    keepEditLater(itemColumnFrequency)
            }
            maximumLength: 10
            validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }
            readOnly: isLimitMode
            enabled: !isDlMsgShowing
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: KitTheme.normalFontSize * 1.2
            color: channelTextColor(deviceMain.matchingStatus, deviceMain.subDevicePowerStatus,
                                    deviceMain.subRemoteNotification)

            function modelBandKey() {
                return appController.modelBandKey(device.strCurModelName, device.strCurBandName)
            }

            function plainValues() {
                return { unitId: device.idDevice, channelId: rowItemUnitListDetailContent.idChannel,
                         linked: String(imgItemMatchedStatus.source) === settingQML.picturePlug,
                         deviceIndex: itemChannelContend.deviceIndex, channelIndex: index }
            }

            function showStored() {
                text = settingQML.formatStrFrequency(modelData.frequency)
                varTemp = text.trim()
            }

            function focusRx() {
                itemColumnRx.forceActiveFocus()
            }

            function finishFrequency() {
                // Another window took the activation, or the rows are built
                // anew (the edit goes on in the new cell): the edit goes on.
                if (rebuildingRows
                        || EditFocus.lostToAnotherWindow(itemColumnFrequency, itemColumnFrequency.Window.activeFocusItem))
                    return
                recItemColumnFrequency.forceActiveFocus()
                if (settingQML.currentTabSelect !== 0) {
                    text = settingQML.formatStrFrequency(previousFreqLostFocus)
                    previousFreqLostFocus = settingQML.frequencyBlank
                    isFocusChannelNameOrFreq = false
                    varTemp = text.trim()
                    startEdit = false
                    return
                }
                if (previousFreqLostFocus === settingQML.frequencyBlank)
                    previousFreqLostFocus = modelData.frequency
                if (isDlMsgShowing === false && startEdit) {
                    var typed = text.trim()
                    var corrected = correctedFrequency(typed, modelBandKey(),
                                                       modelData.defaultFreqStart, modelData.defaultFreqEnd)
                    if (corrected === null) {
                        // Nothing (or no number) typed: the stored value again.
                        showStored()
                        previousFreqLostFocus = settingQML.frequencyBlank
                    } else if (modelData.frequency === settingQML.blankValueInt) {
                        // A channel without a frequency is not set from here.
                        showStored()
                    } else {
                        varTemp = typed
                        text = corrected
                        if (settingQML.formatStrFrequency(modelData.frequency) !== corrected) {
                            startEdit = false
                            askFrequency(itemColumnFrequency, corrected, modelData.rx, modelData.mp)
                            if (isShowingDlg) {
                                isFocusTextInput = false
                                isFocusChannelNameOrFreq = false
                                return
                            }
                        }
                    }
                }
                startEdit = false
                isFocusTextInput = false
                isFocusChannelNameOrFreq = false
                itemColumnRx.forceActiveFocus()
            }

            onActiveFocusChanged: {
                if (activeFocus) {
                    editingCell = itemColumnFrequency
                    selectAlone(deviceMain.deviceIDOfChannel)
                    startEdit = true
                    isFocusTextInput = true
                    idSelecting = -1
                    previousFreq = modelData.frequency
                    if (previousFreqLostFocus === settingQML.frequencyBlank)
                        previousFreqLostFocus = modelData.frequency
                } else {
                    isFocusTextInput = false
                }
            }
            onTextChanged: {
                if (startEdit) {
                    isFocusChannelNameOrFreq = true
                    editFrequency = true
                }
            }
            onEditingFinished: finishFrequency()
            onVisibleChanged: {
                if (!visible) {
                    varTemp = text.trim()
                    text = settingQML.formatStrFrequency(modelData.frequency)
                    startEdit = false
                }
            }
        }

        Text {
            id: itemColumnFrequencyHz
            objectName: "itemColumnFrequencyHz"
            x: itemColumnFrequency.x + itemColumnFrequency.contentWidth + 3 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
            z: 2
            visible: !rowItemUnitListDetailContent.charger
            text: modelData.frequency === settingQML.frequencyBlank ? "" : "MHz"
            font.pixelSize: KitTheme.normalFontSize * 1.2
            color: itemColumnFrequency.color
        }
    }

    Item {
        id: recItemColumnGroupChannel
        objectName: "recItemColumnGroupChannel"
        // A group or channel chosen for a linked unit is only shown until the
        // unit has confirmed it; an unlinked unit stores it on the answer.
        property string pendingGroup: ""
        property string pendingChannel: ""
        property real pendingFreq: settingQML.frequencyBlank
        readonly property string shownGroup: pendingGroup !== "" ? pendingGroup : modelData.group
        readonly property string shownChannel: pendingChannel !== "" ? pendingChannel
                                                                     : (pendingGroup !== "" ? settingQML.strBlank : modelData.channel)
        width: widthColumnGroupChannel
        height: baseSmallRowHeight
        clip: true
        visible: !rowItemUnitListDetailContent.charger

        function isLinked() {
            return String(imgItemMatchedStatus.source) === settingQML.picturePlug
        }

        function openGroupMenu() {
            isAutoMatching = false
            isFocusTextInput = false
            if (!isLimitMode)
                loaderMenuItemColumnGroup.active = true
            console.debug("group box of unit " + deviceMain.deviceIDOfChannel + " channel " + modelData.id)
            selectAlone(deviceMain.deviceIDOfChannel)
            recItemColumnGroup.channelGroup = shownGroup
        }

        function chooseGroup(indexGroup) {
            isAutoMatching = false
            isFocusTextInput = false
            recItemColumnGroup.displayPopup = true
            recItemColumnGroup.channelGroup = twoDigits(indexGroup + 1)
            if (loaderMenuItemColumnGroup.item)
                loaderMenuItemColumnGroup.item.menu.close()
        }

        function chooseBlankGroup() {
            isAutoMatching = false
            isFocusTextInput = false
            selectAlone(deviceMain.deviceIDOfChannel)
            if (recItemColumnGroup.channelGroup !== settingQML.strBlank) {
                recItemColumnGroup.displayPopup = true
                recItemColumnChannel.channelChannel = settingQML.strBlank
                recItemColumnGroup.channelGroup = settingQML.strBlank
            }
            loaderMenuItemColumnGroup.active = false
        }

        // A group differing from the shown one: stored without a channel for an
        // unlinked unit, kept pending for a linked one.
        function applyGroupChoice(group) {
            if (recItemColumnGroup.displayPopup !== true || group == shownGroup)
                return
            var trimmed = group.trim()
            if (isLinked()) {
                pendingGroup = trimmed
                pendingChannel = ""
            } else {
                commitGroupChoice(deviceMain.deviceIDOfChannel, modelData.id, trimmed)
            }
            recItemColumnChannel.channelChannel = shownChannel
        }

        function openChannelMenu() {
            isAutoMatching = false
            isFocusTextInput = false
            rowItemUnitListDetailContent.indexOfSelectedGroup = shownGroup * 1 - 1
            console.debug("channel box of unit " + deviceMain.deviceIDOfChannel + " channel " + modelData.id
                          + " group " + shownGroup)
            selectAlone(deviceMain.deviceIDOfChannel)
            var group = shownGroup.trim()
            recItemColumnChannel.tmpValue = group.charAt(0) === "0" ? group.substring(1) : group
            var groups = deviceMain.itemGroupChannel ? deviceMain.itemGroupChannel.groupList : []
            rowItemUnitListDetailContent.enableGroup = groups[rowItemUnitListDetailContent.indexOfSelectedGroup] === "true"
            if (!isLimitMode)
                loaderMenuItemColumnChannel.active = true
        }

        function chooseChannel(indexChannel, freqValue) {
            isAutoMatching = false
            isFocusTextInput = false
            recItemColumnChannel.displayPopup = true
            recItemColumnChannel.channelFreq = freqValue
            recItemColumnChannel.channelChannel = twoDigits(indexChannel + 1)
            if (loaderMenuItemColumnChannel.item)
                loaderMenuItemColumnChannel.item.menu.close()
        }

        function chooseBlankChannel() {
            isAutoMatching = false
            isFocusTextInput = false
            recItemColumnChannel.displayPopup = true
            recItemColumnChannel.channelFreq = settingQML.frequencyBlank
            recItemColumnChannel.channelChannel = settingQML.strBlank
            loaderMenuItemColumnChannel.active = false
        }

        // A channel differing from the shown one is shown at once and asked
        // about; the answer works on the values taken here.
        function askChannelChoice(channel) {
            if (recItemColumnChannel.displayPopup !== true || channel == txtDisplayItemColumnChannel.text.trim())
                return
            recItemColumnChannel.displayPopup = false
            var plain = { unitId: deviceMain.deviceIDOfChannel, channelId: modelData.id, linked: isLinked(),
                          group: shownGroup, channel: channel.trim(), frequency: recItemColumnChannel.channelFreq }
            pendingChannel = channel
            pendingFreq = recItemColumnChannel.channelFreq
            if (channel !== settingQML.strBlank)
                itemColumnFrequency.text = settingQML.formatStrFrequency(pendingFreq)
            askGroupChannel(recItemColumnGroupChannel, plain)
        }

        function endPending(accepted) {
            if (accepted)
                pendingGroup = ""
            pendingChannel = ""
            pendingFreq = settingQML.frequencyBlank
            recItemColumnChannel.channelFreq = modelData.frequency
            recItemColumnChannel.channelChannel = shownChannel
            itemColumnFrequency.showStored()
        }

        Rectangle {
            id: recItemColumnGroup
            objectName: "recItemColumnGroup"
            property string channelGroup: ""
            property bool displayPopup: false
            x: 10 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
            width: 40 * KitTheme.widthScale
            height: 18 * KitTheme.heightScale
            color: KitTheme.cellColor
            radius: 2 * KitTheme.widthScale

            Text {
                id: txtDisplayItemColumnGroup
                objectName: "txtDisplayItemColumnGroup"
                anchors.fill: parent
                color: KitTheme.baseTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: groupText(recItemColumnGroupChannel.shownGroup, device.strCurModelName)
            }

            MouseArea {
                objectName: "maItemColumnGroup"
                property string tmpChannelGroup: recItemColumnGroup.channelGroup
                anchors.fill: parent
                enabled: !isDlMsgShowing
                onClicked: recItemColumnGroupChannel.openGroupMenu()
                onTmpChannelGroupChanged: recItemColumnGroupChannel.applyGroupChoice(tmpChannelGroup)
            }
        }

        Loader {
            id: loaderMenuItemColumnGroup
            objectName: "loaderMenuItemColumnGroup"
            active: false
            sourceComponent: cpnMenuItemColumnGroup
        }

        Component {
            id: cpnMenuItemColumnGroup
            // An Item around the menu: a Loader makes items only.
            Item {
                property alias menu: menuItemColumnGroup
                Popup {
                    id: menuItemColumnGroup
                    objectName: "menuItemColumnGroup"
                    property bool tmpVisible: visible
                    parent: recItemColumnGroupChannel
                    x: recItemColumnGroup.x / 2
                    y: 0
                    padding: 0
                    visible: true
                    background: Rectangle { color: "transparent" }
                    onClosed: loaderMenuItemColumnGroup.active = false
                    contentItem: Rectangle {
                        id: recMenuItemColumnGroup
                        implicitWidth: lvItemColumnGroupFather.width
                        implicitHeight: lvItemColumnGroupFather.height + 10
                        color: "transparent"
                        clip: true

                        Rectangle {
                            anchors.fill: parent
                            color: KitTheme.entryColor
                            radius: 5 * KitTheme.widthScale
                        }

                        ListView {
                            id: lvItemColumnGroupFather
                            y: 5 * KitTheme.heightScale
                            width: recItemColumnGroup.width + 10 * KitTheme.widthScale
                            height: 20 * 5 * KitTheme.heightScale
                            model: 1
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds

                            delegate: Rectangle {
                                width: lvItemColumnGroupFather.width
                                height: lvItemColumnGroup.contentHeight + recItemColumnGroupBlank.height
                                color: KitTheme.entryColor

                                DLDeviceListMenuEntry {
                                    id: recItemColumnGroupBlank
                                    objectName: "recItemColumnGroupBlank"
                                    areaObjectName: "maItemColumnGroupBlank"
                                    width: parent.width
                                    height: 20 * KitTheme.heightScale
                                    chipWidth: recItemColumnGroup.width
                                    hoverColor: KitTheme.listHoverColor
                                    text: settingQML.defaultBlankSymbol
                                    onClicked: recItemColumnGroupChannel.chooseBlankGroup()
                                }

                                ListView {
                                    id: lvItemColumnGroup
                                    objectName: "lvItemColumnGroup"
                                    y: 20 * KitTheme.heightScale
                                    width: parent.width
                                    height: 20 * KitTheme.heightScale * count
                                    clip: true
                                    interactive: false
                                    boundsBehavior: Flickable.StopAtBounds

                                    delegate: DLDeviceListMenuEntry {
                                        objectName: "groupEntry_" + index
                                        textObjectName: "groupEntryText"
                                        width: lvItemColumnGroup.width
                                        height: modelData === "true" ? 20 * KitTheme.heightScale : 0
                                        visible: height !== 0
                                        chipWidth: recItemColumnGroup.width
                                        text: groupEntryText(index, device.strCurModelName)
                                        onClicked: recItemColumnGroupChannel.chooseGroup(index)
                                    }
                                }

                                // The table as it is when the menu opens.
                                Connections {
                                    target: menuItemColumnGroup
                                    function onTmpVisibleChanged() {
                                        if (menuItemColumnGroup.tmpVisible === true && deviceMain.itemGroupChannel)
                                            lvItemColumnGroup.model = deviceMain.itemGroupChannel.groupList
                                    }
                                }
                                Component.onCompleted: {
                                    if (menuItemColumnGroup.tmpVisible === true && deviceMain.itemGroupChannel)
                                        lvItemColumnGroup.model = deviceMain.itemGroupChannel.groupList
                                }
                            }
                        }

                        CustomScrollbar {
                            colorBackScrollBar: KitTheme.entryColor
                            handleSize: 8 * KitTheme.widthScale
                            flickable: lvItemColumnGroupFather
                        }
                    }

                    Connections {
                        target: rowItemUnitListDetailContent.listFlickable
                        function onMovementStarted() {
                            if (menuItemColumnGroup.visible)
                                menuItemColumnGroup.close()
                        }
                        function onDraggingChanged() {
                            if (rowItemUnitListDetailContent.listFlickable.dragging && menuItemColumnGroup.visible)
                                menuItemColumnGroup.close()
                        }
                    }
                }
            }
        }

        Text {
            id: txtSplitColumnGroupChannel
            objectName: "txtSplitColumnGroupChannel"
            x: recItemColumnGroup.x + recItemColumnGroup.width + 1 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
            text: "/"
            color: baseTextColor
            font.pixelSize: KitTheme.normalFontSize * 1.2
        }

        Rectangle {
            id: recItemColumnChannel
            objectName: "recItemColumnChannel"
            property string channelChannel: ""
            property real channelFreq: modelData.frequency
            property string tmpValue: ""
            property bool displayPopup: false
            x: txtSplitColumnGroupChannel.x + txtSplitColumnGroupChannel.width + 1 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
            width: 40 * KitTheme.widthScale
            height: 18 * KitTheme.heightScale
            color: KitTheme.cellColor
            radius: 2 * KitTheme.widthScale
            enabled: txtDisplayItemColumnGroup.text.trim() !== settingQML.defaultBlankSymbol

            Text {
                id: txtDisplayItemColumnChannel
                objectName: "txtDisplayItemColumnChannel"
                anchors.fill: parent
                color: KitTheme.baseTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: channelText(recItemColumnGroupChannel.shownChannel)
            }

            MouseArea {
                objectName: "maItemColumnChannel"
                property string tmpchannelChannel: recItemColumnChannel.channelChannel
                anchors.fill: parent
                enabled: !isDlMsgShowing
                onClicked: recItemColumnGroupChannel.openChannelMenu()
                onTmpchannelChannelChanged: recItemColumnGroupChannel.askChannelChoice(tmpchannelChannel)
            }
        }

        Loader {
            id: loaderMenuItemColumnChannel
            objectName: "loaderMenuItemColumnChannel"
            active: false
            sourceComponent: cpnMenuItemColumnChannel
        }

        Component {
            id: cpnMenuItemColumnChannel
            Item {
                property alias menu: menuItemColumnChannel
                Popup {
                    id: menuItemColumnChannel
                    objectName: "menuItemColumnChannel"
                    property bool tmpVisible: visible
                    parent: recItemColumnGroupChannel
                    x: recItemColumnChannel.x - 5 * KitTheme.widthScale
                    y: 0
                    padding: 0
                    visible: true
                    background: Rectangle { color: "transparent" }
                    // A later change of the channel, whatever makes it, asks
                    // nothing unless the menu chose it.
                    onClosed: {
                        recItemColumnChannel.displayPopup = false
                        loaderMenuItemColumnChannel.active = false
                    }
                    contentItem: Rectangle {
                        id: recMenuItemColumnChannel
                        implicitWidth: lvItemColumnChannelFather.width
                        implicitHeight: lvItemColumnChannelFather.height + 10
                        color: "transparent"
                        clip: true

                        Rectangle {
                            anchors.fill: parent
                            color: KitTheme.entryColor
                            radius: 5 * KitTheme.widthScale
                        }

                        ListView {
                            id: lvItemColumnChannelFather
                            y: 5 * KitTheme.heightScale
                            width: recItemColumnChannel.width + 10 * KitTheme.widthScale
                            height: 20 * 5 * KitTheme.heightScale
                            model: 1
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds

                            delegate: Rectangle {
                                width: lvItemColumnChannelFather.width
                                height: lvItemColumnChannel.contentHeight + (recItemColumnChannelBlank.visible ? recItemColumnChannelBlank.height : 0)
                                color: KitTheme.entryColor

                                DLDeviceListMenuEntry {
                                    id: recItemColumnChannelBlank
                                    objectName: "recItemColumnChannelBlank"
                                    areaObjectName: "maItemColumnChannelBlank"
                                    width: parent.width
                                    height: 20 * KitTheme.heightScale
                                    visible: recItemColumnChannel.tmpValue === settingQML.defaultBlankSymbol
                                             || recItemColumnChannel.tmpValue === ""
                                    chipWidth: recItemColumnChannel.width
                                    hoverColor: KitTheme.listHoverColor
                                    text: settingQML.defaultBlankSymbol
                                    onClicked: recItemColumnGroupChannel.chooseBlankChannel()
                                }

                                ListView {
                                    id: lvItemColumnChannel
                                    objectName: "lvItemColumnChannel"
                                    y: recItemColumnChannelBlank.visible === true ? 20 * KitTheme.heightScale : 0
                                    width: parent.width
                                    height: contentHeight
                                    clip: true
                                    interactive: false
                                    boundsBehavior: Flickable.StopAtBounds

                                    delegate: DLDeviceListMenuEntry {
                                        id: recDelegateSubChannel
                                        objectName: visible ? "channelEntry_" + (modelData.indexChannel + 1) : ""
                                        textObjectName: "channelEntryText"
                                        property int tmpValue: 0
                                        width: lvItemColumnChannel.width
                                        height: rowItemUnitListDetailContent.enableGroup === true
                                                && modelData.indexGroup === rowItemUnitListDetailContent.indexOfSelectedGroup
                                                ? 20 * KitTheme.heightScale : 0
                                        visible: height !== 0
                                        chipWidth: recItemColumnChannel.width
                                        text: twoDigits(modelData.indexChannel + 1)
                                        onClicked: {
                                            recDelegateSubChannel.tmpValue = modelData.indexChannel + 1
                                            recItemColumnGroupChannel.chooseChannel(modelData.indexChannel, modelData.freqValue)
                                        }
                                    }
                                }

                                Connections {
                                    target: menuItemColumnChannel
                                    function onTmpVisibleChanged() {
                                        if (menuItemColumnChannel.tmpVisible === true && deviceMain.itemGroupChannel)
                                            lvItemColumnChannel.model = deviceMain.itemGroupChannel.totalList
                                    }
                                }
                                Component.onCompleted: {
                                    if (menuItemColumnChannel.tmpVisible === true && deviceMain.itemGroupChannel)
                                        lvItemColumnChannel.model = deviceMain.itemGroupChannel.totalList
                                }
                            }
                        }

                        CustomScrollbar {
                            colorBackScrollBar: KitTheme.entryColor
                            handleSize: 8 * KitTheme.widthScale
                            flickable: lvItemColumnChannelFather
                        }
                    }

                    Connections {
                        target: rowItemUnitListDetailContent.listFlickable
                        function onMovementStarted() {
                            if (menuItemColumnChannel.visible)
                                menuItemColumnChannel.close()
                        }
                        function onDraggingChanged() {
                            if (rowItemUnitListDetailContent.listFlickable.dragging && menuItemColumnChannel.visible)
                                menuItemColumnChannel.close()
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: recMultiPoint
        objectName: "recMultiPoint"
        width: widthColumnMultipointDV
        height: baseSmallRowHeight
        color: "transparent"
        visible: settingQML.isMultiPointEnable && !rowItemUnitListDetailContent.charger

        Loader {
            objectName: "loaderMultiPoint"
            sourceComponent: cpnMultiPoint
            active: recMultiPoint.visible
        }

        Component {
            id: cpnMultiPoint

            CustomCombobox {
                id: cbbMultipointChannelOfDL
                objectName: "cbbMultipointChannelOfDL"
                property bool needUpdateMultiPointItem: needUpdateMultiPointData
                typeCombobox: 1
                cbbMPValue: modelData.mp
                idDevice: device.idDevice
                idChannel: rowItemUnitListDetailContent.idChannel
                indexFatherDevice: headerUnitRxColumn.indexFather
                categoryName: categoryItem.categoryName
                lvAreaMoving: deviceMain.listViewMoving
                cbbWidth: widthColumnMultipointDV
                cbbDisplayWidth: minWidthColumnMultipointDV
                cbbPopupItemWidth: widthColumnItemMultipointDV
                fontSizeCbb: KitTheme.normalFontSize * 1.2
                lengthText: 12
                alignHorizontal: TextInput.AlignLeft
                enabled: isLimitMode ? false : !isDlMsgShowing

                onOpenComboboxSignal: {
                    lvMultiPoint.model = appController.getMultiPointDataLst()
                    selectAlone(idDevice)
                }
                onIndexChanged: chooseMultipoint(cbbMultipointChannelOfDL, modelData, value)
                onMultiPointNaviWindowEnable: settingQML.setNaviWindow(settingQML.naviMultiPointEng)
                onMultiPointNaviWindowDisable: settingQML.setNaviddefault()
                onNeedUpdateMultiPointItemChanged: {
                    if (categoryName === settingQML.category_battery_charger)
                        return
                    lvMultiPoint.model = appController.getMultiPointDataLst()
                    updateMPName()
                }
            }
        }
    }

    Rectangle {
        id: recItemColumnInclusionGroup
        objectName: "recItemColumnInclusionGroup"
        width: widthColumnInclusionGroup
        height: baseSmallRowHeight
        color: "transparent"
        clip: true
        visible: !rowItemUnitListDetailContent.charger

        Rectangle {
            id: recItemColumnInclusionGroupDisplay
            objectName: "recItemColumnInclusionGroupDisplay"
            property int inslusionID: modelData.inclusionGroupID
            property string inclusionName: modelData.inclusionGroup
            x: 10 * KitTheme.widthScale
            y: parent.height / 2 - height / 2
            width: minWidthColumnInclusionGroup
            height: 18 * KitTheme.heightScale
            color: KitTheme.cellColor
            radius: 2 * KitTheme.widthScale

            Text {
                id: txtDisplayItemColumnInclusionGroup
                objectName: "txtDisplayItemColumnInclusionGroup"
                anchors.fill: parent
                padding: 2 * KitTheme.widthScale
                color: KitTheme.baseTextColor
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: modelData.inclusionGroup !== settingQML.strBlank ? modelData.inclusionGroup
                                                                       : settingQML.defaultBlankSymbol
            }

            MouseArea {
                objectName: "maInclusionGroup"
                property int tmpInclusionID: recItemColumnInclusionGroupDisplay.inslusionID
                property bool tmpNeedUpdateInclusionGroup: recContent.needUpdateInclusionGroup
                anchors.fill: parent
                hoverEnabled: !rowItemUnitListDetailContent.listFlickable.moving && !rowItemUnitListDetailContent.listFlickable.flicking
                enabled: !isDlMsgShowing
                onEntered: settingQML.setNaviWindow(settingQML.naviInclusionGroupEng)
                onExited: settingQML.setNaviddefault()
                onClicked: {
                    isAutoMatching = false
                    isFocusTextInput = false
                    if (!isLimitMode)
                        loaderMenuItemColumnInclusionGroup.active = true
                    selectAlone(deviceMain.deviceIDOfChannel)
                }
                // Id first, then the name.
                onTmpInclusionIDChanged: {
                    modelData.inclusionGroupID = recItemColumnInclusionGroupDisplay.inslusionID
                    modelData.inclusionGroup = recItemColumnInclusionGroupDisplay.inclusionName
                }
                onTmpNeedUpdateInclusionGroupChanged: {
                    recItemColumnInclusionGroupDisplay.inclusionName = modelData.inclusionGroup
                    recItemColumnInclusionGroupDisplay.inslusionID = modelData.inclusionGroupID
                }
            }
        }

        function chooseInclusion(id, name) {
            isAutoMatching = false
            isFocusTextInput = false
            loaderMenuItemColumnInclusionGroup.active = false
            recItemColumnInclusionGroupDisplay.inclusionName = name
            recItemColumnInclusionGroupDisplay.inslusionID = id
        }

        Loader {
            id: loaderMenuItemColumnInclusionGroup
            objectName: "loaderMenuItemColumnInclusionGroup"
            active: false
            sourceComponent: cpnMenuItemColumnInclusionGroup
        }

        Component {
            id: cpnMenuItemColumnInclusionGroup
            // An Item around the menu: a Loader makes items only.
            Item {
                property alias menu: menuItemColumnInclusionGroup
                Popup {
                    id: menuItemColumnInclusionGroup
                    objectName: "menuItemColumnInclusionGroup"
                    property var modelInclusionList: appController.inclusionList()
                    parent: recItemColumnInclusionGroup
                    x: recItemColumnInclusionGroupDisplay.x - 10 * KitTheme.widthScale
                    y: 0
                    padding: 0
                    visible: true
                    background: Rectangle { color: "transparent" }
                    onClosed: loaderMenuItemColumnInclusionGroup.active = false
                    contentItem: Rectangle {
                        id: recMenuItemColumnInclusionGroup
                        implicitWidth: lvItemColumnInclusionGroup.width
                        implicitHeight: lvItemColumnInclusionGroup.height + 10
                        color: "transparent"
                        clip: true

                        Rectangle {
                            anchors.fill: parent
                            color: KitTheme.entryColor
                            radius: 5 * KitTheme.widthScale
                        }

                        ListView {
                            id: lvItemColumnInclusionGroup
                            y: 5 * KitTheme.heightScale
                            width: recItemColumnInclusionGroupDisplay.width + 20 * KitTheme.widthScale
                            height: 20 * 5 * KitTheme.heightScale
                            model: 1
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds

                            delegate: Rectangle {
                                width: lvItemColumnInclusionGroup.width
                                height: lvItemColumnInclusionGroupChild.height + recBlankInclusion.height
                                color: KitTheme.entryColor

                                DLDeviceListMenuEntry {
                                    id: recBlankInclusion
                                    objectName: "recBlankInclusion"
                                    areaObjectName: "maBlankInclusion"
                                    width: parent.width
                                    height: 20 * KitTheme.heightScale
                                    chipX: 10 * KitTheme.widthScale
                                    chipWidth: recItemColumnInclusionGroupDisplay.width
                                    textAlignment: Text.AlignLeft
                                    hoverColor: KitTheme.listHoverColor
                                    text: settingQML.defaultBlankSymbol
                                    onClicked: recItemColumnInclusionGroup.chooseInclusion(0, settingQML.strBlank)
                                }

                                ListView {
                                    id: lvItemColumnInclusionGroupChild
                                    y: recBlankInclusion.height
                                    width: recItemColumnInclusionGroupDisplay.width + 20 * KitTheme.widthScale
                                    height: contentHeight
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    model: menuItemColumnInclusionGroup.modelInclusionList

                                    delegate: DLDeviceListMenuEntry {
                                        objectName: "inclusionEntry_" + modelData.id
                                        width: lvItemColumnInclusionGroupChild.width
                                        height: 20 * KitTheme.heightScale
                                        chipX: 10 * KitTheme.widthScale
                                        chipWidth: recItemColumnInclusionGroupDisplay.width
                                        textAlignment: Text.AlignLeft
                                        hoverColor: KitTheme.listHoverColor
                                        text: modelData.name
                                        onClicked: recItemColumnInclusionGroup.chooseInclusion(modelData.id, modelData.name)
                                    }
                                }
                            }
                        }

                        CustomScrollbar {
                            colorBackScrollBar: KitTheme.entryColor
                            handleSize: 10 * KitTheme.widthScale
                            flickable: lvItemColumnInclusionGroup
                        }
                    }

                    Connections {
                        target: rowItemUnitListDetailContent.listFlickable
                        function onMovementStarted() {
                            if (menuItemColumnInclusionGroup.visible)
                                menuItemColumnInclusionGroup.close()
                        }
                        function onDraggingChanged() {
                            if (rowItemUnitListDetailContent.listFlickable.dragging && menuItemColumnInclusionGroup.visible)
                                menuItemColumnInclusionGroup.close()
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: itemColumnTags
        objectName: "itemColumnTags"
        property int lastIndexOfTagShow: 0
        // The chips take more than the first line: the add button goes to
        // the end of the cell.
        property bool addButtonAtEnd: false
        width: headerUnitTagsColumn.width - 15
        height: baseSmallRowHeight
        color: "transparent"

        // The last chip on the first line, and the add and
        // dots buttons after the chips that fit.
        function placeButtons() {
            var last = -1
            for (var i = 0; i < rpTagOfChannelList.count; ++i) {
                var chip = rpTagOfChannelList.itemAt(i)
                if (chip && chip.y === 0)
                    last = i
            }
            if (rpTagOfChannelList.count > 0)
                lastIndexOfTagShow = last
            addButtonAtEnd = iconAddTempChannel.y > 0
            tagExtendBtnChannel.visible = addButtonAtEnd && lastIndexOfTagShow + 1 < rpTagOfChannelList.count
        }

        onWidthChanged: placeButtons()

        Flow {
            id: flChannelTag
            objectName: "flChannelTag"
            width: parent.width - tagExtendBtnChannel.width - iconAddChannelTag.width
            height: parent.height
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10 * KitTheme.widthScale
            clip: true
            onPositioningComplete: itemColumnTags.placeButtons()

            Repeater {
                id: rpTagOfChannelList
                objectName: "rpTagOfChannelList"
                model: modelData.tags
                onModelChanged: itemColumnTags.lastIndexOfTagShow = 0

                delegate: KitTagChip {
                    objectName: "btnTagItem01_" + modelData.tagID
                    height: flChannelTag.height
                    tagName: modelData.tagName
                    tagColor: modelData.tagColor
                    textObjectName: "txtTagText01"
                    chipObjectName: "btnChannelTagItem"
                    colourObjectName: "colorItem01"
                    areaObjectName: "maChannelTag"
                    removeImageObjectName: "imgDeleteChannelTags"
                    removeAreaObjectName: "maRemoveChannelTag"
                    removable: true
                    removeEnabled: !isLimitMode && !isDlMsgShowing
                    hoverAllowed: !rowItemUnitListDetailContent.listFlickable.moving && !rowItemUnitListDetailContent.listFlickable.flicking
                    onRemoveClicked: removeChannelTag(device.idDevice, rowItemUnitListDetailContent.idChannel, modelData.tagID)
                }
            }

            Rectangle {
                id: iconAddTempChannel
                objectName: "iconAddTempChannel"
                width: 1
                height: flChannelTag.height
                color: "transparent"
                onXChanged: itemColumnTags.placeButtons()
            }
        }

        DLDeviceListMoreButton {
            id: tagExtendBtnChannel
            objectName: "tagExtendBtnChannel"
            z: 1
            anchors.verticalCenter: parent.verticalCenter
            x: iconAddChannelTag.x - width
            visible: false
            areaObjectName: "maTagExtendChannel"
            onMoreClicked: {
                isAutoMatching = false
                isFocusTextInput = false
                loaderMenuTagsExtendChannel.active = true
            }
        }

        Loader {
            id: loaderMenuTagsExtendChannel
            objectName: "loaderMenuTagsExtendChannel"
            active: false
            // An Item around the menu: a Loader makes items only.
            sourceComponent: DLDeviceListMoreTagsMenu {
                tags: modelData.tags
                lastShownIndex: itemColumnTags.lastIndexOfTagShow
                cell: itemColumnTags
                moreButton: tagExtendBtnChannel
                menuY: tagExtendBtnChannel.y + 5
                menuObjectName: "menuTagsExtendChannel"
                listObjectName: "lvTagListExtendPopupChannel"
                lineObjectNamePrefix: "lineTagExtendChannel_"
                removeAreaObjectName: "maRemoveExtendChannelTag"
                onClosed: loaderMenuTagsExtendChannel.active = false
                onLineClicked: {
                    isAutoMatching = false
                    isFocusTextInput = false
                    loaderMenuTagsExtendChannel.active = false
                }
                onRemoveClicked: removeChannelTag(device.idDevice, rowItemUnitListDetailContent.idChannel, tagID)
            }
        }

        Rectangle {
            id: iconAddChannelTag
            objectName: "iconAddChannelTag"
            z: 1
            width: parent.height
            height: parent.height
            y: 0
            x: itemColumnTags.addButtonAtEnd ? itemColumnTags.width - width - flChannelTag.spacing
                                             : iconAddTempChannel.x
            color: "transparent"
            enabled: !isLimitMode
            opacity: isLimitMode ? 0.3 : 1.0

            DLAddTagButton {
                id: imgIconAddChannelTag
                areaObjectName: "maIconAddChannelTag"
                areaEnabled: !isDlMsgShowing
                onClicked: {
                    isAutoMatching = false
                    isFocusTextInput = false
                    selectAlone(deviceMain.deviceIDOfChannel)
                    loaderMenuAddChannelTags.active = true
                }
            }
        }

        Loader {
            id: loaderMenuAddChannelTags
            objectName: "loaderMenuAddChannelTags"
            active: false
            // An Item around the menu: a Loader makes items only.
            sourceComponent: Item {
            property alias menu: menuAddChannelTags
            Popup {
                id: menuAddChannelTags
                objectName: "menuAddChannelTags"
                parent: itemColumnTags
                x: iconAddChannelTag.x - 320 * KitTheme.widthScale + 30
                y: iconAddChannelTag.height
                padding: 0
                visible: true
                background: Item {}
                onClosed: loaderMenuAddChannelTags.active = false
                contentItem: Rectangle {
                    id: recTagListPopupChannel
                    implicitWidth: lvTagListPopupChannel.width
                    implicitHeight: lvTagListPopupChannel.height + 10 * KitTheme.heightScale
                    color: KitTheme.entryColor
                    radius: 5 * KitTheme.widthScale
                    clip: true

                    ListView {
                        id: lvTagListPopupChannel
                        objectName: "lvTagListPopupChannel"
                        y: 5 * KitTheme.heightScale
                        width: 320 * KitTheme.widthScale
                        height: 100 * KitTheme.heightScale
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: appController.getTagListWithoutBackup()

                        delegate: Rectangle {
                            id: lineAddChannelTag
                            objectName: "lineAddChannelTag_" + modelData.tagID
                            width: lvTagListPopupChannel.width
                            height: 20 * KitTheme.heightScale
                            color: KitTheme.entryColor

                            MouseArea {
                                objectName: "maAddChannelTagLine"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: !isDlMsgShowing
                                onEntered: lineAddChannelTag.color = KitTheme.listHoverColor
                                onExited: lineAddChannelTag.color = KitTheme.entryColor
                                onClicked: {
                                    var unitId = device.idDevice
                                    var channelId = rowItemUnitListDetailContent.idChannel
                                    var tagID = modelData.tagID
                                    var shown = rpTagOfChannelList.count
                                    loaderMenuAddChannelTags.active = false
                                    addChannelTag(unitId, channelId, tagID, shown)
                                }
                            }

                            Rectangle {
                                id: btnTagItem02
                                x: 5 * KitTheme.widthScale
                                height: 18 * KitTheme.heightScale
                                anchors.verticalCenter: parent.verticalCenter
                                width: colorItem02.width + txtTagItem02.width + 20 * KitTheme.widthScale
                                radius: 2 * KitTheme.widthScale
                                color: modelData.tagColor

                                Rectangle {
                                    id: colorItem02
                                    x: btnTagItem02.radius
                                    width: btnTagItem02.height - btnTagItem02.radius
                                    height: parent.height
                                    color: modelData.tagColor
                                }
                                Rectangle {
                                    x: colorItem02.width
                                    width: parent.width - colorItem02.width
                                    height: parent.height
                                    radius: btnTagItem02.radius
                                    color: KitTheme.entryColor
                                }
                                Text {
                                    id: txtTagItem02
                                    x: colorItem02.x + colorItem02.width + 5 * KitTheme.widthScale
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: KitTheme.normalFontSize * 1.2
                                    text: modelData.tagName
                                }
                            }
                        }
                    }

                    CustomScrollbar {
                        flickable: lvTagListPopupChannel
                        handleSize: 10 * KitTheme.widthScale
                        colorBackScrollBar: KitTheme.entryColor
                    }
                }

                Connections {
                    target: rowItemUnitListDetailContent.listFlickable
                    function onMovementStarted() {
                        if (menuAddChannelTags.visible)
                            menuAddChannelTags.close()
                    }
                    function onDraggingChanged() {
                        if (rowItemUnitListDetailContent.listFlickable.dragging && menuAddChannelTags.visible)
                            menuAddChannelTags.close()
                    }
                }
            }
            }
        }
    }
}
