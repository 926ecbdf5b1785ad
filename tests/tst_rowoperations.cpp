// SPDX-License-Identifier: GPL-3.0-or-later
// "Преобразования строк" as a pupil uses it: opened from the menu, from an
// input grid and from "Решение" of a determinant; the matrix typed cell by
// cell with fractions and decimals, refusals said beside the cell; the three
// operations chosen and done by the keyboard alone, refused with the reason
// said and announced; the trail, undo and redo; the form and the
// determinant; a row computed by hand; the help for the next step; the trail
// copied and saved as a PDF.
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "calctest.h"
#include "core/fraction.h"
#include "practice/rowoperationswindow.h"
#include "latexbuild.h"
#include "uitest.h"
#include "widgets/a11yevents.h"
#include "widgets/keyhint.h"
#include "widgets/solutionwindow.h"
#include "widgets/stringgrid.h"

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

RowOperationsWindow *window() { return windowSet->rowOperationsWindow(); }
const rowops::Session &session() { return window()->session(); }
template <class T>
T *part(const char *name)
{
    return child<T>(window(), QString::fromLatin1(name));
}
StringGrid *matrix() { return part<StringGrid>("matrixGrid"); }
QListWidget *trail() { return part<QListWidget>("trailList"); }
QString formText() { return part<QLabel>("formLabel")->text(); }
QString determinantText() { return part<QLabel>("determinantLabel")->text(); }
QString refusalText() { return part<QLabel>("refusalLabel")->text(); }
QString lastSaid()
{
    const Announcer *a = Announcer::of(window());
    return a ? a->lastSaid() : QString();
}
int timesSaid()
{
    const Announcer *a = Announcer::of(window());
    return a ? a->count() : 0;
}

QWidget *focus() { return QApplication::focusWidget(); }
void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focus(), k, mods); }

// Tab (Ctrl+Tab out of a grid, whose Tab walks its cells) until `target` has
// the focus; false when it is not reached in `tries` presses.
bool tabTo(QWidget *target, int tries = 40)
{
    for (int i = 0; i < tries && focus() != target; ++i) {
        key(Qt::Key_Tab,
            qobject_cast<StringGrid *>(focus()) ? Qt::ControlModifier : Qt::KeyboardModifiers{});
    }
    return focus() == target;
}

// Types over the text of the focused spin box or field.
void typeOver(const QString &text)
{
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus(), text);
}

// Opens the window from its menu item, with the mouse, the matrix empty.
bool openedFromMenu()
{
    if (!chooseFromMenu(mainWindow()->findChild<QAction *>(QStringLiteral("N27"))))
        return false;
    return window()->isVisible() && QTest::qWaitForWindowActive(window());
}

