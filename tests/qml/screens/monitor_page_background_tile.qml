import QtQuick 2.15

// Screenshot state "monitor_page_background_tile": a small background picture tiled over the page.
MonitorScene {
    background: "tile"
}
