#pragma once

#include <QObject>
#include <QString>

// One row of three spacing values, one per coordination mode: an
// inter-modulation order, a filter edge or a channel spacing of a band.
class Spacing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY spacingChanged)
    Q_PROPERTY(QString nameInterModulation READ nameInterModulation WRITE setNameInterModulation NOTIFY
                   spacingChanged)
    Q_PROPERTY(double moreRobust READ moreRobust WRITE setMoreRobust NOTIFY spacingChanged)
    Q_PROPERTY(double standard READ standard WRITE setStandard NOTIFY spacingChanged)
    Q_PROPERTY(double moreFrequency READ moreFrequency WRITE setMoreFrequency NOTIFY spacingChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY spacingChanged)

public:
    explicit Spacing(QObject *parent = nullptr);

    int id() const { return m_id; }
    QString nameInterModulation() const { return m_nameInterModulation; }
    double moreRobust() const { return m_moreRobust; }
    double standard() const { return m_standard; }
    double moreFrequency() const { return m_moreFrequency; }
    bool checked() const { return m_checked; }
    // The RF mode a channel-spacing row belongs to.
    int rfMode() const { return m_rfMode; }

    void setId(int value);
    void setNameInterModulation(const QString &value);
    void setMoreRobust(double value);
    void setStandard(double value);
    void setMoreFrequency(double value);
    void setChecked(bool value);
    void setRfMode(int value);

signals:
    void spacingChanged();

private:
    int m_id = 0;
    QString m_nameInterModulation = QStringLiteral("");
    double m_moreRobust = 0.0;
    double m_standard = 0.0;
    double m_moreFrequency = 0.0;
    bool m_checked = false;
    int m_rfMode = 0;
};
