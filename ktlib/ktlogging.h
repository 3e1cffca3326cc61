#pragma once

#include <QLoggingCategory>

// The device library's trace: debug off unless turned on
// (QT_LOGGING_RULES="spectrall.ktlib.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcKtFinder)
