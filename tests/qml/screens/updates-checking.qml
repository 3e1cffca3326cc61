import QtQuick 2.15

// Screenshot state "updates-checking": the Updates window.
UpdatesScene {
    steps: []
}
