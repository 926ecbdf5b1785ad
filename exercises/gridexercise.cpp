// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/gridexercise.h"

#include <QLabel>

#include "core/errors.h"
#include "core/numconv.h"
#include "widgets/errorbox.h"
#include "widgets/errorfocus.h"

#include "widgets/stringgrid.h"

namespace {

// The texts of the grid's body, as typed.
TextMatrix typedTexts(const StringGrid *grid)
{
    TextMatrix typed(grid->bodyRows(), grid->bodyCols());
    for (int i = 0; i < typed.rows; ++i)
        for (int j = 0; j < typed.cols; ++j)
            typed[{i, j}] = grid->text({i, j});
    return typed;
}

}  // namespace

void GridExercise::sizeAnswer(int rows, int cols)
{
    parts_.answer->setBodySize(rows, cols);
    parts_.correct->setBodySize(rows, cols);
}

namespace {

// The first cell of the typed answer that is not a whole number: the one
// tasks::readAnswer stopped at.
Cell firstUnreadable(const TextMatrix &typed)
{
    for (int i = 0; i < typed.rows; ++i)
        for (int j = 0; j < typed.cols; ++j) {
            try {
                num::parseInt(typed[{i, j}]);
            } catch (const ConvertError &) {
                return {i, j};
            }
        }
    return {};
}

// How a cell of the pupil's answer is obtained: the correct cell's working,
// and for a wrong one what the pupil wrote there.
explain::Text withYours(explain::Text how, int yours, explain::Form form)
{
    const written::IndexStyle style =
        how.lines.empty() ? written::IndexStyle{} : how.lines.back().style();
    // The short form is one line, as a tooltip shows it.
    if (form == explain::Form::Short && !how.lines.empty())
        how.lines.back().word("; у вас: ").number(yours);
    else
        how.lines.push_back(written::Line(style).word("у вас: ").number(yours));
    return how;
}

}  // namespace

void GridExercise::checkAnswer(IntMatrix &typed, const std::function<IntMatrix()> &correct,
                               explain::CellExplainer how, explain::Task task,
                               const mistakes::Task &slips)
{
    StringGrid *answer = parts_.answer;
    const TextMatrix texts = typedTexts(answer);
    std::optional<Cell> empty;
    try {
        empty = tasks::readAnswer(texts, typed);
    } catch (const ConvertError &e) {
        // Reported as any unread number is; then the pupil is in that cell.
        ui::reportUncaught(e);
        ui::focusCell(answer, firstUnreadable(texts));
        return;
    }
    if (empty) {
        reportEmpty(answer, *empty);
        return;
    }
    const IntMatrix right = correct();
    const std::optional<mistakes::Slip> slip = mistakes::recognise(slips, typed);
    showVerdict(tasks::countWrong(typed, right),
                typed.empty() ? 0 : int(typed.size() * typed[0].size()), slip);
    parts_.correctCaption->show();
    StringGrid *shown = parts_.correct;
    showMatrix(shown, right);
    task.title = topic();
    const auto isWrong = [typed, right](Cell at) {
        return typed[std::size_t(at.row)][std::size_t(at.col)] !=
               right[std::size_t(at.row)][std::size_t(at.col)];
    };
    answer->setExplainer(
        [how, isWrong, typed](Cell at, explain::Form form) {
            return isWrong(at) ? withYours(how(at, form),
                                           typed[std::size_t(at.row)][std::size_t(at.col)], form)
                               : how(at, form);
        },
        solution(), task);
    shown->setExplainer(std::move(how), solution(), std::move(task));
    // Enabled (it stays read-only) so that its cells can be hovered and
    // their "Как получено?" reached by the mouse and the keyboard.
    shown->setEnabled(true);
    shown->show();
    answer->setMarks(isWrong);
    // The typed text is the cell's content: keep it, with no editor left open.
    answer->commitOpenEditor();
    answer->discardOpenEditor();
    // Tab from the verdict comes into the pupil's grid at its first wrong
    // cell and walks on from there, as through the correct answer.
    for (int i = 0; i < answer->bodyRows(); ++i)
        for (int j = 0; j < answer->bodyCols(); ++j)
            if (isWrong({i, j})) {
                answer->setCurrentIndex(answer->model()->index(i, j));
                i = answer->bodyRows();
                break;
            }
    endCheck();
}

QWidget *GridExercise::answerInput() const { return parts_.answer; }

void GridExercise::clearCheck()
{
    StringGrid *answer = parts_.answer;
    answer->discardOpenEditor();
    answer->showMatrix(TextMatrix(answer->bodyRows(), answer->bodyCols()));
    answer->setMarks({});
    answer->setExplainer({}, nullptr);
    parts_.correct->setExplainer({}, nullptr);
    parts_.correct->setEnabled(false);
    parts_.correct->hide();
    parts_.correctCaption->hide();
}
