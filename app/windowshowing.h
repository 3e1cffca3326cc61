#pragma once

#include <QObject>

class QEvent;
class QJSEngine;
class QQmlEngine;
class QWindow;

// What a dialog or box of the program does as it is shown.
//
// It belongs to a window, which the window manager keeps it above (one click
// on that window does not bury it): the window the user opened it from, else
// the window it was declared or made in, else the main window. Its type is a
// dialog's whatever frame its host gives it: window managers keep the owner
// of a dialog only.
//
// It takes the keyboard when the user opens it (by a click, a key, a drop);
// one the program opens by itself (a unit found, an alert, a late answer of
// a unit) does not while the user types in another window of the program:
// it comes up without the activation behind the window typed in, and a box
// that would block the other windows blocks nothing that time, so no key
// typed meanwhile is lost.
//
// The application object tells it when it delivers the user's input
// (ApplicationStartup::notify). Reached by the documents as the singleton
// WindowShowing (Spectrall.Shell 1.0).
class WindowShowing : public QObject
{
    Q_OBJECT

public:
    explicit WindowShowing(QObject *parent = nullptr);

    static QObject *create(QQmlEngine *, QJSEngine *);

    // The application object's hooks: an event is being delivered to
    // receiver (true when it is the user's input, which then ends with
    // inputEnds()), and
    // the main event loop is about to wait for events (an event loop run
    // inside a handler of the user's input is no part of that input).
    static bool inputBegins(QObject *receiver, const QEvent *event);
    static void inputEnds();
    static void loopWaits();

    // The program handles the user's input now (what it shows is the
    // user's doing).
    Q_INVOKABLE static bool userActs();
    // The user types in a window of the program other than window: keys
    // were the user's last input, into that window, whose keyboard focus
    // is on something that takes text.
    Q_INVOKABLE static bool userTypesElsewhere(QObject *window);
    // Called as window becomes visible, before the platform shows it: gives
    // it its owner (mainWindow when no other) and a dialog's type, and
    // answers whether it takes the keyboard (takesKeys).
    Q_INVOKABLE static bool prepareShow(QObject *window, QObject *mainWindow);
    // Whether window takes the keyboard now (the caller then raises and
    // activates it). When it does not, a showing that follows is without
    // the activation, behind the window typed in (unless it belongs to that
    // window) and without a modality of its own (given back at its next
    // showing that takes the keyboard).
    Q_INVOKABLE static bool takesKeys(QObject *window);

private:
    static void giveOwner(QWindow *window, QWindow *mainWindow);
    static void setShownWithoutKeys(QWindow *window, bool without);
};
