#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// A coloured label that groups units and channels. The project's tags live in
// one TagList; units and channels keep their own copies.
class Tag : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tagID READ tagID WRITE setTagID NOTIFY propertyChanged)
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY propertyChanged)
    Q_PROPERTY(QString tagColor READ tagColor WRITE setTagColor NOTIFY propertyChanged)
    Q_PROPERTY(bool tagSelected READ tagSelected WRITE setTagSelected NOTIFY propertyChanged)
    Q_PROPERTY(
        bool tagSelectedChannel READ tagSelectedChannel WRITE setTagSelectedChannel NOTIFY propertyChanged)
    Q_PROPERTY(bool tagSelectImportChannel READ tagSelectImportChannel WRITE setTagSelectImportChannel NOTIFY
                   propertyChanged)
    Q_PROPERTY(bool tagSelectedInclusion READ tagSelectedInclusion WRITE setTagSelectedInclusion NOTIFY
                   propertyChanged)
    Q_PROPERTY(bool tagSelectedMonitorWindow READ tagSelectedMonitorWindow WRITE setTagSelectedMonitorWindow
                   NOTIFY propertyChanged)
    Q_PROPERTY(bool tagSelectedMonitorOnline READ tagSelectedMonitorOnline WRITE setTagSelectedMonitorOnline
                   NOTIFY propertyChanged)
    Q_PROPERTY(bool tagBackup READ tagBackup WRITE setTagBackup NOTIFY propertyChanged)

public:
    // Empty tag, all flags false.
    explicit Tag(QObject *parent = nullptr);
    // Parentless tag with the given id, name, colour and tagSelected; other flags false.
    Tag(int id, const QString &name, const QString &color, bool selected);

    int tagID() const { return m_tagID; }
    QString tagName() const { return m_tagName; }
    QString tagColor() const { return m_tagColor; }
    bool tagSelected() const { return m_tagSelected; }
    bool tagSelectedChannel() const { return m_tagSelectedChannel; }
    bool tagSelectImportChannel() const { return m_tagSelectImportChannel; }
    bool tagSelectedInclusion() const { return m_tagSelectedInclusion; }
    bool tagSelectedMonitorWindow() const { return m_tagSelectedMonitorWindow; }
    bool tagSelectedMonitorOnline() const { return m_tagSelectedMonitorOnline; }
    bool tagBackup() const { return m_tagBackup; }

    void setTagID(int value);
    void setTagName(const QString &value);
    void setTagColor(const QString &value);
    void setTagSelected(bool value);
    void setTagSelectedChannel(bool value);
    void setTagSelectImportChannel(bool value);
    void setTagSelectedInclusion(bool value);
    void setTagSelectedMonitorWindow(bool value);
    void setTagSelectedMonitorOnline(bool value);
    void setTagBackup(bool value);

    // A new parentless tag with the same id and the values copyFrom takes.
    Tag *clone() const;
    // Takes tagSelected, tagSelectedChannel, tagSelectImportChannel, tagName,
    // tagColor and tagBackup of other, each through its setter. A null other
    // changes nothing.
    void copyFrom(const Tag *other);

    // {"name": tagName, "rgb": tagColor}
    QJsonObject convertToJsonObject() const;

signals:
    void propertyChanged();

private:
    int m_tagID = 0;
    QString m_tagName = QStringLiteral("");
    QString m_tagColor;
    bool m_tagSelected = false;
    bool m_tagSelectedChannel = false;
    bool m_tagSelectImportChannel = false;
    bool m_tagSelectedInclusion = false;
    bool m_tagSelectedMonitorWindow = false;
    bool m_tagSelectedMonitorOnline = false;
    bool m_tagBackup = false;
};
