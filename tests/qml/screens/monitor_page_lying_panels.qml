import QtQuick 2.15

// Screenshot state "monitor_page_lying_panels": lying panels (orientation false).
MonitorScene {
    lying: true
}
