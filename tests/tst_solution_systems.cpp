// SPDX-License-Identifier: GPL-3.0-or-later
// "Решение" of a system of linear equations (A | b) and of the inverse matrix
// by (A | E), as a pupil uses it once "Преобразования строк" has sent his
// system there: each school method picked in "Способ решения" with the mouse
// ending in the answer worked by hand, Cramer's formulas refused at Δ = 0,
// the methods and the determinants' method picked by the keyboard, the LaTeX
// copy and the PDF read back with pdftotext, the lines a screen reader walks,
// the window beside the one it came from and Escape back to it, and the
// determinant's own form when a determinant is shown next.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "calctest.h"
#include "core/fraction.h"
#include "core/detsteps.h"
#include "core/methods.h"
#include "core/rowops.h"
#include "core/systems.h"
#include "core/written.h"
#include "practice/rowoperationswindow.h"
#include "uitest.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

using systems::Right;
Q_DECLARE_METATYPE(Right)

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
}

SolutionWindow *solution() { return windowSet->solutionWindow(); }
RowOperationsWindow *rowsWindow() { return windowSet->rowOperationsWindow(); }
template <class T>
T *part(const char *name)
{
    return child<T>(solution(), QString::fromLatin1(name));
}
QTextEdit *text() { return part<QTextEdit>("Memo1"); }
QComboBox *chooser() { return part<QComboBox>("methodChooser"); }
QComboBox *determinants() { return part<QComboBox>("determinantChooser"); }

// What the window shows, lines parted by '\n', indices and powers written plain (x1, A-1).
QString shown() { return solution()->plainText().replace(QChar(0x2028), '\n'); }
QStringList shownLines() { return shown().split('\n'); }

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The hand-worked systems, a row of numbers per equation, the free term last.
const QStringList kUnique{"2 1 5", "1 -1 1"};          // x₁ = 2, x₂ = 1; Δ = −3
const QStringList kFractional{"2 1 1", "1 -1 1"};      // x₁ = 2/3, x₂ = −1/3
const QStringList kDependent{"1 1 1", "2 2 3"};        // Δ = 0, and no solution
const QStringList kInvertible{"2 1 1 0", "1 -1 0 1"};  // A⁻¹ = (1/3 1/3; 1/3 −2/3)
const QStringList kSingular{"1 2 1 0", "2 4 0 1"};     // det A = 0

TextMatrix textsOf(const QStringList &rows)
{
    TextMatrix texts(int(rows.size()), int(rows[0].split(' ').size()));
    for (int i = 0; i < texts.rows; ++i) {
        const QStringList cells = rows[i].split(' ');
        for (int j = 0; j < texts.cols; ++j)
            texts[{i, j}] = cells[j];
    }
    return texts;
}

rowops::Matrix matrixOf(const QStringList &rows)
{
    const TextMatrix texts = textsOf(rows);
    rowops::Matrix m(texts.rows, texts.cols);
    for (int i = 0; i < texts.rows; ++i)
        for (int j = 0; j < texts.cols; ++j)
            m(i, j) = *num::parseFraction(texts[{i, j}]).value;
    return m;
}

// "Преобразования строк" opened from its menu item with the system typed in,
// then "Решение" of it as that window's "Другие способы решения…" opens it:
// from the active window, with the system as typed.
bool systemOpened(const QStringList &rows, Right right, num::Style style = num::Style::Fraction)
{
    if (!chooseFromMenu(mainWindow()->findChild<QAction *>(QStringLiteral("N27"))))
        return false;
    rowsWindow()->openWith(textsOf(rows));
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() == rowsWindow(); }, 2000))
        return false;
    solution()->showSystem(matrixOf(rows), right, style);
    // Active once the application has taken the platform's word for it.
    return QTest::qWaitFor([] { return QApplication::activeWindow() == solution(); }, 2000);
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

// Whether every line of `expected` is a whole line of `lines`, in that order.
bool inOrder(const QStringList &lines, const QStringList &expected, QString *missing)
{
    qsizetype at = 0;
    for (const QString &line : expected) {
        while (at < lines.size() && lines[at] != line)
            ++at;
        if (at == lines.size()) {
            *missing = line;
            return false;
        }
        ++at;
    }
    return true;
}

