// SPDX-License-Identifier: GPL-3.0-or-later
// The LaTeX printer of core/written.h. A run says what it is (a letter, an
// index, an operator, a number); only the words are read character by
// character, for the numbers and punctuation among them, which go into the
// formula when they touch it.
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/written.h"

namespace written {

namespace {

const QChar kMinus(0x2212);

QChar fromSubscript(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x2080 && u <= 0x2089)
        return QChar(char16_t('0' + (u - 0x2080)));
    switch (u) {
    case 0x1D62: return QLatin1Char('i');
    case 0x2C7C: return QLatin1Char('j');
    case 0x2096: return QLatin1Char('k');
    default: return QChar();
    }
}

QChar fromSuperscript(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x2074 && u <= 0x2079)
        return QChar(char16_t('0' + (u - 0x2070)));
    switch (u) {
    case 0x2070: return QLatin1Char('0');
    case 0x00B9: return QLatin1Char('1');
    case 0x00B2: return QLatin1Char('2');
    case 0x00B3: return QLatin1Char('3');
    case 0x207A: return QLatin1Char('+');
    case 0x207B: return QLatin1Char('-');
    case 0x2071: return QLatin1Char('i');
    case 0x02B2: return QLatin1Char('j');
    case 0x1D40: return QLatin1Char('T');
    default: return QChar();
    }
}

QString escapedText(const QString &s)
{
    QString out;
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\textbackslash{}"); break;
        case '{': out += QStringLiteral("\\{"); break;
        case '}': out += QStringLiteral("\\}"); break;
        case '#': out += QStringLiteral("\\#"); break;
        case '$': out += QStringLiteral("\\$"); break;
        case '%': out += QStringLiteral("\\%"); break;
        case '&': out += QStringLiteral("\\&"); break;
        case '_': out += QStringLiteral("\\_"); break;
        case '~': out += QStringLiteral("\\~{}"); break;
        case '^': out += QStringLiteral("\\^{}"); break;
        case 0x00A0: out += QLatin1Char('~'); break;
        // The Russian babel makes '"' a shorthand that reads the next letter.
        case '"': out += QStringLiteral("\\textquotedbl{}"); break;
        default: out += c;
        }
    }
    return out;
}

// ---- LaTeX of one line ----

enum class Kind { Word, Math, Number, Neutral };

struct Token {
    Kind kind;
    QString raw;    // the plain characters
    QString latex;  // for Math and Number
    bool equals = false;
    bool complex = false;  // a Number with a fraction or an exponent: always math
    // A "=", "+", "−" or "·" of the formula outside its brackets, where a
    // displayed row may be broken: before it, and at "·" only as a last resort.
    enum class Break { None, Sign, Times } breaks = Break::None;
};

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads the number at s[i]: digits, a decimal comma, an exponent, a fraction bar.
Token readNumber(const QString &s, qsizetype &i)
{
    const qsizetype start = i;
    auto digits = [&] {
        QString d;
        while (i < s.size() && isAsciiDigit(s[i]))
            d += s[i++];
        return d;
    };
    QString latex = digits();
    bool complex = false;
    if (i + 1 < s.size() && s[i] == QLatin1Char(',') && isAsciiDigit(s[i + 1])) {
        ++i;
        latex += QStringLiteral("{,}") + digits();
    }
    if (i + 1 < s.size() && s[i] == QLatin1Char('E')) {
        qsizetype j = i + 1;
        QString sign;
        if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == kMinus)) {
            sign = QStringLiteral("-");
            ++j;
        } else if (j < s.size() && s[j] == QLatin1Char('+')) {
            ++j;
        }
        if (j < s.size() && isAsciiDigit(s[j])) {
            i = j;
            latex += QStringLiteral("\\cdot 10^{") + sign + digits() + QLatin1Char('}');
            complex = true;
        }
    }
    if (i + 1 < s.size() && s[i] == QLatin1Char('/') && isAsciiDigit(s[i + 1])) {
        ++i;
        latex =
            QStringLiteral("\\frac{") + latex + QStringLiteral("}{") + digits() + QLatin1Char('}');
        complex = true;
    }
    return {Kind::Number, s.mid(start, i - start), latex, false, complex};
}

