// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken printer of core/written.h: a working in the Russian words a
// voice reads (core/formulaspeech.h names the letters). Each run says what it
// is; only the words are read character by character, for the numbers and
// the punctuation among them.
#include <QStringList>
#include <algorithm>

#include "core/formulaspeech.h"
#include "core/written.h"

namespace written {

namespace {

bool isLatin(QChar c) { return c.script() == QChar::Script_Latin && c.isLetter(); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isHyphen(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2011); }

// One line's words, joined by blanks; punctuation sticks to the word before.
class Words {
public:
    // From here on the shown text is at `shown`: a stop where both begin.
    void mark(int shown)
    {
        const int spoken = int(text_.size()) + (text_.isEmpty() ? 0 : 1);
        if (!stops_.empty() && stops_.back().shown == shown)
            return;
        stops_.push_back({shown, spoken});
    }
    void word(const QString &w)
    {
        if (w.isEmpty())
            return;
        if (!text_.isEmpty() && !text_.endsWith(QLatin1Char(' ')))
            text_ += QLatin1Char(' ');
        text_ += w;
    }
    void attach(const QString &s)
    {
        while (text_.endsWith(QLatin1Char(' ')))
            text_.chop(1);
        text_ += s;
    }
    QString text() const { return text_; }
    SpokenLine line(int shownLength) const
    {
        SpokenLine out{text_, stops_, shownLength};
        for (Stop &stop : out.stops)
            stop.spoken = std::min(stop.spoken, int(text_.size()));
        return out;
    }

private:
    QString text_;
    std::vector<Stop> stops_;
};

// "2,5", "1E-5", "1,25E20": a number as it is shown, in words where it has an exponent.
QString spokenDigits(const QString &number)
{
    const qsizetype e = number.indexOf(QLatin1Char('E'));
    if (e < 0)
        return number;
    QString power = number.mid(e + 1);
    if (power.startsWith(QLatin1Char('-')))
        power = QStringLiteral("минус ") + power.mid(1);
    else if (power.startsWith(QLatin1Char('+')))
        power = power.mid(1);
    return number.left(e) + QStringLiteral(" умножить на 10 в степени ") + power;
}

// A number's text as a matrix or a run holds it: "-3", "2/3", "1E-5".
void number(Words &out, QString text)
{
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212))) {
        out.word(QStringLiteral("минус"));
        text.remove(0, 1);
    }
    const qsizetype bar = text.indexOf(QLatin1Char('/'));
    if (bar < 0) {
        out.word(spokenDigits(text));
        return;
    }
    out.word(spokenDigits(text.left(bar)));
    out.word(QStringLiteral("делить на"));
    out.word(spokenDigits(text.mid(bar + 1)));
}

// A name of letters: a, M′, A, det, min, max.
void letters(Words &out, const QString &name)
{
    if (name == QLatin1String("det"))
        return out.word(QStringLiteral("определитель"));
    if (name == QLatin1String("min"))
        return out.word(QStringLiteral("минимум"));
    if (name == QLatin1String("max"))
        return out.word(QStringLiteral("максимум"));
    for (QChar c : name)
        if (c.isLetter())
            out.word(isLatin(c) ? formula::letterName(c) : QString(c));
}

// One part of an index: "i" by its name, "10" as one number.
QString indexPart(const QString &part)
{
    return part.size() == 1 && isLatin(part[0]) ? formula::letterName(part[0]) : part;
}

// An index: a₁₂ is "а 1 2", a₁,₁₀ is "а 1 10", Mᵢ₁ is "эм и 1".
void index(Words &out, const Run &run)
{
    if (run.commas) {
        out.word(indexPart(run.text));
        out.word(indexPart(run.second));
        return;
    }
    for (QChar c : run.text + run.second)
        out.word(indexPart(QString(c)));
}

// A power: ᵀ is "транспонированная", ⁱ⁺ʲ "в степени и плюс жи".
void power(Words &out, const QString &text)
{
    if (text == QLatin1String("T"))
        return out.word(QStringLiteral("транспонированная"));
    out.word(QStringLiteral("в степени"));
    QString digits;
    const auto flush = [&] {
        out.word(digits);
        digits.clear();
    };
    for (QChar c : text) {
        if (isDigit(c)) {
            digits += c;
            continue;
        }
        flush();
        if (c == QLatin1Char('+'))
            out.word(QStringLiteral("плюс"));
        else if (c == QLatin1Char('-'))
            out.word(QStringLiteral("минус"));
        else if (isLatin(c))
            out.word(formula::letterName(c));
    }
    flush();
}

// The signs a sentence may hold ("при n = 4", "со знаком «+»", "Δ₁/Δ").
QString signWords(QChar c)
{
    switch (c.unicode()) {
    case '+': return QStringLiteral("плюс");
    case '-':
    case 0x2212: return QStringLiteral("минус");
    case '=': return QStringLiteral("равно");
    case 0x00B7: return QStringLiteral("умножить на");
    case '/': return QStringLiteral("делить на");  // Δ₁/Δ, 1/det A
    case 0x2248: return QStringLiteral("приблизительно равно");
    case 0x2026: return QStringLiteral("и так далее");
    default: return {};
    }
}

