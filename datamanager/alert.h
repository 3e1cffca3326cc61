#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

class AlertContent;

// One kind of alert in the monitor's Alert window: the alert's name and its
// occurrences, oldest first. The alert is the parent of its occurrences.
class Alert : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString alertName READ alertName NOTIFY alertChanged)
    Q_PROPERTY(QVariant content READ content NOTIFY alertChanged)

public:
    // The alert codes. Each has an alert flag (the Alert window) and a logging
    // flag (the log file) among the preferences.
    enum ALERT_CODE
    {
        ALERT_LOW_BATTERY = 0,
        ALERT_LOW_RF_SIGNAL = 1,
        ALERT_TX_MUTE = 2,
        ALERT_RX_MUTE = 3,
        ALERT_ANTENNA = 4,
        ALERT_RF_OVERLOAD = 5,
        ALERT_AF_OVERLOAD = 6,
        ALERT_INTERFERENCE = 7,
        ALERT_SWITCH_BACKUP_FREQUENCY = 8,
        ALERT_REBOOT = 9,
        ALERT_POWER = 10,
        ALERT_DEVICE_DETECTION = 11,
        ALERT_INTERNAL_PROCESSING_ERROR = 12,
        ALERT_DANTE_CONNECTION_ERROR = 13,
        ALERT_CHANGE_FREQUENCY = 14,
        ALERT_CHARGING_STATUS = 15,
        ALERT_TEMPERATURE = 16,
    };
    Q_ENUM(ALERT_CODE)

    explicit Alert(int alertCode, QObject *parent = nullptr);

    // The name shown for a code; empty for reboot, power, temperature and any
    // value outside the table.
    static QString alertCodeToName(int alertCode);

    QString alertName() const { return m_alertName; }
    // The occurrences as a variant list of objects, for the Alert window.
    QVariant content() const;
    QList<AlertContent *> contentList() const { return m_content; }
    int contentCount() const { return m_content.size(); }

    // Appends an occurrence at the end and makes this alert its parent.
    void appendContent(AlertContent *entry);
    // Takes the oldest occurrence out of the list and releases it later.
    void removeOldestContent();

signals:
    void alertChanged();

private:
    QString m_alertName;
    QList<AlertContent *> m_content;
};

// One occurrence of an alert: its whole alert-window line. The property keeps
// the name modelName although it holds the line.
class AlertContent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY alertContentChanged)

public:
    explicit AlertContent(const QString &text, QObject *parent = nullptr);

    QString modelName() const { return m_modelName; }

signals:
    void alertContentChanged();

private:
    QString m_modelName;
};

Q_DECLARE_METATYPE(Alert::ALERT_CODE)
