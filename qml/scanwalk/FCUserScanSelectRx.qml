import QtQuick 2.15

// The RF scan's receiver chooser: several channels of one model and band,
// chosen through the controller.
CustomSelectRxWindow {
    id: selectRx
    objectName: "selectRx"
    forUserScan: true
}
