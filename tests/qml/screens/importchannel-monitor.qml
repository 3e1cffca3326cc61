import QtQuick 2.15
import "../harness"

// Screenshot state "importchannel-monitor": for a monitor page, the maker's
// devices with the charger expanded.
ToolWindowsShot {
    function show() { showImport(2) }
}
