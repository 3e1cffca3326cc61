import QtQuick 2.15

// Screenshot state "preferences-window": the Preferences window as opened
// (manual update check, the stored installer folder, Apply disabled).
PreferencesScene {
}
