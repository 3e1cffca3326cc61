import QtQml 2.15

// Fake controller slots called by the controller's own slots added after the core.
// One line a slot: function someSlot(a, b) { return _call("someSlot", arguments, 0) }
FakeAppControllerCore {
    function resetRX(idDevice) { return _call("resetRX", arguments, undefined) }
}
