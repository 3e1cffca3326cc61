#pragma once

#include "framebase.h"

// The screen object of the Monitor tab: while that tab is current the controller
// passes it the tab-dependent requests, which it carries out on the monitor pages, their groups of tiles and
// the tiles' positions, all held by the data manager. It keeps no model data and emits nothing.
class MonitorTab : public FrameBase
{
    Q_OBJECT

public:
    explicit MonitorTab(QObject *parent = nullptr);

    // ---- Replaced operations of FrameBase ---------------------------------------------
    void updateMatchedDevice(int idReceive, int idDrag, bool status, int typeStatus) override;
    void executeChangeLevelNotifyOfDeviceList(int id, int interval) override;
    int getMaxIDOfPageList() override;
    bool checkDuplicatePageList(const QString &name) override;
    int getNumberOfPagelist() override;
    int getNumChecked() override;
    bool addPage(const QString &pageName) override;
    bool editPage(int idPage, const QString &newName) override;
    void addGroup(int idPage, int idDevice, int idChannel) override;
    bool editGroup(int idPage, int idGroup, const QString &groupName, const QString &groupColor,
                   bool isMonitorOnline) override;
    QVariant getPageList() override;
    QVariant getPageListChecked() override;
    void deletePage(int idPage) override;
    void deletePages() override;
    void deleteMonitorPages(const QString &monitorPagesIDArray) override;
    void calTemporaryPos(int screenW, int screenH, int idPage, bool orientation,
                         bool isMonitorOnline) override;
    int getPageAreaRealW(int idPage, bool isMonitorOnline) override;
    int getPageAreaRealH(int idPage, bool isMonitorOnline) override;
    void deleteGroup(int idPage, int idGroup) override;
    void groupChannel(int idPage, int idGroup01, int idGroup02, const QString &groupName,
                      const QString &groupColor, bool isMonitorOnline) override;
    bool chkExistPinStatus(int screenW, int screenH, bool orientation, bool pos, int idPage,
                           bool isMonitorOnline) override;
    void chgFilterTagsMonitorWindow(int idPage, bool isMonitorOnline) override;
    void executeChgIdentityDeviceOfMonitorWindow(MonitorChannel *tile, bool ledStatus) override;
    void executeChgChannelNameOfMonitorWindow(MonitorChannel *tile, const QString &channelName) override;
    void executeChgFrequencyOfMonitorWindow(MonitorChannel *tile, double frenquency) override;
    void executeChgTxParamSettingOfMonitorWindow(MonitorChannel *tile, int lock, int micStatus, int rfPower,
                                                 int hpf) override;
    bool getRevertStatus(int idPage) override;
    QVariant getGroup(int idPage, bool isMonitorOnline) override;
    QVariant deviceListImportChannel(const QString &valueMulti, bool isMonitor) override;

    void importChannelToMonitorList(int idPage) override;
    void unGroup(int idPage, int idGroup, bool isMonitorOnline) override;
    void savePositionGroup(int idPage) override;
    void revertPositionGroup(int idPage) override;
    void sortMonitorChannel(int idPage, int idSort, bool ascending) override;
    void updateChannelPinStatus(bool status, int idChannel, int idGroup, int idPage) override;
    void resetAllPinStatus(bool status, int idPage, bool isMonitorOnline) override;
    // ---- Of this screen only, whatever tab is current -------------------------------
    QString getAllIDOfMonitorListOffline(int currentPageID);
    QString getAllIDOfMonitorListOnline();
    int getCurrentPadeIDValid(int currentPageID);
    bool needCalPosMonitorChannels(int code, int idPage, bool isMonitorOnline);
    void updatePageRealSize(int screenW, int screenH, int idPage, bool orientation, bool isMonitorOnline);

private:
    // The controller's data manager, fetched on first use and kept.
    DataManager *dataManager();
    DataManager *m_dataManager = nullptr;
};
