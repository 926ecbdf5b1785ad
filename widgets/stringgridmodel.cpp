// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/stringgridmodel.h"

#include <QColor>

namespace {

// The background of a cell marked wrong.
const QColor kWrongColour(255, 192, 192);
const QColor kHighlightColour(200, 225, 255);

}  // namespace

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    cells_.resize(25);
}

void StringGridModel::resizeGrid(int cols, int rows)
{
    if (cols == cols_ && rows == rows_)
        return;
    beginResetModel();
    std::vector<QString> next(static_cast<size_t>(cols) * rows);
    for (int c = 0; c < std::min(cols, cols_); ++c)
        for (int r = 0; r < std::min(rows, rows_); ++r)
            next[slot(c, r, rows)] = std::move(cells_[slot(c, r, rows_)]);
    cells_ = std::move(next);
    cols_ = cols;
    rows_ = rows;
    endResetModel();
}

void StringGridModel::set(int col, int row, const QString &text)
{
    QString &cell = cells_[slot(col, row, rows_)];
    if (cell == text)
        return;
    cell = text;
    if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else {
        const QModelIndex i = createIndex(row - 1, col - 1);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_ - 1;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant StringGridModel::data(const QModelIndex &i, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return at(i.column() + 1, i.row() + 1);
    // Screen readers read a cell by this text; an empty one would be silence.
    if (role == Qt::AccessibleTextRole) {
        const QString &text = at(i.column() + 1, i.row() + 1);
        QString said = text.isEmpty() ? QStringLiteral("пусто") : text;
        if (marked(i))
            said += QStringLiteral(", неверно");
        if (const QString word = highlightOf(i); !word.isEmpty())
            said += QStringLiteral(", ") + word;
        return said;
    }
    // Read after the cell's text: how it was obtained, made only now.
    if (role == Qt::AccessibleDescriptionRole) {
        // Asked by Qt while it draws or answers a screen reader, where no
        // exception may pass and no box may open.
        try {
            return explanation(i, explain::Form::Short).plain;
        } catch (const std::exception &) {
            return QString();
        }
    }
    if (role == Qt::BackgroundRole && marked(i))
        return kWrongColour;
    if (role == Qt::BackgroundRole && !highlightOf(i).isEmpty())
        return kHighlightColour;
    return {};
}

QString StringGridModel::highlightOf(const QModelIndex &i) const
{
    return highlights_ && i.isValid() ? highlights_(explain::Cell{i.row(), i.column()}) : QString();
}

bool StringGridModel::marked(const QModelIndex &i) const
{
    return marks_ && i.isValid() && marks_(explain::Cell{i.row(), i.column()});
}

explain::Text StringGridModel::explanation(const QModelIndex &i, explain::Form form) const
{
    if (!explainer_ || !i.isValid() || at(i.column() + 1, i.row() + 1).isEmpty())
        return {};
    return explainer_(explain::Cell{i.row(), i.column()}, form);
}

void StringGridModel::setEditable(bool editable) { editable_ = editable; }

void StringGridModel::setExplainer(explain::CellExplainer explainer)
{
    const bool had = bool(explainer_);
    explainer_ = std::move(explainer);
    if (had || explainer_)
        refreshAll();
}

void StringGridModel::setMarks(std::function<bool(explain::Cell)> isWrong)
{
    const bool had = bool(marks_);
    marks_ = std::move(isWrong);
    if (had || marks_)
        refreshAll();
}

void StringGridModel::setHighlights(std::function<QString(explain::Cell)> wordOf)
{
    const bool had = bool(highlights_);
    highlights_ = std::move(wordOf);
    if (had || highlights_)
        refreshAll();
}

void StringGridModel::refreshAll()
{
    if (rows_ > 1 && cols_ > 1)
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
}

bool StringGridModel::setData(const QModelIndex &i, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    set(i.column() + 1, i.row() + 1, value.toString());
    return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role == Qt::DisplayRole)
        return o == Qt::Horizontal ? at(section + 1, 0) : at(0, section + 1);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    return editable_ ? f | Qt::ItemIsEditable : f;
}
