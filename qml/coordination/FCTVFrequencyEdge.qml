import QtQuick 2.15

// One edge of a TV channel's frequency range in the channel list: the value
// as a label; a double click opens an editor in its place, which commits on
// Return or when it loses focus and then closes. Tab in it commits and opens
// the next edge's editor (Shift+Tab the previous one's), its value selected
// so that what is typed next replaces it.
Item {
    id: tvFrequencyEdge
    readonly property Setting settingQML: SharedContext.setting

    // The edge in MHz; undefined shows nothing.
    property var value: undefined
    property alias labelObjectName: tvFrequencyEdgeLabel.objectName
    property alias editorObjectName: tvFrequencyEdgeEditor.objectName
    readonly property alias editor: tvFrequencyEdgeEditor
    // The edges Tab and Shift+Tab lead to (null: the window's own order).
    property Item nextEdge: null
    property Item previousEdge: null

    function openEditorSelected() {
        tvFrequencyEdgeEditor.openEditor(value)
        tvFrequencyEdgeEditor.selectAll()
    }

    // The editor's text changed (the owner may correct it).
    signal editorTextChanged()
    signal committed(string text)

    width: 55 * KitTheme.widthScale

    KitLabel {
        id: tvFrequencyEdgeLabel
        height: parent.height
        text: tvFrequencyEdge.value === undefined ? "" : settingQML.formatStrFrequency(tvFrequencyEdge.value)
        visible: !tvFrequencyEdgeEditor.visible
        MouseArea {
            anchors.fill: parent
            onDoubleClicked: tvFrequencyEdgeEditor.openEditor(tvFrequencyEdge.value)
        }
    }

    TextInput {
        id: tvFrequencyEdgeEditor
        property string prevValue: ""
        function openEditor(value) {
            text = settingQML.formatStrFrequency(value)
            prevValue = text
            visible = true
            forceActiveFocus()
        }
        function commit() {
            if (!visible)
                return
            tvFrequencyEdge.committed(text)
            visible = false
        }
        width: parent.width
        height: parent.height
        visible: false
        verticalAlignment: TextInput.AlignVCenter
        color: baseTextColor
        font.pixelSize: KitTheme.normalFontSize
        maximumLength: 8
        validator: RegularExpressionValidator { regularExpression: /^[0-9]*\.?[0-9]*$/ }
        onTextChanged: tvFrequencyEdge.editorTextChanged()
        onAccepted: commit()
        // Shift+Tab comes as Backtab from a keyboard, as Tab with Shift
        // from some input methods.
        Keys.onPressed: {
            var back = event.key === Qt.Key_Backtab
                    || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
            if (event.key !== Qt.Key_Tab && !back)
                return
            var target = back ? tvFrequencyEdge.previousEdge : tvFrequencyEdge.nextEdge
            if (!target)
                return
            event.accepted = true
            commit()
            target.openEditorSelected()
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                commit()
        }
    }
}
