// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <span>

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

struct Ctl {
    Kind kind;
    const char *name;
    int x = 0, y = 0, w = 0, h = 0;  // w, h of 0: the control's natural size
    const char *text = "";
    keys::KeyFilter filter = keys::KeyFilter::None;
    int maxLength = 0;  // edits only; 0 is no limit
    bool hidden = false;
    // A button's click handler, given the table's owner (see on<>()).
    void (*clicked)(QObject *owner) = nullptr;
};

template <class>
struct MemberOf;
template <class C>
struct MemberOf<void (C::*)()> {
    using type = C;
};

// The click handler of a table row that calls member function M of the owner:
// {.name = "BitBtn46", ..., .clicked = layout::on<&CalcScreens::computeProduct>}.
template <auto M>
void on(QObject *owner)
{
    (static_cast<typename MemberOf<decltype(M)>::type *>(owner)->*M)();
}

// Creates the controls of `table` as children of `parent`, named and placed,
// and wires each button's handler to `owner`, under the error guard.
void build(QWidget *parent, std::span<const Ctl> table, QObject *owner = nullptr);

// The child of `root` named `name` of type T. A missing control is a fault of
// the program, not of its user: it stops the program with the name, in every build.
[[noreturn]] void missingControl(const QObject *root, const char *name);
template <class T>
T *control(const QObject *root, const char *name)
{
    if (T *w = root->findChild<T *>(QString::fromLatin1(name)))
        return w;
    missingControl(root, name);
}

// Chains the tab order of the named children of `parent`.
void setTabOrder(QWidget *parent, std::span<const char *const> names);

// Pointing-hand cursor over the named buttons.
void setHandCursor(QWidget *root, std::span<const char *const> names);

}  // namespace layout
