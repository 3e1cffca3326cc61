/*
 * Writes one PDF report per job, either from a list of page images or from a single image. Both
 * print slots check the output path before a painter opens it, set the printer up through the same
 * helper, scale against the device page rectangle and finish the document. The output path and
 * images must be set before a slot runs, because the slots read them from the members. Each way
 * out of a slot first removes the PNG beside the output and then emits the result, so a receiver
 * finds that picture gone already.
 */
#include "printermanager.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

#include "common/datafileguard.h"
#include "common/tracewarning.h"

#include <limits>

namespace {
constexpr int WalkTestSideMargin = 20;
constexpr int WalkTestTop = 40;

// Whether a report may be written at path: nothing is there yet, or a
// plain file (links followed). A device or a pipe there would take the
// report (or stop the writer in open(2)) and be reported as written.
bool reportTargetIsPlain(const QString &path)
{
    // Every state except NotAFile passes, so a missing target is accepted just like an existing
    // plain file.
    if (DataFileGuard::check(path, std::numeric_limits<qint64>::max()) != DataFileGuard::State::NotAFile)
        return true;
    SPL_WARN << "not a plain file, no report written: " << path;
    return false;
}

void setUpPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Full page together with zero margins lets the page rectangle cover the whole sheet; the
    // scaling in both print slots counts on that.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setOutputFileName(path);
}
} // namespace

PrinterManager::PrinterManager(QObject *parent)
    : QObject(parent)
{}

void PrinterManager::setImageList(const QList<QVariant> &images, int numberOfPage)
{
    m_imageList = images;
    m_numberOfPage = numberOfPage;
}

QImage PrinterManager::toImage(const QVariant &value)
{
    if (value.canConvert<QImage>())
        return value.value<QImage>();
    return QImage();
}

// The suffix is cut by length, so its case does not matter: "a/List.PDF" loses four characters and
// becomes "a/List.png". An empty result tells removePngNamesake to delete nothing.
QString PrinterManager::pngNamesake(const QString &outputPath)
{
    static const QString pdf = QStringLiteral(".pdf");
    if (!outputPath.endsWith(pdf, Qt::CaseInsensitive))
        return QString();
    return outputPath.left(outputPath.size() - pdf.size()) + QStringLiteral(".png");
}

void PrinterManager::removePngNamesake() const
{
    const QString png = pngNamesake(m_outputPath);
    if (!png.isEmpty() && QFile::exists(png))
        QFile::remove(png);
}

void PrinterManager::printPdf()
{
    const int pages = m_numberOfPage;
    SPL_TRACE << "PrinterManager::printPdf pages " << m_numberOfPage << " images " << m_imageList.size();
    // A report is written only when every page holds its rendered image;
    // otherwise nothing is written (an older file of the name stays).
    bool complete = pages > 0 && m_imageList.size() >= pages;
    if (!complete)
        SPL_WARN << "no report written: " << pages << " pages, " << m_imageList.size() << " images";
    // All pages are checked before the printer is opened, and the search stops at the first bad
    // one. This also guarantees the non-zero sizes that the scale below divides by. Images beyond
    // the page count are ignored.
    for (int i = 0; i < pages && complete; ++i) {
        const QImage image = toImage(m_imageList.at(i));
        if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
            SPL_WARN << "no report written: page " << i + 1 << " has no image";
            complete = false;
        }
    }
    if (!complete || !reportTargetIsPlain(m_outputPath)) {
        removePngNamesake();
        emit printFinish(false);
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPdf(printer, m_outputPath);
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        const QRect pageRect = printer.pageRect(QPrinter::DevicePixel).toRect();
        const int width = pageRect.width();
        const int height = pageRect.height();
        // begin() has already opened the first page, so newPage() is called only from the second
        // image on; calling it earlier would leave a blank sheet in front.
        bool firstSheet = true;
        for (int i = 0; i < pages && ok; ++i) {
            if (!firstSheet)
                ok = printer.newPage();
            firstSheet = false;
            const QImage image = toImage(m_imageList.at(i));
            SPL_TRACE << "PrinterManager::printPdf page " << i + 1 << " image " << image.width() << "x"
                      << image.height();
            if (width <= 0 || height <= 0)
                continue;
            // One sheet per page image: it fills the page width, or the page
            // height when it is relatively taller than the sheet.
            const qreal scale = qMin(qreal(width) / image.width(), qreal(height) / image.height());
            // An extremely flat or narrow image could round to zero here, so at least one pixel is
            // kept.
            const int drawnWidth = qMax(1, qRound(image.width() * scale));
            const int drawnHeight = qMax(1, qRound(image.height() * scale));
            painter.drawImage(QRect((width - drawnWidth) / 2, 0, drawnWidth, drawnHeight), image);
        }
        // end() stands on the left of the && so that it runs even after a failed newPage(); the
        // document has to be closed either way.
        ok = painter.end() && ok;
    } else {
        SPL_WARN << "the PDF file could not be written: " << m_outputPath;
    }
    removePngNamesake();
    emit printFinish(ok);
}

void PrinterManager::printPdfWalkTest()
{
    if (!reportTargetIsPlain(m_outputPath)) {
        removePngNamesake();
        emit printFinish(false);
        return;
    }
    QPrinter printer(QPrinter::PrinterResolution);
    setUpPdf(printer, m_outputPath);
    const QImage image = toImage(m_image);
    const int width = printer.pageRect(QPrinter::DevicePixel).toRect().width();
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        QTransform transform = painter.transform();
        // Only an image wider than the page is shrunk. With a page of 1000 and an image of 1960
        // the scale is 980 / 1960 = 0.5. The shift is 2 * 20 / 3 = 13.3 in image units, because it
        // comes after the scaling, and so about 6.7 device pixels. The top offset is scaled in the
        // same way.
        if (image.width() > 0 && width < image.width()) {
            const qreal scale = qreal(width - WalkTestSideMargin) / image.width();
            transform.scale(scale, scale);
            transform.translate(2.0 * (width - image.width() * scale) / 3.0, 0);
        } else if (image.width() > 0) {
            transform.translate((width - image.width()) / 2.0, 0);
        }
        // The transform started as a copy of the painter's own, so it replaces that one; combining
        // them would apply the original twice.
        painter.setTransform(transform, false);
        if (!image.isNull())
            painter.drawImage(QRect(0, WalkTestTop, image.width(), image.height()), image);
        ok = painter.end();
    } else {
        SPL_WARN << "the walk-test PDF file could not be written: " << m_outputPath;
    }
    removePngNamesake();
    emit printFinish(ok);
}
