import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The Show tab of the Project Properties dialog: the running project's
// information, point of contact, notes and venue.
Item {
    Flickable {
        id: flkShowProjectInfoItem
        objectName: "flkShowProjectInfoItem"
        width: parent.width
        height: parent.height - 50 * heightScale
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: isMinimized ? 0 : recProjectPropertiesContent.height

        Rectangle {
            id: recProjectPropertiesContent
            objectName: "recProjectPropertiesContent"
            width: showProjectInfoItem.width
            height: heightOfContent - titleBar.height
            color: "transparent"
            clip: true

            Item {
                id: recProjectInformation
                width: parent.width / 2
                height: parent.height

    Text {
        id: txtProjectInformation
        objectName: "txtProjectInformation"
        x: marginLeft
        y: 9 * heightScale
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subProjectInfoCategory
        color: baseTextColor
        font.pixelSize: largeFontSize
        font.underline: true
    }
    Text {
        id: txtProjectName
        objectName: "txtProjectName"
        x: marginSubLeft
        y: txtProjectInformation.y + txtProjectInformation.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subProjectName
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInProjectName
        objectName: "recTxtInProjectName"
        x: parent.width - 19 * widthScale - width
        y: txtProjectName.y + (txtProjectName.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInProjectName
            objectName: "txtInProjectName"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("projectname"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("projectname")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInProjectName, "projectname")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInProjectName, "projectname")
        }
    }
    Text {
        id: txtCustomerName
        objectName: "txtCustomerName"
        x: marginSubLeft
        y: txtProjectName.y + txtProjectName.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subCustomerName
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInCustomerName
        objectName: "recTxtInCustomerName"
        x: parent.width - 19 * widthScale - width
        y: txtCustomerName.y + (txtCustomerName.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInCustomerName
            objectName: "txtInCustomerName"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("customername"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("customername")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInCustomerName, "customername")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInCustomerName, "customername")
        }
    }
    Text {
        id: txtPointOfContact
        objectName: "txtPointOfContact"
        x: marginLeft
        y: txtCustomerName.y + txtCustomerName.height + heightItemOffset + 1 * heightScale
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPointOfContacCategory
        color: baseTextColor
        font.pixelSize: largeFontSize
        font.underline: true
    }
    Text {
        id: txtPOCName
        objectName: "txtPOCName"
        x: marginSubLeft
        y: txtPointOfContact.y + txtPointOfContact.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCName
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCName
        objectName: "recTxtInPOCName"
        x: parent.width - 19 * widthScale - width
        y: txtPOCName.y + (txtPOCName.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPOCName
            objectName: "txtInPOCName"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("pocname"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("pocname")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPOCName, "pocname")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPOCName, "pocname")
        }
    }
    Text {
        id: txtPOCAddress
        objectName: "txtPOCAddress"
        x: marginSubLeft
        y: txtPOCName.y + txtPOCName.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCAddress
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCAddress
        objectName: "recTxtInPOCAddress"
        x: parent.width - 19 * widthScale - width
        y: txtPOCAddress.y + (txtPOCAddress.height - height / 3) / 2
        width: 160 * widthScale
        height: 3 * normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        ScrollView {
            id: scrViewPOC
            anchors.fill: parent
            TextArea {
                id: txtInPOCAddress
                objectName: "txtInPOCAddress"
                readonly property int maxLength: 50
                property string preText: ""
                property string focusText: ""
                wrapMode: TextEdit.Wrap
                verticalAlignment: TextEdit.AlignTop
                topPadding: 5 * widthScale
                bottomPadding: 5 * widthScale
                leftPadding: 5 * widthScale
                rightPadding: 5 * widthScale
                color: baseTextColor
                font.pixelSize: normalFontSize
                background: null
                readOnly: isLimitMode
                enabled: !isLockScreen
                text: recProjectProperties.showField("pocaddress")
                Component.onCompleted: preText = text
                onTextChanged: recProjectProperties.checkMultiLine(txtInPOCAddress)
                onActiveFocusChanged: {
                    if (activeFocus)
                        focusText = text
                    else
                        recProjectProperties.commitShowField(txtInPOCAddress, "pocaddress")
                }
            }
        }
    }
    Text {
        id: txtPOCPhone1
        objectName: "txtPOCPhone1"
        x: marginSubLeft
        y: txtPOCAddress.y + 2 * txtPOCAddress.height + 2 * heightItemOffset + 2 * heightScale
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCPhone1
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCPhone1
        objectName: "recTxtInPOCPhone1"
        x: parent.width - 19 * widthScale - width
        y: txtPOCPhone1.y + (txtPOCPhone1.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPOCPhone1
            objectName: "txtInPOCPhone1"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocphone1"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("pocphone1")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPOCPhone1, "pocphone1")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPOCPhone1, "pocphone1")
        }
    }
    Text {
        id: txtPOCPhone2
        objectName: "txtPOCPhone2"
        x: marginSubLeft
        y: txtPOCPhone1.y + txtPOCPhone1.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCPhone2
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCPhone2
        objectName: "recTxtInPOCPhone2"
        x: parent.width - 19 * widthScale - width
        y: txtPOCPhone2.y + (txtPOCPhone2.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPOCPhone2
            objectName: "txtInPOCPhone2"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocphone2"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("pocphone2")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPOCPhone2, "pocphone2")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPOCPhone2, "pocphone2")
        }
    }
    Text {
        id: txtPOCFax
        objectName: "txtPOCFax"
        x: marginSubLeft
        y: txtPOCPhone2.y + txtPOCPhone2.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCFax
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCFax
        objectName: "recTxtInPOCFax"
        x: parent.width - 19 * widthScale - width
        y: txtPOCFax.y + (txtPOCFax.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPOCFax
            objectName: "txtInPOCFax"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("pocfax"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("pocfax")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPOCFax, "pocfax")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPOCFax, "pocfax")
        }
    }
    Text {
        id: txtPOCEmail
        objectName: "txtPOCEmail"
        x: marginSubLeft
        y: txtPOCFax.y + txtPOCFax.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subPOCEmail
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPOCEmail
        objectName: "recTxtInPOCEmail"
        x: parent.width - 19 * widthScale - width
        y: txtPOCEmail.y + (txtPOCEmail.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPOCEmail
            objectName: "txtInPOCEmail"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(50, recProjectProperties.showField("pocemail"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("pocemail")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPOCEmail, "pocemail")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPOCEmail, "pocemail")
        }
    }
    Text {
        id: txtNotes
        objectName: "txtNotes"
        x: marginLeft
        y: txtPOCEmail.y + txtPOCEmail.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subNotes
        color: baseTextColor
        font.pixelSize: largeFontSize
        font.underline: true
    }
    Rectangle {
        id: recTxtInNotes
        objectName: "recTxtInNotes"
        x: marginSubLeft
        y: txtNotes.y + txtNotes.height + heightItemOffset + 5 * heightScale
        width: 293 * widthScale
        height: 2 * normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        ScrollView {
            id: scrViewNotes
            anchors.fill: parent
            TextArea {
                id: txtInNotes
                objectName: "txtInNotes"
                readonly property int maxLength: 100
                property string preText: ""
                property string focusText: ""
                wrapMode: TextEdit.Wrap
                verticalAlignment: TextEdit.AlignTop
                topPadding: 5 * widthScale
                bottomPadding: 5 * widthScale
                leftPadding: 5 * widthScale
                rightPadding: 5 * widthScale
                color: baseTextColor
                font.pixelSize: normalFontSize
                background: null
                readOnly: isLimitMode
                enabled: !isLockScreen
                text: recProjectProperties.showField("notes")
                Component.onCompleted: preText = text
                onTextChanged: recProjectProperties.checkMultiLine(txtInNotes)
                onActiveFocusChanged: {
                    if (activeFocus)
                        focusText = text
                    else
                        recProjectProperties.commitShowField(txtInNotes, "notes")
                }
            }
        }
    }
            }

            Item {
                id: recVenueInformation
                x: recProjectInformation.width - 20 * widthScale
                width: parent.width / 2
                height: parent.height - 2 * baseTextHeight

    Text {
        id: txtVenueInformation
        objectName: "txtVenueInformation"
        x: marginLeft
        y: txtProjectInformation.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueInformation
        color: baseTextColor
        font.pixelSize: largeFontSize
        font.underline: true
    }
    Text {
        id: txtVenueName
        objectName: "txtVenueName"
        x: marginSubLeft
        y: txtProjectName.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueName
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueName
        objectName: "recTxtInVenueName"
        x: parent.width - 19 * widthScale - width
        y: txtVenueName.y + (txtVenueName.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueName
            objectName: "txtInVenueName"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("venuename"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuename")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueName, "venuename")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueName, "venuename")
        }
    }
    Text {
        id: txtVenueStreetAddress
        objectName: "txtVenueStreetAddress"
        x: marginSubLeft
        y: txtCustomerName.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueStreetAddress
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueStreetAddress
        objectName: "recTxtInVenueStreetAddress"
        x: parent.width - 19 * widthScale - width
        y: txtVenueStreetAddress.y + (txtVenueStreetAddress.height - height / 3) / 2
        width: 160 * widthScale
        height: 3 * normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        ScrollView {
            id: scrViewVenue
            anchors.fill: parent
            TextArea {
                id: txtInVenueStreetAddress
                objectName: "txtInVenueStreetAddress"
                readonly property int maxLength: 20
                property string preText: ""
                property string focusText: ""
                wrapMode: TextEdit.Wrap
                verticalAlignment: TextEdit.AlignTop
                topPadding: 5 * widthScale
                bottomPadding: 5 * widthScale
                leftPadding: 5 * widthScale
                rightPadding: 5 * widthScale
                color: baseTextColor
                font.pixelSize: normalFontSize
                background: null
                readOnly: isLimitMode
                enabled: !isLockScreen
                text: recProjectProperties.showField("venuestreetaddress")
                Component.onCompleted: preText = text
                onTextChanged: recProjectProperties.checkMultiLine(txtInVenueStreetAddress)
                onActiveFocusChanged: {
                    if (activeFocus)
                        focusText = text
                    else
                        recProjectProperties.commitShowField(txtInVenueStreetAddress, "venuestreetaddress")
                }
            }
        }
    }
    Text {
        id: txtVenueCity
        objectName: "txtVenueCity"
        x: marginSubLeft
        y: txtPOCName.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueCity
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueCity
        objectName: "recTxtInVenueCity"
        x: parent.width - 19 * widthScale - width
        y: txtVenueCity.y + (txtVenueCity.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueCity
            objectName: "txtInVenueCity"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuecity"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuecity")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueCity, "venuecity")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueCity, "venuecity")
        }
    }
    Text {
        id: txtVenueState
        objectName: "txtVenueState"
        x: marginSubLeft
        y: txtPOCAddress.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueState
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueState
        objectName: "recTxtInVenueState"
        x: parent.width - 19 * widthScale - width
        y: txtVenueState.y + (txtVenueState.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueState
            objectName: "txtInVenueState"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuestate"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuestate")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueState, "venuestate")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueState, "venuestate")
        }
    }
    Text {
        id: txtVenuePostalCode
        objectName: "txtVenuePostalCode"
        x: marginSubLeft
        y: txtVenueState.y + txtVenueState.height + heightItemOffset
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenuePostalCode
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInPostalCode
        objectName: "recTxtInPostalCode"
        x: parent.width - 19 * widthScale - width
        y: txtVenuePostalCode.y + (txtVenuePostalCode.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInPostalCode
            objectName: "txtInPostalCode"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(10, recProjectProperties.showField("venuepostalcode"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuepostalcode")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInPostalCode, "venuepostalcode")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInPostalCode, "venuepostalcode")
        }
    }
    Text {
        id: txtVenueCountry
        objectName: "txtVenueCountry"
        x: marginSubLeft
        y: txtPOCPhone1.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueCountry
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueCountry
        objectName: "recTxtInVenueCountry"
        x: parent.width - 19 * widthScale - width
        y: txtVenueCountry.y + (txtVenueCountry.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueCountry
            objectName: "txtInVenueCountry"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(30, recProjectProperties.showField("venuecountry"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuecountry")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueCountry, "venuecountry")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueCountry, "venuecountry")
        }
    }
    Text {
        id: txtVenuePhone
        objectName: "txtVenuePhone"
        x: marginSubLeft
        y: txtPOCPhone2.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenuePhone
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenuePhone
        objectName: "recTxtInVenuePhone"
        x: parent.width - 19 * widthScale - width
        y: txtVenuePhone.y + (txtVenuePhone.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenuePhone
            objectName: "txtInVenuePhone"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuephone"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuephone")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenuePhone, "venuephone")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenuePhone, "venuephone")
        }
    }
    Text {
        id: txtVenueFax
        objectName: "txtVenueFax"
        x: marginSubLeft
        y: txtPOCFax.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueFax
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueFax
        objectName: "recTxtInVenueFax"
        x: parent.width - 19 * widthScale - width
        y: txtVenueFax.y + (txtVenueFax.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueFax
            objectName: "txtInVenueFax"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(20, recProjectProperties.showField("venuefax"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venuefax")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueFax, "venuefax")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueFax, "venuefax")
        }
    }
    Text {
        id: txtVenueEmail
        objectName: "txtVenueEmail"
        x: marginSubLeft
        y: txtPOCEmail.y
        height: baseButtonHeight
        verticalAlignment: Text.AlignVCenter
        text: subVenueEmail
        color: baseTextColor
        font.pixelSize: normalFontSize
    }
    Rectangle {
        id: recTxtInVenueEmail
        objectName: "recTxtInVenueEmail"
        x: parent.width - 19 * widthScale - width
        y: txtVenueEmail.y + (txtVenueEmail.height - height) / 2
        width: 160 * widthScale
        height: normalInputTextHeight
        color: "transparent"
        border.color: "white"
        border.width: 1 * widthScale
        clip: true
        CustomGiveFocusOnCompleteTextInput {
            id: txtInVenueEmail
            objectName: "txtInVenueEmail"
            property string focusText: ""
            anchors.fill: parent
            anchors.leftMargin: 5 * widthScale
            verticalAlignment: TextInput.AlignVCenter
            color: baseTextColor
            font.pixelSize: normalFontSize
            readOnly: isLimitMode
            enabled: !isLockScreen
            maximumLength: recProjectProperties.lengthLimit(50, recProjectProperties.showField("venueemail"))
            validator: RegExpValidator { regExp: /^[\x00-\x7F]*$/ }
            text: recProjectProperties.showField("venueemail")
            onActiveFocusChanged: {
                if (activeFocus)
                    focusText = text
                else
                    recProjectProperties.commitShowField(txtInVenueEmail, "venueemail")
            }
            onEditingFinished: recProjectProperties.commitShowField(txtInVenueEmail, "venueemail")
        }
    }
            }
        }
    }
    CustomScrollbar {
        anchors.right: parent.right
        height: flkShowProjectInfoItem.height
        flickable: flkShowProjectInfoItem
        handleSize: 10 * widthScale
    }
}
