// SPDX-License-Identifier: GPL-3.0-or-later
// At a scale factor of 2 (a high-DPI screen) every window uses its double-size
// pictures and icons, and its controls neither overlap nor cut their text.
// Geometry is checked, not pixels: the layouts are in logical pixels, and what
// changes with the scale is how much room the fonts' text takes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include "shell/mainwindow.h"
#include "widgets/memo.h"
#include "uitest.h"

namespace {

constexpr qreal kScale = 2;

// A control's own widgets: what the program placed, not Qt's inner parts
// (nor a window of their own, such as a combo box's drop-down list).
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!insideItemView(w) && !w->objectName().startsWith(QStringLiteral("qt_")) &&
            !qobject_cast<QMenu *>(w) && !qobject_cast<QMenuBar *>(w) && w->window() == window)
            out << w;
    return out;
}

bool isContainer(const QWidget *w)
{
    return !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w) &&
           !qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractItemView *>(w) &&
           !qobject_cast<const Memo *>(w);
}

QRect aligned(const QRect &box, QSize size, Qt::Alignment a)
{
    return QStyle::alignedRect(Qt::LeftToRight, a, size, box);
}

// The pixels that lines of text in `font` cover when drawn into a box of
// `size` with alignment `a` (and `pad` free pixels left and right), in the box's
// coordinates: the glyphs' own outlines, not their line boxes, because the
// layouts set the boxes of large captions to the letters' height.
QList<QRect> textInk(const QStringList &lines, const QFont &font, QSize size, Qt::Alignment a,
                     int pad = 0)
{
    const QFontMetrics fm(font);
    const int block = int(lines.size() - 1) * fm.lineSpacing() + fm.height();
    int top = 0;
    if (a & Qt::AlignBottom)
        top = size.height() - block;
    else if (a & Qt::AlignVCenter)
        top = (size.height() - block) / 2;
    QList<QRect> ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const int advance = fm.horizontalAdvance(lines[i]);
        int left = pad;
        if (a & Qt::AlignHCenter)
            left = (size.width() - advance) / 2;
        else if (a & Qt::AlignRight)
            left = size.width() - pad - advance;
        ink << fm.tightBoundingRect(lines[i]).translated(left, top + int(i) * fm.lineSpacing() +
                                                                   fm.ascent());
    }
    return ink;
}

QList<QRect> moved(QList<QRect> rects, QPoint by)
{
    for (QRect &r : rects)
        r.translate(by);
    return rects;
}

// Where a control puts ink, in its parent's coordinates: a picture or each
// line of a text covers only its own pixels inside its box, other controls
// their whole box.
QList<QRect> inkRects(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (!l->pixmap().isNull())
            return {aligned(l->geometry(), l->pixmap().deviceIndependentSize().toSize(),
                            l->alignment())};
        // A field's caption draws its access key underlined, not its '&'.
        QString text = l->text();
        if (l->buddy())
            text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        return moved(textInk(text.split('\n'), l->font(), l->size(), l->alignment()), l->pos());
    }
    if (auto *m = qobject_cast<const Memo *>(w))
        return moved(textInk(m->lines(), m->font(), m->size(), m->alignment() | Qt::AlignTop,
                             Memo::kPadding),
                     m->pos());
    return {w->geometry()};
}

QRect inkRect(const QWidget *w)
{
    QRect all;
    for (const QRect &r : inkRects(w))
        all |= r;
    return all;
}

QString showRect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Why a control cuts what it shows, or an empty string. A widget clips its
// painting at its own edges and at its parent's.
QString cut(const QWidget *w)
{
    const QRect ink = inkRect(w);
    // An empty label puts no ink anywhere.
    if (ink.isNull() && qobject_cast<const QLabel *>(w))
        return {};
    if (!w->parentWidget()->rect().contains(ink))
        return QStringLiteral("shows %1 outside its parent").arg(showRect(ink));
    if (!w->geometry().contains(ink))
        return QStringLiteral("shows %1 outside its box %2")
            .arg(showRect(ink), showRect(w->geometry()));
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        int width = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
        if (!b->icon().isNull())
            width += b->iconSize().width() + 4;
        if (width > room.width() || b->fontMetrics().height() > room.height())
            return QStringLiteral("caption needs %1 of %2").arg(width).arg(room.width());
        return {};
    }
    if (auto *r = qobject_cast<const QRadioButton *>(w)) {
        if (r->sizeHint().width() > r->width() || r->sizeHint().height() > r->height())
            return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(r->sizeHint().width())
                .arg(r->sizeHint().height())
                .arg(r->width())
                .arg(r->height());
        return {};
    }
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        if (e->fontMetrics().height() > e->height())
            return QStringLiteral("a line needs %1 of %2")
                .arg(e->fontMetrics().height())
                .arg(e->height());
    }
    return {};
}

