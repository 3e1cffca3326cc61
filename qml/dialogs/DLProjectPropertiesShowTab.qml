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
        height: parent.height - 50 * KitTheme.heightScale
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

                KitLabel {
                    id: txtProjectInformation
                    objectName: "txtProjectInformation"
                    x: marginLeft
                    y: 9 * KitTheme.heightScale
                    height: baseButtonHeight
                    text: subProjectInfoCategory
                    font.pixelSize: largeFontSize
                    font.underline: true
                }
                KitLabel {
                    id: txtProjectName
                    objectName: "txtProjectName"
                    x: marginSubLeft
                    y: txtProjectInformation.y + txtProjectInformation.height + heightItemOffset
                    height: baseButtonHeight
                    text: subProjectName
                }
                DLProjectPropertiesLineField {
                    id: recTxtInProjectName
                    objectName: "recTxtInProjectName"
                    y: txtProjectName.y + (txtProjectName.height - height) / 2
                    field: "projectname"
                    inputObjectName: "txtInProjectName"
                }
                KitLabel {
                    id: txtCustomerName
                    objectName: "txtCustomerName"
                    x: marginSubLeft
                    y: txtProjectName.y + txtProjectName.height + heightItemOffset
                    height: baseButtonHeight
                    text: subCustomerName
                }
                DLProjectPropertiesLineField {
                    id: recTxtInCustomerName
                    objectName: "recTxtInCustomerName"
                    y: txtCustomerName.y + (txtCustomerName.height - height) / 2
                    field: "customername"
                    inputObjectName: "txtInCustomerName"
                }
                KitLabel {
                    id: txtPointOfContact
                    objectName: "txtPointOfContact"
                    x: marginLeft
                    y: txtCustomerName.y + txtCustomerName.height + heightItemOffset + 1 * KitTheme.heightScale
                    height: baseButtonHeight
                    text: subPointOfContacCategory
                    font.pixelSize: largeFontSize
                    font.underline: true
                }
                KitLabel {
                    id: txtPOCName
                    objectName: "txtPOCName"
                    x: marginSubLeft
                    y: txtPointOfContact.y + txtPointOfContact.height + heightItemOffset
                    height: baseButtonHeight
                    text: subPOCName
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPOCName
                    objectName: "recTxtInPOCName"
                    y: txtPOCName.y + (txtPOCName.height - height) / 2
                    field: "pocname"
                    inputObjectName: "txtInPOCName"
                }
                KitLabel {
                    id: txtPOCAddress
                    objectName: "txtPOCAddress"
                    x: marginSubLeft
                    y: txtPOCName.y + txtPOCName.height + heightItemOffset
                    height: baseButtonHeight
                    text: subPOCAddress
                }
                DLProjectPropertiesAreaField {
                    id: recTxtInPOCAddress
                    objectName: "recTxtInPOCAddress"
                    y: txtPOCAddress.y + (txtPOCAddress.height - height / 3) / 2
                    field: "pocaddress"
                    limit: 50
                    inputObjectName: "txtInPOCAddress"
                }
                KitLabel {
                    id: txtPOCPhone1
                    objectName: "txtPOCPhone1"
                    x: marginSubLeft
                    y: txtPOCAddress.y + 2 * txtPOCAddress.height + 2 * heightItemOffset + 2 * KitTheme.heightScale
                    height: baseButtonHeight
                    text: subPOCPhone1
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPOCPhone1
                    objectName: "recTxtInPOCPhone1"
                    y: txtPOCPhone1.y + (txtPOCPhone1.height - height) / 2
                    field: "pocphone1"
                    limit: 20
                    inputObjectName: "txtInPOCPhone1"
                }
                KitLabel {
                    id: txtPOCPhone2
                    objectName: "txtPOCPhone2"
                    x: marginSubLeft
                    y: txtPOCPhone1.y + txtPOCPhone1.height + heightItemOffset
                    height: baseButtonHeight
                    text: subPOCPhone2
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPOCPhone2
                    objectName: "recTxtInPOCPhone2"
                    y: txtPOCPhone2.y + (txtPOCPhone2.height - height) / 2
                    field: "pocphone2"
                    limit: 20
                    inputObjectName: "txtInPOCPhone2"
                }
                KitLabel {
                    id: txtPOCFax
                    objectName: "txtPOCFax"
                    x: marginSubLeft
                    y: txtPOCPhone2.y + txtPOCPhone2.height + heightItemOffset
                    height: baseButtonHeight
                    text: subPOCFax
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPOCFax
                    objectName: "recTxtInPOCFax"
                    y: txtPOCFax.y + (txtPOCFax.height - height) / 2
                    field: "pocfax"
                    limit: 20
                    inputObjectName: "txtInPOCFax"
                }
                KitLabel {
                    id: txtPOCEmail
                    objectName: "txtPOCEmail"
                    x: marginSubLeft
                    y: txtPOCFax.y + txtPOCFax.height + heightItemOffset
                    height: baseButtonHeight
                    text: subPOCEmail
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPOCEmail
                    objectName: "recTxtInPOCEmail"
                    y: txtPOCEmail.y + (txtPOCEmail.height - height) / 2
                    field: "pocemail"
                    limit: 50
                    inputObjectName: "txtInPOCEmail"
                }
                KitLabel {
                    id: txtNotes
                    objectName: "txtNotes"
                    x: marginLeft
                    y: txtPOCEmail.y + txtPOCEmail.height + heightItemOffset
                    height: baseButtonHeight
                    text: subNotes
                    font.pixelSize: largeFontSize
                    font.underline: true
                }
                DLProjectPropertiesAreaField {
                    id: recTxtInNotes
                    objectName: "recTxtInNotes"
                    x: marginSubLeft
                    y: txtNotes.y + txtNotes.height + heightItemOffset + 5 * KitTheme.heightScale
                    width: 293 * KitTheme.widthScale
                    height: 2 * normalInputTextHeight
                    field: "notes"
                    limit: 100
                    inputObjectName: "txtInNotes"
                }
            }

            Item {
                id: recVenueInformation
                x: recProjectInformation.width - 20 * KitTheme.widthScale
                width: parent.width / 2
                height: parent.height - 2 * baseTextHeight

                KitLabel {
                    id: txtVenueInformation
                    objectName: "txtVenueInformation"
                    x: marginLeft
                    y: txtProjectInformation.y
                    height: baseButtonHeight
                    text: subVenueInformation
                    font.pixelSize: largeFontSize
                    font.underline: true
                }
                KitLabel {
                    id: txtVenueName
                    objectName: "txtVenueName"
                    x: marginSubLeft
                    y: txtProjectName.y
                    height: baseButtonHeight
                    text: subVenueName
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueName
                    objectName: "recTxtInVenueName"
                    y: txtVenueName.y + (txtVenueName.height - height) / 2
                    field: "venuename"
                    inputObjectName: "txtInVenueName"
                }
                KitLabel {
                    id: txtVenueStreetAddress
                    objectName: "txtVenueStreetAddress"
                    x: marginSubLeft
                    y: txtCustomerName.y
                    height: baseButtonHeight
                    text: subVenueStreetAddress
                }
                DLProjectPropertiesAreaField {
                    id: recTxtInVenueStreetAddress
                    objectName: "recTxtInVenueStreetAddress"
                    y: txtVenueStreetAddress.y + (txtVenueStreetAddress.height - height / 3) / 2
                    field: "venuestreetaddress"
                    limit: 20
                    inputObjectName: "txtInVenueStreetAddress"
                }
                KitLabel {
                    id: txtVenueCity
                    objectName: "txtVenueCity"
                    x: marginSubLeft
                    y: txtPOCName.y
                    height: baseButtonHeight
                    text: subVenueCity
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueCity
                    objectName: "recTxtInVenueCity"
                    y: txtVenueCity.y + (txtVenueCity.height - height) / 2
                    field: "venuecity"
                    limit: 20
                    inputObjectName: "txtInVenueCity"
                }
                KitLabel {
                    id: txtVenueState
                    objectName: "txtVenueState"
                    x: marginSubLeft
                    y: txtPOCAddress.y
                    height: baseButtonHeight
                    text: subVenueState
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueState
                    objectName: "recTxtInVenueState"
                    y: txtVenueState.y + (txtVenueState.height - height) / 2
                    field: "venuestate"
                    limit: 20
                    inputObjectName: "txtInVenueState"
                }
                KitLabel {
                    id: txtVenuePostalCode
                    objectName: "txtVenuePostalCode"
                    x: marginSubLeft
                    y: txtVenueState.y + txtVenueState.height + heightItemOffset
                    height: baseButtonHeight
                    text: subVenuePostalCode
                }
                DLProjectPropertiesLineField {
                    id: recTxtInPostalCode
                    objectName: "recTxtInPostalCode"
                    y: txtVenuePostalCode.y + (txtVenuePostalCode.height - height) / 2
                    field: "venuepostalcode"
                    limit: 10
                    inputObjectName: "txtInPostalCode"
                }
                KitLabel {
                    id: txtVenueCountry
                    objectName: "txtVenueCountry"
                    x: marginSubLeft
                    y: txtPOCPhone1.y
                    height: baseButtonHeight
                    text: subVenueCountry
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueCountry
                    objectName: "recTxtInVenueCountry"
                    y: txtVenueCountry.y + (txtVenueCountry.height - height) / 2
                    field: "venuecountry"
                    inputObjectName: "txtInVenueCountry"
                }
                KitLabel {
                    id: txtVenuePhone
                    objectName: "txtVenuePhone"
                    x: marginSubLeft
                    y: txtPOCPhone2.y
                    height: baseButtonHeight
                    text: subVenuePhone
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenuePhone
                    objectName: "recTxtInVenuePhone"
                    y: txtVenuePhone.y + (txtVenuePhone.height - height) / 2
                    field: "venuephone"
                    limit: 20
                    inputObjectName: "txtInVenuePhone"
                }
                KitLabel {
                    id: txtVenueFax
                    objectName: "txtVenueFax"
                    x: marginSubLeft
                    y: txtPOCFax.y
                    height: baseButtonHeight
                    text: subVenueFax
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueFax
                    objectName: "recTxtInVenueFax"
                    y: txtVenueFax.y + (txtVenueFax.height - height) / 2
                    field: "venuefax"
                    limit: 20
                    inputObjectName: "txtInVenueFax"
                }
                KitLabel {
                    id: txtVenueEmail
                    objectName: "txtVenueEmail"
                    x: marginSubLeft
                    y: txtPOCEmail.y
                    height: baseButtonHeight
                    text: subVenueEmail
                }
                DLProjectPropertiesLineField {
                    id: recTxtInVenueEmail
                    objectName: "recTxtInVenueEmail"
                    y: txtVenueEmail.y + (txtVenueEmail.height - height) / 2
                    field: "venueemail"
                    limit: 50
                    inputObjectName: "txtInVenueEmail"
                }
            }
        }
    }
    CustomScrollbar {
        anchors.right: parent.right
        height: flkShowProjectInfoItem.height
        flickable: flkShowProjectInfoItem
        handleSize: 10 * KitTheme.widthScale
    }
}
