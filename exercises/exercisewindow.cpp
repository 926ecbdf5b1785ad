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
#include "widgets/errorfocus.h"
#include "widgets/look.h"
#include "widgets/stringgrid.h"

ExerciseWindow::ExerciseWindow(const char *objectName, int clientHeight, QWidget *mainWindow,
                               rnd::Generator &random)
    : ToolWindow(objectName, QStringLiteral("Проверь себя"), 904, clientHeight,
                 Placement::CentreOnDesktop, mainWindow, Owner::None),
      random_(random), mainWindow_(mainWindow)
{
}

QString ExerciseWindow::topic() const { return frame_.title ? frame_.title->text() : QString(); }

void ExerciseWindow::finishControls(const Frame &frame, std::span<const char *const> tabOrder)
{
    frame_ = frame;
    // The caption is the same in all five; the title tells them apart.
    QString topic = frame.title->text();
    topic[0] = topic[0].toLower();
    setAccessibleName(windowTitle() + QStringLiteral(": ") + topic);
    // Focusable, so that a screen reader takes a verdict for the focus it
    // gets, and Tab can come back to it.
    for (QLabel *verdict : {frame.rightVerdict, frame.wrongVerdict})
        verdict->setFocusPolicy(Qt::TabFocus);
    for (StringGrid *g : findChildren<StringGrid *>(Qt::FindDirectChildrenOnly)) {
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The task and the correct answer are shown in disabled grids; they
        // must read as plainly as the pupil's own.
        QPalette pal = g->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        g->setPalette(pal);
        if (g->isReadOnly())
            g->setEnabled(false);
    }
    layout::setTabOrder(this, tabOrder);

    slip_ = new QLabel(this);
    slip_->setObjectName(QStringLiteral("slip"));
    slip_->setAccessibleName(QStringLiteral("Что не так"));
    slip_->setFont(look::font(look::Face::Sans, 14));
    slip_->setWordWrap(true);
    slip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slip_->setFocusPolicy(Qt::NoFocus);
    slip_->hide();

    frame.back->setIcon(QIcon(QStringLiteral(":/icons/arrows-back.png")));
    frame.back->setIconSize(QSize(16, 16));
}

void ExerciseWindow::prepareShow()
{
    mainWindow_->hide();
    // Every opening alike, the first as the later ones (which would otherwise
    // start on "Назад", pressed to leave the last time).
    answerInput()->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::setSlipArea(const QRect &area) { slip_->setGeometry(area); }

void ExerciseWindow::showVerdict(int wrong, int cells, const std::optional<mistakes::Slip> &slip)
{
    // In its name: a screen reader reads no description of a label.
    QLabel *shown = frame_.wrongVerdict;
    shown->setAccessibleName(
        wrong > 0 && cells > 1
            ? shown->text() + QStringLiteral(" Неверных клеток: %1 из %2.").arg(wrong).arg(cells)
            : QString());
    // Said with the verdict as it takes the focus.
    const bool named = wrong > 0 && slip;
    shown->setAccessibleDescription(named ? slip->spoken : QString());
    slip_->setText(named ? slip->line : QString());
    slip_->setVisible(named);
    (wrong == 0 ? frame_.rightVerdict : frame_.wrongVerdict)->show();
}

namespace {

// The answer is a field or a grid.
void setAnswerReadOnly(QWidget *answer, bool readOnly)
{
    if (auto *field = qobject_cast<QLineEdit *>(answer))
        field->setReadOnly(readOnly);
    else if (auto *grid = qobject_cast<StringGrid *>(answer))
        grid->setReadOnly(readOnly);
}

}  // namespace

void ExerciseWindow::endCheck()
{
    frame_.check->setEnabled(false);
    setAnswerReadOnly(answerInput(), true);
    for (QLabel *verdict : {frame_.rightVerdict, frame_.wrongVerdict})
        if (verdict->isVisible())
            a11y::presentResult(verdict);
}

void ExerciseWindow::resetForNextOpening()
{
    clearCheck();
    frame_.rightVerdict->hide();
    frame_.wrongVerdict->hide();
    frame_.wrongVerdict->setAccessibleDescription(QString());
    slip_->clear();
    slip_->hide();
    frame_.check->setEnabled(true);
    setAnswerReadOnly(answerInput(), false);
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

void ExerciseWindow::reportEmpty(QLineEdit *input)
{
    ui::showErrorBox(this, msg::emptyField());
    ui::focusField(input);
}

void ExerciseWindow::reportEmpty(StringGrid *input, Cell at)
{
    ui::showErrorBox(this, msg::emptyField());
    ui::focusCell(input, at);
}

void showMatrix(StringGrid *grid, const IntMatrix &x)
{
    const int rows = int(x.size());
    TextMatrix texts(rows, rows > 0 ? int(x[0].size()) : 0);
    for (int i = 0; i < texts.rows; ++i)
        for (int j = 0; j < texts.cols; ++j)
            texts[{i, j}] = num::intText(x[std::size_t(i)][std::size_t(j)]);
    grid->showMatrix(texts);
}
