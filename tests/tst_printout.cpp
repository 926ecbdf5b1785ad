// SPDX-License-Identifier: GPL-3.0-or-later
// PDF output as a teacher keeps it: the Russian text searchable, pages where
// the document breaks them, and a folder that cannot be written reported.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "widgets/look.h"
#include "widgets/printout.h"

namespace {

// What pdftotext reads back from the file: the text a search would find.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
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
