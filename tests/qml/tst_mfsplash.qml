import QtQuick 2.15
import QtTest 1.2
import "qrc:/"
import "harness"

// The splash: its size on screens of several widths, the dot caption, and
// the start-up chain it drives (controller start, main window, splash gone).
SpectrallTestCase {
    id: testCase
    name: "MFSplash"
    when: windowShown

    property var splashRoot: null

    function init() {
        appController._reset()
        appController._situation = "a new project, Device List tab"
    }

    function cleanup() {
        if (splashRoot) {
            var main = splashRoot.mainWindow()
            if (main) {
                main.isNeedCheckOnClose = false
                main.isClosingChoosen = true
                main.visible = false
            }
            splashRoot.destroy()
            splashRoot = null
        }
        wait(0)
    }

    // Finds an object by objectName below root: items, resources and the
    // content of windows.
    // By objectName, through items, windows and other objects below root.
    function findObject(root, name) {
        return find(root, name)
    }

    Component {
        id: splashComponent
        MFSplash {
            function mainWindow() { return findObject(this, "loader").item }
        }
    }

    function createSplash(holdChain) {
        splashRoot = createTemporaryObject(splashComponent, testCase)
        verify(splashRoot !== null)
        if (holdChain) {
            // Keep the controller from starting: only the splash is looked at.
            findObject(splashRoot, "startInitTimer").interval = 3600000
        }
        return splashRoot
    }

    function startChain(names) {
        return appController._calls().filter(function (n) { return names.indexOf(n) >= 0 })
    }

    function test_scale_data() {
        return [
            { tag: "800", width: 800, scale: 0.625, w: 640, h: 395.625 },
            { tag: "1920", width: 1920, scale: 0.625, w: 640, h: 395.625 },
            { tag: "2560", width: 2560, scale: 2560 / 3 / 1024, w: 2560 / 3, h: 633 * 2560 / 3 / 1024 },
            { tag: "3072", width: 3072, scale: 1, w: 1024, h: 633 },
            { tag: "4000", width: 4000, scale: 1, w: 1024, h: 633 },
        ]
    }

    function test_scale(data) {
        var root = createSplash(true)
        root.screen_width = data.width
        fuzzyCompare(root.bg_scale, data.scale, 1e-9)
        var splash = findObject(root, "splash")
        // The window takes whole pixels.
        compare(splash.width, Math.floor(data.w))
        compare(splash.height, Math.floor(data.h))
        // The copyright line ends inside the window, however narrow it is.
        var copyright = findObject(root, "copyright")
        var copyrightRight = copyright.mapToItem(splash.contentItem, copyright.contentWidth, 0).x
        verify(copyrightRight <= splash.width,
               "the copyright line ends at " + copyrightRight + " of " + splash.width)
        var caption = findObject(root, "loadingapl")
        fuzzyCompare(caption.font.pixelSize, Math.round(36 * data.scale), 1)
        // The dots begin clear of the caption's last letter, in English and
        // in a longer caption alike.
        var dots = findObject(root, "dottext")
        var texts = ["Starting", "Starting up the program"]
        for (var t = 0; t < texts.length; ++t) {
            caption.text = texts[t]
            dots.text = ". . ."
            var captionRight = caption.mapToItem(splash.contentItem, caption.contentWidth, 0).x
            var dotsLeft = dots.mapToItem(splash.contentItem, 0, 0).x
            verify(dotsLeft >= captionRight + 8 * data.scale,
                   "'" + texts[t] + "' ends at " + captionRight + ", its dots start at " + dotsLeft)
        }
    }

    function test_splashShowsVersionAndCopyright() {
        appController.returns = { getAppVer: "2.3.4" }
        var root = createSplash(true)
        tryVerify(function () { return findObject(root, "splash").visible }, 3000)
        compare(findObject(root, "ver").text, "ver.2.3.4")
        var ver = findObject(root, "ver"), copyright = findObject(root, "copyright")
        compare(copyright.x - ver.x, 90)
        compare(copyright.y, ver.y)
    }

    function test_dotCaption() {
        var root = createSplash(true)
        var dots = findObject(root, "dottext")
        var timer = findObject(root, "dotanimattiontimer")
        timer.stop()
        dots.index = 0
        var texts = []
        for (var i = 0; i < 11; ++i) {
            dots.animatedot()
            texts.push(dots.text)
        }
        compare(texts, ["", ".", ". ", ". .", ". . ", ". . .", ". . . ", ". . . .", ". . . . ", ". . . . .", ""])
        // The caption moves several times while the splash shows for its
        // shortest time.
        var minimum = findObject(root, "splashMinimumTimer").interval
        verify(minimum / timer.interval >= 4, "the dots change every " + timer.interval + " ms of " + minimum)
        // A tick after the start has been requested stops the caption.
        timer.start()
        root.stopdotanimation = true
        var before = dots.text
        tryVerify(function () { return !timer.running }, 2000)
        compare(dots.text, before)
    }

    function test_startChain() {
        var root = createSplash(false)
        tryVerify(function () { return root.startapp }, 5000)
        compare(startChain(["initAppcontroller", "getFinishedInitialization", "startDisplayMainwindow"]),
                ["initAppcontroller", "getFinishedInitialization", "getFinishedInitialization",
                 "startDisplayMainwindow"])
        var main = root.mainWindow()
        verify(main !== null)
        verify(main.visible)
        verify(!findObject(root, "splash").visible)
        verify(root.stopdotanimation)

        // A second announcement loads nothing and calls nothing.
        appController._clearCalls()
        appController.initializationFinished()
        compare(startChain(["getFinishedInitialization", "startDisplayMainwindow"]), [])
        compare(root.mainWindow(), main)
        verify(!findObject(root, "splash").visible)
    }

    // The backend and the main window are built while the splash waits; the
    // main window shows only once the splash has been up for 500 ms.
    function test_backendBuiltDuringTheWait() {
        var root = createSplash(false)
        var minimum = findObject(root, "splashMinimumTimer")
        compare(minimum.interval, 500)
        tryVerify(function () { return appController._calls().indexOf("initAppcontroller") >= 0 }, 3000)
        verify(minimum.running)
        verify(findObject(root, "loader").item !== null)
        verify(!root.startapp)
        verify(findObject(root, "splash").visible)
        compare(startChain(["startDisplayMainwindow"]), [])
        tryVerify(function () { return root.startapp }, 3000)
        verify(!minimum.running)
        compare(startChain(["startDisplayMainwindow"]), ["startDisplayMainwindow"])
        verify(!findObject(root, "splash").visible)
    }

    function test_notFinishedLoadsNothing() {
        appController.returns = { getFinishedInitialization: false }
        var root = createSplash(false)
        tryVerify(function () { return appController._calls().indexOf("initAppcontroller") >= 0 }, 5000)
        compare(findObject(root, "loader").status, Loader.Null)
        verify(!root.startapp)
        verify(findObject(root, "splash").visible)
        // A later announcement tries again (the splash hands over once it
        // has shown for its 500 ms).
        appController.returns = {}
        appController.initializationFinished()
        tryVerify(function () { return root.startapp }, 3000)
        verify(root.mainWindow().visible)
        verify(!findObject(root, "splash").visible)
    }
}
