import QtQuick 2.15

// Screenshot state "updates-downloading": the Updates window.
UpdatesScene {
    steps: ["latest", "download"]
}
