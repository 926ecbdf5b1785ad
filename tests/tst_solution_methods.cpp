// SPDX-License-Identifier: GPL-3.0-or-later
// "Решение" as a pupil and a teacher use it: the determinant worked out by
// the method picked in "Способ решения" with the mouse and the keyboard, the
// row or column of an expansion, every cell of a matrix result, the working
// copied as LaTeX, saved as a PDF through the save dialog and read back with
// pdftotext, larger type, a window that keeps its size, and a working a
// screen reader walks line by line.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QProgressDialog>
#include <QScrollBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gmp.h>

#include <cstring>
#include <string>

#include "calctest.h"
#include "core/decimal.h"
#include "core/detsteps.h"
#include "core/explain.h"
#include "core/written.h"
#include "latexbuild.h"
#include "uitest.h"
#include "widgets/look.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

SolutionWindow *solution() { return windowSet->solutionWindow(); }
template <class T>
T *part(const char *name)
{
    return child<T>(solution(), QString::fromLatin1(name));
}
QTextEdit *text() { return part<QTextEdit>("Memo1"); }
QComboBox *methods() { return part<QComboBox>("methodChooser"); }
QComboBox *lines() { return part<QComboBox>("lineChooser"); }

// What the window shows, lines parted by '\n', indices written plain (c12).
QString shown() { return solution()->plainText().replace(QChar(0x2028), '\n'); }

// The context menu of the focused result, then "Как получено?" by the keyboard.
bool openHowObtained()
{
    key(Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction *how = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u("Как получено?"))
            how = a;
    if (!how)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(how).center());
    return QTest::qWaitFor([] { return solution()->isVisible(); }, 2000);
}

// The determinant screen with `rows` computed, "Решение" opened from its field.
bool determinantOpened(const QStringList &rows)
{
    using namespace calctest;
    enterScreen("N11");
    if (!type("Edit17", QString::number(rows.size())))
        return false;
    click("BitBtn63");
    fill(mainWindow()->grid("StringGrid12"), rows);
    click("BitBtn64");
    QLineEdit *out = mainWindow()->edit("Edit18");
    QTest::mouseClick(out, Qt::LeftButton);
    return QApplication::focusWidget() == out && openHowObtained();
}

// Opens the chooser with the mouse and clicks the item.
bool chooseByMouse(QComboBox *box, const QString &item)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return false;
    const int row = box->findText(item);
    if (row < 0)
        return false;
    // The list takes no click for a double-click interval after it drops down.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect at = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000) &&
           box->currentText() == item;
}

// The 3 x 3 of the hand-worked cases: det A = 49.
const QStringList kThree{"2 -3 1", "2 0 -1", "1 4 5"};

// `layout`: as the page places the text (a matrix's rows stay rows).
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

}  // namespace

