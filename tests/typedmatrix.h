// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>
#include <initializer_list>

#include "core/fraction.h"
#include "core/rowops.h"

// A matrix of exact fractions from rows of texts as a pupil types them
// ("1/3", "0,(3)", "-2"); a text that is no number stops the test.
inline rowops::Matrix m(std::initializer_list<std::initializer_list<const char *>> rows)
{
    rowops::Matrix out(int(rows.size()), int(rows.begin()->size()));
    int i = 0;
    for (const auto &row : rows) {
        int j = 0;
        for (const char *text : row) {
            const num::Reading r = num::parseFraction(QString::fromUtf8(text));
            if (!r.value)
                qFatal("fixture text %s is no number", text);
            out(i, j++) = *r.value;
        }
        ++i;
    }
    return out;
}
