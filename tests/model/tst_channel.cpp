/*
 * Runs unit tests on Channel, and with it on Tag, SpecificFrequency and ChargerPortData, by
 * writing values and counting the signals that come out. Channel has two signals here,
 * channelChanged and emitToMonitorChannels, and much of the checking is about which of them a call
 * raises, or that it raises neither. Qt Test calls the private slots one after another, feeds
 * those with a _data partner one row at a time, and wraps each run in init and cleanup. The tests
 * share state through the two global alert thresholds and the default user PIN, which cleanup puts
 * back, so their order does not matter. Otherwise each test builds its own objects.
 */
#include "common/constants.h"
#include "model/channel.h"
#include "model/chargerportdata.h"
#include "model/device.h"
#include "model/masterrx.h"
#include "model/specificfrequency.h"
#include "model/tag.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The properties whose setters store without a signal.
const QStringList SilentProperties = {QStringLiteral("defaultFreqStart"), QStringLiteral("defaultFreqEnd"),
                                      QStringLiteral("chargerSubMcuVer")};

// A value of the property's type that differs from current.
QVariant otherValue(const QVariant &current)
{
    // A type without a branch gives an invalid QVariant, which setterEmitsOnlyOnChange reports as
    // a failure. A writable property of a new type therefore needs a case here before its row can
    // pass.
    switch (current.userType()) {
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Double:
        // The step must not land on 0. An unset frequency of -1.0 becomes 0.5, while a step of 1.0
        // would give 0.0, which setFrequency stores as -1.0, so the value read back would differ
        // from the one written.
        return current.toDouble() + 1.5;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::QString:
        // Appending keeps the text clear of the group and channel normalisation: "-1" becomes
        // "-1x", which is stored as written, whereas a blank or "00" would come back as "-1".
        return current.toString() + QStringLiteral("x");
    default:
        return QVariant();
    }
}

// The caller owns the returned tag. The tests put it into a unique_ptr at once, because adding it
// to a channel does not hand it over.
Tag *makeTag(int id, const QString &name, const QString &color = QStringLiteral("#ff0000"))
{
    return new Tag(id, name, color, false);
}

} // namespace

class TestChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void setterEmitsOnlyOnChange_data();
    void setterEmitsOnlyOnChange();
    void silentSetters();
    void frequencyZeroStoredAsUnset();
    void groupChannelNormalised_data();
    void groupChannelNormalised();
    void txPowerHeldAsDouble();
    void liveValuesSignalTheMonitor();
    void bookkeepingValuesAreSilent();

    void tagLimitAndDuplicates();
    void removeTag();
    void setTagsMakesCopiesWithoutBackupFlag();
    void matchesAndContainsTag();

    void specificFrequencies();
    void chargerPorts();
    void chargerPortSetters();
    void matchesMultiPoint();
    void followsOwningDevice();

    void lowBatteryAlertArming();
    void lowRfSignalAlertArming_data();
    void lowRfSignalAlertArming();

    void resetLiveValues();
    void copyFrom();
    void defaultUserPinIsASetting();

private:
    // Thresholds as they were before the current test, written by init and read back by cleanup.
    int m_savedBatteryThreshold = 0;
    int m_savedRfThreshold = 0;
};

void TestChannel::init()
{
    // The thresholds are plain globals that the alert tests overwrite, so they are saved before
    // each test function and each data row.
    m_savedBatteryThreshold = g_LowBatteryThreshold;
    m_savedRfThreshold = g_LowRFSignalThreshold;
}

void TestChannel::cleanup()
{
    // Qt Test calls this after a failed test too, so a failing alert or PIN test does not disturb
    // the ones after it. The PIN goes back to the factory value rather than to a saved one.
    g_LowBatteryThreshold = m_savedBatteryThreshold;
    g_LowRFSignalThreshold = m_savedRfThreshold;
    MasterRX::setDefaultUserPIN(MasterRX::factoryUserPIN());
}

