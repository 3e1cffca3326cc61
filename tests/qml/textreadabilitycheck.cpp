/*
 * Finds hard-to-read texts by walking a window's item tree and, for contrast, reading the pixels
 * of a picture of that window. One recursive walk hands down whether an item lies on the chart or
 * in the cell list, checks line starts for texts anywhere, and checks contrast in those two
 * places. Chart texts are collected on the way and compared in pairs once the walk ends. Each
 * check works from the painted rectangle, cut by clipping parents. Positions are read live while
 * the pixels are fixed, so picture and window must show the same state.
 */
#include "textreadabilitycheck.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// The least contrast a label's text keeps from what lies under it.
constexpr double leastContrast = 4.5;

// Characters a Japanese line never starts with: blanks and closing marks.
const QString &noLineStart()
{
    static const QString marks = QStringLiteral(" \t\u3000。、，．・：；？！ー～）］｝」』】〕〉》ぁぃぅぇぉ"
                                                "っゃゅょゎァィゥェォッャュョヮヵヶ々を)]}.,:;!?");
    return marks;
}

// One character in these ranges is enough, so a mixed text such as "3 台" (台 is U+53F0) is held to
// the stricter Japanese rule as a whole.
bool isJapanese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 0x3000 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
    });
}

// Names a text in a message that must stay on one line: line breaks become a visible \n, and a
// text of 61 characters is cut to 57 plus three dots.
QString describe(const QQuickItem *text)
{
    QString s = text->property("text").toString();
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (s.size() > 60)
        s = s.left(57) + QLatin1String("...");
    const QString name = text->objectName().isEmpty() ? QStringLiteral("Text") : text->objectName();
    return name + QLatin1String(" '") + s + QLatin1Char('\'');
}

