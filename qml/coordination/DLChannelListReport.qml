import QtQuick 2.15

// The printable Channel List Report: one page of 800 x pageHeight pixels,
// laid out for the page currentPage and grabbed as an image once per page.
// The first page holds the project information and the start of the
// channel table, every further page the next 42 rows. All geometry follows
// currentPage through bindings, so a grab right after a change of it shows
// that page. The root is transparent: the page only shows in its images.
Rectangle {
    id: channelListReport
    readonly property Setting settingQML: SharedContext.setting

    property int currentPage: 0
    property int numberOfPage: 0
    property var projectPropertiesRunning: appController.ProjectPropertiesRunning
    property int heightRow: 25
    property int fontNormal: 12
    property int fontMid: 16
    property int fontLarge: 20
    property int rowOnFirstPage: 29
    property int pageHeight: 1150
    property int footerHeight: 30
    // Rows on every page after the first.
    readonly property int rowsPerPage: 42
    readonly property int rowCount: lvChannelListReport.count
    // The first row of the current page and how many rows it shows.
    readonly property int firstRowOnPage: currentPage === 0 ? 0 : rowOnFirstPage + rowsPerPage * (currentPage - 1)
    readonly property int rowsOnPage: currentPage === 0 ? Math.min(rowCount, rowOnFirstPage)
                                                        : Math.max(0, Math.min(rowsPerPage, rowCount - firstRowOnPage))

    width: 800
    height: pageHeight
    color: KitTheme.entryColor
    opacity: 0

    // Renders the page as laid out for currentPage into an image of the given
    // size; the callback gets the grab result. False when no grab started.
    function grabPage(callback, size) {
        return reportSheet.grabToImage(callback, size)
    }

    function changeTranslator() {
        appController.retranslate()
    }

    // Prepares a report: the saved project properties, the channels, page 0
    // and the page count. The first page takes the rows that fit under the
    // information block (none when the block leaves no room for one).
    function collectionDataReport() {
        appController.projectpropertiesRunningInitial()
        projectPropertiesRunning = appController.ProjectPropertiesRunning
        lvChannelListReport.model = appController.channelListForReport()
        currentPage = 0
        var room = pageHeight - channelList.y - channelListReportHeader.height
                - rowChannelListReportContentHeader.height - footerHeight
        rowOnFirstPage = Math.max(0, Math.trunc(room / 27))
        numberOfPage = Math.max(1, Math.ceil((lvChannelListReport.count - rowOnFirstPage) / rowsPerPage) + 1)
    }

    // A text of the project record; nothing while there is no record.
    function field(name) {
        if (!projectPropertiesRunning)
            return ""
        var value = projectPropertiesRunning[name]
        return value === undefined || value === null ? "" : String(value)
    }

    function contactPhone() {
        var first = field("pocphone1")
        var second = field("pocphone2")
        return first + (first !== "" && second !== "" ? " - " : "") + second
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function frequencyText(frequency) {
        var text = settingQML.formatStrFrequency(frequency)
        return text === "" ? "" : text + qsTr(" MHz")
    }

    function groupChannelText(modelName, group, channelNumber) {
        var groupText = textOf(group)
        var groupPart
        if (groupText === settingQML.strBlank || groupText === "")
            groupPart = settingQML.defaultBlankSymbol
        else if (appController.getDeviceSeries(textOf(modelName)) !== settingQML.deviceLarkSeries)
            groupPart = groupText
        else if (settingQML.arrayGroupOfSeriLark.indexOf(groupText) >= 0)
            groupPart = groupText
        else {
            // A group number the series has no code for reads as no group.
            var name = settingQML.funcConvertIndexLarkToGroupName(Number(groupText) - 1)
            groupPart = name === undefined ? settingQML.defaultBlankSymbol : name
        }
        var channelText = textOf(channelNumber)
        var noChannel = channelText === settingQML.strBlank || channelText === ""
        return groupPart + "/" + (noChannel ? settingQML.defaultBlankSymbol : channelText)
    }

    function inclusionText(inclusionGroup) {
        var text = textOf(inclusionGroup)
        return text === settingQML.strBlank ? settingQML.defaultBlankSymbol : text
    }

    // The sheet that is grabbed: white and opaque whatever the root's own
    // opacity, which keeps the page off the screen.
    Rectangle {
        id: reportSheet
        objectName: "reportSheet"
        width: channelListReport.width
        height: channelListReport.height
        color: KitTheme.entryColor

        Rectangle {
            id: recContents
            objectName: "recContents"
            x: 30
            y: 30
            width: channelListReport.width - 2 * x
            height: channelList.y + channelList.height
            color: "transparent"

            Rectangle {
                id: projectName
                objectName: "projectName"
                width: parent.width
                height: 35
                color: KitTheme.reportHeaderColor
                visible: channelListReport.currentPage === 0

                Text {
                    id: txtProjectName
                    text: qsTr("Project Name")
                    objectName: "txtProjectName"
                    anchors.centerIn: parent
                    color: KitTheme.baseTextColor
                    font.bold: true
                    font.pixelSize: channelListReport.fontLarge
                }
            }

            Rectangle {
                id: informations
                objectName: "informations"
                y: projectName.y + projectName.height + 20
                width: parent.width
                height: informationContent.height
                color: "transparent"
                visible: channelListReport.currentPage === 0

                Rectangle {
                    id: informationContent
                    objectName: "informationContent"
                    width: parent.width
                    height: childrenRect.height
                    color: "transparent"
                    clip: true

                    Rectangle {
                        id: recInfomationHeaderBox
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recHeaderProjectInformation
                            width: parent.width / 2
                            height: 40
                            color: "transparent"

                            Text {
                                id: txtProjectInformation
                                text: qsTr("Project Information")
                                y: (parent.height - height) / 2
                                color: KitTheme.inkColor
                                font.bold: true
                                font.pixelSize: channelListReport.fontMid
                            }
                        }

                        Rectangle {
                            id: recHeaderCustomerInformation
                            x: recHeaderProjectInformation.x + recHeaderProjectInformation.width
                            width: parent.width / 2
                            height: 40
                            color: "transparent"

                            Text {
                                id: txtCustomInformation
                                text: qsTr("Customer Information")
                                y: (parent.height - height) / 2
                                color: KitTheme.inkColor
                                font.bold: true
                                font.pixelSize: channelListReport.fontMid
                            }
                        }
                    }

                    Rectangle {
                        id: recVenueBox
                        objectName: "recVenueBox"
                        property real venueBaseY: txtVenue.y
                        y: recInfomationHeaderBox.y + recInfomationHeaderBox.height
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recVenueParent
                            objectName: "recVenueParent"
                            width: recVenueBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recVenue
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtVenue
                                    text: qsTr("Venue:")
                                    objectName: "txtVenue"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recVenueValue
                                x: recVenue.x + recVenue.width
                                y: recVenueBox.venueBaseY
                                width: parent.width * 2 / 3 - 5
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtVenueValue
                                    objectName: "txtVenueValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("venuename")
                                }
                            }
                        }

                        Rectangle {
                            id: recCustomerVenueParent
                            objectName: "recCustomerVenueParent"
                            x: recVenueParent.width
                            width: recVenueBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recPointOfContact
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtPointOfContact
                                    text: qsTr("Point of Contact:")
                                    objectName: "txtPointOfContact"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recPointOfContactValue
                                x: recPointOfContact.x + recPointOfContact.width
                                y: recVenueBox.venueBaseY
                                width: parent.width * 2 / 3
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtPointOfContactValue
                                    objectName: "txtPointOfContactValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("pocname")
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recAddressBox
                        objectName: "recAddressBox"
                        property real addressBaseY: txtAddress.y
                        y: recVenueBox.y + recVenueBox.height
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recAddressParent
                            objectName: "recAddressParent"
                            width: recAddressBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recAddress
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtAddress
                                    text: qsTr("Address:")
                                    objectName: "txtAddress"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recAddressValue
                                x: recAddress.x + recAddress.width
                                y: recAddressBox.addressBaseY
                                width: parent.width * 2 / 3 - 5
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtAddressValue
                                    objectName: "txtAddressValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("venuestreetaddress")
                                }
                            }
                        }

                        Rectangle {
                            id: recCustomerAddressParent
                            objectName: "recCustomerAddressParent"
                            x: recAddressParent.width
                            width: recAddressBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recAddressCustomer
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtAddressCustomer
                                    text: qsTr("Address:")
                                    objectName: "txtAddressCustomer"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recAddressCustomerValue
                                x: recAddressCustomer.x + recAddressCustomer.width
                                y: recAddressBox.addressBaseY
                                width: parent.width * 2 / 3
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtAddressCustomerValue
                                    objectName: "txtAddressCustomerValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("pocaddress")
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recPhoneBox
                        objectName: "recPhoneBox"
                        property real phoneBaseY: txtPhone.y
                        y: recAddressBox.y + recAddressBox.height
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recPhoneParent
                            objectName: "recPhoneParent"
                            width: recPhoneBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recPhone
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtPhone
                                    text: qsTr("Phone:")
                                    objectName: "txtPhone"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recPhoneValue
                                x: recPhone.x + recPhone.width
                                y: recPhoneBox.phoneBaseY
                                width: parent.width * 2 / 3 - 5
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtPhoneValue
                                    objectName: "txtPhoneValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("venuephone")
                                }
                            }
                        }

                        Rectangle {
                            id: recCustomerPhoneParent
                            objectName: "recCustomerPhoneParent"
                            x: recPhoneParent.width
                            width: recPhoneBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recPhoneCustomer
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtPhoneCustomer
                                    text: qsTr("Phone:")
                                    objectName: "txtPhoneCustomer"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recPhoneCustomerValue
                                x: recPhoneCustomer.x + recPhoneCustomer.width
                                y: recPhoneBox.phoneBaseY
                                width: parent.width * 2 / 3
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtPhoneCustomerValue
                                    objectName: "txtPhoneCustomerValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.contactPhone()
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recFaxBox
                        objectName: "recFaxBox"
                        property real faxBaseY: txtFax.y
                        y: recPhoneBox.y + recPhoneBox.height
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recFaxParent
                            objectName: "recFaxParent"
                            width: recFaxBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recFax
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtFax
                                    text: qsTr("Fax:")
                                    objectName: "txtFax"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recFaxValue
                                x: recFax.x + recFax.width
                                y: recFaxBox.faxBaseY
                                width: parent.width * 2 / 3 - 5
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtFaxValue
                                    objectName: "txtFaxValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("venuefax")
                                }
                            }
                        }

                        Rectangle {
                            id: recCustomerFaxParent
                            objectName: "recCustomerFaxParent"
                            x: recFaxParent.width
                            width: recFaxBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recFaxCustomer
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtFaxCustomer
                                    text: qsTr("Fax:")
                                    objectName: "txtFaxCustomer"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recFaxCustomerValue
                                x: recFaxCustomer.x + recFaxCustomer.width
                                y: recFaxBox.faxBaseY
                                width: parent.width * 2 / 3
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtFaxCustomerValue
                                    objectName: "txtFaxCustomerValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("pocfax")
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recEmailBox
                        objectName: "recEmailBox"
                        property real emailBaseY: txtEmail.y
                        y: recFaxBox.y + recFaxBox.height
                        width: parent.width
                        height: childrenRect.height
                        color: KitTheme.entryColor

                        Rectangle {
                            id: recEmailParent
                            objectName: "recEmailParent"
                            width: recEmailBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recEmail
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtEmail
                                    text: qsTr("E-mail:")
                                    objectName: "txtEmail"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recEmailValue
                                x: recEmail.x + recEmail.width
                                y: recEmailBox.emailBaseY
                                width: parent.width * 2 / 3 - 5
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtEmailValue
                                    objectName: "txtEmailValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("venueemail")
                                }
                            }
                        }

                        Rectangle {
                            id: recCustomerEmailParent
                            objectName: "recCustomerEmailParent"
                            x: recEmailParent.width
                            width: recEmailBox.width / 2
                            height: childrenRect.height
                            color: "transparent"

                            Rectangle {
                                id: recEmailCustomer
                                width: parent.width / 3
                                height: channelListReport.heightRow
                                color: "transparent"

                                Text {
                                    id: txtEmailCustomer
                                    text: qsTr("E-mail:")
                                    objectName: "txtEmailCustomer"
                                    y: (parent.height - height) / 2
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }

                            Rectangle {
                                id: recEmailCustomerValue
                                x: recEmailCustomer.x + recEmailCustomer.width
                                y: recEmailBox.emailBaseY
                                width: parent.width * 2 / 3
                                height: childrenRect.height
                                color: "transparent"

                                Text {
                                    id: txtEmailCustomerValue
                                    objectName: "txtEmailCustomerValue"
                                    width: parent.width
                                    height: contentHeight
                                    wrapMode: Text.Wrap
                                    color: KitTheme.inkColor
                                    font.pixelSize: channelListReport.fontNormal
                                    text: channelListReport.field("pocemail")
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: recNotesParent
                        objectName: "recNotesParent"
                        property real noteBaseY: txtNotes.y
                        y: recEmailBox.y + recEmailBox.height
                        width: parent.width / 2
                        height: childrenRect.height
                        color: "transparent"

                        Rectangle {
                            id: recNotes
                            width: parent.width / 3
                            height: channelListReport.heightRow
                            color: "transparent"

                            Text {
                                id: txtNotes
                                text: qsTr("Notes:")
                                y: (parent.height - height) / 2
                                color: KitTheme.inkColor
                                font.pixelSize: channelListReport.fontNormal
                            }
                        }

                        Rectangle {
                            id: recNotesValue
                            x: recNotes.x + recNotes.width
                            y: recNotesParent.noteBaseY
                            width: parent.width * 2 / 3 - 5
                            height: txtNotesValue.contentHeight
                            color: "transparent"

                            Text {
                                id: txtNotesValue
                                objectName: "txtNotesValue"
                                width: parent.width
                                height: contentHeight
                                wrapMode: Text.Wrap
                                color: KitTheme.inkColor
                                font.pixelSize: channelListReport.fontNormal
                                text: channelListReport.field("notes")
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: channelList
                objectName: "channelList"
                y: channelListReport.currentPage === 0 ? informations.y + informations.height + 40 : 0
                width: parent.width
                height: channelListReportHeader.height + channelListReportContentFather.height
                color: "transparent"
                // A first page without room for a row holds the information only.
                visible: channelListReport.currentPage !== 0 || channelListReport.rowOnFirstPage > 0

                Rectangle {
                    id: channelListReportHeader
                    objectName: "channelListReportHeader"
                    width: parent.width
                    height: channelListReport.currentPage === 0 ? 35 : 0
                    visible: channelListReport.currentPage === 0
                    color: KitTheme.reportHeaderColor

                    Text {
                        id: txtChannelListReport
                        text: qsTr("Channel List Report")
                        objectName: "txtChannelListReport"
                        anchors.centerIn: parent
                        color: KitTheme.baseTextColor
                        font.bold: true
                        font.pixelSize: channelListReport.fontLarge
                    }
                }

                Rectangle {
                    id: channelListReportContentFather
                    y: channelListReportHeader.y + channelListReportHeader.height
                    width: parent.width
                    height: channelListReportContent.height + 2 * border.width
                    color: "transparent"
                    border.width: 1
                    border.color: KitTheme.inkColor

                    Rectangle {
                        id: channelListReportContent
                        x: parent.border.width
                        y: parent.border.width
                        width: parent.width - 2 * parent.border.width
                        height: rowChannelListReportContentHeader.height + lvChannelListReport.height
                        color: "transparent"

                        Row {
                            id: rowChannelListReportContentHeader
                            objectName: "rowChannelListReportContentHeader"
                            width: parent.width
                            height: channelListReport.currentPage === 0 ? channelListReport.heightRow : 0
                            visible: channelListReport.currentPage === 0
                            clip: true

                            DLChannelListReportHeaderCell {
                                id: reportHeaderModelBand
                                text: qsTr("Model (Band)")
                                width: 123
                                textObjectName: "txtReportHeaderModelBand"
                            }

                            DLChannelListReportHeaderCell {
                                id: reportHeaderDeviceID
                                text: qsTr("Device ID")
                                width: 70
                                textObjectName: "txtReportHeaderDeviceID"
                            }

                            DLChannelListReportHeaderCell {
                                id: reportHeaderChannelName
                                text: qsTr("Channel Name")
                                width: 120
                                textObjectName: "txtReportHeaderChannelName"
                            }

                            DLChannelListReportHeaderCell {
                                id: reportHeaderFrequency
                                text: qsTr("Frequency")
                                width: 105
                                textObjectName: "txtReportHeaderFrequency"
                            }

                            DLChannelListReportHeaderCell {
                                id: reportHeaderGrCh
                                text: qsTr("Gr : Ch")
                                width: 70
                                textObjectName: "txtReportHeaderGrCh"
                            }

                            Rectangle {
                                id: reportHeaderInclusionGroup
                                width: parent.width - 488
                                height: parent.height
                                color: KitTheme.reportHeaderColor

                                Text {
                                    id: txtReportHeaderInclusionGroup
                                    text: qsTr("Inclusion Group")
                                    objectName: "txtReportHeaderInclusionGroup"
                                    anchors.centerIn: parent
                                    color: KitTheme.baseTextColor
                                    font.pixelSize: channelListReport.fontNormal
                                }
                            }
                        }

                        Rectangle {
                            z: 1
                            y: rowChannelListReportContentHeader.height
                            width: parent.width
                            height: 1
                            color: KitTheme.inkColor
                            visible: channelListReport.currentPage === 0
                        }

                        ListView {
                            id: lvChannelListReport
                            objectName: "lvChannelListReport"
                            y: rowChannelListReportContentHeader.height
                            width: parent.width
                            height: channelListReport.rowsOnPage * channelListReport.heightRow
                            contentY: channelListReport.firstRowOnPage * channelListReport.heightRow
                            interactive: false
                            clip: true
                            currentIndex: -1
                            model: appController.channelListForReport()

                            delegate: Rectangle {
                                objectName: "reportRow" + index
                                width: lvChannelListReport.width
                                height: channelListReport.heightRow
                                color: "transparent"

                                Row {
                                    anchors.fill: parent
                                    clip: true

                                    DLChannelListReportCell {
                                        id: recLVModelBand
                                        width: reportHeaderModelBand.width
                                        textObjectName: "txtLVModelBand"
                                        text: channelListReport.textOf(modelData.modelName) + "(" + channelListReport.textOf(modelData.bandName) + ")"
                                    }

                                    DLChannelListReportCell {
                                        id: recLVDeviceID
                                        width: reportHeaderDeviceID.width
                                        textObjectName: "txtLVDeviceID"
                                        text: channelListReport.textOf(modelData.networkDeviceID)
                                    }

                                    DLChannelListReportCell {
                                        id: recLVChannelName
                                        width: reportHeaderChannelName.width
                                        textObjectName: "txtLVChannelName"
                                        text: channelListReport.textOf(modelData.channelName)
                                    }

                                    DLChannelListReportCell {
                                        id: recLVFrequency
                                        width: reportHeaderFrequency.width
                                        textObjectName: "txtLVFrequency"
                                        text: channelListReport.frequencyText(modelData.frequency)
                                    }

                                    DLChannelListReportCell {
                                        id: recLVGrCh
                                        width: reportHeaderGrCh.width
                                        textObjectName: "txtLVGrCh"
                                        text: channelListReport.groupChannelText(modelData.modelName, modelData.group, modelData.channel)
                                    }

                                    Rectangle {
                                        id: recLVInclusionGroup
                                        width: reportHeaderInclusionGroup.width
                                        height: parent.height
                                        color: "transparent"
                                        clip: true

                                        Text {
                                            objectName: "txtLVInclusionGroup"
                                            x: 10
                                            width: parent.width - 10
                                            height: parent.height
                                            verticalAlignment: Text.AlignVCenter
                                            color: KitTheme.inkColor
                                            font.pixelSize: channelListReport.fontNormal
                                            text: channelListReport.inclusionText(modelData.inclusionGroup)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