void TestChannel::defaults()
{
    // A fresh channel marks "not set" in more than one way: -1.0 for frequencies, the text "-1"
    // for group and channel, but an empty text for their backups. Other tests build on these
    // values, for example on txPower 1 and liveGain 16.
    Channel c;
    QCOMPARE(c.id(), 0);
    QCOMPARE(c.rx(), QString(""));
    QCOMPARE(c.frequency(), -1.0);
    QCOMPARE(c.colorBGFreq(), Channel::FrequencyAtRest);
    QCOMPARE(c.txPower(), 1);
    QCOMPARE(c.toleranceIM(), 250);
    QCOMPARE(c.toleranceChannel(), 250);
    QCOMPARE(c.minimumSpacing(), 250);
    QCOMPARE(c.defaultFreq(), -1.0);
    QCOMPARE(c.defaultFreqStart(), -1.0);
    QCOMPARE(c.freqEnd(), -1.0);
    QCOMPARE(c.colorName(), QString("#9464f4"));
    QCOMPARE(c.colorFrequency(), QString("white"));
    QVERIFY(c.checkedfrequency());
    QCOMPARE(c.priority(), 1);
    QCOMPARE(c.group(), QString("-1"));
    QCOMPARE(c.channel(), QString("-1"));
    QCOMPARE(c.groupBackup(), QString(""));
    QCOMPARE(c.channelBackup(), QString(""));
    QCOMPARE(c.frequencyBackup(), -1.0);
    QCOMPARE(c.receiverOutputType(), 1);
    // Holds only while the default PIN is the factory one, which is why cleanup restores it after
    // defaultUserPinIsASetting.
    QCOMPARE(c.userPIN(), QString("8273"));
    QCOMPARE(c.inclusionGroup(), QString("-1"));
    QCOMPARE(c.chargerNo(), 1);
    QCOMPARE(c.chargerErrStatus(), 1);
    QVERIFY(c.isPrimaryCharger());
    QCOMPARE(c.chargerNumOfPort(), 0);
    QCOMPARE(c.audioMute(), 1);
    QCOMPARE(c.liveGain(), 16);
    QCOMPARE(c.lastTxMute(), -1);
    QCOMPARE(c.lastRxMute(), -1);
    QVERIFY(c.lowBatteryAlertArmed());
    QVERIFY(c.lowRfSignalAlertArmed());
    QCOMPARE(c.device(), nullptr);
    QCOMPARE(c.ownerDeviceId(), -1);
    // The property hands the tags out as QObject pointers, unlike getTags, so it has to be read
    // with that list type.
    QVERIFY(c.property("tags").value<QList<QObject *>>().isEmpty());
}

// Every writable property: writing the stored value emits nothing, a new value
// is stored and emits channelChanged exactly once.
void TestChannel::setterEmitsOnlyOnChange_data()
{
    // The rows come from the meta-object, so a writable property added to Channel is tested
    // without a change here. Starting at propertyOffset leaves out what QObject declares, such as
    // objectName.
    QTest::addColumn<QString>("name");
    const QMetaObject &meta = Channel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A silent property would fail the row, since its new value gives 0 signals where 1 is
        // expected. A new setter that stores without a signal has to be added to SilentProperties.
        if (property.isWritable() && !SilentProperties.contains(property.name()))
            QTest::newRow(property.name()) << QString(property.name());
    }
}

void TestChannel::setterEmitsOnlyOnChange()
{
    QFETCH(QString, name);
    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);
    // Kept in a variable because constData points into it, and the pointer is used until the end
    // of the test.
    const QByteArray key = name.toLatin1();

    const QVariant current = c.property(key.constData());
    // setProperty returns false for a name that is not a declared property, so the check also
    // catches a name that would merely create a dynamic property.
    QVERIFY(c.setProperty(key.constData(), current));
    QCOMPARE(spy.count(), 0);

    const QVariant changed = otherValue(current);
    QVERIFY2(changed.isValid(), "unexpected property type");
    QVERIFY(c.setProperty(key.constData(), changed));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.property(key.constData()), changed);

    // The second write of the same value shows that the setter compares with what it stored, not
    // with the initial value.
    QVERIFY(c.setProperty(key.constData(), changed));
    QCOMPARE(spy.count(), 1);
}

