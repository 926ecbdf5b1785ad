// SPDX-License-Identifier: GPL-3.0-or-later
// Keystroke filters of the main window's fields and grids, typed key by key
// the way a user types: into a line edit, or into a grid cell whose first key
// opens the cell editor and whose further keys go to that editor.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <optional>

#include "widgets/stringgrid.h"
#include "widgets/keyfilter.h"
#include "shell/mainwindow.h"
#include "uitest.h"

using keys::KeyFilter;

Q_DECLARE_METATYPE(KeyFilter)

namespace {

struct Field {
    const char *name;
    KeyFilter filter;
    int limit;  // 0: none
};

// Every filtered input of the main window.
// clang-format off
constexpr Field kFields[] = {
    {"Edit1", KeyFilter::Digit, 2},
    {"Edit2", KeyFilter::Digit, 2},
    {"Edit3", KeyFilter::SignedWhole, 0},
    {"StringGrid1", KeyFilter::SignedDecimal, 0},
    {"Edit4", KeyFilter::Digit, 2},
    {"Edit5", KeyFilter::Digit, 2},
    {"StringGrid3", KeyFilter::SignedDecimal, 0},
    {"Edit8", KeyFilter::Digit, 2},
    {"Edit9", KeyFilter::Digit, 2},
    {"StringGrid4", KeyFilter::SignedDecimal, 0},
    {"Edit10", KeyFilter::Digit, 2},
    {"Edit11", KeyFilter::Digit, 2},
    {"StringGrid6", KeyFilter::SignedDecimal, 0},
    {"StringGrid7", KeyFilter::SignedDecimal, 0},
    {"Edit12", KeyFilter::Digit, 2},
    {"Edit13", KeyFilter::Digit, 2},
    {"Edit14", KeyFilter::Digit, 2},
    {"StringGrid8", KeyFilter::SignedDecimal, 0},
    {"StringGrid9", KeyFilter::SignedDecimal, 0},
    {"Edit15", KeyFilter::Digit, 2},
    {"Edit16", KeyFilter::Digit, 2},
    {"StringGrid10", KeyFilter::SignedDecimal, 0},
    {"StringGrid11", KeyFilter::SignedDecimal, 0},
    {"Edit17", KeyFilter::Digit, 2},
    {"StringGrid12", KeyFilter::SignedDecimal, 0},
    {"Edit19", KeyFilter::Digit, 2},
    {"Edit20", KeyFilter::Digit, 2},
    {"Edit21", KeyFilter::Digit, 2},
    {"Edit22", KeyFilter::Digit, 2},
    {"StringGrid13", KeyFilter::SignedDecimal, 0},
};
// clang-format on

enum class Which { All, Grids };

void addFields(Which which)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<int>("limit");
    for (const Field &f : kFields) {
        if (which == Which::Grids && !QByteArray(f.name).startsWith("StringGrid"))
            continue;
        QTest::newRow(f.name) << QString::fromLatin1(f.name) << f.filter << f.limit;
    }
}

// What a field keeps of `text` under its length limit.
QString limited(const QString &text, int limit) { return limit > 0 ? text.left(limit) : text; }

// The expected text for a digit field, a signed-decimal one or a signed-whole one.
QString pick(KeyFilter f, const char *digit, const char *signedDecimal, const char *signedWhole)
{
    QTEST_ASSERT(f != KeyFilter::None);
    return QString::fromUtf8(f == KeyFilter::Digit           ? digit
                             : f == KeyFilter::SignedDecimal ? signedDecimal
                                                             : signedWhole);
}

// Ctrl+letter as QTest makes it, and as an X server delivers it on a Latin and
// on a Russian layout: the key code names the Latin letter, the text is the
// control character or, on the Russian layout, the Cyrillic letter of that key.
enum class CtrlForm { QTest, X11, X11Russian };
constexpr CtrlForm kCtrlForms[] = {CtrlForm::QTest, CtrlForm::X11, CtrlForm::X11Russian};

