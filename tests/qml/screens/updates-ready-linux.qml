import QtQuick 2.15

// Screenshot state "updates-ready-linux": the Updates window.
UpdatesScene {
    steps: ["latest", "download", "saved"]
}
