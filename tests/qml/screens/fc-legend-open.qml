import QtQuick 2.15

// Screenshot state "fc-legend-open": every legend section open.
CoordinationScene {
    function prepare() { cannedData() }
    function adjust() {
        ["imgSpectrumAnalyzerTitle", "imgTVChSettingTitle", "imgExclusionsTitle", "imgInclusionTitle",
         "imgThresholdTitle", "imgFrequencyPlanTitle"].forEach(function (name) {
            var arrow = find(tab, name)
            arrow.clicked(null)
        })
        find(tab, "imgModelBandTitle").clicked(null)
    }
}
