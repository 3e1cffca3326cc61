import QtQml 2.15

// Fake controller slots called by the Frequency Coordination tab and its channel list.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDeviceSettings {
}
