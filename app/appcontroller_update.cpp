// The update client: the version check against the update service.

#include "appcontroller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "datamanager/datamanager.h"
#include "downloadmanager.h"
#include "fileupdateapp.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

namespace {
const QString VersionPath = QStringLiteral("/api/applications/spltool-win-x86/versions/latest");
constexpr int DefaultUpdateTimeoutMs = 30000;
// A version answer larger than this, or listing more files, is refused.
constexpr qint64 DefaultMaxAnswerBytes = 1024 * 1024;
constexpr int DefaultMaxAnswerFiles = 100;

QString &hostSetting()
{
    static QString host;
    return host;
}

int &timeoutSetting()
{
    static int ms = DefaultUpdateTimeoutMs;
    return ms;
}

struct AnswerLimits
{
    qint64 bytes = DefaultMaxAnswerBytes;
    int files = DefaultMaxAnswerFiles;
};

AnswerLimits &answerLimits()
{
    static AnswerLimits limits;
    return limits;
}

// The body of a version answer read so far, kept on the reply; a reply past
// the byte limit is aborted and marked.
const char *const AnswerBodyProperty = "splAnswerBody";
const char *const AnswerTooLongProperty = "splAnswerTooLong";

void readAnswerPart(QNetworkReply *reply)
{
    if (reply->property(AnswerTooLongProperty).toBool())
        return;
    QByteArray body = reply->property(AnswerBodyProperty).toByteArray();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if ((length.isValid() && length.toLongLong() > answerLimits().bytes) ||
        body.size() + reply->bytesAvailable() > answerLimits().bytes) {
        SPL_WARN << "Check version failed: the answer is too long";
        reply->setProperty(AnswerTooLongProperty, true);
        reply->setProperty(AnswerBodyProperty, QByteArray());
        reply->abort();
        return;
    }
    body.append(reply->readAll());
    reply->setProperty(AnswerBodyProperty, body);
}
} // namespace

void AppController::setUpdateAnswerLimits(qint64 maxBytes, int maxFiles)
{
    answerLimits().bytes = maxBytes > 0 ? maxBytes : DefaultMaxAnswerBytes;
    answerLimits().files = maxFiles > 0 ? maxFiles : DefaultMaxAnswerFiles;
}

void AppController::setUpdateHost(const QString &host)
{
    hostSetting() = host.trimmed();
}

QString AppController::updateHost()
{
    return hostSetting();
}

void AppController::setUpdateTimeoutMs(int ms)
{
    timeoutSetting() = ms > 0 ? ms : DefaultUpdateTimeoutMs;
}

int AppController::updateTimeoutMs()
{
    return timeoutSetting();
}

QString AppController::getAppVer() const
{
    return APP_VERSION;
}

QString AppController::getAppCopyrights() const
{
    return APP_COPYRIGHT;
}

void AppController::startCheckLatestVersion()
{
    QTimer::singleShot(1, this, &AppController::getAppLatestVersion);
}

void AppController::getAppLatestVersion()
{
    SPL_TRACE << "CheckVersion start";
    m_latestVersion.clear();
    requestVersionApiUpdateApp(QByteArray());
}

void AppController::requestVersionApiUpdateApp(QByteArray token)
{
    // A failed request must not report the answer of an earlier one.
    m_latestVersion.clear();
    m_lastVersionCheckFailed = true;
    const QString host = updateHost();
    if (host.isEmpty()) {
        // No update service is configured: nothing is asked, nothing is newer.
        reponseVersion();
        return;
    }
    // Only the configured host, only over verified HTTPS.
    const QUrl url(QStringLiteral("https://") + host + VersionPath, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        SPL_WARN << "Check version failed: the update host setting is not a host";
        reponseVersion();
        return;
    }
    // A network access of its own per request: nothing of an earlier
    // connection (sessions, trust decisions) carries over.
    auto *network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    if (!token.isEmpty())
        request.setRawHeader("Authorization", token);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(updateTimeoutMs());
    QNetworkReply *reply = network->get(request);
    reply->setReadBufferSize(64 * 1024);
    connect(reply, &QNetworkReply::readyRead, reply, [reply] { readAnswerPart(reply); });
    connect(reply, &QObject::destroyed, network, &QObject::deleteLater);
    connect(this, &AppController::cancelCheckVersionSignal, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::sslErrors, reply, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            SPL_WARN << "Check version: SSL error: " << error.errorString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { reponseVersionUpdateApp(reply); });
}

