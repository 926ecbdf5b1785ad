// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "core/cell.h"
#include "widgets/explainable.h"

// The texts of a grid: its body, row first from 0 as the model's own rows and
// columns, and the texts of its header sections (one per body row and per
// body column), which the view shows in place while the body scrolls. Besides
// the texts, the per-cell questions that colour and explain the cells.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(QObject *parent);  // 4 x 4, every text empty

    int bodyRows() const { return body_.rows; }
    int bodyCols() const { return body_.cols; }
    // Resizes the body; cells and header sections in both sizes keep their texts.
    void resize(int rows, int cols);

    // Outside the body: an empty text, and nothing is written.
    QString text(Cell at) const;
    void setText(Cell at, const QString &text);
    // Writes a body of the same size at once: one change signal for the
    // cells whose texts differ (the block round them), none when none does.
    void setTexts(const TextMatrix &texts);
    const TextMatrix &texts() const { return body_; }

    // The section of a body row (Qt::Vertical) or column (Qt::Horizontal).
    QString header(Qt::Orientation o, int section) const;
    void setHeader(Qt::Orientation o, int section, const QString &text);

    // Whether the body cells can be edited (a new model's can).
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    // Only the first `count` body columns can be edited, all of them when
    // count < 0: the rest are the program's to fill.
    void setEditableColumns(int count) { editableCols_ = count; }

    // The per-cell questions of StringGrid's setExplainer, setMarks and
    // setHighlights; setting one redraws the cells when it or the one before
    // it was set.
    void setExplainer(explain::CellExplainer explainer);
    bool hasExplainer() const { return bool(explainer_); }
    void setMarks(std::function<bool(Cell)> isWrong);
    void setHighlights(std::function<QString(Cell)> wordOf);

    // The answers for a body cell; outside the body there are none.
    QString highlightOf(Cell at) const;
    bool isMarked(Cell at) const;
    explain::Text explanation(Cell at, explain::Form form) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    bool setData(const QModelIndex &i, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;

private:
    bool inBody(Cell at) const;
    std::vector<QString> &headers(Qt::Orientation o);
    const std::vector<QString> &headers(Qt::Orientation o) const;
    // Everything drawn or read from the cells changes with these.
    void refreshAll();

    TextMatrix body_;
    std::vector<QString> rowHeaders_;
    std::vector<QString> colHeaders_;
    bool editable_ = true;
    int editableCols_ = -1;
    explain::CellExplainer explainer_;
    std::function<bool(Cell)> marks_;
    std::function<QString(Cell)> highlights_;
};