// The words of a word run: Russian words as they are, a Latin letter by its
// name (with its ending: "k-й"), numbers with their decimal comma, the
// punctuation that a voice pauses at; blanks, brackets and quotes are silent.
void words(Words &out, const QString &s, int shown)
{
    qsizetype i = 0;
    const auto at = [&s](qsizetype k, auto pred) { return k < s.size() && pred(s[k]); };
    while (i < s.size()) {
        const QChar c = s[i];
        if (!c.isSpace())
            out.mark(shown + int(i));
        if (isDigit(c)) {
            QString n;
            while (at(i, isDigit))
                n += s[i++];
            if (at(i, [](QChar d) { return d == QLatin1Char(','); }) && at(i + 1, isDigit)) {
                n += s[i++];
                while (at(i, isDigit))
                    n += s[i++];
            }
            // "32-разрядное": the word goes on after its hyphen.
            while (at(i, [](QChar d) { return d.isLetter() || isHyphen(d); }))
                n += s[i++];
            out.word(n);
        } else if (c.isLetter()) {
            const bool latin = isLatin(c);
            QString w;
            while (at(i, [latin](QChar d) { return d.isLetter() && isLatin(d) == latin; }))
                w += s[i++];
            if (latin)
                letters(out, w);
            else
                out.word(w);
        } else if (isHyphen(c) && at(i + 1, [](QChar d) { return d.isLetter(); })) {
            // "i‑й строки": the ending goes with the letter's name before it.
            QString ending(QLatin1Char('-'));
            ++i;
            while (at(i, [](QChar d) { return d.isLetter(); }))
                ending += s[i++];
            out.attach(ending);
        } else if (QStringLiteral(",:;.!?").contains(c)) {
            out.attach(QString(c));
            ++i;
        } else if (c == QChar(0x2014)) {
            out.word(QString(c));  // — a pause
            ++i;
        } else if (const QString sign = signWords(c); !sign.isEmpty()) {
            out.word(sign);
            ++i;
        } else {
            ++i;
        }
    }
}

void run(Words &out, const Run &r, int shown)
{
    if (r.kind != Run::Kind::Word)
        out.mark(shown);
    switch (r.kind) {
    case Run::Kind::Word: words(out, r.text, shown); break;
    case Run::Kind::Letter: letters(out, r.text); break;
    case Run::Kind::Index: index(out, r); break;
    case Run::Kind::Power: power(out, r.text); break;
    case Run::Kind::Number: {
        // The brackets round a negative factor go: "5·(−2)" is "5 умножить на минус 2".
        QString text = r.negative ? QStringLiteral("-") + r.text : r.text;
        if (!r.second.isEmpty())
            text += QLatin1Char('/') + r.second;
        number(out, text);
        break;
    }
    case Run::Kind::Operator:
        switch (r.op) {
        case Op::Plus: out.word(QStringLiteral("плюс")); break;
        case Op::Minus:
        case Op::Sign: out.word(QStringLiteral("минус")); break;
        case Op::Times: out.word(QStringLiteral("умножить на")); break;
        case Op::Equals: out.word(QStringLiteral("равно")); break;
        case Op::About: out.word(QStringLiteral("приблизительно равно")); break;
        case Op::Open:
        case Op::Close: break;
        }
        break;
    case Run::Kind::Ellipsis: out.word(QStringLiteral("и так далее")); break;
    }
}

// The words of a line, and where each run's words begin against where its
// characters begin in plain(line).
Words wordsOf(const Line &line, int *shownLength = nullptr)
{
    Words out;
    int shown = 0;
    for (const Run &r : line.runs()) {
        run(out, r, shown);
        shown += int(plainLength(r));
    }
    if (shownLength)
        *shownLength = shown;
    return out;
}

}  // namespace

QString spoken(const Line &line) { return wordsOf(line).text(); }

QString spoken(const Text &text)
{
    QStringList lines;
    for (const Line &line : text.lines)
        lines << spoken(line);
    return lines.join(QLatin1Char('\n'));
}

std::vector<SpokenLine> spokenStops(const Working &working)
{
    std::vector<SpokenLine> out;
    for (const Item &item : working.items) {
        int lead = 0;
        Words first = wordsOf(item.line, &lead);
        if (!item.isMatrix()) {
            out.push_back(first.line(lead));
            continue;
        }
        // A row of the matrix per line shown, the lead before the first; a
        // stop at each column, as matrixRows() lays them out.
        const TextMatrix &m = item.matrix;
        std::vector<int> width(std::size_t(m.cols), 0);
        for (int i = 0; i < m.rows; ++i)
            for (int j = 0; j < m.cols; ++j)
                width[std::size_t(j)] = std::max(width[std::size_t(j)], int(m[Cell{i, j}].size()));
        for (int i = 0; i < m.rows; ++i) {
            Words row = i == 0 ? first : Words();
            int column = lead + 2;  // after "( " or "│ "
            for (int j = 0; j < m.cols; ++j) {
                row.mark(column);
                number(row, m[Cell{i, j}]);
                column += width[std::size_t(j)] + 2;
            }
            out.push_back(row.line(column));  // the last column's blanks are " )"
        }
    }
    return out;
}

QStringList spokenLines(const Working &working)
{
    QStringList out;
    for (const SpokenLine &line : spokenStops(working))
        out << line.text;
    return out;
}

}  // namespace written
