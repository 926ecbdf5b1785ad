// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/explainable.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <algorithm>

#include "widgets/errorbox.h"

namespace explain {

QString menuItemText() { return QStringLiteral("Как получено?"); }

bool isMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

QString tooltip(const QString &value, bool shownWhole, const Text &shortForm)
{
    const QString text = shortForm.plain();
    if (text.isEmpty())
        return shownWhole ? QString() : value;
    return shownWhole ? text : value + QLatin1Char('\n') + text;
}

void popupMenu(QMenu *menu, const QPoint &at, bool byKeyboard)
{
    menu->popup(at);
    if (!byKeyboard)
        return;
    const QList<QAction *> items = menu->actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction *a) {
        return a->isEnabled() && a->isVisible() && !a->isSeparator();
    });
    if (first != items.end())
        menu->setActiveAction(*first);
}

namespace {

// Lives as a child of the field it explains; the field's filter for the
// context menu, by mouse and by keyboard.
class FieldHook : public QObject {
public:
    FieldHook(QLineEdit *field, FieldExplainer explainer, SolutionView *window, Task task)
        : QObject(field), field_(field), explainer_(std::move(explainer)), window_(window),
          task_(std::move(task))
    {
        setObjectName(QStringLiteral("fieldExplanation"));
        field->installEventFilter(this);
        // Any new value is no longer the one explained.
        connect(field, &QLineEdit::textChanged, this, [this] { drop(true); });
    }

    Text explanation(Form form) const { return explainer_ ? explainer_(form) : Text{}; }
    const Task &task() const { return task_; }

    // The short form as tooltip and description, made when first wanted: a
    // large determinant's takes as long again as the value itself.
    void describe()
    {
        if (described_ || !explainer_)
            return;
        described_ = true;
        const Text brief = explanation(Form::Short);
        const bool whole = field_->fontMetrics().horizontalAdvance(field_->text()) <
                           field_->contentsRect().width() - 4;
        field_->setToolTip(tooltip(field_->text(), whole, brief));
        field_->setAccessibleDescription(brief.spoken());
    }

    // `closeWindow`: the "Решение" window, when it shows this field, goes.
    void drop(bool closeWindow)
    {
        field_->removeEventFilter(this);
        if (described_) {
            field_->setToolTip(QString());
            field_->setAccessibleDescription(QString());
        }
        if (window_ && closeWindow)
            window_->forget(field_);
        deleteLater();
        setObjectName(QString());  // no longer found as the field's explanation
        explainer_ = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field_ || !explainer_)
            return false;
        // Hovering shows the tooltip, the focus makes a screen reader read
        // the description: both are made just before.
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::FocusIn) {
            ui::guarded([this] { describe(); });
            return false;
        }
        if (event->type() == QEvent::ContextMenu) {
            auto *e = static_cast<QContextMenuEvent *>(event);
            openMenu(e->globalPos(), e->reason() != QContextMenuEvent::Mouse);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isMenuKey(key->key(), key->modifiers())) {
                openMenu(field_->mapToGlobal(field_->rect().bottomLeft()), true);
                return true;
            }
        }
        return false;
    }

private:
    void openMenu(const QPoint &at, bool byKeyboard)
    {
        // The Menu key may come as a key and as a context-menu event both.
        if (menu_ && menu_->isVisible())
            return;
        // "Как получено?" first, as the grids' one item; then the field's own
        // items in the program's language: a result field is read-only, so
        // copying and selecting are all it offers.
        auto *menu = new QMenu(field_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *how = menu->addAction(menuItemText());
        how->setObjectName(QStringLiteral("howObtained"));
        menu->addSeparator();
        QAction *copy = menu->addAction(QStringLiteral("Копировать"), field_, &QLineEdit::copy);
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(field_->hasSelectedText() && field_->echoMode() == QLineEdit::Normal);
        QAction *all =
            menu->addAction(QStringLiteral("Выделить всё"), field_, &QLineEdit::selectAll);
        all->setShortcut(QKeySequence::SelectAll);
        all->setEnabled(!field_->text().isEmpty());
        QPointer<QLineEdit> field = field_;
        SolutionViewPointer window = window_;
        connect(
            how, &QAction::triggered, field_,
            [field, window] {
                ui::guarded([&] {
                    if (field && window)
                        window->showField(field);
                });
            },
            Qt::QueuedConnection);  // after the menu has given the activation back
        menu_ = menu;
        popupMenu(menu, at, byKeyboard);
    }

    QLineEdit *field_;
    FieldExplainer explainer_;
    SolutionViewPointer window_;
    QPointer<QMenu> menu_;
    Task task_;
    bool described_ = false;
};

FieldHook *hookOf(const QLineEdit *field)
{
    return field->findChild<FieldHook *>(QStringLiteral("fieldExplanation"),
                                         Qt::FindDirectChildrenOnly);
}

}  // namespace

void explainField(QLineEdit *field, FieldExplainer explainer, SolutionView *window, Task task)
{
    if (FieldHook *old = hookOf(field))
        old->drop(!explainer);
    if (!explainer)
        return;
    auto *hook = new FieldHook(field, std::move(explainer), window, std::move(task));
    if (field->hasFocus())
        hook->describe();
    if (window && window->source() == field)
        window->refresh();
}

Text fieldExplanation(const QLineEdit *field, Form form)
{
    const FieldHook *hook = hookOf(field);
    return hook ? hook->explanation(form) : Text{};
}

bool hasFieldExplanation(const QLineEdit *field) { return hookOf(field) != nullptr; }

const Task *fieldTask(const QLineEdit *field)
{
    const FieldHook *hook = hookOf(field);
    return hook ? &hook->task() : nullptr;
}

namespace {
constexpr char kUnmarkedBase[] = "unmarkedBase";
const QColor kWrongColour(255, 192, 192);  // as a grid's wrong cells
}  // namespace

void markWrong(QLineEdit *field, bool wrong)
{
    if (wrong == isMarkedWrong(field))
        return;
    QPalette pal = field->palette();
    if (wrong) {
        field->setProperty(kUnmarkedBase,
                           QVariant::fromValue(pal.color(QPalette::Disabled, QPalette::Base)));
        pal.setColor(QPalette::Base, kWrongColour);
        field->setAccessibleDescription(QStringLiteral("неверно"));
    } else {
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Disabled, QPalette::Base,
                     field->property(kUnmarkedBase).value<QColor>());
        field->setProperty(kUnmarkedBase, QVariant());
        field->setAccessibleDescription(QString());
    }
    field->setPalette(pal);
}

bool isMarkedWrong(const QLineEdit *field) { return field->property(kUnmarkedBase).isValid(); }

}  // namespace explain
