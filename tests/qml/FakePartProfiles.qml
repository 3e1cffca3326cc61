import QtQml 2.15

// Fake controller slots called by the device profiles editor.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartScanWalk {
}
