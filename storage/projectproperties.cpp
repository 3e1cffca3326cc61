/*
 * Holds the project's texts in memory and turns them into one JSON object. Each setter passes its
 * own member to store(), which decides whether anything changed and raises the one shared signal.
 * convertProjectPropertiesToJson() reads the same members and changes nothing, so it can be called
 * at any time and gives the state of that moment.
 */
#include "projectproperties.h"

ProjectProperties::ProjectProperties(QObject *parent)
    : QObject(parent)
{}

// The one place where a member is written after construction. The caller passes the member by
// reference, so a new property needs a setter that calls store() and gets the comparison, the null
// handling and the signal with it. The text is kept exactly as given, without trimming or checks.
void ProjectProperties::store(QString &member, const QString &value)
{
    // Empty texts stay real empty texts, never null ones.
    const QString text = value.isNull() ? QStringLiteral("") : value;
    // QString compares null and empty as equal, so setting a null text on an empty member ends
    // here without a signal.
    if (member == text)
        return;
    // Assigned before the signal, so that a directly connected slot that calls the getter already
    // reads the new text.
    member = text;
    emit projectpropertiesChanged();
}

void ProjectProperties::setProjectname(const QString &value)
{
    store(m_projectname, value);
}

void ProjectProperties::setCustomername(const QString &value)
{
    store(m_customername, value);
}

void ProjectProperties::setVenuename(const QString &value)
{
    store(m_venuename, value);
}

void ProjectProperties::setVenuestreetaddress(const QString &value)
{
    store(m_venuestreetaddress, value);
}

void ProjectProperties::setVenuecity(const QString &value)
{
    store(m_venuecity, value);
}

void ProjectProperties::setVenuestate(const QString &value)
{
    store(m_venuestate, value);
}

void ProjectProperties::setVenuepostalcode(const QString &value)
{
    store(m_venuepostalcode, value);
}

void ProjectProperties::setVenuecountry(const QString &value)
{
    store(m_venuecountry, value);
}

void ProjectProperties::setVenuephone(const QString &value)
{
    store(m_venuephone, value);
}

void ProjectProperties::setVenuefax(const QString &value)
{
    store(m_venuefax, value);
}

void ProjectProperties::setVenueemail(const QString &value)
{
    store(m_venueemail, value);
}

void ProjectProperties::setPocname(const QString &value)
{
    store(m_pocname, value);
}

void ProjectProperties::setPocaddress(const QString &value)
{
    store(m_pocaddress, value);
}

void ProjectProperties::setPocphone1(const QString &value)
{
    store(m_pocphone1, value);
}

void ProjectProperties::setPocphone2(const QString &value)
{
    store(m_pocphone2, value);
}

void ProjectProperties::setPocfax(const QString &value)
{
    store(m_pocfax, value);
}

void ProjectProperties::setPocemail(const QString &value)
{
    store(m_pocemail, value);
}

void ProjectProperties::setNotes(const QString &value)
{
    store(m_notes, value);
}

// Builds three nested objects and puts them beside the plain "notes" text. Keys are written even
// when their text is empty, so the set of keys does not depend on what the user filled in. A new
// member must be inserted here as well, or it is missing from the JSON.
QJsonObject ProjectProperties::convertProjectPropertiesToJson() const
{
    QJsonObject projectInformation;
    projectInformation.insert(QStringLiteral("project_name"), m_projectname);
    projectInformation.insert(QStringLiteral("customer_name"), m_customername);

    // "name", "fax" and "email" occur here and in the venue object too; the nesting keeps them
    // apart.
    QJsonObject pointOfContact;
    pointOfContact.insert(QStringLiteral("name"), m_pocname);
    pointOfContact.insert(QStringLiteral("address"), m_pocaddress);
    pointOfContact.insert(QStringLiteral("phone1"), m_pocphone1);
    pointOfContact.insert(QStringLiteral("phone2"), m_pocphone2);
    pointOfContact.insert(QStringLiteral("fax"), m_pocfax);
    pointOfContact.insert(QStringLiteral("email"), m_pocemail);

    QJsonObject venueInformation;
    venueInformation.insert(QStringLiteral("name"), m_venuename);
    venueInformation.insert(QStringLiteral("street_address"), m_venuestreetaddress);
    venueInformation.insert(QStringLiteral("city"), m_venuecity);
    venueInformation.insert(QStringLiteral("state"), m_venuestate);
    venueInformation.insert(QStringLiteral("postal_code"), m_venuepostalcode);
    venueInformation.insert(QStringLiteral("country"), m_venuecountry);
    venueInformation.insert(QStringLiteral("phone"), m_venuephone);
    venueInformation.insert(QStringLiteral("fax"), m_venuefax);
    venueInformation.insert(QStringLiteral("email"), m_venueemail);

    QJsonObject result;
    result.insert(QStringLiteral("project_information"), projectInformation);
    result.insert(QStringLiteral("point_of_contact"), pointOfContact);
    result.insert(QStringLiteral("venue_information"), venueInformation);
    result.insert(QStringLiteral("notes"), m_notes);
    return result;
}