// Subscripts, superscripts and primes that follow a letter or a bracket.
QString readAttachments(const QString &s, qsizetype &i)
{
    QString out;
    while (i < s.size()) {
        if (!fromSubscript(s[i]).isNull()) {
            QString index;
            while (i < s.size()) {
                if (QChar c = fromSubscript(s[i]); !c.isNull()) {
                    index += c;
                    ++i;
                } else if (s[i] == QLatin1Char(',') && i + 1 < s.size() &&
                           !fromSubscript(s[i + 1]).isNull()) {
                    index += QLatin1Char(',');
                    ++i;
                } else {
                    break;
                }
            }
            out += QStringLiteral("_{") + index + QLatin1Char('}');
        } else if (!fromSuperscript(s[i]).isNull()) {
            QString power;
            while (i < s.size() && !fromSuperscript(s[i]).isNull())
                power += fromSuperscript(s[i++]);
            out += QStringLiteral("^{") + power + QLatin1Char('}');
        } else if (s[i] == QChar(0x2032)) {
            out += QLatin1Char('\'');
            ++i;
        } else {
            break;
        }
    }
    return out;
}

std::vector<Token> tokens(const QString &s)
{
    std::vector<Token> out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.script() == QChar::Script_Cyrillic) {
            while (i < s.size() && s[i].script() == QChar::Script_Cyrillic)
                ++i;
            out.push_back({Kind::Word, s.mid(start, i - start), {}});
        } else if (isLatinLetter(c)) {
            while (i < s.size() && isLatinLetter(s[i]))
                ++i;
            const QString word = s.mid(start, i - start);
            QString latex = word;
            if (word == QLatin1String("det") || word == QLatin1String("min") ||
                word == QLatin1String("max"))
                latex = QLatin1Char('\\') + word;
            latex += readAttachments(s, i);
            out.push_back({Kind::Math, s.mid(start, i - start), latex});
        } else if (isAsciiDigit(c)) {
            Token t = readNumber(s, i);
            const QString power = readAttachments(s, i);  // 2³²
            t.latex += power;
            t.complex = t.complex || !power.isEmpty();
            t.raw = s.mid(start, i - start);
            out.push_back(t);
        } else if (!fromSuperscript(c).isNull() || !fromSubscript(c).isNull() ||
                   c == QChar(0x2032)) {
            const QString latex = readAttachments(s, i);
            out.push_back({Kind::Math, s.mid(start, i - start), latex});
        } else {
            ++i;
            QString latex;
            switch (c.unicode()) {
            case '=': latex = QStringLiteral("="); break;
            case '+': latex = QStringLiteral("+"); break;
            case 0x2212: latex = QStringLiteral("-"); break;
            case 0x00B7: latex = QStringLiteral("\\cdot "); break;
            case 0x2026: latex = QStringLiteral("\\ldots "); break;
            case 0x2248: latex = QStringLiteral("\\approx "); break;
            case 0x2192: latex = QStringLiteral("\\to "); break;
            case 0x2194: latex = QStringLiteral("\\leftrightarrow "); break;
            default: break;
            }
            // Guillemets, dashes and the like have no glyph in math: words.
            if (latex.isEmpty())
                out.push_back({c.unicode() < 0x80 ? Kind::Neutral : Kind::Word, QString(c), {}});
            else
                out.push_back({Kind::Math, QString(c), latex, c == QLatin1Char('=')});
        }
    }
    return out;
}

bool isBracketOrSpace(const Token &t)
{
    return t.kind == Kind::Neutral && (t.raw == QLatin1String(" ") || t.raw == QLatin1String("(") ||
                                       t.raw == QLatin1String(")"));
}

