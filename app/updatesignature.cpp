/*
 * Checks Ed25519 signatures through OpenSSL's EVP interface. The key text and the signature text
 * share one strict base64 decoder, which yields either exactly the expected number of raw bytes or
 * an empty array. verify() refuses arrays of any other size, so a failed decode simply ends there
 * as false.
 */
#include "updatesignature.h"

#include <QString>

#include <openssl/evp.h>

#include <memory>

#ifndef SPECTRALL_UPDATE_PUBLIC_KEY
#define SPECTRALL_UPDATE_PUBLIC_KEY ""
#endif

namespace {
QByteArray decodeExact(const QByteArray &base64, int size)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return QByteArray();
    return decoded.decoded;
}
} // namespace

QByteArray UpdateSignature::builtInPublicKey()
{
    static const QByteArray key = decodeExact(QByteArrayLiteral(SPECTRALL_UPDATE_PUBLIC_KEY), PublicKeySize);
    return key;
}

QByteArray UpdateSignature::decodeSignature(const QString &base64)
{
    // Outer white space goes first, as the strict decoder would refuse a trailing line break.
    return decodeExact(base64.trimmed().toLatin1(), SignatureSize);
}

bool UpdateSignature::verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature)
{
    if (publicKey.size() != PublicKeySize || signature.size() != SignatureSize)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest stays null and the data goes in with a single
    // call.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Errors can come back as a negative number, which a plain truth test would take for a match.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size())) == 1;
}
