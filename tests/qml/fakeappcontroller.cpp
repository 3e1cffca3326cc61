/*
 * Both start-up calls record their name before they emit, so a handler that reads calls() finds it
 * there; setUsingEnglish emits only on a change.
 */
#include "fakeappcontroller.h"

void FakeAppController::setUsingEnglish(bool on)
{
    if (m_usingEnglish == on)
        return;
    m_usingEnglish = on;
    emit usingEnglishChanged();
}

void FakeAppController::initAppcontroller()
{
    record(QStringLiteral("initAppcontroller"));
    m_finishedInitialization = true;
    emit initializationFinished();
}

void FakeAppController::startDisplayMainwindow()
{
    record(QStringLiteral("startDisplayMainwindow"));
    emit displayMainWindowChanged();
}
