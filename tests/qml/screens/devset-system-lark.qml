import QtQuick 2.15

// Screenshot state "devset-system-lark": the System tab of a Lark receiver
// (no squelch block; Mix Out, Receiver Output Type, RF mode, User PIN and
// AES256 rows; group shown by name).
DevsetScene {
    function show() {
        openWith("KLV-QD6630", {})
    }
}
