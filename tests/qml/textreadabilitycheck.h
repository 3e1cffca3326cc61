#pragma once

#include <QImage>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Finds texts a user cannot read well, in a window as it is drawn: a line
// of a text that starts with a blank, a Japanese one also with a closing
// mark (a lone "？" or "。" on a line of its own), and, on the coordination chart's overlay
// (the item named "recSubItems"), a label or a mark's name whose colour
// stands out from what lies under it by less than 4.5:1, or that lies over
// another label; and a value in a receiver's group/channel table (the list
// named "lvGroupChannel") that stands out from its cell by less than 4.5:1,
// a chosen row's too.
class TextReadabilityCheck
{
public:
    // picture: the window's contents as drawn, in device pixels.
    TextReadabilityCheck(QQuickWindow *window, const QImage &picture);

    // The problems, one line each ("<what> '<text>' ...").
    QStringList problems() const;

    // The WCAG contrast ratio of two opaque colours (1 to 21).
    static double contrast(QRgb a, QRgb b);

private:
    void walk(QQuickItem *item, bool onChart, QStringList &problems, QList<QQuickItem *> &chartTexts,
              bool inCells = false) const;
    void checkLines(QQuickItem *text, QStringList &problems) const;
    void checkContrast(QQuickItem *text, QStringList &problems, const QString &place) const;

    QQuickWindow *m_window;
    QImage m_picture;
};
