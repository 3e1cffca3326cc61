/*
 * Joins logging rules into one text for Qt's category filter, quiet defaults first.
 */
#include "trace.h"

#include <QStringList>

namespace Trace {

void applyDefaultRules(const QStringList &enabledCategories)
{
    QStringList rules{QStringLiteral("spectrall.*.debug=false"), QStringLiteral("default.debug=false"),
                      QStringLiteral("qml.debug=false"),         QStringLiteral("qml.info=false"),
                      QStringLiteral("js.debug=false"),          QStringLiteral("js.info=false")};
    // These go last because the last matching rule wins in Qt: for "qml", the added qml.debug=true
    // overrides the qml.debug=false above.
    for (const QString &category : enabledCategories) {
        rules << category + QStringLiteral(".debug=true");
        rules << category + QStringLiteral(".info=true");
    }
    QLoggingCategory::setFilterRules(rules.join(QLatin1Char('\n')));
}

} // namespace Trace