void TestChannel::silentSetters()
{
    // Both signals are watched, so a setter that moved from one signal to the other would be
    // noticed as well. The new values differ from the defaults, for example 470.125 against -1.0,
    // so the silence is not due to an unchanged value.
    Channel c;
    QSignalSpy changed(&c, &Channel::channelChanged);
    QSignalSpy monitor(&c, &Channel::emitToMonitorChannels);
    c.setDefaultFreq(470.125);
    c.setDefaultFreqStart(470.0);
    c.setDefaultFreqEnd(608.0);
    c.setChargerSubMcuVer(QStringLiteral("1.02"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(monitor.count(), 0);
    QCOMPARE(c.defaultFreq(), 470.125);
    QCOMPARE(c.defaultFreqStart(), 470.0);
    QCOMPARE(c.defaultFreqEnd(), 608.0);
    QCOMPARE(c.chargerSubMcuVer(), QString("1.02"));
}

void TestChannel::frequencyZeroStoredAsUnset()
{
    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);

    // -1.0 is already the initial value, so this write is no change.
    c.setFrequency(-1.0);
    QCOMPARE(spy.count(), 0);

    // The change test sees 0 as new, then 0 is stored as "not set".
    c.setFrequency(0.0);
    // The signal comes although the stored value is -1.0 before and after: the comparison is made
    // with the raw 0.0, ahead of the conversion.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.frequency(), -1.0);

    c.setFrequency(512.05);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(c.frequency(), 512.05);
    c.setFrequency(0.0);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(c.frequency(), -1.0);
}

void TestChannel::groupChannelNormalised_data()
{
    // The emitted column counts the signals of the second write alone; the write that sets up the
    // initial value is not included.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("emitted");

    // The four properties share one rule, so each gets the same seven rows.
    const QStringList names = {"group", "channel", "groupBackup", "channelBackup"};
    for (const QString &name : names) {
        const QByteArray n = name.toLatin1();
        // The value is text, not a number: the leading zero has to survive.
        QTest::newRow((n + " 01 kept").constData()) << name << "-1"
                                                    << "01"
                                                    << "01" << 1;
        QTest::newRow((n + " 00 -> -1").constData()) << name << "05"
                                                     << "00"
                                                     << "-1" << 1;
        QTest::newRow((n + " blank -> -1").constData()) << name << "05"
                                                        << " "
                                                        << "-1" << 1;
        QTest::newRow((n + " empty -> -1").constData()) << name << "05"
                                                        << ""
                                                        << "-1" << 1;
        // The new text is compared before it is normalised. "00" differs from the stored "-1", so
        // a signal goes out even though "-1" is stored again.
        QTest::newRow((n + " 00 over -1 still emits").constData()) << name << "-1"
                                                                   << "00"
                                                                   << "-1" << 1;
        QTest::newRow((n + " same text silent").constData()) << name << "BA"
                                                             << "BA"
                                                             << "BA" << 0;
        // Two dashes are not treated as blank; they are stored as they stand.
        QTest::newRow((n + " -- kept").constData()) << name << "-1"
                                                    << "--"
                                                    << "--" << 1;
    }
}

void TestChannel::groupChannelNormalised()
{
    QFETCH(QString, property);
    QFETCH(QString, initial);
    QFETCH(QString, written);
    QFETCH(QString, stored);
    QFETCH(int, emitted);

    Channel c;
    const QByteArray key = property.toLatin1();
    c.setProperty(key.constData(), initial);
    // Confirms that the starting text was itself stored unchanged, otherwise the expected signal
    // count would rest on a different starting value.
    QCOMPARE(c.property(key.constData()).toString(), initial);

    // The spy is created after the initial write so that the signal of that write is not counted.
    QSignalSpy spy(&c, &Channel::channelChanged);
    c.setProperty(key.constData(), written);
    QCOMPARE(c.property(key.constData()).toString(), stored);
    QCOMPARE(spy.count(), emitted);
}

void TestChannel::txPowerHeldAsDouble()
{
    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);
    // 1 is the default power, so this must be silent; a comparison that mixed up the types could
    // take it for a change.
    c.setTxPower(1);
    QCOMPARE(spy.count(), 0);
    c.setTxPower(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.txPower(), 50);
    // Whatever type holds the value inside, the property has to read as an int. This is also what
    // makes otherValue take its Int branch for it.
    QCOMPARE(c.property("txPower").userType(), int(QMetaType::Int));
}

