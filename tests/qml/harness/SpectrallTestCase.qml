import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "TextLines.js" as TextLines
import "TestRun.js" as TestRun

// The base of every Quick Test: finding objects below a root (by objectName
// or by a predicate, through items, windows, pop-ups and other objects, each
// object once), typing into a field the way a user does, closing the modal
// windows and pop-ups a case left open, making hosts (a document created
// in the test window, reading the fake appController) and waiting helpers.
//
// A test may declare a function of the same name with other arguments (a
// one-argument find() over its own host, say); the base never calls its
// public functions itself, so such a test still gets the base's behaviour
// from every other helper.
TestCase {
    id: spectrallTestCase

    // ---- Start ----

    // A case starts from the event loop once the window is shown, one case
    // of the file at a time, rather than inside the notification of
    // windowShown (a case's own "when: windowShown" is replaced). A language
    // switch retranslates the whole engine, which evaluates every binding
    // again, the cases' own included: a case started inside that
    // notification would see its bindings looping, and a case of the same
    // file not yet notified would start in the middle of another one.
    Component.onCompleted: {
        when = false
        if (windowShown)
            Qt.callLater(_startWhenFree)
    }
    onWindowShownChanged: if (windowShown) Qt.callLater(_startWhenFree)

    function _startWhenFree() {
        if (completed || running || when)
            return
        if (TestRun.busy) {
            Qt.callLater(_startWhenFree)
            return
        }
        TestRun.busy = true
        when = true
        TestRun.busy = false
    }

    // ---- Finding ----

    // Calls visit(o) for every object below root (root included), each once,
    // through children, resources, data, a pop-up's or window's contentItem
    // and a Loader's item, until visit returns true.
    function walkObjects(root, visit) {
        var seen = new Set()
        var stack = [root]
        while (stack.length > 0) {
            var o = stack.pop()
            if (!o || typeof o !== "object" || seen.has(o))
                continue
            seen.add(o)
            if (visit(o) === true)
                return true
            var next = []
            var lists = [o.children, o.resources, o.data]
            for (var l = 0; l < lists.length; ++l) {
                for (var i = 0; lists[l] && i < lists[l].length; ++i)
                    next.push(lists[l][i])
            }
            if (o.contentItem)
                next.push(o.contentItem)
            if (o.item && o.sourceComponent !== undefined)
                next.push(o.item)
            // Depth first, in declaration order.
            for (var n = next.length - 1; n >= 0; --n)
                stack.push(next[n])
        }
        return false
    }

    // The first object below root (root included) for which predicate(o)
    // holds, or null.
    function findWhere(root, predicate) {
        var found = null
        walkObjects(root, function (o) {
            if (!predicate(o))
                return false
            found = o
            return true
        })
        return found
    }

    // Every object below root (root included) for which predicate(o) holds.
    function findAllWhere(root, predicate) {
        var out = []
        walkObjects(root, function (o) {
            if (predicate(o))
                out.push(o)
            return false
        })
        return out
    }

    // The first object named `name` below root, or null.
    function find(root, name) {
        return findWhere(root, function (o) { return o.objectName === name })
    }

    // Every object named `name` below root.
    function findAll(root, name) {
        return findAllWhere(root, function (o) { return o.objectName === name })
    }

    // As find(), failing the case when there is none.
    function findRequired(root, name) {
        var found = findWhere(root, function (o) { return o.objectName === name })
        verify(found !== null, "no object " + name)
        return found
    }

    // ---- Typing ----

    // Keys for every character of text into field, which has the focus
    // (typeText(text) alone: into the item that has the focus). The test
    // keyboard has no key for a letter outside ASCII: such a letter arrives
    // in field as an input method would put it.
    function typeText(field, text) {
        if (text === undefined) {
            text = field
            field = null
        }
        for (var i = 0; i < text.length; ++i) {
            if (text.charCodeAt(i) > 127 && field && typeof field.insert === "function")
                field.insert(field.cursorPosition, text.charAt(i))
            else
                keyClick(text.charAt(i))
        }
    }

    // Replaces the text of a field by typing: focus, select all, the
    // characters (an empty text deletes the selection), then finishKey when
    // given (Qt.Key_Return, Qt.Key_Tab ...).
    function typeInto(field, text, finishKey) {
        verify(field, "no field to type into")
        field.forceActiveFocus()
        replaceTyped(field, text, finishKey)
    }

    // As typeInto(), with the focus from a mouse click on the field.
    function clickAndType(field, text, finishKey) {
        verify(field, "no field to type into")
        mouseClick(field)
        replaceTyped(field, text, finishKey)
    }

    function replaceTyped(field, text, finishKey) {
        if (typeof field.selectAll === "function")
            field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        typeText(field, text)
        if (finishKey !== undefined)
            keyClick(finishKey)
    }

    // ---- Places ----

    // item sits centred in the column header (a CustomResizeHeader) that
    // holds it, as a header's check mark does; with leftMargin, at that
    // distance from the header's left edge and centred in its height.
    function verifyCentredInItsHeader(item, leftMargin) {
        verify(item, "no item to place")
        var header = item.parent
        while (header && header.sortDirection === undefined)
            header = header.parent
        verify(header, "no column header holds " + item.objectName)
        var centre = item.mapToItem(header, item.width / 2, item.height / 2)
        var x = leftMargin === undefined ? header.width / 2 : leftMargin + item.width / 2
        verify(Math.abs(centre.x - x) <= 1 && Math.abs(centre.y - header.height / 2) <= 1,
               item.objectName + " centred in its header: centre at " + centre.x + "," + centre.y
               + " in a header of " + header.width + " x " + header.height)
    }

    // ---- Modal windows and pop-ups ----

    // The window of item loses or regains the activation (another window
    // comes up, or goes): a window does so by taking the focus from its
    // content item or giving it back, so the focus inside it is kept.
    function setWindowActive(item, active) {
        item.Window.contentItem.focus = active
    }

    function isOpenWindow(o) {
        if (o.modality !== undefined && o.visibility !== undefined)
            return o.visible === true
        return o.opened === true && typeof o.close === "function"
    }

    // The windows and pop-ups below root that are up.
    function openWindows(root) {
        return findAllWhere(root, function (o) { return isOpenWindow(o) })
    }

    // Closes the windows and pop-ups below root that are up (root itself
    // stays) and lets the closing run; returns how many were up.
    function closeModalWindows(root) {
        var up = findAllWhere(root, function (o) { return o !== root && isOpenWindow(o) })
        for (var i = up.length - 1; i >= 0; --i) {
            if (typeof up[i].close === "function")
                up[i].close()
            else
                up[i].visible = false
        }
        wait(0)
        return up.length
    }

    // ---- Language ----

    // Switches the interface language as the controller does: "japanese"
    // installs the translation and retranslates the engine, "english" takes
    // it out again.
    function switchLanguage(language) {
        appController.changeTransLator(language)
    }

    // ---- Hosts ----

    // Makes a host from component in the test window (destroyed after the
    // case), with properties set at creation, and waits until it is drawn.
    function makeHost(component, properties) {
        var host = createTemporaryObject(component, spectrallTestCase, properties === undefined ? {} : properties)
        verify(host !== null, "the host was not created")
        if (host.visible !== undefined && host.width !== undefined && host.visible)
            waitForRendering(host)
        return host
    }

    // A document by its resource name ("DLMessage") as a host, made as
    // makeHost() does.
    function makeDocument(name, properties) {
        var component = Qt.createComponent("qrc:/" + name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        return makeHost(component, properties)
    }

    // ---- Waiting ----

    // How long the waits below wait by default: a bound for a machine busy
    // with other work (a wait ends as soon as its condition holds).
    readonly property int waitTimeout: 20000

    // Waits until condition() holds, failing with message after timeout ms.
    function waitUntil(condition, message, timeout) {
        tryVerify(condition, timeout === undefined ? waitTimeout : timeout, message === undefined ? "" : message)
    }

    // Waits until the fake controller has logged `count` (1 when not given)
    // calls to `name`; returns them.
    function waitForCalls(name, count) {
        var wanted = count === undefined ? 1 : count
        tryVerify(function () { return appController._callsTo(name).length >= wanted }, waitTimeout,
                  "fewer than " + wanted + " calls to " + name)
        return appController._callsTo(name)
    }

    // Holds the object waitDestroyed() waits on: a var property forgets an
    // object once it is destroyed.
    QtObject {
        id: destroyWatch
        property var watched: null
    }

    // Waits until object has been destroyed (a deferred destroy() has run),
    // failing with message after the usual time-out.
    function waitDestroyed(object, message) {
        verify(object !== null && object !== undefined, "nothing to watch")
        destroyWatch.watched = object
        tryVerify(function () { return destroyWatch.watched === null }, waitTimeout,
                  message === undefined ? "the object is still there" : message)
    }

    // Lets queued calls, deferred deletions and bindings run.
    function settle() {
        wait(0)
    }

    // Whether the arrow a Canvas draws on its button shows: the canvas is
    // shown inside the button, and at least a fifth of its area is painted
    // opaque in a colour that stands clearly apart from the button's (the
    // canvas's own pixels, which every platform gives, offscreen included).
    // Returns the painted share.
    function verifyArrowShows(button, canvas) {
        verify(canvas !== null, "an arrow canvas")
        for (var item = canvas; item !== null; item = item.parent) {
            verify(item.visible && item.opacity > 0, "the arrow is shown")
            if (item === button)
                break
        }
        var at = canvas.mapToItem(button, 0, 0)
        verify(at.x >= 0 && at.y >= 0 && at.x + canvas.width <= button.width + 0.5
               && at.y + canvas.height <= button.height + 0.5, "the arrow lies inside its button")
        var back = (button.color.r + button.color.g + button.color.b) / 3
        var share = 0
        var painted = function () {
            if (!canvas.available || canvas.width < 1 || canvas.height < 1)
                return false
            var image = canvas.getContext("2d").getImageData(0, 0, Math.floor(canvas.width), Math.floor(canvas.height))
            var ink = 0
            var total = image.width * image.height
            for (var i = 0; i < image.data.length; i += 4) {
                var d = image.data
                if (d[i + 3] > 128 && Math.abs((d[i] + d[i + 1] + d[i + 2]) / 765 - back) > 0.3)
                    ++ink
            }
            share = total > 0 ? ink / total : 0
            return share >= 0.2
        }
        tryVerify(painted, waitTimeout, "the arrow is painted apart from its button")
        return share
    }

    // ---- Wrapped texts ----

    // A wrapped text reads as lines (TextLines.lineFault); returns the
    // widths of its lines, paragraph by paragraph.
    function verifyLinesRead(text, what) {
        var fault = TextLines.lineFault(text)
        verify(fault === "", what + ": " + fault)
        return TextLines.paragraphLines(text)
    }

    // Scrolls the list view (a ListView or Flickable) through its content,
    // start, middle and end, and fails where one of the controls covers a
    // shown part of a row (the items below view named rowPrefix + index).
    function verifyRowsClearOf(view, rowPrefix, controls) {
        var rect = function (item) {
            var p = item.mapToItem(null, 0, 0)
            return { x: p.x, y: p.y, r: p.x + item.width, b: p.y + item.height }
        }
        var meet = function (a, b) {
            return { x: Math.max(a.x, b.x), y: Math.max(a.y, b.y), r: Math.min(a.r, b.r), b: Math.min(a.b, b.b) }
        }
        var empty = function (a) { return a.r - a.x < 0.5 || a.b - a.y < 0.5 }
        var end = Math.max(0, view.contentHeight - view.height)
        verify(end > 0, "the list holds more rows than it shows")
        ;[0, end / 2, end].forEach(function (contentY) {
            view.contentY = view.originY + contentY
            waitForRendering(view)
            var shown = rect(view)
            var rows = findAllWhere(view, function (o) {
                return o.objectName && String(o.objectName).indexOf(rowPrefix) === 0 && o.visible
                    && /^[0-9]+$/.test(String(o.objectName).slice(rowPrefix.length))
            })
            verify(rows.length > 0, "rows are shown at " + contentY)
            var last = -1
            rows.forEach(function (row) {
                var part = meet(rect(row), shown)
                if (empty(part))
                    return
                last = Math.max(last, Number(String(row.objectName).slice(rowPrefix.length)))
                controls.forEach(function (control) {
                    if (!control.visible)
                        return
                    var covered = meet(part, rect(control))
                    verify(empty(covered), control.objectName + " covers " + row.objectName + " at " + contentY)
                })
            })
            if (contentY === end)
                verify(last >= 0, "scrolled to its end the list shows a row")
        })
    }
}
