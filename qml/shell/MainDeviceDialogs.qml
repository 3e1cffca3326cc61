import QtQuick 2.15
import QtQuick.Window 2.15

// The device and list dialog hosts: unsynced devices, adding a unit or
// channel, the delete question, tags and their colour, importing channels
// and the device settings. Adding, the tags, importing channels and the
// device settings are built on their first opening.
// The main window keeps the names of the hosts others reach by bare name.
Item {
    id: deviceDialogs
    readonly property var mfBaseScreen: SharedContext.mainWindow

    readonly property Setting settingQML: SharedContext.setting

    property alias windowUnmatchedDetectedDevice: windowUnmatchedDetectedDevice
    property alias idDLUnmatchedDetectedDevice: idDLUnmatchedDetectedDevice
    property alias windowAddUnit: windowAddUnit
    property alias recAddUnit: addUnitContent.item
    property alias windowMessage: windowMessage
    property alias deleteUnitMessage: deleteUnitMessage
    property alias windowTags: windowTags
    property alias windowColor: windowColor
    property alias colorWindowTags: colorWindowTags
    property alias windowAddChannel: windowAddChannel
    property alias acAddChannel: addChannelContent.item
    property alias windowDeviceSetting: windowDeviceSetting

    CustomWindow {
        id: windowUnmatchedDetectedDevice
        objectName: "windowUnmatchedDetectedDevice"
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_UnmatchedDetectedDevice
        windowsNaviName: "windowUnmatchedDetectedDevice"
        // As its Close does.
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: settingQML.unmatchedDetectedDeviceWidth
        height: settingQML.unmatchedDetectedDeviceHeight

        // A unit found while the user works in a dialog of the program does
        // not take the keyboard or the top from it: the window comes up once
        // the dialog is closed or the user is back in the main window.
        property bool discoveryWaiting: false

        // A dialog of the program is open and the main window is not the
        // one in front (a window's "active" also holds while a dialog of its
        // own is in front; its content has the keys only while it is).
        function userInAnotherWindow() {
            return mfBaseScreen.isShowModalWindow > 0 && !mfBaseScreen.contentItem.activeFocus
                    && !contentItem.activeFocus
        }

        function popUpForDiscovery() {
            if (visible) {
                discoveryWaiting = false
                return
            }
            if (userInAnotherWindow()) {
                discoveryWaiting = true
                return
            }
            discoveryWaiting = false
            // Comes up as its window type lets what the program shows by
            // itself come up: not with the keys of a window the user types in.
            visible = true
        }

        Timer {
            objectName: "timerDiscoveryWaiting"
            interval: 250
            repeat: true
            running: windowUnmatchedDetectedDevice.discoveryWaiting
            onTriggered: {
                if (settingQML.currentTabSelect !== 0)
                    windowUnmatchedDetectedDevice.discoveryWaiting = false
                else if (!windowUnmatchedDetectedDevice.userInAnotherWindow())
                    windowUnmatchedDetectedDevice.popUpForDiscovery()
            }
        }

        function clampSize(area) {
            width = clampToScreen(settingQML.unmatchedDetectedDeviceWidth, area.width)
            height = clampToScreen(settingQML.unmatchedDetectedDeviceHeight, area.height)
        }

        onVisibleChanged: {
            var area = hostScreenArea(width, height)
            x = area.x + area.width / 2 - width / 2
            y = area.y + area.height / 2 - height / 2
            clampSize(area)
            if (KitTheme.isMacOS)
                height = height - macOSTitleBarHeight
            mfBaseScreen.keepUnsyncedBesideLinkQuestion()
            if (visible)
                settingQML.setNaviWindow(settingQML.naviUnmatchedEng)
            else
                settingQML.setNaviddefault()
        }
        onActiveChanged: {
            if (active)
                mfBaseScreen.isWindowName = windowsNaviName
            if (visible)
                settingQML.setNaviWindow(settingQML.naviUnmatchedEng)
        }

        DLUnmatchedDetectedDevice {
            id: idDLUnmatchedDetectedDevice
            objectName: "idDLUnmatchedDetectedDevice"
            anchors.fill: parent
            visible: windowUnmatchedDetectedDevice.visible && settingQML.displayMainwindows
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                windowUnmatchedDetectedDevice.clampSize(hostScreenArea(windowUnmatchedDetectedDevice.width,
                                                                       windowUnmatchedDetectedDevice.height))
            }
        }
    }

    CustomModalWindow {
        id: windowAddUnit
        objectName: "windowAddUnit"
        property int unitOrChannel: 1
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_AddDevice
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        escapeCloses: true
        width: 700 * KitTheme.widthScale
        // The content folds the window to its title bar; until it is built,
        // the height it opens with.
        height: addUnitContent.item ? addUnitContent.item.windowHeight : addUnitHeightDefault

        // Ends the wait of an Add; a dialog not built yet has none.
        function stopAddUnit() {
            if (addUnitContent.item)
                addUnitContent.item.stopAddUnit()
        }

        // What the dialog does outside itself on a change of the library
        // while nothing is chosen in it: the remembered choice is forgotten
        // from the changed level down (0 manufacturer, 1 model, 2 band).
        function forgetChoiceFrom(level) {
            if (level <= 0) {
                settingQML.indexManufactureSelected = -1
                settingQML.idManufactureSelected = -1
                settingQML.nameManufactureSelected = ""
            }
            if (level <= 1) {
                settingQML.indexModelSelected = -1
                settingQML.idModelSelected = -1
                settingQML.nameModelSelected = ""
            }
            settingQML.indexBandSelected = -1
            settingQML.idBandSelected = -1
            settingQML.nameBandSelected = ""
        }

        onUnitOrChannelChanged: windowsName = unitOrChannel === 1 ? settingQML.windowName_AddDevice
                                                                  : settingQML.windowName_AddChannel
        onVisibleChanged: {
            if (unitOrChannel !== 1)
                return
            if (visible)
                settingQML.setNaviWindow(settingQML.naviAddDeviceWindowEng)
            else
                settingQML.setNaviddefault()
        }
        onActiveChanged: if (active) mfBaseScreen.isWindowName = windowsNaviName

        HostContent {
            id: addUnitContent
            host: windowAddUnit
            anchors.fill: parent
            sourceComponent: Component {
                DLAddUnit {
                    objectName: "recAddUnit"
                    anchors.fill: parent
                    visible: addUnitContent.shown
                    unitOrChannel: windowAddUnit.unitOrChannel
                }
            }
        }

        // Until the dialog is first opened, the host does what it did
        // outside itself.
        Connections {
            target: appController
            enabled: !addUnitContent.built
            function onManufactureListChanged() { windowAddUnit.forgetChoiceFrom(0) }
            function onModelListChanged() { windowAddUnit.forgetChoiceFrom(1) }
            function onBandListChanged() { windowAddUnit.forgetChoiceFrom(2) }
        }
    }

    CustomModalWindow {
        id: windowMessage
        objectName: "windowMessage"
        property string arrayIDDeviceDelete: ""
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint
        width: 350 * KitTheme.widthScale
        height: 220 * KitTheme.heightScale

        // Clicks beside the question go nowhere.
        MouseArea {
            objectName: "windowMessageClickCatcher"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
        }

        SWDeleteUnit {
            id: deleteUnitMessage
            objectName: "deleteUnitMessage"
            width: windowMessage.width
            height: windowMessage.height
            anchors.centerIn: parent
        }
    }

    CustomWindow {
        id: windowTags
        objectName: "windowTags"
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_Tags
        windowsNaviName: "windowTags"
        // As its close icon does.
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        // The content decides the window's size (its limits until it exists).
        width: tagsContent.item ? tagsContent.item.windowWidth : 420 * KitTheme.widthScale
        height: tagsContent.item ? tagsContent.item.windowHeight : 450 * KitTheme.heightScale

        // The tag name typed there and not yet added or saved ("" when none).
        function typedText() {
            return visible && tagsContent.item ? tagsContent.item.typedText() : ""
        }

        onVisibleChanged: {
            var area = hostScreenArea(width, height)
            x = area.x + area.width / 2 - width / 2
            y = area.y + area.height / 2 - height / 2
            if (visible)
                settingQML.setNaviWindow(settingQML.naviAddTagsWindowEng)
            else
                settingQML.setNaviddefault()
        }
        onActiveChanged: {
            if (active)
                mfBaseScreen.isWindowName = windowsNaviName
            settingQML.setNaviWindow(settingQML.naviAddTagsWindowEng)
        }

        HostContent {
            id: tagsContent
            host: windowTags
            anchors.fill: parent
            sourceComponent: Component {
                SWAddTag {
                    objectName: "idSWAddTag"
                    parentWindow: windowTags
                    anchors.fill: parent
                    visible: tagsContent.shown
                    onClose: windowTags.close()
                }
            }
        }
    }

    CustomModalWindow {
        id: windowColor
        objectName: "windowColor"
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint
        width: 270
        height: 505

        SWColorPicker {
            id: colorWindowTags
            objectName: "colorWindowTags"
            colorMain: "#fab44b"
            onClose: windowColor.close()
        }
    }

    CustomModalWindow {
        id: windowAddChannel
        objectName: "windowAddChannel"
        property int currentPage: 0
        property int currentTab_index: 0
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_ImportChannel
        windowsNaviName: "Add Channel"
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: 432 * KitTheme.widthScale
        // The content fits the window's height to the screen; until it is
        // built, the height it is laid out for.
        height: addChannelContent.item ? addChannelContent.item.windowHeight : addChannelHeightDefault

        onVisibleChanged: if (!visible) settingQML.setNaviddefault()
        onActiveChanged: {
            if (active)
                mfBaseScreen.isWindowName = windowsNaviName
            settingQML.setNaviWindow(settingQML.naviImportChannelWindowEng)
        }

        HostContent {
            id: addChannelContent
            host: windowAddChannel
            anchors.fill: parent
            sourceComponent: Component {
                SWImportChannel {
                    objectName: "acAddChannel"
                    anchors.fill: parent
                    visible: addChannelContent.shown
                    pageIDFather: windowAddChannel.currentPage
                    currentTab_index: windowAddChannel.currentTab_index
                }
            }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                if (addChannelContent.item)
                    addChannelContent.item.updateWindowsSize(false)
            }
        }
    }

    CustomModalWindow {
        id: windowDeviceSetting
        objectName: "windowDeviceSetting"
        property string deviceSettingIDArray: ""
        property bool isCheckOnClosing: true
        visible: false
        color: "transparent"
        windowsName: settingQML.windowName_DeviceSetting
        escapeCloses: true
        title: KitTheme.isMacOS ? windowsName : ""
        flags: dialogHostFlags
        width: clampToScreen(1000 * KitTheme.widthScale, Screen.desktopAvailableWidth)
        height: clampToScreen(840 * KitTheme.heightScale, Screen.desktopAvailableHeight)

        // The size on the screen of the main window: at most 1000 x 840.
        function fitTo(area) {
            height = clampToScreen(840 * KitTheme.heightScale, area.height) - (KitTheme.isMacOS ? macOSTitleBarHeight : 0)
            width = clampToScreen(1000 * KitTheme.widthScale, area.width)
        }

        onVisibleChanged: {
            isCheckOnClosing = true
            var dialogs = deviceSettingContent.item
            if (!visible) {
                if (dialogs) {
                    dialogs.charger.visible = false
                    dialogs.receiver.visible = false
                }
                return
            }
            var devices = appController.getDeviceSetting()
            if (!devices || devices.length === 0) {
                console.log("windowDeviceSetting: no device gathered, nothing to show")
                visible = false
                return
            }
            dialogs = deviceSettingContent.ensure()
            // Only the first gathered device chooses the dialog.
            if (devices[0].deviceType === settingQML.category_battery_charger) {
                dialogs.receiver.visible = false
                dialogs.charger.visible = true
                dialogs.charger.loadPage()
            } else {
                dialogs.charger.visible = false
                dialogs.receiver.visible = true
                dialogs.receiver.loadPage()
            }
            var area = hostScreenArea(width, height)
            fitTo(area)
            x = area.x + area.width / 2 - width / 2
            y = area.y + area.height / 2 - height / 2
            mfBaseScreen.currentScreenIndex = area.index
        }
        onClosing: function (close) {
            if (!isCheckOnClosing || !visible || !deviceSettingContent.item)
                return
            close.accepted = false
            var dialogs = deviceSettingContent.item
            if (dialogs.charger.visible)
                dialogs.charger.onClosing()
            else if (dialogs.receiver.visible)
                dialogs.receiver.onCloing()
        }

        // Both dialogs are built on the first opening.
        HostContent {
            id: deviceSettingContent
            objectName: "deviceSettingContent"
            host: windowDeviceSetting
            anchors.fill: parent
            sourceComponent: Component {
                Item {
                    readonly property Item receiver: dlSettingForReceiverDev
                    readonly property Item charger: dlSettingForChargerDev

                    DLDeviceSetting {
                        id: dlSettingForReceiverDev
                        objectName: "dlSettingForReceiverDev"
                        visible: false
                        width: windowDeviceSetting.width
                        height: windowDeviceSetting.height
                        // While it is shown it reports failing and busy devices itself.
                        onVisibleChanged: mfBaseScreen.isDeviceDL = visible
                    }

                    DLDeviceSettingCharger {
                        id: dlSettingForChargerDev
                        objectName: "dlSettingForChargerDev"
                        visible: false
                        width: windowDeviceSetting.width
                        height: windowDeviceSetting.height
                        deviceSettingIDArray: windowDeviceSetting.deviceSettingIDArray
                        // While it is shown it tells an Apply to an offline charger itself.
                        onVisibleChanged: mfBaseScreen.isChargerDL = visible
                    }
                }
            }
        }

        Connections {
            target: mfBaseScreen
            function onMainScreenChanged() {
                windowDeviceSetting.fitTo(hostScreenArea(windowDeviceSetting.width, windowDeviceSetting.height))
            }
        }
    }
}
