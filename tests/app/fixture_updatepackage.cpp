/*
 * Builds zip archives in memory and signs bytes with a fresh Ed25519 key through QuaZip and
 * OpenSSL. Failures come back as empty byte arrays, or as a key whose isValid() is false, so
 * callers check the result instead of catching errors.
 */
#include "fixture_updatepackage.h"

#include <QBuffer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <openssl/evp.h>

QByteArray makeZip(const QList<ZipEntry> &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        // The upper 16 bits of a zip entry's external attributes hold the Unix mode: 0100755 ends
        // up as 0100755 << 16.
        info.externalAttr = entry.mode << 16;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return QByteArray();
        file.write(entry.content);
        file.close();
        if (file.getZipError() != 0)
            return QByteArray();
    }
    // Closing writes the central directory, so bytes is a complete archive only after this call,
    // and the error is checked after it.
    zip.close();
    return zip.getZipError() == 0 ? bytes : QByteArray();
}

TestSigningKey::TestSigningKey()
{
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY *key = nullptr;
    if (context && EVP_PKEY_keygen_init(context) == 1 && EVP_PKEY_keygen(context, &key) == 1)
        m_key = key;
    EVP_PKEY_CTX_free(context);
}

TestSigningKey::~TestSigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(m_key));
}

QByteArray TestSigningKey::publicKey() const
{
    QByteArray raw(32, '\0');
    size_t length = size_t(raw.size());
    // length goes in as the buffer size and comes out as the number of bytes written.
    if (!m_key || EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY *>(m_key),
                                              reinterpret_cast<unsigned char *>(raw.data()), &length) != 1)
        return QByteArray();
    raw.resize(int(length));
    return raw;
}

QByteArray TestSigningKey::sign(const QByteArray &data) const
{
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Ed25519 hashes internally, hence the null digest and the one-shot EVP_DigestSign. The &&
    // chain stops at the first failure, and the context is freed either way.
    const bool ok =
        m_key && context &&
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY *>(m_key)) == 1 &&
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) == 1;
    EVP_MD_CTX_free(context);
    if (!ok)
        return QByteArray();
    signature.resize(int(length));
    return signature;
}
