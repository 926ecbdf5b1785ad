// SPDX-License-Identifier: GPL-3.0-or-later
// The LaTeX printer of core/written.h. A run says what it is (a letter, an
// index, an operator, a number); only the words are read character by
// character, for the numbers and punctuation among them, which go into the
// formula when they touch it.
#include <QRegularExpression>
#include <QStringList>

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
            // A row operation's arrows, "R₂ + (−2)·R₁ → R₂", "R₃ ↔ R₁": the
            // Cyrillic fonts' text arrow is another glyph in math.
            case 0x2192: latex = QStringLiteral("\\to "); break;
            case 0x2194: latex = QStringLiteral("\\leftrightarrow "); break;
            default: break;
            }
            if (latex.isEmpty())
                out.push_back({Kind::Neutral, QString(c), {}});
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

// The tokens of one run.
void runTokens(const Run &run, std::vector<Token> &out)
{
    const auto math = [&out](const QString &raw, const QString &latex, bool equals = false) {
        out.push_back({Kind::Math, raw, latex, equals});
    };
    const auto neutral = [&out](const QString &raw) { out.push_back({Kind::Neutral, raw, {}}); };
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
            neutral(QStringLiteral(" "));
            break;
        case Op::Times: math(QString(QChar(0x00B7)), QStringLiteral("\\cdot ")); break;
        case Op::Sign: math(QString(kMinus), QStringLiteral("-")); break;
        case Op::Open: neutral(QStringLiteral("(")); break;
        case Op::Close: neutral(QStringLiteral(")")); break;
        }
        break;
    case Run::Kind::Ellipsis: math(QString(QChar(0x2026)), QStringLiteral("\\ldots ")); break;
    }
}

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
    std::vector<Token> ts;
    for (const Run &run : line.runs())
        runTokens(run, ts);
    placeNumbers(ts);
    placeNeutrals(ts);
    // The pieces in order, each a run of one kind.
    QString out;
    QString words;
    bool aligned = false;
    bool first = true;  // no piece written yet
    bool startsWithMath = false;
    const auto flushWords = [&] {
        if (words.isEmpty())
            return;
        out += QStringLiteral("\\text{") + escapedText(words) + QLatin1Char('}');
        words.clear();
    };
    for (const Token &t : ts) {
        if (first) {
            startsWithMath = t.kind == Kind::Math;
            first = false;
        }
        if (t.kind == Kind::Word) {
            words += t.raw;
            continue;
        }
        flushWords();
        if (t.equals && startsWithMath && !aligned && words.isEmpty() &&
            !out.contains(QStringLiteral("\\text{"))) {
            out += QLatin1Char('&');
            aligned = true;
        }
        out += t.latex;
    }
    flushWords();
    if (!aligned)
        out.prepend(QLatin1Char('&'));
    // Blanks count for nothing in math; one is kept for reading.
    static const QRegularExpression kBlanks(QStringLiteral("  +"));
    return out.replace(kBlanks, QStringLiteral(" ")).trimmed();
}

QString latex(const Working &working)
{
    QStringList rows;
    for (const Item &item : working.items) {
        QString row = latex(item.line);
        if (item.isMatrix()) {
            const bool bars = item.brackets == Brackets::Bars;
            const QString env = bars ? QStringLiteral("vmatrix") : QStringLiteral("pmatrix");
            QStringList lines;
            for (int i = 0; i < item.matrix.rows; ++i) {
                QStringList cells;
                for (int j = 0; j < item.matrix.cols; ++j)
                    cells << latexNumber(item.matrix[Cell{i, j}]);
                lines << cells.join(QStringLiteral(" & "));
            }
            if (row.endsWith(QLatin1Char('=')))
                row += QLatin1Char(' ');
            row += QStringLiteral("\\begin{") + env + QStringLiteral("} ") +
                   lines.join(QStringLiteral(" \\\\ ")) + QStringLiteral(" \\end{") + env +
                   QLatin1Char('}');
        }
        rows << row;
    }
    return QStringLiteral("\\[\n\\begin{aligned}\n") + rows.join(QStringLiteral(" \\\\\n")) +
           QStringLiteral("\n\\end{aligned}\n\\]\n");
}

}  // namespace written
