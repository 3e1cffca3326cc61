import QtQuick 2.15

// Screenshot state "devset-system-wren": the System tab of a Wren receiver
// (squelch block shown, no Lark-only rows).
DevsetScene {
    function show() {
        openWith("KLV-Q7740", {})
    }
}
