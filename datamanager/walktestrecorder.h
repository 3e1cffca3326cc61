#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class Device;
class Plot;
class UserSettingFrequency;
class WalkTestResult;

// The walk test's recording: the receivers offered and chosen in its receiver
// window, the run being recorded (its samples made from the level dumps or
// reported by the unit's body walk test) and the list of closed runs with the
// chart's series. Owned by the data manager, which forwards the controller's
// calls; it lives on the main thread. What it needs of the device traffic and
// of the units' presence it asks through the owner's hooks.
class WalkTestRecorder : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The presence clock (ms) and the time of a unit's last answer on it
        // (-1 for none).
        std::function<qint64()> now;
        std::function<qint64(const QString &address)> lastAnswerMs;
        // Asks the unit for the squelch of channel rx; its answer sets the
        // current result's squelch.
        std::function<void(Device *unit, const QString &rx)> askSquelch;
    };
    // levels: where the level dumps of a run's seconds are kept.
    WalkTestRecorder(UserSettingFrequency *levels, Hooks hooks, QObject *parent = nullptr);
    ~WalkTestRecorder() override;

    // ---- Receiver choice ---------------------------------------------------------------
    // The receivers offered and chosen in the receiver window.
    QList<Device *> selectedDevices() const { return m_selectedDevices; }
    void setSelectedDevices(const QList<Device *> &devices);
    // Sorts the receivers offered; false (nothing done) when there are none.
    bool sortSelectedDevices(int column, bool up);
    // Every chosen channel of the receivers offered is unchosen.
    void clearChosenChannels();
    // Channels taken into the run by prepareRun.
    int chosenChannelCount() const { return m_chosenChannels.size(); }
    // The receivers offered as objects, an empty text for none.
    QVariant selectedDevicesVariant() const;
    // The unit was unlinked: it leaves the receivers offered.
    void unitUnlinked(Device *unit);
    // The unit left the project: it and its channels leave the choice.
    void unitRemoved(Device *unit);
    // A new project: no receiver is offered or chosen.
    void clearChoice();

    // ---- The run -----------------------------------------------------------------------
    // Prepares the current result from the chosen receiver channel.
    void prepareRun();
    // The run flag; both clear the level dumps.
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // The run's one-second step: one sample made from the level dumps, or,
    // while its unit reports its own samples, a floor-level sample for each
    // second without a report (the time the unit was away shows as a gap);
    // a unit silent for a few seconds is asked to lock again once it answers
    // (reportsStopped), since a unit back on a new connection, or after a
    // power cycle, reports no more until then.
    void addSecond();
    // Any answer of a unit: the unit of the running walk test, silent
    // before, is asked to lock again.
    void noteUnitAnswered(const QString &address);
    // The connection of the run's unit broke (a reboot): its panel's lock is
    // lost as well, and it is locked again once it answers, however short
    // its silence was. Nothing while no run records.
    void noteConnectionBroken();
    // One body walk-test report (unit's clock, antenna A and B levels) for
    // the run being recorded.
    void addReport(const QString &address, const QString &time, const QString &antennaA,
                   const QString &antennaB);
    // The unit of the run went away from its address (switched off, gone
    // from the network, moved): the run's second it was lost at is kept.
    // Back (answering again, or linked again at another address): the
    // second it came back at. Both stay for the run's account until the
    // next run starts.
    void unitLost(const QString &address);
    void unitBack(const QString &address);
    // The unit of the run was linked again at another address: the run goes
    // on there, its panel locked again once it answers.
    void unitReaddressed(const QString &oldAddress, const QString &newAddress);
    int lostAtSecond() const { return m_lostAtSecond; }
    int backAtSecond() const { return m_backAtSecond; }
    // Lost and not back.
    bool unitLostNow() const { return m_lostAtSecond >= 0 && m_backAtSecond < 0; }
    // Closes the run and puts a copy of it at the head of the result list.
    void closeRun(int totalTimeScan);
    // The unit of the run prepared from the chosen receiver channel, empty for none.
    QString runUnitAddress() const;
    WalkTestResult *currentResult() const { return m_current; }
    // Series code of the receiver prepared last (0 larger, 1 smaller, -1 other).
    int deviceSeries() const { return m_deviceSeries; }

    // ---- Result list -------------------------------------------------------------------
    QList<WalkTestResult *> results() const { return m_results; }
    QVariant resultsVariant() const;
    int resultCount() const { return m_results.size(); }
    // Whether a result is marked for deletion / highlighted.
    bool hasMarkedResult() const;
    bool hasHighlightedResult() const;
    // The highlight moves to the result at index (-1: none).
    void highlightResult(int index);
    void clearResults();
    void removeMarkedResults();
    void sortResults(int column, bool up);
    // Results read from a file join the end of the list, each with a new id.
    void addResults(const QList<WalkTestResult *> &read);
    // Series of the chart: -1 reads the current result, other values a
    // position of the result list; a position outside the list gives nothing.
    QVector<int> antennaASeries(int walkTestID) const;
    QVector<int> antennaBSeries(int walkTestID) const;
    QVector<int> diversitySeries(int walkTestID) const;
    QVector<int> timeSeries(int walkTestId) const;

signals:
    void squelchChanged(int squelchValue, QString ipAddress);
    // The unit of the running walk test, without a report for a while,
    // answers again.
    void reportsStopped();

private:
    // One value of each sample of a chart series (walkTestID as for antennaASeries).
    QVector<int> series(int walkTestID, int (*value)(const Plot *plot)) const;
    // addSecond for a run on its unit's own reports: the second's sample
    // from its reports, or the gap.
    void addReportedSecond();
    // Appends a sample of the run's next second.
    void appendSecond(int antennaA, int antennaB);
    // Forgets the run unit's silence and whether it is to be locked again.
    void resetSilence();

    UserSettingFrequency *m_levels = nullptr;
    Hooks m_hooks;
    // Transmit-power steps by series code: 0 the larger series, 1 the smaller.
    int m_txPowerLarger[4] = {0, 2, 10, 50};
    int m_txPowerSmaller[4] = {0, 2, 10, 20};

    QList<Device *> m_selectedDevices;
    QList<QObject *> m_chosenChannels;

    QList<WalkTestResult *> m_results;
    WalkTestResult *m_current = nullptr;
    int m_counter = 0;
    int m_plotCounter = 0;
    int m_deviceSeries = -1;
    bool m_running = false;
    // The run in progress has samples reported by its unit.
    bool m_reportedSamples = false;
    // Antenna A and B levels the run's unit reported since its last
    // one-second step, and the steps in a row without a report.
    QVector<QPair<int, int>> m_reportsSinceStep;
    int m_silentSteps = 0;
    bool m_relockWanted = false;
    // The run's unit lost its connection (a reboot): its lock is asked again
    // once it answers, whatever it reported before the break was seen.
    bool m_relockAfterBreak = false;
    // When the run's unit fell silent and when its lock was last asked again
    // (the hooks' clock), -1 for none.
    qint64 m_silentSinceMs = -1;
    qint64 m_relockAskedMs = -1;
    // The run's seconds its unit was lost and came back at, -1 for none.
    int m_lostAtSecond = -1;
    int m_backAtSecond = -1;
};
