import QtQml 2.15

// Fake application controller for the Quick Tests, published by the runner as
// "appController". The core (signals, call log, scripted returns) is in
// FakeAppControllerCore.qml; each FakePart*.qml adds the slots of one area of
// the screens, in a chain, so that areas are edited independently.
FakePartToolWindows {
}