void TestChannel::liveValuesSignalTheMonitor()
{
    using Setter = void (Channel::*)(int);
    using Getter = int (Channel::*)() const;
    // Each pair is a setter and its getter as member function pointers, so a single loop can put
    // all of them through the same steps. A further live value with an int setter needs just one
    // more pair.
    const QList<QPair<Setter, Getter>> values = {
        {&Channel::setSelectedRssi, &Channel::selectedRssi},
        {&Channel::setRxValueA, &Channel::rxValueA},
        {&Channel::setRxValueB, &Channel::rxValueB},
        {&Channel::setAntSelected, &Channel::antSelected},
        {&Channel::setAudioValue, &Channel::audioValue},
        {&Channel::setAudioMute, &Channel::audioMute},
        {&Channel::setBattRemain, &Channel::battRemain},
        {&Channel::setBattType, &Channel::battType},
        {&Channel::setLiveRfPower, &Channel::liveRfPower},
        {&Channel::setLiveHpf, &Channel::liveHpf},
        {&Channel::setLiveLock, &Channel::liveLock},
        {&Channel::setLiveGain, &Channel::liveGain},
        {&Channel::setMicStatus, &Channel::micStatus},
        {&Channel::setToneEnable, &Channel::toneEnable},
        {&Channel::setToneDataEnable, &Channel::toneDataEnable},
    };
    for (int i = 0; i < values.size(); ++i) {
        Channel c;
        QSignalSpy monitor(&c, &Channel::emitToMonitorChannels);
        QSignalSpy changed(&c, &Channel::channelChanged);
        const Setter set = values.at(i).first;
        const Getter get = values.at(i).second;
        // The starting value is read instead of assumed to be 0, since some differ: liveGain
        // starts at 16 and audioMute at 1.
        const int initial = (c.*get)();
        (c.*set)(initial);
        // The message is the index into the list above, which is the way to tell which setter
        // failed.
        QVERIFY2(monitor.isEmpty(), qPrintable(QString::number(i)));
        (c.*set)(initial + 3);
        QCOMPARE((c.*get)(), initial + 3);
        QCOMPARE(monitor.count(), 1);
        // Live values must not raise channelChanged; they report through the monitor signal alone.
        QCOMPARE(changed.count(), 0);

        // Held: the changes of a block come as one signal at its end, none
        // when nothing changed; then each change signals again.
        c.holdLiveSignal();
        (c.*set)(initial + 3);
        // The return value tells whether a signal was sent. Here the held block wrote the value
        // already stored, so nothing was pending.
        QVERIFY(!c.releaseLiveSignal());
        QCOMPARE(monitor.count(), 1);
        c.holdLiveSignal();
        (c.*set)(initial + 4);
        (c.*set)(initial + 5);
        // Holding delays the signal, not the storing: the getter returns the new value while the
        // hold is still on. With liveGain this is 16 + 5 = 21.
        QCOMPARE((c.*get)(), initial + 5);
        QCOMPARE(monitor.count(), 1);
        QVERIFY(c.releaseLiveSignal());
        // Two changes in the block add one signal, so the count goes from 1 to 2 and not to 3.
        QCOMPARE(monitor.count(), 2);
        // The first release cleared the pending change, so another one without a new hold sends
        // nothing.
        QVERIFY(!c.releaseLiveSignal());
        (c.*set)(initial);
        QCOMPARE(monitor.count(), 3);
        QCOMPARE(changed.count(), 0);
    }
}

