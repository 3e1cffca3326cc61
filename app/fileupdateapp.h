#pragma once

#include <QObject>
#include <QString>

// One file of the update service's version answer.
class FileUpdateApp : public QObject
{
    Q_OBJECT

public:
    explicit FileUpdateApp(QObject *parent = nullptr)
        : QObject(parent)
    {}

    QString name;
    double size = 0;
    QString url;
    QString checksum;
    // Base64 of the file's detached Ed25519 signature (may be missing).
    QString signature;
    QString modified;
};
