import QtQuick 2.15

// One tile of a group panel: the channel or charger of one record, in the
// panel kind the view asks for (0 upright channel, 1 lying channel, 2 upright
// charger, 3 lying charger). Only the panel of the present kind is built; a
// change of kind (orientation, device type) builds the new one and drops the
// old. The tile only shows the record; what a click means is up to the view
// that holds it, through the signals below.
Rectangle {
    id: tileCell
    readonly property Setting settingQML: SharedContext.setting

    property var record: null
    property int kind: 0
    property bool isSimple: false
    // Flips on every refresh of the page's data: the panel then takes the
    // record's pin again.
    property bool pageFlip: false
    property alias reloadPage: channelLoader.reloadPage
    property string hoverObjectName: "tileHover"
    // False while the tile lies outside the visible part of its page: the
    // panel is hidden and left out of the window's drawing, which then need
    // not walk through it on every frame. It keeps following the record,
    // but for the RF levels and the antenna, which it takes when drawn again
    // (see takeLevels).
    property bool drawn: true
    // False while the tile's group lies far from the visible part of its
    // page: the panel is given up (the tile keeps its size) and made again
    // when this turns true. What the panel holds for itself meanwhile (a
    // charger's pop-up) is kept here, the audio meters' peak holds by the
    // record, which feeds them the levels; see releasePanel(). The panel
    // made again takes it up.
    property bool built: true
    // What a former tile of the same record gave up when it went (its
    // keptTile()), taken up by this one as if it had been kept; null for a
    // tile of its own.
    property var formerTile: null
    // The panel shown, null while none is built.
    readonly property Item panel: panelLoader.item
    // What the given-up panel held, as its panel's keptState() gave it, with
    // the kind of that panel; null while a panel is built.
    property var kept: formerTile !== null ? formerTile.kept : null
    property int keptKind: formerTile !== null ? formerTile.keptKind : -1

    signal hovered()
    signal ledEdited(bool ledStatus)
    signal pinEdited(bool pinStatus)
    signal simplifyAsked()
    signal popupShown(bool shown)
    signal labelEdited(Item chargerPanel, string label)

    width: channelLoader.width
    height: channelLoader.height
    visible: record.isVisible

    onDrawnChanged: {
        if (drawn)
            takeLevels()
        else
            panelRelease.release()
    }
    onBuiltChanged: {
        if (built)
            panelLoader.active = true
        else
            releasePanel()
    }
    Component.onCompleted: {
        if (!built)
            releasePanel()
    }
    onPageFlipChanged: {
        reloadPage = pageFlip
        if (panel !== null && panel.pinStatus !== record.pinStatus)
            panel.pinStatus = record.pinStatus
    }

    // The record's levels change up to ten times a second, all four on one
    // signal: they are read once per change and set on the tile and on a
    // channel panel here, rather than bound on the tile and bound once more
    // from there on the panel.
    // Each name is looked up once: this runs on every level of every tile.
    function takeLevels() {
        var levels = record
        if (!levels)
            return
        var rfA = levels.rxValueA
        var rfB = levels.rxValueB
        var audio = levels.audioValue
        var antenna = levels.antSelected
        var holder = channelLoader
        holder.rxValueA = rfA
        holder.rxValueB = rfB
        holder.audioValue = audio
        holder.antSelected = antenna
        var shown = panelLoader.item
        if (kind >= 2 || shown === null)
            return
        // The audio meter holds its peak from every level, drawn or not; the
        // RF meters and antenna boxes of a tile out of sight need only the
        // levels of the moment it is drawn again.
        shown.audioValue = audio
        if (!drawn)
            return
        shown.rxValueA = rfA
        shown.rxValueB = rfB
        shown.antSelected = antenna
    }

    onRecordChanged: takeLevels()

    // The pin of the tile's panels as last passed on, and the kind of the
    // panel that passed it (-1 before the first panel): a panel made again
    // with the same pin raises no edit; the first panel of another kind
    // passes its pin on as the tile's first panel did.
    property bool passedPin: formerTile !== null && formerTile.passedPin
    property int passedKind: formerTile !== null ? formerTile.passedKind : -1

    function takePin(pin) {
        if (passedKind === kind && pin === passedPin)
            return
        passedKind = kind
        passedPin = pin
        pinEdited(pin)
    }

    // Gives the panel up. A channel panel's audio peak holds go to the
    // record, which counts every change of the level on them as the meters
    // would (the numbers in `kept` are stale meanwhile).
    function releasePanel() {
        var shown = panelLoader.item
        if (shown === null)
            return
        channelLoader.keptWidth = channelLoader.width
        channelLoader.keptHeight = channelLoader.height
        kept = shown.keptState(Date.now())
        keptKind = kind
        if (kept.peaks !== undefined) {
            record.keepPeaks(kept.peaks.map(function (k) {
                return { peak: k.hold.peak, level: k.hold.level, holdEndsAt: k.hold.holdEndsAt,
                         nextFallAt: k.hold.nextFallAt, holdMs: k.holdMs, stepMs: k.stepMs, minimum: k.minimum,
                         maximum: k.maximum }
            }))
        }
        panelLoader.active = false
    }

    // A panel made again takes up what the one given up held, unless the
    // tile changed its kind meanwhile (a new kind starts afresh). A tile's
    // first panel starts afresh too: what the record kept for a tile that
    // went with its page's reload is let go.
    function takeUpKept() {
        var state = kept
        kept = null
        if (state === null) {
            if (kind < 2)
                record.takeKeptPeaks()
            return
        }
        if (state.peaks !== undefined) {
            var holds = record.takeKeptPeaks()
            for (var i = 0; i < state.peaks.length && i < holds.length; ++i) {
                var h = holds[i]
                state.peaks[i].hold = { peak: h.peak, level: h.level, holdEndsAt: h.holdEndsAt,
                                        nextFallAt: h.nextFallAt }
            }
        }
        if (keptKind === kind)
            panelLoader.item.takeKeptState(state, Date.now())
    }

    // What the tile holds for a later tile of the same record
    // (formerTile), the panel given up: the tile itself may then go.
    function keptTile() {
        releasePanel()
        return { kept: kept, keptKind: keptKind, passedPin: passedPin, passedKind: passedKind }
    }

    // Without a panel the levels wait in the record: the panel made again
    // reads them.
    Connections {
        target: tileCell.record
        enabled: panelLoader.item !== null
        function onLevelChanged() { tileCell.takeLevels() }
    }

    // Hover hints only: every press and click goes on to the group panel.
    MouseArea {
        objectName: tileCell.hoverObjectName
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: true
        onEntered: tileCell.hovered()
        onExited: settingQML.setNaviddefault()
        onPressed: mouse.accepted = false
        onReleased: mouse.accepted = false
        onClicked: mouse.accepted = false
        onDoubleClicked: mouse.accepted = false
        onPositionChanged: mouse.accepted = false
    }

    Item {
        id: channelLoader
        objectName: "channelLoader"

        property string channelName: record.channelName
        property string modelName: record.modelName
        property string bandName: record.bandName
        property string groupNum: record.groupNum
        property string channelNum: record.channelNum
        property string chargerName: record.chargerName
        property bool pinStatus: record.pinStatus
        property bool ledStatus: record.ledStatus
        property bool isPrimaryCharger: record.isPrimaryCharger
        property bool remoteChargeRateNotification: record.remoteChargeRateNotification
        property bool remoteChargeTimeNotification: record.remoteChargeTimeNotification
        property int deviceNwID: record.deviceNwID
        // The four levels are not bound: takeLevels() sets them.
        property int rxValueA: 0
        property int audioValue: 0
        property int audioMute: record.audioMute
        property int rxValueB: 0
        property int micStatus: record.micStatus
        property int lock: record.lock
        property int hpf: record.hpf
        property int rfPower: record.rfPower
        property int battRemain: record.battRemain
        property int gain: record.gain
        property int toneEnable: record.toneEnable
        property int toneDataEnable: record.toneDataEnable
        property int antSelected: 0
        property int chargerNo: record.chargerNo
        property int numOfConnectedCharger: record.numOfConnectedCharger
        property int chargerStatus: record.chargerStatus
        property int chargerErrStatus: record.chargerErrStatus
        property var chargerPortLst: record.chargerPortLst
        property bool matchedStatus: record.matchedStatus
        property bool remoteNotification: record.remoteNotification
        property bool devicePowerStatus: record.devicePowerStatus
        property real frequencyChannel: record.frequency
        property string ipAddressValue: record.ipAddress
        property string subnetMaskValue: record.iPSubnetMask
        property string macAddressValue: record.macAddress
        property bool audioNotification: record.AudioNotification
        property int micLine: record.receiverOutputType
        property bool isSimple: tileCell.isSimple
        property bool reloadPage: false

        // The size of the panel given up, which the tile keeps meanwhile.
        property real keptWidth: 0
        property real keptHeight: 0

        width: panelLoader.item ? panelLoader.item.width : keptWidth
        height: panelLoader.item ? panelLoader.item.height : keptHeight

        Loader {
            id: panelLoader
            visible: tileCell.drawn
            sourceComponent: [verticalChannel, horizontalChannel, verticalCharger, horizontalCharger][tileCell.kind]
            onLoaded: {
                tileCell.takeLevels()
                tileCell.takeUpKept()
            }
        }

        HiddenChildRelease {
            id: panelRelease
        }
    }

    Component {
        id: verticalChannel
        CustomVerticalChannel {
            objectName: "idVerticalChannel"
            channelName: channelLoader.channelName
            frequencyChannel: channelLoader.frequencyChannel
            modelName: channelLoader.modelName
            bandName: channelLoader.bandName
            groupNum: channelLoader.groupNum
            channelNum: channelLoader.channelNum
            ipAddressValue: channelLoader.ipAddressValue
            subnetMaskValue: channelLoader.subnetMaskValue
            macAddressValue: channelLoader.macAddressValue
            audioMute: channelLoader.audioMute
            remainBattery: channelLoader.battRemain
            signalStrength: channelLoader.rfPower
            gain: channelLoader.gain
            micStatus: channelLoader.micStatus
            lockStatus: channelLoader.lock
            hPFStatus: channelLoader.hpf
            toneEnable: channelLoader.toneEnable
            toneDataEnable: channelLoader.toneDataEnable
            micLine: channelLoader.micLine
            ledStatus: channelLoader.ledStatus
            pinStatus: channelLoader.pinStatus
            matchedStatus: channelLoader.matchedStatus
            remoteNotification: channelLoader.remoteNotification
            remoteAudioNotification: channelLoader.audioNotification
            devicePowerStatus: channelLoader.devicePowerStatus
            isSimple: channelLoader.isSimple
            reloadPage: channelLoader.reloadPage

            onEditLedStatus: tileCell.ledEdited(aLedStatus)
            onPinStatusChanged: tileCell.takePin(pinStatus)
            onSimplify: tileCell.simplifyAsked()
        }
    }

    Component {
        id: horizontalChannel
        CustomHorizontalChannel {
            objectName: "idHorizontalChannel"
            channelName: channelLoader.channelName
            frequencyChannel: channelLoader.frequencyChannel
            modelName: channelLoader.modelName
            bandName: channelLoader.bandName
            groupNum: channelLoader.groupNum
            channelNum: channelLoader.channelNum
            ipAddressValue: channelLoader.ipAddressValue
            subnetMaskValue: channelLoader.subnetMaskValue
            macAddressValue: channelLoader.macAddressValue
            audioMute: channelLoader.audioMute
            remainBattery: channelLoader.battRemain
            signalStrength: channelLoader.rfPower
            gain: channelLoader.gain
            micStatus: channelLoader.micStatus
            lockStatus: channelLoader.lock
            hPFStatus: channelLoader.hpf
            toneEnable: channelLoader.toneEnable
            toneDataEnable: channelLoader.toneDataEnable
            micLine: channelLoader.micLine
            ledStatus: channelLoader.ledStatus
            pinStatus: channelLoader.pinStatus
            matchedStatus: channelLoader.matchedStatus
            remoteNotification: channelLoader.remoteNotification
            remoteAudioNotification: channelLoader.audioNotification
            devicePowerStatus: channelLoader.devicePowerStatus
            isSimple: channelLoader.isSimple
            reloadPage: channelLoader.reloadPage

            onEditLedStatus: tileCell.ledEdited(aLedStatus)
            onPinStatusChanged: tileCell.takePin(pinStatus)
            onSimplify: tileCell.simplifyAsked()
        }
    }

    Component {
        id: verticalCharger
        CustomMonitorBatteryCharger {
            id: verticalChargerPanel
            objectName: "idBatterycharge"
            modelName: channelLoader.modelName
            chargerName: channelLoader.chargerName
            chargerNo: channelLoader.chargerNo
            numOfConnectedCharger: channelLoader.numOfConnectedCharger
            isPrimaryCharger: channelLoader.isPrimaryCharger
            chargerStatus: channelLoader.chargerStatus
            chargerErrStatus: channelLoader.chargerErrStatus
            portInfo: channelLoader.chargerStatus === def_CHARGER_STATUS_CONNECTED ? channelLoader.chargerPortLst : 0
            pinStatus: channelLoader.pinStatus
            deviceId: channelLoader.deviceNwID
            ipAddressValue: channelLoader.ipAddressValue
            subnetMaskValue: channelLoader.subnetMaskValue
            macAddressValue: channelLoader.macAddressValue
            ledStatus: channelLoader.ledStatus
            devicePowerStatus: channelLoader.devicePowerStatus
            remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
            remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
            remoteNotification: channelLoader.remoteNotification
            reloadPage: channelLoader.reloadPage

            onEditLedStatus: tileCell.ledEdited(aLedStatus)
            onEditChargerLabel: tileCell.labelEdited(verticalChargerPanel, aNewLabel)
            onPinStatusChanged: tileCell.takePin(pinStatus)
            onPopupStatusChanged: tileCell.popupShown(popupStatus)
        }
    }

    Component {
        id: horizontalCharger
        CustomHorizontalBatteryCharger {
            id: horizontalChargerPanel
            objectName: "idHorizontalBatterycharge"
            modelName: channelLoader.modelName
            chargerName: channelLoader.chargerName
            chargerNo: channelLoader.chargerNo
            numOfConnectedCharger: channelLoader.numOfConnectedCharger
            isPrimaryCharger: channelLoader.isPrimaryCharger
            chargerStatus: channelLoader.chargerStatus
            chargerErrStatus: channelLoader.chargerErrStatus
            portInfo: channelLoader.chargerStatus === def_CHARGER_STATUS_CONNECTED ? channelLoader.chargerPortLst : 0
            pinStatus: channelLoader.pinStatus
            deviceId: channelLoader.deviceNwID
            ipAddressValue: channelLoader.ipAddressValue
            subnetMaskValue: channelLoader.subnetMaskValue
            macAddressValue: channelLoader.macAddressValue
            ledStatus: channelLoader.ledStatus
            devicePowerStatus: channelLoader.devicePowerStatus
            remoteChargeRateNotification: channelLoader.remoteChargeRateNotification
            remoteChargeTimeNotification: channelLoader.remoteChargeTimeNotification
            remoteNotification: channelLoader.remoteNotification
            reloadPage: channelLoader.reloadPage

            onEditLedStatus: tileCell.ledEdited(aLedStatus)
            onEditChargerLabel: tileCell.labelEdited(horizontalChargerPanel, aNewLabel)
            onPinStatusChanged: tileCell.takePin(pinStatus)
            onPopupStatusChanged: tileCell.popupShown(popupStatus)
        }
    }
}
