import QtQml 2.15

// Fake controller slots called by the Device List tab and its windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartController {
}