void TestChannel::bookkeepingValuesAreSilent()
{
    Channel c;
    QSignalSpy monitor(&c, &Channel::emitToMonitorChannels);
    QSignalSpy changed(&c, &Channel::channelChanged);
    // Several of these writes are certain to be real changes, such as lastTxMute from -1 to 1 and
    // both armed flags from true to false, so the zero counts below show that the setters are
    // silent rather than that nothing changed.
    c.setLastAfLevelLark(16);
    c.setLastAfLevelWren(3);
    c.setLastTxMute(1);
    c.setLastSquelchMuteS(1);
    c.setLastSquelchMuteN(0);
    c.setLastSquelchMuteT(1);
    c.setLastRxMute(0);
    c.setLastBusyMute(1);
    c.setLastRemoteMute(1);
    c.setLastMonitorModeMute(1);
    c.setInterferenceAlertLow(1);
    c.setInterferenceAlertHigh(1);
    c.setLowBatteryAlertArmed(false);
    c.setLowRfSignalAlertArmed(false);
    QCOMPARE(monitor.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(c.lastAfLevelLark(), 16);
    QCOMPARE(c.lastSquelchMuteN(), 0);
    QVERIFY(!c.lowBatteryAlertArmed());
}

void TestChannel::tagLimitAndDuplicates()
{
    Channel c;
    // The vector keeps owning the tags after addTag. It is declared after c and so is destroyed
    // first, which means the channel's destructor must not free or read the tags it was given.
    std::vector<std::unique_ptr<Tag>> owned;
    QSignalSpy spy(&c, &Channel::channelChanged);
    for (int id = 1; id <= Channel::MaxTags; ++id) {
        owned.emplace_back(makeTag(id, QString("t%1").arg(id)));
        c.addTag(owned.back().get());
    }
    // The literal 30 pins the limit: the loop above runs to MaxTags, so changing that constant
    // makes this line fail.
    QCOMPARE(c.getTags().size(), 30);
    QCOMPARE(spy.count(), 30);

    owned.emplace_back(makeTag(31, "t31"));
    c.addTag(owned.back().get());
    QCOMPARE(c.getTags().size(), 30);
    // The tag beyond the limit is dropped without a signal, and addTag gives the caller no other
    // notice here.
    QCOMPARE(spy.count(), 30);

    Channel d;
    QSignalSpy spyD(&d, &Channel::channelChanged);
    d.addTag(owned.at(0).get());
    // Tags count as duplicates by their ID. This one has ID 1 like the tag already held, so it is
    // refused in spite of its different name.
    owned.emplace_back(makeTag(1, "other name"));
    d.addTag(owned.back().get());
    d.addTag(nullptr);
    QCOMPARE(d.getTags().size(), 1);
    QCOMPARE(spyD.count(), 1);
    QCOMPARE(d.property("tags").value<QList<QObject *>>().size(), 1);
}

void TestChannel::removeTag()
{
    Channel c;
    std::unique_ptr<Tag> a(makeTag(1, "a")), b(makeTag(2, "b"));
    c.addTag(a.get());
    c.addTag(b.get());
    QSignalSpy spy(&c, &Channel::channelChanged);
    // No tag has this ID, so there is nothing to remove and nothing to signal.
    c.removeTag(9);
    QCOMPARE(spy.count(), 0);
    c.removeTag(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.getTags().size(), 1);
    QCOMPARE(c.getTags().first()->tagID(), 2);
}

void TestChannel::setTagsMakesCopiesWithoutBackupFlag()
{
    std::unique_ptr<Tag> backup(makeTag(4, "Backup", "#f1bd3f"));
    // Every flag is switched on so that the copy can show which ones it takes over; the backup
    // flag is the one that has to be dropped.
    backup->setTagBackup(true);
    backup->setTagSelected(true);
    backup->setTagSelectedChannel(true);
    backup->setTagSelectImportChannel(true);
    backup->setTagSelectedInclusion(true);
    backup->setTagSelectedMonitorWindow(true);
    backup->setTagSelectedMonitorOnline(true);
    std::unique_ptr<Tag> plain(makeTag(5, "Stage"));

    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);
    c.setTags({backup.get(), plain.get()});
    // Replacing the whole list is silent, unlike addTag and removeTag, which signal for each
    // change. A caller that needs others to notice has to see to that itself.
    QCOMPARE(spy.count(), 0);
    const QList<Tag *> tags = c.getTags();
    QCOMPARE(tags.size(), 2);
    // The channel holds its own objects, so the tags passed in may be changed or freed afterwards.
    QVERIFY(tags.at(0) != backup.get());
    QCOMPARE(tags.at(0)->tagID(), 4);
    QCOMPARE(tags.at(0)->tagName(), QString("Backup"));
    QCOMPARE(tags.at(0)->tagColor(), QString("#f1bd3f"));
    QVERIFY(tags.at(0)->tagSelected());
    QVERIFY(tags.at(0)->tagSelectedChannel());
    QVERIFY(tags.at(0)->tagSelectImportChannel());
    QVERIFY(tags.at(0)->tagSelectedInclusion());
    QVERIFY(tags.at(0)->tagSelectedMonitorWindow());
    QVERIFY(tags.at(0)->tagSelectedMonitorOnline());
    QVERIFY(!tags.at(0)->tagBackup());
    QCOMPARE(tags.at(1)->tagName(), QString("Stage"));

    // Replacing the tags by the channel's own list keeps them intact.
    c.setTags(c.getTags());
    // The list is fetched again because the pointers in tags date from before the replacement. In
    // setTags the new copies have to be made before the old tags are freed, as here they are the
    // same objects.
    QCOMPARE(c.getTags().size(), 2);
    QCOMPARE(c.getTags().at(1)->tagName(), QString("Stage"));

    c.setTags({});
    QVERIFY(c.getTags().isEmpty());
}

void TestChannel::matchesAndContainsTag()
{
    // The two checks look at different things: matchesTag compares the ID, containsTag the name
    // and colour. The other three tags each agree with this one in one respect and differ in
    // another.
    std::unique_ptr<Tag> held(makeTag(3, "Stage", "#00ff00"));
    std::unique_ptr<Tag> sameId(makeTag(3, "Other", "#000000"));
    std::unique_ptr<Tag> sameNameColour(makeTag(8, "Stage", "#00ff00"));
    std::unique_ptr<Tag> otherColour(makeTag(8, "Stage", "#00FF00"));

    Channel c;
    QVERIFY(c.matchesTag(sameNameColour.get())); // no tags: everything matches
    c.addTag(held.get());
    QVERIFY(c.matchesTag(sameId.get()));
    QVERIFY(!c.matchesTag(sameNameColour.get()));
    QVERIFY(c.containsTag(sameNameColour.get()));
    // The colour text is compared with case, so "#00FF00" is not "#00ff00".
    QVERIFY(!c.containsTag(otherColour.get()));
    QVERIFY(!c.containsTag(sameId.get()));
    QVERIFY(!c.containsTag(nullptr));
}