// A number is part of a formula when it has a fraction bar or an exponent,
// or when a formula's sign or letter stands next to it with only blanks and
// brackets between: "= 38", "2·(−19)"; otherwise it is a word: "строке 2".
void placeNumbers(std::vector<Token> &ts)
{
    const auto mathNear = [&ts](qsizetype from, int step) {
        for (qsizetype j = from + step; j >= 0 && j < qsizetype(ts.size()); j += step) {
            if (ts[std::size_t(j)].kind == Kind::Math)
                return true;
            if (!isBracketOrSpace(ts[std::size_t(j)]))
                return false;
        }
        return false;
    };
    for (qsizetype i = 0; i < qsizetype(ts.size()); ++i) {
        Token &t = ts[std::size_t(i)];
        if (t.kind != Kind::Number)
            continue;
        t.kind = t.complex || mathNear(i, -1) || mathNear(i, 1) ? Kind::Math : Kind::Word;
        if (t.kind == Kind::Word)
            t.latex.clear();
    }
}

// Blanks and punctuation between a formula and words go with the words,
// except the brackets that open or close the formula.
void placeNeutrals(std::vector<Token> &ts)
{
    const qsizetype n = qsizetype(ts.size());
    qsizetype i = 0;
    while (i < n) {
        if (ts[std::size_t(i)].kind != Kind::Neutral) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && ts[std::size_t(end)].kind == Kind::Neutral)
            ++end;
        const Kind left = i > 0 ? ts[std::size_t(i - 1)].kind : Kind::Neutral;
        const Kind right = end < n ? ts[std::size_t(end)].kind : Kind::Neutral;
        const Kind l = left == Kind::Neutral ? right : left;
        const Kind r = right == Kind::Neutral ? left : right;
        for (qsizetype j = i; j < end; ++j)
            ts[std::size_t(j)].kind = l == Kind::Math && r == Kind::Math ? Kind::Math : Kind::Word;
        if (l == Kind::Math && r == Kind::Word) {
            for (qsizetype j = i; j < end && ts[std::size_t(j)].raw == QLatin1String(")"); ++j)
                ts[std::size_t(j)].kind = Kind::Math;
        } else if (l == Kind::Word && r == Kind::Math) {
            for (qsizetype j = end - 1; j >= i && ts[std::size_t(j)].raw == QLatin1String("("); --j)
                ts[std::size_t(j)].kind = Kind::Math;
        }
        for (qsizetype j = i; j < end; ++j) {
            Token &t = ts[std::size_t(j)];
            if (t.kind == Kind::Math)
                t.latex = t.raw;
        }
        i = end;
    }
}

