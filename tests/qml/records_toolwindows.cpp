// Real device, channel, tag and multipoint records for the Quick Tests of the
// Import Channel window, made by the singleton ToolWindowsRecords of
// "Spectrall.Test" 1.0. Every record it makes belongs to it until clear().

#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/multipointdata.h"
#include "model/tag.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace {

class ToolWindowsRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A channel with the given properties; "ports" gives a charger slot
    // that many ports.
    Q_INVOKABLE QObject *channel(const QVariantMap &props)
    {
        auto *c = new Channel(holder());
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            if (it.key() == QLatin1String("ports")) {
                for (int i = 0; i < it.value().toInt(); ++i) {
                    auto *port = new ChargerPortData(c);
                    port->setPortNumber(i + 1);
                    c->addChargerPort(port);
                }
            } else {
                c->setProperty(it.key().toUtf8().constData(), it.value());
            }
        }
        return c;
    }

    // A device with the given properties holding the given channels.
    Q_INVOKABLE QObject *device(const QVariantMap &props, const QVariantList &channels)
    {
        auto *d = new Device(holder());
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            d->setProperty(it.key().toUtf8().constData(), it.value());
        for (const QVariant &v : channels) {
            if (auto *c = qobject_cast<Channel *>(v.value<QObject *>()))
                d->addChannel(c);
        }
        return d;
    }

    Q_INVOKABLE QObject *tag(int id, const QString &name, const QString &color)
    {
        auto *t = new Tag(id, name, color, false);
        t->setParent(holder());
        return t;
    }

    Q_INVOKABLE QObject *multiPoint(int code, const QString &name, const QString &color)
    {
        auto *m = new MultiPointData(holder());
        m->setMPCode(code);
        m->setName(name);
        m->setColor(color);
        return m;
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
};

void registerToolWindowsRecords()
{
    qmlRegisterSingletonType<ToolWindowsRecords>(
        "Spectrall.Test", 1, 0, "ToolWindowsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ToolWindowsRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerToolWindowsRecords)

#include "records_toolwindows.moc"
