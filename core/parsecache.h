// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

// The values of a grid's texts kept from one reading to the next, so that a
// text read before is not parsed again: a 99 x 99 input grid is read at every
// result step, most often with its texts unchanged. A value is kept with the
// very text it was parsed from, so what a cell gives never depends on the
// cache: the same value, or the same exception, as parsing it.
template <class Value>
class ParseCache {
public:
    using Parse = std::function<Value(const QString &)>;
    explicit ParseCache(Parse parse) : parse_(std::move(parse)) {}

    // parse(text) for the cell numbered `slot` (a place in the grid; any
    // numbering will do, a cell keeps its slot from one reading to the next).
    // A text that does not parse throws, as parse does, and nothing is kept.
    const Value &value(std::size_t slot, const QString &text)
    {
        if (slot >= entries_.size())
            entries_.resize(slot + 1);
        Entry &e = entries_[slot];
        if (!e.parsed || e.text != text) {
            e.parsed = false;
            e.value = parse_(text);
            e.text = text;
            e.parsed = true;
        }
        return e.value;
    }

    // Parses a cell's new text ahead of its reading, as it is typed, so that
    // the reading finds it parsed. Texts left to the reading: an empty one,
    // one that does not parse (the reading reports it) and a long one (the
    // reading parses it under the busy cursor).
    void prepare(std::size_t slot, const QString &text) noexcept
    {
        constexpr qsizetype kLongText = 64;
        if (text.isEmpty() || text.size() > kLongText)
            return;
        try {
            value(slot, text);
        } catch (const std::exception &) {
            // left for the reading, which throws the same
        }
    }

private:
    struct Entry {
        QString text;
        Value value{};
        bool parsed = false;
    };
    Parse parse_;
    std::vector<Entry> entries_;
};
