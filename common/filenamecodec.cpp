#include "filenamecodec.h"

namespace {

constexpr ushort EscapeBase = 0xDC00; // U+DC80 .. U+DCFF stand for the bytes 0x80 .. 0xFF

// Length of the UTF-8 sequence that lead starts; 0 when it starts none.
int sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of a complete sequence, or -1 when it is not valid UTF-8
// (a continuation byte out of place, an overlong form, a surrogate, beyond
// U+10FFFF).
int decode(const uchar *s, int length)
{
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return -1;
    }
    int code = 0;
    switch (length) {
    case 1:
        return s[0];
    case 2:
        return ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
    case 3:
        code = ((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
        return code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) ? -1 : code;
    case 4:
        code = ((s[0] & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F);
        return code < 0x10000 || code > 0x10FFFF ? -1 : code;
    default:
        return -1;
    }
}

// Whether the bytes so far can still begin a valid sequence.
bool validPrefix(const uchar *s, int length)
{
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return false;
    }
    if (length >= 2) {
        // The second byte decides overlong forms, surrogates and the top.
        if ((s[0] == 0xE0 && s[1] < 0xA0) || (s[0] == 0xED && s[1] > 0x9F) || (s[0] == 0xF0 && s[1] < 0x90) ||
            (s[0] == 0xF4 && s[1] > 0x8F))
            return false;
    }
    return true;
}

void append(QString &out, int code)
{
    if (code >= 0x10000) {
        out.append(QChar(QChar::highSurrogate(uint(code))));
        out.append(QChar(QChar::lowSurrogate(uint(code))));
    } else {
        out.append(QChar(ushort(code)));
    }
}

} // namespace

bool FileNameCodec::installForUtf8Locale()
{
    QTextCodec *current = QTextCodec::codecForLocale();
    if (!current || current->mibEnum() != 106)
        return false;
    // Registered by its construction, and kept for the whole run.
    static FileNameCodec *codec = new FileNameCodec;
    QTextCodec::setCodecForLocale(codec);
    return true;
}

QByteArray FileNameCodec::name() const
{
    return QByteArrayLiteral("UTF-8 with escaped bytes");
}

int FileNameCodec::mibEnum() const
{
    // Not a registered character set.
    return 2999;
}

QString FileNameCodec::convertToUnicode(const char *in, int length, ConverterState *state) const
{
    // A sequence cut at the end of one piece is kept in the state for the next.
    QByteArray bytes;
    if (state && state->remainingChars > 0) {
        for (int i = 0; i < state->remainingChars; ++i)
            bytes.append(char(state->state_data[i]));
        state->remainingChars = 0;
    }
    bytes.append(in, length);
    const auto *s = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    QString out;
    out.reserve(size);
    int i = 0;
    while (i < size) {
        const int want = sequenceLength(s[i]);
        if (want == 0) {
            out.append(QChar(ushort(EscapeBase + s[i])));
            ++i;
            continue;
        }
        if (i + want > size) {
            // The end of the text within a sequence that may still be valid.
            if (state && validPrefix(s + i, size - i)) {
                state->remainingChars = size - i;
                for (int k = 0; k < size - i; ++k)
                    state->state_data[k] = s[i + k];
                break;
            }
            out.append(QChar(ushort(EscapeBase + s[i])));
            ++i;
            continue;
        }
        const int code = decode(s + i, want);
        if (code < 0) {
            out.append(QChar(ushort(EscapeBase + s[i])));
            ++i;
            continue;
        }
        append(out, code);
        i += want;
    }
    return out;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar *in, int length, ConverterState *state) const
{
    QByteArray out;
    out.reserve(length * 3);
    int i = 0;
    // A high surrogate left from the previous piece.
    uint high = 0;
    if (state && state->remainingChars > 0) {
        high = state->state_data[0];
        state->remainingChars = 0;
    }
    const auto put = [&out](uint code) {
        if (code < 0x80) {
            out.append(char(code));
        } else if (code < 0x800) {
            out.append(char(0xC0 | (code >> 6)));
            out.append(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.append(char(0xE0 | (code >> 12)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
            out.append(char(0x80 | (code & 0x3F)));
        } else {
            out.append(char(0xF0 | (code >> 18)));
            out.append(char(0x80 | ((code >> 12) & 0x3F)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
            out.append(char(0x80 | (code & 0x3F)));
        }
    };
    const char replacement = state ? char(state->flags & QTextCodec::ConvertInvalidToNull ? 0 : '?') : '?';
    for (; i < length; ++i) {
        const ushort u = in[i].unicode();
        if (high) {
            if (QChar::isLowSurrogate(u)) {
                put(QChar::surrogateToUcs4(ushort(high), u));
                high = 0;
                continue;
            }
            out.append(replacement);
            high = 0;
        }
        if (QChar::isHighSurrogate(u)) {
            high = u;
            continue;
        }
        if (u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF) {
            out.append(char(u - EscapeBase));
            continue;
        }
        if (QChar::isLowSurrogate(u)) {
            out.append(replacement);
            continue;
        }
        put(u);
    }
    if (high) {
        if (state) {
            state->remainingChars = 1;
            state->state_data[0] = high;
        } else {
            out.append(replacement);
        }
    }
    return out;
}
