#include "ktcalclistener.h"

namespace ktcalc {

KtCalcListener::~KtCalcListener() = default;

} // namespace ktcalc
