#pragma once

#include <QDebug>

// Trace line through Qt's debug stream:
//   ###SPL_DEBUG_LOG-#func=<qualified function>,line=<line> <text...>
// Usage: SPL_TRACE << "text" << value;
#define SPL_TRACE                                                                                            \
    qDebug().noquote().nospace() << "###SPL_DEBUG_LOG-#func=" << Q_FUNC_INFO << ",line=" << __LINE__ << ' '
