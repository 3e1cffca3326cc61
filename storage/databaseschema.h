#pragma once

#include <QString>
#include <QStringList>

// The 14 tables of data.db: names, creation order and column definitions.
// Declared types are written exactly as older files carry them.
namespace DatabaseSchema {

// The tables checked at start-up, in creation order (PreferencesInfo last).
QStringList tableNames();
// Whether table is one of the 14 table names.
bool isKnownTable(const QString &table);
// "(<column definitions>)" of table; empty for an unknown table.
QString columnDefinitions(const QString &table);
// Column name of the k-th preference value (0-based) of PreferencesInfo.
QString preferenceColumn(int index);

} // namespace DatabaseSchema
