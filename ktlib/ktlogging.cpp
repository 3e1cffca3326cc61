/*
 * Defines the finder's trace category, with info and above enabled by default.
 */
#include "ktlogging.h"

Q_LOGGING_CATEGORY(lcKtFinder, "spectrall.ktlib", QtInfoMsg)
