/*
 * Accepts a URL only when it names a readable local file whose suffix marks a PNG or JPEG.
 */
#include "appcontroller.h"

#include <QFileInfo>
#include <QUrl>

bool AppController::isLocalPictureFile(QString url) const
{
    const QUrl parsed(url, QUrl::StrictMode);
    // A bare path has no file scheme, so it is refused here.
    if (!parsed.isValid() || !parsed.isLocalFile())
        return false;
    const QFileInfo info(parsed.toLocalFile());
    if (!info.isFile() || !info.isReadable())
        return false;
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("jpeg");
}
