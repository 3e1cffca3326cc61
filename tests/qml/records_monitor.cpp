// Real monitor records (pages, groups, tiles, tags) for the Quick Tests of the
// Monitor tab and its page view, made by the singleton MonitorTabRecords of
// "Spectrall.Test" 1.0. Every record it makes belongs to it until clear().

#include "grouplist.h"
#include "monitorchannel.h"
#include "pagelist.h"
#include "tag.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace {

class MonitorTabRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A tile with the given properties; deviceNwID and antSelected, read-only
    // to QML, are set through their setters. The pending live values are
    // announced at once.
    Q_INVOKABLE QObject *tile(const QVariantMap &props)
    {
        auto *t = new MonitorChannel(holder());
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            if (it.key() == QLatin1String("deviceNwID"))
                t->setDeviceNwID(it.value().toInt());
            else if (it.key() == QLatin1String("antSelected"))
                t->setAntSelected(it.value().toInt());
            else
                t->setProperty(it.key().toUtf8().constData(), it.value());
        }
        t->emitPendingChange();
        return t;
    }

    // A group holding the given tiles (taken over), with the given properties.
    Q_INVOKABLE QObject *group(const QVariantMap &props, const QVariantList &tiles)
    {
        auto *g = new GroupList(holder());
        for (const QVariant &v : tiles) {
            if (auto *t = qobject_cast<MonitorChannel *>(v.value<QObject *>()))
                g->addChannel(t);
        }
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            g->setProperty(it.key().toUtf8().constData(), it.value());
        return g;
    }

    Q_INVOKABLE QObject *page(int id, const QString &name, bool checked)
    {
        auto *p = new PageList(holder());
        p->setId(id);
        p->setPageName(name);
        p->setChecked(checked);
        return p;
    }

    Q_INVOKABLE QObject *tag(int id, const QString &name, const QString &color)
    {
        auto *t = new Tag(id, name, color, false);
        t->setParent(holder());
        return t;
    }

    // What the monitor timer does every 100 ms.
    Q_INVOKABLE void emitPendingChange(QObject *tileObject)
    {
        if (auto *t = qobject_cast<MonitorChannel *>(tileObject))
            t->emitPendingChange();
    }

    // Plain stores of a group that signal nothing, as the layout makes them.
    Q_INVOKABLE void setGrid(QObject *groupObject, int numCol, int numRow)
    {
        if (auto *g = qobject_cast<GroupList *>(groupObject)) {
            g->setNumCol(numCol);
            g->setNumRow(numRow);
        }
    }

    // A picture of w x h pixels in one colour, saved as a PNG file in a
    // temporary folder that lives as long as this object; its file URL.
    Q_INVOKABLE QString writePicture(int w, int h, const QString &color, const QString &name)
    {
        if (!m_dir.isValid())
            return QString();
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(QColor(color));
        // A diagonal line, so that tiling shows.
        for (int i = 0; i < qMin(w, h); ++i)
            image.setPixelColor(i, i, Qt::white);
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG"))
            return QString();
        return QUrl::fromLocalFile(path).toString();
    }

    // Drops every record made so far (deferred, after the documents let go).
    Q_INVOKABLE void clear()
    {
        if (m_holder)
            m_holder->deleteLater();
        m_holder = nullptr;
    }

private:
    QObject *holder()
    {
        if (!m_holder)
            m_holder = new QObject(this);
        return m_holder;
    }

    QPointer<QObject> m_holder;
    QTemporaryDir m_dir;
};

void registerMonitorTabRecords()
{
    qmlRegisterSingletonType<MonitorTabRecords>(
        "Spectrall.Test", 1, 0, "MonitorTabRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new MonitorTabRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerMonitorTabRecords)

#include "records_monitor.moc"
