// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLayout>
#include <QList>

// A row of controls that runs on to a second line where the window is too
// narrow for it, as words do: "Решение" beside a grid on a laptop's screen
// has room for half its buttons across. Items keep their preferred sizes;
// the least width is the widest item's.
class FlowRow : public QLayout {
public:
    explicit FlowRow(int spacing);
    ~FlowRow() override;
    FlowRow(const FlowRow &) = delete;
    FlowRow &operator=(const FlowRow &) = delete;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (only measures when `place` is false);
    // returns the height they take.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> items_;
    int gap_;
};
