import QtQuick 2.15

// Screenshot state "charger-system": the System tab of one charger.
ChargerScene {
    function show() {
        openWith({})
    }
}