void AppController::reponseVersionUpdateApp(QNetworkReply *reponse)
{
    SPL_TRACE << "Check version read";
    if (!reponse)
        return;
    reponse->deleteLater();
    disconnect(this, &AppController::cancelCheckVersionSignal, reponse, nullptr);
    if (reponse->error() == QNetworkReply::NoError)
        readAnswerPart(reponse);
    const int status = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reponse->property(AnswerTooLongProperty).toBool() || reponse->error() != QNetworkReply::NoError ||
        status != 200) {
        SPL_WARN << "Check version failed: " << reponse->errorString() << " status " << status;
        reponseVersion();
        return;
    }
    const QJsonObject answer =
        QJsonDocument::fromJson(reponse->property(AnswerBodyProperty).toByteArray()).object();
    reponse->setProperty(AnswerBodyProperty, QByteArray());
    const QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    const int fileCount = data.value(QStringLiteral("files")).toArray().size();
    if (fileCount > answerLimits().files) {
        SPL_WARN << "Check version failed: the answer lists " << fileCount << " files";
        reponseVersion();
        return;
    }
    if (answer.value(QStringLiteral("success")).toBool(false)) {
        m_lastVersionCheckFailed = false;
        m_latestVersion = data.value(QStringLiteral("version")).toString();
        qDeleteAll(m_updateFiles);
        m_updateFiles.clear();
        for (const QJsonValue &value : data.value(QStringLiteral("files")).toArray()) {
            const QJsonObject item = value.toObject();
            auto *file = new FileUpdateApp(this);
            file->name = item.value(QStringLiteral("name")).toString();
            file->size = item.value(QStringLiteral("size")).toDouble();
            file->url = item.value(QStringLiteral("url")).toString();
            file->checksum = item.value(QStringLiteral("checksum")).toString();
            file->signature = item.value(QStringLiteral("signature")).toString();
            file->modified = item.value(QStringLiteral("modified")).toString();
            m_updateFiles.append(file);
        }
    } else {
        SPL_WARN << "Check version failed: the answer holds no version list";
    }
    reponseVersion();
}

void AppController::reponseVersion()
{
    // Whole version numbers: 1.100.0 is older than 2.0.0.
    const QVersionNumber installed = QVersionNumber::fromString(APP_VERSION);
    const QVersionNumber latest = QVersionNumber::fromString(m_latestVersion);
    if (m_latestVersion.isEmpty() || latest.isNull() || QVersionNumber::compare(installed, latest) >= 0) {
        SPL_TRACE << "Current:" << APP_VERSION;
        emit isNotLatestVersionSignal();
        return;
    }
    SPL_TRACE << "Latest:" << m_latestVersion;
    emit isLatestVersionSignal(m_latestVersion);
}

void AppController::cancelCheckVersion()
{
    SPL_TRACE << "Cancel Check Version!";
    emit cancelCheckVersionSignal();
}

QString AppController::getDownloadLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

bool AppController::checkPathDir(QString pathDir)
{
    return m_dataManager && m_dataManager->getDataBaseManager()->checkDirPath(pathDir);
}

void AppController::startDownloadUpdater()
{
    QTimer::singleShot(1, this, &AppController::runDownloadUpdater);
}

void AppController::runDownloadUpdater()
{
    if (!m_downloadManager)
        return;
    if (m_downloadManager->isBusy() || !m_pendingDownloads.isEmpty() || m_extractController) {
        // An earlier package is still on its way: this start fails at once
        // instead of leaving its caller waiting.
        SPL_TRACE << "Download not started: an earlier download is running";
        emit finishDownload(QString(), 0);
        return;
    }
    QString folder;
    const PreferenceInfor *preferences =
        m_dataManager ? m_dataManager->getDataBaseManager()->runningPreferenceInfor() : nullptr;
    if (preferences && !preferences->directorSaveKLVSPL().isEmpty() &&
        checkPathDir(preferences->directorSaveKLVSPL()))
        folder = preferences->directorSaveKLVSPL();
    else
        folder = getDownloadLocation();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    m_downloadFolder = folder;
    m_downloadManager->setAllowedHost(updateHost());
    m_downloadManager->setTimeoutMs(updateTimeoutMs());
    m_downloadManager->setPublicKey(updatePublicKey());
    // The package keeps copies of its entries: a version check that answers
    // meanwhile replaces the list, not the package on its way.
    for (const FileUpdateApp *entry : qAsConst(m_updateFiles)) {
        auto *copy = new FileUpdateApp(this);
        copy->name = entry->name;
        copy->size = entry->size;
        copy->url = entry->url;
        copy->checksum = entry->checksum;
        copy->signature = entry->signature;
        copy->modified = entry->modified;
        m_pendingDownloads.append(copy);
    }
    m_packageComplete = true;
    m_packageCancelled = false;
    // A new package replaces whatever an earlier one unpacked.
    m_packageSavedFiles.clear();
    m_packageSha256.clear();
    m_packageAwaitingExtract = false;
    m_updaterReady = false;
    m_updateDir.reset();
    if (m_pendingDownloads.isEmpty()) {
        // Nothing to fetch is a failed download, not an endless one.
        SPL_WARN << "Download failed: the version answer lists no files";
        emit finishDownload(QString(), 0);
        return;
    }
    startNextDownload();
}

