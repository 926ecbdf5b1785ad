// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/layout.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "core/formulaspeech.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"
#include "widgets/keyfilter.h"
#include "widgets/look.h"

namespace layout {

namespace {

// A read-only field is drawn as text on its window, without the white box
// of a field to type into; it keeps the focus, so that a screen reader
// reaches it. The field follows each change of its read-only state; a fill
// of its own (a wrong answer's pink) stays.
class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QLineEdit *field) : QObject(field), field_(field)
    {
        field->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == field_ && event->type() == QEvent::ReadOnlyChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor box = QApplication::palette(field_).color(QPalette::Active, QPalette::Base);
        QPalette pal = field_->palette();
        const QColor now = pal.color(QPalette::Active, QPalette::Base);
        const bool text = field_->isReadOnly();
        field_->setFrame(!text);
        if (text && now == box)
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                pal.setColor(g, QPalette::Base, Qt::transparent);
        else if (!text && now.alpha() == 0)
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                pal.setColor(g, QPalette::Base, box);
        field_->setPalette(pal);
    }

    QLineEdit *field_;
};

QLabel *makeLabel(QWidget *parent, const Plan &c, const QFont &font, const QColor &color)
{
    auto *l = new QLabel(QString::fromUtf8(c.text), parent);
    l->setFont(font);
    look::setTextColor(l, color);
    if (c.kind == Kind::Title)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QWidget *make(QWidget *parent, const Plan &c)
{
    using look::monoBold;
    switch (c.kind) {
    case Kind::Title: return makeLabel(parent, c, monoBold(37), look::kRed);
    case Kind::WindowTitle: return makeLabel(parent, c, monoBold(27), look::kRed);
    case Kind::RightVerdict: return makeLabel(parent, c, monoBold(29), look::kGreen);
    case Kind::WrongVerdict: return makeLabel(parent, c, monoBold(29), look::kRed);
    case Kind::Prompt: return makeLabel(parent, c, monoBold(24), look::kBlack);
    case Kind::Caption: return makeLabel(parent, c, monoBold(24), look::kGreen);
    case Kind::NavyCaption: return makeLabel(parent, c, monoBold(24), look::kNavy);
    case Kind::Note:
        return makeLabel(parent, c, look::font(look::Face::Mono, 24, false, true), look::kBlack);
    case Kind::Edit:
    case Kind::OutputEdit: {
        auto *e = new QLineEdit(parent);
        e->setFont(look::font(look::Face::Narrow, 16));
        if (c.maxLength > 0)
            e->setMaxLength(c.maxLength);
        if (c.kind == Kind::OutputEdit)
            e->setReadOnly(true);
        new ReadOnlyLook(e);
        keys::install(e, c.filter);
        return e;
    }
    case Kind::Button: {
        auto *b = new QPushButton(QString::fromUtf8(c.text), parent);
        b->setFont(monoBold(27));
        b->setAutoDefault(true);  // Enter clicks a focused button
        if (c.handCursor)
            b->setCursor(Qt::PointingHandCursor);
        return b;
    }
    case Kind::Grid:
    case Kind::ResultGrid: {
        auto *g = new StringGrid(parent);
        g->setFont(look::font(look::Face::Sans, 16));
        g->setKeyFilter(c.filter);
        g->setReadOnly(c.kind == Kind::ResultGrid);
        return g;
    }
    case Kind::Radio: {
        auto *r = new QRadioButton(QString::fromUtf8(c.text), parent);
        r->setFont(monoBold(24));
        return r;
    }
    }
    return nullptr;
}

}  // namespace

namespace {

bool hasCyrillic(const QString &s)
{
    for (QChar c : s)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

QString withoutColon(const QString &caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(':'))
        name.chop(1);
    return name;
}

// A prompt's name as a voice reads it: its accessible name, else its text.
QString spokenName(const QLabel *prompt)
{
    return prompt->accessibleName().isEmpty() ? prompt->text() : prompt->accessibleName();
}

const char *const kFieldOrdinals[] = {"первое", "второе", "третье", "четвёртое"};

}  // namespace

std::vector<QWidget *> makeControls(QWidget *parent, std::span<const Plan> table)
{
    std::vector<QWidget *> made;
    made.reserve(table.size());
    // A prompt or caption names the fields or the grid that follow it, for
    // screen readers too.
    QLabel *lastPrompt = nullptr;
    std::vector<QWidget *> promptedEdits;
    for (const Plan &c : table) {
        QWidget *w = make(parent, c);
        made.push_back(w);
        const bool edit = c.kind == Kind::Edit || c.kind == Kind::OutputEdit;
        if (c.kind == Kind::Prompt || c.kind == Kind::NavyCaption || c.kind == Kind::Caption) {
            lastPrompt = static_cast<QLabel *>(w);
            promptedEdits.clear();
            // A caption that is a formula ("det A = ") is read in words; in
            // the others a matrix letter is read the same on every screen.
            const QString text = lastPrompt->text();
            const QString spoken =
                hasCyrillic(text) ? formula::speakLetters(text) : formula::speakPlain(text);
            if (spoken != text)
                lastPrompt->setAccessibleName(spoken);
        } else if (lastPrompt && edit) {
            promptedEdits.push_back(w);
            const QString base = withoutColon(spokenName(lastPrompt));
            if (promptedEdits.size() == 1) {
                lastPrompt->setBuddy(w);
                if (!lastPrompt->accessibleName().isEmpty())
                    w->setAccessibleName(lastPrompt->accessibleName());
            } else if (promptedEdits.size() <= std::size(kFieldOrdinals)) {
                // Several fields after one prompt ("Номера:") are told apart by place.
                for (size_t i = 0; i < promptedEdits.size(); ++i)
                    promptedEdits[i]->setAccessibleName(base + QStringLiteral(", ") +
                                                        QString::fromUtf8(kFieldOrdinals[i]) +
                                                        QStringLiteral(" поле"));
            }
        } else if (lastPrompt && (c.kind == Kind::Grid || c.kind == Kind::ResultGrid)) {
            // The caption's colon leads the eye to the grid; a voice drops it.
            w->setAccessibleName(withoutColon(spokenName(lastPrompt)));
            lastPrompt = nullptr;
        } else if (!promptedEdits.empty()) {
            // Only fields right after it share a prompt.
            lastPrompt = nullptr;
            promptedEdits.clear();
        }
        w->setObjectName(QString::fromLatin1(c.name));
        if (c.w > 0 && c.h > 0)
            w->setGeometry(c.x, c.y, c.w, c.h);
        else {
            w->adjustSize();
            w->move(c.x, c.y);
        }
        if (c.hidden)
            w->hide();
    }
    return made;
}

void onClick(QWidget *button, QObject *context, std::function<void()> handler)
{
    auto *b = qobject_cast<QAbstractButton *>(button);
    if (!b)
        missingControl(context, qPrintable(button->objectName()));
    QObject::connect(b, &QAbstractButton::clicked, context,
                     [handler = std::move(handler)] { ui::guarded(handler); });
}

void missingControl(const QObject *root, const char *name)
{
    qFatal("no control named %s of the expected kind in %s", name, qPrintable(root->objectName()));
}

void setTabOrder(QWidget *parent, std::span<const char *const> names)
{
    QWidget *prev = nullptr;
    for (const char *name : names) {
        auto *w = control<QWidget>(parent, name);
        if (prev)
            QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

}  // namespace layout
