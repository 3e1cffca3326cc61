#pragma once

#include "bandprofile.h"
#include "calcinput.h"

#include <QMetaType>
#include <QtGlobal>

// One calculation request as plain values: everything the calculation thread
// needs, copied from the model on the main thread when the request is made.
// The calculation thread never sees a model object.
struct CalcRequest
{
    enum Kind
    {
        None = 0,            // not a request (default-constructed)
        Coordination,        // coordination of the project's channel list
        CoordinationHistory, // coordination of the channels of a frequency-plan history
        CheckFrequencies,    // risk of the channels' present frequencies
        MaximumChannels      // how many channels of one band fit into a range
    };

    Kind kind = None;
    // Order number given when the request was made (1 for the first); tells
    // the manager whether the request was made while a run was going.
    quint64 serial = 0;
    // The end of this request is reported by finishedExecuteStopCalcForQuickcheck
    // rather than finishedExecuteStopCalc (the quick-check flag at request time).
    bool quickCheck = false;
    // Transmitter-to-transmitter inter-modulation avoided and reported.
    bool txIm = false;
    // Coordination of a history: its index in the running frequency plan.
    int historyIndex = -1;

    // Channels, band profiles, forbidden ranges and switches.
    ktcalc::CalcInput input;

    // Maximum number of channels: the band and the range (kHz). bandFound is
    // false when the identifiers named no band of the profile library.
    bool bandFound = false;
    ktcalc::BandProfile band;
    int rangeStartKhz = -1;
    int rangeEndKhz = -1;

    // Hands out the next order number (thread-safe).
    static quint64 issueSerial();
    // The order number given last (0 before the first).
    static quint64 lastSerial();
};

Q_DECLARE_METATYPE(CalcRequest)
