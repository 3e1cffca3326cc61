import QtQuick 2.15
import "../harness"

// Screenshot state "profiles-channels-outside": after a save, the listed
// channels the saved band no longer holds are named.
ProfilesShot {
    function show() {
        showBand(1, 0, 0)
        appController.pfOutside = {
            "Spectrall/KLV-Q7740/ZA1": ["Vocal 1 (KLV-Q7740 ZA1)", "Vocal 2 (KLV-Q7740 ZA1)", "Guitar (KLV-Q7740 ZA1)"]
        }
        menuEditor.tellChannelsOutside("Spectrall", "KLV-Q7740", "ZA1")
        shotItem = menuEditor.pendingBox.contentItem
    }
}
