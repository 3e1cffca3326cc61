// Real records of the coordination for the Frequency Coordination tab's Quick
// Tests, and the point store of a chart series for the fake controller's
// updateUserScanChart. Registered as the singleton "CoordinationRecords" of
// "Spectrall.Test" 1.0.

#include "coordination/exclusion.h"
#include "coordination/frequencyitem.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/inclusion.h"
#include "coordination/userscan.h"
#include "model/channel.h"
#include "model/multipointdata.h"
#include "model/tag.h"

#include <QCoreApplication>
#include <QPointF>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QXYSeries>

namespace {

class CoordinationRecords : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Each factory takes the record's properties by name; the record lives
    // as long as the factory (the test run).
    // "tags" takes a list of Tag records (the channel keeps copies).
    Q_INVOKABLE QObject *channel(const QVariantMap &props)
    {
        auto *record = new Channel(this);
        QVariantMap rest = props;
        if (rest.contains(QStringLiteral("tags"))) {
            QList<Tag *> tags;
            const QVariantList list = rest.take(QStringLiteral("tags")).toList();
            for (const QVariant &v : list) {
                if (auto *tag = qobject_cast<Tag *>(v.value<QObject *>()))
                    tags.append(tag);
            }
            record->setTags(tags);
        }
        return fill(record, rest);
    }
    Q_INVOKABLE QObject *exclusion(const QVariantMap &props) { return fill(new Exclusion(this), props); }
    Q_INVOKABLE QObject *inclusion(const QVariantMap &props) { return fill(new Inclusion(this), props); }
    Q_INVOKABLE QObject *tvChannel(const QVariantMap &props)
    {
        return fill(new FrequencyTVChannel(this), props);
    }
    Q_INVOKABLE QObject *userScan(const QVariantMap &props) { return fill(new UserScan(this), props); }
    Q_INVOKABLE QObject *multiPoint(const QVariantMap &props)
    {
        return fill(new MultiPointData(this), props);
    }
    Q_INVOKABLE QObject *tag(const QVariantMap &props) { return fill(new Tag(this), props); }
    Q_INVOKABLE QObject *frequencyItem(const QVariantMap &props)
    {
        return fill(new FrequencyItem(this), props);
    }

    // Replaces every point of an XY series at once; points is a flat list
    // x0, y0, x1, y1, ... Answers false when the object is no XY series.
    Q_INVOKABLE bool replaceSeries(QObject *series, const QVariantList &points)
    {
        auto *xy = qobject_cast<QtCharts::QXYSeries *>(series);
        if (!xy)
            return false;
        QVector<QPointF> list;
        for (int i = 0; i + 1 < points.size(); i += 2)
            list.append(QPointF(points.at(i).toDouble(), points.at(i + 1).toDouble()));
        xy->replace(list);
        return true;
    }

    // The points of an XY series, flat as above; empty for another object.
    Q_INVOKABLE QVariantList seriesPoints(QObject *series) const
    {
        QVariantList out;
        if (auto *xy = qobject_cast<QtCharts::QXYSeries *>(series)) {
            const QVector<QPointF> pts = xy->pointsVector();
            for (const QPointF &p : pts)
                out << p.x() << p.y();
        }
        return out;
    }

private:
    static QObject *fill(QObject *record, const QVariantMap &props)
    {
        for (auto it = props.cbegin(); it != props.cend(); ++it)
            record->setProperty(it.key().toUtf8().constData(), it.value());
        return record;
    }
};

void registerCoordinationRecords()
{
    qmlRegisterSingletonType<CoordinationRecords>(
        "Spectrall.Test", 1, 0, "CoordinationRecords",
        [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new CoordinationRecords(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCoordinationRecords)

#include "records_coordination.moc"
