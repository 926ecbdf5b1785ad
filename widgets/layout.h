// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "core/keysets.h"

class QWidget;

// Screens and windows are described as tables of controls; build() makes them.
namespace layout {

enum class Kind {
    Title,         // red mono bold 37, text centred in its box
    Prompt,        // black mono bold 24
    Caption,       // green mono bold 24 (over a matrix or result)
    NavyCaption,   // navy mono bold 24 (a single computed value)
    Note,          // black mono italic 24
    Edit,          // Arial Narrow 16 input field
    OutputEdit,    // read-only Arial Narrow 16 field
    Button,        // mono bold 27 push button
    Grid,          // input string grid
    ResultGrid,    // read-only string grid
    Radio,         // mono bold 24 radio button
    WindowTitle,   // red mono bold 27 (an exercise window's title)
    RightVerdict,  // green mono bold 29
    WrongVerdict,  // red mono bold 29
};

// One control of a table, whatever its owner: what build() makes of a row.
struct Plan {
    Kind kind;
    const char *name;
    int x = 0, y = 0, w = 0, h = 0;  // w, h of 0: the control's natural size
    const char *text = "";
    keys::KeyFilter filter = keys::KeyFilter::None;
    int maxLength = 0;  // edits only; 0 is no limit
    bool hidden = false;
    bool handCursor = false;  // a pointing hand over the button
};

// A row of a table whose controls are kept by `Roles` (a struct of typed
// pointers named by role) and whose buttons call members of `Owner`:
//   {.kind = K::Edit, .name = "Edit3", ..., .role = role<&ScalarControls::factor>},
//   {.kind = K::Button, .name = "BitBtn26", ..., .clicked = &ScalarScreen::compute}.
// The objectName is written once, in the row that says what the control is.
template <class Owner, class Roles = Owner>
struct Ctl {
    Kind kind;
    const char *name;
    int x = 0, y = 0, w = 0, h = 0;
    const char *text = "";
    keys::KeyFilter filter = keys::KeyFilter::None;
    int maxLength = 0;
    bool hidden = false;
    bool handCursor = false;
    void (*role)(Roles &roles, QWidget *control) = nullptr;
    void (Owner::*clicked)() = nullptr;

    Plan plan() const
    {
        return {kind, name, x, y, w, h, text, filter, maxLength, hidden, handCursor};
    }
};

// A missing control, or one of the wrong type, is a fault of the program, not
// of its user: it stops the program with the name, in every build.
[[noreturn]] void missingControl(const QObject *root, const char *name);

template <class>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T * C::*> {
    using Class = C;
    using Type = T;
};

// The role setter of a table row: keeps the control in member M of the roles,
// a struct that holds M or derives from the one that does.
template <auto M, class Roles = typename MemberPointer<decltype(M)>::Class>
void role(Roles &roles, QWidget *control)
{
    using T = typename MemberPointer<decltype(M)>::Type;
    T *typed = qobject_cast<T *>(control);
    if (!typed)
        missingControl(control, qPrintable(control->objectName()));
    roles.*M = typed;
}

// Creates the controls of `plans` as children of `parent`, named and placed,
// in order; returns them in the same order.
std::vector<QWidget *> makeControls(QWidget *parent, std::span<const Plan> plans);
// Runs a button's handler under the error guard when it is clicked.
void onClick(QWidget *button, QObject *context, std::function<void()> handler);

// Creates the controls of `table` as children of `parent`, keeps each in its
// role in `roles` and wires each button to its handler on `owner`, under the
// error guard. `owner` outlives the controls. Returns them in the table's order.
template <class Owner, class Roles>
std::vector<QWidget *> build(QWidget *parent, std::span<const Ctl<Owner, Roles>> table,
                             Owner &owner, Roles &roles)
{
    std::vector<Plan> plans;
    plans.reserve(table.size());
    for (const auto &c : table)
        plans.push_back(c.plan());
    const std::vector<QWidget *> made = makeControls(parent, plans);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].role)
            table[i].role(roles, made[i]);
        if (auto handler = table[i].clicked)
            onClick(made[i], made[i], [&owner, handler] { (owner.*handler)(); });
    }
    return made;
}
template <class Owner, class Roles, std::size_t N>
std::vector<QWidget *> build(QWidget *parent, const Ctl<Owner, Roles> (&table)[N], Owner &owner,
                             Roles &roles)
{
    return build(parent, std::span<const Ctl<Owner, Roles>>(table), owner, roles);
}

// The child of `root` named `name` of type T; a missing one stops the program.
template <class T>
T *control(const QObject *root, const char *name)
{
    if (T *w = root->findChild<T *>(QString::fromLatin1(name)))
        return w;
    missingControl(root, name);
}

// Chains the tab order of the named children of `parent`; a missing one stops
// the program.
void setTabOrder(QWidget *parent, std::span<const char *const> names);

}  // namespace layout
