import QtQuick 2.15
import "../harness"

// Screenshot state "selectrx-refusal": the refusal message of the RF scan's
// receiver chooser after Select with channels of two models and bands.
SelectRxScene {
    kind: "userscan"
    property Item shotItem: chooser && chooser.refusalMessage ? chooser.refusalMessage.contentItem : null

    SelectRxFixture { id: fx }

    function show() {
        fx.build()
        fx.c.c11.selectRxUserScan = true
        fx.c.c21.selectRxUserScan = true
        host.visible = true
        chooser.commitSelection()
    }
}