// The tokens of one run; `topLevel` when it stands outside the formula's
// brackets, where an operator may end a displayed row.
void runTokens(const Run &run, bool topLevel, std::vector<Token> &out)
{
    const auto math = [&out](const QString &raw, const QString &latex, bool equals = false) {
        out.push_back({Kind::Math, raw, latex, equals});
    };
    const auto neutral = [&out](const QString &raw) { out.push_back({Kind::Neutral, raw, {}}); };
    const auto breakable = [&out, topLevel](Token::Break kind) {
        if (topLevel)
            out.back().breaks = kind;
    };
    switch (run.kind) {
    case Run::Kind::Word: {
        // A non-breaking hyphen keeps "i‑й" whole on screen; TeX keeps it whole anyway.
        const std::vector<Token> words =
            tokens(QString(run.text).replace(QChar(0x2011), QLatin1Char('-')));
        out.insert(out.end(), words.begin(), words.end());
        break;
    }
    case Run::Kind::Letter: {
        QString latex = run.text;
        if (latex == QLatin1String("det") || latex == QLatin1String("min") ||
            latex == QLatin1String("max"))
            latex.prepend(QLatin1Char('\\'));
        latex.replace(QChar(0x2032), QLatin1Char('\''));
        // Cramer's determinants: Greek is no letter of the Cyrillic fonts.
        latex.replace(QChar(0x0394), QStringLiteral("\\Delta "));
        math(run.text, latex);
        break;
    }
    case Run::Kind::Index: {
        const QString index =
            run.commas ? run.text + QLatin1Char(',') + run.second : run.text + run.second;
        math(index, QStringLiteral("_{") + index + QLatin1Char('}'));
        break;
    }
    case Run::Kind::Power:
        math(run.text, QStringLiteral("^{") + run.text + QLatin1Char('}'));
        break;
    case Run::Kind::Number: {
        if (run.bracketed)
            neutral(QStringLiteral("("));
        if (run.negative)
            math(QString(kMinus), QStringLiteral("-"));
        QString raw = run.text;
        if (!run.second.isEmpty())
            raw += QLatin1Char('/') + run.second;
        qsizetype i = 0;
        Token t = readNumber(raw, i);
        if (i != raw.size())
            t = {Kind::Math, raw, QStringLiteral("\\text{") + escapedText(raw) + QLatin1Char('}'),
                 false, true};
        out.push_back(t);
        if (run.bracketed)
            neutral(QStringLiteral(")"));
        break;
    }
    case Run::Kind::Operator:
        switch (run.op) {
        case Op::Plus:
        case Op::Minus:
        case Op::Equals:
        case Op::About:
            neutral(QStringLiteral(" "));
            if (run.op == Op::Plus)
                math(QStringLiteral("+"), QStringLiteral("+"));
            else if (run.op == Op::Minus)
                math(QString(kMinus), QStringLiteral("-"));
            else if (run.op == Op::Equals)
                math(QStringLiteral("="), QStringLiteral("="), true);
            else
                math(QString(QChar(0x2248)), QStringLiteral("\\approx "));
            breakable(Token::Break::Sign);
            neutral(QStringLiteral(" "));
            break;
        case Op::Times:
            math(QString(QChar(0x00B7)), QStringLiteral("\\cdot "));
            breakable(Token::Break::Times);
            break;
        case Op::Sign: math(QString(kMinus), QStringLiteral("-")); break;
        case Op::Open: neutral(QStringLiteral("(")); break;
        case Op::Close: neutral(QStringLiteral(")")); break;
        }
        break;
    case Run::Kind::Ellipsis: math(QString(QChar(0x2026)), QStringLiteral("\\ldots ")); break;
    }
}

// A line's tokens, each placed in words or in the formula.
std::vector<Token> placedTokens(const Line &line)
{
    std::vector<Token> ts;
    int depth = 0;
    for (const Run &run : line.runs()) {
        if (run.kind == Run::Kind::Operator && run.op == Op::Close)
            --depth;
        runTokens(run, depth == 0, ts);
        if (run.kind == Run::Kind::Operator && run.op == Op::Open)
            ++depth;
    }
    placeNumbers(ts);
    placeNeutrals(ts);
    return ts;
}

// Appends s, a blank only where out does not end in one: blanks count for
// nothing in math, and TeX reads a run of them in words as one.
void appendCollapsed(QString &out, const QString &s)
{
    for (const QChar c : s) {
        if (c == QLatin1Char(' ') && (out.isEmpty() || out.back() == QLatin1Char(' ')))
            continue;
        out += c;
    }
}

void trimEnd(QString &s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
}

using Tokens = std::vector<Token>;
using Span = std::pair<std::size_t, std::size_t>;  // tokens [first, second)

