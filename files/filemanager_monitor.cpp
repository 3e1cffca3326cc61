// The "monitor_window" section of a project file: background settings and the
// monitor pages with their groups and tiles.

#include "filemanager.h"

#include "grouplist.h"
#include "jsonreader.h"
#include "monitorchannel.h"
#include "pagelist.h"
#include "trace.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QUrl>

#include <climits>
#include <memory>

namespace {

// Both the page names and the group names are read with this one limit, so changing it alters what
// is accepted for both.
constexpr int NameMaxLength = 30;

// Returns false in every case, so a reader can trace the reason and give up in a single return
// statement.
bool fail(const QString &what)
{
    SPL_TRACE << "importMonitorWindowInfo  ---------> " << what;
    return false;
}

bool missing(const QString &key)
{
    return fail(QStringLiteral("MISSING KEY ") + key);
}

bool wrong(const QString &key)
{
    return fail(QStringLiteral("wrong value of ") + key);
}

// Fills one group from its object in the file, in the order position, grid and texts, tiles.
// Setters run as soon as their values have passed, so after a false return the group may be partly
// filled and must not be used. The id is the group's place in its page counted from 1, and is also
// used in the trace of a refused tile.
bool readGroup(const QJsonObject &object, int id, GroupList *group)
{
    if (!object.contains(QStringLiteral("mon_pos")))
        return missing(QStringLiteral("mon_pos"));
    if (!object.contains(QStringLiteral("mon_group")))
        return missing(QStringLiteral("mon_group"));
    const QJsonObject pos = JsonReader::objectOf(object, QStringLiteral("mon_pos"));
    QString key;
    // On failure containsAll leaves the absent key in this variable, which is what the trace then
    // names.
    if (!JsonReader::containsAll(pos, {QStringLiteral("pos_x"), QStringLiteral("pos_y")}, &key))
        return missing(key);
    int x = 0;
    int y = 0;
    if (!JsonReader::readAnyInt(pos, QStringLiteral("pos_x"), x))
        return wrong(QStringLiteral("pos_x"));
    if (!JsonReader::readAnyInt(pos, QStringLiteral("pos_y"), y))
        return wrong(QStringLiteral("pos_y"));
    // The temporary position starts out equal to the stored one, so a freshly read group has no
    // pending move.
    group->setXPos(x);
    group->setXTempPos(x);
    group->setYPos(y);
    group->setYTempPos(y);

    const QJsonObject info = JsonReader::objectOf(object, QStringLiteral("mon_group"));
    if (!JsonReader::containsAll(info,
                                 {QStringLiteral("num_col"), QStringLiteral("num_row"),
                                  QStringLiteral("group_name"), QStringLiteral("group_color")},
                                 &key))
        return missing(key);
    int columns = 0;
    int rows = 0;
    if (!JsonReader::readIntInRange(info, QStringLiteral("num_col"), 0, 255, columns))
        return wrong(QStringLiteral("num_col"));
    if (!JsonReader::readIntInRange(info, QStringLiteral("num_row"), 0, 255, rows))
        return wrong(QStringLiteral("num_row"));
    // Each number may be 0 by itself, but not both: 0 columns with 3 rows pass, while 0 and 0 give
    // a sum of 0 and fail the section.
    if (columns + rows < 1)
        return fail(QStringLiteral("wrong because: sum of number of col and number of row < 1"));
    group->setNumCol(columns);
    group->setNumRow(rows);
    QString text;
    if (!JsonReader::readLineText(info, QStringLiteral("group_name"), NameMaxLength, text,
                                  [] { return QStringLiteral("the name of a Monitor group"); }))
        return wrong(QStringLiteral("group_name"));
    group->setGroupName(text);
    // The colour text has no practical length limit, but an empty one is refused. The text is
    // handed on as it stands, without a check that it names a colour.
    if (!JsonReader::readText(info, QStringLiteral("group_color"), INT_MAX, text) || text.isEmpty())
        return wrong(QStringLiteral("group_color"));
    group->setGroupColor(text);
    // Only the value 1 makes the group simple. Any other value leaves it not simple and does not
    // fail the section.
    group->setIsSimple(JsonReader::readInt(info, QStringLiteral("group_simple")) == 1);

    QJsonArray tiles;
    if (!JsonReader::readObjectArray(object, QStringLiteral("mon_devices"), tiles))
        return wrong(QStringLiteral("mon_devices"));
    // Plain pointers: until setChannels takes the list, this function has to delete the tiles
    // itself on every failing path.
    QList<MonitorChannel *> read;
    for (int i = 0; i < tiles.size(); ++i) {
        // The unique_ptr covers the tile being read, and the list covers the tiles already
        // accepted. On a refusal both are freed, the first by leaving the scope and the second by
        // qDeleteAll.
        auto tile = std::make_unique<MonitorChannel>();
        // A tile that its own reader refuses fails the section: no half-read
        // tile enters a page.
        if (!tile->importMonitorWindowInfo(tiles.at(i).toObject())) {
            qDeleteAll(read);
            return fail(QStringLiteral("wrong tile %1 of group %2").arg(i).arg(id));
        }
        read.append(tile.release());
    }
    group->setChannels(read);
    group->setId(id);
    return true;
}

} // namespace

