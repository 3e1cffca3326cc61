#include "screenfitcheck.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace {

// A pixel of rounding either way.
constexpr qreal slack = 1.0;

// Whether the QML type of object or one of the types it is built on has one
// of the names (a QML type's class is "<Name>_QMLTYPE_<n>" or "<Name>_QML_<n>").
bool isOfType(const QObject *object, const QStringList &names)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QString cls = QString::fromLatin1(meta->className());
        const QString base = cls.section(QLatin1Char('_'), 0, 0);
        if (names.contains(base) || names.contains(cls))
            return true;
    }
    return false;
}

bool isCommand(const QQuickItem *item)
{
    static const QStringList names{QStringLiteral("KitTextButton"),     QStringLiteral("KitPictureButton"),
                                   QStringLiteral("KitRoundButton"),    QStringLiteral("KitRadioButton"),
                                   QStringLiteral("KitSelectorButton"), QStringLiteral("CustomCheckbox"),
                                   QStringLiteral("KitDropDown"),       QStringLiteral("CustomCombobox"),
                                   QStringLiteral("DLBoxButton")};
    return item->inherits("QQuickAbstractButton") || isOfType(item, names);
}

// Shown to the user: visible up to the root, not transparent, with a size.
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

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
    QString text = item->property("text").toString();
    if (text.isEmpty())
        text = item->property("buttonText").toString();
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (text.size() > 60)
        text = text.left(57) + QLatin1String("...");
    return text.isEmpty() ? name : name + QLatin1String(" '") + text + QLatin1Char('\'');
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

bool holds(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// The nearest ancestor of item that is a list, or null.
bool insideList(const QQuickItem *item)
{
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->inherits("QQuickItemView") || i->inherits("QQuickPathView"))
            return true;
    }
    return false;
}

// The rectangle (in the window's scene) the panes round item let show: the
// intersection of the clipping ancestors' boxes. scrolled tells whether a
// scrolling pane is among them, across whether one of them scrolls across.
QRectF viewOf(const QQuickItem *item, bool *scrolled, bool *across = nullptr)
{
    QRectF view(-1e9, -1e9, 2e9, 2e9);
    *scrolled = false;
    if (across)
        *across = false;
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (!i->clip())
            continue;
        view &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        if (i->inherits("QQuickFlickable")) {
            *scrolled = true;
            if (across && i->property("contentWidth").toReal() > i->width() + slack)
                *across = true;
        }
    }
    return view;
}

// The rectangle the clipping items between item and the nearest scrolling
// pane or list round it let show (the whole scene when there is none): what
// they cut stays cut at any scroll position.
QRectF viewInsidePane(const QQuickItem *item)
{
    QRectF view(-1e9, -1e9, 2e9, 2e9);
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable") || i->inherits("QQuickItemView"))
            break;
        if (i->clip())
            view &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    }
    return view;
}

} // namespace

ScreenFitCheck::ScreenFitCheck(const QRectF &screen)
    : m_screen(screen)
{}

QStringList ScreenFitCheck::windowProblems(QQuickWindow *window) const
{
    QStringList problems;
    if (window && window->isVisible())
        walk(window->contentItem(), window, problems);
    return problems;
}

void ScreenFitCheck::walk(QQuickItem *item, QQuickWindow *window, QStringList &problems) const
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (item->inherits("QQuickText"))
        checkText(item, window, problems);
    if (isCommand(item))
        checkCommand(item, window, problems);
    for (QQuickItem *child : item->childItems())
        walk(child, window, problems);
}

