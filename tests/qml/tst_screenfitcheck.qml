import QtQuick 2.15
import QtTest 1.2

// The screen-fit check of tools/screenshots.sh --fit on texts in a list: a
// row scrolled partly out of view is not a cut, a text that its own cell
// clips is, up and down as well as across, and so is a text past the list's
// side.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: listComponent
        ListView {
            id: list
            property real cellHeight: 30
            property real textX: 5
            property real cellWidth: width
            width: 200
            height: 90
            clip: true
            model: 6
            delegate: Item {
                width: list.width
                height: 30
                Item {
                    objectName: "cell"
                    width: list.cellWidth
                    height: list.cellHeight
                    clip: true
                    Text {
                        objectName: "cellText" + index
                        x: list.textX
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 14
                        text: "Row " + index
                    }
                }
            }
        }
    }

    TestCase {
        name: "ScreenFitCheck"
        when: windowShown

        function cutsOf(problems) {
            return problems.filter(function (p) { return p.indexOf("cellText") >= 0 })
        }

        function test_textsInAList_data() {
            return [
                { tag: "rows whole, one scrolled partly out of view", props: {}, scroll: 15, cut: "" },
                { tag: "a cell too low for its text", props: { cellHeight: 8 }, cut: "cut by a box inside its pane" },
                { tag: "a text past the list's side", props: { textX: 180, cellWidth: 400 }, cut: "runs past its pane's side" }
            ]
        }

        function test_textsInAList(data) {
            var list = createTemporaryObject(listComponent, root, data.props)
            verify(list !== null)
            if (data.scroll)
                list.contentY = data.scroll
            waitForRendering(list)
            var cuts = cutsOf(screenshotStage.fitProblems("screenfitcheck"))
            if (data.cut === "")
                compare(cuts, [])
            else
                verify(cuts.length > 0 && cuts.every(function (p) { return p.indexOf(data.cut) >= 0 }),
                       "cuts: " + cuts.join("; "))
        }
    }
}
