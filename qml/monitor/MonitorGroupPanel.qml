import QtQuick 2.15
import QtQuick.Controls 2.15

// A group panel of the monitor page view: the group's tiles in a grid, its
// name header (on top, or at the side of a lying page), its menus, and the
// mark of a selected group. Press, drag and click go to the view.
Rectangle {
    id: groupItem
    objectName: "groupItem" + modelData.id

    property var record: modelData
    property bool isSimple: modelData.isSimple
    property bool groupPinStatus: false
    property bool isShowIp: false
    property bool delegateGroupList: isDataGroupList
    readonly property bool hasHeader: channelItem.count > 1
    // Whether the panel reaches into the visible part of the page; the tiles
    // of a panel outside it are not drawn.
    readonly property bool inView: x < flickMonitorList.contentX + flickMonitorList.width
                                   && y < flickMonitorList.contentY + flickMonitorList.height
                                   && x + width > flickMonitorList.contentX
                                   && y + height > flickMonitorList.contentY
    // Whether it reaches into that part grown by half the part's size on
    // every side. The tiles of a panel farther away give up their panels
    // (nearly all of a tile; the tiles keep their sizes) and make them again
    // once the panel is in view: scrolling to and fro near the view makes
    // none anew.
    readonly property bool nearView: x < flickMonitorList.contentX + 1.5 * flickMonitorList.width
                                     && y < flickMonitorList.contentY + 1.5 * flickMonitorList.height
                                     && x + width > flickMonitorList.contentX - 0.5 * flickMonitorList.width
                                     && y + height > flickMonitorList.contentY - 0.5 * flickMonitorList.height
    property bool panelsBuilt: true
    onInViewChanged: {
        if (inView)
            panelsBuilt = true
    }
    onNearViewChanged: {
        if (!nearView)
            panelsBuilt = false
    }

    // Toggles the simple display of the whole group.
    function simplify() {
        console.debug("CustomMonitorWindow: simplify group " + modelData.id)
        modelData.isSimple = !modelData.isSimple
    }

    z: getLayer(modelData.id, groupPinStatus, isShowIp)
    width: (monitorDisplayDirection ? channel.width : groupColumn.width) + 2
    height: groupColumn.height
    radius: KitTheme.widthScale * 3

    // The panel shows a copy of its record, taken when it is made and again
    // at each refresh of the page's data; a change of the record shows at
    // the next refresh.
    function copyRecord() {
        x = modelData.xTmpPos
        y = modelData.yTmpPos
        visible = modelData.isVisible
        channelItem.model = modelData.channelList
        if (!nearView)
            panelsBuilt = false
        txtGroupName.text = modelData.groupName
        txtGroupNameHorizontal.text = modelData.groupName
        channel.columns = modelData.numCol
        channel.rows = modelData.numRow
        color = modelData.groupColor
    }

    // The group's menus (mnuGroup, mnuUnGroup, mnuSetting), made first when
    // `make` holds; null while none were made.
    function menus(make) {
        if (make)
            groupMenus.active = true
        return groupMenus.item
    }

    Component.onCompleted: copyRecord()
    onDelegateGroupListChanged: copyRecord()

    // A panel destroyed while pressed (a reload) never sees its
    // release: the page must not stay unscrollable.
    Component.onDestruction: {
        if (groupMouse.pressed)
            flickMonitorList.interactive = true
    }

    MouseArea {
        id: groupMouse
        objectName: "groupMouse"
        property var clickPos: Qt.point(0, 0)
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: groupPressed(groupItem, groupMouse, mouse)
        onPositionChanged: groupDragged(groupItem, groupMouse, mouse)
        onReleased: groupReleased(groupItem, groupMouse, mouse)
        onCanceled: groupReleased(groupItem, groupMouse, null)
        onClicked: {
            var shown = menus(mouse.button !== Qt.LeftButton)
            groupClicked(groupItem, mouse, shown ? shown.mnuGroup : null, shown ? shown.mnuUnGroup : null,
                         shown ? shown.mnuSetting : null)
        }
        onDoubleClicked: {
            console.debug("CustomMonitorWindow: double click on group " + modelData.id)
            if (mouse.button === Qt.LeftButton)
                modelData.isSimple = !modelData.isSimple
        }
    }

    Rectangle {
        id: groupColumn
        objectName: "groupColumn"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        color: "transparent"
        width: (groupItemHeaderHorizontal.visible ? groupItemHeaderHorizontal.width : 0) + channel.width
        height: (groupItemHeader.visible ? groupItemHeader.height : 0) + channel.height

        Rectangle {
            id: groupItemHeader
            objectName: "groupItemHeader"
            visible: groupItem.hasHeader && monitorDisplayDirection
            width: visible ? groupColumn.width : 0
            height: visible ? KitTheme.heightScale * 24 : 0
            color: "transparent"

            clip: true

            Text {
                id: txtGroupName
                objectName: "txtGroupName"
                width: channelItem.count === 2 ? parent.width - 30 * KitTheme.widthScale : parent.width
                height: parent.height
                padding: 2 * KitTheme.widthScale
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize * 1.2
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                clip: true
            }

            KitPictureButton {
                id: imgEditGroup
                objectName: "imgEditGroup"
                accessibleName: qsTranslate("KitControls", "Settings")
                visible: groupItem.hasHeader
                source: "qrc:/resource/MonitorConfig.png"
                fillMode: Image.PreserveAspectFit
                height: parent.height / 2
                width: height
                anchors.right: parent.right
                anchors.rightMargin: 10 * KitTheme.heightScale
                anchors.verticalCenter: parent.verticalCenter

                areaObjectName: "editGroupArea"
                onClicked: prepareEditGroup(modelData)
            }
        }

        Rectangle {
            id: groupItemHeaderHorizontal
            objectName: "groupItemHeaderHorizontal"
            visible: groupItem.hasHeader && !monitorDisplayDirection
            width: visible ? KitTheme.heightScale * 24 : 0
            height: visible ? groupColumn.height : 0
            color: "transparent"

            clip: true

            Text {
                id: txtGroupNameHorizontal
                objectName: "txtGroupNameHorizontal"
                readonly property bool twoTiles: channelItem.count === 2
                width: twoTiles ? parent.height - 30 * KitTheme.heightScale : parent.height
                height: parent.width
                x: twoTiles ? 30 - parent.height / 2 : parent.width / 2 - parent.height / 2
                y: twoTiles ? parent.height / 2 - parent.width / 4 : parent.height / 2 - parent.width / 2
                rotation: -90
                padding: 2 * KitTheme.widthScale
                color: baseTextColor
                font.pixelSize: KitTheme.normalFontSize * 1.2
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                clip: true
            }

            KitPictureButton {
                id: imgEditGroupHorizontal
                objectName: "imgEditGroupHorizontal"
                accessibleName: qsTranslate("KitControls", "Settings")
                visible: groupItem.hasHeader
                source: "qrc:/resource/MonitorConfig.png"
                fillMode: Image.PreserveAspectFit
                width: parent.width / 2
                height: width
                anchors.top: parent.top
                anchors.topMargin: 10 * KitTheme.heightScale
                anchors.horizontalCenter: parent.horizontalCenter

                areaObjectName: "editGroupHorizontalArea"
                onClicked: prepareEditGroup(modelData)
            }
        }

        // ---- Group menus ----
        // Made at the first click that may open one: a page holds many
        // panels, and few of them are ever asked for a menu.
        Loader {
            id: groupMenus
            objectName: "groupMenus"
            active: false
            sourceComponent: Item {
                property alias mnuGroup: mnuGroup
                property alias mnuUnGroup: mnuUnGroup
                property alias mnuSetting: mnuSetting

                MonitorGroupActionMenu {
                    id: mnuGroup
                    objectName: "mnuGroup"
                    entryObjectName: "btnGroupPopup"
                    entryText: mtGroupPopup
                    onChosen: {
                        prepareCreateGroup(false)
                        mnuGroup.visible = false
                    }
                }

                MonitorGroupActionMenu {
                    id: mnuUnGroup
                    objectName: "mnuUnGroup"
                    entryObjectName: "btnUnGroupPopup"
                    entryWidth: 85 * KitTheme.widthScale
                    entryText: mtUnGroupPopup
                    onChosen: {
                        mnuUnGroup.visible = false
                        ungroupGroup(modelData)
                    }
                }

                Menu {
                    id: mnuSetting
                    objectName: "mnuSetting"
                    x: 100
                    y: 100
                    width: 200 * KitTheme.widthScale
                    height: 2 * baseSmallRowHeight
                    padding: 0
                    background: Rectangle { color: KitTheme.entryColor; radius: 3 * KitTheme.widthScale }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: KitMenuEntry {
                            id: recPreferencesEntry
                            objectName: "preferencesEntry"
                            width: mnuSetting.width
                            height: baseSmallRowHeight
                            text: mtPreferencesPopup
                            hoverColor: KitTheme.listHoverColor
                            clip: true
                            enabled: !isLimitMode
                            opacity: isLimitMode ? 0.3 : 1.0
                            ownLabel: true
                            textColor: KitTheme.groupTextColor
                            textLeftPadding: 10 * KitTheme.widthScale
                            onClicked: {
                                console.debug("CustomMonitorWindow: preferences from a group")
                                windowPreferencesScreen.visible = true
                                windowPreferencesScreen.raise()
                                windowPreferencesScreen.requestActivate()
                                mnuSetting.visible = false
                            }
                        }
                    }

                    MenuItem {
                        height: baseSmallRowHeight
                        contentItem: KitMenuEntry {
                            id: recSimpleEntry
                            objectName: "simpleEntry"
                            width: mnuSetting.width
                            height: baseSmallRowHeight
                            text: mtSwitchFullSimplePopup
                            hoverVeil: true
                            clip: true
                            ownLabel: true
                            textColor: KitTheme.groupTextColor
                            textLeftPadding: 10 * KitTheme.widthScale
                            onClicked: {
                                console.debug("CustomMonitorWindow: full/simple display")
                                groupItem.simplify()
                                mnuSetting.visible = false
                                appController.signalChangeIsFocusOnMonitor()
                            }
                        }
                    }
                }
            }
        }

        Grid {
            id: channel
            objectName: "channel"
            spacing: 0
            flow: monitorDisplayDirection ? Grid.LeftToRight : Grid.TopToBottom
            anchors.top: (groupItem.hasHeader && !monitorDisplayDirection) ? groupColumn.top
                                                                            : groupItemHeader.bottom
            anchors.left: (groupItem.hasHeader && !monitorDisplayDirection)
                          ? groupItemHeaderHorizontal.right : groupColumn.left

            Repeater {
                id: channelItem
                objectName: "channelItem"
                property int groupid: modelData.id
                // A tile: only the panel of its kind is built.
                delegate: MonitorTileCell {
                    id: tileItem
                    objectName: "tile" + index
                    record: modelData
                    kind: getCurrentMonitoryChannel(modelData.deviceType, monitorDisplayDirection)
                    isSimple: groupItem.isSimple
                    pageFlip: isDataGroupList
                    drawn: groupItem.inView && recMonitorPanel.visible
                    built: groupItem.panelsBuilt

                    onHovered: tileHint(modelData)
                    onLedEdited: {
                        if (kind >= 2)
                            chargerIdentify(modelData, ledStatus)
                        else
                            channelIdentify(modelData, ledStatus, channelItem.groupid)
                    }
                    onPinEdited: {
                        if (kind >= 2)
                            chargerPinChanged(modelData, groupItem, pinStatus, channelItem.groupid)
                        else
                            channelPinChanged(modelData, groupItem, pinStatus)
                    }
                    onSimplifyAsked: groupItem.simplify()
                    onPopupShown: groupItem.isShowIp = shown
                    onLabelEdited: askChargerLabel(tileItem, modelData, label)

                    // Each tile follows a change of the group's simple display.
                    Connections {
                        target: groupItem
                        function onIsSimpleChanged() {
                            changeSelectedStatus(channelItem.groupid)
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: recHighlightMonitor
        objectName: "recHighlightMonitor"
        z: 1
        color: KitTheme.rowSelectionColor
        visible: chkExistIn_groupIDArray(modelData.id)
        anchors.fill: channelItem.count > 1 ? groupItem : groupColumn
    }
}
