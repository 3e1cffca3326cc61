import QtQuick 2.15

// Screenshot state "updates-up-to-date": the Updates window.
UpdatesScene {
    steps: ["notLatest"]
}
