#pragma once

#include <QTextCodec>

// The system's 8-bit text as UTF-8, except that a byte that is no part of
// valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80) and is
// written back as that byte. Installed as the locale's codec on a UTF-8
// system, it lets a file name of any bytes (from the command line, a folder
// listing) reach the same file again: plain UTF-8 replaces such bytes by
// U+FFFD, and the name then names no file.
class FileNameCodec : public QTextCodec
{
public:
    // Makes the codec the locale's codec when the locale's is UTF-8 (before
    // the command line is read); true when it did.
    static bool installForUtf8Locale();

    QByteArray name() const override;
    int mibEnum() const override;

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override;
    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override;
};
