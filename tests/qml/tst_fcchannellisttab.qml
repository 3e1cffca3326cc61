import QtQuick 2.15
import QtTest 1.2
import Spectrall.Test 1.0
import "qrc:/"
import "harness"
import Spectrall.Shell 1.0

// The Frequency Plan's channel table on real frequency items: risk and lock
// icons, hints, texts, hidden rows, sorting, selection and the controller
// signals it follows. The test case stands in for the main window.
Item {
    id: root
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true
    width: 600
    height: 400

    property real widthScale: 1
    property real heightScale: 1
    property real baseRowHeight: 30
    property real baseSmallRowHeight: 25
    property int normalFontSize: 11
    property color baseTextColor: "white"
    property bool isNaviWindow: false
    function checkNaviWindow() { }

    Text { id: txtFooterHintText1 }
    property alias txtFooterHintText1: txtFooterHintText1
    QtObject {
        id: windowAddUnit
        function stopAddUnit() { appController._call("windowAddUnit.stopAddUnit", [], undefined) }
    }

    Component {
        id: tableComponent
        FCChannelListTab { width: 590; height: 390 }
    }

    SpectrallTestCase {
        id: testCase
        name: "FCChannelListTab"
        when: windowShown

        property var table: null

        function init() {
            appController._reset()
            // The controller's answers on a new project's Frequency Coordination tab.
            appController._situation = "a new project, Frequency Coordination tab"
            CoordinationDialogsRecords.clear()
            txtFooterHintText1.text = ""
            table = createTemporaryObject(tableComponent, root)
            verify(table !== null)
        }

        // Items: [frequency, risk, lock, model, band, stability].
        function load(items) {
            table.lvChannelList.model = items.map(function (f) {
                return CoordinationDialogsRecords.frequencyItem(f[0], f[1], f[2], f[3], f[4], f[5])
            })
        }

        function row(index) {
            var item = null
            tryVerify(function () { item = findChild(table.lvChannelList, "recChannelItem" + index); return item !== null })
            return item
        }

        function cell(index, name) { return findChild(row(index), name) }

        function test_riskIcon_data() {
            var rows = []
            var expected = { 0: "", 1: "qrc:/resource/WarningIcon.png", 2: "qrc:/resource/warning_risk.png",
                             3: "qrc:/resource/warning_risk.png", 4: "qrc:/resource/warning_risk.png" }
            var hints = { 0: "", 1: "Unavailble because of strong intermodulation.", 2: "Risk of Tx-Tx intermodulation.",
                          3: "Risk of Tx-Tx intermodulation.", 4: "Risk of Tx-Tx intermodulation." }
            for (var show = 0; show <= 1; ++show) {
                for (var risk = 0; risk <= 4; ++risk) {
                    rows.push({ tag: "isShowRisk " + show + ", risk " + risk, show: show, risk: risk,
                                source: show === 1 ? expected[risk] : "", hint: show === 1 ? hints[risk] : "" })
                }
            }
            return rows
        }

        function test_riskIcon(data) {
            table.isShowRisk = data.show
            load([[470.125, data.risk, false, "KLV-Q7740", "ZA1", 1]])
            var icon = cell(0, "imgConcerred")
            compare(String(icon.source), data.source)
            var hover = findChild(icon, "maConcerred")
            mouseMove(hover, hover.width / 2, hover.height / 2)
            compare(txtFooterHintText1.text, data.hint)
            mouseMove(row(0), row(0).width - 5, row(0).height / 2)
            compare(txtFooterHintText1.text, "")
        }

        function test_rowTexts_data() {
            return [
                { tag: "unlocked, standard", item: [470.125, 0, false, "KLV-Q7740", "ZA1", 1],
                  lock: "qrc:/resource/UnlockIcon.png", frequency: "470.125 MHz", model: "KLV-Q7740(ZA1)", stability: "Standard" },
                { tag: "locked, more robust", item: [606.5, 0, true, "KLV-QD6630", "JB", 0],
                  lock: "qrc:/resource/LockIcon.png", frequency: "606.500 MHz", model: "KLV-QD6630(JB)", stability: "More Robust" },
                { tag: "more channels", item: [1785.0, 0, false, "KLV-Q7740", "X", 2],
                  lock: "qrc:/resource/UnlockIcon.png", frequency: "1785.000 MHz", model: "KLV-Q7740(X)", stability: "More Channels" },
                { tag: "no stability, frequency 0", item: [0, 0, false, "KLV-Q7740", "ZA1", -1],
                  lock: "qrc:/resource/UnlockIcon.png", frequency: "", model: "KLV-Q7740(ZA1)", stability: "--" }
            ]
        }

        function test_rowTexts(data) {
            load([data.item])
            compare(String(cell(0, "imgFrequency").source), data.lock)
            compare(cell(0, "txtFrequency").text, data.frequency)
            compare(cell(0, "txtModelNameBand").text, data.model)
            compare(cell(0, "txtStability").text, data.stability)
            verify(row(0).visible)
            compare(row(0).height, 30)
            // Cells sit the hidden spacer's width right of their captions.
            var header = findChild(table, "headerModelNameBand")
            var text = cell(0, "txtModelNameBand")
            compare(text.mapToItem(table, 0, 0).x - header.mapToItem(table, 0, 0).x, 10 + 5)
        }

        function test_rowWithoutFrequency() {
            load([[470.125, 0, false, "A", "B", 1], [-1, 0, false, "A", "B", 1], [480.0, 0, false, "A", "B", 1]])
            compare(row(1).visible, false)
            compare(row(1).height, 0)
            compare(row(2).y, 30, "the row takes no room")
            compare(table.lvChannelList.count, 3)
        }

        function test_sortHeaders_data() {
            return [
                { tag: "Concerned", header: "headerColumnConcerned", code: 3 },
                { tag: "Frequency", header: "headerColumnFrequency", code: 4 },
                { tag: "ModelName(Band)", header: "headerModelNameBand", code: 5 },
                { tag: "Stability", header: "headerColumnStability", code: 6 }
            ]
        }

        function test_sortHeaders(data) {
            table.indexHis = 2
            table.indexHisItem = 1
            var header = findChild(table, data.header)
            mouseClick(header, 10, header.height / 2)
            mouseClick(findChild(table, "headerColumnConcerned"), 10, 5)
            mouseClick(header, 10, header.height / 2)
            var sorts = appController._callsTo("sortFrequencyPlanRunningList")
            compare(sorts[0], [data.code, true, 2, 1])
            compare(sorts[2], [data.code, data.code === 3 ? true : false, 2, 1])
            compare(table.indexPropertiesSort, data.code)
        }

        // A left click on an icon is the icon's; a right click there and a click
        // elsewhere on the row choose the row.
        function test_rowSelection_data() {
            return [
                { tag: "left on the risk icon", name: "imgConcerred", button: Qt.LeftButton, selected: -1 },
                { tag: "left on the lock icon", name: "imgFrequency", button: Qt.LeftButton, selected: -1 },
                { tag: "right on the risk icon", name: "imgConcerred", button: Qt.RightButton, selected: 1 },
                { tag: "right on the lock icon", name: "imgFrequency", button: Qt.RightButton, selected: 1 },
                { tag: "left on the model", name: "txtModelNameBand", button: Qt.LeftButton, selected: 1 }
            ]
        }

        function test_rowSelection(data) {
            load([[470.125, 2, false, "A", "B", 1], [480.0, 2, true, "A", "B", 1]])
            var item = cell(1, data.name)
            mouseClick(item, 4, item.height / 2, data.button)
            // The list starts with its first row current.
            compare(table.lvChannelList.currentIndex, data.selected === 1 ? 1 : 0)
            compare(findChild(row(1), "recChannelDetailRowItem").visible, data.selected === 1)
        }

        function test_resizeStopsAtMinimum() {
            var header = findChild(table, "headerColumnConcerned")
            table.widthColumnConcerned = 90
            // The header row lays its cells out before the next frame.
            waitForRendering(table)
            var grip = findChild(header, "maResize")
            mousePress(grip, 2, 5)
            mouseMove(grip, -8, 5)
            mouseMove(grip, -28, 5)
            mouseRelease(grip, -28, 5)
            compare(table.widthColumnConcerned, 80)
            compare(findChild(table, "headerColumnStability").resizable, false)
        }

        function test_controllerSignals() {
            appController._clearCalls()
            appController.unitChanged()
            compare(appController._calls(), ["windowAddUnit.stopAddUnit"])
            var header = findChild(table, "headerColumnFrequency")
            switchLanguage("japanese")
            compare(header.text, qsTranslate("FCChannelListTab", "Frequency"))
            switchLanguage("english")
            compare(header.text, "Frequency")
        }

        // A change of language reaches the channel list through its own
        // handler, which calls its changeTranslator (each asks the controller
        // to retranslate once, as the shared Setting does).
        function test_languageChangeHandler() {
            appController._clearCalls()
            appController.languageChanged()
            compare(appController._callsTo("retranslate").length, 2)
        }
    }
}
