#include "fakeappcontroller.h"

void FakeAppController::setUsingEnglish(bool on)
{
    if (m_usingEnglish == on)
        return;
    m_usingEnglish = on;
    emit usingEnglishChanged();
}
