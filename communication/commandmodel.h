#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The command vocabulary of the receivers and chargers, the one builder of
// request lines and the parser of reply and notification lines.
//
// Line form: [0000 00] <word> [<v1>,<v2>,...] CR
//  - a request always carries the two header fields;
//  - a reply is "<word> ACK", "<word> NAK <code>" or "<word> <values>";
//  - values are separated by ","; a value may be enclosed in double quotes,
//    inside which "," and blanks are literal (there is no escape sequence).
//
// Every text that goes to a device passes buildRequest(), which removes
// control characters and stray quotes so that one call can never produce more
// than one command line or shift the parameters.
class CommandModel
{
public:
    enum class Kind
    {
        Unknown,
        Get,     // query, answered by values
        Set,     // parameter write, answered by ACK / NAK
        Request, // action, answered by ACK / NAK
        Notify,  // sent by the device on its own (UDP, also accepted on TCP)
        Stream   // data lines that follow an acknowledged request (TCP)
    };

    enum class ReplyType
    {
        Answer,
        Ack,
        Nak
    };

    struct Line
    {
        bool valid = false;      // a word was found
        bool wellFormed = false; // the values split cleanly (balanced quotes)
        QString word;
        ReplyType type = ReplyType::Answer;
        QString nakCode; // as received, for a NAK
        QList<QString> values;
    };

    static constexpr int MaxLineBytes = 8192;
    static constexpr int MaxDatagramBytes = 8192;

    static Kind kindOf(const QString &word);
    static bool isKnownWord(const QString &word);
    // A word that the application sends (get, set or request).
    static bool isOutgoingWord(const QString &word);
    // A word that may arrive without a request (notification or stream data).
    static bool isUnsolicitedWord(const QString &word);

    // One value made safe for a request line: control characters removed; a
    // value enclosed in quotes keeps its enclosing quotes and loses inner
    // ones; any other value loses its quotes and is quoted when it holds ",".
    // `changed` tells whether anything was removed or added.
    static QString sanitizeValue(const QString &value, bool *changed = nullptr);

    // "0000 00 <word> v1,v2,...\r", UTF-8. Empty when the word is not one the
    // application sends.
    static QByteArray buildRequest(const QString &word, const QList<QString> &values);

    // Parses one line (terminator optional). The header fields are skipped
    // when present.
    static Line parseLine(const QByteArray &line);
    static Line parseLine(const QString &line);

    // The word of a line without splitting its values; empty when none.
    static QString wordOf(const QByteArray &line);

    // Splits the value part of a line; enclosing quotes are removed and
    // unquoted values trimmed. `ok` is false on unbalanced quotes.
    static QList<QString> splitValues(const QString &text, bool *ok = nullptr);

    // The non-empty lines of one datagram (CR, LF or CRLF separated).
    // Lines longer than MaxLineBytes are left out. Each line owns its bytes,
    // so `data` may be a buffer that is reused afterwards.
    static QList<QByteArray> splitLines(const QByteArray &data, int *discarded = nullptr);
    static QList<QByteArray> splitLines(const char *data, int size, int *discarded = nullptr);
};
