#pragma once

#include <QObject>
#include <QPointer>
#include <qqml.h>

class QQmlEngine;

// Hands a main window to the documents of its engine. The window says so on
// its root with a constant,
//     MainWindowEntry.isMainWindow: true
// which the engine assigns while it makes the objects, before it evaluates
// any binding of them (the first of the three steps of QQmlComponent's
// creation), so every document made with the window finds it at its first
// evaluation, wherever it stands in the window. SharedContext reads the
// window back as MainWindowEntry.mainWindow and follows its changes.
class MainWindowEntry : public QObject
{
    Q_OBJECT
    // Written on a main window's root: makes it the main window of its engine.
    Q_PROPERTY(bool isMainWindow READ isMainWindow WRITE setIsMainWindow)
    // The main window of the engine of the object this is attached to; null
    // before one is handed over and once it is gone.
    Q_PROPERTY(QObject *mainWindow READ mainWindow NOTIFY mainWindowChanged)

public:
    explicit MainWindowEntry(QObject *attachee = nullptr);

    static MainWindowEntry *qmlAttachedProperties(QObject *attachee);

    bool isMainWindow() const;
    void setIsMainWindow(bool value);
    QObject *mainWindow();

signals:
    void mainWindowChanged();

private:
    // The entry that holds the main window of engine (made on first use,
    // owned by the engine).
    static MainWindowEntry *held(QQmlEngine *engine);
    MainWindowEntry *followHeld();
    void hold(QObject *window);

    QObject *m_attachee = nullptr;
    QPointer<MainWindowEntry> m_followed;
    QPointer<QObject> m_window;
};

QML_DECLARE_TYPEINFO(MainWindowEntry, QML_HAS_ATTACHED_PROPERTIES)