void TestChannel::specificFrequencies()
{
    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);
    auto *first = new SpecificFrequency;
    first->setId(1);
    c.addSpecificFrequency(first);
    QCOMPARE(spy.count(), 1);

    // A stack object will do because an entry with an ID already present is refused and stays with
    // the caller.
    SpecificFrequency duplicate;
    duplicate.setId(1);
    c.addSpecificFrequency(&duplicate);
    c.addSpecificFrequency(nullptr);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.getSpecificFrequencyList().size(), 1);
    QCOMPARE(c.property("specificFreqList").value<QList<QObject *>>().size(), 1);
}

void TestChannel::chargerPorts()
{
    Channel c;
    QSignalSpy spy(&c, &Channel::channelChanged);
    auto *one = new ChargerPortData;
    one->setPortNumber(1);
    auto *two = new ChargerPortData;
    two->setPortNumber(2);
    QVERIFY(c.addChargerPort(one));
    QVERIFY(c.addChargerPort(two));
    // Adding a port is silent, unlike adding a tag or a specific frequency; the result is reported
    // through the return value.
    QCOMPARE(spy.count(), 0);

    ChargerPortData duplicate;
    duplicate.setPortNumber(2);
    QVERIFY(!c.addChargerPort(&duplicate));
    QVERIFY(!c.addChargerPort(nullptr));
    // A charger reporting hundreds of bays keeps only as many as it can have.
    Channel crowded;
    ChargerPortData outOfRange;
    // The list of crowded is still empty, so the refusal comes from the port number and not from a
    // full list.
    outOfRange.setPortNumber(Channel::MaxChargerPorts + 1);
    QVERIFY(!crowded.addChargerPort(&outOfRange));
    for (int number = 1; number <= 450; ++number) {
        auto *port = new ChargerPortData();
        // The remainder runs from 0 to MaxChargerPorts and then repeats, so the loop offers 1 up
        // to the maximum first, then 0, then duplicates. The list must stop at the maximum through
        // all of these.
        port->setPortNumber(number % (Channel::MaxChargerPorts + 1));
        // A refused port still belongs to the caller, so it is deleted here; an accepted one is
        // left to the channel.
        if (!crowded.addChargerPort(port))
            delete port;
    }
    QCOMPARE(crowded.getChargerPortList().size(), Channel::MaxChargerPorts);
    QCOMPARE(c.chargerNumOfPort(), 2);
    // The same pointer comes back, so the channel keeps the object it was given and not a copy.
    QCOMPARE(c.findChargerPort(2), two);
    QCOMPARE(c.findChargerPort(3), nullptr);

    // Replacing with the same list still signals.
    c.setChargerPortList(c.getChargerPortList());
    // This one signal comes from setChargerPortList, since the two successful adds before it sent
    // none.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.chargerNumOfPort(), 2);
    QCOMPARE(c.property("chargerPortLst").value<QList<QObject *>>().size(), 2);

    // Being primary follows from the charger number alone: 1 is primary, 2 is not.
    c.setChargerNo(2);
    QVERIFY(!c.isPrimaryCharger());
    c.setChargerNo(1);
    QVERIFY(c.isPrimaryCharger());
}

void TestChannel::chargerPortSetters()
{
    const QMetaObject &meta = ChargerPortData::staticMetaObject;
    // The loop does not ask whether a property is writable or what type it has, so each property
    // of ChargerPortData has to be a writable int that signals on change.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QByteArray name = meta.property(i).name();
        ChargerPortData port;
        QSignalSpy spy(&port, &ChargerPortData::chargerPortDataChanged);
        const int current = port.property(name.constData()).toInt();
        port.setProperty(name.constData(), current);
        QVERIFY2(spy.isEmpty(), name.constData());
        port.setProperty(name.constData(), current + 5);
        QCOMPARE(port.property(name.constData()).toInt(), current + 5);
        QCOMPARE(spy.count(), 1);
    }

    ChargerPortData source;
    source.setPortNumber(4);
    source.setPortStatus(1);
    source.setErrStatus(1);
    source.setChargerStatus(1);
    source.setChargerRate(80);
    source.setChargerTime(35);
    ChargerPortData copy;
    QSignalSpy spy(&copy, &ChargerPortData::chargerPortDataChanged);
    copy.copyFrom(&source);
    // A null source has to leave the values alone. The comparison below comes after this call, so
    // a reset to defaults would show up there.
    copy.copyFrom(nullptr);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(copy.convertToJsonObject(), source.convertToJsonObject());
}

void TestChannel::matchesMultiPoint()
{
    Channel c;
    // A channel whose value was never set matches any number asked for here, much as a channel
    // without tags matches a tag. Once 3 is set, 4 no longer matches.
    QVERIFY(c.matchesMultiPoint(3));
    c.setMp(3);
    QVERIFY(c.matchesMultiPoint(3));
    QVERIFY(!c.matchesMultiPoint(4));
}

