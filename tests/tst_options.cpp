// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a user types it: a bad `--scale` gives
// one line on standard error naming the allowed range and exit status 2,
// without trying to open a window; a good one starts the program.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    bool finished = false;
    QString out, err;
};

// Runs the program with `args` and no display at all: where it tried to open
// a window, Qt would stop it for want of one (status 134, not 2).
Run runWithoutDisplay(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZELGARIN_BINARY), args);
    Run r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished)
        p.kill(), p.waitForFinished();
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

}  // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void badScaleIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");  // what the message must name besides the range
        QTest::newRow("missing") << QStringList{"--scale"} << "--scale";
        QTest::newRow("missing after =") << QStringList{"--scale="} << "--scale";
        QTest::newRow("not a number") << QStringList{"--scale", "big"} << "«big»";
        QTest::newRow("abc") << QStringList{"--scale=abc"} << "«abc»";
        QTest::newRow("two separators") << QStringList{"--scale", "1,5.2"} << "«1,5.2»";
        QTest::newRow("0") << QStringList{"--scale", "0"} << "0";
        QTest::newRow("-1") << QStringList{"--scale", "-1"} << "-1";
        QTest::newRow("99") << QStringList{"--scale", "99"} << "99";
        QTest::newRow("just above") << QStringList{"--scale", "4,01"} << "4,01";
        QTest::newRow("just below") << QStringList{"--scale=0.49"} << "0.49";
        QTest::newRow("infinite") << QStringList{"--scale", "inf"} << "«inf»";
    }
    void badScaleIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        const Run r = runWithoutDisplay(args);
        QVERIFY(r.finished);
        QVERIFY2(r.status == 2,
                 qPrintable(QStringLiteral("status %1: %2").arg(r.status).arg(r.err)));
        QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("от 0,5 до 4")), qPrintable(r.err));
        QVERIFY2(r.err.contains(names), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // --help and --version answer on standard output, status 0, no window.
    void helpAndVersion()
    {
        Run r = runWithoutDisplay({QStringLiteral("--version")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("zelgarin ")), qPrintable(r.out));
        r = runWithoutDisplay({QStringLiteral("--help")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("--scale")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("от 0,5 до 4")), qPrintable(r.out));
        QVERIFY(r.err.isEmpty());
    }

    // A comma and a full stop both read as the decimal separator: the program
    // starts (on a headless screen large enough for 1,5) and says nothing;
    // where the main window would not fit, it says once that the factor was
    // lowered, and to what.
    void goodScaleStarts_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("lowered");  // the factor the message names, or empty
        QTest::newRow("comma") << QStringList{"--scale", "1,5"} << "2560x1600" << QString();
        QTest::newRow("full stop") << QStringList{"--scale=1.5"} << "2560x1600" << QString();
        QTest::newRow("3 on 1600 x 1000") << QStringList{"--scale", "3"} << "1600x1000"
                                          << "3";
        // 1,5 x (992 x 715 and a frame) is taller than 1000.
        QTest::newRow("the launcher's on 1600 x 1000")
            << QStringList{"--scale", "1.5"} << "1600x1000"
            << "1,5";
    }
    void goodScaleStarts()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, screen);
        QFETCH(QString, lowered);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList wh = screen.split('x');
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1,
            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                         .arg(wh[0], wh[1])
                         .toUtf8());
        config.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen:configfile=" + config.fileName());
        // A private runtime folder, so that Qt has nothing to say about one.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZELGARIN_BINARY), args);
        QVERIFY(p.waitForStarted());
        QString err;
        if (!lowered.isEmpty()) {
            // Said as the application is made again, before any window shows.
            for (int waited = 0; !err.contains('\n') && waited < 60; ++waited) {
                p.waitForReadyRead(1000);
                err += QString::fromLocal8Bit(p.readAllStandardError());
            }
        }
        // Still running a while later, with nothing more said: a started program.
        QVERIFY2(!p.waitForFinished(5000), qPrintable(err + p.readAllStandardError()));
        p.kill();
        p.waitForFinished();
        err += QString::fromLocal8Bit(p.readAllStandardError());
        if (lowered.isEmpty()) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
            return;
        }
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.contains(QStringLiteral("масштабе %1 ").arg(lowered)), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("уменьшен до 1,")), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
