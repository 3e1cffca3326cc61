// File kinds, result codes, the common checks of every read and the writers.

#include "filemanager.h"

#include "channellist.h"
#include "constants.h"
#include "devicelist.h"
#include "grouptablefrequency.h"
#include "jsonlayoutstripper.h"
#include "projectunitcount.h"
#include "projectunittexts.h"
#include "tracewarning.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

static_assert(FileManager::MaxProjectDevices == DeviceList::MaxDevices, "project cap follows the unit limit");
static_assert(FileManager::MaxProjectChannels == ChannelList::MaxChannels,
              "project cap follows the channel limit");

FileManager::FileManager(QObject *parent)
    : QObject(parent)
{
    SPL_TRACE << "New FileManager";
    startLog(getLogFilePath());
}

FileManager::~FileManager()
{
    closeLog();
}

QString FileManager::extensionOf(const QString &fileName)
{
    // Split at every "." with empty parts kept: the last part is the
    // extension, the whole name when there is no dot.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

bool FileManager::hasExtension(const QString &fileName, const QString &extension)
{
    // "show.SPLPROJ" is a project as "show.splproj" is, and "list.JSON" a
    // JSON file: a name is saved as typed, capitals included, so that every
    // file written opens again.
    return extensionOf(fileName).compare(extension, Qt::CaseInsensitive) == 0;
}

QByteArray FileManager::readBounded(QFile &file, qint64 maxSize)
{
    // In pieces: a single read of maxSize + 1 bytes would first allocate
    // the whole cap, whatever the file's size. One byte beyond the limit is
    // read, so that a file growing meanwhile (or a device that reports no
    // size) cannot slip past it.
    constexpr qint64 Piece = 4 * 1024 * 1024;
    QByteArray bytes;
    qint64 filled = 0;
    // The known size first, straight into the buffer; then pieces for what
    // may follow.
    bytes.resize(static_cast<int>(qMin(qMax<qint64>(file.size(), 0), maxSize) + 1));
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxSize)
                break;
            bytes.resize(static_cast<int>(qMin(filled + Piece, maxSize + 1)));
        }
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    bytes.resize(static_cast<int>(filled));
    return bytes;
}

bool FileManager::openRegularFile(QFile &file, const QString &fileName)
{
    // Without waiting: opening a FIFO for reading waits for a writer, for
    // good if none comes. What was opened must then be a plain file: a
    // pipe, a device or a socket never ends or never starts.
    if (fileName.startsWith(QLatin1Char(':'))) {
        // Built into the program: always a plain file.
        file.setFileName(fileName);
        if (file.open(QIODevice::ReadOnly))
            return true;
        SPL_WARN << "cannot open: " << fileName << " " << file.errorString();
        return false;
    }
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        SPL_WARN << "cannot open: " << fileName << " " << qt_error_string(errno);
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        SPL_WARN << "not a plain file: " << fileName;
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        SPL_WARN << "cannot open: " << fileName << " " << file.errorString();
        return false;
    }
    return true;
}

namespace {
inline bool holdsNulByte(const QByteArray &bytes)
{
    return std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
}
} // namespace

int FileManager::readWholeFile(const QString &fileName, const QString &extension, qint64 maxSize,
                               QString &text)
{
    QByteArray bytes;
    const int result = readWholeBytes(fileName, extension, maxSize, bytes);
    if (result == fileReadSuccess)
        text = QString::fromUtf8(bytes);
    return result;
}

