import QtQuick 2.15
import "../harness"

// Screenshot state "exclusions-profile-chooser": the model profile chooser
// over the Exclusions window, a manufacturer, its second model and a band
// highlighted.
ExclusionsScene {
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function show() {
        appController._exReset()
        appController.mpLibrary = [
            { manufactureID: 1, manufactureName: "Brennick", models: [
                { modelID: 11, modelName: "KLV-Q7740", bands: ["ZA1", "ZB2", "ZC3"] },
                { modelID: 12, modelName: "KLV-QD6630", bands: ["JB", "KB"] }] },
            { manufactureID: 2, manufactureName: "Generic", models: [
                { modelID: 21, modelName: "Device", bands: ["UHF"] }] }]
        appController.exProject = [appController._exRow(1, "E", "Studio A", 470.125, 478.5),
                                   appController._exRow(2, "E", "Intercom", 520.0, 528.0)]
        windowExclusion.visible = true
        var detail = find(exclusion, "menuExclusionObjectDetail")
        for (var i = 0; i < detail.data.length; ++i) {
            if (detail.data[i].objectName === "menuSelectModelProfile")
                detail.data[i].open()
        }
        exclusion.manufacturerClicked(0, { manufactureID: 1, manufactureName: "Brennick" })
        exclusion.modelClicked(1, { modelID: 12, modelName: "KLV-QD6630" })
    }
}
