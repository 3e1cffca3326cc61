import QtQuick 2.15
import "../harness"

// Screenshot state "quickcheck-running": a calculation asked for, inputs locked.
ToolWindowsShot {
    function show() {
        appController.returns = library()
        showMain()
        host = find(main, "windowQuickCheck")
        host.visible = true
        var tool = find(host.contentItem, "idDLQuickCheck")
        tool.chooseManufacture(0)
        tool.chooseModel(0)
        tool.chooseBand(0)
        tool.calculateClicked()
    }
}
