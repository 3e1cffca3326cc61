import QtQml 2.15

// Fake controller slots called by the Max Channel Calculation, Import Channel and Channel List Report windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartProjectProperties {
}
