import QtQuick 2.15
import QtQuick.Controls 2.15

// Network page of the receiver Device Settings dialog: the label column and
// one column per device (DLDeviceSettingNetworkColumn).
Item {
    id: networkContent
    objectName: "networkContent"

    readonly property Item columnRepeater: rpNetworkContent

    // The texts of the labels, in the language chosen.
    function changeTranslator() {
        recNetworkName.txtDeviceIDFatherN.text = qsTranslate("DLDeviceSetting", "Device ID")
        recNetworkName.txtDeviceIDN.text = qsTranslate("DLDeviceSetting", "Device ID")
        recNetworkName.txtIPSettingN.text = qsTranslate("DLDeviceSetting", "IP Setting")
        recNetworkName.txtModeN.text = qsTranslate("DLDeviceSetting", "Mode")
        recNetworkName.txtIPAddressN.text = qsTranslate("DLDeviceSetting", "IP Address")
        recNetworkName.txtSubnetMaskN.text = qsTranslate("DLDeviceSetting", "Subnet Mask")
        recNetworkName.txtGatewayAddressN.text = qsTranslate("DLDeviceSetting", "Gateway Address")
        recNetworkName.txtRemoteControlN.text = qsTranslate("DLDeviceSetting", "Remote Control")
        recNetworkName.txtPortNumberN.text = qsTranslate("DLDeviceSetting", "Port Number")
        recNetworkName.txtNotificationN.text = qsTranslate("DLDeviceSetting", "Notification")
        recNetworkName.txtAudioLevelNotificationN.text = qsTranslate("DLDeviceSetting", "Audio Level Notification")
        recNetworkName.txtMulticastIPAddressN.text = qsTranslate("DLDeviceSetting", "Multicast IP Address")
        recNetworkName.txtMulticastPortNumberN.text = qsTranslate("DLDeviceSetting", "Multicast Port Number")
        recNetworkName.txtSyslogN.text = qsTranslate("DLDeviceSetting", "Syslog")
        recNetworkName.txtEnableSysLogN.text = qsTranslate("DLDeviceSetting", "Enable")
        recNetworkName.txtAllowDiscoveryN.text = qsTranslate("DLDeviceSetting", "Allow Discovery")
        recNetworkName.txtEnableAllowDiscoveryN.text = qsTranslate("DLDeviceSetting", "Enable")
        recNetworkName.txtNTPSettingN.text = qsTranslate("DLDeviceSetting", "NTP Setting")
        recNetworkName.txtEnableNTPSettingN.text = qsTranslate("DLDeviceSetting", "Enable")
        recNetworkName.txtServerAddressN.text = qsTranslate("DLDeviceSetting", "Server Address")
        recNetworkName.txtPortNumberNTPSettingN.text = qsTranslate("DLDeviceSetting", "Port Number")
        recNetworkName.txtTimeZoneN.text = qsTranslate("DLDeviceSetting", "Time Zone")
        recNetworkName.txtDaylightSavingTimeN.text = qsTranslate("DLDeviceSetting", "Daylight Saving Time")
        recNetworkName.txtStartDateTimeN.text = qsTranslate("DLDeviceSetting", "Start Date & Time")
        recNetworkName.txtEndDateTimeN.text = qsTranslate("DLDeviceSetting", "End Date & Time")
        recNetworkName.txtMacAddressFatherN.text = qsTranslate("DLDeviceSetting", "Mac Address")
        recNetworkName.txtMacAddressN.text = qsTranslate("DLDeviceSetting", "Mac Address")
    }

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
            color: "transparent"
            anchors.fill: parent

            NetworkLabelColumn {
                id: recNetworkName
            }

            Repeater {
                id: rpNetworkContent
                objectName: "rpNetworkContent"

                delegate: DLDeviceSettingNetworkColumn { }
            }
        }
    }

    CustomScrollbar {
        flickable: flkNetworkTab
        handleSize: widthScale * 10
    }
}
