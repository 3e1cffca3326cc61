import QtQuick 2.15

// Screenshot state "projprops-general": the General tab in full editing,
// the password box ticked.
ProjPropsScene {
    prepare: function (s) { s.runningPrefs.password = 1 }
}
