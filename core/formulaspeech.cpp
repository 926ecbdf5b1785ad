// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/formulaspeech.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace formula {

namespace {

// Words joined by spaces; punctuation sticks to the word before it.
class Words {
public:
    void word(const QString &w)
    {
        if (w.isEmpty())
            return;
        if (!text_.isEmpty() && !text_.endsWith(' '))
            text_ += ' ';
        text_ += w;
    }
    void punct(QChar p)
    {
        while (text_.endsWith(' '))
            text_.chop(1);
        // Two breaks in a row are read as the later one: ",;" as ";".
        if (text_.endsWith(',') || text_.endsWith(';'))
            text_.chop(1);
        if (!text_.isEmpty())
            text_ += p;
    }
    void append(const Words &other) { word(other.text()); }
    QString text() const { return text_.trimmed(); }
    bool empty() const { return text_.trimmed().isEmpty(); }

private:
    QString text_;
};

const QString kDots = QStringLiteral("и так далее");

bool isLatin(QChar c) { return c.script() == QChar::Script_Latin && c.isLetter(); }

// A word of letters or digits as it is read: a lone Latin letter by its name.
QString named(const QString &w) { return w.size() == 1 && isLatin(w[0]) ? letterName(w[0]) : w; }

QString ordinalRow(int i)
{
    static const char *const names[] = {"первая", "вторая",  "третья",  "четвёртая", "пятая",
                                        "шестая", "седьмая", "восьмая", "девятая",   "десятая"};
    if (i < 10)
        return QString::fromUtf8(names[i]) + QStringLiteral(" строка");
    return QStringLiteral("строка ") + QString::number(i + 1);
}

class Reader {
public:
    explicit Reader(const QString &s) : s_(s) {}

    // Reads up to the end, or up to the closing brace of the group it is in.
    Words sequence(bool inGroup)
    {
        Words out;
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == '}') {
                ++pos_;
                if (inGroup)
                    return out;
                continue;
            }
            if (c == '%') {
                while (pos_ < s_.size() && s_[pos_] != '\n')
                    ++pos_;
                continue;
            }
            if (c == '{') {
                ++pos_;
                out.append(sequence(true));
                continue;
            }
            if (c == '\\') {
                if (!command(out))
                    return out;  // the \end of the matrix being read
                continue;
            }
            ++pos_;
            if (c == '_')
                out.append(spelled(group()));
            else if (c == '^')
                superscript(out);
            else if (c == ',' || (c == '&' && !aligned_))
                out.punct(',');  // an aligned formula's & only marks where lines line up
            else if (c == '=')
                out.word(QStringLiteral("равно"));
            else if (c == '+')
                out.word(QStringLiteral("плюс"));
            else if (c == '-')
                out.word(QStringLiteral("минус"));
            else if (c == '(')
                out.word(QStringLiteral("скобка открывается"));
            else if (c == ')')
                out.word(QStringLiteral("скобка закрывается"));
            else if (c.isLetterOrNumber()) {
                QString w(c);
                // Letters of a name go together; digits of a number too.
                while (pos_ < s_.size() && s_[pos_].isLetterOrNumber() &&
                       s_[pos_].isDigit() == c.isDigit())
                    w += s_[pos_++];
                out.word(named(w));
            }
            // Spaces, full stops and anything else are silent.
        }
        return out;
    }

