import QtQuick 2.15

// Screenshot state "updates-found": the Updates window.
UpdatesScene {
    steps: ["latest"]
}
