import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The label column of the Network pages: which rows a receiver and a charger
// show, in what order down the column, and their texts.
Item {
    id: root
    width: 900
    height: 800
    property real marginLeft: 14
    property real heightItem: 23

    Component {
        id: columnComponent

        Item {
            width: 900
            height: 760

            property alias column: labels

            NetworkLabelColumn {
                id: labels
            }
        }
    }

    SpectrallTestCase {
        name: "NetworkLabelColumn"
        when: windowShown
        visible: true
        width: 900
        height: 800

        // The rows from the top, as a unit of each series shows them.
        readonly property var receiverRows: [
            ["txtDeviceIDFatherN", "Device ID"], ["txtIPSettingN", "IP Setting"],
            ["txtIPAddressN", "IP Address"], ["txtSubnetMaskN", "Subnet Mask"],
            ["txtGatewayAddressN", "Gateway Address"], ["txtRemoteControlN", "Remote Control"],
            ["txtNotificationN", "Notification"], ["txtAudioLevelNotificationN", "Audio Level Notification"],
            ["txtMulticastIPAddressN", "Multicast IP Address"], ["txtMulticastPortNumberN", "Multicast Port Number"],
            ["txtSyslogN", "Syslog"], ["txtAllowDiscoveryN", "Allow Discovery"], ["txtNTPSettingN", "NTP Setting"],
            ["txtServerAddressN", "Server Address"], ["txtPortNumberNTPSettingN", "Port Number"],
            ["txtTimeZoneN", "Time Zone"], ["txtDaylightSavingTimeN", "Daylight Saving Time"],
            ["txtStartDateTimeN", "Start Date & Time"], ["txtEndDateTimeN", "End Date & Time"],
            ["txtMacAddressFatherN", "Mac Address"]
        ]
        readonly property var chargerRows: receiverRows.slice(0, 7).concat([
            ["txtChargeRateNotificationN", "Charge Rate Notification"],
            ["txtChargeTimeNotificationN", "Charge Time Notification"]
        ]).concat(receiverRows.slice(8))
        // Labels that share their row with the heading beside them.
        readonly property var sameRow: [
            ["txtDeviceIDN", "txtDeviceIDFatherN", "Device ID"], ["txtModeN", "txtIPSettingN", "Mode"],
            ["txtPortNumberN", "txtRemoteControlN", "Port Number"], ["txtEnableSysLogN", "txtSyslogN", "Enable"],
            ["txtEnableAllowDiscoveryN", "txtAllowDiscoveryN", "Enable"],
            ["txtEnableNTPSettingN", "txtNTPSettingN", "Enable"], ["txtMacAddressN", "txtMacAddressFatherN", "Mac Address"]
        ]

        function label(column, name) {
            return findRequired(column, name)
        }

        function test_rows_data() {
            return [
                { tag: "receiver", charger: false, shown: "txtAudioLevelNotificationN",
                  hidden: ["txtChargeRateNotificationN", "txtChargeTimeNotificationN"] },
                { tag: "charger", charger: true, shown: "txtChargeTimeNotificationN",
                  hidden: ["txtAudioLevelNotificationN"] }
            ]
        }

        // Each row shows its text, below the row before it without
        // overlapping it; the other series' notification rows are hidden and
        // the rows after the notifications follow the last one shown.
        function test_rows(data) {
            var column = makeHost(columnComponent).column
            column.chargerRows = data.charger
            column.changeTranslator()
            var rows = data.charger ? chargerRows : receiverRows
            for (var i = 0; i < rows.length; ++i) {
                var row = label(column, rows[i][0])
                verify(row.visible, rows[i][0] + " shown")
                compare(row.text, rows[i][1], rows[i][0])
                if (i > 0) {
                    var above = label(column, rows[i - 1][0])
                    verify(row.y >= above.y + above.height,
                           rows[i][0] + " at " + row.y + " below " + rows[i - 1][0] + " ending at "
                           + (above.y + above.height))
                }
            }
            for (var h = 0; h < data.hidden.length; ++h)
                verify(!label(column, data.hidden[h]).visible, data.hidden[h] + " hidden")
            var multicast = label(column, "txtMulticastIPAddressN")
            var last = label(column, data.shown)
            fuzzyCompare(multicast.y, last.y + last.height + 5, 0.01)
            var mac = label(column, "txtMacAddressFatherN")
            verify(mac.y + mac.height <= column.height, "the last row lies inside the column")
        }

        // Headings sit at the left margin; the labels of the rows under and
        // beside them share one column further right.
        function test_headingsAndValueLabels() {
            var column = makeHost(columnComponent).column
            column.changeTranslator()
            for (var i = 0; i < sameRow.length; ++i) {
                var value = label(column, sameRow[i][0])
                var heading = label(column, sameRow[i][1])
                compare(value.y, heading.y, sameRow[i][0])
                compare(heading.x, marginLeft, sameRow[i][1])
                compare(value.x, column.marginChild, sameRow[i][0])
                compare(value.text, sameRow[i][2], sameRow[i][0])
                verify(heading.font.bold && !value.font.bold, sameRow[i][0] + " plain beside a bold heading")
            }
            compare(label(column, "txtIPAddressN").x, column.marginChild)
            compare(column.marginChild, column.width * 2 / 5)
        }

        // A heading longer than its place (the Japanese "Remote Control")
        // pushes the row labels right, clear of it.
        function test_longHeadingPushesTheLabels() {
            var column = makeHost(columnComponent).column
            column.changeTranslator()
            var heading = label(column, "txtRemoteControlN")
            heading.text = "リモートコントロールリモート"
            verify(heading.x + heading.implicitWidth > column.width * 2 / 5, "the heading reaches the labels")
            verify(column.marginChild >= heading.x + heading.implicitWidth + 6,
                   "labels at " + column.marginChild + ", the heading ends at " + (heading.x + heading.implicitWidth))
            compare(label(column, "txtPortNumberN").x, column.marginChild)
        }
    }
}
