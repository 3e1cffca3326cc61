#pragma once

#include "trace.h"

// A failure the program could not handle silently (a refused SQL statement, a
// file refused, a unit that answered with an error or with values that make
// no sense) goes out at warning level, on the library's trace category
// (trace.h), and shows in a default run:
//   ###SPL_WARN-#func=<qualified function>,line=<line> <text...>
// Usage: SPL_WARN << "text" << value;
// Never a password or other secret, never a whole payload: name what failed
// and the value that made it fail.
#define SPL_WARN                                                                                             \
    qCWarning(splTraceCategory).noquote().nospace()                                                          \
        << "###SPL_WARN-#func=" << Q_FUNC_INFO << ",line=" << __LINE__ << ' '
