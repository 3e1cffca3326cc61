import QtQuick 2.15
import "../harness"

// Screenshot state "selectrx-userscan": the RF scan's receiver chooser with
// three receivers, M1(B1) expanded with its two channels chosen (its box
// checked), M2(B2) outside the chosen model and band.
SelectRxScene {
    kind: "userscan"

    SelectRxFixture { id: fx }

    function show() {
        fx.build()
        fx.c.c11.selectRxUserScan = true
        fx.c.c12.selectRxUserScan = true
        fx.d.d1.selectedRxUserScan = true
        host.visible = true
        expandRow(fx.d.d1)
    }
}
