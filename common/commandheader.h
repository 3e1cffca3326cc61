#pragma once

#include <QString>

// The two fixed header fields that open every device command request.
// Each source file that includes this header gets its own copy.
static const QString COMMAND_FIELD1_DEFAULT = QStringLiteral("0000");
static const QString COMMAND_FIELD2_DEFAULT = QStringLiteral("00");
