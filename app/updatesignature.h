#pragma once

#include <QByteArray>

// Detached Ed25519 signatures of update package files. A package is trusted
// only when its signature verifies with the public key built into the
// program (the SPECTRALL_UPDATE_PUBLIC_KEY build setting); a build without a
// key trusts no package.
class UpdateSignature
{
public:
    enum
    {
        PublicKeySize = 32,
        SignatureSize = 64
    };

    // The raw 32-byte public key of this build; empty when none was set.
    static QByteArray builtInPublicKey();

    // Whether signature (raw 64 bytes) is a valid Ed25519 signature of data
    // under publicKey (raw 32 bytes). Any malformed input is false.
    static bool verify(const QByteArray &publicKey, const QByteArray &data, const QByteArray &signature);

    // The raw signature of a base64 text; empty when the text is not strict
    // base64 of exactly SignatureSize bytes.
    static QByteArray decodeSignature(const QString &base64);
};
