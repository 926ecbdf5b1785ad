// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own JPEG decoding: the embedded formula pictures, pictures
// of known content, and damaged data that must give an error, not a crash.
// Runs at a device pixel ratio of 2 so that the theory pages take their 2x
// pictures here (the window tests run at 1x).
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

#include "widgets/jpeg.h"
#include "widgets/look.h"
#include "theory/theory.h"

namespace {

QByteArray resource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Flat 16 x 16 blocks in a few grey levels or colours: JPEG keeps a flat
// block's inside close to its value, so each block's centre can be checked.
QImage blocks(int width, int height, bool colour)
{
    static const QRgb palette[] = {qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(200, 30, 30),
                                   qRgb(30, 160, 40), qRgb(20, 40, 220),   qRgb(128, 128, 128)};
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            QRgb c = palette[(x / 16 + 2 * (y / 16)) % 6];
            if (!colour)
                c = qRgb(qGray(c), qGray(c), qGray(c));
            img.setPixel(x, y, c);
        }
    return colour ? img : img.convertToFormat(QImage::Format_Grayscale8);
}

// Byte offset of a JPEG frame header's height field, or -1.
qsizetype frameSizeOffset(const QByteArray &jpeg)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2))
            return i + 5;
    }
    return -1;
}

}  // namespace

class TestJpeg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void embeddedPicturesDecode_data();
    void embeddedPicturesDecode();
    void knownContent_data();
    void knownContent();
    void damagedDataFails_data();
    void damagedDataFails();
    void everyCutFails();
    void corruptBytesKeepTheContract();
    void pagesShowSharpPicturesAtTwiceTheDensity();
};

void TestJpeg::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    look::loadFonts();
}

void TestJpeg::embeddedPicturesDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("box");
    for (const theory::Picture &p : theory::pictures())
        QTest::addRow("%s (%s)", p.name, p.file) << QString::fromLatin1(p.file) << p.box.size();
}

void TestJpeg::embeddedPicturesDecode()
{
    QFETCH(QString, file);
    QFETCH(QSize, box);
    const QByteArray name = file.toLatin1();
    QString error = QStringLiteral("stale");
    const QImage one = decodeJpeg(resource(theory::pictureResource(name.constData(), 1)), &error);
    QVERIFY2(!one.isNull(), qPrintable(error));
    QVERIFY(error.isEmpty());
    const QImage two = decodeJpeg(resource(theory::pictureResource(name.constData(), 2)), &error);
    QVERIFY2(!two.isNull(), qPrintable(error));

    QVERIFY2(one.width() <= box.width() && one.height() <= box.height(),
             qPrintable(QStringLiteral("%1x%2 picture in a %3x%4 box")
                            .arg(one.width())
                            .arg(one.height())
                            .arg(box.width())
                            .arg(box.height())));
    QVERIFY(qAbs(two.width() - 2 * one.width()) <= 1);
    QVERIFY(qAbs(two.height() - 2 * one.height()) <= 1);

    // Black formula type on white, no colour: mostly white, some ink near black.
    for (const QImage &img : {one, two}) {
        QCOMPARE(img.format(), QImage::Format_Grayscale8);
        qint64 sum = 0;
        int darkest = 255;
        for (int y = 0; y < img.height(); ++y) {
            const uchar *row = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x) {
                sum += row[x];
                darkest = qMin(darkest, int(row[x]));
            }
        }
        QVERIFY2(sum / (qint64(img.width()) * img.height()) > 200, "picture is not on white");
        QVERIFY2(darkest < 40, "no black ink in the picture");
    }
}

void TestJpeg::knownContent_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("format");  // QImage::Format

    QTest::newRow("grey") << blocks(64, 48, false) << false << int(QImage::Format_Grayscale8);
    QTest::newRow("colour, odd size")
        << blocks(61, 35, true) << false << int(QImage::Format_RGB888);
    QTest::newRow("colour, progressive")
        << blocks(96, 64, true) << true << int(QImage::Format_RGB888);
}