void AppController::startNextDownload()
{
    // A file refused at once answers from inside execute; that answer asks
    // for the next file again, which this loop (not a nested call) starts.
    if (m_startingDownloads) {
        m_nextDownloadAsked = true;
        return;
    }
    m_startingDownloads = true;
    do {
        m_nextDownloadAsked = false;
        if (m_pendingDownloads.isEmpty() || !m_downloadManager)
            break;
        const FileUpdateApp *file = m_pendingDownloads.first();
        m_downloadManager->execute(file->url, m_downloadFolder, file->name,
                                   DownloadManager::announcedSize(file->size), file->checksum,
                                   file->signature);
    } while (m_nextDownloadAsked);
    m_startingDownloads = false;
}

void AppController::downloadFinished(QString strDownloadFile, int resultReponse)
{
    const bool wasLast = m_pendingDownloads.size() == 1;
    if (!m_pendingDownloads.isEmpty()) {
        std::unique_ptr<FileUpdateApp> file(m_pendingDownloads.takeFirst());
        if (resultReponse == 1 && !strDownloadFile.isEmpty()) {
            m_packageSavedFiles.append(strDownloadFile);
            m_packageSha256.append(file->checksum);
        }
    }
    if (resultReponse != 1 || strDownloadFile.isEmpty())
        m_packageComplete = false;
    // The whole package arrived, each file matching its announced size,
    // checksum and signature: runExtractDir (on finishDownload) unpacks it.
    m_packageAwaitingExtract = wasLast && m_packageComplete && !m_packageCancelled;
    emit finishDownload(strDownloadFile, resultReponse);
    m_packageAwaitingExtract = false;
    // The next file, one after the other in the order of the answer.
    startNextDownload();
}

void AppController::cancelDownload()
{
    SPL_TRACE << "Cancel Download!";
    emit cancelDownloadSignal();
}

namespace {
// Whether url is HTTPS on the configured update host (and port).
bool onUpdateHost(const QUrl &url)
{
    const QUrl allowed(QStringLiteral("https://") + AppController::updateHost(), QUrl::StrictMode);
    return !AppController::updateHost().isEmpty() && url.isValid() && allowed.isValid() &&
           url.scheme() == QLatin1String("https") && !allowed.host().isEmpty() &&
           url.host() == allowed.host() && url.port(443) == allowed.port(443);
}
} // namespace

void AppController::requestApiUpdateApp(QUrl url, QByteArray jsonData)
{
    m_latestVersion.clear();
    const QUrl strict(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!onUpdateHost(strict)) {
        SPL_WARN << "GetToken failed: the address is not the update service";
        reponseVersion();
        return;
    }
    auto *network = new QNetworkAccessManager(this);
    QNetworkRequest request(strict);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Content-Length", QByteArray::number(jsonData.size()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(updateTimeoutMs());
    QNetworkReply *reply = network->post(request, jsonData);
    connect(reply, &QObject::destroyed, network, &QObject::deleteLater);
    connect(this, &AppController::cancelCheckVersionSignal, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { reponseTokenUpdateApp(reply); });
}

void AppController::reponseTokenUpdateApp(QNetworkReply *reponse)
{
    if (!reponse)
        return;
    reponse->deleteLater();
    disconnect(this, &AppController::cancelCheckVersionSignal, reponse, nullptr);
    const int status = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reponse->error() != QNetworkReply::NoError || status != 200) {
        SPL_WARN << "GetToken failed: " << reponse->errorString() << " status " << status;
        reponseVersion();
        return;
    }
    // The body holds the credential: only the status is traced.
    SPL_TRACE << "GetToken status " << status;
    const QJsonObject answer = QJsonDocument::fromJson(reponse->readAll()).object();
    const QString token =
        answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
    if (!answer.value(QStringLiteral("success")).toBool(false) || token.isEmpty()) {
        SPL_WARN << "GetToken failed: the answer holds no token";
        return;
    }
    emit finishHandleToken(QStringLiteral("Bearer %1").arg(token).toUtf8());
}

void AppController::autoUpdateAppVersion()
{
    const PreferenceInfor *preferences =
        m_dataManager ? m_dataManager->getDataBaseManager()->runningPreferenceInfor() : nullptr;
    if (!preferences || preferences->isAutoCheckVersion() != 1)
        return;
    SPL_TRACE << "Auto check version start!";
    QTimer::singleShot(0, this, &AppController::getAppLatestVersion);
    connect(this, &AppController::isLatestVersionSignal, this, &AppController::isLatestVersionAuto,
            Qt::UniqueConnection);
    SPL_TRACE << "Auto check version end!";
}

void AppController::handleAutoUpdateAppVersion()
{
    disconnect(this, &AppController::isLatestVersionSignal, this, &AppController::isLatestVersionAuto);
}
