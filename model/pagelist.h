#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class GroupList;
class MonitorChannel;

// One monitor page: its groups of tiles in page order and the layout that
// places them for a screen size and orientation. The page does not own its
// groups: removing one leaves it to the remover (groups it makes itself, in
// unGroup, have the page as parent).
class PageList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY pageChanged)
    Q_PROPERTY(QString pageName READ pageName WRITE setPageName NOTIFY pageChanged)
    Q_PROPERTY(QVariant groupList READ groupList NOTIFY pageChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY pageChanged)

public:
    // The owner refuses new tiles on a page that holds this many.
    static constexpr int MaxTiles = 100;
    // Margin added to a page area that grew past the screen after a drag.
    static constexpr int DragMargin = 20;

    explicit PageList(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    QString pageName() const { return m_pageName; }
    void setPageName(const QString &value);
    // The groups as a variant list of GroupList objects.
    QVariant groupList() const;
    bool checked() const { return m_checked; }
    void setChecked(bool value);

    int pageAreaRealW() const { return m_pageAreaRealW; }
    int pageAreaRealH() const { return m_pageAreaRealH; }
    bool revertStatus() const { return m_revertStatus; }
    int nextChannelId() const { return m_nextChannelId; }
    void setNextChannelId(int value) { m_nextChannelId = value; }
    bool orientation() const { return m_orientation; }
    void setOrientation(bool value) { m_orientation = value; }

    QList<GroupList *> getGroups() const { return m_groups; }
    void addGroup(GroupList *group);
    void removeGroupById(int id);
    void removeGroupAt(int index);
    // The group takes the place in the page's order of the group it is put
    // on; the groups between move one place towards where it came from.
    // False, changing nothing, when either is not on the page or they are one.
    bool moveGroupOnto(int groupId, int targetGroupId);
    void clearGroups();

    MonitorChannel *findChannelByCharger(int deviceId, int chargerNo) const;
    // rx compared trimmed and without regard to letter case.
    MonitorChannel *findChannelByRx(int deviceId, const QString &rx) const;
    // "3:5:9:" for groups 3, 5 and 9; empty for a page without groups.
    QString getGroupIdsString() const;
    // The largest group id, 0 when there is none (never below 0).
    int getMaxGroupId() const;
    int getTotalChannels() const;
    void refreshGroups();
    void setChannelsVisible(bool visible);
    void setColorOfAllGroups(const QString &color);
    void savePositionGroup();
    void revertPositionGroup();
    void resetAllPinStatus(bool value);
    // True when a group holds a pinned tile and, when onlyOutside is set,
    // that group is drawn right of the screen width.
    bool chkExistPinStatus(int width, int height, bool orientation, bool onlyOutside) const;
    // Places the groups that are visible and not pinned, and the page area.
    void calTemporaryPos(int width, int height, bool orientation);
    // The page area after the user moved groups.
    void updatePageRealSize(int width, int height, bool orientation);
    // Splits a group into one group per tile, appended at the end of the page.
    void unGroup(int groupId);
    // Orders the groups by their first tiles.
    void sortGroups(int key, bool ascending);

signals:
    void pageChanged();

private:
    int m_id = 0;
    QString m_pageName;
    bool m_checked = false;
    QList<GroupList *> m_groups;
    int m_pageAreaRealW = 0;
    int m_pageAreaRealH = 0;
    bool m_revertStatus = false;
    int m_nextChannelId = 0;
    bool m_orientation = false;
};
