import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The frame the two Device Settings dialogs (receivers and chargers) share
// in their host window windowDeviceSetting: the title bar that drags the
// host, the framed tab bar over the page stack, the Close and Apply buttons
// and the message and question boxes. A dialog puts its tab buttons into
// `tabs` and its pages into `pages`, in the same order, and answers
// closeIconClicked() (the title bar's close icon), closePressed() (the Close
// button or Return on it) and applyPressed().
Rectangle {
    id: settingFrame
    readonly property Setting settingQML: SharedContext.setting

    // ---- Layout ----
    property real marginLeft: 14 * KitTheme.widthScale
    property real marginRight: 14 * KitTheme.widthScale
    property real heightItem: 23 * KitTheme.widthScale

    // ---- What the dialog decides ----
    property alias tabs: bar.contentData
    // The Close button's frame.
    readonly property Item bgCloseBtn: closeBtn.background
    property alias pages: stackDeviceSetting.data
    // The tab area takes no input (a further modal window is up).
    property bool tabsLocked: false
    // Whether the close icon takes clicks.
    property alias closeIconEnabled: titleBar.closeEnabled
    // A click on Close does nothing (an answer is awaited).
    property alias closeBlocked: closeBtn.blocked
    property alias applyEnabled: recApplyBtn.enabled
    property alias applyShown: recApplyBtn.visible
    // Where Tab on Close leads until the shown page names its first field.
    property Item closeTabFallback: recApplyBtn

    // ---- Parts the dialog and its pages reach by name ----
    property alias titleBar: titleBar
    property alias recTabbar: recTabbar
    property alias bar: bar
    property alias stackDeviceSetting: stackDeviceSetting
    property alias closeBtn: closeBtn
    property alias recApplyBtn: recApplyBtn
    property alias txtClose: closeBtn.contentItem
    readonly property Item txtApply: recApplyBtn.label

    // The message and question boxes of the dialog that are up, oldest first.
    property var openBoxes: []
    property Component confirmDialog: Component {
        DLConfirm {
            dialogWidth: 400 * KitTheme.widthScale
        }
    }
    property Component messageDialog: Component {
        DLMessage {}
    }

    signal closeIconClicked()
    signal titleDragReleased()
    signal closePressed()
    signal applyPressed()
    // The page stack shows another tab.
    signal tabShown()

    anchors.fill: parent
    visible: false
    color: KitTheme.panelColor
    radius: 3 * KitTheme.widthScale

    // ---- Boxes ----

    KitBoxOpener {
        id: boxes
    }

    // A box made from `component` over `parentItem`, counted as open until
    // closeBox().
    function createBox(component, parentItem, properties) {
        var box = boxes.make(component, parentItem, properties)
        openBoxes = openBoxes.concat([box])
        return box
    }

    // An answered box is hidden (which gives its modal count back) and destroyed.
    function closeBox(box) {
        openBoxes = openBoxes.filter(function (b) { return b !== box })
        boxes.finish(box)
    }

    // ---- Drag of the host window ----

    function moveHostBy(dx, dy) {
        windowDeviceSetting.x = windowDeviceSetting.x + dx
        windowDeviceSetting.y = windowDeviceSetting.y + dy
    }

    DLDeviceSettingTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_DeviceSetting
        radius: settingFrame.radius
        onCloseClicked: settingFrame.closeIconClicked()
        onDragReleased: settingFrame.titleDragReleased()
    }

    Rectangle {
        id: recTabbar
        objectName: "recTabbar"
        x: 14 * KitTheme.widthScale
        y: titleBar.y + titleBar.height + 14 * KitTheme.heightScale
        width: settingFrame.width - 2 * x
        height: settingFrame.height - y - x
        z: 0
        color: "transparent"
        clip: true
        border.color: KitTheme.windowBorderColor
        border.width: 1 * KitTheme.widthScale
        enabled: !settingFrame.tabsLocked

        TabBar {
            id: bar
            objectName: "bar"
            x: recTabbar.border.width
            y: recTabbar.border.width
            width: recTabbar.width - 2 * recTabbar.border.width
            height: 30 * KitTheme.heightScale
            spacing: 0
            background: Rectangle {
                color: "transparent"
            }
        }

        StackLayout {
            id: stackDeviceSetting
            objectName: "stackDeviceSetting"
            currentIndex: bar.currentIndex
            x: 0
            y: bar.y + bar.height
            width: recTabbar.width - 2 * recTabbar.border.width
            height: recTabbar.height - bar.height - 2 * recTabbar.border.width
            onCurrentIndexChanged: settingFrame.tabShown()
        }
    }

    DLDeviceSettingButton {
        id: closeBtn
        objectName: "closeBtn"
        caption: settingQML.ttCloseScreen
        textObjectName: "txtClose"

        // Set by the shown page to its first field.
        property Item nextTabTarget: null

        anchors.right: parent.right
        anchors.rightMargin: 6 * marginRight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * marginRight
        KeyNavigation.tab: nextTabTarget !== null ? nextTabTarget : settingFrame.closeTabFallback
        onActivated: settingFrame.closePressed()
    }

    KitTextButton {
        id: recApplyBtn
        objectName: "recApplyBtn"
        text: qsTranslate("DLDeviceSetting", "Apply")

        // Set by the shown page to its last field.
        property Item backTabTarget: null

        function triggered() {
            settingFrame.applyPressed()
        }

        z: 1
        x: closeBtn.x - width - 15 * KitTheme.widthScale
        y: closeBtn.y
        borderColor: activeFocus ? settingQML.focusedButtonBoderColor : baseTextColor
        labelFills: true
        textObjectName: "txtApply"
        areaObjectName: "maApplyButton"
        enabled: false
        KeyNavigation.tab: closeBtn
        KeyNavigation.backtab: backTabTarget !== null ? backTabTarget : closeBtn
        Keys.onReturnPressed: triggered()
        onClicked: triggered()
    }
}