// Opens the window with rows of blank-separated texts typed in.
void openWith(const QStringList &rows)
{
    TextMatrix texts(int(rows.size()), int(rows[0].split(' ').size()));
    for (int i = 0; i < texts.rows; ++i) {
        const QStringList cells = rows[i].split(' ');
        for (int j = 0; j < texts.cols; ++j)
            texts[{i, j}] = cells[j];
    }
    // Opened from the menu first, as the offscreen platform activates a tool
    // window shown from its parent's menu.
    QVERIFY(openedFromMenu());
    window()->openWith(texts);
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// Chooses the operation and its rows and factor with the mouse and the
// keyboard, then presses "Выполнить".
void choose(const char *kind, int row, int other, const QString &factor)
{
    QTest::mouseClick(part<QRadioButton>(kind), Qt::LeftButton);
    part<QSpinBox>("rowChosen")->setValue(row);
    if (part<QSpinBox>("otherRowChosen")->isEnabled())
        part<QSpinBox>("otherRowChosen")->setValue(other);
    if (part<QLineEdit>("factorEdit")->isEnabled())
        part<QLineEdit>("factorEdit")->setText(factor);
}
void execute() { QTest::mouseClick(part<QPushButton>("executeStep"), Qt::LeftButton); }

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QLabel *verdict() { return child<QLabel>(window(), u("Вывод")); }
QStringList verdictLines()
{
    const QString text = verdict()->text();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
StringGrid *inverseGrid() { return child<StringGrid>(window(), u("Обратная матрица")); }
QPushButton *finishButton() { return part<QPushButton>("finishReduction"); }
QPushButton *otherMethodsButton() { return part<QPushButton>("otherMethods"); }

// Opens the window on A, chooses what stands right of it with the mouse
// and, for the free terms, types them cell by cell (the last text of each
// row).
void openSystem(const QStringList &rows, const char *right)
{
    const bool freeTerms = qstrcmp(right, "rightColumn") == 0;
    QStringList a, b;
    for (const QString &row : rows) {
        QStringList cells = row.split(' ');
        if (freeTerms)
            b << cells.takeLast();
        a << cells.join(' ');
    }
    openWith(a);
    QTest::mouseClick(part<QRadioButton>(right), Qt::LeftButton);
    const int n = int(a[0].split(' ').size());
    for (int i = 0; i < b.size(); ++i) {
        QVERIFY(calctest::typeCell(matrix(), {i, n}, b[i]));
        key(Qt::Key_Return);
        settle();
    }
}

// A step as "add 2 1 -2" (R₂ + (−2)·R₁), "scale 2 -1/3", "swap 1 2", done
// with the mouse; "finish" presses "Довести до конца".
void doStep(const QString &step)
{
    const QStringList f = step.split(' ');
    if (f[0] == QLatin1String("finish")) {
        QTest::mouseClick(finishButton(), Qt::LeftButton);
        return;
    }
    const char *kind = f[0] == QLatin1String("add")     ? "addRow"
                       : f[0] == QLatin1String("scale") ? "scaleRow"
                                                        : "swapRows";
    const int row = f[1].toInt();
    const int other = f[0] == QLatin1String("scale") ? row : f[2].toInt();
    const QString factor = f[0] == QLatin1String("add")     ? f[3]
                           : f[0] == QLatin1String("scale") ? f[2]
                                                            : QStringLiteral("1");
    choose(kind, row, other, factor);
    execute();
}

// A matrix from rows of blank-separated texts.
rowops::Matrix matrixOf(const QStringList &rows)
{
    rowops::Matrix m(int(rows.size()), int(rows[0].split(' ').size()));
    for (int i = 0; i < m.rows(); ++i) {
        const QStringList cells = rows[i].split(' ');
        for (int j = 0; j < m.cols(); ++j)
            m(i, j) = *num::parseFraction(cells[j]).value;
    }
    return m;
}

// det = 2·(−1·2 − 2·1) − 1·(−3·2 − 2·(−2)) + (−1)·(−3·1 − (−1)·(−2)) = −8 + 2 + 5 = −1.
const QStringList kGauss{"2 1 -1", "-3 -1 2", "-2 1 2"};

}  // namespace

class TestRowOperations : public QObject {
    Q_OBJECT
private slots:
    void init() { openWindowSet(); }
    void cleanup() { closeWindowSet(); }

    // The last item of "Работа с матрицами" opens the window beside the
    // main window, which stays usable: the window is not modal.
    void openedFromTheMenu()
    {
        QAction *item = mainWindow()->findChild<QAction *>(QStringLiteral("N27"));
        QVERIFY(item);
        QCOMPARE(QString(item->text()).remove('&'), u("Преобразования строк…"));
        QMenu *menu = nullptr;
        for (QObject *o : item->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o))
                menu = m;
        QVERIFY(menu);
        QCOMPARE(menu->actions().last(), item);
        QCOMPARE(menu->menuAction()->text().remove('&'), u("Работа с матрицами"));
        QVERIFY(openedFromMenu());
        QCOMPARE(window()->windowTitle(), u("Преобразования строк"));
        QCOMPARE(window()->parentWidget(), static_cast<QWidget *>(mainWindow()));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window()->editing());
        QCOMPARE(focus(), static_cast<QWidget *>(matrix()));
        VERIFY_NO_STRAY_BOX();
    }

    // Every control the pupil meets is named as it is spoken.
    void namedControls_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        const char *rows[][2] = {
            {"rowCount", "Число строк"},
            {"colCount", "Число столбцов"},
            {"matrixGrid", "Матрица"},
            {"asFractions", "обыкновенные дроби"},
            {"asDecimals", "десятичные дроби"},
            {"swapRows", "Поменять местами строки"},
            {"scaleRow", "Умножить строку на число"},
            {"addRow", "Прибавить к строке другую, умноженную на число"},
            {"rowChosen", "Строка"},
            {"otherRowChosen", "Другая строка"},
            {"factorEdit", "Число"},
            {"executeStep", "Выполнить"},
            {"trailList", "Ход решения"},
            {"undoStep", "Отменить шаг"},
            {"redoStep", "Вернуть"},
            {"restart", "Начать заново"},
            {"formLabel", "Вид матрицы"},
            {"determinantLabel", "Определитель"},
            {"ownRow", "Посчитать самому…"},
            {"newRowGrid", "Новая строка"},
            {"checkOwnRow", "Проверить"},
            {"makeZero", "Обнулить элемент"},
            {"makeOne", "Сделать элемент равным 1"},
            {"copyLatex", "Копировать как LaTeX"},
            {"copyText", "Копировать текстом"},
            {"printButton", "Печать…"},
            {"pdfButton", "Сохранить в PDF…"},
            {"rightPartBox", "Справа от матрицы"},
            {"rightNone", "только матрица"},
            {"rightColumn", "столбец свободных членов (A | b)"},
            {"rightIdentity", "единичная матрица (A | E)"},
            {"finishReduction", "Довести до конца"},
            {"otherMethods", "Другие способы решения…"},
            {"Вывод", "Вывод"},
            {"Обратная матрица", "Обратная матрица"},
        };
        for (const auto &[object, name] : rows)
            QTest::newRow(object) << u(object) << u(name);
    }
    void namedControls()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        QWidget *w = child<QWidget>(window(), object);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name).remove('&'), name);
        // The group of the two number styles says what they switch.
        if (object.startsWith(QLatin1String("as")))
            QCOMPARE(static_cast<QWidget *>(w->parentWidget())->property("title").toString(),
                     u("Числа:"));
        // And the group of what stands right of the matrix.
        if (object.startsWith(QLatin1String("right")) && object != QLatin1String("rightPartBox"))
            QCOMPARE(static_cast<QWidget *>(w->parentWidget())->property("title").toString(),
                     u("Справа от матрицы"));
    }

    // A cell takes whole numbers, decimals with a comma or a full stop,
    // fractions and periodic decimals, and shows the value reduced; a text
    // that is no number is refused beside the cell, and nothing is stored.
    void cellTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");    // the cell after Enter ("" when refused)
        QTest::addColumn<QString>("refusal");  // the note beside it
        QTest::newRow("2/4") << "2/4"
                             << "1/2"
                             << "";
        QTest::newRow("-6/8") << "-6/8" << u("−3/4") << "";
        QTest::newRow("2/-4") << "2/-4" << u("−1/2") << "";
        QTest::newRow("0,25") << "0,25"
                              << "1/4"
                              << "";
        QTest::newRow("0.25") << "0.25"
                              << "1/4"
                              << "";
        QTest::newRow("0,(3)") << "0,(3)"
                               << "1/3"
                               << "";
        // 1,2(45) = 1,2 + 0,0(45) = 6/5 + 1/22 = 137/110.
        QTest::newRow("1,2(45)") << "1,2(45)"
                                 << "137/110"
                                 << "";
        QTest::newRow("1/0") << "1/0"
                             << "" << u("Знаменатель не может быть равен 0");
        QTest::newRow("1/2/3") << "1/2/3"
                               << "" << u("В записи дроби может быть только одна черта «/»");
        QTest::newRow("0,(3") << "0,(3"
                              << "" << u("Период не закрыт скобкой: 0,(3)");
    }
    void cellTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        QVERIFY(openedFromMenu());
        QVERIFY(calctest::typeCell(matrix(), {0, 1}, typed));
        key(Qt::Key_Return);
        settle();  // the editor commits its text from the event loop
        QCOMPARE(matrix()->text({0, 1}), shown);
        KeyHint *note = KeyHint::of(window());
        if (refusal.isEmpty()) {
            QVERIFY(!note || !note->isVisible());
        } else {
            QVERIFY(note && note->isVisible());
            QCOMPARE(note->text(), refusal);
        }
        VERIFY_NO_STRAY_BOX();
    }

    // "Числа": every value as a reduced fraction or as a decimal with its
    // period, in the cells and in the trail.
    void numberStyle()
    {
        openWith({"1/3 1/4", "2 -5/6"});
        QTest::mouseClick(part<QRadioButton>("asDecimals"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{u("0,(3) 0,25"), u("2 −0,8(3)")}));
        choose("scaleRow", 1, 1, QStringLiteral("3"));
        execute();
        QCOMPARE(body(matrix()), (QStringList{u("1 0,75"), u("2 −0,8(3)")}));
        QTest::mouseClick(part<QRadioButton>("asFractions"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{u("1 3/4"), u("2 −5/6")}));
        QVERIFY(trail()->item(1)->text().startsWith(
            u("1. Умножили строку 1 на 3: определитель умножился на 3")));
        VERIFY_NO_STRAY_BOX();
    }

    // The whole window by the keyboard: the matrix typed cell by cell, each
    // control reached by Tab, three steps of the addition to a triangular
    // matrix (Enter in the factor field does the step), then Ctrl+Z and
    // Ctrl+Y; every label worked by hand.
    void keyboardAlone()
    {
        QVERIFY(openedFromMenu());
        QCOMPARE(focus(), static_cast<QWidget *>(matrix()));
        // Three rows, three columns (as the window opens), typed by Tab.
        typeKeys(QStringLiteral("2\t1\t-1\t-3\t-1\t2\t-2\t1\t2"));
        key(Qt::Key_Return);
        settle();
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), u("−3 −1 2"), u("−2 1 2")}));
        QCOMPARE(formText(), u("не ступенчатый: в строке 2 первый ненулевой элемент стоит не "
                               "правее, чем в строке 1"));

        const auto step = [](int row, int other, const QString &factor) {
            QVERIFY(tabTo(part<QSpinBox>("rowChosen")));
            typeOver(QString::number(row));
            key(Qt::Key_Tab);
            QCOMPARE(focus(), static_cast<QWidget *>(part<QSpinBox>("otherRowChosen")));
            typeOver(QString::number(other));
            key(Qt::Key_Tab);
            QCOMPARE(focus(), static_cast<QWidget *>(part<QLineEdit>("factorEdit")));
            typeOver(factor);
            key(Qt::Key_Return);
        };
        // Tab reaches the operations' group; the arrows choose in it.
        QVERIFY(tabTo(part<QRadioButton>("swapRows")));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QVERIFY(part<QRadioButton>("addRow")->isChecked());
        step(2, 1, QStringLiteral("3/2"));
        QVERIFY(!window()->editing());
        QVERIFY(matrix()->isReadOnly());
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), "0 1/2 1/2", u("−2 1 2")}));
        QCOMPARE(trail()->count(), 2);
        QVERIFY2(trail()->item(1)->text().startsWith(u("1. К строке 2 прибавили строку 1, "
                                                       "умноженную на 3/2: определитель не "
                                                       "изменился")),
                 qPrintable(trail()->item(1)->text()));
        QVERIFY(lastSaid().contains(u("Шаг 1. К строке 2 прибавили строку 1")));
        step(3, 1, QStringLiteral("1"));
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), "0 1/2 1/2", "0 2 1"}));
        step(3, 2, QStringLiteral("-4"));
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), "0 1/2 1/2", u("0 0 −1")}));
        QCOMPARE(trail()->count(), 4);
        QCOMPARE(formText(), u("ступенчатый, треугольный, но не приведённый: опорный элемент "
                               "строки 1 равен 2, а не 1"));
        QCOMPARE(determinantText(), u("det (текущей) = det A; det A = 2·(1/2)·(−1) = −1"));
        // The step, the new form and the determinant are said once, together.
        QVERIFY(lastSaid().contains(u("Вид матрицы: ступенчатый, треугольный")));
        // The determinant in words.
        QVERIFY2(
            lastSaid().contains(u("Определитель: определитель текущей равно определитель а; "
                                  "определитель а равно 2 умножить на 1 делить на 2 умножить на "
                                  "минус 1 равно минус 1")),
            qPrintable(lastSaid()));

        // A swap: the sign changes, and the factor says so.
        QVERIFY(tabTo(part<QRadioButton>("addRow")) || tabTo(part<QRadioButton>("swapRows")));
        while (focus() != part<QRadioButton>("swapRows") && qobject_cast<QRadioButton *>(focus()))
            key(Qt::Key_Up);
        QVERIFY(part<QRadioButton>("swapRows")->isChecked());
        QVERIFY(tabTo(part<QSpinBox>("rowChosen")));
        typeOver(QStringLiteral("1"));
        key(Qt::Key_Tab);
        typeOver(QStringLiteral("3"));
        QVERIFY(tabTo(part<QPushButton>("executeStep")));
        key(Qt::Key_Space);
        QCOMPARE(body(matrix()), (QStringList{u("0 0 −1"), "0 1/2 1/2", u("2 1 −1")}));
        QVERIFY(trail()->item(4)->text().startsWith(
            u("4. Поменяли местами строки 1 и 3: знак определителя сменился")));
        QCOMPARE(determinantText(), u("det (текущей) = −det A"));

        // Ctrl+Z twice from anywhere in the window, Ctrl+Y once.
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(trail()->count(), 4);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(trail()->count(), 3);
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), "0 1/2 1/2", "0 2 1"}));
        QVERIFY2(lastSaid().startsWith(u("Шаг 3 отменён")), qPrintable(lastSaid()));
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(trail()->count(), 4);
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), "0 1/2 1/2", u("0 0 −1")}));
        QVERIFY(part<QPushButton>("redoStep")->isEnabled());
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(trail()->count(), 5);
        QVERIFY(!part<QPushButton>("redoStep")->isEnabled());

        // The rest of the controls are on the Tab chain too.
        for (const char *name : {"undoStep", "redoStep", "restart", "copyLatex", "copyText",
                                 "printButton", "pdfButton", "rowCount"}) {
            QWidget *w = part<QWidget>(name);
            if (w->isEnabled())
                QVERIFY2(tabTo(w), name);
        }
        // "Начать заново": the starting matrix can be edited again.
        QVERIFY(tabTo(part<QPushButton>("restart")));
        key(Qt::Key_Space);
        QVERIFY(window()->editing());
        QVERIFY(!matrix()->isReadOnly());
        QCOMPARE(body(matrix()), (QStringList{u("2 1 −1"), u("−3 −1 2"), u("−2 1 2")}));
        QCOMPARE(trail()->count(), 0);
        VERIFY_NO_STRAY_BOX();
    }

    // A step that is refused says why beside the controls and aloud, and
    // changes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("other");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("why");
        QTest::newRow("times 0") << "scaleRow" << 1 << 1 << "0"
                                 << u("На 0 умножать строку нельзя: ");
        QTest::newRow("times 0,0")
            << "scaleRow" << 2 << 1 << "0,0" << u("На 0 умножать строку нельзя: ");
        QTest::newRow("added to itself")
            << "addRow" << 2 << 2 << "1" << u("Строку нельзя прибавить к ней самой");
        QTest::newRow("swapped with itself")
            << "swapRows" << 1 << 1 << "" << u("Строку нельзя поменять местами с ней самой");
        QTest::newRow("no number")
            << "addRow" << 2 << 1 << "x" << u("Число: Это не число: можно вводить");
        QTest::newRow("denominator 0")
            << "scaleRow" << 1 << 1 << "3/0" << u("Число: Знаменатель не может быть равен 0");
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(int, row);
        QFETCH(int, other);
        QFETCH(QString, factor);
        QFETCH(QString, why);
        openWith({"1 2", "3 4"});
        // One step done before, so that nothing of it may change either.
        choose("addRow", 2, 1, QStringLiteral("-3"));
        execute();
        const QStringList before = body(matrix());
        QCOMPARE(before, (QStringList{"1 2", u("0 −2")}));
        choose(kind.toLatin1().constData(), row, other, factor);
        execute();
        QVERIFY2(refusalText().startsWith(why), qPrintable(refusalText()));
        QVERIFY(part<QLabel>("refusalLabel")->isVisible());
        QCOMPARE(lastSaid(), refusalText());
        QCOMPARE(body(matrix()), before);
        QCOMPARE(trail()->count(), 2);
        QCOMPARE(window()->session().steps().size(), std::size_t(1));
        VERIFY_NO_STRAY_BOX();
    }

    // "Посчитать самому…": each wrong column named with the right arithmetic
    // and marked; a right row (equal values count) goes into the matrix and
    // its trail line says it was computed by the pupil.
    void ownRow()
    {
        openWith({"1 -1 0", "2 0 -1", "0 1 3"});
        choose("addRow", 2, 1, QStringLiteral("-2"));
        QTest::mouseClick(part<QPushButton>("ownRow"), Qt::LeftButton);
        StringGrid *row = part<StringGrid>("newRowGrid");
        QVERIFY(row->isVisible());
        QCOMPARE(focus(), static_cast<QWidget *>(row));
        // R₂ − 2·R₁ = (2 − 2, 0 + 2, −1 − 0) = (0, 2, −1); typed 0, −2, −1.
        typeKeys(QStringLiteral("0\t-2\t-1"));
        key(Qt::Key_Return);
        settle();
        QTest::mouseClick(part<QPushButton>("checkOwnRow"), Qt::LeftButton);
        const QString result = part<QLabel>("ownRowResult")->text();
        QCOMPARE(result, u("Столбец 2 неверно: 0 + (−2)·(−1) = 2, а у вас −2"));
        QCOMPARE(lastSaid(), result);
        QVERIFY(window()->editing());  // nothing done
        QCOMPARE(body(matrix()).at(1), u("2 0 −1"));

        row->setText({0, 0}, QStringLiteral("0/5"));
        row->setText({0, 1}, QStringLiteral("4/2"));
        QTest::mouseClick(part<QPushButton>("checkOwnRow"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{u("1 −1 0"), u("0 2 −1"), "0 1 3"}));
        QVERIFY2(trail()->item(1)->text().startsWith(
                     u("1. К строке 2 прибавили строку 1, умноженную на −2: определитель не "
                       "изменился (посчитано самостоятельно)")),
                 qPrintable(trail()->item(1)->text()));
        QVERIFY(lastSaid().startsWith(u("Верно. Шаг 1.")));
        VERIFY_NO_STRAY_BOX();
    }

    // "Обнулить элемент" and "Сделать элемент равным 1" fill in the step for
    // the current cell and say where its factor comes from; the matrix
    // changes only with "Выполнить".
    void helpForTheNextStep()
    {
        openWith({"2 1", "-3 5"});
        clickCell(matrix(), {1, 0});
        QTest::mouseClick(part<QPushButton>("makeZero"), Qt::LeftButton);
        QVERIFY(part<QRadioButton>("addRow")->isChecked());
        QCOMPARE(part<QSpinBox>("rowChosen")->value(), 2);
        QCOMPARE(part<QSpinBox>("otherRowChosen")->value(), 1);
        QCOMPARE(part<QLineEdit>("factorEdit")->text(), u("3/2"));
        QVERIFY2(part<QLabel>("hintLabel")->text().endsWith(u("k = −(−3)/2 = 3/2")),
                 qPrintable(part<QLabel>("hintLabel")->text()));
        QCOMPARE(body(matrix()), (QStringList{"2 1", u("−3 5")}));
        execute();
        QCOMPARE(body(matrix()), (QStringList{"2 1", "0 13/2"}));

        clickCell(matrix(), {1, 1});
        QTest::mouseClick(part<QPushButton>("makeOne"), Qt::LeftButton);
        QVERIFY(part<QRadioButton>("scaleRow")->isChecked());
        QCOMPARE(part<QSpinBox>("rowChosen")->value(), 2);
        QCOMPARE(part<QLineEdit>("factorEdit")->text(), u("2/13"));
        execute();
        QCOMPARE(body(matrix()), (QStringList{"2 1", "0 1"}));
        QCOMPARE(determinantText(), u("det (текущей) = 2/13 · det A; det A = (2·1) : (2/13) = 13"));
        VERIFY_NO_STRAY_BOX();
    }

    // The trail kept: as text, as LaTeX (each step's sentence, then its
    // notation before the matrix it gives) that compiles, and as a PDF
    // through the save dialog.
    void keepingTheTrail()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed: make deps installs it");
        openWith({"0 2", "5 1"});
        choose("swapRows", 1, 2, QString());
        execute();
        QTest::mouseClick(part<QPushButton>("copyText"), Qt::LeftButton);
        const QString text = QGuiApplication::clipboard()->text();
        for (const QString &line :
             {u("Исходная матрица:"),
              u("1. Поменяли местами строки 1 и 2: знак определителя сменился"),
              u("det (текущей) = −det A; det A = −(5·2) = −10")})
            QVERIFY2(text.contains(line), qPrintable(text));
        QTest::mouseClick(part<QPushButton>("copyLatex"), Qt::LeftButton);
        const QString tex = QGuiApplication::clipboard()->text();
        QVERIFY2(
            tex.contains(u("\\begin{align*}\nA &= \\begin{pmatrix} 0 & 2 \\\\ 5 & 1 "
                           "\\end{pmatrix}\n\\end{align*}\n1. Поменяли местами строки 1 и 2: "
                           "знак определителя сменился\n\\begin{align*}\n&R_{1} \\leftrightarrow "
                           "R_{2}: \\begin{pmatrix} 5 & 1 \\\\ 0 & 2 \\end{pmatrix}\n")),
            qPrintable(tex));
        // Pasted into the preamble its first line names, it compiles.
        const latexbuild::Result r = latexbuild::compile(latexbuild::pasted(tex));
        QVERIFY2(r.compiled, qPrintable(r.log.right(2000)));
        for (const QString &line :
             {u("Исходная матрица:"),
              u("1. Поменяли местами строки 1 и 2: знак определителя сменился")})
            QVERIFY2(r.text.contains(line), qPrintable(r.text));

        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelgarin-rows-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rows.pdf"));
        bool answered = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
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
        QTest::mouseClick(part<QPushButton>("pdfButton"), Qt::LeftButton);
        QTRY_VERIFY(answered);
        QTRY_VERIFY(QFile::exists(path));
        const QString pdf = pdfText(path);
        for (const QString &line :
             {u("Преобразования строк"),
              u("1. Поменяли местами строки 1 и 2: знак определителя сменился")})
            QVERIFY2(pdf.contains(line), qPrintable(line + u(" not in:\n") + pdf));
        VERIFY_NO_STRAY_BOX();
    }

    // "Печать…" opens Qt's print dialog; cancelled, the window stays.
    void printDialog()
    {
        openWith({"1 2", "3 4"});
        choose("swapRows", 1, 2, QString());
        execute();
        QString title;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            title = QApplication::activeModalWidget()->windowTitle();
            qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject();
        });
        QTest::mouseClick(part<QPushButton>("printButton"), Qt::LeftButton);
        QTRY_COMPARE(title, u("Печать"));
        QVERIFY(window()->isVisible());
        VERIFY_NO_STRAY_BOX();
    }

    // "Преобразовать строки…" in an input grid's menu opens the window with
    // that grid's matrix; so does the button in "Решение" of a determinant.
    void openedWithAMatrix()
    {
        using namespace calctest;
        enterScreen("N11");
        QVERIFY(type("Edit17", QStringLiteral("2")));
        click("BitBtn63");
        StringGrid *a = mainWindow()->grid("StringGrid12");
        fill(a, {"1 2", "3 4"});
        clickCell(a, {0, 0});
        key(Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(u("Преобразовать строки…")));
        QVERIFY(window()->isVisible());
        QCOMPARE(body(matrix()), (QStringList{"1 2", "3 4"}));
        QCOMPARE(part<QSpinBox>("rowCount")->value(), 2);
        window()->close();

        click("BitBtn64");
        QLineEdit *out = mainWindow()->edit("Edit18");
        QTest::mouseClick(out, Qt::LeftButton);
        key(Qt::Key_Menu);
        QVERIFY(chooseFromOpenMenu(u("Как получено?")));
        SolutionWindow *solution = windowSet->solutionWindow();
        QTRY_VERIFY(solution->isVisible());
        auto *rows = child<QPushButton>(solution, QStringLiteral("transformRows"));
        QVERIFY(rows->isVisible());
        fill(a, {"5 6", "7 8"});  // what the pupil types later does not count
        QTest::mouseClick(rows, Qt::LeftButton);
        QVERIFY(window()->isVisible());
        QCOMPARE(body(matrix()), (QStringList{"1 2", "3 4"}));
        VERIFY_NO_STRAY_BOX();
    }

    // A pasted block follows the cells' rules, and one larger than the grid
    // says what did not fit.
    void pastedBlock()
    {
        QVERIFY(openedFromMenu());
        clickCell(matrix(), {1, 1});
        QGuiApplication::clipboard()->setText(QStringLiteral("2/4\t1/0\t7\n0,5\t1\t2\n3\t4\t5"));
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(body(matrix()), (QStringList{"_ _ _", "_ 1/2 _", "_ 1/2 1"}));
        KeyHint *note = KeyHint::of(window());
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(u("В таблицу не поместилось: 1 строка и 1 столбец")),
                 qPrintable(note->text()));
        QVERIFY2(
            refusalText().contains(u("Строка 2, столбец 3: Знаменатель не может быть равен 0")),
            qPrintable(refusalText()));
        QCOMPARE(lastSaid(), refusalText());
        VERIFY_NO_STRAY_BOX();
    }

    // A system stepped by hand to its verdict, worked by hand: "Вывод" after
    // the first step (or as typed, when no step is needed) and at the end,
    // each change of it announced with the step, an unchanged one not again.
    void verdictByHand_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("afterFirst");
        QTest::addColumn<QStringList>("atEnd");
        const QString unique = u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: система "
                                 "имеет единственное решение");
        // x₁ + x₂ = 3, 2x₁ − x₂ = 0: R₂ − 2R₁ gives −3x₂ = −6, x₂ = 2, x₁ = 1.
        QTest::newRow("unique")
            << QStringList{"1 1 3", "2 -1 0"} << QByteArray("rightColumn")
            << QStringList{"add 2 1 -2", "scale 2 -1/3", "add 1 2 -1"}
            << QStringList{unique, u("Чтобы выписать решение, приведите левую часть к "
                                     "приведённому ступенчатому виду (обратный ход)")}
            << QStringList{unique, u("x₁ = 1, x₂ = 2"),
                           u("Проверка: подставим x₁ = 1, x₂ = 2 в каждое уравнение системы:"),
                           u("Уравнение 1: 1·1 + 1·2 = 3, верно"),
                           u("Уравнение 2: 2·1 + (−1)·2 = 0, верно")};
        // x₁ + x₂ = 1, 2x₁ + 2x₂ = 3: R₂ − 2R₁ reads 0 = 1.
        const QStringList none{u("ранг A = 1, ранг (A | b) = 2: система несовместна"),
                               u("Строка 2 — это уравнение 0 = 1: при любых значениях "
                                 "неизвестных слева 0, и решений нет")};
        QTest::newRow("inconsistent") << QStringList{"1 1 1", "2 2 3"} << QByteArray("rightColumn")
                                      << QStringList{"add 2 1 -2"} << none << none;
        // x₁ + 2x₂ = 3 twice over: x₂ = t is free, x₁ = 3 − 2t.
        const QStringList many{
            u("ранг A = 1, ранг (A | b) = 1, число неизвестных 2: система имеет бесконечно "
              "много решений"),
            u("x₁ = 3 − 2t, x₂ = t, где t — любое число"),
            u("Проверка: подставим x₁ = 3, x₂ = 0 (при t = 0) в каждое уравнение системы:"),
            u("Уравнение 1: 1·3 + 2·0 = 3, верно"), u("Уравнение 2: 2·3 + 4·0 = 6, верно")};
        QTest::newRow("a parameter") << QStringList{"1 2 3", "2 4 6"} << QByteArray("rightColumn")
                                     << QStringList{"add 2 1 -2"} << many << many;
        // x₁ + x₂ − x₃ = 2, reduced as typed: two parameters, both 0 in the check.
        const QStringList two{
            u("ранг A = 1, ранг (A | b) = 1, число неизвестных 3: система имеет бесконечно "
              "много решений"),
            u("x₁ = 2 − t₁ + t₂, x₂ = t₁, x₃ = t₂, где t₁, t₂ — любые числа"),
            u("Проверка: подставим x₁ = 2, x₂ = 0, x₃ = 0 (при t₁ = t₂ = 0) в каждое уравнение "
              "системы:"),
            u("Уравнение 1: 1·2 + 1·0 + (−1)·0 = 2, верно")};
        QTest::newRow("one equation, three unknowns")
            << QStringList{"1 1 -1 2"} << QByteArray("rightColumn") << QStringList{} << two << two;
        const QStringList rank{u("Ранг матрицы равен 1: в ступенчатом виде 1 ненулевая строка")};
        QTest::newRow("the matrix alone") << QStringList{"1 2", "2 4"} << QByteArray("rightNone")
                                          << QStringList{"add 2 1 -2"} << rank << rank;
    }
    void verdictByHand()
    {
        QFETCH(QStringList, system);
        QFETCH(QByteArray, right);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, afterFirst);
        QFETCH(QStringList, atEnd);
        openSystem(system, right.constData());
        QCOMPARE(body(matrix()).join('\n'), system.join('\n').replace('-', u("−")));
        for (qsizetype k = 0; k < steps.size(); ++k) {
            const QString before = verdict()->text();
            const int said = timesSaid();
            doStep(steps[k]);
            QCOMPARE(int(session().steps().size()), int(k + 1));
            QCOMPARE(timesSaid(), said + 1);
            const bool changed = verdict()->text() != before;
            QCOMPARE(lastSaid().count(u("Вывод: ")), changed ? 1 : 0);
            if (k == 0)
                QCOMPARE(verdictLines(), afterFirst);
        }
        if (steps.isEmpty())
            QCOMPARE(verdictLines(), afterFirst);
        QCOMPARE(verdictLines(), atEnd);
        // A reader gets the words: no subscript digit is left to drop.
        const QString spoken = verdict()->accessibleDescription();
        QVERIFY(!spoken.isEmpty());
        for (char16_t digit = 0x2080; digit <= 0x2089; ++digit)
            QVERIFY2(!spoken.contains(QChar(digit)), qPrintable(spoken));
        QCOMPARE(verdict()->accessibleName(), u("Вывод"));
        VERIFY_NO_STRAY_BOX();
    }

    // "Довести до конца" from the start and from half-way: the program's
    // steps (R₂ − 2R₁, R₁ − R₂, (1/2)·R₁, worked by hand) marked in the
    // trail, one announcement for them all; "Отменить шаг" takes them back
    // one by one and "Вернуть" restores them with their mark.
    void finishing_data()
    {
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<QStringList>("undone");  // the matrix after each undo, rows split by ';'
        QTest::newRow("from the start")
            << QStringList{} << QStringList{"2 0 4;0 1 1", "2 1 5;0 1 1", "2 1 5;4 3 11"};
        QTest::newRow("half-way") << QStringList{"add 2 1 -2"}
                                  << QStringList{"2 0 4;0 1 1", "2 1 5;0 1 1"};
    }
    void finishing()
    {
        QFETCH(QStringList, pupils);
        QFETCH(QStringList, undone);
        openSystem({"2 1 5", "4 3 11"}, "rightColumn");
        for (const QString &step : pupils)
            doStep(step);
        QVERIFY(finishButton()->isEnabled());
        const int said = timesSaid();
        QTest::mouseClick(finishButton(), Qt::LeftButton);
        QCOMPARE(timesSaid(), said + 1);
        QVERIFY(lastSaid().contains(u("Вывод: ")));
        QCOMPARE(body(matrix()), (QStringList{"1 0 2", "0 1 1"}));
        const int program = int(undone.size());
        QCOMPARE(trail()->count(), 1 + int(pupils.size()) + program);
        const auto marked = [](int line) {
            return trail()->item(line)->text().contains(u("(шаг программы)"));
        };
        for (int line = 1; line < trail()->count(); ++line)
            QVERIFY2(marked(line) == (line > pupils.size()), qPrintable(QString::number(line)));
        QCOMPARE(verdictLines(),
                 (QStringList{u("ранг A = 2, ранг (A | b) = 2, число неизвестных 2: система имеет "
                                "единственное решение"),
                              u("x₁ = 2, x₂ = 1"),
                              u("Проверка: подставим x₁ = 2, x₂ = 1 в каждое уравнение системы:"),
                              u("Уравнение 1: 2·2 + 1·1 = 5, верно"),
                              u("Уравнение 2: 4·2 + 3·1 = 11, верно")}));
        QVERIFY(!finishButton()->isEnabled());  // nothing is left to do
        // The mark is the step's own: the trail copied as text has it too.
        QCOMPARE(int(window()->trailText().count(u("(шаг программы)"))), program);
        for (int k = 0; k < program; ++k) {
            QTest::mouseClick(part<QPushButton>("undoStep"), Qt::LeftButton);
            QCOMPARE(body(matrix()), undone[k].split(';'));
            QCOMPARE(trail()->count(), 1 + int(pupils.size()) + program - k - 1);
        }
        QCOMPARE(int(session().steps().size()), int(pupils.size()));
        QVERIFY(finishButton()->isEnabled());
        for (int k = 0; k < program; ++k)
            QTest::mouseClick(part<QPushButton>("redoStep"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{"1 0 2", "0 1 1"}));
        for (int line = 1; line < trail()->count(); ++line)
            QVERIFY2(marked(line) == (line > pupils.size()), qPrintable(QString::number(line)));
        VERIFY_NO_STRAY_BOX();
    }

    // (A | E): the inverse read off into "Обратная матрица" with the check
    // cell by cell, worked by hand (det A = 2·3 − 1·5 = 1, A⁻¹ = (3 −1; −5
    // 2)); a singular A says there is none as soon as a zero row shows.
    void inverse_data()
    {
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("inverse");  // empty when there is none
        const QStringList check{u("A⁻¹ ="),
                                u("Проверка A·A⁻¹ = E (строка A на столбец A⁻¹):"),
                                u("(A·A⁻¹)₁₁ = 2·3 + 1·(−5) = 1"),
                                u("(A·A⁻¹)₁₂ = 2·(−1) + 1·2 = 0"),
                                u("(A·A⁻¹)₂₁ = 5·3 + 3·(−5) = 0"),
                                u("(A·A⁻¹)₂₂ = 5·(−1) + 3·2 = 1"),
                                u("A·A⁻¹ = E: обратная матрица найдена верно")};
        const QStringList inverse{u("3 −1"), u("−5 2")};
        QTest::newRow("by hand") << QStringList{"2 1", "5 3"}
                                 << QStringList{"add 2 1 -5/2", "scale 2 2", "add 1 2 -1",
                                                "scale 1 1/2"}
                                 << check << inverse;
        QTest::newRow("by the program")
            << QStringList{"2 1", "5 3"} << QStringList{"finish"} << check << inverse;
        QTest::newRow("singular") << QStringList{"1 2", "2 4"} << QStringList{"add 2 1 -2"}
                                  << QStringList{u(
                                         "det A = 0: матрица вырожденная, обратной матрицы нет")}
                                  << QStringList{};
    }
    void inverse()
    {
        QFETCH(QStringList, a);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, inverse);
        openSystem(a, "rightIdentity");
        // E beside A, put there by the program.
        QCOMPARE(body(matrix()), (QStringList{a[0] + " 1 0", a[1] + " 0 1"}));
        QVERIFY(!inverseGrid()->isVisibleTo(window()));
        for (const QString &step : steps)
            doStep(step);
        QCOMPARE(verdictLines(), lines);
        if (inverse.isEmpty()) {
            QVERIFY(!inverseGrid()->isVisibleTo(window()));
            QVERIFY(!finishButton()->isEnabled());
        } else {
            QVERIFY(inverseGrid()->isVisibleTo(window()));
            QVERIFY(inverseGrid()->isReadOnly());
            QCOMPARE(body(inverseGrid()), inverse);
            QCOMPARE(inverseGrid()->accessibleName(), u("Обратная матрица"));
            // One step back, the left part is no longer E: no inverse shown.
            QTest::mouseClick(part<QPushButton>("undoStep"), Qt::LeftButton);
            QVERIFY(!inverseGrid()->isVisibleTo(window()));
            QVERIFY(!verdict()->text().contains(u("A⁻¹ =")));
        }
        VERIFY_NO_STRAY_BOX();
    }

    // What stands right of the matrix is chosen before the first step: the
    // choice is locked by the step and free again after "Начать заново",
    // which keeps the free terms; the identity cannot be typed over; (A | E)
    // wants a square A; the bar stands before the right part.
    void rightPartChoice()
    {
        openSystem({"1 2 5", "3 4 6"}, "rightColumn");
        auto *box = child<QWidget>(window(), QStringLiteral("rightPartBox"));
        QCOMPARE(box->accessibleName(), u("Справа от матрицы"));
        QVERIFY(box->isEnabled());
        const auto barDrawn = [](int col) {
            const QRect bar = matrix()->dividerBand();
            const int x = matrix()->visualRect(matrix()->model()->index(0, col)).left();
            if (bar.isEmpty() || std::abs(bar.center().x() - x) > 1)
                return false;
            const QImage shot = matrix()->viewport()->grab().toImage();
            return shot.pixelColor(bar.center()) == matrix()->palette().color(QPalette::WindowText);
        };
        QVERIFY(barDrawn(2));
        doStep("add 2 1 -3");
        QVERIFY(!box->isEnabled());
        QVERIFY(barDrawn(2));
        QCOMPARE(body(matrix()), (QStringList{"1 2 5", u("0 −2 −9")}));
        QTest::mouseClick(part<QPushButton>("restart"), Qt::LeftButton);
        QVERIFY(box->isEnabled());
        QCOMPARE(body(matrix()), (QStringList{"1 2 5", "3 4 6"}));
        // Back to the matrix alone: the free terms go, and so does the bar.
        QTest::mouseClick(part<QRadioButton>("rightNone"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{"1 2", "3 4"}));
        QVERIFY(matrix()->dividerBand().isEmpty());
        // The identity beside A is the program's: typing over it changes nothing.
        QTest::mouseClick(part<QRadioButton>("rightIdentity"), Qt::LeftButton);
        QCOMPARE(body(matrix()), (QStringList{"1 2 1 0", "3 4 0 1"}));
        QVERIFY(barDrawn(2));
        QVERIFY(calctest::typeCell(matrix(), {0, 3}, QStringLiteral("7")));
        key(Qt::Key_Return);
        settle();
        QCOMPARE(body(matrix()), (QStringList{"1 2 1 0", "3 4 0 1"}));
        // Not square: said in "Вывод", and a step is refused with it.
        part<QSpinBox>("colCount")->setValue(3);
        QCOMPARE(body(matrix()), (QStringList{"1 2 _", "3 4 _"}));
        const QString notSquare =
            u("Для (A | E) матрица A должна быть квадратной: число строк равно числу столбцов");
        QCOMPARE(verdict()->text(), notSquare);
        QVERIFY(calctest::typeCell(matrix(), {0, 2}, QStringLiteral("1")));
        key(Qt::Key_Return);
        settle();
        QVERIFY(calctest::typeCell(matrix(), {1, 2}, QStringLiteral("1")));
        key(Qt::Key_Return);
        settle();
        doStep("add 2 1 -3");
        QVERIFY(session().steps().empty());
        QCOMPARE(refusalText(), notSquare);
        VERIFY_NO_STRAY_BOX();
    }

    // "Вид матрицы" and "Определитель" judge the left part, A, worked by
    // hand: the free terms are no pivot column, and a step's factor is A's.
    void leftPartJudged_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<QString>("form");  // as typed
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("determinant");  // after the step
        QTest::newRow("the whole matrix")
            << QStringList{"1 0 3", "0 0 1"} << QByteArray("rightNone")
            << u("ступенчатый, но не приведённый: над опорным элементом строки 2 стоит 3")
            << "scale 1 2" << u("Определитель есть только у квадратной матрицы");
        // det A = 1·0 − 0·0 = 0; after 2·R₁ the current one is 2·det A.
        QTest::newRow("left of the free terms")
            << QStringList{"1 0 3", "0 0 1"} << QByteArray("rightColumn")
            << u("приведённый ступенчатый, треугольный") << "scale 1 2"
            << u("det (текущей) = 2 · det A; det A = (2·0) : 2 = 0");
        // det A = 2·3 − 1·4 = 2.
        QTest::newRow("a square system")
            << QStringList{"2 1 5", "4 3 11"} << QByteArray("rightColumn")
            << u("не ступенчатый: в строке 2 первый ненулевой элемент стоит не правее, чем в "
                 "строке 1")
            << "add 2 1 -2" << u("det (текущей) = det A; det A = 2·1 = 2");
        QTest::newRow("left of the identity")
            << QStringList{"1 2", "0 1"} << QByteArray("rightIdentity")
            << u("ступенчатый, треугольный, но не приведённый: над опорным элементом строки 2 "
                 "стоит 2")
            << "add 1 2 -2" << u("det (текущей) = det A; det A = 1·1 = 1");
    }
    void leftPartJudged()
    {
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, right);
        QFETCH(QString, form);
        QFETCH(QString, step);
        QFETCH(QString, determinant);
        openSystem(typed, right.constData());
        QCOMPARE(formText(), form);
        doStep(step);
        QCOMPARE(int(session().steps().size()), 1);
        QCOMPARE(determinantText(), determinant);
        VERIFY_NO_STRAY_BOX();
    }

    // "Другие способы решения…" for a square system and for (A | E) only;
    // it hands on the matrix the pupil started from, whatever the steps
    // since, with its right part.
    void otherMethods_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<QStringList>("handed");  // empty when the button is off
        QTest::addColumn<int>("kind");
        QTest::newRow("square system")
            << QStringList{"1 2 3", "4 5 6"} << QByteArray("rightColumn")
            << QStringList{"1 2 3", "4 5 6"} << int(systems::Right::Column);
        QTest::newRow("three unknowns, two equations")
            << QStringList{"1 2 3 4", "5 6 7 8"} << QByteArray("rightColumn") << QStringList{} << 0;
        QTest::newRow("the matrix alone")
            << QStringList{"1 2", "3 4"} << QByteArray("rightNone") << QStringList{} << 0;
        QTest::newRow("(A | E)") << QStringList{"1 2", "3 4"} << QByteArray("rightIdentity")
                                 << QStringList{"1 2 1 0", "3 4 0 1"}
                                 << int(systems::Right::Identity);
        QTest::newRow("(A | E), A not square")
            << QStringList{"1 2 3", "4 5 6"} << QByteArray("rightIdentity") << QStringList{} << 0;
    }
    void otherMethods()
    {
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, right);
        QFETCH(QStringList, handed);
        QFETCH(int, kind);
        openSystem(typed, right.constData());
        QSignalSpy asked(window(), &RowOperationsWindow::otherMethodsAsked);
        QCOMPARE(otherMethodsButton()->isEnabled(), !handed.isEmpty());
        if (handed.isEmpty()) {
            QTest::mouseClick(otherMethodsButton(), Qt::LeftButton);
            QCOMPARE(asked.count(), 0);
            return;
        }
        doStep("add 2 1 -3");
        QCOMPARE(int(session().steps().size()), 1);
        QVERIFY(otherMethodsButton()->isEnabled());
        QTest::mouseClick(otherMethodsButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QVERIFY(asked[0][0].value<rowops::Matrix>() == matrixOf(handed));
        QCOMPARE(int(asked[0][1].value<systems::Right>()), kind);
        VERIFY_NO_STRAY_BOX();
    }

    // "Другие способы решения…" opens "Решение" of the system as the pupil
    // typed it, whatever steps came after: 2x + y = 5, x − y = 1 gives x = 2,
    // y = 1 by every method it offers.
    void otherMethodsOpenTheSolution()
    {
        openSystem({"2 1 5", "1 -1 1"}, "rightColumn");
        doStep("add 2 1 -3");
        SolutionWindow *solution = windowSet->solutionWindow();
        QVERIFY(!solution->isVisible());
        QTest::mouseClick(otherMethodsButton(), Qt::LeftButton);
        QTRY_VERIFY(solution->isVisible());
        // The shown text carries indices as formats: x1 is x₁ on the screen.
        const QString shown = solution->plainText();
        QVERIFY2(shown.startsWith(u("Система уравнений:\n2x1 + x2 = 5\nx1 − x2 = 1\n")),
                 qPrintable(shown.left(200)));
        QVERIFY2(shown.contains(u("x1 = 2")) && shown.contains(u("x2 = 1")), qPrintable(shown));
        VERIFY_NO_STRAY_BOX();
    }

    // Each change is announced once: a step that leaves the form as it was
    // says the step and the determinant, not the form again.
    void announcedOnce()
    {
        openWith({"1 0", "0 1"});
        const int before = timesSaid();
        choose("scaleRow", 1, 1, QStringLiteral("2"));
        execute();
        QCOMPARE(timesSaid(), before + 1);
        QVERIFY(lastSaid().contains(u("Вид матрицы: ступенчатый, треугольный, но не приведённый")));
        QVERIFY(lastSaid().contains(
            u("Определитель: определитель текущей равно 2 умножить на определитель а")));
        choose("scaleRow", 2, 2, QStringLiteral("3"));
        execute();
        QCOMPARE(timesSaid(), before + 2);
        QVERIFY(!lastSaid().contains(u("Вид матрицы")));  // the form did not change
        QVERIFY(lastSaid().contains(
            u("Определитель: определитель текущей равно 6 умножить на определитель а")));
        VERIFY_NO_STRAY_BOX();
    }
};

ZELGARIN_UITEST_MAIN(TestRowOperations)
#include "tst_rowoperations.moc"