const char *formName(CtrlForm form)
{
    switch (form) {
    case CtrlForm::QTest: return "QTest";
    case CtrlForm::X11: return "X11";
    case CtrlForm::X11Russian: return "X11 Russian layout";
    }
    return "";
}

// Types into a field of the main window as a user would: the field's screen is
// shown and the field has the keyboard. For a grid, the typing goes to one body
// cell: the first key reaches the grid, the rest the cell editor it opened.
class Typist {
public:
    explicit Typist(const QString &name, Cell at = {}) : at_(at)
    {
        QWidget *field = child<QWidget>(mainWindow(), name);
        edit_ = qobject_cast<QLineEdit *>(field);
        grid_ = qobject_cast<StringGrid *>(field);
        QTEST_ASSERT(edit_ || grid_);
        for (Screen s : kAllScreens)
            if (screenPanel(s)->isAncestorOf(field))
                showScreen(s);
        field->show();
        // Taking the focus closes an editor left open in the grid.
        field->setFocus();
        if (grid_) {
            grid_->setBodySize(3, 3);
            grid_->setText(at_, QString());
            grid_->setCurrentIndex(grid_->model()->index(at_.row, at_.col));
        } else {
            edit_->clear();
        }
        QTEST_ASSERT(!grid_ || !lineEdit());
    }

    QLineEdit *edit() const { return edit_; }
    StringGrid *grid() const { return grid_; }

    // The line edit the text goes into: the field, or the grid's open editor.
    QLineEdit *lineEdit() const
    {
        if (edit_)
            return edit_;
        return qobject_cast<QLineEdit *>(grid_->indexWidget(grid_->currentIndex()));
    }

    QWidget *receiver() const
    {
        if (QLineEdit *e = lineEdit())
            return e;
        return grid_;
    }

    QString text() const { return edit_ ? edit_->text() : grid_->text(at_); }

    // Each character as its key: Latin ones through QTest's key table, others
    // with the key code a keyboard layout gives them (the upper-case letter).
    void type(const QString &s) const
    {
        for (QChar ch : s) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(receiver(), char(ch.unicode()));
            else
                keyAs(Qt::Key(ch.toUpper().unicode()), {}, QString(ch));
        }
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) const
    {
        QTest::keyClick(receiver(), k, mods);
    }

    // A key event with exactly this key code, modifiers and text.
    void keyAs(Qt::Key k, Qt::KeyboardModifiers mods, const QString &text) const
    {
        QTest::sendKeyEvent(QTest::Click, receiver(), k, text, mods);
    }

    void ctrl(char letter, CtrlForm form) const
    {
        static const QHash<char, QString> russian = {
            {'c', QStringLiteral("с")},
            {'v', QStringLiteral("м")},
            {'x', QStringLiteral("ч")},
            {'z', QStringLiteral("я")},
        };
        const auto k = Qt::Key(Qt::Key_A + (letter - 'a'));
        switch (form) {
        case CtrlForm::QTest: key(k, Qt::ControlModifier); break;
        case CtrlForm::X11: keyAs(k, Qt::ControlModifier, QString(QChar(letter - 'a' + 1))); break;
        case CtrlForm::X11Russian: keyAs(k, Qt::ControlModifier, russian.value(letter)); break;
        }
    }

private:
    QLineEdit *edit_ = nullptr;
    StringGrid *grid_ = nullptr;
    Cell at_;
};

// Records what keys::typedChar makes of the events a widget receives.
class KeyRecorder : public QWidget {
public:
    QList<char16_t> typed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!QList<int>{Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}.contains(event->key()))
            typed.append(keys::typedChar(*event));
        event->accept();
    }
};

}  // namespace

