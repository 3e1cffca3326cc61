import QtQuick 2.15

// Screenshot state "preferences-wrong-path": the message that refuses an
// installer folder that does not exist.
PreferencesScene {
    wrongPath: true
}
