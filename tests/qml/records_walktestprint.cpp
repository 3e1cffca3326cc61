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
