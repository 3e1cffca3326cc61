#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The one-line texts of a project being opened, taken as the screens could
// have given them. While an object of this class is begun on a thread, the
// texts that JsonReader::readLineText reads there are made one line (line
// breaks and tabs become single spaces), trimmed and cut to the length of
// their place, and each that the file held otherwise is noted here, so that
// the user is told. Outside (an import of a partial file), such a text is
// refused as any other text with a control character or over its length.
class OneLineTextNotes
{
public:
    OneLineTextNotes() = default;
    ~OneLineTextNotes();
    OneLineTextNotes(const OneLineTextNotes &) = delete;
    OneLineTextNotes &operator=(const OneLineTextNotes &) = delete;

    // This object takes the thread's texts until end(), which gives the
    // thread back to the one begun before it (if any).
    void begin();
    void end();
    // The object begun on this thread; null when none is.
    static OneLineTextNotes *current();

    // A text of the file, described for the user (what: "the venue name"),
    // was taken as taken, in a place of at most maxLength characters.
    void note(const QString &what, const QString &taken, int maxLength);
    // A line for the user per text noted (each the same line once), at most
    // MaxLines, the last then saying how many more there were.
    QStringList lines() const;
    void clear();
    static constexpr int MaxLines = 10;

private:
    OneLineTextNotes *m_previous = nullptr;
    bool m_begun = false;
    QStringList m_lines;
    QSet<QString> m_seen;
};