// True when the pixmap drawn for `icon` at `size` on this screen has twice the
// pixels: the icon has a double-size drawing and it is used.
// The two verdicts of an exercise share a place: only one of them ever shows.
bool alternatives(const QWidget *a, const QWidget *b)
{
    static const QStringList verdicts = {QStringLiteral("Все правильно!"),
                                         QStringLiteral("У вас ошибка!")};
    auto verdict = [](const QWidget *w) {
        auto *l = qobject_cast<const QLabel *>(w);
        return l && verdicts.contains(l->text());
    };
    return verdict(a) && verdict(b);
}

bool crisp(const QIcon &icon, QSize size)
{
    const QPixmap pm = icon.pixmap(size, kScale);
    return pm.size() == size * kScale && pm.devicePixelRatio() == kScale;
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindowSet(); }
    void cleanup() { closeWindowSet(); }

    void screensAreAtScaleTwo()
    {
        for (QWidget *window : programWindows())
            QCOMPARE(window->devicePixelRatioF(), kScale);
    }

    void formulaPicturesAreDoubleSize()
    {
        int pictures = 0;
        for (QWidget *window : programWindows())
            for (QLabel *l : window->findChildren<QLabel *>()) {
                if (l->pixmap().isNull())
                    continue;
                ++pictures;
                QVERIFY2(l->pixmap().devicePixelRatio() == kScale, qPrintable(widgetPath(l)));
            }
        QVERIFY(pictures > 0);
    }

    void iconsAreDoubleSize()
    {
        QVERIFY(crisp(QApplication::windowIcon(), QSize(32, 32)));
        QStringList blurred;
        int icons = 0;
        for (QWidget *window : programWindows()) {
            for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
                if (!b->icon().isNull() && !insideItemView(b) &&
                    !b->objectName().startsWith(QStringLiteral("qt_"))) {
                    ++icons;
                    if (!crisp(b->icon(), b->iconSize()))
                        blurred << widgetPath(b);
                }
            // The menu bar's pictures and those of the menus' items.
            QList<QWidget *> menus;
            for (QMenuBar *bar : window->findChildren<QMenuBar *>())
                menus << bar;
            for (QMenu *menu : window->findChildren<QMenu *>())
                menus << menu;
            for (QWidget *menu : std::as_const(menus))
                for (QAction *a : menu->actions())
                    if (!a->icon().isNull()) {
                        ++icons;
                        const QList<QSize> sizes = a->icon().availableSizes();
                        if (sizes.isEmpty() || !crisp(a->icon(), sizes.first()))
                            blurred << widgetPath(menu) + '/' + a->text();
                    }
        }
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join('\n')));
        QVERIFY(icons > 0);
    }

    // Every control lies inside its screen or window and shows its text or
    // picture whole; no two controls of a screen put ink on the same place.
    void nothingIsCutOrOverlaps()
    {
        QStringList faults;
        for (QWidget *window : programWindows()) {
            QHash<QWidget *, QList<QWidget *>> byParent;
            for (QWidget *w : controls(window)) {
                if (isContainer(w))
                    continue;
                QWidget *parent = w->parentWidget();
                if (const QString why = cut(w); !why.isEmpty())
                    faults << widgetPath(w) + ": " + why;
                byParent[parent] << w;
            }
            for (const QList<QWidget *> &siblings : std::as_const(byParent))
                for (qsizetype i = 0; i < siblings.size(); ++i)
                    for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                        if (alternatives(siblings[i], siblings[j]))
                            continue;
                        for (const QRect &a : inkRects(siblings[i]))
                            for (const QRect &b : inkRects(siblings[j]))
                                if (a.intersects(b))
                                    faults << widgetPath(siblings[i]) + " and " +
                                                  siblings[j]->objectName() + " overlap at " +
                                                  showRect(a & b);
                    }
        }
        for (const QString &f : std::as_const(faults))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "see the warnings above");
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    return runUiTest<TestHiDpi>(argc, argv);
}

#include "tst_hidpi.moc"
