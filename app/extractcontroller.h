#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

// Unpacks update packages (zip files) into a target folder on a thread of its
// own. Every entry is checked before anything of it is written: names that are
// absolute, carry a drive letter, a backslash, a control character or a ".."
// item, symbolic links, and entries that would land outside the folder are
// refused; the number of entries and the bytes written are capped. Any refusal
// or error stops the whole extraction, which then reports an empty name.
class ExtractController : public QThread
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaxTotalBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr int DefaultMaxEntries = 20000;

    ExtractController(const QString &strZipFile, const QString &strTargetDir, QObject *parent = nullptr);
    // Several packages, unpacked one after the other into the same folder.
    ExtractController(const QStringList &zipFiles, const QString &strTargetDir, QObject *parent = nullptr);

    // Caps over all packages together; set before start().
    void setLimits(qint64 maxTotalBytes, int maxEntries);
    // SHA-256 (hex) each package must still have when it is unpacked, one per
    // package in order; the package is read once and unpacked from memory, so
    // what is unpacked is what was checked. Empty: not checked.
    void setExpectedSha256(const QStringList &digests) { m_expectedSha256 = digests; }

    // Why the last extraction failed; empty after a success.
    QString errorString() const { return m_error; }

    // Whether name may be unpacked: relative, no drive letter, no backslash,
    // no control character, no "." or ".." item, no empty item inside.
    static bool isSafeEntryName(const QString &name);

signals:
    // The first package's path once everything was unpacked; an empty text
    // when the extraction failed or was interrupted.
    void finishExtract(QString zip);

protected:
    void run() override;

private:
    bool extractOne(const QString &zipFile, const QString &expectedSha256, const QString &canonicalTarget);
    bool fail(const QString &reason);

    QStringList m_zipFiles;
    QStringList m_expectedSha256;
    QString m_targetDir;
    qint64 m_maxTotalBytes = DefaultMaxTotalBytes;
    int m_maxEntries = DefaultMaxEntries;
    qint64 m_written = 0;
    int m_entries = 0;
    QString m_error;
};
