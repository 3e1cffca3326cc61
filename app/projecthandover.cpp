/*
 * Passes a project path, or a plain request to show the window, from a second process to the one
 * already serving the same data folder. Both sides compute the socket path with the same function,
 * which is how they find each other without any other agreement. The serving side works from
 * signals: a new connection is checked for its user, its line is read once complete, a signal is
 * emitted and a short answer is written before disconnecting. The sending side is one blocking
 * call that needs no event loop and turns the answer, or its absence, into a result.
 */
#include "projecthandover.h"

#include "common/trace.h"
#include "common/tracewarning.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The user's runtime folder, when it is a folder of this user alone.
QString privateRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        return QString();
    // The mask 077 covers all group and other permissions: mode 0700 passes, while 0750 leaves 050
    // and is rejected. A rejected folder counts as no runtime folder at all.
    struct stat info = {};
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return QString();
    return QFile::decodeName(folder);
}

bool fitsSocketName(const QString &path)
{
    // The size is counted in encoded bytes, not characters, and must stay below the array size so
    // that a terminating zero still fits.
    return QFile::encodeName(path).size() < int(sizeof(sockaddr_un::sun_path));
}

bool isNameText(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

} // namespace

ProjectHandOver::ProjectHandOver(QObject *parent)
    : QObject(parent)
{}

ProjectHandOver::~ProjectHandOver()
{
    if (m_server)
        m_server->close();
}

QString ProjectHandOver::socketPath(const QString &dataFolder)
{
    // Making the path absolute and clean lets "data" and "./data/" give the same key when started
    // from the same place. Symbolic links are not resolved, so two routes to one folder give
    // different keys.
    const QString folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    const QByteArray key =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // Sixteen hex digits keep the name at 31 characters however long the data folder's path is,
    // which leaves room for the runtime folder in front.
    const QString name = QStringLiteral("spectrall-") + QString::fromLatin1(key) + QStringLiteral(".sock");
    const QString runtime = privateRuntimeFolder();
    if (!runtime.isEmpty()) {
        const QString path = QDir(runtime).filePath(name);
        if (fitsSocketName(path))
            return path;
    }
    // Inside the data folder the name needs no key, since the folder itself already tells the
    // sockets apart.
    const QString inFolder = QDir(folder).filePath(QStringLiteral("spectrall.sock"));
    return fitsSocketName(inFolder) ? inFolder : QString();
}

bool ProjectHandOver::listen(const QString &dataFolder)
{
    const QString path = socketPath(dataFolder);
    if (path.isEmpty()) {
        SPL_TRACE << "no socket name fits for " << dataFolder << ": projects are not handed over";
        return false;
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        // The access option takes effect only when listen() creates the socket, so it has to be
        // set before that call.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &ProjectHandOver::takeConnection);
    }
    // This process holds the data folder: a socket there is of a run that ended.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        SPL_WARN << "cannot listen on " << path << ": " << m_server->errorString();
        return false;
    }
    SPL_TRACE << "projects handed over on " << path;
    return true;
}

QString ProjectHandOver::listeningPath() const
{
    return m_server && m_server->isListening() ? m_server->fullServerName() : QString();
}

bool ProjectHandOver::peerIsThisUser(const QLocalSocket *socket)
{
    // The kernel supplies these credentials for the connected socket, so the check does not depend
    // on anything the peer writes. Any failure to obtain them counts as another user.
    struct ucred credentials = {};
    socklen_t size = sizeof(credentials);
    const int descriptor = int(socket->socketDescriptor());
    if (descriptor < 0 || ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof(credentials))
        return false;
    return credentials.uid == ::getuid();
}

// Several connections may be waiting, so the queue is emptied in one go. The timeout uses the
// socket as its context object and therefore lapses when the socket is deleted.
void ProjectHandOver::takeConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            SPL_WARN << "a connection of another user refused on " << m_server->fullServerName();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that sends no whole line in time is let go.
        QTimer::singleShot(ReadTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLine(socket); });
        // Data that arrived before readyRead was connected would raise no new signal, so it is
        // handled here directly.
        if (socket->bytesAvailable() > 0)
            readLine(socket);
    }
}

void ProjectHandOver::readLine(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // No newline has come yet. Up to the limit the bytes stay buffered and the next readyRead
        // tries again; beyond it the connection is dropped without an answer.
        if (socket->bytesAvailable() > MaxLineBytes) {
            SPL_WARN << "a hand-over message longer than " << MaxLineBytes << " bytes refused";
            socket->abort();
        }
        return;
    }
    QByteArray line = socket->readLine(MaxLineBytes + 1);
    if (line.endsWith('\n'))
        line.chop(1);
    // Decoding replaces invalid bytes with U+FFFD, so encoding the text again gives different
    // bytes and reveals them.
    const QString text = QString::fromUtf8(line);
    // Bytes that are no UTF-8 name no file the user chose.
    const bool wholeText = text.toUtf8() == line;
    bool taken = false;
    if (text == QLatin1String("SHOW")) {
        taken = true;
        emit showRequested();
    } else if (text.startsWith(QLatin1String("OPEN "))) {
        // Five is the length of "OPEN "; the rest is the path, spaces included. "OPEN
        // /a/../b.splproj" is emitted as "/b.splproj".
        const QString path = text.mid(5);
        // A name only: an absolute path of printable characters.
        if (wholeText && !path.isEmpty() && QDir::isAbsolutePath(path) && isNameText(path)) {
            taken = true;
            emit openRequested(QDir::cleanPath(path));
        }
    }
    if (!taken)
        SPL_WARN << "a hand-over message refused (" << line.size() << " bytes)";
    // The answer says only that the message was accepted, not that the project could be opened.
    // Disconnecting afterwards leads to the socket's deletion through the connection made in
    // takeConnection.
    socket->write(taken ? "OK\n" : "NO\n");
    socket->flush();
    socket->disconnectFromServer();
}

ProjectHandOver::Result ProjectHandOver::handOver(const QString &dataFolder, const QString &projectPath,
                                                  int timeoutMs)
{
    const QString path = socketPath(dataFolder);
    // With no socket file there is nothing to wait for, so an ordinary first start loses no time
    // here.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Result::NoListener;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return Result::NoListener;
    // The path goes to a process of this user only.
    if (!peerIsThisUser(&socket))
        return Result::Refused;
    const QByteArray message =
        projectPath.isEmpty() ? QByteArray("SHOW\n") : "OPEN " + QDir::cleanPath(projectPath).toUtf8() + '\n';
    // The limit is tested before sending, with the newline counted in, so an overlong path is
    // refused locally.
    if (message.size() > MaxLineBytes)
        return Result::Refused;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Result::NoListener;
    QByteArray answer;
    // The answer may arrive in pieces, so reading goes on until a newline, a timeout or a closed
    // connection.
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    if (answer.isEmpty())
        return Result::NoListener;
    return answer.startsWith("OK\n") ? Result::Handed : Result::Refused;
}
