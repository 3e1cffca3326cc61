import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Device Settings dialog for battery chargers: a System tab (name label,
// model and MCU version) and a Network tab (identifier, IP and network
// service rows) over the one working record the controller gathers for the
// selected chargers, with Close and Apply. One instance lives in the main
// window's host window windowDeviceSetting; it is hidden between uses.
Rectangle {
    id: rootDeviceSettingCharger
    objectName: "rootDeviceSettingCharger"

    // ---- Layout ----
    property real marginLeft: widthScale * 14
    property real marginRight: widthScale * 14
    property real heightItem: widthScale * 23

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

    // The message and question boxes of the dialog that are up, oldest first.
    property var openBoxes: []

    anchors.fill: parent
    visible: false
    color: "#3D474C"
    radius: widthScale * 3

    Component.onCompleted: changeTranslator()

    onVisibleChanged: {
        if (!visible)
            return
        loadPage()
        // Building the columns stores their values: nothing is edited yet.
        needApplySystem = false
        needApplyNetwork = false
    }

    // ---- Texts ----

    function changeTranslator() {
        titleBar.txtHeaderTitle.text = settingQML.windowName_DeviceSetting
        systemTabButton.text = qsTr("System")
        networkTabButton.text = qsTr("Network")
        txtClose.text = settingQML.ttCloseScreen
        txtApply.text = qsTr("Apply")
        recNetworkName.txtDeviceIDFatherN.text = qsTr("Device ID")
        recNetworkName.txtDeviceIDN.text = qsTr("Device ID")
        recNetworkName.txtIPSettingN.text = qsTr("IP Setting")
        recNetworkName.txtModeN.text = qsTr("Mode")
        recNetworkName.txtIPAddressN.text = qsTr("IP Address")
        recNetworkName.txtSubnetMaskN.text = qsTr("Subnet Mask")
        recNetworkName.txtGatewayAddressN.text = qsTr("Gateway Address")
        recNetworkName.txtRemoteControlN.text = qsTr("Remote Control")
        recNetworkName.txtPortNumberN.text = qsTr("Port Number")
        recNetworkName.txtNotificationN.text = qsTr("Notification")
        recNetworkName.txtChargeRateNotificationN.text = qsTr("Charge Rate Notification")
        recNetworkName.txtChargeTimeNotificationN.text = qsTr("Charge Time Notification")
        recNetworkName.txtMulticastIPAddressN.text = qsTr("Multicast IP Address")
        recNetworkName.txtMulticastPortNumberN.text = qsTr("Multicast Port Number")
        recNetworkName.txtSyslogN.text = qsTr("Syslog")
        recNetworkName.txtEnableSysLogN.text = qsTr("Enable")
        recNetworkName.txtAllowDiscoveryN.text = qsTr("Allow Discovery")
        recNetworkName.txtEnableAllowDiscoveryN.text = qsTr("Enable")
        recNetworkName.txtNTPSettingN.text = qsTr("NTP Setting")
        recNetworkName.txtEnableNTPSettingN.text = qsTr("Enable")
        recNetworkName.txtServerAddressN.text = qsTr("Server Address")
        recNetworkName.txtPortNumberNTPSettingN.text = qsTr("Port Number")
        recNetworkName.txtTimeZoneN.text = qsTr("Time Zone")
        recNetworkName.txtDaylightSavingTimeN.text = qsTr("Daylight Saving Time")
        recNetworkName.txtStartDateTimeN.text = qsTr("Start Date & Time")
        recNetworkName.txtEndDateTimeN.text = qsTr("End Date & Time")
        recNetworkName.txtMacAddressFatherN.text = qsTr("Mac Address")
        recNetworkName.txtMacAddressN.text = qsTr("Mac Address")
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
        var box = confirmDialog.createObject(rootDeviceSettingCharger, properties)
        openBoxes = openBoxes.concat([box])
        return box
    }

    function openMessage(properties) {
        var box = messageDialog.createObject(rootDeviceSettingCharger, properties)
        openBoxes = openBoxes.concat([box])
        return box
    }

    // An answered box is hidden (which gives its modal count back) and destroyed.
    function closeBox(box) {
        openBoxes = openBoxes.filter(function (b) { return b !== box })
        box.visible = false
        box.destroy()
    }

    // ---- Apply ----

    function sendSettings(reboot) {
        appController.applyDeviceSettingRequest(deviceSettingIDArray, bar.currentIndex, -1, false, false, reboot)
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
                                width: widthScale * 500, defaultFocusOK: false })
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

    // ---- Window drag ----

    function moveHostBy(dx, dy) {
        windowDeviceSetting.x = windowDeviceSetting.x + dx
        windowDeviceSetting.y = windowDeviceSetting.y + dy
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
        function onLanguageChanged() {
            changeTranslator()
        }
    }

    DLDeviceSettingTitleBar {
        id: titleBar
        radius: rootDeviceSettingCharger.radius
        onCloseClicked: onClosing()
    }

    Rectangle {
        id: recTabbar
        objectName: "recTabbar"
        x: widthScale * 14
        y: titleBar.y + titleBar.height + heightScale * 14
        width: parent.width - 2 * x
        height: parent.height - y - x
        z: 0
        color: "transparent"
        clip: true
        border.color: "#202A32"
        border.width: widthScale * 1

        TabBar {
            id: bar
            objectName: "bar"
            x: recTabbar.border.width
            y: recTabbar.border.width
            width: recTabbar.width - 2 * recTabbar.border.width
            height: heightScale * 30
            spacing: 0
            background: Rectangle {
                color: "transparent"
            }

            DLDeviceSettingTabButton {
                id: systemTabButton
                objectName: "systemTabButton"
                height: parent.height
            }

            DLDeviceSettingTabButton {
                id: networkTabButton
                objectName: "networkTabButton"
                height: parent.height
                enabled: settingQML.counNumberOfIDInArray(settingQML.arrayDeviceIDDelete) <= 1
                fadedWhenDisabled: true
                backgroundName: "networkTabButtonBackground"
            }
        }

        StackLayout {
            id: stackDeviceSetting
            objectName: "stackDeviceSetting"
            currentIndex: bar.currentIndex
            x: 0
            y: bar.y + bar.height
            width: recTabbar.width - 2 * recTabbar.border.width
            height: recTabbar.height - bar.height - 2 * recTabbar.border.width

            // System tab: the name label and the versions.
            Item {
                id: sytemContent
                objectName: "sytemContent"

                Flickable {
                    id: flkSystemTab
                    objectName: "flkSystemTab"
                    width: parent.width
                    height: parent.height - heightScale * 40
                    contentHeight: heightScale * 747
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

                            delegate: Rectangle {
                                id: recSystemColumn
                                objectName: "recSystemColumn"

                                property int tabIndex: bar.currentIndex

                                function setTabTarget() {
                                    closeBtn.nextTabTarget = txtChargerLabelName
                                    recApplyBtn.backTabTarget = txtChargerLabelName
                                }

                                anchors.fill: parent
                                anchors.topMargin: heightScale * 60
                                color: "transparent"
                                onTabIndexChanged: {
                                    if (tabIndex === 0)
                                        setTabTarget()
                                }
                                Component.onCompleted: setTabTarget()

                                Column {
                                    leftPadding: marginLeft
                                    spacing: 20

                                    Rectangle {
                                        id: itemLabelName
                                        objectName: "itemLabelName"
                                        width: recSytemContent.width - marginLeft
                                        height: heightItem
                                        color: "transparent"

                                        Row {
                                            spacing: 50

                                            Rectangle {
                                                width: widthScale * 100
                                                height: itemLabelName.height
                                                color: "transparent"

                                                KitLabel {
                                                    objectName: "txtLabelNameCaption"
                                                    anchors.fill: parent
                                                    text: qsTr("Name Label")
                                                    verticalAlignment: Text.AlignTop
                                                }
                                            }

                                            Rectangle {
                                                id: recChargerLabelName
                                                objectName: "recChargerLabelName"
                                                width: recSytemContent.marginControl * 3 / 4
                                                height: itemLabelName.height
                                                radius: widthScale * 2
                                                color: "transparent"
                                                clip: true
                                                border.color: "white"
                                                border.width: widthScale * 1

                                                CustomGiveFocusOnCompleteTextInput {
                                                    id: txtChargerLabelName
                                                    objectName: "txtChargerLabelName"

                                                    signal keyPressed(var event)

                                                    anchors.fill: parent
                                                    anchors.leftMargin: widthScale * 5
                                                    color: baseTextColor
                                                    font.pixelSize: normalFontSize
                                                    verticalAlignment: TextInput.AlignVCenter
                                                    maximumLength: 16
                                                    validator: RegExpValidator {
                                                        regExp: /^([a-z]|[A-Z]|[0-9]|[#_+&\- .]){16}$/
                                                    }
                                                    text: modelData.chargerLabelName
                                                    Keys.onPressed: keyPressed(event)
                                                    KeyNavigation.tab: recApplyBtn
                                                    onTextChanged: commitLabelName(txtChargerLabelName, modelData)
                                                    onKeyPressed: {
                                                        if (event.key !== settingQML.valueOfKeyEnter
                                                                && event.key !== settingQML.valueOfKeyTab)
                                                            return
                                                        commitLabelName(txtChargerLabelName, modelData)
                                                        if (activeFocus)
                                                            parent.forceActiveFocus()
                                                    }
                                                }
                                            }
                                        }
                                    }

                                    Rectangle {
                                        id: itemVersion
                                        objectName: "itemVersion"
                                        width: recSytemContent.width - marginLeft
                                        height: heightItem * 5
                                        color: "transparent"

                                        Row {
                                            spacing: 50

                                            Rectangle {
                                                width: widthScale * 100
                                                height: itemLabelName.height
                                                color: "transparent"

                                                KitLabel {
                                                    objectName: "txtVersionCaption"
                                                    anchors.fill: parent
                                                    text: qsTr("Version")
                                                    verticalAlignment: Text.AlignTop
                                                }
                                            }

                                            Rectangle {
                                                width: recSytemContent.marginControl
                                                height: itemLabelName.height * 5
                                                color: "transparent"

                                                Column {
                                                    Row {
                                                        Rectangle {
                                                            width: recSytemContent.marginControl / 2
                                                            height: heightItem
                                                            color: "transparent"

                                                            KitLabel {
                                                                objectName: "txtModelCaption"
                                                                anchors.fill: parent
                                                                text: qsTr("Model:")
                                                                verticalAlignment: Text.AlignTop
                                                            }
                                                        }

                                                        Rectangle {
                                                            width: recSytemContent.marginControl / 2
                                                            height: heightItem
                                                            color: "transparent"

                                                            KitLabel {
                                                                objectName: "txtMcuVerCaption"
                                                                anchors.fill: parent
                                                                text: qsTr("MCU Ver:")
                                                                verticalAlignment: Text.AlignTop
                                                            }
                                                        }
                                                    }

                                                    Row {
                                                        Rectangle {
                                                            width: recSytemContent.marginControl / 2
                                                            height: heightItem
                                                            color: "transparent"

                                                            KitLabel {
                                                                objectName: "txtModelValue"
                                                                anchors.fill: parent
                                                                text: modelData.modelName
                                                                verticalAlignment: Text.AlignTop
                                                            }
                                                        }

                                                        Rectangle {
                                                            width: recSytemContent.marginControl / 2
                                                            height: heightItem
                                                            color: "transparent"

                                                            KitLabel {
                                                                objectName: "txtMcuVerValue"
                                                                anchors.fill: parent
                                                                text: modelData.deviceMCUVer
                                                                verticalAlignment: Text.AlignTop
                                                            }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                CustomScrollbar {
                    flickable: flkSystemTab
                    handleSize: widthScale * 10
                }
            }

            // Network tab: the row labels and the charger's column of fields.
            Item {
                id: networkContent
                objectName: "networkContent"

                Flickable {
                    id: flkNetworkTab
                    objectName: "flkNetworkTab"
                    width: parent.width
                    height: parent.height - heightScale * 40
                    contentHeight: heightScale * 747
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: height < contentHeight
                    clip: true

                    Rectangle {
                        id: recNetworkContentArea
                        objectName: "recNetworkContentArea"
                        anchors.fill: parent
                        color: "transparent"
                        clip: true

                        NetworkLabelColumn {
                            id: recNetworkName
                            chargerRows: true
                        }

                        Repeater {
                            id: rpNetworkContent
                            objectName: "rpNetworkContent"

                            delegate: DLDeviceSettingNetworkColumn {
                                chargerMode: true
                            }
                        }
                    }
                }

                CustomScrollbar {
                    flickable: flkNetworkTab
                    handleSize: widthScale * 10
                }
            }
        }
    }

    Button {
        id: closeBtn
        objectName: "closeBtn"

        property Item nextTabTarget: recApplyBtn

        function triggered() {
            onClosing()
        }

        width: widthScale * 80
        height: heightScale * 26
        z: 1
        padding: 0
        anchors.right: parent.right
        anchors.rightMargin: marginRight * 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: marginRight * 2
        KeyNavigation.tab: nextTabTarget
        Keys.onReturnPressed: triggered()

        background: Rectangle {
            id: bgCloseBtn
            objectName: "bgCloseBtn"
            color: "transparent"
            radius: widthScale * 3
            border.width: widthScale * 1
            border.color: closeBtn.activeFocus ? settingQML.focusedButtonBoderColor : "white"

            MouseArea {
                objectName: "maCloseButton"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: bgCloseBtn.color = "#536066"
                onExited: bgCloseBtn.color = "transparent"
                onClicked: {
                    if (isShowingDlg)
                        return
                    closeBtn.forceActiveFocus()
                    closeBtn.triggered()
                }
            }
        }

        contentItem: Text {
            id: txtClose
            objectName: "txtClose"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
        }
    }

    Rectangle {
        id: recApplyBtn
        objectName: "recApplyBtn"

        property Item backTabTarget: closeBtn

        function triggered() {
            applyTriggered()
        }

        z: 1
        color: "transparent"
        width: widthScale * 80
        height: heightScale * 26
        x: closeBtn.x - width - widthScale * 15
        y: closeBtn.y
        radius: widthScale * 3
        border.width: widthScale * 1
        border.color: enabled === false ? "#69737c"
                                        : (activeFocus ? settingQML.focusedButtonBoderColor : baseTextColor)
        enabled: bar.currentIndex == 0 ? needApplySystem : needApplyNetwork
        KeyNavigation.tab: closeBtn
        KeyNavigation.backtab: backTabTarget
        Keys.onReturnPressed: triggered()

        MouseArea {
            id: maApplyButton
            objectName: "maApplyButton"
            anchors.fill: parent
            hoverEnabled: recApplyBtn.enabled
            onEntered: recApplyBtn.color = "#536066"
            onExited: recApplyBtn.color = "transparent"
            onClicked: recApplyBtn.triggered()
        }

        Text {
            id: txtApply
            objectName: "txtApply"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: normalFontSize
            color: recApplyBtn.enabled === false ? "#69737c" : baseTextColor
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
        visible: isShowModalWindow >= 2

        MouseArea {
            anchors.fill: parent
            hoverEnabled: parent.visible
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: console.debug("DLDeviceSettingCharger: click on the lock overlay")
            onDoubleClicked: console.debug("DLDeviceSettingCharger: double click on the lock overlay")
        }
    }

    Component {
        id: confirmDialog

        DLConfirm {
            dialogWidth: widthScale * 400
        }
    }

    Component {
        id: messageDialog

        DLMessage {}
    }
}