private:
    QString name()
    {
        QString n;
        while (pos_ < s_.size() && s_[pos_].isLetter())
            n += s_[pos_++];
        return n;
    }

    // The raw text of a {group} or of the single next character.
    QString group()
    {
        if (pos_ >= s_.size())
            return {};
        if (s_[pos_] != '{')
            return QString(s_[pos_++]);
        int depth = 0;
        const int start = pos_ + 1;
        for (; pos_ < s_.size(); ++pos_) {
            if (s_[pos_] == '{')
                ++depth;
            else if (s_[pos_] == '}' && --depth == 0)
                break;
        }
        const QString inner = s_.mid(start, pos_ - start);
        ++pos_;
        return inner;
    }

    // An index is read sign by sign: a_{ij} is "а и жи".
    static Words spelled(const QString &index)
    {
        Words w;
        for (QChar c : index)
            if (!c.isSpace())
                w.word(letterName(c));
        return w;
    }

    void superscript(Words &out)
    {
        const QString power = group();
        if (power == QStringLiteral("T")) {
            out.word(QStringLiteral("транспонированная"));
            return;
        }
        out.word(QStringLiteral("в степени"));
        out.append(Reader(power).sequence(false));
    }

    // A \command; false at an \end.
    bool command(Words &out)
    {
        ++pos_;
        if (pos_ < s_.size() && !s_[pos_].isLetter()) {
            const QChar c = s_[pos_++];
            if (c == '\\')
                rowBreak(out);
            return true;  // \, \[ \] and other spacing or delimiters
        }
        const QString cmd = name();
        if (cmd == QStringLiteral("begin")) {
            const QString env = group();
            if (env == QStringLiteral("document"))
                return true;
            if (env == QStringLiteral("array"))
                group();  // its column layout
            environment(env, out);
        } else if (cmd == QStringLiteral("end")) {
            const QString env = group();
            return env == QStringLiteral("document") || !inEnvironment_;
        } else if (cmd == QStringLiteral("input") || cmd == QStringLiteral("documentclass") ||
                   cmd == QStringLiteral("usepackage") || cmd == QStringLiteral("pagestyle")) {
            group();
        } else if (cmd == QStringLiteral("hdotsfor")) {
            group();
            out.word(kDots);
        } else if (cmd == QStringLiteral("cdots") || cmd == QStringLiteral("ldots") ||
                   cmd == QStringLiteral("dots") || cmd == QStringLiteral("vdots")) {
            out.word(kDots);
        } else if (cmd == QStringLiteral("times") || cmd == QStringLiteral("cdot")) {
            out.word(QStringLiteral("умножить на"));
        } else if (cmd == QStringLiteral("det")) {
            out.word(QStringLiteral("определитель"));
        } else if (cmd == QStringLiteral("sum")) {
            sum(out);
        } else if (cmd == QStringLiteral("qquad") || cmd == QStringLiteral("quad")) {
            out.punct(';');
        }
        return true;
    }

    void sum(Words &out)
    {
        out.word(QStringLiteral("сумма"));
        for (int part = 0; part < 2 && pos_ < s_.size(); ++part) {
            if (s_[pos_] == '_') {
                ++pos_;
                const QString below = group();
                const int eq = below.indexOf('=');
                out.word(QStringLiteral("по"));
                out.append(Reader(below.left(eq)).sequence(false));
                if (eq >= 0) {
                    out.word(QStringLiteral("от"));
                    out.append(Reader(below.mid(eq + 1)).sequence(false));
                }
            } else if (s_[pos_] == '^') {
                ++pos_;
                out.word(QStringLiteral("до"));
                out.append(Reader(group()).sequence(false));
            }
        }
    }

    void rowBreak(Words &row)
    {
        if (rows_)
            rows_->push_back(std::exchange(row, {}));
    }

    // A matrix, determinant or array, read row by row. A row of dots stands
    // for the rows left out; the rows after it have no number.
    void environment(const QString &env, Words &out)
    {
        std::vector<Words> rows;
        auto *outerRows = std::exchange(rows_, &rows);
        const bool outerIn = std::exchange(inEnvironment_, true);
        const bool outerAligned = std::exchange(aligned_, env == QStringLiteral("aligned"));
        Words last = sequence(false);  // rows end at \\, the last one at \end
        if (!last.empty())
            rows.push_back(last);
        rows_ = outerRows;
        inEnvironment_ = outerIn;
        aligned_ = outerAligned;

        const bool matrix = env == QStringLiteral("pmatrix") || env == QStringLiteral("vmatrix");
        Words said;
        if (env == QStringLiteral("pmatrix"))
            said.word(QStringLiteral("матрица:"));
        else if (env == QStringLiteral("vmatrix"))
            said.word(QStringLiteral("определитель матрицы:"));
        bool afterDots = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                said.punct(';');
            if (rows[i].text() == kDots) {
                said.word(kDots);
                afterDots = true;
                continue;
            }
            if (matrix)
                said.word(!afterDots             ? ordinalRow(static_cast<int>(i))
                          : i + 1 == rows.size() ? QStringLiteral("последняя строка")
                                                 : QStringLiteral("строка"));
            said.append(rows[i]);
        }
        if (matrix) {
            said.punct(',');
            said.word(QStringLiteral("конец матрицы"));
            said.punct(',');
        }
        out.append(said);
    }

    const QString &s_;
    int pos_ = 0;
    std::vector<Words> *rows_ = nullptr;
    bool inEnvironment_ = false;
    bool aligned_ = false;
};

}  // namespace

QString speak(const QString &latex)
{
    QString text = Reader(latex).sequence(false).text();
    while (text.endsWith(',') || text.endsWith(';'))
        text.chop(1);
    return text;
}

QString speakPlain(const QString &text)
{
    QString latex = text;
    static const QRegularExpression det(QStringLiteral("\\bdet\\b"));
    latex.replace(det, QStringLiteral("\\det "));
    return speak(latex);
}

QString letterName(QChar letter)
{
    // As a Russian mathematics teacher reads them; j is "жи" as in a_{ij}.
    static const char *const names[26] = {
        "а",  "бэ", "цэ", "дэ", "е",  "эф", "же", "аш", "и",  "жи",       "ка",  "эль",   "эм",
        "эн", "о",  "пэ", "ку", "эр", "эс", "тэ", "у",  "вэ", "дубль-вэ", "икс", "игрек", "зет"};
    const char16_t c = letter.toLower().unicode();
    if (c >= u'a' && c <= u'z')
        return QString::fromUtf8(names[c - u'a']);
    return QString(letter);
}

namespace {

// A Cyrillic capital that looks like a Latin one, as the Latin one.
QChar latinTwin(QChar c)
{
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХ");
    static const QString latin = QStringLiteral("ABCEHKMOPTX");
    const auto i = cyrillic.indexOf(c);
    return i >= 0 ? latin[i] : c;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

}  // namespace

QString speakLetters(const QString &text)
{
    QString out;
    bool firstWord = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool alone = (i == 0 || !isWordChar(text[i - 1])) &&
                           (i + 1 == text.size() || !isWordChar(text[i + 1]));
        if (alone && isLatin(c)) {
            out += letterName(c);
        } else if (alone && !firstWord && c.isUpper() && isLatin(latinTwin(c))) {
            // "В поле…" keeps its preposition: only a capital past the first word.
            out += letterName(latinTwin(c));
        } else {
            out += c;
        }
        if (isWordChar(c))
            firstWord = false;
    }
    return out;
}

}  // namespace formula