class TestSolutionMethods : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindowSet(); }
    void cleanup() { closeWindowSet(); }

    // The chooser with the mouse: today's expansion first, then the rule of
    // triangles and row reduction, each ending in the field's value.
    void methodByMouse()
    {
        QVERIFY(determinantOpened(kThree));
        QVERIFY(methods()->isVisible());
        QCOMPARE(methods()->accessibleName(), u("Способ решения"));
        QCOMPARE(part<QLabel>("methodLabel")->buddy(), static_cast<QWidget *>(methods()));
        QCOMPARE(methods()->currentText(), u("Разложение по первому столбцу"));
        QStringList items;
        for (int i = 0; i < methods()->count(); ++i)
            items << methods()->itemText(i);
        QCOMPARE(items, (QStringList{u("Разложение по первому столбцу"),
                                     u("Разложение по строке или столбцу"),
                                     u("Правило треугольников (Саррюса)"),
                                     u("Приведение к треугольному виду (метод Гаусса)")}));
        QVERIFY(shown().startsWith(u("det A = a11·M11 − a21·M21 + a31·M31\n")));
        QVERIFY(shown().endsWith(u("\ndet A = 2·4 − 2·(−19) + 1·3 = 8 − (−38) + 3 = 49")));

        QVERIFY(chooseByMouse(methods(), u("Правило треугольников (Саррюса)")));
        QVERIFY(!lines()->isVisible());
        QVERIFY2(shown().contains(u("\nСо знаком «+»:\na11·a22·a33 = 2·0·5 = 0\n")),
                 qPrintable(shown()));
        QVERIFY(shown().endsWith(u("det A = 0 + 3 + 8 − 0 − (−30) − (−8) = 49")));

        QVERIFY(chooseByMouse(methods(), u("Приведение к треугольному виду (метод Гаусса)")));
        QVERIFY2(shown().contains(u("Из строки 3 вычли строку 2, умноженную на 11/6: "
                                    "определитель не изменился\n")),
                 qPrintable(shown()));
        QVERIFY(shown().endsWith(u("det A = 2·3·(49/6) = 49")));
        VERIFY_NO_STRAY_BOX();
    }

    // Whichever method is chosen, its name stands whole in the chooser's
    // field, in the window as it opens and at its smallest.
    void methodNamesFitTheChooser()
    {
        QVERIFY(determinantOpened(kThree));
        QComboBox *box = methods();
        auto fieldWidth = [box] {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.currentText = box->currentText();
            return box->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                .width();
        };
        for (const QSize size : {solution()->size(), solution()->minimumSize()}) {
            solution()->resize(size);
            settle();
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= fieldWidth(),
                         qPrintable(box->itemText(i)));
        }
        VERIFY_NO_STRAY_BOX();
    }

    // The keyboard: Shift+Tab from the working to the chooser, arrows to the
    // expansion along a line, Tab to the line, an arrow to the next one.
    void methodAndLineByKeyboard()
    {
        QVERIFY(determinantOpened(kThree));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text()));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(methods()));
        key(Qt::Key_Down);
        QCOMPARE(methods()->currentText(), u("Разложение по строке или столбцу"));
        QVERIFY(lines()->isVisible());
        QCOMPARE(lines()->accessibleName(), u("Строка или столбец"));
        // Row 2 and column 2 have a zero each: the row is proposed.
        QCOMPARE(lines()->currentText(), u("Строка 2"));
        QVERIFY(shown().startsWith(u("Разложение по строке 2: в строке 2 один ноль")));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lines()));
        key(Qt::Key_Down);
        QCOMPARE(lines()->currentText(), u("Строка 3"));
        QVERIFY2(shown().startsWith(u("Разложение по строке 3 (предлагалась строка 2: в строке 2 "
                                      "один ноль).\n")),
                 qPrintable(shown()));
        QVERIFY(shown().endsWith(u(" = 49")));
        // The method chosen stays for the next determinant.
        key(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QVERIFY(determinantOpened({"1 2", "3 4"}));
        QCOMPARE(methods()->currentText(), u("Разложение по строке или столбцу"));
        QCOMPARE(methods()->count(), 3);  // no rule of triangles at order 2
        QVERIFY(shown().endsWith(u(" = −2")));
        VERIFY_NO_STRAY_BOX();
    }

    // The rule of triangles at order 4 says why it does not apply, and the value still shows.
    void methodThatDoesNotApply()
    {
        QVERIFY(determinantOpened({"1 0 2 -1", "3 0 0 5", "2 1 4 -3", "1 0 5 0"}));
        const int sarrus = methods()->findText(u("Правило треугольников (Саррюса)"));
        QVERIFY(sarrus >= 0);
        QVERIFY(methods()->itemData(sarrus, Qt::ToolTipRole).toString().contains(u("порядка 3")));
        QVERIFY(chooseByMouse(methods(), u("Правило треугольников (Саррюса)")));
        QVERIFY(shown().startsWith(u("Правило треугольников есть только для определителей "
                                     "порядка 3, а у этой матрицы порядок 4.")));
        QVERIFY(shown().endsWith(u("\ndet A = 30")));
        VERIFY_NO_STRAY_BOX();
    }

    // Each step is a line of its own: Down walks them, and the line a screen
    // reader reads at the caret is that step.
    void stepsAreLines()
    {
        QVERIFY(determinantOpened({"0 2 1", "3 1 2", "2 1 1"}));
        QVERIFY(chooseByMouse(methods(), u("Приведение к треугольному виду (метод Гаусса)")));
        QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text()));
        key(Qt::Key_Home, Qt::ControlModifier);
        const QStringList expected = shown().split('\n');
        // What a reader hears of each line: that line's words, as the working's runs say them.
        const QStringList spoken = written::spokenLines(
            detsteps::solve(detsteps::Method::Gauss, {{0, 2, 1}, {3, 1, 2}, {2, 1, 1}}, 3));
        QCOMPARE(spoken.size(), expected.size());
        QCOMPARE(text()->document()->blockCount(), expected.size());
        QAccessibleTextInterface *a =
            QAccessible::queryAccessibleInterface(text())->textInterface();
        QVERIFY(a);
        int start = 0, end = 0;
        for (qsizetype line = 1; line < expected.size(); ++line) {
            // A long line wraps: Down goes through each of its screen lines.
            const QTextBlock before = text()->document()->findBlockByNumber(int(line - 1));
            for (int row = 0; row < before.layout()->lineCount(); ++row)
                key(Qt::Key_Down);
            QCOMPARE(text()->textCursor().blockNumber(), int(line));
            QString read =
                a->textAtOffset(a->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            read.replace(QChar(0x00A0), QLatin1Char(' '));  // a matrix row's blanks
            // The line is read in words.
            const QString said = spoken[line];
            QVERIFY2(!read.trimmed().isEmpty() && said.startsWith(read.trimmed()),
                     qPrintable(read + " / " + said));
        }
        QVERIFY(expected.contains(u("Поменяли местами строки 1 и 2: знак определителя сменился")));
        VERIFY_NO_STRAY_BOX();
    }

    // Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel set the working's type size.
    void zoom()
    {
        QVERIFY(determinantOpened(kThree));
        const int normal = text()->font().pixelSize();
        QCOMPARE(normal, 16);
        key(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(text()->font().pixelSize() > normal);
        key(Qt::Key_Equal, Qt::ControlModifier);
        const int larger = text()->font().pixelSize();
        QVERIFY(larger > normal + 2);
        QCOMPARE(text()->document()->defaultFont().pixelSize(), larger);
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(text()->font().pixelSize(), normal);
        key(Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(text()->font().pixelSize() < normal);
        key(Qt::Key_0, Qt::ControlModifier);
        const QPoint at = text()->viewport()->rect().center();
        QWheelEvent up(at, text()->viewport()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(text()->viewport(), &up);
        QVERIFY(text()->font().pixelSize() > normal);
        // Closed and opened again, the window keeps its type and its size.
        solution()->resize(900, 600);
        const int zoomed = text()->font().pixelSize();
        key(Qt::Key_Escape);
        QVERIFY(!solution()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QTest::mouseClick(mainWindow()->edit("Edit18"), Qt::LeftButton);
        QVERIFY(openHowObtained());
        QCOMPARE(text()->font().pixelSize(), zoomed);
        QCOMPARE(solution()->size(), QSize(900, 600));
        QVERIFY(solution()->minimumWidth() < 900 && solution()->maximumWidth() > 2000);
        VERIFY_NO_STRAY_BOX();
    }

    // A value of about 200 digits on the screen: its lines wrap inside the
    // window at its narrowest and largest type (nothing to scroll sideways),
    // and the text, as copied, holds it in one piece. The matrix is upper
    // triangular: its determinant is its diagonal's product, from GMP alone.
    void longValueOnScreen()
    {
        constexpr int n = 22;
        QStringList rows;
        mpz_t product;
        mpz_init_set_ui(product, 1);
        for (int i = 0; i < n; ++i) {
            QStringList row;
            const int d = 2147483647 - 97 * i;
            mpz_mul_ui(product, product, unsigned(d));
            for (int j = 0; j < n; ++j)
                row << QString::number(j < i ? 0 : j == i ? d : 1000 * (i + 1) + j);
            rows << row.join(QLatin1Char(' '));
        }
        std::string digits(mpz_sizeinbase(product, 10) + 2, '\0');
        mpz_get_str(digits.data(), 10, product);
        mpz_clear(product);
        digits.resize(std::strlen(digits.c_str()));
        const QString value = QString::fromStdString(digits);
        QVERIFY(value.size() > 190);
        QVERIFY(determinantOpened(rows));
        solution()->resize(solution()->minimumSize());
        for (int step = 0; step < 12; ++step)
            key(Qt::Key_Plus, Qt::ControlModifier);
        settle();
        QVERIFY(text()->font().pixelSize() >= 48);
        // The last formula ends in it; the 32-bit note follows.
        QVERIFY2(shown().contains(u(" = ") + value + u("\nЭто число не помещается")),
                 qPrintable(shown().right(300)));
        QCOMPARE(text()->horizontalScrollBar()->maximum(), 0);
        key(Qt::Key_0, Qt::ControlModifier);
        VERIFY_NO_STRAY_BOX();
    }

    // "Копировать как LaTeX": the preamble, the operation and the method as
    // comments, the matrix as typed and a vmatrix per step in align*, the
    // sentences as text; pasted into that preamble it compiles.
    void latexCopy()
    {
        QVERIFY(determinantOpened(kThree));
        QVERIFY(chooseByMouse(methods(), u("Приведение к треугольному виду (метод Гаусса)")));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        const QString tex = QGuiApplication::clipboard()->text();
        QVERIFY2(tex.startsWith(u("% \\usepackage[T2A]{fontenc} \\usepackage[utf8]{inputenc} "
                                  "\\usepackage[russian]{babel} \\usepackage{amsmath}\n"
                                  "% Определитель матрицы\n% Способ решения: Приведение к "
                                  "треугольному виду (метод Гаусса)\n")),
                 qPrintable(tex));
        QVERIFY2(tex.contains(u("\\begin{align*}\nA &= \\begin{pmatrix} 2 & -3 & 1 \\\\ 2 & 0 & -1 "
                                "\\\\ 1 & 4 & 5 \\end{pmatrix}\n\\end{align*}\n")),
                 qPrintable(tex));
        QCOMPARE(tex.count(u("\\begin{vmatrix}")), 4);
        QVERIFY(tex.contains(u("\nИз строки 3 вычли строку 2, умноженную на $\\frac{11}{6}$: "
                               "определитель не изменился\n")));
        QVERIFY(tex.contains(u("\\det A &= 2\\cdot 3\\cdot (\\frac{49}{6}) = 49\n\\end{align*}")));
        const latexbuild::Result r = latexbuild::compile(latexbuild::pasted(tex));
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        QVERIFY2(r.text.contains(u("Из строки 2 вычли строку 1: определитель не изменился")),
                 qPrintable(r.text));
        QCOMPARE(QApplication::focusWidget(), part<QPushButton>("copyLatex"));
        VERIFY_NO_STRAY_BOX();
    }

    // "Сохранить как LaTeX…": the save dialog offers "Решение.tex" in the
    // documents folder; the file is a whole document that compiles as it is,
    // with the operation, the method and the working as text; the next key
    // goes to the button that opened the dialog.
    void latexThroughTheSaveDialog()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-tex-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("working"));  // the suffix is added
        QVERIFY(determinantOpened({"0 2 1 3", "1 0 2 -1", "3 1 0 2", "2 -1 1 0"}));
        QVERIFY(chooseByMouse(methods(), u("Приведение к треугольному виду (метод Гаусса)")));
        QString offered, title;
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            offered = dialog->selectedFiles().value(0);
            title = dialog->windowTitle();
            const auto close = qScopeGuard([dialog, &answered] {
                if (!answered)
                    dialog->reject();
            });
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), path);
            key(Qt::Key_Return);
            answered = true;
        });
        QTest::mouseClick(part<QPushButton>("latexButton"), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QCOMPARE(title, u("Сохранить как LaTeX"));
        QVERIFY2(offered.endsWith(u("/Решение.tex")), qPrintable(offered));
        const QString saved = path + u(".tex");
        QTRY_VERIFY(QFile::exists(saved));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(solution()));
        QCOMPARE(QApplication::focusWidget(), part<QPushButton>("latexButton"));
        const latexbuild::Result r = latexbuild::compileFile(saved);
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        for (const QString &line :
             {u("Определитель матрицы"),
              u("Способ решения: Приведение к треугольному виду (метод Гаусса)"),
              u("Поменяли местами строки 1 и 2: знак определителя сменился")})
            QVERIFY2(r.text.contains(line), qPrintable(line + u(" not in:\n") + r.text));
        VERIFY_NO_STRAY_BOX();
    }

    // A matrix result: every cell's working in "Все элементы", its LaTeX with
    // decimal commas; above 10 x 10 it says so and offers the whole by copy.
    void allElements()
    {
        using namespace calctest;
        enterScreen("N5");  // k·A
        QVERIFY(type("Edit1", QStringLiteral("2")));
        QVERIFY(type("Edit2", QStringLiteral("2")));
        QVERIFY(type("Edit3", QStringLiteral("3")));
        click("BitBtn25");
        fill(mainWindow()->grid("StringGrid1"), {"1,5 -2", "0 4"});
        click("BitBtn26");
        StringGrid *result = mainWindow()->grid("StringGrid2");
        clickCell(result, {0, 1});
        QVERIFY(openHowObtained());
        QCOMPARE(shown(), u("c12 = k·a12 = 3·(−2) = −6"));
        QCheckBox *all = part<QCheckBox>("allCells");
        QVERIFY(all->isVisible());
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(all->isChecked());
        QCOMPARE(shown(), u("Строка 1, столбец 1:\nc11 = k·a11 = 3·1,5 = 4,5\n"
                            "Строка 1, столбец 2:\nc12 = k·a12 = 3·(−2) = −6\n"
                            "Строка 2, столбец 1:\nc21 = k·a21 = 3·0 = 0\n"
                            "Строка 2, столбец 2:\nc22 = k·a22 = 3·4 = 12"));
        QVERIFY(!part<QPushButton>("copyAll")->isVisible());
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        const QString tex = QGuiApplication::clipboard()->text();
        QVERIFY2(tex.contains(u("k &= 3 \\\\\nA &= \\begin{pmatrix} 1{,}5 & -2 \\\\ 0 & 4 "
                                "\\end{pmatrix}\n\\end{align*}\n")),
                 qPrintable(tex));
        QVERIFY(tex.contains(u("c_{11} &= k\\cdot a_{11} = 3\\cdot 1{,}5 = 4{,}5")));
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(shown(), u("c12 = k·a12 = 3·(−2) = −6"));  // back to the current cell
        key(Qt::Key_Escape);
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

        // 11 x 11: too many to show, copied whole.
        enterScreen("N5");
        QVERIFY(type("Edit1", QStringLiteral("11")));
        QVERIFY(type("Edit2", QStringLiteral("11")));
        QVERIFY(type("Edit3", QStringLiteral("2")));
        click("BitBtn25");
        QStringList rows;
        for (int i = 0; i < 11; ++i)
            rows << QStringLiteral("1 2 3 4 5 6 7 8 9 10 %1").arg(i);
        fill(mainWindow()->grid("StringGrid1"), rows);
        click("BitBtn26");
        clickCell(result, {0, 0});
        QVERIFY(openHowObtained());
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(shown().startsWith(u("Все элементы показываются здесь для матриц до 10 × 10, а "
                                     "эта матрица — 11 × 11.")));
        QPushButton *copyAll = part<QPushButton>("copyAll");
        QVERIFY(copyAll->isVisible());
        QTest::mouseClick(copyAll, Qt::LeftButton);
        const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(copied.size(), 2 * 121);
        QCOMPARE(copied.last(), u("c₁₁,₁₁ = k·a₁₁,₁₁ = 2·10 = 20"));
        // Its LaTeX compiles too, the 11 columns of A allowed.
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        const QString wide = QGuiApplication::clipboard()->text();
        QCOMPARE(wide.count(u(", столбец ")), 121);
        const latexbuild::Result r = latexbuild::compile(latexbuild::pasted(wide));
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        QVERIFY(r.text.contains(u("Строка 11, столбец 11:")));
        VERIFY_NO_STRAY_BOX();
    }

    // "Сохранить в PDF…": the save dialog offers "Решение.pdf" in the
    // documents folder; the file written holds the operation, the method,
    // the matrix as typed and the working's lines as searchable text.
    void pdfThroughTheSaveDialog()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed: make deps installs it");
        // ASCII: the keys are typed one by one.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-pdf-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("working.pdf"));
        QVERIFY(determinantOpened(kThree));
        QVERIFY(chooseByMouse(methods(), u("Приведение к треугольному виду (метод Гаусса)")));
        QString offered;
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            offered = dialog->selectedFiles().value(0);
            // A failed check must not leave the dialog open.
            const auto close = qScopeGuard([dialog, &answered] {
                if (!answered)
                    dialog->reject();
            });
            // The keyboard is in the dialog's file name once it is active.
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), path);
            key(Qt::Key_Return);
            answered = true;
        });
        QTest::mouseClick(part<QPushButton>("pdfButton"), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QVERIFY2(offered.endsWith(u("/Решение.pdf")), qPrintable(offered));
        QTRY_VERIFY(QFile::exists(path));
        // The next key goes to the button that opened the dialog, in this window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(solution()));
        QCOMPARE(QApplication::focusWidget(), part<QPushButton>("pdfButton"));
        const QString pdf = pdfText(path);
        for (const QString &line :
             {u("Определитель матрицы"),
              u("Способ решения: Приведение к треугольному виду (метод Гаусса)"),
              u("Из строки 2 вычли строку 1: определитель не изменился"),
              u("Из строки 3 вычли строку 2, умноженную на 11/6: определитель не изменился"),
              u("det A = 2·3·(49/6) = 49")})
            QVERIFY2(pdf.contains(line), qPrintable(line + u(" not in:\n") + pdf));
        const QString page = pdfText(path, true);
        QVERIFY2(
            page.contains(QRegularExpression(u("A = \\( +2 +−3 +1 +\\)\n +\\( +2 +0 +−1 +\\)"))),
            qPrintable(page));
        VERIFY_NO_STRAY_BOX();
    }

    // Every element of a large product takes a while to copy, as LaTeX or as
    // text: the busy cursor, then a progress dialog; its "Отмена" stops the
    // copy, the clipboard keeps what it had, no size question comes, and the
    // keys go back to the button.
    void largeCopyCancelled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("LaTeX") << u("copyLatex") << u("Копировать как LaTeX");
        QTest::newRow("text") << u("copyAll") << u("Копировать всё");
    }
    void largeCopyCancelled()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        constexpr int n = 60;
        num::DecimalMatrix a(n, n), b(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                a(i, j) = num::Decimal::parse(QStringLiteral("%1,25").arg(i - j));
                b(i, j) = num::Decimal::parse(QStringLiteral("%1,5").arg(i + j));
            }
        StringGrid grid;
        grid.setBodySize(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                grid.setText({i, j}, QStringLiteral("1"));
        grid.setExplainer(
            [&a, &b](explain::Cell at, explain::Form form) {
                return explain::product(a, b, at.row, at.col, form);
            },
            solution());
        grid.show();
        grid.setCurrentIndex(grid.model()->index(0, 0));
        solution()->showCell(&grid);
        QVERIFY(QTest::qWaitForWindowExposed(solution()));
        QTest::mouseClick(part<QCheckBox>("allCells"), Qt::LeftButton);
        QVERIFY(part<QCheckBox>("allCells")->isChecked());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        bool cancelled = false, busy = false;
        QString seenTitle;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
            if (!progress || !progress->isVisible() || cancelled)
                return;
            seenTitle = progress->windowTitle();
            busy = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            auto *cancel = progress->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), u("Отмена"));
            cancelled = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        answer.start();
        auto *opener = child<QPushButton>(solution(), button);
        QTest::mouseClick(opener, Qt::LeftButton);
        answer.stop();
        QVERIFY2(cancelled, "no progress dialog");
        QVERIFY(busy);
        QCOMPARE(seenTitle, title);
        QCOMPARE(QGuiApplication::clipboard()->text(), u("before"));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(boxWatch->take().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(opener));
        solution()->hide();
    }

    // "Сохранить как LaTeX…" into a folder that does not exist: a box names
    // it, no file appears, and the keys go back to the button.
    void latexIntoAMissingFolder()
    {
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-tex-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath(QStringLiteral("no such folder"));
        const QString path = missing + QStringLiteral("/working.tex");
        QVERIFY(determinantOpened(kThree));
        bool typed = false;
        int waited = 0;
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
        QTest::mouseClick(part<QPushButton>("latexButton"), Qt::LeftButton);
        answer.stop();
        QVERIFY(typed);
        const QList<SeenBox> boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.contains(u("Нельзя записать файл в папку «") +
                                        QDir::toNativeSeparators(missing) + u("»")),
                 qPrintable(boxes[0].text));
        QVERIFY(!QFile::exists(path));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(solution()));
        QCOMPARE(QApplication::focusWidget(), part<QPushButton>("latexButton"));
    }

    // "Печать…" opens Qt's print dialog; cancelled, it leaves the focus on
    // "Печать…" in this window. So does the save dialog on "Сохранить в PDF…".
    void dialogCancelled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("print") << u("printButton") << u("Печать");
        QTest::newRow("PDF") << u("pdfButton") << u("Сохранить в PDF");
        QTest::newRow("LaTeX") << u("latexButton") << u("Сохранить как LaTeX");
    }
    void dialogCancelled()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QVERIFY(determinantOpened(kThree));
        QString seen;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            seen = QApplication::activeModalWidget()->windowTitle();
            qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject();
        });
        auto *opener = child<QPushButton>(solution(), button);
        QTest::mouseClick(opener, Qt::LeftButton);
        QTRY_COMPARE(seen, title);
        QVERIFY(solution()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(solution()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(opener));
        // Escape then closes this window, not the main window's screen.
        const auto screen = visibleScreen();
        key(Qt::Key_Escape);
        QTRY_VERIFY(!solution()->isVisible());
        QCOMPARE(visibleScreen(), screen);
        VERIFY_NO_STRAY_BOX();
    }
};

ZELGARIN_UITEST_MAIN(TestSolutionMethods)
#include "tst_solution_methods.moc"
