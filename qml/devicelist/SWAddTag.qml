import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// The Tags window's content: the project's tags as chips; a name field and a
// colour chip to add a tag, or to rename and recolour the selected one, and
// Delete. Its host (windowTags) sets parentWindow to itself, takes
// windowWidth and windowHeight as its size, binds visible to its own and
// closes on close().
Rectangle {
    id: tagsControl
    objectName: "tagsControl"
    readonly property Setting settingQML: SharedContext.setting

    property int tagChoosen: -1
    property int idTag: -1
    // The name of the chosen tag, as the list holds it.
    property string chosenTagName: ""
    property int limitTagsNumber: 100
    property int currentNumberTag: 0
    property bool needUpdate: false
    property bool isLockScreen: false
    // The host window, moved and collapsed from the title bar.
    property var parentWindow: null
    // The box shown last (for tests).
    property var lastBox: null
    // Set by a project refresh: the next reload drops the selection.
    property bool dropSelectionOnReload: false
    // The tag records the chips show.
    property var tagRecords: []

    readonly property color defaultTagColor: "#fab44b"
    readonly property bool collapsed: titleBar.folded
    // The window's size, which the host window takes: only the title bar's
    // height while collapsed.
    readonly property real windowWidth: 420 * KitTheme.widthScale
    readonly property real windowHeight: collapsed ? titleBar.height : 450 * KitTheme.heightScale

    signal close()

    color: KitTheme.panelColor

    Component.onCompleted: {
        reload()
    }

    onNeedUpdateChanged: reload()
    onVisibleChanged: {
        if (visible)
            needUpdate = !needUpdate
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // Reloads the chips. The selection follows its tag by id into the new
    // list, or is dropped when the tag is gone or another project came.
    function reload() {
        tagRecords = appController.getTagList()
        currentNumberTag = tagRecords.length
        var index = -1
        if (idTag !== -1 && !dropSelectionOnReload) {
            var list = tagRecords
            for (var i = 0; i < list.length; ++i) {
                if (list[i].tagID === idTag) {
                    index = i
                    break
                }
            }
        }
        dropSelectionOnReload = false
        tagChoosen = index
        if (index === -1)
            idTag = -1
    }

    function clearEditor() {
        colorWindowTags.colorMain = defaultTagColor
        textInput.text = ""
    }

    function clearSelection() {
        tagChoosen = -1
        idTag = -1
        chosenTagName = ""
    }

    // The name typed and not yet added (or, for a chosen tag, not yet saved):
    // "" when there is none.
    function typedText() {
        var text = String(textInput.text).trim()
        if (text === "" || (idTag >= 0 && text === chosenTagName))
            return ""
        return text
    }

    function isValidTagName(text) {
        var trimmed = String(text).trim()
        return trimmed !== "" && trimmed.toUpperCase() !== "BACKUP"
    }

    function chooseTag(index, tag) {
        console.debug("tagChoosen: " + tagChoosen)
        console.debug("index: " + index)
        tagChoosen = index
        idTag = tag.tagID
        chosenTagName = String(tag.tagName).trim()
        textInput.text = tag.tagName
        colorWindowTags.colorMain = tag.tagColor
    }

    function colourText() {
        return String(colorWindowTags.colorMain)
    }

    KitBoxOpener {
        id: boxes
    }

    function showDuplicate() {
        var box = boxes.open(confirmDialog, tagsControl, settingQML.ttDuplicateName, settingQML.mtConfirmDuplicateNameMsg,
                             function () { isLockScreen = false }, null)
        box.btnCancelVisible = false
        isLockScreen = true
        lastBox = box
        return box
    }

    function addCurrentTag() {
        if (currentNumberTag >= limitTagsNumber)
            return
        var resultAddTag = appController.addTagToTagList(textInput.text, colourText())
        clearEditor()
        if (resultAddTag === false)
            showDuplicate()
    }

    function saveCurrentTag() {
        var resultEditTag = appController.editTagOnTagList(idTag, textInput.text, colourText())
        console.debug("resultEditTag= " + resultEditTag)
        if (resultEditTag !== false) {
            clearSelection()
            clearEditor()
        } else {
            showDuplicate()
            textInput.forceActiveFocus()
        }
    }

    function deleteCurrentTag() {
        console.debug("Delete: " + idTag)
        appController.deleteTagOnTagList(idTag)
        clearSelection()
        clearEditor()
    }

    function toggleCollapsed() {
        titleBar.folded = !titleBar.folded
    }

    function openColourWindow() {
        colorWindowTags.registerWindow = 0
        windowAddTag_Color.visible = true
        windowAddTag_Color.raise()
        windowAddTag_Color.requestActivate()
    }

    Connections {
        target: appController
        function onTagListChanged() { tagsControl.needUpdate = !tagsControl.needUpdate }
        function onRefreshProjectChanged() {
            if (!tagsControl.visible)
                return
            tagsControl.dropSelectionOnReload = true
            tagsControl.needUpdate = !tagsControl.needUpdate
        }
    }

    KitTitleBar {
        id: titleBar
        txtHeaderTitle.text: settingQML.windowName_Tags
        objectName: "titleBar"
        titleObjectName: "txtTitle"
        closeObjectName: "imgMonitorSettingCloseButton"
        closeAreaObjectName: "maClose"
        foldable: true
        foldObjectName: "imgAddTagShowContentButton"
        foldAreaObjectName: "maShowContent"
        foldWidth: baseButtonHeight / 2
        foldHeight: baseButtonHeight / 2
        foldRightMargin: 0
        hostWindow: parentWindow
        dragAreaObjectName: "maTitleBar"
        onFoldClicked: toggleCollapsed()
        onCloseClicked: tagsControl.close()
    }

    Rectangle {
        id: colorPicker
        objectName: "colorPicker"
        x: 10 * KitTheme.widthScale
        y: titleBar.height + 10 * KitTheme.heightScale
        width: baseButtonHeight
        height: width
        radius: width / 2
        color: colorWindowTags.colorMain

        MouseArea {
            objectName: "maColorPicker"
            anchors.fill: parent
            onClicked: openColourWindow()
        }
    }

    Rectangle {
        id: tagName
        objectName: "tagName"
        property bool isValidName: false
        x: colorPicker.x + colorPicker.width + 10 * KitTheme.widthScale
        y: colorPicker.y
        width: 285 * KitTheme.widthScale
        height: baseButtonHeight
        radius: 15 * KitTheme.widthScale
        color: KitTheme.panelColor
        border.width: 1 * KitTheme.widthScale
        border.color: KitTheme.lightFrameColor
        clip: true

        CustomGiveFocusOnCompleteTextInput {
            id: textInput
            objectName: "textInput"
            // The last text that met the byte limit.
            property string preText: ""
            anchors.fill: parent
            anchors.leftMargin: 15 * KitTheme.widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: KitTheme.baseTextColor
            font.pixelSize: largeFontSize
            maximumLength: 20
            selectByMouse: true
            onTextChanged: {
                if (appController.getTextLengthInBytes(text) > maximumLength) {
                    text = preText
                    return
                }
                preText = text
                tagName.isValidName = isValidTagName(text)
            }
        }
    }

    TagButton {
        id: addTag
        text: qsTr("Add")
        objectName: "addTag"
        anchors.right: parent.right
        anchors.rightMargin: 10 * KitTheme.widthScale
        y: colorPicker.y
        width: 60 * KitTheme.widthScale
        height: baseButtonHeight
        enabled: tagChoosen === -1 && tagName.isValidName && !isLockScreen
                 && currentNumberTag < limitTagsNumber
        onClicked: addCurrentTag()
    }

    Rectangle {
        id: tagList
        objectName: "tagList"
        y: colorPicker.y + colorPicker.height + 10 * KitTheme.heightScale
        width: parent.width
        height: parent.height - y
        color: "transparent"

        MouseArea {
            objectName: "maTagArea"
            anchors.fill: parent
            onClicked: clearSelection()
        }

        ListView {
            id: lvtagContentList
            objectName: "lvtagContentList"
            x: 10 * KitTheme.widthScale
            width: tagList.width - 20 * KitTheme.widthScale
            height: tagList.height - deleteTag.height - 20 * KitTheme.heightScale
            clip: true
            model: 1
            boundsBehavior: Flickable.StopAtBounds

            delegate: Item {
                width: lvtagContentList.width
                height: flowContentTags.height

                // Clicks between the chips do nothing.
                MouseArea {
                    anchors.fill: parent
                }

                Flow {
                    id: flowContentTags
                    objectName: "flowContentTags"
                    x: 10 * KitTheme.widthScale
                    width: parent.width - 20 * KitTheme.widthScale
                    spacing: 5 * KitTheme.widthScale

                    Repeater {
                        id: repeaterTags
                        objectName: "repeaterTags"
                        model: tagsControl.tagRecords
                        onCountChanged: tagsControl.currentNumberTag = count

                        delegate: Item {
                            id: tag
                            objectName: "tag_" + modelData.tagID
                            readonly property bool shadowShown: modelData.tagBackup || index === tagChoosen
                            readonly property bool dimmed: modelData.tagBackup
                                                           || (tagChoosen !== -1 && index !== tagChoosen)
                            width: recTagItemContent.width + 3 * KitTheme.widthScale
                            height: 21 * KitTheme.heightScale
                            enabled: !modelData.tagBackup

                            Rectangle {
                                id: recTagItemContent
                                anchors.centerIn: parent
                                height: 18 * KitTheme.heightScale
                                radius: 2 * KitTheme.widthScale
                                color: modelData.tagColor
                                width: colorItem.width + txtTagText.width + 20 * KitTheme.widthScale

                                Rectangle {
                                    x: colorItem.width
                                    width: parent.width - colorItem.width
                                    height: parent.height
                                    radius: recTagItemContent.radius
                                    color: KitTheme.entryColor
                                }

                                Rectangle {
                                    id: colorItem
                                    x: recTagItemContent.radius
                                    width: recTagItemContent.height - recTagItemContent.radius
                                    height: parent.height
                                    color: modelData.tagColor
                                }

                                Text {
                                    id: txtTagText
                                    objectName: "txtTagText"
                                    x: colorItem.x + colorItem.width + 5 * KitTheme.widthScale
                                    anchors.verticalCenter: parent.verticalCenter
                                    font.pixelSize: KitTheme.normalFontSize
                                    text: modelData.tagName
                                }
                            }

                            DropShadow {
                                objectName: "tagShadow"
                                anchors.fill: recTagItemContent
                                horizontalOffset: 3
                                verticalOffset: 3
                                radius: 8
                                samples: 17
                                color: KitTheme.shadowColor
                                source: recTagItemContent
                                visible: tag.shadowShown
                            }

                            Rectangle {
                                id: recTagItemBackground
                                objectName: "recTagItemBackground"
                                anchors.fill: recTagItemContent
                                radius: recTagItemContent.radius
                                color: KitTheme.shadowColor
                                visible: tag.dimmed
                            }

                            MouseArea {
                                objectName: "maTag"
                                anchors.fill: parent
                                onClicked: chooseTag(index, modelData)
                            }
                        }
                    }
                }
            }
        }

        CustomScrollbar {
            flickable: lvtagContentList
            handleSize: 10 * KitTheme.widthScale
        }
    }

    // While a box is up the window takes no click; OK and Delete wait too.
    Rectangle {
        id: recLockScreen
        objectName: "recLockScreen"
        anchors.fill: parent
        color: "transparent"
        visible: isLockScreen
        onVisibleChanged: console.debug("Now, lock screens: " + visible)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {}
            onDoubleClicked: {}
        }
    }

    // OK and Delete at the bottom right, Delete rightmost.
    Row {
        z: 1
        anchors.right: parent.right
        anchors.rightMargin: 10 * KitTheme.widthScale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * KitTheme.heightScale
        layoutDirection: Qt.RightToLeft
        spacing: 10 * KitTheme.widthScale
        visible: !collapsed

        TagButton {
            id: deleteTag
            text: qsTr("Delete")
            objectName: "deleteTag"
            width: 60 * KitTheme.widthScale
            height: 28 * KitTheme.heightScale
            enabled: tagChoosen !== -1 && !isLockScreen
            onClicked: deleteCurrentTag()
        }

        TagButton {
            id: okTag
            text: qsTr("OK")
            objectName: "okTag"
            width: 60 * KitTheme.widthScale
            height: 28 * KitTheme.heightScale
            enabled: tagChoosen !== -1 && tagName.isValidName && !isLockScreen
            onClicked: saveCurrentTag()
        }
    }

    // While the colour window is open the panel takes no click.
    MouseArea {
        objectName: "maColourLock"
        anchors.fill: parent
        z: 2
        visible: windowAddTag_Color.visible
        onClicked: console.debug("Lock AddTag_Color")
    }

    // OK and Delete: house buttons in the Tab chain; a press takes the
    // focus (the name field finishes).
    component TagButton: KitTextButton {
        labelFills: true
        labelSideMargin: 8
        takesFocus: true
        focusOnPress: true
    }

    Component {
        id: confirmDialog
        DLConfirm {
            onVisibleChanged: {
                if (!visible)
                    destroy()
            }
        }
    }

    CustomModalWindow {
        id: windowAddTag_Color
        objectName: "windowAddTag_Color"
        width: 270
        height: 505
        visible: false
        color: "transparent"
        flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowModal

        SWColorPicker {
            id: colorWindowTags
            objectName: "colorWindowTags"
            anchors.fill: parent
            colorMain: "#fab44b"
            onClose: windowAddTag_Color.close()
        }
    }
}
