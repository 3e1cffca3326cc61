#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVector>

#include "signallog.h"

#include <functional>
#include <memory>
#include <vector>

class AppController;

// Runs events until the condition holds; false after timeoutMs.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Calls the controller's method of that name and argument count; false when
// there is none or the arguments do not fit.
bool invokeController(AppController *controller, const QString &name, const QVariantList &arguments,
                      QVariant *result);

// Records commands as the documents give them: in a scenario (a sequence of
// calls, each in the state the calls before it left), each call's answer,
// the controller's emissions inside the call and those that came after it
// returned (until the controller is quiet), in the order they came, each
// with its sequence number in the step, the shapes of its arguments and
// their values when plain. Signals the controller emits on its own while
// idle are no part of any answer and left out.
class CommandRecorder
{
public:
    explicit CommandRecorder(AppController *controller);
    ~CommandRecorder();

    // Signals seen while nothing is asked are the controller's own.
    void learnIdleSignals(int ms);

    // Files of this run lie in a folder of its own: in the recorded
    // arguments and signal values that folder reads "<files>" (and a unit's
    // address "<address>").
    void setFilesFolder(const QString &folder) { m_filesFolder = folder; }

    // Gives the command and records it. With `done`, the answer is what came
    // until done() held (a scan, a calculation, a file written in the
    // background): a signal repeated then says only that it came (its first
    // emission of those values is kept).
    bool command(const QString &scenario, const QString &name, const QVariantList &arguments,
                 const std::function<bool()> &done = {});

    QJsonObject scenarios() const { return m_scenarios; }

    // When checking a recording: a step whose end is awaited waits, after
    // its end, until the signals recorded for it have come too (a slow run
    // brings them later, not otherwise).
    void expect(const QJsonObject &recorded) { m_expected = recorded; }

private:
    // How long the controller must stay quiet after a call.
    static constexpr int kQuietMs = 300;
    static constexpr int kLongestAnswerMs = 15000;
    static constexpr int kAfterTheEndMs = 1500;
    // How long a scan, a calculation or a file may take to end.
    static constexpr int kLongestEndMs = 60000;

    void clearSpies();
    // Events run until no signal but the idle ones came for ms (at most
    // longestMs).
    void settle(int ms, int longestMs);
    // The emissions since the log was emptied, in order, other than the idle
    // ones; the log is emptied. With countsVary, an emission of a signal and
    // values already taken in this step is left out.
    QJsonArray takeSignals(bool countsVary = false);
    // The signals recorded after the call for that step of the expected
    // recording (none when writing).
    QSet<QString> expectedSignals(const QString &scenario, int step) const;
    QJsonValue normalised(const QJsonValue &value) const;

    AppController *m_controller;
    std::unique_ptr<SignalLog> m_log;
    // Emissions taken from the log while waiting, not yet recorded.
    QVector<SignalLog::Emission> m_held;
    QSet<QString> m_idle;
    // Within the step being recorded: the next sequence number, and the
    // emissions taken so far (signature and values) when counts vary.
    int m_sequence = 0;
    QSet<QString> m_taken;
    QJsonObject m_expected;
    QJsonObject m_scenarios;
    QString m_filesFolder;
};
