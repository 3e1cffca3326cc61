// Real preference, project-properties and page records for the Project
// Properties dialog tests: the singleton ProjPropsRecords in "Spectrall.Test"
// 1.0 makes them and copies one into another the way the controller fills its
// edit copy and its running copy.
#include "model/pagelist.h"
#include "storage/preferenceinfor.h"
#include "storage/projectproperties.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QObject>
#include <QQmlEngine>

namespace {

class ProjPropsRecords : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QObject *preference() { return new PreferenceInfor(this); }
    Q_INVOKABLE QObject *project() { return new ProjectProperties(this); }
    Q_INVOKABLE QObject *page(int id, const QString &name)
    {
        auto *page = new PageList(this);
        page->setId(id);
        page->setPageName(name);
        return page;
    }

    // The whole record, the stored password included.
    Q_INVOKABLE void copyPreference(QObject *from, QObject *to) const
    {
        auto *source = qobject_cast<PreferenceInfor *>(from);
        auto *target = qobject_cast<PreferenceInfor *>(to);
        if (source && target)
            target->copyFrom(source);
    }

    Q_INVOKABLE void copyProject(QObject *from, QObject *to) const
    {
        if (!from || !to)
            return;
        const QMetaObject *meta = from->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const char *name = meta->property(i).name();
            to->setProperty(name, from->property(name));
        }
    }

    Q_INVOKABLE void clear()
    {
        const QList<QObject *> owned = children();
        for (QObject *child : owned)
            delete child;
    }
};

void registerProjPropsRecords()
{
    qmlRegisterSingletonType<ProjPropsRecords>(
        "Spectrall.Test", 1, 0, "ProjPropsRecords",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ProjPropsRecords; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProjPropsRecords)

#include "records_projectproperties.moc"
