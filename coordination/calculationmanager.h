#pragma once

#include "allocatedfrequency.h"
#include "calcrequest.h"
#include "ktcalculator.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class ChannelList;
class DeviceLibrary;
class TagList;
class UserSettingFrequency;

// Runs the frequency calculations (coordination, frequency check, maximum
// number of channels) on its own thread. Created without a parent and moved
// to the data manager's worker thread; one calculation at a time, run
// synchronously in the slot, so requests that arrive meanwhile wait in the
// thread's event queue.
//
// Requests carry values, never model objects. The model lives on the main
// thread and is edited (or deleted) there while a run goes on, so every
// request is built there:
//   - either the data manager calls one of the prepare… functions on the main
//     thread and sends the CalcRequest to executeCalcRequest (queued);
//   - or it connects its pointer-carrying request signals to the slots of the
//     same names with Qt::DirectConnection: called on the main thread, those
//     slots build the CalcRequest there and queue it to this object's thread.
// A pointer-carrying slot that runs on any other thread (a queued delivery)
// never reads its arguments: the request is answered as refused (its end
// signal, and a count of 0 for the maximum number of channels) and a warning
// is written.
//
// End of a request: every request gets exactly one end signal of its own:
// finishedExecuteStopCalcForQuickcheck when the quick-check flag
// (STOP_CALC_FROM_QUICK_CHECK) was raised when the request was made - the
// flag is taken and cleared then - else finishedExecuteStopCalc. The result
// signal, when there is one, comes first.
//
// Busy: a frequency check or a maximum-channel request made while a run is
// going is refused ("Other process is running!"): it gets its end signal and
// no result (the maximum-channel request gets maxChannelResult(0)). A
// coordination request waits for the running one to finish.
//
// Stop and reset are connected directly and run on the calling thread; they
// only touch atomics. A stop of a running calculation asks the engine to
// stop, clears the busy state and emits its own end signal at once (chosen
// by the quick-check flag at stop time, which it clears); the run then ends
// early and still reports its result and its end signal. A stop while
// nothing runs emits only the end signal and repeats no earlier result.
class CalculationManager : public QObject
{
    Q_OBJECT
public:
    explicit CalculationManager(QObject *parent = nullptr);
    ~CalculationManager() override;

    // Registers the types of the queued signals and slots; called by the
    // constructor, safe to call again.
    static void registerMetaTypes();

    // ---- Requests, built on the main thread ----
    // Coordination of the project's channels that pass the selected tags,
    // with the stored coordination settings.
    static CalcRequest prepareExecCoordination(ChannelList *channelList, TagList *tagList,
                                               DeviceLibrary *deviceLibrary, bool isTXIM,
                                               UserSettingFrequency *settings);
    // Coordination of the channels of running history indexHistory, with the
    // conditions that history keeps.
    static CalcRequest prepareExecCoordinationHistory(DeviceLibrary *deviceLibrary, bool isTxsImCalc,
                                                      UserSettingFrequency *settings, int indexHistory);
    // Risk of the present frequencies of the channels that pass the selected tags.
    static CalcRequest prepareCheckFrequencies(ChannelList *channelList, TagList *tagList,
                                               DeviceLibrary *deviceLibrary, bool isTXIM,
                                               UserSettingFrequency *settings);
    // Number of channels of one band that fit into [freqStart, freqEnd] (MHz).
    static CalcRequest prepareMaximumNumberOfChannel(DeviceLibrary *deviceLibrary, int idManu, int idModel,
                                                     int idBand, double freqStart, double freqEnd,
                                                     UserSettingFrequency *settings);

    // What closes the frequencies of the channels of running history indexHistory under the
    // conditions that history keeps (main thread; no calculation is run).
    static ktcalc::KtCalculator::Blocking blockingOfHistory(DeviceLibrary *deviceLibrary,
                                                            UserSettingFrequency *settings, int indexHistory);

    // True from the start of a run until it ends or is stopped.
    bool isBusy() const;

public slots:
    void initialCalculationManager();
    // Direct connections: run on the calling thread.
    void executeStopCalc();
    void executeResetAlgorithm();

    // The request slots (see the class comment for the thread they must run on).
    void executeCalcMaximumNumberOfChannel(DeviceLibrary *deviceLibrary, int idManu, int idModel, int idBand,
                                           double freqStart, double freqEnd, UserSettingFrequency *settings);
    void executeCalcExecCoordination(ChannelList *channelList, TagList *tagList, DeviceLibrary *deviceLibrary,
                                     bool isTXIM, UserSettingFrequency *settings);
    void executeCalcExecCoordinationHistory(DeviceLibrary *deviceLibrary, bool isTxsImCalc,
                                            UserSettingFrequency *settings, int indexHistory);
    void executeCalcCheckFrequencies(ChannelList *channelList, TagList *tagList, DeviceLibrary *deviceLibrary,
                                     bool isTXIM, UserSettingFrequency *settings);

    // Runs one prepared request; meant for a queued connection.
    void executeCalcRequest(const CalcRequest &request);

signals:
    void maxChannelResult(int maxChannel);
    void execCoordinationResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq);
    void checkFrequencyResult(std::vector<ktcalc::AllocatedFrequency> lstAllowFreq);
    void finishedExecuteStopCalc();
    void finishedExecuteStopCalcForQuickcheck();

private:
    enum State
    {
        Idle = 0,
        Running = 1,
        Stopping = 2
    };
    class StopListener;

    // Model objects may be read here: the calling thread is the main thread.
    bool onModelThread() const;
    void submit(const CalcRequest &request);
    // Answer of a request that is not run.
    void refuse(CalcRequest::Kind kind, bool quickCheck);
    void emitEnd(bool quickCheck);
    bool madeWhileBusy(quint64 serial) const;
    void beginRun();
    void endRun();

    std::unique_ptr<ktcalc::KtCalculator> m_calculator;
    std::unique_ptr<StopListener> m_listener;
    std::atomic<int> m_state{Idle};
    std::atomic<bool> m_stopRequested{false};
    // Requests numbered in (m_busyFrom, m_busyUntil] were made while the last
    // run was going.
    std::atomic<quint64> m_busyFrom{0};
    std::atomic<quint64> m_busyUntil{0};
};