// One row of an aligned display from the tokens of span. The line's first row
// is aligned at its first "=" when the line opens with a formula, else starts
// at the alignment point; a row that goes on with the line stands at the
// alignment point, a quad further in unless it starts with "=".
QString alignedRow(const Tokens &ts, Span span, bool first)
{
    QString out;
    QString words;
    bool aligned = !first;
    bool hadWords = false;
    const bool startsWithMath = span.first < span.second && ts[span.first].kind == Kind::Math;
    if (!first) {
        out += QLatin1Char('&');
        if (!ts[span.first].equals)
            out += QStringLiteral("\\quad ");
    }
    const auto flushWords = [&] {
        if (words.isEmpty())
            return;
        out += QStringLiteral("\\text{");
        appendCollapsed(out, escapedText(words));
        out += QLatin1Char('}');
        words.clear();
        hadWords = true;
    };
    for (std::size_t i = span.first; i < span.second; ++i) {
        const Token &t = ts[i];
        if (t.kind == Kind::Word) {
            words += t.raw;
            continue;
        }
        flushWords();
        if (t.equals && startsWithMath && !aligned && !hadWords) {
            trimEnd(out);
            out += QStringLiteral(" &");
            aligned = true;
        }
        appendCollapsed(out, t.latex);
    }
    flushWords();
    if (!aligned)
        out.prepend(QLatin1Char('&'));
    trimEnd(out);
    if (out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    return out;
}

// A line's characters as plain text counts them: what a row's width is judged by.
qsizetype width(const Tokens &ts, Span span)
{
    qsizetype w = 0;
    for (std::size_t i = span.first; i < span.second; ++i)
        w += ts[i].raw.size();
    return w;
}

// Past this many characters a displayed row runs off an article's page; and
// a line with more words than this in a formula is written as a sentence.
constexpr qsizetype kRowChars = 60;
constexpr qsizetype kDisplayWords = 24;
// What a row keeps right of the alignment point, however wide the left is.
constexpr qsizetype kLeastRight = 30;
constexpr qsizetype kQuadChars = 2;

// The characters left of the alignment point, where alignedRow puts it in
// the line's first row: before the first "=" of a line that opens with a
// formula, if no word stands before it.
qsizetype leftWidth(const Tokens &ts)
{
    if (ts.empty() || ts.front().kind != Kind::Math)
        return 0;
    qsizetype w = 0;
    for (const Token &t : ts) {
        if (t.kind == Kind::Word)
            return 0;
        if (t.equals)
            return w;
        w += t.raw.size();
    }
    return 0;
}

// The rows a displayed line is broken into, each keeping within `right`
// characters right of the alignment point: at its top-level "=", "+" and
// "−", and inside a part still too long at its "·"; each row as full as fits.
std::vector<Span> displayRows(const Tokens &ts, qsizetype right)
{
    const Span whole{0, ts.size()};
    const qsizetype left = leftWidth(ts);
    // A row's characters right of the alignment point.
    const auto rightOf = [&ts, left](Span span) {
        return span.first == 0 ? width(ts, span) - left : width(ts, span) + kQuadChars;
    };
    if (rightOf(whole) <= right)
        return {whole};
    const auto split = [&ts](Span span, Token::Break at, std::vector<Span> &into) {
        std::size_t from = span.first;
        for (std::size_t i = span.first + 1; i < span.second; ++i)
            if (ts[i].breaks == at) {
                into.push_back({from, i});
                from = i;
            }
        into.push_back({from, span.second});
    };
    std::vector<Span> coarse;
    split(whole, Token::Break::Sign, coarse);
    // The parts, each starting at a break.
    std::vector<Span> parts;
    for (const Span &part : coarse) {
        if (rightOf(part) <= right)
            parts.push_back(part);
        else
            split(part, Token::Break::Times, parts);
    }
    std::vector<Span> rows;
    for (const Span &part : parts) {
        if (!rows.empty() && rightOf({rows.back().first, part.second}) <= right)
            rows.back().second = part.second;
        else
            rows.push_back(part);
    }
    return rows;
}

bool isDisplayed(const Tokens &ts)
{
    if (ts.empty() || ts.front().kind != Kind::Math)
        return false;
    qsizetype words = 0;
    for (const Token &t : ts)
        if (t.kind == Kind::Word)
            words += t.raw.size();
    return words <= kDisplayWords;
}

// A line as a sentence: the words as text, each formula in $…$.
void appendSentence(QString &out, const Tokens &ts)
{
    QString words;
    bool inMath = false;
    const qsizetype start = out.size();
    for (const Token &t : ts) {
        if (t.kind == Kind::Word) {
            if (inMath) {
                trimEnd(out);
                out += QLatin1Char('$');
                inMath = false;
            }
            words += t.raw;
            continue;
        }
        if (!inMath) {
            appendCollapsed(out, escapedText(words));
            words.clear();
            out += QLatin1Char('$');
            inMath = true;
        }
        if (!(out.back() == QLatin1Char('$') && t.latex == QLatin1String(" ")))
            appendCollapsed(out, t.latex);
    }
    if (inMath) {
        trimEnd(out);
        out += QLatin1Char('$');
    }
    appendCollapsed(out, escapedText(words));
    trimEnd(out);
    if (out.size() > start && out[start] == QLatin1Char(' '))
        out.remove(start, 1);
}

void appendMatrix(QString &row, const Item &item)
{
    const QString env =
        item.brackets == Brackets::Bars ? QStringLiteral("vmatrix") : QStringLiteral("pmatrix");
    if (!row.endsWith(QLatin1Char('&')) && !row.endsWith(QLatin1Char('-')))
        row += QLatin1Char(' ');
    row += QStringLiteral("\\begin{") + env + QStringLiteral("} ");
    for (int i = 0; i < item.matrix.rows; ++i) {
        if (i > 0)
            row += QStringLiteral(" \\\\ ");
        for (int j = 0; j < item.matrix.cols; ++j) {
            if (j > 0)
                row += QStringLiteral(" & ");
            row += latexNumber(item.matrix[Cell{i, j}]);
        }
    }
    row += QStringLiteral(" \\end{") + env + QLatin1Char('}');
}

// amsmath's matrices take this many columns unless told more.
constexpr int kMatrixCols = 10;
// How many items go between two steps of a long working.
constexpr std::size_t kItemsPerStep = 256;

const QString kPreamble = QStringLiteral("\\usepackage[T2A]{fontenc} \\usepackage[utf8]{inputenc} "
                                         "\\usepackage[russian]{babel} \\usepackage{amsmath}");

}  // namespace

