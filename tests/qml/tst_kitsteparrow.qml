import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's step arrow: a triangle in its colour, pointing the way up says,
// painted on every change of size, direction or colour.
Item {
    id: root
    width: 200
    height: 100

    Rectangle {
        id: button
        width: 60
        height: 40
        color: "white"
        KitStepArrow { id: arrow; anchors.fill: parent }
    }

    TestCase {
        name: "KitStepArrow"
        when: windowShown

        // Share of painted pixels in a row of the canvas.
        function inkOfRow(y) {
            var image = arrow.getContext("2d").getImageData(0, y, Math.floor(arrow.width), 1)
            var ink = 0
            for (var i = 0; i < image.data.length; i += 4) {
                if (image.data[i + 3] > 128)
                    ++ink
            }
            return ink / Math.floor(arrow.width)
        }

        function test_pointsTheWayAsked_data() {
            return [ { tag: "up", up: true }, { tag: "down", up: false } ]
        }

        function test_pointsTheWayAsked(data) {
            arrow.up = !data.up
            tryVerify(function () { return arrow.available })
            arrow.up = data.up
            // The wide side of the triangle lies opposite the way it points.
            var wideRow = data.up ? Math.floor(arrow.height) - 3 : 2
            var narrowRow = data.up ? 2 : Math.floor(arrow.height) - 3
            tryVerify(function () { return inkOfRow(wideRow) > 0.6 }, 5000, "the wide side: " + inkOfRow(wideRow))
            verify(inkOfRow(narrowRow) < 0.3, "the tip: " + inkOfRow(narrowRow))
        }

        function test_colourChangeRepaints() {
            arrow.up = true
            arrow.color = "#3c3c3c"
            tryVerify(function () { return inkOfRow(Math.floor(arrow.height) - 3) > 0.6 })
            arrow.color = "#ff0000"
            var row = Math.floor(arrow.height) - 3
            var middle = Math.floor(arrow.width / 2)
            tryVerify(function () {
                var d = arrow.getContext("2d").getImageData(middle, row, 1, 1).data
                return d[0] > 200 && d[1] < 60 && d[2] < 60
            }, 5000, "painted in the new colour")
        }
    }
}