class TestKeyFilter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void typedCharFromQTest_data();
    void typedCharFromQTest();
    void typedCharFromX11_data();
    void typedCharFromX11();

    void typedCharacters_data() { addFields(Which::All); }
    void typedCharacters();
    void russianLayout_data() { addFields(Which::All); }
    void russianLayout();
    void inputMethodCommit_data() { addFields(Which::All); }
    void inputMethodCommit();
    void enterEscapeBackspace_data() { addFields(Which::All); }
    void enterEscapeBackspace();
    void clipboardShortcuts_data() { addFields(Which::All); }
    void clipboardShortcuts();
    void editingKeys_data() { addFields(Which::All); }
    void editingKeys();

    void refusedFirstKeyOpensNoEditor_data() { addFields(Which::Grids); }
    void refusedFirstKeyOpensNoEditor();
    void openEditorTextCounts_data() { addFields(Which::Grids); }
    void openEditorTextCounts();
    void readOnlyGrid_data();
    void readOnlyGrid();
};

void TestKeyFilter::initTestCase()
{
    openWindowSet();
    // Cell editors take the focus only in an active window.
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
}

void TestKeyFilter::init()
{
    mainWindow()->resetScreens();
    QGuiApplication::clipboard()->clear();
}

void TestKeyFilter::cleanup() { VERIFY_NO_STRAY_BOX(); }

void TestKeyFilter::cleanupTestCase() { closeWindowSet(); }

void TestKeyFilter::typedCharFromQTest_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("expected");
    const Qt::KeyboardModifiers none;
    QTest::newRow("7") << int(Qt::Key_7) << none << int(u'7');
    QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << int(u'7');
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << int(u',');
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << int(u'-');
    QTest::newRow("a") << int(Qt::Key_A) << none << int(u'a');
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << 22;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << 24;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << 26;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                                  << 26;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 0;
    QTest::newRow("End") << int(Qt::Key_End) << none << 0;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << 0;
}

// What QTest's own key events come out as, so that the typing tests below
// exercise the filters and not a quirk of the test tool.
void TestKeyFilter::typedCharFromQTest()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, expected);
    KeyRecorder recorder;
    QTest::keyClick(&recorder, Qt::Key(key), mods);
    QCOMPARE(recorder.typed.size(), 1);
    QCOMPARE(int(recorder.typed.first()), expected);
}

void TestKeyFilter::typedCharFromX11_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    const auto s = [](const char *utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("5") << int(Qt::Key_5) << none << s("5") << int(u'5');
    QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << s("5") << int(u'5');
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << s("\b") << 8;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << s("\r") << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << s("\r") << 13;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << s("\x1b") << 27;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << s("\x16") << 22;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << s("\x03") << 3;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << s("\x18") << 24;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << s("\x1a") << 26;
    QTest::newRow("Ctrl+V, Russian layout") << int(Qt::Key_V) << ctrl << s("м") << 22;
    QTest::newRow("Ctrl+C, Russian layout") << int(Qt::Key_C) << ctrl << s("с") << 3;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << s("\t") << 0;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << s("") << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << s("\x7f") << 0;
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << keypad << s("\x7f") << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << s("") << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << s("") << 0;
    // On a Russian layout the key of the full stop and comma types them the
    // other way round from a Latin one; the character counts, not the key.
    QTest::newRow("Russian layout: full stop")
        << int(Qt::Key_Period) << none << s(".") << int(u'.');
    QTest::newRow("Russian layout: Shift gives comma")
        << int(Qt::Key_Comma) << shift << s(",") << int(u',');
    QTest::newRow("key code says comma, text full stop")
        << int(Qt::Key_Comma) << none << s(".") << int(u'.');
    QTest::newRow("key code says slash, text comma")
        << int(Qt::Key_Slash) << none << s(",") << int(u',');
    QTest::newRow("Alt+a") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << s("a")
                           << int(u'a');
    QTest::newRow("AltGr as Ctrl+Alt")
        << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << s("@")
        << int(u'@');
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << s("5") << 0;
    QTest::newRow("Cyrillic be") << int(0x411) << none << s("б") << int(u'б');
}

void TestKeyFilter::typedCharFromX11()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QString, text);
    QFETCH(int, expected);
    const QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QCOMPARE(int(keys::typedChar(event)), expected);
}

