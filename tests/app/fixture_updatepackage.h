#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Zip packages and Ed25519 signatures made at run time for the update tests.
struct ZipEntry
{
    QString name;
    QByteArray content;
    // Unix mode (type and permissions) kept in the entry; 0: none.
    quint32 mode = 0;
};

// The bytes of a zip file holding entries, in order (empty when it failed).
QByteArray makeZip(const QList<ZipEntry> &entries);

// A throw-away Ed25519 key pair.
class TestSigningKey
{
public:
    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey &) = delete;
    TestSigningKey &operator=(const TestSigningKey &) = delete;

    bool isValid() const { return m_key != nullptr; }
    // The raw 32-byte public key.
    QByteArray publicKey() const;
    // The raw 64-byte signature of data.
    QByteArray sign(const QByteArray &data) const;

private:
    void *m_key = nullptr;
};
