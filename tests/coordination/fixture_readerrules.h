#pragma once

#include <QJsonObject>
#include <QString>

// The acceptance rules of the project-file readers for the coordination
// sections, as a checker for the writers. Each function returns an empty
// text when the source would be read, else the first broken rule.
namespace ReaderRules {

QString checkExclusions(const QJsonObject &source);
QString checkInclusions(const QJsonObject &source);
QString checkTVChannelSettings(const QJsonObject &source);
QString checkUserScan(const QJsonObject &source);
QString checkFrequencyPlan(const QJsonObject &source);

} // namespace ReaderRules
