// Looks into what a journey's PDF holds: a singleton "JourneyPdf" in
// "Spectrall.Journey" 1.0 that renders the pages of a PDF file into images
// with pdftoppm (poppler-utils) and measures where the pages hold ink.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <vector>

namespace {

// Opaque and darker than light grey: something drawn on a white sheet.
bool inked(QRgb pixel)
{
    return qAlpha(pixel) > 128 && qGray(pixel) < 160;
}

class JourneyPdf : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Renders every page at the resolution (dots per inch) into PNG files of
    // a folder of its own; their paths in page order, none when the file
    // cannot be rendered.
    Q_INVOKABLE QStringList render(const QString &pdfPath, int dpi)
    {
        return runIntoFolder(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdfPath},
                             QStringLiteral("page"));
    }

    // The page images a PDF embeds, as the program drew them (pdfimages), in
    // page order; none when the file cannot be read.
    Q_INVOKABLE QStringList images(const QString &pdfPath)
    {
        return runIntoFolder(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdfPath},
                             QStringLiteral("image"));
    }

    // The glyphs of one line of text inside the box (pixels, edges included):
    // runs of columns with ink, left to right. Each as {left, right, top,
    // bottom, shape}: its ink box and its shape, the share of ink in each
    // cell of a 5 x 7 grid over that box, row by row.
    Q_INVOKABLE QVariantList glyphs(const QString &path, int left, int right, int top, int bottom) const
    {
        QVariantList found;
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return found;
        left = qBound(0, left, image.width() - 1);
        right = qBound(0, right, image.width() - 1);
        top = qBound(0, top, image.height() - 1);
        bottom = qBound(0, bottom, image.height() - 1);
        auto ink = [&image](int x, int y) {
            return inked(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]);
        };
        auto columnInked = [&](int x) {
            for (int y = top; y <= bottom; ++y) {
                if (ink(x, y))
                    return true;
            }
            return false;
        };
        int x = left;
        while (x <= right) {
            if (!columnInked(x)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x <= right && columnInked(x))
                ++x;
            const int last = x - 1;
            int gTop = bottom;
            int gBottom = top;
            for (int gx = first; gx <= last; ++gx) {
                for (int y = top; y <= bottom; ++y) {
                    if (ink(gx, y)) {
                        gTop = qMin(gTop, y);
                        gBottom = qMax(gBottom, y);
                    }
                }
            }
            constexpr int columns = 5;
            constexpr int rows = 7;
            QVariantList shape;
            const int w = last - first + 1;
            const int h = gBottom - gTop + 1;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    const int x0 = first + c * w / columns;
                    const int x1 = qMax(x0 + 1, first + (c + 1) * w / columns);
                    const int y0 = gTop + r * h / rows;
                    const int y1 = qMax(y0 + 1, gTop + (r + 1) * h / rows);
                    int count = 0;
                    int all = 0;
                    for (int yy = y0; yy < y1 && yy <= gBottom; ++yy) {
                        for (int xx = x0; xx < x1 && xx <= last; ++xx) {
                            ++all;
                            count += ink(xx, yy) ? 1 : 0;
                        }
                    }
                    shape.append(all > 0 ? double(count) / all : 0.0);
                }
            }
            found.append(QVariantMap{{QStringLiteral("left"), first},
                                     {QStringLiteral("right"), last},
                                     {QStringLiteral("top"), gTop},
                                     {QStringLiteral("bottom"), gBottom},
                                     {QStringLiteral("shape"), shape}});
        }
        return found;
    }

    // Width and height of an image file; 0 x 0 when it cannot be read.
    Q_INVOKABLE QSize imageSize(const QString &path) const { return QImage(path).size(); }

    // The share of the image's pixels that hold ink (0 for a white page).
    Q_INVOKABLE double inkShare(const QString &path) const
    {
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return 0;
        qint64 count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                count += inked(line[x]) ? 1 : 0;
        }
        return double(count) / (qint64(image.width()) * image.height());
    }

    // The bands of consecutive pixel rows with ink between the fractions x0
    // and x1 of the image width, top to bottom, each as {top, bottom, left,
    // right} in pixels (left and right: the outermost ink of the band).
    Q_INVOKABLE QVariantList inkBands(const QString &path, double x0, double x1) const
    {
        QVariantList bands;
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return bands;
        const int from = qBound(0, int(x0 * image.width()), image.width());
        const int to = qBound(0, int(x1 * image.width()), image.width());
        int top = -1;
        int left = 0;
        int right = 0;
        for (int y = 0; y <= image.height(); ++y) {
            int first = -1;
            int last = -1;
            if (y < image.height()) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = from; x < to; ++x) {
                    if (inked(line[x])) {
                        if (first < 0)
                            first = x;
                        last = x;
                    }
                }
            }
            if (first >= 0) {
                if (top < 0) {
                    top = y;
                    left = first;
                    right = last;
                } else {
                    left = qMin(left, first);
                    right = qMax(right, last);
                }
            } else if (top >= 0) {
                bands.append(QVariantMap{{QStringLiteral("top"), top},
                                         {QStringLiteral("bottom"), y - 1},
                                         {QStringLiteral("left"), left},
                                         {QStringLiteral("right"), right}});
                top = -1;
            }
        }
        return bands;
    }

private:
    // Runs a poppler tool with its arguments and an output prefix in a folder
    // of its own; the PNG files it wrote, in name order, or none on failure.
    QStringList runIntoFolder(const QString &toolName, QStringList arguments, const QString &prefix)
    {
        const QString tool = QStandardPaths::findExecutable(toolName);
        if (tool.isEmpty() || !QFileInfo::exists(arguments.last()))
            return {};
        auto folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid())
            return {};
        arguments << folder->filePath(prefix);
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return {};
        const QFileInfoList files =
            QDir(folder->path()).entryInfoList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
        QStringList paths;
        for (const QFileInfo &file : files)
            paths << file.absoluteFilePath();
        m_folders.push_back(std::move(folder));
        return paths;
    }

    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

void registerJourneyPdf()
{
    qmlRegisterSingletonType<JourneyPdf>(
        "Spectrall.Journey", 1, 0, "JourneyPdf",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new JourneyPdf; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerJourneyPdf)

#include "journeypdf.moc"
