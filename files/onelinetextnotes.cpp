/*
 * Collects notes on changed one-line texts in whichever object is current on the thread. Begun
 * objects form a stack linked through m_previous, so nested ones have to end in reverse order, on
 * the thread that began them.
 */
#include "onelinetextnotes.h"

namespace {
thread_local OneLineTextNotes *t_current = nullptr;
} // namespace

OneLineTextNotes::~OneLineTextNotes()
{
    if (m_begun)
        end();
}

void OneLineTextNotes::begin()
{
    // Beginning twice would set m_previous to this object itself, and end() could then never take
    // it off the thread.
    if (m_begun)
        return;
    m_previous = t_current;
    t_current = this;
    m_begun = true;
}

void OneLineTextNotes::end()
{
    if (!m_begun)
        return;
    if (t_current == this)
        t_current = m_previous;
    m_previous = nullptr;
    m_begun = false;
}

OneLineTextNotes *OneLineTextNotes::current()
{
    return t_current;
}

void OneLineTextNotes::note(const QString &what, const QString &taken, int maxLength)
{
    const QString line = QStringLiteral("%1, taken as \"%2\" (one line of at most %3 characters)")
                             .arg(what.left(1).toUpper() + what.mid(1), taken)
                             .arg(maxLength);
    if (m_seen.contains(line))
        return;
    m_seen.insert(line);
    m_lines.append(line);
}

QStringList OneLineTextNotes::lines() const
{
    if (m_lines.size() <= MaxLines)
        return m_lines;
    // The closing line uses one of the MaxLines places: of 14 lines, 9 are shown and the last one
    // counts 5 more.
    QStringList shown = m_lines.mid(0, MaxLines - 1);
    shown.append(QStringLiteral("and %1 more texts, each made one line and cut to its length the same way")
                     .arg(m_lines.size() - (MaxLines - 1)));
    return shown;
}

void OneLineTextNotes::clear()
{
    m_lines.clear();
    m_seen.clear();
}
