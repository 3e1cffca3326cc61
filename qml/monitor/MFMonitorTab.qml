import QtQuick 2.15

// The Monitor tab: the page container (one page view in the monitor-only
// mode, the inner tab view otherwise) and the log panel at the right. Every
// alert line of the controller passes through here.
Rectangle {
    id: rootMFMonitorTabid
    objectName: "MFMonitorTab"
    readonly property Setting settingQML: SharedContext.setting

    // The monitor-only mode, as the tab view gives it.
    property bool isOnlyMonitor: appController.checkOnlyMonitor()
    property int bgColor: windowMonitorSetting.bgColor

    // ---- Log panel state ----
    property bool logExpandFlag: true
    property int logAreaWidth: 360 * KitTheme.widthScale
    property var event_type_color: [KitTheme.inkColor, KitTheme.alertColor, KitTheme.alertColor]
    // INFO lines stay readable on the dark monitor-only list.
    property var event_type_color_b: [baseTextColor, KitTheme.alertColor, KitTheme.alertColor]
    property var event_type_color_w: [KitTheme.inkColor, KitTheme.alertColor, KitTheme.alertColor]
    readonly property int maxLogLines: 200

    property alias logModel: logModel
    property alias customeMonitorTabViewid: customeMonitorTabViewid
    property alias singleMonitorWindow: singleMonitorWindow
    property alias logPanel: logPanel

    // The pages this tab shows now, told to the controller: the live values
    // of a page out of sight wait there until it is shown again.
    readonly property bool userPageShown: visible && (isOnlyMonitor || customeMonitorTabViewid.currentIndex === 0)
    readonly property bool onlinePageShown: visible && !isOnlyMonitor && customeMonitorTabViewid.currentIndex === 1
    // What the controller was last told, so that it hears each change once.
    property string pagesShownTold: ""

    color: isOnlyMonitor ? settingQML.backGroundColor[bgColor].body : KitTheme.tabBodyColor

    function changeTranslator() {
        appController.retranslate()
    }

    function getbgColorLogDetail(eventType) {
        var colors = isOnlyMonitor ? (bgColor === 0 ? event_type_color_b : event_type_color_w) : event_type_color
        return colors[eventType % 3]
    }

    function addLogLine(type, loginfo) {
        if (logModel.count >= maxLogLines)
            logModel.remove(maxLogLines - 1, logModel.count - maxLogLines + 1)
        logModel.insert(0, { message: settingQML.setChangeLanguageMonitor(loginfo), eventType: type })
    }

    function widenLog(textWidth) {
        var needed = Math.floor(textWidth + 20 * KitTheme.widthScale)
        if (logAreaWidth < needed)
            logAreaWidth = needed
    }

    // ---- Keys on the inner tab view ----
    function onTabViewKeyPressed(event) {
        customeMonitorTabViewid.keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, true, false)
        if (event.key === settingQML.valueOfKeyA) {
            // The modifier, not a remembered Control press: a Control
            // release that went elsewhere must not turn a plain A into
            // select-all.
            if ((event.modifiers & Qt.ControlModifier) && customeMonitorTabViewid.currentIndex === 0) {
                console.debug("MFMonitorTab: select all")
                appController.signalSelectAllMonitorOffline()
            }
        } else if (event.key === settingQML.valueOfKeyDelete || event.key === settingQML.valueOfKeyBackSpace) {
            if (customeMonitorTabViewid.currentIndex === 0) {
                console.debug("MFMonitorTab: delete request")
                appController.signalDeleteItemOnMonitorWindow()
            }
        }
    }

    function onTabViewKeyReleased(event) {
        customeMonitorTabViewid.keyTemp = settingQML.heldModifierKey(event.key, event.modifiers, false, false)
    }

    // Checked after the tab view has handled the same change: when the tab
    // view made the Monitor tab current itself, the focus stays where it
    // put it.
    function markMonitorTabCurrent() {
        if (visible && settingQML.currentTabSelect !== settingQML.mf_MonitorTabCode) {
            settingQML.currentTabSelect = settingQML.mf_MonitorTabCode
            rootMFMonitorTabid.forceActiveFocus()
        }
    }

    onVisibleChanged: {
        console.debug("MFMonitorTab: visible " + visible)
        if (visible)
            Qt.callLater(markMonitorTabCurrent)
    }

    function reportPagesShown() {
        var now = userPageShown + "," + onlinePageShown
        if (now === pagesShownTold)
            return
        pagesShownTold = now
        appController.setMonitorPagesShown(userPageShown, onlinePageShown)
    }

    onUserPageShownChanged: reportPagesShown()
    onOnlinePageShownChanged: reportPagesShown()

    Component.onCompleted: {
        reportPagesShown()
    }

    ListModel {
        id: logModel
    }

    Connections {
        target: appController
        function onLanguageChanged() { rootMFMonitorTabid.changeTranslator() }
        function onLogInfoChanged(type, loginfo) {
            addLogLine(type, loginfo)
        }
        function onRefreshProjectChanged() {
            logModel.clear()
        }
        // The controller has already written this line to the alert log
        // file; writing it back would put every alert in the file twice.
        function onWriteStrToLogFileExecuted(content) {
            console.debug("MFMonitorTab: alert logged: " + settingQML.setChangeLanguageMonitor(content))
        }
    }

    // ---- Page container ----
    Rectangle {
        id: pageContainer
        objectName: "pageContainer"
        color: "transparent"
        x: 10 * KitTheme.widthScale
        y: rootMFMonitorTabid.isOnlyMonitor ? 0 : 30 * KitTheme.heightScale
        height: rootMFMonitorTabid.height - y - 10 * KitTheme.widthScale
        width: rootMFMonitorTabid.width - logPanel.width - 30 * KitTheme.widthScale

        CustomMonitorWindow {
            id: singleMonitorWindow
            objectName: "singleMonitorWindow"
            anchors.fill: parent
            visible: rootMFMonitorTabid.isOnlyMonitor
            isMonitorModeScreen: true
            isOnlyMonitor: rootMFMonitorTabid.isOnlyMonitor
        }

        CustomMonitorTabView {
            id: customeMonitorTabViewid
            objectName: "customeMonitorTabViewid"
            anchors.fill: parent
            visible: !rootMFMonitorTabid.isOnlyMonitor
            isOnlyMonitor: rootMFMonitorTabid.isOnlyMonitor
            currentIndex: 0

            property real keyTemp: -1
            signal keyPressed(var event)
            signal keyRelease(var event)

            Keys.onPressed: keyPressed(event)
            Keys.onReleased: keyRelease(event)
            onKeyPressed: rootMFMonitorTabid.onTabViewKeyPressed(event)
            onKeyRelease: rootMFMonitorTabid.onTabViewKeyReleased(event)
        }
    }

    // ---- Log panel ----
    Rectangle {
        id: logPanel
        objectName: "logPanel"

        // The expanded width: always the panel's own (never more than half
        // the tab), so that the pages keep their room; a line longer than
        // that widens only the list's content, which scrolls sideways.
        readonly property real expandedWidth: 360 * KitTheme.widthScale

        color: KitTheme.barColor
        anchors.right: parent.right
        anchors.rightMargin: 10 * KitTheme.widthScale
        y: rootMFMonitorTabid.isOnlyMonitor ? 0 : 45 * KitTheme.heightScale + baseSmallButtonHeight
        height: rootMFMonitorTabid.height - y - 10 * KitTheme.widthScale
        width: logExpandFlag ? Math.min(expandedWidth, rootMFMonitorTabid.width / 2) : 16 * KitTheme.widthScale

        onWidthChanged: console.debug("MFMonitorTab: log panel width " + width)

        Rectangle {
            id: recLogPanelHeader
            objectName: "recLogPanelHeader"
            anchors.top: parent.top
            width: logPanel.width
            height: logExpandFlag ? baseSmallButtonHeight : logPanel.height
            color: rootMFMonitorTabid.isOnlyMonitor ? settingQML.backGroundColor[bgColor].menuLog : "transparent"

            // The fold arrow, turned with the panel; the whole square
            // round the arrow takes the click.
            Item {
                id: recImgLogExpandButton
                objectName: "recImgLogExpandButton"
                x: 0
                y: 0
                width: logExpandFlag ? height : recLogPanelHeader.width
                height: logExpandFlag ? recLogPanelHeader.height : width
                rotation: logExpandFlag ? 90 : 270

                KitPictureButton {
                    id: imgLogExpandButton
                    objectName: "imgLogExpandButton"
                    anchors.fill: parent
                    anchors.margins: logExpandFlag ? 5 : 1
                    source: "qrc:/resource/Double_Up.png"
                    mipmap: true
                    fillMode: Image.PreserveAspectFit
                    areaObjectName: "logExpandArea"
                    areaMargins: -anchors.margins
                    accessibleName: qsTranslate("KitControls", "Show or hide")
                    onClicked: logExpandFlag = !logExpandFlag
                }
            }

            Rectangle {
                color: "transparent"
                x: logExpandFlag ? recImgLogExpandButton.x + recImgLogExpandButton.width : recImgLogExpandButton.x
                y: logExpandFlag ? recImgLogExpandButton.y
                                 : recImgLogExpandButton.y + recImgLogExpandButton.height + 3
                height: logExpandFlag ? recLogPanelHeader.height : width
                width: logExpandFlag ? height : recLogPanelHeader.width
                rotation: logExpandFlag ? 0 : 90

                Text {
                    id: txtLogLabel
                    text: qsTr("Log")
                    objectName: "txtLogLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: KitTheme.normalFontSize * 1.2
                }
            }
        }

        Rectangle {
            id: recMonitorListArea
            objectName: "logListArea"
            y: recLogPanelHeader.y + recLogPanelHeader.height
            width: logPanel.width
            height: logPanel.height - recLogPanelHeader.height
            color: rootMFMonitorTabid.isOnlyMonitor ? settingQML.backGroundColor[bgColor].log : KitTheme.logColor

            Flickable {
                id: flick
                objectName: "logFlick"
                width: recMonitorListArea.width
                height: recMonitorListArea.height
                interactive: true
                clip: true
                contentWidth: recLogPanelContent.width
                contentHeight: lvLogContent.contentHeight
                boundsBehavior: Flickable.StopAtBounds

                Rectangle {
                    id: recLogPanelContent
                    color: "transparent"
                    width: logAreaWidth
                    height: lvLogContent.contentHeight

                    ListView {
                        id: lvLogContent
                        objectName: "lvLogContent"
                        width: recLogPanelContent.width
                        height: recLogPanelContent.height
                        model: logModel
                        interactive: false
                        clip: true

                        delegate: Rectangle {
                            id: recLogItem
                            color: "transparent"
                            width: txtLogMessage.implicitWidth
                            height: 15 * KitTheme.heightScale

                            Text {
                                id: txtLogMessage
                                objectName: "txtLogMessage"
                                text: message
                                color: getbgColorLogDetail(eventType)
                                font.pixelSize: KitTheme.normalFontSize * 1.2
                                Component.onCompleted: widenLog(implicitWidth)
                            }
                        }
                    }
                }
            }

            CustomScrollbar {
                id: idCusScrollbar
                objectName: "idCusScrollbar"
                flickable: flick
                handleSize: 12 * KitTheme.widthScale
                visible: logExpandFlag && flick.contentHeight > flick.height
            }

            CustomHorizontalScrollbar {
                id: idCusHoScroll
                objectName: "idCusHoScroll"
                flickable: flick
                handleSize: 12 * KitTheme.heightScale
                visible: logExpandFlag && flick.width < flick.contentWidth
            }
        }
    }
}