// Turns the stored text into a normalised absolute path of a readable local image, or an empty
// string when any test fails. The tests on the text come first, so a network path is turned away
// before the file system is asked about it.
QString FileManager::acceptedBackgroundImage(const QString &path)
{
    const QString text = path.trimmed();
    if (text.isEmpty())
        return QString();
    QString local = text;
    // A URL is accepted only with the "file" scheme and without a host.
    const QUrl url(text, QUrl::StrictMode);
    // A scheme of one letter is taken for a Windows drive: "C:/pics/a.png" parses with the scheme
    // "c" and has to go on as a path, not as a URL.
    if (url.isValid() && url.scheme().size() > 1) {
        if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0 || !url.host().isEmpty())
            return QString();
        local = url.toLocalFile();
    }
    // No network paths (\\host\share or //host/share).
    QString normalised = QDir::fromNativeSeparators(local);
    // fromNativeSeparators converts backslashes only on Windows. This replacement does it on every
    // platform, so \\host\share becomes //host/share and is caught by the next test.
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.startsWith(QLatin1String("//")))
        return QString();
    // A relative path is refused because its meaning would depend on the current directory. A
    // directory or a file that does not exist fails isFile().
    const QFileInfo info(normalised);
    if (!info.isAbsolute() || !info.isFile())
        return QString();
    // Only an image: by its suffix and by its content.
    const QByteArray suffix = info.suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageReader::supportedImageFormats().contains(suffix))
        return QString();
    // With the format decided from the content, a text file renamed to .png passes the suffix test
    // above but fails canRead().
    QImageReader reader(normalised);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !reader.size().isValid() || reader.size().isEmpty())
        return QString();
    return normalised;
}

