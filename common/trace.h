#pragma once

#include <QLoggingCategory>
#include <QString>

// Trace line through Qt's logging, one category per library:
//   ###SPL_DEBUG_LOG-#func=<qualified function>,line=<line> <text...>
// Usage: SPL_TRACE << "text" << value;
//
// The category is "spectrall.<library>" (the build names the library, e.g.
// "spectrall.communication"); its debug level is off unless turned on, with
// QT_LOGGING_RULES="spectrall.*.debug=true" in the environment or with the
// program's --trace option (see Trace::applyDefaultRules).
#ifndef SPL_TRACE_AREA
#define SPL_TRACE_AREA "other"
#endif

namespace {
// One object per translation unit, all of the same name: the logging
// registry applies the rules to each of them.
inline const QLoggingCategory &splTraceCategory()
{
    static const QLoggingCategory category("spectrall." SPL_TRACE_AREA, QtInfoMsg);
    return category;
}
} // namespace

#define SPL_TRACE                                                                                            \
    qCDebug(splTraceCategory).noquote().nospace()                                                            \
        << "###SPL_DEBUG_LOG-#func=" << Q_FUNC_INFO << ",line=" << __LINE__ << ' '

namespace Trace {
// The logging rules of a default run: debug and info traces off (ours and the
// documents' console.log/console.info, category "qml"), warnings on. Each
// category in enabledCategories (wildcards as in QT_LOGGING_RULES, e.g.
// "spectrall.*" or "qml") gets its debug level back. QT_LOGGING_RULES in the
// environment still has the last word.
void applyDefaultRules(const QStringList &enabledCategories = {});
} // namespace Trace
