import QtQuick 2.15
import "../harness"

// Screenshot state "importchannel-fc": for the coordination channel list,
// a tag and a multipoint group chosen, one device expanded and ticked.
ToolWindowsShot {
    function show() { showImport(1) }
}
