import QtQml 2.15

// Fake controller slots called by the frequency plan, exclusion, inclusion and TV channel windows.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakePartMonitorPanels {
}
