// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/variantswindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "core/variantsheet.h"
#include "widgets/errorbox.h"
#include "widgets/look.h"
#include "widgets/printout.h"

namespace {

constexpr int kWidth = 980;
constexpr int kHeight = 600;
constexpr int kControlPixels = 14;
constexpr int kPreviewPixels = 14;
// On paper the sheet is set in points, as a printed page is measured.
constexpr int kPrintPoints = 11;
// A class, each pupil a variant.
constexpr int kFirstVariantCount = 25;

// The keys of the kinds' controls, in menu order.
constexpr const char *kKindNames[variants::kKinds] = {"scalar", "sum", "product", "difference",
                                                      "determinant"};

QSpinBox *spinBox(QWidget *parent, const char *name, int min, int max, const QString &accessible)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setAccessibleName(accessible);
    // A number counts once it is typed whole (Tab, Enter, or the focus
    // elsewhere) or stepped by an arrow: typing 40 builds no sheet of 4
    // variants on the way.
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

VariantsWindow::VariantsWindow(QWidget *mainWindow)
    : ToolWindow("FormVariants", QStringLiteral("Варианты для класса"), kWidth, kHeight,
                 Placement::CentreOnMainWindow, mainWindow, Owner::MainWindow)
{
}

void VariantsWindow::createControls()
{
    setFont(look::font(look::Face::Sans, kControlPixels));
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    columns->addLayout(left);

    auto *tasksBox = new QGroupBox(QStringLiteral("Задания и сколько каждого"), this);
    tasksBox->setObjectName(QStringLiteral("tasksBox"));
    auto *tasksGrid = new QGridLayout(tasksBox);
    for (variants::Kind kind : variants::kAllKinds) {
        const int i = int(kind);
        const QString title = variants::kindTitle(kind);
        KindRow &row = kinds_[std::size_t(i)];
        row.chosen = new QCheckBox(title, tasksBox);
        row.chosen->setObjectName(QString::fromLatin1(kKindNames[i]) + QStringLiteral("Chosen"));
        row.chosen->setChecked(true);
        const QByteArray countName = QByteArray(kKindNames[i]) + "Count";
        row.count = spinBox(tasksBox, countName.constData(), 1, variants::kMaxPerKind,
                            QStringLiteral("Сколько заданий: ") + title);
        tasksGrid->addWidget(row.chosen, i, 0);
        tasksGrid->addWidget(row.count, i, 1);
    }
    left->addWidget(tasksBox);

    auto *form = new QGridLayout;
    auto *variantsLabel = new QLabel(QStringLiteral("Число вариантов:"), this);
    variantCount_ =
        spinBox(this, "variantCount", 1, variants::kMaxVariants, QStringLiteral("Число вариантов"));
    variantCount_->setValue(kFirstVariantCount);
    variantsLabel->setBuddy(variantCount_);
    auto *numberLabel = new QLabel(QStringLiteral("Номер набора:"), this);
    setNumber_ = spinBox(this, "setNumber", variants::kMinSetNumber, variants::kMaxSetNumber,
                         QStringLiteral("Номер набора"));
    numberLabel->setBuddy(setNumber_);
    form->addWidget(variantsLabel, 0, 0);
    form->addWidget(variantCount_, 0, 1);
    form->addWidget(numberLabel, 1, 0);
    form->addWidget(setNumber_, 1, 1);
    left->addLayout(form);

    auto *numbersBox = new QGroupBox(QStringLiteral("Числа:"), this);
    numbersBox->setObjectName(QStringLiteral("numbersBox"));
    auto *numbersColumn = new QVBoxLayout(numbersBox);
    asExercises_ = new QRadioButton(QStringLiteral("как в упражнениях"), numbersBox);
    asExercises_->setObjectName(QStringLiteral("numbersAsExercises"));
    simpler_ = new QRadioButton(QStringLiteral("попроще (от −9 до 9)"), numbersBox);
    simpler_->setObjectName(QStringLiteral("numbersSimpler"));
    asExercises_->setChecked(true);
    numbersColumn->addWidget(asExercises_);
    numbersColumn->addWidget(simpler_);
    left->addWidget(numbersBox);

    left->addStretch(1);
    print_ = new QPushButton(QStringLiteral("Печать…"), this);
    print_->setObjectName(QStringLiteral("printButton"));
    pdf_ = new QPushButton(QStringLiteral("Сохранить в PDF…"), this);
    pdf_->setObjectName(QStringLiteral("pdfButton"));
    left->addWidget(print_);
    left->addWidget(pdf_);

    preview_ = new QTextBrowser(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setAccessibleName(QStringLiteral("Лист с вариантами"));
    preview_->setOpenLinks(false);
    // Tab leaves the sheet for the next control instead of moving among links.
    preview_->setTabChangesFocus(true);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    preview_->document()->setDefaultFont(look::font(look::Face::Sans, kPreviewPixels));
    // A scroll bar that came and went with the sheet's length would change
    // the width and lay the whole sheet out a second time.
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    preview_->verticalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка листа"));
    preview_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Прокрутка листа вбок"));
    QPalette pal = preview_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, look::kBlack);
    preview_->setPalette(pal);
    columns->addWidget(preview_, 1);

    // Placed now, not at the first showing, so that the controls have their
    // places while the window is still hidden.
    columns->activate();
    tasksGrid->activate();
    numbersColumn->activate();

    // Every change shows at the next turn of the event loop.
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, [this] { ui::guarded([this] { rebuild(); }); });
    auto follow = [this] { ui::guarded([this] { changed(); }); };
    for (KindRow &row : kinds_) {
        connect(row.chosen, &QCheckBox::toggled, row.count, &QWidget::setEnabled);
        connect(row.chosen, &QCheckBox::toggled, this, follow);
        connect(row.count, &QSpinBox::valueChanged, this, follow);
    }
    connect(variantCount_, &QSpinBox::valueChanged, this, follow);
    connect(setNumber_, &QSpinBox::valueChanged, this, follow);
    connect(simpler_, &QRadioButton::toggled, this, follow);
    connect(print_, &QPushButton::clicked, this, [this] { ui::guarded([this] { print(); }); });
    connect(pdf_, &QPushButton::clicked, this, [this] { ui::guarded([this] { saveAsPdf(); }); });
}

