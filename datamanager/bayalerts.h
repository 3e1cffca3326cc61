#pragma once

// The charging alerts of a charger's bay, from the state the charger reports
// for it: a transmitter in the bay (port status 1), charged (charging status
// 1), in error (error status 1). A change of state is told once, by the alert
// of the state the bay is in now: a bay that goes from charged to an error is
// in error, not charging again.
namespace BayAlerts {

inline bool isCharging(int portStatus, int chargerStatus, int errStatus)
{
    return portStatus == 1 && chargerStatus == 0 && errStatus != 1;
}

} // namespace BayAlerts