void TestKeyFilter::typedCharacters()
{
    QFETCH(QString, name);
    QFETCH(KeyFilter, filter);
    QFETCH(int, limit);

    // Each refused character sits between accepted ones, so a refusal that
    // swallows too much or too little shows in the text. Where decimals are
    // typed the full stop enters the comma.
    const Typist t(name);
    t.type(QStringLiteral("7-,.+ aZж5"));
    QCOMPARE(t.text(), limited(pick(filter, "75", "7-,,5", "7-5"), limit));
    if (t.grid())
        QVERIFY2(t.lineEdit(), "an accepted first key opens the cell editor");
    // With Alt held a line edit still inserts the character.
    t.key(Qt::Key_A, Qt::AltModifier);
    t.keyAs(Qt::Key_Period, Qt::AltModifier, QStringLiteral("."));
    t.keyAs(Qt::Key_Period, Qt::AltModifier | Qt::ControlModifier, QStringLiteral("."));
    QCOMPARE(t.text(), limited(pick(filter, "75", "7-,,5,,", "7-5"), limit));

    // Digits pass up to the field's own length limit.
    const Typist u(name);
    u.type(QStringLiteral("1234567890"));
    QCOMPARE(u.text(), limited(QStringLiteral("1234567890"), limit));
}

void TestKeyFilter::russianLayout()
{
    QFETCH(QString, name);
    QFETCH(KeyFilter, filter);
    QFETCH(int, limit);

    // Key events as an X server sends them on a Russian layout: comma is
    // Shift with the key that otherwise gives the full stop, and the Latin
    // comma and full stop keys give Cyrillic letters.
    const Typist t(name);
    const Qt::KeyboardModifiers none;
    t.keyAs(Qt::Key_1, none, QStringLiteral("1"));
    t.keyAs(Qt::Key_Comma, Qt::ShiftModifier, QStringLiteral(","));
    t.keyAs(Qt::Key_Period, none, QStringLiteral("."));
    t.keyAs(Qt::Key(0x411), none, QStringLiteral("б"));
    t.keyAs(Qt::Key(0x42e), none, QStringLiteral("ю"));
    t.keyAs(Qt::Key_5, none, QStringLiteral("5"));
    t.keyAs(Qt::Key_Minus, none, QStringLiteral("-"));
    t.keyAs(Qt::Key_Semicolon, Qt::ShiftModifier, QStringLiteral(";"));
    t.keyAs(Qt::Key_2, none, QStringLiteral("2"));
    QCOMPARE(t.text(), limited(pick(filter, "152", "1,,5-2", "15-2"), limit));
}

void TestKeyFilter::inputMethodCommit()
{
    QFETCH(QString, name);
    QFETCH(KeyFilter, filter);
    QFETCH(int, limit);

    // Text an input method commits (a compose sequence, a layout switcher)
    // arrives without key presses; the filter keeps its allowed characters.
    const Typist t(name);
    for (const char *chunk : {"1", ".ж,", "-5"}) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(chunk));
        QApplication::sendEvent(t.receiver(), &commit);
    }
    QCOMPARE(t.text(), limited(pick(filter, "15", "1,,-5", "1-5"), limit));

    // A commit of refused characters alone leaves a grid without an editor.
    if (t.grid()) {
        const Typist u(name);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ж+"));
        QApplication::sendEvent(u.receiver(), &commit);
        QVERIFY(!u.lineEdit());
        QCOMPARE(u.text(), QString());
    }
}

void TestKeyFilter::enterEscapeBackspace()
{
    QFETCH(QString, name);

    const Typist t(name);
    std::optional<QSignalSpy> returned;
    if (t.edit())
        returned.emplace(t.edit(), &QLineEdit::returnPressed);
    t.type(QStringLiteral("12"));
    t.key(Qt::Key_Return);
    t.key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(t.text(), QStringLiteral("12"));
    t.key(Qt::Key_Escape);
    QCOMPARE(t.text(), QStringLiteral("12"));
    if (t.grid()) {
        QVERIFY2(t.lineEdit(), "Enter and Escape leave the cell editor open");
        QCOMPARE(t.lineEdit()->text(), QStringLiteral("12"));
    } else {
        QCOMPARE(returned->count(), 0);
    }
    t.key(Qt::Key_Backspace);
    QCOMPARE(t.text(), QStringLiteral("1"));
    t.keyAs(Qt::Key_Backspace, {}, QStringLiteral("\b"));
    QCOMPARE(t.text(), QString());
}

