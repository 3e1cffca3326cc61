import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls 1.4 as OldVersion

// The wait box over a window while a PDF report is written: a transparent
// layer that takes every click, with "Processing..." and a busy indicator in
// its middle. The creator binds its size; the box hides itself when the
// report job ends.
Rectangle {
    id: recWaitingReportPDF
    objectName: "recWaitingReportPDF"
    color: "transparent"

    MouseArea {
        objectName: "waitingReportLock"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: console.log("lock screen")
    }

    Rectangle {
        id: waitingReportPDF
        objectName: "waitingReportPDF"
        anchors.centerIn: parent
        width: 200 * KitTheme.widthScale
        height: 4 * baseButtonHeight
        radius: 5 * KitTheme.heightScale
        color: KitTheme.panelColor

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 2 * baseButtonHeight
            color: "transparent"

            Text {
                objectName: "txtWaitingReportPDF"
                anchors.centerIn: parent
                color: KitTheme.baseTextColor
                font.pixelSize: KitTheme.normalFontSize
                text: qsTr("Processing...")
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * KitTheme.heightScale
            width: parent.width
            height: baseButtonHeight
            color: "transparent"

            OldVersion.BusyIndicator {
                objectName: "busyWaitingReportPDF"
                anchors.fill: parent
                running: true
            }
        }
    }

    Connections {
        target: appController
        function onPrintPDFReportFinished(bResult) { recWaitingReportPDF.visible = false }
    }

    // Long work on the main thread (a large import): the box is shown first,
    // the work runs once the box has been drawn, and the box goes when the
    // work has returned.
    property var pendingWork: null
    // Work started by runUntilDone that has not called done() yet.
    property bool waitingForDone: false

    function runWhileShown(work) {
        pendingWork = work
        waitingForDone = false
        visible = true
        tmStartWork.restart()
    }

    // Work that goes on after it returns (a read on another thread): the box
    // is shown first, the work starts once it has been drawn, and the box
    // stays, its indicator turning, until done() is called.
    function runUntilDone(work) {
        pendingWork = work
        waitingForDone = true
        visible = true
        tmStartWork.restart()
    }

    function done() {
        waitingForDone = false
        visible = false
    }

    Timer {
        id: tmStartWork
        objectName: "tmStartWork"
        interval: 50
        onTriggered: {
            var work = recWaitingReportPDF.pendingWork
            recWaitingReportPDF.pendingWork = null
            try {
                if (work)
                    work()
            } catch (e) {
                recWaitingReportPDF.waitingForDone = false
                throw e
            } finally {
                if (!recWaitingReportPDF.waitingForDone)
                    recWaitingReportPDF.visible = false
            }
        }
    }
}