void VariantsWindow::prepareShow()
{
    // A new set each time the window opens, drawn apart from the exercises'
    // generator, which stays where it was.
    const QSignalBlocker quiet(setNumber_);
    setNumber_->setValue(int(
        QRandomGenerator::global()->bounded(variants::kMinSetNumber, variants::kMaxSetNumber + 1)));
    rebuild();
    kinds_[0].chosen->setFocus(Qt::ActiveWindowFocusReason);
}

variants::Options VariantsWindow::options() const
{
    variants::Options o;
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        o.counts[i] = kinds_[i].chosen->isChecked() ? kinds_[i].count->value() : 0;
    o.variants = variantCount_->value();
    o.setNumber = setNumber_->value();
    o.numbers = simpler_->isChecked() ? variants::Numbers::Simpler : variants::Numbers::AsExercises;
    return o;
}

VariantsWindow::~VariantsWindow()
{
    // The controls go after this window's own part: a spin box losing the
    // focus then would still enter its number and ask for a sheet.
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
}

void VariantsWindow::changed()
{
    if (later_.isActive())
        return;
    // A change shows at once; changes that follow a sheet closely (an arrow
    // held down, a form filled in a hurry) wait until a second, or twice the
    // last sheet's time, has passed since it stood, and are shown as one.
    // Each sheet is laid out again in the background after it is written,
    // which costs far more than writing it: without the pause a burst of
    // changes kept the window laying out sheets soon replaced.
    constexpr qint64 kBurstMs = 1000;
    qint64 wait = 0;
    if (sinceRebuild_.isValid())
        wait =
            std::max<qint64>(0, std::max(kBurstMs, 2 * lastRebuildMs_) - sinceRebuild_.elapsed());
    later_.start(int(wait));
}

void VariantsWindow::rebuild()
{
    later_.stop();
    QElapsedTimer took;
    took.start();
    const auto stood = qScopeGuard([&] {
        lastRebuildMs_ = took.elapsed();
        sinceRebuild_.start();
    });
    const variants::Options o = options();
    const bool any = std::any_of(o.counts.begin(), o.counts.end(), [](int c) { return c > 0; });
    print_->setEnabled(any);
    pdf_->setEnabled(any);
    const int scrolled = preview_->verticalScrollBar()->value();
    if (!any) {
        set_.clear();
        sheet_.showNote(*preview_, QStringLiteral("Отметьте хотя бы одно задание."));
        return;
    }
    set_ = variants::makeSet(o);
    setOptions_ = o;
    sheet_.show(*preview_, set_, o);
    // A changed number keeps the teacher where they were reading.
    preview_->verticalScrollBar()->setValue(scrolled);
}

void VariantsWindow::fillPrintDocument(QTextDocument &document)
{
    if (later_.isActive())
        rebuild();
    QFont face = look::font(look::Face::Sans, kPreviewPixels);
    face.setPointSize(kPrintPoints);
    document.setDefaultFont(face);
    document.setUndoRedoEnabled(false);
    variantsdoc::write(document, set_, setOptions_);
    // Laid out here in pages: printing then scales each page to the paper as
    // it stands, instead of copying the whole sheet and laying the copy out
    // again, which took half the time of a PDF of forty variants.
    printout::layOutInPages(document);
}

void VariantsWindow::print()
{
    QTextDocument document;
    fillPrintDocument(document);
    printout::print(this, document, QStringLiteral("Варианты для класса"));
}

void VariantsWindow::saveAsPdf()
{
    QTextDocument document;
    fillPrintDocument(document);
    printout::saveAsPdf(this, document,
                        QStringLiteral("Варианты, набор %1.pdf").arg(setNumber_->value()));
}
