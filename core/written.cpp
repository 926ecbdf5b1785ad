// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/written.h"

#include "core/flint.h"

namespace written {

namespace {

// Builds the typed runs that the printers read. The Line builders turn their arguments into a Run
// and end in push, which returns the line so that calls chain. The Working functions wrap finished
// lines and matrices as items, in call order.
const QChar kMinus(0x2212);

Run run(Run::Kind kind, const QString &text = {})
{
    Run r;
    r.kind = kind;
    r.text = text;
    return r;
}

}  // namespace

Line &Line::push(Run run)
{
    runs_.push_back(std::move(run));
    return *this;
}

Line &Line::word(const QString &text)
{
    // Empty text adds no run, so a line given only empty words still counts as empty().
    if (text.isEmpty())
        return *this;
    // Words written one after another stay one run.
    if (!runs_.empty() && runs_.back().kind == Run::Kind::Word) {
        runs_.back().text += text;
        return *this;
    }
    return push(run(Run::Kind::Word, text));
}

Line &Line::letter(const QString &name) { return push(run(Run::Kind::Letter, name)); }

Line &Line::index(int row, int col)
{
    return index(QString::number(row + 1), QString::number(col + 1));
}

Line &Line::index(const QString &row, const QString &col)
{
    Run r = run(Run::Kind::Index, row);
    r.second = col;
    // The style is copied into the run itself, so a printer can read the run without its line.
    r.commas = style_.commas;
    return push(std::move(r));
}

Line &Line::element(const QString &letter, int row, int col)
{
    return this->letter(letter).index(row, col);
}

Line &Line::power(const QString &text) { return push(run(Run::Kind::Power, text)); }

Line &Line::number(const QString &text, Place place)
{
    Run r = run(Run::Kind::Number, text);
    // The sign comes off before the split: "-2/3" becomes negative, text "2" and second "3".
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(kMinus)) {
        r.negative = true;
        r.text.remove(0, 1);
    }
    const qsizetype bar = r.text.indexOf(QLatin1Char('/'));
    if (bar >= 0) {
        // Taken before truncate, which cuts the denominator off r.text.
        r.second = r.text.mid(bar + 1);
        r.text.truncate(bar);
    }
    // As a factor, "-2" and "2/3" are bracketed and "2" is not; a Bare number never is.
    r.bracketed = place == Place::Factor && (r.negative || !r.second.isEmpty());
    return push(std::move(r));
}

Line &Line::number(int value, Place place) { return number(QString::number(value), place); }

Line &Line::number(const exact::Integer &value, Place place)
{
    return number(QString::fromStdString(exact::digits(&value.v)), place);
}

Line &Line::number(const exact::Rational &value, Place place)
{
    QString text = QString::fromStdString(exact::digits(fmpq_numref(value.v)));
    if (!fmpz_is_one(fmpq_denref(value.v)))
        text += QLatin1Char('/') + QString::fromStdString(exact::digits(fmpq_denref(value.v)));
    return number(text, place);
}

Line &Line::op(Op op)
{
    Run r = run(Run::Kind::Operator);
    r.op = op;
    return push(std::move(r));
}

Line &Line::ellipsis() { return push(run(Run::Kind::Ellipsis)); }

Line &Line::append(const Line &other)
{
    for (Run r : other.runs_) {
        if (r.kind == Run::Kind::Index)
            r.commas = style_.commas;
        // Through word(), so that words meeting at the seam merge into one run.
        if (r.kind == Run::Kind::Word)
            word(r.text);
        else
            push(std::move(r));
    }
    return *this;
}

void Working::add(const QString &words)
{
    // Empty words still add an item, a line without runs.
    Line l = line();
    l.word(words);
    add(std::move(l));
}

void Working::addMatrix(const QString &name, TextMatrix matrix)
{
    Line lead = line();
    lead.letter(name).op(Op::Equals);
    addMatrix(std::move(lead), std::move(matrix), Brackets::Round);
}

void Working::append(const Working &other)
{
    // Unlike Line::append, this leaves indices with the commas they were built with, so both
    // workings need the same style.
    items.insert(items.end(), other.items.begin(), other.items.end());
}

void Working::addLines(const Text &text)
{
    for (const Line &l : text.lines)
        add(l);
}

// The written:: prefix is needed because the member's own name hides the free function.
QString Text::plain() const { return written::plain(*this); }
QString Text::rich() const { return written::rich(*this); }
QString Text::spoken() const { return written::spoken(*this); }

}  // namespace written
