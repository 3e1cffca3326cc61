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
        txtDeviceIDFatherN.text = qsTr("Device ID")
        txtDeviceIDN.text = qsTr("Device ID")
        txtIPSettingN.text = qsTr("IP Setting")
        txtModeN.text = qsTr("Mode")
        txtIPAddressN.text = qsTr("IP Address")
        txtSubnetMaskN.text = qsTr("Subnet Mask")
        txtGatewayAddressN.text = qsTr("Gateway Address")
        txtRemoteControlN.text = qsTr("Remote Control")
        txtPortNumberN.text = qsTr("Port Number")
        txtNotificationN.text = qsTr("Notification")
        txtAudioLevelNotificationN.text = qsTr("Audio Level Notification")
        txtMulticastIPAddressN.text = qsTr("Multicast IP Address")
        txtMulticastPortNumberN.text = qsTr("Multicast Port Number")
        txtSyslogN.text = qsTr("Syslog")
        txtEnableSysLogN.text = qsTr("Enable")
        txtAllowDiscoveryN.text = qsTr("Allow Discovery")
        txtEnableAllowDiscoveryN.text = qsTr("Enable")
        txtNTPSettingN.text = qsTr("NTP Setting")
        txtEnableNTPSettingN.text = qsTr("Enable")
        txtServerAddressN.text = qsTr("Server Address")
        txtPortNumberNTPSettingN.text = qsTr("Port Number")
        txtTimeZoneN.text = qsTr("Time Zone")
        txtDaylightSavingTimeN.text = qsTr("Daylight Saving Time")
        txtStartDateTimeN.text = qsTr("Start Date & Time")
        txtEndDateTimeN.text = qsTr("End Date & Time")
        txtMacAddressFatherN.text = qsTr("Mac Address")
        txtMacAddressN.text = qsTr("Mac Address")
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

            Rectangle {
                id: recNetworkName
                objectName: "recNetworkName"

                property real marginChild: width * 2 / 5

                x: 0
                y: 0
                width: parent.width / 3
                height: parent.height
                color: "transparent"

                Text {
                    id: txtDeviceIDFatherN
                    objectName: "txtDeviceIDFatherN"
                    x: marginLeft
                    y: heightScale * 25
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtDeviceIDN
                    objectName: "txtDeviceIDN"
                    x: recNetworkName.marginChild
                    y: heightScale * 25
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtIPSettingN
                    objectName: "txtIPSettingN"
                    x: marginLeft
                    y: txtDeviceIDFatherN.y + txtDeviceIDFatherN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtModeN
                    objectName: "txtModeN"
                    x: recNetworkName.marginChild
                    y: txtIPSettingN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtIPAddressN
                    objectName: "txtIPAddressN"
                    x: recNetworkName.marginChild
                    y: txtModeN.y + txtModeN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtSubnetMaskN
                    objectName: "txtSubnetMaskN"
                    x: recNetworkName.marginChild
                    y: txtIPAddressN.y + txtIPAddressN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtGatewayAddressN
                    objectName: "txtGatewayAddressN"
                    x: recNetworkName.marginChild
                    y: txtSubnetMaskN.y + txtSubnetMaskN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtRemoteControlN
                    objectName: "txtRemoteControlN"
                    x: marginLeft
                    y: txtGatewayAddressN.y + txtGatewayAddressN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtPortNumberN
                    objectName: "txtPortNumberN"
                    x: recNetworkName.marginChild
                    y: txtRemoteControlN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtNotificationN
                    objectName: "txtNotificationN"
                    x: recNetworkName.marginChild
                    y: txtPortNumberN.y + txtPortNumberN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtAudioLevelNotificationN
                    objectName: "txtAudioLevelNotificationN"
                    x: recNetworkName.marginChild
                    y: txtNotificationN.y + txtNotificationN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtMulticastIPAddressN
                    objectName: "txtMulticastIPAddressN"
                    x: recNetworkName.marginChild
                    y: txtAudioLevelNotificationN.y + txtAudioLevelNotificationN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtMulticastPortNumberN
                    objectName: "txtMulticastPortNumberN"
                    x: recNetworkName.marginChild
                    y: txtMulticastIPAddressN.y + txtMulticastIPAddressN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtSyslogN
                    objectName: "txtSyslogN"
                    x: marginLeft
                    y: txtMulticastPortNumberN.y + txtMulticastPortNumberN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtEnableSysLogN
                    objectName: "txtEnableSysLogN"
                    x: recNetworkName.marginChild
                    y: txtSyslogN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtAllowDiscoveryN
                    objectName: "txtAllowDiscoveryN"
                    x: marginLeft
                    y: txtSyslogN.y + txtSyslogN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtEnableAllowDiscoveryN
                    objectName: "txtEnableAllowDiscoveryN"
                    x: recNetworkName.marginChild
                    y: txtAllowDiscoveryN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtNTPSettingN
                    objectName: "txtNTPSettingN"
                    x: marginLeft
                    y: txtAllowDiscoveryN.y + txtAllowDiscoveryN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtEnableNTPSettingN
                    objectName: "txtEnableNTPSettingN"
                    x: recNetworkName.marginChild
                    y: txtNTPSettingN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtServerAddressN
                    objectName: "txtServerAddressN"
                    x: recNetworkName.marginChild
                    y: txtEnableNTPSettingN.y + txtEnableNTPSettingN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtPortNumberNTPSettingN
                    objectName: "txtPortNumberNTPSettingN"
                    x: recNetworkName.marginChild
                    y: txtServerAddressN.y + txtServerAddressN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtTimeZoneN
                    objectName: "txtTimeZoneN"
                    x: recNetworkName.marginChild
                    y: txtPortNumberNTPSettingN.y + txtPortNumberNTPSettingN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtDaylightSavingTimeN
                    objectName: "txtDaylightSavingTimeN"
                    x: recNetworkName.marginChild
                    y: txtTimeZoneN.y + txtTimeZoneN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtStartDateTimeN
                    objectName: "txtStartDateTimeN"
                    x: recNetworkName.marginChild
                    y: txtDaylightSavingTimeN.y + txtDaylightSavingTimeN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtEndDateTimeN
                    objectName: "txtEndDateTimeN"
                    x: recNetworkName.marginChild
                    y: txtStartDateTimeN.y + txtStartDateTimeN.height + heightScale * 5
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }

                Text {
                    id: txtMacAddressFatherN
                    objectName: "txtMacAddressFatherN"
                    x: marginLeft
                    y: txtEndDateTimeN.y + txtEndDateTimeN.height + heightScale * 10
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                    font.bold: true
                }

                Text {
                    id: txtMacAddressN
                    objectName: "txtMacAddressN"
                    x: recNetworkName.marginChild
                    y: txtMacAddressFatherN.y
                    height: heightItem
                    verticalAlignment: Text.AlignVCenter
                    color: baseTextColor
                    font.pixelSize: normalFontSize
                }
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
