import QtQuick 2.15
import QtQuick.Window 2.15

// The coordination and tool dialog hosts: frequency plan, inclusions,
// exclusions, RF scan, TV channels, receiver choice, channel count, cable
// loss and the timed walk test. Every dialog is built on its first opening.
// The main window keeps the names of the hosts others reach by bare name.
Item {
    id: toolDialogs
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property alias frequencyPlanWindow: frequencyPlanWindow
    property alias idFCFrequencyPlan: frequencyPlanContent.item
    property alias windowInclusions: windowInclusions
    property alias idInclusion: inclusionContent.item
    property alias windowExclusion: windowExclusion
    property alias idFCExclusion: exclusionContent.item
    property alias userScanWindow: userScanWindow
    property alias idFCUserScan: userScanContent.item
    property alias windowTVChannelSetting: windowTVChannelSetting
    property alias idFCTVChannelSetting: tvChannelContent.item
    property alias selectRxWindow: selectRxWindow
    property alias windowQuickCheck: windowQuickCheck
    property alias windowCableLossCalculation: windowCableLossCalculation
    property alias walkTestWindow: walkTestWindow
    property alias idDLWalkTest: walkTestContent.item

    CustomModalWindow {
        id: frequencyPlanWindow
        objectName: "frequencyPlanWindow"
        property int indexUse: 1
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_FrequencyPlan
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        // The content fits the window to the screen; until it is built, the
        // size it is laid out for.
        width: frequencyPlanContent.item ? frequencyPlanContent.item.windowWidth : 800 * KitTheme.widthScale
        height: frequencyPlanContent.item ? frequencyPlanContent.item.windowHeight : 700 * KitTheme.heightScale

        onIndexUseChanged: windowsName = indexUse === 0 ? settingQML.windowName_StartCalculate
                                                        : settingQML.windowName_FrequencyPlan
        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                frequencyPlanContent.item.onClosing()
            }
        }

        HostContent {
            id: frequencyPlanContent
            host: frequencyPlanWindow
            anchors.fill: parent
            sourceComponent: Component {
                FCFrequencyPlan {
                    objectName: "idFCFrequencyPlan"
                    anchors.fill: parent
                    visible: frequencyPlanContent.shown
                }
            }
        }

        // Until the plan is first opened, the host does what it did outside
        // itself: a project's running plan is its last history (the first
        // when it has none), and a unit added from another tab ends the Add
        // dialog's wait.
        Connections {
            target: appController
            enabled: !frequencyPlanContent.built
            function onRefreshProjectChanged() {
                var histories = appController.listHistoryName().length
                appController.setIndexHistoryCalculateOfRunning(histories > 0 ? histories - 1 : 0)
            }
            function onUnitChanged() { windowAddUnit.stopAddUnit() }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (frequencyPlanContent.item)
                    frequencyPlanContent.item.updateWindowsSize(false)
            }
        }
    }

    CustomModalWindow {
        id: windowInclusions
        objectName: "windowInclusions"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_Inclusions
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 698
        height: windowInclusionHeightDefault + 3

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                inclusionContent.item.onClosing()
            }
        }

        Rectangle {
            objectName: "inclusionFrame"
            color: "transparent"
            x: KitTheme.isMacOS ? 0 : 3
            y: 0
            width: KitTheme.isMacOS ? windowInclusions.width : windowInclusions.width - 6
            height: KitTheme.isMacOS ? windowInclusions.height : windowInclusions.height - 3

            HostContent {
                id: inclusionContent
                host: windowInclusions
                anchors.fill: parent
                sourceComponent: Component {
                    FCInclusion {
                        readonly property var parentWindow: windowInclusions
                        objectName: "idInclusion"
                        anchors.fill: parent
                        visible: inclusionContent.shown
                        onClose: if (!windowInclusions.isCheckOnClosing) windowInclusions.close()
                    }
                }
            }
        }

        // Until the list is first opened, the host does what it did outside
        // itself: the working list is made again from the project's
        // inclusions and nothing is pending.
        Connections {
            target: appController
            enabled: !inclusionContent.built
            function onInclusionItemChanged() { windowInclusions.refillWorkingList() }
            function onRefreshProjectChanged() { windowInclusions.refillWorkingList() }
        }

        function refillWorkingList() {
            appController.inclusionListRunningInitial()
            settingQML.inclusionHadChange = false
        }
    }

    CustomModalWindow {
        id: windowExclusion
        objectName: "windowExclusion"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_Exclusions
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 715 * KitTheme.widthScale
        height: KitTheme.isMacOS ? windowExclusionHeightDefault + 30 * KitTheme.heightScale - macOSTitleBarHeight
                        : windowExclusionHeightDefault

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                exclusionContent.item.onClosing()
            }
        }

        HostContent {
            id: exclusionContent
            host: windowExclusion
            anchors.fill: parent
            sourceComponent: Component {
                FCExclusion {
                    objectName: "idFCExclusion"
                    anchors.fill: parent
                    visible: exclusionContent.shown
                }
            }
        }

        // Until the list is first opened, the host does what it did outside
        // itself: the working list is made again from the project's
        // exclusions, and an opened project starts with the RF scan results
        // unshown and the TV channels as it was saved.
        Connections {
            target: appController
            enabled: !exclusionContent.built
            function onExclusionItemChanged() { appController.exclusionListRunningInitial() }
            function onRefreshProjectChanged() {
                appController.exclusionListRunningInitial()
                appController.updateCheckUserScan_TVChannel_Global(false, appController.isCheckTVChannelGlobal())
            }
        }
    }

    CustomModalWindow {
        id: userScanWindow
        objectName: "userScanWindow"
        property bool isSelectedRxForAFScan: false
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_UserScan
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 890 * KitTheme.widthScale
        // The content fits the window's height to the screen; until it is
        // built, the height it is laid out for.
        height: userScanContent.item ? userScanContent.item.windowHeight
                                     : 830 * KitTheme.heightScale - (KitTheme.isMacOS ? macOSTitleBarHeight : 0)
        defaultHeight: KitTheme.isMacOS ? 830 * KitTheme.heightScale - baseButtonHeight : 830 * KitTheme.heightScale

        Component.onCompleted: isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
        // Armed on showing only: once the content has cleared it and hidden
        // the window, it stays clear until the next opening.
        onVisibleChanged: if (visible) isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                userScanContent.item.onClosing()
            }
        }

        HostContent {
            id: userScanContent
            host: userScanWindow
            anchors.fill: parent
            sourceComponent: Component {
                FCUserScan {
                    objectName: "idFCUserScan"
                    anchors.fill: parent
                    visible: userScanContent.shown
                }
            }
        }

        // Until the window is first opened, the host takes the threshold of
        // an opened project, which the coordination chart shows too. The
        // rest the window reads afresh on showing; no scan runs before it
        // was shown.
        Connections {
            target: appController
            enabled: !userScanContent.built
            function onRefreshProjectChanged() {
                settingQML.thresholdValue = appController.getUserScanThreshold()
                settingQML.thresholdValueReal = appController.getUserScanThreshold()
            }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (userScanContent.item)
                    userScanContent.item.updateWindowsSize(false)
            }
        }
    }

    CustomModalWindow {
        id: windowTVChannelSetting
        objectName: "windowTVChannelSetting"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_TVChannelSetting
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 360 * KitTheme.widthScale
        // The content fits the window's height to the screen; until it is
        // built, the height it is laid out for.
        height: tvChannelContent.item ? tvChannelContent.item.windowHeight : 650 * KitTheme.heightScale

        // The place of the current TV channel setting chosen again in the
        // controller, as the dialog does each time it reads the setting: a
        // chosen country (other than the U.S.) or U.S. city takes the stored
        // setting of that place.
        function reselectPlace() {
            var record = appController.getCurrentTVChannelSetting()
            if (!record || record.areaNameTVChannel === "")
                return
            appController.selectArea(record.areaNameTVChannel)
            var country = record.countryNameTVChannel
            appController.selectCountry(country)
            if (country !== "U.S." || record.stateNameTVChannel === "")
                return
            appController.selectState(record.stateNameTVChannel)
            if (record.cityNameTVChannel !== "")
                appController.selectCity(record.cityNameTVChannel)
        }

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                tvChannelContent.item.onClosing()
            }
        }

        HostContent {
            id: tvChannelContent
            host: windowTVChannelSetting
            anchors.fill: parent
            sourceComponent: Component {
                FCTVChannelSetting {
                    objectName: "idFCTVChannelSetting"
                    anchors.fill: parent
                    visible: tvChannelContent.shown
                }
            }
        }

        // Until the dialog is first opened, the host chooses the place again
        // where the dialog would.
        Connections {
            target: appController
            enabled: !tvChannelContent.built
            function onTvChannelSettingChanged() { windowTVChannelSetting.reselectPlace() }
            function onRefreshProjectChanged() { windowTVChannelSetting.reselectPlace() }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (tvChannelContent.item)
                    tvChannelContent.item.updateWindowsSize(false)
            }
        }
    }

    // The receiver choice has no closing step: a close request goes through.
    CustomModalWindow {
        id: selectRxWindow
        objectName: "selectRxWindow"
        property int fatherType: 0
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_SelectRx
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        // The chooser decides the window's size; until it is built, the size
        // it starts with here.
        readonly property real openHeight: 350 * KitTheme.heightScale
        width: selectRxContent.item ? selectRxContent.item.windowWidth : 768 * KitTheme.widthScale
        height: selectRxContent.item ? selectRxContent.item.windowHeight : openHeight

        HostContent {
            id: selectRxContent
            host: selectRxWindow
            anchors.fill: parent
            sourceComponent: Component {
                FCSelectRx {
                    readonly property var parentWindow: selectRxWindow
                    objectName: "idFCSelectRx"
                    openHeight: selectRxWindow.openHeight
                    anchors.fill: parent
                    visible: selectRxContent.shown
                    onClose: selectRxWindow.close()
                }
            }
        }
    }

    CustomModalWindow {
        id: windowQuickCheck
        objectName: "windowQuickCheck"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_QuickCheck
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 670 * KitTheme.widthScale
        height: KitTheme.isMacOS ? 410 * KitTheme.heightScale - baseButtonHeight : 410 * KitTheme.heightScale

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                quickCheckContent.item.onClosing()
            }
        }

        HostContent {
            id: quickCheckContent
            host: windowQuickCheck
            anchors.fill: parent
            sourceComponent: Component {
                DLQuickCheck {
                    objectName: "idDLQuickCheck"
                    anchors.fill: parent
                    visible: quickCheckContent.shown
                }
            }
        }
    }

    CustomModalWindow {
        id: windowCableLossCalculation
        objectName: "windowCableLossCalculation"
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_CableLossCalculationTool
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 500 * KitTheme.widthScale
        height: KitTheme.isMacOS ? 300 * KitTheme.heightScale - baseButtonHeight : 300 * KitTheme.heightScale

        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                cableLossContent.item.onClosing()
            }
        }

        HostContent {
            id: cableLossContent
            host: windowCableLossCalculation
            anchors.fill: parent
            sourceComponent: Component {
                DLCableLossCalculation {
                    objectName: "idDLCableLossCalculation"
                    anchors.fill: parent
                    visible: cableLossContent.shown
                }
            }
        }
    }

    CustomModalWindow {
        id: walkTestWindow
        objectName: "walkTestWindow"
        property bool checkAddSelRx: false
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_WalkTest
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 890 * KitTheme.widthScale
        // The content fits the window's height to the screen; until it is
        // built, the height it is laid out for.
        height: walkTestContent.item ? walkTestContent.item.windowHeight : 820 * KitTheme.heightScale

        Component.onCompleted: checkAddSelRx = appController.isSelectedRx()
        onVisibleChanged: isCheckOnClosing = true
        onClosing: function (close) {
            if (isCheckOnClosing && visible) {
                close.accepted = false
                walkTestContent.item.onClosing()
            }
        }

        HostContent {
            id: walkTestContent
            host: walkTestWindow
            anchors.fill: parent
            sourceComponent: Component {
                DLWalkTest {
                    objectName: "idDLWalkTest"
                    anchors.fill: parent
                    visible: walkTestContent.shown
                }
            }
        }

        // Until the walk test is first opened nobody else clears the results
        // of the project before: a new project starts without them.
        Connections {
            target: appController
            enabled: !walkTestContent.built
            function onRefreshProjectWhenNewProject() { appController.clearAllWalkTestResult() }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (walkTestContent.item)
                    walkTestContent.item.updateWindowsSize(false)
            }
        }
    }
}
