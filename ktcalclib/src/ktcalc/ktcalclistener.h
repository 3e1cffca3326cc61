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
    // No allocation places more than maxChannels channels (a proved ceiling; it only goes down
    // during a run, and equals the placed channels once the best allocation is proved).
    virtual void ceilingProved(int maxChannels, double elapsedMs);
};

} // namespace ktcalc

#endif // KTCALC_KTCALCLISTENER_H
