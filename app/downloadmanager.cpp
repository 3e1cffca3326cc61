/*
 * Fetches a file over HTTPS into memory, checks it there and writes it to disk as the last step.
 * execute() vets the request and starts it, readArrived() gathers the body in m_data, and
 * downloadFinished() runs the checks and reports. A cancel and an overlong body both abort the
 * reply, which leads to downloadFinished() as well, so a started transfer is reported from one
 * place. A non-null m_reply marks the object as busy.
 */
#include "downloadmanager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <cmath>
#include <utility>

#include "common/trace.h"
#include "common/tracewarning.h"
#include "updatesignature.h"

namespace {
constexpr int ResultFailed = 0;
constexpr int ResultSaved = 1;
constexpr int ResultTimeout = 2;
} // namespace

DownloadManager::DownloadManager(QObject *parent)
    : QObject(parent)
{
    // Lets other objects cancel by emitting the signal, without calling the slot themselves.
    connect(this, &DownloadManager::cancelDownload, this, &DownloadManager::handleCancelDownload);
}

QString DownloadManager::safeFileName(const QString &name)
{
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_][A-Za-z0-9._-]*")));
    // fileName() drops the folders: "a/b/app-1.2.zip" becomes "app-1.2.zip", and "a/b/" becomes
    // empty. ".." is tested separately because the pattern alone would accept "a..b".
    const QString base = QFileInfo(name).fileName();
    if (base.isEmpty() || base.contains(QLatin1String("..")) || !allowed.match(base).hasMatch())
        return QString();
    return base;
}

// The range test is written as a negation so that NaN, which fails both comparisons, is refused
// too. 1024.0 gives 1024, while 10.5 and -3.0 give -1.
qint64 DownloadManager::announcedSize(double size)
{
    // Compared as a double first: converting a value out of range is undefined.
    if (!(size >= 0.0 && size <= double(MaxFileBytes)) || size != std::floor(size))
        return -1;
    return qint64(size);
}

void DownloadManager::execute(QString strUrl, QString strSavePath, QString fileName, qint64 expectedSize,
                              QString expectedSha256, QString signatureBase64)
{
    // Must come before any member is set: the running download still reads the expected size,
    // checksum and flags. The second request is answered with a failure and the first goes on.
    if (isBusy()) {
        SPL_TRACE << "DownloadManager: a download is running already";
        emit finishDownload(QString(), ResultFailed);
        return;
    }
    m_savePath = strSavePath;
    m_fileName = safeFileName(fileName);
    m_expectedSize = expectedSize;
    m_expectedSha256 = expectedSha256.trimmed().toLower();
    m_signature = UpdateSignature::decodeSignature(signatureBase64);
    m_cancelled = false;
    m_tooLong = false;
    m_data.clear();

    const QUrl url(strUrl, QUrl::StrictMode);
    // The allowed host is parsed as a URL too, so both sides are normalised alike and a missing
    // port counts as 443. An unset host leaves nothing to match, and every download is refused.
    const QUrl allowed(QStringLiteral("https://") + m_allowedHost, QUrl::StrictMode);
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
    const bool urlOk = url.isValid() && url.scheme() == QLatin1String("https") && allowed.isValid() &&
                       !allowed.host().isEmpty() && url.host() == allowed.host() &&
                       url.port(443) == allowed.port(443);
    // With a key, a file that carries no well-formed signature is not fetched at all.
    const bool signatureOk = m_publicKey.isEmpty() || !m_signature.isEmpty();
    if (!urlOk || m_fileName.isEmpty() || !sha256.match(m_expectedSha256).hasMatch() || expectedSize < 0 ||
        expectedSize > MaxFileBytes || !signatureOk) {
        SPL_WARN << "DownloadManager: download refused (address, name, checksum or signature not acceptable)";
        emit finishDownload(QString(), ResultFailed);
        return;
    }
    QNetworkRequest request(url);
    // Redirects are not followed, since the new address would escape the host check above. A 3xx
    // answer ends in downloadFinished() as a status other than 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    // Made on the first download: building it costs the program's start
    // tens of milliseconds, and most runs never download anything.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_reply = m_network->get(request);
    // Read as it arrives, with a small buffer: a body longer than announced
    // is cut off, not taken whole.
    m_reply->setReadBufferSize(64 * 1024);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadManager::readArrived);
    // Logs only: the errors are not ignored, so the connection fails and finished follows.
    connect(m_reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            SPL_WARN << "DownloadManager: SSL error: " << error.errorString();
    });
    connect(m_reply, &QNetworkReply::finished, this, &DownloadManager::downloadFinished);
}

void DownloadManager::handleCancelDownload()
{
    if (!m_reply || m_reply->isFinished())
        return;
    // Set before abort(), which can run downloadFinished() before it returns; otherwise the cancel
    // would be reported as a time-out.
    m_cancelled = true;
    m_reply->abort();
}

void DownloadManager::readArrived()
{
    if (!m_reply || m_tooLong)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With 1000 bytes announced and 900 held, room is 100, and 101 waiting bytes end the transfer.
    // A Content-Length that differs in either direction ends it as well.
    const qint64 room = m_expectedSize - m_data.size();
    if ((length.isValid() && length.toLongLong() != m_expectedSize) || m_reply->bytesAvailable() > room) {
        SPL_TRACE << "DownloadManager: the file is longer than announced";
        m_tooLong = true;
        m_data.clear();
        m_reply->abort();
        return;
    }
    m_data.append(m_reply->readAll());
}

void DownloadManager::finish(const QString &path, int result)
{
    emit finishDownload(path, result);
}

void DownloadManager::downloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Bytes may still be waiting when finished arrives. This has to run while m_reply is set,
    // because readArrived() reads through it.
    if (reply->error() == QNetworkReply::NoError)
        readArrived();
    const QByteArray data = std::exchange(m_data, QByteArray());
    // Cleared before any result is emitted, so a receiver may call execute() from its slot. The
    // local pointer stays usable below because deleteLater() waits for the event loop.
    m_reply.clear();
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_tooLong) {
        SPL_WARN << "DownloadManager: the file is longer than announced, dropped";
        finish(QString(), ResultFailed);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        // A stall ends as an abort by the transfer time-out; the user's cancel is marked.
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError && !m_cancelled;
        if (m_cancelled)
            SPL_TRACE << "DownloadManager: download cancelled by the user";
        else
            SPL_WARN << "DownloadManager: download failed " << reply->errorString() << " status " << status;
        finish(QString(), timedOut ? ResultTimeout : ResultFailed);
        return;
    }
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    if (data.size() != m_expectedSize || digest != m_expectedSha256) {
        SPL_WARN << "DownloadManager: size or checksum differs from the announced file";
        finish(QString(), ResultFailed);
        return;
    }
    if (!m_publicKey.isEmpty() && !UpdateSignature::verify(m_publicKey, data, m_signature)) {
        SPL_WARN << "DownloadManager: the file's signature does not verify";
        finish(QString(), ResultFailed);
        return;
    }
    const QString path = QDir(m_savePath).filePath(m_fileName);
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an earlier file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        SPL_WARN << "DownloadManager: the file could not be saved";
        finish(QString(), ResultFailed);
        return;
    }
    finish(path, ResultSaved);
}
