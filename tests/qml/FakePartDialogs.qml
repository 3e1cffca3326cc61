import QtQml 2.15

// Fake controller slots called by the dialog hosts, About, Help, Add Unit, Project Properties and tool windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartDeviceList {
}
