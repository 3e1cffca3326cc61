#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class AppController;
class QSignalSpy;

// Runs events until the condition holds; false after timeoutMs.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Calls the controller's method of that name and argument count; false when
// there is none or the arguments do not fit.
bool invokeController(AppController *controller, const QString &name, const QVariantList &arguments,
                      QVariant *result);

// Records commands as the documents give them: in a scenario (a sequence of
// calls, each in the state the calls before it left), each call's answer,
// the controller's signals it emitted inside the call and those that came
// after it returned (until the controller is quiet), each with the shapes of
// its arguments. Signals the controller emits on its own while idle are no
// part of any answer and left out.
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
    // background): a signal's count then says only that it came (1).
    bool command(const QString &scenario, const QString &name, const QVariantList &arguments,
                 const std::function<bool()> &done = {});

    QJsonObject scenarios() const { return m_scenarios; }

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
    // The signals emitted since the spies were cleared, by name, with their
    // count and the shapes of the first emission's arguments; the spies are
    // cleared.
    QJsonArray takeSignals(bool countsVary = false);
    QJsonValue normalised(const QJsonValue &value) const;

    AppController *m_controller;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QSet<QString> m_idle;
    QJsonObject m_scenarios;
    QString m_filesFolder;
};