// Reads the section into the output parameters one by one, so a false return can leave some of
// them already changed. Pages accepted before the failure stay in the list for the caller, while
// the page being read is deleted. Page ids are given anew from 1, and currentPage is translated to
// match.
bool FileManager::importMonitorWindowInfo(const QJsonObject &project, int &currentPage, QString &bgImagePath,
                                          int &bgStyle, bool &bgColor, bool &orientation,
                                          QList<PageList *> &pages)
{
    // This empties the list without deleting the pages it points to, so pages still owned through
    // it must be released before the call.
    pages.clear();
    if (!project.contains(QStringLiteral("monitor_window")))
        return missing(QStringLiteral("monitor_window"));
    const QJsonObject section = JsonReader::objectOf(project, QStringLiteral("monitor_window"));
    QString key;
    if (!JsonReader::containsAll(
            section, {QStringLiteral("bg_style"), QStringLiteral("bg_color"), QStringLiteral("orientation")},
            &key))
        return missing(key);

    // The image is optional. Without the key bgImagePath keeps the caller's value; a refused path
    // makes it empty and is only traced, while a value that is not a string fails the section.
    if (section.contains(QStringLiteral("bg_image_path"))) {
        const QJsonValue value = section.value(QStringLiteral("bg_image_path"));
        if (!value.isString())
            return wrong(QStringLiteral("bg_image_path"));
        bgImagePath = acceptedBackgroundImage(value.toString());
        if (bgImagePath.isEmpty() && !value.toString().trimmed().isEmpty())
            SPL_TRACE << "importMonitorWindowInfo: background image dropped: not an existing local file";
    }
    int value = 0;
    if (!JsonReader::readIntInRange(section, QStringLiteral("bg_style"), 0, 2, value))
        return wrong(QStringLiteral("bg_style"));
    bgStyle = value;
    if (!JsonReader::readFlag(section, QStringLiteral("bg_color"), value))
        return wrong(QStringLiteral("bg_color"));
    bgColor = value == 1;
    if (!JsonReader::readFlag(section, QStringLiteral("orientation"), value))
        return wrong(QStringLiteral("orientation"));
    // The flag is inverted here: 0 in the file means true in the program. The page's own
    // orientation below follows the same rule.
    orientation = value == 0;

    int storedCurrent = 1;
    if (section.contains(QStringLiteral("currentPage"))) {
        // A bad current page is no reason to refuse the project, so it is replaced by 1. A stored
        // 0 gets through this test but matches no page, as page ids start at 1, and so ends at
        // page 1 too.
        const int stored = JsonReader::readInt(section, QStringLiteral("currentPage"));
        if (stored == JsonReader::InvalidInt || stored < 0)
            SPL_TRACE << "importMonitorWindowInfo: currentPage invalid, 1 is used";
        else
            storedCurrent = stored;
    }
    currentPage = 1;

    // Old page id -> new page id, so that the current page stays the same page.
    QHash<int, int> newIds;
    QJsonArray pageArray;
    if (!JsonReader::readObjectArray(section, QStringLiteral("mon_page_list"), pageArray))
        return wrong(QStringLiteral("mon_page_list"));
    for (int p = 0; p < pageArray.size(); ++p) {
        const QJsonObject object = pageArray.at(p).toObject();
        if (!JsonReader::containsAll(
                object, {QStringLiteral("mon_page_id"), QStringLiteral("name"), QStringLiteral("selected")},
                &key))
            return missing(key);
        auto page = std::make_unique<PageList>();
        int oldId = 0;
        // The upper bound keeps InvalidInt, the marker for an unreadable number, from being taken
        // as a page id.
        if (!JsonReader::readIntInRange(object, QStringLiteral("mon_page_id"), 1, JsonReader::InvalidInt - 1,
                                        oldId))
            return wrong(QStringLiteral("mon_page_id"));
        QString text;
        if (!JsonReader::readLineText(object, QStringLiteral("name"), NameMaxLength, text,
                                      [] { return QStringLiteral("the name of a Monitor page"); }))
            return wrong(QStringLiteral("name"));
        page->setPageName(text);
        if (!JsonReader::readFlag(object, QStringLiteral("selected"), value))
            return wrong(QStringLiteral("selected"));
        page->setChecked(value == 1);
        // The section's orientation is the default for each page, so it has to be set before the
        // page's own optional key can replace it.
        page->setOrientation(orientation);
        if (object.contains(QStringLiteral("orientation"))) {
            if (!JsonReader::readFlag(object, QStringLiteral("orientation"), value))
                return wrong(QStringLiteral("orientation"));
            page->setOrientation(value == 0);
        }

        QJsonArray groups;
        if (!JsonReader::readObjectArray(object, QStringLiteral("mon_device_list"), groups))
            return wrong(QStringLiteral("mon_device_list"));
        // Tile ids run on through all groups of a page and start again at 0 on the next page.
        // Groups of 3 and 2 tiles get 0 to 2 and 3 to 4, and the next free id is 5.
        int tileId = 0;
        for (int g = 0; g < groups.size(); ++g) {
            auto *group = new GroupList(page.get());
            if (!readGroup(groups.at(g).toObject(), g + 1, group))
                return false;
            for (MonitorChannel *tile : group->getChannels())
                tile->setId(tileId++);
            page->addGroup(group);
        }
        page->setNextChannelId(tileId);

        const int newId = p + 1;
        page->setId(newId);
        // When two pages carry the same old id, the first one keeps it, so the current page
        // resolves to the earlier of the two.
        if (!newIds.contains(oldId))
            newIds.insert(oldId, newId);
        pages.append(page.release());
    }
    // With old ids 4, 7 and 9 and a stored current page of 7, the pages become 1, 2 and 3 and the
    // result is 2. An id that no page had gives 1, also when the list of pages is empty.
    currentPage = newIds.value(storedCurrent, 1);
    SPL_TRACE << "importMonitorWindowInfo is success";
    return true;
}
