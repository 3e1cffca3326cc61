#pragma once

#include <QObject>
#include <QVariantMap>

class JourneyProgram;
class QProcess;

// A crowd of units on the network of a journey (`crowd` in the journeys): the
// in-tree crowd peer (tools/crowd) started as a process of its own, its units
// on 127.251.x.y, answering discovery searches for a target of this run only;
// and what the journey's own process costs meanwhile.
class JourneyCrowd : public QObject
{
    Q_OBJECT
public:
    explicit JourneyCrowd(JourneyProgram *program, QObject *parent = nullptr);
    ~JourneyCrowd() override;

    // Starts that many units and moves the running program's discovery to
    // them (a unicast search on the crowd's port); false (and a warning) when
    // the peer cannot start.
    Q_INVOKABLE bool start(int units);
    Q_INVOKABLE void stop();
    // The first address of the crowd ("127.251.B.1") and the one of unit n.
    Q_INVOKABLE QString address(int n) const;
    // Lowers this process's soft limit of open files (what a usual session
    // allows); false when the system refuses.
    Q_INVOKABLE bool limitOpenFiles(int files);
    // { rssKb, threads, openFiles, fileLimit } of this process now.
    Q_INVOKABLE QVariantMap processStats() const;
    // A line of the journey's own output ("crowd: ..." on the standard error).
    Q_INVOKABLE void report(const QString &line) const;

private:
    JourneyProgram *m_program = nullptr;
    QProcess *m_process = nullptr;
    int m_block = 0;
};
