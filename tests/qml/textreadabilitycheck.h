#pragma once

#include <QImage>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// Finds texts a user cannot read well, in a window as it is drawn: a
// Japanese line that starts with a blank or a closing mark (a lone "？" or
// "。" on a line of its own), and, on the coordination chart's overlay
// (the item named "recSubItems"), a label or a mark's name whose colour
// stands out from what lies under it by less than 4.5:1, or that lies over
// another label.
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
    void walk(QQuickItem *item, bool onChart, QStringList &problems, QList<QQuickItem *> &chartTexts) const;
    void checkLines(QQuickItem *text, QStringList &problems) const;
    void checkContrast(QQuickItem *text, QStringList &problems) const;

    QQuickWindow *m_window;
    QImage m_picture;
};
