import QtQuick 2.15
import "../harness"

// Screenshot state "selectrx-walktest-single": the walk test's receiver
// chooser in the walk test's host (one channel at a time): no receiver
// boxes, one chosen channel, every other channel box grey.
SelectRxScene {
    kind: "walk"
    fatherType: 1

    SelectRxFixture { id: fx }

    function show() {
        fx.build()
        fx.c.c12.selectRx = true
        host.visible = true
        expandRow(fx.d.d1)
        expandRow(fx.d.d2)
    }
}
