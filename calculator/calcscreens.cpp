#include "calculator/calcscreens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/screens.h"
#include "widgets/errorbox.h"
#include "widgets/layout.h"
#include "widgets/stringgrid.h"

CalcScreens::CalcScreens(QObject *parent) : QObject(parent) {}

void CalcScreens::build(const std::function<QWidget *(int)> &panel)
{
    for (int p : calc::kScreens) {
        panels_[p] = panel(p);
        layout::build(panels_[p], calc::screenLayout(p));
        for (const layout::Ctl &c : calc::screenLayout(p))
            byName_.insert(QLatin1String(c.name),
                           panels_[p]->findChild<QWidget *>(QString::fromLatin1(c.name)));
    }
    radio("RadioButton9")->setChecked(true);

    const std::pair<const char *, void (CalcScreens::*)()> steps[] = {
        {"BitBtn25", &CalcScreens::createScalar}, {"BitBtn26", &CalcScreens::computeScalar},
        {"BitBtn30", &CalcScreens::createMinMax}, {"BitBtn29", &CalcScreens::computeMinMax},
        {"BitBtn35", &CalcScreens::createTranspose}, {"BitBtn32", &CalcScreens::computeTranspose},
        {"BitBtn40", &CalcScreens::createSum}, {"BitBtn39", &CalcScreens::computeSum},
        {"BitBtn45", &CalcScreens::createProduct}, {"BitBtn46", &CalcScreens::computeProduct},
        {"BitBtn53", &CalcScreens::createDifference}, {"BitBtn55", &CalcScreens::computeDifference},
        {"BitBtn63", &CalcScreens::createDeterminant}, {"BitBtn64", &CalcScreens::computeDeterminant},
        {"BitBtn19", &CalcScreens::createSwap}, {"BitBtn20", &CalcScreens::computeSwap},
    };
    for (const auto &[name, handler] : steps)
        connect(button(name), &QPushButton::clicked, this,
                [this, h = handler] { ui::guarded([&] { (this->*h)(); }); });
}

void CalcScreens::setTabOrders()
{
    for (int p : calc::kScreens)
        layout::setTabOrder(panels_[p], calc::screenTabOrder(p));
}

QWidget *CalcScreens::window() const { return panels_[calc::kScreens[0]]->window(); }

template <class T>
T *CalcScreens::control(const char *name) const
{
    if (T *w = qobject_cast<T *>(byName_.value(QLatin1String(name))))
        return w;
    qFatal("CalcScreens: no control named %s of that kind", name);
}

QWidget *CalcScreens::widget(const char *name) const { return control<QWidget>(name); }
QLineEdit *CalcScreens::edit(const char *name) const { return control<QLineEdit>(name); }
StringGrid *CalcScreens::grid(const char *name) const { return control<StringGrid>(name); }
QPushButton *CalcScreens::button(const char *name) const { return control<QPushButton>(name); }
QLabel *CalcScreens::label(const char *name) const { return control<QLabel>(name); }
QRadioButton *CalcScreens::radio(const char *name) const { return control<QRadioButton>(name); }