int FileManager::readWholeBytes(const QString &fileName, const QString &extension, qint64 maxSize,
                                QByteArray &bytes)
{
    if (!hasExtension(fileName, extension)) {
        SPL_WARN << "wrong extension: " << fileName;
        return fileWrongExtension;
    }
    if (fileName.contains(QChar(0))) {
        SPL_WARN << "file name holds a NUL character";
        return fileErrorOpen;
    }
    QFile file;
    if (!openRegularFile(file, fileName))
        return fileErrorOpen;
    if (file.size() > maxSize) {
        SPL_WARN << "file too large: " << fileName << " " << file.size();
        return fileErrorData;
    }
    // Read one byte beyond the limit so that a file growing meanwhile (or a
    // device that reports no size) cannot slip past it.
    bytes = readBounded(file, maxSize);
    file.close();
    if (bytes.size() > maxSize) {
        SPL_WARN << "file too large: " << fileName;
        bytes.clear();
        return fileErrorData;
    }
    if (bytes.isEmpty()) {
        SPL_WARN << "file is empty: " << fileName;
        return fileErrorEmpty;
    }
    // Text after a NUL byte would be lost without a word by every text
    // conversion; no file this program reads holds one.
    if (holdsNulByte(bytes)) {
        SPL_WARN << "file holds a NUL byte: " << fileName;
        bytes.clear();
        return fileErrorData;
    }
    return fileReadSuccess;
}

bool FileManager::readStrippedText(const QString &fileName, const QString &extension, qint64 maxSize,
                                   qint64 maxContainers, qint64 minParsedBytes, QByteArray &text)
{
    text.clear();
    if (!hasExtension(fileName, extension) || fileName.contains(QChar(0)) || !QFileInfo(fileName).isFile())
        return false;
    QFile file;
    if (!openRegularFile(file, fileName))
        return false;
    const qint64 size = file.size();
    if (size <= 0 || size > maxSize)
        return false;
    constexpr qint64 Piece = 1024 * 1024;
    QByteArray piece(int(qMin(size + 1, Piece)), Qt::Uninitialized);
    JsonLayoutStripper stripper(size, maxContainers, minParsedBytes);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0) {
            text.clear();
            return false;
        }
        if (got == 0)
            break;
        total += got;
        if (total > size || std::memchr(piece.constData(), 0, size_t(got))) {
            text.clear();
            return false;
        }
        const qint64 before = stripper.written();
        text.resize(int(before + got + 1));
        const qint64 written = stripper.strip(piece.constData(), got, text.data() + before);
        if (written < 0) {
            text.clear();
            return false;
        }
        text.resize(int(before + written));
    }
    if (total != size || !stripper.finish()) {
        text.clear();
        return false;
    }
    text.squeeze();
    return true;
}

int FileManager::readFileJson(const QString &fileName, QString &text)
{
    return readWholeFile(fileName, QStringLiteral("json"), MaxOtherFileSize, text);
}

bool FileManager::stripJsonLayout(QByteArray &text, qint64 maxContainers, qint64 minParsedBytes)
{
    JsonLayoutStripper stripper(text.size(), maxContainers, minParsedBytes);
    // In place: what is written never passes what was read.
    char *const data = text.data();
    const qint64 written = stripper.strip(data, text.size(), data);
    if (written < 0 || !stripper.finish())
        return false;
    text.truncate(int(written));
    return true;
}

qint64 FileManager::countFreqListValues(const QByteArray &text)
{
    static const QByteArray key = QByteArrayLiteral("\"freq_list\"");
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    const int size = text.size();
    const char *data = text.constData();
    int at = text.indexOf(key);
    if (at < 0)
        return -1;
    at += key.size();
    while (at < size && isSpace(data[at]))
        ++at;
    if (at >= size || data[at] != ':')
        return -1;
    ++at;
    while (at < size && isSpace(data[at]))
        ++at;
    if (at >= size || data[at] != '[')
        return -1;
    qint64 commas = 0;
    bool anyValue = false;
    for (++at; at < size; ++at) {
        const char c = data[at];
        if (c == ']')
            return anyValue ? commas + 1 : 0;
        if (c == ',')
            ++commas;
        else if (c == '[' || c == '{' || c == '"')
            return -1;
        else if (!isSpace(c))
            anyValue = true;
    }
    return -1;
}

