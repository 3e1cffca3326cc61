import QtQuick 2.15
import QtQuick.Window 2.15

// The settings and information dialog hosts: alerts, device profiles,
// updates, about, preferences, project properties, monitor settings and
// the edit-lock prompt. All but the alert list are built on their first
// opening.
// The main window keeps the names of the hosts others reach by bare name.
Item {
    id: settingsDialogs
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property alias windowDLWarningIndicator: windowDLWarningIndicator
    property alias windowDeviceProfiles: windowDeviceProfiles
    property alias windowSpectrallUpdates: windowSpectrallUpdates
    property alias idDLSpectrallUpdates: updatesContent.item
    property alias windowAbout: windowAbout
    property alias windowPreferencesScreen: windowPreferencesScreen
    property alias windowProjectProperties: windowProjectProperties
    property alias idDLProjectProperties: projectPropertiesContent.item
    property alias windowMonitorSetting: windowMonitorSetting
    property alias windowLimitFunctionPassword: windowLimitFunctionPassword

    // The alert list: every close, whatever the flag, empties the shown list
    // and lets new alerts in again.
    CustomModalWindow {
        id: windowDLWarningIndicator
        objectName: "windowDLWarningIndicator"
        property alias dl: idDlgWarningIndicator
        property bool isCheckOnClosing: KitTheme.isMacOS
        visible: false
        color: KitTheme.windowColor
        windowsName: settingQML.windowName_MonitorAlert
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 450 * KitTheme.widthScale
        height: 350 * KitTheme.heightScale

        onVisibleChanged: isCheckOnClosing = KitTheme.isMacOS
        onClosing: function (close) {
            if (visible)
                idDlgWarningIndicator.onClosing()
        }

        DLWarningIndicator {
            id: idDlgWarningIndicator
            objectName: "idDlgWarningIndicator"
            anchors.fill: parent
            visible: windowDLWarningIndicator.visible
            isWrite: true
            popupWarningIndex: 0
        }
    }

    DeviceProfilesHost {
        id: windowDeviceProfiles
        objectName: "windowDeviceProfiles"
        property int manufactureIndex: 0
        property int modelIndex: 0
        property int bandIndex: 0
        editorObjectName: "idDLDeviceProfiles"
        isOpenFromMenu: true
        onEditorClosed: {
            close()
            settingQML.setNaviddefault()
        }
    }

    CustomModalWindow {
        id: windowSpectrallUpdates
        objectName: "windowSpectrallUpdates"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_SpectrallUpdates
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 640
        height: KitTheme.isMacOS ? 322 - baseButtonHeight : 322
        // The last answer of a version check (the automatic one at start)
        // that came before the dialog was built: "found", "notFound" or "".
        property string answerBeforeBuilt: ""

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                updatesContent.item.onClosing()
            }
        }

        HostContent {
            id: updatesContent
            host: windowSpectrallUpdates
            anchors.fill: parent
            sourceComponent: Component {
                DLSpectrallUpdates {
                    objectName: "idDLSpectrallUpdates"
                    anchors.fill: parent
                    visible: updatesContent.shown
                }
            }
            // Built, the dialog starts from that answer as if it had heard
            // it, before its first showing.
            onLoaded: {
                if (windowSpectrallUpdates.answerBeforeBuilt === "found")
                    item.versionFound()
                else if (windowSpectrallUpdates.answerBeforeBuilt === "notFound")
                    item.versionNotFound()
            }
        }

        Connections {
            target: appController
            enabled: !updatesContent.built
            function onIsLatestVersionSignal() { windowSpectrallUpdates.answerBeforeBuilt = "found" }
            function onIsNotLatestVersionSignal() { windowSpectrallUpdates.answerBeforeBuilt = "notFound" }
        }
    }

    CustomModalWindow {
        id: windowAbout
        objectName: "windowAbout"
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_About
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 640
        height: 322

        HostContent {
            id: aboutContent
            host: windowAbout
            anchors.fill: parent
            sourceComponent: Component {
                DLAbout {
                    objectName: "dlAbout"
                    anchors.fill: parent
                    visible: aboutContent.shown
                }
            }
        }
    }

    CustomModalWindow {
        id: windowPreferencesScreen
        objectName: "windowPreferencesScreen"
        property bool isClose: false
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_PreferencesScreen
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 710 * KitTheme.widthScale
        height: KitTheme.isMacOS ? 710 * KitTheme.heightScale - macOSTitleBarHeight : 710 * KitTheme.heightScale
        defaultWidth: 710 * KitTheme.widthScale
        defaultHeight: KitTheme.isMacOS ? 710 * KitTheme.heightScale - macOSTitleBarHeight : 710 * KitTheme.heightScale

        onVisibleChanged: isCheckOnClosing = true
        // The monitor page takes the keyboard focus back even when the
        // content keeps the window open to ask first.
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                preferencesContent.item.onClosing()
            }
            appController.signalChangeIsFocusOnMonitor()
        }

        HostContent {
            id: preferencesContent
            host: windowPreferencesScreen
            anchors.fill: parent
            sourceComponent: Component {
                DLPreferencesScreen {
                    objectName: "idDLPrefrecesScreen"
                    width: windowPreferencesScreen.width
                    height: windowPreferencesScreen.height
                    visible: preferencesContent.shown
                }
            }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (preferencesContent.item)
                    preferencesContent.item.updateWindowsSize(false)
            }
        }
    }

    CustomModalWindow {
        id: windowProjectProperties
        objectName: "windowProjectProperties"
        property bool isCheckOnClosing: true
        // The stored monitor background is white (as last read from the
        // stored preferences, until the dialog is built).
        property bool storedBackgroundWhite: false
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_ProjectProperties
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        escapeCloses: true
        // The content fits the window to the screen; until it is built, the
        // size it is laid out for.
        width: projectPropertiesContent.item ? projectPropertiesContent.item.windowWidth : 710 * KitTheme.widthScale
        height: projectPropertiesContent.item ? projectPropertiesContent.item.windowHeight : 710 * KitTheme.heightScale

        // What the dialog's loading does outside it: the stored only-monitor
        // mode is announced and the monitor takes the stored background. The
        // dialog does it on each loading; until it is built, the host does.
        function announceStoredPreferences() {
            var stored = appController.getPreferenceInfor()
            if (stored.monitor === 1 && stored.deviceList === 0)
                appController.updateOnlyMonitorMode()
            storedBackgroundWhite = stored.bgColor === 1
            windowMonitorSetting.bgColor = storedBackgroundWhite ? 1 : 0
            appController.setBgColorOfMonitor(storedBackgroundWhite)
        }

        // Leaving the limit mode (as the dialog does it): the stored
        // preferences with the edit function on.
        function switchedToFullMode() {
            var preferences = appController.getPreferenceInfor()
            preferences.editFunction = 1
            preferences.monitor = 0
            preferences.deviceList = 0
            preferences.bgColor = 0
            windowMonitorSetting.bgColor = 0
            appController.setBgColorOfMonitor(false)
            appController.savePreferenceInfo()
            appController.refreshUILimitMode()
        }

        // At start the multi-point columns follow the stored preference, and
        // the stored start-up mode and page are announced (once: the dialog
        // does not announce them again when it is built).
        Component.onCompleted: {
            settingQML.isMultiPointEnable = appController.getMultiPointChecked()
            announceStoredPreferences()
            appController.getBootUpChecked()
            appController.getBootUpMonitorPageID()
        }

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                projectPropertiesContent.item.onClosing()
            }
        }

        HostContent {
            id: projectPropertiesContent
            host: windowProjectProperties
            anchors.fill: parent
            sourceComponent: Component {
                DLProjectProperties {
                    objectName: "idDLProjectProperties"
                    anchors.fill: parent
                    visible: projectPropertiesContent.shown
                }
            }
        }

        // Until the dialog is first opened, the host does what the dialog
        // does outside itself on these signals.
        Connections {
            target: appController
            enabled: !projectPropertiesContent.built
            function onRefreshSwitchToFullMode() { windowProjectProperties.switchedToFullMode() }
            function onRefreshProjectChanged() {
                appController.projectpropertiesRunningInitial()
                windowProjectProperties.announceStoredPreferences()
                // The title shows the project just loaded.
                settingQML.projectName = settingQML.projectTitle(appController.ProjectPropertiesRunning.projectname)
            }
            function onRefreshBgColorOfOnlyMonitor() {
                if (!mfBaseScreen.isOnlyMonitor)
                    return
                var white = windowProjectProperties.storedBackgroundWhite
                windowMonitorSetting.bgColor = white ? 1 : 0
                appController.setBgColorOfMonitor(white)
            }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (projectPropertiesContent.item)
                    projectPropertiesContent.item.updateWindowsSize(false)
            }
        }
    }

    CustomModalWindow {
        id: windowMonitorSetting
        objectName: "windowMonitorSetting"
        // The monitor display settings the monitor views bind to: the
        // controller's when the window is made, then kept by the settings
        // and the project properties as they change them.
        property int bgColor
        property string bgUrl
        property int typeDisplayBgImg
        property bool orientation
        property bool isSave: false
        property bool isRevert: false
        property bool isClose: false
        property int currentPageId: 1
        property bool isCheckOnClosing: true
        visible: false
        color: KitTheme.windowColor
        windowsName: settingQML.windowName_MonitorSetting
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        // The content fits the window to the screen; until it is built, the
        // size it starts with.
        width: monitorSettingContent.item ? monitorSettingContent.item.windowWidth : 400 * KitTheme.widthScale
        height: monitorSettingContent.item ? monitorSettingContent.item.windowHeight : windowMonitorSettingHeightDefault

        Component.onCompleted: {
            bgColor = appController.getBgColorOfMonitor() ? 1 : 0
            bgUrl = appController.getBgImgOfMonitor()
            typeDisplayBgImg = appController.getTypeDisplayBgImgOfMonitor()
            orientation = appController.getOrientationOfMonitor()
        }

        onVisibleChanged: {
            isCheckOnClosing = true
            if (visible)
                mfBaseScreen.currentScreenIndex = appController.getCurrentScreenIndex(mfBaseScreen.x, mfBaseScreen.width)
        }
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                monitorSettingContent.item.onClosing()
            }
        }

        HostContent {
            id: monitorSettingContent
            host: windowMonitorSetting
            anchors.fill: parent
            sourceComponent: Component {
                DLMonitorSetting {
                    objectName: "idDLMonitorSetting"
                    anchors.fill: parent
                    visible: monitorSettingContent.shown
                }
            }
        }

    }

    // The edit-lock prompt: no caption, frameless everywhere.
    CustomModalWindow {
        id: windowLimitFunctionPassword
        objectName: "windowLimitFunctionPassword"
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint
        width: 400 * KitTheme.widthScale
        height: 280 * KitTheme.heightScale

        HostContent {
            id: limitPasswordContent
            host: windowLimitFunctionPassword
            anchors.fill: parent
            sourceComponent: Component {
                DLLimitFunctionPwd {
                    objectName: "dlLimitFunctionPwd"
                    anchors.fill: parent
                    visible: limitPasswordContent.shown
                }
            }
        }
    }
}
