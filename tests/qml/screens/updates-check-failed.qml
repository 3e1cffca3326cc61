import QtQuick 2.15

// Screenshot state "updates-check-failed": the Updates window.
UpdatesScene {
    steps: ["notLatest"]
    checkFailed: true
}
