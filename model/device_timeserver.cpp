// Time-server and daylight-saving settings of Device.
#include "device.h"

#include <QTime>

#include <array>

namespace {

// Days before the first of each month in a year whose February has 29 days.
constexpr std::array<int, 12> DaysBeforeMonth{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

void Device::setNtpStartTime(const QString &value)
{
    storeWholeHour(m_ntpStartTime, value);
}

void Device::setNtpEndTime(const QString &value)
{
    storeWholeHour(m_ntpEndTime, value);
}

void Device::storeWholeHour(QString &field, const QString &value)
{
    // Compared on the raw text; the stored form keeps the hour only ("14:45" -> "14:00").
    // A text that is not a time is kept as given.
    if (field == value)
        return;
    field = value;
    const QTime time = QTime::fromString(value, QStringLiteral("h:m"));
    if (time.isValid())
        field = QTime(time.hour(), 0, 0).toString(QStringLiteral("H:mm"));
    emit deviceChanged();
}

int Device::dateToDayOfYear(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    const int month = parts.value(0).trimmed().toInt();
    const int day = parts.value(1).trimmed().toInt();
    const int monthDays = month >= 1 && month <= 12 ? DaysBeforeMonth[month - 1] : 0;
    return day + monthDays;
}

QString Device::dayOfYearToDate(int dayOfYear)
{
    int month = 1;
    for (int m = 12; m >= 1; --m) {
        if (DaysBeforeMonth[m - 1] + 1 <= dayOfYear) {
            month = m;
            break;
        }
    }
    return twoDigits(month) + QLatin1Char('/') + twoDigits(dayOfYear - DaysBeforeMonth[month - 1]);
}

int Device::timeToHour(const QString &time)
{
    return time.section(QLatin1Char(':'), 0, 0).trimmed().toInt();
}

QString Device::hourToTime(int hour)
{
    return twoDigits(hour) + QStringLiteral(":00");
}
