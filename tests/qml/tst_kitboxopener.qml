import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's box opener: a box made from a component takes its title and
// message, and on either answer is put away (hidden, destroyed, no longer
// kept by its owner) before the answer's handler runs.
Item {
    id: root
    width: 200
    height: 100

    property var confirmBox: null
    property var handled: []
    // A typed reference turns null once its object is destroyed.
    property QtObject watched: null

    Component {
        id: boxComponent
        Item {
            property string title: ""
            property string message: ""
            signal accepted()
            signal rejected()
        }
    }

    KitBoxOpener {
        id: opener
        owner: root
        keptIn: ["confirmBox"]
    }

    SignalSpy { id: finishedSpy; target: opener; signalName: "finished" }

    TestCase {
        name: "KitBoxOpener"
        when: windowShown

        function init() {
            finishedSpy.clear()
            root.handled = []
        }

        function test_answerPutsTheBoxAway_data() {
            return [ { tag: "accepted", answer: "accepted" }, { tag: "rejected", answer: "rejected" } ]
        }

        function test_answerPutsTheBoxAway(data) {
            var seenAtHandler = null
            var box = opener.open(boxComponent, root, "Delete", "Are you Sure?",
                                  function () { seenAtHandler = { kept: root.confirmBox, pending: opener.pending }; root.handled = ["accepted"] },
                                  function () { seenAtHandler = { kept: root.confirmBox, pending: opener.pending }; root.handled = ["rejected"] })
            root.confirmBox = box
            compare(box.title, "Delete")
            compare(box.message, "Are you Sure?")
            compare(opener.pending, box)
            box[data.answer]()
            compare(root.handled, [data.answer])
            compare(finishedSpy.count, 1)
            verify(seenAtHandler.kept === null, "the owner keeps no answered box when the handler runs")
            verify(seenAtHandler.pending === null, "nothing pending when the handler runs")
            compare(box.visible, false)
            root.watched = box
            tryVerify(function () { return root.watched === null }, 5000, "the answered box is destroyed")
        }
    }
}
