// The real controller's recorded answers (controller_answers.json, written by
// controllerrecorder) for the fake controller, registered in "Spectrall.Test"
// 1.0 as the singleton ControllerRecording: the fake's defaults for the
// recorded getters, and the check that an answer a test scripts has the
// shape of the real one.

#include "answershape.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

class ControllerRecording : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded CONSTANT)

public:
    ControllerRecording()
    {
        QFile file(QStringLiteral(SPECTRALL_CONTROLLER_ANSWERS));
        if (file.open(QIODevice::ReadOnly))
            m_answers = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = m_answers.constBegin(); it != m_answers.constEnd(); ++it) {
            m_byName[it.key().section(QLatin1Char('('), 0, 0)] << it.key();
            for (const QString &phase : phasesOf(it.value().toObject()))
                m_phases.insert(phase);
        }
        QFile commands(QStringLiteral(SPECTRALL_CONTROLLER_COMMANDS));
        if (commands.open(QIODevice::ReadOnly)) {
            const QJsonObject scenarios = QJsonDocument::fromJson(commands.readAll()).object();
            for (auto scenario = scenarios.constBegin(); scenario != scenarios.constEnd(); ++scenario) {
                for (const QJsonValue &step : scenario.value().toArray()) {
                    QJsonObject s = step.toObject();
                    s.insert(QStringLiteral("scenario"), scenario.key());
                    const QString name = s.value(QStringLiteral("call")).toString();
                    m_commands.insert(name);
                    m_steps[name].append(s);
                    if (!s.value(QStringLiteral("after")).toArray().isEmpty())
                        m_answeredLater.insert(name);
                }
            }
        }
    }

    // Whether the command's answer and signals were recorded
    // (controller_commands.json).
    Q_INVOKABLE bool isCommandRecorded(const QString &name) const { return m_commands.contains(name); }
    // Whether some of the recorded command's signals came after the call returned.
    Q_INVOKABLE bool answersLater(const QString &name) const { return m_answeredLater.contains(name); }

    // What the controller did for the recorded command: the step given these
    // arguments, else the command's first step; with a scenario, its steps
    // come before the others'. {arguments, inside, after}:
    // the emissions of each part in the order they came, as {name, count,
    // values} (values the recording did not keep are those of their kind:
    // 0, "", false, null).
    // Empty when the command is not recorded.
    Q_INVOKABLE QVariantMap commandStep(const QString &name, const QVariant &arguments,
                                        const QString &scenario = QString()) const
    {
        QList<QJsonObject> steps = m_steps.value(name);
        if (steps.isEmpty())
            return {};
        std::stable_partition(steps.begin(), steps.end(), [&scenario](const QJsonObject &s) {
            return s.value(QStringLiteral("scenario")).toString() == scenario;
        });
        const QJsonArray given = QJsonArray::fromVariantList(arguments.toList());
        QJsonObject step = steps.first();
        bool matched = false;
        for (const QJsonObject &s : steps) {
            if (sameArguments(s.value(QStringLiteral("arguments")).toArray(), given)) {
                step = s;
                matched = true;
                break;
            }
        }
        QVariantMap out;
        out.insert(QStringLiteral("matched"), matched);
        out.insert(QStringLiteral("arguments"),
                   step.value(QStringLiteral("arguments")).toArray().toVariantList());
        for (const char *part : {"inside", "after"})
            out.insert(QString::fromLatin1(part), emissions(step.value(QString::fromLatin1(part)).toArray()));
        return out;
    }

    bool loaded() const { return !m_answers.isEmpty(); }

    // Whether the controller's answer to these arguments is recorded as a
    // plain value that the fake can hand out.
    Q_INVOKABLE bool hasValue(const QString &name, const QVariant &arguments) const
    {
        const QJsonObject entry = m_answers.value(key(name, arguments)).toObject();
        return entry.contains(QStringLiteral("value")) && !entry.value(QStringLiteral("normalised")).toBool();
    }

    Q_INVOKABLE QVariant value(const QString &name, const QVariant &arguments) const
    {
        return valueOf(m_answers.value(key(name, arguments)).toObject());
    }

    // The same for the answer recorded in a situation (a phase of the
    // recording), kept under "name(arguments)@phase" where it differed from
    // the first one.
    Q_INVOKABLE bool hasValueIn(const QString &phase, const QString &name, const QVariant &arguments) const
    {
        const QJsonObject entry = entryIn(phase, name, arguments);
        return entry.contains(QStringLiteral("value")) && !entry.value(QStringLiteral("normalised")).toBool();
    }

    Q_INVOKABLE QVariant valueIn(const QString &phase, const QString &name, const QVariant &arguments) const
    {
        return valueOf(entryIn(phase, name, arguments));
    }

    Q_INVOKABLE bool isRecorded(const QString &name) const { return m_byName.contains(name); }

    // Whether the recording holds that situation (a phase of some entry).
    Q_INVOKABLE bool hasPhase(const QString &phase) const { return m_phases.contains(phase); }

    // Empty when the value has the shape of one of the controller's recorded
    // answers of that name (or none is recorded), else why not. In a
    // situation of the recording (a phase: "device settings of the Wren")
    // that holds the answer to these arguments, the value is held to it.
    // Otherwise a getter whose answer its arguments alone decide is held to
    // its answer to these arguments, when they were recorded.
    Q_INVOKABLE QString mismatch(const QString &name, const QVariant &value,
                                 const QVariant &arguments = QVariant(),
                                 const QString &situation = QString()) const
    {
        // Getters of the model library and the frequency rules: the same
        // arguments, the same answer, whatever the project holds.
        static const QSet<QString> byArguments = {QStringLiteral("modelBandKey"),
                                                  QStringLiteral("getDeviceSeries"),
                                                  QStringLiteral("isChargerType"),
                                                  QStringLiteral("getCorrectFreqByNormalStep"),
                                                  QStringLiteral("snapFrequencyTo25kHzGrid"),
                                                  QStringLiteral("normalizedFrequency"),
                                                  QStringLiteral("sameFrequency"),
                                                  QStringLiteral("getRfModeInfo"),
                                                  QStringLiteral("getModel"),
                                                  QStringLiteral("getBand"),
                                                  QStringLiteral("getStartFreqValidFromModelProfile"),
                                                  QStringLiteral("getEndFreqValidFromModelProfile"),
                                                  QStringLiteral("getFreqStartValid"),
                                                  QStringLiteral("getFreqEndValid"),
                                                  QStringLiteral("getModelQuickcheck"),
                                                  QStringLiteral("getBandQuickcheck")};
        const QString exact = arguments.isValid() ? key(name, arguments) : QString();
        auto sameArguments = [&exact](const QString &k) {
            return !exact.isEmpty() && (k == exact || k.startsWith(exact + QLatin1Char('@')));
        };
        // In a situation, the answer it holds to these arguments; for a
        // getter of the project's state asked for arguments the situation
        // was not asked for, the answers of that state (any arguments).
        QStringList keys;
        if (!situation.isEmpty()) {
            QStringList here;
            for (const QString &k : m_byName.value(name)) {
                if (phasesOf(m_answers.value(k).toObject()).contains(situation))
                    here << k;
            }
            for (const QString &k : qAsConst(here)) {
                if (sameArguments(k))
                    keys << k;
            }
            if (keys.isEmpty() && !byArguments.contains(name))
                keys = here;
        }
        if (keys.isEmpty() && byArguments.contains(name)) {
            for (const QString &k : m_byName.value(name)) {
                if (sameArguments(k))
                    keys << k;
            }
        }
        if (keys.isEmpty())
            keys = m_byName.value(name);
        if (keys.isEmpty())
            return QString();
        const QJsonObject scripted = AnswerShape::of(value, true);
        // An empty answer recorded (nothing, "", a list without elements)
        // says nothing of a full one: where the project's state decides the
        // answer, a full answer is held to the full answers the controller
        // gave under that name, when it gave any (a list's elements to the
        // elements it listed, an exclusion's ids to the ids it gave).
        auto empty = [](const QJsonObject &shape) {
            const QString kind = shape.value(QStringLiteral("kind")).toString();
            if (kind == QLatin1String("array"))
                return !shape.contains(QStringLiteral("element")) &&
                       !shape.contains(QStringLiteral("sentinel"));
            if (kind == QLatin1String("string"))
                return shape.value(QStringLiteral("format")) == QLatin1String("empty");
            return kind == QLatin1String("null") || kind == QLatin1String("undefined");
        };
        auto shapeOf = [this](const QString &k) {
            return m_answers.value(k).toObject().value(QStringLiteral("shape")).toObject();
        };
        const bool byState = !byArguments.contains(name);
        const bool fullList = scripted.contains(QStringLiteral("element"));
        if (!empty(scripted) && (byState || fullList)) {
            QStringList full;
            for (const QString &k : m_byName.value(name)) {
                if (!empty(shapeOf(k)) &&
                    (byState || shapeOf(k).value(QStringLiteral("kind")) == QLatin1String("array")))
                    full << k;
            }
            QStringList held;
            for (const QString &k : qAsConst(keys)) {
                const bool emptyHere =
                    empty(shapeOf(k)) &&
                    (byState || shapeOf(k).value(QStringLiteral("kind")) == QLatin1String("array"));
                const QStringList instead = emptyHere && !full.isEmpty() ? full : QStringList{k};
                for (const QString &f : instead) {
                    if (!held.contains(f))
                        held << f;
                }
            }
            keys = held;
        }
        QString first;
        bool firstOfSameKind = false;
        for (const QString &k : keys) {
            const QJsonObject shape = m_answers.value(k).toObject().value(QStringLiteral("shape")).toObject();
            const QString why = AnswerShape::mismatch(shape, scripted);
            if (why.isEmpty())
                return QString();
            // The reason given is that of an answer of the same kind, when
            // there is one: what differs inside it says more.
            const bool sameKind =
                shape.value(QStringLiteral("kind")) == scripted.value(QStringLiteral("kind"));
            if (first.isEmpty() || (sameKind && !firstOfSameKind)) {
                firstOfSameKind = sameKind;
                first.clear();
            }
            if (first.isEmpty()) {
                QString recorded = QString::fromUtf8(
                    QJsonDocument(m_answers.value(k).toObject()).toJson(QJsonDocument::Compact));
                if (recorded.size() > 300)
                    recorded = recorded.left(300) + QStringLiteral("...");
                first = k + QStringLiteral(" answers ") + recorded +
                        QStringLiteral("; the answer given is ") + why;
            }
        }
        return first;
    }

