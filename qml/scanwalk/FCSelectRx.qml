import QtQuick 2.15

// The walk test's receiver chooser: one channel at a time in the walk test's
// host (fatherType 1), several channels of one model and band in the main
// window's host (fatherType 0).
CustomSelectRxWindow {
    id: selectRx
    objectName: "selectRx"
    forUserScan: false
}