void TestChannel::followsOwningDevice()
{
    // Declared before the channel, so the device outlives it when the test ends.
    Device device;
    device.setId(17);
    Channel c;
    c.setDevice(&device);
    QCOMPARE(c.device(), &device);
    QCOMPARE(c.ownerDeviceId(), 17);
    // The test makes this connection itself instead of relying on setDevice for it. A change of
    // the device then reaches the channel, which passes it on as channelChanged when its matched
    // status is affected.
    connect(&device, &Device::deviceChanged, &c, &Channel::deviceInfoChanged);

    QSignalSpy spy(&c, &Channel::channelChanged);
    device.setMatchedStatus(true);
    QVERIFY(c.matchedStatus());
    QCOMPARE(spy.count(), 1);
    device.setDeviceID(5); // another change of the unit: nothing new for the channel
    QCOMPARE(spy.count(), 1);

    c.setDevice(nullptr);
    QCOMPARE(c.device(), nullptr);
    // Without a device the owner ID falls back to -1, the same as in a new channel.
    QCOMPARE(c.ownerDeviceId(), -1);
}

// The caller disarms after each alert, as the data manager does.
void TestChannel::lowBatteryAlertArming()
{
    g_LowBatteryThreshold = 1;
    Channel c;
    // With the threshold at 1: 3 is above it, the first 1 alerts and is disarmed, the second 1
    // stays quiet, 2 arms the alert again without raising it, and the last 1 alerts once more. One
    // step above the threshold is enough to re-arm.
    const QList<int> readings = {3, 1, 1, 2, 1};
    QList<bool> alerts;
    for (int reading : readings) {
        const bool alert = c.checkLowBatteryAlert(reading);
        alerts.append(alert);
        if (alert)
            c.setLowBatteryAlertArmed(false);
    }
    QCOMPARE(alerts, (QList<bool>{false, true, false, false, true}));
}

void TestChannel::lowRfSignalAlertArming_data()
{
    // Unlike the battery alert, this one needs a margin of 10 before it is armed again, so a level
    // hovering around the threshold does not alert repeatedly. In the first row -71 falls one
    // short of -70, so the second -85 is silent.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<bool>>("alerts");
    // Threshold -80 dBm: re-armed only at -70 dBm or above.
    QTest::newRow("rise below threshold + 10 keeps disarmed")
        << QList<int>{-85, -71, -85} << QList<bool>{true, false, false};
    QTest::newRow("rise to threshold + 10 re-arms")
        << QList<int>{-85, -70, -85} << QList<bool>{true, false, true};
    // The threshold itself counts as low: -80 alerts, while -79 in the next row does not.
    QTest::newRow("at the threshold alerts") << QList<int>{-60, -80} << QList<bool>{false, true};
    QTest::newRow("above the threshold never alerts") << QList<int>{-79, -50} << QList<bool>{false, false};
}

void TestChannel::lowRfSignalAlertArming()
{
    QFETCH(QList<int>, levels);
    QFETCH(QList<bool>, alerts);
    // Set before the first check because the expected results in the rows are worked out for -80;
    // cleanup puts the old value back.
    g_LowRFSignalThreshold = -80;
    Channel c;
    QList<bool> results;
    for (int level : levels) {
        const bool alert = c.checkLowRfSignalAlert(level);
        results.append(alert);
        if (alert)
            c.setLowRfSignalAlertArmed(false);
    }
    QCOMPARE(results, alerts);
}

void TestChannel::resetLiveValues()
{
    Channel c;
    // Each value is set to something other than what the reset gives, so a field left out of the
    // reset would be noticed. liveGain gets 10 because its reset value is 16, not 0.
    c.setSelectedRssi(-40);
    c.setRxValueA(-40);
    c.setRxValueB(-50);
    c.setAntSelected(1);
    c.setAudioValue(9);
    c.setBattRemain(4);
    c.setBattType(1);
    c.setLiveRfPower(2);
    c.setLiveHpf(1);
    c.setLiveLock(1);
    c.setLiveGain(10);
    c.setMicStatus(1);
    c.setToneEnable(1);
    c.setToneDataEnable(1);
    auto *port = new ChargerPortData;
    port->setPortStatus(1);
    port->setChargerRate(50);
    c.addChargerPort(port);

    QSignalSpy changed(&c, &Channel::channelChanged);
    QSignalSpy monitor(&c, &Channel::emitToMonitorChannels);
    QSignalSpy portSpy(port, &ChargerPortData::chargerPortDataChanged);

    c.resetLiveValues(true);
    // With true the values and the ports stay as they are, yet channelChanged is still sent once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c.rxValueA(), -40);
    QCOMPARE(port->portStatus(), 1);

    c.resetLiveValues(false);
    QCOMPARE(changed.count(), 2);
    // The live values are cleared without the monitor signal; listeners learn of the reset through
    // the single channelChanged.
    QCOMPARE(monitor.count(), 0);
    QCOMPARE(portSpy.count(), 2); // port status and charge rate changed
    QCOMPARE(c.rxValueA(), 0);
    QCOMPARE(c.rxValueB(), 0);
    QCOMPARE(c.antSelected(), 0);
    QCOMPARE(c.audioValue(), 0);
    QCOMPARE(c.battRemain(), 0);
    QCOMPARE(c.battType(), 0);
    QCOMPARE(c.liveRfPower(), 0);
    QCOMPARE(c.liveHpf(), 0);
    QCOMPARE(c.liveLock(), 0);
    QCOMPARE(c.liveGain(), 16);
    QCOMPARE(c.micStatus(), 0);
    QCOMPARE(c.toneEnable(), 0);
    QCOMPARE(c.toneDataEnable(), 0);
    QCOMPARE(c.selectedRssi(), -40); // not one of the reset values
    QCOMPARE(port->portStatus(), 0);
    QCOMPARE(port->chargerRate(), 0);
}

