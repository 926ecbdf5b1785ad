// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calcscreens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculator/screens.h"
#include "widgets/layout.h"
#include "widgets/stringgrid.h"

CalcScreens::CalcScreens(QObject *parent) : QObject(parent) {}

void CalcScreens::build(const std::function<QWidget *(Screen)> &panel)
{
    panel_ = panel;
    for (Screen s : calc::kScreens) {
        QWidget *p = panel(s);
        layout::build(p, calc::screenLayout(s), this);
        for (const layout::Ctl &c : calc::screenLayout(s))
            byName_.insert(QLatin1String(c.name), layout::control<QWidget>(p, c.name));
    }
    radio("RadioButton9")->setChecked(true);
}

void CalcScreens::setTabOrders()
{
    for (Screen s : calc::kScreens)
        layout::setTabOrder(panel_(s), calc::screenTabOrder(s));
}

QWidget *CalcScreens::window() const { return panel_(calc::kScreens[0])->window(); }

template <class T>
T *CalcScreens::control(const char *name) const
{
    if (T *w = qobject_cast<T *>(byName_.value(QLatin1String(name))))
        return w;
    layout::missingControl(this, name);
}

QWidget *CalcScreens::widget(const char *name) const { return control<QWidget>(name); }
QLineEdit *CalcScreens::edit(const char *name) const { return control<QLineEdit>(name); }
StringGrid *CalcScreens::grid(const char *name) const { return control<StringGrid>(name); }
QPushButton *CalcScreens::button(const char *name) const { return control<QPushButton>(name); }
QLabel *CalcScreens::label(const char *name) const { return control<QLabel>(name); }
QRadioButton *CalcScreens::radio(const char *name) const { return control<QRadioButton>(name); }
