// The desktop as the dialogs see it (screens and their available areas), the
// list of open dialog windows, and the delayed list-refresh relays.

#include "appcontroller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "common/trace.h"

namespace {
// Delay of the list-refresh relays: the screens re-read their lists after
// the change that caused the refresh has finished.
constexpr int RefreshDelayMs = 3;

// Looks up the screen under a point and falls back to the primary screen when the point lies on
// none, for example in a gap between monitors. With no screen at all the result is an empty QRect,
// so width, height, left and top all read as 0.
QRect availableAreaAt(int x, int y)
{
    QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

// The order is that of QGuiApplication::screens(), and getCurrentScreenIndex returns positions in
// this same list.
QList<int> AppController::availableScreenWidths() const
{
    QList<int> widths;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        widths << screen->availableGeometry().width();
    return widths;
}

int AppController::getCurrentScreenAvailableHeigth(int x, int y, int screenHeight)
{
    Q_UNUSED(screenHeight)
    return availableAreaAt(x, y).height();
}

int AppController::getCurrentScreenAvailableWidth(int x, int y, int screenHeight)
{
    Q_UNUSED(screenHeight)
    return availableAreaAt(x, y).width();
}

// Finds the screen that holds the middle of a window, treating the screens as side by side from x
// = 0 in list order. With widths 1920 and 1280, a window 800 wide at x = 1700 has its centre at
// 2100; that is past 1920 but below 3200, so the answer is 1.
int AppController::getCurrentScreenIndex(int nPosX, int nBaseScreenWidth)
{
    const QList<int> widths = availableScreenWidths();
    const int count = widths.size();
    if (count <= 1)
        return 0;
    const int centre = nBaseScreenWidth / 2 + nPosX;
    int left = 0;
    for (int i = 0; i < count; ++i) {
        // The last screen takes every centre further right, and a negative centre already matches
        // index 0.
        if (centre < left + widths.at(i) || i == count - 1)
            return i;
        left += widths.at(i);
    }
    return count - 1;
}

// This is the sum of the widths, not the largest of them: 1920 and 1280 give 3200.
int AppController::getMaxWidthOfAllScreens()
{
    int sum = 0;
    for (int width : availableScreenWidths())
        sum += width;
    return sum;
}

// Stores the area that the four getters below return. They keep the old values until this is
// called again, so call it first after a window has moved.
void AppController::recalculateScreenGeometry(int x, int y)
{
    const QRect area = availableAreaAt(x, y);
    m_selectedScreenWidth = area.width();
    m_selectedScreenHeight = area.height();
    m_selectedScreenLeft = area.left();
    m_selectedScreenTop = area.top();
}

int AppController::getWidthOfSelectedScreen(int nScreenIndex)
{
    Q_UNUSED(nScreenIndex)
    return m_selectedScreenWidth;
}

int AppController::getHeightOfSelectedScreen(int nScreenIndex)
{
    Q_UNUSED(nScreenIndex)
    return m_selectedScreenHeight;
}

int AppController::getPosXOfSelectedScreen(int nScreenIndex)
{
    Q_UNUSED(nScreenIndex)
    return m_selectedScreenLeft;
}

int AppController::getPosYOfSelectedScreen(int nScreenIndex)
{
    Q_UNUSED(nScreenIndex)
    return m_selectedScreenTop;
}

void AppController::openNewWindows(QString strWindowsName)
{
    // A name is listed once at most, and the signal is sent only when the list has grown.
    if (strWindowsName.isEmpty() || m_openingWindows.contains(strWindowsName))
        return;
    m_openingWindows.append(strWindowsName);
    SPL_TRACE << "openNewWindows#####" << strWindowsName;
    emit openingWindowsChanged();
}

void AppController::removeWindows(QString strWindowsName)
{
    // The first entry (the found-devices window) stays for the whole run.
    if (m_openingWindows.indexOf(strWindowsName) == 0)
        return;
    if (strWindowsName.isEmpty())
        return;
    m_openingWindows.removeOne(strWindowsName);
    SPL_TRACE << "removeWindows#####" << strWindowsName;
    emit openingWindowsChanged();
}

void AppController::refreshDeviceListTab()
{
    // Passing this as the context object cancels the call if the controller is destroyed before
    // the timer fires.
    QTimer::singleShot(RefreshDelayMs, this, [this] { emit deviceOfDeviceListChanged(); });
}

void AppController::refreshChannelListTab()
{
    QTimer::singleShot(RefreshDelayMs, this, [this] { emit unitChanged(); });
}

void AppController::calculateSuccess()
{
    emit frequencyPlanRunningChanged();
}
