import QtQuick 2.15

// Screenshot state "projprops-show": the Show tab with every field filled.
ProjPropsScene {
    tab: 2
}
