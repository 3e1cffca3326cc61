#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QQmlEngine;

// What tools/screenshots.sh needs of the runner beyond the fake controller:
// a fresh controller per scene (several scenes share one runner start), the
// state of the windows on screen (to know when a scene has settled) and
// pictures of a part of an item or of the screen.
class ScreenshotStage : public QObject
{
    Q_OBJECT
public:
    ScreenshotStage(QQmlEngine *engine, const QString &controllerFile, QObject *parent = nullptr);

    // Builds a controller from the fake controller document, or null with the
    // reason on stderr.
    QObject *createController();

public slots:
    // Publishes a new fake controller as "appController"; the previous one
    // goes once the event loop runs again.
    bool freshController();

    // Items still loading (images, asynchronous loaders) and popups still
    // opening, over every visible window.
    int pendingCount() const;

    // Titles of the visible top-level windows with a size.
    QStringList shownWindows() const;

    // The screen's area in logical pixels (x, y, width, height).
    QVariantMap screenArea() const;

    // What is cut on the screen over every visible window: commands outside
    // the screen, texts cut by their box (see ScreenFitCheck), one line each.
    // The problems known for state (the file SPECTRALL_SCREENSHOT_FIT_KNOWN
    // names: "STATE: TEXT" lines, TEXT a part of the problem's line, "*" for
    // every state) are left out and listed in knownFitProblems().
    QStringList fitProblems(const QString &state);
    QStringList knownFitProblems() const { return m_known; }

    // What is hard to read over every visible window as drawn (see
    // TextReadabilityCheck), one line each; known problems as above.
    QStringList readabilityProblems(const QString &state);

    // Saves the part (x, y, width, height) of a grabbed image (the "image" of a
    // grab result); a zero width or height keeps the whole image.
    bool saveCrop(const QVariant &image, int x, int y, int width, int height, const QString &file) const;

    // Saves a part of the screen as it is shown: every window over the area,
    // popups and other windows included.
    bool saveScreen(int x, int y, int width, int height, const QString &file) const;

private:
    QStringList leaveOutKnown(const QString &state, const QStringList &problems);

    QQmlEngine *m_engine;
    QString m_controllerFile;
    QObject *m_controller = nullptr;
    QStringList m_known;
};
