import QtQuick 2.15
import QtQuick.Window 2.15

// The first document of the program: a frameless splash window with the
// product picture, the version, the copyright line and an animated
// "Starting" caption. It also drives the start-up: once the picture is on
// screen it loads initAppcontroller (which has the controller build the
// backend) and, when the controller reports that it has finished, loads the
// main window into its own loader; once the splash has shown for 500 ms and
// both are ready, it asks the controller to show the main window and hides
// itself for good. The backend and the main window are thus built while the
// splash waits, not after. The main window lives as the item of `loader`.
Item {
    id: splashRoot

    property real screen_width: Screen.desktopAvailableWidth
    property real bgOriginalImageWidth: 1024
    property real bgOriginalImageHeight: 633
    property real bgMinImageWidth: 640
    property real bgImageExpectWidth: screen_width / 3 > bgMinImageWidth ? screen_width / 3 : bgMinImageWidth
    property real bg_scale: bgOriginalImageWidth < bgImageExpectWidth ? 1 : bgImageExpectWidth / bgOriginalImageWidth

    property bool startapp: false
    property bool readytodisplaysplash: false
    property bool readytodisplaymainwindow: false
    property bool mainqmlloaded: false
    property bool stopdotanimation: false
    // The splash has been on the screen for its shortest time.
    property bool minimumshown: false
    // initAppcontroller has been asked for (after the splash's first frame).
    property bool initrequested: false

    // The splash reads the version straight from the controller: a Setting
    // instance here would be created before the backend exists and would
    // call into it (its frequency-range text) too early.
    readonly property string applicationVersion: qsTr("ver.") + appController.getAppVer()

    // The main window's documents, read and compiled on the engine's loading
    // thread while the backend is built: loading the main window later only
    // has to create its objects. Held so that the compiled documents stay cached.
    property var mainWindowComponent: null

    // Starts the initialisation: shows the splash, runs the dots and starts
    // its shortest showing; initAppcontroller follows the splash's first
    // frame. Run once, on the picture's Ready (or on its Error, so a broken
    // picture cannot stop the start-up).
    function beginStartUp() {
        if (readytodisplaysplash)
            return
        readytodisplaysplash = true
        dotanimattiontimer.start()
        splashMinimumTimer.start()
        firstFrameFallbackTimer.start()
    }

    // Once the splash is painted (or, where no frame is reported, a moment
    // after it was shown): the backend is built while the splash waits.
    function requestInit() {
        if (initrequested || !readytodisplaysplash)
            return
        initrequested = true
        firstFrameFallbackTimer.stop()
        startInitTimer.start()
    }

    // Hands over to the main window when the splash has shown for its
    // shortest time, the backend is built and the main window is loaded.
    function startWhenReady() {
        if (startapp || !minimumshown || !readytodisplaymainwindow)
            return
        startapp = appController.getFinishedInitialization()
        if (startapp) {
            console.log("Request to stop dot animation and start app")
            stopdotanimation = true
        }
    }

    onStartappChanged: {
        if (startapp) {
            dotanimattiontimer.stop()
            appController.startDisplayMainwindow()
        }
    }

    Component.onCompleted: console.log("Splash Component.onCompleted")

    Loader {
        id: loader
        objectName: "loader"
        visible: splashRoot.startapp
        onStatusChanged: {
            if (status === Loader.Ready) {
                console.log("Start to display - MainWindow")
            } else if (status === Loader.Error) {
                // Without its main window the program has nothing to show:
                // keep the splash and end with an error.
                console.error("The main window cannot be loaded: " + source)
                Qt.exit(1)
                return
            } else {
                return
            }
            splashRoot.readytodisplaymainwindow = true
            splashRoot.startWhenReady()
        }
    }

    Loader {
        id: initAppctrollerLoader
        objectName: "initAppctrollerLoader"
        asynchronous: true
        visible: false
    }

    Window {
        id: splash
        objectName: "splash"
        flags: Qt.Window | Qt.FramelessWindowHint
        width: splashRoot.bgOriginalImageWidth * splashRoot.bg_scale
        height: splashRoot.bgOriginalImageHeight * splashRoot.bg_scale
        visible: splashRoot.startapp ? false : splashRoot.readytodisplaysplash
        color: KitTheme.splashColor

        onFrameSwapped: splashRoot.requestInit()

        Image {
            id: splashImgae
            objectName: "splashImgae"
            // Hidden for good once the main window shows: the picture goes
            // with it rather than staying decoded for the program's life.
            source: splashRoot.startapp ? "" : "qrc:/resource/SPLapp_SplashScreen.png"
            asynchronous: true
            width: splash.contentItem.width
            height: splash.contentItem.height
            visible: splash.contentItem.visible
            onStatusChanged: {
                if (status === Image.Ready) {
                    console.log("start to display splash!!!")
                    splashRoot.beginStartUp()
                } else if (status === Image.Error) {
                    console.warn("The splash picture cannot be loaded; starting without it")
                    splashRoot.beginStartUp()
                }
            }
        }

        // The splash's shortest showing.
        Timer {
            id: splashMinimumTimer
            objectName: "splashMinimumTimer"
            interval: 500
            repeat: false
            onTriggered: {
                splashRoot.minimumshown = true
                splashRoot.startWhenReady()
            }
        }

        Timer {
            id: firstFrameFallbackTimer
            interval: 100
            repeat: false
            onTriggered: splashRoot.requestInit()
        }

        Timer {
            id: startInitTimer
            objectName: "startInitTimer"
            interval: 0
            repeat: false
            running: false
            onTriggered: {
                startInitTimer.stop()
                console.log("Started init appcontroller")
                initAppctrollerLoader.source = "qrc:/initAppcontroller.qml"
                // Compiled on the engine's loading thread while the backend is
                // built here: asked for after initAppcontroller, which would
                // otherwise wait for it.
                splashRoot.mainWindowComponent = Qt.createComponent("qrc:/main.qml", Component.Asynchronous)
            }
        }

        Text {
            id: ver
            objectName: "ver"
            z: 1
            text: splashRoot.applicationVersion
            color: KitTheme.splashTextColor
            font.pixelSize: 14
            anchors.fill: splashImgae
            anchors.topMargin: splashImgae.height - 70 * splashRoot.bg_scale
            anchors.leftMargin: 50 * splashRoot.bg_scale
        }

        Text {
            id: copyright
            objectName: "copyright"
            z: 1
            text: qsTr("© Brennick. All rights reserved; not to be passed on.")
            color: KitTheme.splashTextColor
            font.pixelSize: 14
            anchors.fill: splashImgae
            anchors.topMargin: splashImgae.height - 70 * splashRoot.bg_scale
            anchors.leftMargin: 50 * splashRoot.bg_scale + 90
        }

        Rectangle {
            id: recLoadingText
            x: splash.width / 2 - 44
            y: splash.height * 2 / 3

            Text {
                id: loadingapl
                objectName: "loadingapl"
                text: qsTr("Starting")
                verticalAlignment: Text.AlignVCenter
                color: KitTheme.splashTextColor
                font.bold: true
                font.pixelSize: 36 * splashRoot.bg_scale
            }
        }

        // data.db held by another program: the start-up waits for it and
        // tells which file it is and what it does if the file stays in use.
        Text {
            id: startupWaitText
            objectName: "startupWaitText"
            z: 1
            visible: text !== ""
            text: appController.startupWait
            color: KitTheme.baseTextColor
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            width: splash.width - 80 * splashRoot.bg_scale
            x: (splash.width - width) / 2
            y: recLoadingText.y + 56 * splashRoot.bg_scale
        }

        Rectangle {
            id: recProgressDot
            // Its place in the design, or further right where the caption
            // (a bold or translated one) would reach it.
            x: recLoadingText.x + Math.max(160 * splashRoot.bg_scale, loadingapl.contentWidth + 12 * splashRoot.bg_scale)
            y: recLoadingText.y - 5 * splashRoot.bg_scale

            Text {
                id: dottext
                objectName: "dottext"

                property int index: 0
                property string sourceText: ". . . . ."

                function animatedot() {
                    dottext.text = dottext.sourceText.slice(0, dottext.index)
                    dottext.index = dottext.index + 1
                    if (dottext.text === dottext.sourceText)
                        dottext.index = 0
                    dottext.update()
                }

                text: ""
                verticalAlignment: Text.AlignVCenter
                color: KitTheme.baseTextColor
                font.bold: true
                font.pixelSize: 36 * splashRoot.bg_scale

                NumberAnimation on index {
                    to: dottext.sourceText.length
                    duration: 1000
                }

                Timer {
                    id: dotanimattiontimer
                    objectName: "dotanimattiontimer"
                    // A fifth of the splash's shortest showing, so that the
                    // caption moves while the splash is up.
                    interval: 100
                    repeat: true
                    running: false
                    onTriggered: {
                        if (splashRoot.stopdotanimation) {
                            console.log("Stop dot animation")
                            dotanimattiontimer.stop()
                        } else {
                            dottext.animatedot()
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: appController
        function onInitializationFinished() {
            console.log("onInitializationFinished")
            if (!splashRoot.mainqmlloaded && appController.getFinishedInitialization()) {
                splashRoot.mainqmlloaded = true
                loader.source = "qrc:/main.qml"
            }
            // Once started, the splash never comes back.
            splashRoot.startWhenReady()
        }
    }
}
