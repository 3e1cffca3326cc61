import QtQuick 2.15

// The label column of a Network settings page: device ID, IP setting, remote
// control and notifications, syslog, discovery, NTP and the MAC address, one
// label per row at the height the device columns beside it take their rows
// from (recNetworkName.txtIPAddressN.y ...).
Rectangle {
    id: recNetworkName
    objectName: "recNetworkName"

    // The row labels stand clear of the section names beside them: a long
    // section name (a translation) pushes them right, with a gap of 6.
    readonly property real sectionNamesRight: Math.max(
        txtDeviceIDFatherN.x + txtDeviceIDFatherN.implicitWidth, txtIPSettingN.x + txtIPSettingN.implicitWidth,
        txtRemoteControlN.x + txtRemoteControlN.implicitWidth, txtSyslogN.x + txtSyslogN.implicitWidth,
        txtAllowDiscoveryN.x + txtAllowDiscoveryN.implicitWidth, txtNTPSettingN.x + txtNTPSettingN.implicitWidth,
        txtMacAddressFatherN.x + txtMacAddressFatherN.implicitWidth)
    property real marginChild: Math.max(width * 2 / 5, Math.ceil(sectionNamesRight + 6 * KitTheme.widthScale))
    // The notification block of a charger: charge rate and charge time rows in
    // place of the audio level row.
    property bool chargerRows: false

    // The labels, for the texts their dialog sets and the rows of the device
    // columns beside them.
    property alias txtDeviceIDFatherN: txtDeviceIDFatherN
    property alias txtDeviceIDN: txtDeviceIDN
    property alias txtIPSettingN: txtIPSettingN
    property alias txtModeN: txtModeN
    property alias txtIPAddressN: txtIPAddressN
    property alias txtSubnetMaskN: txtSubnetMaskN
    property alias txtGatewayAddressN: txtGatewayAddressN
    property alias txtRemoteControlN: txtRemoteControlN
    property alias txtPortNumberN: txtPortNumberN
    property alias txtNotificationN: txtNotificationN
    property alias txtAudioLevelNotificationN: txtAudioLevelNotificationN
    property alias txtChargeRateNotificationN: txtChargeRateNotificationN
    property alias txtChargeTimeNotificationN: txtChargeTimeNotificationN
    property alias txtMulticastIPAddressN: txtMulticastIPAddressN
    property alias txtMulticastPortNumberN: txtMulticastPortNumberN
    property alias txtSyslogN: txtSyslogN
    property alias txtEnableSysLogN: txtEnableSysLogN
    property alias txtAllowDiscoveryN: txtAllowDiscoveryN
    property alias txtEnableAllowDiscoveryN: txtEnableAllowDiscoveryN
    property alias txtNTPSettingN: txtNTPSettingN
    property alias txtEnableNTPSettingN: txtEnableNTPSettingN
    property alias txtServerAddressN: txtServerAddressN
    property alias txtPortNumberNTPSettingN: txtPortNumberNTPSettingN
    property alias txtTimeZoneN: txtTimeZoneN
    property alias txtDaylightSavingTimeN: txtDaylightSavingTimeN
    property alias txtStartDateTimeN: txtStartDateTimeN
    property alias txtEndDateTimeN: txtEndDateTimeN
    property alias txtMacAddressFatherN: txtMacAddressFatherN
    property alias txtMacAddressN: txtMacAddressN

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        appController.retranslate()
    }

    x: 0
    y: 0
    width: parent.width / 3
    height: parent.height
    color: "transparent"

    KitLabel {
        id: txtDeviceIDFatherN
        text: qsTranslate("DLDeviceSetting", "Device ID")
        objectName: "txtDeviceIDFatherN"
        x: marginLeft
        y: KitTheme.heightScale * 25
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtDeviceIDN
        text: qsTranslate("DLDeviceSetting", "Device ID")
        objectName: "txtDeviceIDN"
        x: recNetworkName.marginChild
        y: KitTheme.heightScale * 25
        height: heightItem
    }

    KitLabel {
        id: txtIPSettingN
        text: qsTranslate("DLDeviceSetting", "IP Setting")
        objectName: "txtIPSettingN"
        x: marginLeft
        y: txtDeviceIDFatherN.y + txtDeviceIDFatherN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtModeN
        text: qsTranslate("DLDeviceSetting", "Mode")
        objectName: "txtModeN"
        x: recNetworkName.marginChild
        y: txtIPSettingN.y
        height: heightItem
    }

    KitLabel {
        id: txtIPAddressN
        text: qsTranslate("DLDeviceSetting", "IP Address")
        objectName: "txtIPAddressN"
        x: recNetworkName.marginChild
        y: txtModeN.y + txtModeN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtSubnetMaskN
        text: qsTranslate("DLDeviceSetting", "Subnet Mask")
        objectName: "txtSubnetMaskN"
        x: recNetworkName.marginChild
        y: txtIPAddressN.y + txtIPAddressN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtGatewayAddressN
        text: qsTranslate("DLDeviceSetting", "Gateway Address")
        objectName: "txtGatewayAddressN"
        x: recNetworkName.marginChild
        y: txtSubnetMaskN.y + txtSubnetMaskN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtRemoteControlN
        text: qsTranslate("DLDeviceSetting", "Remote Control")
        objectName: "txtRemoteControlN"
        x: marginLeft
        y: txtGatewayAddressN.y + txtGatewayAddressN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtPortNumberN
        text: qsTranslate("DLDeviceSetting", "Port Number")
        objectName: "txtPortNumberN"
        x: recNetworkName.marginChild
        y: txtRemoteControlN.y
        height: heightItem
    }

    KitLabel {
        id: txtNotificationN
        text: qsTranslate("DLDeviceSetting", "Notification")
        objectName: "txtNotificationN"
        x: recNetworkName.marginChild
        y: txtPortNumberN.y + txtPortNumberN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtAudioLevelNotificationN
        text: qsTranslate("DLDeviceSetting", "Audio Level Notification")
        objectName: "txtAudioLevelNotificationN"
        visible: !chargerRows
        x: recNetworkName.marginChild
        y: txtNotificationN.y + txtNotificationN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtChargeRateNotificationN
        text: qsTranslate("DLDeviceSettingCharger", "Charge Rate Notification")
        objectName: "txtChargeRateNotificationN"
        visible: chargerRows
        x: recNetworkName.marginChild
        y: txtNotificationN.y + txtNotificationN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtChargeTimeNotificationN
        text: qsTranslate("DLDeviceSettingCharger", "Charge Time Notification")
        objectName: "txtChargeTimeNotificationN"
        visible: chargerRows
        x: recNetworkName.marginChild
        y: txtChargeRateNotificationN.y + txtChargeRateNotificationN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtMulticastIPAddressN
        text: qsTranslate("DLDeviceSetting", "Multicast IP Address")
        objectName: "txtMulticastIPAddressN"
        x: recNetworkName.marginChild
        y: (chargerRows ? txtChargeTimeNotificationN.y + txtChargeTimeNotificationN.height
                         : txtAudioLevelNotificationN.y + txtAudioLevelNotificationN.height) + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtMulticastPortNumberN
        text: qsTranslate("DLDeviceSetting", "Multicast Port Number")
        objectName: "txtMulticastPortNumberN"
        x: recNetworkName.marginChild
        y: txtMulticastIPAddressN.y + txtMulticastIPAddressN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtSyslogN
        text: qsTranslate("DLDeviceSetting", "Syslog")
        objectName: "txtSyslogN"
        x: marginLeft
        y: txtMulticastPortNumberN.y + txtMulticastPortNumberN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtEnableSysLogN
        text: qsTranslate("DLDeviceSetting", "Enable")
        objectName: "txtEnableSysLogN"
        x: recNetworkName.marginChild
        y: txtSyslogN.y
        height: heightItem
    }

    KitLabel {
        id: txtAllowDiscoveryN
        text: qsTranslate("DLDeviceSetting", "Allow Discovery")
        objectName: "txtAllowDiscoveryN"
        x: marginLeft
        y: txtSyslogN.y + txtSyslogN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtEnableAllowDiscoveryN
        text: qsTranslate("DLDeviceSetting", "Enable")
        objectName: "txtEnableAllowDiscoveryN"
        x: recNetworkName.marginChild
        y: txtAllowDiscoveryN.y
        height: heightItem
    }

    KitLabel {
        id: txtNTPSettingN
        text: qsTranslate("DLDeviceSetting", "NTP Setting")
        objectName: "txtNTPSettingN"
        x: marginLeft
        y: txtAllowDiscoveryN.y + txtAllowDiscoveryN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtEnableNTPSettingN
        text: qsTranslate("DLDeviceSetting", "Enable")
        objectName: "txtEnableNTPSettingN"
        x: recNetworkName.marginChild
        y: txtNTPSettingN.y
        height: heightItem
    }

    KitLabel {
        id: txtServerAddressN
        text: qsTranslate("DLDeviceSetting", "Server Address")
        objectName: "txtServerAddressN"
        x: recNetworkName.marginChild
        y: txtEnableNTPSettingN.y + txtEnableNTPSettingN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtPortNumberNTPSettingN
        text: qsTranslate("DLDeviceSetting", "Port Number")
        objectName: "txtPortNumberNTPSettingN"
        x: recNetworkName.marginChild
        y: txtServerAddressN.y + txtServerAddressN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtTimeZoneN
        text: qsTranslate("DLDeviceSetting", "Time Zone")
        objectName: "txtTimeZoneN"
        x: recNetworkName.marginChild
        y: txtPortNumberNTPSettingN.y + txtPortNumberNTPSettingN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtDaylightSavingTimeN
        text: qsTranslate("DLDeviceSetting", "Daylight Saving Time")
        objectName: "txtDaylightSavingTimeN"
        x: recNetworkName.marginChild
        y: txtTimeZoneN.y + txtTimeZoneN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtStartDateTimeN
        text: qsTranslate("DLDeviceSetting", "Start Date & Time")
        objectName: "txtStartDateTimeN"
        x: recNetworkName.marginChild
        y: txtDaylightSavingTimeN.y + txtDaylightSavingTimeN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtEndDateTimeN
        text: qsTranslate("DLDeviceSetting", "End Date & Time")
        objectName: "txtEndDateTimeN"
        x: recNetworkName.marginChild
        y: txtStartDateTimeN.y + txtStartDateTimeN.height + KitTheme.heightScale * 5
        height: heightItem
    }

    KitLabel {
        id: txtMacAddressFatherN
        text: qsTranslate("DLDeviceSetting", "Mac Address")
        objectName: "txtMacAddressFatherN"
        x: marginLeft
        y: txtEndDateTimeN.y + txtEndDateTimeN.height + KitTheme.heightScale * 10
        height: heightItem
        font.bold: true
    }

    KitLabel {
        id: txtMacAddressN
        text: qsTranslate("DLDeviceSetting", "Mac Address")
        objectName: "txtMacAddressN"
        x: recNetworkName.marginChild
        y: txtMacAddressFatherN.y
        height: heightItem
    }
}
