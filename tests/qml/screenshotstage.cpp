/*
 * Replaces the fake controller of a QML engine between scenes and inspects what the visible
 * windows show. The settle count walks their object and item trees. The two problem reports hand
 * each window to a checker and pass the lines through one filter, which shares its list of known
 * problems between them. Pictures come from a passed image or straight from the primary screen.
 */
#include "screenshotstage.h"

#include "screenfitcheck.h"
#include "textreadabilitycheck.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cstdio>

namespace {

// Image and Loader share the status numbering: 2 is Loading.
constexpr int statusLoading = 2;

// The class is tested first, so that an unrelated type whose own status happens to be 2 does not
// count.
bool isLoading(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const bool hasStatus = object->inherits("QQuickImageBase") || object->inherits("QQuickLoader");
    return hasStatus && meta->indexOfProperty("status") >= 0 &&
           object->property("status").toInt() == statusLoading;
}

// A popup is opened only while no enter or exit transition runs, so one that is closing counts as
// well.
bool isOpening(const QObject *object)
{
    return object->inherits("QQuickPopup") && object->property("visible").toBool() &&
           !object->property("opened").toBool();
}

// Popups are objects but not items, and an item's visual parent may differ from its owner, so both
// trees are walked. Use the result as zero or not zero: an item reached through two different
// parents adds to it twice.
int pendingBelow(const QObject *object)
{
    int count = (isLoading(object) || isOpening(object)) ? 1 : 0;
    for (const QObject *child : object->children())
        count += pendingBelow(child);
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (const QQuickItem *child : item->childItems()) {
            // A child that is also owned by this object was counted in the loop above.
            if (child->parent() != object)
                count += pendingBelow(child);
        }
    }
    return count;
}

} // namespace

ScreenshotStage::ScreenshotStage(QQmlEngine *engine, const QString &controllerFile, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_controllerFile(controllerFile)
{}

QObject *ScreenshotStage::createController()
{
    QQmlComponent component(m_engine, QUrl::fromLocalFile(m_controllerFile));
    QObject *controller = component.create();
    if (!controller) {
        std::fprintf(stderr, "FAIL! the fake controller does not load: %s\n",
                     qPrintable(component.errorString()));
        return nullptr;
    }
    // The engine owns the controller, so one that is never replaced goes with it.
    controller->setParent(m_engine);
    return controller;
}

bool ScreenshotStage::freshController()
{
    // Read from the context rather than m_controller, so that a controller published from outside
    // this class is replaced too. If the new one fails to load, the old one stays published.
    QObject *previous =
        m_engine->rootContext()->contextProperty(QStringLiteral("appController")).value<QObject *>();
    QObject *controller = createController();
    if (!controller)
        return false;
    // Published before the old one is dropped, so that bindings move to the new controller while
    // the old one still exists.
    m_engine->rootContext()->setContextProperty(QStringLiteral("appController"), controller);
    if (previous)
        previous->deleteLater();
    m_controller = controller;
    return true;
}

int ScreenshotStage::pendingCount() const
{
    int count = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !quick->isVisible())
            continue;
        count += pendingBelow(quick);
        count += pendingBelow(quick->contentItem());
    }
    return count;
}

QStringList ScreenshotStage::shownWindows() const
{
    QStringList titles;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->width() > 0 && window->height() > 0)
            titles << window->title();
    }
    return titles;
}

QVariantMap ScreenshotStage::screenArea() const
{
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return {{QStringLiteral("x"), area.x()},
            {QStringLiteral("y"), area.y()},
            {QStringLiteral("width"), area.width()},
            {QStringLiteral("height"), area.height()}};
}

QStringList ScreenshotStage::fitProblems(const QString &state)
{
    const ScreenFitCheck check(QGuiApplication::primaryScreen()->geometry());
    QStringList problems;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (quick && quick->isVisible() && quick->width() > 0 && quick->height() > 0)
            problems << check.windowProblems(quick);
    }
    return leaveOutKnown(state, problems);
}

QStringList ScreenshotStage::readabilityProblems(const QString &state)
{
    QStringList problems;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        // The fit check reads item geometry; this one needs pixels, so each window is rendered and
        // read back here.
        if (quick && quick->isVisible() && quick->width() > 0 && quick->height() > 0)
            problems << TextReadabilityCheck(quick, quick->grabWindow()).problems();
    }
    return leaveOutKnown(state, problems);
}

// Each call overwrites m_known, so knownFitProblems() tells of the latest report of either kind;
// read it before asking for the next one. Without a readable file every problem is returned.
QStringList ScreenshotStage::leaveOutKnown(const QString &state, const QStringList &problems)
{
    QStringList known;
    QFile file(qEnvironmentVariable("SPECTRALL_SCREENSHOT_FIT_KNOWN"));
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &raw : lines) {
            // The first colon ends the state and a # ends the line: "*: text cut: Title # later"
            // gives the state "*" and the text "text cut: Title".
            const QString line = raw.section(QLatin1Char('#'), 0, 0).trimmed();
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon <= 0)
                continue;
            const QString which = line.left(colon).trimmed();
            if (which == state || which == QLatin1String("*"))
                known << line.mid(colon + 1).trimmed();
        }
    }
    m_known.clear();
    QStringList left;
    for (const QString &problem : problems) {
        const bool isKnown = std::any_of(known.cbegin(), known.cend(), [&problem](const QString &text) {
            // Every string contains the empty one, so a line with nothing after its colon would
            // otherwise hide all problems.
            return !text.isEmpty() && problem.contains(text);
        });
        (isKnown ? m_known : left) << problem;
    }
    return left;
}

bool ScreenshotStage::saveCrop(const QVariant &image, int x, int y, int width, int height,
                               const QString &file) const
{
    QImage picture = image.value<QImage>();
    if (picture.isNull())
        return false;
    if (width > 0 && height > 0) {
        // Grabs of a scaled window come in device pixels.
        const qreal ratio = picture.devicePixelRatio();
        // At a ratio of 2, x 10 and width 50 become 20 and 100.
        picture = picture.copy(
            QRect(qRound(x * ratio), qRound(y * ratio), qRound(width * ratio), qRound(height * ratio)));
    }
    return !picture.isNull() && picture.save(file);
}

bool ScreenshotStage::saveScreen(int x, int y, int width, int height, const QString &file) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // grabWindow takes a negative size as "up to the edge", so empty and negative sizes are
    // refused first.
    if (!screen || width <= 0 || height <= 0)
        return false;
    const QPixmap picture = screen->grabWindow(0, x, y, width, height);
    return !picture.isNull() && picture.save(file);
}
