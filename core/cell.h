// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

// A place in a matrix body: row first, both counted from 0, as the matrices'
// own indices are. Grids, explanations and answer checks all count so; only
// the texts a pupil reads count from 1.
struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell &) const = default;
};

// The texts of a rows x cols matrix body, row by row: what a grid shows or
// what was typed into it.
struct TextMatrix {
    int rows = 0;
    int cols = 0;
    std::vector<QString> texts;  // rows * cols of them

    TextMatrix() = default;
    TextMatrix(int r, int c) : rows(r), cols(c), texts(std::size_t(r) * std::size_t(c)) {}
    QString &operator[](Cell at) { return texts[index(at)]; }
    const QString &operator[](Cell at) const { return texts[index(at)]; }

private:
    std::size_t index(Cell at) const
    {
        return std::size_t(at.row) * std::size_t(cols) + std::size_t(at.col);
    }
};
