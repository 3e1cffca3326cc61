#pragma once

#include <QList>
#include <QString>

class Alert;
class QObject;

// The Alert window's list: one alert per kind, holding its lines, and the
// order the lines came in, so that the oldest go first when the list is full.
// The alerts are children of the owner given.
class AlertWindowList
{
public:
    // Most alert lines the list holds; beyond it the oldest go.
    static constexpr int MaxLines = 100;

    explicit AlertWindowList(QObject *owner)
        : m_owner(owner)
    {}

    QList<Alert *> alerts() const { return m_alerts; }
    // Takes an alert with the lines it holds; nothing for null or one listed already.
    void add(Alert *alert);
    // Every alert goes (later, from the event loop).
    void clear();
    // Every alert is deleted now (at the owner's destruction).
    void deleteAll();
    // The lines of every alert.
    int lineCount() const;
    // Files one line under the alert of its code (created when the list has
    // none), keeping every kind; when the list then holds more than MaxLines
    // lines, the oldest lines go.
    void addLine(int alertCode, const QString &line);

private:
    void dropOldestLine();

    QObject *m_owner = nullptr;
    QList<Alert *> m_alerts;
    // The alert of every line of the list, oldest first.
    QList<Alert *> m_lineOrder;
};
