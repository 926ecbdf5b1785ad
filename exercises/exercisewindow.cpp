// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercisewindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/messages.h"
#include "core/numconv.h"
#include "widgets/a11yevents.h"
#include "widgets/errorbox.h"
#include "widgets/stringgrid.h"

namespace {

template <class T>
T *named(const ExerciseWindow *root, const char *name)
{
    const_cast<ExerciseWindow *>(root)->ensureBuilt();
    return layout::control<T>(root, name);
}

}  // namespace

ExerciseWindow::ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow,
                               rnd::Generator &random)
    : ToolWindow(objectName, QStringLiteral("Проверь себя"), 904, clientHeight,
                 Placement::CentreOnDesktop, mainWindow, Owner::None),
      random_(random), mainWindow_(mainWindow)
{
}

void ExerciseWindow::buildControls(std::span<const layout::Ctl> table,
                                   std::span<const char *const> tabOrder)
{
    layout::build(this, table, this);
    for (const layout::Ctl &c : table) {
        if (c.kind == layout::Kind::WindowTitle) {
            // The caption is the same in all five; the title tells them apart.
            QString topic = QString::fromUtf8(c.text);
            topic[0] = topic[0].toLower();
            setAccessibleName(windowTitle() + QStringLiteral(": ") + topic);
        }
        if (c.kind == layout::Kind::RightVerdict || c.kind == layout::Kind::WrongVerdict) {
            // Focusable, so that a screen reader takes it for the focus it gets,
            // and Tab can come back to it.
            QLabel *verdict = label(c.name);
            verdict->setFocusPolicy(Qt::TabFocus);
            verdicts_.push_back(verdict);
        }
        if (c.kind != layout::Kind::Grid && c.kind != layout::Kind::ResultGrid)
            continue;
        auto *g = grid(c.name);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The task and the correct answer are shown in disabled grids; they
        // must read as plainly as the pupil's own.
        QPalette pal = g->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        g->setPalette(pal);
        if (c.kind == layout::Kind::ResultGrid)
            g->setEnabled(false);
    }
    layout::setTabOrder(this, tabOrder);

    QPushButton *back = button("BitBtn2");
    back->setIcon(QIcon(QStringLiteral(":/icons/arrows-back.png")));
    back->setIconSize(QSize(16, 16));
}

void ExerciseWindow::prepareShow()
{
    mainWindow_->hide();
    // Every opening alike, the first as the later ones (which would otherwise
    // start on "Назад", pressed to leave the last time).
    answerInput()->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::presentVerdict()
{
    for (QLabel *verdict : verdicts_)
        if (verdict->isVisible())
            a11y::presentResult(verdict);
}

void ExerciseWindow::goBack()
{
    mainWindow_->show();
    hide();
    ui::guarded([this] { resetForNextOpening(); });
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // The close box hides the window like "Назад". When the program ends, the
    // main window has hidden this one first, and must not come back.
    if (isVisible()) {
        mainWindow_->show();
        ui::guarded([this] { resetForNextOpening(); });
    }
    event->accept();
}

StringGrid *ExerciseWindow::grid(const char *name) const { return named<StringGrid>(this, name); }
QLabel *ExerciseWindow::label(const char *name) const { return named<QLabel>(this, name); }
QLineEdit *ExerciseWindow::edit(const char *name) const { return named<QLineEdit>(this, name); }
QPushButton *ExerciseWindow::button(const char *name) const
{
    return named<QPushButton>(this, name);
}

void ExerciseWindow::reportEmpty(QWidget *input)
{
    ui::showErrorBox(this, msg::emptyField());
    input->setFocus(Qt::OtherFocusReason);
}

void showMatrix(StringGrid *grid, const IntMatrix &x)
{
    const int rows = int(x.size());
    const int cols = rows > 0 ? int(x[0].size()) : 0;
    grid->numberHeaders(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            grid->setCell(j + 1, i + 1, num::intText(x[std::size_t(i)][std::size_t(j)]));
}
