// SPDX-License-Identifier: GPL-3.0-or-later
#include "theory/theory.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "core/formulaspeech.h"
#include "widgets/jpeg.h"
#include "widgets/look.h"
#include "widgets/memo.h"

namespace theory {

namespace {

using S = Screen;

// clang-format off
constexpr Title kTitles[] = {
    {S::ScalarTheory, "Label11", {199, 10}, "Умножение матрицы на число"},
    {S::TransposeTheory, "Label31", {212, 3}, "Транспонирование матрицы"},
    {S::SumTheory, "Label37", {272, 3}, "Сложение двух матриц"},
    {S::ProductTheory, "Label17", {278, 3}, "Умножение двух матриц"},
    {S::DeterminantTheory, "Label18", {278, 0}, "Определитель матрицы"},
    {S::DifferenceTheory, "Label74", {272, 3}, "Разность двух матриц"},
};
// clang-format on

// The face is monospaced, so the line breaks follow a count of characters: a
// block holds (width - 4) / advance of them a line (14 px at height 24, 16 at
// 27, 19 at 32).
// Mind the letters: in the row matrix "А=(" the А is Cyrillic, and in
// "det A=а[1,1]" the а is; they are written as escapes so that no editor can
// swap them silently.
// clang-format off
constexpr TextBlock kTextBlocks[] = {
    {S::MatrixTheory, "Memo1", {120, 24, 793, 289}, 32, false,
     "Прямоугольной матрицей размера m*n\n"
     "называется совокупность m·n чисел,\n"
     "расположенных в виде прямоугольной\n"
     "таблицы из m строк и n столбцов.\n"
     "\n"
     "Матрицы обычно обозначаются\n"
     "заглавными латинскими буквами."},

    {S::KindsTheory, "Memo2", {23, 34, 655, 536}, 27, false,
     "1. Матрица, состоящая из одной строки,\n"
     "\u0410=(a[1,1], a[1,2], a[1,3], \u2026, a[1,n]),\n"
     "называется матрицей-строкой (вектором),\n"
     "а из одного столбца \u2014 матрицей-столбцом.\n"
     "\n"
     "2. Матрица называется квадратной\n"
     "n-го порядка, если число её строк\n"
     "равно числу столбцов и равно n.\n"
     "\n"
     "3. Если все элементы квадратной матрицы,\n"
     "не лежащие на главной диагонали, равны\n"
     "нулю, матрица называется диагональной.\n"
     "\n"
     "4. Квадратная матрица, у которой на\n"
     "главной диагонали стоят единицы,\n"
     "а все остальные элементы равны нулю,\n"
     "называется единичной."},

    {S::ScalarTheory, "Memo7", {159, 89, 657, 177}, 27, false,
     "Произведением числа k на матрицу A\n"
     "называется матрица B, такая, что B=k*A.\n"
     "Элементы матрицы B вычисляются\n"
     "по формуле b[i,j] = k * a[i,j]."},

    {S::TransposeTheory, "Memo6", {108, 67, 801, 233}, 27, false,
     "Транспонированием матрицы называется переход\n"
     "к матрице, в которой строки и столбцы\n"
     "поменялись местами.\n"
     "\n"
     "Отсюда следует, что если матрица A имеет\n"
     "размер m*n, то транспонированная матрица\n"
     "имеет размер n*m."},

    {S::SumTheory, "Memo5", {120, 86, 769, 193}, 27, false,
     "Суммой двух матриц A и B одного размера\n"
     "называется матрица C, такая, что C=A+B.\n"
     "\n"
     "Элементы матрицы C вычисляются по формуле:\n"
     "    c[i,j] = a[i,j] + b[i,j]"},

    {S::ProductTheory, "Memo4", {16, 77, 905, 360}, 27, false,
     "Произведением матрицы A из m строк и n столбцов на\n"
     "матрицу B из n строк и p столбцов называется матрица C,\n"
     "элементы которой находятся по правилу\n"
     "c[i,j]=a[i,1] b[1,j]+a[i,2] b[2,j]+...+a[i,n] b[n,j]\n"
     "\n"
     "То есть элемент матрицы C в i-й строке и j-м столбце\n"
     "равен сумме произведений элементов i-й строки матрицы A\n"
     "на соответствующие элементы j-го столбца матрицы B.\n"
     "\n"
     "Эта операция выполнима, только если число столбцов\n"
     "первой матрицы равно числу строк второй."},

    {S::DifferenceTheory, "Memo3", {128, 81, 777, 225}, 27, false,
     "Разностью двух матриц A и B одного размера\n"
     "называется матрица C, такая, что C= A+ (-1)*B.\n"
     "Элементы матрицы C вычисляются по формуле\n"
     "    c[i,j] = a[i,j] - b[i,j],\n"
     "где i=1, 2, 3, \u2026, m и j=1, 2, 3, \u2026, n."},

    {S::DeterminantTheory, "Memo8", {67, 36, 780, 85}, 24, false,
     "Определитель существует только для квадратных матриц.\n"
     "Определителем матрицы A первого порядка называется\n"
     "число det A=\u0430[1,1]."},
    {S::DeterminantTheory, "Memo11", {66, 131, 863, 62}, 24, true,
     "Определителем квадратной матрицы второго порядка называется\n"
     "число, равное"},
    {S::DeterminantTheory, "Memo9", {66, 235, 930, 57}, 24, true,
     "где M[i,1] — определитель первого порядка, полученный\n"
     "вычёркиванием из A первого столбца и i-й строки"},
    {S::DeterminantTheory, "Memo12", {67, 300, 743, 61}, 24, false,
     "Определителем квадратной матрицы n-го порядка,\n"
     "где n>=3, называется число"},
    {S::DeterminantTheory, "Memo10", {72, 502, 900, 57}, 24, false,
     "где M — определитель матрицы порядка n-1, полученной из A\n"
     "вычёркиванием первого столбца и строки с номером i"},
};
// clang-format on

// clang-format off
constexpr Picture kPictures[] = {
    {S::MatrixTheory, "Image2", {290, 333, 437, 215}, "Image2", "Формула прямоугольной матрицы размера m на n"},
    {S::KindsTheory, "Image11", {738, 0, 97, 129}, "Image11", "Формула матрицы-столбца"},
    {S::KindsTheory, "Image10", {688, 133, 217, 129}, "Image10", "Формула квадратной матрицы n-го порядка"},
    {S::KindsTheory, "Image9", {686, 266, 209, 129}, "Image9", "Формула диагональной матрицы"},
    {S::KindsTheory, "Image12", {689, 412, 209, 129}, "Image12", "Формула единичной матрицы"},
    {S::ScalarTheory, "Image7", {105, 280, 777, 177}, "Image7", "Формула умножения матрицы на число"},
    // The page on what a matrix is shows it too.
    {S::TransposeTheory, "Image3", {29, 327, 417, 185}, "Image2", "Формула матрицы A размера m на n"},
    {S::TransposeTheory, "Image4", {494, 322, 445, 185}, "Image4", "Формула транспонированной матрицы"},
    {S::SumTheory, "Image5", {24, 298, 929, 174}, "Image5", "Формула суммы матриц"},
    {S::ProductTheory, "Image13", {304, 448, 393, 57}, "Image13", "Формула элемента произведения матриц"},
    {S::DifferenceTheory, "Image1", {89, 311, 825, 161}, "Image1", "Формула разности матриц"},
    {S::DeterminantTheory, "Image6", {343, 182, 273, 57}, "Image6", "Формула определителя второго порядка"},
    {S::DeterminantTheory, "Image8", {245, 366, 531, 125}, "Image8", "Формула определителя n-го порядка"},
};
// clang-format on

// A null pixmap, with a warning saying why, when the picture cannot be had.
QPixmap loadPicture(const char *file, qreal devicePixelRatio)
{
    // Only two scales are asked for, so every ratio above 1 picks the doubled file: 1.25, 2 and 3
    // all give 2, while 1 gives 1.
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    QFile resource(pictureResource(file, scale));
    // The doubled file has no fallback to the plain one: if it cannot be opened, the caller gets
    // the null pixmap even when the scale 1 file exists. The warning prints the full resource
    // path, so it shows which scale was asked for.
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning("formula picture %s: %s", qPrintable(resource.fileName()),
                 qPrintable(resource.errorString()));
        return {};
    }
    QString error;
    // A null image is the sign of failure; the error text is read only in that case.
    const QImage image = decodeJpeg(resource.readAll(), &error);
    if (image.isNull()) {
        qWarning("formula picture %s: %s", qPrintable(resource.fileName()), qPrintable(error));
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // The pixmap carries the scale of the file, not the ratio of the screen. Qt then lays it out
    // at its pixel width divided by that scale, so a doubled file 874 pixels wide takes 437 units,
    // the width of the box of "Image2". Without this a doubled picture would come out twice too
    // large and be cut off by its label.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

// The spans look straight into the constant tables, which live as long as the program, so a caller
// may keep them. buildPage() reads the same tables, so these rows are what the pages are built
// from.
std::span<const Title> titles() { return kTitles; }
std::span<const TextBlock> textBlocks() { return kTextBlocks; }
std::span<const Picture> pictures() { return kPictures; }

// The name comes without an extension, and only a scale of exactly 2 adds the suffix; any other
// value gives the plain file. So "Image5" at scale 1 becomes ":/formulas/Image5.jpg".
QString pictureResource(const char *file, int scale)
{
    return QStringLiteral(":/formulas/") + QString::fromLatin1(file) +
           (scale == 2 ? QStringLiteral("@2x.jpg") : QStringLiteral(".jpg"));
}

QString pictureWords(const char *file)
{
    // The source lies beside the pictures under the same base name, with no scale in it. Rows that
    // share a picture file therefore share its words: "Image3" of the transpose page shows the
    // file "Image2" and reads Image2.tex.
    QFile source(QStringLiteral(":/formulas/") + QString::fromLatin1(file) +
                 QStringLiteral(".tex"));
    // Unlike loadPicture(), this gives no warning: the empty result is an expected answer, and
    // buildPage() then names the picture by its description alone.
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return formula::speak(QString::fromUtf8(source.readAll()));
}

// Each table is walked in full and filtered by screen, so a new row needs no change here, and a
// screen without a row in a table, such as MatrixTheory among the titles, just gets nothing from
// it. Nothing already on the panel is removed, so a second call for the same panel would lay a
// second set over the first. The labels are not shown explicitly; Qt shows them along with the
// panel, so the page must be built before its panel becomes visible.
void buildPage(Screen screen, QWidget *panel)
{
    for (const Title &t : kTitles) {
        if (t.screen != screen)
            continue;
        // The panel is the parent, so it owns the label and deletes it; no pointer is kept here.
        auto *label = new QLabel(QString::fromUtf8(t.text), panel);
        label->setObjectName(QString::fromLatin1(t.name));
        label->setFont(look::monoBold(kTitlePixelHeight));
        look::setTextColor(label, look::kRed);
        label->move(t.place);
        // A title row gives a corner but no size, so the label takes its size from its text. This
        // has to follow setFont(), or the size would be worked out for the default font.
        label->adjustSize();
    }
    for (const TextBlock &b : kTextBlocks) {
        if (b.screen == screen)
            Memo::create(panel, b.name, b.place, look::monoBold(b.pixelHeight),
                         b.navy ? look::kNavy : look::kBlack, Qt::AlignLeft,
                         QString::fromUtf8(b.text));
    }
    // Pictures come last, so that they stand above the white of the text
    // blocks that some boxes overlap.
    for (const Picture &p : kPictures) {
        // On the determinant page "Image6" covers rows 182 to 238, while "Memo11" reaches down to
        // 192 and "Memo9" starts at 235, so the order of these loops decides what is seen there.
        if (p.screen != screen)
            continue;
        auto *label = new QLabel(panel);
        // The object name is the row's name, which may differ from the name of the picture file.
        label->setObjectName(QString::fromLatin1(p.name));
        label->setGeometry(p.box);
        // QLabel centres its content vertically by default, which would push a picture lower than
        // its box down from the top edge.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The ratio is read once, while the page is being built; a later change of screen does not
        // load the other file.
        const QPixmap picture = loadPicture(p.file, panel->devicePixelRatioF());
        if (picture.isNull()) {
            // An empty box would pass for a page without a formula.
            label->setText(QStringLiteral("Формула не загрузилась"));
            // The notice does not end the work on this label: the name and description below are
            // still set, and since the words come from the separate source file, a screen reader
            // can give the formula even when the picture failed.
            label->setFrameShape(QFrame::Box);
            look::setTextColor(label, look::kRed);
        } else {
            label->setPixmap(picture);
        }
        // Its letters read as everywhere else ("матрицы а размера эм на эн").
        const QString what = formula::speakLetters(QString::fromUtf8(p.what));
        const QString words = pictureWords(p.file);
        // The colon is added only when there are words to follow it, so a picture without a source
        // is called just by what it shows, and its description stays empty.
        label->setAccessibleName(words.isEmpty() ? what : what + QStringLiteral(": ") + words);
        label->setAccessibleDescription(words);
    }
}

}  // namespace theory
