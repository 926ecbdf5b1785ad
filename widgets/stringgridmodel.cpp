// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/stringgridmodel.h"

#include <QColor>
#include <algorithm>

namespace {

// The background of a cell marked wrong.
const QColor kWrongColour(255, 192, 192);
// The background of a cell that has a highlight word and is not also marked wrong.
const QColor kHighlightColour(200, 225, 255);

Cell cellOf(const QModelIndex &i) { return {i.row(), i.column()}; }

}  // namespace

// The header vectors start as long as the body's sides, and resize keeps the three in step: one
// row header per body row, one column header per body column.
StringGridModel::StringGridModel(QObject *parent)
    : QAbstractTableModel(parent), body_(4, 4), rowHeaders_(4), colHeaders_(4)
{
}

void StringGridModel::resize(int rows, int cols)
{
    // An unchanged size causes no reset, which would cost the views their selection and current
    // cell.
    if (rows == body_.rows && cols == body_.cols)
        return;
    beginResetModel();
    TextMatrix next(rows, cols);
    // Only the overlap of both sizes is carried over: going from 4 x 4 to 2 x 6 moves rows 0 to 1
    // of columns 0 to 3, and columns 4 and 5 start empty.
    for (int r = 0; r < std::min(rows, body_.rows); ++r)
        for (int c = 0; c < std::min(cols, body_.cols); ++c)
            next[{r, c}] = std::move(body_[{r, c}]);
    body_ = std::move(next);
    // Kept sections retain their texts and added ones are empty; numbering them is left to the
    // caller, through setHeader.
    rowHeaders_.resize(std::size_t(rows));
    colHeaders_.resize(std::size_t(cols));
    endResetModel();
}

bool StringGridModel::inBody(Cell at) const
{
    return at.row >= 0 && at.col >= 0 && at.row < body_.rows && at.col < body_.cols;
}

QString StringGridModel::text(Cell at) const { return inBody(at) ? body_[at] : QString(); }

