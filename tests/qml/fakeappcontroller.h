#pragma once

#include <QObject>
#include <QVariantList>

// Stand-in for the application controller in QML tests: the documents under
// test reach the backend only through "appController". Tests read back what
// was called through calls() and can steer answers through properties.
class FakeAppController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool usingEnglish READ usingEnglish WRITE setUsingEnglish NOTIFY usingEnglishChanged)

public:
    using QObject::QObject;

    bool usingEnglish() const { return m_usingEnglish; }
    void setUsingEnglish(bool on);

    Q_INVOKABLE bool isUsingEnglish() const { return m_usingEnglish; }
    // Names of the slots called so far, oldest first.
    Q_INVOKABLE QVariantList calls() const { return m_calls; }
    Q_INVOKABLE void clearCalls() { m_calls.clear(); }

    // ---- Start-up: initAppcontroller announces its end as the real one does.
    Q_INVOKABLE void initAppcontroller();
    Q_INVOKABLE bool getFinishedInitialization() const { return m_finishedInitialization; }
    Q_INVOKABLE void startDisplayMainwindow();

signals:
    void usingEnglishChanged();
    void initializationFinished();
    void displayMainWindowChanged();

protected:
    void record(const QString &call) { m_calls.append(call); }

private:
    bool m_usingEnglish = true;
    bool m_finishedInitialization = false;
    QVariantList m_calls;
};
