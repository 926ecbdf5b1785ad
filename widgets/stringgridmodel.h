// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "widgets/explainable.h"

// Cells of the whole grid, headers included, stored column-major as the grid
// addresses them. The view shows row 0 and column 0 in its header sections so
// that they stay in place while the body scrolls.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(QObject *parent);

    int cols() const { return cols_; }
    int rows() const { return rows_; }

    void resizeGrid(int cols, int rows);

    const QString &at(int col, int row) const { return cells_[slot(col, row, rows_)]; }
    void set(int col, int row, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    bool setData(const QModelIndex &i, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;

    // Whether the body cells can be edited (a new model's can).
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }

    // The per-cell questions of StringGrid's setExplainer, setMarks and
    // setHighlights; setting one redraws the cells when it or the one before
    // it was set.
    void setExplainer(explain::CellExplainer explainer);
    bool hasExplainer() const { return bool(explainer_); }
    void setMarks(std::function<bool(explain::Cell)> isWrong);
    void setHighlights(std::function<QString(explain::Cell)> wordOf);

    QString highlightOf(const QModelIndex &i) const;
    bool marked(const QModelIndex &i) const;
    explain::Text explanation(const QModelIndex &i, explain::Form form) const;

private:
    // Everything drawn or read from the cells changes with these.
    void refreshAll();
    static size_t slot(int col, int row, int rows) { return static_cast<size_t>(col) * rows + row; }

    int cols_ = 5;
    int rows_ = 5;
    std::vector<QString> cells_;
    bool editable_ = true;
    explain::CellExplainer explainer_;
    std::function<bool(explain::Cell)> marks_;
    std::function<QString(explain::Cell)> highlights_;
};
