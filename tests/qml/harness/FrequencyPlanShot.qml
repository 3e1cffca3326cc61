import QtQuick 2.15

// A screenshot scene of the Frequency Plan window: three histories, the
// first with three results on four channels (a strong intermodulation, a
// TX-TX risk, a locked channel), shown in plan mode at 800 x 700.
FrequencyPlanScene {
    id: shot

    property var shotItem: null

    function frequencies() {
        return [[470.125, 0, false, "KLV-Q7740", "ZA1", 0],
                [482.250, 2, true, "KLV-Q7740", "ZA1", 1],
                [494.500, 1, false, "KLV-QD6630", "JB", 1],
                [512.775, 0, false, "KLV-QD6630", "JB", -1]]
    }

    function showPlan() {
        appController._fpReset()
        var first = { name: "Main stage", channels: 4, items: [] }
        for (var i = 0; i < 3; ++i)
            first.items.push(appController._fpResult(i + 1, i, i % 2, frequencies()))
        appController.fpSaved = [first, appController._fpHistory("Side stage", 2, 1)]
        appController.fpNewChannels = 4
        frequencyPlanWindow.indexUse = 1
        frequencyPlanWindow.visible = true
        plan.chooseHistory(0, "Main stage")
        plan.chooseResult(1)
    }
}