// The context menu of the focused field, then "Как получено?".
bool openHowObtained()
{
    key(Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    for (QAction *a : menu->actions())
        if (a->text() == u("Как получено?")) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return QTest::qWaitFor([] { return solution()->isVisible(); }, 2000);
        }
    return false;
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

// The width the chooser's field gives its current text.
int fieldWidth(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.currentText = box->currentText();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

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

const QString kPackages = u("% \\usepackage[T2A]{fontenc} \\usepackage[utf8]{inputenc} "
                            "\\usepackage[russian]{babel} \\usepackage{amsmath}\n");
const QString kCramer = u("Метод Крамера");
const QString kMatrix = u("Матричный метод");
const QString kComplements = u("Обратная матрица через алгебраические дополнения");
const QString kGauss = u("Метод Гаусса");

}  // namespace

class TestSolutionSystems : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindowSet(); }
    void cleanup() { closeWindowSet(); }

    // Each method picked with the mouse, on systems and matrices worked by
    // hand: the lines that must be there, in order, and the last one.
    void byMethod_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Right>("right");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("matrix");  // a pattern the shown text holds, if any
        QTest::addColumn<QString>("last");
        const QString answer = u("Ответ: x1 = 2, x2 = 1");
        // Δ = 2·(−1) − 1·1 = −3, Δ₁ = 5·(−1) − 1·1 = −6, Δ₂ = 2·1 − 5·1 = −3.
        QTest::newRow("2x + y = 5, x − y = 1: Cramer")
            << kUnique << Right::Column << false << kCramer
            << QStringList{u("2x1 + x2 = 5"),
                           u("x1 − x2 = 1"),
                           u("Δ = 2·(−1) − 1·1 = −3"),
                           u("Δ1 = 5·(−1) − 1·1 = −6"),
                           u("Δ2 = 2·1 − 5·1 = −3"),
                           u("x1 = Δ1/Δ = (−6)/(−3) = 2"),
                           u("x2 = Δ2/Δ = (−3)/(−3) = 1")}
            << QString() << answer;
        // A⁻¹ = 1/(−3)·(−1 −1; −1 2); X = A⁻¹·b = (5/3 + 1/3, 5/3 − 2/3).
        QTest::newRow("2x + y = 5, x − y = 1: matrix method")
            << kUnique << Right::Column << false << kMatrix
            << QStringList{u("det A = 2·(−1) − 1·1 = −3"),
                           u("A·A-1 = E: обратная матрица найдена верно")}
            << u("A-1 = 1/det A·\\(Aij\\)T = \\( +1/3 +1/3 +\\)\n +\\( +1/3 +−2/3 +\\)") << answer;
        // The inverse of the system's matrix A, checked cell by cell.
        QTest::newRow("2x + y = 5, x − y = 1: complements")
            << kUnique << Right::Column << false << kComplements
            << QStringList{u("M11 = −1, A11 = (−1)1+1·(−1) = −1"),
                           u("M12 = 1, A12 = (−1)1+2·1 = −1"),
                           u("M21 = 1, A21 = (−1)2+1·1 = −1"),
                           u("M22 = 2, A22 = (−1)2+2·2 = 2"),
                           u("(A·A-1)12 = 2·(1/3) + 1·(−2/3) = 0"),
                           u("(A·A-1)22 = 1·(1/3) + (−1)·(−2/3) = 1")}
            << u("A-1 = 1/det A·\\(Aij\\)T = \\( +1/3 +1/3 +\\)\n +\\( +1/3 +−2/3 +\\)")
            << u("A·A-1 = E: обратная матрица найдена верно");
        QTest::newRow("2x + y = 5, x − y = 1: Gauss")
            << kUnique << Right::Column << false << kGauss
            << QStringList{u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: система имеет "
                             "единственное решение"),
                           u("x1 = 2, x2 = 1"), u("Уравнение 1: 2·2 + 1·1 = 5, верно")}
            << u("\\( +1 +0 +2 +\\)\n +\\( +0 +1 +1 +\\)")
            << u("Уравнение 2: 1·2 + (−1)·1 = 1, верно");
        // Δ₁ = 1·(−1) − 1·1 = −2, Δ₂ = 2·1 − 1·1 = 1: x₁ = 2/3, x₂ = −1/3,
        // 0,666… and −0,333… in decimals.
        QTest::newRow("a fractional answer in decimals: Cramer")
            << kFractional << Right::Column << true << kCramer
            << QStringList{u("x1 = Δ1/Δ = (−2)/(−3) = 0,(6)"), u("x2 = Δ2/Δ = 1/(−3) = −0,(3)")}
            << QString() << u("Ответ: x1 = 0,(6), x2 = −0,(3)");
        // Δ = 1·2 − 1·2 = 0; R₂ − 2·R₁ leaves 0 = 1.
        QTest::newRow("Δ = 0: Cramer refuses")
            << kDependent << Right::Column << false << kCramer
            << QStringList{u("Δ = 1·2 − 1·2 = 0"), u("Δ = 0: формулы Крамера неприменимы")}
            << QString()
            << u("При Δ = 0 система либо несовместна, либо имеет бесконечно много решений: "
                 "решите её методом Гаусса («Метод Гаусса»), он скажет, какой из двух случаев "
                 "здесь.");
        QTest::newRow("Δ = 0: no inverse for the matrix method")
            << kDependent << Right::Column << false << kMatrix
            << QStringList{u("det A = 1·2 − 1·2 = 0"),
                           u("det A = 0: матрица вырожденная, обратной матрицы нет")}
            << QString()
            << u("Матричный метод неприменим: обратной матрицы нет. Решите систему методом "
                 "Гаусса («Метод Гаусса»): она либо несовместна, либо имеет бесконечно много "
                 "решений.");
        QTest::newRow("Δ = 0: Gauss finds no solution")
            << kDependent << Right::Column << false << kGauss
            << QStringList{u("ранг A = 1, ранг (A | b) = 2: система несовместна")}
            << u("\\( +1 +1 +1 +\\)\n +\\( +0 +0 +1 +\\)")
            << u("Строка 2 — это уравнение 0 = 1: при любых значениях неизвестных слева 0, и "
                 "решений нет");
        // (A | E) with A = (2 1; 1 −1): det A = −3, A⁻¹ = (1/3 1/3; 1/3 −2/3).
        QTest::newRow("(A | E): complements")
            << kInvertible << Right::Identity << false << kComplements
            << QStringList{u("det A = 2·(−1) − 1·1 = −3"),
                           u("4. Разделим каждый элемент на det A = −3:"),
                           u("(A·A-1)11 = 2·(1/3) + 1·(1/3) = 1"),
                           u("(A·A-1)21 = 1·(1/3) + (−1)·(1/3) = 0")}
            << u("A-1 = 1/det A·\\(Aij\\)T = \\( +1/3 +1/3 +\\)\n +\\( +1/3 +−2/3 +\\)")
            << u("A·A-1 = E: обратная матрица найдена верно");
        QTest::newRow("(A | E): Gauss") << kInvertible << Right::Identity << false << kGauss
                                        << QStringList{u("(A·A-1)12 = 2·(1/3) + 1·(−2/3) = 0"),
                                                       u("(A·A-1)22 = 1·(1/3) + (−1)·(−2/3) = 1")}
                                        << u("\nA-1 = \\( +1/3 +1/3 +\\)\n +\\( +1/3 +−2/3 +\\)")
                                        << u("A·A-1 = E: обратная матрица найдена верно");
        // A = (1 2; 2 4): det A = 1·4 − 2·2 = 0; R₂ − 2·R₁ is a zero row.
        QTest::newRow("(A | E) singular: complements")
            << kSingular << Right::Identity << false << kComplements
            << QStringList{u("det A = 1·4 − 2·2 = 0")} << QString()
            << u("det A = 0: матрица вырожденная, обратной матрицы нет");
        QTest::newRow("(A | E) singular: Gauss")
            << kSingular << Right::Identity << false << kGauss << QStringList{}
            << u("\\( +1 +2 +1 +0 +\\)\n +\\( +0 +0 +−2 +1 +\\)")
            << u("det A = 0: матрица вырожденная, обратной матрицы нет");
    }
    void byMethod()
    {
        QFETCH(QStringList, rows);
        QFETCH(Right, right);
        QFETCH(bool, decimals);
        QFETCH(QString, method);
        QFETCH(QStringList, lines);
        QFETCH(QString, matrix);
        QFETCH(QString, last);
        QVERIFY(systemOpened(rows, right, decimals ? num::Style::Decimal : num::Style::Fraction));
        QVERIFY(chooser()->isVisible());
        QCOMPARE(chooser()->accessibleName(), u("Способ решения"));
        QCOMPARE(itemsOf(chooser()), right == Right::Column
                                         ? (QStringList{kCramer, kMatrix, kComplements, kGauss})
                                         : (QStringList{kComplements, kGauss}));
        // The determinant's own controls are not there.
        QVERIFY(!part<QComboBox>("lineChooser")->isVisible());
        QVERIFY(!part<QPushButton>("transformRows")->isVisible());
        if (chooser()->currentText() != method)
            QVERIFY(chooseByMouse(chooser(), method));
        // Determinants are worked out beneath their bars except in Gauss's working.
        QCOMPARE(determinants()->isVisible(), method != kGauss);
        QString missing;
        QVERIFY2(inOrder(shownLines(), lines, &missing), qPrintable(missing + "\n" + shown()));
        if (!matrix.isEmpty())
            QVERIFY2(shown().contains(QRegularExpression(matrix)), qPrintable(shown()));
        QCOMPARE(shownLines().last(), last);
        VERIFY_NO_STRAY_BOX();
    }

    // The keyboard alone: Shift+Tab from the working to the determinants'
    // chooser and on to the method chooser, arrows through the methods; the
    // determinants' method changes how each Δ is worked; both stay for the
    // next system.
    void byKeyboard()
    {
        QVERIFY(systemOpened(kUnique, Right::Column));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text()));
        QCOMPARE(chooser()->currentText(), kCramer);
        QCOMPARE(determinants()->accessibleName(), u("Способ вычисления определителей"));
        QCOMPARE(part<QLabel>("determinantsLabel")->buddy(),
                 static_cast<QWidget *>(determinants()));
        QCOMPARE(
            itemsOf(determinants()),
            (QStringList{u("Разложение по первому столбцу"), u("Разложение по строке или столбцу"),
                         u("Приведение к треугольному виду (метод Гаусса)")}));
        QCOMPARE(shown().count(u("Вычислим этот определитель способом «Разложение по первому "
                                 "столбцу»")),
                 3);
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(determinants()));
        key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(chooser()));
        key(Qt::Key_Down);
        QCOMPARE(chooser()->currentText(), kMatrix);
        QVERIFY(shown().contains(u("\nВ матричной записи A·X = b, откуда X = A-1·b.")));
        key(Qt::Key_Down);
        QCOMPARE(chooser()->currentText(), kComplements);
        QVERIFY(shown().startsWith(u("A = ")));
        key(Qt::Key_Down);
        QCOMPARE(chooser()->currentText(), kGauss);
        QVERIFY(!determinants()->isVisible());
        QVERIFY(!shown().contains(u("Вычислим")));
        QVERIFY(shown().contains(u("\nx1 = 2, x2 = 1\n")));
        key(Qt::Key_Home);
        QCOMPARE(chooser()->currentText(), kCramer);
        QVERIFY(determinants()->isVisible());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(determinants()));
        key(Qt::Key_End);
        QCOMPARE(determinants()->currentText(), u("Приведение к треугольному виду (метод Гаусса)"));
        // Δ₁ = |5 1; 1 −1|: R₂ − (1/5)·R₁ leaves −1 − 1/5 = −6/5, so Δ₁ = 5·(−6/5) = −6.
        QVERIFY2(shown().contains(u("\nВычислим этот определитель способом «Приведение к "
                                    "треугольному виду (метод Гаусса)»")),
                 qPrintable(shown()));
        QVERIFY2(shown().contains(u("det A = 5·(−6/5) = −6")), qPrintable(shown()));
        QCOMPARE(shown().count(u("Вычислим")), 3);
        QCOMPARE(shownLines().last(), u("Ответ: x1 = 2, x2 = 1"));

        // Another system: the choices are still there.
        key(Qt::Key_Escape);
        QVERIFY(!solution()->isVisible());
        QVERIFY(systemOpened(kFractional, Right::Column));
        QCOMPARE(chooser()->currentText(), kCramer);
        QCOMPARE(determinants()->currentText(), u("Приведение к треугольному виду (метод Гаусса)"));
        QCOMPARE(shownLines().last(), u("Ответ: x1 = 2/3, x2 = −1/3"));
        VERIFY_NO_STRAY_BOX();
    }

    // "Копировать как LaTeX": the packages, the task and the methods as
    // comments, then the working, fractions as \frac.
    void latexCopy_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Right>("right");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("inside");
        QTest::addColumn<QString>("end");
        QTest::newRow("Cramer, x₁ = 2/3, x₂ = −1/3")
            << kFractional << Right::Column << kCramer
            << u("% Система линейных уравнений\n% Способ решения: Метод Крамера; определители: "
                 "разложение по первому столбцу\n\\begingroup\\raggedright\\allowdisplaybreaks\n")
            << QStringList{u("\nx_{1} &= \\Delta _{1}/\\Delta = (-2)/(-3) = \\frac{2}{3} \\\\\n"),
                           u("\nx_{2} &= \\Delta _{2}/\\Delta = 1/(-3) = -\\frac{1}{3}\n")}
            << u("\nОтвет: $x_{1} = \\frac{2}{3}, x_{2} = -\\frac{1}{3}$\n\\par\\endgroup\n");
        QTest::newRow("(A | E), Gauss")
            << kInvertible << Right::Identity << kGauss
            << u("% Обратная матрица\n% Способ решения: Метод Гаусса\n"
                 "\\begingroup\\raggedright\\allowdisplaybreaks\n")
            << QStringList{u("\n&R_{2} + (-\\frac{1}{2})\\cdot R_{1} \\to R_{2}: \\begin{pmatrix}"),
                           u("\nA^{-1} &= \\begin{pmatrix} \\frac{1}{3} & \\frac{1}{3} \\\\ "
                             "\\frac{1}{3} & -\\frac{2}{3} \\end{pmatrix}\n")}
            << u("\n$A\\cdot A^{-1} = E$: обратная матрица найдена верно\n\\par\\endgroup\n");
    }
    void latexCopy()
    {
        QFETCH(QStringList, rows);
        QFETCH(Right, right);
        QFETCH(QString, method);
        QFETCH(QString, head);
        QFETCH(QStringList, inside);
        QFETCH(QString, end);
        QVERIFY(systemOpened(rows, right));
        if (chooser()->currentText() != method)
            QVERIFY(chooseByMouse(chooser(), method));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        const QString tex = QGuiApplication::clipboard()->text();
        // After the line of packages it needs, as every copy of "Решение".
        QVERIFY2(tex.startsWith(kPackages + head), qPrintable(tex.left(400)));
        for (const QString &part : inside)
            QVERIFY2(tex.contains(part), qPrintable(part));
        QVERIFY2(tex.endsWith(end), qPrintable(tex.right(300)));
        VERIFY_NO_STRAY_BOX();
    }

    // "Сохранить в PDF…" through the save dialog: the task, the method and
    // the working's lines, the solution among them, as searchable text.
    void pdfThroughTheSaveDialog()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed: make deps installs it");
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-pdf-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("system.pdf"));
        QVERIFY(systemOpened(kUnique, Right::Column));
        QVERIFY(chooseByMouse(chooser(), kGauss));
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            const auto close = qScopeGuard([dialog, &answered] {
                if (!answered)
                    dialog->reject();
            });
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), path);
            key(Qt::Key_Return);
            answered = true;
        });
        QTest::mouseClick(part<QPushButton>("pdfButton"), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QTRY_VERIFY(QFile::exists(path));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(solution()));
        const QString pdf = pdfText(path);
        // A long line runs on to the next one on the page.
        const QString words = pdf.simplified();
        for (const QString &line :
             {u("Система линейных уравнений"), u("Способ решения: Метод Гаусса"),
              u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: система имеет единственное "
                "решение"),
              u("Уравнение 1: 2·2 + 1·1 = 5, верно"), u("Уравнение 2: 1·2 + (−1)·1 = 1, верно")})
            QVERIFY2(words.contains(line), qPrintable(line + u(" not in:\n") + pdf.right(700)));
        // The solution's line, its indices lowered: x₁ = 2, x₂ = 1.
        QVERIFY2(pdf.contains(QRegularExpression(u("\nx\\s*1 = 2, x\\s*2 = 1\n"))),
                 qPrintable(pdf));
        VERIFY_NO_STRAY_BOX();
    }

    // A screen reader walks the working line by line: the line it reads at
    // the caret is the shown line in words, Cramer's quotients with their
    // "делить на".
    void spokenLineByLine()
    {
        QVERIFY(systemOpened(kFractional, Right::Column));
        QTest::mouseClick(text()->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text()));
        key(Qt::Key_Home, Qt::ControlModifier);
        QAccessibleTextInterface *a =
            QAccessible::queryAccessibleInterface(text())->textInterface();
        QVERIFY(a);
        const QStringList lines = shownLines();
        QCOMPARE(text()->document()->blockCount(), lines.size());
        QStringList heard;
        int start = 0, end = 0;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0) {
                const QTextBlock before = text()->document()->findBlockByNumber(int(line - 1));
                for (int row = 0; row < before.layout()->lineCount(); ++row)
                    key(Qt::Key_Down);
            }
            QCOMPARE(text()->textCursor().blockNumber(), int(line));
            heard << a->textAtOffset(a->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                         .trimmed();
            QVERIFY2(!heard.last().isEmpty(), qPrintable(lines[line]));
        }
        // Line for line what the working's runs say (a long line wraps, and
        // the reader gets its first screen line at its start).
        const QStringList spoken = written::spokenLines(
            methods::sheet(methods::cramer(matrixOf(kFractional), num::Style::Fraction),
                           num::Style::Fraction, detsteps::Method::FirstColumn));
        QCOMPARE(spoken.size(), lines.size());
        for (qsizetype line = 0; line < lines.size(); ++line)
            QVERIFY2(spoken[line].startsWith(heard[line]),
                     qPrintable(heard[line] + u(" / ") + spoken[line]));
        // Worked into words by hand.
        QCOMPARE(heard[1], u("2 икс 1 плюс икс 2 равно 1"));
        QCOMPARE(heard[lines.size() - 3],
                 u("икс 1 равно Δ 1 делить на Δ равно минус 2 делить на минус 3 равно 2 делить "
                   "на 3"));
        QCOMPARE(heard[lines.size() - 2],
                 u("икс 2 равно Δ 2 делить на Δ равно 1 делить на минус 3 равно минус 1 делить "
                   "на 3"));
        QCOMPARE(heard.last(),
                 u("Ответ: икс 1 равно 2 делить на 3, икс 2 равно минус 1 делить на 3"));
        VERIFY_NO_STRAY_BOX();
    }

    // Opened from "Преобразования строк", the window stands beside it,
    // covering none of it; Escape gives the focus back to where it was there.
    // A determinant shown next has the determinant's form again, and a
    // system after it the system's.
    void besideAndBack()
    {
        QVERIFY(systemOpened(kUnique, Right::Column));
        QVERIFY2(!solution()->frameGeometry().intersects(rowsWindow()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8")
                                .arg(solution()->x())
                                .arg(solution()->y())
                                .arg(solution()->width())
                                .arg(solution()->height())
                                .arg(rowsWindow()->x())
                                .arg(rowsWindow()->y())
                                .arg(rowsWindow()->width())
                                .arg(rowsWindow()->height())));
        QWidget *wasFocused = rowsWindow()->focusWidget();
        QVERIFY(wasFocused);
        // The longest method's name stands whole in the chooser, at the window's least size.
        solution()->resize(solution()->minimumSize());
        settle();
        // Nearly as narrow as the determinant's form (400 pixels, for the free
        // side beside a grid centred on a 1366 x 768 laptop), and nothing cut.
        QVERIFY(solution()->minimumWidth() <= 480);
        const QRect row(determinants()->parentWidget()->mapTo(solution(), QPoint(0, 0)),
                        determinants()->parentWidget()->size());
        QVERIFY2(solution()->rect().contains(row) &&
                     determinants()->parentWidget()->rect().contains(determinants()->geometry()),
                 qPrintable(QStringLiteral("%1 in %2").arg(row.right()).arg(solution()->width())));
        QCOMPARE(part<QLabel>("determinantsLabel")->text(), u("Определители:"));
        const int systemWidth = fieldWidth(chooser());
        for (int i = 0; i < chooser()->count(); ++i)
            QVERIFY2(chooser()->fontMetrics().horizontalAdvance(chooser()->itemText(i)) <=
                         systemWidth,
                     qPrintable(chooser()->itemText(i)));
        key(Qt::Key_Escape);
        QVERIFY(!solution()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(rowsWindow()));
        QCOMPARE(QApplication::focusWidget(), wasFocused);

        // The pupil goes back to the main window for a determinant.
        QVERIFY(calctest::activateMainWindow());
        QVERIFY(determinantOpened({"2 -3 1", "2 0 -1", "1 4 5"}));
        QCOMPARE(
            itemsOf(chooser()),
            (QStringList{u("Разложение по первому столбцу"), u("Разложение по строке или столбцу"),
                         u("Правило треугольников (Саррюса)"),
                         u("Приведение к треугольному виду (метод Гаусса)")}));
        QVERIFY(!determinants()->isVisible());
        QVERIFY(part<QPushButton>("transformRows")->isVisible());
        // The determinant's form is as narrow as it was: 400 pixels.
        QVERIFY(solution()->minimumWidth() <= 400);
        QVERIFY(shown().startsWith(u("det A = a11·M11 − a21·M21 + a31·M31\n")));
        QVERIFY(shown().endsWith(u(" = 49")));
        // The chooser is as wide as the determinant's longest name, no wider.
        settle();
        QVERIFY2(fieldWidth(chooser()) < systemWidth,
                 qPrintable(QStringLiteral("%1 %2").arg(fieldWidth(chooser())).arg(systemWidth)));
        for (int i = 0; i < chooser()->count(); ++i)
            QVERIFY2(chooser()->fontMetrics().horizontalAdvance(chooser()->itemText(i)) <=
                         fieldWidth(chooser()),
                     qPrintable(chooser()->itemText(i)));
        QVERIFY(chooseByMouse(chooser(), u("Правило треугольников (Саррюса)")));
        QVERIFY(shown().endsWith(u("det A = 0 + 3 + 8 − 0 − (−30) − (−8) = 49")));
        // The print heading is the determinant's again.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(
            kPackages +
            u("% Определитель матрицы\n% Способ решения: Правило треугольников (Саррюса)\n")));
        key(Qt::Key_Escape);

        // A system again: its methods, and its determinants by the first
        // method, there being no rule of triangles at order 2.
        QVERIFY(systemOpened(kUnique, Right::Column));
        QCOMPARE(itemsOf(chooser()), (QStringList{kCramer, kMatrix, kComplements, kGauss}));
        QCOMPARE(determinants()->currentText(), u("Разложение по первому столбцу"));
        QVERIFY(!part<QPushButton>("transformRows")->isVisible());
        QVERIFY(shown().startsWith(u("Система уравнений:\n")));
        QCOMPARE(shownLines().last(), u("Ответ: x1 = 2, x2 = 1"));
        VERIFY_NO_STRAY_BOX();
    }
};

int main(int argc, char **argv)
{
    // A screen with room beside "Преобразования строк" (1180 pixels wide);
    // the headless default is 800 x 600.
    QTemporaryDir dir;
    if (qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")) ==
            QLatin1String("offscreen") &&
        dir.isValid()) {
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        if (config.open(QIODevice::WriteOnly))
            config.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920,
                             "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,
                             "dpr": 1}]})");
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    return runUiTest<TestSolutionSystems>(argc, argv);
}
#include "tst_solution_systems.moc"
