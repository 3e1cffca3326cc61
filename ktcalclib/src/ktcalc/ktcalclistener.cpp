/*
 * Supplies the listener's destructor and a ceilingProved that ignores the call.
 */
#include "ktcalclistener.h"

namespace ktcalc {

KtCalcListener::~KtCalcListener() = default;

void KtCalcListener::ceilingProved(int, double) {}

} // namespace ktcalc
