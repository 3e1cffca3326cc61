/*
 * Declares a QObject that exposes a project's descriptive texts as Qt properties, so that bindings
 * and C++ code read and write them the same way. The properties share one change signal, which
 * carries no argument: a listener learns that something changed, not what, and has to read again
 * the texts it uses. Writes go through the private store(), which keeps the members free of null
 * texts, as their initial values are.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Descriptive information of the open project: name and customer, point of
// contact, venue and free notes. Every setter stores and emits
// projectpropertiesChanged only when the text differs.
class ProjectProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString projectname READ projectname WRITE setProjectname NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString customername READ customername WRITE setCustomername NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuename READ venuename WRITE setVenuename NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuestreetaddress READ venuestreetaddress WRITE setVenuestreetaddress NOTIFY
                   projectpropertiesChanged)
    Q_PROPERTY(QString venuecity READ venuecity WRITE setVenuecity NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuestate READ venuestate WRITE setVenuestate NOTIFY projectpropertiesChanged)
    Q_PROPERTY(
        QString venuepostalcode READ venuepostalcode WRITE setVenuepostalcode NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuecountry READ venuecountry WRITE setVenuecountry NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuephone READ venuephone WRITE setVenuephone NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venuefax READ venuefax WRITE setVenuefax NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString venueemail READ venueemail WRITE setVenueemail NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocname READ pocname WRITE setPocname NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocaddress READ pocaddress WRITE setPocaddress NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocphone1 READ pocphone1 WRITE setPocphone1 NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocphone2 READ pocphone2 WRITE setPocphone2 NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocfax READ pocfax WRITE setPocfax NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString pocemail READ pocemail WRITE setPocemail NOTIFY projectpropertiesChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY projectpropertiesChanged)

public:
    // Only hands parent to QObject; the starting texts come from the member initializers below, so
    // a new object is complete without any setter call and has emitted nothing.
    explicit ProjectProperties(QObject *parent = nullptr);

    // The getters return a copy, which is cheap because QString shares its data until one side is
    // changed. A caller that keeps the copy does not see later changes.
    QString projectname() const { return m_projectname; }
    QString customername() const { return m_customername; }
    QString venuename() const { return m_venuename; }
    QString venuestreetaddress() const { return m_venuestreetaddress; }
    QString venuecity() const { return m_venuecity; }
    QString venuestate() const { return m_venuestate; }
    QString venuepostalcode() const { return m_venuepostalcode; }
    QString venuecountry() const { return m_venuecountry; }
    QString venuephone() const { return m_venuephone; }
    QString venuefax() const { return m_venuefax; }
    QString venueemail() const { return m_venueemail; }
    QString pocname() const { return m_pocname; }
    QString pocaddress() const { return m_pocaddress; }
    QString pocphone1() const { return m_pocphone1; }
    QString pocphone2() const { return m_pocphone2; }
    QString pocfax() const { return m_pocfax; }
    QString pocemail() const { return m_pocemail; }
    QString notes() const { return m_notes; }

    // The setters differ only in the member they hand to store(). Filling several properties in a
    // row can emit the signal once per changed text, so a listener may run while the others still
    // hold their old values.
    void setProjectname(const QString &value);
    void setCustomername(const QString &value);
    void setVenuename(const QString &value);
    void setVenuestreetaddress(const QString &value);
    void setVenuecity(const QString &value);
    void setVenuestate(const QString &value);
    void setVenuepostalcode(const QString &value);
    void setVenuecountry(const QString &value);
    void setVenuephone(const QString &value);
    void setVenuefax(const QString &value);
    void setVenueemail(const QString &value);
    void setPocname(const QString &value);
    void setPocaddress(const QString &value);
    void setPocphone1(const QString &value);
    void setPocphone2(const QString &value);
    void setPocfax(const QString &value);
    void setPocemail(const QString &value);
    void setNotes(const QString &value);

    // The "project_properties" object of a project file.
    QJsonObject convertProjectPropertiesToJson() const;

signals:
    // The NOTIFY signal of all properties above. One changed text makes bindings on the other
    // properties evaluate again as well, which costs a little time but yields the same values.
    void projectpropertiesChanged();

private:
    // member must be one of this object's own fields, since the signal is emitted for this object
    // whatever text was changed.
    void store(QString &member, const QString &value);

    // The only text that does not start empty. Setting "New Project" on a fresh object therefore
    // counts as no change and emits nothing.
    QString m_projectname = QStringLiteral("New Project");
    // Starts as an empty text rather than a default-constructed QString, which would be null;
    // store() keeps the same rule for later values, and it holds for the members below too.
    QString m_customername = QStringLiteral("");
    QString m_venuename = QStringLiteral("");
    QString m_venuestreetaddress = QStringLiteral("");
    QString m_venuecity = QStringLiteral("");
    QString m_venuestate = QStringLiteral("");
    QString m_venuepostalcode = QStringLiteral("");
    QString m_venuecountry = QStringLiteral("");
    QString m_venuephone = QStringLiteral("");
    QString m_venuefax = QStringLiteral("");
    QString m_venueemail = QStringLiteral("");
    QString m_pocname = QStringLiteral("");
    QString m_pocaddress = QStringLiteral("");
    QString m_pocphone1 = QStringLiteral("");
    QString m_pocphone2 = QStringLiteral("");
    QString m_pocfax = QStringLiteral("");
    QString m_pocemail = QStringLiteral("");
    QString m_notes = QStringLiteral("");
};
