/*
 * Unpacks one or more zip packages into an existing folder on a worker thread. run() checks the
 * setup and passes the packages in order to extractOne(), which vets each entry's name, type, size
 * and destination before writing it. The first problem goes through fail(), which records the
 * reason, and the resulting false travels back up to run(), which emits finishExtract once. The
 * byte and entry counts are shared by all packages of a run.
 */
#include "extractcontroller.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include "common/trace.h"

namespace {
// Unix file types in the high half of a zip entry's external attributes.
constexpr quint32 TypeMask = 0170000;
// Archives written without Unix modes carry zero here, so this value is accepted along with plain
// files and folders.
constexpr quint32 TypeNone = 0;
constexpr quint32 TypeRegular = 0100000;
constexpr quint32 TypeDirectory = 0040000;
constexpr quint32 OwnerExecute = 0100;
constexpr qint64 ChunkSize = 64 * 1024;
} // namespace

ExtractController::ExtractController(const QString &strZipFile, const QString &strTargetDir, QObject *parent)
    : ExtractController(QStringList{strZipFile}, strTargetDir, parent)
{}

ExtractController::ExtractController(const QStringList &zipFiles, const QString &strTargetDir,
                                     QObject *parent)
    : QThread(parent)
    , m_zipFiles(zipFiles)
    , m_targetDir(strTargetDir)
{}

// Call this before start(), as the worker reads both values without a lock. The limits cover the
// whole run, not each package, and the byte limit must not be negative because the space left is
// later converted to unsigned.
void ExtractController::setLimits(qint64 maxTotalBytes, int maxEntries)
{
    m_maxTotalBytes = maxTotalBytes;
    m_maxEntries = maxEntries;
}

bool ExtractController::isSafeEntryName(const QString &name)
{
    // Backslash and colon are refused on every platform because Windows reads them as a separator
    // and a drive mark.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // One trailing slash marks a folder and is dropped: "bin/" passes, but "bin//" leaves "bin/",
    // whose empty last item is refused, as are "a/./b" and "../b".
    QString relative = name;
    if (relative.endsWith(QLatin1Char('/')))
        relative.chop(1);
    const QStringList items = relative.split(QLatin1Char('/'));
    for (const QString &item : items) {
        if (item.isEmpty() || item == QLatin1String(".") || item == QLatin1String(".."))
            return false;
    }
    return true;
}

// Returns false so that a caller can record the reason and leave in a single statement.
bool ExtractController::fail(const QString &reason)
{
    m_error = reason;
    SPL_TRACE << "Extraction failed:" << reason;
    return false;
}

void ExtractController::run()
{
    m_error.clear();
    m_written = 0;
    m_entries = 0;
    // The canonical path has links resolved and is empty when the folder does not exist.
    // extractOne() compares entry folders with it, so it must stay in this form.
    const QString target = QFileInfo(m_targetDir).canonicalFilePath();
    bool ok = true;
    if (m_zipFiles.isEmpty())
        ok = fail(QStringLiteral("no package"));
    else if (target.isEmpty() || !QFileInfo(target).isDir())
        ok = fail(QStringLiteral("the target folder does not exist"));
    else if (!m_expectedSha256.isEmpty() && m_expectedSha256.size() != m_zipFiles.size())
        ok = fail(QStringLiteral("no checksum for every package"));
    // value(i) gives an empty string when no checksums were set, which makes extractOne() skip the
    // comparison. The loop stops at the first failure, and files written until then stay in the
    // folder.
    for (int i = 0; ok && i < m_zipFiles.size(); ++i)
        ok = extractOne(m_zipFiles.at(i), m_expectedSha256.value(i), target);
    // An empty path means failure. On success the first package stands for all of them, and
    // first() is not reached with an empty list because ok is already false then.
    emit finishExtract(ok ? m_zipFiles.first() : QString());
}

