// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler's box: what an uncaught error shows.
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "core/errors.h"
#include "core/numconv.h"
#include "shell/mainwindow.h"
#include "uitest.h"
#include "widgets/errorbox.h"

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        openWindowSet();
        mainWindow()->activateWindow();  // keys reach the focused field of the active window only
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }
    void cleanup() { closeWindowSet(); }

    void uncaughtErrorText_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const QChar nul(0);
        QTest::newRow("plain") << "x"
                               << "'x' is not a valid integer value.";
        QTest::newRow("cyrillic") << "пять"
                                  << "'пять' is not a valid integer value.";
        // The message goes on past a NUL in the quoted text.
        QTest::newRow("NUL inside") << "1" + QString(nul) + "2"
                                    << "'1" + QString(nul) + "2' is not a valid integer value.";
        QTest::newRow("NUL alone")
            << QString(nul) << "'" + QString(nul) + "' is not a valid integer value.";
    }
    void uncaughtErrorText()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);

        ui::guarded([&] { num::parseInt(pasted); });
        auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString::fromUtf8(app::kTitleUtf8));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].text, shown);
    }

    // A number too large for its field's conversion, pasted into the
    // factor's field (the one field of digits with no length limit): the
    // create step reports it and the focus comes back to that field, its text
    // selected, so that the user types the correction over it.
    void unreadableFieldTakesTheFocus()
    {
        mainWindow()->findChild<QAction *>("N5")->trigger();
        for (const char *field : {"Edit1", "Edit2"}) {
            QTest::mouseClick(mainWindow()->edit(field), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        }
        QLineEdit *factor = mainWindow()->edit("Edit3");
        QTest::mouseClick(factor, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(factor->text(), QStringLiteral("99999999999"));
        QTest::mouseClick(mainWindow()->button("BitBtn25"), Qt::LeftButton);
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("'99999999999' is not a valid integer value."));
        // The box took the activation with it.
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QCOMPARE(QApplication::focusWidget(), factor);
        QCOMPARE(factor->selectedText(), QStringLiteral("99999999999"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(factor->text(), QStringLiteral("3"));
    }

    void otherErrors()
    {
        ui::guarded([] { throw RangeError(); });
        ui::guarded([] { throw std::bad_alloc(); });
        const auto boxes = boxWatch->take();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].text, QStringLiteral("Range check error."));
        QCOMPARE(boxes[1].text, QStringLiteral("Out of memory."));
    }
};

ZELGARIN_UITEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
