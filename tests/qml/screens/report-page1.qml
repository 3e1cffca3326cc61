import QtQuick 2.15
import "../harness"

// Screenshot state "report-page1": page 2 of a channel list report of 60 channels.
ReportShot {
    page: 1
}
