import QtQuick 2.15
import QtTest 1.2
import "harness"

// A change of language in the real main window with a sample of its
// dialogs built: every text shown afterwards is the one a window made in
// that language shows, and going back gives the English texts again. The
// texts that follow a state keep following it in the new language.
DialogsMain {
    name: "LanguageChange"

    // Dialogs built on their first opening, opened once (and hidden again)
    // before the texts are read.
    readonly property var sample: ["windowAddUnit", "windowQuickCheck", "windowDeviceProfiles", "windowCableLossCalculation",
        "windowPreferencesScreen", "windowProjectProperties", "windowAbout", "windowSpectrallUpdates", "windowTags",
        "walkTestWindow", "frequencyPlanWindow", "windowInclusions", "windowExclusion", "windowTVChannelSetting"]
    // The properties that hold a shown text.
    readonly property var textProperties: ["text", "title", "textNew", "buttonText", "caption", "lastEntryText"]

    function cleanup() {
        switchLanguage("english")
        destroyMain()
    }

    function build() {
        createMain()
        sample.forEach(function (name) {
            var host = obj(name)
            host.visible = true
            host.visible = false
        })
        wait(0)
    }

    // Every non-empty text of the window and its built dialogs, in the
    // order met, with the object's name and the property. What a user
    // types (a field's text) is not a translated text, nor is the footer's
    // hint: a window hands it over as a text when it shows, and the one
    // shown last stays there.
    function texts() {
        var found = []
        walkObjects(main, function (o) {
            if (o.cursorPosition !== undefined || o.objectName === "txtFooterHintText1")
                return false
            textProperties.forEach(function (p) {
                var value = o[p]
                if (typeof value === "string" && value.trim() !== "")
                    found.push((o.objectName || String(o).split("(")[0]) + "." + p + " = " + value)
            })
            return false
        })
        return found
    }

    function differences(a, b) {
        var out = []
        for (var i = 0; i < Math.max(a.length, b.length); ++i) {
            if (a[i] !== b[i])
                out.push((a[i] || "(none)") + "  <>  " + (b[i] || "(none)"))
        }
        return out
    }

    function test_everyTextFollowsThereAndBack() {
        build()
        var english = texts()
        verify(english.length > 300, "texts read: " + english.length)
        switchLanguage("japanese")
        var switched = texts()
        destroyMain()
        build()
        var madeInJapanese = texts()
        destroyMain()
        compare(differences(switched, madeInJapanese), [], "after the switch as when made in Japanese")
        verify(differences(english, switched).length > english.length / 3, "most texts are translated")
        switchLanguage("english")
        build()
        switchLanguage("japanese")
        switchLanguage("english")
        compare(differences(texts(), english), [], "back in English")
    }

    // A text chosen by a state, in Japanese: set to each state in turn
    // after the switch, it shows that state's text.
    function test_stateChosenTextsFollowInJapanese_data() {
        return [
            { tag: "walk test caption", host: "walkTestWindow", content: "idDLWalkTest", state: "flagStart",
              values: [true, false], shown: "txtStart", context: "DLWalkTest", texts: ["Stop", "Start"] },
            { tag: "frequency plan title", host: "frequencyPlanWindow", content: null, state: "indexUse",
              values: [0, 1, 0], shown: "txtFrequencyPlanTitle", context: "Setting",
              texts: ["Start Calculate", "Frequency Plan", "Start Calculate"] },
            { tag: "add unit title", host: "windowAddUnit", content: null, state: "unitOrChannel",
              values: [2, 1], shown: "activeLabel", context: "DLAddUnit", texts: ["Active Channels", "Active Devices"] },
            { tag: "max channels caption", host: "windowQuickCheck", content: "idDLQuickCheck", state: "calculating",
              values: [true, false], shown: "txtCalculate", context: "DLQuickCheck", texts: ["Stop", "Calculate"] },
            { tag: "frequency plan caption", host: "frequencyPlanWindow", content: "idFCFrequencyPlan", state: "offersStop",
              values: [true, false], shown: "calculate", context: "FCFrequencyPlan", texts: ["Stop", "Calculate"] },
            { tag: "updates view", host: "windowSpectrallUpdates", content: "idDLSpectrallUpdates", state: "viewState",
              values: ["downloading", "ready", "checking"], shown: "txtshowVersion", context: "DLSpectrallUpdates",
              texts: ["Downloading...", "Update Software?", "Checking New version..."] }
        ]
    }

    function test_stateChosenTextsFollowInJapanese(data) {
        createMain()
        var host = obj(data.host)
        host.visible = true
        var holder = data.content ? obj(data.content) : host
        var shown = obj(data.shown, host)
        switchLanguage("japanese")
        for (var i = 0; i < data.values.length; ++i) {
            holder[data.state] = data.values[i]
            var expected = qsTranslate(data.context, data.texts[i])
            verify(expected !== data.texts[i], data.texts[i] + " has a Japanese translation")
            compare(shown.text, expected, data.state + " = " + data.values[i])
        }
        host.visible = false
    }
}
