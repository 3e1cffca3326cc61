// Looks into what the Walk Test window's print hands the controller: a
// singleton "WalkTestPrintProbe" in "Spectrall.Test" 1.0 that reads the size
// and pixels of an image passed as a variant (a grab result's image), and
// tells whether a file lies in the working directory.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace {

class WalkTestPrintProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Width and height of the image; 0 x 0 when the variant holds none.
    Q_INVOKABLE QSize imageSize(const QVariant &image) const
    {
        return image.canConvert<QImage>() ? image.value<QImage>().size() : QSize();
    }

    // "#rrggbb" of one pixel; "" outside the image or without one.
    Q_INVOKABLE QString pixel(const QVariant &image, int x, int y) const
    {
        if (!image.canConvert<QImage>())
            return QString();
        const QImage picture = image.value<QImage>();
        if (!picture.valid(x, y))
            return QString();
        return QColor(picture.pixel(x, y)).name();
    }

    // How many pixels of a row have the colour, from x0 to x1 (exclusive).
    Q_INVOKABLE int countInRow(const QVariant &image, int y, int x0, int x1, const QString &colour) const
    {
        if (!image.canConvert<QImage>())
            return 0;
        const QImage picture = image.value<QImage>();
        const QRgb wanted = QColor(colour).rgb();
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            if (picture.valid(x, y) && (picture.pixel(x, y) | 0xff000000u) == wanted)
                ++n;
        }
        return n;
    }

    // Bands of consecutive pixel rows that hold, between x0 and x1
    // (exclusive), an opaque pixel darker than light grey: on a white sheet,
    // one band per line of text drawn there. Each band as [first, last].
    Q_INVOKABLE QVariantList inkBands(const QVariant &image, int x0, int x1) const
    {
        QVariantList bands;
        if (!image.canConvert<QImage>())
            return bands;
        const QImage picture = image.value<QImage>().convertToFormat(QImage::Format_ARGB32);
        int first = -1;
        for (int y = 0; y <= picture.height(); ++y) {
            bool inked = false;
            if (y < picture.height()) {
                const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = qMax(0, x0); x < qMin(x1, picture.width()) && !inked; ++x)
                    inked = qAlpha(line[x]) > 128 && qGray(line[x]) < 160;
            }
            if (inked && first < 0) {
                first = y;
            } else if (!inked && first >= 0) {
                bands.append(QVariant(QVariantList{first, y - 1}));
                first = -1;
            }
        }
        return bands;
    }

    Q_INVOKABLE bool workingFileExists(const QString &name) const
    {
        return QFileInfo::exists(QDir::current().filePath(name));
    }
};

void registerWalkTestPrintProbe()
{
    qmlRegisterSingletonType<WalkTestPrintProbe>(
        "Spectrall.Test", 1, 0, "WalkTestPrintProbe",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new WalkTestPrintProbe; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerWalkTestPrintProbe)

#include "records_walktestprint.moc"
