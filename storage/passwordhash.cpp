/*
 * Turns the edit-lock password into a salted text and checks typed text against it later. hash
 * draws a salt, derives a key and joins scheme, iteration count, salt and key with '$'; verify has
 * parse split that text again and repeats the derivation with the salt and count found there. The
 * functions keep no state between calls.
 */
#include "passwordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
// Used for new hashes only: verify takes the count from the stored text, so changing this leaves
// existing hashes valid.
constexpr int Iterations = 20000;
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// Bounds the work one stored text can demand from verify.
constexpr int MaxIterations = 10000000;

QByteArray derive(const QString &plain, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt, iterations,
                                              KeyBytes);
}

QByteArray randomSalt()
{
    // The bytes are undefined until the loop has written all 16.
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    for (int i = 0; i < SaltBytes; ++i)
        salt[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return salt;
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Collects differing bits without an early exit: 0x41 against 0x43 leaves 0x02, hence unequal.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

struct Parsed
{
    bool ok = false;
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

Parsed parse(const QString &text)
{
    Parsed result;
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return result;
    bool ok = false;
    result.iterations = parts.at(1).toInt(&ok);
    if (!ok || result.iterations < 1 || result.iterations > MaxIterations)
        return result;
    result.salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    result.key = QByteArray::fromBase64(parts.at(3).toLatin1());
    // Demanding 32 key bytes gives both sides of the later comparison the same length.
    result.ok = !result.salt.isEmpty() && result.key.size() == KeyBytes;
    return result;
}

} // namespace

namespace PasswordHash {

QString hash(const QString &plain)
{
    if (plain.isEmpty())
        return QStringLiteral("");
    const QByteArray salt = randomSalt();
    const QByteArray key = derive(plain, salt, Iterations);
    return Scheme + QLatin1Char('$') + QString::number(Iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool isHashed(const QString &text)
{
    return parse(text).ok;
}

QString toStoredForm(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    // Makes a second pass harmless, which copying a record through setPassString relies on.
    if (isHashed(text))
        return text;
    return hash(text);
}

bool verify(const QString &plain, const QString &stored)
{
    if (stored.isEmpty())
        return plain.isEmpty();
    const Parsed parsed = parse(stored);
    if (!parsed.ok)
        return false;
    return constantTimeEqual(derive(plain, parsed.salt, parsed.iterations), parsed.key);
}

} // namespace PasswordHash
