/*
 * Measures opening and saving project files of several sizes from outside the program, through its
 * menus and the screen. For each size one project is written, and each repeat copies it into a new
 * home folder, starts a new program there, opens the copy, saves it and then times a plain read of
 * it in a helper process. Times, freezes and memory go to record under a tag with the unit count.
 * The steps build on each other: the idle and file dialog memory must be read before the open, and
 * the peak is reset between open and save.
 */
#include "benchfigures.h"
#include "benchprocesses.h"
#include "benchprogram.h"
#include "benchsettings.h"
#include "screenfinders.h"
#include "sections.h"
#include "windowlayout.h"
#include "xscreen.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace outsidebench {

namespace {

// How long the freeze probe of an open goes on after the rows show.
constexpr int kOpenSettleMs = 3000;

// The read of path on one core of the program's, as its file worker reads a
// project, and that read with the parse of the units that the open's
// reading does: project_files --read, the middle of its three rounds.
void recordReadOnOneCore(const QString &tag, const QString &path, double fileMb)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments{QStringLiteral("--read"), path};
    // Only the first core of the list is used: "4-7,12" is cut at the comma to "4-7" and at the
    // dash to "4".
    if (g_cores.isEmpty())
        child.start(g_projectFiles, arguments);
    else
        child.start(QStringLiteral("taskset"),
                    QStringList{QStringLiteral("-c"),
                                g_cores.section(QLatin1Char(','), 0, 0).section(QLatin1Char('-'), 0, 0),
                                g_projectFiles} +
                        arguments);
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "project_files --read did not end well\n");
        return;
    }
    QList<double> reads;
    QList<double> units;
    // Each line has its label in the first 34 columns and the milliseconds as the first word after
    // them; lines with other labels are passed over.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QString text = QString::fromUtf8(line);
        const double ms = text.mid(34).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble();
        if (text.startsWith(QLatin1String("read on the worker")))
            reads << ms;
        else if (text.startsWith(QLatin1String("units parsed as read")))
            units << ms;
    }
    if (reads.isEmpty())
        return;
    // The time of the file at 500 MB/s.
    const double goalMs = fileMb / 500.0 * 1000.0;
    const double readMs = median(reads);
    const QString read = tag + QStringLiteral("read on one core (the file worker's)");
    record(read, readMs, "ms");
    // A file of 25 MB, for example, has a goal of 25 / 500 * 1000 = 50 ms.
    setGoal(read, goalMs, QStringLiteral("500 MB/s"));
    // The two lists are paired by round, so they are added only when they are equally long. The
    // median is taken of the sums, which need not equal the sum of the two medians.
    if (units.size() == reads.size()) {
        QList<double> both;
        for (int i = 0; i < reads.size(); ++i)
            both << reads.at(i) + units.at(i);
        const QString whole = tag + QStringLiteral("read and units parsed on one core");
        record(whole, median(both), "ms");
        setGoal(whole, goalMs, QStringLiteral("500 MB/s"));
    }
}

} // namespace