QString latexNumber(const QString &text)
{
    QString t = text.trimmed();
    QString sign;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(kMinus)) {
        sign = QStringLiteral("-");
        t.remove(0, 1);
    }
    qsizetype i = 0;
    if (t.isEmpty() || !isAsciiDigit(t[0]))
        return sign + QStringLiteral("\\text{") + escapedText(t) + QLatin1Char('}');
    const Token number = readNumber(t, i);
    if (i != t.size())
        return sign + QStringLiteral("\\text{") + escapedText(t) + QLatin1Char('}');
    return sign + number.latex;
}

QString latex(const Line &line)
{
    const Tokens ts = placedTokens(line);
    return alignedRow(ts, {0, ts.size()}, true);
}

QString latexSentence(const Line &line)
{
    QString out;
    appendSentence(out, placedTokens(line));
    return out;
}

namespace {

// Lines of one align*, written once the last of them is known: the widest
// left side decides how much room every row has right of it.
struct Display {
    struct Entry {
        const Item *item;
        Tokens ts;
    };
    std::vector<Entry> entries;

    void write(QString &out) const
    {
        qsizetype left = 0;
        for (const Entry &e : entries)
            left = std::max(left, leftWidth(e.ts));
        const qsizetype right = std::max(kRowChars - left, kLeastRight);
        out += QStringLiteral("\\begin{align*}\n");
        for (std::size_t n = 0; n < entries.size(); ++n) {
            const Entry &e = entries[n];
            const std::vector<Span> rows = displayRows(e.ts, right);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                if (n > 0 || r > 0)
                    out += QStringLiteral(" \\\\\n");
                QString row = alignedRow(e.ts, rows[r], r == 0);
                if (e.item->isMatrix() && r + 1 == rows.size())
                    appendMatrix(row, *e.item);
                out += row;
            }
        }
        out += QStringLiteral("\n\\end{align*}");
    }
};

}  // namespace