void StringGridModel::setText(Cell at, const QString &text)
{
    // Writing the text a cell already has emits nothing, so views do no work for it.
    if (!inBody(at) || body_[at] == text)
        return;
    body_[at] = text;
    const QModelIndex i = index(at.row, at.col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void StringGridModel::setTexts(const TextMatrix &texts)
{
    // A matrix of another size is ignored whole, so the body must be resized to match first.
    if (texts.rows != body_.rows || texts.cols != body_.cols)
        return;
    // The corners start inverted, so the first differing cell sets both, and last.row still being
    // -1 afterwards means that nothing changed. Changes at (0, 2) and (3, 1) give the block (0, 1)
    // to (3, 2), which also takes in unchanged cells.
    Cell first{body_.rows, body_.cols}, last{-1, -1};
    for (int r = 0; r < body_.rows; ++r)
        for (int c = 0; c < body_.cols; ++c) {
            QString &mine = body_[{r, c}];
            const QString &next = texts[{r, c}];
            if (mine == next)
                continue;
            mine = next;
            first = {std::min(first.row, r), std::min(first.col, c)};
            last = {std::max(last.row, r), std::max(last.col, c)};
        }
    if (last.row >= 0)
        emit dataChanged(index(first.row, first.col), index(last.row, last.col),
                         {Qt::DisplayRole, Qt::EditRole});
}

std::vector<QString> &StringGridModel::headers(Qt::Orientation o)
{
    return o == Qt::Horizontal ? colHeaders_ : rowHeaders_;
}

const std::vector<QString> &StringGridModel::headers(Qt::Orientation o) const
{
    return o == Qt::Horizontal ? colHeaders_ : rowHeaders_;
}

QString StringGridModel::header(Qt::Orientation o, int section) const
{
    const std::vector<QString> &h = headers(o);
    // The sign is tested before the cast, since -1 as a std::size_t would be a huge number.
    return section >= 0 && std::size_t(section) < h.size() ? h[std::size_t(section)] : QString();
}

void StringGridModel::setHeader(Qt::Orientation o, int section, const QString &text)
{
    std::vector<QString> &h = headers(o);
    if (section < 0 || std::size_t(section) >= h.size() || h[std::size_t(section)] == text)
        return;
    h[std::size_t(section)] = text;
    emit headerDataChanged(o, section, section);
}

void StringGridModel::setEditable(bool editable) { editable_ = editable; }

void StringGridModel::setExplainer(explain::CellExplainer explainer)
{
    // Noted before the move overwrites it: taking an explainer away must refresh the cells as
    // setting one does, while replacing none by none signals nothing.
    const bool had = bool(explainer_);
    explainer_ = std::move(explainer);
    if (had || explainer_)
        refreshAll();
}

void StringGridModel::setMarks(std::function<bool(Cell)> isWrong)
{
    const bool had = bool(marks_);
    marks_ = std::move(isWrong);
    if (had || marks_)
        refreshAll();
}

void StringGridModel::setHighlights(std::function<QString(Cell)> wordOf)
{
    const bool had = bool(highlights_);
    highlights_ = std::move(wordOf);
    if (had || highlights_)
        refreshAll();
}

QString StringGridModel::highlightOf(Cell at) const
{
    return highlights_ && inBody(at) ? highlights_(at) : QString();
}

// The order matters: calling an empty std::function throws, and the function is asked about body
// cells only.
bool StringGridModel::isMarked(Cell at) const { return marks_ && inBody(at) && marks_(at); }

explain::Text StringGridModel::explanation(Cell at, explain::Form form) const
{
    // A cell without text has no explanation, and the explainer isn't called for it.
    if (!explainer_ || !inBody(at) || body_[at].isEmpty())
        return {};
    return explainer_(at, form);
}

void StringGridModel::refreshAll()
{
    // An empty body has no corner cells to name. The signal lists no roles, which tells views that
    // any of them may have changed.
    if (body_.rows > 0 && body_.cols > 0)
        emit dataChanged(index(0, 0), index(body_.rows - 1, body_.cols - 1));
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so only the root reports rows.
    return parent.isValid() ? 0 : body_.rows;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : body_.cols;
}

QVariant StringGridModel::data(const QModelIndex &i, int role) const
{
    const Cell at = cellOf(i);
    if (!i.isValid() || !inBody(at))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return body_[at];
    // Screen readers read a cell by this text; an empty one would be silence.
    if (role == Qt::AccessibleTextRole) {
        const QString &text = body_[at];
        // The additions follow in a fixed order: a cell "5" that is marked and has the highlight
        // word "минимум" reads "5, неверно, минимум".
        QString said = text.isEmpty() ? QStringLiteral("пусто") : text;
        if (isMarked(at))
            said += QStringLiteral(", неверно");
        if (const QString word = highlightOf(at); !word.isEmpty())
            said += QStringLiteral(", ") + word;
        return said;
    }
    // Read after the cell's text: how it was obtained, made only now, in
    // words for a voice.
    if (role == Qt::AccessibleDescriptionRole) {
        // Asked by Qt while it draws or answers a screen reader, where no
        // exception may pass and no box may open.
        try {
            return explanation(at, explain::Form::Short).spoken();
        } catch (const std::exception &) {
            return QString();
        }
    }
    // Tested before the highlight, so a cell that is both is drawn pink, though its accessible
    // text still says both.
    if (role == Qt::BackgroundRole && isMarked(at))
        return kWrongColour;
    if (role == Qt::BackgroundRole && !highlightOf(at).isEmpty())
        return kHighlightColour;
    return {};
}

bool StringGridModel::setData(const QModelIndex &i, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !i.isValid() || !inBody(cellOf(i)))
        return false;
    // setText emits dataChanged itself, so nothing is signalled here; an unchanged text still
    // counts as accepted.
    setText(cellOf(i), value.toString());
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role == Qt::DisplayRole)
        return header(o, section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &i) const
{
    // The root (an invalid index) is no cell and is never edited.
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    // With editableCols_ at 2, columns 0 and 1 can be edited; at 0 none can, and at -1 all can.
    // This governs only what views let the user edit: setText and setTexts write regardless.
    const bool editable =
        editable_ && i.isValid() && (editableCols_ < 0 || i.column() < editableCols_);
    return editable ? f | Qt::ItemIsEditable : f;
}