void TestKeyFilter::clipboardShortcuts()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QClipboard *clipboard = QGuiApplication::clipboard();

    for (CtrlForm form : kCtrlForms) {
        const QByteArray where = QByteArray(formName(form));
        const Typist t(name);
        if (t.grid()) {
            // Paste goes into an open cell editor; open one and empty it.
            t.type(QStringLiteral("9"));
            t.key(Qt::Key_Backspace);
            QVERIFY2(t.lineEdit(), where.constData());
        }

        // Paste works in every form of the key, cut to the length limit.
        clipboard->setText(QStringLiteral("150"));
        t.ctrl('v', form);
        QVERIFY2(t.text() == limited(QStringLiteral("150"), limit),
                 (where + ": " + t.text().toUtf8()).constData());

        // Copy and cut of a selection do nothing.
        t.key(Qt::Key_Home);
        t.key(Qt::Key_End, Qt::ShiftModifier);
        t.key(Qt::Key_Backspace);
        t.type(QStringLiteral("12"));
        t.key(Qt::Key_Home);
        t.key(Qt::Key_End, Qt::ShiftModifier);
        QVERIFY2(t.lineEdit()->selectedText() == QStringLiteral("12"), where.constData());
        clipboard->setText(QStringLiteral("kept"));
        t.ctrl('c', form);
        QVERIFY2(clipboard->text() == QStringLiteral("kept"), where.constData());
        t.ctrl('x', form);
        QVERIFY2(t.text() == QStringLiteral("12"), where.constData());
        QVERIFY2(clipboard->text() == QStringLiteral("kept"), where.constData());

        // Undo does not bring the deleted digit back.
        t.key(Qt::Key_End);
        t.key(Qt::Key_Backspace);
        QVERIFY2(t.text() == QStringLiteral("1"), where.constData());
        t.ctrl('z', form);
        QVERIFY2(t.text() == QStringLiteral("1"), (where + ": " + t.text().toUtf8()).constData());
    }
}

void TestKeyFilter::editingKeys()
{
    QFETCH(QString, name);

    // Keys that type no character move and delete as usual.
    const Typist t(name);
    t.type(QStringLiteral("12"));
    t.key(Qt::Key_Left);
    t.key(Qt::Key_Delete);
    QCOMPARE(t.text(), QStringLiteral("1"));
    t.key(Qt::Key_Home);
    t.type(QStringLiteral("5"));
    QCOMPARE(t.text(), QStringLiteral("51"));
    t.key(Qt::Key_End);
    t.key(Qt::Key_Backspace);
    QCOMPARE(t.text(), QStringLiteral("5"));

    // The same keys as an X server sends them: Delete carries the DEL character.
    t.type(QStringLiteral("3"));
    t.keyAs(Qt::Key_Home, {}, QString());
    t.keyAs(Qt::Key_Delete, {}, QStringLiteral("\x7f"));
    QCOMPARE(t.text(), QStringLiteral("3"));
    t.keyAs(Qt::Key_Right, {}, QString());
    t.type(QStringLiteral("4"));
    QCOMPARE(t.text(), QStringLiteral("34"));
}