bool ExtractController::extractOne(const QString &zipFile, const QString &expectedSha256,
                                   const QString &target)
{
    QFile file(zipFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(zipFile));
    // The package is read once, and both the checksum and the unpacking use these bytes, so a
    // later change of the file on disk has no effect. content and buffer are declared before zip
    // so that they outlive it.
    QByteArray content = file.readAll();
    file.close();
    if (!expectedSha256.isEmpty() && QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() !=
                                         expectedSha256.trimmed().toLower().toLatin1())
        return fail(QStringLiteral("%1 changed since it was checked").arg(zipFile));
    QBuffer buffer(&content);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return fail(QStringLiteral("cannot open %1 (error %2)").arg(zipFile).arg(zip.getZipError()));
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (isInterruptionRequested())
            return fail(QStringLiteral("interrupted"));
        // Folders count too. With a limit of 3, the fourth entry ends the run.
        if (++m_entries > m_maxEntries)
            return fail(QStringLiteral("more than %1 entries").arg(m_maxEntries));
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(QStringLiteral("an entry cannot be read"));
        if (!isSafeEntryName(info.name))
            return fail(QStringLiteral("entry name refused: %1").arg(info.name));
        // A mode of 0100755 gives type 0100000, a regular file, while a symbolic link has 0120000
        // and is refused below.
        const quint32 mode = info.externalAttr >> 16;
        const quint32 type = mode & TypeMask;
        if (type != TypeNone && type != TypeRegular && type != TypeDirectory)
            return fail(QStringLiteral("not a plain file or folder: %1").arg(info.name));
        const bool isDir = info.name.endsWith(QLatin1Char('/')) || type == TypeDirectory;
        // An early refusal from the declared size: with a limit of 100 and 60 written, 41 is too
        // much. The subtraction cannot go negative, since the write loop fails as soon as the
        // total passes the limit.
        if (!isDir && info.uncompressedSize > quint64(m_maxTotalBytes - m_written))
            return fail(QStringLiteral("the package is larger than %1 bytes").arg(m_maxTotalBytes));

        QString relative = info.name;
        if (relative.endsWith(QLatin1Char('/')))
            relative.chop(1);
        const QString path = target + QLatin1Char('/') + relative;
        const QString folder = isDir ? path : QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot create %1").arg(folder));
        // Resolved after mkpath() because a missing folder has no canonical path. This catches a
        // link inside the target that leads elsewhere, and the added slash keeps "/opt/app2" from
        // matching "/opt/app".
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        if (canonicalFolder != target && !canonicalFolder.startsWith(target + QLatin1Char('/')))
            return fail(QStringLiteral("entry outside the folder: %1").arg(info.name));
        if (isDir)
            continue;

        const QFileInfo existing(path);
        // exists() follows links and is false for a dangling one, hence the second test. A file
        // left from an earlier run also counts, so the target must not already hold files of the
        // same names.
        if (existing.exists() || existing.isSymLink())
            return fail(QStringLiteral("entry given twice: %1").arg(info.name));
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(info.name));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fail(QStringLiteral("cannot write %1").arg(path));
        QByteArray chunk(int(ChunkSize), Qt::Uninitialized);
        for (;;) {
            if (isInterruptionRequested())
                return fail(QStringLiteral("interrupted"));
            // Only the n bytes just read are written, so the uninitialised rest of the buffer
            // never reaches the file.
            const qint64 n = in.read(chunk.data(), ChunkSize);
            if (n < 0)
                return fail(QStringLiteral("damaged entry %1").arg(info.name));
            if (n == 0)
                break;
            m_written += n;
            // The sizes in the headers are not trusted: what is written counts.
            if (m_written > m_maxTotalBytes)
                return fail(QStringLiteral("the package is larger than %1 bytes").arg(m_maxTotalBytes));
            if (out.write(chunk.constData(), n) != n)
                return fail(QStringLiteral("cannot write %1").arg(path));
        }
        in.close();
        // The entry's CRC is compared when it is closed, so damage that still unpacks shows up
        // only here.
        if (in.getZipError() != UNZ_OK)
            return fail(QStringLiteral("damaged entry %1 (error %2)").arg(info.name).arg(in.getZipError()));
        // Of the archive's permission bits only the owner's execute bit is taken over: 0755
        // becomes read, write and execute for the owner and nothing for others.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (mode & OwnerExecute)
            permissions |= QFile::ExeOwner;
        // Flushed explicitly so that a failed write, for instance on a full disk, is noticed;
        // close() returns no result.
        if (!out.setPermissions(permissions) || !out.flush())
            return fail(QStringLiteral("cannot write %1").arg(path));
        out.close();
    }
    // goToNextFile() returns false both at the end of the archive and on an error, and this tells
    // the two apart.
    if (zip.getZipError() != UNZ_OK)
        return fail(QStringLiteral("damaged package %1 (error %2)").arg(zipFile).arg(zip.getZipError()));
    return true;
}
