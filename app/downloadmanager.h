#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one update file at a time and answers each with finishDownload:
// result 1 saved (filename = the saved path), 0 failed, refused or cancelled
// by the user, 2 no traffic within the time-out. A file is saved only when its
// size and SHA-256 checksum are those the update service announced and, when
// a public key is set, its detached signature verifies with that key.
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject *parent = nullptr);

    // The host (with optional port) that file URLs must name.
    void setAllowedHost(const QString &host) { m_allowedHost = host; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // Raw Ed25519 public key that every file's signature must verify with;
    // empty: signatures are not looked at.
    void setPublicKey(const QByteArray &key) { m_publicKey = key; }
    bool isBusy() const { return !m_reply.isNull(); }

    // A file name the save folder can take: the last path item, letters,
    // digits, ".", "_" and "-" only (the whole name, so no control
    // character), not starting with "."; empty otherwise.
    static QString safeFileName(const QString &name);

    // Largest update file that is fetched; the file is held in memory until
    // it has been checked.
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;
    // The announced size as a byte count: -1 unless it is a whole number
    // from 0 to MaxFileBytes.
    static qint64 announcedSize(double size);

signals:
    void finishDownload(QString filename, int resultReponse);
    void cancelDownload();

public slots:
    // Starts the download and returns at once.
    void execute(QString strUrl, QString strSavePath, QString fileName, qint64 expectedSize,
                 QString expectedSha256, QString signatureBase64 = QString());
    void handleCancelDownload();

private:
    void downloadFinished();
    // Takes what has arrived; stops the transfer once it passes the
    // announced size.
    void readArrived();
    void finish(const QString &path, int result);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_allowedHost;
    QString m_savePath;
    QString m_fileName;
    qint64 m_expectedSize = 0;
    QString m_expectedSha256;
    QByteArray m_signature;
    QByteArray m_publicKey;
    int m_timeoutMs = 30000;
    bool m_cancelled = false;
    // The body so far; whether the transfer ran past the announced size.
    QByteArray m_data;
    bool m_tooLong = false;
};