void TestJpeg::knownContent()
{
    QFETCH(QImage, source);
    QFETCH(bool, progressive);
    QFETCH(int, format);

    // Qt's own plugin only writes the test pictures; decoding is ours.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    // Qt's JPEG plugin comes with Qt itself here: a writer that fails means a
    // broken machine, which must not pass as a skipped test.
    QVERIFY2(writer.write(source),
             qPrintable("Qt's JPEG writer made no test picture: " + writer.errorString()));

    QString error;
    const QImage decoded = decodeJpeg(data, &error);
    QVERIFY2(!decoded.isNull(), qPrintable(error));
    QCOMPARE(decoded.size(), source.size());
    QCOMPARE(int(decoded.format()), format);
    for (int y = 8; y < source.height(); y += 16)
        for (int x = 8; x < source.width(); x += 16) {
            const QColor want = source.pixelColor(x, y);
            const QColor got = decoded.pixelColor(x, y);
            const int diff =
                qMax(qMax(qAbs(want.red() - got.red()), qAbs(want.green() - got.green())),
                     qAbs(want.blue() - got.blue()));
            QVERIFY2(diff <= 12, qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                                .arg(x)
                                                .arg(y)
                                                .arg(got.name(), want.name())));
        }
}

void TestJpeg::damagedDataFails_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");  // part of the expected error text

    const QByteArray good = resource(theory::pictureResource("Image2", 1));
    QVERIFY(good.size() > 1000);
    const qsizetype frame = frameSizeOffset(good);
    QVERIFY(frame > 0);
    QByteArray huge = good;
    huge[frame] = huge[frame + 2] = char(0xEA);  // 60000 x 60000
    huge[frame + 1] = huge[frame + 3] = char(0x60);

    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or rather no picture at all")
                                << "Not a JPEG";
    QTest::newRow("start and end markers only") << QByteArray("\xFF\xD8\xFF\xD9", 4) << "no image";
    QTest::newRow("cut in the header") << good.left(frame + 4) << "Premature end";
    QTest::newRow("cut in the scan") << good.left(good.size() / 2) << "Premature end";
    QTest::newRow("end marker missing") << good.left(good.size() - 2) << "Premature end";
    QTest::newRow("frame too large") << huge << "too large";
}

void TestJpeg::damagedDataFails()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QString error;
    const QImage image = decodeJpeg(data, &error);
    QVERIFY(image.isNull());
    QVERIFY2(error.contains(message, Qt::CaseInsensitive), qPrintable(error));
    // The error path leaves nothing behind: the next picture decodes.
    QVERIFY(!decodeJpeg(resource(theory::pictureResource("Image6", 1)), nullptr).isNull());
}

void TestJpeg::everyCutFails()
{
    const QByteArray good = resource(theory::pictureResource("Image11", 1));
    QVERIFY(!decodeJpeg(good, nullptr).isNull());
    for (qsizetype length = 1; length < good.size(); ++length) {
        QString error;
        const QImage image = decodeJpeg(good.left(length), &error);
        QVERIFY2(image.isNull(), qPrintable(QStringLiteral("cut at %1 decoded").arg(length)));
        QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("cut at %1: no message").arg(length)));
    }
}

// Damage inside the compressed data cannot always be noticed; what must hold
// is the contract: a picture of the right size and no message, or no picture
// and a message. The sanitizers watch for anything worse. The headers stay
// whole, so the size cannot legitimately change.
void TestJpeg::corruptBytesKeepTheContract()
{
    const QByteArray good = resource(theory::pictureResource("Image6", 1));
    const QSize size = decodeJpeg(good, nullptr).size();
    const int scan = int(good.indexOf(QByteArray("\xFF\xDA", 2)));
    QVERIFY(scan > 0);
    QRandomGenerator random(20260101);
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bad = good;
        for (int n = 1 + round % 4; n > 0; --n)
            bad[random.bounded(scan + 2, int(bad.size()))] = char(random.bounded(256));
        QString error;
        const QImage image = decodeJpeg(bad, &error);
        QCOMPARE(image.isNull(), !error.isEmpty());
        if (image.isNull())
            ++failures;
        else
            QCOMPARE(image.size(), size);
    }
    QVERIFY2(failures > 0, "no damage was ever noticed");
}

void TestJpeg::pagesShowSharpPicturesAtTwiceTheDensity()
{
    for (Screen screen : theory::kScreens) {
        QWidget panel;
        panel.resize(969, 625);
        theory::buildPage(screen, &panel);
        for (const theory::Picture &p : theory::pictures()) {
            if (p.screen != screen)
                continue;
            auto *label = panel.findChild<QLabel *>(QString::fromLatin1(p.name));
            QVERIFY2(label, p.name);
            const QPixmap pixmap = label->pixmap();
            QImage two = decodeJpeg(resource(theory::pictureResource(p.file, 2)), nullptr);
            two.setDevicePixelRatio(2);
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.size(), two.size());
            QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_Grayscale8),
                     two.convertToFormat(QImage::Format_Grayscale8));
            const QSizeF logical = pixmap.deviceIndependentSize();
            QVERIFY(logical.width() <= p.box.width() && logical.height() <= p.box.height());
        }
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestJpeg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jpeg.moc"
