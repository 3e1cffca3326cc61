// Construction of the one controller, access to it, the current tab and the
// requests that always go to the monitor screen.

#include "appcontroller.h"

#include "common/trace.h"
#include "communication/connectioncontroller.h"
#include "communication/detecteddevice.h"
#include "datamanager/datamanager.h"
#include "devicelisttab.h"
#include "extractcontroller.h"
#include "frequencycoordinationtab.h"
#include "model/monitorchannel.h"
#include "monitortab.h"

AppController *AppController::s_instance = nullptr;

AppController *AppController::getInstance()
{
    if (!s_instance)
        new AppController();
    return s_instance;
}

AppController::AppController()
    : QObject(nullptr)
{
    if (!s_instance)
        s_instance = this;
    // The monitor documents pass tile records to the slots that take them.
    qRegisterMetaType<MonitorChannel *>("MonitorChannel*");
    checkLangure();
}

AppController::~AppController()
{
    // A running extraction writes into the update folder: it ends first
    // (within a bound).
    stopExtraction();
    waitForReportJobs();
    // Nobody is left to unmute what the multipoint groups muted: it is
    // unmuted now, while the connections are still open.
    if (m_dataManager)
        m_dataManager->releaseMultiPointBeforeExit();
    // Reverse order of creation; the data manager still refers to the
    // connection controller until it is gone.
    delete m_dataManager;
    delete m_connectionController;
    delete m_detectedDevice;
    delete m_monitorTab;
    delete m_frequencyCoordinationTab;
    delete m_deviceListTab;
    if (s_instance == this)
        s_instance = nullptr;
    SPL_TRACE << "AppController destroyed";
}

ProjectProperties *AppController::projectPropertiesRunning() const
{
    return m_dataManager ? m_dataManager->projectPropertiesRunning() : nullptr;
}

void AppController::setCurrentTab(int tab)
{
    switch (tab) {
    case 0:
        m_currentTab = m_deviceListTab;
        break;
    case 1:
        m_currentTab = m_frequencyCoordinationTab;
        break;
    case 2:
        m_currentTab = m_monitorTab;
        break;
    default:
        break;
    }
    emit tabChanged(tab);
}

void AppController::calTemporaryPos(int screenW, int screenH, int idPage, bool orientation,
                                    bool isMonitorOnline)
{
    m_monitorTab->calTemporaryPos(screenW, screenH, idPage, orientation, isMonitorOnline);
}

int AppController::getPageAreaRealW(int idPage, bool isMonitorOnline)
{
    return m_monitorTab->getPageAreaRealW(idPage, isMonitorOnline);
}

int AppController::getPageAreaRealH(int idPage, bool isMonitorOnline)
{
    return m_monitorTab->getPageAreaRealH(idPage, isMonitorOnline);
}

QVariant AppController::getPageListChecked()
{
    return m_monitorTab->getPageListChecked();
}

QVariant AppController::getGroup(int idPage, bool isMonitorOnline)
{
    return m_monitorTab->getGroup(idPage, isMonitorOnline);
}

void AppController::setMonitorPagesShown(bool userPage, bool onlinePage)
{
    m_dataManager->setMonitorPagesShown(userPage, onlinePage);
}