private:
    // An entry's value as the controller gave it: an answer of nothing (an
    // invalid QVariant, undefined in QML) is kept in JSON as null, and is
    // nothing again, not null.
    static QVariant valueOf(const QJsonObject &entry)
    {
        if (entry.value(QStringLiteral("shape")).toObject().value(QStringLiteral("kind")) ==
            QLatin1String("undefined"))
            return QVariant();
        return entry.value(QStringLiteral("value")).toVariant();
    }

    // The recorded emissions in the order they came (by their sequence
    // numbers), each with its own values.
    // The recorder's files lay in a folder of its run, recorded as <files>: a
    // file of the same name in any folder is the recorded file.
    static bool sameArguments(const QJsonArray &recorded, const QJsonArray &given)
    {
        if (recorded == given)
            return true;
        if (recorded.size() != given.size())
            return false;
        const QString folder = QStringLiteral("<files>");
        for (int i = 0; i < recorded.size(); ++i) {
            if (recorded.at(i) == given.at(i))
                continue;
            const QString r = recorded.at(i).toString();
            const QString g = given.at(i).toString();
            const int at = r.indexOf(folder);
            if (!recorded.at(i).isString() || !given.at(i).isString() || at < 0)
                return false;
            const QString prefix = r.left(at);
            const QString suffix = r.mid(at + folder.size());
            if (!suffix.startsWith(QLatin1Char('/')) || !g.startsWith(prefix) || !g.endsWith(suffix) ||
                g.size() <= prefix.size() + suffix.size())
                return false;
        }
        return true;
    }

    static QVariantList emissions(const QJsonArray &recorded)
    {
        QList<QJsonObject> ordered;
        for (const QJsonValue &v : recorded)
            ordered << v.toObject();
        std::stable_sort(ordered.begin(), ordered.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("sequence")).toInt() < b.value(QStringLiteral("sequence")).toInt();
        });
        QVariantList out;
        for (const QJsonObject &signal : qAsConst(ordered)) {
            const QString signature = signal.value(QStringLiteral("signal")).toString();
            const QJsonArray shapes = signal.value(QStringLiteral("arguments")).toArray();
            QVariantList values = signal.value(QStringLiteral("values")).toArray().toVariantList();
            if (values.size() != shapes.size()) {
                values.clear();
                for (const QJsonValue &shape : shapes) {
                    const QString kind = shape.toObject().value(QStringLiteral("kind")).toString();
                    values << (kind == QLatin1String("number")    ? QVariant(0)
                               : kind == QLatin1String("string")  ? QVariant(QString())
                               : kind == QLatin1String("boolean") ? QVariant(false)
                                                                  : QVariant());
                }
            }
            QVariantMap emission;
            emission.insert(QStringLiteral("name"), signature.left(signature.indexOf(QLatin1Char('('))));
            emission.insert(QStringLiteral("count"), qMax(1, signal.value(QStringLiteral("count")).toInt()));
            emission.insert(QStringLiteral("values"), values);
            out << emission;
        }
        return out;
    }

    // The phases an entry was answered in.
    static QStringList phasesOf(const QJsonObject &entry)
    {
        QStringList phases;
        for (const QJsonValue &p : entry.value(QStringLiteral("phases")).toArray())
            phases << p.toString();
        return phases;
    }

    // The entry answered in that phase: kept apart under "@phase", or the
    // one whose phases hold it.
    QJsonObject entryIn(const QString &phase, const QString &name, const QVariant &arguments) const
    {
        const QString k = key(name, arguments);
        const QJsonObject apart = m_answers.value(k + QLatin1Char('@') + phase).toObject();
        if (!apart.isEmpty())
            return apart;
        for (const QString &candidate : m_byName.value(name)) {
            if (candidate != k && !candidate.startsWith(k + QLatin1Char('@')))
                continue;
            const QJsonObject entry = m_answers.value(candidate).toObject();
            if (phasesOf(entry).contains(phase))
                return entry;
        }
        return QJsonObject();
    }

    static QString key(const QString &name, const QVariant &arguments)
    {
        const QString list = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(arguments.toList())).toJson(QJsonDocument::Compact));
        return name + QLatin1Char('(') + list.mid(1).chopped(1) + QLatin1Char(')');
    }

    QJsonObject m_answers;
    QHash<QString, QStringList> m_byName;
    QSet<QString> m_phases;
    QSet<QString> m_commands;
    QSet<QString> m_answeredLater;
    QHash<QString, QList<QJsonObject>> m_steps;
};

void registerRecording()
{
    qmlRegisterSingletonType<ControllerRecording>(
        "Spectrall.Test", 1, 0, "ControllerRecording",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ControllerRecording(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerRecording)

#include "records_recording.moc"
