#include "printermanager.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

#include "common/trace.h"

namespace {
constexpr int WalkTestSideMargin = 20;
constexpr int WalkTestTop = 40;

void setUpPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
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
    const int pages = qMin(m_numberOfPage, m_imageList.size());
    SPL_TRACE << "PrinterManager::printPdf pages " << m_numberOfPage << " images " << m_imageList.size();
    QPrinter printer(QPrinter::ScreenResolution);
    setUpPdf(printer, m_outputPath);
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        const QRect pageRect = printer.pageRect(QPrinter::DevicePixel).toRect();
        const int width = pageRect.width();
        const int height = pageRect.height();
        bool firstSheet = true;
        for (int i = 0; i < pages && ok; ++i) {
            if (!firstSheet)
                ok = printer.newPage();
            firstSheet = false;
            const QImage image = toImage(m_imageList.at(i));
            SPL_TRACE << "PrinterManager::printPdf page " << i + 1 << " image " << image.width() << "x"
                      << image.height();
            if (image.isNull() || image.width() <= 0 || image.height() <= 0 || width <= 0 || height <= 0)
                continue; // a blank page
            // The image fills the page width; what does not fit below the
            // page goes on to further pages.
            const qreal scale = qreal(width) / image.width();
            const int scaledHeight = qMax(1, qRound(image.height() * scale));
            for (int top = 0; top < scaledHeight && ok; top += height) {
                if (top > 0)
                    ok = printer.newPage();
                painter.drawImage(QRect(0, -top, width, scaledHeight), image);
            }
        }
        ok = painter.end() && ok;
    } else {
        SPL_TRACE << "PrinterManager::printPdf: the file could not be written";
    }
    removePngNamesake();
    emit printFinish(ok);
}

void PrinterManager::printPdfWalkTest()
{
    QPrinter printer(QPrinter::PrinterResolution);
    setUpPdf(printer, m_outputPath);
    const QImage image = toImage(m_image);
    const int width = printer.pageRect(QPrinter::DevicePixel).toRect().width();
    QPainter painter;
    bool ok = painter.begin(&printer);
    if (ok) {
        QTransform transform = painter.transform();
        if (image.width() > 0 && width < image.width()) {
            const qreal scale = qreal(width - WalkTestSideMargin) / image.width();
            transform.scale(scale, scale);
            transform.translate(2.0 * (width - image.width() * scale) / 3.0, 0);
        } else if (image.width() > 0) {
            transform.translate((width - image.width()) / 2.0, 0);
        }
        painter.setTransform(transform, false);
        if (!image.isNull())
            painter.drawImage(QRect(0, WalkTestTop, image.width(), image.height()), image);
        ok = painter.end();
    } else {
        SPL_TRACE << "PrinterManager::printPdfWalkTest: the file could not be written";
    }
    removePngNamesake();
    emit printFinish(ok);
}
