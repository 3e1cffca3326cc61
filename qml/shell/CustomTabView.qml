import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The body of the main window: the Device List, Frequency Coordination and
// Monitor tabs. Whenever a tab becomes visible it records its code in
// settingQML.currentTabSelect, makes the controller's matching screen current
// and closes the dialog windows that belong to the other tabs. Limit mode
// disables the Frequency Coordination tab; monitor-only mode shows only the
// Monitor tab's header, centred and in the monitor's colours.
TabView {
    id: idmfTabview
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    readonly property string mtDeviceList: qsTr("Device List")
    readonly property string mtFrequency: qsTr("Frequency Coordination")
    readonly property string mtMonitor: qsTr("Monitor")
    property string mA: qsTr(mtDeviceList)
    property string mB: qsTr(mtFrequency)
    property string mC: qsTr(mtMonitor)
    // The monitor-only mode of the main window.
    readonly property bool isOnlyMonitor: mfBaseScreen.isOnlyMonitor
    property int bgColor: windowMonitorSetting.bgColor
    // The limited mode as the controller has it, read again on every change
    // of mode the controller announces; the tabs' screens read it here.
    property int limitModeReads: 0
    readonly property bool isLimitMode: (limitModeReads, appController.checkLimitMode())
    // The tab shown before the current one became visible.
    property int lastShownIndex: 0

    function changeTranslator() {
        appController.retranslate()
    }

    function hideCoordinationDialogs() {
        frequencyPlanWindow.visible = false
        windowTVChannelSetting.visible = false
        windowAddChannel.visible = false
        windowExclusion.visible = false
        windowInclusions.visible = false
        userScanWindow.visible = false
    }

    function goToMonitorForOnlyMonitor(onlyMonitor) {
        if (onlyMonitor === true) {
            if (currentIndex !== 2) {
                appController.setCurrentTab(2)
                settingQML.currentTabSelect = 2
                currentIndex = 2
                tabMonitor.forceActiveFocus()
            }
            hideCoordinationDialogs()
        }
    }

    // Brings the Device List tab forward (a question that stands on a unit's
    // row must be seen whatever tab is current). Monitor-only mode keeps the
    // Monitor.
    function showDeviceList() {
        if (isOnlyMonitor === true || currentIndex === 0)
            return
        appController.setCurrentTab(0)
        settingQML.currentTabSelect = 0
        currentIndex = 0
        tabDevice.forceActiveFocus()
    }

    // The common steps of a tab that has become visible.
    function tabShown(contentName) {
        console.log("Tab shown: " + contentName + ", index " + currentIndex)
        settingQML.currentTabSelect = currentIndex
        appController.setCurrentTab(currentIndex)
    }

    Connections {
        target: appController
        // The tab titles are bound to their translations.
        function onLanguageChanged() { idmfTabview.changeTranslator() }
        function onBootUpCheckedChanged() {
            idmfTabview.currentIndex = 2
            settingQML.currentTabSelect = idmfTabview.currentIndex
        }
        function onPreferenceChanged() {
            idmfTabview.limitModeReads++
            idmfTabview.goToMonitorForOnlyMonitor(appController.checkOnlyMonitor())
        }
        function onRefreshProjectChanged() {}
        function onRefreshProjectWhenNewProject() {
            idmfTabview.limitModeReads++
            idmfTabview.goToMonitorForOnlyMonitor(appController.checkOnlyMonitor())
        }
        function onRefreshOpenProjectChanged() { idmfTabview.limitModeReads++ }
        function onRefreshSwitchToFullMode() { idmfTabview.limitModeReads++ }
        function onRefreshSwitchModeChange() {
            console.log("Tab view: limit mode changed")
            idmfTabview.limitModeReads++
            appController.updateOnlyMonitorMode()
            if (idmfTabview.isLimitMode === true && idmfTabview.isOnlyMonitor === false) {
                if (idmfTabview.currentIndex === 1) {
                    appController.setCurrentTab(0)
                    settingQML.currentTabSelect = 0
                    idmfTabview.currentIndex = 0
                    tabDevice.forceActiveFocus()
                }
                idmfTabview.hideCoordinationDialogs()
            }
        }
    }

    // Beside the tabs: a hidden tab leaves the window's drawing.
    HiddenChildRelease {
        id: hiddenTabRelease
    }

    Tab {
        id: tabDevice
        objectName: "tabDevice"
        title: mA

        signal closeTab()

        onVisibleChanged: {
            if (!visible) {
                hiddenTabRelease.release()
                tabDevice.closeTab()
                return
            }
            idmfTabview.tabShown("MFDeviceListTab")
            frequencyPlanWindow.close()
            windowTVChannelSetting.close()
            windowAddChannel.close()
            windowExclusion.close()
            windowInclusions.close()
            userScanWindow.close()
            windowMonitorSetting.close()
            idmfTabview.lastShownIndex = 0
        }

        MFDeviceListTab {}
    }

    Tab {
        id: tabFrequency
        objectName: "tabFrequency"
        title: mB
        enabled: !isLimitMode

        onVisibleChanged: {
            if (!visible) {
                hiddenTabRelease.release()
                return
            }
            // The tab is off in limit mode; keyboard navigation steps over it
            // to the tab beyond.
            if (idmfTabview.isLimitMode) {
                idmfTabview.currentIndex = idmfTabview.lastShownIndex === 0 ? 2 : 0
                return
            }
            idmfTabview.tabShown("MFFrequencyCoordinationTab")
            if (idmfTabview.currentIndex === 1 && tabFrequency.item)
                tabFrequency.item.refreshProject()
            windowUnmatchedDetectedDevice.visible = false
            windowDeviceSetting.close()
            windowDeviceProfiles.close()
            windowMonitorSetting.close()
            idmfTabview.lastShownIndex = 1
        }

        MFFrequencyCoordinationTab {}
    }

    Tab {
        id: tabMonitor
        objectName: "tabMonitor"
        title: mC
        active: true

        onVisibleChanged: {
            if (!visible) {
                hiddenTabRelease.release()
                return
            }
            idmfTabview.tabShown("MFMonitorTab")
            windowUnmatchedDetectedDevice.visible = false
            frequencyPlanWindow.close()
            windowTVChannelSetting.close()
            windowExclusion.close()
            windowInclusions.close()
            userScanWindow.close()
            windowDeviceProfiles.close()
            windowDeviceSetting.close()
            windowAddChannel.close()
            idmfTabview.lastShownIndex = 2
        }

        MFMonitorTab {
            isOnlyMonitor: idmfTabview.isOnlyMonitor
        }
    }

    style: TabViewStyle {
        frameOverlap: 1
        tabsAlignment: idmfTabview.isOnlyMonitor ? Qt.AlignHCenter : Qt.AlignLeft
        tab: Rectangle {
            objectName: "tabHeader" + styleData.index
            implicitWidth: idmfTabview.isOnlyMonitor ? (styleData.index === 2 ? mfBaseScreen.width : 0)
                                                     : mfBaseScreen.width / 3
            implicitHeight: 30 * KitTheme.widthScale
            radius: 2 * KitTheme.widthScale
            color: idmfTabview.isOnlyMonitor ? settingQML.backGroundColor[idmfTabview.bgColor].body
                                             : (styleData.selected ? KitTheme.tabBodyColor : KitTheme.mainTabColor)
            border.color: "transparent"

            Text {
                id: text
                anchors.centerIn: parent
                text: styleData.title
                color: idmfTabview.isOnlyMonitor ? settingQML.backGroundColor[idmfTabview.bgColor].tabName
                                                 : baseTextColor
                font.pixelSize: fontSizeTittleTab
                opacity: (styleData.title === idmfTabview.mB && idmfTabview.isLimitMode) ? 0.3 : 1
            }
        }
    }
}