std::optional<QString> latex(const Working &working, const Steps &step)
{
    QString out = QStringLiteral("\\begingroup\\raggedright\\allowdisplaybreaks");
    int widest = 0;
    for (const Item &item : working.items)
        widest = std::max(widest, item.matrix.cols);
    if (widest > kMatrixCols)
        out += QStringLiteral("\n\\setcounter{MaxMatrixCols}{%1}").arg(widest);
    bool sentence = false;  // the last written is a paragraph of words
    Display display;
    const auto flush = [&] {
        if (display.entries.empty())
            return;
        // No blank line before a display: it would stand below an empty line.
        out += QLatin1Char('\n');
        display.write(out);
        display.entries.clear();
        sentence = false;
    };
    const std::size_t total = working.items.size();
    for (std::size_t n = 0; n < total; ++n) {
        if (step && n % kItemsPerStep == 0 && !step(qsizetype(n), qsizetype(total)))
            return std::nullopt;
        const Item &item = working.items[n];
        if (item.line.empty() && !item.isMatrix())
            continue;
        Tokens ts = placedTokens(item.line);
        if (item.isMatrix() || isDisplayed(ts)) {
            display.entries.push_back({&item, std::move(ts)});
            continue;
        }
        // A paragraph of its own; one that follows a display goes on from it.
        flush();
        out += sentence ? QStringLiteral("\n\n") : QStringLiteral("\n");
        appendSentence(out, ts);
        sentence = true;
    }
    flush();
    // The paragraph ends inside the group, where it is set ragged right.
    out += QStringLiteral("\n\\par\\endgroup\n");
    if (step && !step(qsizetype(total), qsizetype(total)))
        return std::nullopt;
    return out;
}

QString latex(const Working &working) { return *latex(working, {}); }

QString latexPreamble() { return kPreamble; }

std::optional<QString> latexCopy(const QString &title, const QString &subtitle,
                                 const Working &working, const Steps &step)
{
    QString head = QStringLiteral("% ") + kPreamble + QLatin1Char('\n');
    for (const QString &line : {title, subtitle})
        if (!line.isEmpty())
            head += QStringLiteral("% ") +
                    QString(line).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    std::optional<QString> body = latex(working, step);
    if (!body)
        return std::nullopt;
    return head + *body;
}

std::optional<QString> latexDocument(const QString &title, const QString &subtitle,
                                     const Working &working, const Steps &step)
{
    std::optional<QString> body = latex(working, step);
    if (!body)
        return std::nullopt;
    QString out = QStringLiteral("\\documentclass[a4paper]{article}\n") +
                  QString(kPreamble).replace(QStringLiteral(" \\"), QStringLiteral("\n\\")) +
                  QStringLiteral("\n\\begin{document}\n");
    // The heading in the body's size: the 10 pt faces are the ones every
    // installation with Cyrillic has as outlines.
    if (!title.isEmpty())
        out += QStringLiteral("\\noindent\\textbf{") + latexSentence(Line().word(title)) +
               QStringLiteral("}\\par\n");
    if (!subtitle.isEmpty())
        out += QStringLiteral("\\noindent ") + latexSentence(Line().word(subtitle)) +
               QStringLiteral("\\par\n");
    out += QStringLiteral("\\medskip\n");
    out += *body;
    out += QStringLiteral("\\end{document}\n");
    return out;
}

}  // namespace written
