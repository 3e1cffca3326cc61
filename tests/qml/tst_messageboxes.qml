import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"
import Spectrall.Shell 1.0

// The confirmation and message boxes, driven by mouse and keyboard. The test
// case stands in for the main window.
SpectrallTestCase {
    id: testCase
    name: "MessageBoxes"
    when: windowShown

    property real widthScale: 1
    property real heightScale: 1
    property color baseTextColor: "white"
    property int largeFontSize: 14

    Item {
        id: mfBaseScreen
        // The main window of the documents made with it, handed over before
        // any binding is evaluated.
        MainWindowEntry.isMainWindow: true
        width: 800
        height: 600
        property int isShowModalWindow: 0
    }

    readonly property Setting settingQML: SharedContext.setting

    Component { id: confirmComponent; DLConfirm {} }
    Component { id: messageComponent; DLMessage {} }

    // The centre of the box a test watches.
    property var measuredBox: null
    readonly property var boxCentre: measuredBox ? [measuredBox.x + measuredBox.width / 2,
                                                    measuredBox.y + measuredBox.height / 2] : []

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: sizeSpy }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }

    function init() {
        appController._reset()
        largeFontSize = 14
        mfBaseScreen.isShowModalWindow = 0
        acceptedSpy.clear()
        rejectedSpy.clear()
    }

    function openBox(component, properties) {
        var box = createTemporaryObject(component, testCase, properties)
        verify(box !== null)
        acceptedSpy.target = box
        rejectedSpy.target = box
        box.requestActivate()
        tryVerify(function () { return box.active }, 2000, "the box becomes the active window")
        return box
    }

    function test_defaults() {
        var box = openBox(confirmComponent, { title: "Change Frequency" })
        compare(box.message, "Are you Sure?")
        compare([box.width, box.height], [300, 200])
        compare(find(box.contentItem, "txtMessage").text, "Are you Sure?")
        compare(mfBaseScreen.isShowModalWindow, 1)
        var message = openBox(messageComponent)
        compare([message.width, message.height], [380, 200])
        compare(mfBaseScreen.isShowModalWindow, 2)
    }

    // The Return key acts on the focused button; the keypad Enter key and
    // other keys do nothing.
    function test_keys_data() {
        return [
            { tag: "Return on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Return,
              accepted: 1, rejected: 0 },
            { tag: "Return on Cancel", component: confirmComponent, focusOK: false, key: Qt.Key_Return,
              accepted: 0, rejected: 1 },
            { tag: "keypad Enter on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 },
            { tag: "keypad Enter on Cancel", component: confirmComponent, focusOK: false, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 },
            { tag: "Space on OK", component: confirmComponent, focusOK: true, key: Qt.Key_Space,
              accepted: 0, rejected: 0 },
            { tag: "Return on a message", component: messageComponent, key: Qt.Key_Return,
              accepted: 1, rejected: 0 },
            { tag: "keypad Enter on a message", component: messageComponent, key: Qt.Key_Enter,
              accepted: 0, rejected: 0 }
        ]
    }

    function test_keys(data) {
        var properties = data.focusOK === undefined ? {} : { defaultFocusOK: data.focusOK }
        var box = openBox(data.component, properties)
        keyClick(data.key)
        compare(acceptedSpy.count, data.accepted)
        compare(rejectedSpy.count, data.rejected)
        verify(box.visible, "the box leaves hiding to its owner")
    }

    // A declared box is reused: each showing puts the focus on the button
    // that defaultFocusOK names at that time.
    function test_focusIsSetAgainOnEachShowing() {
        var box = openBox(confirmComponent, {})
        box.visible = false
        box.defaultFocusOK = false
        box.visible = true
        box.requestActivate()
        tryVerify(function () { return box.active })
        keyClick(Qt.Key_Return)
        compare(acceptedSpy.count, 0)
        compare(rejectedSpy.count, 1)
    }

    function test_clicks_data() {
        return [
            { tag: "OK", component: confirmComponent, button: "btnOK", clicks: 1, accepted: 1, rejected: 0 },
            { tag: "OK twice", component: confirmComponent, button: "btnOK", clicks: 2, accepted: 2, rejected: 0 },
            { tag: "Cancel", component: confirmComponent, button: "btnCancel", clicks: 1, accepted: 0, rejected: 1 },
            { tag: "message OK", component: messageComponent, button: "btnOK", clicks: 1, accepted: 1, rejected: 0 }
        ]
    }

    function test_clicks(data) {
        var box = openBox(data.component, {})
        var button = find(box.contentItem, data.button)
        for (var i = 0; i < data.clicks; ++i)
            mouseClick(button)
        compare(acceptedSpy.count, data.accepted)
        compare(rejectedSpy.count, data.rejected)
        verify(box.visible)
    }

    function test_clickOutsideTheButtonsDoesNothing() {
        var box = openBox(confirmComponent, { dialogWidth: 260, dialogHeight: 160, width: 300, height: 200 })
        mouseClick(box.contentItem, 2, 2)
        mouseClick(box.contentItem, 150, 100)
        compare(acceptedSpy.count + rejectedSpy.count, 0)
    }

    // The owner gives a box its width and message after it is shown: the box
    // stays centred on the main window's screen as it takes its size, until
    // the user drags it by its title.
    function test_staysCentred_data() {
        return [
            { tag: "confirmation widened", component: confirmComponent, width: 450, message: "", drag: false },
            { tag: "message of eight lines", component: messageComponent, width: 0,
              message: "1\n2\n3\n4\n5\n6\n7\nEight lines", drag: false },
            { tag: "moved by the user", component: confirmComponent, width: 450, message: "", drag: true }
        ]
    }

    function test_staysCentred(data) {
        appController.selectedScreen = { x: 0, y: 0, width: 1366, height: 768 }
        var box = openBox(data.component, { title: "Change Language" })
        var centre = function () { return [box.x + box.width / 2, box.y + box.height / 2] }
        measuredBox = box
        compare(centre(), [683, 384], "shown centred")
        if (data.drag) {
            var bar = box.contentItem
            mousePress(bar, 100, 10)
            mouseMove(bar, 140, 30, -1, Qt.LeftButton)
            mouseRelease(bar, 140, 30)
        }
        sizeSpy.target = box
        sizeSpy.signalName = data.width > 0 ? "widthChanged" : "heightChanged"
        sizeSpy.clear()
        var placed = [box.x, box.y]
        if (data.drag)
            verify(placed[0] !== 683 - box.width / 2, "the drag moved the box")
        if (data.width > 0)
            box.dialogWidth = data.width
        if (data.message !== "")
            box.message = data.message
        verify(box.width > 380 || box.height > 200, "the box took a new size")
        // The window system reports the new size a moment later.
        tryVerify(function () { return sizeSpy.count > 0 }, 2000, "the new size reported")
        if (data.drag)
            compare([box.x, box.y], placed, "where the user put it")
        else
            tryCompare(testCase, "boxCentre", [683, 384], 2000, "still centred")
    }

    // OK alone stands 6 from the right edge; with Cancel it stands 20 plus its
    // own width from it, left of Cancel.
    function test_buttonPlacement_data() {
        return [
            { tag: "with Cancel", cancel: true, okGap: 100, cancelVisible: true },
            { tag: "OK alone", cancel: false, okGap: 6, cancelVisible: false }
        ]
    }

    function test_buttonPlacement(data) {
        var box = openBox(confirmComponent, { btnCancelVisible: data.cancel })
        var ok = find(box.contentItem, "btnOK")
        var cancel = find(box.contentItem, "btnCancel")
        // Gaps between a button's right edge and the box's right edge.
        compare(ok.parent.width, 300)
        compare(ok.parent.width - (ok.x + ok.width), data.okGap)
        compare(cancel.visible, data.cancelVisible)
        if (data.cancel)
            compare(cancel.parent.width - (cancel.x + cancel.width), 6)
    }

    // The longest message each owner puts into its box, at the width the
    // owner gives it: the text wraps inside the frame (icon included), stays
    // clear of the title bar and the buttons, and the box is never smaller
    // than the owner's size.
    function test_longestMessageFits_data() {
        var s = settingQML
        return [
            { tag: "device list: multipoint frequencies", component: confirmComponent, width: 550,
              message: s.msChangeFreqRelateMultipoint },
            { tag: "channel list: multipoint frequencies", component: confirmComponent, width: 300,
              message: s.msChangeFreqRelateMultipoint },
            { tag: "channel list: stability", component: confirmComponent, width: 300, message: s.msChangeStability },
            { tag: "walk test: notification off", component: messageComponent, width: 380,
              message: s.msSetOffNotification },
            { tag: "walk test: print format", component: confirmComponent, width: 450, message: s.msPrintWalkTest },
            { tag: "profiles: print format", component: messageComponent, width: 380, message: s.msPrintWalkTest },
            { tag: "profiles: close without saving", component: confirmComponent, width: 300,
              message: s.mtConfirmSavingMsg },
            { tag: "menu bar: close project", component: confirmComponent, width: s.closeProjectBoxWidth,
              message: s.msgCloseProject },
            { tag: "menu bar: language", component: confirmComponent, width: 400,
              message: s.msConfirmChangeLanguage },
            { tag: "RF scan: new scan", component: confirmComponent, width: 400, message: s.msStartNewScan },
            { tag: "RF scan: receiver stopped", component: messageComponent, width: 380,
              message: s.msScanStoppedByReceiver },
            { tag: "frequency plan: histories", component: messageComponent, width: 450,
              message: s.msMaximumHistory },
            { tag: "device settings: reboot", component: confirmComponent, width: 550, message: s.msRestartDevice },
            { tag: "charger settings: reboot", component: confirmComponent, width: 500, message: s.msRestartDevice },
            { tag: "network: multicast address", component: messageComponent, width: 380,
              message: s.mtValidMulticastIPAddressMsg },
            { tag: "monitor settings: background image", component: messageComponent, width: 380,
              message: s.msMonitorBgImageRefused },
            { tag: "receiver chooser: model/band", component: messageComponent, width: 400,
              message: s.msSelectReciver },
            { tag: "quick check: interrupt", component: confirmComponent, width: 450,
              message: s.msInterupQuickCheck },
            { tag: "settings windows: close without applying", component: confirmComponent, width: 300,
              message: s.mtConfirmApplyingMsg },
            { tag: "exclusions: nothing to export", component: confirmComponent, width: 300,
              message: s.msDontExistExclusion },
            { tag: "a path without blanks", component: messageComponent, width: 380,
              message: "/home/sound/projects/" + "festival-main-stage-".repeat(6) + "rf.splproj" },
            // Japanese breaks between any two characters: a message a little
            // longer than a line wraps into two lines of about one length.
            { tag: "ja: busy device", component: messageComponent, width: 380,
              message: "デバイスはビジー状態です。しばらくしてからやり直してください。" },
            { tag: "ja: cannot install", component: messageComponent, width: 380,
              message: "このプログラムはアップデートをインストールできません。" },
            { tag: "ja: close without saving", component: confirmComponent, width: 300,
              message: "保存せずに現在のプロジェクトを閉じてもよろしいですか?" },
            { tag: "ja: sync the transmitter", component: confirmComponent, width: 300,
              message: "変更を適用するには、Rx の TX SYNC メニューで Tx を同期してください。" },
            { tag: "ja: exclusions left out", component: messageComponent, width: 380,
              message: "ファイルには 120 件の除外がありますが、リストに入りきりません。最初の 100 件をインポートしました。" },
            { tag: "ja: two paragraphs", component: confirmComponent, width: 400,
              message: "言語を変更するとアプリケーションが再起動します。\nよろしいですか?" }
        ]
    }

    function test_longestMessageFits(data) {
        // The program's font grows with the screen's height.
        [14, 18].forEach(function (size) {
            largeFontSize = size
            checkMessageFits(data)
        })
    }

    function checkMessageFits(data) {
        var box = openBox(data.component, { message: data.message, dialogWidth: data.width, title: "Title" })
        waitForRendering(box.contentItem)
        var text = find(box.contentItem, "txtMessage")
        var row = find(box.contentItem, "rowMessage")
        var ok = find(box.contentItem, "btnOK")
        var frame = row.parent.parent
        var left = row.mapToItem(frame, 0, 0).x
        var textBox = text.mapToItem(frame, 0, 0)
        // The painted text lies inside the white area, as does the icon.
        verify(left >= 0, "row starts at " + left)
        verify(textBox.x + text.paintedWidth <= frame.width,
               "text ends at " + (textBox.x + text.paintedWidth) + " of " + frame.width)
        compare(text.truncated, false)
        verifyLinesRead(text, data.tag + " at " + largeFontSize + " px")
        var top = textBox.y + (text.height - text.paintedHeight) / 2
        verify(top >= row.parent.y, "text starts at " + top)
        verify(top + text.paintedHeight <= ok.mapToItem(frame, 0, 0).y,
               "text ends at " + (top + text.paintedHeight) + ", buttons at " + ok.mapToItem(frame, 0, 0).y)
        compare(box.width, data.width)
        verify(box.height >= box.dialogHeight)
        compare(frame.height, box.height)
    }

    function test_ownerHidesTheBox() {
        var box = openBox(confirmComponent, { windowsName: "" })
        compare(mfBaseScreen.isShowModalWindow, 1)
        compare(appController.openingWindows, [])
        box.visible = false
        compare(mfBaseScreen.isShowModalWindow, 0)
    }
}
