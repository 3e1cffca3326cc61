#ifndef KTCALC_KTCALCLISTENER_H
#define KTCALC_KTCALCLISTENER_H

namespace ktcalc {

// Progress of a coordination; called on the thread that runs the calculation.
class KtCalcListener
{
public:
    virtual ~KtCalcListener();
    // A better allocation was found: placed channels, milliseconds since the run started.
    virtual void solutionImproved(int placedChannels, double elapsedMs) = 0;
};

} // namespace ktcalc

#endif // KTCALC_KTCALCLISTENER_H