void TestKeyFilter::refusedFirstKeyOpensNoEditor()
{
    QFETCH(QString, name);
    QFETCH(KeyFilter, filter);

    // A full stop is refused only where no decimals go; there it enters the comma.
    QString refused = QStringLiteral("+ aZж");
    if (filter == KeyFilter::Digit)
        refused += QStringLiteral(",-.");
    for (QChar ch : refused) {
        const Typist t(name);
        t.grid()->setText({0, 0}, QStringLiteral("4"));
        t.type(QString(ch));
        QVERIFY2(!t.lineEdit(), qPrintable(QString(ch)));
        QCOMPARE(t.text(), QStringLiteral("4"));
    }
    const Typist t(name);
    t.grid()->setText({0, 0}, QStringLiteral("4"));
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
        t.key(k);
        QVERIFY(!t.lineEdit());
    }
    for (CtrlForm form : kCtrlForms)
        for (char letter : {'c', 'x', 'z'}) {
            t.ctrl(letter, form);
            QVERIFY2(!t.lineEdit(), formName(form));
        }
    QCOMPARE(t.text(), QStringLiteral("4"));

    // An accepted first key replaces the cell's text.
    t.type(QStringLiteral("8"));
    QVERIFY(t.lineEdit());
    QCOMPARE(t.text(), QStringLiteral("8"));
}

void TestKeyFilter::openEditorTextCounts()
{
    QFETCH(QString, name);

    // Row 1, column 2: the cell is addressed row first.
    const Typist t(name, {1, 2});
    t.type(QStringLiteral("56"));
    QVERIFY(t.lineEdit());
    QCOMPARE(t.grid()->text({1, 2}), QStringLiteral("56"));
    QCOMPARE(t.grid()->text({2, 1}), QString());
    QCOMPARE(t.grid()->model()->index(1, 2).data().toString(), QString());

    // Committing writes the cell; the editor stays and keeps counting.
    t.grid()->commitOpenEditor();
    QCOMPARE(t.grid()->model()->index(1, 2).data().toString(), QStringLiteral("56"));
    QVERIFY(t.lineEdit());
    t.type(QStringLiteral("7"));
    QCOMPARE(t.grid()->text({1, 2}), QStringLiteral("567"));

    // Leaving the cell keeps what was typed.
    t.grid()->setCurrentIndex(t.grid()->model()->index(0, 0));
    QCOMPARE(t.grid()->text({1, 2}), QStringLiteral("567"));
}

void TestKeyFilter::readOnlyGrid_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"StringGrid2", "StringGrid5", "StringGrid14"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestKeyFilter::readOnlyGrid()
{
    QFETCH(QString, name);
    auto *grid = child<StringGrid>(mainWindow(), name);
    QVERIFY(grid->isReadOnly());
    for (Screen s : kAllScreens)
        if (screenPanel(s)->isAncestorOf(grid))
            showScreen(s);
    grid->show();
    grid->setBodySize(99, 99);
    for (int r = 0; r < 99; ++r)
        for (int c = 0; c < 99; ++c)
            grid->setText({r, c}, QString::number((r + 1) * (c + 1)));
    QApplication::processEvents();

    // Far cells are reached by scrolling, both ways.
    QScrollBar *h = grid->horizontalScrollBar();
    QScrollBar *v = grid->verticalScrollBar();
    QCOMPARE(h->value(), 0);
    QCOMPARE(v->value(), 0);
    const QModelIndex far = grid->model()->index(97, 98);
    grid->scrollTo(far);
    QVERIFY(h->value() > 0);
    QVERIFY(v->value() > 0);
    QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(far)));

    // A click selects a cell; a double click opens no editor.
    const QModelIndex picked = grid->indexAt(grid->viewport()->rect().center());
    QVERIFY(picked.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(picked).center());
    QCOMPARE(grid->currentIndex(), picked);
    QVERIFY(grid->selectionModel()->isSelected(picked));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(picked).center());
    QVERIFY(!grid->indexWidget(picked));

    // Typing changes nothing, not even the current cell.
    const QString before = grid->text({picked.row(), picked.column()});
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("1,-"));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!grid->indexWidget(grid->currentIndex()));
    QCOMPARE(grid->currentIndex(), picked);
    QCOMPARE(grid->text({picked.row(), picked.column()}), before);

    // The keyboard still moves the current cell.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex(), picked.siblingAtColumn(picked.column() + 1));
}

ZELGARIN_UITEST_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
