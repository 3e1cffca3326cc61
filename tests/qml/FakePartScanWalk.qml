import QtQml 2.15

// Fake controller slots called by the receiver choosers, RF scan and walk test windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartCoordinationDialogs {
}