void TestChannel::copyFrom()
{
    Channel source;
    source.setId(12);
    source.setRx("2");
    source.setFrequency(512.05);
    source.setDefaultFreq(470.125);
    source.setGroup("BA");
    source.setChannel("07");
    source.setGroupBackup("BB");
    source.setUserPIN("1111");
    source.setGain(3);
    source.setNetworkDeviceID(44);
    source.setChargerName("bay");
    source.setChargerNo(2);
    source.setSelectedRssi(-30);
    source.setRxValueA(-31);
    source.setBattRemain(3);
    source.setLastTxMute(1);
    source.setLockCalc(true);
    source.setTxPower(50);
    std::unique_ptr<Tag> tag(makeTag(6, "Stage"));
    source.addTag(tag.get());
    auto *port = new ChargerPortData;
    source.addChargerPort(port);

    Channel copy;
    QSignalSpy changed(&copy, &Channel::channelChanged);
    QSignalSpy monitor(&copy, &Channel::emitToMonitorChannels);
    copy.copyFrom(&source);
    // Called after the real copy, so the checks below also show that a null source does not wipe
    // what was copied.
    copy.copyFrom(nullptr);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(monitor.count(), 0);

    QCOMPARE(copy.id(), 12);
    QCOMPARE(copy.rx(), QString("2"));
    QCOMPARE(copy.frequency(), 512.05);
    QCOMPARE(copy.defaultFreq(), 470.125);
    QCOMPARE(copy.group(), QString("BA"));
    QCOMPARE(copy.channel(), QString("07"));
    QCOMPARE(copy.groupBackup(), QString("BB"));
    QCOMPARE(copy.userPIN(), QString("1111"));
    QCOMPARE(copy.gain(), 3);
    QCOMPARE(copy.selectedRssi(), -30);
    QCOMPARE(copy.rxValueA(), -31);
    QVERIFY(copy.lockCalc());
    QCOMPARE(copy.txPower(), 50);
    QCOMPARE(copy.getTags().size(), 1);
    // The tag is duplicated, so the two channels do not share one object and either can be
    // destroyed first.
    QVERIFY(copy.getTags().first() != tag.get());
    QCOMPARE(copy.getTags().first()->tagName(), QString("Stage"));

    // The unit's ID goes with the channel (a plan applied keeps it).
    QCOMPARE(copy.networkDeviceID(), 44);

    // Not copied.
    QCOMPARE(copy.chargerName(), QString(""));
    // The source has number 2, so the 1 here is the copy's own default. The port added to the
    // source is not carried over either.
    QCOMPARE(copy.chargerNo(), 1);
    QCOMPARE(copy.chargerNumOfPort(), 0);
    // Live values are not treated alike: selectedRssi and rxValueA are copied above, the battery
    // level is not.
    QCOMPARE(copy.battRemain(), 0);
    QCOMPARE(copy.lastTxMute(), -1);
}

void TestChannel::defaultUserPinIsASetting()
{
    // The default is read when a channel is constructed, so it has to be set before the channel is
    // made.
    MasterRX::setDefaultUserPIN(QStringLiteral("4321"));
    Channel c;
    QCOMPARE(c.userPIN(), QString("4321"));
    MasterRX::setDefaultUserPIN(MasterRX::factoryUserPIN());
    Channel d;
    QCOMPARE(d.userPIN(), QString("8273"));
}

// Provides a main without a GUI application, so the tests run without a display. The moc include
// after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChannel)
#include "tst_channel.moc"
