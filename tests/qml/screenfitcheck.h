#pragma once

#include <QRectF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Finds what a user would see cut on a screen: a command (a button, a check
// box, a drop-down) outside the screen or cut by the pane that holds it, a
// text elided or cut by its own box or the pane round it, a button's label
// without the margin the kit gives it. Commands and texts inside a list's
// rows and inside scrolled panes are left out where they are scrolled out of
// view (the pane scrolls them in); cut in view, they count.
class ScreenFitCheck
{
public:
    explicit ScreenFitCheck(const QRectF &screen);

    // The problems of one window, one line each ("<what> '<text>' ...").
    QStringList windowProblems(QQuickWindow *window) const;

private:
    void walk(QQuickItem *item, QQuickWindow *window, QStringList &problems) const;
    void checkText(QQuickItem *text, QQuickWindow *window, QStringList &problems) const;
    void checkCommand(QQuickItem *command, QQuickWindow *window, QStringList &problems) const;

    QRectF m_screen;
};
