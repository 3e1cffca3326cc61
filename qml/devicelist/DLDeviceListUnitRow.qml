import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// One unit of the Device List tab, created when its row comes near the view:
// the unit's own cells (fold toggle, identify, status, model, ID, address,
// multipoint, tags), drag and drop, and its channel rows below. It reads the
// unit delegate, its category and the tab by bare name; the tab's Flickable
// is given to it (listFlickable).
Rectangle {
    id: deviceMain
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    // The device list's Flickable (the tab's flkdeviceList), passed down by the
    // category: while it moves the row takes no hover, and its drags close the
    // row's menus.
    property Flickable listFlickable: null
    objectName: "deviceMain_" + modelData.id
    property var delegateMainWindow: mfBaseScreen
    property int itemIndex: index
    property bool listViewMoving: lvDeviceList.isMoving
    property var itemChannels: modelData.channelsList
    property var deviceIDOfChannel: modelData.id
    property int tempSelectDeviceIndex: settingQML.selectingDeviceIndex
    property bool matchingStatus: modelData.matchedStatus
    property var itemGroupChannel: modelData.groupChannelItem
    property string macAddress: modelData.macAddress
    property bool subDevicePowerStatus: modelData.devicePowerStatus
    property bool subRemoteNotification: modelData.remoteNotification
    property bool isSimple: modelData.isSimple
    // The Device Setting menu while it is open.
    property var openMenu: null
    readonly property color textColor: rowTextColor(matchingStatus, subDevicePowerStatus,
                                                    subRemoteNotification)

    color: unitBackgroundColor
    clip: false
    z: 0

    // What the drop handling reads and changes on the row.
    function dropFacts() {
        return { unitId: modelData.id, categoryName: categoryItem.categoryName,
                 unlinked: String(imgItemMatchedStatus.source) === settingQML.pictureUnplug,
                 mac: String(deviceMain.macAddress).trim(),
                 modelBand: textItemColumnModelBand.text.trim(),
                 ip: textItemColumnIPAddress.text.trim(), idText: textItemColumnID.text.trim() }
    }
    function dropList() { return lvDeviceList }
    function dropSection() { return categoryItem }
    function showDropHighlight(shown) { recHighlightDeviceMain.visible = shown }
    function showPreview(shown) { deviceMainParentRec.previewShown = shown }
    function previewVisible() { return deviceMainParentRec.previewShown }
    function raiseMainWindow() {
        delegateMainWindow.raise()
        delegateMainWindow.requestActivate()
    }

    // The Unlink menu while it is open.
    property var unlinkMenu: null

    function openUnlinkMenu(x, y) {
        unlinkMenu = cpnRecUnmatch.createObject(recItemColumnStatusIcon, { x: x, y: y })
        unlinkMenu.open()
    }

    // A right click at (x, y) of the row: the selection, then
    // the Device Setting menu there when the units allow it.
    function rightClicked(x, y) {
        var menu = cpnMenuDeviceSetting.createObject(deviceMain, { x: x, y: y })
        if (rowRightClick(modelData.id)) {
            openMenu = menu
            menu.open()
        } else {
            menu.destroy()
        }
    }
    // A drag preview lies over the device line and never changes the height:
    // rows do not move under the pointer while a found device is carried.
    height: device.height + (isSimple ? 0 : channel.height)

    MouseArea {
        id: mouseAreaDeviceMain
        objectName: "mouseAreaDeviceMain"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        enabled: !isDlMsgShowing
        hoverEnabled: !deviceMain.listFlickable.moving && !deviceMain.listFlickable.flicking
        onClicked: {
            forceActiveFocus()
            if (mouse.button === Qt.RightButton) {
                deviceMain.rightClicked(mouse.x, mouse.y)
            } else {
                rowLeftClick(modelData.id, index, mouse.modifiers)
            }
        }
        onEntered: rowHint(deviceMain.subRemoteNotification, deviceMain.matchingStatus,
                           deviceMain.subDevicePowerStatus)
        onExited: settingQML.setNaviddefault()
    }

    Component {
        id: cpnMenuDeviceSetting

        Menu {
            id: menuDeviceSetting
            objectName: "menuDeviceSetting"
            width: btnDeviceSettingPopup.width + 10 * KitTheme.widthScale
            height: baseSmallRowHeight
            onClosed: {
                if (deviceMain.openMenu === menuDeviceSetting)
                    deviceMain.openMenu = null
                destroy()
            }
            background: Rectangle {
                color: "transparent"
                radius: 3 * KitTheme.widthScale
            }

            padding: 0

            MenuItem {
                height: baseSmallRowHeight
                padding: 0
                background: null
                contentItem: KitMenuEntry {
                    id: btnDeviceSettingPopup
                    objectName: "btnDeviceSettingPopup"
                    height: baseSmallRowHeight
                    leftPadding: 10 * KitTheme.widthScale
                    rightPadding: 10 * KitTheme.widthScale
                    text: subDeviceSetting
                    enabled: !isLimitMode && !isDlMsgShowing
                    hoverEnabled: enabled
                    onClicked: {
                        menuDeviceSetting.close()
                        openDeviceSetting()
                    }
                }
            }

            Connections {
                target: deviceMain.listFlickable
                function onMovementStarted() {
                    if (menuDeviceSetting.visible)
                        menuDeviceSetting.close()
                }
                function onDraggingChanged() {
                    if (deviceMain.listFlickable.dragging && menuDeviceSetting.visible)
                        menuDeviceSetting.close()
                }
            }
        }
    }

    Component {
        id: cpnRecUnmatch

        Menu {
            id: recUnmatch
            objectName: "recUnmatch"
            width: 75 * KitTheme.widthScale
            height: baseSmallRowHeight
            padding: 0
            onClosed: {
                if (deviceMain.unlinkMenu === recUnmatch)
                    deviceMain.unlinkMenu = null
                destroy()
            }
            background: Rectangle {
                color: KitTheme.entryColor
                radius: 3 * KitTheme.widthScale
            }

            MenuItem {
                height: baseSmallRowHeight
                padding: 0
                background: null
                contentItem: KitMenuEntry {
                    id: btnUnMatchPopup
                    objectName: "btnUnMatchPopup"
                    width: 75 * KitTheme.widthScale
                    height: baseSmallRowHeight
                    text: subUnMatch
                    enabled: !isDlMsgShowing
                    hoverColor: KitTheme.entryColor
                    onClicked: {
                        forceActiveFocus()
                        var unitId = device.idDevice
                        recUnmatch.close()
                        unlinkUnit(unitId)
                    }
                }
            }

            Connections {
                target: deviceMain.listFlickable
                function onMovementStarted() {
                    if (recUnmatch.visible)
                        recUnmatch.close()
                }
                function onDraggingChanged() {
                    if (deviceMain.listFlickable.dragging && recUnmatch.visible)
                        recUnmatch.close()
                }
            }
        }
    }

    Component {
        id: cpnUserActualSetting

        Popup {
            id: menuUserActualSetting
            objectName: "menuUserActualSetting"
            // Read when the menu opens: the pair it links.
            readonly property int receiveId: lvDeviceList.idDeviceDragReceive
            readonly property int dragId: lvDeviceList.idDeviceDrag
            readonly property bool charger: categoryItem.categoryName === settingQML.category_battery_charger
            // A question of an automatic match answers for every unit that
            // waits for a choice (more are found while it is open): it names
            // them, and offers what fits any of them.
            readonly property bool autoMatch: isAutoMatching
            property var answersFor: []
            readonly property bool forReceiver: !charger || answersFor.some(function (unit) {
                return unit.deviceType !== settingQML.category_battery_charger
            })
            // The question stands whole in the window, whatever the count of
            // units it answers for: its choices and Cancel always show, the
            // units scroll in a list of the room left.
            readonly property real windowMargin: 5 * KitTheme.heightScale
            margins: windowMargin
            readonly property real roomWidth: Math.max(0, deviceMain.Window.width - 2 * windowMargin)
            readonly property real roomHeight: Math.max(0, deviceMain.Window.height - 2 * windowMargin)
            readonly property real unitsGap: 8 * KitTheme.heightScale
            readonly property real unitListRoom: Math.max(3 * unitsFont.height,
                                                          roomHeight - choicesHeight - linkCancel.height - unitsGap
                                                          - unitsHeading.height)
            readonly property real unitsHeight: matchedUnits.visible ? matchedUnits.height + unitsGap : 0
            function unitText(unit) {
                return modelBandText(unit.modelName, unit.bandName, unit.deviceType) + "  " + unit.ipAddress
            }
            readonly property real unitTextsWidth: {
                var widest = 0
                for (var i = 0; i < answersFor.length; ++i)
                    widest = Math.max(widest, unitsFont.advanceWidth(unitText(answersFor[i])))
                return widest
            }
            FontMetrics {
                id: unitsFont
                font.pixelSize: KitTheme.normalFontSize
            }
            function readAnswersFor() {
                answersFor = autoMatch ? appController.autoMatchUnits() : []
            }
            onAutoMatchChanged: readAnswersFor()
            Component.onCompleted: readAnswersFor()
            // Wider than its place when a choice's text needs it (a longer
            // language): the text keeps the margin the ring has at the left.
            readonly property real choicesWidth: Math.max(control.implicitWidth, control01.implicitWidth,
                                                          control02.visible ? control02.implicitWidth : 0)
            readonly property real sideMargin: control.leftPadding
            readonly property real unitsWidth: matchedUnits.visible ? matchedUnits.x + matchedUnits.implicitWidth : 0
            x: 120
            y: 0
            width: Math.min(roomWidth, Math.max(userActualSetting.width, choicesWidth + sideMargin,
                                                unitsWidth + sideMargin))
            // On a charger's row answering for receivers too, as high as a
            // receiver's: it holds the third choice.
            readonly property real choicesHeight: charger && forReceiver ? 120 * KitTheme.heightScale : userActualSetting.height
            height: choicesHeight + unitsHeight + linkCancel.height
            padding: 0
            modal: true
            focus: true
            // Left by Escape or Cancel, it links nothing. A press beside it
            // leaves it standing: a stray click must not drop the link of
            // every unit it answers for.
            closePolicy: Popup.CloseOnEscape
            background: Rectangle {
                color: KitTheme.entryColor
                radius: 5 * KitTheme.widthScale
            }
            onVisibleChanged: {
                // Closed as the list that made its row goes (a project opened
                // under it), the row's and the Device List's names are gone
                // already, and with them what held the question: the main
                // window is reached directly.
                var screen = SharedContext.mainWindow
                screen.lockUnmatchedDetected = !visible
                if (!visible) {
                    if (typeof tempMenuUserActualSetting !== "undefined")
                        tempMenuUserActualSetting = null
                    if (screen.linkQuestion === contentItem)
                        screen.linkQuestion = null
                }
            }
            // Shown whole: Unsynced Devices moves beside it.
            onOpened: {
                mfBaseScreen.linkQuestion = contentItem
                mfBaseScreen.keepUnsyncedBesideLinkQuestion()
            }
            onClosed: {
                idSelecting = -1
                isAutoMatching = false
                mfBaseScreen.isDropMatchUnit = false
            }

            function choose(choice) {
                chooseLinkSetting(choice, menuUserActualSetting, modelData.id, receiveId, dragId)
            }

            Connections {
                target: appController
                function onAutoMatchListChanged() {
                    menuUserActualSetting.readAnswersFor()
                }
            }

            contentItem: Rectangle {
                objectName: "linkMenuContent"
                color: "transparent"
                enabled: !windowMessage.visible

                Rectangle {
                    id: titleAS
                    width: parent.width
                    height: 30 * KitTheme.heightScale
                    color: "transparent"
                    Image {
                        id: imgIconAS
                        x: 10 * KitTheme.widthScale
                        width: 15 * KitTheme.heightScale
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/resource/Base_Setting.png"
                    }
                    Text {
                        x: imgIconAS.x + imgIconAS.width + 5 * KitTheme.widthScale
                        anchors.verticalCenter: parent.verticalCenter
                        color: KitTheme.listTextColor
                        font.pixelSize: KitTheme.normalFontSize
                        text: qsTr("Retain Settings Of :")
                    }
                }

                Rectangle {
                    id: separatorAS
                    y: titleAS.height
                    width: parent.width
                    height: 1 * KitTheme.heightScale
                    color: KitTheme.lightFrameColor
                }

                Item {
                    id: matchedUnits
                    objectName: "linkMenuUnits"
                    x: imgIconAS.x
                    y: separatorAS.y + separatorAS.height + 4 * KitTheme.heightScale
                    width: parent.width - x
                    height: unitsHeading.height + unitList.height
                    implicitWidth: Math.max(unitsHeading.implicitWidth,
                                            unitList.leftMargin + menuUserActualSetting.unitTextsWidth
                                            + unitScroll.width)
                    visible: menuUserActualSetting.answersFor.length > 0
                    Text {
                        id: unitsHeading
                        color: KitTheme.listTextColor
                        font.pixelSize: KitTheme.normalFontSize
                        text: qsTr("The choice applies to these %n unit(s); Cancel leaves them unlinked:", "",
                                   menuUserActualSetting.answersFor.length)
                    }
                    ListView {
                        id: unitList
                        objectName: "linkMenuUnitList"
                        y: unitsHeading.height
                        width: parent.width
                        height: Math.min(contentHeight, menuUserActualSetting.unitListRoom)
                        readonly property real leftMargin: 10 * KitTheme.widthScale
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: menuUserActualSetting.answersFor
                        ScrollBar.vertical: ScrollBar {
                            id: unitScroll
                            policy: unitList.contentHeight > unitList.height + 0.5 ? ScrollBar.AlwaysOn
                                                                                 : ScrollBar.AlwaysOff
                        }
                        delegate: Text {
                            objectName: "linkMenuUnit"
                            width: unitList.width - unitScroll.width
                            leftPadding: unitList.leftMargin
                            elide: Text.ElideRight
                            color: KitTheme.listTextColor
                            font.pixelSize: KitTheme.normalFontSize
                            text: menuUserActualSetting.unitText(modelData)
                        }
                    }
                }

                Column {
                    id: recRadio
                    y: separatorAS.y + 1 + menuUserActualSetting.unitsHeight
                    width: parent.width
                    height: parent.height - linkCancel.height - y - 11 * KitTheme.heightScale

                    ButtonGroup { id: linkChoices }

                    LinkChoice {
                        id: control
                        objectName: "control"
                        width: recRadio.width
                        ButtonGroup.group: linkChoices
                        text: subRbYes
                        onClicked: menuUserActualSetting.choose(0)
                    }
                    LinkChoice {
                        id: control01
                        objectName: "control01"
                        width: recRadio.width
                        ButtonGroup.group: linkChoices
                        text: subRbNo
                        checked: true
                        onClicked: menuUserActualSetting.choose(1)
                    }
                    LinkChoice {
                        id: control02
                        objectName: "control02"
                        width: recRadio.width
                        ButtonGroup.group: linkChoices
                        text: subRbYesFreq
                        visible: menuUserActualSetting.forReceiver
                        onClicked: menuUserActualSetting.choose(2)
                    }
                }

                KitMenuEntry {
                    id: linkCancel
                    objectName: "linkCancel"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 5 * KitTheme.heightScale
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * KitTheme.widthScale
                    height: baseSmallRowHeight
                    text: qsTr("Cancel")
                    enabled: mfBaseScreen.isShowModalWindow <= 0
                    onClicked: menuUserActualSetting.close()
                }
            }

            // A choice of the menu: a grey ring on the white menu, the
            // chosen row highlighted. A click chooses it (while no further
            // window stands above) and answers the menu.
            component LinkChoice: KitRadioButton {
                // The row is as high as its text.
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                fontSize: KitTheme.normalFontSize
                textColor: KitTheme.listTextColor
                ringSize: 16 * KitTheme.heightScale
                ringWidth: 1
                ringColor: KitTheme.listTextColor
                dotColor: KitTheme.listTextColor
                dotSize: 8 * KitTheme.heightScale
                ringPixelCentred: true
                // The choices line up after their rings, short or long.
                textAlignment: Text.AlignLeft
                checkedFillColor: KitTheme.menuHoverColor
                checkable: mfBaseScreen.isShowModalWindow <= 0
                onClicked: {
                    if (checkable)
                        checked = true
                }
            }
        }
    }

    Rectangle {
        id: userActualSetting
        objectName: "userActualSetting"
        x: 150 * KitTheme.widthScale
        y: 0
        z: 1
        width: (KitTheme.isMacOS ? 255 : 230) * KitTheme.widthScale
        height: (categoryItem.categoryName === settingQML.category_battery_charger ? 95 : 120) * KitTheme.heightScale
        color: "transparent"
        visible: idSelecting === modelData.id && mfBaseScreen.isDropMatchUnit
                 && categoryItem.categoryDrag === categoryItem.categoryName
        onVisibleChanged: openLinkMenu()
        // A row made while its question stands opens the menu once it is
        // made: it is made while the list decides which rows it wants, and
        // that decision reads the menu too.
        Component.onCompleted: {
            if (visible)
                Qt.callLater(openLinkMenu)
        }
        function openLinkMenu() {
            // A row the list let go of before its late call came is out of
            // the tab's scope: the row made in its place asks.
            if (typeof tempMenuUserActualSetting === "undefined")
                return
            if (visible && tempMenuUserActualSetting === null) {
                tempMenuUserActualSetting = cpnUserActualSetting.createObject(deviceMain)
                tempMenuUserActualSetting.open()
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !isDlMsgShowing
            onClicked: {
                isAutoMatching = false
                isFocusTextInput = false
                mfBaseScreen.isDropMatchUnit = true
            }
        }
    }

    DropArea {
        objectName: "rowDropArea"
        anchors.fill: parent
        keys: ["text/plain"]
        onEntered: rowDragEnter(deviceMain, drag.hasText ? drag.text : "")
        onPositionChanged: rowDragMove(deviceMain, drag.hasText ? drag.text : "")
        onExited: rowDragExit(deviceMain)
        onDropped: {
            if (rowDrop(deviceMain, drop.hasText ? drop.text : "", drop.proposedAction,
                        deviceMain.previewVisible()))
                drop.acceptProposedAction()
        }
    }

    Component.onDestruction: {
        if (tempMenuUserActualSetting !== null && idSelecting === modelData.id) {
            tempMenuUserActualSetting.close()
            tempMenuUserActualSetting = null
        }
    }

    Rectangle {
        id: recHighlightDeviceMain
        objectName: "recHighlightDeviceMain"
        z: 1
        anchors.fill: parent
        color: KitTheme.rowSelectionColor
        visible: false
    }

    Rectangle {
        id: recHighlightDeviceSettingDeviceMain
        objectName: "recHighlightDeviceSettingDeviceMain"
        z: 1
        anchors.fill: parent
        color: KitTheme.rowSelectionColor
        visible: settingQML.checkExistIn_ArrayID(settingQML.arrayDeviceIDDelete, modelData.id)
    }

    // The found device being carried over the row, as the unit a drop adds
    // here: over the row's device line, the line's own background below its
    // veil.
    Rectangle {
        id: devicePreview
        objectName: "devicePreview"
        z: 2
        // Read anew whenever the tab says the dragged unit changed.
        property var draggingDevice: {
            recContent.devicePreviewUpdate
            return appController.getDraggingUnit()
        }
        width: deviceMain.width
        height: baseRowHeight
        color: unitBackgroundColor
        visible: deviceMainParentRec.previewShown
        onVisibleChanged: {
            if (visible && draggingDevice)
                textItemColumnIDTemp.text = draggingDevice.deviceID
        }

        Rectangle {
            anchors.fill: parent
            color: KitTheme.roundButtonVeilColor
        }

        Row {
            anchors.fill: parent
            clip: true
            Item {
                objectName: "previewToggleCell"
                width: widthColumnToggle
                height: parent.height
                Image {
                    id: imgItemLedToogleTempInside
                    objectName: "imgItemLedToogleTempInside"
                    height: parent.height * 2 / 3
                    width: height
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/Close_Unit.png"
                }
            }
            Item {
                objectName: "previewIdentifyCell"
                // As wide as the rows' identify cell, so the cells after it
                // line up with the columns.
                width: widthColumnIdentify * 1.2
                height: parent.height
                Rectangle {
                    height: parent.height * 3 / 5
                    width: height
                    radius: height / 2
                    anchors.centerIn: parent
                    color: "transparent"
                    border.width: 2 * KitTheme.widthScale
                    border.color: KitTheme.frameColor
                    Rectangle {
                        width: parent.width - parent.border.width
                        height: parent.height - parent.border.width
                        radius: height / 2
                        x: parent.width / 2 - width / 2
                        y: parent.height / 2 - height / 2
                        color: "transparent"
                    }
                }
            }
            Item {
                width: widthColumnStatusIcon
                height: parent.height
                Image {
                    objectName: "imgItemMatchedStatusTempInside"
                    height: parent.height * 2 / 3
                    width: height
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * KitTheme.widthScale
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/resource/UnPlugIcon.png"
                }
            }
            Text {
                objectName: "textPreviewModelBand"
                width: widthColumnModelName
                height: parent.height
                leftPadding: 10 * KitTheme.widthScale
                verticalAlignment: Text.AlignVCenter
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: devicePreview.draggingDevice ? devicePreview.draggingDevice.modelName + "("
                                                     + devicePreview.draggingDevice.bandName + ")" : ""
            }
            KitLabel {
                id: textItemColumnIDTemp
                objectName: "textItemColumnIDTemp"
                width: widthColumnId
                height: parent.height
                leftPadding: 10 * KitTheme.widthScale
                font.pixelSize: KitTheme.normalFontSize * 1.2
            }
            KitLabel {
                objectName: "textPreviewIPAddress"
                width: widthColumnIPAddress
                height: parent.height
                leftPadding: 10 * KitTheme.widthScale
                font.pixelSize: KitTheme.normalFontSize * 1.2
                text: devicePreview.draggingDevice && devicePreview.draggingDevice.ipAddress !== undefined
                      ? devicePreview.draggingDevice.ipAddress : ""
            }
        }
    }

    Column {
        z: 0
        width: deviceMain.width

        Row {
            id: device
            objectName: "device"
            property int idDevice: modelData.id
            property string strCurModelName: modelData.modelName
            property string strCurBandName: modelData.bandName
            property bool notificationRemote: modelData.remoteNotification
            width: parent.width
            height: baseRowHeight
            clip: true

            Rectangle {
                id: recItemColumnToggle
                objectName: "recItemColumnToggle"
                property bool isCloseToggle: deviceMain.isSimple
                width: widthColumnToggle
                height: parent.height
                color: unitBackgroundColor

                KitPictureButton {
                    id: imgItemToggleControl
                    objectName: "imgItemToggleControl"
                    accessibleName: qsTranslate("KitControls", "Show or hide")
                    height: parent.height * 2 / 3
                    width: height
                    x: 10 * KitTheme.widthScale
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: modelData.isSimple ? "qrc:/resource/Close_Unit.png"
                                               : "qrc:/resource/Open_Unit.png"
                    areaObjectName: "maToggle"
                    areaEnabled: !isDlMsgShowing
                    onClicked: {
                        forceActiveFocus()
                        toggleUnit(modelData)
                    }
                }
            }

            Rectangle {
                id: recItemColumnIdentify
                objectName: "recItemColumnIdentify"
                width: widthColumnIdentify * 1.2
                height: parent.height
                color: unitBackgroundColor
                enabled: !isLimitMode

                Rectangle {
                    id: recIdentifyRing
                    objectName: "recIdentifyRing"
                    height: parent.height * 3 / 5
                    width: height
                    anchors.centerIn: parent
                    radius: height / 2
                    color: "transparent"
                    border.width: 2 * KitTheme.widthScale
                    border.color: isLimitMode ? KitTheme.disabledColor : KitTheme.frameColor

                    Rectangle {
                        id: recIdentifyDot
                        objectName: "recIdentifyDot"
                        width: parent.width - parent.border.width
                        height: parent.height - parent.border.width
                        anchors.centerIn: parent
                        radius: height / 2
                        color: modelData.ledSignal ? KitTheme.ledColor : "transparent"
                    }

                    MouseArea {
                        objectName: "maIdentify"
                        anchors.fill: parent
                        enabled: !isDlMsgShowing
                        hoverEnabled: !deviceMain.listFlickable.moving && !deviceMain.listFlickable.flicking
                        onEntered: settingQML.setNaviWindow(settingQML.naviIdentifyEng)
                        onExited: settingQML.setNaviddefault()
                        onClicked: {
                            identifyUnit(modelData)
                            forceActiveFocus()
                        }
                    }
                }
            }

            Rectangle {
                id: recItemColumnStatusIcon
                objectName: "recItemColumnStatusIcon"
                width: widthColumnStatusIcon
                height: parent.height
                color: unitBackgroundColor

                Image {
                    id: imgItemMatchedStatus
                    objectName: "imgItemMatchedStatus"
                    height: parent.height * 2 / 3
                    width: height
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * KitTheme.widthScale
                    fillMode: Image.PreserveAspectFit
                    source: modelData.matchedStatus ? settingQML.picturePlug
                                                    : settingQML.pictureUnplug
                }

                MouseArea {
                    objectName: "maStatus"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    propagateComposedEvents: true
                    hoverEnabled: !deviceMain.listFlickable.moving && !deviceMain.listFlickable.flicking
                    onEntered: settingQML.setNaviWindow(settingQML.naviStatusEng)
                    onExited: settingQML.setNaviddefault()
                    onClicked: {
                        isFocusTextInput = false
                        if (mouse.button === Qt.RightButton && modelData.matchedStatus) {
                            deviceMain.openUnlinkMenu(mouse.x, mouse.y)
                            mouse.accepted = true
                        } else {
                            mouse.accepted = false
                        }
                    }
                }
            }

            Rectangle {
                id: recItemColumnModelName
                objectName: "recItemColumnModelName"
                width: widthColumnModelName
                height: parent.height
                color: unitBackgroundColor

                Text {
                    id: textItemColumnModelBand
                    objectName: "textItemColumnModelBand"
                    x: 10 * KitTheme.widthScale
                    width: widthColumnModelName
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: KitTheme.normalFontSize * 1.2
                    color: deviceMain.textColor
                    text: modelBandText(modelData.modelName, modelData.bandName,
                                        categoryItem.categoryName)
                }
            }

            Rectangle {
                id: recItemColumnID
                objectName: "recItemColumnID"
                width: widthColumnId
                height: parent.height
                color: unitBackgroundColor

                TextInput {
                    id: textItemColumnID
                    objectName: "textItemColumnID"
                    x: 10 * KitTheme.widthScale
                    width: parent.width - x
                    height: parent.height
                    enabled: false
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: KitTheme.normalFontSize * 1.2
                    color: deviceMain.textColor
                    text: modelData.deviceID
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: !deviceMain.listFlickable.moving && !deviceMain.listFlickable.flicking
                    onEntered: settingQML.setNaviWindow(settingQML.naviIDEng)
                    onExited: settingQML.setNaviddefault()
                }
            }

            Rectangle {
                id: recItemColumnIPAddress
                objectName: "recItemColumnIPAddress"
                width: widthColumnIPAddress
                height: parent.height
                color: unitBackgroundColor

                Text {
                    id: textItemColumnIPAddress
                    objectName: "textItemColumnIPAddress"
                    x: 10 * KitTheme.widthScale
                    width: widthColumnIPAddress
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: KitTheme.normalFontSize * 1.2
                    color: deviceMain.textColor
                    text: modelData.ipAddress
                }
            }

            Rectangle {
                id: recItemColumnMultiPointDV
                objectName: "recItemColumnMultiPointDV"
                width: widthColumnMultipointDV
                height: parent.height
                color: unitBackgroundColor
                visible: settingQML.isMultiPointEnable
            }

            Rectangle {
                id: recItemColumnTag
                objectName: "recItemColumnTag"
                property int lastIndexOfTagShow: 0
                // The chips take more than the first line: the add button
                // goes to the end of the cell.
                property bool addButtonAtEnd: false
                width: headerColumnTag.width
                height: parent.height
                color: unitBackgroundColor

                // The last chip on the first line, and the add and
                // dots buttons after the chips that fit.
                function placeButtons() {
                    var last = -1
                    for (var i = 0; i < rpTagOfDeviceList.count; ++i) {
                        var chip = rpTagOfDeviceList.itemAt(i)
                        if (chip && chip.y === 0)
                            last = i
                    }
                    if (rpTagOfDeviceList.count > 0)
                        lastIndexOfTagShow = last
                    addButtonAtEnd = iconAddTemp.y > 0
                    tagExtendBtn.visible = addButtonAtEnd && lastIndexOfTagShow + 1 < rpTagOfDeviceList.count
                }

                onWidthChanged: placeButtons()

                Flow {
                    id: flowItemTags
                    objectName: "flowItemTags"
                    width: parent.width - tagExtendBtn.width - iconAdd.width
                    height: parent.height
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10 * KitTheme.widthScale
                    clip: true
                    onPositioningComplete: recItemColumnTag.placeButtons()

                    Repeater {
                        id: rpTagOfDeviceList
                        objectName: "rpTagOfDeviceList"
                        model: modelData.tags

                        delegate: KitTagChip {
                            objectName: "recUnitTagItem_" + modelData.tagID
                            height: flowItemTags.height
                            tagName: modelData.tagName
                            tagColor: modelData.tagColor
                            textObjectName: "txtTagTextUnit"
                            chipObjectName: "btnUnitTagItem"
                            colourObjectName: "colorItemUnit"
                            areaObjectName: "maUnitTag"
                            removeImageObjectName: "imgDeleteDeviceTags"
                            removeAreaObjectName: "maRemoveUnitTag"
                            removable: true
                            removeEnabled: !isLimitMode && !isDlMsgShowing
                            hoverAllowed: !deviceMain.listFlickable.moving && !deviceMain.listFlickable.flicking
                            onRemoveClicked: removeUnitTag(device.idDevice, modelData.tagID)
                        }
                    }

                    Rectangle {
                        id: iconAddTemp
                        objectName: "iconAddTemp"
                        width: 1
                        height: flowItemTags.height
                        color: "transparent"
                        onXChanged: recItemColumnTag.placeButtons()
                    }
                }

                DLDeviceListMoreButton {
                    id: tagExtendBtn
                    objectName: "tagExtendBtn"
                    z: 1
                    anchors.verticalCenter: parent.verticalCenter
                    x: iconAdd.x - width
                    visible: false
                    areaObjectName: "maTagExtend"
                    onMoreClicked: {
                        isAutoMatching = false
                        isFocusTextInput = false
                        loaderMenuTagsExtend.active = true
                    }
                }

                Loader {
                    id: loaderMenuTagsExtend
                    objectName: "loaderMenuTagsExtend"
                    active: false
                    // An Item around the menu: a Loader makes items only.
                    sourceComponent: DLDeviceListMoreTagsMenu {
                        tags: modelData.tags
                        lastShownIndex: recItemColumnTag.lastIndexOfTagShow
                        cell: recItemColumnTag
                        moreButton: tagExtendBtn
                        menuY: tagExtendBtn.height + 10
                        menuObjectName: "menuTagsExtend"
                        listObjectName: "lvTagListExtendPopup"
                        lineObjectNamePrefix: "lineTagExtend_"
                        removeAreaObjectName: "maRemoveExtendTag"
                        onClosed: loaderMenuTagsExtend.active = false
                        onLineClicked: {
                            isAutoMatching = false
                            isFocusTextInput = false
                            loaderMenuTagsExtend.active = false
                        }
                        onRemoveClicked: removeUnitTag(device.idDevice, tagID)
                    }
                }

                Rectangle {
                    id: iconAdd
                    objectName: "iconAdd"
                    z: 1
                    width: parent.height
                    height: parent.height
                    y: 0
                    x: recItemColumnTag.addButtonAtEnd ? recItemColumnTag.width - width - flowItemTags.spacing
                                                       : iconAddTemp.x
                    color: "transparent"
                    enabled: !isLimitMode
                    opacity: isLimitMode ? 0.3 : 1.0

                    DLAddTagButton {
                        id: imgIconAdd
                        areaObjectName: "maIconAdd"
                        areaEnabled: !isDlMsgShowing
                        onClicked: {
                            isAutoMatching = false
                            isFocusTextInput = false
                            selectAlone(deviceMain.deviceIDOfChannel)
                            loaderMenuAddTags.active = true
                        }
                    }
                }

                Loader {
                    id: loaderMenuAddTags
                    objectName: "loaderMenuAddTags"
                    active: false
                    // An Item around the menu: a Loader makes items only.
                    sourceComponent: Item {
                    property alias menu: menuAddTags
                    Popup {
                        id: menuAddTags
                        objectName: "menuAddTags"
                        parent: recItemColumnTag
                        x: iconAdd.x - 310 * KitTheme.widthScale + 30
                        y: iconAdd.height
                        padding: 0
                        visible: true
                        background: Item {}
                        onClosed: loaderMenuAddTags.active = false
                        contentItem: Rectangle {
                            id: recTagListPopup
                            implicitWidth: lvTagListPopup.width
                            implicitHeight: lvTagListPopup.height + 10 * KitTheme.heightScale
                            color: KitTheme.entryColor
                            radius: 5 * KitTheme.widthScale
                            clip: true

                            ListView {
                                id: lvTagListPopup
                                objectName: "lvTagListPopup"
                                y: 5 * KitTheme.heightScale
                                width: 310 * KitTheme.widthScale
                                height: 100 * KitTheme.heightScale
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                model: appController.getTagListWithoutBackup()

                                delegate: Rectangle {
                                    id: lineAddTag
                                    objectName: "lineAddTag_" + modelData.tagID
                                    width: lvTagListPopup.width
                                    height: 20 * KitTheme.heightScale
                                    color: KitTheme.entryColor

                                    MouseArea {
                                        objectName: "maAddTagLine"
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        enabled: !isDlMsgShowing
                                        onEntered: lineAddTag.color = KitTheme.listHoverColor
                                        onExited: lineAddTag.color = KitTheme.entryColor
                                        onClicked: {
                                            var unitId = device.idDevice
                                            var tagID = modelData.tagID
                                            var shown = rpTagOfDeviceList.count
                                            loaderMenuAddTags.active = false
                                            addUnitTag(unitId, tagID, shown)
                                        }
                                    }

                                    Rectangle {
                                        id: btnTagItem00
                                        x: 5 * KitTheme.widthScale
                                        height: 18 * KitTheme.heightScale
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: colorItem00.width + txtTagItem00.width + 20 * KitTheme.widthScale
                                        radius: 2 * KitTheme.widthScale
                                        color: modelData.tagColor

                                        Rectangle {
                                            id: colorItem00
                                            x: btnTagItem00.radius
                                            width: btnTagItem00.height - btnTagItem00.radius
                                            height: parent.height
                                            color: modelData.tagColor
                                        }
                                        Rectangle {
                                            x: colorItem00.width
                                            width: parent.width - colorItem00.width
                                            height: parent.height
                                            radius: btnTagItem00.radius
                                            color: KitTheme.entryColor
                                        }
                                        Text {
                                            id: txtTagItem00
                                            x: colorItem00.x + colorItem00.width + 5 * KitTheme.widthScale
                                            height: parent.height
                                            verticalAlignment: Text.AlignVCenter
                                            font.pixelSize: KitTheme.normalFontSize * 1.2
                                            text: modelData.tagName
                                        }
                                    }
                                }
                            }

                            CustomScrollbar {
                                flickable: lvTagListPopup
                                handleSize: 10 * KitTheme.widthScale
                                colorBackScrollBar: KitTheme.entryColor
                            }
                        }

                        Connections {
                            target: deviceMain.listFlickable
                            function onMovementStarted() {
                                if (menuAddTags.visible)
                                    menuAddTags.close()
                            }
                            function onDraggingChanged() {
                                if (deviceMain.listFlickable.dragging && menuAddTags.visible)
                                    menuAddTags.close()
                            }
                        }
                    }
                    }
                }
            }
        }

        Rectangle {
            id: channel
            objectName: "channel"
            width: parent.width
            height: itemChannel.height
            color: unitDetailBackgroundColor
            visible: !deviceMain.isSimple

            Column {
                id: itemChannel
                objectName: "itemChannel"
                width: parent.width
                height: itemChannelHeader.height + itemChannelContend.height
                visible: !deviceMain.isSimple

                Row {
                    id: itemChannelHeader
                    objectName: "itemChannelHeader"
                    width: parent.width
                    height: baseSmallRowHeight
                    clip: true

                    function channelWidthChanged() {
                        reportWidthContentChannle(headerUnitDeviceSettingColumn.width + widthColumnRx
                                + widthColumnChannel + widthColumnFrequency + widthColumnGroupChannel
                                + headerUnitMultiPointColumn.width + widthColumnInclusionGroup
                                + headerUnitTagsColumn.width)
                    }

                    Rectangle {
                        id: headerUnitDeviceSettingColumn
                        objectName: "headerUnitDeviceSettingColumn"
                        width: widthColumnToggle + widthColumnIdentify + widthColumnStatusIcon
                        height: parent.height
                        color: "transparent"
                        Rectangle {
                            width: 1
                            height: parent.height / 2
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            color: KitTheme.legendColor
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitRxColumn
                        objectName: "headerUnitRxColumn"
                        text: isChargerRow(categoryItem.categoryName) ? qsTr("    No.") : subCH
                        width: widthColumnRx
                        minimumWidth: minWidthColumnRx
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        typeChannel: 0
                        buttonIndex: 0
                        idDevice: device.idDevice
                        onSortHeader: channelHeaderClicked(headerUnitRxColumn)
                        onSeperatorMoved: {
                            widthColumnRx = resizedWidth(widthColumnRx, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitChannelColumn
                        objectName: "headerUnitChannelColumn"
                        text: isChargerRow(categoryItem.categoryName) ? qsTr("      Name Label") : subChannelName
                        width: widthColumnChannel
                        minimumWidth: minWidthColumnChannel
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        typeChannel: 0
                        buttonIndex: 1
                        idDevice: device.idDevice
                        onSortHeader: channelHeaderClicked(headerUnitChannelColumn)
                        onSeperatorMoved: {
                            widthColumnChannel = resizedWidth(widthColumnChannel, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitFrequencyColumn
                        objectName: "headerUnitFrequencyColumn"
                        text: isChargerRow(categoryItem.categoryName) ? qsTr("    Number of Ports") : subFrequency
                        width: isChargerRow(categoryItem.categoryName) ? widthColumnChargerPorts : widthColumnFrequency
                        minimumWidth: minWidthColumnFrequency
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        typeChannel: 0
                        buttonIndex: 2
                        idDevice: device.idDevice
                        onSortHeader: channelHeaderClicked(headerUnitFrequencyColumn)
                        onSeperatorMoved: {
                            if (isChargerRow(categoryItem.categoryName))
                                return
                            widthColumnFrequency = resizedWidth(widthColumnFrequency, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                        // A charger's port count cannot be resized.
                        MouseArea {
                            objectName: "maChargerGripCover"
                            visible: isChargerRow(categoryItem.categoryName)
                            width: 5 * KitTheme.widthScale
                            height: parent.height
                            anchors.top: parent.top
                            anchors.right: parent.right
                            hoverEnabled: !(deviceMain.listFlickable.moving || deviceMain.listFlickable.flicking)
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitGroupChannelColumn
                        objectName: "headerUnitGroupChannelColumn"
                        text: subGroupChannel
                        width: widthColumnGroupChannel
                        minimumWidth: minWidthColumnGroupChannel
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        visible: !isChargerRow(categoryItem.categoryName)
                        onSortHeader: channelHeaderClicked(headerUnitGroupChannelColumn)
                        onSeperatorMoved: {
                            widthColumnGroupChannel = resizedWidth(widthColumnGroupChannel, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitMultiPointColumn
                        objectName: "headerUnitMultiPointColumn"
                        text: subMPName
                        width: settingQML.isMultiPointEnable === true ? widthColumnMultipoint : 0
                        minimumWidth: minWidthColumnMultipoint
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        typeChannel: 0
                        buttonIndex: 3
                        idDevice: device.idDevice
                        visible: !isChargerRow(categoryItem.categoryName) && settingQML.isMultiPointEnable
                        onSortHeader: channelHeaderClicked(headerUnitMultiPointColumn)
                        onSeperatorMoved: {
                            widthColumnGroup = resizedWidth(widthColumnGroup, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                        onVisibleChanged: itemChannelHeader.channelWidthChanged()
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: !(deviceMain.listFlickable.moving || deviceMain.listFlickable.flicking)
                            onEntered: settingQML.setNaviWindow(settingQML.naviMultiPointEng)
                            onExited: settingQML.setNaviddefault()
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitInclusionGroupColumn
                        objectName: "headerUnitInclusionGroupColumn"
                        text: subInclusionGroup
                        width: widthColumnInclusionGroup
                        minimumWidth: minWidthColumnInclusionGroup + 20 * KitTheme.widthScale
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        visible: !isChargerRow(categoryItem.categoryName)
                        onSeperatorMoved: {
                            widthColumnInclusionGroup = resizedWidth(widthColumnInclusionGroup, minimumWidth, movement)
                            itemChannelHeader.channelWidthChanged()
                        }
                        MouseArea {
                            anchors.left: parent.left
                            width: parent.width - 5 * KitTheme.widthScale
                            height: parent.height
                            hoverEnabled: !(deviceMain.listFlickable.moving || deviceMain.listFlickable.flicking)
                            onEntered: settingQML.setNaviWindow(settingQML.naviInclusionGroupEng)
                            onExited: settingQML.setNaviddefault()
                        }
                    }

                    CustomUnitListDetailHeader {
                        id: headerUnitTagsColumn
                        objectName: "headerUnitTagsColumn"
                        text: subTags
                        resizable: false
                        fontSizeHeader: KitTheme.normalFontSize * 1.2
                        indexFather: index
                        width: Math.max(widthColumnTag, deviceList.width - headerUnitDeviceSettingColumn.width
                                        - headerUnitInclusionGroupColumn.width - headerUnitMultiPointColumn.width
                                        - headerUnitGroupChannelColumn.width - headerUnitFrequencyColumn.width
                                        - headerUnitChannelColumn.width - headerUnitRxColumn.width)
                        minimumWidth: width
                        onWidthChanged: itemChannelHeader.channelWidthChanged()
                    }
                }

                ListView {
                    id: itemChannelContend
                    objectName: "itemChannelContend"
                    property int deviceIndex: index
                    property int numChannels: count
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    clip: true
                    model: deviceMain.itemChannels

                    delegate: DLDeviceListChannelRow {
                        listFlickable: deviceMain.listFlickable
                    }
                }
            }
        }
    }
}
