// AppController: slots of the dialogs (the edit-lock password of the
// Project Properties dialog).

#include "appcontroller.h"

#include "datamanager/datamanager.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

void AppController::setEditLockPassword(QString text)
{
    m_dataManager->getDataBaseManager()->editPreferenceInfor()->setPassString(text);
}

bool AppController::hasEditLockPassword() const
{
    return !m_dataManager->getDataBaseManager()->editPreferenceInfor()->passString().isEmpty();
}
