import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// The main window's scope for the RF Scan window (FCUserScan) in a stand-in
// of its host userScanWindow (890 x 830 at scale 1): sizes, fonts, the modal
// count, settingQML, and the host's members the window reads and writes.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    width: 900
    height: 840
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: heightScale * 30
    property real baseSmallButtonHeight: heightScale * 25
    property real baseRowHeight: heightScale * 30
    property real baseSmallRowHeight: heightScale * 25
    property int macOSTitleBarHeight: heightScale * 22
    property color baseTextColor: "white"
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int largeFontSize: heightScale * 14
    property bool isMacOS: false
    property int isShowModalWindow: 0

    readonly property Setting settingQML: SharedContext.setting

    property QtObject userScanWindow: QtObject {
        objectName: "userScanWindow"
        property bool visible: false
        property real x: 0
        property real y: 0
        property real width: 890
        property real height: idFCUserScan.windowHeight
        property real defaultHeight: 830
        property bool isCheckOnClosing: false
        property bool isSelectedRxForAFScan: false
    }

    property alias window: idFCUserScan

    // By objectName, through items, windows and their content items.
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var lists = [item.data]
        for (var l = 0; l < lists.length; ++l) {
            var list = lists[l] || []
            for (var i = 0; i < list.length; ++i) {
                if (list[i] === item)
                    continue
                var found = find(list[i], name)
                if (found)
                    return found
            }
        }
        return item.contentItem && item.contentItem !== item ? find(item.contentItem, name) : null
    }

    FCUserScan {
        id: idFCUserScan
        objectName: "idFCUserScan"
        width: userScanWindow.width
        height: userScanWindow.height
    }
}
