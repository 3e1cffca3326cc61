import QtQuick 2.15
import "qrc:/"
import Spectrall.Shell 1.0

// The main window's scope for a receiver chooser in its host: sizes, fonts,
// the modal count, settingQML, the flags of the walk test's and the RF scan's
// windows, and one chooser (kind "walk": FCSelectRx; "userscan":
// FCUserScanSelectRx) in a stand-in host whose close() is handled as the
// real hosts handle it.
Rectangle {
    id: mfBaseScreen
    // The main window of the documents made with it, handed over before
    // any binding is evaluated.
    MainWindowEntry.isMainWindow: true

    property string kind: "walk"
    property int fatherType: 0

    width: 768
    height: 450
    color: "#212c33"

    property real widthScale: 1
    property real heightScale: 1
    property real baseButtonHeight: heightScale * 30
    property real baseSmallButtonHeight: heightScale * 25
    property real baseRowHeight: heightScale * 30
    property color baseTextColor: "white"
    property int normalSmallFontSize: heightScale * 10
    property int normalFontSize: heightScale * 11
    property int largeFontSize: heightScale * 14
    property bool isMacOS: false
    property int isShowModalWindow: 0

    readonly property Setting settingQML: SharedContext.setting
    property QtObject walkTestWindow: QtObject { property bool checkAddSelRx: false }
    property QtObject userScanWindow: QtObject { property bool isSelectedRxForAFScan: false }

    property alias host: host
    property alias loader: loader
    readonly property Item chooser: loader.item

    // By objectName, through items and their content items.
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i) {
            var found = find(kids[i], name)
            if (found)
                return found
        }
        return item.contentItem && item.contentItem !== item ? find(item.contentItem, name) : null
    }

    // Expands the receiver row of a device record (as its arrow does).
    function expandRow(device) {
        var rep = find(chooser, "channel")
        for (var i = 0; i < rep.count; ++i) {
            if (rep.itemAt(i).record === device && !rep.itemAt(i).expanded)
                chooser.toggleExpand(rep.itemAt(i))
        }
    }

    ScanWalkHostStub {
        id: host
        objectName: mfBaseScreen.kind === "walk" ? "windowWalkTest_selectRxWindow" : "windowUserScan_selectRxWindow"
        fatherType: mfBaseScreen.fatherType
        // Taken from the chooser, as the real hosts take it.
        height: mfBaseScreen.chooser ? mfBaseScreen.chooser.windowHeight : 0
    }

    Component {
        id: walkChooser
        FCSelectRx {
            property var parentWindow: host
            flagRefresh: 0
            visible: host.visible
            onClose: {
                host.close()
                walkTestWindow.checkAddSelRx = appController.isSelectedRx()
            }
        }
    }

    Component {
        id: userScanChooser
        FCUserScanSelectRx {
            property var parentWindow: host
            flagRefresh: 0
            visible: host.visible
            onClose: {
                host.close()
                userScanWindow.isSelectedRxForAFScan = appController.isSelectedRxForUserScan()
            }
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: mfBaseScreen.kind === "walk" ? walkChooser : userScanChooser
    }
}
