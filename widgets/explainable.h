// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/explain.h"
#include "core/intmatrix.h"
#include "core/worksheet.h"

class QLineEdit;
class QMenu;
class QObject;
class QPoint;
class QWidget;
class StringGrid;

// Where "Как получено?" shows the long form: the "Решение" window, as the
// grids and fields that open it know it.
class SolutionView {
public:
    // The long explanation of the grid's current cell, and of each cell that
    // becomes current while the view is open.
    virtual void showCell(StringGrid *grid) = 0;
    // The long explanation of a field (explain::explainField).
    virtual void showField(QLineEdit *field) = 0;
    // What the view shows, while it is open; null when it is hidden.
    virtual QObject *source() const = 0;
    // Reads the source's explanation again (its result has changed); closes
    // the view when the source no longer has one.
    virtual void refresh() = 0;
    // Closes the view when it shows `source`, whose explanation is gone.
    virtual void forget(QObject *source) = 0;
    // The view as a QObject, by which its holders see it destroyed.
    virtual QObject *object() = 0;

protected:
    ~SolutionView() = default;
};

// A SolutionView that reads as null once the view is destroyed, as a
// QPointer does for a QObject.
class SolutionViewPointer {
public:
    SolutionViewPointer() = default;
    SolutionViewPointer(SolutionView *view) : view_(view), alive_(view ? view->object() : nullptr)
    {
    }
    SolutionView *get() const { return alive_ ? view_ : nullptr; }
    SolutionView *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    SolutionView *view_ = nullptr;
    QPointer<QObject> alive_;
};

// "Как получено?": the hooks by which a result cell or field tells how its
// value was obtained. Explanations are asked for one cell at a time, when the
// cell is hovered, read by a screen reader or opened in the "Решение" window.
namespace explain {

// How the body cell at `at` (counted from 0, as explain's own indices) was
// obtained. Called only for a cell that holds text.
using CellExplainer = std::function<Text(Cell at, Form form)>;
// How a field's value was obtained.
using FieldExplainer = std::function<Text(Form form)>;

// What "Решение" needs of a result besides its explanation: the operation
// and its numbers as typed, which it prints and copies above the working,
// and for a determinant the matrix that its methods work on.
struct Determinant {
    IntMatrix a;
    int order = 0;
    std::string value;  // the digits the field shows
};
struct Task {
    QString title;               // the operation: "Определитель матрицы"
    worksheet::Sheet statement;  // "k = 5", "A = (…)"
    std::optional<Determinant> determinant;
};

// The menu item's text.
QString menuItemText();

// Whether the key opens a context menu: the Menu key or Shift+F10.
bool isMenuKey(int key, Qt::KeyboardModifiers modifiers);

// Shows a context menu at `at` (global). One opened from the keyboard (the
// Menu key, Shift+F10) opens with its first enabled item active, as menus do
// elsewhere: a screen reader hears of a menu only through its active item.
void popupMenu(QMenu *menu, const QPoint &at, bool byKeyboard);

// The tooltip of a result that has an explanation: the explanation alone,
// whose last term is the whole value; when the value is shown cut, its whole
// text comes first on a line of its own, so that it is found without reading.
QString tooltip(const QString &value, bool shownWhole, const Text &shortForm);

// Gives a result field its explanation: its tooltip and accessible
// description become the short form, the description in words
// (written::spoken), made when the field is first hovered or focused
// (the tooltip then leads with the value when it is shown cut); its context
// menu (the right button, the Menu key or Shift+F10) keeps the field's own
// items (copy, select all) and adds "Как получено?", which shows the long
// form in `window`. Call it after the field has its value: any later change
// of the text takes the explanation away again (the tooltip and description
// with it), so a reset needs nothing more than clearing the field.
// `task` goes with the explanation and away with it.
void explainField(QLineEdit *field, FieldExplainer explainer, SolutionView *window, Task task = {});
// The field's explanation in `form`; an empty Text when it has none.
Text fieldExplanation(const QLineEdit *field, Form form);
bool hasFieldExplanation(const QLineEdit *field);
// The task given with the field's explanation; null when it has none.
const Task *fieldTask(const QLineEdit *field);

// Marks a pupil's answer field as wrong (after checking): drawn on pink, its
// accessible description "неверно"; false takes the mark away.
void markWrong(QLineEdit *field, bool wrong);
bool isMarkedWrong(const QLineEdit *field);

}  // namespace explain
