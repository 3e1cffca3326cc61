#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QImage;
class QPainter;

// One PDF report job. The controller fills it on the main thread, moves it to
// a thread of its own and starts printPdf (the page images of the channel-list
// report) or printPdfWalkTest (the one image of the walk-test report). The
// job answers once, with printFinish.
class PrinterManager : public QObject
{
    Q_OBJECT

public:
    explicit PrinterManager(QObject *parent = nullptr);

    void setImage(const QVariant &image) { m_image = image; }
    void setImageList(const QList<QVariant> &images, int numberOfPage);
    void setOutputPath(const QString &path) { m_outputPath = path; }

    // An image from a variant: a null image when it holds none.
    static QImage toImage(const QVariant &value);
    // The temporary page image that may lie beside the output: the output
    // path with its ".pdf" suffix (any case) replaced by ".png"; empty when
    // the output does not end in ".pdf".
    static QString pngNamesake(const QString &outputPath);

signals:
    void printFinish(bool bResult);

public slots:
    void printPdf();
    void printPdfWalkTest();

private:
    void removePngNamesake() const;

    QVariant m_image;
    QString m_outputPath;
    QList<QVariant> m_imageList;
    int m_numberOfPage = 0;
};
