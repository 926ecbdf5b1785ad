// SPDX-License-Identifier: GPL-3.0-or-later
// "Варианты для класса" driven as a teacher does: opened from the menu beside
// the main window, set up by the keyboard alone, the sheet following every
// change, saved as a PDF whose text holds the variants and then the key, a
// folder that cannot be written named in a box, and the exercises' tasks as
// they were before the window was used.
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include "core/variants.h"
#include "core/variantsheet.h"
#include "exercises/variantswindow.h"
#include "widgets/variantsdocument.h"
#include "widgets/printout.h"
#include "uitest.h"

namespace {

// The exercises' reseeding clock, as the tests set it.
std::uint64_t ticks = 1;
std::uint64_t testCounter() { return ticks; }

VariantsWindow *variantsWindow() { return windowSet->variantsWindow(); }

template <class T>
T *control(const char *name)
{
    return child<T>(variantsWindow(), QString::fromLatin1(name));
}

// The preview's text, once the changes just made show, as a teacher waits
// for them.
QString previewText()
{
    if (!QTest::qWaitFor([] { return !variantsWindow()->sheetPending(); }, 10000))
        qWarning("a change waited more than 10 s to show");
    return control<QTextBrowser>("preview")->toPlainText();
}

// Opens the window from the main menu with the mouse.
void openFromMenu()
{
    QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N26")));
    QVERIFY(QTest::qWaitForWindowActive(variantsWindow()));
}

QWidget *focused() { return QApplication::focusWidget(); }
QString focusedName() { return focused() ? focused()->objectName() : QString(); }
void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(focused(), key, mods);
    settle();
}
void typeText(const QString &text)
{
    QTest::keyClicks(focused(), text);
    settle();
}

// What pdftotext reads from the file, pages parted by form feeds.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words pdftotext finds on each page (from 0) and the height of each, in
// points: for one face the height is its size times a fixed ratio.
struct Word {
    int page;
    QString text;
    qreal height;
};
QList<Word> pdfWords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QList<Word> words;
    int page = -1;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[-0-9.]+\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            words.append(
                {page, m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble()});
    }
    return words;
}

// The sheet of `o` written anew into a document of its own, in the
// preview's face.
void freshSheet(QTextDocument &doc, const variants::Options &o)
{
    doc.setDefaultFont(control<QTextBrowser>("preview")->document()->defaultFont());
    variantsdoc::write(doc, variants::makeSet(o), o);
}

// The sheet's text as a document shows it.
QString plainSheet(const variants::Options &o)
{
    QTextDocument doc;
    freshSheet(doc, o);
    return doc.toPlainText();
}

// A number typed into a spin box as a teacher types it, entered by Return.
void typeInto(QSpinBox *box, int value)
{
    QTest::mouseClick(box, Qt::LeftButton);
    press(Qt::Key_A, Qt::ControlModifier);
    typeText(QString::number(value));
    press(Qt::Key_Return);
}

// The exercise menu's captions, without their access keys.
QStringList exerciseMenuTexts()
{
    QStringList out;
    for (const char *name : {"N18", "N23", "N3", "N21", "N22"})
        out << mainWindow()->findChild<QAction *>(name)->text().remove('&');
    return out;
}

}  // namespace

