/*
 * Holds three pairs of start and end values under an id and a name, readable and writable as Qt
 * properties. Each setter goes through the private assign, which emits the one shared signal when
 * a value changes. That signal does not say which property moved, so a listener has to read again
 * whatever it shows.
 */
#pragma once

#include <QObject>
#include <QString>

// Bounds of the three spacing columns for one device category.
class MasterDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY masterDeviceChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY masterDeviceChanged)
    Q_PROPERTY(double robustStart READ robustStart WRITE setRobustStart NOTIFY masterDeviceChanged)
    Q_PROPERTY(double robustEnd READ robustEnd WRITE setRobustEnd NOTIFY masterDeviceChanged)
    Q_PROPERTY(double standardStart READ standardStart WRITE setStandardStart NOTIFY masterDeviceChanged)
    Q_PROPERTY(double standardEnd READ standardEnd WRITE setStandardEnd NOTIFY masterDeviceChanged)
    Q_PROPERTY(double moreFrequencyStart READ moreFrequencyStart WRITE setMoreFrequencyStart NOTIFY
                   masterDeviceChanged)
    Q_PROPERTY(
        double moreFrequencyEnd READ moreFrequencyEnd WRITE setMoreFrequencyEnd NOTIFY masterDeviceChanged)

public:
    explicit MasterDevice(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString deviceName() const { return m_deviceName; }
    double robustStart() const { return m_robustStart; }
    double robustEnd() const { return m_robustEnd; }
    double standardStart() const { return m_standardStart; }
    double standardEnd() const { return m_standardEnd; }
    double moreFrequencyStart() const { return m_moreFrequencyStart; }
    double moreFrequencyEnd() const { return m_moreFrequencyEnd; }

    void setId(int value);
    void setDeviceName(const QString &value);
    void setRobustStart(double value);
    void setRobustEnd(double value);
    void setStandardStart(double value);
    void setStandardEnd(double value);
    void setMoreFrequencyStart(double value);
    void setMoreFrequencyEnd(double value);

signals:
    void masterDeviceChanged();

private:
    // Stores value in field and signals when it differs (exact comparison).
    template <typename T>
    void assign(T &field, const T &value)
    {
        // T is deduced from both arguments, so a setter's parameter must have exactly the type of
        // its field: an int passed for a double field would not compile.
        if (field == value)
            return;
        // Stored before the signal, so a slot that reads the property already sees the new value.
        field = value;
        emit masterDeviceChanged();
    }

    int m_id = 0;
    QString m_deviceName = QStringLiteral("");
    // The six bounds start at 0.0, so setting 0.0 on a new object emits nothing.
    double m_robustStart = 0.0;
    double m_robustEnd = 0.0;
    double m_standardStart = 0.0;
    double m_standardEnd = 0.0;
    double m_moreFrequencyStart = 0.0;
    double m_moreFrequencyEnd = 0.0;
};
