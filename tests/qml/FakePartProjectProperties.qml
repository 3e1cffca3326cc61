import QtQml 2.15

// Fake controller slots called by the Project Properties dialog and the edit-lock prompt.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartProfiles {
}
