import QtQuick 2.15
import "../harness"

// Screenshot state "report-page0": page 1 of a channel list report of 60 channels.
ReportShot {
    page: 0
}