void ScreenFitCheck::checkText(QQuickItem *text, QQuickWindow *window, QStringList &problems) const
{
    if (text->property("text").toString().trimmed().isEmpty() || !isShown(text))
        return;
    const QString where = QStringLiteral(" in \"%1\"").arg(window->title());
    // A text wholly outside the panes that clip it is hidden (scrolled away,
    // or in a pane that gave its room away), not cut.
    bool scrolled = false;
    bool scrolledAcross = false;
    const QRectF view = viewOf(text, &scrolled, &scrolledAcross);
    if (!view.intersects(text->mapRectToScene(QRectF(0, 0, text->width(), text->height()))))
        return;
    if (text->property("truncated").toBool()) {
        problems << QStringLiteral("text cut: %1 is elided in its box of %2 px%3")
                        .arg(describe(text))
                        .arg(qRound(text->width()))
                        .arg(where);
        return;
    }
    // The painted text in the window's scene, placed by its alignment.
    const qreal cw = text->property("contentWidth").toReal();
    const qreal ch = text->property("contentHeight").toReal();
    const int h = text->property("horizontalAlignment").toInt();
    const int v = text->property("verticalAlignment").toInt();
    qreal x = 0;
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
    if (text->clip()) {
        // Across only: a line's height beyond its box is spacing, not glyphs.
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        if (painted.left() < box.left() - slack || painted.right() > box.right() + slack) {
            problems << QStringLiteral("text cut: %1 needs %2 px, its box clips it at %3 px%4")
                            .arg(describe(text))
                            .arg(qRound(cw))
                            .arg(qRound(text->width()))
                            .arg(where);
            return;
        }
    }
    if (scrolledAcross)
        return;
    if (scrolled || insideList(text)) {
        // A text the pane scrolls into view is cut only across: wholly or
        // partly out of view down the pane is scrolling. A box inside the
        // pane (a cell, a row) that clips it cuts it whichever way.
        if (!view.intersects(painted))
            return;
        const QRectF inner = viewInsidePane(text);
        if (inner.intersects(painted) && !holds(inner, painted)) {
            problems << QStringLiteral("text cut: %1 at %2 is cut by a box inside its pane at %3%4")
                            .arg(describe(text), rectText(painted), rectText(inner), where);
            return;
        }
        const QRectF across(view.left(), painted.top(), view.width(), painted.height());
        if (!holds(across, painted))
            problems << QStringLiteral("text cut: %1 at %2 runs past its pane's side%3")
                            .arg(describe(text), rectText(painted), where);
        return;
    }
    // Wholly outside the pane that clips it, it is hidden (a pane that gave
    // its room away), not cut.
    if (!view.intersects(painted))
        return;
    if (!holds(view, painted))
        problems << QStringLiteral("text cut: %1 at %2 is cut by its pane at %3%4")
                        .arg(describe(text), rectText(painted), rectText(view), where);
}

void ScreenFitCheck::checkCommand(QQuickItem *command, QQuickWindow *window, QStringList &problems) const
{
    if (!isShown(command))
        return;
    const QString where = QStringLiteral(" in \"%1\"").arg(window->title());
    const QRectF box = command->mapRectToScene(QRectF(0, 0, command->width(), command->height()));
    bool scrolled = false;
    const QRectF view = viewOf(command, &scrolled);
    const bool scrolls = scrolled || insideList(command);
    if (scrolls && !view.intersects(box))
        return;
    // Of a command partly scrolled out of its pane, the part in view is what
    // must lie on the screen: the rest is reached by scrolling.
    const QRectF onScreen = (scrolls ? box.intersected(view) : box).translated(window->position());
    if (!holds(m_screen, onScreen)) {
        problems << QStringLiteral("command off the screen: %1 at %2 on a screen of %3%4")
                        .arg(describe(command), rectText(onScreen), rectText(m_screen), where);
        return;
    }
    if (!scrolls && !holds(view, box)) {
        problems << QStringLiteral("command cut: %1 at %2 by its pane at %3%4")
                        .arg(describe(command), rectText(box), rectText(view), where);
        return;
    }
    // The label of a text button keeps the margin its kind gives it: a
    // button that tells its widthForText needs that width for its text.
    if (command->metaObject()->indexOfProperty("widthForText") < 0)
        return;
    QString label = command->property("text").toString();
    if (label.isEmpty())
        label = command->property("label").toString();
    if (label.trimmed().isEmpty())
        return;
    const qreal needed = command->property("widthForText").toReal();
    if (needed > command->width() + 0.5)
        problems << QStringLiteral(
                        "text fills its button: %1 needs %2 px with its margin, the button is %3 px%4")
                        .arg(describe(command))
                        .arg(qRound(needed))
                        .arg(qRound(command->width()))
                        .arg(where);
}