int FileManager::readJsonRoot(const QString &fileName, int fileId, QJsonObject &root, qint64 *unitsLeftOut,
                              ProjectUnitTexts *unitTexts)
{
    const bool project = fileId == idProject;
    if (unitTexts)
        unitTexts->clear();
    if (unitsLeftOut)
        *unitsLeftOut = 0;
    const QString extension = project ? QStringLiteral("splproj") : QStringLiteral("json");
    const qint64 maxSize = project ? MaxProjectFileSize : MaxOtherFileSize;
    const qint64 maxContainers = project ? MaxProjectContainers : MaxOtherContainers;
    const qint64 minParsedBytes = project                ? MaxProjectFileSize
                                  : fileId == idUserScan ? MaxUserScanParsedBytes
                                                         : MaxOtherFileSize;
    // Far larger than any project: refused before any of it is read (its
    // units would otherwise be counted over the whole file).
    if (project && hasExtension(fileName, extension)) {
        const QFileInfo info(fileName);
        if (info.isFile() && info.size() > MaxProjectReadSize) {
            SPL_WARN << "file too large: " << fileName << " " << info.size();
            return fileErrorData;
        }
    }
    QByteArray bytes;
    // A project of more units than the program takes opens with its first
    // MaxProjectDevices, the others left out, however many bytes they take.
    qint64 units = -1;
    bool readCut = false;
    int result = fileErrorData;
    // Most files are stripped as they are read. A project of more units than
    // the program takes, and every file refused, are read whole again below,
    // which tells why.
    bool stripped = readStrippedText(fileName, extension, maxSize, maxContainers, minParsedBytes, bytes);
    if (stripped && project) {
        units = ProjectUnitCount::cutText(bytes, MaxProjectDevices);
        // The units left out no longer take memory while the rest is read.
        bytes.squeeze();
        stripped = units <= MaxProjectDevices;
    }
    if (stripped) {
        result = fileReadSuccess;
    } else {
        bytes.clear();
        units = -1;
        result = readWholeBytes(fileName, extension, maxSize, bytes);
    }
    if (!stripped && result == fileErrorData && project && QFileInfo(fileName).size() > MaxProjectFileSize) {
        QByteArray cut;
        const bool fits =
            ProjectUnitCount::readCut(fileName, MaxProjectDevices, MaxProjectFileSize, cut, units);
        SPL_TRACE << "the project too large to read names " << units << " units";
        if (units > MaxProjectDevices) {
            if (!fits) {
                root = QJsonObject{{QLatin1String(UnitCountKey), double(units)}};
                return fileTooManyUnits;
            }
            bytes = std::move(cut);
            result = fileReadSuccess;
            readCut = true;
        }
    } else if (!stripped && result == fileReadSuccess && project) {
        units = ProjectUnitCount::cutText(bytes, MaxProjectDevices);
        bytes.squeeze();
    }
    if (result != fileReadSuccess)
        return result;
    const qint64 leftOut = std::max<qint64>(0, units - MaxProjectDevices);
    if (leftOut > 0)
        SPL_TRACE << leftOut << " units of " << fileName << " left out: a project holds "
                  << MaxProjectDevices;
    const auto notReadCut = [&] {
        // Too large and no project: told by its units, as before the cut.
        if (readCut)
            root = QJsonObject{{QLatin1String(UnitCountKey), double(units)}};
        return readCut ? int(fileTooManyUnits) : int(fileErrorData);
    };
    if (!stripped && !stripJsonLayout(bytes, maxContainers, minParsedBytes)) {
        SPL_WARN << "too many JSON objects and arrays for the size of " << fileName;
        // As for a file too large to read: a project of more units than the
        // program takes is told with their number, however it is written.
        if (project && !readCut && units > MaxProjectDevices) {
            root = QJsonObject{{QLatin1String(UnitCountKey), double(units)}};
            return fileTooManyUnits;
        }
        return notReadCut();
    }
    // A project's units are most of its parsed size: they stay text until
    // read, each then parsed on its own. A project cut to its units is
    // parsed whole, so that a damaged one is told by its units as before.
    if (project && unitTexts && !readCut)
        unitTexts->split(bytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    bytes = QByteArray();
    if (!document.isObject()) {
        if (unitTexts)
            unitTexts->clear();
        if (readCut)
            SPL_TRACE << "file too large and, cut to its units, not a JSON object: " << fileName;
        else
            SPL_WARN << "not a JSON object: " << fileName << " " << error.errorString();
        return notReadCut();
    }
    root = document.object();
    if (unitsLeftOut)
        *unitsLeftOut = leftOut;
    return fileReadSuccess;
}

int FileManager::readFileSplp(const QString &fileName, QString &text)
{
    return readWholeFile(fileName, QStringLiteral("splproj"), MaxProjectFileSize, text);
}

int FileManager::checkReadFileCsv(const QString &fileName)
{
    if (!hasExtension(fileName, QStringLiteral("csv"))) {
        SPL_WARN << "wrong extension: " << fileName;
        return fileWrongExtension;
    }
    QFile file;
    if (!openRegularFile(file, fileName))
        return fileErrorOpen;
    if (file.size() > MaxOtherFileSize) {
        SPL_WARN << "file too large: " << fileName << " " << file.size();
        return fileErrorData;
    }
    const QByteArray bytes = readBounded(file, MaxOtherFileSize);
    file.close();
    if (bytes.isEmpty()) {
        SPL_WARN << "file is empty: " << fileName;
        return fileErrorEmpty;
    }
    if (bytes.size() > MaxOtherFileSize || holdsNulByte(bytes)) {
        SPL_WARN << "file too large or holds a NUL byte: " << fileName;
        return fileErrorData;
    }
    return fileReadSuccess;
}

QStringList FileManager::requiredKeys(int fileId)
{
    switch (fileId) {
    case idModelProfiles:
    case idModelProfilesMenu:
        return {QStringLiteral("model_profile")};
    case idDeviceListmenu:
        return {QStringLiteral("device_list_info")};
    case idTVChannelSetting:
        return {QStringLiteral("tv_channel_setting")};
    case idExclusions:
        return {QStringLiteral("exclusions")};
    case idInclusions:
        return {QStringLiteral("inclusions")};
    case idUserScan:
        return {QStringLiteral("user_scan")};
    case idWalkTest:
        return {QStringLiteral("walk_test_result")};
    case idProject:
        // "project_properties" is not demanded here; its reader rejects a
        // project without it.
        return {QStringLiteral("system_info"),       QStringLiteral("device_list_info"),
                QStringLiteral("channel_list_info"), QStringLiteral("tv_channel_setting"),
                QStringLiteral("exclusions"),        QStringLiteral("inclusions"),
                QStringLiteral("user_scan"),         QStringLiteral("frequency_plan"),
                QStringLiteral("monitor_window"),    QStringLiteral("app_setting")};
    default:
        return {};
    }
}

bool FileManager::checkCorrectImportFile(const QString &fileName, int fileId)
{
    SPL_TRACE << "fileId=" << fileId << " file=" << fileName;
    QString text;
    int result = fileWrongCase;
    if ((fileId >= idModelProfiles && fileId <= idWalkTest))
        result = readFileJson(fileName, text);
    else if (fileId == idGroupChannel)
        result = checkReadFileCsv(fileName);
    else if (fileId == idProject)
        result = readFileSplp(fileName, text);

    if (result != fileReadSuccess) {
        emit errorFromFileManager(fileId, result);
        return false;
    }
    if (fileId == idGroupChannel)
        return true;

    QByteArray utf8 = text.toUtf8();
    text.clear();
    if (!stripJsonLayout(utf8, fileId == idProject ? MaxProjectContainers : MaxOtherContainers,
                         fileId == idProject ? MaxProjectFileSize : MaxOtherFileSize)) {
        SPL_WARN << "too many JSON objects and arrays for the size of " << fileName;
        emit errorFromFileManager(fileId, fileErrorData);
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (!document.isObject()) {
        SPL_WARN << "not a JSON object: " << fileName << " " << error.errorString();
        emit errorFromFileManager(fileId, fileErrorData);
        return false;
    }
    const QJsonObject root = document.object();
    for (const QString &key : requiredKeys(fileId)) {
        if (!root.contains(key)) {
            SPL_WARN << "missing key " << key << ": " << fileName;
            emit errorFromFileManager(fileId, fileErrorData);
            return false;
        }
    }
    if (!hasListOfFile(root, fileId, fileName)) {
        emit errorFromFileManager(fileId, fileErrorData);
        return false;
    }
    return true;
}

bool FileManager::hasListOfFile(const QJsonObject &root, int fileId, const QString &fileName)
{
    // The list a single file exists for; a file without it (or with another
    // JSON type in its place) would import nothing while reporting success.
    const char *section = nullptr;
    const char *list = nullptr;
    switch (fileId) {
    case idModelProfiles:
    case idModelProfilesMenu:
        list = "model_profile";
        break;
    case idDeviceListmenu:
        section = "device_list_info";
        list = "device_list";
        break;
    case idTVChannelSetting:
        list = "tv_channel_setting";
        break;
    case idExclusions:
        section = "exclusions";
        list = "ex_band_list";
        break;
    case idInclusions:
        section = "inclusions";
        list = "in_band_list";
        break;
    case idWalkTest:
        section = "walk_test_result";
        list = "test_result_list";
        break;
    default:
        return true;
    }
    QJsonObject owner = root;
    if (section) {
        const QJsonValue value = root.value(QLatin1String(section));
        if (!value.isObject()) {
            SPL_WARN << "section is no object: " << section << ": " << fileName;
            return false;
        }
        owner = value.toObject();
    }
    if (!owner.value(QLatin1String(list)).isArray()) {
        SPL_WARN << "list missing or no array: " << list << ": " << fileName;
        return false;
    }
    return true;
}

bool FileManager::isValidFreq(double freqValue, const QString &strModelBand)
{
    return isFrequencyInModelBand(freqValue, strModelBand);
}

bool FileManager::isValidStep(double inputStep)
{
    return isValidFrequencyStep(inputStep);
}

bool FileManager::checkLengthOfString(const QString &text, int maxLength)
{
    return text.size() <= maxLength;
}

bool FileManager::writeWholeFile(const QString &fileName, const QByteArray &content)
{
    return writeWholeFile(fileName, content, nullptr, nullptr);
}

namespace {

std::mutex s_writeHoldLock;
std::condition_variable s_writeHoldEnded;
QDeadlineTimer s_writeHoldEnd; // past: no hold

std::atomic<bool> s_writesOnFullDisk{false};
const char FullDevice[] = "/dev/full";

} // namespace

bool FileManager::setWritesOnFullDisk(bool on)
{
    if (on) {
        const int fd = ::open(FullDevice, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    s_writesOnFullDisk = on;
    return true;
}

namespace {

// The open file fd from now on writes to the always-full device: every write
// fails with ENOSPC, as on a full disk.
void putOnFullDisk(int fd)
{
    const int full = ::open(FullDevice, O_WRONLY | O_CLOEXEC);
    if (full < 0 || fd < 0)
        return;
    ::dup3(full, fd, O_CLOEXEC);
    ::close(full);
}

} // namespace

void FileManager::holdProjectWrites(int timeoutMs)
{
    const std::lock_guard<std::mutex> locker(s_writeHoldLock);
    s_writeHoldEnd = QDeadlineTimer(timeoutMs);
}

void FileManager::releaseProjectWrites()
{
    const std::lock_guard<std::mutex> locker(s_writeHoldLock);
    s_writeHoldEnd = QDeadlineTimer();
    s_writeHoldEnded.notify_all();
}

void FileManager::waitWhileProjectWritesHeld()
{
    std::unique_lock<std::mutex> locker(s_writeHoldLock);
    while (!s_writeHoldEnd.hasExpired()) {
        if (s_writeHoldEnd.isForever())
            s_writeHoldEnded.wait(locker);
        else
            s_writeHoldEnded.wait_for(locker, std::chrono::nanoseconds(s_writeHoldEnd.remainingTimeNSecs()));
    }
}

int FileManager::writeFailureOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return writeFailedDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return writeFailedNoPermission;
    default:
        return writeFailedOther;
    }
}

namespace {

// The system error number behind a file's error text, for the texts that
// carry one: the numbers that tell the user something are tried; 0 for none.
int systemErrorOf(const QString &errorString)
{
    for (int code : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS}) {
        if (errorString.contains(qt_error_string(code)))
            return code;
    }
    return 0;
}

// systemError: errno of the failing call, 0 when none is known. Qt reports a
// short write (the disk filled up after part of the text) without an error
// and with the text "Unknown error": the system's number says why.
bool writeFailed(const QString &errorString, int systemError, int *failure, QString *systemText)
{
    const int known = systemErrorOf(errorString);
    const int cause = known != 0 ? known : systemError;
    if (failure)
        *failure = FileManager::writeFailureOf(cause);
    if (systemText) {
        const bool saysNothing = errorString.isEmpty() || errorString == QFile().errorString();
        *systemText = saysNothing && systemError != 0 ? qt_error_string(systemError) : errorString;
    }
    return false;
}

} // namespace

namespace {

// Whether fileName may be replaced by a plain file: nothing is there yet, or
// it is a plain file, or its links end in one (or in nothing yet: the file is
// made there). A device, a pipe, a socket or a folder is never replaced, nor
// is a name whose links go round in circles.
bool leadsToPlainFile(const QString &fileName)
{
    struct stat status;
    const QByteArray name = QFile::encodeName(fileName);
    if (::stat(name.constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    return errno == ENOENT || errno == ENOTDIR;
}

} // namespace

bool FileManager::writeWholeFile(const QString &fileName, const QByteArray &content, int *failure,
                                 QString *systemText)
{
    return writeWholeFile(
        fileName, [&content](const PieceWriter &put) { return put(content); }, failure, systemText);
}

bool FileManager::writeWholeFile(const QString &fileName,
                                 const std::function<bool(const PieceWriter &)> &text, int *failure,
                                 QString *systemText)
{
    // A NUL character would end the name the system sees: the file would be
    // written under another name than the one reported.
    if (fileName.isEmpty() || fileName.contains(QChar(0))) {
        SPL_WARN << "refused file name: it is empty or holds a NUL character";
        return writeFailed(QString(), 0, failure, systemText);
    }
    // The previous file stays in place until the new text is complete on disk.
    // Unbuffered: each write reaches the system at once, so that a failing one
    // is seen here. A buffered text is written out by commit(), which then
    // renames a cut-off file into place and reports success.
    // The new text is renamed over the name (or over the end of its links):
    // a device or a pipe there would be replaced by a plain file.
    if (!leadsToPlainFile(fileName)) {
        SPL_WARN << "not a plain file, not written: " << fileName;
        if (failure)
            *failure = writeFailedNotAFile;
        if (systemText)
            *systemText = QString();
        return false;
    }
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int systemError = errno;
        SPL_WARN << "cannot open for writing: " << fileName << " " << file.errorString();
        return writeFailed(file.errorString(), systemError, failure, systemText);
    }
    if (s_writesOnFullDisk)
        putOnFullDisk(file.handle());
    int systemError = 0;
    const auto put = [&file, &systemError](const QByteArray &piece) {
        errno = 0;
        if (file.write(piece) == piece.size())
            return true;
        systemError = errno;
        return false;
    };
    if (!text(put)) {
        const QString why = file.errorString();
        SPL_WARN << "write failed: " << fileName << " " << why << " (" << qt_error_string(systemError) << ")";
        file.cancelWriting();
        file.commit();
        return writeFailed(why, systemError, failure, systemText);
    }
    // Checked again just before the rename: the name may have been changed
    // while the text was written.
    if (!leadsToPlainFile(fileName)) {
        SPL_WARN << "not a plain file, not written: " << fileName;
        file.cancelWriting();
        file.commit();
        if (failure)
            *failure = writeFailedNotAFile;
        if (systemText)
            *systemText = QString();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        const int systemError = errno;
        SPL_WARN << "commit failed: " << fileName << " " << file.errorString();
        return writeFailed(file.errorString(), systemError, failure, systemText);
    }
    return true;
}

bool FileManager::writeFileJson(const QString &fileName, const QByteArray &content)
{
    SPL_TRACE << "file=" << fileName;
    return writeWholeFile(fileName, content);
}

bool FileManager::writeFileFromQObject(const QString &fileName, const QByteArray &content)
{
    SPL_TRACE << "file=" << fileName;
    return writeWholeFile(fileName, content);
}
