// SPDX-License-Identifier: GPL-3.0-or-later
// Where "Решение" stands beside what it explains, as geometry alone: a table
// of screens and sources, each with the side, the place and the size worked
// out by hand from the rule (right, else left, below, above; else smaller;
// else the source's window moved aside; else over it, never over the cell).
#include <QTest>

#include "widgets/besideplacement.h"

Q_DECLARE_METATYPE(beside::Side)

namespace {

// A frame as a desktop draws one: 4 pixels of border, a 30-pixel title bar.
const QMargins kFrame(4, 30, 4, 4);
const QSize kSize(720, 440);

}  // namespace

class TestBesidePlacement : public QObject {
    Q_OBJECT
private slots:
    void sides_data()
    {
        using beside::Side;
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QRect>("sourceWindow");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<Side>("side");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("sourceWindowAt");
        const QRect laptop(0, 0, 1366, 768);
        // A 451 x 319 result grid in its window centred on the laptop: 450
        // pixels free right of it (1365 - 907 - 8 gap), 449 left, neither
        // enough for 720 + 8: smaller, on the right, as wide as the room there.
        QTest::newRow("centred on a laptop: smaller, right")
            << laptop << QRect(457, 250, 451, 319) << QRect(422, 214, 523, 391) << QSize(420, 290)
            << Side::Right << QPoint(916, 250) << QSize(442, 440) << QPoint(422, 214);
        // Against the right edge: left of it as it is (892 free).
        QTest::newRow("at the right edge: left")
            << laptop << QRect(900, 250, 451, 319) << QRect(880, 214, 486, 391) << QSize(420, 290)
            << Side::Left << QPoint(164, 250) << kSize << QPoint(880, 214);
        // As wide as the screen at its top: below (560 free for 474).
        QTest::newRow("full width at the top: below")
            << laptop << QRect(0, 0, 1366, 200) << QRect(0, 0, 1366, 230) << QSize(420, 290)
            << Side::Below << QPoint(0, 208) << kSize << QPoint(0, 0);
        // As wide as the screen at its bottom: above (492 free for 474).
        QTest::newRow("full width at the bottom: above")
            << laptop << QRect(0, 500, 1366, 268) << QRect(0, 470, 1366, 298) << QSize(420, 290)
            << Side::Above << QPoint(0, 18) << kSize << QPoint(0, 470);
        // Room on every side: the right.
        QTest::newRow("small on a desk: right")
            << QRect(0, 0, 1920, 1080) << QRect(100, 100, 100, 100) << QRect(80, 60, 140, 160)
            << QSize(420, 290) << Side::Right << QPoint(208, 100) << kSize << QPoint(80, 60);
        // The least size (520 + 8) fits on no side: the result window moves
        // left by as little as gives the whole window room on the right
        // (728 - 450 = 278 pixels).
        QTest::newRow("too wide a least size: the source moves aside")
            << laptop << QRect(457, 250, 451, 319) << QRect(422, 214, 523, 391) << QSize(520, 290)
            << Side::Right << QPoint(638, 250) << kSize << QPoint(144, 214);
        // A screen whose room starts below a panel: left, level with the source's top.
        QTest::newRow("room below a panel: left")
            << QRect(0, 32, 1366, 736) << QRect(800, 32, 500, 300) << QRect(780, 32, 540, 340)
            << QSize(420, 290) << Side::Left << QPoint(64, 32) << kSize << QPoint(780, 32);
    }
    void sides()
    {
        using beside::Side;
        QFETCH(QRect, room);
        QFETCH(QRect, source);
        QFETCH(QRect, sourceWindow);
        QFETCH(QSize, least);
        QFETCH(Side, side);
        QFETCH(QPoint, at);
        QFETCH(QSize, size);
        QFETCH(QPoint, sourceWindowAt);
        const beside::Scene scene{.room = room,
                                  .source = source,
                                  .sourceWindow = sourceWindow,
                                  .keep = {},
                                  .size = kSize,
                                  .least = least,
                                  .frame = kFrame};
        const beside::Placement p = beside::place(scene);
        QCOMPARE(int(p.side), int(side));
        QCOMPARE(p.at, at);
        QCOMPARE(p.size, size);
        QCOMPARE(p.sourceWindowAt, sourceWindowAt);
        // What the rule promises, whatever the numbers: inside the room,
        // clear of the source where it moved to.
        const QRect frame(p.at, p.size.grownBy(kFrame));
        QVERIFY(room.contains(frame));
        QVERIFY(!frame.intersects(source.translated(p.sourceWindowAt - sourceWindow.topLeft())));
    }

    // Where nothing fits, it stands over the source, but not over the cell
    // being explained, inside the room.
    void overButNotTheCell_data()
    {
        QTest::addColumn<QRect>("keep");
        QTest::newRow("top left") << QRect(10, 10, 50, 20);
        QTest::newRow("bottom right") << QRect(700, 550, 50, 20);
        QTest::newRow("low in the middle") << QRect(380, 400, 50, 20);
        // The first place tried (the right) covers it; the left does not.
        QTest::newRow("high on the right") << QRect(600, 100, 50, 20);
    }
    void overButNotTheCell()
    {
        QFETCH(QRect, keep);
        const QRect room(0, 0, 800, 600);
        const beside::Scene scene{.room = room,
                                  .source = room,
                                  .sourceWindow = room,
                                  .keep = keep,
                                  .size = kSize,
                                  .least = QSize(420, 290),
                                  .frame = kFrame};
        const beside::Placement p = beside::place(scene);
        QCOMPARE(int(p.side), int(beside::Side::Over));
        const QRect frame(p.at, p.size.grownBy(kFrame));
        QVERIFY(room.contains(frame));
        QVERIFY2(!frame.intersects(keep),
                 qPrintable(QStringLiteral("%1,%2").arg(p.at.x()).arg(p.at.y())));
    }

    // It follows its source's window as far as the room lets it; a shift no
    // larger than the frame is the window manager's, not the pupil's.
    void followsAndKnowsThePupilsMove()
    {
        const QRect room(0, 0, 1366, 768);
        QCOMPARE(beside::follow({900, 100}, {-30, 20}, {400, 300}, room), QPoint(870, 120));
        QCOMPARE(beside::follow({900, 100}, {200, 0}, {400, 300}, room), QPoint(966, 100));
        QCOMPARE(beside::follow({10, 10}, {-50, -50}, {400, 300}, room), QPoint(0, 0));
        QVERIFY(!beside::movedByPupil({100, 100}, {104, 130}, kFrame));
        QVERIFY(beside::movedByPupil({100, 100}, {40, 50}, kFrame));
    }
};

QTEST_APPLESS_MAIN(TestBesidePlacement)
#include "tst_besideplacement.moc"
