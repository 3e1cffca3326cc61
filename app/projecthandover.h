#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// A project handed to the Spectrall that already runs on a data folder: a
// second start on the same folder (a project double-clicked in the file
// manager) gives its project to the running one instead of being refused,
// and a second start without a project brings the running window forward.
//
// The channel is a local socket only its user can reach: in the user's
// runtime folder (a folder of the user alone, mode 0700) or, without one, in
// the data folder, the socket itself open to its user alone; each side
// checks that the other is a process of the same user. A message is one
// line, "OPEN <absolute path>" or "SHOW", and nothing else is taken: the
// path is opened as File > Open opens a file the user chose.
class ProjectHandOver : public QObject
{
    Q_OBJECT

public:
    explicit ProjectHandOver(QObject *parent = nullptr);
    ~ProjectHandOver() override;

    // The socket of the Spectrall running on dataFolder; empty when no path
    // short enough for a local socket can be made.
    static QString socketPath(const QString &dataFolder);

    // Serves dataFolder (its holder of the data-folder lock): a socket left
    // by a run that ended is replaced. False when it cannot listen.
    bool listen(const QString &dataFolder);
    QString listeningPath() const;

    enum class Result
    {
        Handed,     // the running Spectrall took the message
        NoListener, // nobody listens (an older Spectrall, or none)
        Refused,    // the other side is no process of this user, or said no
    };
    // Hands projectPath (absolute; empty: only bring the window forward) to
    // the Spectrall running on dataFolder; waits at most timeoutMs.
    static Result handOver(const QString &dataFolder, const QString &projectPath, int timeoutMs = 5000);

    // Longest message line taken (a path and its word).
    static constexpr int MaxLineBytes = 8192;
    // How long a connection may take to send its line.
    static constexpr int ReadTimeoutMs = 5000;

signals:
    // A second start asked to open path (absolute, a name only: what it is
    // is checked as File > Open checks it).
    void openRequested(const QString &path);
    // A second start without a project.
    void showRequested();

private:
    void takeConnection();
    void readLine(QLocalSocket *socket);
    // Whether the process at the other end of socket is one of this user.
    static bool peerIsThisUser(const QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
};