class TestVariants : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed: make deps installs it");
    }
    void init()
    {
        ticks = 1;
        openWindowSet();
        windowSet->generator().setCounter(testCounter);
    }
    void cleanup() { closeWindowSet(); }

    // The last item of "Проверь себя", after the five exercises in their
    // order; it opens the window beside the main window, which stays usable.
    void menuItemOpensTheWindowBesideTheMainWindow()
    {
        QAction *item = mainWindow()->findChild<QAction *>("N26");
        QVERIFY(item);
        QMenu *menu = nullptr;
        for (QObject *o : item->associatedObjects())
            if ((menu = qobject_cast<QMenu *>(o)))
                break;
        QVERIFY(menu);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text().remove('&');
        const QStringList expected = {"Умножение матрицы на число", "Сложение двух матриц",
                                      "Умножение двух матриц",      "Вычитание двух матриц",
                                      "Определитель матрицы",       "Варианты для класса…"};
        QCOMPARE(texts, expected);
        openFromMenu();
        QVERIFY(variantsWindow()->isVisible());
        QVERIFY(mainWindow()->isVisible());
        QCOMPARE(variantsWindow()->windowTitle(), QStringLiteral("Варианты для класса"));
        QCOMPARE(variantsWindow()->parentWidget(), mainWindow());
        QCOMPARE(variantsWindow()->windowType(), Qt::Tool);
        // The main window's menu still works beside it.
        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N8")));
        QVERIFY(variantsWindow()->isVisible());
        VERIFY_NO_STRAY_BOX();
    }

    // Tab through every control, Space on the check boxes, numbers typed into
    // the spin boxes, an arrow key for the numbers: the sheet follows each.
    void keyboardAlone()
    {
        openFromMenu();
        QCOMPARE(focusedName(), QStringLiteral("scalarChosen"));
        // All five kinds are chosen at first, once each.
        for (const QString &title : exerciseMenuTexts())
            QVERIFY2(previewText().contains(title), qPrintable(title));

        press(Qt::Key_Space);
        QVERIFY(!control<QCheckBox>("scalarChosen")->isChecked());
        QVERIFY(!control<QSpinBox>("scalarCount")->isEnabled());
        QVERIFY(!previewText().contains(QStringLiteral("Умножение матрицы на число")));

        // The count of a kind left out is passed over.
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("sumChosen"));
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("sumCount"));
        typeText(QStringLiteral("3"));
        // A number counts once typed whole: the Tab that moves on enters it.
        QCOMPARE(control<QSpinBox>("sumCount")->value(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("productChosen"));
        QCOMPARE(control<QSpinBox>("sumCount")->value(), 3);
        const int shownVariants = control<QSpinBox>("variantCount")->value();
        // Three a variant, on the sheet and in the key.
        QCOMPARE(previewText().count(QStringLiteral("Сложение двух матриц")),
                 shownVariants * 3 * 2);

        const QStringList order = {"productCount",      "differenceChosen", "differenceCount",
                                   "determinantChosen", "determinantCount", "variantCount"};
        for (const QString &name : order) {
            press(Qt::Key_Tab);
            QCOMPARE(focusedName(), name);
        }
        typeText(QStringLiteral("12"));
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("setNumber"));
        QCOMPARE(control<QSpinBox>("variantCount")->value(), 12);
        QVERIFY(previewText().contains(QStringLiteral("Вариант 12")));
        QVERIFY(!previewText().contains(QStringLiteral("Вариант 13")));

        typeText(QStringLiteral("4711"));
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("numbersAsExercises"));
        QVERIFY(previewText().contains(QStringLiteral("Набор № 4711")));

        press(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("numbersSimpler"));
        QVERIFY(control<QRadioButton>("numbersSimpler")->isChecked());

        // The sheet shown is the one of what was typed.
        variants::Options typed;
        typed.counts = {0, 3, 1, 1, 1};
        typed.variants = 12;
        typed.setNumber = 4711;
        typed.numbers = variants::Numbers::Simpler;
        QCOMPARE(previewText(), plainSheet(typed));

        // On through the buttons and the sheet, and round to the start.
        for (const char *name : {"printButton", "pdfButton", "preview", "scalarChosen"}) {
            press(Qt::Key_Tab);
            QCOMPARE(focusedName(), QString::fromLatin1(name));
        }
        press(Qt::Key_Escape);
        QVERIFY(!variantsWindow()->isVisible());
        VERIFY_NO_STRAY_BOX();
    }

    // With no kind chosen there is nothing to print; choosing one brings the
    // sheet back.
    void noKindChosen()
    {
        openFromMenu();
        for (const char *name : {"scalarChosen", "sumChosen", "productChosen", "differenceChosen",
                                 "determinantChosen"}) {
            QCOMPARE(focusedName(), QString::fromLatin1(name));
            press(Qt::Key_Space);
            press(Qt::Key_Tab);
        }
        QCOMPARE(previewText(), QStringLiteral("Отметьте хотя бы одно задание."));
        QVERIFY(!control<QPushButton>("printButton")->isEnabled());
        QVERIFY(!control<QPushButton>("pdfButton")->isEnabled());
        QCOMPARE(focusedName(), QStringLiteral("variantCount"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("determinantChosen"));
        press(Qt::Key_Space);
        QVERIFY(previewText().contains(QStringLiteral("Определитель матрицы")));
        QVERIFY(control<QPushButton>("pdfButton")->isEnabled());
        QVERIFY(!previewText().contains(QStringLiteral("Сложение двух матриц")));
        VERIFY_NO_STRAY_BOX();
    }

    // Each opening draws a new set number, and the sheet is that set's.
    void newSetNumberAtEachOpening()
    {
        openFromMenu();
        const int first = control<QSpinBox>("setNumber")->value();
        QVERIFY(previewText().contains(QStringLiteral("Набор № %1").arg(first)));
        press(Qt::Key_Escape);
        openFromMenu();
        const int second = control<QSpinBox>("setNumber")->value();
        QVERIFY(second != first);
        QVERIFY(previewText().contains(QStringLiteral("Набор № %1").arg(second)));
        QCOMPARE(previewText(), plainSheet(variantsWindow()->options()));
    }

    // An exercise tried meanwhile (it hides the main window) leaves the
    // variants window as it was: back from it, the same set is there.
    void sameSetAfterAnExercise()
    {
        openFromMenu();
        const int number = control<QSpinBox>("setNumber")->value();
        const QString sheet = previewText();
        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N21")));
        QVERIFY(!mainWindow()->isVisible());
        QTest::mouseClick(child<QPushButton>(windowSet->differenceExercise(), "BitBtn2"),
                          Qt::LeftButton);
        settle();
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(variantsWindow()->isVisible());
        QCOMPARE(control<QSpinBox>("setNumber")->value(), number);
        QCOMPARE(previewText(), sheet);
        VERIFY_NO_STRAY_BOX();
    }

    // After each change the preview holds what the sheet written anew holds,
    // formats and tables as well as text, while only the tasks that changed
    // (and their answers) were written: counted by hand from the options,
    // starting from 25 variants of one task of each kind.
    void changesWriteOnlyWhatChanged_data()
    {
        QTest::addColumn<QStringList>("changes");  // "box=number", or a box clicked
        QTest::addColumn<QList<int>>("written");   // tasks and answers after each
        QTest::newRow("a kind's count up") << QStringList{"sumCount=3"} << QList<int>{25 * 2 * 2};
        QTest::newRow("the first kind's count up: every number after it moves")
            << QStringList{"scalarCount=2"} << QList<int>{25 * 2};
        QTest::newRow("a count up, then down")
            << QStringList{"productCount=4", "productCount=2"} << QList<int>{25 * 3 * 2, 0};
        QTest::newRow("a kind left out and chosen again")
            << QStringList{"differenceChosen", "differenceChosen"} << QList<int>{0, 25 * 2};
        QTest::newRow("more variants, then fewer")
            << QStringList{"variantCount=27", "variantCount=3"} << QList<int>{2 * 5 * 2, 0};
        QTest::newRow("fewer variants, then more")
            << QStringList{"variantCount=2", "variantCount=4"} << QList<int>{0, 2 * 5 * 2};
        QTest::newRow("a new set number") << QStringList{"setNumber=+1"} << QList<int>{25 * 5 * 2};
        QTest::newRow("simpler numbers") << QStringList{"numbersSimpler"} << QList<int>{25 * 5 * 2};
        QTest::newRow("kinds left out, counts changed, and a kind between chosen again")
            << QStringList{"variantCount=4", "scalarChosen",       "sumChosen",
                           "productChosen",  "differenceCount=4",  "productChosen",
                           "productCount=3", "determinantCount=4", "productChosen"}
            << QList<int>{0, 0, 0, 0, 4 * 3 * 2, 4 * 1 * 2, 4 * 2 * 2, 4 * 3 * 2, 0};
        QTest::newRow("a count, more variants, then the first kind left out")
            << QStringList{"determinantCount=5", "variantCount=30", "scalarChosen"}
            << QList<int>{25 * 4 * 2, 5 * 9 * 2, 0};
    }
    void changesWriteOnlyWhatChanged()
    {
        QFETCH(QStringList, changes);
        QFETCH(QList<int>, written);
        openFromMenu();
        QCOMPARE(control<QSpinBox>("variantCount")->value(), 25);
        previewText();
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const QStringList change = changes[i].split('=');
            const QByteArray name = change[0].toLatin1();
            if (change.size() == 2) {
                auto *box = control<QSpinBox>(name.constData());
                const int value = change[1].startsWith('+') ? box->value() + change[1].toInt()
                                                            : change[1].toInt();
                typeInto(box, value);
                QCOMPARE(box->value(), value);
            } else {
                QTest::mouseClick(control<QAbstractButton>(name.constData()), Qt::LeftButton);
                settle();
            }
            const QString shown = previewText();
            QTextDocument fresh;
            freshSheet(fresh, variantsWindow()->options());
            // Line by line, so that a failure names the first line that differs.
            QCOMPARE(shown.split('\n'), fresh.toPlainText().split('\n'));
            QCOMPARE(control<QTextBrowser>("preview")->document()->toHtml().split('\n'),
                     fresh.toHtml().split('\n'));
            QVERIFY2(variantsWindow()->piecesWritten() == written[i],
                     qPrintable(QStringLiteral("%1: %2 written, %3 expected")
                                    .arg(changes[i])
                                    .arg(variantsWindow()->piecesWritten())
                                    .arg(written[i])));
        }
    }

    // The sheet as a document: the variants in order, each from a new page
    // but the first, their tasks numbered; then "Ответы" from a new page with
    // every variant's answers; the set's number under each variant and the
    // key's heading, and the set's number in the title.
    void sheetOrder()
    {
        variants::Options o;
        o.counts.fill(1);
        o.variants = 7;
        o.setNumber = 12;
        o.numbers = variants::Numbers::Simpler;
        QTextDocument doc;
        variantsdoc::write(doc, variants::makeSet(o), o);
        const QStringList kinds = {"Умножение матрицы на число", "Сложение двух матриц",
                                   "Умножение двух матриц", "Вычитание двух матриц",
                                   "Определитель матрицы"};
        QStringList expected, expectedBreaks;
        for (int v = 1; v <= 7; ++v) {
            expected << QStringLiteral("h2 Вариант %1").arg(v);
            if (v > 1)
                expectedBreaks << QStringLiteral("Вариант %1").arg(v);
            for (int k = 0; k < 5; ++k)
                expected << QStringLiteral("h3 %1. %2").arg(k + 1).arg(kinds[k]);
        }
        expected << QStringLiteral("h2 Ответы");
        expectedBreaks << QStringLiteral("Ответы");
        for (int v = 1; v <= 7; ++v) {
            expected << QStringLiteral("h3 Вариант %1").arg(v);
            for (int k = 0; k < 5; ++k)
                expected << QStringLiteral("h4 %1. %2").arg(k + 1).arg(kinds[k]);
        }
        QStringList headings, breaks;
        int setLines = 0, answerCaptions = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextBlockFormat f = b.blockFormat();
            if (f.headingLevel() > 0)
                headings << QStringLiteral("h%1 %2").arg(f.headingLevel()).arg(b.text());
            if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                breaks << b.text();
            setLines += b.text() == QStringLiteral("Набор № 12");
            answerCaptions += b.text() == QStringLiteral("Ваш ответ:");
        }
        QCOMPARE(headings, expected);
        QCOMPARE(breaks, expectedBreaks);
        QCOMPARE(setLines, 8);
        QCOMPARE(answerCaptions, 7 * 5);
        QCOMPARE(doc.metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Варианты для класса, набор № 12"));
    }

    // The PDF's text: each variant from a page of its own, then "Ответы" on
    // pages of their own with no task on them.
    void pdfHoldsVariantsThenTheKey()
    {
        openFromMenu();
        auto *count = control<QSpinBox>("variantCount");
        QTest::mouseClick(count, Qt::LeftButton);
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("3"));
        press(Qt::Key_Return);
        QCOMPARE(count->value(), 3);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Варианты.pdf"));
        QTextDocument doc;
        variantsWindow()->fillPrintDocument(doc);
        QString error;
        QVERIFY2(printout::writePdf(doc, path, &error), qPrintable(error));
        const QStringList pages = pdfText(path).split(QChar('\f'));
        QVERIFY2(pages.size() >= 4, qPrintable(pages.join("\n----\n")));

        // The page each heading starts.
        auto pageOf = [&](const QString &heading, int from) {
            for (int i = from; i < pages.size(); ++i)
                if (pages[i].trimmed().startsWith(heading))
                    return i;
            return -1;
        };
        int last = -1;
        for (int v = 1; v <= 3; ++v) {
            const int page = pageOf(QStringLiteral("Вариант %1").arg(v), last + 1);
            QVERIFY2(page > last, qPrintable(QString::number(v)));
            QVERIFY(pages[page].contains(QStringLiteral("Исходная матрица")));
            last = page;
        }
        const int key = pageOf(QStringLiteral("Ответы"), last + 1);
        QVERIFY2(key > last, qPrintable(pages.join("\n----\n")));
        for (int i = key; i < pages.size(); ++i)
            QVERIFY(!pages[i].contains(QStringLiteral("Ваш ответ")));
        const QString keyText = pages.mid(key).join('\n');
        for (int v = 1; v <= 3; ++v)
            QVERIFY(keyText.contains(QStringLiteral("Вариант %1").arg(v)));
        QVERIFY(keyText.contains(QStringLiteral("det A =")));
        QVERIFY(!pdfText(path).contains(QStringLiteral("Вариант 4")));
    }

    // The key on paper: a heading ("Вариант 3", "2. Сложение двух матриц")
    // is never the last line of a page, nor is any page left empty; every
    // word of the key, the working's indices too, is at least as large as
    // the same face at 9 pt written to a PDF here.
    void keyLayoutOnPaper()
    {
        openFromMenu();
        for (const char *name :
             {"scalarCount", "sumCount", "productCount", "differenceCount", "determinantCount"}) {
            typeInto(control<QSpinBox>(name), 3);
            QCOMPARE(control<QSpinBox>(name)->value(), 3);
        }
        typeInto(control<QSpinBox>("variantCount"), 12);
        QCOMPARE(control<QSpinBox>("variantCount")->value(), 12);
        typeInto(control<QSpinBox>("setNumber"), 4711);
        QCOMPARE(control<QSpinBox>("setNumber")->value(), 4711);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("key.pdf"));
        QTextDocument doc;
        variantsWindow()->fillPrintDocument(doc);
        QString error;
        QVERIFY2(printout::writePdf(doc, path, &error), qPrintable(error));

        QProcess layout;
        layout.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                      path, QStringLiteral("-")});
        QVERIFY(layout.waitForFinished(60000) && layout.exitCode() == 0);
        QStringList pages = QString::fromUtf8(layout.readAllStandardOutput()).split(QChar('\f'));
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();  // after the last form feed
        QVERIFY2(pages.size() > 12, qPrintable(QString::number(pages.size())));
        QStringList titles;
        for (variants::Kind kind : variants::kAllKinds)
            titles << QRegularExpression::escape(variants::kindTitle(kind));
        const QRegularExpression heading(QStringLiteral("^\\s*(Вариант \\d+|Ответы|Набор № \\d+|"
                                                        "\\d+\\. (%1))\\s*$")
                                             .arg(titles.join('|')));
        int key = -1;
        for (int i = 0; i < pages.size(); ++i) {
            QStringList lines = pages[i].split('\n');
            while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
                lines.removeLast();
            QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(i + 1)));
            QVERIFY2(!heading.match(lines.last()).hasMatch(),
                     qPrintable(QStringLiteral("page %1 ends in \"%2\"")
                                    .arg(i + 1)
                                    .arg(lines.last().trimmed())));
            if (key < 0 && lines.first().trimmed() == QStringLiteral("Ответы"))
                key = i;
        }
        QVERIFY(key > 0 && key < pages.size() - 1);

        // The reference: the sheet's face at 9 pt on the sheet's pages.
        const QString ninePath = dir.filePath(QStringLiteral("nine.pdf"));
        QTextDocument nine;
        QFont face = doc.defaultFont();
        face.setPointSize(9);
        nine.setDefaultFont(face);
        nine.setPlainText(QStringLiteral("c 12 = k · a 12 = 3 · 4 = 12"));
        nine.setPageSize(doc.pageSize());
        nine.rootFrame()->setFrameFormat(doc.rootFrame()->frameFormat());
        QVERIFY(printout::writePdf(nine, ninePath, &error));
        qreal least = 1000;
        for (const Word &w : pdfWords(ninePath))
            least = std::min(least, w.height);
        QVERIFY(least > 5 && least < 15);
        int keyWords = 0;
        for (const Word &w : pdfWords(path)) {
            if (w.page < key)
                continue;
            ++keyWords;
            QVERIFY2(w.height >= least - 0.01,
                     qPrintable(QStringLiteral("\"%1\" on page %2: %3 pt high, 9 pt is %4")
                                    .arg(w.text)
                                    .arg(w.page + 1)
                                    .arg(w.height)
                                    .arg(least)));
        }
        QVERIFY(keyWords > 1000);
    }

    // A PDF of hundreds of pages: the busy cursor, then a progress dialog
    // that goes forward; "Отмена" clicked stops it, no file is left and the
    // window goes on as before.
    void largePdfShowsProgressAndCancels()
    {
        openFromMenu();
        for (const char *name :
             {"scalarCount", "sumCount", "productCount", "differenceCount", "determinantCount"})
            control<QSpinBox>(name)->setValue(variants::kMaxPerKind);
        control<QSpinBox>("variantCount")->setValue(variants::kMaxVariants);
        previewText();
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/variants-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("large.pdf"));
        bool typed = false, cancelled = false, busy = false;
        int seenValue = -1;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !typed) {
                QWidget *field = QApplication::focusWidget();
                if (!field || !dialog->isAncestorOf(field))
                    return;
                typed = true;
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, path);
                QTest::keyClick(field, Qt::Key_Return);
                return;
            }
            auto *progress = qobject_cast<QProgressDialog *>(modal);
            if (!progress || !progress->isVisible() || cancelled)
                return;
            if (progress->value() <= 0)
                return;
            seenValue = progress->value();
            busy = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            auto *cancel = progress->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
            cancelled = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        answer.start();
        QTest::mouseClick(control<QPushButton>("pdfButton"), Qt::LeftButton);
        answer.stop();
        QVERIFY(typed);
        QVERIFY2(cancelled, "no progress dialog");
        QVERIFY(seenValue > 0);
        QVERIFY(busy);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(boxWatch->take().isEmpty());
        QVERIFY(variantsWindow()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(variantsWindow()));
    }

    // "Сохранить в PDF…" into a folder that does not exist: a box names it,
    // no file appears, the sheet stays as it was and the focus comes back to
    // the button.
    void unwritableFolderIsNamed()
    {
        openFromMenu();
        // Typed by keys, so in Latin letters (QTest types no others; the
        // default folder would carry the program's Russian name).
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/variants-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("no such folder"));
        const QString path = missing + QStringLiteral("/variants.pdf");
        const QString before = previewText();
        bool typed = false;
        int waited = 0;
        // The save dialog is modal: it is answered from the event loop it
        // runs, once it has the focus, as a user types into it. A dialog
        // that never takes the focus is closed so that the test ends.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || typed || !dialog->isVisible())
                return;
            QWidget *field = QApplication::focusWidget();
            if (!field || !dialog->isAncestorOf(field)) {
                if (++waited > 250)
                    dialog->reject();
                return;
            }
            typed = true;
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, path);
            QTest::keyClick(field, Qt::Key_Return);
        });
        answer.start();
        QTest::mouseClick(control<QPushButton>("pdfButton"), Qt::LeftButton);
        answer.stop();
        QVERIFY(typed);
        const QList<SeenBox> boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(missing)),
                 qPrintable(boxes[0].text));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(previewText(), before);
        QVERIFY(variantsWindow()->isVisible());
        // After the dialog and the box the keys go to the button again, in this window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(variantsWindow()));
        QCOMPARE(focused(), static_cast<QWidget *>(control<QPushButton>("pdfButton")));
    }

    // The variants draw from their own generator: after the window was used,
    // the difference exercise, which never reseeds, still shows the first
    // task of the start-up sequence, and the k·A exercise its task at clock 8
    // (hand-worked in the exercises' tests).
    void exercisesTasksAsBefore()
    {
        openFromMenu();
        QTest::mouseClick(control<QSpinBox>("setNumber"), Qt::LeftButton);
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("123"));
        QTest::mouseClick(control<QRadioButton>("numbersSimpler"), Qt::LeftButton);
        press(Qt::Key_Escape);
        openFromMenu();
        press(Qt::Key_Escape);

        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N21")));
        QCOMPARE(body(child<StringGrid>(windowSet->differenceExercise(), "StringGrid7")),
                 QStringList({"29 19", "16 40", "50 30", "25 3"}));
        QCOMPARE(body(child<StringGrid>(windowSet->differenceExercise(), "StringGrid1")),
                 QStringList({"33 0", "10 39", "44 9", "41 6"}));
        QTest::mouseClick(child<QPushButton>(windowSet->differenceExercise(), "BitBtn2"),
                          Qt::LeftButton);

        ticks = 8;
        QVERIFY(chooseFromMenu(mainWindow()->findChild<QAction *>("N18")));
        QCOMPARE(body(child<StringGrid>(windowSet->scalarExercise(), "StringGrid7")),
                 QStringList({"5 10 29", "29 24 30"}));
        QCOMPARE(child<QLineEdit>(windowSet->scalarExercise(), "Edit19")->text(),
                 QStringLiteral("6"));
        VERIFY_NO_STRAY_BOX();
    }

    // What a screen reader is told of each control: the kinds by the
    // exercise menu's texts, the counts by their kind, the two numbers.
    void namedControls()
    {
        openFromMenu();
        auto name = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(variantsWindow());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Варианты для класса"));
        const QStringList titles = exerciseMenuTexts();
        const char *const kinds[] = {"scalar", "sum", "product", "difference", "determinant"};
        for (int i = 0; i < 5; ++i) {
            const QByteArray k(kinds[i]);
            QCOMPARE(name(control<QCheckBox>((k + "Chosen").constData())), titles[i]);
            QCOMPARE(name(control<QSpinBox>((k + "Count").constData())),
                     QStringLiteral("Сколько заданий: ") + titles[i]);
            QCOMPARE(control<QSpinBox>((k + "Count").constData())->minimum(), 1);
            QCOMPARE(control<QSpinBox>((k + "Count").constData())->maximum(), 5);
        }
        QCOMPARE(name(control<QSpinBox>("variantCount")), QStringLiteral("Число вариантов"));
        QCOMPARE(control<QSpinBox>("variantCount")->minimum(), 1);
        QCOMPARE(control<QSpinBox>("variantCount")->maximum(), 40);
        QCOMPARE(name(control<QSpinBox>("setNumber")), QStringLiteral("Номер набора"));
        QCOMPARE(name(control<QRadioButton>("numbersAsExercises")),
                 QStringLiteral("как в упражнениях"));
        QCOMPARE(name(control<QRadioButton>("numbersSimpler")),
                 QStringLiteral("попроще (от −9 до 9)"));
        QCOMPARE(name(control<QPushButton>("printButton")), QStringLiteral("Печать…"));
        QCOMPARE(name(control<QPushButton>("pdfButton")), QStringLiteral("Сохранить в PDF…"));
        QCOMPARE(name(control<QTextBrowser>("preview")), QStringLiteral("Лист с вариантами"));
    }
};

ZELGARIN_UITEST_MAIN(TestVariants)
#include "tst_variants.moc"
