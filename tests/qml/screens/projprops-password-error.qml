import QtQuick 2.15

// Screenshot state "projprops-password-error": the message that refuses a
// password of two characters.
ProjPropsScene {
    prepare: function (s) { s.runningPrefs.password = 1 }
    afterOpen: function (s) {
        var field = s.findChild(s.dialog, "txtPasswordSetting")
        field.text = "ab"
        s.dialog.passwordEditingFinished()
        s.shotItem = s.dialog.confirmDlObj ? s.dialog.confirmDlObj.contentItem : null
    }
}
