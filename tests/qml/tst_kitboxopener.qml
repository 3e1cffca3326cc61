import QtQuick 2.15
import QtTest 1.2
import "qrc:/"

// The kit's box opener: a box made from a component takes its title and
// message (once made, or as it is made), and on either answer is put away
// (hidden, destroyed, no longer kept by its owner) before the answer's
// handler runs; a box made for the caller's own answers stays until put away,
// a wait box until it is hidden.
Item {
    id: root
    width: 200
    height: 100

    property var confirmBox: null
    property var handled: []
    // A typed reference turns null once its object is destroyed.
    property QtObject watched: null
    // A box destroyed after the one watched: once it is gone, every destroy
    // asked before it has run.
    property QtObject laterBox: null

    Component {
        id: boxComponent
        Item {
            property string title: ""
            property string message: ""
            // What the box had when it completed.
            property string messageAtCompletion: "unset"
            Component.onCompleted: messageAtCompletion = message
            signal accepted()
            signal rejected()
        }
    }

    // A wait box: it hides itself when its work ends.
    Component {
        id: waitBoxComponent
        Item {
            signal accepted()
            signal rejected()
            function workEnded() { visible = false }
        }
    }

    KitBoxOpener {
        id: opener
        owner: root
        keptIn: ["confirmBox"]
    }

    KitBoxOpener {
        id: lateOpener
        destroyDelay: 300
    }

    SignalSpy { id: finishedSpy; target: opener; signalName: "finished" }

    TestCase {
        name: "KitBoxOpener"
        when: windowShown

        function init() {
            finishedSpy.clear()
            root.handled = []
        }

        // Waits until a destroy asked now has run, and with it every one
        // asked before (deferred deletes run in the order they were asked).
        function waitForEarlierDestroys() {
            root.laterBox = boxComponent.createObject(root)
            root.laterBox.destroy()
            tryVerify(function () { return root.laterBox === null }, 5000, "a box destroyed later is gone")
        }

        function openBox(via, title, message, onAccepted, onRejected) {
            if (via === "openWith")
                return opener.openWith(boxComponent, root, { title: title, message: message }, onAccepted, onRejected)
            return opener.open(boxComponent, root, title, message, onAccepted, onRejected)
        }

        function test_answerPutsTheBoxAway_data() {
            return [
                { tag: "open, accepted", via: "open", answer: "accepted" },
                { tag: "open, rejected", via: "open", answer: "rejected" },
                { tag: "openWith, accepted", via: "openWith", answer: "accepted" },
                { tag: "openWith, rejected", via: "openWith", answer: "rejected" }
            ]
        }

        function test_answerPutsTheBoxAway(data) {
            var seenAtHandler = null
            var box = openBox(data.via, "Delete", "Are you Sure?",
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

        // A box given its message only once made completes without it (and
        // may put its own in); one made with it completes with it.
        function test_messageAtCompletion_data() {
            return [
                { tag: "open", via: "open", atCompletion: "" },
                { tag: "openWith", via: "openWith", atCompletion: "Delete it?" }
            ]
        }

        function test_messageAtCompletion(data) {
            var box = openBox(data.via, "Delete", "Delete it?", null, null)
            compare(box.messageAtCompletion, data.atCompletion)
            compare(box.message, "Delete it?")
            opener.finish(box)
        }

        // An answered box is destroyed after the opener's delay, not before.
        function test_destroyDelay_data() {
            return [
                { tag: "at once", opener: opener, aliveAfter50: false },
                { tag: "300 ms", opener: lateOpener, aliveAfter50: true }
            ]
        }

        function test_destroyDelay(data) {
            var box = data.opener.open(boxComponent, root, "Delete", "Are you Sure?", null, null)
            box.accepted()
            compare(box.visible, false)
            root.watched = box
            var answeredAt = Date.now()
            wait(50)
            // A box put away at once is gone whatever the load; a late one is
            // still there as long as its delay has not passed (a stalled
            // machine may have let the delay run out meanwhile).
            if (!data.aliveAfter50 || Date.now() - answeredAt < data.opener.destroyDelay)
                compare(root.watched !== null, data.aliveAfter50)
            tryVerify(function () { return root.watched === null }, 5000, "the answered box is destroyed")
        }

        // A made box answers to its caller only: it stays shown and kept
        // until the caller puts it away.
        function test_madeBoxStaysUntilPutAway() {
            var box = opener.make(boxComponent, root, { objectName: "madeBox", message: "Wait" })
            compare(box.objectName, "madeBox")
            compare(box.messageAtCompletion, "Wait")
            verify(opener.pending === null, "a made box waits for no answer of the opener")
            root.confirmBox = box
            box.accepted()
            box.rejected()
            compare(finishedSpy.count, 0)
            compare(box.visible, true)
            verify(root.confirmBox === box)
            root.watched = box
            waitForEarlierDestroys()
            verify(root.watched !== null, "an unanswered made box is not destroyed")
            opener.finish(box)
            compare(finishedSpy.count, 1)
            verify(root.confirmBox === null)
            compare(box.visible, false)
            tryVerify(function () { return root.watched === null }, 5000, "the put away box is destroyed")
        }

        // A wait box nobody answers stays, whatever it emits, until it is
        // hidden (by itself or its owner); then it is put away.
        function test_waitBoxGoesOnceHidden_data() {
            return [
                { tag: "hides itself", hide: function (box) { box.workEnded() } },
                { tag: "hidden by its owner", hide: function (box) { box.visible = false } }
            ]
        }

        function test_waitBoxGoesOnceHidden(data) {
            var box = opener.openUntilHidden(waitBoxComponent, root, { objectName: "waitBox" })
            compare(box.objectName, "waitBox")
            verify(opener.pending === null, "a wait box waits for no answer")
            root.confirmBox = box
            box.accepted()
            box.rejected()
            root.watched = box
            waitForEarlierDestroys()
            compare(finishedSpy.count, 0)
            compare(box.visible, true)
            verify(root.watched !== null, "a shown wait box is not destroyed")
            data.hide(box)
            compare(finishedSpy.count, 1)
            verify(root.confirmBox === null, "the owner keeps no hidden wait box")
            tryVerify(function () { return root.watched === null }, 5000, "the hidden wait box is destroyed")
        }
    }
}
