import QtQuick 2.15
import QtQuick.Controls 2.15

// The Device Settings dialog for battery chargers: a System tab (name label,
// model and MCU version) and a Network tab (identifier, IP and network
// service rows) over the one working record the controller gathers for the
// selected chargers, with Close and Apply. One instance lives in the main
// window's host window windowDeviceSetting; it is hidden between uses.
DLDeviceSettingFrame {
    id: rootDeviceSettingCharger
    objectName: "rootDeviceSettingCharger"
    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

    // ---- Chargers being edited ----
    property string deviceSettingIDArray: windowDeviceSetting.deviceSettingIDArray

    // ---- Unapplied changes and the apply flow ----
    property bool needApplySystem: false
    property bool needApplyNetwork: false
    // 1 while the Network tab's Notification choice is OFF.
    property int indexNotification: 0
    // A notice, question or message box of the dialog is open.
    property bool isShowingDlg: false
    // The Network rows re-read their record when this flips; this dialog
    // rebuilds its columns instead and never flips it.
    property bool isChangeInfoNetwork: false
    // Written by the IP rows.
    property string tmpIpAddress: ""
    property string tmpSubNetMask: ""
    // The last Apply sent: its tab and whether it restarts the charger.
    property var lastSend: null
    // The apply flags as they were before the values followed their unit.
    property var followFlags: null
    // The last Apply found the charger offline: it is sent again, as it
    // was, once the charger is back online (closing the dialog drops it).
    property bool waitingForUnits: false

    // Inner parts of the pages that the dialog's functions drive.
    property Item rpNetworkContent: networkContent.columnRepeater

    closeBlocked: isShowingDlg
    applyEnabled: bar.currentIndex == 0 ? needApplySystem : needApplyNetwork
    tabs: [
        DLDeviceSettingTabButton {
            id: systemTabButton
            text: qsTr("System")
            objectName: "systemTabButton"
            height: bar.height
        },
        DLDeviceSettingTabButton {
            id: networkTabButton
            text: qsTr("Network")
            objectName: "networkTabButton"
            height: bar.height
            enabled: settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) <= 1
            fadedWhenDisabled: true
            backgroundObjectName: "networkTabButtonBackground"
        }
    ]
    pages: [
        // System tab: the name label and the versions.
        Item {
            id: sytemContent
            objectName: "sytemContent"

            Flickable {
                id: flkSystemTab
                objectName: "flkSystemTab"
                width: parent.width
                height: parent.height - KitTheme.heightScale * 40
                contentHeight: KitTheme.heightScale * 747
                interactive: height < contentHeight
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Rectangle {
                    id: recSytemContent
                    objectName: "recSytemContent"

                    property real marginControl: width * 2 / 5

                    anchors.fill: parent
                    color: "transparent"
                    clip: true

                    Repeater {
                        id: rpDeviceSettingSystem
                        objectName: "rpDeviceSettingSystem"

                        delegate: DLDeviceSettingChargerSystemColumn {}
                    }
                }
            }

            CustomScrollbar {
                flickable: flkSystemTab
                handleSize: KitTheme.widthScale * 10
            }
        },
        // Network tab: the row labels and the charger's column of fields.
        DLDeviceSettingNetworkPage {
            id: networkContent
            chargerMode: true
        }
    ]

    onCloseIconClicked: onClosing()
    onClosePressed: onClosing()
    onApplyPressed: applyTriggered()

    onVisibleChanged: {
        waitingForUnits = false
        lastSend = null
        if (!visible) {
            // Hidden, it holds no columns: the records they show are let go
            // by the gatherings of the receivers' dialog. loadPage builds
            // them anew.
            rpDeviceSettingSystem.model = []
            rpNetworkContent.model = []
            return
        }
        loadPage()
        // Building the columns stores their values: nothing is edited yet.
        needApplySystem = false
        needApplyNetwork = false
    }

    // ---- Texts ----

    function changeTranslator() {
        appController.retranslate()
    }

    // ---- Opening and closing ----

    // Gives both tabs the gathered list when its first record is a charger.
    // The same list object holding the same record builds nothing anew.
    function loadPage() {
        if (!visible)
            return
        var devices = appController.getDeviceSetting()
        if (!devices || devices.length === 0 || devices[0].deviceType !== settingQML.category_battery_charger) {
            console.debug("DLDeviceSettingCharger: the gathered list holds no charger first, pages kept")
            return
        }
        rpDeviceSettingSystem.model = devices
        rpNetworkContent.model = devices
    }

    function hideHost() {
        windowDeviceSetting.isCheckOnClosing = false
        windowDeviceSetting.visible = false
        bar.currentIndex = 0
    }

    // The close request of the close image, the Close button and the host.
    function onClosing() {
        if (needApplySystem === true || needApplyNetwork === true) {
            askCloseWithoutApplying()
            return
        }
        hideHost()
    }

    function askCloseWithoutApplying() {
        var box = openConfirm({ title: settingQML.ttCloseCharger, message: settingQML.mtConfirmApplyingMsg })
        box.accepted.connect(function () {
            console.debug("DLDeviceSettingCharger: close without applying")
            closeBox(box)
            needApplySystem = false
            needApplyNetwork = false
            hideHost()
        })
        box.rejected.connect(function () {
            closeBox(box)
        })
    }

    // ---- Boxes ----

    function openConfirm(properties) {
        return createBox(confirmDialog, rootDeviceSettingCharger, properties)
    }

    function openMessage(properties) {
        return createBox(messageDialog, rootDeviceSettingCharger, properties)
    }

    // ---- Apply ----

    function sendSettings(reboot) {
        lastSend = { tab: bar.currentIndex, reboot: reboot }
        appController.applyDeviceSettingRequest(deviceSettingIDArray, bar.currentIndex, -1, false, false, reboot)
    }

    function setTabPending(tab, pending) {
        if (tab === 0)
            needApplySystem = pending
        else
            needApplyNetwork = pending
    }

    // An Apply that found the charger offline: the user is told, and what
    // was typed stays, ready to go when the charger is back.
    function tellNotWritten() {
        setTabPending(lastSend.tab, true)
        waitingForUnits = true
        isShowingDlg = true
        var box = openMessage({ title: settingQML.ttNotWritten,
                                message: settingQML.msNotWrittenOffline
                                         .arg(appController.offlineUnitsOfSettings(deviceSettingIDArray))
                                         .arg(settingQML.settingChangesText(
                                                  appController.unappliedSettingChanges(lastSend.tab))) })
        box.accepted.connect(function () {
            closeBox(box)
            isShowingDlg = false
        })
    }

    // The charger back online: the Apply that found it offline goes now.
    function sendWhenUnitsBack() {
        if (!waitingForUnits || !visible || lastSend === null)
            return
        var list = appController.getDeviceSetting()
        if (!list || list.length === 0 || !list[0].devicePowerStatus)
            return
        waitingForUnits = false
        var sent = lastSend
        setTabPending(sent.tab, false)
        console.debug("DLDeviceSettingCharger: the charger is back, the Apply of tab " + sent.tab + " is sent")
        lastSend = sent
        appController.applyDeviceSettingRequest(deviceSettingIDArray, sent.tab, -1, false, false, sent.reboot)
    }

    function applyTriggered() {
        // An open box of the dialog is answered first.
        if (isShowingDlg)
            return
        // A field being edited finishes its edit here; its answer may be a box.
        recApplyBtn.forceActiveFocus()
        if (isShowingDlg)
            return
        if (bar.currentIndex == 1) {
            if (indexNotification == 1) {
                showNotificationOffNotice()
                return
            }
            if (appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray) === true) {
                askReboot()
                return
            }
            needApplyNetwork = false
            sendSettings(false)
            return
        }
        needApplySystem = false
        sendSettings(false)
    }

    function showNotificationOffNotice() {
        isShowingDlg = true
        var notice = openMessage({ title: settingQML.ttNoticeNotificationOff,
                                   message: settingQML.noticeNotificationOffMsg })
        notice.accepted.connect(function () {
            closeBox(notice)
            isShowingDlg = false
            if (appController.checkExistsMatchingItemInDeviceSetting(deviceSettingIDArray) === true) {
                askReboot()
                return
            }
            sendSettings(false)
            needApplyNetwork = false
        })
    }

    function askReboot() {
        isShowingDlg = true
        var box = openConfirm({ title: settingQML.ttRestartDevice, message: settingQML.msRestartDevice,
                                dialogWidth: KitTheme.widthScale * 500, defaultFocusOK: false })
        box.accepted.connect(function () {
            closeBox(box)
            sendSettings(true)
            needApplyNetwork = false
            isShowingDlg = false
        })
        box.rejected.connect(function () {
            closeBox(box)
            isShowingDlg = false
        })
    }

    // ---- Name label ----

    // Every change and every Return or Tab: upper case in the field and in
    // the record, and the System tab waits for Apply.
    function commitLabelName(field, record) {
        var upper = field.text.toUpperCase()
        if (field.text !== upper) {
            var cursor = field.cursorPosition
            field.text = upper
            field.cursorPosition = cursor
        }
        record.chargerLabelName = upper
        needApplySystem = true
    }

    Connections {
        target: appController
        function onInfoDeviceChanged() {
            loadPage()
        }
        function onDeviceError(a) {
            if (rootDeviceSettingCharger.visible && a === settingQML.deviceErrorOffline && lastSend !== null)
                tellNotWritten()
        }
        function onDeviceSettingFollowing() {
            followFlags = [needApplySystem, needApplyNetwork]
        }
        function onDeviceSettingFollowed(changed, tableChanged) {
            var flags = followFlags
            followFlags = null
            if (changed && rootDeviceSettingCharger.visible)
                isChangeInfoNetwork = !isChangeInfoNetwork
            if (flags !== null) {
                needApplySystem = flags[0]
                needApplyNetwork = flags[1]
            }
            if (changed)
                sendWhenUnitsBack()
        }
    }

    // Lock overlay: while a further modal window stands above the dialog it
    // takes the clicks meant for the title bar and the tabs; Close and Apply
    // lie above it.
    Rectangle {
        objectName: "recLockOverlay"
        z: 0
        anchors.fill: parent
        color: "transparent"
        // The host counts as one; any further modal window locks the dialog.
        visible: mfBaseScreen.isShowModalWindow >= 2

        MouseArea {
            anchors.fill: parent
            hoverEnabled: parent.visible
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: console.debug("DLDeviceSettingCharger: click on the lock overlay")
            onDoubleClicked: console.debug("DLDeviceSettingCharger: double click on the lock overlay")
        }
    }
}