// Returns 0 when all sizes and repeats went through. The first step that fails returns 1 at once,
// and the remaining repeats and sizes are not run.
int fileRuns(XScreen &screen, const QString &display, const QList<int> &sizes, int repeat)
{
    QTemporaryDir folder;
    for (int size : sizes) {
        // Written once per size and only copied from afterwards, so that a save in one repeat does
        // not change what the next one opens.
        const QString source = folder.filePath(QStringLiteral("units%1.splproj").arg(size));
        // Four-channel units: a quarter of them chargers, as scale_bench writes them.
        if (!writeProject(source, size, std::max(1, size / 4), false)) {
            std::fprintf(
                stderr, "the project of %d units could not be written (scale_bench --write-project)\n", size);
            return 1;
        }
        for (int r = 0; r < repeat; ++r) {
            QTemporaryDir home;
            home.setAutoRemove(!qEnvironmentVariableIsSet("OUTSIDE_BENCH_DEBUG"));
            if (!home.autoRemove())
                std::printf("  program folder %s\n", qPrintable(home.path()));
            QDir().mkpath(home.filePath(QStringLiteral("data")));
            const QString path = home.filePath(QStringLiteral("units%1.splproj").arg(size));
            QFile::copy(source, path);
            // Declared after home, so it is destroyed before it: the folder is still there while
            // the program is being ended.
            Program program(screen, display, home.path(), {});
            if (program.waitUsable() < 0) {
                std::fprintf(stderr,
                             "%d units: the program showed no usable main window; see %s/program.log\n", size,
                             qPrintable(home.path()));
                return 1;
            }
            sleepMs(1000);
            const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
            // The base for the "above idle" figures below; it has to be read before the first
            // click, since the menu and the file dialog add memory of their own.
            const double idleMb = processFigures(program.pid()).rssMb;
            // File > Open Project, the path typed into the file dialog.
            screen.click(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
            sleepMs(500);
            screen.click(program.onScreen(kFileOpen).x(), program.onScreen(kFileOpen).y());
            if (until(
                    [&] {
                        return !program.dialog(QStringLiteral("Please choose a file to import")).isEmpty();
                    },
                    20000) < 0) {
                std::fprintf(stderr, "no open dialog\n");
                return 1;
            }
            sleepMs(500);
            screen.type(path);
            sleepMs(200);
            // What the menu and the file dialog alone added (the open's
            // peak below counts them too: any open by File > Open has them).
            const double dialogMb = processFigures(program.pid()).rssMb;
            record(QStringLiteral("%1 units: RSS with the file dialog up, above idle").arg(size),
                   dialogMb - idleMb, "MB");
            // This clock starts before the key press and gives the open time; probing, started
            // after it, gives the times that are compared within the probe.
            QElapsedTimer clock;
            clock.start();
            qint64 openMs = -1;
            screen.key(QStringLiteral("Return"));
            // What the open sets off does not end with the first rows: the
            // probe goes on until the window has settled, kOpenSettleMs on.
            QElapsedTimer probing;
            probing.start();
            qint64 rowsAt = -1;
            QList<QPair<qint64, qint64>> answers;
            // The condition keeps the probe going while it returns true, and also notes the moment
            // the rows first show. With rows at 1200 ms the probe goes on until 4200 ms. The time
            // limit is longer by the same settling time, so rows that show just before 120 s still
            // get theirs.
            const qint64 freeze = longestUnanswered(
                screen, program,
                [&] {
                    if (rowsAt < 0 && program.rowsShown()) {
                        rowsAt = probing.elapsed();
                        openMs = clock.elapsed();
                    }
                    return rowsAt < 0 || probing.elapsed() - rowsAt < kOpenSettleMs;
                },
                120000 + kOpenSettleMs, &answers);
            if (rowsAt < 0) {
                std::fprintf(stderr, "no rows shown after the open\n");
                return 1;
            }
            // Stays 0 when no answer came later than the rows.
            qint64 afterRows = 0;
            for (const auto &answer : answers) {
                if (answer.first > rowsAt)
                    afterRows = std::max(afterRows, answer.second);
            }
            const QString tag = QStringLiteral("%1 units: ").arg(size);
            record(tag + QStringLiteral("open until rows show"), openMs, "ms");
            record(tag + QStringLiteral("open longest freeze"), freeze, "ms");
            record(tag + QStringLiteral("open longest freeze after rows show"), afterRows, "ms");
            sleepMs(2000);
            const ProcessFigures opened = processFigures(program.pid());
            record(tag + QStringLiteral("RSS after open"), opened.rssMb, "MB");
            // With 200 MB idle, a peak of 260 MB and a file of 20 MB this gives (260 - 200) / 20 =
            // 3 x, which lets files of different sizes be compared.
            record(tag + QStringLiteral("open's peak above idle, per file size"),
                   (opened.peakMb - idleMb) / fileMb, "x");
            record(tag + QStringLiteral("open's peak above the file dialog, per file size"),
                   (opened.peakMb - dialogMb) / fileMb, "x");
            // The save's own peak from here on.
            QFile clearRefs(QStringLiteral("/proc/%1/clear_refs").arg(program.pid()));
            // On Linux, writing 5 here sets the process's peak resident size back to its current
            // size; otherwise a higher peak from the open would hide that of the save.
            if (clearRefs.open(QIODevice::WriteOnly))
                clearRefs.write("5");
            clearRefs.close();

            // File > Save: until the file on disk is rewritten whole.
            const QDateTime written = QFileInfo(path).lastModified();
            // Taken before the save is clicked, together with the modification time, as the state
            // that saved compares against.
            const qint64 inode = [&] {
                struct stat s
                {};
                return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? qint64(s.st_ino) : -1;
            }();
            // Holds once the file has changed and looks complete. A new inode (the file replaced
            // by another) or a new modification time (written in place) counts as changed. The
            // last two bytes, trimmed, must then end in a closing brace, so both "}}" and "}" with
            // a newline pass. A path that is absent for a moment, or a file under two bytes,
            // counts as not saved yet.
            auto saved = [&] {
                struct stat s
                {};
                if (::stat(QFile::encodeName(path).constData(), &s) != 0)
                    return false;
                if (qint64(s.st_ino) == inode && QFileInfo(path).lastModified() == written)
                    return false;
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly) || file.size() < 2)
                    return false;
                file.seek(file.size() - 2);
                return file.read(2).trimmed().endsWith('}');
            };
            screen.click(program.onScreen(kFileMenu).x(), program.onScreen(kFileMenu).y());
            sleepMs(500);
            // Restarted only after the menu has had its time to open, so that the pause is not
            // counted as part of the save.
            clock.restart();
            screen.click(program.onScreen(kFileSave).x(), program.onScreen(kFileSave).y());
            const qint64 saveFreeze = longestUnanswered(
                screen, program, [&] { return !saved(); }, 120000);
            until(saved, 120000);
            record(tag + QStringLiteral("save until written"), clock.elapsed(), "ms");
            record(tag + QStringLiteral("save longest freeze"), saveFreeze, "ms");
            const double peakMb = processFigures(program.pid()).peakMb;
            record(tag + QStringLiteral("RSS peak of the save"), peakMb, "MB");
            // The open's and the save's peak over the program's size before the
            // open, in sizes of the file; and the memory given back after the save.
            record(tag + QStringLiteral("save's peak above idle, per file size"), (peakMb - idleMb) / fileMb,
                   "x");
            // Gives the program time to hand memory back. The ratio is 1 when it is as large as
            // after the open: 330 MB now against 300 MB then is 1.1 x.
            sleepMs(3000);
            record(tag + QStringLiteral("RSS after save, over after open"),
                   processFigures(program.pid()).rssMb / opened.rssMb, "x");
            recordReadOnOneCore(tag, path, fileMb);
        }
    }
    return 0;
}

} // namespace outsidebench
