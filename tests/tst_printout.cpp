// SPDX-License-Identifier: GPL-3.0-or-later
// PDF output as a teacher keeps it: the Russian text searchable, pages where
// the document breaks them, and a folder that cannot be written reported.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gmp.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/detsteps.h"
#include "widgets/look.h"
#include "widgets/printout.h"
#include "widgets/sheetdocument.h"

namespace {

// What pdftotext reads back from the file: the text a search would find.
QString pdfText(const QString &path, bool layout = false)
{
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace

class TestPrintout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        look::loadFonts();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed: make deps installs it");
    }

    void pdfKeepsRussianTextAndPageBreaks()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QTextDocument doc;
        doc.setDefaultFont(look::font(look::Face::Mono, 14, true));
        doc.setHtml(QStringLiteral("<p>Вариант 1</p><p>det A = 3·4 − 2·5 = 2</p>"
                                   "<p style=\"page-break-before: always\">Ответы</p>"));
        const QString path = dir.filePath(QStringLiteral("Решение.pdf"));
        QString error;
        QVERIFY2(printout::writePdf(doc, path, &error), qPrintable(error));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Вариант 1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Ответы")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("det A = 3·4 − 2·5 = 2")), qPrintable(text));
        QCOMPARE(pdfPages(path), 2);
    }

    // A determinant of about 200 digits on paper: no line ends inside a
    // number, and where a number longer than a line goes on, it breaks
    // between groups of three digits counted from its end, the line ending
    // in "→"; its digits read back whole are the true value. The matrix is
    // upper triangular: its determinant is the product of its diagonal,
    // worked out here by GMP alone.
    void longNumbersBreakAtDigitGroups_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("first column") << int(detsteps::Method::FirstColumn);
        QTest::newRow("row reduction") << int(detsteps::Method::Gauss);
    }
    void longNumbersBreakAtDigitGroups()
    {
        QFETCH(int, method);
        constexpr int n = 22;
        IntMatrix a(n, std::vector<int>(n, 0));
        mpz_t product;
        mpz_init_set_ui(product, 1);
        for (int i = 0; i < n; ++i) {
            const int d = 2147483647 - 97 * i;
            a[std::size_t(i)][std::size_t(i)] = d;
            mpz_mul_ui(product, product, unsigned(d));
            for (int j = i + 1; j < n; ++j)
                a[std::size_t(i)][std::size_t(j)] = 1000 * (i + 1) + j;
        }
        std::string digits(mpz_sizeinbase(product, 10) + 2, '\0');
        mpz_get_str(digits.data(), 10, product);
        mpz_clear(product);
        digits.resize(std::strlen(digits.c_str()));
        const QString value = QString::fromStdString(digits);
        QVERIFY(value.size() > 190);

        const worksheet::Sheet sheet = detsteps::solve(detsteps::Method(method), a, n, {false, 0});
        QTextDocument doc;
        sheetdoc::writePrintable(doc, QStringLiteral("Определитель матрицы"), {}, {}, sheet);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Решение.pdf"));
        QString error;
        QVERIFY2(printout::writePdf(doc, path, &error), qPrintable(error));
        // Each page ends in its number, at its foot; the text is read without them.
        QStringList pages = pdfText(path, true).split(QLatin1Char('\f'));
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        QStringList lines;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QStringList page = pages[p].split(QLatin1Char('\n'));
            for (QString &line : page)
                line = line.trimmed();
            page.removeAll(QString());
            QVERIFY(!page.isEmpty());
            QCOMPARE(page.takeLast(), QString::number(p + 1));
            lines += page;
        }
        const QChar marker(0x2192);
        const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        const auto context = [&](qsizetype i) {
            return lines.mid(std::max<qsizetype>(0, i - 1), 3).join(QLatin1Char('\n')).toUtf8();
        };
        int marked = 0;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString &line = lines[i];
            const QString &next = lines[i + 1];
            if (line.endsWith(marker)) {
                ++marked;
                // Digits on both sides, and what follows is whole groups of three.
                QVERIFY2(line.size() > 1 && isDigit(line[line.size() - 2]), context(i).constData());
                QVERIFY2(!next.isEmpty() && isDigit(next[0]), context(i).constData());
                qsizetype after = 0;
                for (qsizetype k = i + 1; k < lines.size(); ++k) {
                    qsizetype run = 0;
                    while (run < lines[k].size() && isDigit(lines[k][run]))
                        ++run;
                    after += run;
                    if (run < lines[k].size() && lines[k][run] == marker)
                        continue;
                    break;
                }
                QVERIFY2(after % 3 == 0, context(i).constData());
                continue;
            }
            // An unmarked line end never parts two digits, nor a sign from its digits.
            QVERIFY2(!(line.size() && isDigit(line.back()) && !next.isEmpty() && isDigit(next[0])),
                     context(i).constData());
            // A sign stands after "(" or "= "; a minus between terms after an operand.
            const bool sign = line.endsWith(QStringLiteral("(\u2212")) ||
                              line.endsWith(QStringLiteral("= \u2212")) ||
                              line == QStringLiteral("\u2212");
            QVERIFY2(!(sign && !next.isEmpty() && isDigit(next[0])), context(i).constData());
        }
        // The digits read back whole, each marked break closed up: the last
        // number before the 32-bit note is the value.
        QString whole = lines.join(QLatin1Char('\n'));
        whole.replace(QString(marker) + QLatin1Char('\n'), QString());
        whole.truncate(whole.indexOf(QStringLiteral("Это число не помещается")));
        static const QRegularExpression number(QStringLiteral("(\\d+)\\D*$"));
        QCOMPARE(number.match(whole).captured(1), value);
        // The value is far longer than a line: it was broken, and marked.
        QVERIFY(marked > 0);
    }

    void unwritableFolderIsNamedAndNothingIsLeft()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Ответы"));
        const QString missing = dir.filePath(QStringLiteral("нет такой папки"));
        const QString path = missing + QStringLiteral("/Решение.pdf");
        QString error;
        QVERIFY(!printout::writePdf(doc, path, &error));
        QVERIFY2(error.contains(missing), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void defaultPathIsInAWritableFolder()
    {
        const QString path = printout::defaultPdfPath(QStringLiteral("Решение.pdf"));
        QVERIFY(path.endsWith(QStringLiteral("/Решение.pdf")));
        QVERIFY(QFileInfo(QFileInfo(path).absolutePath()).isDir());
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