// An item's visible flag already takes in its parents, but its opacity is its own, so the parents
// are walked for that. Each opacity is tested by itself; they are not multiplied.
bool isShown(const QQuickItem *item)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The painted text in the window's scene, placed by its alignment, and
// cut to the panes that clip it (empty where none of it shows).
QRectF paintedRect(const QQuickItem *text)
{
    const qreal cw = text->property("contentWidth").toReal();
    const qreal ch = text->property("contentHeight").toReal();
    const int h = text->property("horizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    qreal x = 0;
    // Tested as flags, since the QML alignment values equal Qt's. With width 100 and content 40,
    // right gives x = 60 and centre x = 30; content wider than the item gives a negative x.
    if (h & Qt::AlignRight)
        x = text->width() - cw;
    else if (h & Qt::AlignHCenter)
        x = (text->width() - cw) / 2;
    qreal y = 0;
    if (v & Qt::AlignBottom)
        y = text->height() - ch;
    else if (v & Qt::AlignVCenter)
        y = (text->height() - ch) / 2;
    QRectF painted = text->mapRectToScene(QRectF(x, y, cw, ch));
    // The walk starts at the text itself, so its own clip counts too. Rectangles that do not meet
    // leave an empty one, which the callers test for.
    for (const QQuickItem *i = text; i; i = i->parentItem()) {
        if (i->clip())
            painted &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    }
    return painted;
}

QTextOption::WrapMode wrapOf(int mode)
{
    // Text.WordWrap 1, Text.WrapAnywhere 3, Text.Wrap 4.
    switch (mode) {
    case 1:
        return QTextOption::WordWrap;
    case 3:
        return QTextOption::WrapAnywhere;
    case 4:
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    default:
        return QTextOption::NoWrap;
    }
}

// The lines a Text shows: those its own breaker chose (a wrapped message
// names them in lineTexts), else those its wrap mode gives at its width.
QStringList linesOf(const QQuickItem *text, QString *mismatch)
{
    const QString s = text->property("text").toString();
    // An item without this property gives an invalid QVariant, and its lines are then laid out
    // below. A differing lineCount only fills *mismatch; the planned lines are returned all the
    // same.
    const QVariant planned = text->property("lineTexts");
    if (planned.isValid()) {
        const QStringList lines = planned.toStringList();
        const int shown = text->property("lineCount").toInt();
        if (shown != lines.size())
            *mismatch =
                QStringLiteral("shows %1 lines where its breaker chose %2").arg(shown).arg(lines.size());
        return lines;
    }
    QStringList lines;
    // The split keeps empty parts, so an empty paragraph still counts as a line and the line
    // numbers in the messages stay right.
    const QStringList paragraphs =
        QString(s).replace(QChar::LineSeparator, QLatin1Char('\n')).split(QLatin1Char('\n'));
    const QTextOption::WrapMode wrap = wrapOf(text->property("wrapMode").toInt());
    for (const QString &paragraph : paragraphs) {
        if (wrap == QTextOption::NoWrap || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, text->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(wrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line's length is read and the next line is made:
            // it decides how many characters this line takes.
            line.setLineWidth(text->width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// Relative luminance as WCAG defines it: 0 for black, 1 for white. The three weights add up to 1.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Sum of the channel differences, from 0 to 765; alpha plays no part.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

QString hex(QRgb c)
{
    return QColor(c).name();
}

} // namespace

// checkContrast reads scan lines as QRgb, which needs 32 bits a pixel. A null picture stays null
// and turns the contrast checks off.
TextReadabilityCheck::TextReadabilityCheck(QQuickWindow *window, const QImage &picture)
    : m_window(window)
    , m_picture(picture.convertToFormat(QImage::Format_RGB32))
{}

// The order of the two colours does not matter. The 0.05 keeps the divisor above zero: white on
// black gives 1.05 / 0.05 = 21, equal colours give 1.
double TextReadabilityCheck::contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList TextReadabilityCheck::problems() const
{
    QStringList found;
    if (!m_window || !m_window->isVisible())
        return found;
    QList<QQuickItem *> chartTexts;
    walk(m_window->contentItem(), false, found, chartTexts);
    // No label of the chart over another.
    for (int i = 0; i < chartTexts.size(); ++i) {
        // Both boxes shrink by one unit on each side, so neighbours that barely touch pass: spans
        // 0-20 and 19-40 become 1-19 and 20-39.
        const QRectF a = paintedRect(chartTexts[i]).adjusted(1, 1, -1, -1);
        for (int j = i + 1; j < chartTexts.size(); ++j) {
            if (a.intersects(paintedRect(chartTexts[j]).adjusted(1, 1, -1, -1)))
                found << QStringLiteral("label over a label: %1 and %2 on the chart in \"%3\"")
                             .arg(describe(chartTexts[i]), describe(chartTexts[j]), m_window->title());
        }
    }
    return found;
}

// The two flags are passed by value, so they hold for the subtree below the named item and not for
// its siblings. On the chart wins over in a cell, so a text gets one contrast check.
void TextReadabilityCheck::walk(QQuickItem *item, bool onChart, QStringList &problems,
                                QList<QQuickItem *> &chartTexts, bool inCells) const
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    onChart = onChart || item->objectName() == QLatin1String("recSubItems");
    inCells = inCells || item->objectName() == QLatin1String("lvGroupChannel");
    // The class is asked by name, as QQuickText is a private Qt class. A text without size is
    // passed over, but its children are still walked.
    if (item->inherits("QQuickText") && isShown(item) &&
        !item->property("text").toString().trimmed().isEmpty()) {
        checkLines(item, problems);
        if (onChart && !paintedRect(item).isEmpty()) {
            checkContrast(item, problems, QStringLiteral("on the chart"));
            chartTexts << item;
        } else if (inCells && !paintedRect(item).isEmpty()) {
            checkContrast(item, problems, QStringLiteral("in a group/channel cell"));
        }
    }
    // A cell's value is a text field.
    if (inCells && item->inherits("QQuickTextInput") && isShown(item) &&
        !item->property("text").toString().trimmed().isEmpty() && !paintedRect(item).isEmpty())
        checkContrast(item, problems, QStringLiteral("in a group/channel cell"));
    for (QQuickItem *child : item->childItems())
        walk(child, onChart, problems, chartTexts, inCells);
}

void TextReadabilityCheck::checkLines(QQuickItem *text, QStringList &problems) const
{
    const QString s = text->property("text").toString();
    if (paintedRect(text).isEmpty())
        return;
    // Japanese lines start with neither a blank nor a closing mark; the
    // lines of every other text with no blank.
    const bool japanese = isJapanese(s);
    QString mismatch;
    // A mismatch is reported below for Japanese texts alone; the line starts are checked for both
    // kinds.
    const QStringList lines = linesOf(text, &mismatch);
    const QString where = QStringLiteral(" in \"%1\"").arg(m_window->title());
    const QString kind = japanese ? QStringLiteral("Japanese line") : QStringLiteral("line");
    if (!mismatch.isEmpty() && japanese)
        problems << QStringLiteral("%1: %2 %3%4").arg(kind, describe(text), mismatch, where);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty())
            continue;
        // Goes on to the next line when this one starts well: for Japanese, with a character
        // outside the set; for other texts, with anything but a blank.
        if (japanese ? !noLineStart().contains(line.at(0)) : !line.at(0).isSpace())
            continue;
        // A one-line text that starts with a blank goes on from a text
        // beside it (the title bar's " - project"); it starts no line.
        if (i == 0 && lines.size() == 1 && line.at(0).isSpace())
            continue;
        const QString what =
            line.at(0).isSpace() ? QStringLiteral("a blank") : QStringLiteral("'%1'").arg(line.at(0));
        problems << QStringLiteral("%1: %2: line %3 starts with %4 (\"%5\")%6")
                        .arg(kind, describe(text))
                        .arg(i + 1)
                        .arg(what, line, where);
    }
}

void TextReadabilityCheck::checkContrast(QQuickItem *text, QStringList &problems, const QString &place) const
{
    if (m_picture.isNull())
        return;
    // The picture is in device pixels (a scaled window's are more than its size).
    const qreal ratio = m_window->width() > 0 ? qreal(m_picture.width()) / m_window->width() : 1;
    // With a window 800 wide and a picture 1600 wide the ratio is 2, so a text at (10, 20) is
    // looked up at (20, 40). The cut to the picture keeps the row and column indexes below in
    // range.
    const QRect box = QRectF(paintedRect(text).topLeft() * ratio, paintedRect(text).size() * ratio)
                          .toAlignedRect()
                          .intersected(m_picture.rect());
    if (box.isEmpty())
        return;
    // What lies under the text: the colours that fill a good part of its
    // box; the text as drawn: the pixel of its box nearest to the text's
    // colour (a layer drawn over the text dims it as it dims what is under
    // it; a mark's line crossing the box is neither).
    const QRgb declared = text->property("color").value<QColor>().rgb();
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[row[x] | 0xff000000u];
    }
    const int area = box.width() * box.height();
    QList<QRgb> under;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // A colour needs a fifth of the box, 200 pixels of 1000, so five at most can qualify.
        // Where none does, as over a fine gradient, no judgement is made.
        if (it.value() * 5 >= area)
            under << it.key();
    }
    if (under.isEmpty())
        return;
    // Starts at the highest possible ratio, so whatever falls short of the limit replaces it.
    double worst = 21;
    QRgb worstUnder = 0;
    QRgb worstShown = 0;
    // The box is not empty, so there is at least one colour. A text that cannot be told from its
    // ground ends with the ground's own colour here, and a ratio of 1.
    QRgb drawn = counts.cbegin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (distance(it.key(), declared) < distance(drawn, declared))
            drawn = it.key();
    }
    for (QRgb background : under) {
        const double c = contrast(drawn, background);
        if (c < worst) {
            worst = c;
            worstUnder = background;
            worstShown = drawn;
        }
    }
    // Each arg() fills the lowest marker left, which is why the position goes to %7 and %8 and the
    // place to %9, although they stand elsewhere in the sentence.
    if (worst < leastContrast)
        problems << QStringLiteral(
                        "low contrast: %1 at %7,%8 in %2 over %3 is %4:1 (at least %5:1) %9 in \"%6\"")
                        .arg(describe(text), hex(worstShown), hex(worstUnder))
                        .arg(worst, 0, 'f', 1)
                        .arg(leastContrast, 0, 'f', 1)
                        .arg(m_window->title())
                        .arg(box.x())
                        .arg(box.y())
                        .arg(place);
}
