#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class MonitorChannel;

// One framed panel of monitor tiles on a page, with its name, colour,
// position and grid. The group owns its tiles: it makes itself their parent
// and deletes (deferred) the tiles it drops.
class GroupList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY groupListChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupListChanged)
    Q_PROPERTY(QString groupColor READ groupColor WRITE setGroupColor NOTIFY groupListChanged)
    Q_PROPERTY(QVariant channelList READ channelList NOTIFY groupListChanged)
    Q_PROPERTY(int xPos READ xPos WRITE setXPos NOTIFY groupListChanged)
    Q_PROPERTY(int yPos READ yPos WRITE setYPos NOTIFY groupListChanged)
    Q_PROPERTY(int xTmpPos READ xTmpPos WRITE setXTempPos NOTIFY groupListChanged)
    Q_PROPERTY(int yTmpPos READ yTmpPos WRITE setYTempPos NOTIFY groupListChanged)
    Q_PROPERTY(int numCol READ numCol WRITE setNumCol NOTIFY groupListChanged)
    Q_PROPERTY(int numRow READ numRow WRITE setNumRow NOTIFY groupListChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY groupListChanged)
    Q_PROPERTY(bool isSimple READ isSimple WRITE setIsSimple NOTIFY groupListChanged)

public:
    // Frame added around a group of more than one tile.
    static constexpr int FrameSize = 20;
    // Margin kept free at the right (or bottom) edge of the screen.
    static constexpr int EdgeMargin = 10;

    explicit GroupList(QObject *parent = nullptr);
    ~GroupList() override;

    int id() const { return m_id; }
    void setId(int value);
    QString groupName() const { return m_groupName; }
    // Stores without a signal.
    void setGroupName(const QString &value) { m_groupName = value; }
    QString groupColor() const { return m_groupColor; }
    // Stores without a signal.
    void setGroupColor(const QString &value) { m_groupColor = value; }
    // The tiles as a variant list of MonitorChannel objects.
    QVariant channelList() const;
    // Saved position (plain stores).
    int xPos() const { return m_xPos; }
    void setXPos(int value) { m_xPos = value; }
    int yPos() const { return m_yPos; }
    void setYPos(int value) { m_yPos = value; }
    // Drawn position; signals a change.
    int xTmpPos() const { return m_xTmpPos; }
    void setXTempPos(int value);
    int yTmpPos() const { return m_yTmpPos; }
    void setYTempPos(int value);
    // Grid of the tiles (plain stores, set by calGroupSize).
    int numCol() const { return m_numCol; }
    void setNumCol(int value) { m_numCol = value; }
    int numRow() const { return m_numRow; }
    void setNumRow(int value) { m_numRow = value; }
    // True when at least one tile is visible.
    bool isVisible() const;
    bool isSimple() const { return m_isSimple; }
    void setIsSimple(bool value);

    int groupWidth() const { return m_groupWidth; }
    int groupHeight() const { return m_groupHeight; }

    // Appends a tile and takes ownership of it; null is ignored.
    void addChannel(MonitorChannel *tile);
    QList<MonitorChannel *> getChannels() const { return m_tiles; }
    MonitorChannel *firstChannel() const { return m_tiles.isEmpty() ? nullptr : m_tiles.first(); }
    int channelCount() const { return m_tiles.size(); }
    // Empties the group and deletes its tiles.
    void clearChannels();
    // Replaces the tiles; the dropped ones that are not in the new list are deleted.
    void setChannels(const QList<MonitorChannel *> &tiles);
    // Empties the group without deleting the tiles; they become the caller's.
    QList<MonitorChannel *> takeChannels();

    bool hasPinnedChannel() const;
    // emitPendingChange on every tile.
    void refreshChannels();
    // xPos/yPos take the drawn position, without signals.
    void savePosition();
    // The drawn position takes xPos/yPos, without signals.
    void revertPosition();
    void setPinStatusAll(bool value);
    // Grid and size of the group for a screen of width x height pixels.
    void calGroupSize(int width, int height, bool orientation);
    // Orders the tiles by a sort key (see MonitorSortComparator).
    void sortChannels(int key, bool ascending);

signals:
    void groupListChanged();

private:
    void dropTiles(const QList<MonitorChannel *> &keep);

    int m_id = 0;
    QString m_groupName = QStringLiteral("Group Name");
    QString m_groupColor = QStringLiteral("transparent");
    int m_xPos = -1;
    int m_yPos = -1;
    int m_xTmpPos = 0;
    int m_yTmpPos = 0;
    int m_numCol = 1;
    int m_numRow = 1;
    bool m_isSimple = false;
    int m_groupWidth = 0;
    int m_groupHeight = 0;
    QList<MonitorChannel *> m_tiles;
};
